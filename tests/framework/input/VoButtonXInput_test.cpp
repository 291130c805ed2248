// Push buttons and the real cursor: a release counts as a click only strictly inside an
// enabled button, wherever the press was; the movable round button follows a drag inside its
// parent and stays where it was last placed when the cursor leaves the parent.
#include "base/VoCompat.h"
#include "input/VoButtonX.h"
#include "InputDriver.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <ostream>

namespace VoButtonXInput_test {

struct ReleaseCase {
  const char* id;
  int x;  // release point in the button's client coordinates (button 80 x 30)
  int y;
  int enabled;
  int clicks;
};
inline void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.id; }

class VoButtonXRelease : public testing::TestWithParam<ReleaseCase> {};

TEST_P(VoButtonXRelease, ClicksOnlyStrictlyInside) {
  const ReleaseCase& c = GetParam();
  RecordingWindow parent(40, 40, 200, 100);
  char caption[] = "OK";
  VoLabelButtonX button(caption, 10, 10, 80, 30);
  button.Show(parent.hwnd(), 9);
  button.isEnable(c.enabled);
  HWND h = button.GetHWND();
  POINT p = {40, 15};
  ClientToScreen(h, &p);
  SetCursorPos(p.x, p.y);
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 15));
  EXPECT_EQ(1, button.isSelect());
  p = POINT{c.x, c.y};
  ClientToScreen(h, &p);
  SetCursorPos(p.x, p.y);
  SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(c.x, c.y));
  EXPECT_EQ(0, button.isSelect());
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(c.clicks, parent.CountCommands(9)) << parent.Dump();
  DestroyWindow(h);
}

INSTANTIATE_TEST_SUITE_P(Cases, VoButtonXRelease,
                         testing::Values(ReleaseCase{"inside", 40, 15, 1, 1},
                                         ReleaseCase{"one_in_from_corner", 1, 1, 1, 1},
                                         ReleaseCase{"left_edge", 0, 15, 1, 0}, ReleaseCase{"top_edge", 40, 0, 1, 0},
                                         ReleaseCase{"right_edge", 80, 15, 1, 0},
                                         ReleaseCase{"dragged_out", 120, 50, 1, 0},
                                         ReleaseCase{"inside_disabled", 40, 15, 0, 0}),
                         [](const testing::TestParamInfo<ReleaseCase>& info) { return std::string(info.param.id); });

TEST(VoMaruButtonXMovable, FollowsTheDragInsideItsParentOnly) {
  RecordingWindow parent(40, 40, 300, 200);
  char caption[] = "";
  VoMaruButtonXMovable button(caption, 20, 20, 40, 40);
  button.Show(parent.hwnd(), 7);
  SetCursorPos(0, 0);
  InputDriver drive(parent.hwnd());
  drive.MoveTo(40, 40).LeftDown().MoveTo(100, 90).MoveTo(150, 120).LeftUp();
  // The second drag leaves the parent on the right.
  drive.MoveTo(200, 150).MoveTo(160, 130).LeftDown().MoveTo(200, 150).MoveTo(340, 150).LeftUp().MoveTo(360, 170);
  ASSERT_TRUE(drive.Run()) << drive.error();
  RECT r;
  GetWindowRect(button.GetHWND(), &r);
  MapWindowPoints(nullptr, parent.hwnd(), (POINT*)&r, 2);
  EXPECT_EQ(180, r.left);
  EXPECT_EQ(130, r.top);
  EXPECT_EQ(180, button.GetLeft());
  EXPECT_EQ(130, button.GetTop());
  EXPECT_EQ(1, parent.CountCommands(7)) << "the first release over the button clicks; the second is outside";
  EXPECT_EQ(nullptr, GetCapture());
  DestroyWindow(button.GetHWND());
}

}  // namespace VoButtonXInput_test
