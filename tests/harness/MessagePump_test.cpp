// The pumps dispatch what arrives while they wait, keep their time-outs, and leave a WM_QUIT
// they meet for the caller.
#include "base/VoCompat.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <atomic>
#include <thread>

namespace MessagePump_test {

TEST(MessagePump, PumpUntilTimesOutWhenThePredicateNeverHolds) {
  DWORD start = GetTickCount();
  EXPECT_FALSE(PumpUntil([] { return false; }, 150));
  DWORD elapsed = GetTickCount() - start;
  // The lower bound leaves 10 ms for the coarse steps of GetTickCount below the 150 ms asked for.
  // The upper bound shows that the pump returns at its time-out rather than waiting on.
  EXPECT_GE(elapsed, 140u);
  EXPECT_LT(elapsed, 1000u);
}

TEST(MessagePump, PumpUntilWakesForAMessagePostedByAnotherThread) {
  RecordingWindow rec;
  HWND hwnd = rec.hwnd();
  std::thread worker([hwnd] {
    Sleep(50);
    PostMessageA(hwnd, WM_COMMAND, 9, 0);
  });
  DWORD start = GetTickCount();
  EXPECT_TRUE(PumpUntil([&] { return rec.FindCommand(9) != nullptr; }, 5000));
  // Far below the 5000 ms allowed: the pump must wake when the post arrives after about 50 ms, not
  // at its time-out.
  EXPECT_LT(GetTickCount() - start, 2000u);
  worker.join();
}

TEST(MessagePump, PumpMessagesRunsThreadTimers) {
  static std::atomic<int> fired{0};
  fired = 0;
  // A timer with no window arrives in the thread's queue and runs its callback only when the pump
  // dispatches it. The counter is static so that a lambda without captures, and so convertible to
  // TIMERPROC, can reach it.
  UINT_PTR id = SetTimer(nullptr, 0, 10, [](HWND, UINT, UINT_PTR, DWORD) { ++fired; });
  PumpMessages(200);
  KillTimer(nullptr, id);
  EXPECT_GT(fired.load(), 0);
}

TEST(MessagePump, LeavesQuitForTheCaller) {
  RecordingWindow rec;
  PostMessageA(rec.hwnd(), WM_COMMAND, 3, 0);
  PostQuitMessage(7);
  PumpMessages(50);
  EXPECT_NE(rec.FindCommand(3), nullptr);
  MSG msg;
  // PostQuitMessage was called after the post, so the command was dispatched first, and the quit
  // is still queued with its code 7.
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 7u);
}

}  // namespace MessagePump_test
