// The hand-over table against a real chart-program database: exactly the priced rows since
// 2020 that the chart database lacks, and the previous content kept on every failure.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include "ChartDbHolds.h"
#include "CollectorTestSupport.h"
#include "base/VoCodePage.h"
#include "base/VoScopeGuard.h"
#include "data/files/VoMakerMark.h"
#include "engine/HandOver.h"

namespace HandOver_test {

namespace {
// 0 when the rename succeeded, else its error.
DWORD RenameError(const std::string& from, const std::string& to) {
  return MoveFileA(from.c_str(), to.c_str()) ? 0 : GetLastError();
}

// Runs SQL on the database file at a Shift-JIS path, as the chart program would.
void ExecOn(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(VoSjisToUtf8(path.c_str()).c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(db);
}

class HandOverTest : public testing::Test {
 protected:
  void SetUp() override {
    chartPath = collector.dir().File("chart.db");
    sqlite3* chart = nullptr;
    ASSERT_EQ(sqlite3_open(chartPath.c_str(), &chart), SQLITE_OK);
    const std::string rows = std::string(kChartKabukadbSql) +
                             "INSERT INTO kabukadb VALUES ('7203','2024-01-04',9,9,9,9,9),"
                             "('7203','2024-01-05',NULL,NULL,NULL,NULL,NULL),('6758','2019-12-30',1,1,1,1,1);";
    sqlite3_exec(chart, rows.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(chart);
    collector.Exec(
        "INSERT INTO kabukadb VALUES ('7203','2024-01-04',1,2,0.5,1.5,10),"  // chart has it (other prices)
        "('7203','2024-01-05',1,2,0.5,1.5,10),"                              // chart has a placeholder
        "('7203','2024-01-08',1,2,0.5,1.6,11),"                              // missing: handed over
        "('6758','2019-12-30',1,2,0.5,1.5,10),"                              // before 2020: never
        "('6758','2020-01-06',3,4,2.5,3.5,30),"                              // missing: handed over
        "('6758','2020-01-07',NULL,NULL,NULL,NULL,NULL);");                  // placeholder: never
  }
  // The collector's own fetch of 8306's two days, fetched again with other closes: the first
  // versions are kept as replaced ones.
  void FetchBothDaysAgain() {
    collector.Exec("DELETE FROM kabukadb WHERE code = '8306'; DELETE FROM kabukadb_superseded;");
    collector.Exec(
        "INSERT INTO kabukadb VALUES ('8306','2024-02-01',100,110,90,105,1000),"
        "('8306','2024-02-02',200,210,190,205,3000);"
        "UPDATE kabukadb SET close = close + 10 WHERE code = '8306';");
    ASSERT_EQ(collector.Rows("SELECT date, close FROM kabukadb_superseded ORDER BY date"),
              (std::vector<std::string>{"2024-02-01|105.0", "2024-02-02|205.0"}));
  }
  TestKabukaDb collector;
  std::string chartPath;
};
}  // namespace

TEST_F(HandOverTest, LeavesExactlyThePricedRowsTheChartDatabaseLacks) {
  collector.Exec("INSERT INTO sync_kabukadb VALUES ('1111','2024-01-04',1,1,1,1,1);");
  EXPECT_EQ(CreateSyncKabukadb(collector.db(), chartPath.c_str()), "");
  std::vector<std::string> expected = {"6758|2020-01-06|3.0|3.5|30", "7203|2024-01-08|1.0|1.6|11"};
  EXPECT_EQ(collector.Rows("SELECT code, date, open, close, volume FROM sync_kabukadb ORDER BY code, date"), expected);
  // Nothing changed: the same table again.
  EXPECT_EQ(CreateSyncKabukadb(collector.db(), chartPath.c_str()), "");
  EXPECT_EQ(collector.Rows("SELECT code, date, open, close, volume FROM sync_kabukadb ORDER BY code, date"), expected);
  EXPECT_EQ(collector.Rows("SELECT seq, name, file FROM pragma_database_list WHERE name <> 'temp'"),
            std::vector<std::string>{"0|main|" + collector.path()})
      << "chart database left attached";
}

TEST_F(HandOverTest, RowsTheChartProgramTookMeanwhileLeaveTheTable) {
  ASSERT_EQ(CreateSyncKabukadb(collector.db(), chartPath.c_str()), "");
  sqlite3* chart = nullptr;
  sqlite3_open(chartPath.c_str(), &chart);
  sqlite3_exec(chart, "INSERT INTO kabukadb VALUES ('7203','2024-01-08',1,2,0.5,1.6,11);", nullptr, nullptr, nullptr);
  sqlite3_close(chart);
  EXPECT_EQ(CreateSyncKabukadb(collector.db(), chartPath.c_str()), "");
  EXPECT_EQ(collector.Rows("SELECT code, date FROM sync_kabukadb"), std::vector<std::string>{"6758|2020-01-06"});
}

// A bar taken during the session and fetched again later: the chart's copy is renewed when it
// is the collector's earlier version, never when the chart got that day by another road.
TEST_F(HandOverTest, ADayFetchedAgainIsRenewedWhereTheChartStillHoldsTheReplacedVersion) {
  sqlite3* chart = nullptr;
  ASSERT_EQ(sqlite3_open(chartPath.c_str(), &chart), SQLITE_OK);
  sqlite3_exec(chart,
               "INSERT INTO kabukadb VALUES ('8306','2024-02-01',100,110,90,105,1000),"  // taken at 11:00
               "('8306','2024-02-02',201,211,191,206,3001),"                             // its own download
               "('8306','2024-02-05',300,310,290,305,4000);",                            // unchanged since
               nullptr, nullptr, nullptr);
  sqlite3_close(chart);
  collector.Exec(
      "INSERT INTO kabukadb VALUES ('8306','2024-02-01',100,110,90,105,1000),"
      "('8306','2024-02-02',200,210,190,205,3000),('8306','2024-02-05',300,310,290,305,4000);");
  // The next fetches: the days' final values; 2024-02-05 comes back the same; a placeholder
  // gets its first prices.
  collector.Exec(
      "INSERT INTO kabukadb VALUES ('8306','2024-02-01',100,120,85,115,2000),"
      "('8306','2024-02-02',200,212,188,207,3100),('8306','2024-02-05',300,310,290,305,4000) "
      "ON CONFLICT(code, date) DO UPDATE SET open = excluded.open, high = excluded.high, low = excluded.low, "
      "close = excluded.close, volume = excluded.volume;"
      "UPDATE kabukadb SET open = 5, high = 6, low = 4, close = 5.5, volume = 50 "
      "WHERE code = '6758' AND date = '2020-01-07';");
  const char* renewedSql =
      "SELECT code, date, open, high, low, close, volume, old_high, old_close, old_volume FROM sync_kabukadb_renewed "
      "ORDER BY code, date";
  const char* supersededSql = "SELECT code, date, close FROM kabukadb_superseded ORDER BY code, date";
  EXPECT_EQ(collector.Rows(supersededSql),
            (std::vector<std::string>{"8306|2024-02-01|105.0", "8306|2024-02-02|205.0"}));

  ASSERT_EQ(CreateSyncKabukadb(collector.db(), chartPath.c_str()), "");
  EXPECT_EQ(collector.Rows(renewedSql),
            std::vector<std::string>{"8306|2024-02-01|100.0|120.0|85.0|115.0|2000|110.0|105.0|1000"});
  // The version the chart never held is forgotten; the one it holds waits for the chart.
  EXPECT_EQ(collector.Rows(supersededSql), std::vector<std::string>{"8306|2024-02-01|105.0"});
  EXPECT_EQ(collector.Rows("SELECT code, date FROM sync_kabukadb WHERE code = '6758' ORDER BY date"),
            (std::vector<std::string>{"6758|2020-01-06", "6758|2020-01-07"}));

  // Built again before the chart started: the same renewal.
  ASSERT_EQ(CreateSyncKabukadb(collector.db(), chartPath.c_str()), "");
  EXPECT_EQ(collector.Rows("SELECT count(*) FROM sync_kabukadb_renewed"), std::vector<std::string>{"1"});

  // The chart took it: nothing is left to renew or to remember.
  ASSERT_EQ(sqlite3_open(chartPath.c_str(), &chart), SQLITE_OK);
  sqlite3_exec(chart,
               "UPDATE kabukadb SET high = 120, low = 85, close = 115, volume = 2000 "
               "WHERE code = '8306' AND date = '2024-02-01';",
               nullptr, nullptr, nullptr);
  sqlite3_close(chart);
  ASSERT_EQ(CreateSyncKabukadb(collector.db(), chartPath.c_str()), "");
  EXPECT_EQ(collector.Rows("SELECT count(*) FROM sync_kabukadb_renewed"), std::vector<std::string>{"0"});
  EXPECT_EQ(collector.Rows("SELECT count(*) FROM kabukadb_superseded"), std::vector<std::string>{"0"});
}

// A chart registration keeps its group's transaction open over several files. The hand-over
// only reads the chart's database: it neither waits for the group nor blocks one that begins
// while it runs.
TEST_F(HandOverTest, AChartRegistrationGroupAndTheHandOverRunSideBySide) {
  sqlite3* registration = nullptr;
  ASSERT_EQ(sqlite3_open(chartPath.c_str(), &registration), SQLITE_OK);
  const char* groupSql = "BEGIN IMMEDIATE; INSERT INTO kabukadb VALUES ('9984','2024-01-09',5,5,5,5,5);";
  const std::vector<std::string> expected = {"6758|2020-01-06", "7203|2024-01-08"};
  const char* handedOverSql = "SELECT code, date FROM sync_kabukadb ORDER BY code, date";

  // A group open before the hand-over starts.
  ASSERT_EQ(sqlite3_exec(registration, groupSql, nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_EQ(CreateSyncKabukadb(collector.db(), chartPath.c_str()), "");
  EXPECT_EQ(collector.Rows(handedOverSql), expected);
  EXPECT_EQ(sqlite3_exec(registration, "COMMIT;", nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(registration);

  // A group that begins while the hand-over reads the chart's database, and groups that commit
  // between its steps: a commit waits only for the statement that reads at that moment.
  struct Probe {
    sqlite3* collector;
    sqlite3* registration;
    int began;
    int commits;
    std::string failures;
    bool Reading() {
      return !sqlite3_get_autocommit(collector) || sqlite3_db_filename(collector, "quillmarket") != nullptr;
    }
  } probe = {collector.db(), registration, -1, 0, ""};
  sqlite3_progress_handler(
      collector.db(), 1,
      [](void* p) -> int {
        Probe* probe = static_cast<Probe*>(p);
        if (probe->began == -1 && sqlite3_db_filename(probe->collector, "quillmarket") != nullptr) {
          probe->began = sqlite3_exec(probe->registration,
                                      "BEGIN IMMEDIATE; INSERT INTO kabukadb VALUES ('9984','2024-01-10',5,5,5,5,5);",
                                      nullptr, nullptr, nullptr);
          sqlite3_exec(probe->registration, "ROLLBACK;", nullptr, nullptr, nullptr);
        }
        return 0;
      },
      &probe);
  sqlite3_trace_v2(
      collector.db(), SQLITE_TRACE_STMT,
      [](unsigned, void* p, void* statement, void*) -> int {
        Probe* probe = static_cast<Probe*>(p);
        if (!probe->Reading()) return 0;
        ++probe->commits;
        if (sqlite3_exec(probe->registration,
                         "BEGIN IMMEDIATE; INSERT OR REPLACE INTO kabukadb VALUES ('9984','2024-01-11',5,5,5,5,5);"
                         "COMMIT;",
                         nullptr, nullptr, nullptr) != SQLITE_OK) {
          probe->failures += std::string(sqlite3_errmsg(probe->registration)) +
                             " before: " + sqlite3_sql(static_cast<sqlite3_stmt*>(statement)) + "\n";
          sqlite3_exec(probe->registration, "ROLLBACK;", nullptr, nullptr, nullptr);
        }
        return 0;
      },
      &probe);
  collector.Exec("DELETE FROM sync_kabukadb;");
  EXPECT_EQ(CreateSyncKabukadb(collector.db(), chartPath.c_str()), "");
  sqlite3_progress_handler(collector.db(), 0, nullptr, nullptr);
  sqlite3_trace_v2(collector.db(), 0, nullptr, nullptr);
  EXPECT_EQ(probe.began, SQLITE_OK) << "the registration could not begin its group during the hand-over";
  EXPECT_GT(probe.commits, 0);
  EXPECT_EQ(probe.failures, "") << "registrations that could not commit during the hand-over";
  EXPECT_EQ(collector.Rows(handedOverSql), expected);
  sqlite3_close(registration);
}

// The chart's backups as the chart keeps them: copies of its "kabukadb" folder in "buckup".
TEST_F(HandOverTest, AVersionAKeptBackupHoldsIsStillRenewedAfterThatBackupIsRestored) {
  const std::string data = collector.dir().File("Quillmarket\\data");
  const std::string backup = data + "\\buckup\\2024年02月01日 15時00分00秒";
  for (const std::string& folder :
       {collector.dir().File("Quillmarket"), data, data + "\\kabukadb", data + "\\buckup", backup}) {
    CreateDirectoryA(folder.c_str(), nullptr);
  }
  const std::string chart = data + "\\kabukadb\\kabuka.db";
  ASSERT_TRUE(CopyFileA(chartPath.c_str(), chart.c_str(), FALSE));
  auto chartExec = [&](const char* sql) { ExecOn(chart, sql); };
  // The day as taken during the session, handed over, and kept in a backup; a day the chart got
  // by its own download is in the backup too.
  collector.Exec(
      "INSERT INTO kabukadb VALUES ('8306','2024-02-01',100,110,90,105,1000),"
      "('8306','2024-02-02',200,210,190,205,3000);");
  chartExec(
      "INSERT INTO kabukadb VALUES ('8306','2024-02-01',100,110,90,105,1000),"
      "('8306','2024-02-02',201,211,191,206,3001);");
  ASSERT_TRUE(CopyFileA(chart.c_str(), (backup + "\\kabuka.db").c_str(), FALSE));
  // Fetched again: the final values.
  collector.Exec("UPDATE kabukadb SET high = 120, close = 115, volume = 2000 WHERE code = '8306';");
  const char* renewedSql = "SELECT code, date, close, old_close FROM sync_kabukadb_renewed ORDER BY date";
  ASSERT_EQ(CreateSyncKabukadb(collector.db(), chart.c_str()), "");
  EXPECT_EQ(collector.Rows(renewedSql), std::vector<std::string>{"8306|2024-02-01|115.0|105.0"});
  // The chart took the renewal; then the backup is restored.
  chartExec("UPDATE kabukadb SET high = 120, close = 115, volume = 2000 WHERE date = '2024-02-01';");
  ASSERT_EQ(CreateSyncKabukadb(collector.db(), chart.c_str()), "");
  EXPECT_EQ(collector.Rows(renewedSql), std::vector<std::string>{});
  EXPECT_EQ(collector.Rows("SELECT date, close FROM kabukadb_superseded ORDER BY date"),
            std::vector<std::string>{"2024-02-01|105.0"})
      << "only the version a backup holds is remembered";
  ASSERT_TRUE(CopyFileA((backup + "\\kabuka.db").c_str(), chart.c_str(), FALSE));
  ASSERT_EQ(CreateSyncKabukadb(collector.db(), chart.c_str()), "");
  EXPECT_EQ(collector.Rows(renewedSql), std::vector<std::string>{"8306|2024-02-01|115.0|105.0"})
      << "the restored day is never renewed";
}

// A kept backup another program holds at the moment (here its exclusive lock) is read at the
// next run: until then the run forgets nothing, with or without the chart's database. The
// hand-over does not need it for the rows it hands over, and hands them over.
TEST_F(HandOverTest, ABackupHeldByAnotherProgramLetsTheRunForgetNothingAndStillHandOver) {
  const std::string data = collector.dir().File("Quillmarket\\data");
  const std::string backup = data + "\\buckup\\2024年02月01日 15時00分00秒\\kabuka.db";
  for (const std::string& folder : {collector.dir().File("Quillmarket"), data, data + "\\kabukadb", data + "\\buckup",
                                    data + "\\buckup\\2024年02月01日 15時00分00秒"}) {
    CreateDirectoryA(folder.c_str(), nullptr);
  }
  const std::string chart = data + "\\kabukadb\\kabuka.db";
  sqlite3* held = nullptr;
  ASSERT_EQ(sqlite3_open(VoSjisToUtf8(backup.c_str()).c_str(), &held), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(held,
                         "CREATE TABLE kabukadb (code TEXT NOT NULL,date TEXT NOT NULL,open REAL,high REAL,low REAL,"
                         "close REAL,volume INTEGER,PRIMARY KEY(code, date));"
                         "INSERT INTO kabukadb VALUES ('8306','2024-02-01',100,110,90,105,1000);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  const char* supersededSql = "SELECT date, close FROM kabukadb_superseded ORDER BY date";
  const char* handedOverSql = "SELECT code, date FROM sync_kabukadb ORDER BY code, date";
  const std::vector<std::string> rows = {"6758|2020-01-06", "7203|2024-01-08", "8306|2024-02-01", "8306|2024-02-02"};
  struct Case {
    const char* id;
    bool withChart;
    std::string whileHeld;                // the run's result while the backup is held
    std::vector<std::string> handedOver;  // sync_kabukadb after that run
  } cases[] = {{"hand-over", true, "", rows},
               {"without the chart", false, "ATTACH DATABASE error: database is locked", {}}};
  for (const Case& c : cases) {
    collector.Exec("DELETE FROM sync_kabukadb;");
    if (c.withChart) {
      ASSERT_TRUE(CopyFileA(chartPath.c_str(), chart.c_str(), FALSE)) << c.id;
    } else {
      ASSERT_TRUE(DeleteFileA(chart.c_str())) << c.id;
    }
    auto run = [&] {
      return c.withChart ? CreateSyncKabukadb(collector.db(), chart.c_str())
                         : ForgetSupersededWithoutChart(collector.db(), chart.c_str());
    };
    SCOPED_TRACE(c.id);
    FetchBothDaysAgain();
    if (HasFatalFailure()) return;
    ASSERT_EQ(sqlite3_exec(held, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK) << c.id;
    EXPECT_EQ(run(), c.whileHeld) << c.id;
    EXPECT_EQ(collector.Rows(handedOverSql), c.handedOver) << c.id;
    EXPECT_EQ(collector.Rows(supersededSql), (std::vector<std::string>{"2024-02-01|105.0", "2024-02-02|205.0"}))
        << c.id;
    EXPECT_TRUE(sqlite3_get_autocommit(collector.db())) << c.id;
    ASSERT_EQ(sqlite3_exec(held, "COMMIT;", nullptr, nullptr, nullptr), SQLITE_OK) << c.id;
    EXPECT_EQ(run(), "") << c.id;
    EXPECT_EQ(collector.Rows(supersededSql), std::vector<std::string>{"2024-02-01|105.0"}) << c.id;
  }
  sqlite3_close(held);
}

// The chart makes a backup in a folder named "~作成中 <name>" and renames the folder once its copy
// is checked. A hand-over that reads meanwhile must not hold that copy open: on Windows the
// rename would fail, and the chart's backup with it. The rename is tried the moment the
// hand-over first has a database of the chart's attached; the new backup then keeps its
// versions like any other.
TEST_F(HandOverTest, TheChartRenamesTheBackupItIsMakingWhileTheHandOverReads) {
  const std::string data = collector.dir().File("Quillmarket\\data");
  const std::string being = data + "\\buckup\\~作成中 2024年02月01日 15時00分00秒";
  const std::string kept = data + "\\buckup\\2024年02月01日 15時00分00秒";
  for (const std::string& folder :
       {collector.dir().File("Quillmarket"), data, data + "\\kabukadb", data + "\\buckup"}) {
    CreateDirectoryA(folder.c_str(), nullptr);
  }
  VoHandle mark(VoTakeMakerMark(being.c_str()));
  ASSERT_TRUE(mark.Valid());
  CreateDirectoryA(being.c_str(), nullptr);
  const std::string chart = data + "\\kabukadb\\kabuka.db";
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(VoSjisToUtf8(chart.c_str()).c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         (std::string(kChartKabukadbSql) +
                          "INSERT INTO kabukadb VALUES ('8306','2024-02-01',100,110,90,105,1000);")
                             .c_str(),
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  ASSERT_TRUE(CopyFileA(chart.c_str(), (being + "\\kabuka.db").c_str(), FALSE));
  // The collector has fetched the day again since it handed it over.
  collector.Exec(
      "INSERT INTO kabukadb VALUES ('8306','2024-02-01',100,110,90,105,1000);"
      "UPDATE kabukadb SET close = 115 WHERE code = '8306';");

  // Windows refuses to rename a folder while a file in it is open without FILE_SHARE_DELETE, as
  // SQLite opens its files; Wine renames the folder all the same, but refuses the file's own
  // rename then, as Windows does. So the copy's own rename, tried first and undone, shows whether
  // the hand-over holds it open as the chart renames the folder.
  struct Finish {
    sqlite3* collector;
    std::string file, moved, from, to;
    int tried;
    DWORD fileError;    // 0: the copy was not held open
    DWORD folderError;  // 0: the chart's rename succeeded
  } finish = {collector.db(), being + "\\kabuka.db", being + "\\kabuka.db.moved", being, kept, 0, 0, 0};
  sqlite3_progress_handler(
      collector.db(), 1,
      [](void* p) -> int {
        Finish* f = static_cast<Finish*>(p);
        if (f->tried == 0 && (sqlite3_db_filename(f->collector, "chartbackup") != nullptr ||
                              sqlite3_db_filename(f->collector, "quillmarket") != nullptr)) {
          f->tried = 1;
          f->fileError = RenameError(f->file, f->moved);
          if (f->fileError == 0) RenameError(f->moved, f->file);
          f->folderError = RenameError(f->from, f->to);
        }
        return 0;
      },
      &finish);
  EXPECT_EQ(CreateSyncKabukadb(collector.db(), chart.c_str()), "");
  sqlite3_progress_handler(collector.db(), 0, nullptr, nullptr);
  EXPECT_EQ(finish.tried, 1);
  EXPECT_EQ(finish.fileError, 0u) << "the hand-over held the backup being made open";
  EXPECT_EQ(finish.folderError, 0u) << "the chart's rename failed";
  mark.Reset();
  // The chart takes the renewal: only the finished backup holds the old version now.
  ASSERT_EQ(sqlite3_open(VoSjisToUtf8(chart.c_str()).c_str(), &db), SQLITE_OK);
  const int updated = sqlite3_exec(db, "UPDATE kabukadb SET close = 115;", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  ASSERT_EQ(updated, SQLITE_OK);
  ASSERT_EQ(CreateSyncKabukadb(collector.db(), chart.c_str()), "");
  EXPECT_EQ(collector.Rows("SELECT date, close FROM kabukadb_superseded"), std::vector<std::string>{"2024-02-01|105.0"})
      << "the finished backup keeps the version it holds";
}

// The chart copies its database into "~作成中 <name>", and its registration writes straight after
// (here the day's final values): until the folder is renamed, the version that copy alone
// holds is in no backup a run can read. A run that meets such a backup, under way when it
// begins, begun while it reads the chart, or made and kept meanwhile, forgets nothing and
// hands the rows over all the same; once the backup is kept, the next run forgets as before,
// and the day restored from that backup is renewed.
TEST_F(HandOverTest, ABackupBeingMadeLetsTheRunForgetNothingAndStillHandOver) {
  struct Case {
    const char* id;
    bool beforeTheRun;  // false: the backup appears once the run has the chart's database attached
    bool keptAtOnce;    // true: it appears under its kept name, made and renamed meanwhile
  } cases[] = {
      {"under way before the run", true, false},
      {"begun while the run reads the chart", false, false},
      {"made and kept while the run reads the chart", false, true},
  };
  const char* supersededSql = "SELECT date, close FROM kabukadb_superseded ORDER BY date";
  const char* handedOverSql = "SELECT code, date FROM sync_kabukadb ORDER BY code, date";
  const char* renewedSql = "SELECT code, date, close, old_close FROM sync_kabukadb_renewed";
  const std::vector<std::string> handedOver = {"6758|2020-01-06", "7203|2024-01-08", "8306|2024-02-02"};
  // A backup appears: its maker's mark while it is made, its folder, then the copy made before
  // the registration wrote.
  struct Appear {
    sqlite3* collector;
    std::string copy, folder;
    bool marked;
    bool done;
    HANDLE mark;
    void Now() {
      done = true;
      if (marked) mark = VoTakeMakerMark(folder.c_str());
      CreateDirectoryA(folder.c_str(), nullptr);
      CopyFileA(copy.c_str(), (folder + "\\kabuka.db").c_str(), FALSE);
    }
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const std::string root = collector.dir().File(("case" + std::to_string(++n)).c_str());
    const std::string data = root + "\\data";
    const std::string being = data + "\\buckup\\~作成中 2024年02月01日 15時00分00秒";
    const std::string kept = data + "\\buckup\\2024年02月01日 15時00分00秒";
    for (const std::string& folder : {root, data, data + "\\kabukadb", data + "\\buckup"}) {
      CreateDirectoryA(folder.c_str(), nullptr);
    }
    const std::string chart = data + "\\kabukadb\\kabuka.db";
    ASSERT_TRUE(CopyFileA(chartPath.c_str(), chart.c_str(), FALSE));
    auto chartExec = [&](const char* sql) { ExecOn(chart, sql); };
    // The day as taken during the session and handed over; the backup's copy; the
    // registration's final values; the collector's own fetch of them, which replaced both days.
    chartExec("INSERT INTO kabukadb VALUES ('8306','2024-02-01',100,110,90,105,1000);");
    Appear appear = {collector.db(), root + "\\copy.db",  c.keptAtOnce ? kept : being, !c.keptAtOnce,
                     false,          INVALID_HANDLE_VALUE};
    ASSERT_TRUE(CopyFileA(chart.c_str(), appear.copy.c_str(), FALSE));
    chartExec("UPDATE kabukadb SET close = 115 WHERE code = '8306';");
    collector.Exec("DELETE FROM sync_kabukadb;");
    FetchBothDaysAgain();
    if (HasFatalFailure()) return;

    if (c.beforeTheRun) appear.Now();
    sqlite3_progress_handler(
        collector.db(), 1,
        [](void* p) -> int {
          Appear* a = static_cast<Appear*>(p);
          if (!a->done && sqlite3_db_filename(a->collector, "quillmarket") != nullptr) a->Now();
          return 0;
        },
        &appear);
    EXPECT_EQ(CreateSyncKabukadb(collector.db(), chart.c_str()), "");
    sqlite3_progress_handler(collector.db(), 0, nullptr, nullptr);
    ASSERT_TRUE(appear.done);
    VoHandle mark(appear.mark);
    ASSERT_EQ(mark.Valid(), !c.keptAtOnce);
    EXPECT_EQ(collector.Rows(handedOverSql), handedOver);
    EXPECT_EQ(collector.Rows(supersededSql), (std::vector<std::string>{"2024-02-01|105.0", "2024-02-02|205.0"}))
        << "a version the backup being made holds was forgotten";

    // The chart renames the folder once its copy is checked; the next run reads the kept backup.
    if (!c.keptAtOnce) ASSERT_NE(MoveFileA(being.c_str(), kept.c_str()), 0) << GetLastError();
    mark.Reset();
    ASSERT_EQ(CreateSyncKabukadb(collector.db(), chart.c_str()), "");
    EXPECT_EQ(collector.Rows(handedOverSql), handedOver);
    EXPECT_EQ(collector.Rows(supersededSql), std::vector<std::string>{"2024-02-01|105.0"})
        << "only the version the kept backup holds is remembered";
    ASSERT_TRUE(CopyFileA((kept + "\\kabuka.db").c_str(), chart.c_str(), FALSE));
    ASSERT_EQ(CreateSyncKabukadb(collector.db(), chart.c_str()), "");
    EXPECT_EQ(collector.Rows(renewedSql), std::vector<std::string>{"8306|2024-02-01|115.0|105.0"})
        << "the restored day is never renewed";
  }
}

// A backup whose making was cut (the chart killed, the session logged off, the power gone)
// leaves its "~作成中 <name>" folder, with a copy that is never restored. No maker holds its mark
// then, a power cut's mark left on the disk included: the run forgets past it as if it were
// not there, with or without the chart's database, and says nothing failed. The same folder
// with its maker at work keeps every version.
TEST_F(HandOverTest, TheLeftoverOfABackupWhoseMakingWasCutHoldsNothingBack) {
  enum Maker { kGone, kMarkLeftOnDisk, kAtWork };
  struct Case {
    const char* id;
    bool withChart;
    Maker maker;
    std::vector<std::string> superseded;  // after the run
  } cases[] = {
      {"hand-over, maker gone", true, kGone, {}},
      {"hand-over, a power cut's mark", true, kMarkLeftOnDisk, {}},
      {"without the chart, maker gone", false, kGone, {}},
      {"hand-over, maker at work", true, kAtWork, {"2024-02-01|105.0", "2024-02-02|205.0"}},
  };
  const char* supersededSql = "SELECT date, close FROM kabukadb_superseded ORDER BY date";
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const std::string root = collector.dir().File(("leftover" + std::to_string(++n)).c_str());
    const std::string data = root + "\\data";
    const std::string left = data + "\\buckup\\~作成中 2024年02月01日 15時00分00秒";
    for (const std::string& folder : {root, data, data + "\\kabukadb", data + "\\buckup"}) {
      CreateDirectoryA(folder.c_str(), nullptr);
    }
    VoHandle mark;
    if (c.maker == kAtWork) mark.Reset(VoTakeMakerMark(left.c_str()));
    if (c.maker == kMarkLeftOnDisk) WriteTextFile(left + ".lock", "");
    CreateDirectoryA(left.c_str(), nullptr);
    // The copy the cut backup got: the day as handed over. The chart then took the final values.
    const std::string chart = data + "\\kabukadb\\kabuka.db";
    ASSERT_TRUE(CopyFileA(chartPath.c_str(), chart.c_str(), FALSE));
    ExecOn(chart, "INSERT INTO kabukadb VALUES ('8306','2024-02-01',100,110,90,105,1000);");
    ASSERT_TRUE(CopyFileA(chart.c_str(), (left + "\\kabuka.db").c_str(), FALSE));
    ExecOn(chart, "UPDATE kabukadb SET close = 115 WHERE code = '8306';");
    if (!c.withChart) ASSERT_TRUE(DeleteFileA(chart.c_str()));
    collector.Exec("DELETE FROM sync_kabukadb;");
    FetchBothDaysAgain();
    if (HasFatalFailure()) return;

    EXPECT_EQ(c.withChart ? CreateSyncKabukadb(collector.db(), chart.c_str())
                          : ForgetSupersededWithoutChart(collector.db(), chart.c_str()),
              "");
    EXPECT_EQ(collector.Rows(supersededSql), c.superseded);
    if (c.withChart) {
      EXPECT_EQ(collector.Rows("SELECT code, date FROM sync_kabukadb WHERE code = '8306'"),
                std::vector<std::string>{"8306|2024-02-02"});
    }
  }
}

TEST_F(HandOverTest, FailuresKeepThePreviousContent) {
  collector.Exec("INSERT INTO sync_kabukadb VALUES ('1111','2024-01-04',1,1,1,1,1);");
  std::string notDb = collector.dir().File("not_a_database.db");
  WriteTextFile(notDb, std::string(4096, 'x'));
  std::string noTable = collector.dir().File("empty.db");
  sqlite3* empty = nullptr;
  sqlite3_open(noTable.c_str(), &empty);
  sqlite3_exec(empty, "CREATE TABLE other (a);", nullptr, nullptr, nullptr);
  sqlite3_close(empty);
  struct Case {
    const char* id;
    std::string path;
    std::string result;
  } cases[] = {
      {"not_sqlite", notDb, "ATTACH DATABASE error: file is not a database"},
      {"no_price_table", noTable, "INSERT error: no such table: quillmarket.kabukadb"},
      {"folder_that_does_not_exist", collector.dir().File("none\\kabuka.db"),
       "ATTACH DATABASE error: unable to open database: " + collector.dir().File("none\\kabuka.db")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CreateSyncKabukadb(collector.db(), c.path.c_str()), c.result) << c.id;
    EXPECT_EQ(collector.Rows("SELECT code FROM sync_kabukadb"), std::vector<std::string>{"1111"}) << c.id;
    EXPECT_TRUE(sqlite3_get_autocommit(collector.db())) << c.id;
  }
  EXPECT_EQ(CreateSyncKabukadb(nullptr, chartPath.c_str()), "localDb is null");
}

// A step that fails before the chart is read is named in the result, and nothing is forgotten.
TEST_F(HandOverTest, AStagingStepThatFailsIsNamed) {
  collector.Exec(
      "INSERT INTO kabukadb VALUES ('8306','2024-02-01',100,110,90,105,1000);"
      "UPDATE kabukadb SET close = 106 WHERE code = '8306';");
  // The temporary tables exist from a first run; one that cannot be emptied fails the next.
  ASSERT_EQ(CreateSyncKabukadb(collector.db(), chartPath.c_str()), "");
  collector.Exec(
      "INSERT INTO kabukadb VALUES ('8306','2024-02-02',100,110,90,105,1000);"
      "UPDATE kabukadb SET close = 106 WHERE date = '2024-02-02';"
      "INSERT INTO temp.handover_rows (code, date) VALUES ('1111','2024-01-04');"
      "CREATE TEMP TRIGGER kept BEFORE DELETE ON handover_rows BEGIN SELECT RAISE(ABORT, 'kept'); END;");
  EXPECT_EQ(CreateSyncKabukadb(collector.db(), chartPath.c_str()), "DELETE error: kept");
  EXPECT_EQ(ForgetSupersededWithoutChart(collector.db(), collector.dir().File("none\\kabuka.db").c_str()),
            "DELETE error: kept");
  EXPECT_EQ(collector.Rows("SELECT date FROM kabukadb_superseded"), std::vector<std::string>{"2024-02-02"});
  collector.Exec("DROP TRIGGER temp.kept;");
}

TEST_F(HandOverTest, APathWithAQuoteIsBound) {
  std::string quoted = collector.dir().File("it's.db");
  ASSERT_TRUE(CopyFileA(chartPath.c_str(), quoted.c_str(), FALSE));
  EXPECT_EQ(CreateSyncKabukadb(collector.db(), quoted.c_str()), "");
  EXPECT_EQ(collector.Rows("SELECT count(*) FROM sync_kabukadb"), std::vector<std::string>{"2"});
}

TEST_F(HandOverTest, TheConnectionKeepsItsJournalAndSynchronousWrites) {
  collector.Exec("PRAGMA synchronous = NORMAL;");
  EXPECT_EQ(CreateSyncKabukadb(collector.db(), chartPath.c_str()), "");
  EXPECT_EQ(collector.Rows("PRAGMA journal_mode"), std::vector<std::string>{"delete"});
  EXPECT_EQ(collector.Rows("PRAGMA synchronous"), std::vector<std::string>{"1"});
}

}  // namespace HandOver_test
