// The collector's own start against the "ftp" fixture's TLS server, whose certificate names
// only the server's name, not the address the collector connects to: "dunmorrow.cfg" beside
// the program gives that name as data_cert_name for the data server and as update_cert_name for
// the update server, as it does for the chart program.
#include "base/VoCompat.h"
#include "ChartProgramRig.h"
#include "CollectorProgram.h"
#include "FixtureState.h"
#include "base/VoScopeGuard.h"

#include <algorithm>
#include <string>
#include <vector>

namespace CollectorProgramFtp_test {

namespace ct = collector_test;
namespace cr = chart_rig;

// The configuration lines of the fixture's TLS server as the data server.
std::string DataAccount(FixtureState& state) { return program_rig::DataAccountLines(state, state.Get("tls_port")); }

TEST(CollectorProgramFtp, TheStartLogsInToAServerWhoseCertificateCarriesTheConfiguredName) {
  FixtureState state;
  ASSERT_TRUE(state.Load("ftp")) << state.error();
  ct::CollectorLock lock;
  cr::FolderAside aside(ct::CollectorFolder());
  // The program in a folder of its own, for its configuration file.
  cr::ProgramFolder program({"dunmorrow.exe", "VoFC.dll", "VoSetting.dll", "VoWebView.dll", "sqlite3.dll"});
  ASSERT_TRUE(program.ok());
  const std::string port = state.Get("tls_port");
  cr::WriteAll(program.File("dunmorrow.cfg"),
               DataAccount(state) + "ca_file=" + WinePath(state.Get("ca_file")) + "\r\n");
  ct::CollectorProcess collector;
  ASSERT_TRUE(collector.Start(program.path()));
  HWND main = ct::WaitReady(&collector);
  ASSERT_NE(main, nullptr);
  const std::vector<std::string> log = cr::Query(ct::LogDbPath(), "SELECT naiyo FROM logtb ORDER BY rowid");
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_TRUE(collector.WaitEnd(40000));
  const std::string connected = "データサーバー 127.0.0.1:" + port + " に接続しました";
  EXPECT_NE(std::find(log.begin(), log.end(), connected), log.end()) << testing::PrintToString(log);
  // What the server keeps came down at the start.
  EXPECT_EQ(ct::ReadFileText(ct::CollectorFolder() + "\\others\\bunkatsudata.csv"), "2024-01-05,7203,0.5\r\n");
}

// The data server's account and the fixture's update server, trusted by its configured name.
std::string UpdateAccount(FixtureState& state) {
  return DataAccount(state) + "update_host=127.0.0.1\r\nupdate_port=" + state.Get("update_port") +
         "\r\nupdate_user=" + state.Get("user") + "\r\nupdate_password=" + state.Get("password") +
         "\r\nupdate_cert_name=" + state.Get("cert_name") + "\r\nca_file=" + WinePath(state.Get("ca_file")) + "\r\n";
}

// The update check at the start reaches the update server only through the configured name: a
// file the server holds newer than the program's arrives in the uploader folder.
TEST(CollectorProgramFtp, TheUpdateCheckTrustsTheUpdateServerByItsConfiguredName) {
  FixtureState state;
  ASSERT_TRUE(state.Load("ftp")) << state.error();
  ct::CollectorLock lock;
  cr::FolderAside aside(ct::CollectorFolder());
  cr::ProgramFolder program({"dunmorrow.exe", "VoFC.dll", "VoSetting.dll", "VoWebView.dll", "sqlite3.dll"});
  ASSERT_TRUE(program.ok());
  // The fixture's own update server serves a "wait.gif" newer than any.
  cr::WriteAll(program.File("dunmorrow.cfg"), UpdateAccount(state));
  ct::CollectorProcess collector;
  ASSERT_TRUE(collector.Start(program.path()));
  HWND main = ct::WaitReady(&collector);
  ASSERT_NE(main, nullptr);
  const std::string fetched = ct::CollectorFolder() + "\\uploader\\wait.gif";
  EXPECT_TRUE(PumpUntil([&] { return ct::ReadFileText(fetched) == "newer"; }, 30000))
      << "the update check did not reach the update server";
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_TRUE(collector.WaitEnd(40000));
}

// A newer framework file the start's update check fetched but could not put over the old copy
// (another program holds it): the main window says so in a box of its own, owned by it; the
// check's thread shows none.
TEST(CollectorProgramFtp, TheUpdateChecksWordIsSaidByTheMainWindow) {
  FixtureState state;
  ASSERT_TRUE(state.Load("ftp")) << state.error();
  ct::CollectorLock lock;
  cr::FolderAside aside(ct::CollectorFolder());
  cr::ProgramFolder program({"dunmorrow.exe", "VoFC.dll", "VoSetting.dll", "VoWebView.dll", "sqlite3.dll"});
  ASSERT_TRUE(program.ok());
  // The fixture's own update server serves a "wait.gif" newer than any.
  cr::WriteAll(program.File("dunmorrow.cfg"), UpdateAccount(state));
  const std::string held = ct::CollectorFolder() + "\\uploader\\wait.gif";
  CreateDirectoryA(ct::CollectorFolder().c_str(), nullptr);
  CreateDirectoryA((ct::CollectorFolder() + "\\uploader").c_str(), nullptr);
  VoHandle copy(program_rig::HoldOldUploaderCopy(held));
  ASSERT_TRUE(copy.Valid());
  ct::CollectorProcess collector;
  ASSERT_TRUE(collector.Start(program.path()));
  HWND main = ct::WaitReady(&collector);
  ASSERT_NE(main, nullptr);
  program_rig::ExpectTheUpdateWordSaidByTheMainWindow(collector.Id(), main, held);
  copy.Reset();
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_TRUE(collector.WaitEnd(40000));
}

// A data server whose certificate names another server than data_cert_name: the start says so
// in a box owned by the collector's main window, disabled under it; the update's renewal meets
// the refusal again on its own thread, which shows no box (one there stood with no owner, the
// run waiting on the person), and the window does not say it twice that day.
TEST(CollectorProgramFtp, ARefusedCertificateIsSaidOnceADayByTheMainWindow) {
  FixtureState state;
  ASSERT_TRUE(state.Load("ftp")) << state.error();
  ct::CollectorLock lock;
  cr::FolderAside aside(ct::CollectorFolder());
  cr::ProgramFolder program({"dunmorrow.exe", "VoFC.dll", "VoSetting.dll", "VoWebView.dll", "sqlite3.dll"});
  ASSERT_TRUE(program.ok());
  cr::WriteAll(program.File("dunmorrow.cfg"), DataAccount(state) + "data_cert_name=other.example\r\nca_file=" +
                                                  WinePath(state.Get("ca_file")) + "\r\n");
  const char kCaption[] = "サーバー認証";
  ct::CollectorProcess collector;
  ASSERT_TRUE(collector.Start(program.path()));
  const DWORD pid = collector.Id();
  HWND box = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (box = cr::FindBox(pid, kCaption)) != nullptr && IsWindowVisible(box); }, 60000))
      << "no box said the refusal";
  HWND main = FindWindowA("dunmorrow", "dunmorrow");
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(cr::BoxText(box), "サーバー認証で失敗しました。");
  EXPECT_EQ(GetWindow(box, GW_OWNER), main) << "the box has the main window as its owner";
  EXPECT_FALSE(IsWindowEnabled(main)) << "the main window answers under the box";
  program_rig::PersonClick(program_rig::Centre(GetDlgItem(box, IDYES)));
  ASSERT_TRUE(PumpUntil([&] { return !IsWindow(box); }, 10000)) << "はい did not close the box";
  ASSERT_EQ(ct::WaitReady(&collector), main);
  EXPECT_TRUE(IsWindowEnabled(main));

  // 更新 (command 539): its renewal asks the server again and is refused again.
  PostMessageA(main, WM_USER, 712, WM_LBUTTONDOWN);
  ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(main) != FALSE; }, 10000));
  HWND panel = ct::FindChildOfClass(main, "mainpanel");
  ASSERT_NE(panel, nullptr);
  PostMessageA(panel, WM_COMMAND, 539, 0);
  const char kMissed[] = "データサーバーに接続できませんでした。手元の市場日と株式分割の一覧で更新します";
  box = nullptr;
  PumpUntil(
      [&] {
        box = cr::FindBox(pid, kCaption);
        return box != nullptr || ct::LogPaneText(main).find(kMissed) != std::string::npos;
      },
      60000);
  EXPECT_EQ(box, nullptr) << "the update's thread showed the box";
  if (box != nullptr) PostMessageA(box, WM_COMMAND, IDNO, 0);
  EXPECT_NE(ct::LogPaneText(main).find(kMissed), std::string::npos) << "the run's renewal was not refused";
  EXPECT_FALSE(PumpUntil([&] { return cr::FindBox(pid, kCaption) != nullptr; }, 5000)) << "said twice that day";
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_TRUE(collector.WaitEnd(60000));
}

// A start that has two things to say (the data server's certificate refused, a newer file the
// update check could not put in place): the boxes stand one at a time, each owned by the main
// window and that window disabled under it; the second comes once the first is answered, not
// inside its loop, where the first one's answer would enable the window under the second.
TEST(CollectorProgramFtp, TheStartsBoxesStandOneAtATime) {
  FixtureState state;
  ASSERT_TRUE(state.Load("ftp")) << state.error();
  ct::CollectorLock lock;
  cr::FolderAside aside(ct::CollectorFolder());
  cr::ProgramFolder program({"dunmorrow.exe", "VoFC.dll", "VoSetting.dll", "VoWebView.dll", "sqlite3.dll"});
  ASSERT_TRUE(program.ok());
  cr::WriteAll(program.File("dunmorrow.cfg"), UpdateAccount(state) + "data_cert_name=other.example\r\n");
  const std::string held = ct::CollectorFolder() + "\\uploader\\wait.gif";
  CreateDirectoryA(ct::CollectorFolder().c_str(), nullptr);
  CreateDirectoryA((ct::CollectorFolder() + "\\uploader").c_str(), nullptr);
  VoHandle copy(program_rig::HoldOldUploaderCopy(held));
  ASSERT_TRUE(copy.Valid());
  ct::CollectorProcess collector;
  ASSERT_TRUE(collector.Start(program.path()));
  const DWORD pid = collector.Id();
  const char* captions[] = {"サーバー認証", "CopyFileメソッドエラー"};
  auto standing = [&](int* which) -> HWND {
    for (int i = 0; i < 2; ++i) {
      HWND box = cr::FindBox(pid, captions[i]);
      if (box != nullptr && IsWindowVisible(box)) {
        if (which != nullptr) *which = i;
        return box;
      }
    }
    return nullptr;
  };
  int first = -1;
  HWND box = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (box = standing(&first)) != nullptr; }, 60000)) << "no box at the start";
  HWND main = FindWindowA("dunmorrow", "dunmorrow");
  ASSERT_NE(main, nullptr);
  // Long enough for the other word to come while the first box stands.
  PumpMessages(5000);
  const HWND other = cr::FindBox(pid, captions[1 - first]);
  EXPECT_FALSE(other != nullptr && IsWindowVisible(other)) << "a second box stands over the first";
  EXPECT_EQ(GetWindow(box, GW_OWNER), main);
  EXPECT_FALSE(IsWindowEnabled(main)) << "the main window answers under the first box";
  program_rig::PersonClick(program_rig::Centre(GetDlgItem(box, first == 0 ? IDYES : IDOK)));
  ASSERT_TRUE(PumpUntil([&] { return !IsWindow(box); }, 10000)) << "the first box was not ended";

  int second = -1;
  HWND next = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (next = standing(&second)) != nullptr; }, 20000)) << "the second box never came";
  EXPECT_EQ(second, 1 - first);
  EXPECT_EQ(GetWindow(next, GW_OWNER), main);
  EXPECT_FALSE(IsWindowEnabled(main)) << "the main window answers under the second box";
  program_rig::PersonClick(program_rig::Centre(GetDlgItem(next, second == 0 ? IDYES : IDOK)));
  ASSERT_TRUE(PumpUntil([&] { return !IsWindow(next); }, 10000)) << "the second box was not ended";
  EXPECT_TRUE(PumpUntil([&] { return IsWindowEnabled(main) != FALSE; }, 5000));
  copy.Reset();
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_TRUE(collector.WaitEnd(40000));
}

}  // namespace CollectorProgramFtp_test
