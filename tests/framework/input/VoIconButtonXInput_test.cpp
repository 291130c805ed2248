// Hover balloons of the icon buttons under the real mouse: the balloon opens beside the button
// only after the pointer has rested on it for the balloon's wait, never after a shorter hover,
// and closes once the pointer has left; a drag that leaves with the left button held keeps
// the mouse with the button. Every run sits under a hang guard, as the hover loop reads the
// thread's messages itself.
#include "base/VoCompat.h"
#include <gtest/gtest.h>
#include <atomic>
#include "HoverBalloonRig.h"
#include "input/VoIconButtonX.h"

namespace VoIconButtonXInput_test {

namespace {
char kEmpty[] = "";
char kExplanation[] = "表示を更新します";

// Outside the button but over its parent, so the moves there reach this thread even when no
// window holds the mouse, and a hover loop still waiting for a move ends.
const POINT kAway = {150, 10};

// A 40 x 40 button.
struct BalloonFixture : hover_balloon::Rig<VoIconOverButtonX> {
  BalloonFixture() : Rig(300, kEmpty, 40, 40, kExplanation) {}
};

// The wait is 2 s from the first move inside; the first tick opens half, the rest follow every
// 10 ms, so the balloon is whole well inside the rig's bound.
TEST(VoIconOverButtonXInput, BalloonOpensAfterTheWaitAndClosesAfterLeaving) {
  BalloonFixture f;
  ASSERT_NO_FATAL_FAILURE(f.OpensAfterTheWaitAndClosesAfterLeaving({20, 20}, {22, 22}, kAway));
  EXPECT_EQ(f.parent.Count(WM_COMMAND), 0);
}

TEST(VoIconOverButtonXInput, ShortHoverNeverOpensTheBalloon) {
  BalloonFixture f;
  f.ShortHoverNeverOpens(kAway);
}

TEST(VoIconOverButtonXInput, DragOutWithTheLeftButtonKeepsTheMouse) {
  BalloonFixture f;
  std::atomic<int> heldAfterLeaving{0};
  HangGuard guard("hover loop", hover_balloon::kGuardMs);
  InputDriver input(f.control.GetHWND());
  input.StepGap(60);
  f.Enter(input);
  input.LeftDown().MoveTo(20, 20).MoveTo(kAway.x, kAway.y).Pause(200);
  input.WaitUntil([&] {
    heldAfterLeaving = f.Captured() ? 1 : 0;
    return true;
  });
  input.LeftUp().WaitUntil([&] { return !f.Captured(); }, 3000).MoveTo(kAway.x, kAway.y + 20);
  ASSERT_NO_FATAL_FAILURE(hover_balloon::RunGuarded(input, guard, 20000));

  EXPECT_EQ(heldAfterLeaving, 1);
  // Released outside: no click, and the button is up again.
  EXPECT_EQ(f.parent.Count(WM_COMMAND), 0) << f.parent.Dump();
  EXPECT_EQ(f.control.isSelect(), 0);
}
}  // namespace

}  // namespace VoIconButtonXInput_test
