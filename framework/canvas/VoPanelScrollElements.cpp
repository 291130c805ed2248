// Drawn button base, scroll arrow and scroll thumb elements.
#include "base/VoCompat.h"
#include "canvas/VoPanelScrollElements.h"

#include <initializer_list>

#include "base/VoScopeGuard.h"
#include "frame/VoScrollButton.h"
#include "gdi/VoSharedResources.h"
#include "gdi/VoStateColour.h"
#include "window/VoHeldRepeat.h"
#include "window/VoElementDrawInternal.h"
#include "window/VoHitTest.h"
#include "window/VoPanelElementList.h"

// The first generation's chevrons, moved to the drawn corner.
bool VoPanelScrollArrowPoints(int kind, int left, int top, POINT out[6]) {
  POINT shape[6];
  // An unknown kind returns false with out left as it was.
  if (!VoScrollArrowPolygon(kind, shape)) return false;
  // Each shape point is offset by the corner: shape point (3, 4) with left 10 and top 20 becomes
  // (13, 24).
  for (int i = 0; i < 6; ++i) out[i] = POINT{left + shape[i].x, top + shape[i].y};
  return true;
}

// ---- drawn button base ----

VoPanelDrawButtonElement::VoPanelDrawButtonElement() {
  Colorable* bg = GetBackGroundC();
  // The normal fill is mid grey, hover is darker, and the enable colour is a light grey.
  bg->SetDefCr(RGB(178, 178, 178));
  bg->SetOverCr(RGB(158, 158, 158));
  bg->SetEnableCr(RGB(228, 228, 228));
  Colorable* pen = GetPenC();
  // The pen copies each fill colour so the frame blends into the face in every state.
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
  // A cursor on the edge counts as outside.
  return VoStrictlyInside(DrawnRect(), VoCursorIn(host));
}

void VoPanelDrawButtonElement::SendCommand(LPARAM lParam) {
  // The command id is the low word of the element's menu handle; lParam tells the host which
  // element sent it, and the host handles it before SendMessageA returns.
  SendMessageA(GetHWND(), WM_COMMAND, LOWORD((UINT_PTR)GetHMenu()), lParam);
}

int VoPanelDrawButtonElement::OnLButtonDown(HWND host, WPARAM, LPARAM) {
  // The base button fires on the press; its release does nothing.
  if (isEnable() && CursorStrictlyInside(host)) SendCommand((LPARAM)this);
  return 1;
}

int VoPanelDrawButtonElement::OnLButtonUp(HWND, WPARAM, LPARAM) { return 1; }

// ---- scroll arrow ----

VoPanelScrollButtonElement::VoPanelScrollButtonElement()
    : point(32778), time(kFirstPeriod), polpenC(new Colorable()), polbuckC(new Colorable()), focusable(1) {
  // The polygon stays zeroed until the first Draw places the arrow.
  for (POINT& p : polygon) p = POINT{0, 0};
  // Both arrow colour sets are owned by the element and freed in the destructor.
  VoSetArrowGreys(polpenC);
  VoSetArrowGreys(polbuckC);
  GetBackGroundC()->SetDefCr(GetGray2Cr());
  GetBackGroundC()->SetOverCr(RGB(244, 244, 244));
  GetBackGroundC()->SetSelectCr(GetGray3Cr());
  // The same grey in every state keeps the frame unchanged when hovered or pressed.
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

// Pressed, else hover, else normal, as the first generation's arrows.
void VoPanelScrollButtonElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  RECT r = DrawnRect();
  VoDrawState state = VoPickDrawState(1, isSelect(), 0, 0, isMouseOver());
  // A kind without a shape passes zero points, so the polygon is not read.
  int nPoints = VoPanelScrollArrowPoints(point, r.left, r.top, polygon) ? 6 : 0;
  VoDrawArrowFace(dc, r, GetPenC(), GetBackGroundC(), polygon, nPoints, polpenC, polbuckC, state);
}

int VoPanelScrollButtonElement::OnLButtonDown(HWND host, WPARAM, LPARAM) {
  // Disabled, or pressed on the edge: nothing happens, yet the press still counts as handled.
  if (!isEnable() || !CursorStrictlyInside(host)) return 1;
  // The host takes the keyboard focus only when the arrow is focusable.
  if (focusable) SetFocus(host);
  isSelect(1);
  // One step on the press itself; the timer sends the repeats while the arrow is held.
  SendCommand((LPARAM)this);
  // The repeat timer starts at the current period and is set only on a live host window.
  if (IsWindow(host)) SetTimer(host, kRepeatTimer, time, nullptr);
  return 1;
}

int VoPanelScrollButtonElement::OnLButtonUp(HWND, WPARAM, LPARAM) {
  // A disabled arrow keeps its pressed flag.
  if (isEnable()) isSelect(0);
  return 1;
}

int VoPanelScrollButtonElement::OnTimer(HWND host, WPARAM, LPARAM) {
  // The period is passed by address, so the helper may change it between ticks within the first,
  // step and shortest schedule; each tick sends one more command.
  VoHeldRepeatTick(host, kRepeatTimer, &time, {kFirstPeriod, kPeriodStep, kShortestPeriod},
                   [&] { SendCommand((LPARAM)this); });
  return 1;
}

// ---- scroll thumb ----

VoPanelScrollSliderElement::VoPanelScrollSliderElement() : vertical(0), focusable(1) {
  // Offset of the press from the thumb's corner, kept for dragging.
  clickPoint = POINT{0, 0};
  GetBackGroundC()->SetDefCr(RGB(255, 255, 255));
  GetBackGroundC()->SetOverCr(RGB(211, 211, 211));
  GetBackGroundC()->SetSelectCr(RGB(178, 178, 178));
  // One grey frame in every state; only the fill changes: white, then light grey on hover, darker
  // when pressed.
  GetPenC()->SetDefCr(GetGray2Cr());
  GetPenC()->SetOverCr(GetGray2Cr());
  GetPenC()->SetSelectCr(GetGray2Cr());
}

VoPanelScrollSliderElement::~VoPanelScrollSliderElement() {}

void VoPanelScrollSliderElement::Show(HWND host, int id) {
  VoPanelControlElement::Show(host, id);
  SetMyClassName("VoPanelScrollSliderElement");
}

void VoPanelScrollSliderElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  VoDrawState state = VoPickDrawState(1, isSelect(), 0, 0, isMouseOver());
  // Frame and fill both take the colour of the picked state.
  VoDrawFramedRect(dc, DrawnRect(), VoStateColour(GetPenC(), state), VoStateColour(GetBackGroundC(), state));
}

int VoPanelScrollSliderElement::OnLButtonDown(HWND host, WPARAM, LPARAM) {
  if (!isEnable() || !CursorStrictlyInside(host)) return 1;
  if (focusable) SetFocus(host);
  isSelect(1);
  POINT p;
  GetCursorPos(&p);
  ScreenToClient(host, &p);
  // The offset is the client position less the element's unscrolled corner: cursor x 50 and left
  // 40 give 10.
  SetClickPoint(p.x - GetLeft(), p.y - GetTop());
  return 1;
}

int VoPanelScrollSliderElement::OnLButtonUp(HWND, WPARAM, LPARAM) {
  if (!isEnable()) return 1;
  isSelect(0);
  // Unlike the arrow, the thumb reports only on release, and with lParam 0 instead of itself.
  SendCommand(0);
  return 1;
}

// ---- the element list's factories for these kinds ----

VoPanelScrollButtonElement* VoPanelElementList::CreateVoPanelScrollButtonElement(char* name, int x, int y, int width,
                                                                                 int height) {
  // Both factories pass the name and geometry to the list's shared CreateElementOf.
  return CreateElementOf<VoPanelScrollButtonElement>(name, x, y, width, height);
}

VoPanelScrollSliderElement* VoPanelElementList::CreateVoPanelScrollSliderElement(char* name, int x, int y, int width,
                                                                                 int height) {
  return CreateElementOf<VoPanelScrollSliderElement>(name, x, y, width, height);
}
