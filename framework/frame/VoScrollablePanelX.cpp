// The scrollable panel's layout: the container fills the client less the visible bars, each
// bar shows only while the view panel is larger than the room it has, and a bar's maximum is
// how far the view panel reaches past the container.
#include "base/VoCompat.h"
#include "frame/VoScrollablePanelX.h"
#include "frame/VoOwnedWindow.h"

#include <initializer_list>

namespace {
char kNoCaption[] = "";
const int kBar = 17;  // thickness of a visible bar
const int kStep = 5;  // pixels per arrow click and wheel notch
const int kEdge = 1;  // the container lies this far inside the client
}  // namespace

VoScrollableContaner::VoScrollableContaner(char* caption, int x, int y, int width, int height)
    : VoPanelX(caption, x, y, width, height), viewPanel(nullptr) {}

VoScrollableContaner::~VoScrollableContaner() {}

void VoScrollableContaner::Show(HWND parent, int id) { ShowAs("voscrollablecontaner", parent, id); }

void VoScrollableContaner::SetViewPanel(VoControl* panel) {
  viewPanel = panel;
  if (hWnd != nullptr && GetParent(hWnd) != nullptr) SendMessageA(GetParent(hWnd), WM_SIZE, 0, 0);
}

VoScrollablePanelX::VoScrollablePanelX(char* caption, int x, int y, int width, int height)
    : VoPanelX(caption, x, y, width, height),
      container(new VoScrollableContaner(kNoCaption, 0, 0, 0, 0)),
      vertical(new VoVerticalScroll(kNoCaption, 0, 0, 0, 0)),
      horizontal(new VoHorizonScroll(kNoCaption, 0, 0, 0, 0)),
      centre(0) {
  vertical->SetSridMovePower(kStep);
  horizontal->SetSridMovePower(kStep);
}

VoScrollablePanelX::~VoScrollablePanelX() {
  for (VoControl* c : {(VoControl*)container, (VoControl*)horizontal, (VoControl*)vertical}) {
    VoDestroyOwnWindow(c);
    delete c;
  }
}

void VoScrollablePanelX::Show(HWND parent, int id) { ShowAs("voscrollablepanelx", parent, id); }

int VoScrollablePanelX::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  vertical->Show(hwnd, kVerticalId);
  horizontal->Show(hwnd, kHorizontalId);
  container->Show(hwnd, 1);
  return 0;
}

bool VoScrollablePanelX::LayOut(const int* verticalPosition, const int* horizontalPosition) {
  VoControl* view = container->GetViewPanel();
  if (view == nullptr || hWnd == nullptr) return false;
  RECT rc;
  GetClientRect(hWnd, &rc);
  int cx = rc.left + kEdge, cy = rc.top + kEdge;
  int cw = rc.right - 2 * kEdge, ch = rc.bottom - 2 * kEdge;
  bool showVertical = view->GetViewHeight() > rc.bottom - 2 * kEdge;
  if (showVertical) {
    vertical->Move(rc.right - kBar, 0, kBar, rc.bottom, TRUE);
    cw -= kBar;
  } else {
    vertical->Move(rc.right, 0, 0, rc.bottom, TRUE);
  }
  if (view->GetViewWidth() > rc.right - 2 * kEdge) {
    ch -= kBar;
    horizontal->Move(rc.left, rc.bottom - kBar, showVertical ? rc.right - kBar : rc.right, kBar, TRUE);
  } else {
    horizontal->Move(rc.left, rc.bottom, rc.right, 0, TRUE);
  }
  container->Move(cx, cy, cw, ch, TRUE);

  struct Axis {
    VoScrollControl* bar;
    int reach;
    const int* given;
  } axes[2] = {{vertical, view->GetViewHeight() - ch - cy, verticalPosition},
               {horizontal, view->GetViewWidth() - cw - cx, horizontalPosition}};
  for (Axis& a : axes) {
    a.bar->SetMaxRimit(a.reach >= 1 ? a.reach : 0);
    if (a.given != nullptr) {
      a.bar->SetSriderPosition(*a.given);
    } else {
      int minimum = a.bar->GetMinRimit();
      a.bar->SetSriderPosition(minimum > 1 ? minimum : (a.bar->GetMaxRimit() < 1 ? a.bar->GetMaxRimit() : 1));
    }
    a.bar->SriderPositionUpdate();
  }
  return true;
}

int VoScrollablePanelX::OnSize(HWND hwnd, WPARAM, LPARAM) {
  if (!LayOut(nullptr, nullptr)) return 0;
  VoControl* view = container->GetViewPanel();
  if (view->GetHWND() == nullptr) return 0;
  RECT rc;
  GetClientRect(hwnd, &rc);
  int x = 0, y = 0;
  if (centre) {
    x = rc.right < view->GetViewWidth() ? 0 : rc.right / 2 - view->GetViewWidth() / 2;
    y = rc.bottom < view->GetViewHeight() ? 0 : rc.bottom / 2 - view->GetViewHeight() / 2;
  }
  view->Move(x, y, view->GetViewWidth(), view->GetViewHeight(), TRUE);
  return 0;
}

void VoScrollablePanelX::UpdateContanerPosition(int verticalPosition, int horizontalPosition) {
  LayOut(&verticalPosition, &horizontalPosition);
}

void VoScrollablePanelX::SetViewPanelIchi(int horizontalPosition, int verticalPosition) {
  vertical->SetSriderPosition(verticalPosition);
  horizontal->SetSriderPosition(horizontalPosition);
  vertical->SriderPositionUpdate();
  horizontal->SriderPositionUpdate();
  if (hWnd == nullptr) return;
  SendMessageA(hWnd, WM_COMMAND, kVerticalId, vertical->GetSriderPosition());
  SendMessageA(hWnd, WM_COMMAND, kHorizontalId, horizontal->GetSriderPosition());
}

int VoScrollablePanelX::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  int id = LOWORD(wParam);
  VoControl* view = container->GetViewPanel();
  if (id == kVerticalId || id == kHorizontalId) {
    if (view != nullptr && view->GetHWND() != nullptr) {
      if (id == kVerticalId) {
        view->Move(view->GetLeft(), -(int)lParam, view->GetWidth(), view->GetHeight(), TRUE);
      } else {
        view->Move(-(int)lParam, view->GetTop(), view->GetWidth(), view->GetHeight(), TRUE);
      }
    }
    return 0;
  }
  SendMessageA(GetParent(hwnd), WM_COMMAND, wParam, lParam);
  return 1;
}

int VoScrollablePanelX::OnMouseWheel(HWND, WPARAM wParam, LPARAM) {
  if (vertical->GetWidth() == 0) return 0;
  if (GET_WHEEL_DELTA_WPARAM(wParam) > 0) {
    vertical->OnSridbtRedMsg(vertical->GetHWND(), 0, 0);
  } else {
    vertical->OnSridbtAddMsg(vertical->GetHWND(), 0, 0);
  }
  return 0;
}
