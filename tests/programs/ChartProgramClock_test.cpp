// The chart program left open past midnight, under a clock the test moves (FakeClock): what it
// does after midnight is done for the new day, not the day it started on, with the calendar and
// the splits the data server (the "ftp" fixture's, its tree rewritten by the test) has then.
#include "base/VoCompat.h"
#include "ChartDbHolds.h"
#include "ChartPixels.h"
#include "ChartProgramRig.h"
#include "KabuPlusPeer.h"
#include "FakeClock.h"
#include "FaultPeer.h"
#include "FixtureState.h"
#include "ProgramSettings.h"
#include "ScreenShot.h"

#include <sqlite3.h>

#include <string>
#include <vector>

#include "workspace/ChartCommands.h"

namespace ChartProgramClock_test {

using namespace chart_rig;
using namespace chart_pixels;

namespace {

// The local date `days` days from now as the programs see it.
SYSTEMTIME DateFromNow(int days) {
  SYSTEMTIME now;
  GetLocalTime(&now);
  now.wHour = 12;
  FILETIME ft;
  SystemTimeToFileTime(&now, &ft);
  ULARGE_INTEGER t{{ft.dwLowDateTime, ft.dwHighDateTime}};
  t.QuadPart += (LONGLONG)days * 24LL * 3600 * 10000000;
  FILETIME moved{t.LowPart, t.HighPart};
  SYSTEMTIME s;
  FileTimeToSystemTime(&moved, &s);
  return s;
}

// The same as "yyyy-mm-dd".
std::string DayFromNow(int days) {
  const SYSTEMTIME s = DateFromNow(days);
  char date[16];
  snprintf(date, sizeof(date), "%04d-%02d-%02d", s.wYear, s.wMonth, s.wDay);
  return date;
}

std::string Compact(const std::string& d) { return d.substr(0, 4) + d.substr(5, 2) + d.substr(8, 2); }

// The price database with the service's own code "0001" on day: the KABU+ file of that day
// registered.
void RegisterServiceDay(const std::string& day) {
  MakeFolders(DataRoot() + "\\data\\kabukadb");
  const std::string sql =
      std::string(kChartKabukadbSql) + " INSERT INTO kabukadb VALUES ('0001','" + day + "',1,2,1,2,100);";
  EXPECT_TRUE(Exec(DataRoot() + "\\data\\kabukadb\\kabuka.db", sql.c_str()));
}

// The weekday of the local date `days` days from now (0 Sunday).
int WeekdayFromNow(int days) { return DateFromNow(days).wDayOfWeek; }

// The lines of a calendar of every weekday from `from` to `to` days from now.
std::string Weekdays(int from, int to) {
  std::string lines;
  for (int d = from; d <= to; ++d) {
    if (WeekdayFromNow(d) != 0 && WeekdayFromNow(d) != 6) lines += DayFromNow(d) + "\r\n";
  }
  return lines;
}

// A local port nothing listens on: a data server that cannot be reached.
std::string ClosedPort() {
  unsigned short port = 0;
  SOCKET s = FaultPeer::Listen(&port);
  if (s == INVALID_SOCKET) return std::string();
  closesocket(s);
  return std::to_string(port);
}

// The chart program's log lines that hold text.
int LogLinesWith(const std::string& text) {
  int n = 0;
  for (const std::string& line : Query(DataRoot() + "\\log\\log.vofc", "SELECT naiyo FROM logtb")) {
    if (line.find(text) != std::string::npos) ++n;
  }
  return n;
}

// The chart program under a moved clock with the "renew" data server of the "ftp" fixture,
// whose reference files the case writes before the start and rewrites while the program runs.
class ChartProgramClockServed : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FakeClock().ok()) << "the entry runs without a moved clock";
    ASSERT_TRUE(state_.Load("ftp")) << state_.error();
    ASSERT_TRUE(folder_.ok());
    WSADATA wsa;
    ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &wsa), 0);
    RemoveTree(DataRoot());
  }
  void TearDown() override {
    DeleteFileA(folder_.File("quillmarket.cfg").c_str());
    RemoveTree(DataRoot());
    WSACleanup();
  }
  // A file of the served tree ("/marketday/marketday_jpn.csv"), written whole.
  void Serve(const std::string& remote, const std::string& data) {
    std::string path = WinePath(state_.Get((server_ + "_root").c_str())) + remote;
    for (char& c : path) c = c == '/' ? '\\' : c;
    WriteAll(path, data);
  }
  // The configuration: the data server at the port given (the fixture's server, or a port
  // nothing listens on), its CA, and the lines given.
  void Configure(const std::string& port, const std::string& more) {
    WriteAll(folder_.File("quillmarket.cfg"), program_rig::DataAccountLines(state_, port) +
                                                  "ca_file=" + WinePath(state_.Get("ca_file")) + "\r\n" + more);
  }
  std::string ServerPort() const { return state_.Get((server_ + "_port").c_str()); }

  // The fixture's server this case writes: one a case of its own, since cases may run at once.
  std::string server_ = "renew";
  FixtureState state_;
  ProgramFolder folder_;
  ChartLock lock_;
};

}  // namespace

// Started on a day whose KABU+ file is registered already, the program is left open; after
// midnight "株価ダウンロード" fetches the new day's file.
TEST(ChartProgramClock, TheDownloadAfterMidnightFetchesTheNewDay) {
  FakeClock clock;
  ASSERT_TRUE(clock.ok()) << "the entry runs without a moved clock";
  ASSERT_TRUE(KabuPlusPeer::Get().Ready()) << KabuPlusPeer::Get().Error();
  ProgramFolder folder;
  ASSERT_TRUE(folder.ok());
  ChartLock lock;
  RemoveTree(DataRoot());
  const std::string id = "qm-midnight";
  KabuPlusPeer::Get().Account(id, "");
  WriteAll(folder.File("quillmarket.cfg"),
           "kabuplus_host=" + KabuPlusPeer::Get().Host() + "\r\nkabuplus_wait_ms=0-5\r\n");
  const std::string today = DayFromNow(0), tomorrow = DayFromNow(1);
  MakeFolders(DataRoot() + "\\marketday");
  WriteAll(DataRoot() + "\\marketday\\marketday_jpn.csv",
           DayFromNow(-1) + "\r\n" + today + "\r\n" + tomorrow + "\r\n" + DayFromNow(2) + "\r\n");
  // Today's file of the service registered: its own code holds today.
  RegisterServiceDay(today);
  ASSERT_TRUE(
      program_rig::WriteSetteiRows(DataRoot() + "\\settei.db", {{"kabuplusid", id}, {"sync_dunmorrowka_db", "0"}}));

  ChartProcess p;
  ASSERT_TRUE(p.Start(folder.path()));
  HWND main = p.WaitShown();
  ASSERT_NE(main, nullptr);
  HWND panel = FindWindowExA(main, nullptr, "maintpanel", nullptr);
  ASSERT_NE(panel, nullptr);
  PumpMessages(1000);
  ASSERT_TRUE(clock.PastMidnight(30));
  ASSERT_EQ(DayFromNow(0), tomorrow) << "the clock did not move";
  PostMessageA(panel, WM_COMMAND, chart_cmd::kDailyDownload, 0);
  const std::string file = DataRoot() + "\\tmp\\createcsv\\japan-all-stock-prices_" + Compact(tomorrow) + ".csv";
  EXPECT_TRUE(PumpUntil([&] { return Exists(file); }, 30000)) << "the new day's file";
  EXPECT_EQ(KabuPlusPeer::Get().Paths(id),
            std::vector<std::string>{"/kabu.plus/csv/japan-all-stock-prices/daily/japan-all-stock-prices_" +
                                     Compact(tomorrow) + ".csv"});
  EXPECT_TRUE(p.Close(main));
  DeleteFileA(folder.File("quillmarket.cfg").c_str());
  RemoveTree(DataRoot());
}

// Left open past its calendar's last day, the program lists the KABU+ days from the calendar the
// data server has by then, and says so when the server cannot be reached.
TEST_F(ChartProgramClockServed, TheDownloadAfterMidnightListsTheDaysOfTheServersRenewedCalendar) {
  ASSERT_TRUE(KabuPlusPeer::Get().Ready()) << KabuPlusPeer::Get().Error();
  const struct {
    const char* id;
    bool reachable;
  } cases[] = {
      {"renewed", true},
      {"unreachable", false},
  };
  const char kMissed[] = "に接続できませんでした";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    FakeClock clock;
    RemoveTree(DataRoot());
    const std::string today = DayFromNow(0), tomorrow = DayFromNow(1);
    const std::string id = std::string("qm-renew-") + c.id;
    KabuPlusPeer::Get().Account(id, "");
    // The calendar ends today, here and on the server, until the server renews it after midnight.
    const std::string endsToday = DayFromNow(-1) + "\r\n" + today + "\r\n";
    Serve("/marketday/marketday_jpn.csv", endsToday);
    MakeFolders(DataRoot() + "\\marketday");
    WriteAll(DataRoot() + "\\marketday\\marketday_jpn.csv", endsToday);
    const std::string port = c.reachable ? ServerPort() : ClosedPort();
    ASSERT_FALSE(port.empty());
    Configure(port, "kabuplus_host=" + KabuPlusPeer::Get().Host() + "\r\nkabuplus_wait_ms=0-5\r\n");
    RegisterServiceDay(today);
    ASSERT_TRUE(
        program_rig::WriteSetteiRows(DataRoot() + "\\settei.db", {{"kabuplusid", id}, {"sync_dunmorrowka_db", "0"}}));

    ChartProcess p;
    ASSERT_TRUE(p.Start(folder_.path()));
    HWND main = p.WaitShown(60000);
    ASSERT_NE(main, nullptr);
    HWND panel = FindWindowExA(main, nullptr, "maintpanel", nullptr);
    ASSERT_NE(panel, nullptr);
    PumpMessages(1000);
    ASSERT_TRUE(clock.PastMidnight(30));
    ASSERT_EQ(DayFromNow(0), tomorrow) << "the clock did not move";
    Serve("/marketday/marketday_jpn.csv", endsToday + tomorrow + "\r\n" + DayFromNow(2) + "\r\n");
    const int missedBefore = LogLinesWith(kMissed);
    PostMessageA(panel, WM_COMMAND, chart_cmd::kDailyDownload, 0);
    const std::string file = DataRoot() + "\\tmp\\createcsv\\japan-all-stock-prices_" + Compact(tomorrow) + ".csv";
    if (c.reachable) {
      EXPECT_TRUE(PumpUntil([&] { return Exists(file); }, 30000)) << "the new day's file";
      EXPECT_EQ(KabuPlusPeer::Get().Paths(id),
                std::vector<std::string>{"/kabu.plus/csv/japan-all-stock-prices/daily/japan-all-stock-prices_" +
                                         Compact(tomorrow) + ".csv"});
      EXPECT_EQ(LogLinesWith(kMissed), 0);
    } else {
      EXPECT_TRUE(PumpUntil([&] { return LogLinesWith(kMissed) > missedBefore; }, 30000))
          << "the download's renewal says in the log that the server could not be reached";
      PumpMessages(2000);
      EXPECT_TRUE(KabuPlusPeer::Get().Paths(id).empty()) << "the local calendar lists no new day";
      SaveWindowShotIfAsked(main, "clock_download_server_missed");
    }
    EXPECT_TRUE(p.Close(main));
  }
}

// A split the data server publishes while the program runs on past midnight: the first load of
// the new day draws the older bars adjusted, as a program started then draws them, not
// unadjusted beside the new-basis ones until a restart.
TEST_F(ChartProgramClockServed, ALoadOnANewDayTakesASplitPublishedMeanwhile) {
  server_ = "renewsplit";
  FakeClock clock;
  // A split of 1301 some sixty days back, on a weekday with prices.
  int back = -60;
  while (WeekdayFromNow(back) == 0 || WeekdayFromNow(back) == 6) --back;
  const std::string split = DayFromNow(back) + ",1301,1.04\r\n";
  const char kCodes[] = "1301,暁光建設,建設業,東証\r\n";
  WriteCodes({"1301"}, kCodes);
  Serve("/others/yahoocode.csv", VoSjisToUtf8(kCodes));
  Serve("/marketday/marketday_jpn.csv", Weekdays(-400, 40));
  Serve("/others/bunkatsudata.csv", "");
  Configure(ServerPort(), "");
  ASSERT_TRUE(program_rig::WriteSetteiRows(DataRoot() + "\\settei.db", {{"sync_dunmorrowka_db", "0"}}));

  ScreenShot reloaded;
  {
    ChartProcess p;
    ASSERT_TRUE(p.Start(folder_.path()));
    HWND main = p.WaitShown(60000);
    ASSERT_NE(main, nullptr);
    SetForegroundWindow(main);
    ASSERT_FALSE(SettledDailyChart(main).pixels.empty()) << "no candles drawn";
    ASSERT_TRUE(clock.PastMidnight(30));
    Serve("/others/bunkatsudata.csv", split);
    HWND panel = FindWindowExA(main, nullptr, "maintpanel", nullptr);
    ASSERT_NE(panel, nullptr);
    PostMessageA(panel, WM_COMMAND, chart_cmd::kReloadCode, 0);
    EXPECT_TRUE(PumpUntil([&] { return ReadAll(DataRoot() + "\\others\\bunkatsudata.csv") == split; }, 30000))
        << "the load fetched the split file";
    reloaded = SettledDailyChart(main);
    SaveScreenShotIfAsked("clock_split_reloaded");
    EXPECT_TRUE(p.Close(main));
  }
  ChartProcess p;
  ASSERT_TRUE(p.Start(folder_.path()));
  HWND main = p.WaitShown(60000);
  ASSERT_NE(main, nullptr);
  SetForegroundWindow(main);
  ScreenShot restarted = SettledDailyChart(main);
  SaveScreenShotIfAsked("clock_split_restarted");
  EXPECT_TRUE(p.Close(main));
  ASSERT_FALSE(restarted.pixels.empty());
  EXPECT_EQ(PixelsThatDiffer(reloaded, restarted), 0) << "the reload drew the split as a restart does";
}

}  // namespace ChartProgramClock_test
