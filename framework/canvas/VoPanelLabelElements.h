// The text elements of canvas forms: the plain label (the formatted value, "0" left blank),
// the mouse-move label, the clickable label button, and the header labels that table forms pin
// in the fixed top row and left column of the drawing area. A header keeps the cells of its
// column or row in its linked list; the row header also reads its caption as spreadsheet
// column letters, and the second-name row header shows "second name (caption)". Field and
// virtual order are a contract: the programs derive from these classes.
#pragma once
#include "base/VoCompat.h"
#include "window/VoPanelControlElement.h"
#include "window/VoPanelControlWrapList.h"

// Sent to the form when a header label is released with the right button.
const int kVoHeaderRightClick = 32924;

class VOFC_API VoPanelLabelElement : public VoPanelControlElement {
 public:
  // Longest text a label shows, terminator excluded.
  static const int kShownTextMax = 511;

  VoPanelLabelElement();
  ~VoPanelLabelElement() override;

  void Show(HWND area, int id) override;
  // The Delete key leaves a label's value alone.
  void SelectedClear() override;
  // The reference control's caption when one is set, else the displayed value ("0" blank).
  void Draw(HDC dc) override;

 protected:
  // The element's rectangle less the scroll offsets.
  RECT DrawnRect();
  // The label look shared by the header kinds: four border pens, selection and hover colours.
  void DrawLabelText(HDC dc, char* text);
};

class VOFC_API VoPanelMouseMoveLabelElement : public VoPanelLabelElement {
 public:
  VoPanelMouseMoveLabelElement();

  void Show(HWND area, int id) override;
  // As the label; the area's mouse-over flag gives the hover look.
  void Draw(HDC dc) override;
};

class VOFC_API VoPanelLabelButtonElement : public VoPanelControlElement {
 public:
  VoPanelLabelButtonElement();
  ~VoPanelLabelButtonElement() override;

  void Show(HWND area, int id) override;
  // Drawn even when hidden; the text takes the select colour while the button is held.
  void Draw(HDC dc) override;
  int OnLButtonDown(HWND area, WPARAM wParam, LPARAM lParam) override;
  // Sends the command id to the form when released strictly inside.
  int OnLButtonUp(HWND area, WPARAM wParam, LPARAM lParam) override;
};

class VOFC_API VoPanelHeaderLabelElement : public VoPanelLabelElement {
 public:
  VoPanelHeaderLabelElement();
  // Deletes the linked list's entries, never the cells they point at.
  ~VoPanelHeaderLabelElement() override;

  void initialize() override;
  void Show(HWND area, int id) override;

  // Added virtual operations, in their contract order.
  virtual void SetLinkedElm(VoPanelControlElement* element);
  virtual void SetRMenu(int menu);

  VoPanelControlElement* GetLinkedElm() { return linkedElm; }
  void SetIndexId(int id) { indexId = id; }
  int GetIndexId() { return indexId; }
  VoPanelControlWrapList* GetLinkedList() { return linkedList; }
  int GetRMenu() { return rMenu; }

 protected:
  VoPanelControlElement* linkedElm;  // not owned
  int indexId;
  VoPanelControlWrapList* linkedList;  // owned (the entries only): the cells of the column or row
  int rMenu;
};

class VOFC_API VoPanelColumnHeaderLabelElement : public VoPanelHeaderLabelElement {
 public:
  VoPanelColumnHeaderLabelElement();

  void Show(HWND area, int id) override;
  // Reports a release strictly inside to the listener as 32918.
  int OnLButtonUp(HWND area, WPARAM wParam, LPARAM lParam) override;
  // Reports 32924 to the form, enabled or not.
  int OnRButtonUp(HWND area, WPARAM wParam, LPARAM lParam) override;
};

class VOFC_API VoPanelRowHeaderLabelElement : public VoPanelHeaderLabelElement {
 public:
  VoPanelRowHeaderLabelElement();
  // Deletes the top base list's entries as well.
  ~VoPanelRowHeaderLabelElement() override;

  void initialize() override;
  void Show(HWND area, int id) override;
  // Stores the caption and reads it as column letters ("B" 2, "AB" 28, anything else 0).
  void SetCaption(char* text) override;
  void SetInitCaption(char* text) override;
  int OnRButtonUp(HWND area, WPARAM wParam, LPARAM lParam) override;

  // Added virtual operation.
  virtual int GetHeadNum();

  VoPanelControlWrapList* GetTopBaseList() { return topBaseList; }

 protected:
  int headNum;
  VoPanelControlWrapList* topBaseList;  // owned (the entries only)
};

class VOFC_API VoPanelRowHeaderSecondNameLabelElement : public VoPanelRowHeaderLabelElement {
 public:
  // Longest composed text, terminator excluded.
  static const int kShownTextMax = 255;

  VoPanelRowHeaderSecondNameLabelElement();
  // Frees the second name and the copy handed out last.
  ~VoPanelRowHeaderSecondNameLabelElement() override;

  void initialize() override;
  void Show(HWND area, int id) override;
  // A new caption always drops the second name.
  void SetCaption(char* text) override;
  // "second name (caption)", or the caption alone while there is no second name.
  void Draw(HDC dc) override;

  // Added virtual operations, in their contract order.
  // A copy valid until the next call; "" while there is none.
  virtual char* GetSecondName();
  virtual void SetSecondName(char* text);

 protected:
  char* secondName;      // owned; null while there is none
  char* secondNameCopy;  // owned: what GetSecondName() handed out last
};
