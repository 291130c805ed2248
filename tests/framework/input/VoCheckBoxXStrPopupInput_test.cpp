// The hover balloon of the check box with an explanation, under the real mouse: it opens beside
// the box only after the pointer has rested on it for the balloon's wait, never after a
// shorter hover, and closes once the pointer has left; the box shows the hover state while
// the pointer is on it. A click during the hover still ticks the box once. Every run sits
// under a hang guard, as the hover loop reads the thread's messages itself.
#include "base/VoCompat.h"
#include <gtest/gtest.h>
#include <atomic>
#include "HoverBalloonRig.h"
#include "input/VoCheckBoxX.h"

namespace VoCheckBoxXStrPopupInput_test {

namespace {
char kCaption[] = "表示する";
char kExplanation[] = "チェックすると表示します";

const int kBoxWidth = 120;
const int kBoxHeight = 24;
// Outside the box but over its parent, so the moves there reach this thread even when no
// window holds the mouse, and a hover loop still waiting for a move ends.
const POINT kAway = {200, 10};
// Right of the parent, where no window of this thread lies: moves there reach this thread
// only while the box holds the mouse.
const POINT kOffThread = {520, 10};

struct BalloonFixture : hover_balloon::Rig<VoCheckBoxXStrPopup> {
  BalloonFixture() : Rig(360, kCaption, kBoxWidth, kBoxHeight, kExplanation) {}
};
}  // namespace

TEST(VoCheckBoxXStrPopupInput, BalloonOpensAfterTheWaitAndClosesAfterLeaving) {
  BalloonFixture f;
  ASSERT_NO_FATAL_FAILURE(f.OpensAfterTheWaitAndClosesAfterLeaving({60, 14}, {62, 12}, kAway));
  // Hovering changes nothing.
  EXPECT_EQ(f.parent.Count(WM_COMMAND), 0);
  EXPECT_EQ(f.control.isSelect(), 0);
}

TEST(VoCheckBoxXStrPopupInput, ShortHoverNeverOpensTheBalloon) {
  BalloonFixture f;
  f.ShortHoverNeverOpens(kAway);
}

TEST(VoCheckBoxXStrPopupInput, AClickWhileHoveringTicksOnceAndLeavingStillCloses) {
  BalloonFixture f;
  ASSERT_NO_FATAL_FAILURE(f.ClickWhileHoveringThenLeave(kAway));

  EXPECT_EQ(f.control.isSelect(), 1);
  EXPECT_EQ(f.parent.CountCommands(5), 1) << f.parent.Dump();
  EXPECT_EQ(f.widest, 0);
  EXPECT_EQ(f.control.IsVisiblePopup(), 0);
  EXPECT_EQ(f.control.isMouseOver(), 0);
}

TEST(VoCheckBoxXStrPopupInput, AfterAClickLeavingForAnotherWindowStillEndsTheHover) {
  BalloonFixture f;
  f.AfterAClickLeavingForAnotherWindowStillEndsTheHover(kOffThread, kAway);
}

// Coming back while the balloon closes lets it close and starts the whole wait again.
TEST(VoCheckBoxXStrPopupInput, ComingBackWhileItClosesWaitsAgainBeforeReopening) {
  BalloonFixture f;
  std::atomic<DWORD> back{0}, reopened{0};
  std::atomic<int> closedBetween{0};
  HangGuard guard("hover loop", hover_balloon::kGuardMs);
  InputDriver input(f.control.GetHWND());
  input.StepGap(40);
  f.Enter(input);
  input.WaitUntil([&] { return f.BalloonWidth() == hover_balloon::kBalloonWidth; }, 6000);
  input.MoveTo(kAway.x, kAway.y).MoveTo(10, 10).MoveTo(12, 12);
  input.WaitUntil([&] {
    back = GetTickCount();
    return true;
  });
  input.WaitUntil(
      [&] {
        if (f.BalloonWidth() == 0) closedBetween = 1;
        if (!closedBetween || f.BalloonWidth() != hover_balloon::kBalloonWidth) return false;
        reopened = GetTickCount();
        return true;
      },
      6000);
  input.MoveTo(kAway.x, kAway.y).WaitUntil([&] { return f.BalloonWidth() == 0; }, 3000);
  ASSERT_NO_FATAL_FAILURE(hover_balloon::RunGuarded(input, guard, 25000));

  EXPECT_EQ(closedBetween, 1);
  DWORD waited = reopened - back;
  EXPECT_GE(waited, (DWORD)Popupable::kShowDelay - 100) << waited;
  EXPECT_LE(waited, (DWORD)Popupable::kShowDelay + 1500) << waited;
  EXPECT_EQ(f.control.IsVisiblePopup(), 0);
}

}  // namespace VoCheckBoxXStrPopupInput_test
