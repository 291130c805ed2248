// The hover balloon of the drop-down box with an explanation, under the real mouse: it opens
// beside the box only after the pointer has rested on it for the balloon's wait, never after a
// shorter hover, and closes once the pointer has left. A click during the hover (no list is
// attached, so it only marks the box selected) lets the hover end when the pointer leaves.
// Every run sits under a hang guard, as the hover loop reads the thread's messages itself.
#include "base/VoCompat.h"
#include <gtest/gtest.h>
#include "HoverBalloonRig.h"
#include "input/VoComboBoxX.h"

namespace VoComboBoxXPopupInput_test {

namespace {
char kCaption[] = "日足";
char kExplanation[] = "表示する期間を選びます";

const int kBoxWidth = 120;
const int kBoxHeight = 24;
// Outside the box but over its parent, so the moves there reach this thread even when no
// window holds the mouse, and a hover loop still waiting for a move ends.
const POINT kAway = {200, 10};
// Right of the parent, where no window of this thread lies: moves there reach this thread
// only while the box holds the mouse.
const POINT kOffThread = {520, 10};

struct BalloonFixture : hover_balloon::Rig<VoComboBoxXPopup> {
  BalloonFixture() : Rig(360, kCaption, kBoxWidth, kBoxHeight, kExplanation) {}
};
}  // namespace

TEST(VoComboBoxXPopupInput, BalloonOpensAfterTheWaitAndClosesAfterLeaving) {
  BalloonFixture f;
  ASSERT_NO_FATAL_FAILURE(f.OpensAfterTheWaitAndClosesAfterLeaving({60, 14}, {62, 12}, kAway));
  // Hovering changes nothing.
  EXPECT_EQ(f.parent.Count(WM_COMMAND), 0);
  EXPECT_EQ(f.control.isSelect(), 0);
  EXPECT_STREQ(f.control.GetCaption(), "日足");
}

TEST(VoComboBoxXPopupInput, ShortHoverNeverOpensTheBalloon) {
  BalloonFixture f;
  f.ShortHoverNeverOpens(kAway);
}

TEST(VoComboBoxXPopupInput, AClickWhileHoveringLetsTheHoverEndOnLeaving) {
  BalloonFixture f;
  ASSERT_NO_FATAL_FAILURE(f.ClickWhileHoveringThenLeave(kAway));

  // Without a list the press only marks the box; no choice reaches the parent.
  EXPECT_EQ(f.control.isSelect(), 1);
  EXPECT_EQ(f.parent.Count(WM_COMMAND), 0) << f.parent.Dump();
  EXPECT_EQ(f.widest, 0);
  EXPECT_EQ(f.control.IsVisiblePopup(), 0);
  EXPECT_EQ(f.control.isMouseOver(), 0);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST(VoComboBoxXPopupInput, AfterAClickLeavingForAnotherWindowStillEndsTheHover) {
  BalloonFixture f;
  f.AfterAClickLeavingForAnotherWindowStillEndsTheHover(kOffThread, kAway);
}

}  // namespace VoComboBoxXPopupInput_test
