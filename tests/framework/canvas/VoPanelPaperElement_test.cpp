// A page outline: one-pixel frame exactly over its scrolled rectangle, inside left alone.
#include "base/VoCompat.h"
#include "canvas/VoPanelPaperElement.h"
#include "DibDC.h"
#include "PixelReader.h"
#include <gtest/gtest.h>

namespace VoPanelPaperElement_test {

// The outline is drawn at the element's position less the draw offsets: 15 - 5 = 10 and 25 - 10 =
// 15. Its width of 10 and height of 8 then give the last column and row.
TEST(VoPanelPaperElement, OutlinesColumnsXToXPlusWidthLessOne) {
  DibDC dib(60, 60, RGB(255, 255, 255));
  VoPanelPaperElement paper;
  char name[] = "";
  paper.SetInitCaption(name);
  paper.SetLeft(15);
  paper.SetTop(25);
  paper.SetWidth(10);
  paper.SetHeight(8);
  int drawLeft = 5, drawTop = 10;
  paper.SetDrawLeft(&drawLeft);
  paper.SetDrawTop(&drawTop);
  paper.GetPenC()->SetDefCr(RGB(0, 0, 255));
  paper.Draw(dib.dc());
  PixelImage image = ReadDC(dib.dc(), RECT{0, 0, 60, 60});
  const COLORREF blue = RGB(0, 0, 255);
  // Scrolled: x 10..19, y 15..22.
  EXPECT_TRUE(SameColour(blue, image.At(10, 15)));
  EXPECT_TRUE(SameColour(blue, image.At(19, 15)));
  EXPECT_TRUE(SameColour(blue, image.At(10, 22)));
  EXPECT_TRUE(SameColour(blue, image.At(19, 22)));
  // One pixel past the right edge and past the bottom edge gets no ink, so the frame stays within
  // its width and height.
  EXPECT_FALSE(SameColour(blue, image.At(20, 15)));
  EXPECT_FALSE(SameColour(blue, image.At(10, 23)));
  EXPECT_TRUE(SameColour(RGB(255, 255, 255), image.At(14, 18)));
  // The whole outline: 2 x 10 + 2 x 6 pixels.
  EXPECT_EQ(image.Count(blue), 32);
  // The class name is checked after a Show with no parent window.
  paper.Show(nullptr, 3);
  EXPECT_STREQ(paper.GetMyClassName(), "VoPanelPaperElement");
}

}  // namespace VoPanelPaperElement_test
