// The formula drop-down element: a formula edit element with a drop-down list on its right.
// The user types a value or a formula, or opens the list (the arrow zone or Enter) and picks
// an entry, which replaces the caption. The list is the area's shared drop-down; it shows the
// reference list when one is set, else the element's own entries. A right click offers the
// library's delete menu. Field and virtual order are a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoPanelSuusikiEditElement.h"
#include "frame/VoComboPopup.h"
#include "gdi/VoColorable.h"
#include "lists/VoStringList.h"

class VOFC_API VoPanelSuusikiComboEditElement : public VoPanelSuusikiEditElement {
 public:
  // The library's right-click menu and its delete command.
  static const int kMenuResource = 259;
  static const int kDeleteCommand = 256;

  VoPanelSuusikiComboEditElement();
  // Deletes the own entries and the two arrow colour sets.
  ~VoPanelSuusikiComboEditElement() override;

  void Show(HWND area, int id) override;
  using VoPanelEditElement::isFocus;
  void isFocus(int focus) override;
  // The formula edit element's drawing, then the arrow.
  void Draw(HDC dc) override;
  // Left of the arrow zone: editing; in it: the list opens.
  int OnLButtonDown(HWND area, WPARAM wParam, LPARAM lParam) override;
  // Called by the list (lParam its window) when an entry was picked.
  int OnLButtonUp(HWND area, WPARAM wParam, LPARAM lParam) override;
  // lParam is the window that lost the focus: the list closes, the edit ends editing.
  int OnKillFocus(HWND area, WPARAM wParam, LPARAM lParam) override;
  // Enter on the focused element opens the list.
  int OnKeyDown(HWND area, WPARAM wParam, LPARAM lParam) override;
  // The delete menu at the cursor; its command goes to the area.
  int OnRButtonUp(HWND area, WPARAM wParam, LPARAM lParam) override;
  void DrawElementBack() override;

  // Added virtual operation: the arrow, in the colours of the element's state.
  virtual void DrawPoligon();

  Colorable* GetPolpenC() { return polpenC; }
  Colorable* GetPolbuckC() { return polbuckC; }
  void SetPopUp(VoComboPopup* popup) { comboPopup = popup; }
  VoComboPopup* GetPopUp() { return comboPopup; }
  void SetUeSlideBl(int v) { ueSlideBl = v; }
  // 0: the element's width, taken when the list opens.
  void SetComboPopWidth(int w) { comboPopWidth = w; }
  void SetComboPopHeight(int h) { comboPopHeight = h; }
  // Also the row height of the list, when one is set.
  void SetComboPopRowHeight(int h);
  VoStringList* GetStringList() { return stringList; }
  void SetSansyoStringList(VoStringList* list) { sansyoList = list; }
  void SetRSakujyoBl(int v) { rSakujyoBl = v; }
  int GetRSakujyoBl() { return rSakujyoBl; }
  void SetRMenu(int id) { rMenu = id; }
  int GetRMenu() { return rMenu; }
  // The width of the arrow zone (hides the formula element's edit inset).
  void SetEditRight(int w) { arrowRight = w; }
  int GetEditRight() { return arrowRight; }
  // The list back at its first row, nothing selected.
  void RenewPopup();

 protected:
  void OpenList();
  // Collapses the list to its anchor.
  void FoldList();
  // 32916 to the listener when the caption differs from the one kept when editing began.
  void ReportChange();

  Colorable* polpenC;        // owned
  Colorable* polbuckC;       // owned
  VoComboPopup* comboPopup;  // not owned: the area's shared drop-down
  int slideInterval;         // ms between slide-open steps
  int ueSlideBl;
  int comboPopWidth;
  POINT anchor;  // screen point the list opened from
  int comboPopHeight;
  int spare;
  int shownHeight;
  int rowHeight;
  VoStringList* stringList;  // owned
  VoStringList* sansyoList;  // not owned
  int rSakujyoBl;
  int rMenu;
  int arrowRight;
};
