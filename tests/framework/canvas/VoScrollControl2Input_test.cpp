// Bitmap scroll bars under the real mouse: an arrow pressed on its drawn edge does nothing,
// pressed inside it steps; a held arrow repeats sooner each time; held at the maximum the
// range grows every 300 ms, held at the minimum the parent hears command 3; and the thumb
// dragged past either end gives the end positions.
#include "base/VoCompat.h"
#include "canvas/VoScrollControl2.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "window/VoCommands.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace VoScrollControl2Input_test {

namespace {
char kEmpty[] = "";
const int kBarId = vo_cmd::kVerticalBar;
const int kEarlyMs = 12;
const int kLateMs = 40;

// A parent that stamps every command with the time it arrived.
struct StampedParent {
  RecordingWindow window{40, 40, 200, 300};
  std::vector<DWORD> stamps;
  std::vector<WPARAM> ids;
  std::vector<LPARAM> values;
  StampedParent() {
    window.SetHandler([this](HWND, UINT msg, WPARAM wp, LPARAM lp, LRESULT*) {
      if (msg == WM_COMMAND) {
        stamps.push_back(GetTickCount());
        ids.push_back(wp);
        values.push_back(lp);
      }
      return false;
    });
  }
};

// A 17 x 200 bar at (20, 20) of the parent's client area.
struct Bar {
  StampedParent parent;
  VoVerticalScroll2 bar{kEmpty, 20, 20, 17, 200};
  explicit Bar(int maximum, int position) {
    bar.Show(parent.window.hwnd(), kBarId);
    bar.SetMaxRimit(maximum);
    bar.SetSriderPosition(position);
    SendMessageA(bar.GetHWND(), WM_SIZE, 0, 0);
  }
  ~Bar() { DestroyWindow(bar.GetHWND()); }
};

// Presses at the point, holds, releases and leaves the bar.
bool Hold(Bar& b, POINT at, DWORD ms, std::string* error) {
  InputDriver input(b.bar.GetHWND());
  input.StepGap(30);
  input.MoveTo(at.x, at.y).MoveTo(at.x, at.y + 1).LeftDown().Pause(ms).LeftUp().MoveTo(150, 250).Pause(100);
  bool ok = input.Run(15000);
  *error = input.error();
  PumpMessages(50);
  return ok;
}
}  // namespace

struct EdgeCase {
  const char* id;
  POINT at;  // on the down arrow, which spans 0..17 across and 183..200 along
  int reports;
};
inline void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.id; }

class VoScrollControl2Edge : public testing::TestWithParam<EdgeCase> {};

TEST_P(VoScrollControl2Edge, OnlyStrictlyInsideSteps) {
  const EdgeCase& c = GetParam();
  SetCursorPos(0, 0);
  Bar b(10, 1);
  InputDriver input(b.bar.GetHWND());
  input.StepGap(40);
  input.MoveTo(c.at.x, c.at.y).LeftDown().LeftUp().MoveTo(150, 250).Pause(100);
  ASSERT_TRUE(input.Run()) << input.error();
  PumpMessages(50);
  EXPECT_EQ((int)b.parent.stamps.size(), c.reports);
  EXPECT_EQ(b.bar.GetSriderPosition(), 1 + c.reports);
}

INSTANTIATE_TEST_SUITE_P(Cases, VoScrollControl2Edge,
                         testing::Values(EdgeCase{"left_edge", {0, 190}, 0}, EdgeCase{"top_edge", {8, 183}, 0},
                                         EdgeCase{"inside", {8, 190}, 1}),
                         [](const testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.id); });

TEST(VoScrollControl2Input, HeldArrowRepeatsSoonerEachTime) {
  SetCursorPos(0, 0);
  Bar b(1000, 1);
  std::string error;
  ASSERT_TRUE(Hold(b, POINT{8, 190}, 900, &error)) << error;
  ASSERT_GE(b.parent.stamps.size(), 6u);
  // A busy machine may dispatch one tick late, which lengthens that gap alone (each repeat is
  // timed from the one before): one gap may be up to a tick late, every other one keeps to its
  // time, and none comes early.
  const int expectGap[] = {150, 140, 130, 120, 110};
  int lateGaps = 0;
  for (int i = 0; i < 5; ++i) {
    int gap = (int)(b.parent.stamps[i + 1] - b.parent.stamps[i]);
    EXPECT_GE(gap, expectGap[i] - kEarlyMs) << "gap " << i;
    EXPECT_LE(gap, expectGap[i] * 2) << "gap " << i;
    if (gap > expectGap[i] + kLateMs) ++lateGaps;
  }
  EXPECT_LE(lateGaps, 1);
  for (size_t i = 0; i < b.parent.values.size(); ++i) EXPECT_EQ(b.parent.values[i], (LPARAM)(i + 2));
  size_t afterRelease = b.parent.stamps.size();
  PumpMessages(400);
  EXPECT_EQ(b.parent.stamps.size(), afterRelease);
  EXPECT_EQ(b.bar.GetLargeBt()->GetTime(), 150);
}

TEST(VoScrollControl2Input, HeldAtMaximumGrowsEvery300ms) {
  SetCursorPos(0, 0);
  Bar b(5, 5);
  std::string error;
  ASSERT_TRUE(Hold(b, POINT{8, 190}, 1000, &error)) << error;
  // Every 300 ms while held: the range and the position grow together.
  ASSERT_GE(b.parent.values.size(), 2u);
  for (size_t i = 0; i < b.parent.values.size(); ++i) {
    EXPECT_EQ(b.parent.ids[i], (WPARAM)kBarId);
    EXPECT_EQ(b.parent.values[i], (LPARAM)(6 + i));
  }
  // A periodic timer keeps its schedule: one tick dispatched late on a busy machine makes the
  // next gap short, so each growth is held against the schedule from the first one. A single
  // tick may be dispatched late by a busy machine; the period shows in the tick nearest its
  // time (a wrong period drifts every tick away from the schedule).
  int nearest = 1 << 30;
  for (size_t i = 1; i < b.parent.stamps.size(); ++i) {
    int since = (int)(b.parent.stamps[i] - b.parent.stamps[0]);
    EXPECT_GE(since, 300 * (int)i - kEarlyMs) << "growth " << i;
    EXPECT_LE(since, 300 * (int)i + 150) << "growth " << i << " half a period late";
    nearest = std::min(nearest, since - 300 * (int)i);
  }
  EXPECT_LE(nearest, kLateMs);
  EXPECT_EQ(b.bar.GetMaxRimit(), 5 + (int)b.parent.values.size());
}

TEST(VoScrollControl2Input, HeldAtMinimumTellsTheParent) {
  SetCursorPos(0, 0);
  Bar b(5, 1);
  std::string error;
  ASSERT_TRUE(Hold(b, POINT{8, 8}, 1000, &error)) << error;
  ASSERT_GE(b.parent.ids.size(), 2u);
  for (size_t i = 0; i < b.parent.ids.size(); ++i) {
    EXPECT_EQ(b.parent.ids[i], (WPARAM)3);
    EXPECT_EQ(b.parent.values[i], (LPARAM)&b.bar);
  }
  EXPECT_EQ(b.bar.GetSriderPosition(), 1);
  EXPECT_EQ(b.bar.GetMaxRimit(), 5);
}

TEST(VoScrollControl2Input, ThumbDraggedPastEitherEndGivesTheEnds) {
  SetCursorPos(0, 0);
  Bar b(100, 1);
  // The thumb spans 17..84; grasp it 13 pixels below its top.
  InputDriver down(b.bar.GetHWND());
  down.StepGap(40);
  down.MoveTo(8, 28).MoveTo(8, 30).LeftDown().MoveTo(8, 100).MoveTo(8, 260).LeftUp().MoveTo(150, 250).Pause(100);
  ASSERT_TRUE(down.Run()) << down.error();
  PumpMessages(50);
  EXPECT_EQ(b.bar.GetSriderPosition(), 100);
  ASSERT_FALSE(b.parent.values.empty());
  EXPECT_EQ(b.parent.values.back(), 100);
  EXPECT_EQ(b.bar.GetVoPanelScrollSliderElement()->GetBottom(), 183);

  int top = b.bar.GetVoPanelScrollSliderElement()->GetTop();
  InputDriver up(b.bar.GetHWND());
  up.StepGap(40);
  up.MoveTo(8, top + 8)
      .MoveTo(8, top + 10)
      .LeftDown()
      .MoveTo(8, 60)
      .MoveTo(8, -60)
      .LeftUp()
      .MoveTo(150, 250)
      .Pause(100);
  ASSERT_TRUE(up.Run()) << up.error();
  PumpMessages(50);
  EXPECT_EQ(b.bar.GetSriderPosition(), 1);
  EXPECT_EQ(b.parent.values.back(), 1);
}

}  // namespace VoScrollControl2Input_test
