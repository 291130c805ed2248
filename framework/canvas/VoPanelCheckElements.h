// The two choice elements of canvas forms. The check box's value is "1" or "0" and it shows a
// separate title beside its 16 x 16 box; the radio button belongs to a group of radio elements
// of which at most one is selected, and shows its caption as its label. Both keep the state in
// the element's select flag and compare it with the initial select value for IsUpdate, so the
// values a settings page stores round-trip as "1" and "0". Field and virtual order are a
// contract: the programs derive from these classes and compile their inline accessors.
#pragma once
#include "base/VoCompat.h"
#include "window/VoPanelControlElement.h"
#include "window/VoPanelControlWrapList.h"

class VOFC_API VoPanelCheckBoxElement : public VoPanelControlElement {
 public:
  static const int kTitleSize = 256;

  VoPanelCheckBoxElement();
  // Deletes the box fill and tick colour sets.
  ~VoPanelCheckBoxElement() override;

  void Show(HWND host, int id) override;
  // Only the state: "1" checks the box, anything else clears it; the caption text stays empty,
  // the visible text is the title.
  void SetCaption(char* text) override;
  void Draw(HDC dc) override;
  // Enabled: toggles, then reports the command id to the host and 32916 to the listener.
  int OnLButtonDown(HWND host, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND host, WPARAM wParam, LPARAM lParam) override;
  // Enter on the focused, enabled box toggles it and asks the form to redraw it.
  int OnKeyDown(HWND host, WPARAM wParam, LPARAM lParam) override;
  // The library's right-button menu of the box, owned by the host; 0 when none is set.
  int OnRButtonUp(HWND host, WPARAM wParam, LPARAM lParam) override;
  int IsUpdate() override;
  char* GetKoumokuValue() override;
  void SetKoumokuValue(char* value) override;
  // Unchecks the box.
  void InitControl() override;

  // Added virtual operation: copies the title, cut at a character boundary to 255 bytes.
  virtual void SetCheckBoxTitle(char* title);

  Colorable* GetNakaC() { return nakaC; }
  Colorable* GetCheckC() { return checkC; }
  int GetRMenu() { return rMenu; }
  void SetRMenu(int id) { rMenu = id; }
  int GetCheckBoxLeft() { return checkBoxLeft; }
  void SetCheckBoxLeft(int v) { checkBoxLeft = v; }
  int GetCheckBoxTop() { return checkBoxTop; }
  void SetCheckBoxTop(int v) { checkBoxTop = v; }
  char* GetCheckBoxTitle() { return checkBoxTitle; }

 protected:
  Colorable* nakaC;   // owned: box fill by state
  Colorable* checkC;  // owned: tick colours (select colour when enabled, disabled colour else)
  int rMenu;          // a menu resource id of the library, 0 = none
  int checkBoxLeft;   // where the box sits inside the element
  int checkBoxTop;
  char checkBoxTitle[kTitleSize];
};

class VOFC_API VoPanelRadioButtonElement : public VoPanelControlElement {
 public:
  VoPanelRadioButtonElement();
  // Deletes the two colour sets and the group list (its entries, never the elements).
  ~VoPanelRadioButtonElement() override;

  void Show(HWND host, int id) override;
  void Draw(HDC dc) override;
  // Enabled: selects this element and clears the rest of its group, then reports 427 to the
  // host and 32916 to the listener; a selected element only takes the held flag.
  int OnLButtonDown(HWND host, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND host, WPARAM wParam, LPARAM lParam) override;
  // Enter on the focused, enabled element selects it as a press does, reporting to the form.
  int OnKeyDown(HWND host, WPARAM wParam, LPARAM lParam) override;
  int IsUpdate() override;
  char* GetKoumokuValue() override;
  void SetKoumokuValue(char* value) override;

  Colorable* GetNakaC() { return nakaC; }
  Colorable* GetCheckC() { return checkC; }
  // The radio elements of the same group; the owner of the form fills it.
  VoPanelControlWrapList* GetOtherRadioWrapList() { return otherRadioWrapList; }

 protected:
  // Selects this element and clears the others of its group; false when it was selected.
  bool Choose();

  Colorable* nakaC;   // owned: circle fill by state
  Colorable* checkC;  // owned: dot colours
  RECT dotRect;       // relative to the drawn top-left corner
  RECT circleRect;
  VoPanelControlWrapList* otherRadioWrapList;  // owned (entries only)
};
