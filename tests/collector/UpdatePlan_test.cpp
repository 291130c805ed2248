// Planning of the full update's groups: which codes count as known (only rows with a price do,
// never placeholder rows), the range from the group's oldest latest date, and the market days
// that still get placeholder rows.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include "CollectorTestSupport.h"
#include "engine/UpdatePlan.h"

namespace UpdatePlan_test {

namespace {
const char kToday[] = "2024-03-05";
const char kTomorrow[] = "2024-03-06";

void AddPlanRows(TestKabukaDb* kabuka) {
  kabuka->Exec(
      "INSERT INTO kabukadb VALUES "
      "('7203','2024-03-01',1,2,0.5,1.5,10),('7203','2024-03-04',1,2,0.5,1.5,10),"
      "('6758','2024-03-05',1,2,0.5,1.5,10),"
      "('4502','2024-03-05',1,2,0.5,1.5,10),"
      // a code the quote program never answered for: placeholders through today only
      "('9984','2024-03-01',NULL,NULL,NULL,NULL,NULL),('9984','2024-03-04',NULL,NULL,NULL,NULL,NULL),"
      "('9984','2024-03-05',NULL,NULL,NULL,NULL,NULL),"
      // a code whose last quote is older than its last placeholder
      "('8306','2024-02-28',1,2,0.5,1.5,10),('8306','2024-03-05',NULL,NULL,NULL,NULL,NULL),"
      // a row with only a close price counts as priced
      "('2914','2024-03-04',NULL,NULL,NULL,3000,NULL);");
}
}  // namespace

TEST(PlanGroupFetch, PlansFromTheOldestLatestPriceOrTheWholeHistory) {
  TestKabukaDb kabuka;
  AddPlanRows(&kabuka);
  const char* kWhole = "グループに未登録データがあるため最大\r\n";
  struct Case {
    const char* id;
    std::vector<std::string> codes;
    const char* start;  // "" for no start
    const char* end;    // "" for no end
    const char* range;
  } cases[] = {
      {"all-known", {"7203", "6758"}, "2024-03-04", kTomorrow, "start=2024-03-04 end=2024-03-06\r\n"},
      {"up-to-date", {"6758", "4502"}, kToday, "", "start=2024-03-05 end=null\r\n"},
      {"close-only-row", {"2914", "6758"}, "2024-03-04", kTomorrow, "start=2024-03-04 end=2024-03-06\r\n"},
      {"new-code", {"7203", "1111"}, "", "", kWhole},
      // Placeholders are no quotes: the code is still unknown, so its history is fetched.
      {"placeholders-only", {"7203", "9984"}, "", "", kWhole},
      // The placeholder of 2024-03-05 must not hide the missing days after 2024-02-28.
      {"placeholder-after-price", {"8306", "6758"}, "2024-02-28", kTomorrow, "start=2024-02-28 end=2024-03-06\r\n"},
      {"repeated-code", {"7203", "7203", "6758"}, "2024-03-04", kTomorrow, "start=2024-03-04 end=2024-03-06\r\n"},
      {"quote-in-code", {"72'03", "7203"}, "", "", kWhole},
      {"empty-group", {}, "", "", "最終日付が取得できなかったため最大\r\n"},
  };
  for (const Case& c : cases) {
    GroupFetchPlan plan = PlanGroupFetch(kabuka.db(), c.codes, kToday, kTomorrow);
    EXPECT_EQ(plan.hasStart, c.start[0] != '\0') << c.id;
    EXPECT_EQ(plan.start, c.start) << c.id;
    EXPECT_EQ(plan.hasEnd, c.end[0] != '\0') << c.id;
    EXPECT_EQ(plan.end, c.end) << c.id;
    EXPECT_EQ(plan.rangeText, c.range) << c.id;
  }
  EXPECT_EQ(kabuka.Rows("SELECT count(*) FROM kabukadb"), std::vector<std::string>{"10"});
}

TEST(PlanGroupFetch, AFailingQueryFetchesTheWholeHistory) {
  TestKabukaDb kabuka;
  kabuka.Exec("DROP TABLE kabukadb;");
  GroupFetchPlan plan = PlanGroupFetch(kabuka.db(), {"7203"}, kToday, kTomorrow);
  EXPECT_FALSE(plan.hasStart);
  EXPECT_FALSE(plan.hasEnd);
  EXPECT_EQ(plan.rangeText, "グループに未登録データがあるため最大\r\n");
}

TEST(FindGapDates, GivesTheMarketDaysBetweenTheFirstAndLastRowThatHaveNoRow) {
  TestKabukaDb kabuka;
  kabuka.Exec(
      "INSERT INTO marketday_jpn VALUES ('1983-01-04'),('2000-01-04'),('2024-01-04'),('2024-01-05'),"
      "('2024-01-08'),('2024-01-09'),('2024-03-05'),('2024-03-06');"
      "INSERT INTO marketday_usa VALUES ('1983-01-03'),('2024-01-05');"
      "INSERT INTO kabukadb VALUES ('7203','2024-01-04',1,2,0.5,1.5,10),('7203','2024-01-09',1,2,0.5,1.5,10),"
      "('O''Neil','2024-01-05',NULL,NULL,NULL,NULL,NULL),('O''Neil','2024-01-09',1,1,1,1,1);");
  struct Case {
    const char* id;
    const char* code;
    const char* market;
    std::vector<std::string> gaps;
  } cases[] = {
      {"inside-the-rows", "7203", "東証", {"2024-01-05", "2024-01-08"}},
      {"new-code-from-1983-through-today",
       "1111",
       "東証",
       {"1983-01-04", "2000-01-04", "2024-01-04", "2024-01-05", "2024-01-08", "2024-01-09", "2024-03-05"}},
      {"us-index-calendar", "^DJI", "米国指数", {"2024-01-05"}},
      {"placeholder-is-a-row", "O'Neil", "東証", {"2024-01-08"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindGapDates(kabuka.db(), c.code, c.market, kToday), c.gaps) << c.id;
  }
}

TEST(FillGapDays, WritesPlaceholdersOnceAndLeavesPricesAlone) {
  TestKabukaDb kabuka;
  kabuka.Exec(
      "INSERT INTO marketday_jpn VALUES ('2024-01-04'),('2024-01-05'),('2024-01-08'),('2024-01-09');"
      "INSERT INTO kabukadb VALUES ('7203','2024-01-04',1,2,0.5,1.5,10),('7203','2024-01-09',1,2,0.5,1.5,10);");
  PlaceholderResult first = FillGapDays(kabuka.db(), "7203", "東証", kToday);
  EXPECT_FALSE(first.error) << first.message;
  EXPECT_EQ(kabuka.Rows("SELECT date, close FROM kabukadb WHERE code='7203' ORDER BY date"),
            (std::vector<std::string>{"2024-01-04|1.5", "2024-01-05|NULL", "2024-01-08|NULL", "2024-01-09|1.5"}));
  PlaceholderResult second = FillGapDays(kabuka.db(), "7203", "東証", kToday);
  EXPECT_FALSE(second.error);
  EXPECT_EQ(kabuka.Rows("SELECT count(*) FROM kabukadb"), std::vector<std::string>{"4"});
}

TEST(PlanGroupFetch, ACodeWhoseHistoryCameBackEmptyIsAskedForItAgainOnlyAfterAWeek) {
  TestKabukaDb kabuka;
  AddPlanRows(&kabuka);
  RecordEmptyHistories(kabuka.db(), {"1111", "7203"}, "2024-02-27");
  RecordEmptyHistories(kabuka.db(), {"2222"}, "2024-03-01");
  // 7203 has prices: never recorded.
  EXPECT_EQ(kabuka.Rows("SELECT code, date FROM emptyhistory ORDER BY code"),
            (std::vector<std::string>{"1111|2024-02-27", "2222|2024-03-01"}));
  const char* kWhole = "グループに未登録データがあるため最大\r\n";
  struct Case {
    const char* id;
    std::vector<std::string> codes;
    const char* range;
  } cases[] = {
      {"empty-four-days-ago", {"7203", "2222"}, "start=2024-03-04 end=2024-03-06\r\n"},
      {"empty-a-week-ago", {"7203", "1111"}, kWhole},
      {"only-recently-empty", {"2222"}, "start=2024-03-05 end=null\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlanGroupFetch(kabuka.db(), c.codes, kToday, kTomorrow).rangeText, c.range) << c.id;
  }
  // A price that arrives later makes the code an ordinary one.
  kabuka.Exec("INSERT INTO kabukadb VALUES ('2222','2024-03-01',1,1,1,1,1);");
  EXPECT_EQ(PlanGroupFetch(kabuka.db(), {"7203", "2222"}, kToday, kTomorrow).rangeText,
            "start=2024-03-01 end=2024-03-06\r\n");
}

}  // namespace UpdatePlan_test
