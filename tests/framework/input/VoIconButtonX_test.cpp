// Icon buttons: the caption that stays in place over repeated repaints (clicks under the real
// pointer are in VoIconButtonXClickInput_test.cpp).
#include "base/VoCompat.h"
#include <gtest/gtest.h>
#include "DibDC.h"
#include "RecordingWindow.h"
#include "input/VoIconButtonX.h"

namespace VoIconButtonX_test {

namespace {
char kEmpty[] = "";

TEST(VoIconButtonX, CaptionRectangleFollowsTheIconAndStaysPut) {
  // A 60 x 90 button. Its caption rectangle is already fixed at construction, before any caption
  // or indent is set.
  VoIconButtonXStr button(kEmpty, 0, 0, 60, 90);
  RECT* r = button.GetMojiRect();
  EXPECT_EQ(r->left, 3);
  EXPECT_EQ(r->top, 39);
  EXPECT_EQ(r->right, 37);
  EXPECT_EQ(r->bottom, 81);
  char text[] = "保存";
  button.SetCaption(text);
  button.GetFontable()->SetLeftIndent(6);
  RECT client = {0, 0, 60, 90};
  // The second image gets the button drawn twice over itself, so any drift between draws would
  // show as ink that differs from the first image.
  DibDC first(60, 90, RGB(255, 255, 255));
  DibDC second(60, 90, RGB(255, 255, 255));
  button.Draw(first.dc(), &client);
  button.Draw(second.dc(), &client);
  button.Draw(second.dc(), &client);
  PixelImage a = first.Image(), b = second.Image();
  int inked = 0;
  for (int y = 0; y < 90; ++y) {
    for (int x = 0; x < 60; ++x) {
      if (a.At(x, y) != RGB(255, 255, 255)) ++inked;
      // Only whiteness is compared, so ink laid twice over the same place still matches. The first
      // differing pixel stops the loop and is reported by its coordinates.
      ASSERT_EQ(a.At(x, y) == RGB(255, 255, 255), b.At(x, y) == RGB(255, 255, 255)) << x << "," << y;
    }
  }
  EXPECT_GT(inked, 0);
  // The left indent of 6 is applied when drawing, without moving the stored rectangle.
  EXPECT_EQ(r->left, 3);
}
}  // namespace

}  // namespace VoIconButtonX_test
