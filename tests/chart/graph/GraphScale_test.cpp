// The chart panel's arithmetic: the price step from the highest price, the scale, and the
// mapping of slider ratios and scroll positions, on the values a user meets.
#include "base/VoCompat.h"
#include "graph/GraphScale.h"
#include "graph/GraphSettei.h"
#include "workspace/KeisenList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace GraphScale_test {

namespace {

TEST(GraphScale, PriceStepByPeriodAndHighestPrice) {
  struct Case {
    const char* period;
    int h;
    int step;
  } cases[] = {
      {"d", 2999, 200},    {"d", 3000, 500},        {"d", 149, 5},          {"d", 150, 50},
      {"d", 0, 5},         {"d", 3000000, 1000000}, {"d", 2999999, 100000}, {"w", 59999, 10000},
      {"w", 60000, 20000}, {"w", 149, 10},          {"m", 17999, 4000},     {"m", 18000, 10000},
      {"m", 0, 10},        {"y", 3000000, 3000000}, {"y", 299, 200},        {"y", 149, 100},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseIchimemori(c.period, c.h), c.step) << c.period << " " << c.h;
  }
}

TEST(GraphScale, StepListsOfEachPeriod) {
  struct Case {
    const char* period;
    int count;
    const char* first;
    const char* last;
  } cases[] = {
      {"d", 15, "1000000", "5"}, {"w", 13, "2000000", "10"}, {"m", 14, "2000000", "10"}, {"y", 14, "2000000", "10"}};
  for (const Case& c : cases) {
    int n = 0;
    const char* const* list = IchimemoriListOf(c.period, &n);
    EXPECT_EQ(n, c.count) << c.period;
    EXPECT_STREQ(list[0], c.first) << c.period;
    EXPECT_STREQ(list[n - 1], c.last) << c.period;
  }
  // The yearly step for the highest prices is not among the yearly choices.
  int n = 0;
  const char* const* yearly = IchimemoriListOf("y", &n);
  for (int i = 0; i < n; ++i) EXPECT_STRNE(yearly[i], "3000000");
}

TEST(GraphScale, ScaleTopAndYenPerPixel) {
  EXPECT_EQ(ScaleTopOf(100, 1234), 2300);
  EXPECT_EQ(ScaleTopOf(100, 1000), 2000);  // already a multiple
  EXPECT_EQ(ScaleTopOf(5, 0), 50);
  EXPECT_EQ(ScaleTopOf(0, 1234), 0);  // no step yet

  GraphSettei s;
  InitGraphSettei(&s, RGB(0, 0, 0));
  EXPECT_EQ(s.yenPerPixel, 0.0);
  s.vScale = 5;
  RecomputeGraphScale(&s);
  ApplyPriceStep(&s, 100, 1234);
  EXPECT_DOUBLE_EQ(s.yenPerPixel, 0.4);
  EXPECT_EQ(s.scaleTop, 2300);
  EXPECT_EQ(s.scaleTopCopy, 2300);
  EXPECT_EQ(s.scaleFive, 25);
  EXPECT_DOUBLE_EQ(s.gradHeight, 250.0);
}

TEST(GraphScale, SliderRatios) {
  struct PitchCase {
    double r;
    int pitch;
  } pitches[] = {{0.0, 2},   {0.049, 2}, {0.05, 7},   {0.07, 7},  {0.0999, 7}, {0.1, 3},
                 {0.25, 5},  {0.35, 7},  {0.45, 9},   {0.55, 11}, {0.65, 13},  {0.75, 15},
                 {0.85, 17}, {0.9, 19},  {0.949, 19}, {0.95, 21}, {1.0, 21}};
  for (const PitchCase& c : pitches) EXPECT_EQ(PitchFromRatio(c.r, 7), c.pitch) << c.r;
  struct FactorCase {
    double r;
    int factor;
  } factors[] = {{0.0, 1}, {0.19, 1}, {0.2, 2}, {0.4, 4}, {0.59, 4}, {0.6, 5}, {0.79, 5}, {0.8, 10}, {1.0, 10}};
  for (const FactorCase& c : factors) EXPECT_EQ(FactorFromRatio(c.r), c.factor) << c.r;

  EXPECT_DOUBLE_EQ(RatioOfPitch(19), 0.925);
  EXPECT_DOUBLE_EQ(RatioOfPitch(2), 0.0);
  EXPECT_DOUBLE_EQ(RatioOfPitch(21), 1.0);
  EXPECT_LT(RatioOfPitch(4), 0);  // the slider stays where it is
  EXPECT_DOUBLE_EQ(RatioOfFactor(5), 0.7);
  EXPECT_DOUBLE_EQ(RatioOfFactor(10), 1.0);
  EXPECT_LT(RatioOfFactor(3), 0);
  // Every pitch the slider can give maps back into its own band.
  for (int pitch : {2, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21}) EXPECT_EQ(PitchFromRatio(RatioOfPitch(pitch), 0), pitch);
  for (int factor : {1, 2, 4, 5, 10}) EXPECT_EQ(FactorFromRatio(RatioOfFactor(factor)), factor);
}

TEST(GraphScale, ScrollMapping) {
  GraphSettei s;
  InitGraphSettei(&s, RGB(0, 0, 0));
  strcpy(s.periodCode, "d");
  // Before a step is chosen nothing divides by the zero yen per pixel.
  EXPECT_EQ(VerticalMaxOf(&s, 500), 0);
  EXPECT_EQ(BottomPriceAt(&s, 0, 0), 0);
  EXPECT_EQ(CenterPositionOf(&s, 0, 500, nullptr), 0);

  s.vScale = 5;
  RecomputeGraphScale(&s);
  ApplyPriceStep(&s, 100, 1234);  // top 2300, 0.4 yen per pixel
  // (2300 - 0) / (5 x 0.4) - 500 / 5
  EXPECT_EQ(VerticalMaxOf(&s, 500), 1050);
  EXPECT_EQ(BottomPriceAt(&s, 1050, 1050), 0);  // the maximum shows the scale bottom
  EXPECT_EQ(BottomPriceAt(&s, 1050, 550), 1000);
  KeisenElm bar;
  bar.Close() = KeisenPriceOf(1200.7);
  // 1050 + 250 / 5 - 1200 / 2 = 500: the bottom price is then 1100, the close 250 rows up.
  EXPECT_EQ(CenterPositionOf(&s, 1050, 500, &bar), 500);
  EXPECT_EQ(BottomPriceAt(&s, 1050, 500), 1100);
  strcpy(s.periodCode, "y");
  EXPECT_EQ(CenterPositionOf(&s, 1050, 500, &bar), 1050);

  EXPECT_EQ(HorizontalMaxOf(1000, 983, 3), 1000 - 327);
  EXPECT_EQ(ScrollToBarPosition(673, 0, 1000), 703);
  EXPECT_EQ(ScrollToBarPosition(673, 10, 1000), 693);
  EXPECT_EQ(ScrollToBarPosition(-50, 0, 20), -20);
  EXPECT_EQ(ScrollToBarPosition(990, 0, 1000), 999);  // past the end: the last position

  s.bottomPrice = 1000;
  EXPECT_EQ(PriceToY(&s, 1000, 500), 500);
  EXPECT_EQ(PriceToY(&s, 1100, 500), 250);
  EXPECT_DOUBLE_EQ(YToPrice(&s, 250, 500), 1100.0);
}

TEST(GraphScale, StoredScalesOnlyPositive) {
  EXPECT_EQ(AcceptedPitch(0), 3);
  EXPECT_EQ(AcceptedPitch(-4), 3);
  EXPECT_EQ(AcceptedPitch(9), 9);
  EXPECT_EQ(AcceptedFactor(0), 5);
  EXPECT_EQ(AcceptedFactor(10), 10);
}

TEST(GraphScale, PriceGridRows) {
  struct Case {
    float e;
    double step;
    GraphPriceRowKind kind;
  } cases[] = {
      {1000.0f, 100, kPriceRowGrid},     {1100.0f, 100, kPriceRowGrid},      {1020.0f, 100, kPriceRowLongTick},
      {1040.0f, 100, kPriceRowLongTick}, {1010.0f, 100, kPriceRowShortTick}, {1005.0f, 100, kPriceRowShortTick},
      {1001.0f, 100, kPriceRowNone},     {1000.4f, 100, kPriceRowNone},      {1000.0f, 5, kPriceRowGrid},
      {1001.0f, 5, kPriceRowLongTick},   {1000.5f, 5, kPriceRowNone},        {1000.0f, 0, kPriceRowNone},
  };
  for (const Case& c : cases) EXPECT_EQ(ClassifyPriceRow(c.e, c.step), c.kind) << c.e << " / " << c.step;
}

TEST(GraphScale, HighestPrices) {
  KeisenList bars;
  // Newest first: a future day without prices, then priced days.
  bars.AddElm(KeisenNoPrice(), KeisenNoPrice(), KeisenNoPrice(), KeisenNoPrice());
  bars.AddElm(KeisenPriceOf(100), KeisenPriceOf(2999.9), KeisenPriceOf(90), KeisenPriceOf(95));
  for (int i = 0; i < 1001; ++i) {
    bars.AddElm(KeisenPriceOf(100), KeisenPriceOf(120), KeisenPriceOf(90), KeisenPriceOf(95));
  }
  // 1003rd bar from the first priced one: out of the recent scan, in the whole one.
  bars.AddElm(KeisenPriceOf(100), KeisenPriceOf(5000), KeisenPriceOf(90), KeisenPriceOf(95));
  EXPECT_EQ(HighestRecentHigh(&bars), 2999);
  EXPECT_EQ(HighestHigh(&bars), 5000);
  KeisenList empty;
  EXPECT_EQ(HighestRecentHigh(&empty), 0);
}

}  // namespace

}  // namespace GraphScale_test
