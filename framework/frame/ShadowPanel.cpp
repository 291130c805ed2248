// Shadow panel: the fades run on the panel's own timers, on the user-interface thread.
#include "base/VoCompat.h"
#include "frame/ShadowPanel.h"
#include "window/VoWindowInstance.h"

namespace {
// Opacity set at construction and by ViewPanel. A fade-in from it takes a single tick: 150 < 200,
// so the opacity goes straight to the maximum.
const int kShowAlpha = 100;
const int kDefaultMaxAlpha = 150;
const int kDefaultTimeMs = 50;
// Below this a quarter step would stay above 0 for ever: the fade ends here.
const int kFadeOutFloor = 3;
}  // namespace

ShadowPanel::ShadowPanel(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height),
      crKey(RGB(0, 0, 0)),
      brush(CreateSolidBrush(RGB(0, 0, 0))),
      alpha(kShowAlpha),
      maxAlpha(kDefaultMaxAlpha),
      time(kDefaultTimeMs) {
  backGroundC->SetDefCr(crKey);
}

ShadowPanel::~ShadowPanel() {
  if (brush) DeleteObject(brush);
  brush = nullptr;
}

void ShadowPanel::Show(HWND owner, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  HINSTANCE instance = VoWindowInstance(owner);
  // WS_EX_LAYERED is what lets SetOpacity take effect. The menu argument stays null because for a
  // popup it names a menu, not an id.
  hWnd = CreateVoControlWindowEx(WS_EX_LAYERED, "shadowpanel", caption, WS_POPUP | WS_VISIBLE, left, top, width, height,
                                 owner, nullptr, instance, nullptr);
  if (hWnd) SetOpacity(alpha);
}

void ShadowPanel::SetOpacity(int value) {
  // The value is clamped because the BYTE cast would wrap: 300 would become 44.
  if (value < 0) value = 0;
  if (value > 255) value = 255;
  if (hWnd) SetLayeredWindowAttributes(hWnd, crKey, (BYTE)value, LWA_ALPHA);
}

int ShadowPanel::OnTimer(HWND hwnd, WPARAM wParam, LPARAM) {
  if (wParam == kFadeInTimer) {
    // Doubling stops at the maximum instead of passing it. From 1 the steps are 2, 4, ..., 128;
    // then 256 > 150 sets 150 and ends the timer.
    if (maxAlpha < alpha * 2) {
      alpha = maxAlpha;
      SetOpacity(alpha);
      KillTimer(hwnd, kFadeInTimer);
    } else {
      alpha = alpha * 2;
      SetOpacity(alpha);
    }
    return 1;
  }
  if (wParam == kFadeOutTimer) {
    // From 150 the quarter steps are 37, 9 and 2, and at 2 the fade ends. alpha is left at 1, so a
    // later fade-in has a non-zero value to double.
    if (alpha < kFadeOutFloor) {
      SetOpacity(0);
      alpha = 1;
      KillTimer(hwnd, kFadeOutTimer);
      // Faded out: hidden, so the transparent window no longer lies over the area.
      ShowWindow(hwnd, SW_HIDE);
    } else {
      alpha = alpha / 4;
      SetOpacity(alpha);
    }
    return 1;
  }
  return 0;
}

void ShadowPanel::ViewPanel(int show) {
  // Without a window there is nothing to show or hide.
  if (hWnd == nullptr) return;
  if (show) {
    alpha = kShowAlpha;
    SetOpacity(alpha);
    // No repaint on the move, because the window is shown on the next line.
    MoveWindow(hWnd, left, top, width, height, FALSE);
    ShowWindow(hWnd, SW_SHOW);
    EnableWindow(hWnd, FALSE);
  } else {
    if (IsWindowVisible(hWnd)) ShowWindow(hWnd, SW_HIDE);
    EnableWindow(hWnd, TRUE);
  }
}

bool VoPlaceShadowOver(ShadowPanel* shadow, HWND window) {
  RECT r;
  // GetWindowRect gives screen coordinates, the same coordinates a popup's position is given in.
  if (shadow == nullptr || shadow->GetHWND() == nullptr || window == nullptr || !GetWindowRect(window, &r))
    return false;
  shadow->Move(r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
  return true;
}
