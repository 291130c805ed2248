// The collector's own start against the "ftp" fixture's TLS server, whose certificate names
// only the server's name, not the address the collector connects to: "dunmorrow.cfg" beside
// the program gives that name as data_cert_name for the data server and as update_cert_name for
// the update server, as it does for the chart program.
#include "base/VoCompat.h"
#include "ChartProgramRig.h"
#include "CollectorProgram.h"
#include "FixtureState.h"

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
  cr::WriteAll(program.File("dunmorrow.cfg"),
               DataAccount(state) + "update_host=127.0.0.1\r\nupdate_port=" + state.Get("update_port") +
                   "\r\nupdate_user=" + state.Get("user") + "\r\nupdate_password=" + state.Get("password") +
                   "\r\nupdate_cert_name=" + state.Get("cert_name") + "\r\nca_file=" + WinePath(state.Get("ca_file")) +
                   "\r\n");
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

}  // namespace CollectorProgramFtp_test
