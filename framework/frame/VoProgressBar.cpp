// Gradient progress bar and its popup form.
#include "base/VoCompat.h"
#include "frame/VoProgressBar.h"
#include "gdi/VoGradient.h"
#include "base/VoScopeGuard.h"
#include "window/VoWindowInstance.h"

// Fill colours default to a light blue on top and a dark blue below.
VoProgressBar::VoProgressBar(char* caption, int x, int y, int width, int height)
    : VoBitMapControl(caption, x, y, width, height),
      position(0),
      thFlag(0),
      firstCr(RGB(99, 184, 255)),
      secondCr(RGB(16, 78, 139)) {}

VoProgressBar::~VoProgressBar() {}

void VoProgressBar::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  HINSTANCE instance = VoWindowInstance(parent);
  hWnd = CreateVoControlWindow("voprogressbar", GetCaption(), WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, instance, nullptr);
}

// The framed white rectangle covers the whole bitmap and is drawn whatever the position.
void VoProgressBar::Draw() {
  if (!memHDC) return;
  int w = bitWidth, h = bitHeight;
  {
    VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, RGB(138, 138, 138)));
    VoGdiObject<HBRUSH> fill(CreateSolidBrush(RGB(248, 248, 255)));
    VoSelectObject selPen(memHDC, pen);
    VoSelectObject selBrush(memHDC, fill);
    Rectangle(memHDC, 0, 0, w, h);
  }
  // Zero or a negative position leaves only the empty frame.
  if (position <= 0) return;
  // The fill is one pixel inside the frame. On a 110-pixel bar, 50 % gives right = 55 - 1 = 54,
  // while 1 % gives 1 - 1 = 0, which fails the next test and draws no fill.
  RECT done = {1, 1, position * w / 100 - 1, h - 1};
  if (done.right <= done.left) return;
  COLORREF white = RGB(255, 255, 255);
  COLORREF mid = MixColor(firstCr, secondCr, 128);
  // The top band fades two whitened colours from the first colour to the midpoint. The bottom band
  // runs from the midpoint to the second colour.
  int half = (done.top + done.bottom) / 2;
  RECT upper = {done.left, done.top, done.right, half};
  RECT lower = {done.left, half, done.right, done.bottom};
  TwoColorsGradient(memHDC, &upper, MixColor(white, firstCr, 48), MixColor(white, mid, 48), 0);
  TwoColorsGradient(memHDC, &lower, mid, secondCr, 0);
}

VoProgressBarPopup::VoProgressBarPopup(char* caption, int x, int y, int width, int height)
    : VoProgressBar(caption, x, y, width, height) {}

// The popup form ignores the id: a WS_POPUP window gets no child id, and hMenu is not set.
void VoProgressBarPopup::Show(HWND parent, int) {
  HINSTANCE instance = VoWindowInstance(parent);
  hWnd = CreateVoControlWindow("voprogressbarpopup", GetCaption(), WS_POPUP | WS_VISIBLE, left, top, width, height,
                               parent, nullptr, instance, nullptr);
}
