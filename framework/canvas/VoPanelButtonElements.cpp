// Push button, hot area, arrow button and plus button elements.
#include "base/VoCompat.h"
#include "canvas/VoPanelButtonElements.h"

#include "base/VoScopeGuard.h"
#include "gdi/VoSharedResources.h"
#include "gdi/VoStateColour.h"
#include "window/VoElementDraw.h"
#include "window/VoHeldRepeat.h"
#include "canvas/VoPanelElementHit.h"
#include "window/VoPanelElementList.h"

namespace {
// Timer id and the periods in milliseconds for the held arrow button: time starts at kFirstPeriod,
// and all three are handed together to VoHeldRepeatTick on each tick.
const int kRepeatTimer = 1;
const int kFirstPeriod = 150;
const int kPeriodStep = 10;
const int kShortestPeriod = 10;

// Polygon outlines with the selected pen and fills with the selected brush, so the caller picks
// both before drawing.
void Triangle(HDC dc, POINT a, POINT b, POINT c) {
  POINT p[3] = {a, b, c};
  Polygon(dc, p, 3);
}

// LineTo leaves out its end point, so a stroke from a to b covers the pixels from a up to one
// short of b.
void Stroke(HDC dc, int x1, int y1, int x2, int y2) {
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
}

// The drawn buttons show the held button as pressed, and every other state.
VoDrawState ButtonState(VoPanelControlElement* e) {
  return VoPickDrawState(e->isEnable(), e->isOnLbtDown(), e->isSelection(), e->isFocus(), e->isMouseOver());
}
}  // namespace

// ---- push button ----

VoPanelButtonElement::VoPanelButtonElement() : topC(new Colorable()), bottomC(new Colorable()) {
  // The two colour sets are the ends of the face gradient; focus turns both ends white.
  topC->SetDefCr(RGB(250, 250, 250));
  topC->SetOverCr(GetGray3Cr());
  topC->SetSelectCr(GetGray3Cr());
  topC->SetFocusCr(RGB(255, 255, 255));
  bottomC->SetDefCr(GetGray3Cr());
  bottomC->SetOverCr(GetGray2Cr());
  bottomC->SetSelectCr(GetGray3Cr());
  bottomC->SetFocusCr(RGB(255, 255, 255));
}

VoPanelButtonElement::~VoPanelButtonElement() {
  delete bottomC;
  delete topC;
}

void VoPanelButtonElement::Show(HWND host, int id) {
  VoPanelControlElement::Show(host, id);
  SetMyClassName("VoPanelButtonElement");
}

void VoPanelButtonElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  RECT r = VoElementDrawnRect(this);
  // isSelect gives the pressed look: the press sets it and the release clears it.
  DrawVoButtonX(dc, &r, GetBackGroundC(), GetBackGroundC(), GetFuchiC(), topC, bottomC, GetFontable(), GetCaption(),
                isSelect(), isMouseOver(), isEnable(), 0);
}

// A disabled button still reports the press as handled, but it does not look pressed.
int VoPanelButtonElement::OnLButtonDown(HWND, WPARAM, LPARAM) {
  if (isEnable()) isSelect(1);
  return 1;
}

// The flag is cleared before the cursor test, so a release outside the box only un-presses. The
// command id is the low word of the element's menu handle, and lParam carries the element so the
// form can tell which button sent it.
int VoPanelButtonElement::OnLButtonUp(HWND host, WPARAM, LPARAM) {
  if (!isEnable()) return 1;
  isSelect(0);
  if (VoCursorStrictlyInside(this, host)) {
    SendMessageA(GetParent(host), WM_COMMAND, LOWORD((UINT_PTR)GetHMenu()), (LPARAM)this);
  }
  return 1;
}

// ---- hot area ----

VoPanelLbtButtonElement::VoPanelLbtButtonElement() {}
VoPanelLbtButtonElement::~VoPanelLbtButtonElement() {}

void VoPanelLbtButtonElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  // A hidden hot area paints nothing beyond the base draw.
  if (isHidden()) return;
  COLORREF cr = VoStateColour(GetBackGroundC(), ButtonState(this));
  RECT r = VoElementDrawnRect(this);
  VoGdiObject<HBRUSH> brush(CreateSolidBrush(cr));
  VoSelectObject select(dc, brush);
  // PATCOPY fills the whole rectangle with the selected brush, with no border.
  PatBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, PATCOPY);
}

// Only the held flag changes; ButtonState reads it, so the hot area merely shows the held colour.
int VoPanelLbtButtonElement::OnLButtonDown(HWND, WPARAM, LPARAM) {
  isOnLbtDown(1);
  return 1;
}

int VoPanelLbtButtonElement::OnLButtonUp(HWND, WPARAM, LPARAM) {
  isOnLbtDown(0);
  return 1;
}

// ---- first / previous / next / last ----

VoPanelLeftRightButtonElement::VoPanelLeftRightButtonElement() : ichi(0), time(kFirstPeriod) {}
VoPanelLeftRightButtonElement::~VoPanelLeftRightButtonElement() {}

void VoPanelLeftRightButtonElement::Show(HWND host, int id) {
  VoPanelControlElement::Show(host, id);
  SetMyClassName("VoPanelLeftRightButtonElement");
}

void VoPanelLeftRightButtonElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  RECT r = VoElementDrawnRect(this);
  // For an odd width, mx rounds toward the right. For example, left 0 and right 21 give 21 - 10 =
  // 11. my rounds toward the top.
  int mx = r.right - (r.right - r.left) / 2;
  int my = r.top + (r.bottom - r.top) / 2;
  COLORREF penCr = VoStateColour(GetPenC(), ButtonState(this));
  COLORREF fillCr = VoStateColour(GetBackGroundC(), ButtonState(this));
  // First (0) and last (3) add a 2-pixel bar beside the triangle's point: at mx-5 for first, at
  // mx+6 for last.
  if (ichi == 0 || ichi == 3) {
    VoGdiObject<HPEN> bar(CreatePen(PS_SOLID, 2, penCr));
    VoSelectObject select(dc, bar);
    int x = ichi == 0 ? mx - 5 : mx + 6;
    Stroke(dc, x, my - 4, x, my + 4);
  }
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, penCr));
  VoGdiObject<HBRUSH> brush(CreateSolidBrush(fillCr));
  VoSelectObject sp(dc, pen);
  VoSelectObject sb(dc, brush);
  // Codes outside 0 to 3 have no shape.
  if (ichi == 0 || ichi == 1) Triangle(dc, POINT{mx, my - 4}, POINT{mx - 4, my}, POINT{mx, my + 4});
  // Next and last point right, with the tip at mx+4.
  if (ichi == 2 || ichi == 3) Triangle(dc, POINT{mx, my - 4}, POINT{mx + 4, my}, POINT{mx, my + 4});
}

int VoPanelLeftRightButtonElement::OnLButtonDown(HWND host, WPARAM, LPARAM) {
  // A press that is not strictly inside, or on a disabled button, is consumed without a command.
  if (!isEnable() || !VoCursorStrictlyInside(this, host)) return 1;
  // The first command goes out at once, to the element's own window rather than the host's parent.
  // The timer then repeats it every time milliseconds.
  SendMessageA(GetHWND(), WM_COMMAND, LOWORD((UINT_PTR)GetHMenu()), (LPARAM)this);
  if (IsWindow(host)) SetTimer(host, kRepeatTimer, time, nullptr);
  return 1;
}

int VoPanelLeftRightButtonElement::OnTimer(HWND host, WPARAM, LPARAM) {
  // time goes by address, so the period the helper keeps is the one GetTime reports. Each repeat
  // sends the same command as the press.
  VoHeldRepeatTick(host, kRepeatTimer, &time, {kFirstPeriod, kPeriodStep, kShortestPeriod},
                   [&] { SendMessageA(GetHWND(), WM_COMMAND, LOWORD((UINT_PTR)GetHMenu()), (LPARAM)this); });
  return 1;
}

// ---- plus ----

VoPanelPlusButtonElement::VoPanelPlusButtonElement() : spare(0) {}
VoPanelPlusButtonElement::~VoPanelPlusButtonElement() {}

void VoPanelPlusButtonElement::Show(HWND host, int id) {
  VoPanelControlElement::Show(host, id);
  SetMyClassName("VoPanelPlusButtonElement");
}

void VoPanelPlusButtonElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  RECT r = VoElementDrawnRect(this);
  int mx = r.right - (r.right - r.left) / 2;
  int my = r.top + (r.bottom - r.top) / 2;
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 2, VoStateColour(GetPenC(), ButtonState(this))));
  VoSelectObject select(dc, pen);
  // With LineTo's open end, each arm runs 9 pixels, from mx-5 to mx+3 and from my-5 to my+3, and
  // the arms cross at (mx, my).
  Stroke(dc, mx - 5, my, mx + 4, my);
  Stroke(dc, mx, my - 5, mx, my + 4);
}

// ---- the element list's factories for these kinds ----

VoPanelButtonElement* VoPanelElementList::CreateVoPanelButtonElement(char* name, int x, int y, int width, int height) {
  // Each factory only picks the kind for CreateElementOf; the name and box pass through unchanged.
  return CreateElementOf<VoPanelButtonElement>(name, x, y, width, height);
}

VoPanelLbtButtonElement* VoPanelElementList::CreateVoPanelLbtButtonElement(char* name, int x, int y, int width,
                                                                           int height) {
  return CreateElementOf<VoPanelLbtButtonElement>(name, x, y, width, height);
}

VoPanelLeftRightButtonElement* VoPanelElementList::CreateVoPanelLeftRightButtonElement(char* name, int x, int y,
                                                                                       int width, int height) {
  return CreateElementOf<VoPanelLeftRightButtonElement>(name, x, y, width, height);
}

VoPanelPlusButtonElement* VoPanelElementList::CreateVoPanelPlusButtonElement(char* name, int x, int y, int width,
                                                                             int height) {
  return CreateElementOf<VoPanelPlusButtonElement>(name, x, y, width, height);
}
