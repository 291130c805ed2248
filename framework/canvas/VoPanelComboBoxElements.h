// The drop-down elements of canvas forms. None owns a list window: the drawing area lends each
// its one shared drop-down list (and the editable combo its shared in-canvas edit), and the
// element that opens the list makes the list let go of whichever element held it before. The
// list slides open under (or above) the element on the list's own timer; a chosen row becomes
// the caption. The font combo shows the line sample of a chosen pen row instead of its text.
// Field and virtual order are a contract: the programs derive from these classes and compile
// their inline accessors.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoComboPopup.h"
#include "gdi/VoColorable.h"
#include "lists/VoStringList.h"
#include "window/VoPanelControlElement.h"

class VoEditInCanpus;
class VoStringListX;
struct VoDropDownSteps;

class VOFC_API VoPanelComboBoxElement : public VoPanelControlElement {
 public:
  static const int kSlideTimer = 32894;
  // The library's menus of drop-down elements and the command of their "削除".
  static const int kComboMenu = 259;
  static const int kComboSameMenu = 355;
  static const int kMenuDelete = 256;

  VoPanelComboBoxElement();
  // Deletes the own item list and the two arrow colour sets; never the reference lists, the
  // shared list window or its object.
  ~VoPanelComboBoxElement() override;

  void Show(HWND host, int id) override;
  using VoPanelControlElement::isFocus;
  // 0 closes and hides a list that is still showing.
  void isFocus(int focus) override;
  void Draw(HDC dc) override;
  // Disabled: 0. A press strictly inside the drawn box opens the list, or closes it when open.
  int OnLButtonDown(HWND host, WPARAM wParam, LPARAM lParam) override;
  // From the list (lParam = its window): the chosen row becomes the caption.
  int OnLButtonUp(HWND host, WPARAM wParam, LPARAM lParam) override;
  // Focusing the element opens its list (or closes it when it was open).
  int OnSetFocus(HWND host, WPARAM wParam, LPARAM lParam) override;
  // From the list (lParam = its window): the list lost the focus, the element closes it.
  int OnKillFocus(HWND host, WPARAM wParam, LPARAM lParam) override;
  // Enter opens the list; other keys are left alone.
  int OnKeyDown(HWND host, WPARAM wParam, LPARAM lParam) override;
  // The right-click menu RMenu, when one is set.
  int OnRButtonUp(HWND host, WPARAM wParam, LPARAM lParam) override;

  // Opens the list, or closes it when the select flag says it is open.
  void PreparePopup();
  // The bound list back at its first row, its bar at its first position.
  void RenewPopup();
  // Replaces the own items by the names of every entry of folder (files and folders alike, but
  // "." and ".."), in the order found; a folder that cannot be listed, or whose search pattern
  // would not fit 260 bytes, leaves the list empty.
  void SetComboxFolderList(char* folder);

  Colorable* GetPolpenC() { return polpenC; }
  Colorable* GetPolbuckC() { return polbuckC; }
  void SetPopUp(VoComboPopup* p) { comboPopup = p; }
  VoComboPopup* GetPopUp() { return comboPopup; }
  void SetUeSlideBl(int v) { ueSlideBl = v; }
  int GetUeSlideBl() { return ueSlideBl; }
  void SetComboPopWidth(int w) { comboPopWidth = w; }
  int GetComboPopWidth() { return comboPopWidth; }
  void SetComboPopHeight(int h) { comboPopHeight = h; }
  int GetComboPopHeight() { return comboPopHeight; }
  // The height the list was last opened to.
  int GetTargetHeight() { return targetHeight; }
  // Also the bound list's row height.
  void SetComboPopRowHeight(int h);
  int GetComboPopRowHeight() { return rowHeight; }
  POINT GetComboPoint() { return comboPoint; }
  VoStringList* GetStringList() { return stringList; }
  void SetSansyoStringList(VoStringList* list) { sansyoList = list; }
  VoStringList* GetSansyoStringList() { return sansyoList; }
  void SetSansyoStringList(VoStringListX* list) { sansyoListX = list; }
  void SetRSakujyoBl(int v) { rSakujyoBl = v; }
  int GetRSakujyoBl() { return rSakujyoBl; }
  void SetRMenu(int id) { rMenu = id; }
  int GetRMenu() { return rMenu; }
  void SetMovingRow(int r) { movingRow = r; }
  int GetMovingRow() { return movingRow; }
  void SetStartRow(int r) { startRow = r; }
  int GetStartRow() { return startRow; }

 protected:
  friend struct VoDropDownSteps;

  Colorable* polpenC;        // owned: arrow outline by state
  Colorable* polbuckC;       // owned: arrow fill by state
  VoComboPopup* comboPopup;  // not owned: the drawing area's shared list
  int slideInterval;         // ms between the list's slide steps
  int ueSlideBl;             // 1: the list opens above the element
  int comboPopWidth;         // 0: the element's width, taken at the next opening
  POINT comboPoint;          // screen point the list is attached to
  int comboPopHeight;        // the most the list may grow to
  int reserved;              // read by no operation
  int targetHeight;          // rows x row height, at most comboPopHeight
  int rowHeight;
  VoStringList* stringList;    // owned
  VoStringList* sansyoList;    // not owned: offered instead of the own list when set
  VoStringListX* sansyoListX;  // not owned: kept only
  int rSakujyoBl;
  int rMenu;      // 0: no right-click menu
  int movingRow;  // the list's hover row when it last closed
  int startRow;   // the list's first visible row when it last closed
};

class VOFC_API VoPanelFontComboBoxElement : public VoPanelComboBoxElement {
 public:
  VoPanelFontComboBoxElement();
  ~VoPanelFontComboBoxElement() override;

  void Show(HWND host, int id) override;
  // The box with the line sample of the list's chosen pen row, or with the caption when the
  // list has none.
  void Draw(HDC dc) override;

 protected:
  int spare;  // read by no operation
};

class VOFC_API VoPanelEditComboElement : public VoPanelControlElement {
 public:
  static const int kSlideTimer = 32894;

  VoPanelEditComboElement();
  // Deletes the own item list and the two arrow colour sets; never the reference lists, the
  // shared list or the shared edit.
  ~VoPanelEditComboElement() override;

  void Show(HWND host, int id) override;
  using VoPanelControlElement::isFocus;
  // 1 lays the shared edit over the element and starts editing; 0 ends editing (the edit gives
  // its text back first) or, when not editing, only reports.
  void isFocus(int focus) override;
  void Draw(HDC dc) override;
  // Disabled: 0. Strictly inside: left of the drop-down zone edits, in the zone opens the list.
  int OnLButtonDown(HWND host, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND host, WPARAM wParam, LPARAM lParam) override;
  int OnSetFocus(HWND host, WPARAM wParam, LPARAM lParam) override;
  // From the list: closes it. From the shared edit: the typed text is in, editing ends.
  int OnKillFocus(HWND host, WPARAM wParam, LPARAM lParam) override;
  int OnKeyDown(HWND host, WPARAM wParam, LPARAM lParam) override;
  // Always the menu RMenu; "削除" greyed unless deleting is allowed and the element enabled.
  int OnRButtonUp(HWND host, WPARAM wParam, LPARAM lParam) override;
  // The base background, then the arrow.
  void DrawElementBack() override;

  // Added virtual operation: the arrow at the drawn right edge, in the state's arrow colours.
  virtual void DrawPoligon();

  void PreparePopup();
  void RenewPopup();

  Colorable* GetPolpenC() { return polpenC; }
  Colorable* GetPolbuckC() { return polbuckC; }
  void SetPopUp(VoComboPopup* p) { comboPopup = p; }
  VoComboPopup* GetPopUp() { return comboPopup; }
  void SetUeSlideBl(int v) { ueSlideBl = v; }
  int GetUeSlideBl() { return ueSlideBl; }
  void SetComboPopWidth(int w) { comboPopWidth = w; }
  int GetComboPopWidth() { return comboPopWidth; }
  void SetComboPopHeight(int h) { comboPopHeight = h; }
  int GetComboPopHeight() { return comboPopHeight; }
  int GetTargetHeight() { return targetHeight; }
  void SetComboPopRowHeight(int h);
  int GetComboPopRowHeight() { return rowHeight; }
  POINT GetComboPoint() { return comboPoint; }
  VoStringList* GetStringList() { return stringList; }
  void SetSansyoStringList(VoStringList* list) { sansyoList = list; }
  VoStringList* GetSansyoStringList() { return sansyoList; }
  void SetSansyoStringList(VoStringListX* list) { sansyoListX = list; }
  void SetVoEdit(VoEditInCanpus* edit) { voEdit = edit; }
  VoEditInCanpus* GetVoEdit() { return voEdit; }
  void SetRSakujyoBl(int v) { rSakujyoBl = v; }
  int GetRSakujyoBl() { return rSakujyoBl; }
  void SetRMenu(int id) { rMenu = id; }
  int GetRMenu() { return rMenu; }
  void SetEditRight(int w) { editRight = w; }
  int GetEditRight() { return editRight; }

 protected:
  friend struct VoDropDownSteps;
  // Whether the shared edit lies over this element (bound to it, with a height).
  bool Editing();

  Colorable* polpenC;        // owned
  Colorable* polbuckC;       // owned
  VoComboPopup* comboPopup;  // not owned: the drawing area's shared list
  int slideInterval;
  int ueSlideBl;
  int comboPopWidth;
  POINT comboPoint;
  int comboPopHeight;
  int reserved;  // read by no operation
  int targetHeight;
  int rowHeight;
  VoStringList* stringList;    // owned
  VoStringList* sansyoList;    // not owned
  VoStringListX* sansyoListX;  // not owned: kept only
  VoEditInCanpus* voEdit;      // not owned: the drawing area's shared (or number) edit
  int editX;                   // where the edit is laid: drawn left + 1
  int editY;                   // drawn top + 1
  int rSakujyoBl;
  int rMenu;
  int editRight;  // width of the drop-down zone at the right edge
};
