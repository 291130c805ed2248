// The framed waiting box: its place on the desktop, the bevel in its back bitmap, the
// position and dot rules of its thread, and a run that creeps the bar to 100 and stops.
#include "base/VoCompat.h"
#include "frame/VoYomikomiPopup.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace VoYomikomiPopup_test {

namespace {
char kCaption[] = "読込中";
}

struct StepCase {
  const char* id;
  int position;
  int next;  // on a 120-pixel bar
  // The dot text expected for this position.
  const char* dots;
};
inline void PrintTo(const StepCase& c, std::ostream* os) { *os << c.id; }

class VoYomikomiPopupSteps : public testing::TestWithParam<StepCase> {};

TEST_P(VoYomikomiPopupSteps, NextPositionAndDots) {
  const StepCase& c = GetParam();
  // Traced through the cases on a 120-pixel bar: the position rises by 1, is clamped at 100 (99 →
  // 100, 100 → 100, 160 → 100), and at twice the width (240) wraps to 1. The dots go from one to
  // two at 80, and there are three at 160 and 240.
  EXPECT_EQ(c.next, VoYomikomiPopup::NextPosition(c.position, 120));
  EXPECT_STREQ(c.dots, VoYomikomiPopup::Dots(c.position, 120));
}

INSTANTIATE_TEST_SUITE_P(Cases, VoYomikomiPopupSteps,
                         testing::Values(StepCase{"start", 0, 1, "."}, StepCase{"before_two_dots", 79, 80, "."},
                                         StepCase{"two_dots", 80, 81, ".."}, StepCase{"reaches_100", 99, 100, ".."},
                                         StepCase{"stays_at_100", 100, 100, ".."},
                                         StepCase{"three_dots", 160, 100, "..."},
                                         StepCase{"at_twice_width_wraps", 240, 1, "..."}),
                         [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.id); });

TEST(VoYomikomiPopup, CentredBoxWithBevelAndBar) {
  RecordingWindow owner(40, 40, 300, 200);
  // The position and size passed here are not used for the box: it is 150 × 80 and centred on the
  // desktop, as the next two checks show.
  VoYomikomiPopup popup(kCaption, 0, 0, 10, 10);
  RECT desk;
  GetWindowRect(GetDesktopWindow(), &desk);
  EXPECT_EQ((desk.right - desk.left - 150) / 2, popup.GetLeft());
  EXPECT_EQ((desk.bottom - desk.top - 80) / 2, popup.GetTop());
  popup.Show(owner.hwnd(), 20);
  HWND h = popup.GetHWND();
  ASSERT_NE(nullptr, h);
  char name[32] = "";
  GetClassNameA(h, name, sizeof name);
  EXPECT_STREQ("voyomikomipopup", name);
  HWND bar = popup.GetProgressBar()->GetHWND();
  ASSERT_NE(nullptr, bar);
  // The bar's control id is one more than the id the box was shown with (20).
  EXPECT_EQ(21, GetDlgCtrlID(bar));
  RECT r;
  GetWindowRect(bar, &r);
  MapWindowPoints(nullptr, h, (POINT*)&r, 2);
  // In the box's client coordinates the bar is at (15,50) and 120 × 10, which leaves 15 pixels on
  // each side of the 150-pixel width.
  EXPECT_EQ(15, r.left);
  EXPECT_EQ(50, r.top);
  EXPECT_EQ(120, r.right - r.left);
  EXPECT_EQ(10, r.bottom - r.top);
  popup.Draw();
  PixelImage img = ReadDC(popup.GetMemHDC(), RECT{0, 0, 150, 80});
  // The bevel is read from the memory DC after Draw. It is light on the two left columns and the
  // top row, dark on the two right columns and the bottom row, with 0xEE inside.
  EXPECT_TRUE(SameColour(RGB(250, 250, 250), img.At(0, 40)));
  EXPECT_TRUE(SameColour(RGB(250, 250, 250), img.At(1, 40)));
  EXPECT_TRUE(SameColour(RGB(250, 250, 250), img.At(75, 0)));
  EXPECT_TRUE(SameColour(RGB(138, 138, 138), img.At(149, 40)));
  EXPECT_TRUE(SameColour(RGB(138, 138, 138), img.At(148, 40)));
  EXPECT_TRUE(SameColour(RGB(138, 138, 138), img.At(75, 79)));
  EXPECT_TRUE(SameColour(RGB(0xEE, 0xEE, 0xEE), img.At(75, 10)));
  DestroyWindow(h);
}

TEST(VoYomikomiPopup, RunCreepsTheBarToFullAndStops) {
  RecordingWindow owner(40, 40, 300, 200);
  VoYomikomiPopup popup(kCaption, 0, 0, 10, 10);
  popup.Show(owner.hwnd(), 20);
  popup.RunThread();
  popup.RunThread();  // a second start keeps the one thread
  // Messages are pumped for up to 3 s until the bar reaches 20.
  ASSERT_TRUE(PumpUntil([&] { return popup.GetProgressBar()->GetPosition() >= 20; }, 3000));
  // The caption with its dots is in the box while it runs.
  PixelImage img = ReadDC(popup.GetMemHDC(), RECT{20, 20, 110, 40});
  // More than five near-black pixels in the caption area mean the caption text is drawn while the
  // thread runs.
  EXPECT_GT(img.Count(RGB(0, 0, 0), 80), 5);
  ASSERT_TRUE(PumpUntil([&] { return popup.GetProgressBar()->GetPosition() == 100; }, 5000));
  PumpMessages(100);
  // Another 100 ms of pumping leaves the bar at 100, so it stays full rather than wrapping.
  EXPECT_EQ(100, popup.GetProgressBar()->GetPosition());
  popup.StopThread();
  PumpMessages(50);
  popup.Draw();
  img = ReadDC(popup.GetMemHDC(), RECT{20, 20, 110, 40});
  // After the stop and a redraw, the caption area has no near-black pixel.
  EXPECT_EQ(0, img.Count(RGB(0, 0, 0), 80));
  DestroyWindow(popup.GetHWND());
}

}  // namespace VoYomikomiPopup_test
