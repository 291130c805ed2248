// The shape every main window opens with, whatever the screen: a pop-up without a caption at
// (100, 100), 1000 by 700. The programs move it to the saved rectangle themselves later.
#pragma once
#include "base/VoCompat.h"
#include <gtest/gtest.h>

// A main window's style (a pop-up without a caption) and its screen rectangle.
inline testing::AssertionResult IsMainWindowAt(HWND hwnd, const RECT& expected) {
  LONG style = GetWindowLongA(hwnd, GWL_STYLE);
  RECT r;
  if (!GetWindowRect(hwnd, &r)) return testing::AssertionFailure() << "no window";
  if (!(style & WS_POPUP) || (style & WS_CAPTION)) return testing::AssertionFailure() << "style " << std::hex << style;
  if (!EqualRect(&r, &expected)) {
    return testing::AssertionFailure() << "rectangle " << r.left << "," << r.top << " " << r.right - r.left << "x"
                                       << r.bottom - r.top << ", not " << expected.left << "," << expected.top << " "
                                       << expected.right - expected.left << "x" << expected.bottom - expected.top;
  }
  return testing::AssertionSuccess();
}

inline testing::AssertionResult IsFreshMainWindow(HWND hwnd) { return IsMainWindowAt(hwnd, RECT{100, 100, 1100, 800}); }
