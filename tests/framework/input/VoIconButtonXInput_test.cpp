// Hover balloons of the icon buttons under the real mouse: the balloon opens beside the button
// only after the pointer has rested on it for the balloon's wait, never after a shorter hover,
// and closes once the pointer has left; a drag that leaves with the left button held keeps
// the mouse with the button. Every run sits under a hang guard, as the hover loop reads the
// thread's messages itself.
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
#include "input/VoIconButtonX.h"

namespace {
char kEmpty[] = "";
char kExplanation[] = "表示を更新します";

const DWORD kGuardMs = 30000;
const int kBalloonWidth = 100;
const int kBalloonHeight = 30;
// Outside the button but over its parent, so the moves there reach this thread even when no
// window holds the mouse, and a hover loop still waiting for a move ends.
const POINT kAway = {150, 10};

// A 40 x 40 button low enough in its parent for the balloon to open above it.
struct BalloonFixture {
  BalloonFixture() : parent(40, 300, 300, 200), button(kEmpty, 20, 120, 40, 40) {
    SetCursorPos(0, 0);
    parent.Record(WM_COMMAND);
    button.SetPopWidth(kBalloonWidth);
    button.SetPopHeight(kBalloonHeight);
    button.SetPopupStr(kExplanation);
    button.Show(parent.hwnd(), 5);
    balloon = button.GetSetsumeiPopup()->GetHWND();
  }
  ~BalloonFixture() { DestroyWindow(button.GetHWND()); }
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
  bool Captured() {
    GUITHREADINFO info = {sizeof(info)};
    return GetGUIThreadInfo(uiThread, &info) && info.hwndCapture == button.GetHWND();
  }
  RecordingWindow parent;
  VoIconOverButtonX button;
  HWND balloon = nullptr;
  DWORD uiThread = GetCurrentThreadId();
};

TEST(VoIconOverButtonXInput, BalloonOpensAfterTheWaitAndClosesAfterLeaving) {
  BalloonFixture f;
  ASSERT_NE(f.balloon, nullptr);
  std::atomic<DWORD> entered{0}, opened{0};
  std::atomic<int> widthBeforeWait{-1};
  std::atomic<LONG> openLeft{0}, openTop{0};
  HangGuard guard("hover loop", kGuardMs);
  InputDriver input(f.button.GetHWND());
  input.StepGap(40);
  input.MoveTo(10, 10).MoveTo(12, 12).WaitUntil([&] { return f.Captured(); }, 3000);
  input.WaitUntil([&] {
    entered = GetTickCount();
    return true;
  });
  // Small moves inside do not restart the wait.
  input.MoveTo(20, 20).Pause(500).MoveTo(22, 22).Pause(800);
  input.WaitUntil([&] {
    widthBeforeWait = f.BalloonWidth();
    return true;
  });
  input.WaitUntil(
      [&] {
        if (f.BalloonWidth() != kBalloonWidth) return false;
        opened = GetTickCount();
        RECT r = f.BalloonRect();
        openLeft = r.left;
        openTop = r.top;
        return true;
      },
      6000);
  input.MoveTo(kAway.x, kAway.y).WaitUntil([&] { return f.BalloonWidth() == 0; }, 3000);
  ASSERT_TRUE(input.Run(20000)) << input.error();
  PumpMessages(50);
  guard.Disarm();
  ASSERT_FALSE(guard.fired());

  EXPECT_EQ(widthBeforeWait, 0);
  // The wait is 2 s from the first move inside; the first tick opens half, the rest follow
  // every 10 ms (timers may fire a tick late, never early).
  DWORD waited = opened - entered;
  EXPECT_GE(waited, (DWORD)Popupable::kShowDelay - 100) << waited;
  EXPECT_LE(waited, (DWORD)Popupable::kShowDelay + 1500) << waited;
  POINT origin = {0, 0};
  ClientToScreen(f.button.GetHWND(), &origin);
  EXPECT_EQ(openLeft, origin.x + 40 + 5);
  EXPECT_EQ(openTop, origin.y - kBalloonHeight - 5);
  EXPECT_EQ(f.button.IsVisiblePopup(), 0);
  EXPECT_EQ(f.button.isMouseOver(), 0);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(f.parent.Count(WM_COMMAND), 0);
}

TEST(VoIconOverButtonXInput, ShortHoverNeverOpensTheBalloon) {
  BalloonFixture f;
  std::atomic<int> widest{0};
  HangGuard guard("hover loop", kGuardMs);
  InputDriver input(f.button.GetHWND());
  input.StepGap(40);
  input.MoveTo(10, 10).MoveTo(12, 12).WaitUntil([&] { return f.Captured(); }, 3000);
  input.Pause(800).MoveTo(kAway.x, kAway.y).WaitUntil([&] { return !f.Captured(); }, 3000);
  // Watch past the moment the balloon would have opened.
  DWORD watchFrom = 0;
  input.WaitUntil(
      [&] {
        if (!watchFrom) watchFrom = GetTickCount();
        widest = std::max(widest.load(), f.BalloonWidth());
        return GetTickCount() - watchFrom > 2000;
      },
      4000);
  ASSERT_TRUE(input.Run(20000)) << input.error();
  guard.Disarm();
  ASSERT_FALSE(guard.fired());

  EXPECT_EQ(widest, 0);
  EXPECT_EQ(f.button.IsVisiblePopup(), 0);
}

TEST(VoIconOverButtonXInput, DragOutWithTheLeftButtonKeepsTheMouse) {
  BalloonFixture f;
  std::atomic<int> heldAfterLeaving{0};
  HangGuard guard("hover loop", kGuardMs);
  InputDriver input(f.button.GetHWND());
  input.StepGap(60);
  input.MoveTo(10, 10).MoveTo(12, 12).WaitUntil([&] { return f.Captured(); }, 3000);
  input.LeftDown().MoveTo(20, 20).MoveTo(kAway.x, kAway.y).Pause(200);
  input.WaitUntil([&] {
    heldAfterLeaving = f.Captured() ? 1 : 0;
    return true;
  });
  input.LeftUp().WaitUntil([&] { return !f.Captured(); }, 3000).MoveTo(kAway.x, kAway.y + 20);
  ASSERT_TRUE(input.Run(20000)) << input.error();
  PumpMessages(50);
  guard.Disarm();
  ASSERT_FALSE(guard.fired());

  EXPECT_EQ(heldAfterLeaving, 1);
  // Released outside: no click, and the button is up again.
  EXPECT_EQ(f.parent.Count(WM_COMMAND), 0) << f.parent.Dump();
  EXPECT_EQ(f.button.isSelect(), 0);
}
}  // namespace
