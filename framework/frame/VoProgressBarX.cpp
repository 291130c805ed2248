// Flat progress bar and its layered popup form.
#include "base/VoCompat.h"
#include "frame/VoProgressBarX.h"

#include <algorithm>

#include "base/VoCounters.h"
#include "base/VoScopeGuard.h"
#include "window/VoWindowInstance.h"
#include "window/VoCommands.h"

namespace {
const int kRedrawCommand = vo_cmd::kProgressRedraw;
}

VoProgressBarX::VoProgressBarX(char* caption, int x, int y, int width, int height)
    : VoBitMapControl(caption, x, y, width, height),
      position(0),
      thFlag(0),
      fuchiCr(RGB(56, 56, 56)),
      backCr(RGB(255, 255, 255)),
      progCr(RGB(133, 133, 133)),
      defBrush(nullptr),
      defPen(nullptr),
      spare1(0),
      spare2(0) {}

VoProgressBarX::~VoProgressBarX() {
  if (defBrush) DeleteObject(defBrush);
  if (defPen) DeleteObject(defPen);
}

void VoProgressBarX::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  HINSTANCE instance = VoWindowInstance(parent);
  hWnd = CreateVoControlWindow("voprogressbarx", GetCaption(), WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, instance, nullptr);
}

int VoProgressBarX::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // Counted once by the window base, like every framework window: a second count here would
  // push start-up progress past the windows really made.
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  CreateControlBitMap(hwnd);
  // Shown again after a destroy: the old pair is replaced, not leaked.
  if (defBrush) DeleteObject(defBrush);
  if (defPen) DeleteObject(defPen);
  defBrush = CreateSolidBrush(progCr);
  defPen = CreatePen(PS_SOLID, 1, progCr);
  return 1;
}

int VoProgressBarX::OnEraseBkgnd(HWND, WPARAM, LPARAM) { return 1; }

int VoProgressBarX::OnCommand(HWND hwnd, WPARAM wParam, LPARAM) {
  if (LOWORD(wParam) == kRedrawCommand) {
    Draw();
    InvalidateRect(hwnd, nullptr, FALSE);
  }
  return 1;
}

void VoProgressBarX::Draw() {
  if (!memHDC) return;
  int w = bitWidth, h = bitHeight;
  RECT all = {0, 0, w, h};
  VoGdiObject<HBRUSH> ground(CreateSolidBrush(backGroundC->GetDefCr()));
  FillRect(memHDC, &all, ground);
  int p = position;
  if (p <= 0) return;
  // 0 % is stored as 1 % to show that work has begun; on a bar under 200 pixels the share
  // rounds to nothing, so a begun bar shows at least one pixel.
  RECT done = {0, 0, std::max(1, p * w / 100 - 1), h + 1};
  VoGdiObject<HBRUSH> bar(CreateSolidBrush(progCr));
  FillRect(memHDC, &done, bar);
}

VoProgressBarXPopup::VoProgressBarXPopup(char* caption, int x, int y, int width, int height)
    : VoProgressBarX(caption, x, y, width, height), colorKey(RGB(0, 0, 0)) {
  backGroundC->SetDefCr(RGB(0, 0, 0));
}

VoProgressBarXPopup::~VoProgressBarXPopup() {}

void VoProgressBarXPopup::Show(HWND parent, int) {
  HINSTANCE instance = VoWindowInstance(parent);
  hWnd = CreateVoControlWindowEx(WS_EX_LAYERED, "voprogressbarxpopup", GetCaption(), WS_POPUP | WS_VISIBLE, left, top,
                                 width, height, parent, nullptr, instance, nullptr);
  if (hWnd) SetLayeredWindowAttributes(hWnd, colorKey, 0, LWA_COLORKEY);
}
