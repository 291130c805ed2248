// Split adjustment and the fetch step through the stand-in quote program into a real price
// database.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include <cmath>

#include "CollectorTestSupport.h"
#include "engine/SplitFetch.h"

namespace SplitFetch_test {

namespace {
PriceRow Bar(const char* date, double price, double volume, double ratio = 0) {
  PriceRow row;
  row.date = date;
  row.open = row.high = row.low = row.close = price;
  row.volume = volume;
  row.splitRatio = ratio;
  return row;
}

// "date price volume" per row after adjustment.
std::vector<std::string> Describe(const std::vector<PriceRow>& rows) {
  std::vector<std::string> out;
  for (const PriceRow& row : rows) {
    char text[128];
    snprintf(text, sizeof(text), "%s %g %g", row.date.c_str(), row.close, row.volume);
    out.push_back(text);
  }
  return out;
}
}  // namespace

struct AdjustCase {
  const char* id;
  std::vector<PriceRow> rows;
  std::vector<std::string> adjusted;
};

TEST(SortAndAdjustSplits, SortsRowsAndAdjustsOnlyTheOlderOnes) {
  const AdjustCase cases[] = {
      {"half_on_the_middle_day",
       {Bar("2024-01-04", 100, 10), Bar("2024-01-05", 50, 20, 0.5), Bar("2024-01-08", 51, 21)},
       {"2024-01-04 50 20", "2024-01-05 50 20", "2024-01-08 51 21"}},
      {"newest_first_comes_back_oldest_first",
       {Bar("2024-01-08", 51, 21), Bar("2024-01-05", 50, 20, 0.5), Bar("2024-01-04", 100, 10)},
       {"2024-01-04 50 20", "2024-01-05 50 20", "2024-01-08 51 21"}},
      {"two_splits_multiply",
       {Bar("2024-01-04", 400, 10), Bar("2024-01-05", 200, 20, 0.5), Bar("2024-01-08", 100, 40, 0.5)},
       {"2024-01-04 100 40", "2024-01-05 100 40", "2024-01-08 100 40"}},
      {"zero_volume_stays_zero",
       {Bar("2024-01-04", 100, 0), Bar("2024-01-05", 50, 20, 0.5)},
       {"2024-01-04 50 0", "2024-01-05 50 20"}},
      {"ratio_one",
       {Bar("2024-01-04", 100, 10), Bar("2024-01-05", 100, 10, 1.0)},
       {"2024-01-04 100 10", "2024-01-05 100 10"}},
      {"ratio_almost_one",
       {Bar("2024-01-04", 100, 10), Bar("2024-01-05", 100, 10, 1.0 + 1e-13)},
       {"2024-01-04 100 10", "2024-01-05 100 10"}},
      {"ratio_zero",
       {Bar("2024-01-04", 100, 10), Bar("2024-01-05", 100, 10, 0.0)},
       {"2024-01-04 100 10", "2024-01-05 100 10"}},
      {"ratio_negative",
       {Bar("2024-01-04", 100, 10), Bar("2024-01-05", 100, 10, -2.0)},
       {"2024-01-04 100 10", "2024-01-05 100 10"}},
      {"ratio_not_a_number",
       {Bar("2024-01-04", 100, 10), Bar("2024-01-05", 100, 10, NAN)},
       {"2024-01-04 100 10", "2024-01-05 100 10"}},
  };
  for (const AdjustCase& c : cases) {
    QuotesBySymbol quotes;
    quotes["S"].rows = c.rows;
    SortAndAdjustSplits(&quotes);
    EXPECT_EQ(Describe(quotes["S"].rows), c.adjusted) << c.id;
  }
}

TEST(SortAndAdjustSplits, EqualDatesKeepTheirOrder) {
  QuotesBySymbol quotes;
  quotes["S"].rows = {Bar("2024-01-05", 2, 1), Bar("2024-01-04", 1, 1), Bar("2024-01-05", 3, 1)};
  SortAndAdjustSplits(&quotes);
  EXPECT_EQ(Describe(quotes["S"].rows),
            (std::vector<std::string>{"2024-01-04 1 1", "2024-01-05 2 1", "2024-01-05 3 1"}));
}

TEST(AttachSplitRatios, MarksTheRowsOfTheSymbolsSplitDays) {
  TestKabukaDb kabuka;
  kabuka.Exec(
      "INSERT INTO stockinfo VALUES ('7203','','','','7203.T');"
      "INSERT INTO splitdb VALUES ('2024-01-05','7203',0.5),('2024-01-20','7203',0.2),('2024-01-05','6758',0.1);");
  QuotesBySymbol quotes;
  quotes["7203.T"].rows = {Bar("2024-01-04", 1, 1), Bar("2024-01-05", 1, 1), Bar("2024-01-05", 1, 1)};
  quotes["6758.T"].rows = {Bar("2024-01-05", 1, 1)};  // not in stockinfo
  AttachSplitRatios(kabuka.db(), &quotes, "2024-01-10");
  EXPECT_EQ(quotes["7203.T"].rows[0].splitRatio, 0);
  EXPECT_EQ(quotes["7203.T"].rows[1].splitRatio, 0.5);
  EXPECT_EQ(quotes["7203.T"].rows[2].splitRatio, 0) << "the first row of a date owns it";
  EXPECT_EQ(quotes["6758.T"].rows[0].splitRatio, 0);
}

// A split counts once its day has come, whether or not the fetch holds a row of that day: the
// source quotes every older day adjusted from then on. Rows of 2024-01-04 and 2024-01-08 (a code
// suspended on the days between) or of 2024-01-04 alone (a run before the split day's first
// trade); splits of 7203 as listed, today as given. A volume of 20 over a ratio of 3 is 7 shares.
TEST(AttachSplitRatios, EverySplitInEffectTurnsTheOlderRowsBack) {
  struct Case {
    const char* id;
    std::vector<PriceRow> rows;
    const char* splits;  // VALUES of splitdb for 7203
    const char* today;
    std::vector<std::string> adjusted;
  } cases[] = {
      {"suspended_on_the_split_day",
       {Bar("2024-01-04", 50, 20), Bar("2024-01-08", 51, 21)},
       "('2024-01-05','7203',2)",
       "2024-01-08",
       {"2024-01-04 100 10", "2024-01-08 51 21"}},
      {"the_split_day_before_its_first_trade",
       {Bar("2024-01-04", 50, 20)},
       "('2024-01-05','7203',2)",
       "2024-01-05",
       {"2024-01-04 100 10"}},
      {"two_splits_without_their_days",
       {Bar("2024-01-04", 10, 60), Bar("2024-01-08", 30, 20)},
       "('2024-01-05','7203',2),('2024-01-09','7203',3)",
       "2024-01-09",
       {"2024-01-04 60 10", "2024-01-08 90 7"}},
      {"dated_after_today_and_every_row",
       {Bar("2024-01-04", 50, 20), Bar("2024-01-08", 51, 21)},
       "('2024-01-09','7203',2)",
       "2024-01-08",
       {"2024-01-04 50 20", "2024-01-08 51 21"}},
      {"dated_after_today_but_a_row_on_it",
       {Bar("2024-01-04", 50, 20), Bar("2024-01-09", 51, 21)},
       "('2024-01-09','7203',2)",
       "2024-01-08",
       {"2024-01-04 100 10", "2024-01-09 51 21"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    TestKabukaDb kabuka;
    kabuka.Exec(std::string("INSERT INTO stockinfo VALUES ('7203','','','','7203.T');INSERT INTO splitdb VALUES ") +
                c.splits + ";");
    QuotesBySymbol quotes;
    quotes["7203.T"].rows = c.rows;
    AttachSplitRatios(kabuka.db(), &quotes, c.today);
    SortAndAdjustSplits(&quotes);
    EXPECT_EQ(Describe(quotes["7203.T"].rows), c.adjusted);
  }
}

// A fractional split turned back leaves no residue of the arithmetic in the price table: whole
// shares, and each price to the decimals it was quoted in.
TEST(SortAndAdjustSplits, FractionalSplitsComeBackAsTraded) {
  struct Case {
    const char* id;
    double quoted, volume, ratio;
    double price, shares;  // exactly these
  } cases[] = {
      {"one_point_one_in_tenths", 909.1, 1100, 1.1, 1000.0, 1000},
      {"one_point_one_in_hundredths", 909.09, 1100, 1.1, 1000.0, 1000},
      {"one_point_five", 361.4, 3000, 1.5, 542.1, 2000},
      {"three_for_one_keeps_the_quotes_cents", 333.33, 3003, 3, 999.99, 1001},
      {"two_for_one", 360.5, 2002, 2, 721.0, 1001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    QuotesBySymbol quotes;
    quotes["S"].rows = {Bar("2024-01-04", c.quoted, c.volume), Bar("2024-01-05", 1, 1, c.ratio)};
    SortAndAdjustSplits(&quotes);
    const PriceRow& row = quotes["S"].rows[0];
    EXPECT_EQ(row.open, c.price);
    EXPECT_EQ(row.close, c.price);
    EXPECT_EQ(row.volume, c.shares);
  }
}

namespace {
class FetchTest : public testing::Test {
 protected:
  void SetUp() override {
    kabuka.Exec(
        "INSERT INTO stockinfo VALUES ('7203','トヨタ','','東証プライム','7203.T'),('6758','ソニー','','東証プライム',"
        "'6758.T');"
        "INSERT INTO marketday_jpn VALUES ('2024-01-04'),('2024-01-05'),('2024-01-08'),('2024-01-09');");
    tablePath = kabuka.dir().File("prices.csv");
    WriteTextFile(tablePath,
                  "7203.T,2024-01-05,200,210,190,200,1000\n"
                  "7203.T,2024-01-08,100,110,90,100,2000\n"
                  "7203.T,2024-01-09,102,112,92,102,2100\n"
                  "6758.T,2024-01-08,3000,3100,2900,3050,500\n");
    element.InitDb();
    *element.GetDb() = kabuka.db();
  }
  void TearDown() override { *element.GetDb() = nullptr; }
  TestKabukaDb kabuka;
  VoSqlElement element;
  std::string tablePath;
};
}  // namespace

TEST_F(FetchTest, WritesTheAdjustedRowsOfTheGroup) {
  kabuka.Exec("INSERT INTO splitdb VALUES ('2024-01-08','7203',0.5);");
  ScopedEnv table("GETQUOTES_TABLE", tablePath);
  FetchResult result = FetchAndStoreQuotes(&element, "7203.T,6758.T", "2024-01-05", "2024-01-10");
  EXPECT_EQ(result.quotes["7203.T"].stored, 1) << result.message;
  EXPECT_EQ(result.quotes["6758.T"].stored, 1) << result.message;
  EXPECT_EQ(kabuka.Rows("SELECT code, date, close, volume FROM kabukadb ORDER BY code, date"),
            (std::vector<std::string>{"6758|2024-01-08|3050.0|500", "7203|2024-01-05|100.0|2000",
                                      "7203|2024-01-08|100.0|2000", "7203|2024-01-09|102.0|2100"}));
}

// The quote source quotes its history split-adjusted as of the day it is asked, and the
// collector keeps prices as traded: a row stored before a split was known is a traded price
// already. A later fetch that brings the split day turns its own older rows back and leaves
// the stored ones as they are, however often it runs.
TEST_F(FetchTest, AFetchedSplitLeavesTheRowsStoredBeforeItAsTraded) {
  // Stored by an update before the two-for-one split of 2024-01-08 was known.
  kabuka.Exec(
      "INSERT INTO kabukadb VALUES ('7203','2024-01-04',200,210,190,200,1000);"
      "INSERT INTO splitdb VALUES ('2024-01-08','7203',2);");
  // Since the split the source gives the older days halved and their volumes doubled.
  WriteTextFile(tablePath,
                "7203.T,2024-01-04,100,105,95,100,2000\n"
                "7203.T,2024-01-05,102,105,95,103,2400\n"
                "7203.T,2024-01-08,104,110,100,106,2500\n");
  ScopedEnv table("GETQUOTES_TABLE", tablePath);
  for (int run = 0; run < 2; ++run) {
    FetchResult result = FetchAndStoreQuotes(&element, "7203.T", "2024-01-05", "2024-01-10");
    EXPECT_EQ(result.quotes["7203.T"].stored, 1) << result.message;
    EXPECT_EQ(
        kabuka.Rows("SELECT date, open, high, low, close, volume FROM kabukadb ORDER BY date"),
        (std::vector<std::string>{"2024-01-04|200.0|210.0|190.0|200.0|1000", "2024-01-05|204.0|210.0|190.0|206.0|1200",
                                  "2024-01-08|104.0|110.0|100.0|106.0|2500"}))
        << "run " << run;
  }
}

TEST_F(FetchTest, FailuresComeBackAsMessagesWithEverySymbolUnfetched) {
  struct Case {
    const char* id;
    const char* mode;
    std::string symbols;
    std::string messageStart;
  } cases[] = {
      {"failure_report", "exception", "7203.T,6758.T",
       "error:[スクリプト実行エラー] Pythonスクリプトの出力にエラーが含まれています:  quote source did not answer"},
      {"not_a_number", "malformed", "7203.T,6758.T",
       "error:[CSVパースエラー] CSVのパースに失敗しました: invalid stod "
       "argument"},
      {"command_line_limit", "", "7203.T," + std::string(32760, 'A'),
       "error:[その他のエラー] コマンドラインが Windows の上限を超えます。分割実行が必要です。"},
  };
  for (const Case& c : cases) {
    ScopedEnv table("GETQUOTES_TABLE", tablePath);
    ScopedEnv mode("GETQUOTES_MODE", c.mode);
    FetchResult result = FetchAndStoreQuotes(&element, c.symbols.c_str(), "2024-01-05", "2024-01-10");
    EXPECT_EQ(result.message.substr(0, c.messageStart.size()), c.messageStart) << c.id;
    EXPECT_EQ(result.quotes.size(), 2u) << c.id;
    for (const auto& entry : result.quotes) EXPECT_EQ(entry.second.fetched, 0) << c.id;
    EXPECT_EQ(kabuka.Rows("SELECT count(*) FROM kabukadb"), std::vector<std::string>{"0"}) << c.id;
  }
}

TEST_F(FetchTest, AMissingProgramIsALaunchError) {
  QuoteRunOptions options;
  options.programFolder = kabuka.dir().File("no_programs_here");
  FetchResult result = FetchAndStoreQuotes(&element, "7203.T", nullptr, nullptr, options);
  EXPECT_EQ(result.message, "error:[起動エラー] Pythonスクリプトの起動に失敗しました");
}

}  // namespace SplitFetch_test
