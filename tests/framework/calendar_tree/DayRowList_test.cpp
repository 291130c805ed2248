// Laying a month onto six week rows: the Sunday on or before the 1st starts the grid, the
// month's days are enabled and coloured by weekday, the neighbouring months' days are not, and
// an impossible month leaves the grid alone. Also the row and cell lists themselves.
#include "base/VoCompat.h"
#include "calendar_tree/DayRowList.h"
#include "calendar_tree/VoDaysX.h"
#include "CalendarTestSupport.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace DayRowList_test {

namespace {

// A plain year, month and day, compared field by field against a cell.
struct Ymd {
  int y, m, d;
};

// One row of the month-fill table: the month to lay out and what the 6 by 7 grid must then hold.
struct FillCase {
  const char* id;
  int year, month;
  Ymd first;      // the top-left cell
  Ymd last;       // the bottom-right cell
  int leading;    // cells of the previous month in the first row
  int monthDays;  // enabled cells
};
inline void PrintTo(const FillCase& c, std::ostream* os) { *os << c.id; }

// Worked example: March 2024 begins on a Friday, so five February days (25 to 29) come first and
// the 1st sits in column 6. That leaves 42 − 5 − 31 = 6 April days, so the grid ends on 6 April.
const FillCase kFillCases[] = {
    {"feb_2015_starts_sunday_four_rows", 2015, 2, {2015, 2, 1}, {2015, 3, 14}, 0, 28},
    {"mar_2024_starts_friday", 2024, 3, {2024, 2, 25}, {2024, 4, 6}, 5, 31},
    {"jan_2023_starts_sunday", 2023, 1, {2023, 1, 1}, {2023, 2, 11}, 0, 31},
    {"feb_2000_leap_century", 2000, 2, {2000, 1, 30}, {2000, 3, 11}, 2, 29},
    {"dec_2024_runs_into_next_year", 2024, 12, {2024, 12, 1}, {2025, 1, 11}, 0, 31},
    {"jan_1900_starts_in_previous_year", 1900, 1, {1899, 12, 31}, {1900, 2, 10}, 1, 31},
    {"may_1960_before_1970", 1960, 5, {1960, 5, 1}, {1960, 6, 11}, 0, 31},
};

class MonthFill : public testing::TestWithParam<FillCase> {};

// ASSERT_NE returns from this helper only, so a missing cell skips its field checks. Each failure
// is tagged with which cell was being checked.
void ExpectDate(const Ymd& want, DayElement* day, const char* which) {
  ASSERT_NE(nullptr, day) << which;
  EXPECT_EQ(want.y, day->GetYear()) << which;
  EXPECT_EQ(want.m, day->GetMonth()) << which;
  EXPECT_EQ(want.d, day->GetDay()) << which;
}

TEST_P(MonthFill, LaysTheMonthFromTheSundayBeforeTheFirst) {
  const FillCase& c = GetParam();
  DayRowList rows;
  MakeGrid(&rows);
  FillDayRowList(c.year, c.month, &rows);
  ExpectDate(c.first, CellAt(&rows, 1, 1), "first cell");
  ExpectDate(c.last, CellAt(&rows, 6, 7), "last cell");
  // The 1st must sit right after the leading cells of the previous month, in row 1.
  ExpectDate({c.year, c.month, 1}, CellAt(&rows, 1, c.leading + 1), "the 1st");
  int enabled = 0;
  for (int r = 1; r <= 6; ++r) {
    for (int col = 1; col <= 7; ++col) {
      DayElement* day = CellAt(&rows, r, col);
      // The grid spans 42 days, so it never reaches the same month number in another year, and the
      // month number alone decides membership.
      bool inMonth = day->GetMonth() == c.month;
      EXPECT_EQ(inMonth ? 1 : 0, day->isEnable()) << r << "," << col;
      EXPECT_EQ(inMonth ? 1 : 0, day->GetMonthValue()) << r << "," << col;
      COLORREF want = RGB(244, 244, 244);
      // Inside the month, Sunday (column 1) and Saturday (column 7) get their own colours and the
      // other days dark grey. Every cell of a neighbouring month is light grey.
      if (inMonth) want = col == 1 ? RGB(255, 127, 127) : col == 7 ? RGB(127, 127, 255) : RGB(32, 32, 32);
      EXPECT_EQ(want, day->GetFontable()->GetFontC()->GetDefCr()) << r << "," << col;
      // The weekday stays the column's.
      EXPECT_EQ(col - 1, day->GetYoubi());
      enabled += inMonth ? 1 : 0;
    }
  }
  // Counting the enabled cells checks the month's length, including 29 days for February 2000.
  EXPECT_EQ(c.monthDays, enabled);
}

INSTANTIATE_TEST_SUITE_P(FillDayRowList, MonthFill, testing::ValuesIn(kFillCases),
                         [](const testing::TestParamInfo<FillCase>& info) { return std::string(info.param.id); });

// February 2015 starts on a Sunday and has 28 days, so it fills exactly four rows and the last two
// rows are March.
TEST(FillDayRowList, February2015HasFourRowsThenFourteenDaysOfMarch) {
  DayRowList rows;
  MakeGrid(&rows);
  FillDayRowList(2015, 2, &rows);
  ExpectDate({2015, 2, 28}, CellAt(&rows, 4, 7), "end of row 4");
  ExpectDate({2015, 3, 1}, CellAt(&rows, 5, 1), "start of row 5");
  ExpectDate({2015, 3, 8}, CellAt(&rows, 6, 1), "start of row 6");
}

struct BadMonthCase {
  const char* id;
  int year, month;
};
inline void PrintTo(const BadMonthCase& c, std::ostream* os) { *os << c.id; }

// Each of these is out of range, including year 0, and must leave the previous fill untouched.
const BadMonthCase kBadMonths[] = {
    {"month_0", 2024, 0},
    {"month_13", 2024, 13},
    {"month_negative", 2024, -1},
    {"year_0", 0, 5},
};

class ImpossibleMonth : public testing::TestWithParam<BadMonthCase> {};

TEST_P(ImpossibleMonth, LeavesTheGridAsItWas) {
  DayRowList rows;
  MakeGrid(&rows);
  // The grid is filled with March 2024 first, so an untouched grid can be recognised by its known
  // corner dates.
  FillDayRowList(2024, 3, &rows);
  FillDayRowList(GetParam().year, GetParam().month, &rows);
  ExpectDate({2024, 2, 25}, CellAt(&rows, 1, 1), "first cell");
  ExpectDate({2024, 4, 6}, CellAt(&rows, 6, 7), "last cell");
}

INSTANTIATE_TEST_SUITE_P(FillDayRowList, ImpossibleMonth, testing::ValuesIn(kBadMonths),
                         [](const testing::TestParamInfo<BadMonthCase>& info) { return std::string(info.param.id); });

TEST(DayRowList, RowsOwnTheirCellsOfEveryKind) {
  DayRowList rows;
  DayElementList* row = rows.CreateElm();
  DayElement* plain = row->CreateDayElement();
  DayCheckElement* check = row->CreateDayCheckElement();
  DayCarenderHensyuElement* hensyu = row->CreateDayCarenderHensyuElement();
  // A second, empty row gives NextRow something to return before it ends with null.
  rows.CreateElm();
  EXPECT_EQ(2, rows.GetCount());
  EXPECT_EQ(3, row->GetCount());
  EXPECT_EQ(plain, row->GetFirstDay());
  // NextDay walks cells of different kinds in the order they were created, and returns null after
  // the last one.
  EXPECT_EQ(check, DayElementList::NextDay(plain));
  EXPECT_EQ(hensyu, DayElementList::NextDay(check));
  EXPECT_EQ(nullptr, DayElementList::NextDay(hensyu));
  EXPECT_EQ(row, rows.GetFirstRow());
  EXPECT_NE(nullptr, DayRowList::NextRow(row));
  EXPECT_EQ(nullptr, DayRowList::NextRow(DayRowList::NextRow(row)));
}

TEST(VoDaysXList, CreatesClearedRecordsInOrder) {
  VoDaysXList list;
  VoDaysX* a = list.CreateElm();
  a->SetYear(2024);
  VoDaysX* b = list.CreateElm();
  // A new record starts with year and weekday 0, even after an earlier record was changed.
  EXPECT_EQ(0, b->GetYear());
  EXPECT_EQ(0, b->GetYoubi());
  // GetIndexElement is 1-based, as in CellAt.
  EXPECT_EQ(a, list.GetIndexElement(1));
  EXPECT_EQ(b, list.GetIndexElement(2));
}

}  // namespace

}  // namespace DayRowList_test
