// Drawn button base, scroll arrow and scroll thumb elements.
#include "base/VoCompat.h"
#include "canvas/VoPanelScrollElements.h"

#include <initializer_list>

#include "base/VoScopeGuard.h"
#include "gdi/VoSharedResources.h"
#include "window/VoHeldRepeat.h"
#include "window/VoElementDrawInternal.h"
#include "window/VoPanelElementList.h"

namespace {
struct Chevron {
  int kind;
  POINT points[6];
};
const Chevron kChevrons[] = {
    {32778, {{8, 3}, {3, 8}, {8, 13}, {11, 13}, {6, 8}, {11, 3}}},
    {32779, {{9, 3}, {14, 8}, {9, 13}, {6, 13}, {11, 8}, {6, 3}}},
    {32780, {{3, 8}, {8, 3}, {13, 8}, {13, 11}, {8, 6}, {3, 11}}},
    {32781, {{3, 8}, {8, 13}, {13, 8}, {13, 5}, {8, 10}, {3, 5}}},
};

// Colour of a set for a pressed, hovered or normal element.
void BoxIn(HDC dc, const RECT& r, COLORREF pen, COLORREF fill) {
  VoGdiObject<HPEN> p(CreatePen(PS_SOLID, 1, pen));
  VoGdiObject<HBRUSH> b(CreateSolidBrush(fill));
  VoSelectObject sp(dc, p);
  VoSelectObject sb(dc, b);
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
}
}  // namespace

bool VoPanelScrollArrowPoints(int kind, int left, int top, POINT out[6]) {
  for (const Chevron& c : kChevrons) {
    if (c.kind != kind) continue;
    for (int i = 0; i < 6; ++i) out[i] = POINT{left + c.points[i].x, top + c.points[i].y};
    return true;
  }
  return false;
}

// ---- drawn button base ----

VoPanelDrawButtonElement::VoPanelDrawButtonElement() {
  Colorable* bg = GetBackGroundC();
  bg->SetDefCr(RGB(178, 178, 178));
  bg->SetOverCr(RGB(158, 158, 158));
  bg->SetEnableCr(RGB(228, 228, 228));
  Colorable* pen = GetPenC();
  pen->SetDefCr(bg->GetDefCr());
  pen->SetOverCr(bg->GetOverCr());
  pen->SetEnableCr(bg->GetEnableCr());
}

VoPanelDrawButtonElement::~VoPanelDrawButtonElement() {}

RECT VoPanelDrawButtonElement::DrawnRect() {
  RECT r = {GetLeft() - GetDrawLeft(), GetTop() - GetDrawTop(), 0, 0};
  r.right = r.left + GetWidth();
  r.bottom = r.top + GetHeight();
  return r;
}

bool VoPanelDrawButtonElement::CursorStrictlyInside(HWND host) {
  POINT p;
  GetCursorPos(&p);
  ScreenToClient(host, &p);
  RECT r = DrawnRect();
  return r.left < p.x && p.x < r.right && r.top < p.y && p.y < r.bottom;
}

void VoPanelDrawButtonElement::SendCommand(LPARAM lParam) {
  SendMessageA(GetHWND(), WM_COMMAND, LOWORD((UINT_PTR)GetHMenu()), lParam);
}

int VoPanelDrawButtonElement::OnLButtonDown(HWND host, WPARAM, LPARAM) {
  if (isEnable() && CursorStrictlyInside(host)) SendCommand((LPARAM)this);
  return 1;
}

int VoPanelDrawButtonElement::OnLButtonUp(HWND, WPARAM, LPARAM) { return 1; }

// ---- scroll arrow ----

VoPanelScrollButtonElement::VoPanelScrollButtonElement()
    : point(32778), time(kFirstPeriod), polpenC(new Colorable()), polbuckC(new Colorable()), focusable(1) {
  for (POINT& p : polygon) p = POINT{0, 0};
  VoSetArrowGreys(polpenC);
  VoSetArrowGreys(polbuckC);
  GetBackGroundC()->SetDefCr(RGB(224, 224, 224));
  GetBackGroundC()->SetOverCr(RGB(244, 244, 244));
  GetBackGroundC()->SetSelectCr(RGB(238, 238, 238));
  COLORREF grey = GetGray2Cr();
  GetPenC()->SetDefCr(grey);
  GetPenC()->SetOverCr(grey);
  GetPenC()->SetSelectCr(grey);
}

VoPanelScrollButtonElement::~VoPanelScrollButtonElement() {
  delete polbuckC;
  delete polpenC;
}

void VoPanelScrollButtonElement::Show(HWND host, int id) {
  VoPanelControlElement::Show(host, id);
  SetMyClassName("VoPanelScrollButtonElement");
}

void VoPanelScrollButtonElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  RECT r = DrawnRect();
  int pressed = isSelect();
  int over = isMouseOver();
  BoxIn(dc, r, VoLookColour(GetPenC(), pressed, over), VoLookColour(GetBackGroundC(), pressed, over));
  if (!VoPanelScrollArrowPoints(point, r.left, r.top, polygon)) return;
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, VoLookColour(polpenC, pressed, over)));
  VoGdiObject<HBRUSH> brush(CreateSolidBrush(VoLookColour(polbuckC, pressed, over)));
  VoSelectObject sp(dc, pen);
  VoSelectObject sb(dc, brush);
  Polygon(dc, polygon, 6);
}

int VoPanelScrollButtonElement::OnLButtonDown(HWND host, WPARAM, LPARAM) {
  if (!isEnable() || !CursorStrictlyInside(host)) return 1;
  if (focusable) SetFocus(host);
  isSelect(1);
  SendCommand((LPARAM)this);
  if (IsWindow(host)) SetTimer(host, kRepeatTimer, time, nullptr);
  return 1;
}

int VoPanelScrollButtonElement::OnLButtonUp(HWND, WPARAM, LPARAM) {
  if (isEnable()) isSelect(0);
  return 1;
}

int VoPanelScrollButtonElement::OnTimer(HWND host, WPARAM, LPARAM) {
  VoHeldRepeatTick(host, kRepeatTimer, &time, {kFirstPeriod, kPeriodStep, kShortestPeriod},
                   [&] { SendCommand((LPARAM)this); });
  return 1;
}

// ---- scroll thumb ----

VoPanelScrollSliderElement::VoPanelScrollSliderElement() : vertical(0), focusable(1) {
  clickPoint = POINT{0, 0};
  GetBackGroundC()->SetDefCr(RGB(255, 255, 255));
  GetBackGroundC()->SetOverCr(RGB(211, 211, 211));
  GetBackGroundC()->SetSelectCr(RGB(178, 178, 178));
  GetPenC()->SetDefCr(RGB(224, 224, 224));
  GetPenC()->SetOverCr(RGB(224, 224, 224));
  GetPenC()->SetSelectCr(RGB(224, 224, 224));
}

VoPanelScrollSliderElement::~VoPanelScrollSliderElement() {}

void VoPanelScrollSliderElement::Show(HWND host, int id) {
  VoPanelControlElement::Show(host, id);
  SetMyClassName("VoPanelScrollSliderElement");
}

void VoPanelScrollSliderElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  int pressed = isSelect();
  int over = isMouseOver();
  BoxIn(dc, DrawnRect(), VoLookColour(GetPenC(), pressed, over), VoLookColour(GetBackGroundC(), pressed, over));
}

int VoPanelScrollSliderElement::OnLButtonDown(HWND host, WPARAM, LPARAM) {
  if (!isEnable() || !CursorStrictlyInside(host)) return 1;
  if (focusable) SetFocus(host);
  isSelect(1);
  POINT p;
  GetCursorPos(&p);
  ScreenToClient(host, &p);
  SetClickPoint(p.x - GetLeft(), p.y - GetTop());
  return 1;
}

int VoPanelScrollSliderElement::OnLButtonUp(HWND, WPARAM, LPARAM) {
  if (!isEnable()) return 1;
  isSelect(0);
  SendCommand(0);
  return 1;
}

// ---- the element list's factories for these kinds ----

VoPanelScrollButtonElement* VoPanelElementList::CreateVoPanelScrollButtonElement(char* name, int x, int y, int width,
                                                                                 int height) {
  return CreateElementOf<VoPanelScrollButtonElement>(name, x, y, width, height);
}

VoPanelScrollSliderElement* VoPanelElementList::CreateVoPanelScrollSliderElement(char* name, int x, int y, int width,
                                                                                 int height) {
  return CreateElementOf<VoPanelScrollSliderElement>(name, x, y, width, height);
}
