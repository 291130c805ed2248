// First-generation scroll bars under the real mouse: a held arrow repeats with intervals that
// shrink by 10 ms, and a thumb dragged past either end of the track gives the end positions.
#include "base/VoCompat.h"
#include "frame/VoScrollControl.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <vector>

namespace VoScrollControlInput_test {

namespace {
char kEmpty[] = "";
const int kBarId = 55;
// Timer ticks come late on a busy machine, never early by more than a tick's granularity.
const int kEarlyMs = 12;
const int kLateMs = 40;

// A parent that stamps each position report with the time it arrived.
struct StampedParent {
  RecordingWindow window{40, 40, 200, 300};
  std::vector<DWORD> stamps;
  std::vector<int> positions;
  StampedParent() {
    window.SetHandler([this](HWND, UINT msg, WPARAM wp, LPARAM lp, LRESULT*) {
      if (msg == WM_COMMAND && LOWORD(wp) == kBarId) {
        stamps.push_back(GetTickCount());
        positions.push_back((int)lp);
      }
      return false;
    });
  }
};
}  // namespace

TEST(VoScrollControlInput, HeldArrowRepeatsSoonerEachTime) {
  SetCursorPos(0, 0);
  StampedParent parent;
  VoVerticalScroll bar(kEmpty, 20, 20, 17, 240);
  bar.Show(parent.window.hwnd(), kBarId);
  bar.SetMaxRimit(1000);
  SendMessageA(bar.GetHWND(), WM_SIZE, 0, 0);

  InputDriver input(bar.GetHWND());
  input.MoveTo(8, 240 - 8).LeftDown().Pause(900).LeftUp().MoveTo(150, 120).Pause(300);
  ASSERT_TRUE(input.Run(15000)) << input.error();
  PumpMessages(50);

  // Press at once, then 150, 140, 130 ... ms apart: 0, 150, 290, 420, 540, 650, 750, 840.
  ASSERT_GE(parent.stamps.size(), 6u);
  // A busy machine may dispatch one tick late, which lengthens that gap alone (each repeat is
  // timed from the one before): one gap may be up to a tick late, every other one keeps to its
  // time, and none comes early.
  const int expectGap[] = {150, 140, 130, 120, 110};
  int lateGaps = 0;
  for (int i = 0; i < 5; ++i) {
    int gap = (int)(parent.stamps[i + 1] - parent.stamps[i]);
    EXPECT_GE(gap, expectGap[i] - kEarlyMs) << "gap " << i;
    EXPECT_LE(gap, expectGap[i] * 2) << "gap " << i;
    if (gap > expectGap[i] + kLateMs) ++lateGaps;
  }
  EXPECT_LE(lateGaps, 1);
  // One step per report, and nothing after the release (how long the hold lasted depends on
  // the machine's load, so the count itself is not fixed).
  for (size_t i = 0; i < parent.positions.size(); ++i) EXPECT_EQ(parent.positions[i], (int)i + 2);
  size_t afterRelease = parent.stamps.size();
  PumpMessages(400);
  EXPECT_EQ(parent.stamps.size(), afterRelease);
  EXPECT_EQ(bar.GetLargeBt()->GetTime(), 150);
  DestroyWindow(bar.GetHWND());
}

TEST(VoScrollControlInput, ThumbDraggedPastEitherEndGivesTheEnds) {
  SetCursorPos(0, 0);
  StampedParent parent;
  VoVerticalScroll bar(kEmpty, 20, 20, 17, 200);
  bar.Show(parent.window.hwnd(), kBarId);
  bar.SetMaxRimit(100);
  SendMessageA(bar.GetHWND(), WM_SIZE, 0, 0);

  // The thumb starts at 17, 67 pixels long; grasp it 13 pixels below its top.
  InputDriver down(bar.GetHWND());
  down.StepGap(40);
  down.MoveTo(8, 30).LeftDown().MoveTo(8, 100).MoveTo(8, 260).LeftUp().MoveTo(150, 250);
  ASSERT_TRUE(down.Run()) << down.error();
  PumpMessages(50);
  EXPECT_EQ(bar.GetSriderPosition(), 100);
  ASSERT_FALSE(parent.positions.empty());
  EXPECT_EQ(parent.positions.back(), 100);
  RECT thumb;
  GetWindowRect(bar.GetSrider()->GetHWND(), &thumb);
  MapWindowPoints(nullptr, bar.GetHWND(), (POINT*)&thumb, 2);
  EXPECT_EQ(thumb.bottom, 183);

  InputDriver up(bar.GetHWND());
  up.StepGap(40);
  up.MoveTo(8, thumb.top + 10).LeftDown().MoveTo(8, 60).MoveTo(8, -60).LeftUp().MoveTo(150, 250);
  ASSERT_TRUE(up.Run()) << up.error();
  PumpMessages(50);
  EXPECT_EQ(bar.GetSriderPosition(), 1);
  EXPECT_EQ(parent.positions.back(), 1);
  DestroyWindow(bar.GetHWND());
}

}  // namespace VoScrollControlInput_test
