// The older scrollable panel and the focusable container.
#include "base/VoCompat.h"
#include "frame/VoScrollablePanel.h"

#include "frame/VoOwnedWindow.h"
#include "window/VoWindowInstance.h"
#include "window/VoCommands.h"

namespace {
// The bar thickness. kStep is the distance of one arrow click or wheel notch.
const int kBarSide = 17;
const int kStep = 5;
char kEmpty[] = "";
}  // namespace

// The bars are built with zero size. OnSize gives them their places.
VoScrollablePanel::VoScrollablePanel(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height),
      contaner(nullptr),
      control(nullptr),
      vScroll(new VoVerticalScroll(kEmpty, 0, 0, 0, 0)),
      hScroll(new VoHorizonScroll(kEmpty, 0, 0, 0, 0)),
      v(0),
      h(0),
      heightDiffer(0),
      widthDiffer(0) {
  vScroll->SetSridMovePower(kStep);
  hScroll->SetSridMovePower(kStep);
}

// Only the bars are owned. The container and the scrolled control are left untouched.
VoScrollablePanel::~VoScrollablePanel() {
  VoDestroyOwnWindow(hScroll);
  delete hScroll;
  VoDestroyOwnWindow(vScroll);
  delete vScroll;
}

void VoScrollablePanel::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("voscrollablepanel", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, VoWindowInstance(parent), nullptr);
}

int VoScrollablePanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The bars get the panel's bar ids, so each bar's Report comes back to this panel's OnCommand.
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  vScroll->Show(hwnd, vo_cmd::kVerticalBar);
  hScroll->Show(hwnd, vo_cmd::kHorizontalBar);
  return 1;
}

int VoScrollablePanel::GetHeightDiffer() {
  // A negative difference is stored back as 0 only while a control is set. Without a control, the
  // raw value is returned.
  if (control && heightDiffer < 0) heightDiffer = 0;
  return heightDiffer;
}

int VoScrollablePanel::GetWidthDiffer() {
  if (control && widthDiffer < 0) widthDiffer = 0;
  return widthDiffer;
}

// A bar counts as shown only if its window exists and is visible. A hidden bar adds no width or
// height.
bool VoScrollablePanel::BarShown(VoControl* bar) { return bar->GetHWND() && IsWindowVisible(bar->GetHWND()); }
int VoScrollablePanel::VBarWidth() { return BarShown(vScroll) ? vScroll->GetWidth() : 0; }
int VoScrollablePanel::HBarHeight() { return BarShown(hScroll) ? hScroll->GetHeight() : 0; }

namespace {
// The shared body of both adjustments: range from the difference (plus the other bar's width
// when that one shows), the offset from the position.
void AdjustBar(VoScrollControl* bar, int differ, int extra, int* offset) {
  // When nothing overflows, the offset returns to 0, SetMaxRimit(0) collapses the range to 1, and
  // the bar hides.
  if (differ <= 0) {
    *offset = 0;
    bar->SetMaxRimit(0);
    bar->SetSriderPosition(bar->GetMinRimit());
    bar->SriderPositionUpdate();
    if (bar->GetHWND()) ShowWindow(bar->GetHWND(), SW_HIDE);
    return;
  }
  if (bar->GetHWND()) ShowWindow(bar->GetHWND(), SW_SHOWNA);
  // For example, a difference of 40 with minimum 1 and the other bar shown gives maximum 40 + 1 +
  // 17 = 58, so positions 1..58 give offsets 0..57.
  bar->SetMaxRimit(differ + bar->GetMinRimit() + extra);
  // The offset matches OnVScrollOn and OnHScrollOn: position 1 shows the start.
  *offset = bar->GetSriderPosition() - 1;
  bar->SriderPositionUpdate();
}
}  // namespace

void VoScrollablePanel::AdjustVerticalScroll() {
  int differ = control ? GetHeightDiffer() : 0;
  AdjustBar(vScroll, differ, BarShown(hScroll) ? kBarSide : 0, &v);
}

void VoScrollablePanel::AdjustHorizonScroll() {
  int differ = control ? GetWidthDiffer() : 0;
  AdjustBar(hScroll, differ, BarShown(vScroll) ? kBarSide : 0, &h);
}

int VoScrollablePanel::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  RECT client;
  GetClientRect(hwnd, &client);
  width = client.right;
  height = client.bottom;
  vScroll->Move(width - 16, 0, kBarSide, height - kBarSide, 1);
  hScroll->Move(0, height - 16, width - 16, kBarSide, 1);
  // The vertical bar is adjusted first, so the horizontal adjustment sees its fresh visibility.
  // The vertical adjustment still sees the horizontal bar's visibility from before this layout.
  AdjustVerticalScroll();
  AdjustHorizonScroll();
  if (!control || !control->GetHWND()) return 1;
  int vw = VBarWidth(), hh = HBarHeight();
  if (!vw && !hh) {
    control->Move(1, 0, width - 1, height, 1);
  } else {
    // The control shifts by the offsets and grows by them, so its far edge stays at the panel edge
    // less the bar. For example, width 300, h 20 and vw 17 give x = -19 and width 302, so the
    // right edge is at 283.
    control->Move(1 - h, -v, width + h - 1 - vw, height + v - hh, 1);
  }
  return 1;
}

int VoScrollablePanel::OnVScrollOn(HWND, UINT, LPARAM lParam) {
  // Position 1 gives offset 0, as in AdjustBar.
  v = (int)lParam - 1;
  if (control && control->GetHWND()) control->Move(1 - h, -v, width - VBarWidth() + h - 1, height + v, 1);
  return 0;
}

int VoScrollablePanel::OnHScrollOn(HWND, UINT, LPARAM lParam) {
  h = (int)lParam - 1;
  // This move passes 0 as the last argument, and the container, if any, is then invalidated
  // without erasing.
  if (control && control->GetHWND()) control->Move(1 - h, -v, width - VBarWidth() + h - 1, height + v, 0);
  if (contaner && contaner->GetHWND()) InvalidateRect(contaner->GetHWND(), nullptr, FALSE);
  return 0;
}

int VoScrollablePanel::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case vo_cmd::kVerticalBar: {
      return OnVScrollOn(hwnd, vo_cmd::kVerticalBar, lParam);
    }
    case vo_cmd::kHorizontalBar: {
      return OnHScrollOn(hwnd, vo_cmd::kHorizontalBar, lParam);
    }
    // Any command other than the two bars goes to the parent with wParam and lParam unchanged.
    default: {
      SendMessageA(GetParent(hwnd), WM_COMMAND, wParam, lParam);
      return 1;
    }
  }
}

int VoScrollablePanel::OnMouseWheel(HWND, WPARAM wParam, LPARAM) {
  // Each wheel message moves one step, whatever its delta size. A positive delta scrolls toward
  // the start. The bar then reports, so OnVScrollOn moves the control.
  if (GetHeightDiffer() <= 0 || !vScroll->GetHWND()) return 1;
  int delta = GET_WHEEL_DELTA_WPARAM(wParam);
  if (delta > 0) {
    vScroll->OnSridbtRedMsg(vScroll->GetHWND(), WM_COMMAND, 0);
  } else if (delta < 0) {
    vScroll->OnSridbtAddMsg(vScroll->GetHWND(), WM_COMMAND, 0);
  }
  return 1;
}

VoFocusableContaner::VoFocusableContaner(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height), listenerHWND(nullptr) {}

int VoFocusableContaner::OnLButtonDown(HWND, WPARAM, LPARAM) {
  // A click on the container hands the focus to the listener window, if one is set.
  if (listenerHWND) SetFocus(listenerHWND);
  return 1;
}
