// Button elements pressed and released with the cursor placed for real: a press on the drawn
// edge does nothing, a push button reports its release to the form only strictly inside, and
// a thumb reports its release wherever the cursor went.
#include "base/VoCompat.h"
#include "canvas/VoPanelButtonElements.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace VoPanelButtonElementsInput_test {

// Each case places the real cursor at a client point of the area window; the element spans x 20 to
// 60 and y 30 to 50, and sends is the number of commands each of the two buttons is expected to
// post.
struct EdgeCase {
  const char* id;
  POINT cursor;  // element at (20, 30), 40 x 20
  int sends;
};
inline void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.id; }

class VoPanelDrawButtonEdge : public testing::TestWithParam<EdgeCase> {};

// The press gets lParam 0, so only the real cursor position decides; both drawn buttons share the
// same box and must agree, each posting its own id to the area window.
TEST_P(VoPanelDrawButtonEdge, PressOnlyStrictlyInside) {
  const EdgeCase& c = GetParam();
  RecordingWindow area(100, 100, 300, 200);
  VoPanelPlusButtonElement plus;
  plus.Move(20, 30, 40, 20, 0);
  plus.Show(area.hwnd(), 77);
  VoPanelLeftRightButtonElement arrows;
  arrows.Move(20, 30, 40, 20, 0);
  arrows.Show(area.hwnd(), 78);
  POINT p = c.cursor;
  ClientToScreen(area.hwnd(), &p);
  SetCursorPos(p.x, p.y);
  PumpMessages(20);
  plus.OnLButtonDown(area.hwnd(), MK_LBUTTON, 0);
  arrows.OnLButtonDown(area.hwnd(), MK_LBUTTON, 0);
  EXPECT_EQ(area.CountCommands(77), c.sends);
  EXPECT_EQ(area.CountCommands(78), c.sends);
  // The command's lParam carries the pressed element's address.
  if (c.sends) EXPECT_EQ(area.FindCommand(77)->lParam, (LPARAM)&plus);
  // Timer 1 on the area window is stopped before that window goes at the end of the scope.
  KillTimer(area.hwnd(), 1);
}

// The four edges lie on the box's own lines: x 20 and 60 = 20 + 40, y 30 and 50 = 30 + 20. None of
// them sends, while one pixel in at (21, 31) already sends.
INSTANTIATE_TEST_SUITE_P(Cases, VoPanelDrawButtonEdge,
                         testing::Values(EdgeCase{"left_edge", {20, 40}, 0}, EdgeCase{"top_edge", {40, 30}, 0},
                                         EdgeCase{"right_edge", {60, 40}, 0}, EdgeCase{"bottom_edge", {40, 50}, 0},
                                         EdgeCase{"inside", {21, 31}, 1}),
                         [](const testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.id); });

struct PushCase {
  const char* id;
  int enabled;
  POINT release;  // element at (20, 30), 40 x 20
  int sends;
};
inline void PrintTo(const PushCase& c, std::ostream* os) { *os << c.id; }

class VoPanelPushButton : public testing::TestWithParam<PushCase> {};

// The press carries no point and the release point decides: only an enabled button released
// strictly inside posts its id, and the post goes to the form, the area window's parent.
TEST_P(VoPanelPushButton, ReleaseReportsToTheForm) {
  const PushCase& c = GetParam();
  RecordingWindow form(100, 100, 300, 200);
  // The drawing area: a plain child of the form.
  HWND area =
      CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200, form.hwnd(), nullptr, nullptr, nullptr);
  VoPanelButtonElement push;
  push.Move(20, 30, 40, 20, 0);
  push.Show(area, 55);
  push.isEnable(c.enabled);
  push.OnLButtonDown(area, MK_LBUTTON, 0);
  EXPECT_EQ(push.isSelect(), c.enabled);
  POINT p = c.release;
  ClientToScreen(area, &p);
  SetCursorPos(p.x, p.y);
  PumpMessages(20);
  push.OnLButtonUp(area, 0, 0);
  // The release clears the selection in every case, even when nothing is posted.
  EXPECT_EQ(push.isSelect(), 0);
  EXPECT_EQ(form.CountCommands(55), c.sends);
  if (c.sends) EXPECT_EQ(form.FindCommand(55)->lParam, (LPARAM)&push);
  DestroyWindow(area);
}

INSTANTIATE_TEST_SUITE_P(Cases, VoPanelPushButton,
                         testing::Values(PushCase{"inside", 1, {40, 40}, 1}, PushCase{"dragged_out", 1, {100, 40}, 0},
                                         PushCase{"on_the_edge", 1, {20, 40}, 0}, PushCase{"disabled", 0, {40, 40}, 0}),
                         [](const testing::TestParamInfo<PushCase>& info) { return std::string(info.param.id); });

// The thumb spans x 1 to 16 and y 40 to 90. A press at (8, 52) keeps the click point (8 - 1, 52 -
// 40) = (7, 12) and posts nothing. The release posts its id with lParam 0 even after the cursor
// has left for screen point (5, 5).
TEST(VoPanelScrollSlider, ReleaseReportsWithZeroWhereverTheCursorWent) {
  RecordingWindow area(100, 100, 300, 200);
  VoPanelScrollSliderElement thumb;
  thumb.Move(1, 40, 15, 50, 0);
  thumb.Show(area.hwnd(), 32782);
  POINT p = {8, 52};
  ClientToScreen(area.hwnd(), &p);
  SetCursorPos(p.x, p.y);
  PumpMessages(20);
  thumb.OnLButtonDown(area.hwnd(), MK_LBUTTON, 0);
  EXPECT_EQ(thumb.isSelect(), 1);
  EXPECT_EQ(thumb.GetClickPoint().x, 7);
  EXPECT_EQ(thumb.GetClickPoint().y, 12);
  EXPECT_EQ(area.CountCommands(32782), 0);
  SetCursorPos(5, 5);
  PumpMessages(20);
  thumb.OnLButtonUp(area.hwnd(), 0, 0);
  EXPECT_EQ(thumb.isSelect(), 0);
  ASSERT_EQ(area.CountCommands(32782), 1);
  EXPECT_EQ(area.FindCommand(32782)->lParam, 0);
}

}  // namespace VoPanelButtonElementsInput_test
