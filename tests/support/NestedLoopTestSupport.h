// Checks shared by the controls that track the mouse in a loop of their own: a quit request
// that arrives in the loop must reach the program's loop, and a handler that destroys the
// control (and deletes its object) must end the loop at once.
#pragma once
#include "base/VoCompat.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <functional>

namespace looptest {
const UINT kDestroyNow = WM_APP + 41;
const UINT kSentinel = WM_APP + 42;

// Starts the loop with a WM_MOUSEMOVE sent to hwnd while a quit request waits in the queue.
inline void ExpectQuitKept(HWND hwnd) {
  PostQuitMessage(7);
  SendMessageA(hwnd, WM_MOUSEMOVE, 0, 0);
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.wParam, (WPARAM)7);
  EXPECT_NE(GetCapture(), hwnd);
}

// Starts the loop while a message waits whose handler runs destroy; a second message posted
// after it must still be waiting when the loop has returned.
inline void ExpectLoopEndsWhenDestroyed(HWND hwnd, const std::function<void()>& destroy) {
  RecordingWindow helper(500, 500, 40, 40);
  helper.SetHandler([&](HWND, UINT msg, WPARAM, LPARAM, LRESULT* result) {
    if (msg != kDestroyNow) return false;
    destroy();
    *result = 0;
    return true;
  });
  PostMessageA(helper.hwnd(), kDestroyNow, 0, 0);
  PostMessageA(helper.hwnd(), kSentinel, 0, 0);
  SendMessageA(hwnd, WM_MOUSEMOVE, 0, 0);
  EXPECT_FALSE(IsWindow(hwnd));
  MSG msg;
  EXPECT_TRUE(PeekMessageA(&msg, helper.hwnd(), kSentinel, kSentinel, PM_REMOVE));
  EXPECT_EQ(GetCapture(), nullptr);
}
}  // namespace looptest
