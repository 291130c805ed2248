// Price formulas over a small bar list (bar i, 1 the oldest: open 94 + i, high 100 + i,
// low 90 + i, close 95 + i): the price functions, ranges in both orders, MAX, MIN and
// AVERAGE, constants and arithmetic, and every way a formula fails (-1).
#include "base/VoCompat.h"
#include "workspace/SikiKeisan.h"
#include "workspace/KeisenList.h"

#include <gtest/gtest.h>

#include <string>

namespace SikiKeisan_test {

namespace {

// Fixture with twelve dated bars, where bar i keeps open 94+i, high 100+i, low 90+i and close
// 95+i, so each case's expected number can be worked out by hand.
class SikiKeisanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Bars go in from i=12 down to 1. The first added is the newest, and the last added, i=1, is
    // the oldest, which Bar(1) finds.
    for (int i = 12; i >= 1; --i) {
      // Bar 6 alone has no close, which the missing-close cases rely on.
      KeisenElm* e = bars_.AddElm(KeisenPriceOf(94 + i), KeisenPriceOf(100 + i), KeisenPriceOf(90 + i),
                                  i == 6 ? KeisenNoPrice() : KeisenPriceOf(95 + i));
      // Days below 10 get a leading zero, e.g. i=6 gives "2024-01-06".
      e->SetDate(("2024-01-" + std::string(i < 10 ? "0" : "") + std::to_string(i)).c_str());
    }
  }
  // Bar n counted from the oldest as 1.
  KeisenElm* Bar(int n) {
    // Starts at the oldest bar and steps toward newer ones n-1 times, so Bar(n) is the bar built
    // with i=n.
    KeisenElm* e = bars_.GetLast();
    for (int i = 1; i < n; ++i) e = e->GetPrev();
    return e;
  }
  KeisenList bars_;
};

// Offsets count from the given bar, positive toward newer. E.g. "mean-close" at bar 10 averages
// closes 105, 104 and 103 to 104. "nested" takes the MIN of lows 99 and 100, then the MAX of that
// and bar 5's low 95, giving 99.
TEST_F(SikiKeisanTest, Formulas) {
  struct Case {
    const char* id;
    std::string formula;
    int bar;
    double expect;
  } cases[] = {
      {"high", "TAKANE(0)", 10, 110},
      {"open-before", "HAJIMENE(-1)", 10, 103},
      {"newer-bar", "OWARINE(1)", 10, 106},
      {"midpoint", "(TAKANE(0)+YASUNE(0))/2", 10, 105},
      {"highest-of-ten", "MAX(TAKANE(-9,0))", 10, 110},
      {"lowest-of-three", "MIN(YASUNE(-2,0))", 10, 98},
      {"mean-close", "AVERAGE(OWARINE(0,-2))", 10, 104},
      {"range-reversed", "MAX(TAKANE(0,-2))", 10, 110},
      {"two-functions", "TAKANE(0)+TAKANE(-1)", 10, 219},
      {"nested", "MAX(MIN(YASUNE(-1,0)),YASUNE(-5))", 10, 99},
      {"constant", "12.5", 10, 12.5},
      {"precedence", "1+2*3", 10, 7},
      {"group", "(1+2)*3", 10, 9},
      {"left-to-right", "10-4-3", 10, 3},
      {"sign-after-operator", "3*-2", 10, -6},
      {"min-skips-zero", "MIN(0,5,3)", 10, 3},
      {"min-all-zero", "MIN(0,0)", 10, 0},
      {"max-never-below-zero", "MAX(-5,-2)", 10, 0},
      {"average-skips-zero", "AVERAGE(0,4,8)", 10, 6},
      {"oldest-bar", "TAKANE(0)", 1, 101},
      {"empty", "", 10, 0},
      // Failures.
      {"no-close-paren", "TAKANE(0", 10, -1},
      {"past-newest", "TAKANE(1)", 12, -1},
      {"past-oldest", "TAKANE(-3)", 3, -1},
      {"range-past-newest", "TAKANE(0,2)", 11, -1},
      {"missing-close-price", "OWARINE(0)", 6, -1},
      {"range-over-missing-price", "AVERAGE(OWARINE(-5,0))", 10, -1},
      {"third-argument", "TAKANE(1,2,3)", 10, -1},
      {"letter-argument", "TAKANE(a)", 10, -1},
      {"minus-inside-number", "TAKANE(1-2)", 10, -1},
      {"division-by-zero-in-group", "(1/0)", 10, -1},
      {"division-by-zero", "1/0", 10, -1},
      {"dangling-operator", "1+", 10, -1},
      {"unclosed-group", "(1+2", 10, -1},
      {"unclosed-max", "MAX(1,2", 10, -1},
      {"unclosed-min", "MIN(3", 10, -1},
      {"unclosed-average", "AVERAGE(3", 10, -1},
      {"argument-too-long", "TAKANE(" + std::string(300, '1') + ")", 10, -1},
      {"group-too-long", "(" + std::string(140, '1') + "+" + std::string(140, '1') + ")", 10, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // -1 marks every failure. EXPECT_DOUBLE_EQ tolerates rounding from division and averaging.
    EXPECT_DOUBLE_EQ(SikiKeisan(c.formula.c_str(), Bar(c.bar)), c.expect);
  }
}

// ReplaceSikiFunction rewrites only calls of the named function into that field's values with two
// decimals, oldest first whatever the range order. A range past the newest gives "nullerror", and
// one past the oldest or left unclosed gives "error".
TEST_F(SikiKeisanTest, PriceFunctionsBecomeValueLists) {
  struct Case {
    const char* id;
    const char* formula;
    SikiField field;
    int bar;
    const char* expect;
  } cases[] = {
      {"forward", "TAKANE(-2,0)", kSikiHigh, 10, "108.00,109.00,110.00"},
      {"reversed", "TAKANE(0,-2)", kSikiHigh, 10, "108.00,109.00,110.00"},
      {"one", "YASUNE(-1)", kSikiLow, 10, "99.00"},
      {"twice", "YASUNE(0)-YASUNE(0)", kSikiLow, 3, "93.00-93.00"},
      {"head", "TAKANE(0,1)", kSikiHigh, 12, "nullerror"},
      {"past-oldest", "TAKANE(-2)", kSikiHigh, 2, "error"},
      {"unclosed", "1+TAKANE(0", kSikiHigh, 10, "1+error"},
      {"other-function-untouched", "YASUNE(0)", kSikiHigh, 10, "YASUNE(0)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    std::string text = c.formula;
    // The name follows the field, so "other-function-untouched" asks for highs while its text
    // calls YASUNE and stays as written.
    const char* name = c.field == kSikiHigh ? "TAKANE(" : "YASUNE(";
    ReplaceSikiFunction(&text, Bar(c.bar), name, c.field);
    EXPECT_EQ(text, c.expect);
  }
  // ReplaceSikiAverage, called with 0 here, drops the AVERAGE call and returns 1. The second call
  // finds none and returns 0.
  std::string average = "AVERAGE(0,0)+1";
  EXPECT_EQ(ReplaceSikiAverage(&average, 0), 1);
  EXPECT_EQ(average, "+1");
  EXPECT_EQ(ReplaceSikiAverage(&average, 0), 0);
}

TEST(SikiKeisanLong, ListsBeyondTheirRoomAreRefused) {
  // Highs rise with i while the first added bar is the newest, so TAKANE(-4999,0) taken from it
  // reaches bar i=4999, and its maximum is 1004999.
  KeisenList bars;
  for (int i = 0; i < 7000; ++i)
    bars.AddElm(KeisenPriceOf(1), KeisenPriceOf(1000000 + i), KeisenPriceOf(1), KeisenPriceOf(1));
  KeisenElm* newest = bars.GetFirst();
  // 5,000 values of "100xxxx.00" fit the list's room; 7,000 do not.
  EXPECT_DOUBLE_EQ(SikiKeisan("MAX(TAKANE(-4999,0))", newest), 1004999);
  // Seven thousand values exceed the text the list may hold, so the whole formula fails rather
  // than using part of the range.
  EXPECT_DOUBLE_EQ(SikiKeisan("MAX(TAKANE(-6999,0))", newest), -1);
  // A list inside plain parentheses is longer than the group's room.
  EXPECT_DOUBLE_EQ(SikiKeisan("(TAKANE(-100,0))", newest), -1);
}

}  // namespace

}  // namespace SikiKeisan_test
