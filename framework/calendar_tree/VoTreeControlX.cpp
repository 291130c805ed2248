// The tree control's nesting (control > scroll panel > container > view panel > area) and the
// fitting of its scrolling to the tree's height.
#include "base/VoCompat.h"
#include "calendar_tree/VoTreeControlX.h"
#include "frame/VoOwnedWindow.h"
#include "window/VoWindowInstance.h"

#include <initializer_list>

namespace {
// Writable array because the control constructors take char*.
char kNoCaption[] = "";
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kFrame = RGB(224, 224, 224);
// Width of the vertical scroll bar while it is shown.
const int kBar = 17;
const int kAreaInset = 4;  // the area is this much narrower than the control's client
}  // namespace

VoTreeControlX::VoTreeControlX(char* caption, int x, int y, int width, int height)
    : VoPanelX(caption, x, y, width, height),
      dataArea(new VoTreeXDataArea(kNoCaption, 0, 0, 0, 0)),
      viewPanel(new VoPanelX(kNoCaption, 0, 0, 0, 0)),
      scrollPanel(new VoScrollablePanelX(kNoCaption, 0, 0, 0, 0)) {
  // The nesting is wired before any window exists; OnCreate creates the windows in this order.
  scrollPanel->GetScrollablecontaner()->SetViewPanel(viewPanel);
  scrollPanel->GetBackGroundC()->SetDefCr(kWhite);
  scrollPanel->GetPenC()->SetDefCr(kWhite);
  scrollPanel->GetScrollablecontaner()->GetBackGroundC()->SetDefCr(kWhite);
  scrollPanel->GetScrollablecontaner()->GetPenC()->SetDefCr(kWhite);
  penC->SetDefCr(kFrame);
  backGroundC->SetDefCr(kWhite);
}

VoTreeControlX::~VoTreeControlX() {
  // Each child's window is destroyed before the child object is deleted, starting with the
  // outermost.
  for (VoControl* c : {(VoControl*)scrollPanel, (VoControl*)viewPanel, (VoControl*)dataArea}) {
    VoDestroyOwnWindow(c);
    delete c;
  }
}

void VoTreeControlX::Show(HWND parent, int id) { ShowAs("votreecontrlx", parent, id); }

int VoTreeControlX::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  scrollPanel->GetBackGroundC()->SetDefCr(backGroundC->GetDefCr());
  int id = (int)(INT_PTR)hMenu;
  // Each window needs its parent's handle, so the order is scroll panel (id + 1), then view panel
  // inside the container, then area inside the view panel.
  scrollPanel->Show(hwnd, id + 1);
  viewPanel->Show(scrollPanel->GetScrollablecontaner()->GetHWND(), 1);
  dataArea->Show(viewPanel->GetHWND(), 1);
  return 0;
}

int VoTreeControlX::OnSize(HWND hwnd, WPARAM, LPARAM) {
  RECT client;
  GetClientRect(hwnd, &client);
  // The area is as tall as its laid-out data.
  dataArea->Move(client.left, client.top, client.right - kAreaInset, dataArea->GetDataBottom(), TRUE);
  viewPanel->SetViewWidth(client.right - kAreaInset);
  viewPanel->SetViewHeight(dataArea->GetDataBottom());
  // Uses the stored size, inset by one pixel on each side to leave the frame visible.
  scrollPanel->Move(1, 1, width - 2, height - 2, TRUE);
  return 0;
}

int VoTreeControlX::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // A click in the area re-fits the scrolling first. Every command, this one included, is then
  // passed up unchanged.
  if (LOWORD(wParam) == VoTreeXDataArea::kClickCommand) UpdateAreaPn();
  SendMessageA(GetParent(hwnd), WM_COMMAND, wParam, lParam);
  return 1;
}

void VoTreeControlX::UpdateAreaPn() {
  // Nothing can be measured before both windows exist.
  if (scrollPanel->GetHWND() == nullptr || dataArea->GetHWND() == nullptr) return;
  RECT area;
  GetClientRect(dataArea->GetHWND(), &area);
  // The layout starts from the top of the area whatever its current offset.
  area.top = 0;
  dataArea->UpdateTreeBottom(dataArea->GetDataList()->GetFirstElement(), area);

  RECT rc;
  GetClientRect(scrollPanel->GetHWND(), &rc);
  int viewHeight = dataArea->GetDataBottom();
  viewPanel->SetViewHeight(viewHeight);
  VoVerticalScroll* bar = scrollPanel->GetVertScroll();
  int contentWidth;
  // With a client height of 200 and a view height of 250, the bar shows 17 wide at the right and
  // the content gets rc.right - 19.
  if (viewHeight > rc.bottom - 2) {
    bar->Move(rc.right - kBar, 0, kBar, rc.bottom, TRUE);
    contentWidth = rc.right - kBar - 2;
  } else {
    // The bar is hidden by giving it zero width at the right edge.
    bar->Move(rc.right, 0, 0, rc.bottom, TRUE);
    contentWidth = rc.right - 2;
  }
  VoScrollableContaner* container = scrollPanel->GetScrollablecontaner();
  container->Move(rc.left + 1, rc.top + 1, contentWidth, rc.bottom - 2, TRUE);
  // How far the content can scroll: 250 - 198 - 1 = 51. A result of zero or less gives a maximum
  // of 0.
  int reach = viewHeight - container->GetHeight() - container->GetTop();
  if (reach > 0) {
    bar->SetMaxRimit(reach);
  } else {
    bar->SetMaxRimit(0);
  }
  bar->SetSriderPosition(bar->GetSriderPosition());
  bar->SriderPositionUpdate();
  // Sends the slider position to the scroll panel as the vertical-bar command, so the view follows
  // the new maximum.
  SendMessageA(scrollPanel->GetHWND(), WM_COMMAND, vo_cmd::kVerticalBar, bar->GetSriderPosition());
  viewPanel->Move(viewPanel->GetLeft(), viewPanel->GetTop(), contentWidth, viewHeight, TRUE);
  dataArea->Move(0, 0, contentWidth, viewHeight, TRUE);
}
