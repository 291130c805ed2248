// The run command's road, end to end, in the run command's own environment: the "demo" fixture
// starts the stand-in data server on the made-up market, the KABU+ stand-in and the cupsd, and
// writes both programs' configuration files beside a copy of the programs, with the functions
// scripts/run.sh calls; the entry's slot has run.sh's display (a compositing manager beside the
// Xvfb) and its prefix the printers and the CA run.sh gives its own. The collector starts and
// fetches the reference files; the chart program starts beside it; a real click on "更新"
// fills the collector's prices and its hand-over table; the chart program started again merges
// the rows, opens the first code with its candles and takes today's price over the pipe. The
// pages a person opens with the pointer (分析 and 色 from the palette, the registration page
// from the data import tab) show on the screen where they open, as the X server composes it.
// The KABU+ download with the run command's account fetches the service's files of the last
// year, although the collector handed over every day: the price table holds no day of the
// service's own code "0001" yet. Registering them gives the indices' and the codes' rows, and
// today's agrees with the collector's prices. The print tab's print button prints to the
// default printer, the run command's PDF queue, every page the tab counts.
#include "base/VoCompat.h"
#include "ChartPixels.h"
#include "ChartProgramRig.h"
#include "CollectorProgram.h"
#include "FixtureState.h"
#include "KabuPlusPeer.h"
#include "PrintPeers.h"
#include "PrintTabRig.h"
#include "XScreen.h"
#include "XStacking.h"
#include "workspace/ChartCommands.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace RunCommandInput_test {

namespace ct = collector_test;
namespace cr = chart_rig;
using namespace chart_pixels;
using program_rig::HoldForScreenshot;

namespace {
const char kSummary[] = "==== 更新結果 ====";

std::vector<std::string> Lines(const std::string& path) {
  std::vector<std::string> lines;
  std::string text = cr::ReadAll(path);
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  size_t start = 0;
  for (size_t at; (at = line.find(',', start)) != std::string::npos; start = at + 1) {
    cells.push_back(line.substr(start, at - start));
  }
  cells.push_back(line.substr(start));
  return cells;
}

std::string Today() {
  time_t t = time(nullptr);
  char text[16];
  strftime(text, sizeof(text), "%Y-%m-%d", localtime(&t));
  return text;
}

// The day after the same date a year before today ("yyyy-mm-dd"): a first download fetches the
// market days after it.
std::string YearBack(const std::string& today) {
  tm t = {};
  t.tm_year = atoi(today.substr(0, 4).c_str()) - 1 - 1900;
  t.tm_mon = atoi(today.substr(5, 2).c_str()) - 1;
  t.tm_mday = atoi(today.substr(8, 2).c_str()) + 1;
  t.tm_hour = 12;
  t.tm_isdst = -1;
  mktime(&t);
  char text[16];
  strftime(text, sizeof(text), "%Y-%m-%d", &t);
  return text;
}

std::string Joined(const std::vector<std::string>& rows) {
  std::string all;
  for (const std::string& row : rows) all += row + "\n";
  return all;
}

bool Has(const std::vector<std::string>& rows, const std::string& row) {
  return std::find(rows.begin(), rows.end(), row) != rows.end();
}

// The process's side dialog once open and at rest: shown wider than its waiting width, its
// rectangle unchanged for half a second (it slides in). Null after the time.
HWND SideDialogAtRest(DWORD pid, RECT* rect) {
  HWND dialog = nullptr;
  RECT last = {0, 0, 0, 0};
  DWORD since = GetTickCount();
  bool rest = PumpUntil(
      [&] {
        dialog = nullptr;
        for (HWND d : program_rig::Visible(nullptr, pid, "PropertyDialog")) {
          RECT r;
          GetWindowRect(d, &r);
          if (r.right - r.left > 100) dialog = d;
        }
        if (dialog == nullptr) return false;
        RECT r;
        GetWindowRect(dialog, &r);
        if (!EqualRect(&r, &last)) {
          last = r;
          since = GetTickCount();
          return false;
        }
        return GetTickCount() - since > 500;
      },
      15000);
  *rect = last;
  return rest ? dialog : nullptr;
}

// What the person sees where the side dialog opened: the X server's picture of the whole screen
// shows, over at least 95% of the dialog's rectangle, the dialog's own picture (which the
// compositing manager keeps whatever covers it); and so it does over 95% of the pixels where
// the page differs from what the screen showed there before it opened (the chart's white ground
// and the page's are alike: the chart alone matched about two thirds of a page).
void ExpectSeenWhereItOpened(HWND dialog, const RECT& r, const XPicture& before, const char* name) {
  ASSERT_FALSE(before.empty()) << name << ": no picture of the screen before";
  auto alike = [](COLORREF a, COLORREF b) {
    return abs(GetRValue(a) - GetRValue(b)) <= 8 && abs(GetGValue(a) - GetGValue(b)) <= 8 &&
           abs(GetBValue(a) - GetBValue(b)) <= 8;
  };
  // The pixels where the page differs from what was there, and how many of them the screen shows.
  auto count = [&](const XPicture& own, const XPicture& screen, long* differing, long* differingShown) {
    *differing = *differingShown = 0;
    for (int y = r.top; y < r.bottom && y < before.height; ++y) {
      for (int x = r.left; x < r.right && x < before.width; ++x) {
        const int ox = x - r.left, oy = y - r.top;
        if (x < 0 || y < 0 || ox >= own.width || oy >= own.height) continue;
        if (alike(own.At(ox, oy), before.At(x, y))) continue;
        ++*differing;
        if (!screen.empty() && y < screen.height && x < screen.width && alike(own.At(ox, oy), screen.At(x, y)))
          ++*differingShown;
      }
    }
  };
  // Under load the page's first paint may come some seconds after the dialog is at rest: until
  // then its own picture is a blank ground like the list it covers.
  XPicture own;
  long differing = 0, differingShown = 0;
  for (DWORD waited = 0;; waited += 300) {
    own = VoXPicture(VoXWindowOf(dialog));
    ASSERT_FALSE(own.empty()) << name << ": no picture of the dialog's own window";
    count(own, XPicture(), &differing, &differingShown);
    if (differing > 1000 || waited >= 15000) break;
    PumpMessages(300);
  }
  ASSERT_GT(differing, 1000) << name << ": the page looks like what was there before";
  PumpMessages(300);
  XPicture screen = VoXPicture(0, name);
  ASSERT_FALSE(screen.empty()) << name << ": no picture of the screen";
  count(own, screen, &differing, &differingShown);
  const double shown = VoXShareAlike(screen, r, own);
  const double already = VoXShareAlike(before, r, own);
  EXPECT_GE(shown, 0.95) << name << ": " << shown * 100 << "% of the page's rectangle shows the page (" << already * 100
                         << "% before it opened)";
  EXPECT_GE((double)differingShown / differing, 0.95)
      << name << ": " << differingShown << " of the " << differing << " pixels where the page differs show it";
}

// The point of the chart window's palette (the strip of tool buttons at its left) at (x, y) of
// the strip; x -1 when no strip shows.
POINT PalettePoint(HWND main, DWORD pid, int x, int y) {
  HWND strip = nullptr;
  RECT best = {0, 0, 0, 0};
  for (HWND area : program_rig::Visible(main, pid, "VoCanpusPanelXArea")) {
    RECT r;
    GetWindowRect(area, &r);
    if (r.right - r.left < 25 || r.right - r.left > 40 || r.bottom - r.top < 560) continue;
    if (strip == nullptr || r.left < best.left) {
      strip = area;
      best = r;
    }
  }
  if (strip == nullptr) return {-1, -1};
  POINT p = {x, y};
  ClientToScreen(strip, &p);
  return p;
}

// The side page a click at the point opens, seen on the screen where it opened; closed again
// (as its back button closes it).
void OpenSeenAndClose(HWND mainPanel, DWORD pid, POINT click, const char* name) {
  SCOPED_TRACE(name);
  ASSERT_GE(click.x, 0) << "nothing to click";
  XPicture before = VoXPicture(0);
  program_rig::PersonClick(click);
  program_rig::MoveTo({GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) - 4});
  RECT r;
  HWND dialog = SideDialogAtRest(pid, &r);
  ASSERT_NE(dialog, nullptr) << "the side dialog did not open";
  // The dimmer's fade and the page's first paint.
  PumpMessages(800);
  ExpectSeenWhereItOpened(dialog, r, before, name);
  PostMessageA(mainPanel, WM_COMMAND, chart_cmd::kCloseSide, 0);
  EXPECT_TRUE(PumpUntil(
      [&] {
        GetWindowRect(dialog, &r);
        return r.right - r.left < 100;
      },
      10000))
      << "the side dialog did not close";
  PumpMessages(500);
}

// The point of the data import tab's button at row (0: "データを登録", 1: "以前のデータに復元"):
// the buttons stand 160 pixels left of the file panel's right edge, 140 wide, 50 high and 20
// apart, under the panel's 25-pixel section label.
POINT ImportButtonPoint(HWND main, DWORD pid, int row) {
  HWND panel = program_rig::FirstVisible(main, pid, "CsvFilePanel");
  if (panel == nullptr) return {-1, -1};
  RECT c;
  GetClientRect(panel, &c);
  POINT p = {c.right - 160 + 70, 10 + 25 + 10 + row * 70 + 25};
  ClientToScreen(panel, &p);
  return p;
}
}  // namespace

TEST(RunCommandInput, TheCollectorUpdatesAndTheChartProgramShowsCandlesAndTodaysPrice) {
  FixtureState state;
  ASSERT_TRUE(state.Load("demo")) << state.error();
  const std::string bin = WinePath(state.Get("bin"));
  const std::string served = WinePath(state.Get("market")) + "\\root";
  ct::CollectorLock collectorLock;
  cr::ChartLock chartLock;
  cr::FolderAside collectorAside(ct::CollectorFolder());
  cr::FolderAside chartAside(cr::DataRoot());
  ScopedTempDir work("runcommand");
  const std::string record = work.File("record.txt");
  const std::string today = Today();
  POINT restore;
  GetCursorPos(&restore);

  // The quote programs as the run command sets them; their answers come after 2.5 s, so that
  // the chart is seen before today's price reaches it.
  ct::CollectorProcess collector;
  {
    ScopedEnv table("GETQUOTES_TABLE", state.Get("quote_table"));
    ScopedEnv live("GETQUOTES_LIVE", "1");
    ScopedEnv pace("GETQUOTES_MODE", "sleep:2500");
    ScopedEnv recordEnv("GETQUOTES_RECORD", record);
    ASSERT_TRUE(collector.Start(bin));
  }
  HWND collectorMain = ct::WaitReady(&collector);
  ASSERT_NE(collectorMain, nullptr);

  // (a) The start logged in, fetched the reference files and imported them.
  const std::vector<std::string> startLog = cr::Query(ct::LogDbPath(), "SELECT naiyo FROM logtb ORDER BY rowid");
  for (const char* remote : {"/marketday", "/others/bunkatsudata.csv", "/others/yahoocode.csv"}) {
    EXPECT_TRUE(Has(startLog, std::string("データサーバーから取得しました: ") + remote)) << Joined(startLog);
  }
  // The code list the start fetched is the one it read: nothing is said of a list not taken.
  EXPECT_EQ(Joined(startLog).find("銘柄コードのCSVファイル"), std::string::npos) << Joined(startLog);
  const std::vector<std::string> marketDays = Lines(served + "\\marketday\\marketday_jpn.csv");
  const std::vector<std::string> codes = Lines(served + "\\others\\yahoocode.csv");
  const std::vector<std::string> splits = Lines(served + "\\others\\bunkatsudata.csv");
  ASSERT_GT(codes.size(), 30u);
  EXPECT_EQ(ct::QueryOne(ct::KabukaPath(), "SELECT count(*) FROM marketday_jpn"), std::to_string(marketDays.size()));
  EXPECT_EQ(ct::QueryOne(ct::KabukaPath(), "SELECT count(*) FROM stockinfo"), std::to_string(codes.size()));
  EXPECT_EQ(ct::QueryOne(ct::KabukaPath(), "SELECT count(*) FROM splitdb"), std::to_string(splits.size()));

  // The chart program beside it, as the run command starts both: it logs in to the same server
  // and takes the code list from it.
  {
    cr::ChartProcess first;
    ASSERT_TRUE(first.Start(bin));
    HWND main = first.WaitShown();
    ASSERT_NE(main, nullptr) << cr::ReadAll(cr::DataRoot() + "\\log\\log.txt");
    // The log's text file is written at exit: the log database has the lines now.
    const std::vector<std::string> chartLog = cr::Query(cr::DataRoot() + "\\log\\log.vofc", "SELECT naiyo FROM logtb");
    EXPECT_TRUE(Has(chartLog, "サーバー接続完了_/marketday")) << Joined(chartLog);
    EXPECT_EQ(cr::ReadAll(cr::DataRoot() + "\\others\\yahoocode.csv"), cr::ReadAll(served + "\\others\\yahoocode.csv"));
    EXPECT_EQ(Joined(chartLog).find("銘柄コードのCSVファイル"), std::string::npos) << Joined(chartLog);

    // (b) The tray icon shows the collector; a real click on "更新" runs the update.
    PostMessageA(collectorMain, WM_USER, 712, WM_LBUTTONDOWN);
    ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(collectorMain) != FALSE; }, 10000));
    SetWindowPos(collectorMain, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    PumpMessages(500);
    HWND head = ct::FindChildOfClass(collectorMain, "HomeHeadPanel");
    ASSERT_NE(head, nullptr);
    // "更新" is the tool bar's first button, at (7, 6) and 25 pixels square.
    POINT button = {7 + 12, 6 + 12};
    ClientToScreen(head, &button);
    ASSERT_TRUE(program_rig::OwnedBy(button, collector.Id())) << "another window covers the tool bar";
    program_rig::ClickAt(button);
    bool updated = PumpUntil(
        [&] {
          return ct::LogPaneText(collectorMain).find(kSummary) != std::string::npos &&
                 !ct::FileThere(ct::BusyMarkerPath()) &&
                 ct::QueryOne(ct::LogDbPath(), "SELECT count(*) FROM logtb WHERE naiyo = 'データの更新終了'") != "0";
        },
        180000);
    SetCursorPos(restore.x, restore.y);
    std::string log = ct::LogPaneText(collectorMain);
    ASSERT_TRUE(updated) << log;
    const std::string counts = "全体件数: " + std::to_string(codes.size()) +
                               "\r\n成功件数: " + std::to_string(codes.size()) + "\r\n失敗件数: 0\r\n未取得件数: 0\r\n";
    EXPECT_NE(log.find(counts), std::string::npos) << log;
    HoldForScreenshot();
    EXPECT_TRUE(first.Close(main)) << "the chart program's first run";
  }
  EXPECT_EQ(ct::QueryOne(ct::LogDbPath(), "SELECT count(*) FROM logtb WHERE naiyo = '同期成功'"), "1");

  // (c) The collector stores traded prices: the quote source's split-adjusted history times
  // the ratio of every later split; the days of a suspension are placeholders without prices.
  std::map<std::string, std::string> adjustedClose;  // "symbol|date" -> close of the price table
  for (const std::string& line : Lines(WinePath(state.Get("market")) + "\\quotes.csv")) {
    std::vector<std::string> c = Cells(line);
    if (c.size() >= 7 && c[1] < today) adjustedClose[c[0] + "|" + c[1]] = c[5];
  }
  for (const std::string& line : splits) {
    std::vector<std::string> s = Cells(line);
    ASSERT_EQ(s.size(), 3u) << line;
    const std::string& code = s[1];
    if (code != "1301") continue;
    char sql[256];
    snprintf(sql, sizeof(sql),
             "SELECT date || '|' || close FROM kabukadb WHERE code = '%s' AND close IS NOT NULL AND date < '%s' "
             "ORDER BY date DESC LIMIT 1",
             code.c_str(), s[0].c_str());
    std::string before = ct::QueryOne(ct::KabukaPath(), sql);
    snprintf(sql, sizeof(sql), "SELECT close FROM kabukadb WHERE code = '%s' AND date = '%s'", code.c_str(),
             s[0].c_str());
    std::string on = ct::QueryOne(ct::KabukaPath(), sql);
    ASSERT_NE(before.find('|'), std::string::npos) << line;
    std::string beforeDate = before.substr(0, before.find('|'));
    double beforeClose = atof(before.substr(before.find('|') + 1).c_str());
    // Later splits than this one scale both days alike; their ratio cancels in the comparison.
    double quotedBefore = atof(adjustedClose[code + ".T|" + beforeDate].c_str());
    double quotedOn = atof(adjustedClose[code + ".T|" + s[0]].c_str());
    ASSERT_GT(quotedBefore, 0) << beforeDate;
    ASSERT_GT(quotedOn, 0) << s[0];
    EXPECT_NEAR(beforeClose / atof(on.c_str()), quotedBefore / quotedOn * atof(s[2].c_str()), 0.01) << line;
  }
  EXPECT_NE(ct::QueryOne(ct::KabukaPath(),
                         "SELECT count(*) FROM kabukadb WHERE code = '1812' AND close IS NULL AND "
                         "date > (SELECT min(date) FROM kabukadb WHERE code = '1812')"),
            "0")
      << "the suspension's days";
  const std::string handedOver = ct::QueryOne(ct::KabukaPath(), "SELECT count(*) FROM sync_kabukadb");
  EXPECT_GT(atoi(handedOver.c_str()), 1000);

  // The run command's KABU+ account, as the user keeps it on the settings page (a password
  // without the protection mark is taken as it stands).
  ASSERT_TRUE(program_rig::WriteSetteiRows(
      cr::DataRoot() + "\\settei.db",
      {{"kabuplusid", state.Get("kabuplus_user")}, {"kabupluspw", state.Get("kabuplus_password")}}));

  // (d) The chart program started again (the run command started a second time) merges the
  // hand-over and opens the first code.
  cr::ChartProcess chart;
  ASSERT_TRUE(chart.Start(bin));
  HWND main = chart.WaitShown();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(cr::Query(cr::DataRoot() + "\\data\\kabukadb\\kabuka.db", "SELECT count(*) FROM kabukadb"),
            std::vector<std::string>{handedOver});
  const std::vector<std::string> chartLog = cr::Query(cr::DataRoot() + "\\log\\log.vofc", "SELECT naiyo FROM logtb");
  EXPECT_TRUE(Has(chartLog, "同期成功")) << Joined(chartLog);

  // (e) Its daily chart shows the stored days' candles; today's price arrives over the pipe from
  // the collector, whose quote program is asked for the first code, and adds today's candle
  // right of them.
  ASSERT_TRUE(PumpUntil([&] { return ct::ReadFileText(record).find(" 1301.T today") != std::string::npos; }, 30000))
      << ct::ReadFileText(record);
  PumpMessages(500);
  HWND canvas = DailyCanvas(main);
  ASSERT_NE(canvas, nullptr);
  RECT area;
  GetWindowRect(canvas, &area);
  std::vector<int> before = CandleColumns(Capture(area));
  int storedRight = RightmostCandle(before);
  ASSERT_GE(storedRight, 0) << "no candles drawn";
  EXPECT_GT(std::count_if(before.begin(), before.end(), [](int n) { return n > 0; }), 100) << "a year of candles";
  std::vector<int> after;
  bool todayDrawn = PumpUntil(
      [&] {
        after = CandleColumns(Capture(area));
        return RightmostCandle(after) > storedRight;
      },
      20000);
  EXPECT_TRUE(todayDrawn) << "no candle for today right of column " << storedRight;

  HoldForScreenshot();

  // (f) 分析 and 色 from the palette, with the pointer: each page shows where it opens.
  HWND mainPanel = FindWindowExA(main, nullptr, "maintpanel", nullptr);
  ASSERT_NE(mainPanel, nullptr);
  OpenSeenAndClose(mainPanel, chart.Id(), PalettePoint(main, chart.Id(), 4 + 12, 500 + 12), "run_analysis_page");
  OpenSeenAndClose(mainPanel, chart.Id(), PalettePoint(main, chart.Id(), 4 + 12, 530 + 12), "run_colour_page");

  // (g) 株価ダウンロード with the run command's account while the price table lacks only today
  // of the collector's codes but holds no row of the service's own code: the market days of the
  // last year, each one's file in the registration folder.
  KabuPlusPeer kabuplus("demo", "kabuplus_");
  ASSERT_TRUE(kabuplus.Ready()) << kabuplus.Error();
  const std::string user = state.Get("kabuplus_user");
  const std::string stamp = today.substr(0, 4) + today.substr(5, 2) + today.substr(8, 2);
  const std::string todayFile = cr::DataRoot() + "\\tmp\\createcsv\\japan-all-stock-prices_" + stamp + ".csv";
  EXPECT_EQ(cr::Query(cr::DataRoot() + "\\data\\kabukadb\\kabuka.db",
                      ("SELECT count(*) FROM kabukadb WHERE date >= '" + today + "'").c_str()),
            std::vector<std::string>{"0"});
  // The data import tab, clicked as the user opens it; its layout is what the registration reads.
  HWND importTab = nullptr;
  for (HWND tab : program_rig::WindowsOf(chart.Id(), "votabx", main)) {
    char text[32] = "";
    GetWindowTextA(tab, text, sizeof text);
    if (std::string(text) == "データ取込") importTab = tab;
  }
  ASSERT_NE(importTab, nullptr);
  RECT tabRect;
  GetWindowRect(importTab, &tabRect);
  // A click that comes while a hover loop of the window under the pointer holds the capture goes
  // there: a person clicks once more.
  bool importShown = false;
  for (int click = 0; click < 3 && !importShown; ++click) {
    program_rig::PersonClick({(tabRect.left + tabRect.right) / 2, (tabRect.top + tabRect.bottom) / 2});
    importShown =
        PumpUntil([&] { return program_rig::FirstVisible(main, chart.Id(), "CsvFilePanel") != nullptr; }, 5000);
  }
  SetCursorPos(restore.x, restore.y);
  EXPECT_TRUE(importShown) << "the data import tab shows";
  PumpMessages(1500);
  VoXPicture(0, "run_import_tab");
  // The account's requests before this download (a repeated run of the entry made some).
  const size_t earlier = kabuplus.Paths(user).size();
  PostMessageA(mainPanel, WM_COMMAND, chart_cmd::kDailyDownload, 0);
  ASSERT_TRUE(PumpUntil([&] { return cr::Exists(todayFile); }, 240000)) << "today's file";
  PumpMessages(2000);
  const std::string yearBack = YearBack(today);
  std::vector<std::string> yearOfDays;
  for (const std::string& line : marketDays) {
    const std::string d = Cells(line)[0];
    if (d > yearBack && d <= today) {
      yearOfDays.push_back("/kabu.plus/csv/japan-all-stock-prices/daily/japan-all-stock-prices_" + d.substr(0, 4) +
                           d.substr(5, 2) + d.substr(8, 2) + ".csv");
    }
  }
  ASSERT_GT(yearOfDays.size(), 200u);
  const std::vector<std::string> paths = kabuplus.Paths(user);
  EXPECT_EQ(std::vector<std::string>(paths.begin() + std::min(earlier, paths.size()), paths.end()), yearOfDays);

  // (h) "データを登録" with the pointer opens the registration page with today's file, and
  // "以前のデータに復元" the restore page, each on the screen where it opens. Registered (the
  // registration page's 登録 sends this to the main panel), the file's 1301 holds the
  // collector's price for today, and its previous close the collector's stored one.
  OpenSeenAndClose(mainPanel, chart.Id(), ImportButtonPoint(main, chart.Id(), 0), "run_registration_page");
  OpenSeenAndClose(mainPanel, chart.Id(), ImportButtonPoint(main, chart.Id(), 1), "run_restore_page");
  PostMessageA(mainPanel, WM_COMMAND, chart_cmd::kTouroku, 0);
  const std::string chartDb = cr::DataRoot() + "\\data\\kabukadb\\kabuka.db";
  const std::string todaysClose = "SELECT close FROM kabukadb WHERE code = '1301' AND date = '" + today + "'";
  // Every row of today's file is registered, the indices' too, which nothing else puts into the
  // price table (a row of today without prices may come first: today's price as the chart
  // keeps it), and every file's day of the service's own code.
  const std::string fileText = cr::ReadAll(todayFile);
  const std::string fileRows = std::to_string(Lines(todayFile).size() - 1);
  const std::string todaysRows = "SELECT count(*) FROM kabukadb WHERE date = '" + today + "' AND close > 0";
  std::vector<std::string> count;
  ASSERT_TRUE(PumpUntil(
      [&] {
        count = cr::Query(chartDb, todaysRows.c_str());
        return count == std::vector<std::string>{fileRows};
      },
      240000))
      << "today's rows registered: " << Joined(count) << " of " << fileRows;
  EXPECT_TRUE(PumpUntil(
      [&] {
        return cr::Query(chartDb, "SELECT count(*) FROM kabukadb WHERE code = '0001' AND close > 0") ==
               std::vector<std::string>{std::to_string(yearOfDays.size())};
      },
      240000))
      << "the service's own code of every day";
  EXPECT_EQ(cr::Query(chartDb, ("SELECT count(*) FROM kabukadb WHERE code = 'TPX' AND date = '" + today + "'").c_str()),
            std::vector<std::string>{"1"});
  const std::vector<std::string> registered = cr::Query(chartDb, todaysClose.c_str());
  ASSERT_EQ(registered.size(), 1u);
  std::string quoted;
  for (const std::string& line : Lines(WinePath(state.Get("market")) + "\\quotes.csv")) {
    std::vector<std::string> c = Cells(line);
    if (c.size() >= 7 && c[0] == "1301.T" && c[1] == today) quoted = c[5];
  }
  ASSERT_FALSE(quoted.empty());
  EXPECT_DOUBLE_EQ(atof(registered[0].c_str()), atof(quoted.c_str()));
  const std::vector<std::string> stored =
      cr::Query(chartDb, ("SELECT date || '|' || close FROM kabukadb WHERE code = '1301' AND date < '" + today +
                          "' AND close IS NOT NULL ORDER BY date DESC LIMIT 1")
                             .c_str());
  ASSERT_EQ(stored.size(), 1u);
  const size_t row = fileText.find("\r\n1301,");
  ASSERT_NE(row, std::string::npos);
  std::vector<std::string> fileCells = Cells(fileText.substr(row + 2, fileText.find("\r\n", row + 2) - row - 2));
  ASSERT_EQ(fileCells.size(), 14u);
  EXPECT_NEAR(atof(fileCells[8].c_str()), atof(stored[0].substr(stored[0].find('|') + 1).c_str()), 0.001)
      << "the file's previous close against the collector's " << stored[0];

  // (i) The print tab's print button, clicked: Wine's print dialog offers the run command's
  // default printer, its PDF queue; OK prints every page the tab counts into one PDF file.
  PrintPeers printer;
  ASSERT_TRUE(printer.Load("demo", "printer_")) << printer.error();
  HWND printTab = nullptr;
  for (HWND tab : program_rig::Visible(main, chart.Id(), "votabx")) {
    char text[32] = "";
    GetWindowTextA(tab, text, sizeof text);
    if (std::string(text) == "印刷") printTab = tab;
  }
  ASSERT_NE(printTab, nullptr);
  program_rig::PersonClick(print_tab_rig::Centre(printTab));
  program_rig::MoveTo({GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) - 4});
  print_tab_rig::PrintTab printTabParts;
  ASSERT_TRUE(PumpUntil([&] { return print_tab_rig::FindPrintTab(main, chart.Id(), &printTabParts); }, 20000))
      << "the print tab shows";
  PumpMessages(800);
  const int pages = print_tab_rig::PageCountOf(printTabParts, chart.Id());
  ASSERT_GE(pages, 1) << "the tab's page count";
  const std::vector<std::string> printedBefore = printer.Printed("");
  program_rig::PersonClick(print_tab_rig::Centre(printTabParts.button));
  HWND printDialog = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (printDialog = print_tab_rig::PrintDialogOf(chart.Id())) != nullptr; }, 20000))
      << "the print dialog opens";
  PumpMessages(500);
  VoXPicture(0, "run_print_dialog");
  EXPECT_EQ(print_tab_rig::ChosenPrinter(printDialog), printer.Queue()) << "the default printer";
  program_rig::PersonClick(print_tab_rig::Centre(GetDlgItem(printDialog, IDOK)));
  program_rig::MoveTo({GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) - 4});
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(printDialog); }, 10000)) << "OK closes the dialog";
  std::string printedName;
  ASSERT_TRUE(PumpUntil(
      [&] {
        for (const std::string& name : printer.Printed(""))
          if (!Has(printedBefore, name)) printedName = name;
        return !printedName.empty();
      },
      60000))
      << "no new PDF file in the queue's folder";
  const std::string pdf = printer.WaitPrinted(printedName);
  ASSERT_FALSE(pdf.empty()) << printer.error();
  EXPECT_EQ(printer.Pages(pdf), pages) << pdf;

  // (j) Both close cleanly: the chart at once, the collector after its confirmation.
  EXPECT_TRUE(chart.Close(main));
  PostMessageA(collectorMain, WM_SYSCOMMAND, SC_CLOSE, 0);
  HWND box = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (box = ct::FindBox(collector.Id(), "確認")) != nullptr; }, 20000));
  PostMessageA(box, WM_COMMAND, IDYES, 0);
  ASSERT_TRUE(collector.WaitEnd(40000));
  EXPECT_EQ(collector.ExitCode(), 0u);
}

}  // namespace RunCommandInput_test
