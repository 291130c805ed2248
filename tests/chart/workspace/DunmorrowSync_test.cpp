// The start-up merge of the collector's hand-over rows on real SQLite files: rows the chart
// lacks are copied and its own rows stay, a broken hand-over rolls back and names its step,
// the busy marker keeps the merge (and its log line) away, the chart database keeps its
// journal mode, and folders with Japanese names or quotes work.
#include "base/VoCompat.h"
#include "workspace/DunmorrowSync.h"
#include "base/VoCodePage.h"
#include "data/sql/VoSqlAccess.h"
#include "workspace/ChartApliElement.h"
#include "TestPaths.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace DunmorrowSync_test {

namespace {

std::vector<std::string> Rows(sqlite3* db, const std::string& sql) {
  std::vector<std::string> rows;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db);
    return rows;
  }
  while (sqlite3_step(statement) == SQLITE_ROW) {
    std::string row;
    for (int c = 0; c < sqlite3_column_count(statement); ++c) {
      if (c) row += "|";
      const unsigned char* text = sqlite3_column_text(statement, c);
      row += text ? reinterpret_cast<const char*>(text) : "NULL";
    }
    rows.push_back(row);
  }
  sqlite3_finalize(statement);
  return rows;
}

void Exec(sqlite3* db, const std::string& sql) {
  char* message = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
      << sql << ": " << (message ? message : "");
  sqlite3_free(message);
}

// A collector database (Shift-JIS path) with the given statements run on it.
void MakeCollectorDb(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(VoSjisToUtf8(path.c_str()).c_str(), &db), SQLITE_OK);
  Exec(db, sql);
  sqlite3_close(db);
}

const char kHandOver[] =
    "CREATE TABLE sync_kabukadb (code TEXT, date TEXT, open REAL, high REAL, low REAL, close REAL, volume INTEGER);"
    "INSERT INTO sync_kabukadb VALUES ('7203','2024-06-03',1,2,3,4,5);"
    "INSERT INTO sync_kabukadb VALUES ('7203','2024-06-04',10,20,5,15,100);"
    "INSERT INTO sync_kabukadb VALUES ('6758','2024-06-04',NULL,NULL,NULL,NULL,0);";

std::string ReadBytes(const std::string& path) {
  std::string data;
  FILE* f = fopen(path.c_str(), "rb");
  if (f == nullptr) return data;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof(buffer), f)) > 0) data.append(buffer, n);
  fclose(f);
  return data;
}

// The chart's application object with its price database and log in a folder of its own.
class DunmorrowSyncTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(app.SetDataRoot(dir.File("quillmarket").c_str()), 1);
    ASSERT_EQ(app.OpenKabukaDb(), SQLITE_OK);
    db = *app.GetKabukaDb()->GetDb();
    Exec(db,
         "INSERT INTO kabukadb (code, date, open, high, low, close, volume) "
         "VALUES ('7203','2024-06-03',3300,3350,3280,3320,900);");
    app.SetLogFile(const_cast<char*>(dir.File("log.vofc").c_str()));
    app.SetLogFileTxt(const_cast<char*>(dir.File("log.txt").c_str()));
    ASSERT_EQ(SQLITE_OK, SQL_Open(app.GetLogFile(), app.GetLogSqlElm()->GetDb()));
    app.CreateLogDb();
  }
  void TearDown() override { SQL_Close(app.GetKabukaDb()); }

  std::vector<std::string> Prices() {
    return Rows(db, "SELECT code, date, open, high, low, close, volume FROM kabukadb ORDER BY code, date");
  }
  // The log's messages, without their date and time.
  std::vector<std::string> LogMessages() {
    app.WriteLogTxt();
    std::string text = ReadBytes(app.GetLogFileTxt());
    std::vector<std::string> messages;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
      std::string line = text.substr(start, end - start);
      size_t comma = line.find(',', line.find(',') + 1);
      messages.push_back(comma == std::string::npos ? line : line.substr(comma + 1));
    }
    return messages;
  }
  // The collector's folder below an application-data folder, made.
  std::string CollectorFolder(const std::string& appData) {
    for (const char* part : {"", "\\dunmorrow", "\\dunmorrow\\data", "\\dunmorrow\\data\\kabukadb"})
      CreateDirectoryA((appData + part).c_str(), nullptr);
    return appData + "\\dunmorrow\\data\\kabukadb";
  }

  ScopedTempDir dir{"dunsync"};
  ChartApliElement app;
  sqlite3* db = nullptr;
};

}  // namespace

TEST_F(DunmorrowSyncTest, CopiesMissingRowsAndKeepsExistingOnesAndTheJournalMode) {
  Exec(db, "PRAGMA journal_mode = WAL;");
  Exec(db, "PRAGMA synchronous = NORMAL;");
  // A quote in the folder name would end an SQL text early; the path is a bound value.
  std::string collector = dir.File("it's kabuka.db");
  MakeCollectorDb(collector, kHandOver);

  EXPECT_EQ(SyncDunmorrowKabukaDb(db, collector.c_str()), "");
  EXPECT_EQ(Prices(), (std::vector<std::string>{"6758|2024-06-04|NULL|NULL|NULL|NULL|0",
                                                "7203|2024-06-03|3300.0|3350.0|3280.0|3320.0|900",
                                                "7203|2024-06-04|10.0|20.0|5.0|15.0|100"}));
  EXPECT_EQ(Rows(db, "PRAGMA journal_mode;"), std::vector<std::string>{"wal"});
  EXPECT_EQ(Rows(db, "PRAGMA synchronous;"), std::vector<std::string>{"1"});
  EXPECT_EQ(Rows(db, "SELECT name FROM pragma_database_list ORDER BY seq;"), std::vector<std::string>{"main"});
  // A second merge finds nothing new and is not refused by a database left attached.
  EXPECT_EQ(SyncDunmorrowKabukaDb(db, collector.c_str()), "");
  EXPECT_EQ(Prices().size(), 3u);
}

// The collector's renewals of days it fetched again replace the chart's copy only while that
// copy still holds the replaced values: a later start reading the same hand-over, or a day
// the chart meanwhile took from another road, keeps the chart's copy.
TEST_F(DunmorrowSyncTest, ARenewedDayReplacesOnlyACopyThatStillHoldsTheReplacedValues) {
  Exec(db,
       "INSERT INTO kabukadb (code, date, open, high, low, close, volume) "
       "VALUES ('7203','2024-06-04',3330,3340,3300,3310,400);");
  std::string collector = dir.File("renew kabuka.db");
  MakeCollectorDb(collector,
                  "CREATE TABLE sync_kabukadb (code TEXT, date TEXT, open REAL, high REAL, low REAL, close REAL, "
                  "volume INTEGER);"
                  "CREATE TABLE sync_kabukadb_renewed (code TEXT, date TEXT, open REAL, high REAL, low REAL, "
                  "close REAL, volume INTEGER, old_open REAL, old_high REAL, old_low REAL, old_close REAL, "
                  "old_volume INTEGER);"
                  // 2024-06-03 as taken during the session, now final.
                  "INSERT INTO sync_kabukadb_renewed VALUES "
                  "('7203','2024-06-03',3300,3390,3250,3370,2500,3300,3350,3280,3320,900),"
                  // 2024-06-04 the chart holds with other values than the replaced ones.
                  "('7203','2024-06-04',3330,3345,3290,3300,1500,3330,3340,3300,3320,400);");
  EXPECT_EQ(SyncDunmorrowKabukaDb(db, collector.c_str()), "");
  const std::vector<std::string> renewed = {"7203|2024-06-03|3300.0|3390.0|3250.0|3370.0|2500",
                                            "7203|2024-06-04|3330.0|3340.0|3300.0|3310.0|400"};
  EXPECT_EQ(Prices(), renewed);
  // The chart registers that day again from its own files; a later start keeps it.
  Exec(db, "UPDATE kabukadb SET close = 3371, volume = 2600 WHERE date = '2024-06-03';");
  EXPECT_EQ(SyncDunmorrowKabukaDb(db, collector.c_str()), "");
  EXPECT_EQ(Prices()[0], "7203|2024-06-03|3300.0|3390.0|3250.0|3371.0|2600");
}

// Another reader of the chart database (a backup, a browser the user has open) holds it while
// the merge commits: the merge waits for it to let go instead of giving the hand-over up until
// the next start, and afterwards the connection waits for nobody again.
TEST_F(DunmorrowSyncTest, AReaderHoldingTheChartDatabaseIsWaitedForAtTheCommit) {
  std::string collector = dir.File("kabuka.db");
  MakeCollectorDb(collector, kHandOver);
  const std::string chartDb = sqlite3_db_filename(db, "main");
  HANDLE holding = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  std::thread reader([&] {
    sqlite3* other = nullptr;
    if (sqlite3_open(chartDb.c_str(), &other) == SQLITE_OK) {
      sqlite3_exec(other, "BEGIN; SELECT count(*) FROM kabukadb;", nullptr, nullptr, nullptr);
      SetEvent(holding);
      Sleep(700);
      sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
    }
    SetEvent(holding);
    sqlite3_close(other);
  });
  ASSERT_EQ(WaitForSingleObject(holding, 10000), WAIT_OBJECT_0);
  const std::string result = SyncDunmorrowKabukaDb(db, collector.c_str());
  reader.join();
  CloseHandle(holding);
  EXPECT_EQ(result, "");
  EXPECT_EQ(Prices().size(), 3u);

  // The wait was the merge's own: a statement of the connection afterwards is refused at once.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(chartDb.c_str(), &other), SQLITE_OK);
  Exec(other, "BEGIN; SELECT count(*) FROM kabukadb;");
  const DWORD asked = GetTickCount();
  EXPECT_EQ(sqlite3_exec(db, "DELETE FROM kabukadb WHERE code = '6758';", nullptr, nullptr, nullptr), SQLITE_BUSY);
  EXPECT_LT(GetTickCount() - asked, 1000u);
  Exec(other, "COMMIT;");
  sqlite3_close(other);
}

TEST_F(DunmorrowSyncTest, AHandOverWithoutItsTableRollsBackAndNamesTheStep) {
  std::string collector = dir.File("empty.db");
  MakeCollectorDb(collector, "CREATE TABLE other (x);");
  std::string result = SyncDunmorrowKabukaDb(db, collector.c_str());
  EXPECT_EQ(result.rfind("INSERT error: ", 0), 0u) << result;
  EXPECT_EQ(Prices().size(), 1u);
  EXPECT_EQ(sqlite3_get_autocommit(db), 1) << "the transaction must be over";
  EXPECT_EQ(Rows(db, "SELECT name FROM pragma_database_list ORDER BY seq;"), std::vector<std::string>{"main"});
  EXPECT_EQ(Rows(db, "PRAGMA journal_mode;"), std::vector<std::string>{"delete"});

  // A path that is no database at all fails at the attach.
  std::string folder = dir.File("no such folder\\kabuka.db");
  result = SyncDunmorrowKabukaDb(db, folder.c_str());
  EXPECT_EQ(result.rfind("ATTACH DATABASE error: ", 0), 0u) << result;
  EXPECT_EQ(sqlite3_get_autocommit(db), 1);
}

TEST_F(DunmorrowSyncTest, StartUpMergeLogsItsOutcomeAndStaysAwayWhileTheCollectorIsBusy) {
  // A user folder with Japanese characters, one of them with a 0x5C trail byte.
  std::string appData = dir.File("ユーザー表示");
  std::string folder = CollectorFolder(appData);
  EXPECT_EQ(RunDunmorrowSync(&app, appData.c_str(), nullptr), -1) << "no collector database yet";

  MakeCollectorDb(folder + "\\kabuka.db", kHandOver);
  FILE* marker = fopen((folder + "\\updating.txt").c_str(), "wb");
  ASSERT_NE(marker, nullptr);
  fclose(marker);
  // The collector at work: the merge waits, in the log, and the later look keeps waiting while
  // the marker stands.
  EXPECT_EQ(RunDunmorrowSync(&app, appData.c_str(), nullptr), kDunmorrowSyncWaiting);
  EXPECT_EQ(RunWaitingDunmorrowSync(&app, appData.c_str()), kDunmorrowSyncWaiting);
  EXPECT_EQ(Prices().size(), 1u);
  const std::string waiting = "同期待ち: dunmorrowがデータを更新中です";
  EXPECT_EQ(LogMessages(), std::vector<std::string>{waiting});

  ASSERT_TRUE(DeleteFileA((folder + "\\updating.txt").c_str()));
  EXPECT_EQ(RunWaitingDunmorrowSync(&app, appData.c_str()), 1);
  EXPECT_EQ(Prices().size(), 3u);
  EXPECT_EQ(LogMessages(), (std::vector<std::string>{waiting, "同期成功"}));
}

TEST_F(DunmorrowSyncTest, AFailedStartUpMergeIsLogged) {
  std::string appData = dir.File("appdata");
  std::string folder = CollectorFolder(appData);
  MakeCollectorDb(folder + "\\kabuka.db", "CREATE TABLE other (x);");
  EXPECT_EQ(RunDunmorrowSync(&app, appData.c_str(), nullptr), 0);
  std::vector<std::string> log = LogMessages();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].rfind("同期失敗: INSERT error: ", 0), 0u) << log[0];
}

}  // namespace DunmorrowSync_test
