// For drags that move the window under the pointer: script points given as client points of a
// tiny window at the screen origin are screen coordinates that stay put while the dragged
// window moves. And the window rectangle on screen, which such tests compare.
#pragma once
#include "base/VoCompat.h"
#include "RecordingWindow.h"

struct ScreenAnchor {
  RecordingWindow window{0, 0, 4, 4, WS_POPUP | WS_VISIBLE};
};

inline RECT WindowRect(HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  return r;
}
