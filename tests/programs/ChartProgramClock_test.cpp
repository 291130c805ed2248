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
#include "XScreen.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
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

// Waits (pumping) for the download's file of day ("yyyy-mm-dd") and checks that it was the one
// file the account fetched.
void ExpectOnlyFileOf(const std::string& id, const std::string& day, const char* what) {
  const std::string file = DataRoot() + "\\tmp\\createcsv\\japan-all-stock-prices_" + Compact(day) + ".csv";
  EXPECT_TRUE(PumpUntil([&] { return Exists(file); }, 30000)) << what;
  EXPECT_EQ(KabuPlusPeer::Get().Paths(id),
            std::vector<std::string>{"/kabu.plus/csv/japan-all-stock-prices/daily/japan-all-stock-prices_" +
                                     Compact(day) + ".csv"});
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
  const unsigned short port = FaultPeer::ClosedPort();
  return port != 0 ? std::to_string(port) : std::string();
}

// A listener on 127.0.0.1 at a given port, on a thread of its own, stopped by a flag and joined
// at destruction; each connection it accepts is handed to serve on that thread (which must end
// when stop is set). accepted counts them.
class PortListener {
 public:
  using Serve = std::function<void(SOCKET connection, const std::atomic<int>& stop)>;
  PortListener(unsigned short port, Serve serve) : serve_(std::move(serve)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = {};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    if (listener_ == INVALID_SOCKET || bind(listener_, (sockaddr*)&a, sizeof(a)) != 0 || listen(listener_, 8) != 0) {
      if (listener_ != INVALID_SOCKET) closesocket(listener_);
      listener_ = INVALID_SOCKET;
      return;
    }
    thread_ = std::thread([this] { Run(); });
  }
  ~PortListener() {
    stop_ = 1;
    if (thread_.joinable()) thread_.join();
    for (std::thread& t : served_) t.join();
    if (listener_ != INVALID_SOCKET) closesocket(listener_);
  }
  bool ok() const { return listener_ != INVALID_SOCKET; }
  std::atomic<int> accepted{0};

 private:
  void Run() {
    while (!stop_) {
      SOCKET c = FaultPeer::Accept(listener_, 200);
      if (c == INVALID_SOCKET) continue;
      ++accepted;
      served_.emplace_back([this, c] {
        serve_(c, stop_);
        closesocket(c);
      });
    }
  }
  Serve serve_;
  SOCKET listener_ = INVALID_SOCKET;
  std::atomic<int> stop_{0};
  std::thread thread_;
  std::vector<std::thread> served_;  // only the listener's thread adds; joined after it
};

// Bytes from one socket to the other until either closes or stop is set.
void Pipe(SOCKET a, SOCKET b, const std::atomic<int>& stop) {
  char buffer[16384];
  while (!stop) {
    fd_set set;
    FD_ZERO(&set);
    FD_SET(a, &set);
    FD_SET(b, &set);
    timeval tv = {0, 200000};
    if (select(0, &set, nullptr, nullptr, &tv) <= 0) continue;
    for (SOCKET from : {a, b}) {
      if (!FD_ISSET(from, &set)) continue;
      const int n = recv(from, buffer, sizeof(buffer), 0);
      if (n <= 0) return;
      FaultPeer::Send(from == a ? b : a, std::string(buffer, (size_t)n));
    }
  }
}

// The data server come back at a port that refused connections until now: each control
// connection relayed to the fixture's server (its passive data connections go to it directly).
// With sessions given, every connection after the first is relayed only after laterDelayMs: a
// server slow to greet a new session, while the start's goes on.
PortListener::Serve RelayTo(unsigned short target, std::atomic<int>* sessions = nullptr, DWORD laterDelayMs = 0) {
  return [target, sessions, laterDelayMs](SOCKET client, const std::atomic<int>& stop) {
    if (sessions != nullptr && sessions->fetch_add(1) > 0) {
      const ULONGLONG end = GetTickCount64() + laterDelayMs;
      while (!stop && GetTickCount64() < end) Sleep(20);
    }
    SOCKET server = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = {};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(target);
    if (server != INVALID_SOCKET && connect(server, (sockaddr*)&a, sizeof(a)) == 0) Pipe(client, server, stop);
    if (server != INVALID_SOCKET) closesocket(server);
  };
}

// A server that accepts and never greets: the connection stays open until the client gives up.
void NeverGreet(SOCKET client, const std::atomic<int>& stop) {
  char buffer[256];
  while (!stop) {
    fd_set set;
    FD_ZERO(&set);
    FD_SET(client, &set);
    timeval tv = {0, 200000};
    if (select(0, &set, nullptr, nullptr, &tv) == 1 && recv(client, buffer, sizeof(buffer), 0) <= 0) return;
  }
}

// Whether the window's thread takes a message within ms: a thread held on the network does not.
bool Answers(HWND window, DWORD ms) {
  DWORD_PTR result = 0;
  return SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, ms, &result) != 0;
}

// Pixels of the chart program's status bar, right of its progress bar, that are not the bar's
// background: its comment's text, 0 when it shows none; -1 without a bar.
int StatusCommentPixels(HWND main) {
  DWORD pid = 0;
  GetWindowThreadProcessId(main, &pid);
  const std::vector<HWND> bars = WindowsOf(pid, "vooperatestatusbar", main);
  RECT region;
  if (bars.empty() || !GetWindowRect(bars[0], &region)) return -1;
  HWND progress = GetWindow(bars[0], GW_CHILD);
  RECT left;
  if (progress != nullptr && GetWindowRect(progress, &left)) region.left = left.right + 2;
  // Clear of the bar's top line and edges.
  region.top += 3;
  region.bottom -= 2;
  region.right -= 2;
  const ScreenShot shot = Capture(region);
  if (shot.pixels.empty()) return -1;
  std::map<COLORREF, int> counts;
  int background = 0;
  for (COLORREF c : shot.pixels) background = std::max(background, ++counts[c]);
  return (int)shot.pixels.size() - background;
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
  // The program started from the case's folder and shown (null when it did not show within ms),
  // its main panel in *panel.
  HWND StartShown(ChartProcess& p, HWND* panel, DWORD ms = 60000) {
    *panel = nullptr;
    if (!p.Start(folder_.path())) return nullptr;
    HWND main = p.WaitShown(ms);
    if (main != nullptr) *panel = FindWindowExA(main, nullptr, "maintpanel", nullptr);
    return *panel != nullptr ? main : nullptr;
  }
  // A KABU+ account of its own, the calendars here and on the server, the data server at port,
  // and the service's file of the day registered.
  void PrepareDownload(const std::string& id, const std::string& local, const std::string& served,
                       const std::string& port, const std::string& registered) {
    KabuPlusPeer::Get().Account(id, "");
    Serve("/marketday/marketday_jpn.csv", served);
    MakeFolders(DataRoot() + "\\marketday");
    WriteAll(DataRoot() + "\\marketday\\marketday_jpn.csv", local);
    ASSERT_FALSE(port.empty());
    Configure(port, "kabuplus_host=" + KabuPlusPeer::Get().Host() + "\r\nkabuplus_wait_ms=0-5\r\n");
    RegisterServiceDay(registered);
    ASSERT_TRUE(
        program_rig::WriteSetteiRows(DataRoot() + "\\settei.db", {{"kabuplusid", id}, {"sync_dunmorrowka_db", "0"}}));
  }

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
  ExpectOnlyFileOf(id, tomorrow, "the new day's file");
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
    // The calendar ends today, here and on the server, until the server renews it after midnight.
    const std::string endsToday = DayFromNow(-1) + "\r\n" + today + "\r\n";
    PrepareDownload(id, endsToday, endsToday, c.reachable ? ServerPort() : ClosedPort(), today);

    ChartProcess p;
    HWND panel = nullptr;
    HWND main = StartShown(p, &panel);
    ASSERT_NE(main, nullptr);
    PumpMessages(1000);
    ASSERT_TRUE(clock.PastMidnight(30));
    ASSERT_EQ(DayFromNow(0), tomorrow) << "the clock did not move";
    Serve("/marketday/marketday_jpn.csv", endsToday + tomorrow + "\r\n" + DayFromNow(2) + "\r\n");
    const int missedBefore = LogLinesWith(kMissed);
    PostMessageA(panel, WM_COMMAND, chart_cmd::kDailyDownload, 0);
    if (c.reachable) {
      ExpectOnlyFileOf(id, tomorrow, "the new day's file");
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
// unadjusted beside the new-basis ones until a restart. A split the server withdraws on the
// next day goes from the running chart likewise, not only at a restart.
TEST_F(ChartProgramClockServed, ALoadOnANewDayTakesASplitPublishedOrWithdrawnMeanwhile) {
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

  // The next day's load of the running chart, with the split file the server then has.
  auto nextDaysLoad = [&](HWND main, const std::string& splits) {
    EXPECT_TRUE(clock.PastMidnight(30));
    Serve("/others/bunkatsudata.csv", splits);
    PostMessageA(FindWindowExA(main, nullptr, "maintpanel", nullptr), WM_COMMAND, chart_cmd::kReloadCode, 0);
    EXPECT_TRUE(PumpUntil([&] { return ReadAll(DataRoot() + "\\others\\bunkatsudata.csv") == splits; }, 30000))
        << "the load fetched the split file";
    return SettledDailyChart(main);
  };
  // The program started now, its chart drawn, and what runs inside before it closes.
  auto run = [&](const std::function<void(HWND main, const ScreenShot& started)>& inside) {
    ChartProcess p;
    ASSERT_TRUE(p.Start(folder_.path()));
    HWND main = p.WaitShown(60000);
    ASSERT_NE(main, nullptr);
    SetForegroundWindow(main);
    ScreenShot started = SettledDailyChart(main);
    ASSERT_FALSE(started.pixels.empty()) << "no candles drawn";
    inside(main, started);
    EXPECT_TRUE(p.Close(main));
  };

  ScreenShot published, withdrawn;
  run([&](HWND main, const ScreenShot&) {
    published = nextDaysLoad(main, split);
    SaveScreenShotIfAsked("clock_split_reloaded");
  });
  run([&](HWND main, const ScreenShot& restarted) {
    SaveScreenShotIfAsked("clock_split_restarted");
    EXPECT_EQ(PixelsThatDiffer(published, restarted), 0) << "the reload drew the split as a restart does";
    // The next day the server has withdrawn the split.
    withdrawn = nextDaysLoad(main, "");
    SaveScreenShotIfAsked("clock_split_withdrawn");
  });
  run([&](HWND, const ScreenShot& restarted) {
    EXPECT_EQ(PixelsThatDiffer(withdrawn, restarted), 0) << "the reload drew the withdrawal as a restart does";
  });
}

// The time of day given on the local date the programs now see.
SYSTEMTIME TodayAt(int hour) {
  SYSTEMTIME t = DateFromNow(0);
  t.wHour = (WORD)hour;
  t.wMinute = t.wSecond = t.wMilliseconds = 0;
  return t;
}

// A data server down at the day's first load and back later that day: the evening's download
// asks it again and lists the day its renewed calendar adds, where the morning's miss kept the
// calendar of the day before in use until midnight and the evening said only that there was
// nothing to download.
TEST_F(ChartProgramClockServed, AServerDownAtTheFirstLoadIsAskedAgainLaterThatDay) {
  ASSERT_TRUE(KabuPlusPeer::Get().Ready()) << KabuPlusPeer::Get().Error();
  server_ = "renewlater";
  FakeClock clock;
  ASSERT_TRUE(clock.MoveTo(TodayAt(8)));
  const std::string today = DayFromNow(0);
  const std::string id = "qm-renew-later";
  // The local calendar is the day before's; the server's has today.
  const std::string untilYesterday = DayFromNow(-2) + "\r\n" + DayFromNow(-1) + "\r\n";
  const std::string port = ClosedPort();
  PrepareDownload(id, untilYesterday, untilYesterday + today + "\r\n" + DayFromNow(1) + "\r\n", port, DayFromNow(-1));

  ChartProcess p;
  HWND panel = nullptr;
  HWND main = StartShown(p, &panel);
  ASSERT_NE(main, nullptr);
  // The morning: the local calendar lists no day, and the download says why.
  PostMessageA(panel, WM_COMMAND, chart_cmd::kDailyDownload, 0);
  PumpMessages(3000);
  EXPECT_TRUE(KabuPlusPeer::Get().Paths(id).empty());
  SaveWindowShotIfAsked(main, "clock_server_down_morning");

  // The server is back, and the evening comes.
  PortListener relay((unsigned short)std::stoi(port), RelayTo((unsigned short)std::stoi(ServerPort())));
  ASSERT_TRUE(relay.ok());
  ASSERT_TRUE(clock.MoveTo(TodayAt(20)));
  ASSERT_EQ(DayFromNow(0), today) << "the clock left the day";
  PostMessageA(panel, WM_COMMAND, chart_cmd::kDailyDownload, 0);
  ExpectOnlyFileOf(id, today, "the evening's download lists today");
  EXPECT_GT(relay.accepted.load(), 0);
  EXPECT_TRUE(p.Close(main));
}

// A data server that accepts and never greets, and one whose connects go unanswered (its
// listener's queue is full, so the connect waits its whole bound): the window takes messages as
// soon as it shows, the start's one attempt being all the network it waits for, and a load later
// that day asks the server again on the renewal's own thread while the window goes on answering.
TEST_F(ChartProgramClockServed, NoWaitOnTheDataServerHoldsTheWindow) {
  const char kCodes[] = "1301,暁光建設,建設業,東証\r\n";
  const char kMissed[] = "に接続できませんでした";
  const struct {
    const char* id;
    bool silent;  // accepts and never greets; otherwise its connects go unanswered
  } cases[] = {{"never_greets", true}, {"unanswered", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    const bool silent = c.silent;
    RemoveTree(DataRoot());
    FakeClock clock;
    ASSERT_TRUE(clock.MoveTo(TodayAt(8)));
    unsigned short port = 0;
    // The unanswered server: a listener with room for one waiting connection, taken by the test.
    SOCKET full = silent ? INVALID_SOCKET : FaultPeer::Listen(&port);
    SOCKET filler = INVALID_SOCKET;
    if (!silent) {
      ASSERT_NE(full, INVALID_SOCKET);
      listen(full, 0);
      filler = socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in a = {};
      a.sin_family = AF_INET;
      a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      a.sin_port = htons(port);
      ASSERT_EQ(connect(filler, (sockaddr*)&a, sizeof(a)), 0);
    }
    std::unique_ptr<PortListener> peer;
    if (silent) {
      const std::string free = ClosedPort();
      ASSERT_FALSE(free.empty());
      port = (unsigned short)std::stoi(free);
      peer.reset(new PortListener(port, NeverGreet));
      ASSERT_TRUE(peer->ok());
    }
    WriteCodes({"1301"}, kCodes);
    Configure(std::to_string(port), "");
    ASSERT_TRUE(program_rig::WriteSetteiRows(DataRoot() + "\\settei.db", {{"sync_dunmorrowka_db", "0"}}));

    ChartProcess p;
    HWND panel = nullptr;
    HWND main = StartShown(p, &panel, 90000);
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(Answers(main, 5000)) << "the first show's load waited on the server";
    if (silent) EXPECT_EQ(peer->accepted.load(), 1) << "only the start connected";

    ASSERT_TRUE(clock.MoveTo(TodayAt(10)));
    const int accepted = silent ? peer->accepted.load() : 0;
    const int missed = LogLinesWith(kMissed);
    PostMessageA(panel, WM_COMMAND, chart_cmd::kReloadCode, 0);
    PumpMessages(500);
    EXPECT_TRUE(Answers(main, 5000)) << "the load's renewal waited on the server";
    if (silent) {
      EXPECT_TRUE(PumpUntil([&] { return peer->accepted.load() > accepted; }, 15000)) << "asked again";
      EXPECT_TRUE(Answers(main, 5000)) << "while the renewal waits for the greeting";
    } else {
      EXPECT_TRUE(PumpUntil([&] { return LogLinesWith(kMissed) > missed; }, 30000)) << "asked again";
    }
    SaveWindowShotIfAsked(main, silent ? "clock_server_never_greets" : "clock_server_unanswered");
    EXPECT_TRUE(p.Close(main, 60000));
    if (filler != INVALID_SOCKET) closesocket(filler);
    if (full != INVALID_SOCKET) closesocket(full);
  }
}

// The status bar's word follows the day's last attempt on the data server: said at the first
// load that missed it, it goes once a later load's retry has reached the server, and stays when
// the retry missed it again.
TEST_F(ChartProgramClockServed, TheStatusBarSaysTheServerWasMissedOnlyUntilARetryReachesIt) {
  // The server's tree is only read here: whatever it holds, the retry reaches the server.
  const char kCodes[] = "1301,暁光建設,建設業,東証\r\n";
  const char kMissed[] = "に接続できませんでした";
  const struct {
    const char* id;
    bool back;  // the server is up again for the retry
  } cases[] = {{"reached", true}, {"missed again", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    RemoveTree(DataRoot());
    FakeClock clock;
    ASSERT_TRUE(clock.MoveTo(TodayAt(8)));
    const std::string port = ClosedPort();
    ASSERT_FALSE(port.empty());
    WriteCodes({"1301"}, kCodes);
    Configure(port, "");
    ASSERT_TRUE(program_rig::WriteSetteiRows(DataRoot() + "\\settei.db", {{"sync_dunmorrowka_db", "0"}}));

    ChartProcess p;
    HWND panel = nullptr;
    HWND main = StartShown(p, &panel);
    ASSERT_NE(main, nullptr);
    SettledDailyChart(main);
    EXPECT_GT(StatusCommentPixels(main), 0) << "the first load says the server was missed";
    SaveWindowShotIfAsked(main, "clock_word_missed_morning");

    std::unique_ptr<PortListener> relay;
    if (c.back) {
      relay.reset(new PortListener((unsigned short)std::stoi(port), RelayTo((unsigned short)std::stoi(ServerPort()))));
      ASSERT_TRUE(relay->ok());
    }
    ASSERT_TRUE(clock.MoveTo(TodayAt(20)));
    const int missed = LogLinesWith(kMissed);
    PostMessageA(panel, WM_COMMAND, chart_cmd::kReloadCode, 0);
    if (c.back) {
      EXPECT_TRUE(PumpUntil([&] { return relay->accepted.load() > 0; }, 30000)) << "the retry reached the server";
      EXPECT_TRUE(PumpUntil([&] { return StatusCommentPixels(main) == 0; }, 30000))
          << "the status bar still says the server was missed";
      EXPECT_EQ(LogLinesWith(kMissed), missed);
    } else {
      EXPECT_TRUE(PumpUntil([&] { return LogLinesWith(kMissed) > missed; }, 30000)) << "asked again";
      PumpMessages(2000);
      EXPECT_GT(StatusCommentPixels(main), 0) << "the miss is still said";
    }
    SaveWindowShotIfAsked(main, c.back ? "clock_word_reached" : "clock_word_missed_again");
    EXPECT_TRUE(p.Close(main));
  }
}

// An index code's chart (its prices mirrored from the data server) shown while a load's retry
// of the reference files waits on a server that accepts and never greets, holding the session:
// the index's load waits for the session on its own thread and only until it is stopped, so a
// code switch, the code list taken again and the close, which all end that load, go through at
// once and the window answers meanwhile. The close ends the jobs before the status bar they
// report to is gone.
TEST_F(ChartProgramClockServed, AnIndexLoadWaitingForTheRenewalsSessionHoldsNotTheWindow) {
  const char kCodes[] = "NIKKEI225,日経平均,指数,指数\r\n1301,暁光建設,建設業,東証\r\n";
  enum Road { kSwitch, kListTaken, kClose };
  const struct {
    const char* id;
    Road road;
  } cases[] = {{"code switch", kSwitch}, {"code list taken again", kListTaken}, {"close", kClose}};
  // Well below the server's 10 s greeting wait, which a load waiting for the session would add.
  const DWORD kCloseBoundMs = 6000;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    RemoveTree(DataRoot());
    FakeClock clock;
    ASSERT_TRUE(clock.MoveTo(TodayAt(8)));
    const std::string free = ClosedPort();
    ASSERT_FALSE(free.empty());
    PortListener peer((unsigned short)std::stoi(free), NeverGreet);
    ASSERT_TRUE(peer.ok());
    WriteCodes({"1301"}, kCodes);
    Configure(free, "");
    ASSERT_TRUE(program_rig::WriteSetteiRows(DataRoot() + "\\settei.db", {{"sync_dunmorrowka_db", "0"}}));

    ChartProcess p;
    HWND panel = nullptr;
    HWND main = StartShown(p, &panel, 90000);
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(CandlesShown(main)) << "the index has no local prices; 1301 is not shown";
    // The loads report their ends on the status bar: the close ends them, and every other thread
    // the program started from its own code, while the bar still stands. Watched from before the
    // loads start, so that their threads are known as the program's.
    std::unique_ptr<program_rig::ThreadEndWatch> ends;
    if (c.road == kClose) {
      const std::vector<HWND> bars = WindowsOf(p.Id(), "vooperatestatusbar", main);
      ASSERT_EQ(bars.size(), 1u);
      ends.reset(new program_rig::ThreadEndWatch(p.Id(), bars[0]));
      ASSERT_TRUE(ends->Attached());
    }

    // Later that day a load asks the server again; once the retry holds the session, waiting
    // for the greeting, the index is loaded again.
    ASSERT_TRUE(clock.MoveTo(TodayAt(10)));
    const int accepted = peer.accepted.load();
    PostMessageA(panel, WM_COMMAND, chart_cmd::kReloadCode, 0);
    ASSERT_TRUE(PumpUntil([&] { return peer.accepted.load() > accepted; }, 15000)) << "asked again";
    PostMessageA(panel, WM_COMMAND, chart_cmd::kReloadCode, 0);
    PumpMessages(300);
    EXPECT_TRUE(Answers(main, 2000)) << "the window waited for the index's load";

    const DWORD start = GetTickCount();
    if (c.road == kClose) {
      const int missed = LogLinesWith("に接続できませんでした");
      const int endedBefore = ends->Ended();
      EXPECT_TRUE(p.Close(main, 60000));
      const DWORD closeMs = GetTickCount() - start;
      std::printf("the program's threads that ended in the close: %d, after its status bar: %zu\n",
                  ends->Ended() - endedBefore, ends->EndedAfterTheWindow().size());
      EXPECT_GT(ends->Ended(), endedBefore) << "the index's load did not end in the close";
      EXPECT_TRUE(ends->EndedAfterTheWindow().empty()) << "a thread of the program ended after its status bar was gone";
      std::printf("close while the renewal waits on the server: %lu ms\n", (unsigned long)closeMs);
      EXPECT_LT(closeMs, kCloseBoundMs) << "the close waited for the renewal's server";
      // The close cut the wait: the server did not answer "no", and nothing says it did.
      EXPECT_EQ(LogLinesWith("に接続できませんでした"), missed) << "the cut wait was logged as the server missed";
      continue;
    }
    PostMessageA(panel, WM_COMMAND, c.road == kSwitch ? chart_cmd::kNextCode : chart_cmd::kCodeListReload, 0);
    PumpMessages(100);
    EXPECT_TRUE(Answers(main, 2000)) << "the window waited for the renewal's server";
    if (c.road == kSwitch) {
      EXPECT_TRUE(PumpUntil([&] { return CandlesShown(main); }, 5000)) << "1301's chart drawn";
    }
    std::printf("%s answered after %lu ms\n", c.id, (unsigned long)(GetTickCount() - start));
    SaveWindowShotIfAsked(main, "clock_index_renewal_waits");
    EXPECT_TRUE(p.Close(main, 60000));
  }
}

// An index code's load finds the session the server dropped while it was idle ("421 Timeout.")
// and logs in again; the person pages on while the server is slow to greet that login. The
// code switch ends the load's wait only: nothing says the server failed, and when the person
// comes back to the index its load logs in again and mirrors the server's prices.
TEST_F(ChartProgramClockServed, ACodeSwitchThatCutsAnIndexLoadsLoginLeavesTheNextLoadToMakeIt) {
  server_ = "idle";
  // The clock as it is: the fixture's certificates are valid from their making on.
  const char kCodes[] =
      "1301,暁光建設,建設業,東証\r\nNIKKEI225,日経平均,指数,指数\r\n1332,日本水産,水産・農林業,東証\r\n";
  const char kFailed[] = "サーバー再接続_失敗";
  // Longer than the stop's grace, shorter than a greeting's wait.
  const DWORD kGreetingDelayMs = 3000;
  // The index's prices as an earlier day left them.
  MakeFolders(DataRoot() + "\\data\\code\\NIKKEI225");
  const std::string local = DataRoot() + "\\data\\code\\NIKKEI225\\NIKKEI225.csv";
  const std::string stale =
      "2023-12-27,32900.00,33000.00,32800.00,32950.00,0\r\n2023-12-28,33000.00,33100.00,32900.00,33050.00,0\r\n";
  WriteAll(local, stale);
  const std::string served = ReadAll(WinePath(state_.Get("idle_root")) + "\\csv\\NIKKEI225\\NIKKEI225.csv");
  ASSERT_FALSE(served.empty());
  ASSERT_NE(served, stale);
  const std::string free = ClosedPort();
  ASSERT_FALSE(free.empty());
  std::atomic<int> sessions{0};
  PortListener relay((unsigned short)std::stoi(free),
                     RelayTo((unsigned short)std::stoi(ServerPort()), &sessions, kGreetingDelayMs));
  ASSERT_TRUE(relay.ok());
  WriteCodes({"1301", "1332"}, kCodes);
  Configure(free, "");
  // The code list is this one, not the server's.
  ASSERT_TRUE(
      program_rig::WriteSetteiRows(DataRoot() + "\\settei.db", {{"sync_dunmorrowka_db", "0"}, {"codeauto_ch", "0"}}));

  ChartProcess p;
  HWND panel = nullptr;
  HWND main = StartShown(p, &panel, 90000);
  ASSERT_NE(main, nullptr);
  ASSERT_EQ(sessions.load(), 1) << "the start's login";
  // The server drops the session once it has been idle for 4 s.
  PumpMessages(6500);

  // On to the index: its load finds the session dropped and logs in again; on past it while
  // the server has not greeted yet.
  PostMessageA(panel, WM_COMMAND, chart_cmd::kNextCode, 0);
  ASSERT_TRUE(PumpUntil([&] { return sessions.load() == 2; }, 15000)) << "the index's load did not log in again";
  PumpMessages(200);
  PostMessageA(panel, WM_COMMAND, chart_cmd::kNextCode, 0);
  PumpMessages(300);
  EXPECT_TRUE(Answers(main, 3000)) << "the code switch waited for the login";
  // Past the greeting's delay: the cut login's server has answered by now.
  PumpMessages(kGreetingDelayMs + 1000);
  EXPECT_EQ(LogLinesWith(kFailed), 0) << "the code switch was logged as the server failing";
  EXPECT_EQ(ReadAll(local), stale);

  // Back to the index.
  PostMessageA(panel, WM_COMMAND, chart_cmd::kPrevCode, 0);
  EXPECT_TRUE(PumpUntil([&] { return ReadAll(local) == served; }, 30000))
      << "the index's prices were not mirrored after the cut login";
  EXPECT_EQ(sessions.load(), 3);
  EXPECT_EQ(LogLinesWith(kFailed), 0);
  EXPECT_EQ(LogLinesWith("に接続できませんでした"), 0);
  SaveWindowShotIfAsked(main, "clock_index_login_cut");
  EXPECT_TRUE(p.Close(main, 60000));
}

// The first show with an index code current and a data server that sends slowly (its mirror of
// the index takes over 90 s): the window answers at once with the local prices drawn, the
// index's prices being mirrored by the reload thread meanwhile, and the close ends that mirror.
TEST_F(ChartProgramClockServed, TheFirstShowOfAnIndexLeavesItsMirrorToTheReloadThread) {
  server_ = "slow";
  // The clock as it is: the fixture's certificates are valid from their making on.
  WriteCodes({"1301"}, "NIKKEI225,日経平均,指数,指数\r\n1301,暁光建設,建設業,東証\r\n");
  std::string index;
  for (int d = -300; d <= -1; ++d) {
    const int close = 33000 + (d * 37) % 500;
    index += DayFromNow(d) + "," + std::to_string(close - 50) + "," + std::to_string(close + 80) + "," +
             std::to_string(close - 90) + "," + std::to_string(close) + ",0\r\n";
  }
  const std::string folder = DataRoot() + "\\data\\code\\NIKKEI225";
  MakeFolders(folder);
  WriteAll(folder + "\\NIKKEI225.csv", index);
  Configure(ServerPort(), "");
  // The code list is this one, not the server's.
  ASSERT_TRUE(
      program_rig::WriteSetteiRows(DataRoot() + "\\settei.db", {{"sync_dunmorrowka_db", "0"}, {"codeauto_ch", "0"}}));

  ChartProcess p;
  HWND panel = nullptr;
  HWND main = StartShown(p, &panel, 90000);
  ASSERT_NE(main, nullptr);
  const DWORD start = GetTickCount();
  EXPECT_TRUE(Answers(main, 3000)) << "the first show's load waits on the server";
  std::printf("the window answered %lu ms after its show\n", (unsigned long)(GetTickCount() - start));
  EXPECT_TRUE(PumpUntil([&] { return CandlesShown(main); }, 10000)) << "the local prices are not drawn";
  // The mirror under way: the big file arrives under its temporary name.
  EXPECT_TRUE(PumpUntil([&] { return Exists(folder + "\\~$NIKKEI225_big.csv"); }, 30000))
      << "the index's prices are not mirrored";
  EXPECT_TRUE(Answers(main, 3000)) << "the window waits for the mirror";
  SaveWindowShotIfAsked(main, "clock_index_first_show");
  // The close while a load works on the server: the load reports its end on the status bar, so
  // the close ends it while the bar still stands. Watched from before that load starts, so that
  // its thread is known as the program's: the person asks for the chart again.
  const std::vector<HWND> bars = WindowsOf(p.Id(), "vooperatestatusbar", main);
  ASSERT_EQ(bars.size(), 1u);
  program_rig::ThreadEndWatch ends(p.Id(), bars[0]);
  ASSERT_TRUE(ends.Attached());
  PostMessageA(panel, WM_COMMAND, chart_cmd::kReloadCode, 0);
  PumpMessages(1500);
  EXPECT_TRUE(Answers(main, 3000)) << "the window waits for the mirror";
  EXPECT_TRUE(p.Close(main, 20000)) << "the close waited for the mirror";
  std::printf("the program's threads that ended in the close: %d, after its status bar: %zu\n", ends.Ended(),
              ends.EndedAfterTheWindow().size());
  EXPECT_GT(ends.Ended(), 0) << "the index's load did not end in the close";
  EXPECT_TRUE(ends.EndedAfterTheWindow().empty()) << "a thread of the program ended after its status bar was gone";
  EXPECT_FALSE(Exists(folder + "\\NIKKEI225_big.csv")) << "the mirror was not cut";
}

// A data server whose certificate names another server than data_cert_name, with an index
// chart current: the program says it refused the certificate in a box owned by its main window,
// which stays disabled under it, once; the box no longer stands on the renewal's thread with
// no owner while that thread holds the data-server session. An hour on, the load's renewal
// does not ask the server again, nor shows the box; the next day's renewal (on its worker)
// asks once more and the main window says it again, with the renewal already past the server.
TEST_F(ChartProgramClockServed, ARefusedCertificateIsSaidOnceADayOverTheMainWindow) {
  FakeClock clock;
  ASSERT_TRUE(clock.MoveTo(TodayAt(8)));
  const char kCaption[] = "サーバー認証";
  const char kRefused[] = "サーバー認証失敗_";
  const char kMissed[] = "に接続できませんでした";
  const char kRefusalLogged[] = "のサーバー認証で失敗しました";
  WriteCodes({}, "NIKKEI225,日経平均,指数,指数\r\n");
  // The index's prices as the start had them: the session is refused, so none are mirrored.
  std::string index;
  for (int d = -300; d <= -1; ++d) {
    const int close = 33000 + (d * 37) % 500;
    index += DayFromNow(d) + "," + std::to_string(close - 50) + "," + std::to_string(close + 80) + "," +
             std::to_string(close - 90) + "," + std::to_string(close) + ",0\r\n";
  }
  MakeFolders(DataRoot() + "\\data\\code\\NIKKEI225");
  WriteAll(DataRoot() + "\\data\\code\\NIKKEI225\\NIKKEI225.csv", index);
  Configure(ServerPort(), "data_cert_name=other.example\r\n");
  ASSERT_TRUE(program_rig::WriteSetteiRows(DataRoot() + "\\settei.db", {{"sync_dunmorrowka_db", "0"}}));

  ChartProcess p;
  ASSERT_TRUE(p.Start(folder_.path()));
  const DWORD pid = p.Id();
  // The box once it stands; answered by a person's click on はい, the main window free again.
  auto sayBox = [&](const char* shot) -> HWND {
    HWND box = nullptr;
    if (!PumpUntil([&] { return (box = FindBox(pid, kCaption)) != nullptr && IsWindowVisible(box); }, 90000)) {
      ADD_FAILURE() << "no box said the refusal";
      return nullptr;
    }
    HWND main = FindWindowA("Quillmarket", "Quillmarket");
    EXPECT_EQ(BoxText(box), "サーバー認証で失敗しました。");
    EXPECT_NE(main, nullptr);
    EXPECT_EQ(GetWindow(box, GW_OWNER), main) << "the box has the main window as its owner";
    EXPECT_TRUE(main != nullptr && IsWindowVisible(main)) << "the box stands over the shown window";
    EXPECT_FALSE(main != nullptr && IsWindowEnabled(main)) << "the main window answers under the box";
    PumpMessages(500);
    VoXPicture(0, shot);
    HWND yes = GetDlgItem(box, IDYES);
    EXPECT_NE(yes, nullptr);
    if (yes != nullptr) program_rig::PersonClick(program_rig::Centre(yes));
    if (!PumpUntil([&] { return !IsWindow(box); }, 10000)) {
      ADD_FAILURE() << "はい did not close the box";
      PostMessageA(box, WM_COMMAND, IDYES, 0);
      PumpUntil([&] { return !IsWindow(box); }, 10000);
    }
    return main;
  };
  // A box that should not come: counted, and answered so that the program goes on.
  auto noBoxWithin = [&](DWORD ms) {
    HWND box = nullptr;
    if (!PumpUntil([&] { return (box = FindBox(pid, kCaption)) != nullptr; }, ms)) return true;
    PostMessageA(box, WM_COMMAND, IDNO, 0);
    PumpUntil([&] { return !IsWindow(box); }, 10000);
    return false;
  };

  // The start's login is refused.
  HWND main = sayBox("cert_refused_start");
  ASSERT_NE(main, nullptr);
  ASSERT_EQ(p.WaitShown(60000), main);
  EXPECT_TRUE(CandlesShown(main)) << "the index's chart from the local files";
  EXPECT_TRUE(IsWindowEnabled(main));
  EXPECT_TRUE(noBoxWithin(3000)) << "said twice";
  EXPECT_EQ(LogLinesWith(kRefused), 1);
  HWND panel = FindWindowExA(main, nullptr, "maintpanel", nullptr);
  ASSERT_NE(panel, nullptr);

  // Two hours on, a load: a miss would be asked again now; the refusal is not.
  ASSERT_TRUE(clock.MoveTo(TodayAt(10)));
  PostMessageA(panel, WM_COMMAND, chart_cmd::kReloadCode, 0);
  EXPECT_TRUE(noBoxWithin(8000)) << "the hour's renewal showed the box again";
  EXPECT_EQ(LogLinesWith(kRefused), 1) << "the hour's renewal asked the server again";

  // The next day's load: its renewal asks once more, on its worker; the box stands over the
  // main window while that renewal is already done with the server.
  ASSERT_TRUE(clock.PastMidnight(30));
  const int missed = LogLinesWith(kMissed);
  const int refusals = LogLinesWith(kRefusalLogged);
  PostMessageA(panel, WM_COMMAND, chart_cmd::kReloadCode, 0);
  HWND box = nullptr;
  if (PumpUntil([&] { return (box = FindBox(pid, kCaption)) != nullptr && IsWindowVisible(box); }, 30000)) {
    EXPECT_TRUE(PumpUntil([&] { return LogLinesWith(kRefusalLogged) > refusals; }, 10000))
        << "the renewal still waits on the server, its session held, while the box stands";
  }
  EXPECT_EQ(LogLinesWith(kMissed), missed) << "the refusal was logged as a server not reached";
  EXPECT_EQ(sayBox("cert_refused_next_day"), main);
  EXPECT_EQ(LogLinesWith(kRefused), 2);
  PostMessageA(panel, WM_COMMAND, chart_cmd::kReloadCode, 0);
  EXPECT_TRUE(noBoxWithin(5000)) << "said twice the same day";
  EXPECT_TRUE(p.Close(main, 60000));
}

}  // namespace ChartProgramClock_test
