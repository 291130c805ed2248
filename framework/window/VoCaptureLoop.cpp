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

// Without idle, the loop waits for as long as the pointer stays inside; with it, it gives up.
bool HoverNext(HWND hwnd, MSG* msg, bool* idle) {
  if (idle) *idle = false;
  for (;;) {
    if (PeekMessageA(msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg->message != WM_QUIT) return true;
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
