// Menu bar and menu line: where the separating line lands (read back from a bitmap the bar
// draws into), the bar's defaults, and the reports it passes on to its parent unchanged.
#include "base/VoCompat.h"
#include "frame/VoMenuBar.h"
#include "DibDC.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <vector>

namespace VoMenuBar_test {

namespace {
char kEmpty[] = "";
const COLORREF kBack = RGB(0, 0, 0);
const COLORREF kLine = RGB(224, 224, 224);

// Rows of the image that hold the colour in every column.
std::vector<int> FullRows(const PixelImage& img, COLORREF colour) {
  std::vector<int> rows;
  for (int y = 0; y < img.height(); ++y) {
    if (img.Count(colour, RECT{0, y, img.width(), y + 1}) == img.width()) rows.push_back(y);
  }
  return rows;
}
}  // namespace

TEST(VoMenuBar, SeparatingLineFollowsTheFlags) {
  struct Case {
    const char* id;
    int topBl, lineBl;
    std::vector<int> rows;  // rows of a 200 x 30 bar fully in the line colour
  };
  const Case cases[] = {
      {"top_bar_line_at_bottom", 1, 1, {29}},
      {"bottom_bar_line_at_top", 0, 1, {0}},
      {"no_line", 1, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    VoMenuBar bar(kEmpty, 0, 0, 200, 30);
    bar.SetTopBl(c.topBl);
    bar.SetLineBl(c.lineBl);
    DibDC surface(200, 30, kBack);
    RECT r = {0, 0, 200, 30};
    bar.Draw(surface.dc(), &r);
    PixelImage img = surface.Image();
    EXPECT_EQ(FullRows(img, kLine), c.rows);
    // Nothing else is drawn: the rest stays as it was.
    EXPECT_EQ(img.Count(kBack), 200 * 30 - 200 * (int)c.rows.size());
  }
}

TEST(VoMenuBar, DefaultsAndTheLineColourSetting) {
  VoMenuBar bar(kEmpty, 0, 0, 120, 20);
  EXPECT_EQ(bar.GetBackGroundC()->GetDefCr(), RGB(238, 238, 238));
  EXPECT_EQ(bar.GetCtrlLeft(), 10);
  EXPECT_EQ(bar.GetTopBl(), 1);
  ASSERT_NE(bar.GetControlList(), nullptr);
  EXPECT_EQ(bar.GetControlList()->GetCount(), 0);
  bar.SetLineCr(RGB(255, 0, 0));
  DibDC surface(120, 20, kBack);
  RECT r = {0, 0, 120, 20};
  bar.Draw(surface.dc(), &r);
  EXPECT_EQ(surface.Image().Count(RGB(255, 0, 0), RECT{0, 19, 120, 20}), 120);
}

// The owner may size the bar's window without Move, so the stored width goes stale; the top
// line still spans the whole bar.
TEST(VoMenuBar, TopLineSpansTheWindowAfterAResizeWithoutMove) {
  RecordingWindow parent(40, 40, 400, 100);
  VoMenuBar bar(kEmpty, 0, 70, 100, 30);
  bar.SetTopBl(0);
  bar.Show(parent.hwnd(), 3);
  MoveWindow(bar.GetHWND(), 0, 70, 400, 30, TRUE);
  PixelImage img = ReadWindow(bar.GetHWND());
  EXPECT_EQ(img.Count(kLine, RECT{0, 0, 400, 1}), 400);
  EXPECT_EQ(img.Count(RGB(238, 238, 238), RECT{0, 1, 400, 30}), 400 * 29);
  DestroyWindow(bar.GetHWND());
}

TEST(VoMenuBar, PassesCommandsReleasesAndChecksToItsParent) {
  RecordingWindow parent(40, 40, 400, 100);
  parent.Record(WM_LBUTTONUP);
  VoMenuBar bar(kEmpty, 0, 0, 400, 30);
  bar.Show(parent.hwnd(), 3);
  SendMessageA(bar.GetHWND(), WM_COMMAND, MAKEWPARAM(381, 0), (LPARAM)0x1234);
  SendMessageA(bar.GetHWND(), WM_LBUTTONUP, MK_SHIFT, MAKELPARAM(7, 9));
  SendMessageA(bar.GetHWND(), BM_SETCHECK, 1, (LPARAM)0x5678);
  const auto& log = parent.messages();
  ASSERT_EQ(log.size(), 3u) << parent.Dump();
  EXPECT_EQ(log[0].msg, (UINT)WM_COMMAND);
  EXPECT_EQ(log[0].wParam, (WPARAM)381);
  EXPECT_EQ(log[0].lParam, (LPARAM)0x1234);
  EXPECT_EQ(log[1].msg, (UINT)WM_LBUTTONUP);
  EXPECT_EQ(log[1].wParam, (WPARAM)MK_SHIFT);
  EXPECT_EQ(log[1].lParam, MAKELPARAM(7, 9));
  EXPECT_EQ(log[2].msg, (UINT)BM_SETCHECK);
  EXPECT_EQ(log[2].wParam, (WPARAM)1);
  EXPECT_EQ(log[2].lParam, (LPARAM)0x5678);
  DestroyWindow(bar.GetHWND());
}

TEST(VoMenuLine, VerticalLineDownTheMiddleOverTheBackground) {
  struct Case {
    const char* id;
    int w, h;
    int x;  // column of the line
  };
  const Case cases[] = {{"even_width", 10, 24, 5}, {"odd_width", 9, 24, 4}, {"one_pixel", 1, 16, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    VoMenuLine line(kEmpty, 0, 0, c.w, c.h);
    line.GetBackGroundC()->SetDefCr(RGB(238, 238, 238));
    line.GetPenC()->SetDefCr(RGB(0, 0, 255));
    DibDC surface(c.w, c.h, kBack);
    RECT r = {0, 0, c.w, c.h};
    line.Draw(surface.dc(), &r);
    PixelImage img = surface.Image();
    EXPECT_EQ(img.Count(RGB(0, 0, 255), RECT{c.x, 0, c.x + 1, c.h}), c.h);
    EXPECT_EQ(img.Count(RGB(0, 0, 255)), c.h);
    EXPECT_EQ(img.Count(RGB(238, 238, 238)), c.w * c.h - c.h);
  }
}

}  // namespace VoMenuBar_test
