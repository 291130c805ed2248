// Progress bars: the stored position rules, the filled width drawn into the back bitmap,
// redraw on command 608 only, and the popup's transparent black.
#include "base/VoCompat.h"
#include "frame/VoProgressBar.h"
#include "frame/VoProgressBarX.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "window/VoCommands.h"
#include <gtest/gtest.h>
#include <ostream>

namespace VoProgressBar_test {

namespace {
char kEmpty[] = "";

// The rightmost column of the bar colour in the back bitmap, or -1.
int FilledRight(VoBitMapControl& bar, COLORREF colour) {
  PixelImage img = ReadDC(bar.GetMemHDC(), RECT{0, 0, bar.GetBitWidth(), bar.GetBitHeight()});
  int right = -1;
  for (int x = 0; x < img.width(); ++x) {
    if (ColoursMatch(img.At(x, img.height() / 2), colour)) right = x;
  }
  return right;
}
}  // namespace

struct PositionCase {
  const char* id;
  int set;
  int storedX;      // VoProgressBarX
  int storedPlain;  // VoProgressBar
  int filledRight;  // last filled column of a 120-pixel VoProgressBarX, -1 for none
};
// Test names show the row id instead of the bytes of the row.
inline void PrintTo(const PositionCase& c, std::ostream* os) { *os << c.id; }

class VoProgressBarXPosition : public testing::TestWithParam<PositionCase> {};

TEST_P(VoProgressBarXPosition, StoresAndFills) {
  const PositionCase& c = GetParam();
  RecordingWindow parent(40, 40, 300, 100);
  VoProgressBarX bar(kEmpty, 10, 10, 120, 12);
  VoProgressBar plain(kEmpty, 10, 40, 120, 12);
  bar.Show(parent.hwnd(), 3);
  plain.Show(parent.hwnd(), 4);
  bar.SetPosition(c.set);
  plain.SetPosition(c.set);
  EXPECT_EQ(bar.GetPosition(), c.storedX);
  EXPECT_EQ(plain.GetPosition(), c.storedPlain);
  // Setting does not redraw; command 608 does.
  EXPECT_EQ(FilledRight(bar, bar.GetProgCr()), -1);
  SendMessageA(bar.GetHWND(), WM_COMMAND, vo_cmd::kProgressRedraw, 0);
  EXPECT_EQ(FilledRight(bar, bar.GetProgCr()), c.filledRight);
  DestroyWindow(bar.GetHWND());
  DestroyWindow(plain.GetHWND());
}

INSTANTIATE_TEST_SUITE_P(Cases, VoProgressBarXPosition,
                         // 0 % shows as a begun bar: 1 % is under a pixel of 120, and one pixel is drawn.
                         testing::Values(PositionCase{"zero_stores_one", 0, 1, 0, 0},
                                         PositionCase{"one_percent", 1, 1, 1, 0}, PositionCase{"half", 50, 50, 50, 58},
                                         PositionCase{"full", 100, 100, 100, 118},
                                         PositionCase{"over_full", 150, 100, 100, 118}),
                         [](const testing::TestParamInfo<PositionCase>& info) { return std::string(info.param.id); });

TEST(VoProgressBarX, OtherCommandsDoNotRedrawAndPenAndBrushFollowTheBarColour) {
  RecordingWindow parent(40, 40, 300, 100);
  VoProgressBarX bar(kEmpty, 10, 10, 120, 12);
  bar.SetProgCR(RGB(0, 128, 255));
  bar.Show(parent.hwnd(), 3);
  LOGBRUSH lb;
  ASSERT_EQ(GetObjectA(bar.GetDefBrush(), sizeof(lb), &lb), (int)sizeof(lb));
  EXPECT_EQ(lb.lbColor, RGB(0, 128, 255));
  LOGPEN lp;
  ASSERT_EQ(GetObjectA(bar.GetDefPen(), sizeof(lp), &lp), (int)sizeof(lp));
  EXPECT_EQ(lp.lopnColor, RGB(0, 128, 255));
  bar.SetPosition(80);
  SendMessageA(bar.GetHWND(), WM_COMMAND, 607, 0);
  EXPECT_EQ(FilledRight(bar, RGB(0, 128, 255)), -1);
  DestroyWindow(bar.GetHWND());
}

TEST(VoProgressBar, DrawsFrameThenGradientBand) {
  RecordingWindow parent(40, 40, 300, 100);
  VoProgressBar bar(kEmpty, 10, 10, 100, 20);
  bar.Show(parent.hwnd(), 3);
  bar.Draw();
  PixelImage empty = ReadDC(bar.GetMemHDC(), RECT{0, 0, 100, 20});
  EXPECT_TRUE(SameColour(RGB(138, 138, 138), empty.At(0, 10)));
  EXPECT_TRUE(SameColour(RGB(248, 248, 255), empty.At(50, 10)));
  bar.SetPosition(50);
  bar.Draw();
  PixelImage half = ReadDC(bar.GetMemHDC(), RECT{0, 0, 100, 20});
  // The lower band ends in the second colour; past the done part the light fill stays.
  EXPECT_TRUE(SameColour(RGB(16, 78, 139), half.At(20, 18), 24));
  EXPECT_TRUE(SameColour(RGB(248, 248, 255), half.At(70, 10)));
  DestroyWindow(bar.GetHWND());
}

TEST(VoProgressBarXPopup, BlackIsTheColourKey) {
  RecordingWindow parent(40, 40, 300, 100);
  VoProgressBarXPopup bar(kEmpty, 100, 100, 120, 12);
  bar.Show(parent.hwnd(), 0);
  ASSERT_NE(bar.GetHWND(), nullptr);
  EXPECT_TRUE(GetWindowLongA(bar.GetHWND(), GWL_EXSTYLE) & WS_EX_LAYERED);
  COLORREF key = 1;
  DWORD flags = 0;
  ASSERT_TRUE(GetLayeredWindowAttributes(bar.GetHWND(), &key, nullptr, &flags));
  EXPECT_EQ(key, RGB(0, 0, 0));
  EXPECT_TRUE(flags & LWA_COLORKEY);
  EXPECT_EQ(bar.GetBackGroundC()->GetDefCr(), RGB(0, 0, 0));
  DestroyWindow(bar.GetHWND());
}

}  // namespace VoProgressBar_test
