// The graph-paper arithmetic on its boundaries: sheet geometry by paper and orientation, price
// to pixel, the volume unit, price steps, lowest prices and page counts.
#include "base/VoCompat.h"
#include "shell/print/ChartPrintModel.h"

#include <gtest/gtest.h>

namespace ChartPrintModel_test {

namespace {

// Each case's box is 3 pixels a cell and centred on its sheet, e.g. A3 portrait: 350 × 3 = 1050
// wide on 1122 leaves left (1122 - 1050) / 2 = 36.
TEST(ChartPrintModel, GridGeometryAt96Dpi) {
  struct Case {
    int id;
    const char* paper;
    const char* orientation;
    int columns, rows, left, top, right, bottom;
  } cases[] = {
      {1, "A4", "縦", 250, 350, 21, 36, 771, 1086},
      {2, "A4", "横", 350, 250, 36, 21, 1086, 771},
      {3, "B4", "横", 400, 300, 87, 35, 1287, 935},
      {4, "A3", "縦", 350, 500, (1122 - 1050) / 2, (1587 - 1500) / 2, (1122 - 1050) / 2 + 1050,
       (1587 - 1500) / 2 + 1500},
      {5, "B5", "縦", 200, 300, (687 - 600) / 2, (971 - 900) / 2, (687 - 600) / 2 + 600, (971 - 900) / 2 + 900},
  };
  for (const Case& c : cases) {
    int w = 0, h = 0;
    ChartPrintGrid g;
    ASSERT_TRUE(ChartPrintLayout(c.paper, c.orientation, 96, 96, &w, &h, &g)) << c.id;
    EXPECT_EQ(c.columns, g.columns) << c.id;
    EXPECT_EQ(c.rows, g.rows) << c.id;
    EXPECT_EQ(c.left, g.left) << c.id;
    EXPECT_EQ(c.top, g.top) << c.id;
    EXPECT_EQ(c.right, g.right) << c.id;
    EXPECT_EQ(c.bottom, g.bottom) << c.id;
  }
  // On A4 portrait's 793 x 1122 sheet the 750 x 1050 grid leaves left (793 - 750) / 2 = 21 and top
  // 36.
  int w = 0, h = 0;
  ChartPrintGrid g;
  EXPECT_TRUE(ChartPrintLayout("A4", "縦", 96, 96, &w, &h, &g));
  EXPECT_EQ(793, w);
  EXPECT_EQ(1122, h);
  // A paper without a layout returns false.
  EXPECT_FALSE(ChartPrintLayout("Letter", "縦", 96, 96, &w, &h, &g));
}

TEST(ChartPrintModel, PriceAndVolumeToPixels) {
  // Step 1000 on A4 portrait: 1000 yen per 150 pixels above a lowest price of 2000.
  double ypp = (9000.0 - 2000.0) / 1050.0;
  // ypp is 7000 / 1050 ≈ 6.67 yen a pixel: 3000 lies 1000 yen, 150 pixels, above the bottom 1086,
  // so y 936; 3000.9 gives 936 too.
  EXPECT_EQ(936, ChartPrintPriceY(3000, 2000, ypp, 1086));
  EXPECT_EQ(936, ChartPrintPriceY(3000.9, 2000, ypp, 1086));
  EXPECT_EQ(1086, ChartPrintPriceY(2000, 2000, ypp, 1086));
  EXPECT_EQ(1086, ChartPrintPriceY(2500, 2000, 0.0, 1086));
  // The unit is the largest volume over 150 pixels: 30000 / 150 = 200, so 15000 stands 75 pixels.
  EXPECT_EQ(200, ChartPrintVolumeUnit(30000));
  EXPECT_EQ(75, 15000 / ChartPrintVolumeUnit(30000));
  // Below 150 the unit would be 0 and the volume step would divide by it.
  EXPECT_EQ(1, ChartPrintVolumeUnit(1));
  EXPECT_EQ(1, ChartPrintVolumeUnit(149));
  EXPECT_EQ(1, ChartPrintVolumeUnit(150));
  // Largest volumes from 1 to 150 get unit 1; only 0 stays 0.
  EXPECT_EQ(0, ChartPrintVolumeUnit(0));
}

TEST(ChartPrintModel, StepsLowestPricesAndPages) {
  using V = std::vector<std::string>;
  // A step of 300 offers no choices.
  EXPECT_EQ((V{"500", "200", "100", "50"}), ChartPrintStepChoices('d', 100));
  EXPECT_EQ((V{"10000", "2000", "1000", "400", "200"}), ChartPrintStepChoices('w', 1000));
  EXPECT_EQ((V{"1000000", "100000", "50000"}), ChartPrintStepChoices('d', 1000000));
  EXPECT_TRUE(ChartPrintStepChoices('d', 300).empty());
  // A close of 3320 at step 100 gives 3000 with 350 rows and 3100 with 250.
  EXPECT_EQ(3000, ChartPrintLowestPrice(3320, 100, 350));
  EXPECT_EQ(3100, ChartPrintLowestPrice(3320, 100, 250));
  EXPECT_EQ(0, ChartPrintLowestPrice(250, 100, 350));
  EXPECT_EQ(0, ChartPrintLowestPrice(3320, 0, 350));
  // Seven steps either side of 3000 make 15 choices; near 0 the list ends at 0.
  std::vector<int> around = ChartPrintLowestChoices(3000, 100);
  ASSERT_EQ(15u, around.size());
  EXPECT_EQ(3700, around.front());
  EXPECT_EQ(2300, around.back());
  std::vector<int> low = ChartPrintLowestChoices(0, 100);
  ASSERT_EQ(8u, low.size());
  EXPECT_EQ(700, low.front());
  EXPECT_EQ(0, low.back());
  EXPECT_EQ(1u, ChartPrintLowestChoices(0, 0).size());
  // At 2 cells a bar, 126 bars need 252 of 250 columns, a second page; no bars still make one
  // page.
  EXPECT_EQ(2, ChartPrintPageCount(1, 126, 2, 250));
  EXPECT_EQ(1, ChartPrintPageCount(1, 125, 2, 250));
  EXPECT_EQ(1, ChartPrintPageCount(1, 126, 1, 250));
  EXPECT_EQ(2, ChartPrintPageCount(1, 260, 1, 250));
  EXPECT_EQ(1, ChartPrintPageCount(0, 0, 2, 250));
  // Year 2024, month 2 ends on its leap day; year 0 keeps the given date.
  EXPECT_EQ("2024-02-29", ChartPrintReferenceDate(2024, 2, "2026-12-11"));
  EXPECT_EQ("2026-12-11", ChartPrintReferenceDate(0, 2, "2026-12-11"));
}

}  // namespace

}  // namespace ChartPrintModel_test
