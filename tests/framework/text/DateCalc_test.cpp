// Era date arithmetic: era years at each era's edges, the western year range, month lengths,
// differences with and without a borrowed month, ordering, the day after month and year ends,
// and what the reference date (today) limits and what it must not.
#include "base/VoCompat.h"
#include "text/DateCalc.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace DateCalc_test {

namespace {

enum class Op { Nengou, IsYear, IsMonth, IsDay, MonthDays, Leap, Difference, Upper, NextDay };

struct EraCase {
  const char* id;
  Op op;
  int a, b, c, d, e, f;  // the operation's integer arguments in order
  const char* era;       // null: no era argument
  const char* expect;    // the result; for differences "years,months,days", or "0" when refused
};
inline void PrintTo(const EraCase& c, std::ostream* os) { *os << c.id; }

std::string Answer(DateCalc& calc, const EraCase& c) {
  char* era = const_cast<char*>(c.era);
  switch (c.op) {
    case Op::Nengou:
      return std::to_string(calc.GetNengouKeisan(c.a, era));
    case Op::IsYear:
      return std::to_string(calc.IsYear(c.a, era));
    case Op::IsMonth:
      return std::to_string(calc.IsMonth(c.a, era, c.b));
    case Op::IsDay:
      return std::to_string(calc.IsDay(c.a, era, c.b, c.c));
    case Op::MonthDays:
      return std::to_string(calc.GetDaysOfMonth(c.a, c.b));
    case Op::Leap:
      return std::to_string(calc.IsUruuNen(c.a));
    case Op::Upper:
      // Per the Upper rows, CheckUpperDate compares the first date (a, b, c) with the second (d,
      // e, f). It returns 0, 1 or 2 when the first is later by year, by month or by day, and -1
      // when it is equal or earlier.
      return std::to_string(calc.CheckUpperDate(c.a, c.b, c.c, c.d, c.e, c.f));
    case Op::NextDay:
      // OneDayAdd works on one yyyymmdd integer, so a year end rolls over whole: 20221231 becomes
      // 20230101.
      return std::to_string(calc.OneDayAdd(c.a));
    case Op::Difference: {
      // The buffers start as "?" so a refused call can be seen to have left them untouched.
      char years[16] = "?", months[16] = "?", days[16] = "?";
      // A zero return is the refusal, as for a first date later than the second or a day of 0.
      if (!calc.GetDifference(c.a, c.b, c.c, c.d, c.e, c.f, years, months, days)) {
        // A refusal writes nothing.
        EXPECT_STREQ("?", years);
        // "0" is what the table's expect column holds for every refused difference.
        return "0";
      }
      // In diff_borrow_feb, 2020-05-20 to 2024-03-10 gives "3,9,19". The 10th is ten days short of
      // the 20th, and 19 is ten short of 29, the length of February 2024.
      return std::string(years) + "," + months + "," + days;
    }
  }
  // Reached only for an Op value outside the enum; the empty text then matches no row's expect.
  return "";
}

// Every row lies years before the reference date, so none depends on today.
const EraCase kEraCases[] = {
    {"meiji_1", Op::Nengou, 1, 0, 0, 0, 0, 0, "明治", "1868"},
    {"meiji_45", Op::Nengou, 45, 0, 0, 0, 0, 0, "明治", "1912"},
    {"meiji_46_out", Op::Nengou, 46, 0, 0, 0, 0, 0, "明治", "0"},
    {"meiji_0_out", Op::Nengou, 0, 0, 0, 0, 0, 0, "明治", "0"},
    {"taisho_15", Op::Nengou, 15, 0, 0, 0, 0, 0, "大正", "1926"},
    {"taisho_16_out", Op::Nengou, 16, 0, 0, 0, 0, 0, "大正", "0"},
    {"showa_1", Op::Nengou, 1, 0, 0, 0, 0, 0, "昭和", "1926"},
    {"showa_64", Op::Nengou, 64, 0, 0, 0, 0, 0, "昭和", "1989"},
    {"showa_65_out", Op::Nengou, 65, 0, 0, 0, 0, 0, "昭和", "0"},
    {"heisei_1", Op::Nengou, 1, 0, 0, 0, 0, 0, "平成", "1989"},
    {"heisei_31", Op::Nengou, 31, 0, 0, 0, 0, 0, "平成", "2019"},
    {"reiwa_1", Op::Nengou, 1, 0, 0, 0, 0, 0, "令和", "2019"},
    {"reiwa_0_out", Op::Nengou, 0, 0, 0, 0, 0, 0, "令和", "0"},
    {"western_empty_era", Op::Nengou, 2024, 0, 0, 0, 0, 0, "", "2024"},
    {"western_null_era", Op::Nengou, 2024, 0, 0, 0, 0, 0, nullptr, "2024"},
    {"unknown_era", Op::Nengou, 5, 0, 0, 0, 0, 0, "天保", "0"},
    {"era_needs_whole_name", Op::Nengou, 5, 0, 0, 0, 0, 0, "平", "0"},
    {"isyear_showa_64", Op::IsYear, 64, 0, 0, 0, 0, 0, "昭和", "1"},
    {"isyear_showa_65", Op::IsYear, 65, 0, 0, 0, 0, 0, "昭和", "0"},
    {"isyear_heisei_1", Op::IsYear, 1, 0, 0, 0, 0, 0, "平成", "1"},
    {"isyear_heisei_0", Op::IsYear, 0, 0, 0, 0, 0, 0, "平成", "0"},
    {"isyear_reiwa_1", Op::IsYear, 1, 0, 0, 0, 0, 0, "令和", "1"},
    {"isyear_1867_before_range", Op::IsYear, 1867, 0, 0, 0, 0, 0, "", "0"},
    {"isyear_1868_first", Op::IsYear, 1868, 0, 0, 0, 0, 0, "", "1"},
    {"ismonth_showa_64_jan", Op::IsMonth, 64, 1, 0, 0, 0, 0, "昭和", "1"},
    {"ismonth_13", Op::IsMonth, 2000, 13, 0, 0, 0, 0, "", "0"},
    {"ismonth_0", Op::IsMonth, 2000, 0, 0, 0, 0, 0, "", "0"},
    {"ismonth_bad_year", Op::IsMonth, 1700, 5, 0, 0, 0, 0, "", "0"},
    {"isday_heisei_12_feb_29", Op::IsDay, 12, 2, 29, 0, 0, 0, "平成", "1"},
    {"isday_heisei_11_feb_29", Op::IsDay, 11, 2, 29, 0, 0, 0, "平成", "0"},
    {"isday_apr_31", Op::IsDay, 2021, 4, 31, 0, 0, 0, "", "0"},
    {"isday_day_0", Op::IsDay, 2021, 4, 0, 0, 0, 0, "", "0"},
    {"days_2024_feb", Op::MonthDays, 2024, 2, 0, 0, 0, 0, nullptr, "29"},
    {"days_1900_feb", Op::MonthDays, 1900, 2, 0, 0, 0, 0, nullptr, "28"},
    {"days_2000_feb", Op::MonthDays, 2000, 2, 0, 0, 0, 0, nullptr, "29"},
    {"days_2023_feb", Op::MonthDays, 2023, 2, 0, 0, 0, 0, nullptr, "28"},
    {"days_nov", Op::MonthDays, 2023, 11, 0, 0, 0, 0, nullptr, "30"},
    {"days_month_13", Op::MonthDays, 2023, 13, 0, 0, 0, 0, nullptr, "0"},
    {"days_year_0", Op::MonthDays, 0, 1, 0, 0, 0, 0, nullptr, "0"},
    {"leap_2100", Op::Leap, 2100, 0, 0, 0, 0, 0, nullptr, "0"},
    {"leap_2400", Op::Leap, 2400, 0, 0, 0, 0, 0, nullptr, "1"},
    {"diff_borrow_feb", Op::Difference, 2020, 5, 20, 2024, 3, 10, nullptr, "3,9,19"},
    {"diff_jan31_to_mar1_leap", Op::Difference, 2024, 1, 31, 2024, 3, 1, nullptr, "0,1,1"},
    {"diff_jan31_to_mar1_common", Op::Difference, 2023, 1, 31, 2023, 3, 1, nullptr, "0,1,1"},
    {"diff_jan30_to_mar1_common", Op::Difference, 2023, 1, 30, 2023, 3, 1, nullptr, "0,1,1"},
    {"diff_jan29_to_mar1_leap", Op::Difference, 2024, 1, 29, 2024, 3, 1, nullptr, "0,1,1"},
    {"diff_may31_to_jul1", Op::Difference, 2022, 5, 31, 2022, 7, 1, nullptr, "0,1,1"},
    {"diff_dec31_to_jan1", Op::Difference, 2022, 12, 31, 2023, 1, 1, nullptr, "0,0,1"},
    {"diff_same_month_borrow_year", Op::Difference, 2021, 6, 15, 2022, 6, 10, nullptr, "0,11,26"},
    {"diff_later_month_no_borrow", Op::Difference, 2021, 8, 5, 2023, 3, 5, nullptr, "1,7,0"},
    {"diff_equal_dates", Op::Difference, 2022, 4, 10, 2022, 4, 10, nullptr, "0,0,0"},
    {"diff_first_later_refused", Op::Difference, 2022, 4, 11, 2022, 4, 10, nullptr, "0"},
    {"diff_zero_day_refused", Op::Difference, 2022, 4, 0, 2023, 4, 10, nullptr, "0"},
    {"upper_equal", Op::Upper, 2022, 4, 10, 2022, 4, 10, nullptr, "-1"},
    {"upper_year_later", Op::Upper, 2023, 1, 1, 2022, 12, 31, nullptr, "0"},
    {"upper_month_later", Op::Upper, 2022, 5, 1, 2022, 4, 30, nullptr, "1"},
    {"upper_day_later", Op::Upper, 2022, 4, 11, 2022, 4, 10, nullptr, "2"},
    {"upper_earlier", Op::Upper, 2021, 12, 31, 2022, 1, 1, nullptr, "-1"},
    {"next_mid_month", Op::NextDay, 20220415, 0, 0, 0, 0, 0, nullptr, "20220416"},
    {"next_apr_30", Op::NextDay, 20220430, 0, 0, 0, 0, 0, nullptr, "20220501"},
    {"next_dec_31", Op::NextDay, 20221231, 0, 0, 0, 0, 0, nullptr, "20230101"},
    {"next_feb_28_leap", Op::NextDay, 20240228, 0, 0, 0, 0, 0, nullptr, "20240229"},
    {"next_feb_29_leap", Op::NextDay, 20240229, 0, 0, 0, 0, 0, nullptr, "20240301"},
    {"next_feb_28_common", Op::NextDay, 20230228, 0, 0, 0, 0, 0, nullptr, "20230301"},
};

// Every kEraCases row becomes its own test in this parameterized fixture.
class EraTable : public testing::TestWithParam<EraCase> {};

// Each row gets a fresh DateCalc, so no row sees state left by another.
TEST_P(EraTable, AnswersAsTheTableSays) {
  DateCalc calc;
  EXPECT_EQ(GetParam().expect, Answer(calc, GetParam()));
}

// The ids become the test names, and gtest accepts only letters, digits and underscores in them.
INSTANTIATE_TEST_SUITE_P(DateCalc, EraTable, testing::ValuesIn(kEraCases),
                         [](const testing::TestParamInfo<EraCase>& info) { return std::string(info.param.id); });

// The reference date ends the valid range; the rows are built from today's date, read here
// independently of the class.
struct TodayFixture : testing::Test {
  // The fixture reads the local date itself, so the class's reference date is checked against an
  // independent reading of the same clock.
  void SetUp() override { GetLocalTime(&now); }
  SYSTEMTIME now;
  DateCalc calc;
};

TEST_F(TodayFixture, ValidityStopsAtTheReferenceDate) {
  int y = now.wYear, m = now.wMonth, d = now.wDay;
  // Both sides are yyyymmdd integers. A run on 2024-03-05 expects 20240305.
  EXPECT_EQ(y * 10000 + m * 100 + d, calc.GetTodayToInteger());
  EXPECT_EQ(1, calc.IsYear(y, nullptr));
  EXPECT_EQ(0, calc.IsYear(y + 1, nullptr));
  // Heisei 1 is 1989, so y - 1988 is this year in Heisei. The next line asks for next year, which
  // lies past the reference date.
  EXPECT_EQ(1, calc.IsYear(y - 1988, const_cast<char*>("平成")));
  EXPECT_EQ(0, calc.IsYear(y - 1987, const_cast<char*>("平成")));
  // Reiwa 1 is 2019, so y - 2018 is this year in Reiwa.
  EXPECT_EQ(1, calc.IsYear(y - 2018, const_cast<char*>("令和")));
  EXPECT_EQ(0, calc.IsYear(y - 2017, const_cast<char*>("令和")));
  // A Reiwa year past today is refused by the conversion as well, with the same 0 as an
  // out-of-range era year.
  EXPECT_EQ(0, calc.GetNengouKeisan(y - 2017, const_cast<char*>("令和")));
  // GetMonthOfYear gives the last valid month of a year: the current month this year, 12 for any
  // earlier year, and 0 for a later one.
  EXPECT_EQ(m, calc.GetMonthOfYear(y));
  EXPECT_EQ(12, calc.GetMonthOfYear(y - 1));
  EXPECT_EQ(0, calc.GetMonthOfYear(y + 1));
  EXPECT_EQ(1, calc.IsMonth(y, nullptr, m));
  EXPECT_EQ(0, calc.IsMonth(y, nullptr, m + 1));
  // For the current month the day count stops at today rather than at the month's length.
  EXPECT_EQ(d, calc.GetDaysOfMonth(y, m));
  EXPECT_EQ(1, calc.IsDay(y, nullptr, m, d));
  EXPECT_EQ(0, calc.IsDay(y, nullptr, m, d + 1));
}

// OneDayAdd must step past the reference date; only validity checks stop there.
TEST_F(TodayFixture, DayAfterTheReferenceDateIsTheRealNextDay) {
  // Tomorrow by the run-time library's own calendar, not by the class.
  tm t = {};
  t.tm_year = now.wYear - 1900;
  t.tm_mon = now.wMonth - 1;
  t.tm_mday = now.wDay + 1;
  // Noon keeps a daylight-saving change from moving the date. With tm_isdst -1, mktime decides
  // whether daylight saving applies.
  t.tm_hour = 12;
  t.tm_isdst = -1;
  // mktime normalizes an overflowing tm_mday into the next month or year, so day 32 of January
  // becomes February 1.
  mktime(&t);
  int tomorrow = (t.tm_year + 1900) * 10000 + (t.tm_mon + 1) * 100 + t.tm_mday;
  EXPECT_EQ(tomorrow, calc.OneDayAdd(calc.GetTodayToInteger()));
}

// The three-output form of GetDifference measures from a date up to today. It must agree with the
// full form given today's date.
TEST_F(TodayFixture, DifferenceUpToTodayMatchesTheSixDateForm) {
  char y1[16], m1[16], d1[16], y2[16], m2[16], d2[16];
  ASSERT_EQ(1, calc.GetDifference(2019, 5, 1, y1, m1, d1));
  ASSERT_EQ(1, calc.GetDifference(2019, 5, 1, now.wYear, now.wMonth, now.wDay, y2, m2, d2));
  EXPECT_STREQ(y2, y1);
  EXPECT_STREQ(m2, m1);
  EXPECT_STREQ(d2, d1);
  // A start in next year lies after today, so the difference is refused.
  EXPECT_EQ(0, calc.GetDifference(now.wYear + 1, 1, 1, y1, m1, d1));
}

// A copy must report the same reference date as the object it was made from.
TEST(DateCalcCopy, CopyKeepsTheReferenceDate) {
  DateCalc calc;
  DateCalc copy(calc);
  EXPECT_EQ(calc.GetTodayToInteger(), copy.GetTodayToInteger());
}

}  // namespace

}  // namespace DateCalc_test
