// The shared steps of the controls' capture loops; see the header.
#include "base/VoCompat.h"
#include "window/VoCaptureLoop.h"

bool VoCaptureLoopNext(HWND hwnd, MSG* msg) {
  BOOL got = GetMessageA(msg, nullptr, 0, 0);
  if (got > 0) return true;
  if (got == 0) PostQuitMessage((int)msg->wParam);
  if (IsWindow(hwnd) && GetCapture() == hwnd) ReleaseCapture();
  return false;
}

bool VoCaptureLoopDispatch(HWND hwnd, const MSG* msg) {
  TranslateMessage(msg);
  DispatchMessageA(msg);
  return IsWindow(hwnd) != FALSE;
}

namespace {
// Long enough to stay out of the way of real moves, short enough not to be seen.
const DWORD kHoverIdleMs = 100;

// With covered, a point inside that another top-level window covers counts as outside: the
// pointer is on that window.
bool PointerOutside(HWND hwnd, POINT* client, bool covered) {
  POINT screen;
  if (!GetCursorPos(&screen)) return false;
  *client = screen;
  if (!ScreenToClient(hwnd, client)) return false;
  RECT area;
  if (!GetClientRect(hwnd, &area)) return false;
  // Edges count as inside, as in the loops' own tests.
  if (client->x < 0 || client->x > area.right || client->y < 0 || client->y > area.bottom) return true;
  return covered && VoPointerOnOtherWindow(hwnd, screen);
}

WPARAM MouseKeyState() {
  WPARAM keys = 0;
  if (GetKeyState(VK_LBUTTON) < 0) keys |= MK_LBUTTON;
  if (GetKeyState(VK_RBUTTON) < 0) keys |= MK_RBUTTON;
  if (GetKeyState(VK_MBUTTON) < 0) keys |= MK_MBUTTON;
  if (GetKeyState(VK_SHIFT) < 0) keys |= MK_SHIFT;
  if (GetKeyState(VK_CONTROL) < 0) keys |= MK_CONTROL;
  return keys;
}

bool IsPress(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_XBUTTONDOWN:
    case WM_XBUTTONDBLCLK: {
      return true;
    }
    default: {
      return false;
    }
  }
}

// The keys of a press as they stood just before it: without the button it brings down.
WPARAM KeysBefore(const MSG& press) {
  WPARAM keys = LOWORD(press.wParam);
  switch (press.message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      return keys & ~(WPARAM)MK_LBUTTON;
    }
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK: {
      return keys & ~(WPARAM)MK_RBUTTON;
    }
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK: {
      return keys & ~(WPARAM)MK_MBUTTON;
    }
    default: {
      return keys & ~(WPARAM)(HIWORD(press.wParam) == XBUTTON1 ? MK_XBUTTON1 : MK_XBUTTON2);
    }
  }
}

// The move at a press's point, with the keys as they were before it: given to a hover loop in
// place of a press that goes elsewhere, it ends the loop as the pointer leaving does.
void MoveAtPress(HWND hwnd, const MSG& press, MSG* msg) {
  ZeroMemory(msg, sizeof(*msg));
  msg->hwnd = hwnd;
  msg->message = WM_MOUSEMOVE;
  msg->wParam = KeysBefore(press);
  msg->lParam = press.lParam;
  msg->time = press.time;
  msg->pt = press.pt;
}

// A press that the capture brought to hwnd although the pointer is off it: a quick hand's move
// and press (a tap) wait in the queue together, and a loop that holds the mouse while the
// pointer rests takes them both. The capture is let go while the press is still queued, so that
// it goes where the pointer is, as it would have without the capture; the loop gets the move
// that ends it first. Windows hit-test a queued press when it is read, not when it was made.
// Returns true with that move in msg; false when the next message is no such press, or when
// the press lies on another top-level window over hwnd (the loop then reads it as that
// window's: a made-up move inside hwnd would not end every loop, and one that took the capture
// again would take the press again).
bool PressElsewhere(HWND hwnd, MSG* msg) {
  MSG next;
  if (!PeekMessageA(&next, nullptr, 0, 0, PM_NOREMOVE)) return false;
  if (next.hwnd != hwnd || !IsPress(next.message) || GetCapture() != hwnd) return false;
  POINT client = {GET_X_LPARAM(next.lParam), GET_Y_LPARAM(next.lParam)};
  RECT area;
  if (!GetClientRect(hwnd, &area)) return false;
  // Edges count as inside, as in the loops' own tests.
  bool outside = client.x < 0 || client.x > area.right || client.y < 0 || client.y > area.bottom;
  if (!outside && !VoPointerOnOtherWindow(hwnd, next.pt)) return false;
  ReleaseCapture();
  if (!outside) return false;
  MoveAtPress(hwnd, next, msg);
  return true;
}

// Whether a press may be handed to under: it and every window it lies in are enabled. A window
// disabled under a modal box takes no input, and its children, which stay enabled themselves,
// take none either; a press posted to one would reach it all the same.
bool TakesPress(HWND under) {
  HWND top = GetAncestor(under, GA_ROOT);
  for (HWND w = under; w != nullptr; w = GetAncestor(w, GA_PARENT)) {
    if (!IsWindowEnabled(w)) return false;
    if (w == top) return true;
  }
  return false;
}

// A press that came for hwnd through the capture, with the pointer off it, after the look
// above: the tap's press was queued between that look and the read that took it (a loaded
// machine, or the hand's input thread held up between the move and the press). It can no
// longer go where the pointer is by itself, so it is posted to this thread's window under its
// point, as it would have gone there, and the loop gets the move that ends it. Posted messages
// are read before input, so the release that follows comes after it. True with that move in
// msg; false (msg untouched) when the press is no such press or lies on no window of ours that
// takes input.
bool HandOnPress(HWND hwnd, MSG* msg) {
  if (msg->hwnd != hwnd || !IsPress(msg->message) || GetCapture() != hwnd) return false;
  POINT client = {GET_X_LPARAM(msg->lParam), GET_Y_LPARAM(msg->lParam)};
  RECT area;
  if (!GetClientRect(hwnd, &area)) return false;
  if (client.x >= 0 && client.x <= area.right && client.y >= 0 && client.y <= area.bottom) return false;
  HWND under = WindowFromPoint(msg->pt);
  if (under == nullptr || under == hwnd || GetWindowThreadProcessId(under, nullptr) != GetCurrentThreadId() ||
      !TakesPress(under)) {
    return false;
  }
  POINT at = msg->pt;
  RECT underArea;
  if (!ScreenToClient(under, &at) || !GetClientRect(under, &underArea)) return false;
  // A press on a frame or a scroll bar would need its hit test; it stays the loop's, as before.
  if (at.x < 0 || at.x >= underArea.right || at.y < 0 || at.y >= underArea.bottom) return false;
  ReleaseCapture();
  PostMessageA(under, msg->message, msg->wParam, MAKELPARAM((WORD)(SHORT)at.x, (WORD)(SHORT)at.y));
  const MSG press = *msg;
  MoveAtPress(hwnd, press, msg);
  return true;
}

// Without idle, the loop waits for as long as the pointer stays inside; with it, it gives up.
bool HoverNext(HWND hwnd, MSG* msg, bool* idle) {
  if (idle) *idle = false;
  for (;;) {
    if (PressElsewhere(hwnd, msg)) return true;
    if (PeekMessageA(msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg->message != WM_QUIT) {
        HandOnPress(hwnd, msg);
        return true;
      }
      PostQuitMessage((int)msg->wParam);
      if (IsWindow(hwnd) && GetCapture() == hwnd) ReleaseCapture();
      return false;
    }
    DWORD rc = MsgWaitForMultipleObjectsEx(0, nullptr, kHoverIdleMs, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (rc == WAIT_FAILED) return VoCaptureLoopNext(hwnd, msg);
    if (rc != WAIT_TIMEOUT) continue;
    POINT client;
    if (!IsWindow(hwnd)) continue;
    // A loop that may go idle would keep the capture under a window laid over hwnd: it is
    // given the move that ends it instead.
    if (!PointerOutside(hwnd, &client, idle != nullptr)) {
      if (!idle) continue;
      *idle = true;
      return false;
    }
    ZeroMemory(msg, sizeof(*msg));
    msg->hwnd = hwnd;
    msg->message = WM_MOUSEMOVE;
    msg->wParam = MouseKeyState();
    msg->lParam = MAKELPARAM((WORD)(SHORT)client.x, (WORD)(SHORT)client.y);
    msg->time = GetTickCount();
    GetCursorPos(&msg->pt);
    return true;
  }
}
}  // namespace

bool VoPointerOnOtherWindow(HWND hwnd, POINT screen) {
  HWND under = WindowFromPoint(screen);
  if (!under) return false;
  return GetAncestor(under, GA_ROOT) != GetAncestor(hwnd, GA_ROOT);
}

bool VoHoverLoopNext(HWND hwnd, MSG* msg) { return HoverNext(hwnd, msg, nullptr); }

bool VoHoverLoopNextOrIdle(HWND hwnd, MSG* msg, bool* idle) { return HoverNext(hwnd, msg, idle); }
