// Popup base: slide-open on timer 32894 and listener notification.
#include "base/VoCompat.h"
#include "frame/VoPopupControl.h"

#include "base/VoScopeGuard.h"
#include "window/VoPanelControlElement.h"
#include "window/VoWindowInstance.h"

namespace {
const int kSpare = 20;
}

// The target and allowed heights start at 100 and the width at 0, so an opener that sets no width
// gets a popup of zero width.
VoPopupControl::VoPopupControl(char* caption, int x, int y, int width, int height)
    : VoBitMapControl(caption, x, y, width, height),
      listenerCtrl(nullptr),
      listenerElm(nullptr),
      comboPopHeight(100),
      slideHeight(0),
      maxHeight(100),
      comboPopWidth(0),
      ueSlideBl(0),
      spare(kSpare) {
  comboPoint.x = 0;
  comboPoint.y = 0;
}

VoPopupControl::~VoPopupControl() {
  listenerCtrl = nullptr;
  listenerElm = nullptr;
}

void VoPopupControl::InitElm() {
  listenerCtrl = nullptr;
  listenerElm = nullptr;
}

void VoPopupControl::Show(HWND owner, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("vopopupwindow", caption, WS_POPUP | WS_VISIBLE, left, top, width, height, owner,
                               nullptr, VoWindowInstance(owner), nullptr);
}

// Returning 1 without erasing: the back bitmap covers the client area.
int VoPopupControl::OnEraseBkgnd(HWND, WPARAM, LPARAM) { return 1; }
int VoPopupControl::OnActivate(HWND, WPARAM, LPARAM) { return 1; }

// A listener control with a window is preferred. Failing that, an element gets only the button-up
// and focus-loss calls. With neither, nothing happens.
void VoPopupControl::NotifyListener(UINT message, WPARAM wParam) {
  if (listenerCtrl && listenerCtrl->GetHWND()) {
    SendMessageA(listenerCtrl->GetHWND(), message, wParam, (LPARAM)hWnd);
    return;
  }
  if (!listenerElm) return;
  // An element has no window: its handler is called with its area's window.
  if (message == WM_LBUTTONUP) listenerElm->OnLButtonUp(listenerElm->GetHWND(), wParam, (LPARAM)hWnd);
  if (message == WM_KILLFOCUS) listenerElm->OnKillFocus(listenerElm->GetHWND(), wParam, (LPARAM)hWnd);
}

int VoPopupControl::OnLButtonUp(HWND, WPARAM wParam, LPARAM) {
  NotifyListener(WM_LBUTTONUP, wParam);
  return 1;
}

int VoPopupControl::OnKillFocus(HWND, WPARAM wParam, LPARAM) {
  NotifyListener(WM_KILLFOCUS, wParam);
  return 1;
}

// The window counts as arrived within one pixel of the target. For a maxHeight of 100, a height of
// 99 ends the slide.
bool VoPopupControl::SlideAtEnd(HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  return r.bottom - r.top > maxHeight - 2;
}

// With maxHeight 100 the heights run 50, 75, 87, 93, 96, 98, 99. Integer halving would stall at
// 99, which is why SlideAtEnd accepts it. When growing upward, the top moves up by slideHeight so
// the bottom stays on the anchor.
void VoPopupControl::GrowSlide() {
  slideHeight += (maxHeight - slideHeight) / 2;
  int y = ueSlideBl ? comboPoint.y - slideHeight : comboPoint.y;
  Move(comboPoint.x, y, comboPopWidth, slideHeight, 1);
}

// Resetting slideHeight lets the next opening slide start again from zero.
void VoPopupControl::PlaceAtTarget() {
  slideHeight = 0;
  int y = ueSlideBl ? comboPoint.y - maxHeight : comboPoint.y;
  Move(comboPoint.x, y, comboPopWidth, maxHeight, 1);
}

void VoPopupControl::EndSlide(HWND hwnd) {
  KillTimer(hwnd, kSlideTimer);
  spare = kSpare;
}

// Timers other than the slide timer are ignored.
int VoPopupControl::OnTimer(HWND hwnd, WPARAM wParam, LPARAM) {
  if (wParam != kSlideTimer) return 1;
  if (SlideAtEnd(hwnd)) {
    PlaceAtTarget();
    EndSlide(hwnd);
  } else {
    GrowSlide();
  }
  return 1;
}

// Without a back bitmap, nothing is drawn. Otherwise the whole client area becomes one rectangle:
// pen-coloured edge, background fill.
void VoPopupControl::Draw() {
  if (!memHDC) return;
  RECT client;
  GetClientRect(hWnd, &client);
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, penC->GetDefCr()));
  VoGdiObject<HBRUSH> brush(CreateSolidBrush(backGroundC->GetDefCr()));
  VoSelectObject selectPen(memHDC, pen);
  VoSelectObject selectBrush(memHDC, brush);
  Rectangle(memHDC, client.left, client.top, client.right, client.bottom);
}
