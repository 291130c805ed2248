// Today's price reply and its way into the bars: the reply's forms that carry a price and
// those that must change nothing, today's daily bar with the weekly bar of its week (also one
// that began in the month before), the month's and the year's bar, and the period bars that
// already hold prices of earlier days.
#include "base/VoCompat.h"
#include "workspace/TodayKabuka.h"
#include "workspace/KeisenList.h"
#include "workspace/Bunseki.h"
#include "workspace/GraphKeisan.h"
#include "workspace/KeisenPeriods.h"

#include <gtest/gtest.h>

#include <string>

namespace TodayKabuka_test {

namespace {

struct Bar {
  const char* date;
  double open, high, low, close;  // open 0: no prices
  __int64 volume;
};

void Fill(KeisenList* list, std::initializer_list<Bar> bars) {
  for (const Bar& b : bars) {  // newest first
    KeisenElm* e = b.open != 0 ? list->AddElm(KeisenPriceOf(b.open), KeisenPriceOf(b.high), KeisenPriceOf(b.low),
                                              KeisenPriceOf(b.close))
                               : list->AddElm(KeisenNoPrice(), KeisenNoPrice(), KeisenNoPrice(), KeisenNoPrice());
    e->SetDate(b.date);
    e->SetVolume(b.volume);
  }
}

std::string Text(KeisenElm* e) {
  if (e == nullptr) return "none";
  if (!e->Open().has) return std::string(e->GetDate()) + " empty";
  char text[160];
  snprintf(text, sizeof(text), "%s %.0f/%.0f/%.0f/%.0f %lld", e->GetDate(), e->Open().value, e->High().value,
           e->Low().value, e->Close().value, (long long)e->GetVolume());
  return text;
}

// One code's four periods around a day.
struct Periods {
  KeisenList daily, weekly, monthly, yearly;
  KeisenList* all[4] = {&daily, &weekly, &monthly, &yearly};
};

const char kReply[] = "2024-06-03,7203.T,3300,3350,3280,3320,900";

}  // namespace

TEST(TodayKabuka, RepliesThatCarryAPriceAndThoseThatDoNot) {
  const struct {
    const char* id;
    const char* reply;
    int ok;
  } cases[] = {
      {"dateFirst", kReply, 1},
      {"lineEnd", "2024-06-03,7203.T,3300,3350,3280,3320,900\r\n", 1},
      {"symbolFirstAsTheQuoteProgramWrites", "7203.T,2024-06-03,3300.00,3350.00,3280.00,3320.00,900\n", 1},
      {"sixFields", "2024-06-03,7203.T,3300,3350,3280,3320", 0},
      {"eightFields", "2024-06-03,7203.T,3300,3350,3280,3320,900,1", 0},
      {"error", "ERROR: Pipe に接続できませんでした", 0},
      {"errorInsideALine", "2024-06-03,ERROR,3300,3350,3280,3320,900", 0},
      {"otherDay", "2024-06-04,7203.T,3300,3350,3280,3320,900", 0},
      {"priceNotANumber", "2024-06-03,7203.T,3300,abc,3280,3320,900", 0},
      {"priceWithTail", "2024-06-03,7203.T,3300,3350x,3280,3320,900", 0},
      {"emptyPrice", "2024-06-03,7203.T,,3350,3280,3320,900", 0},
      {"volumeNotANumber", "2024-06-03,7203.T,3300,3350,3280,3320,n/a", 0},
      {"empty", "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    TodayQuote q = {1, 1, 1, 1, 1};
    EXPECT_EQ(ParseTodayReply(c.reply, "2024-06-03", &q), c.ok);
    if (c.ok) {
      EXPECT_EQ(q.open, 3300);
      EXPECT_EQ(q.high, 3350);
      EXPECT_EQ(q.low, 3280);
      EXPECT_EQ(q.close, 3320);
      EXPECT_EQ(q.volume, 900);
    } else {
      EXPECT_EQ(q.open, 1) << "a rejected reply leaves the quote alone";
    }
  }
}

TEST(TodayKabuka, TodayFillsItsDayAndThePeriodBarsThatHoldIt) {
  Periods p;
  Fill(&p.daily,
       {{"2024-06-04", 0, 0, 0, 0, 0}, {"2024-06-03", 0, 0, 0, 0, 0}, {"2024-05-31", 3200, 3260, 3190, 3250, 700}});
  // The week of Monday 2024-06-03 has no price yet; the month and year have earlier days.
  Fill(&p.weekly, {{"2024-06-03", 0, 0, 0, 0, 0}, {"2024-05-27", 3100, 3260, 3090, 3250, 4000}});
  Fill(&p.monthly,
       {{"2024-07-01", 0, 0, 0, 0, 0}, {"2024-06-01", 0, 0, 0, 0, 0}, {"2024-05-01", 3000, 3400, 2900, 3250, 9000}});
  Fill(&p.yearly, {{"2024-01-01", 2500, 3400, 2400, 3250, 50000}});
  TodayQuote q;
  ASSERT_EQ(ParseTodayReply(kReply, "2024-06-03", &q), 1);

  // Another day is not today: nothing changes.
  EXPECT_EQ(ApplyTodayQuote(p.all, nullptr, nullptr, "2024-06-05", q), 0);
  EXPECT_EQ(Text(p.daily.FindDate("2024-06-03")), "2024-06-03 empty");

  ASSERT_EQ(ApplyTodayQuote(p.all, nullptr, nullptr, "2024-06-03", q), 1);
  EXPECT_EQ(Text(p.daily.FindDate("2024-06-03")), "2024-06-03 3300/3350/3280/3320 900");
  EXPECT_EQ(Text(p.daily.FindDate("2024-06-04")), "2024-06-04 empty");
  EXPECT_EQ(Text(p.weekly.GetFirst()), "2024-06-03 3300/3350/3280/3320 900");
  EXPECT_EQ(Text(p.weekly.GetFirst()->GetNext()), "2024-05-27 3100/3260/3090/3250 4000");
  EXPECT_EQ(Text(p.monthly.FindMonth(2024, 6)), "2024-06-01 3300/3350/3280/3320 900");
  EXPECT_EQ(Text(p.monthly.FindMonth(2024, 7)), "2024-07-01 empty");
  // The year keeps its open, high and low; takes today's close and adds the volume.
  EXPECT_EQ(Text(p.yearly.GetFirst()), "2024-01-01 2500/3400/2400/3320 50900");

  // Today's bar has its price now: a second answer changes nothing.
  TodayQuote later = {1, 9999, 1, 1, 5};
  EXPECT_EQ(ApplyTodayQuote(p.all, nullptr, nullptr, "2024-06-03", later), 0);
  EXPECT_EQ(Text(p.yearly.GetFirst()), "2024-01-01 2500/3400/2400/3320 50900");
}

TEST(TodayKabuka, AWeekThatBeganInTheMonthBeforeTakesTodayToo) {
  Periods p;
  Fill(&p.daily,
       {{"2024-08-01", 0, 0, 0, 0, 0}, {"2024-07-31", 100, 120, 90, 110, 10}, {"2024-07-29", 100, 105, 95, 100, 10}});
  Fill(&p.weekly, {{"2024-07-29", 100, 120, 90, 110, 20}, {"2024-07-22", 80, 100, 70, 100, 30}});
  Fill(&p.monthly, {{"2024-08-01", 0, 0, 0, 0, 0}, {"2024-07-01", 50, 120, 40, 110, 300}});
  Fill(&p.yearly, {{"2024-01-02", 30, 120, 20, 110, 3000}});
  TodayQuote q = {111, 130, 85, 125, 7};
  ASSERT_EQ(ApplyTodayQuote(p.all, nullptr, nullptr, "2024-08-01", q), 1);
  // A higher high and a lower low replace the week's; the close is today's; volume added.
  EXPECT_EQ(Text(p.weekly.GetFirst()), "2024-07-29 100/130/85/125 27");
  EXPECT_EQ(Text(p.weekly.GetFirst()->GetNext()), "2024-07-22 80/100/70/100 30");
  EXPECT_EQ(Text(p.monthly.FindMonth(2024, 8)), "2024-08-01 111/130/85/125 7");
  EXPECT_EQ(Text(p.monthly.FindMonth(2024, 7)), "2024-07-01 50/120/40/110 300");
  EXPECT_EQ(Text(p.yearly.GetFirst()), "2024-01-02 30/130/20/125 3007");
}

// The longer periods' lines are computed again with today's price: each bar's read-out shows
// each line once, as after the load.
TEST(TodayKabuka, TheLongerPeriodsReadOutShowsEachLineOnce) {
  Periods p;
  Fill(&p.daily, {{"2024-06-03", 0, 0, 0, 0, 0}, {"2024-05-31", 3200, 3260, 3190, 3250, 700}});
  Fill(&p.weekly, {{"2024-06-03", 0, 0, 0, 0, 0},
                   {"2024-05-27", 3100, 3260, 3090, 3250, 4000},
                   {"2024-05-20", 3000, 3150, 2990, 3100, 4000}});
  Fill(&p.monthly, {{"2024-06-01", 0, 0, 0, 0, 0}, {"2024-05-01", 3000, 3400, 2900, 3250, 9000}});
  Fill(&p.yearly, {{"2024-01-01", 2500, 3400, 2400, 3250, 50000}});
  BunsekiList defs;
  BunsekiElement* line = defs.CreateElm();
  line->SetName("転換線");
  line->SetKind(1);
  line->SetParam1("1");
  BunsekiGraphListList series[4];
  GraphKeisanList calcs[4];
  BunsekiGraphListList* seriesOf[4];
  GraphKeisanList* calcsOf[4];
  for (int i = 0; i < 4; ++i) {
    CreateBunsekiGraphList(p.all[i], &defs, &series[i]);
    CreateGraphKeisanList(&calcs[i], &series[i]);
    FeedKeisenCalculations(p.all[i], &calcs[i], 0);
    seriesOf[i] = &series[i];
    calcsOf[i] = &calcs[i];
  }
  EXPECT_STREQ(p.weekly.FindDate("2024-05-27")->GetReadOutText(), "転換線 3175.00\r\n");
  TodayQuote q;
  ASSERT_EQ(ParseTodayReply(kReply, "2024-06-03", &q), 1);
  ASSERT_EQ(ApplyTodayQuote(p.all, calcsOf, seriesOf, "2024-06-03", q), 1);
  EXPECT_STREQ(p.weekly.FindDate("2024-05-27")->GetReadOutText(), "転換線 3175.00\r\n");
  EXPECT_STREQ(p.weekly.GetFirst()->GetReadOutText(), "転換線 3315.00\r\n");
  EXPECT_STREQ(p.yearly.GetFirst()->GetReadOutText(), "転換線 2900.00\r\n");
}

// Today's file may give today's volume without prices: the aggregation then carries that
// volume into the period bars, and the quote that fills the day replaces it there as on the
// daily bar, never adds to it. Period bars built by the load's own aggregation.
TEST(TodayKabuka, AVolumeFromTodaysFileIsReplacedInThePeriodBarsNotAddedTo) {
  // Earlier days of the week of 2024-06-03 trade 300 and 700; each period bar must hold them
  // and the quote's 900 once.
  const struct {
    const char* id;
    const char* today;
    __int64 fileVolume;  // what today's file put on today's bar
    const char* week;    // the weekly bar holding today, dated by its first day
    int month;
    __int64 weekVolume, monthVolume, yearVolume;
  } cases[] = {
      {"weekAndMonthWithEarlierDays", "2024-06-05", 500, "2024-06-03", 6, 1900, 1900, 1900},
      {"firstDayOfItsWeekAndMonth", "2024-07-01", 500, "2024-07-01", 7, 900, 900, 1900},
      {"noVolumeFromTheFile", "2024-06-05", 0, "2024-06-03", 6, 1900, 1900, 1900},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    Periods p;
    Fill(&p.daily, {{"2024-07-01", 0, 0, 0, 0, 0},
                    {"2024-06-05", 0, 0, 0, 0, 0},
                    {"2024-06-04", 3200, 3260, 3190, 3250, 700},
                    {"2024-06-03", 3150, 3230, 3100, 3200, 300}});
    p.daily.FindDate(c.today)->SetVolume(c.fileVolume);
    AggregateKeisenPeriods(&p.daily, nullptr, &p.weekly, &p.monthly, &p.yearly, c.today);
    TodayQuote q = {3300, 3350, 3280, 3320, 900};
    ASSERT_EQ(ApplyTodayQuote(p.all, nullptr, nullptr, c.today, q), 1);
    EXPECT_EQ(p.daily.FindDate(c.today)->GetVolume(), 900);
    KeisenElm* week = p.weekly.FindDate(c.week);
    KeisenElm* month = p.monthly.FindMonth(2024, c.month);
    ASSERT_NE(week, nullptr);
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(week->GetVolume(), c.weekVolume);
    EXPECT_EQ(month->GetVolume(), c.monthVolume);
    EXPECT_EQ(p.yearly.GetFirst()->GetVolume(), c.yearVolume);
  }
}

TEST(TodayKabuka, WithoutTodaysBarOrWithItsPriceNothingChanges) {
  Periods p;
  Fill(&p.daily, {{"2024-06-03", 3000, 3100, 2900, 3050, 10}, {"2024-05-31", 3200, 3260, 3190, 3250, 700}});
  Fill(&p.yearly, {{"2024-01-01", 2500, 3400, 2400, 3250, 50000}});
  TodayQuote q = {3300, 3350, 3280, 3320, 900};
  EXPECT_EQ(ApplyTodayQuote(p.all, nullptr, nullptr, "2024-06-03", q), 0);
  EXPECT_EQ(ApplyTodayQuote(p.all, nullptr, nullptr, "2024-06-04", q), 0);
  EXPECT_EQ(Text(p.daily.GetFirst()), "2024-06-03 3000/3100/2900/3050 10");
  EXPECT_EQ(Text(p.yearly.GetFirst()), "2024-01-01 2500/3400/2400/3250 50000");
}

}  // namespace TodayKabuka_test
