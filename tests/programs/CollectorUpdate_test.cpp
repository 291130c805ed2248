// The collector's update as the program runs it: "更新" (command 539) runs the full update
// against the stand-in quote programs with the controls locked and the progress in the log
// pane; "停止" cancels it; timer 640 starts it at the set minute; closing while it runs ends
// its quote program and waits for it before the teardown.
#include "base/VoCompat.h"
#include "CollectorProgram.h"
#include "SqlQuery.h"
#include "base/VoCodePage.h"
#include "engine/CollectorCommands.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace CollectorUpdate_test {

using namespace collector_test;

namespace {
const int kUpdateCommand = 539;
const int kStopCommand = 556;

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// One collector started with a code list and the stand-ins' behaviour, shown once through its
// tray icon; closed with WM_CLOSE at the end unless the test closed it.
class CollectorUpdateTest : public testing::Test {
 protected:
  void SetUp() override {
    char temp[MAX_PATH];
    GetTempPathA(sizeof(temp), temp);
    recordPath = std::string(temp) + "dunmorrow_update_record_" + std::to_string(GetCurrentProcessId()) + ".txt";
    DeleteFileA(recordPath.c_str());
    ForgetPricesAndLog();
    // Every case's list follows the downloaded symbol table; a settings case run earlier in the
    // same prefix may have left a list of the user's own, which the start does not import.
    ASSERT_TRUE(WriteSettings({{"codeauto_ch", "1"}, {"codelistcsvpath", ""}}));
  }
  void TearDown() override {
    if (main && IsWindow(main)) {
      PostMessageA(main, WM_CLOSE, 0, 0);
      process->WaitEnd(40000);
    }
    DeleteFileA(recordPath.c_str());
  }
  // Starts the collector with codes 1001.. and the quote programs' mode ("" for normal).
  void Start(int codes, const char* mode) {
    WriteCodeList(1001, codes);
    ScopedEnv record("GETQUOTES_RECORD", recordPath);
    ScopedEnv quoteMode("GETQUOTES_MODE", mode);
    process.reset(new CollectorProcess());
    ASSERT_TRUE(process->Start());
    main = WaitReady(process.get());
    ASSERT_NE(main, nullptr);
    PostMessageA(main, WM_USER, 712, WM_LBUTTONDOWN);
    ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(main) != FALSE; }, 10000));
    panel = FindChildOfClass(main, "mainpanel");
    ASSERT_NE(panel, nullptr);
  }
  int Runs() { return Count(ReadFileText(recordPath), "\n"); }
  std::string Log() { return LogPaneText(main); }
  bool WaitSummary(DWORD ms) {
    return PumpUntil(
        [&] { return Log().find("==== 更新結果 ====") != std::string::npos && !FileThere(BusyMarkerPath()); }, ms);
  }

  CollectorLock lock;
  std::unique_ptr<CollectorProcess> process;
  HWND main = nullptr;
  HWND panel = nullptr;
  std::string recordPath;
};
}  // namespace

TEST_F(CollectorUpdateTest, UpdateFillsThePriceDatabaseWithTheControlsLockedWhileItRuns) {
  Start(45, "sleep:300");
  HWND settingsTab = FindChildByText(main, "設定");
  ASSERT_NE(settingsTab, nullptr);
  EXPECT_TRUE(IsWindowEnabled(settingsTab));
  PostMessageA(panel, WM_COMMAND, kUpdateCommand, 0);
  ASSERT_TRUE(PumpUntil([&] { return FileThere(BusyMarkerPath()); }, 10000)) << "no busy marker while running";
  ASSERT_TRUE(PumpUntil([&] { return !IsWindowEnabled(settingsTab); }, 5000)) << "settings tab not locked";
  // A second start while it runs does nothing.
  PostMessageA(panel, WM_COMMAND, kUpdateCommand, 0);
  ASSERT_TRUE(WaitSummary(90000)) << Log();
  EXPECT_EQ(Runs(), 3) << "groups of 20, 20 and 5, each once";
  std::string log = Log();
  EXPECT_EQ(log.find("データ更新開始\r\n"), 0u) << log;
  EXPECT_EQ(Count(log, "リクエスト銘柄コード:"), 3) << log;
  EXPECT_NE(log.find("全体件数: 45\r\n成功件数: 45\r\n失敗件数: 0\r\n未取得件数: 0\r\n"), std::string::npos) << log;
  EXPECT_TRUE(PumpUntil([&] { return IsWindowEnabled(settingsTab) != FALSE; }, 5000)) << "controls left locked";
  EXPECT_EQ(QueryOne(KabukaPath(), "SELECT count(DISTINCT code) FROM kabukadb WHERE close IS NOT NULL"), "45");
  EXPECT_EQ(QueryOne(KabukaPath(), "PRAGMA integrity_check"), "ok");
}

TEST_F(CollectorUpdateTest, StopEndsTheRunAfterTheGroupInProgress) {
  Start(45, "hang");
  PostMessageA(panel, WM_COMMAND, kUpdateCommand, 0);
  ASSERT_TRUE(PumpUntil([&] { return Runs() == 1; }, 20000)) << "quote program not started";
  DWORD pressed = GetTickCount();
  PostMessageA(panel, WM_COMMAND, kStopCommand, 0);
  ASSERT_TRUE(WaitSummary(20000)) << Log();
  EXPECT_LT(GetTickCount() - pressed, 15000u);
  EXPECT_EQ(Runs(), 1) << "the loop went on after the stop";
  EXPECT_NE(Log().find("全体件数: 45\r\n成功件数: 0\r\n失敗件数: 20\r\n"), std::string::npos) << Log();
  EXPECT_TRUE(PumpUntil([] { return RunningCopies("getquotes_a.exe") == 0; }, 5000)) << "quote program left running";
  // The next run starts again.
  PostMessageA(panel, WM_COMMAND, kUpdateCommand, 0);
  EXPECT_TRUE(PumpUntil([&] { return Runs() == 2; }, 20000));
}

TEST_F(CollectorUpdateTest, ClosingWhileAnUpdateRunsEndsItsQuoteProgramAndWaitsForIt) {
  Start(45, "hang");
  PostMessageA(panel, WM_COMMAND, kUpdateCommand, 0);
  ASSERT_TRUE(PumpUntil([&] { return Runs() == 1; }, 20000)) << "quote program not started";
  EXPECT_EQ(RunningCopies("getquotes_a.exe"), 1);
  PostMessageA(main, WM_SYSCOMMAND, SC_CLOSE, 0);
  HWND box = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (box = FindBox(process->Id(), "確認")) != nullptr; }, 20000));
  DWORD asked = GetTickCount();
  PostMessageA(box, WM_COMMAND, IDYES, 0);
  ASSERT_TRUE(process->WaitEnd(40000));
  EXPECT_LT(GetTickCount() - asked, 15000u);
  EXPECT_EQ(process->ExitCode(), 0u);
  main = nullptr;
  EXPECT_EQ(RunningCopies("getquotes_a.exe"), 0) << "quote program outlived the collector";
  EXPECT_FALSE(FileThere(BusyMarkerPath()));
  EXPECT_FALSE(FileThere(CollectorFolder() + "\\tmp"));
  // The run wrote its summary before the end line: it was joined, not cut off.
  std::string summary = QueryOne(LogDbPath(), "SELECT max(rowid) FROM logtb WHERE naiyo LIKE '==== %'");
  std::string end = QueryOne(LogDbPath(), "SELECT max(rowid) FROM logtb WHERE naiyo = '****** dunmorrow_end ******'");
  ASSERT_FALSE(summary.empty());
  ASSERT_FALSE(end.empty());
  EXPECT_LT(atoi(summary.c_str()), atoi(end.c_str()));
  EXPECT_EQ(QueryOne(KabukaPath(), "PRAGMA integrity_check"), "ok");
}

// Timer 640's tick (sent here instead of waiting for it) starts the update when the settings
// name this day and this minute, and not otherwise. The tick decides inside its handler, so
// the sent tick has returned once the decision is made; a started update's quote program
// shows in the record a little later. A case that must not start watches the record twice as
// long as the cases that started took to show it (2 to 6 s), rather than a fixed 6 s.
TEST_F(CollectorUpdateTest, TheSchedulerTickStartsTheUpdateAtTheSetMinuteOnScheduledDaysOnly) {
  struct Case {
    const char* id;
    const char* active;
    const char* everyDay;
    bool tickToday;
    bool starts;
  } cases[] = {
      {"every-day", "1", "1", false, true},
      {"timer-off", "0", "1", false, false},
      {"weekday-not-ticked", "1", "0", false, false},
      {"weekday-ticked", "1", "0", true, true},
  };
  const char* const dayKeys[] = {"sun_ch", "mon_ch", "tyu_ch", "wed_ch", "thu_ch", "fri_ch", "sat_ch"};
  // The defaults again for the tests after this one, whatever happens here.
  struct RestoreDefaults {
    ~RestoreDefaults() {
      WriteSettings({{"active_ch", "1"}, {"day_radio", "1"}, {"youbi_radio", "0"}, {"ji_cb", "16"}, {"pun_cb", "30"}});
    }
  } restore;
  DWORD startShown = 0;
  for (const Case& c : cases) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      // Far enough from the minute's end for the start and the tick to fall in it (a start
      // takes a few seconds, up to 15 under a heavy load); a tick past the minute is tried again.
      SYSTEMTIME now;
      GetLocalTime(&now);
      if (now.wSecond > 45) {
        PumpMessages((60 - now.wSecond) * 1000 + 200);
        GetLocalTime(&now);
      }
      char hour[8], minute[8];
      snprintf(hour, sizeof(hour), "%02d", now.wHour);
      snprintf(minute, sizeof(minute), "%02d", now.wMinute);
      std::vector<std::pair<std::string, std::string>> rows = {
          {"active_ch", c.active}, {"day_radio", c.everyDay}, {"youbi_radio", c.everyDay[0] == '1' ? "0" : "1"},
          {"ji_cb", hour},         {"pun_cb", minute},        {"lastrun_date", ""}};
      for (int d = 0; d < 7; ++d) rows.push_back({dayKeys[d], (c.tickToday && d == now.wDayOfWeek) ? "1" : "0"});
      ASSERT_TRUE(WriteSettings(rows)) << c.id;
      DeleteFileA(recordPath.c_str());
      Start(3, "");
      DWORD_PTR answer = 0;
      ASSERT_NE(SendMessageTimeoutA(panel, WM_TIMER, 640, 0, SMTO_NORMAL, 30000, &answer), 0) << c.id;
      SYSTEMTIME after;
      GetLocalTime(&after);
      DWORD ticked = GetTickCount();
      DWORD watch = c.starts || startShown == 0 ? 6000 : std::min<DWORD>(6000, std::max<DWORD>(2000, 2 * startShown));
      bool started = PumpUntil([&] { return Runs() > 0; }, watch);
      if (started && c.starts) startShown = std::max<DWORD>(startShown, GetTickCount() - ticked);
      PostMessageA(main, WM_CLOSE, 0, 0);
      EXPECT_TRUE(process->WaitEnd(40000)) << c.id;
      main = nullptr;
      if (after.wMinute != now.wMinute && !started) continue;  // the minute passed: try again
      EXPECT_EQ(started, c.starts) << c.id << " (watched " << watch << " ms)";
      break;
    }
  }
}

// The scheduler's tick read in the loop of the close's question starts the day's run, and はい
// then cuts it: a cut run is not the day's run, so the next start's first tick runs it, and
// only a run that reached its end is kept as the day's.
TEST_F(CollectorUpdateTest, AScheduledRunCutByTheCloseIsRunAgainAtTheNextStart) {
  // The set time 00:00 has come at any hour of the day.
  struct RestoreDefaults {
    ~RestoreDefaults() { WriteSettings({{"ji_cb", "16"}, {"pun_cb", "30"}, {"lastrun_date", ""}}); }
  } restore;
  ASSERT_TRUE(WriteSettings({{"active_ch", "1"},
                             {"day_radio", "1"},
                             {"youbi_radio", "0"},
                             {"ji_cb", "00"},
                             {"pun_cb", "00"},
                             {"lastrun_date", ""}}));
  const std::string lastRun = "SELECT value FROM koumokutb WHERE koumoku = 'lastrun_date'";
  const std::string settings = CollectorFolder() + "\\settei.db";
  Start(3, "hang");
  PostMessageA(main, WM_SYSCOMMAND, SC_CLOSE, 0);
  HWND box = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (box = FindBox(process->Id(), "確認")) != nullptr; }, 20000));
  PostMessageA(panel, WM_TIMER, 640, 0);
  ASSERT_TRUE(PumpUntil([&] { return Runs() == 1; }, 20000)) << "the tick under the question started no run";
  PostMessageA(box, WM_COMMAND, IDYES, 0);
  ASSERT_TRUE(process->WaitEnd(40000));
  main = nullptr;
  EXPECT_EQ(QueryOne(settings, lastRun.c_str()), "") << "the run the close cut was kept as the day's run";

  Start(3, "");
  PostMessageA(panel, WM_TIMER, 640, 0);
  EXPECT_TRUE(PumpUntil([&] { return Runs() == 2; }, 20000)) << "the next start did not run the day's update";
  ASSERT_TRUE(WaitSummary(30000)) << Log();
  SYSTEMTIME now;
  GetLocalTime(&now);
  char today[16];
  snprintf(today, sizeof(today), "%04d-%02d-%02d", now.wYear, now.wMonth, now.wDay);
  EXPECT_TRUE(PumpUntil([&] { return QueryOne(settings, lastRun.c_str()) == today; }, 5000))
      << QueryOne(settings, lastRun.c_str());
}

// Command 641 (the day page's "実行") runs the update from a chosen day, today when the page
// gave none: one run of the quote program from that day with no end. While a full update
// runs it does nothing.
TEST_F(CollectorUpdateTest, TheDayUpdateWaitsForARunningUpdateAndFetchesFromTheDay) {
  Start(5, "sleep:1500");
  PostMessageA(panel, WM_COMMAND, kUpdateCommand, 0);
  ASSERT_TRUE(PumpUntil([&] { return Runs() == 1; }, 20000));
  PostMessageA(panel, WM_COMMAND, collector_cmd::kDayUpdate, 0);
  ASSERT_TRUE(WaitSummary(30000)) << Log();
  PumpMessages(2000);
  EXPECT_EQ(Runs(), 1) << "a day update started beside the full update";
  PostMessageA(panel, WM_COMMAND, collector_cmd::kDayUpdate, 0);
  ASSERT_TRUE(PumpUntil([&] { return Runs() == 2; }, 20000));
  SYSTEMTIME now;
  GetLocalTime(&now);
  char today[16];
  snprintf(today, sizeof(today), "%04d-%02d-%02d", now.wYear, now.wMonth, now.wDay);
  std::string record = ReadFileText(recordPath);
  record.pop_back();
  std::string last = record.substr(record.find_last_of('\n') + 1);
  EXPECT_NE(last.find("\"1001.T,1002.T,1003.T,1004.T,1005.T\" \"" + std::string(today) + "\""), std::string::npos)
      << last;
  EXPECT_EQ(last.back() == '"' && last.size() > 12 && last.substr(last.size() - 12) == "\"" + std::string(today) + "\"",
            true)
      << "the day update has no end date: " << last;
}

// A tick at the set time while a manual update runs starts nothing, and the day's run is still
// due: the next tick after the manual run starts it and only then records the day.
TEST_F(CollectorUpdateTest, ATickDuringAManualUpdateLeavesTheDaysRunToTheNextTick) {
  // The set time 00:00 has come at any hour of the day.
  struct RestoreDefaults {
    ~RestoreDefaults() { WriteSettings({{"ji_cb", "16"}, {"pun_cb", "30"}, {"lastrun_date", ""}}); }
  } restore;
  ASSERT_TRUE(WriteSettings({{"active_ch", "1"},
                             {"day_radio", "1"},
                             {"youbi_radio", "0"},
                             {"ji_cb", "00"},
                             {"pun_cb", "00"},
                             {"lastrun_date", ""}}));
  const std::string lastRun = "SELECT value FROM koumokutb WHERE koumoku = 'lastrun_date'";
  const std::string settings = CollectorFolder() + "\\settei.db";
  Start(3, "sleep:2000");
  PostMessageA(panel, WM_COMMAND, kUpdateCommand, 0);
  ASSERT_TRUE(PumpUntil([&] { return Runs() == 1; }, 20000)) << "the manual update did not start";
  PostMessageA(panel, WM_TIMER, 640, 0);
  ASSERT_TRUE(WaitSummary(30000)) << Log();
  PumpMessages(1000);
  EXPECT_EQ(Runs(), 1) << "a second update started beside the manual one";
  EXPECT_EQ(QueryOne(settings, lastRun.c_str()), "") << "the day's run was recorded though none started";
  PostMessageA(panel, WM_TIMER, 640, 0);
  EXPECT_TRUE(PumpUntil([&] { return Runs() == 2; }, 20000)) << "the day's run never came";
  SYSTEMTIME now;
  GetLocalTime(&now);
  char today[16];
  snprintf(today, sizeof(today), "%04d-%02d-%02d", now.wYear, now.wMonth, now.wDay);
  EXPECT_TRUE(PumpUntil([&] { return QueryOne(settings, lastRun.c_str()) == today; }, 5000))
      << QueryOne(settings, lastRun.c_str());
  ASSERT_TRUE(WaitSummary(30000)) << Log();
}

// Saving the code-list page when its file yields no code is refused with a message: the symbol
// table and the list the update walks stay as they were.
TEST_F(CollectorUpdateTest, SavingTheCodePageWithAnEmptyFileKeepsTheSymbolTable) {
  Start(5, "");
  // The start imports the code list on its own time: wait for it before emptying the file.
  ASSERT_TRUE(PumpUntil([&] { return QueryOne(KabukaPath(), "SELECT count(*) FROM stockinfo") == "5"; }, 15000))
      << QueryOne(KabukaPath(), "SELECT count(*) FROM stockinfo");
  WriteFileText(CollectorFolder() + "\\others\\yahoocode.csv", "");
  // The settings pane's save button (command 201) saves the page shown, the code-list page.
  HWND settingsPane = FindChildOfClass(main, "vosetteipanel");
  ASSERT_NE(settingsPane, nullptr);
  PostMessageA(settingsPane, WM_COMMAND, 201, 0);
  HWND box = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (box = FindBox(process->Id(), "失敗")) != nullptr; }, 10000))
      << "no message for a file without codes";
  EXPECT_NE(BoxText(box).find("読み込めませんでした"), std::string::npos) << BoxText(box);
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  PumpMessages(500);
  EXPECT_EQ(QueryOne(KabukaPath(), "SELECT count(*) FROM stockinfo"), "5");
  PostMessageA(panel, WM_COMMAND, kUpdateCommand, 0);
  ASSERT_TRUE(WaitSummary(60000)) << Log();
  EXPECT_NE(Log().find("全体件数: 5\r\n成功件数: 5\r\n"), std::string::npos) << Log();
}

// At start a code list that is missing or yields no code is refused as the page's save refuses
// it: the symbol table of the run before stays and is the list the runs fetch, and the log, the
// log pane and the status bar say why, with the line to mend when the file reads in no character
// code; with the symbol table empty too (no list taken before) they say that there is no list.
// A list a spreadsheet saved in Shift-JIS is read with its names; a UTF-8 list with the wave dash
// (U+301C, which Shift-JIS lacks) is read with it as ～, and the log names its line.
TEST_F(CollectorUpdateTest, AtStartAListMissingOrYieldingNoCodeIsRefusedAndAShiftJisListIsRead) {
  Start(5, "");
  ASSERT_TRUE(PumpUntil([&] { return QueryOne(KabukaPath(), "SELECT count(*) FROM stockinfo") == "5"; }, 15000));
  const char kKeptWords[] = "これまでの銘柄の一覧をそのまま使います";
  const char kNoListWords[] = "使える銘柄の一覧はありません";
  const struct {
    const char* id;
    const char* bytes;  // null: the file is not there
    bool tableEmptied;  // the symbol table emptied before the start: no list taken before
    const char* word;   // in the start's log line; null: no such line
    const char* count;
    const char* name;      // of 1001 in the symbol table
    const char* replaced;  // in the log line of a character replaced; null: no such line
  } cases[] = {
      {"empty_file", "", false, "読み込めませんでした", "5", "name1001", nullptr},
      {"bytes_in_no_code", "1001,\xFF,sector,東証\r\n", false, "1行目", "5", "name1001", nullptr},
      {"missing_file", nullptr, false, "見つかりません", "5", "name1001", nullptr},
      {"shift_jis", "1001,極洋,水産・農林業,東証\r\n1002,ニッスイ,水産・農林業,東証\r\n", false, nullptr, "2", "極洋",
       nullptr},
      // 極洋〜 and 東証 in UTF-8.
      {"utf8_wave_dash",
       "1002,name1002,sector,\xE6\x9D\xB1\xE8\xA8\xBC\r\n"
       "1001,\xE6\xA5\xB5\xE6\xB4\x8B\xE3\x80\x9C,sector,\xE6\x9D\xB1\xE8\xA8\xBC\r\n",
       false, nullptr, "2", "極洋～", "2行目から"},
      {"missing_file_no_list_kept", nullptr, true, "見つかりません", "0", "", nullptr},
  };
  const std::string list = CollectorFolder() + "\\others\\yahoocode.csv";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    PostMessageA(main, WM_CLOSE, 0, 0);
    ASSERT_TRUE(process->WaitEnd(40000));
    // Only this start's lines are looked at.
    const std::string before = QueryOne(LogDbPath(), "SELECT coalesce(max(rowid), 0) FROM logtb");
    DeleteFileA(list.c_str());
    if (c.bytes != nullptr) WriteFileText(list, c.bytes);
    if (c.tableEmptied) ASSERT_TRUE(SqlExecFile(VoSjisToUtf8(KabukaPath().c_str()), "DELETE FROM stockinfo;"));
    process.reset(new CollectorProcess());
    ASSERT_TRUE(process->Start());
    main = WaitReady(process.get());
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(PumpUntil([&] { return QueryOne(KabukaPath(), "SELECT count(*) FROM stockinfo") == c.count; }, 15000))
        << QueryOne(KabukaPath(), "SELECT count(*) FROM stockinfo");
    EXPECT_EQ(QueryOne(KabukaPath(), "SELECT coalesce(max(name), '') FROM stockinfo WHERE code = '1001'"), c.name);
    const std::string sql = "SELECT group_concat(naiyo, '|') FROM logtb WHERE rowid > " + before;
    const std::string log = QueryOne(LogDbPath(), sql.c_str());
    const size_t refused = log.find("銘柄コードのCSVファイル");
    const size_t replaced = log.find("置き換えて読み込みました");
    if (c.replaced == nullptr) {
      EXPECT_EQ(replaced, std::string::npos) << log;
    } else {
      ASSERT_NE(replaced, std::string::npos) << "no log line for the character replaced: " << log;
      EXPECT_NE(log.rfind(c.replaced, replaced), std::string::npos) << log;
    }
    if (c.word == nullptr) {
      EXPECT_EQ(refused, std::string::npos) << log;
      continue;
    }
    ASSERT_NE(refused, std::string::npos) << "no word for the refused list: " << log;
    EXPECT_NE(log.find(c.word, refused), std::string::npos) << log;
    const char* inUse = c.tableEmptied ? kNoListWords : kKeptWords;
    EXPECT_NE(log.find(inUse, refused), std::string::npos) << log;
    // Where the person looks once the window opens, and the list a run fetches.
    PostMessageA(main, WM_USER, 712, WM_LBUTTONDOWN);
    ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(main) != FALSE; }, 10000));
    const std::string pane = Log();
    EXPECT_NE(pane.find(c.word), std::string::npos) << "the log pane says nothing: " << pane;
    EXPECT_NE(pane.find(inUse), std::string::npos) << pane;
    panel = FindChildOfClass(main, "mainpanel");
    ASSERT_NE(panel, nullptr);
    if (c.tableEmptied) continue;
    PostMessageA(panel, WM_COMMAND, kUpdateCommand, 0);
    ASSERT_TRUE(WaitSummary(60000)) << Log();
    EXPECT_NE(Log().find("全体件数: 5\r\n成功件数: 5\r\n"), std::string::npos)
        << "the run fetched another list: " << Log();
  }
}

}  // namespace CollectorUpdate_test
