// First-generation scroll bars driven by messages: limits, the commands the bar accepts and
// what it reports, the thumb's place after layout, track clicks (a thumb that fills the track
// included), and the arrow polygons (the arrows drawn with the pointer away are in
// VoScrollButtonInput_test.cpp).
#include "base/VoCompat.h"
#include "frame/VoScrollControl.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "window/VoCommands.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace VoScrollControl_test {

namespace {
char kEmpty[] = "";
const int kBarId = 55;

// The last position the bar reported to the parent, or 0.
int LastReport(const RecordingWindow& parent) {
  // Starts at 0 and takes the lParam of each later matching command, so the result is the newest
  // report; every position these tests expect is at least 1, so 0 can only mean that no report
  // came.
  int last = 0;
  for (const RecordedMessage& m : parent.messages()) {
    if (m.msg == WM_COMMAND && LOWORD(m.wParam) == kBarId) last = (int)m.lParam;
  }
  return last;
}

RECT ChildRect(HWND child) {
  RECT r;
  GetWindowRect(child, &r);
  // With a count of 2 the RECT's two corners are converted as POINTs from screen coordinates to
  // the parent's client coordinates, which are the coordinates the layout expectations use.
  MapWindowPoints(nullptr, GetParent(child), (POINT*)&r, 2);
  return r;
}
}  // namespace

struct LimitCase {
  const char* id;
  int setPosition;  // before SetMaxRimit, with a maximum of 50
  int maximum;
  int expectMaximum, expectPosition;
};
// Lets gtest print a failing parameter by its case id.
inline void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.id; }

class VoScrollControlLimit : public testing::TestWithParam<LimitCase> {};

TEST_P(VoScrollControlLimit, SetMaxRimit) {
  const LimitCase& c = GetParam();
  VoVerticalScroll bar(kEmpty, 0, 0, 17, 200);
  bar.SetMaxRimit(50);
  // The first maximum of 50 lets position 30 stand before the new maximum is applied, so each case
  // shows whether the new range pulls the position down or leaves it.
  bar.SetSriderPosition(c.setPosition);
  bar.SetMaxRimit(c.maximum);
  EXPECT_EQ(bar.GetMaxRimit(), c.expectMaximum);
  EXPECT_EQ(bar.GetSriderPosition(), c.expectPosition);
  // The minimum stays 1 whatever maximum is set, and a maximum of 0 or below is raised to that 1.
  EXPECT_EQ(bar.GetMinRimit(), 1);
}

// Each id becomes the test name's suffix, so ids must be unique and use only letters, digits and
// underscores. In smaller_pulls_position_down, 30 is above the new maximum 20 and becomes 20.
INSTANTIATE_TEST_SUITE_P(Cases, VoScrollControlLimit,
                         testing::Values(LimitCase{"zero_gives_one", 30, 0, 1, 1},
                                         LimitCase{"negative_gives_one", 30, -4, 1, 1},
                                         LimitCase{"smaller_pulls_position_down", 30, 20, 20, 20},
                                         LimitCase{"larger_keeps_position", 30, 80, 80, 30}),
                         [](const testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.id); });

TEST(VoScrollControl, CountersClampAndNeverNotify) {
  RecordingWindow parent(40, 40, 100, 260);
  VoVerticalScroll bar(kEmpty, 0, 0, 17, 200);
  bar.Show(parent.hwnd(), kBarId);
  bar.SetMaxRimit(10);
  // With a step of 3, each call without an argument moves 3: 1 + 3 = 4, and later 6 - 3 - 3 = 0 is
  // held at the minimum 1.
  bar.SetSridMovePower(3);
  bar.AddSriderCount();
  EXPECT_EQ(bar.GetSriderPosition(), 4);
  // An explicit amount is used instead of the step, and the result is clamped: 4 + 20 gives the
  // maximum 10.
  bar.AddSriderCount(20);
  EXPECT_EQ(bar.GetSriderPosition(), 10);
  bar.ReduceSriderCount(4);
  EXPECT_EQ(bar.GetSriderPosition(), 6);
  bar.ReduceSriderCount();
  bar.ReduceSriderCount();
  EXPECT_EQ(bar.GetSriderPosition(), 1);
  bar.SetSriderPosition(99);
  EXPECT_EQ(bar.GetSriderPosition(), 10);
  // The parent's record is checked only after pending messages are pumped, so a posted report
  // would also be counted.
  PumpMessages(20);
  EXPECT_EQ(parent.CountCommands(kBarId), 0);
  DestroyWindow(bar.GetHWND());
}

struct CommandCase {
  const char* id;
  int start;
  int command;
  LPARAM amount;
  int reports;  // 0 or 1
  int position;
};
inline void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.id; }

class VoScrollControlCommand : public testing::TestWithParam<CommandCase> {};

TEST_P(VoScrollControlCommand, MovesAndReports) {
  const CommandCase& c = GetParam();
  RecordingWindow parent(40, 40, 100, 260);
  VoVerticalScroll bar(kEmpty, 0, 0, 17, 200);
  bar.SetMaxRimit(10);
  // The start is set before Show, so no report it might cause can reach the parent's record, and
  // the count below covers only the one command sent next.
  bar.SetSriderPosition(c.start);
  bar.Show(parent.hwnd(), kBarId);
  // The command id goes in wParam and the amount in lParam; the cases treat an amount of 0 as one
  // step.
  SendMessageA(bar.GetHWND(), WM_COMMAND, c.command, c.amount);
  EXPECT_EQ(parent.CountCommands(kBarId), c.reports) << parent.Dump();
  EXPECT_EQ(bar.GetSriderPosition(), c.position);
  // The report carries the new position in lParam, so it must equal the position read back.
  if (c.reports) EXPECT_EQ(LastReport(parent), c.position);
  DestroyWindow(bar.GetHWND());
}

// The command values are the raw ids that each case name describes. A report comes only when the
// position changes: a move past either end is clamped (8 + 50 gives 10, 4 - 9 gives 1), while a
// move at an end, or an id the bar does not handle, leaves the position as it was and sends
// nothing.
INSTANTIATE_TEST_SUITE_P(Cases, VoScrollControlCommand,
                         testing::Values(CommandCase{"down_one_step", 1, 32781, 0, 1, 2},
                                         CommandCase{"right_one_step", 4, 32779, 0, 1, 5},
                                         CommandCase{"down_by_amount", 1, 32781, 5, 1, 6},
                                         CommandCase{"down_amount_clamped", 8, 32781, 50, 1, 10},
                                         CommandCase{"up_by_amount_clamped", 4, 32780, 9, 1, 1},
                                         CommandCase{"left_one_step", 4, 32778, 0, 1, 3},
                                         CommandCase{"up_at_minimum_sends_nothing", 1, 32780, 0, 0, 1},
                                         CommandCase{"down_at_maximum_sends_nothing", 10, 32781, 0, 0, 10},
                                         CommandCase{"unknown_command_ignored", 5, 32790, 0, 0, 5}),
                         [](const testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.id); });

struct PlaceCase {
  const char* id;
  int maximum, position;
  int thumbTop, thumbHeight;
};
inline void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.id; }

class VoScrollControlPlace : public testing::TestWithParam<PlaceCase> {};

// A 200-pixel bar: arrows at 0 and 183, track 166. The lying bar places the same numbers
// along x.
TEST_P(VoScrollControlPlace, ThumbAfterLayout) {
  const PlaceCase& c = GetParam();
  // Both bar kinds run the same cases. The horizontal numbers are the vertical ones with x and y
  // swapped, and the along rectangle undoes that swap.
  for (bool vertical : {true, false}) {
    SCOPED_TRACE(vertical ? "vertical" : "horizontal");
    RecordingWindow parent(40, 40, 260, 260);
    VoVerticalScroll vbar(kEmpty, 0, 0, 17, 200);
    VoHorizonScroll hbar(kEmpty, 0, 0, 200, 17);
    // Each bar is used through the VoScrollControl base pointer, so both kinds go through the same
    // calls.
    VoScrollControl* bar = vertical ? (VoScrollControl*)&vbar : (VoScrollControl*)&hbar;
    bar->Show(parent.hwnd(), kBarId);
    bar->SetMaxRimit(c.maximum);
    bar->SetSriderPosition(c.position);
    // The size message lays out the arrows and the thumb; lParam carries the width and height in
    // client pixels.
    SendMessageA(bar->GetHWND(), WM_SIZE, 0, vertical ? MAKELPARAM(17, 200) : MAKELPARAM(200, 17));
    RECT thumb = ChildRect(bar->GetSrider()->GetHWND());
    RECT second = ChildRect(bar->GetLargeBt()->GetHWND());
    // Along the bar and across it.
    RECT along = vertical ? RECT{thumb.top, thumb.left, thumb.bottom, thumb.right}
                          : RECT{thumb.left, thumb.top, thumb.right, thumb.bottom};
    // Across the bar the thumb keeps a 1-pixel margin on each side of the 17-pixel width, which
    // leaves 15.
    EXPECT_EQ(along.top, 1);
    EXPECT_EQ(along.bottom - along.top, 15);
    // The thumb starts after the 17-pixel first arrow plus its offset: for position 50 of 100 the
    // offset is 49, giving 66.
    EXPECT_EQ(along.left, c.thumbTop);
    EXPECT_EQ(along.right - along.left, c.thumbHeight);
    // The thumb never reaches into the far button, which starts at 183 = 200 - 17.
    EXPECT_LE(along.right, 183);
    EXPECT_EQ(vertical ? second.top : second.left, 183);
    EXPECT_EQ(vertical ? second.left : second.top, 0);
    EXPECT_EQ(second.bottom - second.top, 17);
    DestroyWindow(bar->GetHWND());
  }
}

// The track is 200 - 17 - 17 = 166 pixels. With maximum 100 the thumb is 67 long and moves through
// 166 - 67 = 99 pixels. With maximum 500 its length stops at the floor of 50, and position 500
// puts it at 17 + 116 = 133, ending at 183.
INSTANTIATE_TEST_SUITE_P(Cases, VoScrollControlPlace,
                         testing::Values(PlaceCase{"single_unit_fills_track", 1, 1, 17, 166},
                                         PlaceCase{"first_of_100", 100, 1, 17, 67},
                                         PlaceCase{"middle_of_100", 100, 50, 66, 67},
                                         PlaceCase{"last_of_100", 100, 100, 116, 67},
                                         PlaceCase{"floor_of_50_at_end", 500, 500, 133, 50}),
                         [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.id); });

struct TrackCase {
  const char* id;
  bool vertical;
  int maximum;
  int click;  // y (vertical) or x (horizontal), client coordinates of the bar
  int position;
  int thumbAt;  // the thumb's recorded top or left after the click
};
inline void PrintTo(const TrackCase& c, std::ostream* os) { *os << c.id; }

class VoScrollControlTrack : public testing::TestWithParam<TrackCase> {};

// The thumb starts at the first position, 67 pixels long (maximum 100) or filling the track.
TEST_P(VoScrollControlTrack, ClickGivesPosition) {
  const TrackCase& c = GetParam();
  RecordingWindow parent(40, 40, 260, 260);
  VoVerticalScroll vbar(kEmpty, 0, 0, 17, 200);
  // The horizontal bar sits at x 20 in the parent, but the click uses the bar's own client
  // coordinates, so that placement does not change the expected numbers.
  VoHorizonScroll hbar(kEmpty, 20, 0, 200, 17);
  VoScrollControl* bar = c.vertical ? (VoScrollControl*)&vbar : (VoScrollControl*)&hbar;
  bar->Show(parent.hwnd(), kBarId);
  bar->SetMaxRimit(c.maximum);
  // lParam is 0 here, yet the cases expect the thumb at 17 with length 67, so they rely on the
  // layout taking the bar's own 200-pixel size.
  SendMessageA(bar->GetHWND(), WM_SIZE, 0, 0);
  // The across coordinate 8 lies inside the 17-pixel bar.
  LPARAM at = c.vertical ? MAKELPARAM(8, c.click) : MAKELPARAM(c.click, 8);
  SendMessageA(bar->GetHWND(), WM_LBUTTONDOWN, MK_LBUTTON, at);
  EXPECT_EQ(bar->GetSriderPosition(), c.position);
  // A track click reports exactly once, even when the position stays at the minimum, as in the
  // full-thumb cases.
  EXPECT_EQ(parent.CountCommands(kBarId), 1);
  EXPECT_EQ(LastReport(parent), c.position);
  // The thumb's recorded top or left need not be where a fresh layout would put it: in
  // full_thumb_gives_minimum it is the click point 120.
  EXPECT_EQ(c.vertical ? bar->GetSrider()->GetTop() : bar->GetSrider()->GetLeft(), c.thumbAt);
  DestroyWindow(bar->GetHWND());
}

// Traces: a click at 150, below the thumb that spans 17 to 84, brings the thumb's bottom edge
// there, so its top is 150 - 67 = 83, the offset is 66, and 66 * 100 / 99 truncates to 66. A click
// at 50, on the thumb, brings its top to 50, offset 33, position 33. With maximum 1 the thumb
// fills the track, so any click gives 1. Horizontally, left 65 is offset 48, giving position 48;
// left 14 lies before the track start and is clamped to 1.
INSTANTIATE_TEST_SUITE_P(Cases, VoScrollControlTrack,
                         testing::Values(TrackCase{"below_thumb_bottom_edge_follows", true, 100, 150, 66, 83},
                                         TrackCase{"on_thumb_top_edge_follows", true, 100, 50, 33, 50},
                                         TrackCase{"full_thumb_gives_minimum", true, 1, 120, 1, 120},
                                         TrackCase{"horizontal_moves_half_way_right", false, 100, 180, 48, 65},
                                         TrackCase{"horizontal_moves_half_way_left", false, 100, 10, 1, 14},
                                         TrackCase{"horizontal_full_thumb_gives_minimum", false, 1, 150, 1, 83}),
                         [](const testing::TestParamInfo<TrackCase>& info) { return std::string(info.param.id); });

TEST(VoScrollButton, PolygonPointsPerKind) {
  POINT p[6];
  // For a kind it draws, the call returns true and fills all six points, and the down arrow is
  // checked point by point in order.
  ASSERT_TRUE(VoScrollArrowPolygon(vo_cmd::kScrollDown, p));
  const POINT down[6] = {{3, 8}, {8, 13}, {13, 8}, {13, 5}, {8, 10}, {3, 5}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(p[i].x, down[i].x) << i;
    EXPECT_EQ(p[i].y, down[i].y) << i;
  }
  // An id it does not draw returns false.
  EXPECT_FALSE(VoScrollArrowPolygon(32782, p));
}

TEST(VoScrollButton, PressReportsAtOnceAndRepeatTickStopsWhenButtonIsUp) {
  RecordingWindow parent(40, 40, 100, 100);
  VoScrollButton button(kEmpty, 10, 10, 17, 17);
  button.SetPoint(vo_cmd::kScrollDown);
  button.Show(parent.hwnd(), vo_cmd::kScrollDown);
  // The press is sent directly as a message, so no real mouse button is held.
  SendMessageA(button.GetHWND(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, 8));
  ASSERT_EQ(parent.CountCommands(vo_cmd::kScrollDown), 1);
  // The first report goes out on the press itself, with lParam 0.
  EXPECT_EQ(parent.FindCommand(vo_cmd::kScrollDown)->lParam, 0);
  EXPECT_EQ(button.isSelect(), 1);
  // No real button is down: the tick ends the repeat and sends nothing more.
  SendMessageA(button.GetHWND(), WM_TIMER, 1, 0);
  EXPECT_EQ(parent.CountCommands(vo_cmd::kScrollDown), 1);
  EXPECT_EQ(button.GetTime(), 150);
  SendMessageA(button.GetHWND(), WM_LBUTTONUP, 0, MAKELPARAM(8, 8));
  EXPECT_EQ(button.isSelect(), 0);
  // After the release the button no longer holds the mouse capture.
  EXPECT_NE(GetCapture(), button.GetHWND());
  DestroyWindow(button.GetHWND());
}

}  // namespace VoScrollControl_test
