// Title bars without the mouse: the caption's colour and place with and without an icon, and
// the drag loop handing a quit request back and ending when its bar goes. What reads the
// shared cursor lives in VoTitleBarInput_test.cpp, which runs alone.
#include "base/VoCompat.h"
#include "frame/VoTitleBar.h"
#include "DibDC.h"
#include "NestedLoopTestSupport.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <vector>

namespace VoTitleBar_test {

namespace {
char kEmpty[] = "";
char kWide[] = "WWWWWWWW";
const COLORREF kBack = RGB(0, 0, 0);
const COLORREF kYellow = RGB(255, 255, 0);

// Leftmost column holding a pixel of colour, or -1.
int FirstColumn(const PixelImage& img, COLORREF colour) {
  for (int x = 0; x < img.width(); ++x) {
    for (int y = 0; y < img.height(); ++y) {
      if (img.At(x, y) == colour) return x;
    }
  }
  return -1;
}
}  // namespace

TEST(VoTitleBar, DefaultsDrawTheCaptionInYellowFromTheIndent) {
  VoTitleBar bar(kWide, 0, 0, 300, 30);
  EXPECT_EQ(bar.GetFontable()->GetFontC()->GetDefCr(), (COLORREF)0x00FFFF);
  EXPECT_EQ(bar.GetFontable()->GetFormat(), 0x8024u);
  EXPECT_EQ(bar.GetDefIcon(), nullptr);
  DibDC surface(300, 30, kBack);
  RECT r = {0, 0, 300, 30};
  bar.Draw(surface.dc(), &r);
  PixelImage img = surface.Image();
  int first = FirstColumn(img, kYellow);
  // "W" starts at or just after the 5-pixel indent.
  EXPECT_GE(first, 5);
  EXPECT_LE(first, 8);
}

TEST(VoTitleBar, AnIconPushesTheCaptionPastIt) {
  VoTitleBar bar(kWide, 0, 0, 300, 30);
  bar.SetDefIcon(LoadIconA(nullptr, (LPCSTR)IDI_APPLICATION));
  DibDC surface(300, 30, kBack);
  RECT r = {0, 0, 300, 30};
  bar.Draw(surface.dc(), &r);
  PixelImage img = surface.Image();
  // The icon fills (2, 2)-(26, 26); the text starts at indent 5 + left 2 + width 24 = 31.
  EXPECT_LT(img.Count(kBack, RECT{2, 2, 26, 26}), 24 * 24);
  RECT textBand = {27, 0, 300, 30};
  int first = -1;
  for (int x = textBand.left; x < 300 && first < 0; ++x) {
    for (int y = 0; y < 30; ++y) {
      if (img.At(x, y) == kYellow) {
        first = x;
        break;
      }
    }
  }
  EXPECT_GE(first, 31);
  EXPECT_LE(first, 34);
  EXPECT_EQ(img.Count(kYellow, RECT{0, 0, 31, 30}), 0);
}

TEST(VoMoveTitleBar, DragLoopKeepsAQuitRequest) {
  RecordingWindow parent(100, 100, 400, 100, WS_POPUP | WS_VISIBLE);
  VoMoveTitleBar bar(kEmpty, 0, 0, 400, 25);
  bar.Show(parent.hwnd(), 5);
  looptest::ExpectQuitKept(bar.GetHWND());
  DestroyWindow(bar.GetHWND());
}

TEST(VoMoveTitleBar, DragLoopEndsWhenItsBarIsDestroyed) {
  RecordingWindow parent(100, 100, 400, 100, WS_POPUP | WS_VISIBLE);
  auto* bar = new VoMoveTitleBar(kEmpty, 0, 0, 400, 25);
  bar->Show(parent.hwnd(), 5);
  looptest::ExpectLoopEndsWhenDestroyed(bar->GetHWND(), [&] {
    DestroyWindow(bar->GetHWND());
    delete bar;
    bar = nullptr;
  });
  EXPECT_EQ(bar, nullptr);
}

}  // namespace VoTitleBar_test
