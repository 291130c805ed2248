// The eight-dot spinner: the dots' places clockwise around the grid, the lit and darkened
// dot of each step, its thread lighting the dots in turn, and centring over an area.
#include "base/VoCompat.h"
#include "frame/VoYomikomiPopupX.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "window/VoCommands.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace VoYomikomiPopupX_test {

namespace {
char kEmpty[] = "";
// The colour of the dot lit by a step.
const COLORREF kLit = RGB(138, 138, 138);
// The colour of a dot the step has passed, darkened.
const COLORREF kDark = RGB(32, 32, 32);

// Reads pixel (5,5) from the dot's memory DC rather than from the screen.
COLORREF DotColour(VoYomikomiPopupX& p, int i) { return GetPixel(p.GetYomikomiElm(i)->GetMemHDC(), 5, 5); }
}  // namespace

TEST(VoYomikomiPopupX, DotsGoClockwiseAroundTheGrid) {
  RecordingWindow owner(40, 40, 300, 200);
  VoYomikomiPopupX popup(kEmpty, 100, 100, 150, 150);
  popup.Show(owner.hwnd(), 0);
  ASSERT_NE(nullptr, popup.GetHWND());
  // 150 / 3 - 4 = 46 pixel dots with 4-pixel gaps.
  const POINT expected[8] = {{100, 100}, {150, 100}, {200, 100}, {200, 150},
                             {200, 200}, {150, 200}, {100, 200}, {100, 150}};
  // The 150-pixel square is a 3 × 3 grid of 50-pixel cells. Dots 0 to 7 start in the top-left cell
  // and run clockwise through the outer cells, leaving the centre cell (150,150) empty.
  for (int i = 0; i < 8; ++i) {
    RECT r;
    GetWindowRect(popup.GetYomikomiElm(i)->GetHWND(), &r);
    EXPECT_EQ(expected[i].x, r.left) << "dot " << i;
    EXPECT_EQ(expected[i].y, r.top) << "dot " << i;
    EXPECT_EQ(46, r.right - r.left) << "dot " << i;
    EXPECT_EQ(46, r.bottom - r.top) << "dot " << i;
  }
  RECT back;
  // Index 8 is an element spanning the full 150-pixel width from the popup's left edge; index 9 is
  // past the last element and gives null.
  GetWindowRect(popup.GetYomikomiElm(8)->GetHWND(), &back);
  EXPECT_EQ(100, back.left);
  EXPECT_EQ(150, back.right - back.left);
  EXPECT_EQ(nullptr, popup.GetYomikomiElm(9));
  DestroyWindow(popup.GetHWND());
}

struct LightCase {
  const char* id;
  int index;
  int darkened;
};
inline void PrintTo(const LightCase& c, std::ostream* os) { *os << c.id; }

class VoYomikomiPopupXLight : public testing::TestWithParam<LightCase> {};

TEST_P(VoYomikomiPopupXLight, LightsOneAndDarkensThePrevious) {
  const LightCase& c = GetParam();
  RecordingWindow owner(40, 40, 300, 200);
  VoYomikomiPopupX popup(kEmpty, 100, 100, 150, 150);
  popup.Show(owner.hwnd(), 0);
  // Each dot is drawn first, so every memory DC holds the base black before the step is sent.
  for (int i = 0; i < 8; ++i) popup.GetYomikomiElm(i)->Draw();
  // One step is driven by a kStatusBarRedraw command whose lParam is the dot index.
  SendMessageA(popup.GetHWND(), WM_COMMAND, vo_cmd::kStatusBarRedraw, c.index);
  for (int i = 0; i < 8; ++i) {
    // The indexed dot is lit and the previous dot is darkened; the index wraps, so step 0 darkens
    // dot 7. Every other dot stays black.
    COLORREF want = i == c.index ? kLit : (i == c.darkened ? kDark : RGB(0, 0, 0));
    EXPECT_TRUE(SameColour(want, DotColour(popup, i))) << "dot " << i;
  }
  DestroyWindow(popup.GetHWND());
}

INSTANTIATE_TEST_SUITE_P(Cases, VoYomikomiPopupXLight,
                         testing::Values(LightCase{"first_darkens_eighth", 0, 7}, LightCase{"middle", 4, 3},
                                         LightCase{"eighth", 7, 6}),
                         [](const testing::TestParamInfo<LightCase>& info) { return std::string(info.param.id); });

TEST(VoYomikomiPopupX, ThreadLightsTheDotsInTurnAndStops) {
  RecordingWindow owner(40, 40, 300, 200);
  VoYomikomiPopupX popup(kEmpty, 100, 100, 150, 150);
  popup.Show(owner.hwnd(), 0);
  popup.RunThread();
  // The thread is started twice, and the test still expects the normal sequence of steps.
  popup.RunThread();
  // Messages are pumped for up to 3000 ms until dot 2 is lit. Dots 0 and 1 then still show the
  // darkened colour.
  ASSERT_TRUE(PumpUntil([&] { return DotColour(popup, 2) == kLit; }, 3000));
  EXPECT_EQ(kDark, DotColour(popup, 1));
  EXPECT_EQ(kDark, DotColour(popup, 0));
  popup.StopThread();
  EXPECT_EQ(0, popup.Isthread());
  DestroyWindow(popup.GetHWND());
}

TEST(VoYomikomiPopupX, ShowElementCentresOnTheArea) {
  RecordingWindow owner(40, 40, 300, 200);
  VoYomikomiPopupX popup(kEmpty, 0, 0, 150, 150);
  popup.Show(owner.hwnd(), 0);
  // The area is 400 × 400 with its centre at (300,250). The 150 box sits at 300 - 75 = 225 and 250
  // - 75 = 175. Dot 4, in the bottom-right cell, sits at 225 + 100 = 325 and 175 + 100 = 275.
  popup.ShowElement(RECT{100, 50, 500, 450});
  RECT r;
  GetWindowRect(popup.GetHWND(), &r);
  EXPECT_EQ(225, r.left);
  EXPECT_EQ(175, r.top);
  GetWindowRect(popup.GetYomikomiElm(4)->GetHWND(), &r);
  EXPECT_EQ(325, r.left);
  EXPECT_EQ(275, r.top);
  popup.HideElementZero();
  GetWindowRect(popup.GetHWND(), &r);
  // After HideElementZero, the popup's window is 1 pixel wide.
  EXPECT_EQ(1, r.right - r.left);
  DestroyWindow(popup.GetHWND());
}

}  // namespace VoYomikomiPopupX_test
