// The settings tab of the running chart program under the real pointer, as a new user meets it,
// with taps (one move and the click at once, as a quick hand or a pointer moved by keys makes
// them): from the tab "設定", which still holds the mouse, onto the page tree's row
// "KABU+設定情報", whose page opens; and from that row, where the tree's hover holds the mouse,
// onto the page's user ID box, which then takes the letters typed. The code-list page's 保存
// reads the code list again: the charts of codes with a split, shown again from ホーム, are those
// of a fresh start, older prices adjusted.
#include "base/VoCompat.h"
#include "ChartPixels.h"
#include "ChartProgramRig.h"
#include "ProgramWindows.h"
#include "ScreenShot.h"
#include "XScreen.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace ChartProgramSetteiInput_test {

using namespace chart_rig;
using program_rig::At;
using program_rig::Centre;
using program_rig::FirstVisible;
using program_rig::MoveTo;
using program_rig::PersonClick;
using program_rig::ShownTab;
using program_rig::TapAt;
using program_rig::Type;

namespace {

// The tree's rows, 25 pixels high from its top: "銘柄コード", "KABU+設定情報", "だんもろう".
const int kRowHeight = 25;
// The KABU+ page's user ID box in its drawing area: right of its 170-pixel label, which sits
// 10 pixels in and 10 under the section label (the page head: icon 64 high at 10, section
// label 10 under it, 25 high); 400 by 25.
const int kIdBoxLeft = 202;
const int kIdBoxTop = 121;

// What the window server keeps of the program's UI thread: its focus and capture.
GUITHREADINFO ThreadWindows(HWND main) {
  GUITHREADINFO info = {};
  info.cbSize = sizeof(info);
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(main, nullptr), &info)) {
    ZeroMemory(&info, sizeof(info));
  }
  return info;
}

// The settings tab shown and its page tree, from a press on the tab.
HWND OpenSetteiTab(HWND main, DWORD pid) {
  HWND tab = ShownTab(main, pid, "設定");
  if (tab == nullptr) return nullptr;
  PersonClick(Centre(tab));
  HWND tree = nullptr;
  PumpUntil([&] { return (tree = FirstVisible(main, pid, "votreexdataarea")) != nullptr; }, 10000);
  return tree;
}

// yyyy-mm-dd of the weekday at or before the day that many days before today.
std::string WeekdayBefore(int days) {
  SYSTEMTIME now;
  GetLocalTime(&now);
  FILETIME f;
  SystemTimeToFileTime(&now, &f);
  const ULONGLONG kDay = 864000000000ULL;
  ULONGLONG t = (((ULONGLONG)f.dwHighDateTime << 32) | f.dwLowDateTime) - days * kDay;
  for (;; t -= kDay) {
    FILETIME at = {(DWORD)t, (DWORD)(t >> 32)};
    SYSTEMTIME d;
    FileTimeToSystemTime(&at, &d);
    if (d.wDayOfWeek == 0 || d.wDayOfWeek == 6) continue;
    char text[16];
    snprintf(text, sizeof text, "%04d-%02d-%02d", d.wYear, d.wMonth, d.wDay);
    return text;
  }
}

// The code's stored days as traded around a two-for-one split on the date: the same candle
// every day on the new basis, twice its prices before. Adjusted, every bar is alike.
void TradeAroundSplit(const char* code, const std::string& date) {
  const std::string db = DataRoot() + "\\data\\kabukadb\\kabuka.db";
  const std::string sql =
      std::string("UPDATE kabukadb SET open = 1000, high = 1020, low = 990, close = 1010 WHERE code = '") + code +
      "'; UPDATE kabukadb SET open = open * 2, high = high * 2, low = low * 2, close = close * 2 "
      "WHERE code = '" +
      code + "' AND date < '" + date + "';";
  ASSERT_TRUE(Exec(db, sql.c_str())) << code;
}

// The chart shown (the drawing area under the middle of the window), with the pointer away from
// it, once two looks half a second apart agree and it draws candles.
chart_pixels::ScreenShot ShownChart(HWND main) {
  program_rig::MoveTo(At(main, 200, 12));
  chart_pixels::ScreenShot last;
  PumpUntil(
      [&] {
        PumpMessages(500);
        HWND canvas = chart_pixels::DailyCanvas(main);
        RECT r;
        if (canvas == nullptr || !GetWindowRect(canvas, &r)) return false;
        chart_pixels::ScreenShot now = chart_pixels::Capture(r);
        const bool settled = now.width == last.width && now.height == last.height && now.pixels == last.pixels &&
                             chart_pixels::RightmostCandle(chart_pixels::CandleColumns(now)) >= 0;
        last = now;
        return settled;
      },
      20000);
  return last;
}

// The distinct rows where the candle columns start and end: a chart of identical bars has at
// most two of each (a wick's column and a body's).
void CandleEdges(const chart_pixels::ScreenShot& shot, std::set<int>* tops, std::set<int>* bottoms) {
  for (int x = 0; x < shot.width; ++x) {
    int top = -1, bottom = -1;
    for (int y = 0; y < shot.height; ++y) {
      if (!chart_pixels::IsCandle(shot.At(x, y))) continue;
      if (top < 0) top = y;
      bottom = y;
    }
    if (top < 0) continue;
    tops->insert(top);
    bottoms->insert(bottom);
  }
}

std::string Listed(const std::set<int>& rows) {
  std::string text;
  for (int r : rows) text += std::to_string(r) + " ";
  return text;
}

// Every bar of the shown chart alike: the older ones adjusted by the split, once.
void ExpectBarsAlike(const chart_pixels::ScreenShot& shot, const char* what) {
  std::set<int> tops, bottoms;
  CandleEdges(shot, &tops, &bottoms);
  EXPECT_FALSE(tops.empty()) << what << ": no candles";
  EXPECT_LE(tops.size(), 2u) << what << ": candle tops at rows " << Listed(tops);
  EXPECT_LE(bottoms.size(), 2u) << what << ": candle bottoms at rows " << Listed(bottoms);
}

// The code-list page opened from the settings tab's tree and its 保存 pressed.
void PressSaveOnTheCodeListPage(HWND main, DWORD pid) {
  HWND settings = ShownTab(main, pid, "設定");
  ASSERT_NE(settings, nullptr);
  PersonClick(Centre(settings));
  HWND tree = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (tree = FirstVisible(main, pid, "votreexdataarea")) != nullptr; }, 10000));
  PumpMessages(300);
  PersonClick(At(tree, 40, kRowHeight / 2));
  ASSERT_TRUE(PumpUntil([&] { return FirstVisible(main, pid, "VoSetteiCodePanel") != nullptr; }, 10000))
      << "the code-list page opens";
  PumpMessages(500);
  const POINT save = program_rig::SetteiSaveButton(main, pid);
  ASSERT_NE(save.x, -1) << "the settings page is shown";
  PersonClick(save);
  PumpMessages(1500);
  SaveScreenShotIfAsked("program_codelist_saved");
}

// ホーム clicked: the charts shown again.
void BackHome(HWND main, DWORD pid) {
  HWND home = ShownTab(main, pid, "ホーム");
  ASSERT_NE(home, nullptr);
  PersonClick(Centre(home));
  ASSERT_TRUE(PumpUntil([&] { return FirstVisible(main, pid, "VoSetteiCodePanel") == nullptr; }, 10000))
      << "ホーム shows the charts again";
}

// The code-list page's 保存, then ホーム.
void SaveTheCodeListPage(HWND main, DWORD pid) {
  PressSaveOnTheCodeListPage(main, pid);
  if (testing::Test::HasFatalFailure()) return;
  BackHome(main, pid);
}

// The period's tab (0 日足, 1 週足, 2 月足) clicked; its chart as shown. The tabs stand at the
// window's top right, 50 pixels apart.
chart_pixels::ScreenShot PeriodChart(HWND main, DWORD, int period) {
  PersonClick(At(main, 711 + 50 * period, 57));
  return ShownChart(main);
}

const char* const kPeriods[] = {"日足", "週足", "月足"};

}  // namespace

TEST(ChartProgramSetteiInput, ARowClickedWithASingleMoveFromTheTabOpensItsPage) {
  ProgramFolder folder;
  ASSERT_TRUE(folder.ok());
  ChartLock lock;
  RemoveTree(DataRoot());
  ChartProcess p;
  HWND main = p.StartInFront(folder.path());
  ASSERT_NE(main, nullptr);
  const DWORD pid = p.Id();

  HWND tree = OpenSetteiTab(main, pid);
  ASSERT_NE(tree, nullptr) << "the settings tab shows its page tree";
  PumpMessages(500);
  EXPECT_EQ(FirstVisible(main, pid, "VoSetteiKabukaDataPanel"), nullptr) << "the KABU+ page is not open yet";

  // The pointer rests on the tab, whose hover holds the mouse: the one move goes to the tab,
  // which lets the mouse go, and the press alone reaches the tree.
  TapAt(At(tree, 40, kRowHeight + kRowHeight / 2));
  EXPECT_TRUE(PumpUntil([&] { return FirstVisible(main, pid, "VoSetteiKabukaDataPanel") != nullptr; }, 10000))
      << "the KABU+ page opens";
  PumpMessages(300);
  SaveScreenShotIfAsked("program_settei_kabuplus");
  EXPECT_TRUE(p.Close(main));
  RemoveTree(DataRoot());
}

// 1301 split two for one some weeks ago. Its daily, weekly and monthly charts at start draw
// every bar alike (the older ones halved); after 保存 on the code-list page and ホーム they are
// the same pictures. A list saved with a code it did not have before, 1332 first, shows 1332's
// charts adjusted by its own split.
TEST(ChartProgramSetteiInput, ASavedCodeListKeepsEveryCodesSplits) {
  ProgramFolder folder;
  ASSERT_TRUE(folder.ok());
  ChartLock lock;
  RemoveTree(DataRoot());
  WriteCodes({"1301", "1332"}, "1301,極洋,水産・農林業,東証\r\n");
  if (HasFatalFailure()) return;
  const std::string split1301 = WeekdayBefore(45), split1332 = WeekdayBefore(75);
  TradeAroundSplit("1301", split1301);
  TradeAroundSplit("1332", split1332);
  WriteAll(DataRoot() + "\\others\\bunkatsudata.csv", split1301 + ",1301,2\n" + split1332 + ",1332,2\n");
  if (HasFatalFailure()) return;
  ChartProcess p;
  HWND main = p.StartInFront(folder.path());
  ASSERT_NE(main, nullptr);
  const DWORD pid = p.Id();

  chart_pixels::ScreenShot atStart[3];
  for (int i = 0; i < 3; ++i) {
    atStart[i] = PeriodChart(main, pid, i);
    ExpectBarsAlike(atStart[i], kPeriods[i]);
  }
  PeriodChart(main, pid, 0);

  SaveTheCodeListPage(main, pid);
  if (HasFatalFailure()) return;
  SaveScreenShotIfAsked("program_codelist_home");
  for (int i = 0; i < 3; ++i) {
    chart_pixels::ScreenShot now = PeriodChart(main, pid, i);
    ExpectBarsAlike(now, kPeriods[i]);
    EXPECT_TRUE(now.width == atStart[i].width && now.height == atStart[i].height && now.pixels == atStart[i].pixels)
        << kPeriods[i] << ": the chart after the reload is not the one of the start";
  }
  PeriodChart(main, pid, 0);

  // The list changes under the program: 1332 comes first, with its split already in the file.
  WriteAll(DataRoot() + "\\others\\yahoocode.csv",
           VoSjisToUtf8("1332,ニッスイ,水産・農林業,東証\r\n1301,極洋,水産・農林業,東証\r\n"));
  SaveTheCodeListPage(main, pid);
  if (HasFatalFailure()) return;
  for (int i = 0; i < 3; ++i) {
    chart_pixels::ScreenShot now = PeriodChart(main, pid, i);
    ExpectBarsAlike(now, kPeriods[i]);
    EXPECT_FALSE(now.pixels == atStart[i].pixels) << kPeriods[i] << ": 1332's chart shows, not 1301's";
  }
  EXPECT_TRUE(p.Close(main));
  RemoveTree(DataRoot());
}

// The code list emptied under the running program (a spreadsheet saved with no rows): 保存 on
// its page says the list could not be read, in a box over the program, and the chart still
// shows the code it showed, with the same candles.
TEST(ChartProgramSetteiInput, ACodeListThatYieldsNoCodeIsRefusedAndTheChartKept) {
  ProgramFolder folder;
  ASSERT_TRUE(folder.ok());
  ChartLock lock;
  RemoveTree(DataRoot());
  WriteCodes({"1301", "1332"}, "1301,極洋,水産・農林業,東証\r\n1332,ニッスイ,水産・農林業,東証\r\n");
  if (HasFatalFailure()) return;
  ChartProcess p;
  HWND main = p.StartInFront(folder.path());
  ASSERT_NE(main, nullptr);
  const DWORD pid = p.Id();
  const chart_pixels::ScreenShot atStart = PeriodChart(main, pid, 0);
  ASSERT_GE(chart_pixels::RightmostCandle(chart_pixels::CandleColumns(atStart)), 0) << "no candles at start";

  WriteAll(DataRoot() + "\\others\\yahoocode.csv", "");
  if (HasFatalFailure()) return;
  PressSaveOnTheCodeListPage(main, pid);
  if (HasFatalFailure()) return;
  HWND box = nullptr;
  const bool said =
      PumpUntil([&] { return (box = FindBox(pid, "失敗")) != nullptr && IsWindowVisible(box); }, 10000);
  EXPECT_TRUE(said) << "no word for the refused list";
  if (said) {
    EXPECT_NE(BoxText(box).find("読み込めませんでした"), std::string::npos) << BoxText(box);
    EXPECT_EQ(GetWindow(box, GW_OWNER), main) << "the box stands over the program";
    SaveScreenShotIfAsked("program_codelist_refused");
    HWND ok = GetDlgItem(box, IDOK);
    ASSERT_NE(ok, nullptr);
    PersonClick(Centre(ok));
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(box); }, 10000)) << "OK closes the box";
  }

  BackHome(main, pid);
  if (HasFatalFailure()) return;
  const chart_pixels::ScreenShot now = PeriodChart(main, pid, 0);
  EXPECT_GE(chart_pixels::RightmostCandle(chart_pixels::CandleColumns(now)), 0) << "the chart was emptied";
  EXPECT_EQ(chart_pixels::PixelsThatDiffer(now, atStart), 0) << "the chart after the refused list is not the one it showed";
  EXPECT_TRUE(p.Close(main));
  RemoveTree(DataRoot());
}

// The log lines that name a file read with characters Shift-JIS lacks replaced; a look while
// the program writes its log finds the table busy and reads nothing, so it is asked again.
std::vector<std::string> ReplacedLogLines(size_t expected) {
  std::vector<std::string> lines;
  PumpUntil(
      [&] {
        lines.clear();
        for (const std::string& line : Query(DataRoot() + "\\log\\log.vofc", "SELECT naiyo FROM logtb")) {
          if (line.find("置き換えて読み込みました") != std::string::npos) lines.push_back(line);
        }
        return lines.size() >= expected;
      },
      10000);
  // A line more than expected comes within a moment of the expected ones.
  PumpMessages(1000);
  lines.clear();
  for (const std::string& line : Query(DataRoot() + "\\log\\log.vofc", "SELECT naiyo FROM logtb")) {
    if (line.find("置き換えて読み込みました") != std::string::npos) lines.push_back(line);
  }
  return lines;
}

// A UTF-8 code list as converters outside Windows write it, one name holding the wave dash
// (U+301C, which Shift-JIS lacks): the chart starts on its first code with its candles, the log
// names the line once, and the code-list page's 保存 reads the list once more: one line more.
TEST(ChartProgramSetteiInput, AUtf8ListWithAWaveDashChartsItsCodesAndTheSaveReadsItOnce) {
  ProgramFolder folder;
  ASSERT_TRUE(folder.ok());
  ChartLock lock;
  RemoveTree(DataRoot());
  WriteCodes({"1301", "1332"}, "");
  if (HasFatalFailure()) return;
  WriteAll(DataRoot() + "\\others\\yahoocode.csv",
           VoSjisToUtf8("1301,極洋,水産・農林業,東証\r\n1332,ニッスイ") + "\xE3\x80\x9C" +
               VoSjisToUtf8(",水産・農林業,東証\r\n1333,マルハ,水産・農林業,東証\r\n"));
  if (HasFatalFailure()) return;
  ChartProcess p;
  HWND main = p.StartInFront(folder.path());
  ASSERT_NE(main, nullptr);
  const DWORD pid = p.Id();
  const chart_pixels::ScreenShot atStart = PeriodChart(main, pid, 0);
  EXPECT_GE(chart_pixels::RightmostCandle(chart_pixels::CandleColumns(atStart)), 0) << "no code charted at start";
  SaveScreenShotIfAsked("program_codelist_wave_dash");
  const std::vector<std::string> atStartLines = ReplacedLogLines(1);
  ASSERT_EQ(atStartLines.size(), 1u) << "the start's read is not logged once";
  EXPECT_NE(atStartLines[0].find("yahoocode.csv の 2行目から"), std::string::npos) << atStartLines[0];

  SaveTheCodeListPage(main, pid);
  if (HasFatalFailure()) return;
  EXPECT_EQ(ReplacedLogLines(2).size(), 2u) << "the page's save did not read the list once";
  const chart_pixels::ScreenShot now = PeriodChart(main, pid, 0);
  EXPECT_GE(chart_pixels::RightmostCandle(chart_pixels::CandleColumns(now)), 0) << "the save emptied the chart";
  EXPECT_TRUE(p.Close(main));
  RemoveTree(DataRoot());
}

// A start whose code list is missing (moved, deleted, on a drive not attached) or yields no code
// (emptied, or bytes in no character code) says so in a box over the window, as the page's
// refusal does, and charts the list the last start took; with no list taken before (its copy
// gone too, as at a first start whose list never came) the box says that there is no list, and
// the chart shows its start screen.
TEST(ChartProgramSetteiInput, AStartOnAListMissingOrYieldingNoCodeSaysSoAndKeepsTheListLastTaken) {
  const struct {
    const char* id;
    const char* bytes;  // null: the file is not there
    const char* word;   // in the box besides the list in use
    bool listKept;      // a list taken before is there to fall back on
  } cases[] = {
      {"empty_file", "", "読み込めませんでした", true},
      {"bytes_in_no_code", "1301,\xFF,x,y\r\n", "1行目", true},
      {"missing_file", nullptr, "見つかりません", true},
      // From here on no list was taken before.
      {"missing_file_no_list_kept", nullptr, "見つかりません", false},
      {"empty_file_no_list_kept", "", "読み込めませんでした", false},
  };
  const char kKeptWords[] = "これまでの銘柄の一覧をそのまま使います";
  const char kNoListWords[] = "使える銘柄の一覧はありません";
  ProgramFolder folder;
  ASSERT_TRUE(folder.ok());
  ChartLock lock;
  RemoveTree(DataRoot());
  WriteCodes({"1301", "1332"}, "1301,極洋,水産・農林業,東証\r\n1332,ニッスイ,水産・農林業,東証\r\n");
  if (HasFatalFailure()) return;
  const std::string list = DataRoot() + "\\others\\yahoocode.csv";
  chart_pixels::ScreenShot taken;
  {
    ChartProcess p;
    HWND main = p.StartInFront(folder.path());
    ASSERT_NE(main, nullptr);
    taken = PeriodChart(main, p.Id(), 0);
    ASSERT_GE(chart_pixels::RightmostCandle(chart_pixels::CandleColumns(taken)), 0) << "no candles at the first start";
    ASSERT_TRUE(p.Close(main));
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    DeleteFileA(list.c_str());
    if (c.bytes != nullptr) WriteAll(list, c.bytes);
    if (!c.listKept) DeleteFileA((DataRoot() + "\\lastcodelist.csv").c_str());
    // Not brought to the front by the test: a raise of the main window under Wine's unmanaged
    // windows would put it over the box the start has just shown, as no person's start does.
    ChartProcess p;
    p.KeepStartBox();
    ASSERT_TRUE(p.Start(folder.path()));
    HWND main = p.WaitShown(60000);
    ASSERT_NE(main, nullptr);
    const DWORD pid = p.Id();
    HWND box = nullptr;
    const bool said = PumpUntil([&] { return (box = FindBox(pid, "失敗")) != nullptr && IsWindowVisible(box); }, 20000);
    EXPECT_TRUE(said) << "no word for the list not taken";
    if (said) {
      const std::string text = BoxText(box);
      EXPECT_NE(text.find(c.word), std::string::npos) << text;
      EXPECT_NE(text.find(list), std::string::npos) << "the box names no file: " << text;
      EXPECT_NE(text.find(c.listKept ? kKeptWords : kNoListWords), std::string::npos) << text;
      EXPECT_EQ(text.find(c.listKept ? kNoListWords : kKeptWords), std::string::npos) << text;
      EXPECT_EQ(GetWindow(box, GW_OWNER), main) << "the box stands over the program";
      // The screen as a person sees it, box over the window, for a person to look at.
      const std::string shot = std::string("program_codelist_at_start_") + c.id;
      if (getenv("VO_SHOT_DIR") != nullptr) VoXPicture(0, shot.c_str());
      HWND ok = GetDlgItem(box, IDOK);
      ASSERT_NE(ok, nullptr);
      PersonClick(Centre(ok));
      ASSERT_TRUE(PumpUntil([&] { return !IsWindow(box); }, 10000)) << "OK closes the box";
    }
    if (c.listKept) {
      const chart_pixels::ScreenShot now = PeriodChart(main, pid, 0);
      EXPECT_GE(chart_pixels::RightmostCandle(chart_pixels::CandleColumns(now)), 0) << "the start kept no list";
      EXPECT_EQ(chart_pixels::PixelsThatDiffer(now, taken), 0) << "the chart is not the one of the list last taken";
    } else {
      // The daily chart the start shows: a wait for candles would never end.
      PumpMessages(1000);
      HWND canvas = chart_pixels::DailyCanvas(main);
      RECT r = {};
      ASSERT_TRUE(canvas != nullptr && GetWindowRect(canvas, &r));
      EXPECT_LT(chart_pixels::RightmostCandle(chart_pixels::CandleColumns(chart_pixels::Capture(r))), 0)
          << "candles of a list not in use";
    }
    EXPECT_TRUE(p.Close(main));
  }
  RemoveTree(DataRoot());
}

// The KABU+ page opened from its row; the pointer rests there, where the tree's hover holds the
// mouse. A tap on the user ID box puts the caret there: the letters typed next are the box's.
TEST(ChartProgramSetteiInput, ATapFromTheTreeOntoTheUserIdBoxTakesTheLettersTypedNext) {
  ProgramFolder folder;
  ASSERT_TRUE(folder.ok());
  ChartLock lock;
  RemoveTree(DataRoot());
  ChartProcess p;
  HWND main = p.StartInFront(folder.path());
  ASSERT_NE(main, nullptr);
  const DWORD pid = p.Id();

  HWND tree = OpenSetteiTab(main, pid);
  ASSERT_NE(tree, nullptr) << "the settings tab shows its page tree";
  const POINT row = At(tree, 40, kRowHeight + kRowHeight / 2);
  PersonClick(row);
  HWND page = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (page = FirstVisible(main, pid, "VoSetteiKabukaDataPanel")) != nullptr; }, 10000))
      << "the KABU+ page opens";
  HWND area = FirstVisible(page, pid, "VoCanpusPanelXArea");
  ASSERT_NE(area, nullptr);
  MoveTo({row.x + 2, row.y});
  ASSERT_TRUE(PumpUntil([&] { return ThreadWindows(main).hwndCapture == tree; }, 5000))
      << "the tree's hover holds the mouse";
  PumpMessages(300);

  TapAt(At(area, kIdBoxLeft + 60, kIdBoxTop + kRowHeight / 2));
  HWND box = nullptr;
  ASSERT_TRUE(PumpUntil(
      [&] {
        box = ThreadWindows(main).hwndFocus;
        char cls[16] = "";
        GetClassNameA(box, cls, sizeof cls);
        return _stricmp(cls, "Edit") == 0 && IsChild(area, box);
      },
      5000))
      << "the user ID box takes the caret under the tap";
  Type("QUILL");
  char text[32] = "";
  ASSERT_TRUE(PumpUntil(
      [&] {
        // Asked of the edit itself: for another process's window GetWindowText gives only the
        // text the window was made with.
        DWORD_PTR got = 0;
        text[0] = '\0';
        SendMessageTimeoutA(box, WM_GETTEXT, sizeof text, (LPARAM)text, SMTO_NORMAL, 1000, &got);
        return strcmp(text, "quill") == 0;
      },
      5000))
      << "the box holds \"" << text << "\"";
  SaveScreenShotIfAsked("program_settei_kabuplus_id_typed");
  EXPECT_TRUE(p.Close(main));
  RemoveTree(DataRoot());
}

}  // namespace ChartProgramSetteiInput_test
