// The sheet's value conversions: line-style names both ways, decimal places kept in range, and
// the printable page for the page outlines, including a paper name the sheet does not know.
#include "base/VoCompat.h"
#include "table/VoSheetValues.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace VoSheetValues_test {

namespace {

TEST(VoSheetValues, LineStylesBothWays) {
  struct Case {
    int firstDash;
    const char* name;
    std::vector<DWORD> pattern;
  };
  const Case cases[] = {
      {1, "点線1", {1, 1}}, {2, "点線2", {2, 2}}, {3, "点線3", {3, 1}}, {6, "破線1", {6, 3, 3, 3, 3, 3}},
      {4, "実線", {}},      {0, "実線", {}},      {5, "実線", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firstDash);
    EXPECT_STREQ(c.name, VoSheetLineStyleName(c.firstDash));
    DWORD pattern[6] = {9, 9, 9, 9, 9, 9};
    int n = VoSheetLineStylePattern(c.name, pattern);
    EXPECT_EQ(std::vector<DWORD>(pattern, pattern + n), c.pattern);
  }
  // An unknown name leaves the pattern as it was.
  DWORD pattern[6] = {7, 7, 7, 7, 7, 7};
  EXPECT_EQ(0, VoSheetLineStylePattern("点線9", pattern));
  EXPECT_EQ(7u, pattern[0]);
  EXPECT_EQ(0, VoSheetLineStylePattern(nullptr, pattern));
}

TEST(VoSheetValues, DecimalPlacesStayWithinMinusOneAndEight) {
  const int cases[][2] = {{12, 8}, {8, 8}, {3, 3}, {0, 0}, {-1, -1}, {-5, -1}};
  for (const auto& c : cases) EXPECT_EQ(c[1], VoSheetClampDecimals(c[0])) << c[0];
}

TEST(VoSheetValues, PrintablePageInScreenPixels) {
  struct Case {
    const char* paper;
    const char* orientation;
    int dpi;
    int width, height;
  };
  const Case cases[] = {
      {"A4", "横", 96, 987, 648}, {"A4", "縦", 96, 658, 977},  {"Letter", "横", 96, 987, 648},  // unknown paper: A4
      {"", "縦", 96, 658, 977},   {"A3", "縦", 96, 987, 1442}, {"A4", "横", 120, 1234, 811},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.paper) + " " + c.orientation + " " + std::to_string(c.dpi));
    int width = 0, height = 0;
    VoSheetPrintableSize(c.paper, c.orientation, 178, 191, 178, 191, c.dpi, c.dpi, &width, &height);
    EXPECT_EQ(c.width, width);
    EXPECT_EQ(c.height, height);
  }
}

}  // namespace

}  // namespace VoSheetValues_test
