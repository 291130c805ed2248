#include "base/VoCompat.h"
#include "graph/GraphMouseLoop.h"

GraphMouseLoopResult GraphTakeNextMouseMove(HWND hwnd) {
  MSG msg;
  BOOL got = GetMessageA(&msg, nullptr, 0, 0);
  if (got == 0 || got == -1) {
    // The quit message left the queue here: put it back for the loop that ends the program.
    if (got == 0) PostQuitMessage((int)msg.wParam);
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
