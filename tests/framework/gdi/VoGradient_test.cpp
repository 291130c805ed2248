// Colour mixing and the gradient fills, read back from a 32-bit DIB section.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include "DibDC.h"
#include "PixelReader.h"
#include "gdi/VoGradient.h"

namespace VoGradient_test {

namespace {

struct MixCase {
  const char* id;
  COLORREF a;
  COLORREF b;
  unsigned char weight;
  COLORREF expected;
};

// Each channel mixes as (a*weight + b*(255-weight))/255, truncated: weight 128 on white over black
// gives 255*128/255 = 128, and the top byte of a COLORREF is dropped from the result.
TEST(MixColorTest, WeightedChannels) {
  const MixCase cases[] = {
      {"white-black-128", 0xFFFFFF, 0x000000, 128, 0x808080},
      {"weight-255-gives-a", 0x123456, 0xABCDEF, 255, 0x123456},
      {"weight-0-gives-b", 0x123456, 0xABCDEF, 0, 0xABCDEF},
      // (200*100 + 100*155)/255 = 139, (0*100 + 255*155)/255 = 155, (50*100 + 0)/255 = 19
      {"per-channel-truncates", RGB(200, 0, 50), RGB(100, 255, 0), 100, RGB(139, 155, 19)},
      {"top-byte-dropped", 0xFF0000FF, 0xFF0000FF, 128, 0x000000FF},
      {"white-tint-48", 0xFFFFFF, RGB(0, 0, 0), 48, RGB(48, 48, 48)},
  };
  for (const MixCase& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(MixColor(c.a, c.b, c.weight), c.expected);
  }
}

TEST(GradientTest, TwoColorsGradientRunsCornerToCorner) {
  DibDC vertical(8, 64);
  RECT r = {0, 0, 8, 64};
  // Direction 0 runs top to bottom and 1 left to right; a nonzero return counts as success, and
  // the end pixels are compared within 8 per channel rather than exactly.
  EXPECT_NE(TwoColorsGradient(vertical.dc(), &r, RGB(255, 0, 0), RGB(0, 0, 255), 0), 0);
  PixelImage v = vertical.Image();
  EXPECT_TRUE(SameColour(RGB(255, 0, 0), v.At(0, 0), 8));
  EXPECT_TRUE(SameColour(RGB(0, 0, 255), v.At(7, 63), 8));
  // Rows are uniform in a top-to-bottom gradient.
  EXPECT_EQ(v.At(0, 30), v.At(7, 30));

  DibDC horizontal(64, 8);
  RECT h = {0, 0, 64, 8};
  EXPECT_NE(TwoColorsGradient(horizontal.dc(), &h, RGB(0, 255, 0), RGB(0, 0, 0), 1), 0);
  PixelImage hi = horizontal.Image();
  EXPECT_TRUE(SameColour(RGB(0, 255, 0), hi.At(0, 4), 8));
  EXPECT_TRUE(SameColour(RGB(0, 0, 0), hi.At(63, 4), 8));
  EXPECT_EQ(hi.At(30, 0), hi.At(30, 7));
}

TEST(GradientTest, GlossGradientOddHeightGivesUpperPartTheSmallerHalf) {
  const COLORREF top = RGB(200, 0, 0);
  const COLORREF bottom = RGB(0, 0, 200);
  const COLORREF middle = MixColor(top, bottom, 128);
  // Five rows split into a glossy upper band of two rows and a lower part of three, with the odd
  // row going to the lower part.
  DibDC target(4, 5);
  RECT r = {0, 0, 4, 5};
  TwoColorsGlossGradient(target.dc(), &r, top, bottom, 255);
  PixelImage image = target.Image();
  // Rows 0-1 are the glossy band (2 rows), rows 2-4 run from the mid colour (3 rows).
  EXPECT_TRUE(SameColour(MixColor(0xFFFFFF, top, 48), image.At(0, 0), 2));
  // The lower part starts at the 128 mix of the top and bottom colours.
  EXPECT_TRUE(SameColour(middle, image.At(0, 2), 2));
  // Row 1 must differ from the mid colour by more than 16, so the band has not ended a row early;
  // ColourText prints the pixel on failure.
  EXPECT_FALSE(ColoursMatch(middle, image.At(0, 1), 16)) << ColourText(image.At(0, 1));
  // The band brightens towards white (gloss 255) on its lower row.
  EXPECT_GT(GetGValue(image.At(0, 1)), GetGValue(image.At(0, 0)));
  // Blue rises from row 2 to row 4 as the lower part moves towards the bottom colour.
  EXPECT_GT(GetBValue(image.At(0, 4)), GetBValue(image.At(0, 2)));
}

}  // namespace

}  // namespace VoGradient_test
