// Push buttons painted by the library.
#include "base/VoCompat.h"
#include "input/VoButtonX.h"
#include "base/VoScopeGuard.h"
#include "gdi/VoGradient.h"
#include "gdi/VoSharedResources.h"
#include "window/VoCaptureLoop.h"
#include "window/VoWindowInstance.h"

// topC and bottomC hold the gradient's two ends and fuchiC the colours of the frame ring; the
// destructor deletes all three.
VoButtonX::VoButtonX(char* caption, int x, int y, int width, int height)
    : VoStateControl(caption, x, y, width, height),
      topC(new Colorable()),
      bottomC(new Colorable()),
      fuchiC(new Colorable()) {
  Colorable* text = fontable->GetFontC();
  text->SetDefCr(RGB(32, 32, 32));
  text->SetOverCr(RGB(32, 32, 32));
  text->SetSelectCr(RGB(32, 32, 32));
  // Grey text when disabled.
  text->SetEnableCr(RGB(211, 211, 211));
  backGroundC->SetDefCr(RGB(244, 244, 244));
  backGroundC->SetOverCr(GetGray3Cr());
  backGroundC->SetSelectCr(GetGray2Cr());
  penC->SetDefCr(GetGray2Cr());
  penC->SetOverCr(RGB(178, 178, 178));
  penC->SetSelectCr(RGB(178, 178, 178));
  topC->SetDefCr(RGB(250, 250, 250));
  topC->SetOverCr(GetGray3Cr());
  topC->SetSelectCr(GetGray3Cr());
  topC->SetEnableCr(GetGray3Cr());
  topC->SetFocusCr(RGB(255, 255, 255));
  bottomC->SetDefCr(GetGray3Cr());
  bottomC->SetOverCr(GetGray2Cr());
  bottomC->SetSelectCr(GetGray3Cr());
  bottomC->SetFocusCr(GetGray3Cr());
  // The frame is the same grey in every state.
  fuchiC->SetDefCr(RGB(211, 211, 211));
  fuchiC->SetOverCr(RGB(211, 211, 211));
  fuchiC->SetSelectCr(RGB(211, 211, 211));
  fuchiC->SetEnableCr(RGB(211, 211, 211));
  fuchiC->SetFocusCr(RGB(211, 211, 211));
}

VoButtonX::~VoButtonX() {
  delete topC;
  delete bottomC;
  delete fuchiC;
}

void VoButtonX::ShowAs(const char* className, HWND parent, int id) {
  // The id is stored in hMenu; subclasses pass their own class names here.
  hMenu = (HMENU)(INT_PTR)id;
  HINSTANCE instance = VoWindowInstance(parent);
  hWnd = CreateVoControlWindow(className, caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent, hMenu,
                               instance, nullptr);
}

void VoButtonX::Show(HWND parent, int id) { ShowAs("vobuttonx", parent, id); }

// Checks in order: disabled, focus, pressed, hover, default. A focused button that is also pressed
// still gets the focus colour.
COLORREF VoButtonX::PaintColor(Colorable* c) {
  if (!isEnable()) return c->GetEnableCr();
  if (hWnd && GetFocus() == hWnd) return c->GetFocusCr();
  if (isSelect()) return c->GetSelectCr();
  if (isMouseOver()) return c->GetOverCr();
  return c->GetDefCr();
}

// Nothing is drawn for a null or empty caption.
void VoButtonX::DrawCaption(HDC hdc, RECT* rect, COLORREF colour) {
  if (caption == nullptr || caption[0] == '\0') return;
  VoGdiObject<HFONT> font(VoCreateFontFromFontable(hdc, fontable));
  VoSelectObject selectFont(hdc, font);
  // Background mode and text colour are put back after drawing.
  int oldMode = SetBkMode(hdc, fontable->GetMojiBKMode());
  COLORREF oldText = SetTextColor(hdc, colour);
  RECT r = *rect;
  DrawTextA(hdc, caption, -1, &r, fontable->GetFormat());
  SetTextColor(hdc, oldText);
  SetBkMode(hdc, oldMode);
}

void VoButtonX::Draw(HDC hdc, RECT* rect) {
  if (!hdc || !rect) return;
  // The gradient fills the whole rect first. The corners outside the outline rounded by 7 then
  // take the background default, and the one-pixel ring between the outer and inner outlines takes
  // the frame colour.
  TwoColorsGradient(hdc, rect, PaintColor(topC), PaintColor(bottomC), 0);
  VoGdiObject<HRGN> outer(CreateRoundRectRgn(0, 0, rect->right, rect->bottom, 7, 7));
  VoGdiObject<HRGN> inner(CreateRoundRectRgn(1, 1, rect->right - 1, rect->bottom - 1, 7, 7));
  // Starts as the full rect; subtracting the rounded outline leaves only the corners.
  VoGdiObject<HRGN> corners(CreateRectRgn(0, 0, rect->right, rect->bottom));
  CombineRgn(corners, corners, outer, RGN_DIFF);
  VoGdiObject<HBRUSH> ground(CreateSolidBrush(backGroundC->GetDefCr()));
  FillRgn(hdc, corners, ground);
  // An empty region that serves as the destination for the ring.
  VoGdiObject<HRGN> ring(CreateRectRgn(0, 0, 0, 0));
  CombineRgn(ring, outer, inner, RGN_DIFF);
  VoGdiObject<HBRUSH> frame(CreateSolidBrush(PaintColor(fuchiC)));
  FillRgn(hdc, ring, frame);
  DrawCaption(hdc, rect, PaintColor(fontable->GetFontC()));
}

// Background erasing is skipped because Draw covers the whole area.
int VoButtonX::OnEraseBkgnd(HWND, WPARAM, LPARAM) { return 1; }

int VoButtonX::OnLButtonDown(HWND hwnd, WPARAM, LPARAM) {
  SetCapture(hwnd);
  SetFocus(hwnd);
  isSelect(1);
  InvalidateRect(hwnd, nullptr, FALSE);
  return 1;
}

void VoButtonX::NotifyClick(HWND hwnd) {
  // The parent is always told, then the listener too when it has a window; both get the id and the
  // button's window.
  SendMessageA(GetParent(hwnd), WM_COMMAND, (WPARAM)LOWORD((INT_PTR)hMenu), (LPARAM)hwnd);
  if (listener && listener->GetHWND())
    SendMessageA(listener->GetHWND(), WM_COMMAND, (WPARAM)LOWORD((INT_PTR)hMenu), (LPARAM)hwnd);
}

int VoButtonX::OnLButtonUp(HWND hwnd, WPARAM, LPARAM) {
  ReleaseCapture();
  isSelect(0);
  POINT p;
  GetCursorPos(&p);
  ScreenToClient(hwnd, &p);
  RECT client;
  GetClientRect(hwnd, &client);
  // Edges do not count: only a release strictly inside is a click.
  if (p.x > 0 && p.x < client.right && p.y > 0 && p.y < client.bottom && isEnable()) NotifyClick(hwnd);
  InvalidateRect(hwnd, nullptr, FALSE);
  return 1;
}

int VoButtonX::OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  switch (wParam) {
    case VK_RETURN: {
      // Enter acts as a click when the button is enabled, and it is not passed on to VoControl.
      if (isEnable()) NotifyClick(hwnd);
      return 0;
    }
    default: {
      // The navigation keys every control hands to its parent.
      return VoControl::OnKeyDown(hwnd, wParam, lParam);
    }
  }
}

int VoButtonX::OnSetFocus(HWND hwnd, WPARAM, LPARAM) {
  // Repaints so the focus colours show.
  InvalidateRect(hwnd, nullptr, FALSE);
  return 1;
}

int VoButtonX::OnKillFocus(HWND hwnd, WPARAM, LPARAM) {
  InvalidateRect(hwnd, nullptr, FALSE);
  return 1;
}

VoLabelButtonX::VoLabelButtonX(char* caption, int x, int y, int width, int height)
    : VoButtonX(caption, x, y, width, height) {}

VoLabelButtonX::~VoLabelButtonX() {}

void VoLabelButtonX::Show(HWND parent, int id) { ShowAs("VoLabelButtonX", parent, id); }

// A flat rectangle in the pen and background state colours, with no gradient or rounding.
void VoLabelButtonX::Draw(HDC hdc, RECT* rect) {
  if (!hdc || !rect) return;
  {
    VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, PaintColor(penC)));
    VoGdiObject<HBRUSH> brush(CreateSolidBrush(PaintColor(backGroundC)));
    VoSelectObject selectPen(hdc, pen);
    VoSelectObject selectBrush(hdc, brush);
    Rectangle(hdc, 0, 0, rect->right, rect->bottom);
  }
  DrawCaption(hdc, rect, PaintColor(fontable->GetFontC()));
}

VoMaruButtonX::VoMaruButtonX(char* caption, int x, int y, int width, int height)
    : VoButtonX(caption, x, y, width, height) {}

VoMaruButtonX::~VoMaruButtonX() {}

void VoMaruButtonX::Show(HWND parent, int id) { ShowAs("vomarubuttonx", parent, id); }

// Picks all four colours from one state. Under focus, keepText keeps the DC's current text colour
// instead of a focus text colour.
VoMaruButtonX::RoundColours VoMaruButtonX::PickRoundColours() {
  RoundColours c = {};
  Colorable* text = fontable->GetFontC();
  if (!isEnable()) {
    c = {topC->GetEnableCr(), bottomC->GetEnableCr(), fuchiC->GetEnableCr(), text->GetEnableCr(), false};
    return c;
  }
  if (hWnd && GetFocus() == hWnd) {
    c = {topC->GetFocusCr(), bottomC->GetFocusCr(), fuchiC->GetFocusCr(), 0, true};
    return c;
  }
  if (isMouseOver()) {
    c = {topC->GetOverCr(), bottomC->GetOverCr(), fuchiC->GetOverCr(), text->GetOverCr(), false};
  } else {
    c = {topC->GetDefCr(), bottomC->GetDefCr(), fuchiC->GetDefCr(), text->GetDefCr(), false};
  }
  // Pressed wins over both hover and default.
  if (isSelect()) c = {topC->GetSelectCr(), bottomC->GetSelectCr(), fuchiC->GetSelectCr(), text->GetSelectCr(), false};
  return c;
}

void VoMaruButtonX::Draw(HDC hdc, RECT* rect) {
  if (!hdc || !rect) return;
  RoundColours c = PickRoundColours();
  TwoColorsGradient(hdc, rect, c.top, c.bottom, 0);
  // An elliptical outline in place of the rounded rectangle.
  VoGdiObject<HRGN> outer(CreateEllipticRgn(0, 0, rect->right, rect->bottom));
  VoGdiObject<HRGN> inner(CreateEllipticRgn(1, 1, rect->right - 1, rect->bottom - 1));
  VoGdiObject<HRGN> corners(CreateRectRgn(0, 0, rect->right, rect->bottom));
  CombineRgn(corners, corners, outer, RGN_DIFF);
  VoGdiObject<HBRUSH> ground(CreateSolidBrush(backGroundC->GetDefCr()));
  FillRgn(hdc, corners, ground);
  VoGdiObject<HRGN> ring(CreateRectRgn(0, 0, 0, 0));
  CombineRgn(ring, outer, inner, RGN_DIFF);
  VoGdiObject<HBRUSH> frame(CreateSolidBrush(c.frame));
  FillRgn(hdc, ring, frame);
  // GetTextColor returns the colour already set in the DC.
  DrawCaption(hdc, rect, c.keepText ? GetTextColor(hdc) : c.text);
}

VoMaruButtonXMovable::VoMaruButtonXMovable(char* caption, int x, int y, int width, int height)
    : VoMaruButtonX(caption, x, y, width, height) {}

VoMaruButtonXMovable::~VoMaruButtonXMovable() {}

void VoMaruButtonXMovable::Show(HWND parent, int id) { ShowAs("vomarubuttonxmovable", parent, id); }

void VoMaruButtonXMovable::DragTo(HWND hwnd) {
  // Hover is cleared while dragging. The cursor is then mapped into the parent's client space.
  isMouseOver(0);
  HWND parent = GetParent(hwnd);
  POINT p;
  GetCursorPos(&p);
  ScreenToClient(parent, &p);
  RECT area;
  GetClientRect(parent, &area);
  // Outside the parent the button stays where it was last placed.
  if (p.x <= 0 || p.x >= area.right || p.y <= 0 || p.y >= area.bottom) return;
  // Centres the button on the cursor. A cursor at (100, 60) with a 40 by 20 button places it at
  // (80, 50).
  left = p.x - width / 2;
  top = p.y - height / 2;
  MoveWindow(hwnd, left, top, width, height, TRUE);
}

// One loop serves the whole gesture: each drag step is handled here rather than by dispatching
// the move to this window again, which would nest one more loop per step of a long drag.
int VoMaruButtonXMovable::OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM) {
  SetCapture(hwnd);
  // The hover state before this move, so the button repaints only when it changes.
  int previous = isMouseOver();
  WPARAM keys = wParam;
  MSG msg;
  for (;;) {
    // With the left button down each move is a drag step. previous is reset because DragTo cleared
    // the hover.
    if (keys & MK_LBUTTON) {
      DragTo(hwnd);
      previous = 0;
    } else {
      POINT p;
      GetCursorPos(&p);
      ScreenToClient(hwnd, &p);
      // Edges count as inside, from 0 to width and from 0 to height.
      bool inside = p.x >= 0 && p.x <= width && p.y >= 0 && p.y <= height;
      isMouseOver(inside ? 1 : 0);
      if (isMouseOver() != previous) InvalidateRect(hwnd, nullptr, FALSE);
      previous = isMouseOver();
      // Leaving the button ends the hover and gives up capture.
      if (!inside) {
        ReleaseCapture();
        return 1;
      }
    }
    for (;;) {
      // When VoHoverLoopNext yields no message, the handler returns with the capture left as it
      // stands.
      if (!VoHoverLoopNext(hwnd, &msg)) return 1;
      if (msg.message == WM_MOUSEMOVE) break;
      if (!VoCaptureLoopDispatch(hwnd, &msg)) return 1;
      // The release handler gives the capture up; the hover goes on until the cursor leaves.
      if (GetCapture() == nullptr) SetCapture(hwnd);
    }
    // The next pass uses the key state of the new move.
    keys = msg.wParam;
  }
}
