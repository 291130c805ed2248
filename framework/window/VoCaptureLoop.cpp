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
