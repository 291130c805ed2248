// Control state base: press, release, hover tracking and state-coloured erasing.
#include "base/VoCompat.h"
#include "window/VoStateControl.h"
#include "gdi/VoEraseFill.h"
#include "window/VoCaptureLoop.h"

// Every state flag starts at 0 and the listener at null, so a new control erases in the default
// colour until a handler or SetInitSelect changes a flag.
VoStateControl::VoStateControl(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height),
      select(0),
      mouseOver(0),
      onLbtDown(0),
      focus(0),
      listener(nullptr),
      initSelect(0) {}

VoStateControl::~VoStateControl() {}

int VoStateControl::isFocus() { return focus; }
void VoStateControl::isFocus(int v) { focus = v; }
int VoStateControl::isOnLbtDown() { return onLbtDown; }

// Besides storing the flag, this repaints with erase so that OnEraseBkgnd picks the new
// StateColor; while no window exists (hWnd null) it only stores.
void VoStateControl::isOnLbtDown(int v) {
  onLbtDown = v;
  if (hWnd) InvalidateRect(hWnd, nullptr, TRUE);
}

int VoStateControl::isSelect() { return select; }

void VoStateControl::isSelect(int v) {
  select = v;
  if (hWnd) InvalidateRect(hWnd, nullptr, TRUE);
}

// Because isSelect(int) is virtual, a derived override also runs for the initial value.
void VoStateControl::SetInitSelect(int v) {
  initSelect = v;
  isSelect(v);
}

int VoStateControl::GetInitSelect() { return initSelect; }
int VoStateControl::isMouseOver() { return mouseOver; }
void VoStateControl::isMouseOver(int v) { mouseOver = v; }

// The order of the tests sets the priority: disabled outranks pressed, which outranks selected,
// which outranks hover. A control that is both selected and hovered gets the select colour; a
// disabled control keeps the disabled colour even while selected.
COLORREF VoStateControl::StateColor() {
  if (!isEnable()) return backGroundC->GetEnableCr();
  if (isOnLbtDown()) return backGroundC->GetOnLbtDownCr();
  if (isSelect()) return backGroundC->GetSelectCr();
  if (isMouseOver()) return backGroundC->GetOverCr();
  return backGroundC->GetDefCr();
}

int VoStateControl::OnEraseBkgnd(HWND hwnd, WPARAM wParam, LPARAM) {
  return VoFillEraseArea(hwnd, (HDC)wParam, StateColor());
}

// A disabled control takes the press without capturing. Capture makes the matching button-up come
// here even when the cursor is released outside the control.
int VoStateControl::OnLButtonDown(HWND hwnd, WPARAM, LPARAM) {
  if (!isEnable()) return 1;
  SetCapture(hwnd);
  SetFocus(hwnd);
  isOnLbtDown(1);
  InvalidateRect(hwnd, nullptr, TRUE);
  return 1;
}

// onLbtDown is cleared directly, not through its setter, so no repaint happens yet; the single
// repaint comes at the end, after the reports.
int VoStateControl::OnLButtonUp(HWND hwnd, WPARAM, LPARAM) {
  if (!isEnable()) return 1;
  ReleaseCapture();
  onLbtDown = 0;
  POINT pt;
  GetCursorPos(&pt);
  ScreenToClient(hwnd, &pt);
  // The bounds are strict, so the edge row and column count as outside. With width 80, only x from
  // 1 to 79 toggles. A release outside only drops the pressed look: no toggle and no report.
  if (pt.y > 0 && pt.y < height && pt.x > 0 && pt.x < width) {
    isSelect(!isSelect());
    // wParam carries the control's ID, taken from the low word of hMenu, with notification code 0;
    // the parent always hears first and the listener second.
    WPARAM command = (WPARAM)LOWORD((UINT_PTR)hMenu);
    SendMessageA(GetParent(hwnd), WM_COMMAND, command, (LPARAM)hwnd);
    // The parent may have destroyed the control in its handler.
    if (listener && IsWindow(hwnd) && listener->GetHWND()) {
      SendMessageA(listener->GetHWND(), WM_COMMAND, command, (LPARAM)hwnd);
    }
  }
  // This guard repaints only if the control survived the handlers of both reports.
  if (IsWindow(hwnd)) InvalidateRect(hwnd, nullptr, TRUE);
  return 1;
}

// The local loop keeps the capture and ends on one of four conditions: VoHoverLoopNext gives up, a
// dispatched message asks to stop, the left button is down, or the cursor leaves. previous starts
// from the stored flag, so a repaint happens only when the hover state really changes.
int VoStateControl::OnMouseMove(HWND hwnd, WPARAM, LPARAM) {
  int previous = isMouseOver();
  SetCapture(hwnd);
  MSG msg;
  for (;;) {
    if (!VoHoverLoopNext(hwnd, &msg)) return 1;
    if (msg.message != WM_MOUSEMOVE) {
      if (!VoCaptureLoopDispatch(hwnd, &msg)) return 1;
      continue;
    }
    // While dragging with the button held, the hover flag is dropped without a repaint; the
    // pressed state decides the look.
    if (msg.wParam & MK_LBUTTON) {
      isMouseOver(0);
      return 1;
    }
    POINT pt;
    GetCursorPos(&pt);
    ScreenToClient(hwnd, &pt);
    if (height < 0) return 1;
    // Unlike the release test, the edges count as inside here. Staying inside keeps looping;
    // leaving repaints if needed and gives up the capture.
    if (pt.y >= 0 && pt.y <= height && pt.x >= 0 && pt.x <= width) {
      isMouseOver(1);
      if (isMouseOver() != previous) {
        InvalidateRect(hwnd, nullptr, TRUE);
        previous = isMouseOver();
      }
      continue;
    }
    isMouseOver(0);
    if (isMouseOver() != previous) InvalidateRect(hwnd, nullptr, TRUE);
    ReleaseCapture();
    return 1;
  }
}
