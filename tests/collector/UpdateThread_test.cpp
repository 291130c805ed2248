// The update threads against the stand-in quote programs and a real price database: groups,
// request lines, counts, progress and status texts as the panel receives them, placeholders,
// the summary, the hand-over, and cancel with the quote program ended and the thread joined.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "ChartDbHolds.h"
#include "CollectorTestSupport.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "base/VoCodePage.h"
#include "engine/CollectorApliElement.h"
#include "engine/ReferenceImports.h"
#include "engine/UpdateThread.h"

namespace UpdateThread_test {

namespace {
// Splits on '\n' without keeping the newline; a final newline adds no empty last line, blank lines
// in between come back as empty strings, and empty text gives no lines, so a record file with
// three runs counts as 3.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// Matches whole texts only, so a text that merely begins with the wanted one does not count.
bool Contains(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class UpdateRunTest : public testing::Test {
 protected:
  // The data, price-database and log folders are made before either database is opened, since both
  // open inside them.
  void SetUp() override {
    app.SetApliFolderPath(dir.path().c_str());
    CreateDirectoryA(app.GetDataFolder(), nullptr);
    CreateDirectoryA(app.GetKabukadbFolder(), nullptr);
    CreateDirectoryA(app.GetLogFolder(), nullptr);
    ASSERT_EQ(app.OpenKabukaDb(), SQLITE_OK);
    ASSERT_EQ(app.OpenLogDb(), 0);
    // Three market days that the placeholder and calendar tests depend on; the last of them is the
    // fixed today set below.
    Exec("INSERT INTO marketday_jpn VALUES ('2024-03-01'),('2024-03-04'),('2024-03-05');");
    update.reset(new UpdateThread(&app, panel.hwnd(), nullptr));
    // No pause between groups, so a run of several groups ends well inside the wait below.
    update->Options().pauseMinMs = 0;
    update->Options().pauseSpreadMs = 0;
    // A fixed today makes the request ranges, placeholders, log purge and calendar message come
    // out the same on any day.
    update->Options().today = [] { return std::string("2024-03-05"); };
    // The lambda reads chartPath at each call, so a test can set or clear the chart's path after
    // SetUp and before it starts a run.
    update->Options().chartDbPath = [this] { return chartPath; };
    // Each WM_COMMAND the thread posts is recorded by id; for the log, status and progress
    // commands the handler takes the text or position that belongs to it, so the vectors keep the
    // order the panel saw them in.
    panel.SetHandler([this](HWND, UINT msg, WPARAM wParam, LPARAM, LRESULT*) {
      if (msg != WM_COMMAND) return false;
      int id = LOWORD(wParam);
      commands.push_back(id);
      if (id == collector_cmd::kAppendLog) logs.push_back(update->TakeLogText());
      if (id == collector_cmd::kShowStatus) statuses.push_back(update->TakeStatusText());
      if (id == collector_cmd::kProgress) progress.push_back(update->TakeProgressPos());
      return false;
    });
    tablePath = dir.File("prices.csv");
    recordPath = dir.File("record.txt");
  }
  void TearDown() override {
    // The thread object goes before the handler is removed, because the handler reaches the texts
    // through update.
    update.reset();
    panel.SetHandler(nullptr);
  }

  void Exec(const std::string& sql) {
    char* message = nullptr;
    // EXPECT rather than ASSERT, so a failing statement is reported with its SQL and message and
    // the test goes on; sqlite3_free accepts the null message of a success.
    EXPECT_EQ(sqlite3_exec(app.GetKabukaConnection(), sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
        << sql << (message ? message : "");
    sqlite3_free(message);
  }
  std::vector<std::string> Rows(const std::string& sql) {
    return TestKabukaDb::QueryRows(app.GetKabukaConnection(), sql);
  }
  // Codes first..first+count-1 on the Tokyo market, symbols "<code>.T", in the symbol table too.
  void AddCodes(int first, int count) {
    for (int i = 0; i < count; ++i) {
      std::string code = std::to_string(first + i);
      app.GetCodeList()->CreateElm()->SetTexts(code.c_str(), "", "", "東証プライム", (code + ".T").c_str());
    }
    // Copies the new code-list entries into the symbol table, so a test can then delete one there
    // to make its quotes unstorable.
    ImportStockInfo(app.GetKabukaConnection(), app.GetCodeList());
  }
  // Waits for the thread and delivers what it posted.
  void WaitForRun() {
    // Pumps messages while waiting up to 60 seconds, so the thread's posts are delivered and it is
    // never blocked on the panel.
    ASSERT_TRUE(PumpUntil([this] { return !update->IsRunning(); }, 60000)) << "update thread still runs";
    // Delivers the messages the thread posted just before it ended, such as the last progress and
    // the end-of-run command.
    PumpMessages(100);
  }
  std::string AllLogText() {
    std::string text;
    for (const std::string& log : logs) text += log;
    return text;
  }
  // The log's texts, back in Shift-JIS.
  std::vector<std::string> LogRows() {
    // rowid order is the order the rows were written in.
    std::vector<std::string> rows =
        TestKabukaDb::QueryRows(app.GetLogConnection(), "SELECT naiyo FROM logtb ORDER BY rowid");
    // The log database holds UTF-8; converted back, its rows compare with the Shift-JIS literals
    // of this file and with the texts the panel received.
    for (std::string& row : rows) row = VoUtf8ToSjis(row.c_str());
    return rows;
  }
  std::vector<std::string> UpdateStatuses() {
    std::vector<std::string> shown;
    for (const std::string& s : statuses) {
      // A prefix test: keeps only the per-group progress statuses and drops the start, end, cancel
      // and hand-over texts.
      if (s.compare(0, strlen("データの更新中"), "データの更新中") == 0) shown.push_back(s);
    }
    return shown;
  }

  // Declared first, so it is destroyed last, after the databases and the window that use its
  // folder are gone.
  ScopedTempDir dir{"updaterun"};
  CollectorApliElement app;
  RecordingWindow panel;
  std::unique_ptr<UpdateThread> update;
  std::string chartPath;
  std::string tablePath;
  std::string recordPath;
  std::vector<int> commands;
  std::vector<std::string> logs;
  std::vector<std::string> statuses;
  std::vector<int> progress;
};
}  // namespace

TEST_F(UpdateRunTest, FullUpdateWalksTheCodeListInGroupsOf20) {
  // 45 codes make groups of 20, 20 and 5; the table below quotes only 44 of them, which leaves the
  // last code without a quote.
  AddCodes(1001, 45);
  std::string table;
  for (int i = 0; i < 44; ++i) table += std::to_string(1001 + i) + ".T,2024-03-04,100,110,90,105,1000\n";
  WriteTextFile(tablePath, table);
  ScopedEnv tableEnv("GETQUOTES_TABLE", tablePath);
  ScopedEnv recordEnv("GETQUOTES_RECORD", recordPath);
  ASSERT_TRUE(update->StartUpdate());
  WaitForRun();

  // One line per launch of the quote program, so three lines mean three groups.
  std::vector<std::string> runs = Lines(ReadTextFile(recordPath));
  ASSERT_EQ(runs.size(), 3u);
  // The first group runs from the first code through the 20th and stops before the 21st.
  for (int n : {1001, 1020}) EXPECT_NE(runs[0].find(std::to_string(n) + ".T"), std::string::npos);
  EXPECT_EQ(runs[0].find("1021.T"), std::string::npos);
  // The last group carries only the five remaining symbols.
  EXPECT_NE(runs[2].find("\"1041.T,1042.T,1043.T,1044.T,1045.T\""), std::string::npos) << runs[2];
  EXPECT_EQ(UpdateStatuses(), (std::vector<std::string>{"データの更新中 20/45 (成功:20 失敗:0 未取得:0)",
                                                        "データの更新中 40/45 (成功:40 失敗:0 未取得:0)",
                                                        "データの更新中 45/45 (成功:44 失敗:0 未取得:1)"}));
  // Progress is the share of codes done, cut to a whole number: 20/45 is 44.4 and gives 44, 40/45
  // is 88.9 and gives 88, 45/45 gives 100, and the final 0 resets the bar after the run.
  EXPECT_EQ(progress, (std::vector<int>{44, 88, 100, 0}));
  ASSERT_GE(commands.size(), 4u);
  // A run opens by clearing the log, writing its start line and locking the panel, in that order.
  EXPECT_EQ(std::vector<int>(commands.begin(), commands.begin() + 3),
            (std::vector<int>{collector_cmd::kClearLog, collector_cmd::kAppendLog, collector_cmd::kLock}));
  // It closes by unlocking the panel, resetting the progress and saying the run ended.
  EXPECT_EQ(std::vector<int>(commands.end() - 3, commands.end()),
            (std::vector<int>{collector_cmd::kUnlock, collector_cmd::kProgress, collector_cmd::kRunEnded}));
  EXPECT_EQ(statuses.front(), "データの更新開始");
  EXPECT_EQ(statuses.back(), "データの更新終了");
  EXPECT_EQ(logs.front(), "データ更新開始\r\n");
  EXPECT_EQ(logs.back(),
            "==== 更新結果 ====\r\n全体件数: 45\r\n成功件数: 44\r\n失敗件数: 0\r\n未取得件数: 1\r\n未取得銘柄:\r\n"
            " - 1045.T\r\n");
  EXPECT_TRUE(Contains(LogRows(), logs.back())) << "summary not in the log database";
  EXPECT_TRUE(Contains(LogRows(), "データの更新終了"));
  EXPECT_EQ(Rows("SELECT count(*) FROM kabukadb WHERE close IS NOT NULL"), std::vector<std::string>{"44"});
  // The code without a quote gets a placeholder on every market day from 1983 through today;
  // the others' single rows leave no gap.
  EXPECT_EQ(Rows("SELECT code, date FROM kabukadb WHERE close IS NULL ORDER BY date"),
            (std::vector<std::string>{"1045|2024-03-01", "1045|2024-03-04", "1045|2024-03-05"}));
  // The code with no quote is recorded once, under the day of the run.
  EXPECT_EQ(Rows("SELECT code, date FROM emptyhistory"), std::vector<std::string>{"1045|2024-03-05"});
  // Both are cleared when a run ends normally: the busy marker file is gone and the cancel flag is
  // back to zero.
  EXPECT_EQ(GetFileAttributesA(app.GetBusyMarkerPath()), INVALID_FILE_ATTRIBUTES) << "busy marker left behind";
  EXPECT_EQ(app.GetCancelFlag().load(), 0);
}

TEST_F(UpdateRunTest, TheIndexComesFromTheSecondProgramAndUnstoredSymbolsCountAsFailed) {
  // An index entry whose symbol differs from the one the table quotes; its row is still stored
  // under its own code.
  app.GetCodeList()->CreateElm()->SetTexts("0002", "TOPIX", "", "国内指数", "^TOPX");
  AddCodes(1301, 2);
  // Returned by the quote program but unknown to the symbol table: not stored.
  Exec("DELETE FROM stockinfo WHERE code='1302';");
  WriteTextFile(tablePath,
                "1301.T,2024-03-04,100,110,90,105,1000\n1302.T,2024-03-04,200,210,190,205,2000\n"
                "^TPX,2024-03-04,2700,2720,2690,2710,0\n");
  ScopedEnv tableEnv("GETQUOTES_TABLE", tablePath);
  ASSERT_TRUE(update->StartUpdate());
  WaitForRun();
  EXPECT_EQ(logs.back(),
            "==== 更新結果 ====\r\n全体件数: 3\r\n成功件数: 2\r\n失敗件数: 1\r\n失敗銘柄:\r\n - 1302.T\r\n"
            "未取得件数: 0\r\n");
  // close is stored as a real, hence the ".0".
  EXPECT_EQ(Rows("SELECT code, date, close FROM kabukadb WHERE close IS NOT NULL ORDER BY code"),
            (std::vector<std::string>{"0002|2024-03-04|2710.0", "1301|2024-03-04|105.0"}));
}

TEST_F(UpdateRunTest, EachGroupIsPlannedFromWhatTheDatabaseHolds) {
  struct Case {
    const char* id;
    const char* rows;
    const char* requestLine;
    const char* commandTail;  // the dates the quote program was given
  } cases[] = {
      {"oldest-latest-date", "('1301','2024-03-01',1,1,1,1,1),('1332','2024-03-04',1,1,1,1,1)",
       "リクエスト銘柄コード:1301.T,1332.T　範囲:start=2024-03-01 end=2024-03-06\r\n",
       "\"1301.T,1332.T\" \"2024-03-01\" \"2024-03-06\""},
      {"up-to-date", "('1301','2024-03-05',1,1,1,1,1),('1332','2024-03-05',1,1,1,1,1)",
       "リクエスト銘柄コード:1301.T,1332.T　範囲:start=2024-03-05 end=null\r\n", "\"1301.T,1332.T\" \"2024-03-05\""},
      {"unknown-code", "('1301','2024-03-01',1,1,1,1,1)",
       "リクエスト銘柄コード:1301.T,1332.T　範囲:グループに未登録データがあるため最大\r\n", "\"1301.T,1332.T\""},
  };
  for (const Case& c : cases) {
    // Every case starts from an empty code list and price table, so earlier cases leave nothing
    // behind.
    app.GetCodeList()->Empty();
    Exec("DELETE FROM kabukadb;");
    Exec(std::string("INSERT INTO kabukadb VALUES ") + c.rows + ";");
    for (const char* code : {"1301", "1332"}) {
      app.GetCodeList()->CreateElm()->SetTexts(code, "", "", "東証プライム", (std::string(code) + ".T").c_str());
    }
    DeleteFileA(recordPath.c_str());
    logs.clear();
    ScopedEnv recordEnv("GETQUOTES_RECORD", recordPath);
    // The quote program returns no rows here; only the request it was given is checked.
    ScopedEnv modeEnv("GETQUOTES_MODE", "empty");
    ASSERT_TRUE(update->StartUpdate()) << c.id;
    WaitForRun();
    ASSERT_GE(logs.size(), 2u) << c.id;
    // logs[0] is the start line, so the group's request line comes second.
    EXPECT_EQ(logs[1], c.requestLine) << c.id;
    EXPECT_TRUE(Contains(LogRows(), c.requestLine)) << c.id;
    std::string run = ReadTextFile(recordPath);
    std::string tail = std::string(c.commandTail) + "\n";
    // Compares the end of the recorded command line; when the line is shorter than the tail, the
    // whole line is compared and the test fails with it printed.
    EXPECT_EQ(run.substr(run.size() >= tail.size() ? run.size() - tail.size() : 0), tail) << c.id << ": " << run;
  }
}

TEST_F(UpdateRunTest, MarketDaysBetweenACodesRowsGetPlaceholders) {
  // A calendar of four market days with rows only on the first and the last.
  Exec(
      "DELETE FROM marketday_jpn;"
      "INSERT INTO marketday_jpn VALUES ('2024-01-04'),('2024-01-05'),('2024-01-08'),('2024-01-09');"
      "INSERT INTO kabukadb VALUES ('1301','2024-01-04',1,2,0.5,1.5,10),('1301','2024-01-09',1,2,0.5,1.5,10);");
  AddCodes(1301, 1);
  ScopedEnv modeEnv("GETQUOTES_MODE", "empty");
  ASSERT_TRUE(update->StartUpdate());
  WaitForRun();
  // The two market days in between get NULL placeholders; non-market days get nothing.
  EXPECT_EQ(Rows("SELECT date, close FROM kabukadb ORDER BY date"),
            (std::vector<std::string>{"2024-01-04|1.5", "2024-01-05|NULL", "2024-01-08|NULL", "2024-01-09|1.5"}));
}

TEST_F(UpdateRunTest, AnEmptyCodeListStillSummarisesAndHandsOver) {
  // With a chart database at chartPath the run hands its rows over even though it fetched nothing.
  chartPath = dir.File("chart.db");
  sqlite3* chart = nullptr;
  ASSERT_EQ(sqlite3_open(chartPath.c_str(), &chart), SQLITE_OK);
  sqlite3_exec(chart, kChartKabukadbSql, nullptr, nullptr, nullptr);
  sqlite3_close(chart);
  Exec("INSERT INTO kabukadb VALUES ('7203','2024-03-04',1,2,0.5,1.5,10);");
  ASSERT_TRUE(update->StartUpdate());
  WaitForRun();
  // No groups, so only the start line and a summary of zeros are written.
  EXPECT_EQ(logs, (std::vector<std::string>{"データ更新開始\r\n",
                                            "==== 更新結果 ====\r\n全体件数: 0\r\n成功件数: 0\r\n失敗件数: 0\r\n"
                                            "未取得件数: 0\r\n"}));
  EXPECT_EQ(statuses, (std::vector<std::string>{"データの更新開始", "Quillmarketとの差分テーブル作成",
                                                "Quillmarketとの差分テーブル作成終了", "データの更新終了"}));
  std::vector<std::string> rows = LogRows();
  for (const char* text : {"Quillmarketとの差分計算", "同期成功", "Quillmarketとの差分テーブル作成終了"}) {
    EXPECT_TRUE(Contains(rows, text)) << text;
  }
  EXPECT_EQ(Rows("SELECT code, date FROM sync_kabukadb"), std::vector<std::string>{"7203|2024-03-04"});
  // With no groups the only progress is the closing reset.
  EXPECT_EQ(progress, std::vector<int>{0});
}

// The chart's database as another program holds it during the run: a registration's group open
// (its write lock) does not stop the hand-over; a commit under way (its exclusive lock, here
// held past the collector's wait) fails it, which the pane and the status bar say, and the
// next run hands the rows over.
TEST_F(UpdateRunTest, TheHandOverBesideAChartThatIsWritingItsDatabase) {
  chartPath = dir.File("chart.db");
  sqlite3* chart = nullptr;
  // Kept open across all cases so each hold below can open a transaction on it and end it after
  // the run.
  ASSERT_EQ(sqlite3_open(chartPath.c_str(), &chart), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(chart, kChartKabukadbSql, nullptr, nullptr, nullptr), SQLITE_OK);
  Exec("INSERT INTO kabukadb VALUES ('7203','2024-03-04',1,2,0.5,1.5,10);");
  const std::string failed = "Quillmarketとの差分テーブル作成失敗";
  for (const ChartDbHold& c : kChartDbHolds) {
    Exec("DELETE FROM sync_kabukadb;");
    logs.clear();
    statuses.clear();
    // Opens the hold on the chart's database; it stays held until the COMMIT after the run.
    ASSERT_EQ(sqlite3_exec(chart, c.sql, nullptr, nullptr, nullptr), SQLITE_OK) << c.id;
    ASSERT_TRUE(update->StartUpdate()) << c.id;
    WaitForRun();
    EXPECT_EQ(sqlite3_exec(chart, "COMMIT;", nullptr, nullptr, nullptr), SQLITE_OK)
        << c.id << ": the chart's write failed";
    // The hand-over writes one row when it succeeds and none when it fails.
    EXPECT_EQ(Rows("SELECT count(*) FROM sync_kabukadb"), std::vector<std::string>{c.handedOver ? "1" : "0"}) << c.id;
    ASSERT_FALSE(statuses.empty()) << c.id;
    // A failed hand-over is appended to the final status after the separator.
    EXPECT_EQ(statuses.back(), c.handedOver ? std::string("データの更新終了") : "データの更新終了：" + failed) << c.id;
    EXPECT_EQ(Contains(statuses, failed), !c.handedOver) << c.id;
    EXPECT_EQ(Contains(statuses, "Quillmarketとの差分テーブル作成終了"), c.handedOver) << c.id;
    EXPECT_EQ(AllLogText().find(failed) != std::string::npos, !c.handedOver) << c.id << "\n" << AllLogText();
    EXPECT_EQ(Contains(LogRows(), failed), !c.handedOver) << c.id;
    // A successful case needs no second run.
    if (c.handedOver) continue;
    // The next run, with the chart's database free again.
    statuses.clear();
    ASSERT_TRUE(update->StartUpdate()) << c.id;
    WaitForRun();
    EXPECT_EQ(Rows("SELECT code, date FROM sync_kabukadb"), std::vector<std::string>{"7203|2024-03-04"}) << c.id;
    ASSERT_FALSE(statuses.empty()) << c.id;
    EXPECT_EQ(statuses.back(), "データの更新終了") << c.id;
  }
  sqlite3_close(chart);
}

// Used without the chart, the collector keeps of the versions its re-fetches replaced only those
// a kept backup of the chart's database could bring back.
TEST_F(UpdateRunTest, WithoutTheChartsDatabaseOnlyVersionsAKeptBackupHoldsAreRemembered) {
  const std::string data = dir.File("Quillmarket\\data");
  // A kept backup: a folder under the chart's backup folder, named with a timestamp, holding its
  // own price database.
  const std::string backup = data + "\\buckup\\2024年03月01日 09時00分00秒";
  for (const std::string& folder : {dir.File("Quillmarket"), data, data + "\\buckup", backup}) {
    CreateDirectoryA(folder.c_str(), nullptr);
  }
  // The kabukadb folder is never made, so no chart database exists here and no hand-over happens.
  chartPath = data + "\\kabukadb\\kabuka.db";
  sqlite3* kept = nullptr;
  // sqlite3_open takes UTF-8 file names and the path holds Shift-JIS text, so it is converted
  // first.
  ASSERT_EQ(sqlite3_open(VoSjisToUtf8((backup + "\\kabuka.db").c_str()).c_str(), &kept), SQLITE_OK);
  const std::string keptRows =
      std::string(kChartKabukadbSql) + "INSERT INTO kabukadb VALUES ('7203','2024-03-01',1,2,0.5,1.5,10);";
  ASSERT_EQ(sqlite3_exec(kept, keptRows.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(kept);
  // Each day fetched three times.
  Exec("INSERT INTO kabukadb VALUES ('7203','2024-03-01',1,2,0.5,1.5,10),('7203','2024-03-04',1,2,0.5,1.5,10);");
  // Each of the two updates replaces both rows, so 2 rows times 2 updates leave 4 superseded
  // versions.
  for (const char* close : {"1.6", "1.7"}) Exec(std::string("UPDATE kabukadb SET close = ") + close + ";");
  ASSERT_EQ(Rows("SELECT count(*) FROM kabukadb_superseded"), std::vector<std::string>{"4"});
  ASSERT_TRUE(update->StartUpdate());
  WaitForRun();
  // Only the version the backup holds, the first day's close of 1.5, survives the run.
  EXPECT_EQ(Rows("SELECT date, close FROM kabukadb_superseded"), std::vector<std::string>{"2024-03-01|1.5"});
  EXPECT_FALSE(Contains(statuses, "Quillmarketとの差分テーブル作成")) << "a hand-over without the chart";
}

// A backup whose making was cut leaves its "~作成中" folder, and nobody at work on it: each run
// forgets past it, with the chart's database or without, and the log says no hand-over failed.
TEST_F(UpdateRunTest, ARunBesideTheLeftoverOfACutBackupForgetsAndLogsNoFailure) {
  const std::string data = dir.File("Quillmarket\\data");
  // The leftover folder of a cut backup, with the same timestamp form after its prefix.
  const std::string left = data + "\\buckup\\~作成中 2024年03月01日 09時00分00秒";
  for (const std::string& folder : {dir.File("Quillmarket"), data, data + "\\kabukadb", data + "\\buckup", left}) {
    CreateDirectoryA(folder.c_str(), nullptr);
  }
  chartPath = data + "\\kabukadb\\kabuka.db";
  const std::string copy =
      std::string(kChartKabukadbSql) + "INSERT INTO kabukadb VALUES ('7203','2024-03-04',1,2,0.5,1.5,10);";
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(VoSjisToUtf8((left + "\\kabuka.db").c_str()).c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, copy.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  struct Case {
    const char* id;
    bool withChart;
  } cases[] = {{"with the chart's database", true}, {"without it", false}};
  for (const Case& c : cases) {
    // Each case starts without a chart database and makes an empty one only in the case that uses
    // it.
    DeleteFileA(chartPath.c_str());
    if (c.withChart) {
      ASSERT_EQ(sqlite3_open(VoSjisToUtf8(chartPath.c_str()).c_str(), &db), SQLITE_OK) << c.id;
      ASSERT_EQ(sqlite3_exec(db, kChartKabukadbSql, nullptr, nullptr, nullptr), SQLITE_OK) << c.id;
      sqlite3_close(db);
    }
    ASSERT_EQ(sqlite3_exec(app.GetLogConnection(), "DELETE FROM logtb;", nullptr, nullptr, nullptr), SQLITE_OK);
    Exec("DELETE FROM kabukadb; DELETE FROM kabukadb_superseded;");
    Exec("INSERT INTO kabukadb VALUES ('7203','2024-03-04',1,2,0.5,1.5,10);");
    // One update leaves exactly one superseded version for the run to forget.
    Exec("UPDATE kabukadb SET close = 1.6;");
    ASSERT_EQ(Rows("SELECT count(*) FROM kabukadb_superseded"), std::vector<std::string>{"1"}) << c.id;
    ASSERT_TRUE(update->StartUpdate()) << c.id;
    WaitForRun();
    // The leftover counts as no kept backup, so the single version is forgotten in both cases.
    EXPECT_EQ(Rows("SELECT count(*) FROM kabukadb_superseded"), std::vector<std::string>{"0"}) << c.id;
    bool failed = false;
    // Any log row that starts with the failure word fails the case.
    for (const std::string& row : LogRows()) failed |= row.compare(0, strlen("同期失敗"), "同期失敗") == 0;
    EXPECT_FALSE(failed) << c.id << "\n" << AllLogText();
    // A sync success is logged only when a chart database was there to hand the rows over to.
    EXPECT_EQ(Contains(LogRows(), "同期成功"), c.withChart) << c.id;
  }
}

// The forget needs to know where the chart keeps its backups: without the chart's folder it
// forgets nothing; a forget that fails keeps every version and says so in the log.
TEST_F(UpdateRunTest, VersionsAreKeptWhenTheForgetCannotLookOrFails) {
  Exec("INSERT INTO kabukadb VALUES ('7203','2024-03-04',1,2,0.5,1.5,10);");
  Exec("UPDATE kabukadb SET close = 1.6;");
  // The version that both cases expect the run to keep.
  ASSERT_EQ(Rows("SELECT count(*) FROM kabukadb_superseded"), std::vector<std::string>{"1"});
  struct Case {
    const char* id;
    std::string chart;
    const char* failure;
  } cases[] = {
      {"no chart folder", "", nullptr},
      {"the delete fails", dir.File("Quillmarket\\data\\kabukadb\\kabuka.db"),
       "CREATE TEMP TRIGGER held BEFORE DELETE ON kabukadb_superseded BEGIN SELECT RAISE(ABORT, 'held'); END;"},
  };
  for (const Case& c : cases) {
    chartPath = c.chart;
    if (c.failure) Exec(c.failure);
    ASSERT_TRUE(update->StartUpdate()) << c.id;
    WaitForRun();
    EXPECT_EQ(Rows("SELECT date, close FROM kabukadb_superseded"), std::vector<std::string>{"2024-03-04|1.5"})
        << c.id;
    bool logged = false;
    // The failure is logged with a colon after the word, followed by its reason.
    for (const std::string& row : LogRows()) logged |= row.compare(0, strlen("同期失敗: "), "同期失敗: ") == 0;
    EXPECT_EQ(logged, c.failure != nullptr) << c.id << "\n" << AllLogText();
    EXPECT_FALSE(Contains(statuses, "Quillmarketとの差分テーブル作成")) << c.id;
  }
}

// A collector in the tray never restarts: each run purges the log rows older than a year, as
// the start does, and keeps the rest.
TEST_F(UpdateRunTest, EachRunPurgesTheLogOfRowsOlderThanAYear) {
  // One row just over a year before the fixed today and one just under; only the older goes.
  ASSERT_EQ(sqlite3_exec(app.GetLogConnection(),
                         "INSERT INTO logtb VALUES ('2023-03-05','09:00:00','old'),('2023-03-07','09:00:00','kept');",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  ASSERT_TRUE(update->StartUpdate());
  WaitForRun();
  std::vector<std::string> rows = LogRows();
  EXPECT_FALSE(Contains(rows, "old"));
  EXPECT_TRUE(Contains(rows, "kept"));
}

// A run past the last day of a market-day calendar says so in the log and, at its end, in the
// status bar: every price of a later day is refused until the calendar is renewed.
TEST_F(UpdateRunTest, ARunPastTheCalendarsLastDaySaysSoInTheLogAndTheStatusBar) {
  AddCodes(1001, 1);
  WriteTextFile(tablePath, "1001.T,2024-03-05,100,110,90,105,1000\n");
  ScopedEnv tableEnv("GETQUOTES_TABLE", tablePath);
  // The calendar's last market day is the fixed today from SetUp.
  const std::string word = "市場日カレンダー(marketday_jpn.csv)は2024-03-05で終わっています";
  struct Case {
    const char* today;
    bool said;
  } cases[] = {{"2024-03-05", false}, {"2024-03-06", true}};
  for (const Case& c : cases) {
    std::string today = c.today;
    update->Options().today = [today] { return today; };
    logs.clear();
    statuses.clear();
    ASSERT_TRUE(update->StartUpdate()) << c.today;
    WaitForRun();
    // The message goes to the pane, the log database and the end of the final status.
    EXPECT_EQ(Contains(logs, word + "\r\n"), c.said) << c.today << "\n" << AllLogText();
    EXPECT_EQ(Contains(LogRows(), word + "\r\n"), c.said) << c.today;
    ASSERT_FALSE(statuses.empty());
    EXPECT_EQ(statuses.back(), c.said ? "データの更新終了：" + word : std::string("データの更新終了")) << c.today;
  }
}

TEST_F(UpdateRunTest, DayUpdateFetchesGroupsOf400FromTheChosenDayAndNothingElse) {
  chartPath = dir.File("chart.db");
  // An empty file at chartPath: the test checks that the day update does not hand anything over.
  WriteTextFile(chartPath, "");
  // 900 codes in groups of 400 give groups of 400, 400 and 100.
  AddCodes(10000, 900);
  // The same symbol quoted on the chosen day and on an earlier one; only the chosen day's row may
  // be stored.
  WriteTextFile(tablePath, "10000.T,2024-03-04,100,110,90,105,1000\n10000.T,2024-03-01,100,110,90,105,1000\n");
  ScopedEnv tableEnv("GETQUOTES_TABLE", tablePath);
  ScopedEnv recordEnv("GETQUOTES_RECORD", recordPath);
  ASSERT_TRUE(update->StartDayUpdate("2024-03-04"));
  // Refused while the day update runs; only one update runs at a time.
  EXPECT_FALSE(update->StartUpdate()) << "a second update started beside the first";
  WaitForRun();
  std::vector<std::string> runs = Lines(ReadTextFile(recordPath));
  ASSERT_EQ(runs.size(), 3u);
  for (const std::string& run : runs) {
    const std::string tail = " \"2024-03-04\"";
    // Each command line ends with the chosen day alone, with no end date after it.
    EXPECT_EQ(run.substr(run.size() - tail.size()), tail) << "not from the chosen day, or with an end";
  }
  // The third group runs from the 801st code through the 900th.
  EXPECT_NE(runs[2].find("\"10800.T,"), std::string::npos);
  EXPECT_NE(runs[2].find(",10899.T\""), std::string::npos);
  EXPECT_EQ(UpdateStatuses(), (std::vector<std::string>{"データの更新中 400/900 (成功:1 失敗:0 未取得:399)",
                                                        "データの更新中 800/900 (成功:1 失敗:0 未取得:799)",
                                                        "データの更新中 900/900 (成功:1 失敗:0 未取得:899)"}));
  // Same cut as the full update: 400/900 gives 44, 800/900 gives 88.
  EXPECT_EQ(progress, (std::vector<int>{44, 88, 100, 0}));
  EXPECT_EQ(statuses.back(), "データの更新終了");
  EXPECT_EQ(AllLogText().find("リクエスト銘柄コード:"), std::string::npos);
  // Neither placeholders nor the earlier day's row are written.
  EXPECT_EQ(Rows("SELECT date FROM kabukadb"), std::vector<std::string>{"2024-03-04"}) << "placeholders or old rows";
  std::vector<std::string> rows = LogRows();
  EXPECT_FALSE(Contains(rows, "Quillmarketとの差分計算"));
  EXPECT_FALSE(Contains(rows, "データの更新終了")) << "the day update's end goes to the status bar only";
}

TEST_F(UpdateRunTest, CancelEndsTheQuoteProgramAndTheLoopAndJoinsTheThread) {
  AddCodes(1001, 45);
  ScopedEnv recordEnv("GETQUOTES_RECORD", recordPath);
  // The quote program never returns, so the first group stays open until the cancel.
  ScopedEnv modeEnv("GETQUOTES_MODE", "hang");
  ASSERT_TRUE(update->StartUpdate());
  // A non-empty record file means the program was launched for the first group.
  ASSERT_TRUE(PumpUntil([this] { return !ReadTextFile(recordPath).empty(); }, 20000)) << "quote program not started";
  EXPECT_FALSE(update->StartDayUpdate("2024-03-04"));
  PumpMessages(50);
  EXPECT_NE(GetFileAttributesA(app.GetBusyMarkerPath()), INVALID_FILE_ATTRIBUTES) << "no busy marker while running";
  // Locked exactly once, and, below, unlocked exactly once after the cancel.
  EXPECT_EQ(std::count(commands.begin(), commands.end(), collector_cmd::kLock), 1);
  DWORD begin = GetTickCount();
  update->CancelUpdate();
  WaitForRun();
  // The cancel ends the hung program rather than waiting for it, so the run ends within 10
  // seconds.
  EXPECT_LT(GetTickCount() - begin, 10000u);
  EXPECT_EQ(Lines(ReadTextFile(recordPath)).size(), 1u) << "the loop went on after the cancel";
  EXPECT_TRUE(Contains(statuses, "キャンセル中"));
  // The cancelled group counts all 20 of its codes as failed and no later group starts.
  EXPECT_EQ(UpdateStatuses(), std::vector<std::string>{"データの更新中 20/45 (成功:0 失敗:20 未取得:0)"});
  EXPECT_NE(AllLogText().find("全体件数: 45\r\n成功件数: 0\r\n失敗件数: 20\r\n"), std::string::npos);
  // Both the cancel flag and the busy marker are cleared after a cancelled run, as after a normal
  // one.
  EXPECT_EQ(app.GetCancelFlag().load(), 0);
  EXPECT_EQ(GetFileAttributesA(app.GetBusyMarkerPath()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(std::count(commands.begin(), commands.end(), collector_cmd::kUnlock), 1);
}

TEST_F(UpdateRunTest, ClosingWhileAnUpdateRunsCancelsAndJoinsIt) {
  AddCodes(1001, 3);
  ScopedEnv recordEnv("GETQUOTES_RECORD", recordPath);
  ScopedEnv modeEnv("GETQUOTES_MODE", "hang");
  ASSERT_TRUE(update->StartUpdate());
  ASSERT_TRUE(PumpUntil([this] { return !ReadTextFile(recordPath).empty(); }, 20000));
  DWORD begin = GetTickCount();
  // Cancels, then waits up to 10 seconds for the thread to end; true once it has.
  EXPECT_TRUE(update->CancelAndJoin(10000));
  EXPECT_LT(GetTickCount() - begin, 10000u);
  EXPECT_FALSE(update->IsRunning());
  // Delivers what the thread posted while update and the panel still exist.
  PumpMessages(50);
}

TEST(UpdateThreadText, DatesAndSymbolTexts) {
  EXPECT_EQ(NextDate("2024-03-05"), "2024-03-06");
  // Leap years: the day after 28 February is the 29th in 2024 and 1 March in 2023.
  EXPECT_EQ(NextDate("2024-02-28"), "2024-02-29");
  EXPECT_EQ(NextDate("2023-02-28"), "2023-03-01");
  EXPECT_EQ(NextDate("2024-12-31"), "2025-01-01");
  // An empty symbol adds nothing while the text is empty, and a comma after it.
  EXPECT_EQ(JoinSymbols({"", "1301.T", "", "1332.T"}), "1301.T,,1332.T");
}

}  // namespace UpdateThread_test
