#include "base/VoCompat.h"
#include "graph/GraphMouseLoop.h"

namespace {
// How long the step looks ahead. A pointer that came to rest sends nothing more, and a wait
// without end would leave the last place without its read-out and hold every caller of the
// handler until some unrelated message came.
const DWORD kLookAheadMs = 100;
}  // namespace

GraphMouseLoopResult GraphTakeNextMouseMove(HWND hwnd) {
  DWORD woke = MsgWaitForMultipleObjectsEx(0, nullptr, kLookAheadMs, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  MSG msg;
  if (woke == WAIT_TIMEOUT || !PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    // Nothing queued (or only sent messages, handled by the look): the pointer rests here.
    return IsWindow(hwnd) ? kGraphMouseGoOn : kGraphMouseGone;
  }
  if (msg.message == WM_QUIT) {
    // The quit message left the queue here: put it back for the loop that ends the program.
    PostQuitMessage((int)msg.wParam);
    ReleaseCapture();
    return IsWindow(hwnd) ? kGraphMouseStop : kGraphMouseGone;
  }
  if (msg.message == WM_MOUSEMOVE && msg.hwnd == hwnd) return kGraphMouseGoOn;
  TranslateMessage(&msg);
  DispatchMessageA(&msg);
  if (!IsWindow(hwnd)) return kGraphMouseGone;
  ReleaseCapture();
  return kGraphMouseStop;
}
