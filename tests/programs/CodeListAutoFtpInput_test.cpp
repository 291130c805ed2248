// Automatic update of the code list switched on under the real pointer, in both running
// programs, by a person who once chose a list of their own: automatic update was off, so the
// server's "others\yahoocode.csv" was never fetched. Ticking 自動更新する on the page 銘柄コード and
// clicking 保存 stores the flag and fetches the server's list (the "ftp" fixture's data server)
// without reading anything first; the list in use stays until the fetched one has been read,
// and the status bar says so. The chart then charts the server's first code; the collector's
// symbol table holds the server's codes. A server that cannot be reached is said so, the flag
// stays for the next start, which fetches. Unticking brings back the person's own list.
#include "base/VoCompat.h"
#include "ChartPixels.h"
#include "ChartProgramRig.h"
#include "CollectorProgram.h"
#include "FaultPeer.h"
#include "FixtureState.h"
#include "ProgramSettings.h"
#include "ScreenShot.h"
#include "TlsFtpPeer.h"

#include <atomic>
#include <string>
#include <vector>

namespace CodeListAutoFtpInput_test {

namespace ct = collector_test;
namespace cr = chart_rig;
using program_rig::At;
using program_rig::Centre;
using program_rig::FirstVisible;
using program_rig::PersonClick;
using program_rig::ShownTab;

namespace {

// The served list (fixture "ftp", "/others/yahoocode.csv"), as its bytes.
const char kServedList[] =
    "7203,\xe3\x83\x88\xe3\x83\xa8\xe3\x82\xbf\xe8\x87\xaa\xe5\x8b\x95\xe8\xbb\x8a,"
    "\xe8\xbc\xb8\xe9\x80\x81\xe7\x94\xa8\xe6\xa9\x9f\xe5\x99\xa8,\xe6\x9d\xb1\xe8\xa8\xbc\r\n"
    "1579,\xe6\x97\xa5\xe7\xb5\x8c\xe3\x83\x96\xe3\x83\xab,ETF,\xe6\x9d\xb1\xe8\xa8\xbc,1579.T\r\n";
const char kFetchedWords[] = "データサーバーから銘柄の一覧を取得しました。";
// How long the collector's close waits for the page's fetch once asked to stop; its waits on
// the server end within kVoStopGraceMs of the stop.
const DWORD kFetchBoundMs = 3000;
const char kMissedWords[] = "データサーバーから銘柄の一覧を取得できませんでした。";

struct ServerCase {
  const char* id;
  bool reachable;  // the data server answers; otherwise nothing listens on its port
};
const ServerCase kServerCases[] = {
    {"server_up_fetches_and_unticking_brings_back_the_own_list", true},
    {"server_down_says_so_and_the_next_start_fetches", false},
};

// A local port nothing listens on.
std::string ClosedPort() {
  const unsigned short port = FaultPeer::ClosedPort();
  return port != 0 ? std::to_string(port) : std::string();
}

// The configuration lines of the data server at port, with the fixture's CA.
std::string Account(const FixtureState& state, const std::string& port) {
  return program_rig::DataAccountLines(state, port) + "ca_file=" + WinePath(state.Get("ca_file")) + "\r\n";
}

// The program's status bar text: the bar's window text, which its caption sets. (Asked with
// WM_GETTEXT the framework's window procedure answers 1, and Wine copies back one byte.)
std::string StatusText(HWND main) {
  HWND bar = ct::FindChildOfClass(main, "vooperatestatusbar");
  char text[512] = "";
  if (bar) GetWindowTextA(bar, text, sizeof(text));
  return text;
}

bool StatusSays(HWND main, const char* words) {
  return PumpUntil([&] { return StatusText(main).find(words) != std::string::npos; }, 30000);
}

// The value of a settings row, or "<none>".
std::string Koumoku(const std::string& db, const char* key) {
  std::vector<std::string> rows =
      cr::Query(db, (std::string("SELECT value FROM koumokutb WHERE koumoku='") + key + "'").c_str());
  return rows.empty() ? "<none>" : rows.front();
}

// The settings tab clicked, then the tree's first row 銘柄コード (the collector's only one, whose
// page stays blank until it is chosen). The page, once shown.
// The collector's own list, one code, with automatic update off: what the page switches from.
std::string OwnCollectorList() { return ct::CollectorFolder() + "\\mine.csv"; }

bool KeepOwnCollectorList() {
  const std::string own = OwnCollectorList();
  if (!ct::WriteSettings({{"codeauto_ch", "0"}, {"codelistcsvpath", own}})) return false;
  ct::WriteFileText(own, "1301,name1301,sector,market\r\n");
  return true;
}

// The collector's window out of its tray icon, in front, as a click on the icon shows it.
bool ShowCollector(HWND main) {
  PostMessageA(main, WM_USER, 712, WM_LBUTTONDOWN);
  if (!PumpUntil([&] { return IsWindowVisible(main) != FALSE; }, 10000)) return false;
  SetForegroundWindow(main);
  PumpMessages(500);
  return true;
}

HWND OpenCodePage(HWND main, DWORD pid) {
  HWND tab = ShownTab(main, pid, "設定");
  if (tab == nullptr) return nullptr;
  PersonClick(Centre(tab));
  HWND tree = nullptr;
  if (!PumpUntil([&] { return (tree = FirstVisible(main, pid, "votreexdataarea")) != nullptr; }, 10000)) {
    return nullptr;
  }
  PumpMessages(300);
  PersonClick(At(tree, 40, 12));
  HWND page = nullptr;
  PumpUntil([&] { return (page = FirstVisible(main, pid, "VoSetteiCodePanel")) != nullptr; }, 10000);
  PumpMessages(500);
  return page;
}

// The page's check box 自動更新する clicked: 150 by 25 under the "参照" button, which stands at
// the path field's right end (20 pixels in from the page's right edge); the field's top is 50
// under the section header's, which is 84 from the page's top. The box is at its left.
void ClickAutoCheck(HWND page) {
  RECT c;
  GetClientRect(page, &c);
  POINT box = {c.right - 20 - 150 + 8, 84 + 50 + 25 + 5 + 25 + 10 + 12};
  ClientToScreen(page, &box);
  PersonClick(box);
  PumpMessages(300);
}

// 保存 clicked.
void PressSave(HWND main, DWORD pid) {
  const POINT save = program_rig::SetteiSaveButton(main, pid);
  ASSERT_NE(save.x, -1) << "a settings page is shown";
  PersonClick(save);
}

// ホーム clicked.
void BackHome(HWND main, DWORD pid) {
  HWND home = ShownTab(main, pid, "ホーム");
  ASSERT_NE(home, nullptr);
  PersonClick(Centre(home));
  ASSERT_TRUE(PumpUntil([&] { return FirstVisible(main, pid, "VoSetteiCodePanel") == nullptr; }, 10000));
}

// The check box clicked and the page saved: the status bar's words, no box of refusal.
void ClickAutoAndSave(HWND main, DWORD pid, const char* outcome, const char* shot) {
  HWND page = OpenCodePage(main, pid);
  ASSERT_NE(page, nullptr) << "the code-list page opens";
  ClickAutoCheck(page);
  PressSave(main, pid);
  EXPECT_TRUE(StatusSays(main, outcome)) << "the status bar says: " << StatusText(main);
  PumpMessages(500);
  SaveScreenShotIfAsked(shot);
  EXPECT_EQ(cr::FindBox(pid, "失敗"), nullptr) << "a box says the list could not be read";
}

}  // namespace

TEST(CodeListAutoFtpInput, TheChartProgramFetchesTheServersListWhenAutoIsSwitchedOn) {
  FixtureState state;
  ASSERT_TRUE(state.Load("ftp")) << state.error();
  WSADATA wsa;
  ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &wsa), 0);
  cr::ProgramFolder folder;
  ASSERT_TRUE(folder.ok());
  cr::ChartLock lock;
  const std::string served = state.Get("tls_port");
  for (const ServerCase& c : kServerCases) {
    SCOPED_TRACE(c.id);
    RemoveTree(cr::DataRoot());
    // Prices for the server's first code only: the own list's 1301 charts nothing.
    cr::WriteCodes({"7203"}, "1301,極洋,水産・農林業,東証\r\n");
    if (HasFatalFailure()) return;
    const std::string serverList = cr::DataRoot() + "\\others\\yahoocode.csv";
    const std::string own = cr::DataRoot() + "\\mine.csv";
    ASSERT_TRUE(MoveFileA(serverList.c_str(), own.c_str()));
    const std::string settei = cr::DataRoot() + "\\settei.db";
    ASSERT_TRUE(program_rig::WriteSetteiRows(settei, {{"codeauto_ch", "0"}, {"codelistcsvpath", own}}));
    cr::WriteAll(folder.File("quillmarket.cfg"), Account(state, c.reachable ? served : ClosedPort()));
    cr::ChartProcess p;
    HWND main = p.StartInFront(folder.path());
    ASSERT_NE(main, nullptr);
    const DWORD pid = p.Id();
    EXPECT_FALSE(cr::Exists(serverList)) << "the start fetched the list with automatic update off";
    EXPECT_FALSE(chart_pixels::CandlesShown(main)) << "1301 has no prices";

    ClickAutoAndSave(main, pid, c.reachable ? kFetchedWords : kMissedWords,
                     c.reachable ? "codelist_auto_chart_fetched" : "codelist_auto_chart_missed");
    if (HasFatalFailure()) return;
    EXPECT_EQ(Koumoku(settei, "codeauto_ch"), "1");
    EXPECT_EQ(Koumoku(settei, "usercodelistcsvpath"), own);
    if (c.reachable) {
      EXPECT_EQ(cr::ReadAll(serverList), kServedList);
      BackHome(main, pid);
      EXPECT_TRUE(PumpUntil([&] { return chart_pixels::CandlesShown(main); }, 20000))
          << "the server's first code, 7203, is not charted";
      // Unticked and saved: the own list again, its 1301 charting nothing.
      ClickAutoAndSave(main, pid, "データーを保存しました。", "codelist_auto_chart_own_again");
      EXPECT_EQ(Koumoku(settei, "codeauto_ch"), "0");
      EXPECT_EQ(Koumoku(settei, "codelistcsvpath"), own);
      BackHome(main, pid);
      EXPECT_TRUE(PumpUntil([&] { return !chart_pixels::CandlesShown(main); }, 20000))
          << "the own list's 1301 is not the code shown";
      EXPECT_TRUE(p.Close(main));
      continue;
    }
    EXPECT_FALSE(cr::Exists(serverList));
    EXPECT_TRUE(p.Close(main));
    // The next start, the server back, fetches the list and charts its first code.
    cr::WriteAll(folder.File("quillmarket.cfg"), Account(state, served));
    cr::ChartProcess again;
    main = again.StartInFront(folder.path());
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(cr::ReadAll(serverList), kServedList);
    EXPECT_TRUE(PumpUntil([&] { return chart_pixels::CandlesShown(main); }, 20000)) << "7203 is not charted";
    EXPECT_TRUE(again.Close(main));
  }
  DeleteFileA(folder.File("quillmarket.cfg").c_str());
  RemoveTree(cr::DataRoot());
  WSACleanup();
}

TEST(CodeListAutoFtpInput, TheCollectorFetchesTheServersListWhenAutoIsSwitchedOn) {
  FixtureState state;
  ASSERT_TRUE(state.Load("ftp")) << state.error();
  WSADATA wsa;
  ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &wsa), 0);
  ct::CollectorLock lock;
  cr::ProgramFolder program({"dunmorrow.exe", "VoFC.dll", "VoSetting.dll", "VoWebView.dll", "sqlite3.dll"});
  ASSERT_TRUE(program.ok());
  const std::string served = state.Get("tls_port");
  const char kSymbols[] = "SELECT group_concat(code, ' ') FROM (SELECT code FROM stockinfo ORDER BY code)";
  for (const ServerCase& c : kServerCases) {
    SCOPED_TRACE(c.id);
    cr::FolderAside aside(ct::CollectorFolder());
    ASSERT_TRUE(KeepOwnCollectorList());
    const std::string serverList = ct::CollectorFolder() + "\\others\\yahoocode.csv";
    const std::string settei = ct::CollectorFolder() + "\\settei.db";
    cr::WriteAll(program.File("dunmorrow.cfg"), Account(state, c.reachable ? served : ClosedPort()));
    ct::CollectorProcess collector;
    ASSERT_TRUE(collector.Start(program.path()));
    HWND main = ct::WaitReady(&collector);
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(ShowCollector(main));
    const DWORD pid = collector.Id();
    EXPECT_FALSE(ct::FileThere(serverList)) << "the start fetched the list with automatic update off";
    EXPECT_EQ(ct::QueryOne(ct::KabukaPath(), kSymbols), "1301");

    ClickAutoAndSave(main, pid, c.reachable ? kFetchedWords : kMissedWords,
                     c.reachable ? "codelist_auto_collector_fetched" : "codelist_auto_collector_missed");
    if (HasFatalFailure()) return;
    EXPECT_EQ(Koumoku(settei, "codeauto_ch"), "1");
    EXPECT_EQ(Koumoku(settei, "usercodelistcsvpath"), OwnCollectorList());
    if (c.reachable) {
      EXPECT_EQ(ct::ReadFileText(serverList), kServedList);
      EXPECT_EQ(ct::QueryOne(ct::KabukaPath(), kSymbols), "1579 7203") << "the symbol table is not the server's";
      BackHome(main, pid);
      ClickAutoAndSave(main, pid, "データーを保存しました。", "codelist_auto_collector_own_again");
      EXPECT_EQ(Koumoku(settei, "codeauto_ch"), "0");
      EXPECT_EQ(Koumoku(settei, "codelistcsvpath"), OwnCollectorList());
      EXPECT_EQ(ct::QueryOne(ct::KabukaPath(), kSymbols), "1301");
    } else {
      EXPECT_FALSE(ct::FileThere(serverList));
      EXPECT_EQ(ct::QueryOne(ct::KabukaPath(), kSymbols), "1301") << "the list in use was dropped";
    }
    PostMessageA(main, WM_CLOSE, 0, 0);
    ASSERT_TRUE(collector.WaitEnd(40000));
    EXPECT_EQ(collector.ExitCode(), 0u);
    if (c.reachable) continue;
    // The next start, the server back, fetches the list and takes it.
    cr::WriteAll(program.File("dunmorrow.cfg"), Account(state, served));
    ct::CollectorProcess again;
    ASSERT_TRUE(again.Start(program.path()));
    main = ct::WaitReady(&again);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(ct::ReadFileText(serverList), kServedList);
    EXPECT_EQ(ct::QueryOne(ct::KabukaPath(), kSymbols), "1579 7203");
    PostMessageA(main, WM_CLOSE, 0, 0);
    EXPECT_TRUE(again.WaitEnd(40000));
  }
  DeleteFileA(program.File("dunmorrow.cfg").c_str());
  WSACleanup();
}

// The page's fetch meets a server that takes the connection and never greets (the start's own
// login was refused at once, so that the start is not held by it), and the person closes the
// collector meanwhile: its window goes within the fetch's own bound and its stop's grace, the
// process with it (its tray icon and its single-instance lock), and a restart at once is taken.
TEST(CodeListAutoFtpInput, TheCollectorClosedDuringTheFetchFromASilentServerEndsWithinTheFetchsBound) {
  FixtureState state;
  ASSERT_TRUE(state.Load("ftp")) << state.error();
  WSADATA wsa;
  ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &wsa), 0);
  ct::CollectorLock lock;
  cr::ProgramFolder program({"dunmorrow.exe", "VoFC.dll", "VoSetting.dll", "VoWebView.dll", "sqlite3.dll"});
  ASSERT_TRUE(program.ok());
  cr::FolderAside aside(ct::CollectorFolder());
  ASSERT_TRUE(KeepOwnCollectorList());
  std::atomic<int> fetchReached{0};
  FaultPeer peer(
      [&](FaultPeer& p, SOCKET start) {
        FaultPeer::Send(start, "421 Too many connections.\r\n");
        SOCKET fetch = p.AcceptNext(60000);
        if (fetch == INVALID_SOCKET) return;
        fetchReached = 1;
        FaultPeer::WaitForClose(fetch, 30000);
        closesocket(fetch);
      },
      60000);
  ASSERT_TRUE(peer.ok());
  cr::WriteAll(program.File("dunmorrow.cfg"), Account(state, std::to_string(peer.port())));
  ct::CollectorProcess collector;
  ASSERT_TRUE(collector.Start(program.path()));
  HWND main = ct::WaitReady(&collector);
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(ShowCollector(main));
  const DWORD pid = collector.Id();
  HWND page = OpenCodePage(main, pid);
  ASSERT_NE(page, nullptr) << "the code-list page opens";
  ClickAutoCheck(page);
  PressSave(main, pid);
  ASSERT_TRUE(PumpUntil([&] { return fetchReached.load() != 0; }, 20000)) << "the fetch did not reach the server";
  PumpMessages(500);

  const DWORD asked = GetTickCount();
  PostMessageA(main, WM_CLOSE, 0, 0);
  const bool gone = PumpUntil([&] { return !IsWindow(main); }, 30000);
  const DWORD goneAfter = GetTickCount() - asked;
  ASSERT_TRUE(collector.WaitEnd(30000)) << "the process did not end";
  const DWORD endedAfter = GetTickCount() - asked;
  EXPECT_TRUE(gone);
  EXPECT_LT(goneAfter, kFetchBoundMs + kVoStopGraceMs) << "the close waited past the fetch's bound";
  EXPECT_LT(endedAfter, kFetchBoundMs + kVoStopGraceMs + 1000) << "the process outlived its window";
  EXPECT_EQ(collector.ExitCode(), 0u);

  // A restart at once: taken, not refused as a second collector. Its server now refuses at once.
  cr::WriteAll(program.File("dunmorrow.cfg"), Account(state, ClosedPort()));
  ct::CollectorProcess again;
  ASSERT_TRUE(again.Start(program.path()));
  HWND restarted = ct::WaitReady(&again);
  EXPECT_NE(restarted, nullptr) << "the restart did not come up";
  EXPECT_EQ(cr::FindBox(again.Id(), "dunmorrow"), nullptr) << "the restart was refused";
  if (restarted != nullptr) PostMessageA(restarted, WM_CLOSE, 0, 0);
  EXPECT_TRUE(again.WaitEnd(40000));
  peer.Join();
  DeleteFileA(program.File("dunmorrow.cfg").c_str());
  WSACleanup();
}

// An update's 停止 while the page's fetch brings the list slowly (its listing comes a byte at a
// time): the run, which waits for the fetch's turn on the connection, ends at once, and the
// fetch goes on and brings the list.
TEST(CodeListAutoFtpInput, TheCollectorsUpdateStopLeavesThePagesFetchGoing) {
  const int kUpdateCommand = 539;
  const int kStopCommand = 556;
  FixtureState state;
  ASSERT_TRUE(state.Load("ftp")) << state.error();
  WSADATA wsa;
  ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &wsa), 0);
  ct::CollectorLock lock;
  cr::ProgramFolder program({"dunmorrow.exe", "VoFC.dll", "VoSetting.dll", "VoWebView.dll", "sqlite3.dll"});
  ASSERT_TRUE(program.ok());
  cr::FolderAside aside(ct::CollectorFolder());
  ASSERT_TRUE(KeepOwnCollectorList());
  const std::string serverList = ct::CollectorFolder() + "\\others\\yahoocode.csv";
  TlsFtpPeer::Table table;
  // About 10 s of listing, a byte every 150 ms.
  table["LIST /others"] = TlsFtpPeer::Data{
      "-rw-r--r--    1 1000     1000  " + std::to_string(strlen(kServedList)) + " Jan 04 09:00 yahoocode.csv\r\n", true,
      150};
  table["RETR /others/yahoocode.csv"] = TlsFtpPeer::Data{kServedList, true};
  TlsFtpPeer peer(WinePath(state.Get("server_cert")), WinePath(state.Get("server_key")), table);
  ASSERT_TRUE(peer.ok());
  cr::WriteAll(program.File("dunmorrow.cfg"), Account(state, std::to_string(peer.port())));
  ct::CollectorProcess collector;
  ASSERT_TRUE(collector.Start(program.path()));
  HWND main = ct::WaitReady(&collector);
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(ShowCollector(main));
  const DWORD pid = collector.Id();
  HWND panel = ct::FindChildOfClass(main, "mainpanel");
  ASSERT_NE(panel, nullptr);
  HWND page = OpenCodePage(main, pid);
  ASSERT_NE(page, nullptr) << "the code-list page opens";
  ClickAutoCheck(page);
  PressSave(main, pid);
  PumpMessages(1500);

  PostMessageA(panel, WM_COMMAND, kUpdateCommand, 0);
  ASSERT_TRUE(PumpUntil([&] { return ct::FileThere(ct::BusyMarkerPath()); }, 10000)) << "the run did not start";
  PumpMessages(500);
  const DWORD pressed = GetTickCount();
  PostMessageA(panel, WM_COMMAND, kStopCommand, 0);
  EXPECT_TRUE(PumpUntil(
      [&] {
        return !ct::FileThere(ct::BusyMarkerPath()) &&
               ct::LogPaneText(main).find("==== 更新結果 ====") != std::string::npos;
      },
      30000))
      << ct::LogPaneText(main);
  EXPECT_LT(GetTickCount() - pressed, 5000u) << "the stopped run waited for the fetch";
  EXPECT_TRUE(PumpUntil([&] { return ct::ReadFileText(serverList) == kServedList; }, 30000))
      << "the update's stop ended the page's fetch";
  EXPECT_TRUE(PumpUntil(
      [&] {
        return ct::QueryOne(ct::KabukaPath(),
                            "SELECT group_concat(code, ' ') FROM (SELECT code FROM stockinfo ORDER BY code)") ==
               "1579 7203";
      },
      10000))
      << "the fetched list was not taken";
  EXPECT_EQ(StatusText(main).find(kMissedWords), std::string::npos) << StatusText(main);
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_TRUE(collector.WaitEnd(40000));
  DeleteFileA(program.File("dunmorrow.cfg").c_str());
  WSACleanup();
}

}  // namespace CodeListAutoFtpInput_test
