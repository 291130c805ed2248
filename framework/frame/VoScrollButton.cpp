// Arrow button and thumb of the first-generation scroll bar.
#include "base/VoCompat.h"
#include "frame/VoScrollButton.h"

#include <initializer_list>

#include "base/VoScopeGuard.h"
#include "gdi/VoSharedResources.h"
#include "gdi/VoStateColour.h"
#include "window/VoHeldRepeat.h"
#include "window/VoElementDrawInternal.h"
#include "window/VoWindowInstance.h"

namespace {
// One arrow kind with the six corners of its polygon.
struct ArrowShape {
  int kind;
  POINT points[6];
};
// Chevrons inside a 17 x 17 button.
const ArrowShape kArrows[] = {
    {32778, {{8, 3}, {3, 8}, {8, 13}, {11, 13}, {6, 8}, {11, 3}}},
    {32779, {{9, 3}, {14, 8}, {9, 13}, {6, 13}, {11, 8}, {6, 3}}},
    {32780, {{3, 8}, {8, 3}, {13, 8}, {13, 11}, {8, 6}, {3, 11}}},
    {32781, {{3, 8}, {8, 13}, {13, 8}, {13, 5}, {8, 10}, {3, 5}}},
};

}  // namespace

// The first entry with a matching kind is copied whole and true returned; an unknown kind leaves
// out untouched and returns false.
bool VoScrollArrowPolygon(int kind, POINT out[6]) {
  for (const ArrowShape& a : kArrows) {
    if (a.kind != kind) continue;
    for (int i = 0; i < 6; ++i) out[i] = a.points[i];
    return true;
  }
  return false;
}

// point holds the arrow kind; it starts at the table's first entry, and the polygon starts as six
// zero points.
VoScrollButton::VoScrollButton(char* caption, int x, int y, int width, int height)
    : VoStateControl(caption, x, y, width, height),
      point(32778),
      time(kFirstPeriod),
      polpenC(new Colorable()),
      polbuckC(new Colorable()),
      focusable(1) {
  for (POINT& p : polygon) p = POINT{0, 0};
  // Frame and face share one grey, and the outline stays that grey when hovered or pressed; the
  // arrow's own colours come from VoSetArrowGreys.
  COLORREF grey = GetGray2Cr();
  backGroundC->SetDefCr(grey);
  penC->SetDefCr(grey);
  penC->SetOverCr(grey);
  penC->SetSelectCr(grey);
  VoSetArrowGreys(polpenC);
  VoSetArrowGreys(polbuckC);
}

// The two Colorables made in the constructor are owned by the button and deleted here.
VoScrollButton::~VoScrollButton() {
  delete polbuckC;
  delete polpenC;
}

void VoScrollButton::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("voscrollbutton", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, VoWindowInstance(parent), nullptr);
}

int VoScrollButton::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The polygon is filled from the kind once, at creation, so the kind must be set before Show; an
  // unknown kind leaves the zero points.
  VoScrollArrowPolygon(point, polygon);
  return VoControl::OnCreate(hwnd, wParam, lParam);
}

// Draw covers the whole client: erasing first would only flicker.
int VoScrollButton::OnEraseBkgnd(HWND, WPARAM, LPARAM) { return 1; }

// Pressed, else hover, else normal: the arrows and thumbs show no disabled look.
void VoScrollButton::Draw(HDC hdc, RECT* rect) {
  VoDrawState state = VoPickDrawState(1, isSelect(), 0, 0, isMouseOver());
  POINT probe[6];
  // The vertex count passed on is 0 when the kind is not in the table.
  int nPoints = VoScrollArrowPolygon(point, probe) ? 6 : 0;
  VoDrawArrowFace(hdc, *rect, penC, backGroundC, polygon, nPoints, polpenC, polbuckC, state);
}

int VoScrollButton::OnLButtonDown(HWND hwnd, WPARAM, LPARAM) {
  // Focus goes to the bar, the parent, not to the button.
  if (focusable) SetFocus(GetParent(hwnd));
  SetCapture(hwnd);
  isSelect(1);
  // The arrow's command carries 0 as lParam, where the thumb's move reports carry its window.
  SendMessageA(GetParent(hwnd), WM_COMMAND, LOWORD((UINT_PTR)hMenu), 0);
  // The bar may have been destroyed by its parent's answer to the command.
  if (!IsWindow(hwnd)) return 1;
  SetTimer(hwnd, kRepeatTimer, time, nullptr);
  return 1;
}

int VoScrollButton::OnTimer(HWND hwnd, WPARAM wParam, LPARAM) {
  if (wParam != kRepeatTimer) return 1;
  VoHeldRepeatTick(hwnd, kRepeatTimer, &time, {kFirstPeriod, kPeriodStep, kShortestPeriod},
                   [&] { SendMessageA(GetParent(hwnd), WM_COMMAND, LOWORD((UINT_PTR)hMenu), 0); });
  return 1;
}

int VoScrollButton::OnLButtonUp(HWND hwnd, WPARAM, LPARAM) {
  // Capture is released only when this window holds it; the button then loses its pressed look.
  if (GetCapture() == hwnd) ReleaseCapture();
  isSelect(0);
  InvalidateRect(hwnd, nullptr, TRUE);
  return 1;
}

VoScrollSrider::VoScrollSrider(char* caption, int x, int y, int width, int height, int vertical)
    : VoStateControl(caption, x, y, width, height), vertical(vertical), focusable(1) {
  clickPoint.x = 0;
  clickPoint.y = 0;
  COLORREF grey = GetGray2Cr();
  penC->SetDefCr(grey);
  penC->SetOverCr(grey);
  penC->SetSelectCr(grey);
  // Hover and pressed backgrounds are set here, in two fixed greys; the normal background keeps
  // the inherited default.
  backGroundC->SetOverCr(RGB(211, 211, 211));
  backGroundC->SetSelectCr(RGB(178, 178, 178));
}

VoScrollSrider::~VoScrollSrider() {}

void VoScrollSrider::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("voscrollsrider", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, VoWindowInstance(parent), nullptr);
}

int VoScrollSrider::OnEraseBkgnd(HWND, WPARAM, LPARAM) { return 1; }

void VoScrollSrider::Draw(HDC hdc, RECT* rect) {
  VoDrawState state = VoPickDrawState(1, isSelect(), 0, 0, isMouseOver());
  // The thumb is a framed rectangle in the outline and background colours of its state.
  VoDrawFramedRect(hdc, *rect, VoStateColour(penC, state), VoStateColour(backGroundC, state));
}

int VoScrollSrider::OnLButtonDown(HWND hwnd, WPARAM, LPARAM lParam) {
  if (focusable) SetFocus(GetParent(hwnd));
  SetCapture(hwnd);
  isSelect(1);
  // This grasp point is what voscroll::DragThumb subtracts, in the thumb's client coordinates.
  SetClickPoint((short)LOWORD(lParam), (short)HIWORD(lParam));
  InvalidateRect(hwnd, nullptr, TRUE);
  return 1;
}

int VoScrollSrider::OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (wParam & MK_LBUTTON) {
    // With the button down, every move reports to the bar with the thumb's window as lParam;
    // without it, the hover tracking below runs.
    SendMessageA(GetParent(hwnd), WM_COMMAND, LOWORD((UINT_PTR)hMenu), (LPARAM)hwnd);
    return 1;
  }
  return VoStateControl::OnMouseMove(hwnd, wParam, lParam);
}

int VoScrollSrider::OnLButtonUp(HWND hwnd, WPARAM, LPARAM) {
  if (GetCapture() == hwnd) ReleaseCapture();
  isSelect(0);
  InvalidateRect(hwnd, nullptr, TRUE);
  return 1;
}
