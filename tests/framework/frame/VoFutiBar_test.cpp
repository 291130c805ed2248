// Edge strip: it shows exactly the background colour it is given and keeps its edge colours.
#include "base/VoCompat.h"
#include "frame/VoFutiBar.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>

namespace VoFutiBar_test {

namespace {
char kEmpty[] = "";
}

TEST(VoFutiBar, ShowsItsBackgroundColourAndKeepsItsEdgeColours) {
  RecordingWindow parent(40, 40, 200, 100);
  VoFutiBar bar(kEmpty, 10, 20, 50, 3);
  EXPECT_EQ(bar.GetFuchiC()->GetDefCr(), RGB(178, 178, 178));
  bar.GetBackGroundC()->SetDefCr(RGB(10, 200, 30));
  bar.Show(parent.hwnd(), 0);
  ASSERT_NE(bar.GetHWND(), nullptr);
  char className[32] = {0};
  GetClassNameA(bar.GetHWND(), className, sizeof(className));
  EXPECT_STREQ(className, "vofutibar");
  InvalidateRect(bar.GetHWND(), nullptr, TRUE);
  PixelImage img = ReadWindow(bar.GetHWND());
  ASSERT_EQ(img.width(), 50);
  EXPECT_EQ(img.Count(RGB(10, 200, 30)), 50 * 3);
  DestroyWindow(bar.GetHWND());
}

}  // namespace VoFutiBar_test
