// Triangle buttons. The state base paints the state background on erase; Draw adds only the
// grey triangle, outlined with the null pen so its edges are exactly its corners.
#include "base/VoCompat.h"
#include "calendar_tree/VoCarenderScrollButton.h"
#include "base/VoScopeGuard.h"
#include "gdi/VoSharedResources.h"
#include "window/VoHeldRepeat.h"
#include "window/VoWindowInstance.h"

namespace {
// Id of the repeat timer that OnTimer passes to VoHeldRepeatTick; nothing in this file arms it.
const int kRepeatTimer = 1;
const int kStartInterval = 150;
const int kIntervalStep = 10;
const int kShortestInterval = 10;
const COLORREF kArrowCr = RGB(178, 178, 178);
}  // namespace

VoCarenderScrollButton::VoCarenderScrollButton(char* caption, int x, int y, int width, int height)
    : VoStateControl(caption, x, y, width, height),
      point(kPrevious),
      interval(kStartInterval),
      x1(0),
      y1(0),
      x2(0),
      y2(0),
      x3(0),
      y3(0),
      nullPen((HPEN)GetStockObject(NULL_PEN)),
      brush(CreateSolidBrush(kArrowCr)) {
  // Backgrounds are white at rest, a lighter grey under the pointer and GetGray3Cr while pressed;
  // the outline colour is white in all three states, so only the fill shows the state.
  backGroundC->SetDefCr(RGB(255, 255, 255));
  backGroundC->SetOverCr(RGB(244, 244, 244));
  backGroundC->SetSelectCr(GetGray3Cr());
  penC->SetDefCr(RGB(255, 255, 255));
  penC->SetOverCr(RGB(255, 255, 255));
  penC->SetSelectCr(RGB(255, 255, 255));
}

// Only the brush is deleted here, because the null pen is a stock object.
VoCarenderScrollButton::~VoCarenderScrollButton() {
  if (brush) DeleteObject(brush);
}

void VoCarenderScrollButton::Show(HWND parent, int id) {
  // The id doubles as the child-window id, and its low word is what OnLButtonUp and OnTimer send
  // back in WM_COMMAND.
  hMenu = (HMENU)(INT_PTR)id;
  HINSTANCE instance = VoWindowInstance(parent);
  hWnd = CreateVoControlWindow("vocarenderscrollbutton", caption, WS_CHILD | WS_VISIBLE, left, top, width, height,
                               parent, hMenu, instance, nullptr);
}

int VoCarenderScrollButton::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoStateControl::OnCreate(hwnd, wParam, lParam);
  // Corners lie in a 24-pixel-high box: kPrevious puts the apex at x 5 and the upright base at x
  // 15, so the triangle points left, and kNext mirrors it with the apex at 19 and the base at 9.
  // Any other selector leaves every corner at 0, so the polygon is empty.
  if (point == kPrevious) {
    x1 = 5, y1 = 12, x2 = 15, y2 = 2, x3 = 15, y3 = 22;
  } else if (point == kNext) {
    x1 = 19, y1 = 12, x2 = 9, y2 = 2, x3 = 9, y3 = 22;
  }
  return 1;
}

POINT VoCarenderScrollButton::GetCorner(int i) {
  POINT pts[3] = {{x1, y1}, {x2, y2}, {x3, y3}};
  // Indices outside 0-2 give (0, 0) instead of reading past the array.
  if (i < 0 || i > 2) return POINT{0, 0};
  return pts[i];
}

void VoCarenderScrollButton::Draw(HDC hdc, RECT*) {
  if (!hdc) return;
  POINT pts[3] = {{x1, y1}, {x2, y2}, {x3, y3}};
  VoSelectObject selectPen(hdc, nullPen);
  VoSelectObject selectBrush(hdc, brush);
  Polygon(hdc, pts, 3);
}

int VoCarenderScrollButton::OnLButtonDown(HWND hwnd, WPARAM, LPARAM) {
  // Capturing the mouse makes the release come back here even when it happens off the button.
  SetCapture(hwnd);
  select = 1;
  InvalidateRect(hwnd, nullptr, FALSE);
  return 1;
}

int VoCarenderScrollButton::OnLButtonUp(HWND hwnd, WPARAM, LPARAM) {
  ReleaseCapture();
  select = 0;
  InvalidateRect(hwnd, nullptr, FALSE);
  SendMessageA(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(LOWORD((UINT_PTR)hMenu), 0), (LPARAM)hwnd);
  return 1;
}

int VoCarenderScrollButton::OnTimer(HWND hwnd, WPARAM, LPARAM) {
  VoHeldRepeatTick(hwnd, kRepeatTimer, &interval, {kStartInterval, kIntervalStep, kShortestInterval}, [&] {
    SendMessageA(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(LOWORD((UINT_PTR)hMenu), 0), (LPARAM)hwnd);
  });
  return 1;
}
