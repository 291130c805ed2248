// The shape every main window opens with, whatever the screen: a pop-up without a caption at
// (100, 100), 1000 by 700. The programs move it to the saved rectangle themselves later.
#pragma once
#include "base/VoCompat.h"
#include <gtest/gtest.h>

inline testing::AssertionResult IsFreshMainWindow(HWND hwnd) {
  LONG style = GetWindowLongA(hwnd, GWL_STYLE);
  RECT r;
  if (!GetWindowRect(hwnd, &r)) return testing::AssertionFailure() << "no window";
  if (!(style & WS_POPUP) || (style & WS_CAPTION)) return testing::AssertionFailure() << "style " << std::hex << style;
  if (r.left != 100 || r.top != 100 || r.right - r.left != 1000 || r.bottom - r.top != 700) {
    return testing::AssertionFailure() << "rectangle " << r.left << "," << r.top << " " << r.right - r.left << "x"
                                       << r.bottom - r.top;
  }
  return testing::AssertionSuccess();
}
