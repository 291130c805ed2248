// First-generation tab control: tabs and pages shown at creation, the row laid out with its
// offset and scroll buttons, and the switch of pages when a tab is chosen.
#include "base/VoCompat.h"
#include "frame/VoTabControl.h"

#include "base/VoGivenObject.h"
#include "base/VoScopeGuard.h"
#include "frame/VoOwnedWindow.h"
#include "gdi/VoSharedResources.h"
#include "window/VoWindowInstance.h"

namespace {
char kNoName[] = "";
char kDefaultCaption[] = "デフォルト";
char kLeftName[] = "leftbutton";
char kRightName[] = "rightbutton";
const int kDefaultTabs = 5;
const COLORREF kPageBack = RGB(255, 255, 255);
const COLORREF kPageFrame = 0x8A8A8A;

// Shows or hides one page's window; a null page or a page whose window is not made yet is skipped,
// so callers need not check either case.
void ShowPage(VoTabInControl* page, int show) {
  if (page && page->GetHWND()) ShowWindow(page->GetHWND(), show ? SW_SHOW : SW_HIDE);
}
}  // namespace

// The scroll buttons start square at kButtonSide with no place; LayOut puts them in the top-right
// corner. A tabStartLeft of 0 means the row is not shifted.
VoTabControl::VoTabControl(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height),
      tabList(new VoTabList()),
      listGiven(0),
      selectTab(nullptr),
      pagePanel(new VoScrollablePanel(kNoName, 0, 0, 0, 0)),
      leftButton(new VoScrollButton(kLeftName, 0, 0, kButtonSide, kButtonSide)),
      rightButton(new VoScrollButton(kRightName, 0, 0, kButtonSide, kButtonSide)),
      tabStartLeft(0) {
  // The tabs are made with a null second argument, so none of them has a page until the program
  // gives one.
  for (int i = 0; i < kDefaultTabs; ++i) tabList->CreateTab(kDefaultCaption, nullptr);
  backGroundC->SetDefCr(GetGray3Cr());
}

// A list given through SetList stays with its caller; the buttons and the panel are owned, each
// with its window.
VoTabControl::~VoTabControl() {
  if (!listGiven) delete tabList;
  VoDestroyOwnWindow(rightButton);
  delete rightButton;
  VoDestroyOwnWindow(leftButton);
  delete leftButton;
  VoDestroyOwnWindow(pagePanel);
  delete pagePanel;
}

void VoTabControl::Show(HWND parent, int id) {
  // The id is kept in hMenu, and OnCreate reads it back to number the page panel and the pages.
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("votabcontrol", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent, hMenu,
                               VoWindowInstance(parent), nullptr);
}

void VoTabControl::SetList(VoTabList* list) { VoInstallGiven(tabList, listGiven, list); }

// Runs while the control's window is being made, so the children are made here with hwnd as their
// parent. The page panel takes id + 1 and every page the control's own id; every tab is shown with
// kVoTabChosen, so a click on one comes back to OnCommand as that command.
int VoTabControl::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  int id = LOWORD((UINT_PTR)hMenu);
  // Any shift or selection set before creation is dropped: the row starts unshifted with the first
  // tab selected.
  tabStartLeft = 0;
  tabList->ClearSelect();
  pagePanel->GetBackGroundC()->SetDefCr(kPageBack);
  pagePanel->Show(hwnd, id + 1);
  leftButton->SetPoint(kVoTabScrollLeft);
  leftButton->Show(hwnd, kVoTabScrollLeft);
  rightButton->SetPoint(kVoTabScrollRight);
  rightButton->Show(hwnd, kVoTabScrollRight);
  // With an empty list no tab is selected and selectTab is left as it was.
  VoTab* first = tabList->GetFirstTab();
  if (first) {
    first->isSelect(1);
    selectTab = first;
    for (VoTab* t = first; t; t = tabList->GetNextTab(t)) {
      t->Show(hwnd, kVoTabChosen);
      VoTabInControl* page = t->GetHaveControl();
      if (!page) continue;
      // Every page is made inside the page panel, but only the selected tab's page stays visible
      // and is handed to the panel.
      page->Show(pagePanel->GetHWND(), id);
      ShowPage(page, t == selectTab);
      if (t == selectTab) pagePanel->SetControl(page);
    }
  }
  return VoControl::OnCreate(hwnd, wParam, lParam);
}

void VoTabControl::PlaceTab(VoTab* tab, int x, int y, int w, int h) {
  // Before Show a tab has no window, so only its stored place and size are set.
  if (tab->GetHWND()) {
    tab->Move(x, y, w, h, 1);
    return;
  }
  tab->SetLeft(x);
  tab->SetTop(y);
  tab->SetWidth(w);
  tab->SetHeight(h);
}

void VoTabControl::LayOut(HWND) {
  VoTab* first = tabList->GetFirstTab();
  for (VoTab* t = first; t; t = tabList->GetNextTab(t)) {
    // Each tab goes to its default place moved by the row's shift: a default left of 70 with a
    // shift of -20 puts it at x 50.
    int x = t->GetDefLeft() + tabStartLeft;
    if (t != selectTab) {
      PlaceTab(t, x, t->GetDefTop(), t->GetDefWidth(), t->GetDefHeight());
    } else if (t == first) {
      // The selected tab stands 2 pixels higher and 3 taller, and covers 1 pixel of each
      // neighbour; the first one has none on its left.
      PlaceTab(t, x, t->GetDefTop() - 2, t->GetDefWidth() + 1, t->GetDefHeight() + 3);
    } else {
      // A selected tab after the first reaches 1 pixel further on each side: default left 70,
      // width 60 become left 69, width 62, 2 pixels up and 3 taller.
      PlaceTab(t, x - 1, t->GetDefTop() - 2, t->GetDefWidth() + 2, t->GetDefHeight() + 3);
    }
  }
  // The right button sits flush with the right edge and the left one just before it: with width
  // 300 they are at x 283 and 266.
  if (rightButton->GetHWND() && leftButton->GetHWND()) {
    rightButton->Move(width - kButtonSide, 0, kButtonSide, kButtonSide, 1);
    leftButton->Move(rightButton->GetLeft() - kButtonSide, 0, kButtonSide, kButtonSide, 1);
    ShowWindow(rightButton->GetHWND(), SW_HIDE);
    ShowWindow(leftButton->GetHWND(), SW_HIDE);
    // Once scrolled the buttons stay, so that the row can be brought back.
    for (VoTab* t = tabList->GetLastTab(); t; t = tabList->GetPrevTab(t)) {
      // The shift test does not depend on the tab, so any shift shows the buttons as soon as the
      // walk reaches a tab; with an empty list they stay hidden.
      if (t->GetRight() > leftButton->GetLeft() || tabStartLeft < 0) {
        ShowWindow(rightButton->GetHWND(), SW_SHOW);
        ShowWindow(leftButton->GetHWND(), SW_SHOW);
        break;
      }
    }
  }
  // The panel covers the area under the row, 1 pixel in from the left, right and bottom, inside
  // the frame Draw paints: a 300 by 200 control gives a 298 by 178 panel at (1, 21).
  if (pagePanel->GetHWND()) pagePanel->Move(1, kPageTop, width - 2, height - kPageTop - 1, 1);
}

int VoTabControl::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoControl::OnSize(hwnd, wParam, lParam);
  LayOut(hwnd);
  return 1;
}

// lParam is the window of the tab that sent the command; a window that is no tab of the list
// changes nothing.
int VoTabControl::ChooseTab(HWND hwnd, LPARAM tabWindow) {
  VoTab* chosen = tabList->GetTab((HWND)tabWindow);
  if (!chosen) return 0;
  // The old page is hidden before the new one is shown. Choosing the selected tab again deselects
  // it and selects it once more.
  VoTab* old = selectTab;
  if (old) {
    old->isSelect(0);
    old->Draw();
    ShowPage(old->GetHaveControl(), 0);
    if (old->GetHWND()) InvalidateRect(old->GetHWND(), nullptr, FALSE);
  }
  selectTab = chosen;
  chosen->isSelect(1);
  chosen->Draw();
  VoTabInControl* page = chosen->GetHaveControl();
  if (page) {
    ShowPage(page, 1);
    pagePanel->SetControl(page);
    // The size message makes the panel's size handling run for the page it now holds.
    if (pagePanel->GetHWND()) SendMessageA(pagePanel->GetHWND(), WM_SIZE, 0, 0);
  }
  if (chosen->GetHWND()) InvalidateRect(chosen->GetHWND(), nullptr, FALSE);
  // The size message to the control itself runs LayOut again, which raises the new selection and
  // puts the old one back in the row.
  SendMessageA(hwnd, WM_SIZE, 0, 0);
  // The parent hears the choice with the same command id and the chosen tab's window.
  SendMessageA(GetParent(hwnd), WM_COMMAND, kVoTabChosen, (LPARAM)chosen->GetHWND());
  return 0;
}

int VoTabControl::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case kVoTabScrollLeft: {
      // The shift only goes back towards 0; at 0 a press changes nothing but still lays the row
      // out again.
      if (tabStartLeft < 0) tabStartLeft += kScrollStep;
      SendMessageA(hwnd, WM_SIZE, 0, 0);
      return 0;
    }
    case kVoTabScrollRight: {
      VoTab* last = tabList->GetLastTab();
      while (last && !(last->GetHWND() && IsWindowVisible(last->GetHWND()))) last = tabList->GetPrevTab(last);
      if (!last) return 0;
      // The row moves left only while that tab still starts at least one step from the left edge:
      // at left 25 it moves, at left 5 it does not.
      if (last->GetLeft() >= kScrollStep) tabStartLeft -= kScrollStep;
      SendMessageA(hwnd, WM_SIZE, 0, 0);
      return 0;
    }
    case kVoTabChosen: {
      return ChooseTab(hwnd, lParam);
    }
    default: {
      return (int)SendMessageA(GetParent(hwnd), WM_COMMAND, wParam, lParam);
    }
  }
}

void VoTabControl::SelectTab(int n) {
  VoTab* tab = tabList->GetIndexTab(n);
  if (!tab || !tab->GetHWND()) return;
  // The tab's button-up handler is called directly, as for a click; a tab not shown yet has no
  // window and is skipped.
  tab->OnLButtonUp(tab->GetHWND(), 0, 0);
}

void VoTabControl::Draw() {
  if (!hWnd) return;
  // Paints through GetDC rather than a paint context, so it can be called at any time: the
  // background over the whole client area, then a white rectangle framed in gray from one row
  // above the page top.
  HDC dc = GetDC(hWnd);
  if (!dc) return;
  RECT client;
  GetClientRect(hWnd, &client);
  {
    VoGdiObject<HBRUSH> back(CreateSolidBrush(backGroundC->GetDefCr()));
    FillRect(dc, &client, back);
    VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, kPageFrame));
    VoGdiObject<HBRUSH> white(CreateSolidBrush(kPageBack));
    VoSelectObject selectPen(dc, pen);
    VoSelectObject selectBrush(dc, white);
    Rectangle(dc, 0, kPageTop - 1, client.right, client.bottom);
  }
  ReleaseDC(hWnd, dc);
}
