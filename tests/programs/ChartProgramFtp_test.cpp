// The chart program's goodbye to the data server at its end, against a small TLS peer that
// speaks the server's side of the login with the "ftp" fixture's certificate: the program's
// own start logs in and keeps the connection; at the end "NOOP \r\n" answered "200 NOOP ok."
// brings "QUIT \r\n", and "421 Timeout." (the server dropped the idle session) brings none.
#include "base/VoCompat.h"
#include "ChartProgramRig.h"
#include "FixtureState.h"
#include "ProgramSettings.h"
#include "TlsNoopPeer.h"
#include "base/VoScopeGuard.h"

#include <string>
#include <vector>

namespace ChartProgramFtp_test {

using namespace chart_rig;

namespace {

struct GoodbyeCase {
  const char* id;
  int noopAnswer;
  bool quit;
};
const GoodbyeCase kGoodbyeCases[] = {
    {"noop_ok_then_quit", TlsNoopPeer::kOk, true},
    {"timeout_gets_no_quit", TlsNoopPeer::kTimeout, false},
    {"silent_server_ends_within_the_network_wait", TlsNoopPeer::kSilent, false},
};

}  // namespace

TEST(ChartProgramFtp, TheGoodbyeSendsQuitOnlyAfterNoopOk) {
  FixtureState state;
  ASSERT_TRUE(state.Load("ftp")) << state.error();
  std::string ca = state.Get("ca_file");
  WSADATA wsa;
  ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &wsa), 0);
  ProgramFolder folder;
  ASSERT_TRUE(folder.ok());
  ChartLock lock;
  for (const GoodbyeCase& c : kGoodbyeCases) {
    SCOPED_TRACE(c.id);
    RemoveTree(DataRoot());
    TlsNoopPeer peer(WinePath(state.Get("server_cert")), WinePath(state.Get("server_key")));
    ASSERT_TRUE(peer.ok());
    WriteAll(folder.File("quillmarket.cfg"),
             program_rig::DataAccountLines(state, std::to_string(peer.port())) + "ca_file=" + WinePath(ca) + "\r\n");
    ChartProcess p;
    ASSERT_TRUE(p.Start(folder.path()));
    HWND main = p.WaitShown();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return peer.loggedIn.load() == 1; }, 20000)) << "the start logs in";
    peer.noopAnswer = c.noopAnswer;
    DWORD asked = GetTickCount();
    EXPECT_TRUE(p.Close(main));
    EXPECT_LT(GetTickCount() - asked, 15000u);
    PumpUntil([&] { return peer.ended.load() == 1; }, 10000);
    std::vector<std::string> commands = peer.Commands();
    ASSERT_FALSE(commands.empty());
    bool quit = false;
    for (const std::string& line : commands) quit |= line == "QUIT \r\n";
    EXPECT_EQ(quit, c.quit);
    EXPECT_EQ(commands.back(), c.quit ? "QUIT \r\n" : "NOOP \r\n");
    if (commands.size() >= 2 && c.quit) EXPECT_EQ(commands[commands.size() - 2], "NOOP \r\n");
  }
  DeleteFileA(folder.File("quillmarket.cfg").c_str());
  RemoveTree(DataRoot());
  WSACleanup();
}

// A newer framework file the start's update check fetched but could not put over the old copy
// (another program holds it): the main window says so in a box of its own, owned by it, once it
// is on the screen; the check's thread shows none.
TEST(ChartProgramFtp, TheUpdateChecksWordIsSaidByTheMainWindow) {
  FixtureState state;
  ASSERT_TRUE(state.Load("ftp")) << state.error();
  ProgramFolder folder;
  ASSERT_TRUE(folder.ok());
  ChartLock lock;
  RemoveTree(DataRoot());
  // The fixture's own update server serves a "wait.gif" newer than any.
  WriteAll(folder.File("quillmarket.cfg"),
           "update_host=127.0.0.1\r\nupdate_port=" + state.Get("update_port") + "\r\nupdate_user=" + state.Get("user") +
               "\r\nupdate_password=" + state.Get("password") + "\r\nupdate_cert_name=" + state.Get("cert_name") +
               "\r\nca_file=" + WinePath(state.Get("ca_file")) + "\r\n");
  // A code list: no start box of its own stands under the one looked at.
  WriteCodes({}, "1301,暁光建設,建設業,東証\r\n");
  MakeFolders(DataRoot() + "\\uploader");
  const std::string held = DataRoot() + "\\uploader\\wait.gif";
  VoHandle copy(program_rig::HoldOldUploaderCopy(held));
  ASSERT_TRUE(copy.Valid());
  ChartProcess p;
  ASSERT_TRUE(p.Start(folder.path()));
  HWND main = p.WaitShown();
  ASSERT_NE(main, nullptr);
  program_rig::ExpectTheUpdateWordSaidByTheMainWindow(p.Id(), main, held);
  copy.Reset();
  EXPECT_TRUE(p.Close(main));
  RemoveTree(DataRoot());
}

}  // namespace ChartProgramFtp_test
