// Older scrollable panel: bars sized from the owner's differences, the control moved by the
// bars' reports and the wheel.
#include "base/VoCompat.h"
#include "frame/VoScrollablePanel.h"

#include "frame/VoContaner.h"
#include "frame/VoOwnedWindow.h"
#include "window/VoWindowInstance.h"

namespace {
char kNoName[] = "";
const int kVerticalBarId = 32783;
const int kHorizonBarId = 32784;
const int kBar = VoScrollControl::SCROLLMARGE;

// Resets a bar that has nothing to scroll: its range one position wide and the bar hidden.
void Collapse(VoScrollControl* bar) {
  int start = bar->GetMinRimit() > 0 ? bar->GetMinRimit() : 1;
  bar->SetMaxRimit(start);
  bar->SetSriderPosition(start);
  bar->SriderPositionUpdate();
  if (bar->GetHWND()) ShowWindow(bar->GetHWND(), SW_HIDE);
}

// The range of a bar that scrolls difference pixels; returns the offset its position stands for
// (position 1 is offset 0, as the bar's reports are read).
int Extend(VoScrollControl* bar, int difference, bool otherBarShown) {
  if (bar->GetHWND()) ShowWindow(bar->GetHWND(), SW_SHOW);
  bar->SetMaxRimit(difference + bar->GetMinRimit() + (otherBarShown ? kBar : 0));
  bar->SetSriderPosition(bar->GetSriderPosition());
  bar->SriderPositionUpdate();
  return bar->GetSriderPosition() - 1;
}
}  // namespace

VoScrollablePanel::VoScrollablePanel(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height),
      contaner(nullptr),
      control(nullptr),
      vScroll(new VoVerticalScroll(kNoName, 0, 0, 0, 0)),
      hScroll(new VoHorizonScroll(kNoName, 0, 0, 0, 0)),
      v(0),
      h(0),
      heightDiffer(0),
      widthDiffer(0) {
  vScroll->SetSridMovePower(kStep);
  hScroll->SetSridMovePower(kStep);
}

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
  int rc = VoControl::OnCreate(hwnd, wParam, lParam);
  vScroll->Show(hwnd, kVerticalBarId);
  hScroll->Show(hwnd, kHorizonBarId);
  return rc;
}

int VoScrollablePanel::GetHeightDiffer() {
  if (control && heightDiffer < 0) heightDiffer = 0;
  return heightDiffer < 0 ? 0 : heightDiffer;
}

int VoScrollablePanel::GetWidthDiffer() {
  if (control && widthDiffer < 0) widthDiffer = 0;
  return widthDiffer < 0 ? 0 : widthDiffer;
}

bool VoScrollablePanel::BarShown(VoControl* bar) { return bar->GetHWND() && IsWindowVisible(bar->GetHWND()); }

void VoScrollablePanel::AdjustVerticalScroll() {
  if (!control || GetHeightDiffer() <= 0) {
    v = 0;
    Collapse(vScroll);
    return;
  }
  v = Extend(vScroll, heightDiffer, BarShown(hScroll));
}

void VoScrollablePanel::AdjustHorizonScroll() {
  if (!control || GetWidthDiffer() <= 0) {
    h = 0;
    Collapse(hScroll);
    return;
  }
  h = Extend(hScroll, widthDiffer, BarShown(vScroll));
}

void VoScrollablePanel::PlaceControl(int repaint) {
  if (!control || !control->GetHWND()) return;
  bool vertical = BarShown(vScroll), horizontal = BarShown(hScroll);
  if (!vertical && !horizontal) {
    control->Move(1, 0, width - 1, height, repaint);
    return;
  }
  int w = width + h - 1 - (vertical ? vScroll->GetWidth() : 0);
  int ht = height + v - (horizontal ? hScroll->GetHeight() : 0);
  control->Move(1 - h, -v, w, ht, repaint);
}

int VoScrollablePanel::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoControl::OnSize(hwnd, wParam, lParam);
  if (vScroll->GetHWND()) vScroll->Move(width - 16, 0, kBar, height - kBar, 1);
  if (hScroll->GetHWND()) hScroll->Move(0, height - 16, width - 16, kBar, 1);
  AdjustVerticalScroll();
  AdjustHorizonScroll();
  PlaceControl(1);
  return 1;
}

int VoScrollablePanel::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case kVerticalBarId: {
      OnVScrollOn(hwnd, WM_COMMAND, lParam);
      return 0;
    }
    case kHorizonBarId: {
      OnHScrollOn(hwnd, WM_COMMAND, lParam);
      return 0;
    }
    default: {
      SendMessageA(GetParent(hwnd), WM_COMMAND, wParam, lParam);
      return 1;
    }
  }
}

int VoScrollablePanel::OnVScrollOn(HWND, UINT, LPARAM lParam) {
  v = (int)lParam - 1;
  if (control && control->GetHWND()) {
    control->Move(1 - h, -v, width - vScroll->GetWidth() + h - 1, height + v, 1);
  }
  return 0;
}

int VoScrollablePanel::OnHScrollOn(HWND, UINT, LPARAM lParam) {
  h = (int)lParam - 1;
  if (control && control->GetHWND()) {
    control->Move(1 - h, -v, width - vScroll->GetWidth() + h - 1, height + v, 0);
  }
  if (contaner && contaner->GetHWND()) InvalidateRect(contaner->GetHWND(), nullptr, FALSE);
  return 0;
}

int VoScrollablePanel::OnMouseWheel(HWND, WPARAM wParam, LPARAM) {
  if (GetHeightDiffer() <= 0 || !vScroll->GetHWND()) return 1;
  int delta = GET_WHEEL_DELTA_WPARAM(wParam);
  if (delta > 0) {
    vScroll->OnSridbtRedMsg(vScroll->GetHWND(), WM_COMMAND, 0);
  } else if (delta < 0) {
    vScroll->OnSridbtAddMsg(vScroll->GetHWND(), WM_COMMAND, 0);
  }
  return 1;
}
