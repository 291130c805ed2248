// The holiday editor's rules over twelve month grids from April 2024: which days a rule by
// date or by weekday marks, checked against the calendar worked out day by day; the ordinal
// counts from the start date in the start's month; a disabled cell (a neighbouring month's day
// in a grid) is never marked; the end date of a period of days.
#include "base/VoCompat.h"
#include "calendar_tree/VoHolidayRules.h"
#include "text/VoDate.h"
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace VoHolidayRules_test {

namespace {

char* W(const char* s) { return const_cast<char*>(s); }

// Twelve grids of holiday-editor cells, April 2024 to March 2025, as the editor fills them.
struct TwelveMonths {
  std::vector<std::unique_ptr<DayRowList>> grids;
  DayRowList* raw[12];
  TwelveMonths() {
    for (int i = 0; i < 12; ++i) {
      grids.emplace_back(new DayRowList());
      for (int r = 0; r < 6; ++r) {
        DayElementList* row = grids.back()->CreateElm();
        for (int c = 0; c < 7; ++c) row->CreateDayCarenderHensyuElement()->SetYoubi(c);
      }
      int m0 = 3 + i;
      FillDayRowList(2024 + m0 / 12, m0 % 12 + 1, grids.back().get());
      raw[i] = grids.back().get();
    }
  }
  // Every cell, enabled or not, with its key.
  template <class Fn>
  void Each(Fn fn) {
    for (auto& g : grids)
      for (DayElementList* row = g->GetFirstRow(); row; row = DayRowList::NextRow(row))
        for (DayElement* d = row->GetFirstDay(); d; d = DayElementList::NextDay(d))
          fn(static_cast<DayCarenderHensyuElement*>(d), d->GetYear() * 10000 + d->GetMonth() * 100 + d->GetDay());
  }
  std::vector<int> Marked() {
    std::vector<int> keys;
    Each([&](DayCarenderHensyuElement* d, int key) {
      if (d->isHoriday() || d->GetDayName()[0]) keys.push_back(key);
    });
    return keys;
  }
  int DisabledMarked() {
    int n = 0;
    Each([&](DayCarenderHensyuElement* d, int) { n += (!d->isEnable() && (d->isHoriday() || d->GetDayName()[0])); });
    return n;
  }
};

// The calendar worked out day by day: every date from start to end (keys) passing pick, which
// sees the date, its weekday and its place among the same weekdays of its month from start on.
template <class Pick>
std::vector<int> Expected(int startKey, int endKey, Pick pick) {
  std::vector<int> keys;
  int y = startKey / 10000, m = startKey / 100 % 100, d = startKey % 100;
  int seenInMonth[7] = {};
  int month = m;
  for (;;) {
    int key = y * 10000 + m * 100 + d;
    if (key > endKey) break;
    if (m != month) {
      month = m;
      for (int& s : seenInMonth) s = 0;
    }
    int w = GetDayOfYoubi(y, m, d);
    int nth = ++seenInMonth[w];
    bool last = d + 7 > GetDaysOfMonth(y, m) || (y * 10000 + m * 100 + d + 7) > endKey;
    if (pick(w, nth, last)) keys.push_back(key);
    if (++d > GetDaysOfMonth(y, m)) {
      d = 1;
      if (++m > 12) {
        m = 1;
        ++y;
      }
    }
  }
  return keys;
}

struct RuleCase {
  const char* id;
  const char* start;
  const char* end;
  const char* kind;  // null: a rule by date
  const char* weekday;
  const char* ordinal;
  std::vector<int> want;
};
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.id; }

const RuleCase kRules[] = {
    {"by_date_across_a_month_end", "2024-04-30", "2024-05-02", nullptr, "", "", {20240430, 20240501, 20240502}},
    {"every_sunday_to_the_last_day", "2024-04-10", "2025-03-31", "毎週", "日曜日", "",
     Expected(20240410, 20250331, [](int w, int, bool) { return w == 0; })},
    {"every_second_monday",
     "2024-04-01",
     "2025-03-31",
     "毎月",
     "月曜日",
     "第2",
     {20240408, 20240513, 20240610, 20240708, 20240812, 20240909, 20241014, 20241111, 20241209, 20250113, 20250210,
      20250310}},
    {"second_monday_counts_from_the_start_date",
     "2024-04-10",
     "2024-06-30",
     "毎月",
     "月曜日",
     "第2",
     {20240422, 20240513, 20240610}},
    {"last_friday_in_range", "2024-04-01", "2025-03-20", "毎月", "金曜日", "最終",
     Expected(20240401, 20250320, [](int w, int, bool last) { return w == 5 && last; })},
    {"another_kind_marks_nothing", "2024-04-01", "2025-03-31", "毎年", "月曜日", "", {}},
};

class HolidayRule : public testing::TestWithParam<RuleCase> {};

TEST_P(HolidayRule, MarksExactlyTheMatchingDaysOfTheirMonths) {
  const RuleCase& c = GetParam();
  TwelveMonths months;
  int start = VoHolidayDateKey(c.start), end = VoHolidayDateKey(c.end);
  int n = c.kind ? ApplyHolidayWeekdayRule(months.raw, 12, start, end, c.kind, VoHolidayWeekdayIndex(c.weekday),
                                           VoHolidayOrdinal(c.ordinal), 1, "祝日")
                 : ApplyHolidayDateRule(months.raw, 12, start, end, 1, "祝日");
  EXPECT_EQ(months.Marked(), c.want);
  EXPECT_EQ(n, (int)c.want.size());
  EXPECT_EQ(months.DisabledMarked(), 0) << "a neighbouring month's day shown in a grid stays unmarked";
}

INSTANTIATE_TEST_SUITE_P(Rules, HolidayRule, testing::ValuesIn(kRules),
                         [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.id); });

// Unchecking "休日" names the days and clears their flags; a day that ends as it was loaded
// reports no change.
TEST(HolidayRuleFlags, ANameWithoutHolidayAndDaysBackAsLoaded) {
  TwelveMonths months;
  DayCarenderHensyuElement* may1 = nullptr;
  months.Each([&](DayCarenderHensyuElement* d, int key) {
    if (key == 20240501 && d->isEnable()) may1 = d;
  });
  ASSERT_NE(may1, nullptr);
  may1->isInitHoriday(1);
  may1->SetInitDayName(W("メーデー"));
  ApplyHolidayDateRule(months.raw, 12, 20240501, 20240501, 0, "出勤日");
  EXPECT_EQ(may1->isHoriday(), 0);
  EXPECT_STREQ(may1->GetDayName(), "出勤日");
  EXPECT_EQ(may1->IsUpdate(), 1);
  ApplyHolidayDateRule(months.raw, 12, 20240501, 20240501, 1, "メーデー");
  EXPECT_EQ(may1->IsUpdate(), 0);
}

TEST(HolidayRuleTexts, WeekdaysAndOrdinalsReadAsTheDialogWritesThem) {
  EXPECT_EQ(VoHolidayWeekdayIndex("日曜日"), 0);
  EXPECT_EQ(VoHolidayWeekdayIndex("土曜日"), 6);
  EXPECT_EQ(VoHolidayWeekdayIndex("なし"), 0);
  EXPECT_EQ(VoHolidayOrdinal("第1"), 1);
  EXPECT_EQ(VoHolidayOrdinal("第4"), 4);
  EXPECT_EQ(VoHolidayOrdinal("最終"), 0);
  EXPECT_EQ(VoHolidayDateKey(""), 0);
  EXPECT_EQ(VoHolidayDateKey("2024-02-30"), 20240301) << "a date is normalised as a local date";
}

struct EndCase {
  const char* start;
  int count;
  const char* end;
  int weekday;
};

TEST(KikanEndDate, StartPlusTheDaysLessOne) {
  const EndCase cases[] = {
      {"2024-01-31", 3, "2024-02-02", 5}, {"2024-02-28", 2, "2024-02-29", 4},  {"2024-12-31", 2, "2025-01-01", 3},
      {"2024-05-01", 1, "2024-05-01", 3}, {"2024-05-01", 99, "2024-08-07", 3},
  };
  for (const EndCase& c : cases) {
    char out[16] = "";
    int weekday = -1;
    ASSERT_TRUE(VoKikanEndDate(c.start, c.count, out, sizeof(out), &weekday)) << c.start;
    EXPECT_STREQ(out, c.end) << c.start << " + " << c.count;
    EXPECT_EQ(weekday, c.weekday) << c.start << " + " << c.count;
  }
  char out[16] = "kept";
  EXPECT_FALSE(VoKikanEndDate("", 3, out, sizeof(out), nullptr));
  EXPECT_FALSE(VoKikanEndDate("2024-05-01", 0, out, sizeof(out), nullptr));
  EXPECT_STREQ(out, "kept");
}

}  // namespace

}  // namespace VoHolidayRules_test
