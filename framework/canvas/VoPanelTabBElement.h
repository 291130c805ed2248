// The sheet tab of canvas forms: one tab of a tab strip drawn on a tab drawing area. Its
// caption is "Sheet%d" with its id until the owner renames it, and its width follows the
// caption. A left release inside reports 517 and a right release 522 to its drawing area,
// which also owns the tab menu the right release opens. A tab whose background normal colour
// was changed from the one it was built with has a sheet colour of its own, which the selected
// tab shows as a gradient. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "window/VoPanelControlElement.h"

class VoPanelControlWrapElement;

const int kVoSheetTabClicked = 517;
const int kVoSheetTabRightClicked = 522;
// The library's tab menu: delete, rename, move or copy, sheet colour, search.
const int kVoSheetTabMenu = 501;

class VOFC_API VoPanelTabBElement : public VoPanelControlElement {
 public:
  static const int kWidthPerByte = 7;
  static const int kWidthExtra = 40;
  static const int kSmallestWidth = 50;

  VoPanelTabBElement();
  ~VoPanelTabBElement() override;

  void Show(HWND area, int id) override;
  // Stores the caption; the width becomes 7 per byte plus 40, at least 50.
  void SetCaption(char* text) override;
  void Draw(HDC dc) override;
  int OnLButtonDown(HWND area, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND area, WPARAM wParam, LPARAM lParam) override;
  // 522 when inside, then the tab menu at the cursor, inside or not.
  int OnRButtonUp(HWND area, WPARAM wParam, LPARAM lParam) override;

  // Stores n and names the tab "Sheet<n>".
  void SetId(int n);
  int GetId() { return id; }
  VoPanelControlWrapElement* GetTabWrapElm() { return tabWrapElm; }
  void SetTabWrapElm(VoPanelControlWrapElement* e) { tabWrapElm = e; }
  COLORREF GetBaseCr() { return baseCr; }

 protected:
  int id;
  VoPanelControlWrapElement* tabWrapElm;  // not owned: the tab's entry in its area's row
  COLORREF baseCr;                        // background normal colour at construction
};
