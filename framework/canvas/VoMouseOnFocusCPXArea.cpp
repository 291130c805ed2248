// The mouse-on-focus area: one queued message per mouse move, no capture loop of its own. The
// area window takes the keyboard focus when the pointer reaches a new element, so that the keys
// of a form without edits reach the element under the mouse. A quit request taken from the
// queue here is posted again for the program's own loop.
#include "base/VoCompat.h"
#include "canvas/VoMouseOnFocusCPXArea.h"

#include <algorithm>

#include "canvas/VoCanpusPanelXAreaInternal.h"
#include "window/VoCaptureLoop.h"
#include "window/VoWindowInstance.h"
#include "window/VoWindowPlace.h"

namespace {
// The rubber band and a column resize follow the pointer only this far inside the edges.
const int kDragMargin = 10;
// The last pixels before a column header's far edge that arm a resize.
const int kResizeEdge = 10;
// The rubber band ends this far short of the pointer.
const int kBandGap = 5;

bool Within(HWND popup, POINT screen) {
  if (!popup || !IsWindowVisible(popup)) return false;
  RECT r;
  GetWindowRect(popup, &r);
  return PtInRect(&r, screen) != FALSE;
}

bool IsButtonMessage(UINT message) {
  return message == WM_LBUTTONDOWN || message == WM_LBUTTONUP || message == WM_LBUTTONDBLCLK;
}
}  // namespace

VoMouseOnFocusCPXArea::VoMouseOnFocusCPXArea(char* caption, int x, int y, int width, int height,
                                             VoPanelElementList* elements, VoScrollControl2* vertical,
                                             VoScrollControl2* horizontal, VoApliElement* apli)
    : VoCanpusPanelXArea(caption, x, y, width, height, elements, vertical, horizontal, apli) {}

VoMouseOnFocusCPXArea::~VoMouseOnFocusCPXArea() {}

void VoMouseOnFocusCPXArea::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("VoMouseOnFocusCPXArea", caption, WS_CHILD | WS_VISIBLE, left, top, width, height,
                               parent, hMenu, VoWindowInstance(parent), nullptr);
}

int VoMouseOnFocusCPXArea::OnMouseMove(HWND hwnd, WPARAM, LPARAM) {
  MSG msg;
  // A quit request is posted again there, for the program's own loop.
  if (!VoCaptureLoopNext(hwnd, &msg)) return 1;
  POINT p;
  GetCursorPos(&p);
  ScreenToClient(hwnd, &p);
  if (msg.hwnd == hwnd && IsButtonMessage(msg.message)) {
    ReleaseCapture();
    PostMessageA(hwnd, msg.message, 0, 0);
    return 1;
  }
  // Moves over other windows are theirs to handle, as is everything that is no move.
  if (msg.message != WM_MOUSEMOVE || msg.hwnd != hwnd) {
    VoCaptureLoopDispatch(hwnd, &msg);
    return 1;
  }
  if (msg.wParam & MK_LBUTTON) {
    DragMoveStep(hwnd, p);
  } else {
    HoverStep(hwnd, p);
  }
  return 1;
}

void VoMouseOnFocusCPXArea::DragMoveStep(HWND hwnd, POINT p) {
  RECT client;
  GetClientRect(hwnd, &client);
  bool inside = p.x >= kDragMargin && p.x <= client.right - kDragMargin && p.y >= kDragMargin &&
                p.y <= client.bottom - kDragMargin;
  HWND band = dragArea ? dragArea->GetHWND() : nullptr;
  if (!inside) {
    if (band) dragArea->Move(0, 0, 0, 0, 1);
    return;
  }
  POINT s = p;
  ClientToScreen(hwnd, &s);
  if (columnResizeArmed) {
    VoPanelControlElement* column = resizeColumnList->GetPointElement(p);
    if (column && resizeColumnElement) {
      SetCursorOnce(columnCursor);
      resizeColumnWidth = p.x + GetDrawLeft() - resizeColumnElement->GetLeft();
      RECT window;
      GetWindowRect(hwnd, &window);
      if (dragLine && dragLine->GetHWND()) dragLine->Move(s.x, window.top, 1, window.bottom - window.top, 1);
    } else {
      SetCursorOnce(arrowCursor);
      columnResizeArmed = 0;
      if (dragLine && dragLine->GetHWND()) dragLine->Move(0, 0, 0, 0, 1);
    }
    return;
  }
  if (!band) return;
  POINT d = dragStartScreen;
  int x = std::min(d.x, s.x), y = std::min(d.y, s.y);
  int w = (s.x > d.x ? s.x - d.x - kBandGap : d.x - s.x);
  int h = (s.y > d.y ? s.y - d.y - kBandGap : d.y - s.y);
  if (s.x < d.x) x = s.x + kBandGap;
  if (s.y < d.y) y = s.y + kBandGap;
  dragArea->Move(x, y, VoNonNegative(w), VoNonNegative(h), 1);
}

void VoMouseOnFocusCPXArea::HoverStep(HWND hwnd, POINT p) {
  POINT s = p;
  ClientToScreen(hwnd, &s);
  if ((comboPop && Within(comboPop->GetHWND(), s)) || (carenderPop && Within(carenderPop->GetHWND(), s)) ||
      (editMultiLine && Within(editMultiLine->GetHWND(), s))) {
    ReleaseCapture();
    return;
  }
  VoPanelControlElement* column = resizeColumnList->GetPointElement(p);
  if (column) {
    int right = column->GetRight() - column->GetDrawLeft();
    if (p.x < right) {
      int top = column->GetTop() - column->GetDrawTop();
      bool onEdge = p.x > right - kResizeEdge && p.y >= top && p.y <= top + column->GetHeight();
      if (onEdge) {
        SetCursorOnce(columnCursor);
        resizeColumnElement = column;
        columnResizeArmed = 1;
      } else {
        SetCursorOnce(arrowCursor);
        columnResizeArmed = 0;
      }
    }
  }
  VoPanelControlElement* header = fixRowElmList->GetPointElement(p);
  if (header && header->GetLeft() - GetDrawLeft() < fixLeft) header = nullptr;
  if (!header) {
    header = fixColumnElmList->GetPointElement(p);
    if (header && header->GetTop() - GetDrawTop() < fixTop) header = nullptr;
  }
  if (header) {
    header->isMouseOver(1);
    if (header == mouseOnElement) return;
    if (mouseOnElement) {
      mouseOnElement->isMouseOver(0);
      RedrawElm(mouseOnElement);
    }
    RedrawElm(header);
    InvalidateRect(hwnd, nullptr, FALSE);
    mouseOnElement = header;
    return;
  }
  VoPanelControlElement* e = mouseCheckList->GetPointElement(p);
  if (e) {
    e->isMouseOver(1);
    if (e == mouseOnElement) return;
    if (mouseOnElement) {
      mouseOnElement->isMouseOver(0);
      RedrawElm(mouseOnElement);
    }
    RedrawElm(e);
    DrawFix();
    InvalidateRect(hwnd, nullptr, FALSE);
    mouseOnElement = e;
    SetFocus(hwnd);
    return;
  }
  if (!mouseOnElement) return;
  VoPanelControlElement* old = mouseOnElement;
  mouseOnElement = nullptr;
  old->isMouseOver(0);
  RedrawElm(old);
  DrawFix();
  InvalidateRect(hwnd, nullptr, FALSE);
}
