// Reference imports into the price database and placeholder rows for market days without a
// price.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include "CollectorTestSupport.h"
#include "engine/CodeList.h"
#include "engine/ReferenceImports.h"

namespace ReferenceImports_test {

// The old 2023-12-29 row is gone afterwards, so the import replaces the table rather than adding
// to it. The blank line is skipped, the repeated 2024-01-04 is stored once, and the last date is
// read even without a final newline. 0 means success.
TEST(ImportMarketDayCsv, ReplacesTheCalendarWithTheFilesDates) {
  TestKabukaDb kabuka;
  kabuka.Exec("INSERT INTO marketday_jpn VALUES ('2023-12-29');");
  std::string path = kabuka.dir().File("marketday_jpn.csv");
  WriteTextFile(path, "2024-01-04\n\n2024-01-05\n2024-01-04\n2024-01-09");
  EXPECT_EQ(ImportMarketDayCsv(kabuka.db(), "marketday_jpn", path.c_str()), 0);
  EXPECT_EQ(kabuka.Rows("SELECT date FROM marketday_jpn ORDER BY date"),
            (std::vector<std::string>{"2024-01-04", "2024-01-05", "2024-01-09"}));
}

TEST(ImportMarketDayCsv, AMissingFileLeavesTheTable) {
  TestKabukaDb kabuka;
  kabuka.Exec("INSERT INTO marketday_usa VALUES ('2023-12-29');");
  // A file that cannot be opened returns 1 and leaves the rows already in the table.
  EXPECT_EQ(ImportMarketDayCsv(kabuka.db(), "marketday_usa", kabuka.dir().File("none.csv").c_str()), 1);
  EXPECT_EQ(kabuka.Rows("SELECT date FROM marketday_usa"), std::vector<std::string>{"2023-12-29"});
}

TEST(ImportMarketDayCsv, AnUnknownTableRollsBackAndKeepsNothingHalfDone) {
  TestKabukaDb kabuka;
  std::string path = kabuka.dir().File("days.csv");
  WriteTextFile(path, "2024-01-04\n");
  EXPECT_EQ(ImportMarketDayCsv(kabuka.db(), "no_such_table", path.c_str()), 1);
  // Autocommit being on shows that the failed import rolled back, rather than leaving a
  // transaction open on the connection.
  EXPECT_TRUE(sqlite3_get_autocommit(kabuka.db())) << "transaction left open";
}

// The earlier 2020 row is removed. Leading blanks and CR LF are trimmed, a line with two fields is
// skipped, and an empty field between date and code is passed over, so "2024-01-08,,6758,0.5"
// still stores 6758 at 0.5. A ratio of "abc" stores 0.0, extra fields are ignored and the blank
// line adds nothing.
TEST(ImportSplitCsv, ReadsDateCodeAndRatioFromEachUsableLine) {
  TestKabukaDb kabuka;
  kabuka.Exec("INSERT INTO splitdb VALUES ('2020-01-01','1111',2);");
  std::string path = kabuka.dir().File("bunkatsudata.csv");
  WriteTextFile(path,
                "  2024-01-05,7203,0.2\r\n"
                "2024-01-06,7203\n"
                "2024-01-08,,6758,0.5\n"
                "2024-01-09,9984,abc,extra\n"
                "\n");
  EXPECT_EQ(ImportSplitCsv(kabuka.db(), path.c_str()), 0);
  EXPECT_EQ(kabuka.Rows("SELECT date, code, split_ratio FROM splitdb ORDER BY date"),
            (std::vector<std::string>{"2024-01-05|7203|0.2", "2024-01-08|6758|0.5", "2024-01-09|9984|0.0"}));
}

// The old 1111 row is replaced. Of two entries with code 7203 only the first is kept, so its
// symbol is 7203.T, not X, and ^DJI is stored as well.
TEST(ImportStockInfo, ReplacesTheSymbolTableAndSkipsARepeatedCode) {
  TestKabukaDb kabuka;
  kabuka.Exec("INSERT INTO stockinfo VALUES ('1111','old','','','1111.T');");
  CodeList codes;
  codes.CreateElm()->SetTexts("7203", "トヨタ自動車", "輸送用機器", "東証プライム", "7203.T");
  codes.CreateElm()->SetTexts("7203", "duplicate", "", "", "X");
  codes.CreateElm()->SetTexts("^DJI", "NYダウ", "", "米国指数", "^DJI");
  EXPECT_EQ(ImportStockInfo(kabuka.db(), &codes), 0);
  std::vector<std::string> rows = kabuka.Rows("SELECT code, yahoo_symbol FROM stockinfo ORDER BY code");
  // Rows joins each row's columns with "|".
  EXPECT_EQ(rows, (std::vector<std::string>{"7203|7203.T", "^DJI|^DJI"}));
  // Shift-JIS in, UTF-8 in the table: "トヨタ" is E3 83 88 E3 83 A8 E3 82 BF in UTF-8.
  std::vector<std::string> names = kabuka.Rows("SELECT hex(substr(name,1,3)) FROM stockinfo WHERE code='7203'");
  EXPECT_EQ(names, std::vector<std::string>{"E38388E383A8E382BF"});
}

TEST(LoadMarketDays, GivesTheDatesInOrderAndNothingForAMissingTable) {
  TestKabukaDb kabuka;
  kabuka.Exec("INSERT INTO marketday_jpn VALUES ('2024-01-05'),('2024-01-04');");
  // The returned set orders the dates even though they were inserted in reverse.
  std::set<std::string> days = LoadMarketDays(kabuka.db(), "marketday_jpn");
  EXPECT_EQ(std::vector<std::string>(days.begin(), days.end()), (std::vector<std::string>{"2024-01-04", "2024-01-05"}));
  // An unknown table gives an empty set, not an error.
  EXPECT_TRUE(LoadMarketDays(kabuka.db(), "no_such_table").empty());
}

// 2024-01-04 already has a price and keeps it; only 2024-01-05 is added, with NULL prices and
// volume. The message stays empty on success, and open reads back as 1.0 because it is stored as a
// real.
TEST(InsertEmptyDayRows, AddsRowsWithoutPricesAndNeverReplacesAPrice) {
  TestKabukaDb kabuka;
  kabuka.Exec("INSERT INTO kabukadb VALUES ('7203','2024-01-04',1,2,0.5,1.5,10);");
  PlaceholderResult result = InsertEmptyDayRows(kabuka.db(), "7203", {"2024-01-04", "2024-01-05"});
  EXPECT_FALSE(result.error) << result.message;
  EXPECT_EQ(result.message, "");
  EXPECT_EQ(kabuka.Rows("SELECT date, open, close, volume FROM kabukadb ORDER BY date"),
            (std::vector<std::string>{"2024-01-04|1.0|1.5|10", "2024-01-05|NULL|NULL|NULL"}));
}

TEST(InsertEmptyDayRows, AnEmptyListOpensNoTransaction) {
  TestKabukaDb kabuka;
  // The connection is put inside a transaction first. Because a BEGIN there would fail, a clean
  // result shows that the empty list started none.
  sqlite3_exec(kabuka.db(), "BEGIN;", nullptr, nullptr, nullptr);  // a BEGIN inside would fail
  PlaceholderResult result = InsertEmptyDayRows(kabuka.db(), "7203", {});
  EXPECT_FALSE(result.error);
  // The rollback ends the transaction this test opened.
  sqlite3_exec(kabuka.db(), "ROLLBACK;", nullptr, nullptr, nullptr);
}

TEST(InsertEmptyDayRows, AFailingStatementReportsAndWritesNothing) {
  TestKabukaDb kabuka;
  // With kabukadb dropped, the insert statement cannot be prepared.
  kabuka.Exec("DROP TABLE kabukadb;");
  PlaceholderResult result = InsertEmptyDayRows(kabuka.db(), "7203", {"2024-01-04"});
  EXPECT_TRUE(result.error);
  // The message is "Prepare Error: " followed by SQLite's own error text.
  EXPECT_EQ(result.message, "Prepare Error: no such table: kabukadb");
}

TEST(ImportMarketDayCsv, ALineLongerThanItsBufferIsSkippedWhole) {
  TestKabukaDb kabuka;
  std::string path = kabuka.dir().File("marketday_jpn.csv");
  // 70 characters: read in two pieces, its tail "4-01-05" would become a date of its own.
  WriteTextFile(path, "2024-01-04\n" + std::string(60, 'x') + "2024-01-05\n2024-01-08\n");
  // The 70-character line yields no date at all; only the dates on either side of it are stored.
  EXPECT_EQ(ImportMarketDayCsv(kabuka.db(), "marketday_jpn", path.c_str()), 0);
  EXPECT_EQ(kabuka.Rows("SELECT date FROM marketday_jpn ORDER BY date"),
            (std::vector<std::string>{"2024-01-04", "2024-01-08"}));
}

TEST(ImportSplitCsv, TheTailOfALongLineIsNoSplitOfItsOwn) {
  TestKabukaDb kabuka;
  std::string path = kabuka.dir().File("bunkatsudata.csv");
  // 278 characters: its tail "xxxxx,2024-02-01,9984,3" has three fields of its own.
  WriteTextFile(path, "2024-01-05,7203,0.5," + std::string(240, 'x') + ",2024-02-01,9984,3\n2024-01-09,6758,2\n");
  // The long line keeps its own first three fields, 2024-01-05, 7203 and 0.5, and its tail adds no
  // 9984 split.
  EXPECT_EQ(ImportSplitCsv(kabuka.db(), path.c_str()), 0);
  EXPECT_EQ(kabuka.Rows("SELECT date, code, split_ratio FROM splitdb ORDER BY date"),
            (std::vector<std::string>{"2024-01-05|7203|0.5", "2024-01-09|6758|2.0"}));
}

}  // namespace ReferenceImports_test
