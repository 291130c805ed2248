// Splitter bars under the real mouse: drags stop at the limits, the fold button folds and
// unfolds, a click without a drag keeps the bar in place, a press on the fold button starts
// no drag, and every release is reported to the panel's parent.
#include "base/VoCompat.h"
#include "frame/VoDividerPanel.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace VoDividerInput_test {

namespace {
char kEmpty[] = "";

struct Step {
  enum Kind { kMove, kDown, kUp } kind;
  int x, y;  // bar client coordinates at the start of the gesture
};

// A 600 x 300 splitter panel filling its parent; the bar starts at 200.
struct Splitter {
  RecordingWindow parent{40, 60, 600, 300};
  VoVerticalDivider vertical{kEmpty, 0, 0, 600, 300};
  VoVerticalDivider2 vertical2{kEmpty, 0, 0, 600, 300};
  VoHorizonDivider horizontal{kEmpty, 0, 0, 600, 300};
  VoDividerPanel* panel;
  explicit Splitter(int kind) {
    panel = kind == 1 ? (VoDividerPanel*)&vertical : kind == 2 ? (VoDividerPanel*)&vertical2 : &horizontal;
    panel->Show(parent.hwnd(), 9);
    SendMessageA(panel->GetHWND(), WM_SIZE, 0, 0);
  }
  ~Splitter() { DestroyWindow(panel->GetHWND()); }
  Divider* bar() { return panel->GetDivider(); }
  int Released() { return parent.CountCommands(Divider::kReleased); }
};

// Runs one gesture on the bar and ends it far from the bar, so the hover loop stops.
void Gesture(Splitter& s, const std::vector<Step>& steps) {
  InputDriver input(s.bar()->GetHWND());
  input.StepGap(50);
  POINT last = {-10000, -10000};
  for (const Step& st : steps) {
    // A release where the pointer already is makes no move: a click without a drag.
    if (st.x != last.x || st.y != last.y) input.MoveTo(st.x, st.y);
    last = POINT{st.x, st.y};
    if (st.kind == Step::kDown) input.LeftDown();
    if (st.kind == Step::kUp) input.LeftUp();
  }
  RECT r;
  GetWindowRect(s.bar()->GetHWND(), &r);
  POINT away = {700 - (r.left - 40), 420 - (r.top - 60)};  // screen (740, 480) in bar terms
  input.MoveTo(away.x, away.y).Pause(100);
  ASSERT_TRUE(input.Run()) << input.error();
  PumpMessages(50);
}
}  // namespace

struct DragCase {
  const char* id;
  int kind;
  std::vector<Step> steps;
  int place;  // the bar's x (vertical) or y (horizontal) after the release
};
inline void PrintTo(const DragCase& c, std::ostream* os) { *os << c.id; }

class VoDividerDrag : public testing::TestWithParam<DragCase> {};

TEST_P(VoDividerDrag, ReleasePlacesTheBarAndReports) {
  const DragCase& c = GetParam();
  SetCursorPos(0, 0);
  Splitter s(c.kind);
  Gesture(s, c.steps);
  EXPECT_EQ(c.kind == 3 ? s.bar()->GetTop() : s.bar()->GetLeft(), c.place);
  EXPECT_EQ(s.Released(), 1) << s.parent.Dump();
  EXPECT_FALSE(IsWindowVisible(s.bar()->GetShadow()->GetHWND()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VoDividerDrag,
    testing::Values(
        DragCase{"vertical_to_300", 1, {{Step::kDown, 3, 100}, {Step::kMove, 53, 100}, {Step::kUp, 103, 100}}, 303},
        DragCase{"vertical_past_right_stops_10_inside",
                 1,
                 {{Step::kDown, 3, 100}, {Step::kMove, 200, 100}, {Step::kUp, 500, 100}},
                 590},
        DragCase{"vertical_past_left_stops_at_0",
                 1,
                 {{Step::kDown, 3, 100}, {Step::kMove, -100, 100}, {Step::kUp, -230, 100}},
                 0},
        DragCase{"click_without_drag_stays", 1, {{Step::kDown, 3, 100}, {Step::kUp, 3, 100}}, 200},
        DragCase{"press_on_fold_button_starts_no_drag",
                 1,
                 {{Step::kDown, 3, 5}, {Step::kMove, 3, 60}, {Step::kMove, 80, 100}, {Step::kUp, 80, 100}},
                 200},
        DragCase{"horizontal_above_top_stops_at_1",
                 3,
                 {{Step::kDown, 100, 3}, {Step::kMove, 100, -100}, {Step::kUp, 100, -230}},
                 1},
        DragCase{"horizontal_below_bottom_stops_6_above",
                 3,
                 {{Step::kDown, 100, 3}, {Step::kMove, 100, 50}, {Step::kUp, 100, 120}},
                 294}),
    [](const testing::TestParamInfo<DragCase>& info) { return std::string(info.param.id); });

// On a busy machine a drag's moves are handled after the pointer has gone on: the bar ends where
// the drag's last move was made, not where the pointer is when the move is handled. The press,
// the move and the release wait in the queue while the pointer rests 250 pixels to the right,
// below the panel; the move onto the bar that starts the bar's loop is handled first.
TEST(VoDividerDrag, AMoveHandledLateCountsWhereItWasMade) {
  Splitter s(1);
  HWND bar = s.bar()->GetHWND();
  RECT r;
  GetWindowRect(bar, &r);
  SetCursorPos(r.left + 250, r.bottom + 50);
  PumpMessages(50);
  PostMessageA(bar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 100));
  PostMessageA(bar, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(103, 100));
  PostMessageA(bar, WM_LBUTTONUP, 0, MAKELPARAM(103, 100));
  // A move far from the bar ends its loop.
  PostMessageA(bar, WM_MOUSEMOVE, 0, MAKELPARAM(500, 400));
  SendMessageA(bar, WM_MOUSEMOVE, 0, MAKELPARAM(3, 100));
  PumpMessages(100);
  EXPECT_EQ(s.bar()->GetLeft(), 303);
  EXPECT_EQ(s.Released(), 1) << s.parent.Dump();
  EXPECT_EQ(GetCapture(), nullptr);
  SetCursorPos(0, 0);
}

TEST(VoDividerFold, FoldButtonFoldsAndUnfolds) {
  SetCursorPos(0, 0);
  Splitter s(1);
  // Open: two short lines at x 2 and 3; folded: a small square in the corner.
  PixelImage open = ReadWindow(s.bar()->GetHWND());
  EXPECT_TRUE(SameColour(RGB(138, 138, 138), open.At(2, 7)));
  Gesture(s, {{Step::kDown, 3, 5}, {Step::kUp, 3, 5}});
  EXPECT_EQ(s.bar()->GetLeft(), 0);
  EXPECT_EQ(s.bar()->GetPrevPosition(), 200);
  PixelImage folded = ReadWindow(s.bar()->GetHWND());
  EXPECT_TRUE(SameColour(RGB(238, 238, 238), folded.At(2, 7)));
  EXPECT_TRUE(SameColour(RGB(138, 138, 138), folded.At(3, 3)));
  Gesture(s, {{Step::kDown, 3, 5}, {Step::kUp, 3, 5}});
  EXPECT_EQ(s.bar()->GetLeft(), 200);
  EXPECT_EQ(s.Released(), 2);
}

TEST(VoDividerFold, HorizontalFoldButtonGoesToTheBottomAndBack) {
  SetCursorPos(0, 0);
  Splitter s(3);
  // The fold button sits at the right end of the bar.
  Gesture(s, {{Step::kDown, 595, 3}, {Step::kUp, 595, 3}});
  EXPECT_EQ(s.bar()->GetTop(), 293);
  EXPECT_EQ(s.bar()->GetPrevPosition(), 200);
  Gesture(s, {{Step::kDown, 595, 3}, {Step::kUp, 595, 3}});
  EXPECT_EQ(s.bar()->GetTop(), 200);
  EXPECT_EQ(s.Released(), 2);
}

TEST(VoDividerFold, SecondKindFoldsToTheRightEdgeAndItsMarkTurns) {
  SetCursorPos(0, 0);
  Splitter s(2);
  Divider2* bar = static_cast<Divider2*>(s.bar());
  PixelImage open = ReadWindow(bar->GetHWND());
  // Open: the mark points right (its base at x 2); folded: left (its base at x 6).
  EXPECT_TRUE(SameColour(RGB(138, 138, 138), open.At(3, 4)));
  EXPECT_TRUE(SameColour(RGB(238, 238, 238), open.At(5, 4)));
  Gesture(s, {{Step::kDown, 3, 5}, {Step::kUp, 3, 5}});
  EXPECT_EQ(bar->GetLeft(), 590);
  EXPECT_EQ(bar->IsCloseBl(), 1);
  PixelImage folded = ReadWindow(bar->GetHWND());
  EXPECT_TRUE(SameColour(RGB(138, 138, 138), folded.At(5, 4)));
  EXPECT_TRUE(SameColour(RGB(238, 238, 238), folded.At(3, 4)));
  Gesture(s, {{Step::kDown, 3, 5}, {Step::kUp, 3, 5}});
  EXPECT_EQ(bar->GetLeft(), 200);
  EXPECT_EQ(bar->IsCloseBl(), 0);
  EXPECT_EQ(s.Released(), 2);
}

}  // namespace VoDividerInput_test
