// The drawing area under the mouse. Without a button the area follows the pointer in a capture
// loop of its own, so that it sees the pointer leave an element or the window: it lights the
// element under it, arms a column or row resize near a header's far edge, and lets go of the
// capture over an element, an escape rectangle or a pop-up. Resting over empty ground, the loop
// returns to its caller and keeps the capture, so that the next move comes back to it. A press starts focus, selection
// or a drag; each move with the button held is one drag step (resize, picture, divider, rubber band with auto-scroll);
// the release reports what the drag did.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelXArea.h"
#include "canvas/VoCanpusPanelXAreaInternal.h"
#include "canvas/VoPanelElementHit.h"
#include "canvas/VoScrollControl2.h"
#include "window/VoCaptureLoop.h"

#include <stdio.h>

#include <algorithm>

namespace {
// The last pixels before a header's far edge that arm a resize.
const int kResizeEdge = 10;
// The size label sits beside the cursor.
const int kLabelOffset = 20;
const int kLabelWidth = 100;
const int kLabelHeight = 25;
// Auto-scroll steps a bar by one tick of its arrow's repeat timer.
const UINT_PTR kArrowRepeatTimer = VoPanelScrollButtonElement::kRepeatTimer;

VoDividerAreaReader gDividerArea = nullptr;
VoPictureLeftTopWriter gPictureLeftTop = nullptr;

POINT CursorClient(HWND hwnd) {
  POINT p = {0, 0};
  GetCursorPos(&p);
  ScreenToClient(hwnd, &p);
  return p;
}

// Edges count as inside; an empty rectangle holds nothing (the escape rectangles start empty).
bool Holds(const RECT& r, POINT p) {
  if (r.right <= r.left || r.bottom <= r.top) return false;
  return r.left <= p.x && p.x <= r.right && r.top <= p.y && p.y <= r.bottom;
}

// Whether the screen point lies on a shown pop-up of the area (drop-down list, calendar,
// multi-line edit): the pointer went to it, and the pop-up follows the mouse itself.
bool OnPopup(VoControl* popup, POINT screen) {
  HWND hwnd = popup ? popup->GetHWND() : nullptr;
  if (!hwnd || !IsWindowVisible(hwnd)) return false;
  RECT r;
  GetWindowRect(hwnd, &r);
  return Holds(r, screen);
}

// Collapses a drag window; one already collapsed is left alone (the hover ends on every move
// over an element).
void Hide(VoControl* c) {
  if (!c || !c->GetHWND() || !IsWindow(c->GetHWND())) return;
  if (c->GetWidth() == 0 && c->GetHeight() == 0 && c->GetLeft() == 0 && c->GetTop() == 0) return;
  c->Move(0, 0, 0, 0, 1);
}

// One tick of a bar's arrow, as if the arrow were held for one repeat period. The arrow would
// go on repeating from the bar's timer; the area wants one step per move only.
void StepBar(VoScrollControl2* bar, bool vertical, bool forward) {
  if (!bar || !bar->GetHWND()) return;
  if ((vertical ? bar->GetWidth() : bar->GetHeight()) <= 0) return;
  VoPanelScrollButtonElement* arrow = forward ? bar->GetLargeBt() : bar->GetSmallBt();
  if (!arrow) return;
  HWND barWindow = bar->GetHWND();
  arrow->OnTimer(barWindow, kArrowRepeatTimer, 1);
  if (IsWindow(barWindow)) KillTimer(barWindow, kArrowRepeatTimer);
}
}  // namespace

VoDividerAreaReader VoSetDividerAreaReader(VoDividerAreaReader read) {
  VoDividerAreaReader previous = gDividerArea;
  gDividerArea = read;
  return previous;
}

VoPictureLeftTopWriter VoSetPictureLeftTopWriter(VoPictureLeftTopWriter write) {
  VoPictureLeftTopWriter previous = gPictureLeftTop;
  gPictureLeftTop = write;
  return previous;
}

// ---- hover ----

int VoCanpusPanelXArea::OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM) {
  if (wParam & MK_LBUTTON) {
    DragStep(hwnd);
    return 1;
  }
  return TrackHover(hwnd);
}

int VoCanpusPanelXArea::TrackHover(HWND hwnd) {
  RECT client;
  GetClientRect(hwnd, &client);
  // The move that called the handler is looked at first, so that a press right after it
  // finds the element it was made over. The capture is taken only where the loop has to
  // follow the pointer (empty ground, a header's edge): taking and letting go of it on every
  // move over an element would make a move of its own each time (Wine sends one when the
  // capture is released).
  MSG msg;
  for (bool first = true;; first = false) {
    if (!first) {
      bool idle = false;
      if (!VoHoverLoopNextOrIdle(hwnd, &msg, &idle)) {
        // Resting over empty ground: the capture stays, and the next move comes back here.
        if (idle) return 1;
        // A quit request was handed back to the program's loop.
        if (IsWindow(hwnd)) EndHover(hwnd);
        return 1;
      }
      if (msg.message != WM_MOUSEMOVE) {
        // The dispatched message may destroy the area and its object with it.
        if (!VoCaptureLoopDispatch(hwnd, &msg)) return 1;
        // A release, or a pop-up that took the capture, ends the loop.
        if (GetCapture() != hwnd) return 1;
        continue;
      }
      if (msg.wParam & MK_LBUTTON) {
        DragStep(hwnd);
        return 1;
      }
    }
    POINT screen;
    GetCursorPos(&screen);
    POINT p = CursorClient(hwnd);
    if (p.x < 0 || p.x > client.right || p.y < 0 || p.y > client.bottom) {
      if (mouseOnElement) ForgetHover(hwnd);
      EndHover(hwnd);
      return 1;
    }
    // A window laid over the area (a page the area hosts, a shared edit) takes the pointer's
    // moves and presses itself: a loop that kept the capture there would take its clicks. An
    // element it lies on stays lit, as the leave notice keeps it.
    HWND over = ChildWindowFromPointEx(hwnd, p, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
    if (over && over != hwnd) {
      if (mouseOnElement) {
        RECT lit = VoElementDrawnRect(mouseOnElement);
        if (!PtInRect(&lit, p)) ForgetHover(hwnd);
      }
      EndHover(hwnd);
      return 1;
    }
    if (OnPopup(comboPop, screen) || OnPopup(carenderPop, screen) || OnPopup(editMultiLine, screen) ||
        Holds(mouseMoveEscapeRect, p) || Holds(mouseMoveEscapeRect2, p)) {
      if (GetCapture() == hwnd) ReleaseCapture();
      return 1;
    }
    // Another top-level window over the area (the side dialog, a pop-up owned by the main
    // window) has the pointer as much as if it had left: kept, the capture would take its clicks.
    if (VoPointerOnOtherWindow(hwnd, screen)) {
      if (mouseOnElement) ForgetHover(hwnd);
      EndHover(hwnd);
      return 1;
    }
    // Near a header's far edge the capture stays, so that a press starts the resize.
    if ((columnResizeOn || rowResizeOn) && ResizeHover(hwnd, p)) {
      if (GetCapture() != hwnd) SetCapture(hwnd);
      return 1;
    }
    HeaderHover(hwnd, p);
    if (ElementHover(hwnd, p)) {
      EndHover(hwnd);
      // Without the capture the area sees no move once the pointer is gone: the leave
      // notice ends the hover then.
      TRACKMOUSEEVENT leave = {sizeof(leave), TME_LEAVE, hwnd, 0};
      TrackMouseEvent(&leave);
      return 1;
    }
    // Over empty ground the loop follows the pointer until it reaches an element or leaves.
    if (GetCapture() != hwnd) SetCapture(hwnd);
  }
}

void VoCanpusPanelXArea::SetCursorOnce(HCURSOR cursor) {
  if (GetCursor() != cursor) SetCursor(cursor);
}

void VoCanpusPanelXArea::ShowSizeLabel(HWND hwnd, POINT p, int size) {
  if (!setsumeiArea->GetHWND()) return;
  RECT window;
  GetWindowRect(hwnd, &window);
  char text[64];
  snprintf(text, sizeof(text), "幅:%dピクセル", size);
  setsumeiArea->SetCaption(text);
  setsumeiArea->Move(window.left + p.x + kLabelOffset, window.top + p.y - kLabelOffset, kLabelWidth, kLabelHeight, 1);
  setsumeiArea->Draw();
  InvalidateRect(setsumeiArea->GetHWND(), nullptr, FALSE);
}

int VoCanpusPanelXArea::ResizeHover(HWND hwnd, POINT p) {
  // On the far edge itself the state stays as it was; elsewhere on a header, or off the
  // headers, a resize is disarmed.
  bool onEdge = false;
  VoPanelControlElement* column = columnResizeOn ? resizeColumnList->GetPointElement(p) : nullptr;
  if (column) {
    int dl = column->GetDrawLeft(), dt = column->GetDrawTop();
    int r = column->GetRight() - dl;
    if (p.x >= r) {
      onEdge = true;
    } else if (p.x < column->GetLeft() - dl || p.y < column->GetTop() - dt || p.y > column->GetBottom() - dt) {
      SetCursorOnce(arrowCursor);
      columnResizeArmed = 0;
      Hide(setsumeiArea);
      return 1;
    } else if (p.x > r - kResizeEdge) {
      SetCursorOnce(columnCursor);
      resizeColumnElement = column;
      columnResizeArmed = 1;
      ShowSizeLabel(hwnd, p, column->GetWidth());
      return 1;
    }
  }
  if (!onEdge && columnResizeArmed) {
    SetCursorOnce(arrowCursor);
    columnResizeArmed = 0;
    Hide(setsumeiArea);
  }
  onEdge = false;
  VoPanelControlElement* row = rowResizeOn ? resizeRowList->GetPointElement(p) : nullptr;
  if (row) {
    int dl = row->GetDrawLeft(), dt = row->GetDrawTop();
    int b = row->GetBottom() - dt;
    if (p.y >= b) {
      onEdge = true;
    } else if (p.y < row->GetTop() - dt || p.x < row->GetLeft() - dl || p.x > row->GetRight() - dl) {
      SetCursorOnce(arrowCursor);
      rowResizeArmed = 0;
      Hide(setsumeiArea);
      return 1;
    } else if (p.y > b - kResizeEdge) {
      if (GetCursor() != columnCursor) SetCursorOnce(rowCursor);
      resizeRowElement = row;
      rowResizeArmed = 1;
      ShowSizeLabel(hwnd, p, row->GetHeight());
      return 1;
    }
  }
  if (!onEdge && rowResizeArmed) {
    SetCursorOnce(arrowCursor);
    rowResizeArmed = 0;
    Hide(setsumeiArea);
  }
  return 0;
}

void VoCanpusPanelXArea::HeaderHover(HWND hwnd, POINT p) {
  auto hover = [this, hwnd](VoPanelControlElement* h) {
    if (!h->isMouseOver()) h->isMouseOver(1);
    if (h == mouseOnElement) return;
    if (mouseOnElement) {
      mouseOnElement->isMouseOver(0);
      RedrawElm(mouseOnElement);
    }
    RedrawElm(h);
    InvalidateRect(hwnd, nullptr, FALSE);
    mouseOnElement = h;
  };
  VoPanelControlElement* h = fixRowElmList->GetPointElement(p);
  if (h && h->GetLeft() - GetDrawLeft() >= fixLeft) hover(h);
  h = fixColumnElmList->GetPointElement(p);
  if (h && h->GetTop() - GetDrawTop() >= fixTop) hover(h);
}

bool VoCanpusPanelXArea::ElementHover(HWND hwnd, POINT p) {
  // Pictures lie above the other elements, so they are hit first.
  VoPanelControlElement* e = gazouMouseCheckList->GetPointElement(p);
  if (!e) e = mouseCheckList->GetPointElement(p);
  if (!e) {
    if (mouseOnElement) ForgetHover(hwnd);
    return false;
  }
  // Some kinds tell their listener when the mouse comes over them: once per arrival.
  if (e != mouseOnElement || !e->isMouseOver()) e->isMouseOver(1);
  if (e == mouseOnElement) return true;
  if (mouseOnElement) {
    mouseOnElement->isMouseOver(0);
    RedrawElm(mouseOnElement);
  }
  RedrawElm(e);
  // The focus frame stays on top of a neighbour drawn over it.
  VoPanelControlElement* focused = focusWrapElement ? focusWrapElement->GetVoPanelControlElement() : nullptr;
  if (focused && memHDC && focused->GetTop() - GetDrawTop() >= fixTop &&
      focused->GetLeft() - GetDrawLeft() >= fixLeft) {
    focused->Draw(memHDC);
  }
  DrawGazouPnlList();
  DrawFix();
  DrawRightFix();
  InvalidateRect(hwnd, nullptr, FALSE);
  mouseOnElement = e;
  return true;
}

void VoCanpusPanelXArea::ForgetHover(HWND hwnd) {
  VoPanelControlElement* old = mouseOnElement;
  mouseOnElement = nullptr;
  if (!old) return;
  old->isMouseOver(0);
  RedrawElm(old);
  DrawGazouPnlList();
  DrawFix();
  DrawRightFix();
  InvalidateRect(hwnd, nullptr, FALSE);
}

void VoCanpusPanelXArea::EndHover(HWND hwnd) {
  rowResizeArmed = 0;
  columnResizeArmed = 0;
  Hide(dragArea);
  Hide(dragLine);
  Hide(setsumeiArea);
  if (GetCapture() == hwnd) ReleaseCapture();
}

LRESULT VoCanpusPanelXArea::VoControlWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_MOUSELEAVE) return VoBitMapControl::VoControlWndProc(hwnd, message, wParam, lParam);
  // Moving onto a shared edit lying over an element leaves the area's client area too; only a
  // pointer that left the area ends the hover. A capture or a held button means a loop or a
  // drag follows the pointer already.
  if (GetCapture() == hwnd || GetKeyState(VK_LBUTTON) < 0) return 0;
  RECT client;
  GetClientRect(hwnd, &client);
  POINT p = CursorClient(hwnd);
  if (p.x < 0 || p.x > client.right || p.y < 0 || p.y > client.bottom) ForgetHover(hwnd);
  return 0;
}

// ---- press, drag and release ----

int VoCanpusPanelXArea::OnLButtonDown(HWND hwnd, WPARAM, LPARAM lParam) {
  if (columnResizeArmed || rowResizeArmed) {
    // The press starts a resize; a width from an earlier, abandoned drag must not be reported.
    if (columnResizeArmed) resizeColumnWidth = 0;
    if (rowResizeArmed) resizeRowHeight = 0;
    SetCapture(hwnd);
    return 1;
  }
  headerRowDrag = 0;
  headerColumnDrag = 0;
  // The element under the press, as a move there would have found it: the move that brought
  // the pointer may never have reached the area (a quick hand's one move went to a control
  // that still held the mouse, such as a tab), and the press would then go to the element lit
  // before, or to none.
  ElementHover(hwnd, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
  // A selection list filled after the area's window was made still gets its rubber band.
  CreateWantedSharedWindows(hwnd);
  SetCapture(hwnd);
  SetFocus(hwnd);
  PrepareDragStart(hwnd, WM_LBUTTONDOWN, lParam);
  PrepareMouseOnElmLbt(hwnd, WM_LBUTTONDOWN, lParam);
  return 1;
}

int VoCanpusPanelXArea::IsResizing() {
  if (columnResizeArmed || rowResizeArmed) return 0;
  headerRowDrag = 0;
  headerColumnDrag = 0;
  return 1;
}

void VoCanpusPanelXArea::PrepareGazouDragStart() {
  if (!gazouList || !hWnd) return;
  POINT p = CursorClient(hWnd);
  for (VoListXElement* n = gazouList->GetFirstElement(); n; n = n->GetNextElement()) {
    VoPanelControlElement* e = static_cast<VoPanelControlElement*>(n);
    if (!e->isOnLbtDown()) continue;
    gazouLbtOnElement = e;
    grabPoint.x = p.x - e->GetLeft();
    grabPoint.y = p.y - e->GetTop();
    return;
  }
}

void VoCanpusPanelXArea::PrepareDividerDragStart() {
  if (!hWnd) return;
  POINT p = CursorClient(hWnd);
  for (VoListXElement* n = dividerList->GetFirstElement(); n; n = n->GetNextElement()) {
    VoPanelControlElement* e = static_cast<VoPanelControlWrapElement*>(n)->GetVoPanelControlElement();
    if (!e || e->isHidden() || !e->isOnLbtDown()) continue;
    // Without its limits a divider cannot be dragged.
    RECT* limits = gDividerArea ? gDividerArea(e) : nullptr;
    if (!limits) continue;
    dividerLbtOnElement = e;
    dividerLimits = limits;
    grabPoint.x = p.x - e->GetLeft();
    grabPoint.y = p.y - e->GetTop();
    return;
  }
}

void VoCanpusPanelXArea::DragStep(HWND hwnd) {
  POINT s;
  GetCursorPos(&s);
  POINT p = s;
  ScreenToClient(hwnd, &p);
  RECT window;
  GetWindowRect(hwnd, &window);
  int drawLeft = GetDrawLeft(), drawTop = GetDrawTop();

  if (columnResizeArmed || rowResizeArmed) {
    // The drag goes on over every header of the band, also one that offers no edge of its own
    // (a blank label past a sheet's last row, after the last row's own edge).
    bool onTitles = resizeColumnList->GetPointElement(p) || fixRowElmList->GetPointElement(p);
    bool onLabels = resizeRowList->GetPointElement(p) || fixColumnElmList->GetPointElement(p);
    if (columnResizeArmed && resizeColumnElement && onTitles) {
      SetCursorOnce(columnCursor);
      // A column is at least one pixel wide, however far left the edge is dragged.
      resizeColumnWidth = std::max(1, drawLeft + (int)p.x - resizeColumnElement->GetLeft());
      if (dragLine->GetHWND()) dragLine->Move(s.x, window.top, 1, window.bottom - window.top, 1);
      ShowSizeLabel(hwnd, p, resizeColumnWidth);
      return;
    }
    if (rowResizeArmed && resizeRowElement && onLabels) {
      SetCursorOnce(rowCursor);
      resizeRowHeight = std::max(1, drawTop + (int)p.y - resizeRowElement->GetTop());
      if (dragLine->GetHWND()) dragLine->Move(window.left, s.y, window.right - window.left, 1, 1);
      ShowSizeLabel(hwnd, p, resizeRowHeight);
      return;
    }
    // Off the header row (or column) the resize ends: the release reports nothing.
    SetCursorOnce(arrowCursor);
    resizeColumnElement = nullptr;
    resizeRowElement = nullptr;
    resizeColumnWidth = 0;
    resizeRowHeight = 0;
    columnResizeArmed = 0;
    rowResizeArmed = 0;
    Hide(dragLine);
    Hide(setsumeiArea);
    return;
  }

  if (gazouList && gazouList->GetCount() > 0) {
    if (!gazouLbtOnElement) PrepareGazouDragStart();
    VoPanelControlElement* g = gazouLbtOnElement;
    if (g) {
      int x = p.x - grabPoint.x, y = p.y - grabPoint.y;
      // Never under the fixed bands, where it could not be grabbed again.
      if (x <= fixLeft) x = fixLeft + 1;
      if (y <= fixTop) y = fixTop + 1;
      g->Move(x, y, g->GetWidth(), g->GetHeight(), 0);
      Draw();
      InvalidateRect(hwnd, nullptr, FALSE);
      return;
    }
  }

  if (dividerList->GetCount() > 0) {
    if (!dividerLbtOnElement) PrepareDividerDragStart();
    VoPanelControlElement* d = dividerLbtOnElement;
    if (d && dividerLimits) {
      if (!d->isHidden() && shadowDivider->GetHWND()) {
        const RECT& lim = *dividerLimits;
        int minX = window.left + lim.left - drawLeft;
        int maxX = window.left + lim.right - d->GetWidth() - drawLeft;
        int minY = window.top + lim.top - drawTop;
        int maxY = window.top + lim.bottom - d->GetHeight() - drawTop;
        int x = s.x < minX ? minX : std::min((int)s.x, maxX);
        int y = s.y < minY ? minY : std::min((int)s.y, maxY);
        shadowDivider->Move(x, y, d->GetWidth(), d->GetHeight(), 1);
        Hide(dragArea);
      }
      return;
    }
  }

  if (IsDraggingElement()) return;

  // The rubber band from the press to the pointer, kept 5 pixels off the pointer so that the
  // band never lies under it.
  if (dragArea->GetHWND()) {
    POINT d = dragStartScreen;
    if (d.x < s.x && d.y < s.y) {
      dragArea->Move(d.x, d.y, s.x - d.x - 5, s.y - d.y - 5, 1);
    } else if (d.x > s.x && d.y < s.y) {
      dragArea->Move(s.x + 5, d.y, d.x - s.x, s.y - d.y - 5, 1);
    } else if (d.x < s.x && d.y > s.y) {
      dragArea->Move(d.x, s.y + 5, s.x - d.x - 5, d.y - s.y, 1);
    } else if (d.x > s.x && d.y > s.y) {
      dragArea->Move(s.x + 5, s.y + 5, d.x - s.x, d.y - s.y, 1);
    }
  }
  AutoScroll(hwnd, s);
}

void VoCanpusPanelXArea::AutoScroll(HWND hwnd, POINT s) {
  if (!dragArea->GetHWND() || (dragArea->GetWidth() <= 0 && dragArea->GetHeight() <= 0)) return;
  RECT window;
  GetWindowRect(hwnd, &window);
  if (s.x >= window.right) {
    StepBar(horizonBar, false, true);
  } else if (s.x < window.left) {
    StepBar(horizonBar, false, false);
  }
  if (s.y >= window.bottom) {
    StepBar(verticalBar, true, true);
  } else if (s.y < window.top) {
    StepBar(verticalBar, true, false);
  }
}

int VoCanpusPanelXArea::RenewResizeFixLb(HWND hwnd, UINT, LPARAM) {
  int ended = 0;
  if (columnResizeArmed && resizeColumnWidth != 0) {
    SetCursor(arrowCursor);
    // The parent reads the element and the width while it handles the command.
    SendMessageA(GetParent(hwnd), WM_COMMAND, kVoAreaColumnResized, (LPARAM)this);
    resizeColumnWidth = 0;
    resizeColumnElement = nullptr;
    columnResizeArmed = 0;
    ended = 1;
  } else if (rowResizeArmed && resizeRowHeight != 0) {
    SetCursor(arrowCursor);
    SendMessageA(GetParent(hwnd), WM_COMMAND, kVoAreaRowResized, (LPARAM)this);
    resizeRowHeight = 0;
    resizeRowElement = nullptr;
    rowResizeArmed = 0;
    ended = 1;
  }
  if (!ended || !IsWindow(hwnd)) return ended;
  Hide(dragLine);
  Hide(setsumeiArea);
  Draw();
  InvalidateRect(hwnd, nullptr, FALSE);
  return 1;
}

VoPanelControlElement* VoCanpusPanelXArea::DropPicture() {
  VoPanelControlElement* g = gazouLbtOnElement;
  if (!g) return nullptr;
  gazouLbtOnElement = nullptr;
  POINT corner = {g->GetLeft() - g->GetDrawLeft(), g->GetTop() - g->GetDrawTop()};
  VoPanelControlElement* under = mouseCheckList->GetPointElement(corner);
  if (!under) return nullptr;
  if (gPictureLeftTop) gPictureLeftTop(g, under);
  return under;
}

int VoCanpusPanelXArea::OnLButtonUp(HWND hwnd, WPARAM, LPARAM lParam) {
  ReleaseCapture();
  if (RenewResizeFixLb(hwnd, WM_LBUTTONUP, lParam)) return 1;
  // A resize press released without a move changed nothing; the press started no selection
  // either, so none is made from an older start point.
  if (columnResizeArmed || rowResizeArmed) {
    Hide(dragLine);
    return 1;
  }
  DropPicture();
  if (dividerLbtOnElement) {
    VoPanelControlElement* d = dividerLbtOnElement;
    dividerLbtOnElement = nullptr;
    dividerLimits = nullptr;
    Hide(shadowDivider);
    SendMessageA(GetParent(hwnd), WM_COMMAND, kVoAreaDividerMoved, (LPARAM)d);
    if (!IsWindow(hwnd)) return 1;
  }
  DragAndRenewSelectionList(hwnd);
  DragAndRenewFocus(hwnd);
  return 1;
}
