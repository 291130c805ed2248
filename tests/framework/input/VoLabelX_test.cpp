// The owner-drawn label paints its frame, background and one line of text, and its window
// shows the same.
#include "base/VoCompat.h"
#include "input/VoLabelX.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>

namespace {

TEST(VoLabelX, PaintsFrameBackgroundAndTextInItsColours) {
  RecordingWindow parent(40, 40, 200, 100);
  VoLabelX label(const_cast<char*>("土"), 10, 10, 60, 30);
  label.GetBackGroundC()->SetDefCr(RGB(250, 250, 200));
  label.GetPenC()->SetDefCr(RGB(0, 128, 0));
  label.GetFontable()->GetFontC()->SetDefCr(RGB(200, 0, 0));
  label.GetFontable()->SetFontSize(14);
  label.Show(parent.hwnd(), 5);
  ASSERT_NE(nullptr, label.GetHWND());
  char className[32] = "";
  GetClassNameA(label.GetHWND(), className, sizeof(className));
  EXPECT_STREQ("volabelx", className);
  PixelImage image = ReadWindow(label.GetHWND());
  EXPECT_TRUE(SameColour(RGB(0, 128, 0), image.At(0, 15)));
  EXPECT_TRUE(SameColour(RGB(0, 128, 0), image.At(59, 15)));
  EXPECT_TRUE(SameColour(RGB(250, 250, 200), image.At(3, 3)));
  EXPECT_GT(image.Count(RGB(200, 0, 0), 80), 5);
  label.SetCaption(const_cast<char*>(""));
  image = ReadWindow(label.GetHWND());
  EXPECT_EQ(0, image.Count(RGB(200, 0, 0), 80));
  DestroyWindow(label.GetHWND());
}

TEST(VoLabelX, DefaultsAreBlackNinePointsIndentTwo) {
  VoLabelX label(const_cast<char*>(""), 0, 0, 10, 10);
  EXPECT_EQ(RGB(0, 0, 0), label.GetFontable()->GetFontC()->GetDefCr());
  EXPECT_EQ(9, label.GetFontable()->GetFontSize());
  EXPECT_EQ(2, label.GetFontable()->GetLeftIndent());
}

}  // namespace
