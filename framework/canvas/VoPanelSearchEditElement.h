// The search box of canvas forms: a text field with a search icon at its right end. Clicking
// the text part edits it in the area's shared edit and slides a suggestion list open under it;
// clicking the icon, or picking a suggestion, asks the form to search (532). A suggestion row
// may hold a code, a space and a name: the field receives the code. Field and virtual order
// are a contract.
#pragma once
#include "base/VoCompat.h"
#include "gdi/VoColorable.h"
#include "lists/VoStringList.h"
#include "window/VoPanelControlElement.h"

class VoComboPopup;
class VoEditInCanpus;

// WM_COMMAND number the search box sends the form: search for the field's text.
const int kVoSearchCommand = 532;

class VOFC_API VoPanelSearchEditElement : public VoPanelControlElement {
 public:
  static const int kSlideTimer = 32894;
  // The library's right-click menu of the element.
  static const int kMenuResource = 259;
  // The longest field text a suggestion gives, terminator excluded.
  static const int kPickedMax = 255;

  VoPanelSearchEditElement();
  // Deletes the own suggestions and the two arrow colour sets; never the shared list or edit.
  ~VoPanelSearchEditElement() override;

  void Show(HWND area, int id) override;
  using VoPanelControlElement::isFocus;
  // 1 lays the shared edit over the text part and opens the suggestions at the full list
  // height, the keyboard staying in the edit; 0 folds the list and ends editing.
  void isFocus(int focus) override;
  using VoPanelControlElement::isMouseOver;
  // Over the icon zone the icon lights; a change of icon asks the form to redraw.
  void isMouseOver(int over) override;
  // Frame and fill by state, the caption, then the icon at the right end.
  void Draw(HDC dc) override;
  // Disabled: 0. Strictly inside: the text part edits, the icon zone sends 532.
  int OnLButtonDown(HWND area, WPARAM wParam, LPARAM lParam) override;
  // From the list (lParam its window): the picked suggestion's code becomes the caption.
  int OnLButtonUp(HWND area, WPARAM wParam, LPARAM lParam) override;
  int OnSetFocus(HWND area, WPARAM wParam, LPARAM lParam) override;
  // lParam is the window that lost the focus: the list folds, the edit ends editing.
  int OnKillFocus(HWND area, WPARAM wParam, LPARAM lParam) override;
  // Enter on the focused element opens the list at the rows' height and gives it the keys.
  int OnKeyDown(HWND area, WPARAM wParam, LPARAM lParam) override;
  // The menu with "削除", greyed unless deleting is allowed and the element enabled.
  int OnRButtonUp(HWND area, WPARAM wParam, LPARAM lParam) override;

  Colorable* GetPolpenC() { return polpenC; }
  Colorable* GetPolbuckC() { return polbuckC; }
  void SetPopUp(VoComboPopup* popup) { comboPopup = popup; }
  VoComboPopup* GetPopUp() { return comboPopup; }
  unsigned GetComboTime() { return comboTime; }
  void SetUeSlideBl(int v) { ueSlideBl = v; }
  // 0: the element's width, taken when the list opens.
  void SetComboPopWidth(int w) { comboPopWidth = w; }
  void SetComboPopHeight(int h) { comboPopHeight = h; }
  int GetComboPopHeight() { return comboPopHeight; }
  // The height the list was last opened with.
  int GetComboPopMaxHeight() { return shownHeight; }
  // Also the row height of the list, when one is set.
  void SetComboPopRowHeight(int h);
  VoStringList* GetStringList() { return stringList; }
  void SetSansyoStringList(VoStringList* list) { sansyoList = list; }
  void SetVoEdit(VoEditInCanpus* e) { voEdit = e; }
  VoEditInCanpus* GetVoEdit() { return voEdit; }
  void SetRSakujyoBl(int v) { rSakujyoBl = v; }
  int GetRSakujyoBl() { return rSakujyoBl; }
  void SetRMenu(int id) { rMenu = id; }
  int GetRMenu() { return rMenu; }
  // Width of the icon zone at the right edge.
  void SetEditRight(int w) { editRight = w; }
  HICON GetIcon() { return icon; }
  // The list back at its first row, nothing selected.
  void RenewPopup();

 protected:
  // Opens the suggestion list under (or above) the element: at the full list height, or at the
  // rows' height with the keys, for Enter.
  void OpenList(bool rowsHeight);
  // Folds the list to its anchor, its bar with it.
  void FoldList();
  // Whether the shared edit lies over this element (bound to it, with a height).
  bool Editing();
  // 32916 to the listener when the caption differs from the one kept when editing began.
  void ReportChange();

  Colorable* polpenC;        // owned
  Colorable* polbuckC;       // owned
  VoComboPopup* comboPopup;  // not owned: the area's shared drop-down list
  unsigned comboTime;        // ms between the list's slide steps
  int ueSlideBl;
  int comboPopWidth;
  POINT anchor;  // screen point the list opens from
  int comboPopHeight;
  int spare;  // read by no operation
  int shownHeight;
  int rowHeight;
  VoStringList* stringList;  // owned
  VoStringList* sansyoList;  // not owned
  VoEditInCanpus* voEdit;    // not owned: the area's shared edit
  int editX;
  int editY;
  int rSakujyoBl;
  int rMenu;
  int editRight;
  HICON icon;  // not owned: a shared icon
};
