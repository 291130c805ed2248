// The hover balloon of the drop-down box with an explanation, under the real mouse: it opens
// beside the box only after the pointer has rested on it for the balloon's wait, never after a
// shorter hover, and closes once the pointer has left. A click during the hover (no list is
// attached, so it only marks the box selected) lets the hover end when the pointer leaves.
// Every run sits under a hang guard, as the hover loop reads the thread's messages itself.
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
#include "app/VoComboBoxX.h"

namespace {
char kCaption[] = "日足";
char kExplanation[] = "表示する期間を選びます";

const DWORD kGuardMs = 30000;
const int kBalloonWidth = 100;
const int kBalloonHeight = 30;
const int kBoxWidth = 120;
const int kBoxHeight = 24;
// Outside the box but over its parent, so the moves there reach this thread even when no
// window holds the mouse, and a hover loop still waiting for a move ends.
const POINT kAway = {200, 10};
// Right of the parent, where no window of this thread lies: moves there reach this thread
// only while the box holds the mouse.
const POINT kOffThread = {520, 10};

// The box low enough in its parent for the balloon to open above it.
struct BalloonFixture {
  BalloonFixture() : parent(40, 300, 360, 200), box(kCaption, 20, 120, kBoxWidth, kBoxHeight) {
    SetCursorPos(0, 0);
    parent.Record(WM_COMMAND);
    box.SetPopWidth(kBalloonWidth);
    box.SetPopHeight(kBalloonHeight);
    box.SetPopupStr(kExplanation);
    box.Show(parent.hwnd(), 5);
    balloon = box.GetSetsumeiPopup()->GetHWND();
  }
  ~BalloonFixture() { DestroyWindow(box.GetHWND()); }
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
    return GetGUIThreadInfo(uiThread, &info) && info.hwndCapture == box.GetHWND();
  }
  RecordingWindow parent;
  VoComboBoxXPopup box;
  HWND balloon = nullptr;
  DWORD uiThread = GetCurrentThreadId();
};
}  // namespace

TEST(VoComboBoxXPopupInput, BalloonOpensAfterTheWaitAndClosesAfterLeaving) {
  BalloonFixture f;
  ASSERT_NE(f.balloon, nullptr);
  std::atomic<DWORD> entered{0}, opened{0};
  std::atomic<int> widthBeforeWait{-1};
  std::atomic<LONG> openLeft{0}, openTop{0};
  HangGuard guard("hover loop", kGuardMs);
  InputDriver input(f.box.GetHWND());
  input.StepGap(40);
  input.MoveTo(10, 10).MoveTo(12, 12).WaitUntil([&] { return f.Captured(); }, 3000);
  input.WaitUntil([&] {
    entered = GetTickCount();
    return true;
  });
  // Small moves inside do not restart the wait.
  input.MoveTo(60, 14).Pause(500).MoveTo(62, 12).Pause(800);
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
  // The wait is 2 s from the first move inside (timers may fire a tick late, never early).
  DWORD waited = opened - entered;
  EXPECT_GE(waited, (DWORD)Popupable::kShowDelay - 100) << waited;
  EXPECT_LE(waited, (DWORD)Popupable::kShowDelay + 1500) << waited;
  POINT origin = {0, 0};
  ClientToScreen(f.box.GetHWND(), &origin);
  EXPECT_EQ(openLeft, origin.x + kBoxWidth + 5);
  EXPECT_EQ(openTop, origin.y - kBalloonHeight - 5);
  EXPECT_EQ(f.box.IsVisiblePopup(), 0);
  EXPECT_EQ(f.box.isMouseOver(), 0);
  EXPECT_EQ(GetCapture(), nullptr);
  // Hovering changes nothing.
  EXPECT_EQ(f.parent.Count(WM_COMMAND), 0);
  EXPECT_EQ(f.box.isSelect(), 0);
  EXPECT_STREQ(f.box.GetCaption(), "日足");
}

TEST(VoComboBoxXPopupInput, ShortHoverNeverOpensTheBalloon) {
  BalloonFixture f;
  std::atomic<int> widest{0};
  HangGuard guard("hover loop", kGuardMs);
  InputDriver input(f.box.GetHWND());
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
  EXPECT_EQ(f.box.IsVisiblePopup(), 0);
}

TEST(VoComboBoxXPopupInput, AClickWhileHoveringLetsTheHoverEndOnLeaving) {
  BalloonFixture f;
  HangGuard guard("hover loop", kGuardMs);
  InputDriver input(f.box.GetHWND());
  input.StepGap(60);
  input.MoveTo(10, 10).MoveTo(12, 12).WaitUntil([&] { return f.Captured(); }, 3000);
  input.LeftDown().LeftUp().MoveTo(14, 12).MoveTo(kAway.x, kAway.y);
  // The pointer is gone: nothing may open later.
  DWORD watchFrom = 0;
  std::atomic<int> widest{0};
  input.WaitUntil(
      [&] {
        if (!watchFrom) watchFrom = GetTickCount();
        widest = std::max(widest.load(), f.BalloonWidth());
        return GetTickCount() - watchFrom > 2500;
      },
      4000);
  ASSERT_TRUE(input.Run(20000)) << input.error();
  PumpMessages(50);
  guard.Disarm();
  ASSERT_FALSE(guard.fired());

  // Without a list the press only marks the box; no choice reaches the parent.
  EXPECT_EQ(f.box.isSelect(), 1);
  EXPECT_EQ(f.parent.Count(WM_COMMAND), 0) << f.parent.Dump();
  EXPECT_EQ(widest, 0);
  EXPECT_EQ(f.box.IsVisiblePopup(), 0);
  EXPECT_EQ(f.box.isMouseOver(), 0);
  EXPECT_EQ(GetCapture(), nullptr);
}

// After a click the box no longer holds the mouse; the hover must take it back, or a pointer
// leaving for another program's window is never seen and the pending balloon opens anyway.
TEST(VoComboBoxXPopupInput, AfterAClickLeavingForAnotherWindowStillEndsTheHover) {
  BalloonFixture f;
  ASSERT_EQ(WindowFromPoint(POINT{40 + 20 + kOffThread.x, 300 + 120 + kOffThread.y}) == f.parent.hwnd(), false);
  HangGuard guard("hover loop", kGuardMs);
  InputDriver input(f.box.GetHWND());
  input.StepGap(60);
  input.MoveTo(10, 10).MoveTo(12, 12).WaitUntil([&] { return f.Captured(); }, 3000);
  input.LeftDown().LeftUp().MoveTo(14, 12).MoveTo(16, 12).MoveTo(kOffThread.x, kOffThread.y);
  DWORD watchFrom = 0;
  std::atomic<int> widest{0};
  input.WaitUntil(
      [&] {
        if (!watchFrom) watchFrom = GetTickCount();
        widest = std::max(widest.load(), f.BalloonWidth());
        return GetTickCount() - watchFrom > 2500;
      },
      4000);
  // Back over the parent, so that a hover still running ends here and the test goes on.
  input.MoveTo(kAway.x, kAway.y).MoveTo(kAway.x + 5, kAway.y);
  ASSERT_TRUE(input.Run(20000)) << input.error();
  PumpMessages(50);
  guard.Disarm();
  ASSERT_FALSE(guard.fired());

  EXPECT_EQ(widest, 0);
  EXPECT_EQ(f.box.IsVisiblePopup(), 0);
  EXPECT_EQ(f.box.isMouseOver(), 0);
}
