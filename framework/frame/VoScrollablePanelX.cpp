// The scrollable panel and its container.
#include "base/VoCompat.h"
#include "frame/VoScrollablePanelX.h"

#include "frame/VoOwnedWindow.h"

namespace {
const int kContanerId = 1;
const int kBarSide = 17;
const int kStep = 5;
char kEmpty[] = "";

// The window is destroyed before the object is deleted.
void DestroyAndDelete(VoControl* c) {
  VoDestroyOwnWindow(c);
  delete c;
}

// Where a bar's position goes at a layout: kept (clamped to the range) or back to the start.
void PlacePosition(VoScrollControl* bar, int keep) {
  // A positive value is kept, clamped to the bar's range. Otherwise the start is the minimum if it
  // is above 1, else the maximum if it is below 1, else 1.
  if (keep > 0) {
    bar->SetSriderPosition(keep);
  } else {
    int start = bar->GetMinRimit() > 1 ? bar->GetMinRimit() : (bar->GetMaxRimit() < 1 ? bar->GetMaxRimit() : 1);
    bar->SetSriderPosition(start);
  }
  // Only the thumb moves here. Nothing is reported, so the view is not moved by this.
  bar->SriderPositionUpdate();
}
}  // namespace

VoScrollableContaner::VoScrollableContaner(char* caption, int x, int y, int width, int height)
    : VoPanelX(caption, x, y, width, height), viewPanel(nullptr) {}

void VoScrollableContaner::Show(HWND parent, int id) { ShowAs("voscrollablecontaner", parent, id); }

void VoScrollableContaner::SetViewPanel(VoControl* panel) {
  viewPanel = panel;
  // Once the container has a window with a parent, the parent is asked to lay out again by a
  // WM_SIZE with zero parameters.
  if (hWnd && GetParent(hWnd)) SendMessageA(GetParent(hWnd), WM_SIZE, 0, 0);
}

VoScrollablePanelX::VoScrollablePanelX(char* caption, int x, int y, int width, int height)
    : VoPanelX(caption, x, y, width, height),
      contaner(new VoScrollableContaner(kEmpty, 0, 0, 0, 0)),
      vScroll(new VoVerticalScroll(kEmpty, 0, 0, 0, 0)),
      hScroll(new VoHorizonScroll(kEmpty, 0, 0, 0, 0)),
      centerViewBl(0) {
  vScroll->SetSridMovePower(kStep);
  hScroll->SetSridMovePower(kStep);
}

VoScrollablePanelX::~VoScrollablePanelX() {
  DestroyAndDelete(contaner);
  DestroyAndDelete(hScroll);
  DestroyAndDelete(vScroll);
}

void VoScrollablePanelX::SetVoScrollableContaner(VoScrollableContaner* c) {
  // Setting the same container again must not delete it. Any other container is deleted first, and
  // the panel then owns c.
  if (c == contaner) return;
  DestroyAndDelete(contaner);
  contaner = c;
}

void VoScrollablePanelX::Show(HWND parent, int id) { ShowAs("voscrollablepanelx", parent, id); }

int VoScrollablePanelX::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  vScroll->Show(hwnd, vo_cmd::kVerticalBar);
  hScroll->Show(hwnd, vo_cmd::kHorizontalBar);
  if (contaner) contaner->Show(hwnd, kContanerId);
  return 1;
}

int VoScrollablePanelX::LayOut(HWND hwnd, int keepV, int keepH) {
  VoControl* view = contaner ? contaner->GetViewPanel() : nullptr;
  // Without a view or a container window there is nothing to lay out, and the 0 tells OnSize to
  // skip placing the view.
  if (!view || !contaner->GetHWND()) return 0;
  RECT client;
  GetClientRect(hwnd, &client);
  // The container sits inside a one-pixel border on every side.
  int cx = client.left + 1, cy = client.top + 1;
  int cw = client.right - 2, ch = client.bottom - 2;
  if (view->GetViewHeight() > client.bottom - 2) {
    vScroll->Move(client.right - kBarSide, 0, kBarSide, client.bottom, 1);
    cw -= kBarSide;
  } else {
    // When the view fits, the vertical bar stays as a window but gets zero width at the right
    // edge. OnMouseWheel relies on that width to ignore the wheel.
    vScroll->Move(client.right, 0, 0, client.bottom, 1);
  }
  if (view->GetViewWidth() > client.right - 2) {
    ch -= kBarSide;
    // When the vertical bar shows, the horizontal bar stops short of its column.
    int w = vScroll->GetWidth() > 0 ? client.right - kBarSide : client.right;
    hScroll->Move(client.left, client.bottom - kBarSide, w, kBarSide, 1);
  } else {
    hScroll->Move(client.left, client.bottom, client.right, 0, 1);
  }
  contaner->Move(cx, cy, cw, ch, 1);
  // SetMaxRimit turns a range of 0 or less into maximum and position 1.
  vScroll->SetMaxRimit(view->GetViewHeight() - ch - cy);
  PlacePosition(vScroll, keepV);
  // For example, client width 400 with the vertical bar shown gives cw = 400 - 2 - 17 = 381, and a
  // view 600 wide gives maximum 600 - 381 - 1 = 218.
  hScroll->SetMaxRimit(view->GetViewWidth() - cw - cx);
  PlacePosition(hScroll, keepH);
  return 1;
}

int VoScrollablePanelX::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  // Each resize lays out with kept positions of 0, so both bars go back to their start.
  if (!LayOut(hwnd, 0, 0)) return 1;
  VoControl* view = contaner->GetViewPanel();
  if (!view->GetHWND()) return 1;
  RECT client;
  GetClientRect(hwnd, &client);
  int x = 0, y = 0;
  // A view smaller than the client is centered. For example, client width 400 and view width 300
  // give x = 200 - 150 = 50. A view larger than the client sits at 0.
  if (centerViewBl) {
    x = client.right < view->GetViewWidth() ? 0 : client.right / 2 - view->GetViewWidth() / 2;
    y = client.bottom < view->GetViewHeight() ? 0 : client.bottom / 2 - view->GetViewHeight() / 2;
  }
  view->Move(x, y, view->GetViewWidth(), view->GetViewHeight(), 1);
  return 1;
}

void VoScrollablePanelX::UpdateContanerPosition(int vertical, int horizontal) {
  if (!hWnd) return;
  // A kept position of 0 or less would mean "back to the start": keep the minimum instead.
  LayOut(hWnd, vertical > 0 ? vertical : 1, horizontal > 0 ? horizontal : 1);
}

void VoScrollablePanelX::SetViewPanelIchi(int horizontal, int vertical) {
  // Positions are clamped to each bar's range. The panel then sends the bar commands to itself, so
  // the view moves exactly as if the bars had reported.
  vScroll->SetSriderPosition(vertical);
  vScroll->SriderPositionUpdate();
  hScroll->SetSriderPosition(horizontal);
  hScroll->SriderPositionUpdate();
  if (!hWnd) return;
  SendMessageA(hWnd, WM_COMMAND, vo_cmd::kVerticalBar, (LPARAM)vScroll->GetSriderPosition());
  SendMessageA(hWnd, WM_COMMAND, vo_cmd::kHorizontalBar, (LPARAM)hScroll->GetSriderPosition());
}

int VoScrollablePanelX::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  int id = LOWORD(wParam);
  VoControl* view = contaner ? contaner->GetViewPanel() : nullptr;
  if (id == vo_cmd::kVerticalBar || id == vo_cmd::kHorizontalBar) {
    if (view && view->GetHWND()) {
      // A bar's position p moves the view to -p on its own axis and keeps the other axis. For
      // example, vertical position 40 puts the view's top at -40.
      int x = id == vo_cmd::kVerticalBar ? view->GetLeft() : -(int)lParam;
      int y = id == vo_cmd::kVerticalBar ? -(int)lParam : view->GetTop();
      view->Move(x, y, view->GetWidth(), view->GetHeight(), 1);
    }
    return 1;
  }
  SendMessageA(GetParent(hwnd), WM_COMMAND, wParam, lParam);
  return 1;
}

int VoScrollablePanelX::OnMouseWheel(HWND, WPARAM wParam, LPARAM) {
  // The wheel is ignored while LayOut has given the vertical bar zero width, that is, while the
  // view fits vertically.
  if (vScroll->GetWidth() <= 0 || !vScroll->GetHWND()) return 1;
  int delta = GET_WHEEL_DELTA_WPARAM(wParam);
  if (delta > 0) {
    vScroll->OnSridbtRedMsg(vScroll->GetHWND(), WM_COMMAND, 0);
  } else if (delta < 0) {
    vScroll->OnSridbtAddMsg(vScroll->GetHWND(), WM_COMMAND, 0);
  }
  return 1;
}
