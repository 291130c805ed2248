// The sheet-tab area: the selected tab, the selection of tabs, and every command handed on to
// the panel that owns the tabs.
#include "base/VoCompat.h"
#include "canvas/VoTabCPXArea.h"

#include "base/VoScopeGuard.h"
#include "canvas/VoCanpusPanelXAreaInternal.h"
#include "canvas/VoPanelTabBElement.h"
#include "window/VoWindowInstance.h"

// The three lists are created here and deleted in the destructor. Neither tab pointer is set until
// a tab is selected or moved.
VoTabCPXArea::VoTabCPXArea(char* caption, int x, int y, int width, int height, VoPanelElementList* elements,
                           VoScrollControl2* vertical, VoScrollControl2* horizontal, VoApliElement* apli)
    : VoCanpusPanelXArea(caption, x, y, width, height, elements, vertical, horizontal, apli),
      tabList(new VoPanelControlWrapList()),
      btList(new VoPanelControlWrapList()),
      selectTab(nullptr),
      moveTab(nullptr),
      selectionTabList(new VoPanelControlWrapList()) {}

VoTabCPXArea::~VoTabCPXArea() {
  delete tabList;
  delete btList;
  delete selectionTabList;
}

void VoTabCPXArea::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("VoTabCPXArea", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent, hMenu,
                               VoWindowInstance(parent), nullptr);
}

int VoTabCPXArea::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  int id = LOWORD(wParam);
  // For these two commands lParam carries the tab. A zero lParam skips the selection, but the
  // command is still forwarded.
  if ((id == kVoSheetTabClicked || id == kVoSheetTabRightClicked) && lParam) {
    ClickTab(reinterpret_cast<VoPanelTabBElement*>(lParam));
  }
  // ClickTab has already run, so when the parent handles the command the tab is the selected one.
  // The command goes on with the same wParam and lParam.
  SendMessageA(GetParent(hwnd), WM_COMMAND, wParam, lParam);
  return 1;
}

void VoTabCPXArea::Draw() {
  if (!memHDC || !hWnd) return;
  GetClientRect(hWnd, &rect);
  {
    VoGdiObject<HBRUSH> brush(CreateSolidBrush(backGroundC->GetDefCr()));
    FillRect(memHDC, &rect, brush);
  }
  RECT client = rect;
  VoForEachElement(elmList, [this, &client](VoPanelControlElement* e) { DrawIfVisible(e, &client); });
  // The buttons are drawn after the elements, so they end up on top of them.
  VoForEachWrapped(btList, [this, &client](VoPanelControlElement* e) { DrawIfVisible(e, &client); });
}

void VoTabCPXArea::InitControl() {
  VoCanpusPanelXArea::InitControl();
  Empty(btList);
  Empty(tabList);
  Empty(selectionTabList);
  selectTab = nullptr;
  moveTab = nullptr;
}

void VoTabCPXArea::MarkSelected(VoPanelTabBElement* tab) {
  // The tab must not be null; both callers check this. Marking the same tab twice leaves it
  // selected.
  if (selectTab) selectTab->isSelect(0);
  tab->isSelect(1);
  selectTab = tab;
}

void VoTabCPXArea::ClearSelection() {
  VoForEachWrapped(selectionTabList, [](VoPanelControlElement* e) { e->isSelection(0); });
  Empty(selectionTabList);
}

void VoTabCPXArea::ClickTab(VoPanelTabBElement* tab) {
  if (!tab) return;
  MarkSelected(tab);
  // A tab already in the selection leaves the selection as it is. For example, with tabs 1 and 2
  // selected, a click on 3 selects {3}, or {1,2,3} with Ctrl, while a click on 2 keeps {1,2}.
  if (!selectionTabList->GetControlWrapElement(tab)) {
    if (!VoCtrlHeld()) ClearSelection();
    selectionTabList->AddVoPanelControlWrapElement(tab);
    tab->isSelection(1);
  }
  Draw();
  if (hWnd) InvalidateRect(hWnd, nullptr, FALSE);
}

void VoTabCPXArea::SetSelectTab(VoPanelTabBElement* tab) {
  if (!tab) return;
  MarkSelected(tab);
  // Unlike ClickTab, this always reduces the selection to this tab, whether or not Ctrl is held.
  ClearSelection();
  selectionTabList->AddVoPanelControlWrapElement(tab);
  tab->isSelection(1);
}

VoPanelTabBElement* VoTabCPXArea::GetTabOfId(int id) {
  VoPanelTabBElement* found = nullptr;
  VoForEachWrapped(tabList, [id, &found](VoPanelControlElement* e) {
    VoPanelTabBElement* tab = dynamic_cast<VoPanelTabBElement*>(e);
    // The whole list is walked. The !found test keeps the first match, and elements that are not
    // tabs are skipped.
    if (!found && tab && tab->GetId() == id) found = tab;
  });
  return found;
}
