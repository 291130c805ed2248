// Price upserts against the market-day calendars: the report text, the stored flags, the rows
// written, and a group written twice.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include <cmath>

#include "CollectorTestSupport.h"
#include "engine/PriceUpserts.h"

namespace PriceUpserts_test {

namespace {
// Tests UpsertKabukaRows and InsertIndexRows against a TestKabukaDb that holds two listed symbols,
// a Japanese calendar and a US calendar. Row builds one price row whose high is the open plus 10
// and whose low is the open minus 10, so the expected report lines can be worked out from the open
// alone. Each test fills a QuotesBySymbol or SymbolQuotes, runs one upsert, then checks three
// things: the report text, the per-symbol stored value, and the rows left in kabukadb. The report
// shows whole numbers, while the table keeps the full values.
PriceRow Row(const char* date, double open, double close, double volume) {
  PriceRow row;
  row.date = date;
  row.open = open;
  row.high = open + 10;
  row.low = open - 10;
  row.close = close;
  row.volume = volume;
  return row;
}

class UpsertTest : public testing::Test {
 protected:
  // 7203.T maps to code 7203 and is judged by marketday_jpn (04, 05 and 09 January), while ^DJI is
  // judged by marketday_usa, which holds 08 January alone.
  void SetUp() override {
    kabuka.Exec(
        "INSERT INTO stockinfo VALUES ('7203','トヨタ','輸送用機器','東証プライム','7203.T'),"
        "('^DJI','NYダウ','','米国指数','^DJI');"
        "INSERT INTO marketday_jpn VALUES ('2024-01-04'),('2024-01-05'),('2024-01-09');"
        "INSERT INTO marketday_usa VALUES ('2024-01-08');");
  }
  TestKabukaDb kabuka;
};
}  // namespace

TEST_F(UpsertTest, WritesMarketDayRowsAndReportsThem) {
  QuotesBySymbol quotes;
  // 2024-01-06 lies inside the Japanese calendar's range but is not listed, so it is skipped. The
  // report still counts all 3 rows and shows only the first and last with ～ between them: 1234.6
  // prints as 1235, high 1244.6 as 1245, low 1224.6 as 1225.
  quotes["7203.T"].rows = {Row("2024-01-04", 1234.6, 1240, 1000), Row("2024-01-06", 1, 1, 1),
                           Row("2024-01-05", 1250, 1260.4, 2000)};
  quotes["7203.T"].fetched = 1;
  FetchResult result = UpsertKabukaRows(kabuka.db(), quotes);
  EXPECT_EQ(result.message,
            "7203.T (3件)\r\n"
            "2024-01-04　1235　1245　1225　1240　1000　～　2024-01-05　1250　1260　1240　1260　2000\r\n"
            "DB 合計: 登録 2 件 / エラー 0 件\r\n");
  // stored is 1 for the symbol as a whole, even though 2 rows were registered.
  EXPECT_EQ(result.quotes["7203.T"].stored, 1);
  EXPECT_EQ(kabuka.Rows("SELECT code, date, open, close, volume FROM kabukadb ORDER BY date"),
            (std::vector<std::string>{"7203|2024-01-04|1234.6|1240.0|1000", "7203|2024-01-05|1250.0|1260.4|2000"}));
}

TEST_F(UpsertTest, CasesOfOneGroup) {
  struct Case {
    // stored is the symbol's expected stored value, and rowsWritten is the expected count of
    // kabukadb rows.
    const char* id;
    const char* symbol;
    std::vector<PriceRow> rows;
    const char* report;
    int stored;
    int rowsWritten;
  } cases[] = {
      {"unknown_symbol_says_nothing", "9999.T", {Row("2024-01-04", 1, 1, 1)}, "", 0, 0},
      {"only_non_market_days_in_the_calendar_range",
       "7203.T",
       {Row("2024-01-06", 10, 11, 5)},
       "7203.T (1件)\r\n2024-01-06　10　20　0　11　5\r\nDB 合計: 登録 0 件 / エラー 0 件\r\n",
       1,
       0},
      {"us_calendar_for_a_us_index",
       "^DJI",
       {Row("2024-01-08", 100, 101, 0), Row("2024-01-04", 1, 1, 1)},
       "^DJI (2件)\r\n2024-01-08　100　110　90　101　0　～　2024-01-04　1　11　-9　1　1\r\nDB 合計: 登録 1 件 / エ"
       "ラー 0 件\r\n",
       1,
       1},
      // Dates after the calendar's last day cannot be judged: not written, not counted as stored.
      {"past_the_calendar_end_is_reported",
       "7203.T",
       {Row("2024-01-10", 10, 11, 5)},
       "7203.T (1件)\r\n2024-01-10　10　20　0　11　5\r\nDB 合計: 登録 0 件 / エラー 0 件\r\n[WARN] "
       "市場日カレンダーにない日付の 1 件は登録していません\r\n",
       0,
       0},
  };
  // Each case gets its own fresh database, so rows written by an earlier case cannot change this
  // case's count.
  for (const Case& c : cases) {
    TestKabukaDb fresh;
    fresh.Exec(
        "INSERT INTO stockinfo VALUES ('7203','トヨタ','輸送用機器','東証プライム','7203.T'),"
        "('^DJI','NYダウ','','米国指数','^DJI');"
        "INSERT INTO marketday_jpn VALUES ('2024-01-04'),('2024-01-05'),('2024-01-09');"
        "INSERT INTO marketday_usa VALUES ('2024-01-08');");
    QuotesBySymbol quotes;
    quotes[c.symbol].rows = c.rows;
    FetchResult result = UpsertKabukaRows(fresh.db(), quotes);
    EXPECT_EQ(result.message, c.report) << c.id;
    EXPECT_EQ(result.quotes[c.symbol].stored, c.stored) << c.id;
    EXPECT_EQ(fresh.Rows("SELECT count(*) FROM kabukadb"), std::vector<std::string>{std::to_string(c.rowsWritten)})
        << c.id;
  }
}

// With no calendar days at all, no date can be judged: nothing is stored and the report carries a
// warning.
TEST_F(UpsertTest, AnEmptyCalendarWritesNothingAndStoresNothing) {
  kabuka.Exec("DELETE FROM marketday_jpn;");
  QuotesBySymbol quotes;
  quotes["7203.T"].rows = {Row("2024-01-04", 10, 11, 5)};
  FetchResult result = UpsertKabukaRows(kabuka.db(), quotes);
  EXPECT_EQ(result.quotes["7203.T"].stored, 0);
  EXPECT_NE(result.message.find("[WARN]"), std::string::npos) << result.message;
}

TEST_F(UpsertTest, WritingTheSameGroupTwiceReplacesValuesAndAddsNoRows) {
  QuotesBySymbol quotes;
  quotes["7203.T"].rows = {Row("2024-01-04", 100, 101, 10), Row("2024-01-05", 102, 103, 11)};
  UpsertKabukaRows(kabuka.db(), quotes);
  // Only the second row's close changes; the count of two rows shows the repeat replaced the row
  // rather than adding one.
  quotes["7203.T"].rows[1].close = 200;
  FetchResult second = UpsertKabukaRows(kabuka.db(), quotes);
  EXPECT_EQ(second.quotes["7203.T"].stored, 1);
  EXPECT_EQ(kabuka.Rows("SELECT date, close FROM kabukadb ORDER BY date"),
            (std::vector<std::string>{"2024-01-04|101.0", "2024-01-05|200.0"}));
}

TEST_F(UpsertTest, APlaceholderRowIsFilledByTheLaterPrice) {
  // The placeholder row has NULL prices, and the later upsert fills it in place.
  kabuka.Exec("INSERT INTO kabukadb VALUES ('7203','2024-01-04',NULL,NULL,NULL,NULL,NULL);");
  QuotesBySymbol quotes;
  quotes["7203.T"].rows = {Row("2024-01-04", 100, 101, 10)};
  UpsertKabukaRows(kabuka.db(), quotes);
  EXPECT_EQ(kabuka.Rows("SELECT open, close, volume FROM kabukadb"), std::vector<std::string>{"100.0|101.0|10"});
}

TEST_F(UpsertTest, ASymbolWithAQuoteIsBoundNotPasted) {
  // The doubled quote is SQL escaping, so the stored symbol is 13'01.T, and it maps to code 1301.
  kabuka.Exec("INSERT INTO stockinfo VALUES ('1301','q','','東証プライム','13''01.T');");
  QuotesBySymbol quotes;
  quotes["13'01.T"].rows = {Row("2024-01-04", 100, 101, 10)};
  FetchResult result = UpsertKabukaRows(kabuka.db(), quotes);
  EXPECT_EQ(result.quotes["13'01.T"].stored, 1) << result.message;
  EXPECT_EQ(kabuka.Rows("SELECT code FROM kabukadb"), std::vector<std::string>{"1301"});
}

TEST_F(UpsertTest, AFailedCommitRollsTheGroupBackAndStoresNothing) {
  QuotesBySymbol quotes;
  quotes["7203.T"].rows = {Row("2024-01-04", 100, 101, 10)};
  quotes["^DJI"].rows = {Row("2024-01-08", 100, 101, 10)};
  // A reader that holds its shared lock keeps the commit from taking the file.
  sqlite3* reader = nullptr;
  ASSERT_EQ(sqlite3_open(kabuka.path().c_str(), &reader), SQLITE_OK);
  sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM kabukadb;", nullptr, nullptr, nullptr);
  sqlite3_stmt* hold = nullptr;
  sqlite3_prepare_v2(reader, "SELECT * FROM marketday_jpn", -1, &hold, nullptr);
  sqlite3_step(hold);
  // Both symbols go in one transaction, so the failed commit must leave each at 0 and return the
  // connection to autocommit.
  FetchResult result = UpsertKabukaRows(kabuka.db(), quotes);
  sqlite3_finalize(hold);
  sqlite3_exec(reader, "COMMIT;", nullptr, nullptr, nullptr);
  sqlite3_close(reader);
  EXPECT_NE(result.message.find("[FATAL] COMMIT failed: "), std::string::npos) << result.message;
  EXPECT_EQ(result.quotes["7203.T"].stored, 0);
  EXPECT_EQ(result.quotes["^DJI"].stored, 0);
  EXPECT_TRUE(sqlite3_get_autocommit(kabuka.db())) << "transaction left open";
  EXPECT_EQ(kabuka.Rows("SELECT count(*) FROM kabukadb"), std::vector<std::string>{"0"});
}

TEST_F(UpsertTest, NonFiniteVolumeIsStoredAsNull) {
  QuotesBySymbol quotes;
  // A NaN volume must reach the table as NULL rather than as a number.
  quotes["7203.T"].rows = {Row("2024-01-04", 100, 101, NAN)};
  UpsertKabukaRows(kabuka.db(), quotes);
  EXPECT_EQ(kabuka.Rows("SELECT volume FROM kabukadb"), std::vector<std::string>{"NULL"});
}

TEST_F(UpsertTest, IndexRowsFillOnlyDatesWithoutAPrice) {
  // On 01-04 the full price for 0000 is kept (close stays 1.0), while the 01-05 placeholder is
  // filled with 2420. The 01-06 row is skipped as a non-market day, and 01-09 is added as a new
  // row.
  kabuka.Exec(
      "INSERT INTO kabukadb VALUES ('0000','2024-01-04',1,1,1,1,1),"
      "('0000','2024-01-05',NULL,NULL,NULL,NULL,NULL);");
  SymbolQuotes series;
  series.rows = {Row("2024-01-04", 2400, 2410, 0), Row("2024-01-05", 2410, 2420, 0), Row("2024-01-06", 1, 1, 0),
                 Row("2024-01-09", 2420, 2430, 0)};
  series.fetched = 1;
  SymbolQuotes result = InsertIndexRows(kabuka.db(), "0000", series);
  EXPECT_EQ(result.stored, 1);
  EXPECT_EQ(kabuka.Rows("SELECT date, close FROM kabukadb ORDER BY date"),
            (std::vector<std::string>{"2024-01-04|1.0", "2024-01-05|2420.0", "2024-01-09|2430.0"}));
}

TEST_F(UpsertTest, IndexRowsOnlyOnNonMarketDaysStoreNothingButSucceed) {
  SymbolQuotes series;
  series.rows = {Row("2024-01-06", 1, 1, 0)};
  // A series of only non-market days inside the range counts as stored (1) while writing nothing.
  // An empty code, an empty series, or a date past 01-09 gives 0.
  EXPECT_EQ(InsertIndexRows(kabuka.db(), "0000", series).stored, 1);
  SymbolQuotes beyond;
  beyond.rows = {Row("2024-01-10", 1, 1, 0)};
  EXPECT_EQ(InsertIndexRows(kabuka.db(), "0000", beyond).stored, 0) << "past the calendar's end";
  EXPECT_EQ(InsertIndexRows(kabuka.db(), "", series).stored, 0);
  EXPECT_EQ(InsertIndexRows(kabuka.db(), "0000", SymbolQuotes()).stored, 0);
  EXPECT_EQ(kabuka.Rows("SELECT count(*) FROM kabukadb"), std::vector<std::string>{"0"});
}

}  // namespace PriceUpserts_test
