// The grid's cells: a base with the flags every cell has and ten kinds told apart by their kind
// name (text, drop-down, editable drop-down, date, icon and text, password, check, check and
// text, bitmap, and a pointer that stands for another cell). A cell draws itself into the
// rectangle the data area gives it and turns a click into a command to the data area, which
// opens the editor, list or calendar. Field and virtual order are a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "gdi/VoColorable.h"
#include "lists/VoListX.h"
#include "lists/VoStringList.h"
#include "window/VoControl.h"

// Commands a cell sends to its listener control's window (lParam: the cell).
const int kVoTableXOpenCombo = 346;
const int kVoTableXOpenEdit = 348;
const int kVoTableXOpenCarender = 349;
// Sent to a cell's listener window when its drawn value changed.
const int kVoTableXCellChanged = 32906;

class VOFC_API VoTableXDataElement : public VoListXElement {
 public:
  static const int kNameSize = 256;

  VoTableXDataElement();
  ~VoTableXDataElement() override;
  VoListXElement* GetNextElement() override;
  void SetNextElement(VoListXElement* element) override;
  VoListXElement* GetPrevElement() override;
  void SetPrevElement(VoListXElement* element) override;
  void initialize() override;
  virtual void DrawElm(HDC hdc, RECT* rect);
  virtual int ClickElm() { return 0; }
  virtual int ClickElm(POINT pt);
  virtual int IsUpdate() { return 0; }
  virtual void CopyElm(VoTableXDataElement* other);

  char* GetMyClassName() { return myClassName; }
  void SetListener(HWND hwnd) { listener = hwnd; }
  HWND GetListener() { return listener; }
  int GetEditOk() { return editOk; }
  void SetEditOk(int v) { editOk = v; }
  int GetLocked() { return locked; }
  void SetLocked(int v) { locked = v; }
  COLORREF GetDefFColor() { return defFColor; }
  void SetDefFColor(COLORREF cr) { defFColor = cr; }
  int GetStrOk() { return strOk; }
  int GetBitmapOk() { return bitmapOk; }
  int IsSelect() { return select; }
  void IsSelect(int v) { select = v; }
  int IsUpdated() { return updated; }
  void IsUpdated(int v) { updated = v; }
  void SetListenerControl(VoControl* c) { listenerControl = c; }
  VoControl* GetListenerControl() { return listenerControl; }
  // 1 for the kinds whose value is a text (text and its five derived kinds).
  int IsTextKind();
  // 1 for the two check kinds.
  int IsCheckKind();

 protected:
  void SetKindName(const char* name);
  // WM_COMMAND id with this cell to the listener control's window; nothing without one.
  void SendToListenerControl(int id);
  // WM_COMMAND 32906 with this cell to the listener window, when one is set.
  void ReportChanged();

  char myClassName[kNameSize];
  HWND listener;  // not owned
  int editOk;
  int locked;
  COLORREF defFColor;
  int strOk;
  int bitmapOk;
  int select;
  int updated;
  VoControl* listenerControl;  // not owned: the data area
};

class VOFC_API VoTableXDataPointerElement : public VoTableXDataElement {
 public:
  VoTableXDataPointerElement();
  void initialize() override;
  VoTableXDataElement* GetPointer() { return pointer; }
  void SetPointer(VoTableXDataElement* e) { pointer = e; }

 private:
  VoTableXDataElement* pointer;  // not owned
};

class VOFC_API VoTableXDataStrElement : public VoTableXDataElement {
 public:
  static const int kStrSize = 261;
  static const int kMaxBytes = 260;

  VoTableXDataStrElement();
  void initialize() override;
  void DrawElm(HDC hdc, RECT* rect) override;
  int ClickElm() override;
  int ClickElm(POINT pt) override;
  int IsUpdate() override;

  char* GetStr() { return str; }
  // Stores the text cut to the maximum length, at a character boundary.
  void SetStr(char* text);
  char* GetPrevStr() { return prevStr; }
  void SetPrevStr(char* text);
  char* GetInitStr() { return initStr; }
  // The (cut) text becomes the initial and the current text.
  void SetInitStr(char* text);
  unsigned GetUFormat() { return uFormat; }
  void SetUFormat(unsigned f) { uFormat = f; }
  int GetNumberOnly() { return numberOnly; }
  void SetNumberOnly(int v) { numberOnly = v; }
  int GetIMEon() { return imeOn; }
  void SetIMEon(int v) { imeOn = v; }
  int GetMaxNumber() { return maxNumber; }
  void SetMaxNumber(int v) { maxNumber = v; }
  int GetMinNumber() { return minNumber; }
  void SetMinNumber(int v) { minNumber = v; }
  int GetMaxMojisu() { return maxMojisu; }
  void SetMaxMojisu(int v) { maxMojisu = v; }
  int GetSyukusyo() { return syukusyo; }
  void SetSyukusyo(int v) { syukusyo = v; }
  // Bytes a stored text may keep: the maximum length when it is above 0 and below the
  // buffer's, else the buffer's 260.
  int StoredLimit();
  // What the cell shows for its text: the clamped number of a number-only cell, else the text.
  void GetShownText(char* out, int cap);

 protected:
  // The text drawn as the text kind draws it, then the change report.
  void DrawCellText(HDC hdc, RECT* rect);

  char str[kStrSize];
  char prevStr[kStrSize];
  char initStr[kStrSize];
  unsigned uFormat;
  int numberOnly;
  int imeOn;
  int maxNumber;
  int minNumber;
  int maxMojisu;
  int syukusyo;
};

class VOFC_API VoTableXDataComboElement : public VoTableXDataStrElement {
 public:
  VoTableXDataComboElement();
  // Deletes the choices and both colour sets.
  ~VoTableXDataComboElement() override;
  void initialize() override;
  void DrawElm(HDC hdc, RECT* rect) override;
  int ClickElm() override;
  using VoTableXDataStrElement::ClickElm;

  VoStringList* GetStringList() { return stringList; }
  Colorable* GetArrowPenC() { return arrowPenC; }
  Colorable* GetArrowFillC() { return arrowFillC; }
  RECT GetArrowRect();

 protected:
  // The small triangle at the right of the rectangle.
  void DrawArrow(HDC hdc, RECT* rect);

  Colorable* arrowPenC;      // owned
  Colorable* arrowFillC;     // owned
  VoStringList* stringList;  // owned
  int arrowLeft;
  int arrowTop;
  int arrowRight;
  int arrowBottom;
};

class VOFC_API VoTableXDataComboEditElement : public VoTableXDataComboElement {
 public:
  VoTableXDataComboEditElement();
  void initialize() override;
  // The list inside the arrow box, the editor elsewhere (when the cell can be edited).
  int ClickElm(POINT pt) override;
  using VoTableXDataComboElement::ClickElm;
};

class VOFC_API VoTableXDataCarenderElement : public VoTableXDataStrElement {
 public:
  VoTableXDataCarenderElement();
  // Deletes both colour sets.
  ~VoTableXDataCarenderElement() override;
  void initialize() override;
  void DrawElm(HDC hdc, RECT* rect) override;
  int ClickElm() override;
  using VoTableXDataStrElement::ClickElm;

 private:
  Colorable* arrowPenC;   // owned
  Colorable* arrowFillC;  // owned
};

class VOFC_API VoTableXDataIconStrElement : public VoTableXDataStrElement {
 public:
  VoTableXDataIconStrElement();
  void initialize() override;
  void DrawElm(HDC hdc, RECT* rect) override;
  HICON GetIcon() { return icon; }
  void SetIcon(HICON i) { icon = i; }

 private:
  HICON icon;  // not owned
};

class VOFC_API VoTableXDataPasswordElement : public VoTableXDataStrElement {
 public:
  VoTableXDataPasswordElement();
  void initialize() override;
  void DrawElm(HDC hdc, RECT* rect) override;
};

class VOFC_API VoTableXDataCheckElement : public VoTableXDataElement {
 public:
  VoTableXDataCheckElement();
  void initialize() override;
  void DrawElm(HDC hdc, RECT* rect) override;
  int ClickElm() override;
  int ClickElm(POINT pt) override;
  int IsUpdate() override;
  // Takes the checked state of another check cell; other kinds leave it as it is.
  void CopyElm(VoTableXDataElement* other) override;

  int GetChecked() { return checked; }
  void SetChecked(int v) { checked = v; }
  void SetInitChecked(int v) {
    checked = v;
    initChecked = v;
  }
  int GetInitChecked() { return initChecked; }
  void SetIcons(HICON off, HICON on, HICON onLocked) {
    offIcon = off;
    onIcon = on;
    onLockedIcon = onLocked;
  }
  RECT GetCheckRect() { return checkRect; }

 protected:
  HICON offIcon;       // not owned
  HICON onIcon;        // not owned
  HICON onLockedIcon;  // not owned
  int checked;
  int initChecked;
  RECT checkRect;
};

class VOFC_API VoTableXDataCheckStrElement : public VoTableXDataCheckElement {
 public:
  static const int kStrSize = 256;

  VoTableXDataCheckStrElement();
  void initialize() override;
  void DrawElm(HDC hdc, RECT* rect) override;
  char* GetStr() { return str; }
  void SetStr(char* text);

 private:
  char str[kStrSize];
};

class VOFC_API VoTableXDataBitmapElement : public VoTableXDataElement {
 public:
  VoTableXDataBitmapElement();
  // Deletes its copy of the bitmap.
  ~VoTableXDataBitmapElement() override;
  void initialize() override;
  void DrawElm(HDC hdc, RECT* rect) override;
  HBITMAP GetBitmap() { return bitmap; }
  // Keeps a copy of the bitmap (null: none).
  void SetBitMap(HBITMAP b);

 private:
  HBITMAP bitmap;        // owned: a copy
  HBITMAP lastReported;  // not owned: compared only
};
