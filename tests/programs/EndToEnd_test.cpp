// Both programs as the run command starts them, on their own data folders under the user's
// application data: the collector in the tray with its stand-in quote programs, the chart
// program beside it. "更新" fills the collector's prices and its hand-over table; the chart
// program started after it merges those rows and asks the collector for today's price over
// the pipe; both then close cleanly.
#include "base/VoCompat.h"
#include "ChartDbHolds.h"
#include "ChartProgramRig.h"
#include "ChartPixels.h"
#include "CollectorProgram.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace EndToEnd_test {

namespace ct = collector_test;
namespace cr = chart_rig;
using namespace chart_pixels;
using program_rig::HoldForScreenshot;

namespace {
const int kUpdateCommand = 539;
// The quote programs wait this long before they answer, so that the chart can be seen before
// today's price reaches it.
const char kQuoteDelay[] = "sleep:4000";
const int kDays = 30;

std::string LocalDate(int daysFromToday) {
  time_t t = time(nullptr) + (time_t)daysFromToday * 86400;
  char text[16];
  strftime(text, sizeof(text), "%Y-%m-%d", localtime(&t));
  return text;
}

// The quote source's history: every day of the last kDays up to yesterday for each symbol.
std::string HistoryTable(const std::vector<std::string>& symbols) {
  std::string table;
  for (size_t s = 0; s < symbols.size(); ++s) {
    for (int d = -kDays; d <= -1; ++d) {
      int base = 1000 + (int)s * 300 + ((d + 100) % 7) * 10;
      char line[128];
      snprintf(line, sizeof(line), "%s,%s,%d,%d,%d,%d,%d\n", symbols[s].c_str(), LocalDate(d).c_str(), base, base + 15,
               base - 15, base + ((d % 2) ? 8 : -8), 10000 + d);
      table += line;
    }
  }
  return table;
}

// The quote programs' command lines, one per run, in the order they ran.
std::vector<std::string> RecordedRuns(const std::string& record) {
  std::vector<std::string> runs;
  std::string text = ct::ReadFileText(record);
  for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    runs.push_back(text.substr(start, end - start));
  }
  return runs;
}

// Presses "更新" and waits until the log database holds handOvers hand-over results of the kind
// resultsSql counts and the run has ended.
bool UpdateUntil(HWND panel, const char* resultsSql, int handOvers) {
  PostMessageA(panel, WM_COMMAND, kUpdateCommand, 0);
  return PumpUntil(
      [&] {
        return ct::QueryOne(ct::LogDbPath(), resultsSql) == std::to_string(handOvers) &&
               !ct::FileThere(ct::BusyMarkerPath());
      },
      60000);
}

std::string Joined(const std::vector<std::string>& rows) {
  std::string all;
  for (const std::string& row : rows) all += row + "\n";
  return all;
}
}  // namespace

TEST(EndToEnd, TheUpdateReachesTheChartProgramWhichMergesItAndTakesTodaysPriceOverThePipe) {
  ct::CollectorLock collectorLock;
  cr::ChartLock chartLock;
  cr::ProgramFolder program;
  ASSERT_TRUE(program.ok());
  // Both programs' data folders are put back as they were after the test.
  cr::FolderAside collectorAside(ct::CollectorFolder());
  cr::FolderAside chartAside(cr::DataRoot());
  ScopedTempDir work("endtoend");
  const std::string table = work.File("quotes.csv");
  const std::string record = work.File("record.txt");
  const std::string today = LocalDate(0);

  // What the data server hands both programs: the code list and the market days (today and
  // the next days among them, so that the chart lists today's bar before it has a price).
  ct::WriteCodeList(1301, 3);
  cr::MakeFolders(cr::DataRoot() + "\\others");
  cr::MakeFolders(cr::DataRoot() + "\\marketday");
  ASSERT_TRUE(CopyFileA((ct::CollectorFolder() + "\\others\\yahoocode.csv").c_str(),
                        (cr::DataRoot() + "\\others\\yahoocode.csv").c_str(), FALSE));
  ASSERT_TRUE(CopyFileA((ct::CollectorFolder() + "\\marketday\\marketday_jpn.csv").c_str(),
                        (cr::DataRoot() + "\\marketday\\marketday_jpn.csv").c_str(), FALSE));
  cr::WriteAll(table, HistoryTable({"1301.T", "1302.T", "1303.T"}));

  // As the run command: the collector, then the chart program beside it.
  ct::CollectorProcess collector;
  {
    ScopedEnv tableEnv("GETQUOTES_TABLE", table);
    ScopedEnv recordEnv("GETQUOTES_RECORD", record);
    ScopedEnv modeEnv("GETQUOTES_MODE", kQuoteDelay);
    ASSERT_TRUE(collector.Start());
  }
  HWND collectorMain = ct::WaitReady(&collector);
  ASSERT_NE(collectorMain, nullptr);
  EXPECT_FALSE(IsWindowVisible(collectorMain)) << "the collector starts in the tray";
  {
    cr::ChartProcess first;
    ASSERT_TRUE(first.Start(program.path()));
    HWND main = first.WaitShown();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(first.Close(main)) << "the chart program's first run";
  }
  ASSERT_TRUE(cr::Exists(cr::DataRoot() + "\\data\\kabukadb\\kabuka.db")) << "the hand-over needs the chart's database";

  // The tray icon shows the collector; "更新" runs the full update.
  PostMessageA(collectorMain, WM_USER, 712, WM_LBUTTONDOWN);
  ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(collectorMain) != FALSE; }, 10000));
  HWND panel = ct::FindChildOfClass(collectorMain, "mainpanel");
  ASSERT_NE(panel, nullptr);
  PostMessageA(panel, WM_COMMAND, kUpdateCommand, 0);
  const std::string handOverCount = "SELECT count(*) FROM sync_kabukadb";
  bool updated = PumpUntil(
      [&] {
        return ct::LogPaneText(collectorMain).find("==== 更新結果 ====") != std::string::npos &&
               !ct::FileThere(ct::BusyMarkerPath()) && ct::QueryOne(ct::KabukaPath(), handOverCount.c_str()) != "0";
      },
      60000);
  std::string log = ct::LogPaneText(collectorMain);
  ASSERT_TRUE(updated) << log;
  EXPECT_NE(log.find("全体件数: 3\r\n成功件数: 3\r\n失敗件数: 0\r\n未取得件数: 0\r\n"), std::string::npos) << log;
  // The hand-over's result goes to the log database only.
  const std::vector<std::string> logRows = cr::Query(ct::LogDbPath(), "SELECT naiyo FROM logtb ORDER BY rowid");
  EXPECT_EQ(std::count(logRows.begin(), logRows.end(), "同期成功"), 1) << Joined(logRows);
  EXPECT_EQ(ct::QueryOne(ct::KabukaPath(), handOverCount.c_str()), std::to_string(3 * kDays));
  const char* rowsSql = "SELECT code, date, open, high, low, close, volume FROM %s ORDER BY code, date";
  char handOverSql[128], chartSql[160];
  snprintf(handOverSql, sizeof(handOverSql), rowsSql, "sync_kabukadb");
  snprintf(chartSql, sizeof(chartSql), rowsSql, "kabukadb WHERE code IN ('1301','1302','1303')");
  const std::vector<std::string> handedOver = cr::Query(ct::KabukaPath(), handOverSql);
  ASSERT_EQ(handedOver.size(), (size_t)(3 * kDays));
  EXPECT_EQ(handedOver.back(), "1303|" + LocalDate(-1) + "|1610.0|1625.0|1595.0|1618.0|9999") << Joined(handedOver);

  // The day goes on: the quote source has today's bar now.
  std::string withToday =
      HistoryTable({"1301.T", "1302.T", "1303.T"}) + "1301.T," + today + ",1010,1060,990,1050,4321\n";
  cr::WriteAll(table, withToday);
  const int runsBefore = (int)RecordedRuns(record).size();

  cr::ChartProcess chart;
  ASSERT_TRUE(chart.Start(program.path()));
  HWND main = chart.WaitShown();
  ASSERT_NE(main, nullptr);

  // (a) the hand-over rows are the chart's own now, and its log says so.
  EXPECT_EQ(cr::Query(cr::DataRoot() + "\\data\\kabukadb\\kabuka.db", chartSql), handedOver);
  std::string chartLog = cr::ReadAll(cr::DataRoot() + "\\log\\log.txt");
  EXPECT_NE(chartLog.find("同期成功"), std::string::npos) << chartLog;
  EXPECT_EQ(chartLog.find("同期失敗"), std::string::npos) << chartLog;

  // (b) the first code's chart has today's bar without a price: the chart asks the collector,
  // whose quote program is started for that code with the word today...
  std::vector<std::string> runs;
  ASSERT_TRUE(PumpUntil(
      [&] {
        runs = RecordedRuns(record);
        return (int)runs.size() > runsBefore;
      },
      20000));
  ASSERT_EQ(runs.size(), (size_t)runsBefore + 1) << Joined(runs);
  const std::string todayRun = runs.back();
  EXPECT_TRUE(todayRun.size() > 13 && todayRun.substr(todayRun.size() - 13) == " 1301.T today") << todayRun;
  // ...and while that program still waits, the chart shows the stored days only.
  PumpMessages(500);
  HWND canvas = DailyCanvas(main);
  ASSERT_NE(canvas, nullptr);
  RECT area;
  GetWindowRect(canvas, &area);
  std::vector<int> before = CandleColumns(Capture(area));
  int storedRight = RightmostCandle(before);
  ASSERT_GE(storedRight, 0) << "no candles drawn";
  // Today's price arrives: a new candle right of the newest stored day.
  std::vector<int> after;
  bool todayDrawn = PumpUntil(
      [&] {
        after = CandleColumns(Capture(area));
        return RightmostCandle(after) > storedRight;
      },
      20000);
  EXPECT_TRUE(todayDrawn) << "no candle for today right of column " << storedRight;
  int changed = 0;
  for (int x = 0; x <= storedRight && todayDrawn; ++x) changed += (after[x] > 0) != (before[x] > 0);
  EXPECT_EQ(changed, 0) << "the stored days' candles changed";

  // The merged chart stays on the screen when a screenshot is asked for.
  HoldForScreenshot();

  // (c) both close cleanly: the chart at once, the collector after its confirmation.
  EXPECT_TRUE(chart.Close(main));
  PostMessageA(collectorMain, WM_SYSCOMMAND, SC_CLOSE, 0);
  HWND box = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (box = ct::FindBox(collector.Id(), "確認")) != nullptr; }, 20000));
  PostMessageA(box, WM_COMMAND, IDYES, 0);
  ASSERT_TRUE(collector.WaitEnd(40000));
  EXPECT_EQ(collector.ExitCode(), 0u);
  EXPECT_NE(ct::QueryOne(ct::LogDbPath(), "SELECT count(*) FROM logtb WHERE naiyo = '****** dunmorrow_end ******'"),
            "0");
  for (const char* exe : {"dunmorrow.exe", "quillmarket.exe", "getquotes_a.exe", "getquotes_b.exe"}) {
    EXPECT_EQ(ct::RunningCopies(exe), 0) << exe << " left running";
  }
}

// An update during the session stores today's bar as it stands; the next update fetches the
// day again with its final values, and the chart program's next start replaces its copy.
TEST(EndToEnd, ADayUpdatedDuringTheSessionReachesTheChartWithItsFinalValuesAfterTheNextUpdate) {
  ct::CollectorLock collectorLock;
  cr::ChartLock chartLock;
  cr::ProgramFolder program;
  ASSERT_TRUE(program.ok());
  cr::FolderAside collectorAside(ct::CollectorFolder());
  cr::FolderAside chartAside(cr::DataRoot());
  ScopedTempDir work("endtoend_final");
  const std::string table = work.File("quotes.csv");
  const std::string today = LocalDate(0);
  ct::WriteCodeList(1301, 3);
  const std::string history = HistoryTable({"1301.T", "1302.T", "1303.T"});
  cr::WriteAll(table, history + "1301.T," + today + ",1010,1060,990,1050,4321\n");

  ct::CollectorProcess collector;
  {
    ScopedEnv tableEnv("GETQUOTES_TABLE", table);
    ASSERT_TRUE(collector.Start());
  }
  HWND collectorMain = ct::WaitReady(&collector);
  ASSERT_NE(collectorMain, nullptr);
  auto chartStart = [&] {
    cr::ChartProcess chart;
    ASSERT_TRUE(chart.Start(program.path()));
    HWND main = chart.WaitShown(60000);
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(chart.Close(main));
  };
  chartStart();
  ASSERT_TRUE(cr::Exists(cr::DataRoot() + "\\data\\kabukadb\\kabuka.db"));

  PostMessageA(collectorMain, WM_USER, 712, WM_LBUTTONDOWN);
  ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(collectorMain) != FALSE; }, 10000));
  HWND panel = ct::FindChildOfClass(collectorMain, "mainpanel");
  ASSERT_NE(panel, nullptr);
  const char* handedOverSql = "SELECT count(*) FROM logtb WHERE naiyo = '同期成功'";
  auto update = [&](int handOvers) { return UpdateUntil(panel, handedOverSql, handOvers); };
  const std::string chartDb = cr::DataRoot() + "\\data\\kabukadb\\kabuka.db";
  const std::string todaySql =
      "SELECT open, high, low, close, volume FROM kabukadb WHERE code = '1301' AND date = '" + today + "'";

  // 11:00: the session so far.
  ASSERT_TRUE(update(1)) << ct::LogPaneText(collectorMain);
  chartStart();
  EXPECT_EQ(cr::Query(chartDb, todaySql.c_str()), std::vector<std::string>{"1010.0|1060.0|990.0|1050.0|4321"});

  // After the close: the day's final values, fetched by the next update.
  cr::WriteAll(table, history + "1301.T," + today + ",1010,1100,980,1090,9876\n");
  ASSERT_TRUE(update(2)) << ct::LogPaneText(collectorMain);
  EXPECT_EQ(ct::QueryOne(ct::KabukaPath(),
                         ("SELECT close FROM kabukadb WHERE code = '1301' AND date = '" + today + "'").c_str()),
            "1090.0");
  chartStart();
  EXPECT_EQ(cr::Query(chartDb, todaySql.c_str()), std::vector<std::string>{"1010.0|1100.0|980.0|1090.0|9876"});
  // The days before stay as they were handed over.
  EXPECT_EQ(cr::Query(chartDb, "SELECT count(*) FROM kabukadb WHERE code IN ('1301','1302','1303')"),
            std::vector<std::string>{std::to_string(3 * kDays + 1)});

  PostMessageA(collectorMain, WM_SYSCOMMAND, SC_CLOSE, 0);
  HWND box = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (box = ct::FindBox(collector.Id(), "確認")) != nullptr; }, 20000));
  PostMessageA(box, WM_COMMAND, IDYES, 0);
  ASSERT_TRUE(collector.WaitEnd(40000));
}

// A chart registration keeps its group of files in one open transaction on the chart's price
// database (here held by the test as the registration holds it, with the chart's wait). An
// update meanwhile hands its rows over all the same and the group still commits; an update
// that meets the database locked by a commit under way says in its pane that the hand-over
// failed, and the next update hands the rows over.
TEST(EndToEnd, TheUpdateHandsOverBesideAChartRegistrationAndSaysWhenItCannot) {
  ct::CollectorLock collectorLock;
  cr::ChartLock chartLock;
  cr::FolderAside collectorAside(ct::CollectorFolder());
  cr::FolderAside chartAside(cr::DataRoot());
  ScopedTempDir work("endtoend_registration");
  const std::string table = work.File("quotes.csv");
  ct::WriteCodeList(1301, 3);
  cr::WriteAll(table, HistoryTable({"1301.T", "1302.T", "1303.T"}));
  const std::string chartDb = cr::DataRoot() + "\\data\\kabukadb\\kabuka.db";
  cr::MakeFolders(cr::DataRoot() + "\\data\\kabukadb");
  ASSERT_TRUE(cr::Exec(chartDb, kChartKabukadbSql));

  ct::CollectorProcess collector;
  {
    ScopedEnv tableEnv("GETQUOTES_TABLE", table);
    ASSERT_TRUE(collector.Start());
  }
  HWND collectorMain = ct::WaitReady(&collector);
  ASSERT_NE(collectorMain, nullptr);
  PostMessageA(collectorMain, WM_USER, 712, WM_LBUTTONDOWN);
  ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(collectorMain) != FALSE; }, 10000));
  HWND panel = ct::FindChildOfClass(collectorMain, "mainpanel");
  ASSERT_NE(panel, nullptr);

  sqlite3* registration = nullptr;
  ASSERT_EQ(sqlite3_open(VoSjisToUtf8(chartDb.c_str()).c_str(), &registration), SQLITE_OK);
  sqlite3_busy_timeout(registration, 5000);
  const char* handOversSql = "SELECT count(*) FROM logtb WHERE naiyo = '同期成功' OR naiyo LIKE '同期失敗%'";
  int runs = 0;
  auto update = [&] { return UpdateUntil(panel, handOversSql, ++runs); };
  const std::string handOverCount = "SELECT count(*) FROM sync_kabukadb";
  const std::string failed = "Quillmarketとの差分テーブル作成失敗";
  for (const ChartDbHold& c : kChartDbHolds) {
    ASSERT_TRUE(cr::Exec(ct::KabukaPath(), "DELETE FROM sync_kabukadb;")) << c.id;
    ASSERT_EQ(sqlite3_exec(registration, c.sql, nullptr, nullptr, nullptr), SQLITE_OK) << c.id;
    ASSERT_TRUE(update()) << c.id << "\n" << ct::LogPaneText(collectorMain);
    std::string log = ct::LogPaneText(collectorMain);
    EXPECT_EQ(sqlite3_exec(registration, "COMMIT;", nullptr, nullptr, nullptr), SQLITE_OK)
        << c.id << ": the registration failed: " << sqlite3_errmsg(registration);
    EXPECT_EQ(log.find(failed) != std::string::npos, !c.handedOver) << c.id << "\n" << log;
    EXPECT_EQ(ct::QueryOne(ct::KabukaPath(), handOverCount.c_str()), c.handedOver ? std::to_string(3 * kDays) : "0")
        << c.id;
    if (c.handedOver) continue;
    // The collector's word stays on the screen when a screenshot is asked for.
    HoldForScreenshot();
    ASSERT_TRUE(update()) << c.id << " (the next update)";
    EXPECT_EQ(ct::LogPaneText(collectorMain).find(failed), std::string::npos) << c.id;
    EXPECT_EQ(ct::QueryOne(ct::KabukaPath(), handOverCount.c_str()), std::to_string(3 * kDays)) << c.id;
  }
  sqlite3_close(registration);

  PostMessageA(collectorMain, WM_SYSCOMMAND, SC_CLOSE, 0);
  HWND box = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (box = ct::FindBox(collector.Id(), "確認")) != nullptr; }, 20000));
  PostMessageA(box, WM_COMMAND, IDYES, 0);
  ASSERT_TRUE(collector.WaitEnd(40000));
}

}  // namespace EndToEnd_test
