// Split adjustment and the weekly, monthly and yearly bars built from daily bars, the fill of
// empty days, the future bars and the feeding of calculations, on small fixture tables.
#include "base/VoCompat.h"
#include "workspace/KeisenPeriods.h"
#include "lists/VoStringListX.h"
#include "text/VoDate.h"
#include "workspace/Bunkatsu.h"
#include "workspace/GraphKeisan.h"
#include "workspace/KeisenList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace KeisenPeriods_test {

namespace {

const double kNone = -1;  // a price the row does not have

struct Day {
  const char* date;
  double o, h, l, c;
  __int64 volume;
};

KeisenPrice P(double v) { return v == kNone ? KeisenNoPrice() : KeisenPriceOf(v); }

// Days given oldest first, as a person reads a price table; the list keeps them newest first.
void FillDaily(KeisenList* daily, const std::vector<Day>& oldestFirst) {
  for (auto it = oldestFirst.rbegin(); it != oldestFirst.rend(); ++it) {
    KeisenElm* e = daily->AddElm(P(it->o), P(it->h), P(it->l), P(it->c));
    e->SetDate(it->date);
    e->SetVolume(it->volume);
  }
}

std::string Text(KeisenElm* e) {
  std::string s = e->GetDate();
  s += " " + std::string(e->GetOpenText()) + "/" + e->GetHighText() + "/" + e->GetLowText() + "/" + e->GetCloseText();
  s += " v" + std::to_string(e->GetVolume());
  if (e->GetSplitRatio()[0]) s += " r" + std::string(e->GetSplitRatio());
  if (e->GetEmptyDay()) s += " empty";
  return s;
}

// The bars oldest first, as texts.
std::vector<std::string> Bars(KeisenList* list) {
  std::vector<std::string> out;
  for (KeisenElm* e = list->GetLast(); e && e != list->GetHead(); e = e->GetPrev()) out.push_back(Text(e));
  return out;
}

// today: the load's day (null: no clock, only the priced bars say which splits have come).
struct Periods {
  KeisenList daily, weekly, monthly, yearly;
  BunkatsuList splits;
  KeisenPricedRange Run(const char* today = nullptr) {
    SetBunkatsuRatios(&daily, &splits, today);
    return AggregateKeisenPeriods(&daily, &splits, &weekly, &monthly, &yearly, today);
  }
};

// A short series with a gap day (2024-04-02, no prices) and a two-for-one split effective on
// Monday 2024-04-01.
const std::vector<Day> kSeries = {
    {"2024-03-28", 100, 110, 90, 105, 1000}, {"2024-03-29", 106, 120, 100, 118, 2000},
    {"2024-04-01", 60, 62, 58, 61, 3000},    {"2024-04-02", kNone, kNone, kNone, kNone, 0},
    {"2024-04-03", 62, 66, 61, 65, 4000},    {"2024-04-08", 64, 70, 63, 69, 5000},
};

TEST(KeisenPeriods, ShortSeriesWithGapDayAndSplit) {
  Periods p;
  FillDaily(&p.daily, kSeries);
  p.splits.CreateElm("2024-04-01", "2");
  KeisenPricedRange range = p.Run();
  ASSERT_NE(range.newest, nullptr);
  EXPECT_STREQ(range.newest->GetDate(), "2024-04-08");
  EXPECT_STREQ(range.oldest->GetDate(), "2024-03-28");
  FillEmptyDays(range);

  std::vector<std::string> daily = {
      "2024-03-28 50.00/55.00/45.00/52.50 v1000",    "2024-03-29 53.00/60.00/50.00/59.00 v2000",
      "2024-04-01 60.00/62.00/58.00/61.00 v3000 r2", "2024-04-02 0.00/0.00/0.00/0.00 v0 empty",
      "2024-04-03 62.00/66.00/61.00/65.00 v4000",    "2024-04-08 64.00/70.00/63.00/69.00 v5000",
  };
  std::vector<std::string> weekly = {
      "2024-03-28 50.00/60.00/45.00/59.00 v3000",
      "2024-04-01 60.00/66.00/58.00/65.00 v7000 r2",
      "2024-04-08 64.00/70.00/63.00/69.00 v5000",
  };
  std::vector<std::string> monthly = {
      "2024-03-28 50.00/60.00/45.00/59.00 v3000",
      "2024-04-01 60.00/70.00/58.00/69.00 v12000 r2",
  };
  std::vector<std::string> yearly = {"2024-03-28 50.00/70.00/45.00/69.00 v15000 r2"};
  EXPECT_EQ(Bars(&p.daily), daily);
  EXPECT_EQ(Bars(&p.weekly), weekly);
  EXPECT_EQ(Bars(&p.monthly), monthly);
  EXPECT_EQ(Bars(&p.yearly), yearly);
}

TEST(KeisenPeriods, SplitVariants) {
  struct Case {
    const char* id;
    std::vector<std::pair<const char*, const char*>> splits;  // date, ratio
    std::vector<std::string> daily;                           // the first three days
    std::string week1, week2, month1, year;                   // ratio texts
  } cases[] = {
      {"none", {}, {"2024-03-28 100.00", "2024-03-29 106.00", "2024-04-01 60.00"}, "", "", "", ""},
      // A split dated on a Saturday without a bar still adjusts every older day, and the next
      // market day (Monday 2024-04-01) with its week and month carries the marker.
      {"weekend-split",
       {{"2024-03-30", "2"}},
       {"2024-03-28 50.00", "2024-03-29 53.00", "2024-04-01 60.00 r2"},
       "",
       "2",
       "",
       "2"},
      // A split on a holiday at the end of a month marks the first day of the next month.
      {"month-end-holiday-split",
       {{"2024-03-31", "2"}},
       {"2024-03-28 50.00", "2024-03-29 53.00", "2024-04-01 60.00 r2"},
       "",
       "2",
       "",
       "2"},
      // Two splits in one week: the older days carry both, the week shows their product.
      {"two-in-a-week",
       {{"2024-04-01", "2"}, {"2024-04-03", "5"}},
       {"2024-03-28 10.00", "2024-03-29 10.60", "2024-04-01 12.00 r2"},
       "",
       "10.00",
       "",
       "10.00"},
      // A split after the newest bar has not taken effect, one before the oldest has no older
      // bar: neither divides anything.
      {"outside",
       {{"2030-01-06", "4"}, {"2020-01-06", "3"}},
       {"2024-03-28 100.00", "2024-03-29 106.00", "2024-04-01 60.00"},
       "",
       "",
       "",
       ""},
      // A record without a usable ratio is skipped rather than dividing by zero.
      {"zero-ratio",
       {{"2024-04-01", "0"}},
       {"2024-03-28 100.00", "2024-03-29 106.00", "2024-04-01 60.00"},
       "",
       "",
       "",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Periods p;
    FillDaily(&p.daily, kSeries);
    for (const auto& s : c.splits) p.splits.CreateElm(s.first, s.second);
    p.Run();
    std::vector<std::string> firstOpens;
    for (KeisenElm* e = p.daily.GetLast(); firstOpens.size() < 3; e = e->GetPrev()) {
      std::string text = std::string(e->GetDate()) + " " + e->GetOpenText();
      if (e->GetSplitRatio()[0]) text += " r" + std::string(e->GetSplitRatio());
      firstOpens.push_back(text);
    }
    EXPECT_EQ(firstOpens, c.daily);
    KeisenElm* week1 = p.weekly.GetLast();
    EXPECT_EQ(std::string(week1->GetSplitRatio()), c.week1);
    EXPECT_EQ(std::string(week1->GetPrev()->GetSplitRatio()), c.week2);
    EXPECT_EQ(std::string(p.monthly.GetLast()->GetSplitRatio()), c.month1);
    EXPECT_EQ(std::string(p.yearly.GetLast()->GetSplitRatio()), c.year);
    EXPECT_EQ(p.daily.GetLast()->GetVolume(), 1000);  // volumes are never adjusted
  }
}

// A split divides the bars before it only once it has taken effect: its date has come (the
// load's day) or a priced bar stands on or after it; and a bar, a future market day included,
// must stand on or after it to carry its mark. The series is priced up to Monday 2024-04-08,
// with the market days 04-09 to 04-12 ahead of it.
TEST(KeisenPeriods, ASplitCountsFromTheDayItTakesEffect) {
  struct Case {
    const char* id;
    const char* splitDate;
    const char* today;
    std::string oldest, newest;  // the opens of the oldest and the newest traded day
    std::string marks;           // the marked daily bars
  } cases[] = {
      {"dated-tomorrow", "2024-04-09", "2024-04-08", "100.00", "64.00", ""},
      {"dated-next-week-no-clock", "2024-04-10", nullptr, "100.00", "64.00", ""},
      {"its-day-before-the-first-trade", "2024-04-09", "2024-04-09", "50.00", "32.00", "2024-04-09 r2"},
      {"dated-on-the-newest-priced-day", "2024-04-08", "2024-04-05", "50.00", "64.00", "2024-04-08 r2"},
      {"on-a-weekend-now-past", "2024-04-06", "2024-04-07", "50.00", "64.00", "2024-04-08 r2"},
      {"beyond-the-last-market-day", "2024-04-15", "2024-04-20", "100.00", "64.00", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Periods p;
    FillDaily(&p.daily, kSeries);
    VoStringListXList rows;
    for (const char* d : {"2024-04-08", "2024-04-09", "2024-04-10", "2024-04-11", "2024-04-12"})
      rows.CreateVoStringListX()->CreateElm(const_cast<char*>(d));
    ASSERT_EQ(AddFutureKeisenRows(&p.daily, &rows), 4);
    p.splits.CreateElm(c.splitDate, "2");
    KeisenPricedRange range = p.Run(c.today);
    ASSERT_NE(range.newest, nullptr);
    EXPECT_STREQ(range.newest->GetDate(), "2024-04-08");
    EXPECT_EQ(std::string(p.daily.GetLast()->GetOpenText()), c.oldest);
    EXPECT_EQ(std::string(range.newest->GetOpenText()), c.newest);
    std::string marks;
    for (KeisenElm* e = p.daily.GetFirst(); e != nullptr; e = e->GetNext()) {
      if (e->GetSplitRatio()[0]) marks += std::string(e->GetDate()) + " r" + e->GetSplitRatio();
    }
    EXPECT_EQ(marks, c.marks);
    std::string periodMarks;
    for (KeisenList* list : {&p.weekly, &p.monthly, &p.yearly}) {
      for (KeisenElm* e = list->GetFirst(); e != nullptr; e = e->GetNext()) periodMarks += e->GetSplitRatio();
    }
    EXPECT_EQ(periodMarks, c.marks.empty() ? "" : "222");
  }
}

// The ratio divides as the whole field reads: a one-for-three merger written 0.3333333333 turns
// a traded 1000 into 3000.00, where the seven characters the record shows (0.33333) gave 3000.03.
TEST(KeisenPeriods, TheRatioDividesWhole) {
  Periods p;
  FillDaily(&p.daily, {{"2024-03-29", 1000, 1000, 1000, 1000, 300}, {"2024-04-01", 3000, 3000, 3000, 3000, 100}});
  p.splits.CreateElm("2024-04-01", "0.3333333333");
  p.Run("2024-04-01");
  EXPECT_STREQ(p.daily.GetLast()->GetOpenText(), "3000.00");
  EXPECT_NEAR(p.daily.GetLast()->Open().value, 3000.0, 1e-6);
  EXPECT_STREQ(p.daily.GetFirst()->GetSplitRatio(), "0.33333") << "the mark shows what fits";
}

TEST(KeisenPeriods, TwoSplitsYearsApart) {
  Periods p;
  FillDaily(&p.daily, {{"2019-12-27", 600, 660, 540, 630, 100},
                       {"2020-01-06", 300, 330, 270, 315, 200},
                       {"2023-06-30", 300, 330, 270, 315, 300},
                       {"2023-07-03", 100, 110, 90, 105, 400},
                       {"2024-01-04", 100, 110, 90, 105, 500}});
  p.splits.CreateElm("2020-01-06", "2");
  p.splits.CreateElm("2023-07-03", "3");
  p.Run();
  std::vector<std::string> expect = {
      "2019-12-27 100.00/110.00/90.00/105.00 v100", "2020-01-06 100.00/110.00/90.00/105.00 v200 r2",
      "2023-06-30 100.00/110.00/90.00/105.00 v300", "2023-07-03 100.00/110.00/90.00/105.00 v400 r3",
      "2024-01-04 100.00/110.00/90.00/105.00 v500",
  };
  EXPECT_EQ(Bars(&p.daily), expect);
}

// The price is multiplied by a factor that each split divides, not divided by the product of
// the ratios: at a half-cent tie the two differ (1000.23 / 6 is 166.705, 1000.23 x (1 / 2 / 3)
// is just below it).
TEST(KeisenPeriods, RunningFactorDecidesHalfCentTies) {
  Periods p;
  FillDaily(&p.daily, {{"2019-12-27", 1000.23, 1000.29, 1000.23, 1000.29, 100},
                       {"2020-01-06", 300, 330, 270, 315, 200},
                       {"2023-07-03", 100, 110, 90, 105, 400}});
  p.splits.CreateElm("2020-01-06", "2");
  p.splits.CreateElm("2023-07-03", "3");
  p.Run();
  KeisenElm* oldest = p.daily.GetLast();
  const double factor = 1.0 / 3.0 / 2.0;
  EXPECT_EQ(oldest->Open().value, 1000.23 * factor);
  EXPECT_EQ(oldest->High().value, 1000.29 * factor);
  EXPECT_NE(oldest->Open().value, 1000.23 / 6.0);
  EXPECT_STREQ(oldest->GetOpenText(), "166.70");
  EXPECT_STREQ(oldest->GetHighText(), "166.71");
  EXPECT_EQ(oldest->GetPrev()->Open().value, 300.0 / 3.0);
}

TEST(KeisenPeriods, KeysCarryTheYear) {
  struct Case {
    const char* id;
    std::vector<Day> days;
    std::vector<std::string> weeks, months;
  } cases[] = {
      {"new-year-week",
       {{"2019-12-30", 10, 12, 9, 11, 1},
        {"2019-12-31", 11, 13, 10, 12, 1},
        {"2020-01-02", 12, 15, 11, 14, 1},
        {"2020-01-03", 14, 16, 13, 15, 1},
        {"2020-01-06", 15, 17, 14, 16, 1}},
       {"2019-12-30 10.00/16.00/9.00/15.00 v4", "2020-01-06 15.00/17.00/14.00/16.00 v1"},
       {"2019-12-30 10.00/13.00/9.00/12.00 v2", "2020-01-02 12.00/17.00/11.00/16.00 v3"}},
      {"same-month-a-year-apart",
       {{"2019-03-29", 10, 12, 9, 11, 1}, {"2020-03-02", 20, 22, 19, 21, 1}},
       {"2019-03-29 10.00/12.00/9.00/11.00 v1", "2020-03-02 20.00/22.00/19.00/21.00 v1"},
       {"2019-03-29 10.00/12.00/9.00/11.00 v1", "2020-03-02 20.00/22.00/19.00/21.00 v1"}},
      {"same-week-number-a-year-apart",
       {{"2023-01-09", 10, 12, 9, 11, 1}, {"2024-01-08", 20, 22, 19, 21, 1}},
       {"2023-01-09 10.00/12.00/9.00/11.00 v1", "2024-01-08 20.00/22.00/19.00/21.00 v1"},
       {"2023-01-09 10.00/12.00/9.00/11.00 v1", "2024-01-08 20.00/22.00/19.00/21.00 v1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Periods p;
    FillDaily(&p.daily, c.days);
    p.Run();
    EXPECT_EQ(Bars(&p.weekly), c.weeks);
    EXPECT_EQ(Bars(&p.monthly), c.months);
  }
}

// Every day falls into the week of its own Monday, whatever the days around it: month ends and a
// leap day, New Year, gaps of several weeks, a newer day listed among older ones, and dates no
// calendar has (a 30 February, a day 99) keyed as the date arithmetic keys them.
TEST(KeisenPeriods, EachDayJoinsTheWeekOfItsMonday) {
  std::vector<std::string> dates;
  int gaps[] = {1, 1, 2, 1, 3, 1, 1, 4, 1, 2, 9, 1, 1, 16, 1};
  int day = KeisenDaysFromCivil(2023, 12, 20);
  for (int i = 0; i < 60; ++i, day += gaps[i % 15]) {
    int ymd = KeisenCivilFromDays(day);
    char text[16];
    snprintf(text, sizeof(text), "%04d-%02d-%02d", ymd / 10000, ymd / 100 % 100, ymd % 100);
    dates.push_back(text);
  }
  // Oldest first, each with the ones around it: "2024-02-99" between a Monday and a later day of
  // that week as numbers, though days later; a Tuesday listed older than the week before it.
  const char* odd[][2] = {{"2024-02-26", "2024-02-30"},
                          {"2024-02-27", "2024-02-99"},
                          {"2024-02-28", "2024-03-01"},
                          {"2024-03-12", "2024-03-05"},
                          {"2024-03-13", "2024-03-00"}};
  for (auto& o : odd) {
    dates.push_back(o[0]);
    dates.push_back(o[1]);
  }
  dates.push_back("2024-03-14");
  std::vector<Day> days;
  for (size_t i = 0; i < dates.size(); ++i)
    days.push_back({dates[i].c_str(), 10, 12, 9, 11, static_cast<__int64>(i + 1)});
  Periods p;
  FillDaily(&p.daily, days);
  p.Run();
  // Expected: the days newest first, a new week whenever the Monday changes; each week shows its
  // oldest day and the sum of its volumes.
  std::vector<std::string> expected;  // newest first until reversed
  int monday = 0;
  __int64 sum = 0;
  for (size_t i = dates.size(); i-- > 0;) {
    KeisenElm probe;
    probe.SetDate(dates[i].c_str());
    int key = VoWeekMonday(probe.GetDateInt());
    if (expected.empty() || key != monday) {
      expected.push_back("");
      monday = key;
      sum = 0;
    }
    sum += days[i].volume;
    expected.back() = dates[i] + " v" + std::to_string(sum);
  }
  std::reverse(expected.begin(), expected.end());
  std::vector<std::string> weeks;
  for (KeisenElm* e = p.weekly.GetLast(); e && e != p.weekly.GetHead(); e = e->GetPrev())
    weeks.push_back(std::string(e->GetDate()) + " v" + std::to_string(e->GetVolume()));
  EXPECT_EQ(weeks, expected);
}

TEST(KeisenPeriods, AWeekWithoutPricesShowsZeros) {
  Periods p;
  FillDaily(&p.daily, {{"2024-04-01", 10, 12, 9, 11, 5},
                       {"2024-04-08", kNone, kNone, kNone, kNone, 0},
                       {"2024-04-09", kNone, kNone, kNone, kNone, 0},
                       {"2024-04-15", 20, 22, 19, 21, 5}});
  FillEmptyDays(p.Run());
  std::vector<std::string> weeks = {"2024-04-01 10.00/12.00/9.00/11.00 v5", "2024-04-08 0.00/0.00/0.00/0.00 v0",
                                    "2024-04-15 20.00/22.00/19.00/21.00 v5"};
  EXPECT_EQ(Bars(&p.weekly), weeks);
}

TEST(KeisenPeriods, FutureDaysKeepNoPricesAndAreNotFilled) {
  Periods p;
  FillDaily(&p.daily, {{"2024-04-01", 10, 12, 9, 11, 5},
                       {"2024-04-02", kNone, kNone, kNone, kNone, 0},
                       {"2024-04-03", 20, 22, 19, 21, 5}});
  VoStringListXList rows;
  const char* market[] = {"2024-03-29", "2024-04-01", "2024-04-02", "2024-04-03", "2024-04-04", "2024-04-05"};
  for (const char* d : market) rows.CreateVoStringListX()->CreateElm(const_cast<char*>(d));
  EXPECT_EQ(AddFutureKeisenRows(&p.daily, &rows), 2);
  FillEmptyDays(p.Run());
  std::vector<std::string> daily = {"2024-04-01 10.00/12.00/9.00/11.00 v5", "2024-04-02 0.00/0.00/0.00/0.00 v0 empty",
                                    "2024-04-03 20.00/22.00/19.00/21.00 v5", "2024-04-04 /// v0", "2024-04-05 /// v0"};
  EXPECT_EQ(Bars(&p.daily), daily);
  EXPECT_EQ(p.daily.GetFirst()->GetId(), 4);
}

TEST(KeisenPeriods, FutureMonthsAndYears) {
  Periods p;
  FillDaily(&p.daily, {{"2024-11-29", 10, 12, 9, 11, 5}});
  p.Run();
  AddFuturePeriodBars(&p.monthly, &p.yearly);
  std::vector<std::string> months = Bars(&p.monthly);
  ASSERT_EQ(months.size(), 61u);
  EXPECT_EQ(months[1], "2024-12-01 /// v0");
  EXPECT_EQ(months[2], "2025-01-01 /// v0");
  EXPECT_EQ(months[60], "2029-11-01 /// v0");
  std::vector<std::string> years = Bars(&p.yearly);
  ASSERT_EQ(years.size(), 101u);
  EXPECT_EQ(years[1], "2025-01-01 /// v0");
  EXPECT_EQ(years[100], "2124-01-01 /// v0");

  KeisenList emptyMonths, emptyYears;
  AddFuturePeriodBars(&emptyMonths, &emptyYears);
  EXPECT_EQ(emptyMonths.GetFirst(), nullptr);
  EXPECT_EQ(emptyYears.GetFirst(), nullptr);
}

// A calculation that records the dates it was given.
class Recorder : public GraphKeisanElm {
 public:
  explicit Recorder(std::vector<std::string>* seen) : seen_(seen) {}
  void Keisan(KeisenElm* bar) override { seen_->push_back(bar->GetDate()); }

 private:
  std::vector<std::string>* seen_;
};

TEST(KeisenPeriods, CalculationsSeePricedBarsOldestFirstUpToTheCut) {
  KeisenList bars;
  FillDaily(&bars, {{"2024-03-01", 1, 1, 1, 1, 0},
                    {"2024-04-01", kNone, kNone, kNone, kNone, 0},
                    {"2024-05-01", 1, 1, 1, 1, 0},
                    {"2024-06-01", 1, 1, 1, 1, 0}});
  std::vector<std::string> seen;
  GraphKeisanList calcs;
  calcs.Append(new Recorder(&seen));
  FeedKeisenCalculations(&bars, &calcs, 20240520);
  EXPECT_EQ(seen, (std::vector<std::string>{"2024-03-01", "2024-05-01"}));
  EXPECT_FALSE(bars.GetFirst()->Open().has);
  seen.clear();
  KeisenList again;
  FillDaily(&again, {{"2024-03-01", 1, 1, 1, 1, 0}, {"2024-06-01", 1, 1, 1, 1, 0}});
  FeedKeisenCalculations(&again, &calcs, 0);
  EXPECT_EQ(seen, (std::vector<std::string>{"2024-03-01", "2024-06-01"}));
}

}  // namespace

}  // namespace KeisenPeriods_test
