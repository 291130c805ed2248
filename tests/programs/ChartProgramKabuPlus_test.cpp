// The chart program's KABU+ download end to end: the service's host and pause come from
// "quillmarket.cfg" beside the program, the account from its settings database, and command 156
// to its main panel fetches the market days the price table lacks from the "kabuplus" fixture's
// stand-in into the registration folder, through the program's own WinINet session. A service
// that accepts and never answers does not hold the program's exit.
#include "base/VoCompat.h"
#include "ChartProgramRig.h"
#include "KabuPlusPeer.h"
#include "ProgramSettings.h"

#include <sqlite3.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "workspace/ChartCommands.h"

namespace ChartProgramKabuPlus_test {

using namespace chart_rig;

namespace {

// The last `count` weekdays up to today, "yyyy-mm-dd", oldest first.
std::vector<std::string> LastWeekdays(int count) {
  std::vector<std::string> days;
  SYSTEMTIME now;
  GetLocalTime(&now);
  now.wHour = 12;
  FILETIME ft;
  SystemTimeToFileTime(&now, &ft);
  ULARGE_INTEGER t{{ft.dwLowDateTime, ft.dwHighDateTime}};
  for (int back = 0; (int)days.size() < count; ++back) {
    ULARGE_INTEGER u;
    u.QuadPart = t.QuadPart - (ULONGLONG)back * 24ULL * 3600 * 10000000;
    FILETIME f{u.LowPart, u.HighPart};
    SYSTEMTIME s;
    FileTimeToSystemTime(&f, &s);
    if (s.wDayOfWeek == 0 || s.wDayOfWeek == 6) continue;
    char date[16];
    snprintf(date, sizeof(date), "%04d-%02d-%02d", s.wYear, s.wMonth, s.wDay);
    days.insert(days.begin(), date);
  }
  return days;
}

// A service on loopback that accepts every connection and never says a word.
class SilentService {
 public:
  SilentService() {
    WSADATA wsa;
    WSAStartup(MAKEWORD(2, 2), &wsa);
    listen_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in at = {};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int size = sizeof(at);
    if (listen_ == INVALID_SOCKET || bind(listen_, (sockaddr*)&at, sizeof(at)) != 0 || listen(listen_, 8) != 0 ||
        getsockname(listen_, (sockaddr*)&at, &size) != 0) {
      return;
    }
    port_ = ntohs(at.sin_port);
    thread_ = std::thread([this] {
      for (;;) {
        SOCKET s = accept(listen_, nullptr, nullptr);
        if (s == INVALID_SOCKET) return;
        held_.push_back(s);
        ++accepted_;
      }
    });
  }
  ~SilentService() {
    if (listen_ != INVALID_SOCKET) closesocket(listen_);
    if (thread_.joinable()) thread_.join();
    for (SOCKET s : held_) closesocket(s);
    WSACleanup();
  }
  int Port() const { return port_; }
  int Accepted() const { return accepted_.load(); }

 private:
  SOCKET listen_ = INVALID_SOCKET;
  int port_ = 0;
  std::thread thread_;
  std::vector<SOCKET> held_;  // the accept thread's until it ends
  std::atomic<int> accepted_{0};
};

// A database file made with the statements given (texts in Shift-JIS, stored as UTF-8).
void MakeDb(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(VoSjisToUtf8(path.c_str()).c_str(), &db), SQLITE_OK) << path;
  char* message = nullptr;
  EXPECT_EQ(sqlite3_exec(db, VoSjisToUtf8(sql.c_str()).c_str(), nullptr, nullptr, &message), SQLITE_OK)
      << (message ? message : "");
  sqlite3_free(message);
  sqlite3_close(db);
}

std::string Compact(const std::string& d) { return d.substr(0, 4) + d.substr(5, 2) + d.substr(8, 2); }

// The settings database with the KABU+ account and no merge of the collector's rows.
void WriteAccount(const char* id) {
  ASSERT_TRUE(
      program_rig::WriteSetteiRows(DataRoot() + "\\settei.db", {{"kabuplusid", id}, {"sync_dunmorrowka_db", "0"}}));
}

// A fresh data root whose price table lacks the last three market days, the account stored and
// "quillmarket.cfg" in the folder naming the silent service as the KABU+ host.
void UseSilentService(ProgramFolder& folder, const SilentService& silent, const char* account) {
  RemoveTree(DataRoot());
  WriteAll(folder.File("quillmarket.cfg"),
           "kabuplus_host=127.0.0.1:" + std::to_string(silent.Port()) + "\r\nkabuplus_wait_ms=0-5\r\n");
  MakeFolders(DataRoot() + "\\marketday");
  std::string market;
  for (const std::string& d : LastWeekdays(3)) market += d + "\r\n";
  WriteAll(DataRoot() + "\\marketday\\marketday_jpn.csv", market);
  WriteAccount(account);
}

}  // namespace

// The download's request waits on a service that never answers; the program is closed. The
// exit gives the download its bound (5 s) and leaves it to the process end: the process ends
// within seconds of a plain exit, not after the network's time-outs.
TEST(ChartProgramKabuPlus, ASilentServiceDoesNotHoldTheExit) {
  SilentService silent;
  ASSERT_NE(silent.Port(), 0);
  ProgramFolder folder;
  ASSERT_TRUE(folder.ok());
  ChartLock lock;
  UseSilentService(folder, silent, "qm-silent");

  // The same program's exit without a download, on this machine as loaded as it is now: the
  // exit with the silent service may take the download's bound more, not the network's
  // 30-second time-outs.
  auto closeTime = [&](bool download) -> DWORD {
    ChartProcess p;
    if (!p.Start(folder.path())) return 0;
    HWND main = p.WaitShown();
    HWND panel = main ? FindWindowExA(main, nullptr, "maintpanel", nullptr) : nullptr;
    if (panel == nullptr) return 0;
    if (download) {
      PostMessageA(panel, WM_COMMAND, chart_cmd::kDailyDownload, 0);
      if (!PumpUntil([&] { return silent.Accepted() > 0; }, 20000)) return 0;
    }
    PumpMessages(500);
    const DWORD closed = GetTickCount();
    PostMessageA(main, WM_CLOSE, 0, 0);
    p.WaitEnd(60000);
    return GetTickCount() - closed;
  };
  const DWORD plain = closeTime(false);
  const DWORD held = closeTime(true);
  std::printf("the exit: %lu ms, with a silent service: %lu ms\n", (unsigned long)plain, (unsigned long)held);
  ASSERT_GT(plain, 0u);
  ASSERT_GT(held, 0u) << "the download never connected";
  EXPECT_LT(held, plain + 5000 + 4000) << "the exit waited on the silent service";
  DeleteFileA(folder.File("quillmarket.cfg").c_str());
  RemoveTree(DataRoot());
}

// The registration's "実行" pressed while the download waits on a service that never answers:
// the program says that the download runs, in a box captioned with the registration page's
// title, and starts nothing.
TEST(ChartProgramKabuPlus, ARegistrationAskedForDuringTheDownloadSaysTheDownloadRuns) {
  SilentService silent;
  ASSERT_NE(silent.Port(), 0);
  ProgramFolder folder;
  ASSERT_TRUE(folder.ok());
  ChartLock lock;
  UseSilentService(folder, silent, "qm-busy");
  {
    ChartProcess p;
    ASSERT_TRUE(p.Start(folder.path()));
    HWND main = p.WaitShown();
    ASSERT_NE(main, nullptr);
    HWND panel = FindWindowExA(main, nullptr, "maintpanel", nullptr);
    ASSERT_NE(panel, nullptr);
    PostMessageA(panel, WM_COMMAND, chart_cmd::kDailyDownload, 0);
    ASSERT_TRUE(PumpUntil([&] { return silent.Accepted() > 0; }, 20000)) << "the download never connected";
    PostMessageA(panel, WM_COMMAND, chart_cmd::kTouroku, 0);
    HWND box = nullptr;
    EXPECT_TRUE(PumpUntil([&] { return (box = FindBox(p.Id(), "CSVデータを登録")) != nullptr; }, 20000))
        << "the press was answered by nothing";
    if (box != nullptr) {
      EXPECT_EQ(BoxText(box), "株価データをダウンロード中です。終わってからもう一度実行してください。");
      PostMessageA(box, WM_COMMAND, IDOK, 0);
      EXPECT_TRUE(PumpUntil([&] { return !IsWindow(box); }, 10000));
    }
    // The download left to the process end, as at any exit while it waits.
    PostMessageA(main, WM_CLOSE, 0, 0);
    EXPECT_TRUE(p.WaitEnd(60000));
  }
  DeleteFileA(folder.File("quillmarket.cfg").c_str());
  RemoveTree(DataRoot());
}

TEST(ChartProgramKabuPlus, Command156FetchesWithTheConfiguredHostAndTheStoredAccount) {
  ASSERT_TRUE(KabuPlusPeer::Get().Ready()) << KabuPlusPeer::Get().Error();
  ProgramFolder folder;
  ASSERT_TRUE(folder.ok());
  ChartLock lock;
  RemoveTree(DataRoot());
  // An account without a password: the stored "kabupluspw" is sealed for the user, and none
  // is needed to show that the program sends "id:" as the service's account.
  KabuPlusPeer::Get().Account("qm-e2e", "");
  WriteAll(folder.File("quillmarket.cfg"),
           "kabuplus_host=" + KabuPlusPeer::Get().Host() + "\r\nkabuplus_wait_ms=0-5\r\n");
  MakeFolders(DataRoot() + "\\marketday");
  const std::vector<std::string> days = LastWeekdays(3);
  std::string market;
  for (const std::string& d : days) market += d + "\r\n";
  WriteAll(DataRoot() + "\\marketday\\marketday_jpn.csv", market);
  WriteAccount("qm-e2e");

  ChartProcess p;
  ASSERT_TRUE(p.Start(folder.path()));
  HWND main = p.WaitShown();
  ASSERT_NE(main, nullptr);
  HWND panel = FindWindowExA(main, nullptr, "maintpanel", nullptr);
  ASSERT_NE(panel, nullptr);
  PostMessageA(panel, WM_COMMAND, chart_cmd::kDailyDownload, 0);
  const std::string folderOfFiles = DataRoot() + "\\tmp\\createcsv\\";
  auto file = [&](const std::string& d) {
    return folderOfFiles + "japan-all-stock-prices_" + d.substr(0, 4) + d.substr(5, 2) + d.substr(8, 2) + ".csv";
  };
  // The registration folder is the program's temporary one: its files are looked at before the end.
  EXPECT_TRUE(PumpUntil([&] { return Exists(file(days.back())); }, 60000));
  std::vector<std::string> expected;
  for (const std::string& d : days) {
    expected.push_back("/kabu.plus/csv/japan-all-stock-prices/daily/japan-all-stock-prices_" + d.substr(0, 4) +
                       d.substr(5, 2) + d.substr(8, 2) + ".csv\tBasic cW0tZTJlOg==");
    EXPECT_TRUE(Exists(file(d))) << d;
  }
  EXPECT_EQ(KabuPlusPeer::Get().Requests("qm-e2e"), expected);
  EXPECT_TRUE(p.Close(main));
  DeleteFileA(folder.File("quillmarket.cfg").c_str());
  RemoveTree(DataRoot());
}

// The chart's prices came from the service's files up to a day (its code "0001" among them);
// since then the collector handed over its two codes up to yesterday, which the chart merges at
// its start. The download fetches every market day after the last "0001" day, the days the
// collector covered included, and registering them gives every code of the files every day.
TEST(ChartProgramKabuPlus, TheCollectorsHandOverLeavesNoDayUnfetchedForTheOtherCodes) {
  ASSERT_TRUE(KabuPlusPeer::Get().Ready()) << KabuPlusPeer::Get().Error();
  ProgramFolder folder;
  ASSERT_TRUE(folder.ok());
  ChartLock lock;
  RemoveTree(DataRoot());
  const std::string id = "qm-handover";
  KabuPlusPeer::Get().Account(id, "");
  WriteAll(folder.File("quillmarket.cfg"),
           "kabuplus_host=" + KabuPlusPeer::Get().Host() + "\r\nkabuplus_wait_ms=0-5\r\n");
  const std::vector<std::string> days = LastWeekdays(6);
  std::string market;
  for (const std::string& d : days) market += d + "\r\n";
  MakeFolders(DataRoot() + "\\marketday");
  WriteAll(DataRoot() + "\\marketday\\marketday_jpn.csv", market);
  // The service's file of the first day, registered before.
  MakeFolders(DataRoot() + "\\data\\kabukadb");
  std::string registered = kChartKabukadbSql;
  for (const char* code : {"0001", "1301", "6758", "7203", "8306", "9984"}) {
    registered += std::string("INSERT INTO kabukadb VALUES ('") + code + "','" + days[0] + "',1,2,1,2,100);";
  }
  MakeDb(DataRoot() + "\\data\\kabukadb\\kabuka.db", registered);
  // The collector's hand-over: two codes, the days after it up to yesterday.
  const std::string collector = AppData() + "\\dunmorrow";
  FolderAside aside(collector);
  MakeFolders(collector + "\\data\\kabukadb");
  std::string handOver =
      "CREATE TABLE sync_kabukadb (code TEXT, date TEXT, open REAL, high REAL, low REAL, close REAL, volume INTEGER);";
  for (size_t i = 1; i + 1 < days.size(); ++i) {
    for (const char* code : {"1301", "7203"}) {
      handOver += std::string("INSERT INTO sync_kabukadb VALUES ('") + code + "','" + days[i] + "',5,6,4,5,500);";
    }
  }
  MakeDb(collector + "\\data\\kabukadb\\kabuka.db", handOver);
  ASSERT_TRUE(program_rig::WriteSetteiRows(
      DataRoot() + "\\settei.db", {{"kabuplusid", id}, {"sync_dunmorrowka_db", "1"}, {"buckupcreate_ch", "0"}}));

  ChartProcess p;
  ASSERT_TRUE(p.Start(folder.path()));
  HWND main = p.WaitShown();
  ASSERT_NE(main, nullptr);
  const std::string chartDb = DataRoot() + "\\data\\kabukadb\\kabuka.db";
  ASSERT_EQ(Query(chartDb, ("SELECT count(*) FROM kabukadb WHERE date > '" + days[0] + "'").c_str()),
            std::vector<std::string>{"8"})
      << "the hand-over merged at the start";
  HWND panel = FindWindowExA(main, nullptr, "maintpanel", nullptr);
  ASSERT_NE(panel, nullptr);
  PostMessageA(panel, WM_COMMAND, chart_cmd::kDailyDownload, 0);
  const std::string files = DataRoot() + "\\tmp\\createcsv\\";
  EXPECT_TRUE(
      PumpUntil([&] { return Exists(files + "japan-all-stock-prices_" + Compact(days.back()) + ".csv"); }, 60000));
  std::vector<std::string> expected;
  for (size_t i = 1; i < days.size(); ++i) {
    expected.push_back("/kabu.plus/csv/japan-all-stock-prices/daily/japan-all-stock-prices_" + Compact(days[i]) +
                       ".csv");
  }
  EXPECT_EQ(KabuPlusPeer::Get().Paths(id), expected);

  // Registered: every code of the files has every day since the last "0001" day.
  PumpMessages(1000);
  PostMessageA(panel, WM_COMMAND, chart_cmd::kTouroku, 0);
  const std::string perCode = "SELECT code || ' ' || count(*) FROM kabukadb WHERE date > '" + days[0] +
                              "' AND close > 2 GROUP BY code ORDER BY code";
  const std::vector<std::string> want = {"0001 5", "1301 5", "6758 5", "7203 5", "8306 5", "9984 5"};
  std::vector<std::string> got;
  EXPECT_TRUE(PumpUntil(
      [&] {
        got = Query(chartDb, perCode.c_str());
        return got == want;
      },
      60000));
  EXPECT_EQ(got, want);
  EXPECT_TRUE(p.Close(main));
  DeleteFileA(folder.File("quillmarket.cfg").c_str());
  RemoveTree(DataRoot());
}

}  // namespace ChartProgramKabuPlus_test
