// A control with an explanation balloon in a recording parent, and the hover scripts the input
// tests of such controls share: the balloon's wait, place and closing come from the one
// balloon every such control carries, so each control's test keeps only what differs (its
// size, what a click or a drag does). Every script sits under a hang guard, as the hover loop
// reads the thread's messages itself.
#pragma once
#include "base/VoCompat.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <atomic>
#include "HangGuard.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "frame/Popupable.h"
#include "frame/VoSetsumeiPopup.h"

namespace hover_balloon {

const DWORD kGuardMs = 30000;
const int kBalloonWidth = 100;
const int kBalloonHeight = 30;

// Runs a script under its guard; a failure of either ends the calling test (wrap the call in
// ASSERT_NO_FATAL_FAILURE). pumpMs lets what the loop posted last arrive before the checks.
inline void RunGuarded(InputDriver& input, HangGuard& guard, DWORD runMs, DWORD pumpMs = 50) {
  ASSERT_TRUE(input.Run(runMs)) << input.error();
  if (pumpMs) PumpMessages(pumpMs);
  guard.Disarm();
  ASSERT_FALSE(guard.fired());
}

// The control low enough in its parent for the balloon to open above it.
template <class Control>
struct Rig {
  Rig(int parentWidth, char* caption, int width, int height, char* explanation)
      : parent(40, 300, parentWidth, 200), control(caption, 20, 120, width, height), width(width) {
    SetCursorPos(0, 0);
    parent.Record(WM_COMMAND);
    control.SetPopWidth(kBalloonWidth);
    control.SetPopHeight(kBalloonHeight);
    control.SetPopupStr(explanation);
    control.Show(parent.hwnd(), 5);
    balloon = control.GetSetsumeiPopup()->GetHWND();
  }
  ~Rig() { DestroyWindow(control.GetHWND()); }
  // Read from the driver thread: the window server keeps the balloon's rectangle.
  RECT BalloonRect() const {
    RECT r = {0, 0, 0, 0};
    GetWindowRect(balloon, &r);
    return r;
  }
  int BalloonWidth() const {
    RECT r = BalloonRect();
    return r.right - r.left;
  }
  bool Captured() { return ThreadInputState(uiThread).hwndCapture == control.GetHWND(); }
  // The first moves inside start the hover loop, which takes the mouse.
  InputDriver& Enter(InputDriver& input) {
    return input.MoveTo(10, 10).MoveTo(12, 12).WaitUntil([this] { return Captured(); }, 3000);
  }
  // Keeps the widest the balloon gets in the next ms into widest; the clock starts when the
  // driver reaches this step, not when the script is written.
  InputDriver& WatchWidest(InputDriver& input, DWORD ms) {
    return input.WaitUntil(
        [this, ms] {
          if (!watchFrom) watchFrom = GetTickCount();
          widest = std::max(widest.load(), BalloonWidth());
          return GetTickCount() - watchFrom > ms;
        },
        4000);
  }

  // Rests on the control (small moves to rest1 and rest2 must not restart the wait), lets the
  // balloon open and leaves to away; checks the wait, the balloon's place beside the control
  // and that everything is closed and let go afterwards.
  void OpensAfterTheWaitAndClosesAfterLeaving(POINT rest1, POINT rest2, POINT away) {
    ASSERT_NE(balloon, nullptr);
    std::atomic<DWORD> entered{0}, opened{0};
    std::atomic<int> widthBeforeWait{-1};
    std::atomic<DWORD> checkedBeforeWait{0};
    std::atomic<LONG> openLeft{0}, openTop{0};
    HangGuard guard("hover loop", kGuardMs);
    InputDriver input(control.GetHWND());
    input.StepGap(40);
    Enter(input);
    input.WaitUntil([&] {
      entered = GetTickCount();
      return true;
    });
    input.MoveTo(rest1.x, rest1.y).Pause(500).MoveTo(rest2.x, rest2.y).Pause(800);
    input.WaitUntil([&] {
      widthBeforeWait = BalloonWidth();
      checkedBeforeWait = GetTickCount();
      return true;
    });
    input.WaitUntil(
        [&] {
          if (BalloonWidth() != kBalloonWidth) return false;
          opened = GetTickCount();
          RECT r = BalloonRect();
          openLeft = r.left;
          openTop = r.top;
          return true;
        },
        6000);
    input.MoveTo(away.x, away.y).WaitUntil([&] { return BalloonWidth() == 0; }, 3000);
    ASSERT_NO_FATAL_FAILURE(RunGuarded(input, guard, 20000));

    // Closed 1.3 s after entering; on a loaded machine the driver's pauses can run past the
    // wait, and then the balloon may rightly be open already.
    if (checkedBeforeWait - entered < (DWORD)Popupable::kShowDelay - 100) EXPECT_EQ(widthBeforeWait, 0);
    // The wait is 2 s from the first move inside (timers may fire a tick late, never early).
    DWORD waited = opened - entered;
    EXPECT_GE(waited, (DWORD)Popupable::kShowDelay - 100) << waited;
    EXPECT_LE(waited, (DWORD)Popupable::kShowDelay + 1500) << waited;
    POINT origin = {0, 0};
    ClientToScreen(control.GetHWND(), &origin);
    EXPECT_EQ(openLeft, origin.x + width + 5);
    EXPECT_EQ(openTop, origin.y - kBalloonHeight - 5);
    EXPECT_EQ(control.IsVisiblePopup(), 0);
    EXPECT_EQ(control.isMouseOver(), 0);
    EXPECT_EQ(GetCapture(), nullptr);
  }

  // Leaves to away well before the wait is over and watches past the moment the balloon
  // would have opened.
  void ShortHoverNeverOpens(POINT away) {
    HangGuard guard("hover loop", kGuardMs);
    InputDriver input(control.GetHWND());
    input.StepGap(40);
    Enter(input);
    input.Pause(800).MoveTo(away.x, away.y).WaitUntil([this] { return !Captured(); }, 3000);
    WatchWidest(input, 2000);
    ASSERT_NO_FATAL_FAILURE(RunGuarded(input, guard, 20000, 0));

    EXPECT_EQ(widest, 0);
    EXPECT_EQ(control.IsVisiblePopup(), 0);
  }

  // Clicks during the hover and leaves to away; the pointer is gone, so nothing may open
  // later. What the click did is the caller's to check.
  void ClickWhileHoveringThenLeave(POINT away) {
    HangGuard guard("hover loop", kGuardMs);
    InputDriver input(control.GetHWND());
    input.StepGap(60);
    Enter(input);
    input.LeftDown().LeftUp().MoveTo(14, 12).MoveTo(away.x, away.y);
    WatchWidest(input, 2500);
    ASSERT_NO_FATAL_FAILURE(RunGuarded(input, guard, 20000));
  }

  // After a click the control no longer holds the mouse; the hover must take it back, or a
  // pointer leaving for another program's window (at offThread, where no window of this
  // thread lies) is never seen and the pending balloon opens anyway. Coming back to away ends
  // a hover still running, so that the test goes on.
  void AfterAClickLeavingForAnotherWindowStillEndsTheHover(POINT offThread, POINT away) {
    ASSERT_EQ(WindowFromPoint(POINT{40 + 20 + offThread.x, 300 + 120 + offThread.y}) == parent.hwnd(), false);
    HangGuard guard("hover loop", kGuardMs);
    InputDriver input(control.GetHWND());
    input.StepGap(60);
    Enter(input);
    input.LeftDown().LeftUp().MoveTo(14, 12).MoveTo(16, 12).MoveTo(offThread.x, offThread.y);
    WatchWidest(input, 2500);
    input.MoveTo(away.x, away.y).MoveTo(away.x + 5, away.y);
    ASSERT_NO_FATAL_FAILURE(RunGuarded(input, guard, 20000));

    EXPECT_EQ(widest, 0);
    EXPECT_EQ(control.IsVisiblePopup(), 0);
    EXPECT_EQ(control.isMouseOver(), 0);
  }

  RecordingWindow parent;
  Control control;
  int width;
  HWND balloon = nullptr;
  DWORD uiThread = GetCurrentThreadId();
  // Written by WatchWidest on the driver thread.
  std::atomic<int> widest{0};
  DWORD watchFrom = 0;
};

}  // namespace hover_balloon
