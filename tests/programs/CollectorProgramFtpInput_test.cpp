// The running collector against a data server that logged it in at its start and then falls
// silent: a real click on "更新" starts a run whose renewal waits on the server's NOOP reply.
// "停止", or closing the program, must not wait out every exchange of a reconnection behind
// that wait, and the process must end cleanly (exit code 0).
#include "base/VoCompat.h"
#include "ChartProgramRig.h"
#include "CollectorProgram.h"
#include "FixtureState.h"
#include "ProgramSettings.h"
#include "TlsNoopPeer.h"

#include <string>
#include <vector>

namespace CollectorProgramFtpInput_test {

namespace ct = collector_test;
namespace cr = chart_rig;

namespace {

// One read on a silent server waits this long (the network layer's bound); a run that reconnects
// after it waits as long again for the greeting, and longer for each exchange after that.
const DWORD kSilentReadMs = 10000;
// What a loaded machine adds to the wait before the run's end shows, or the process has gone.
const DWORD kMarginMs = 6000;

struct EndCase {
  const char* id;
  bool close;  // closes the program while the run waits, instead of pressing "停止"
};
const EndCase kEndCases[] = {
    {"stop_ends_the_run_then_the_close_ends_the_process", false},
    {"close_while_the_run_waits_ends_the_process", true},
};

int NoopsSent(TlsNoopPeer& peer) {
  int n = 0;
  for (const std::string& line : peer.Commands()) n += line.rfind("NOOP", 0) == 0 ? 1 : 0;
  return n;
}

// The centre of the head panel's tool-bar button whose left edge is at x (25 pixels square, 6
// from the top), on the screen.
POINT HeadButton(HWND main, int x) {
  HWND head = ct::FindChildOfClass(main, "HomeHeadPanel");
  POINT p = {x + 12, 6 + 12};
  if (head) ClientToScreen(head, &p);
  return p;
}

}  // namespace

TEST(CollectorProgramFtpInput, AStopOrACloseDuringARenewalOnASilentServerEndsWithinTheReadBound) {
  FixtureState state;
  ASSERT_TRUE(state.Load("ftp")) << state.error();
  const std::string ca = state.Get("ca_file");
  WSADATA wsa;
  ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &wsa), 0);
  ct::CollectorLock lock;
  cr::ProgramFolder program({"dunmorrow.exe", "VoFC.dll", "VoSetting.dll", "VoWebView.dll", "sqlite3.dll"});
  ASSERT_TRUE(program.ok());
  POINT restore;
  GetCursorPos(&restore);
  for (const EndCase& c : kEndCases) {
    SCOPED_TRACE(c.id);
    cr::FolderAside aside(ct::CollectorFolder());
    TlsNoopPeer peer(WinePath(state.Get("server_cert")), WinePath(state.Get("server_key")));
    ASSERT_TRUE(peer.ok());
    cr::WriteAll(program.File("dunmorrow.cfg"), program_rig::DataAccountLines(state, std::to_string(peer.port())) +
                                                    "ca_file=" + WinePath(ca) + "\r\n");
    ct::CollectorProcess collector;
    ASSERT_TRUE(collector.Start(program.path()));
    HWND main = ct::WaitReady(&collector);
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return peer.loggedIn.load() == 1; }, 20000)) << "the start logs in";
    PostMessageA(main, WM_USER, 712, WM_LBUTTONDOWN);
    ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(main) != FALSE; }, 10000));
    SetWindowPos(main, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    PumpMessages(500);

    // The server falls silent; "更新" sends NOOP on the kept connection and waits.
    peer.noopAnswer = TlsNoopPeer::kSilent;
    const int noopsBefore = NoopsSent(peer);
    POINT update = HeadButton(main, 7);
    ASSERT_TRUE(program_rig::OwnedBy(update, collector.Id())) << "another window covers the tool bar";
    program_rig::ClickAt(update);
    ASSERT_TRUE(PumpUntil([&] { return NoopsSent(peer) > noopsBefore; }, 20000)) << "the run sent no NOOP";
    ASSERT_TRUE(ct::FileThere(ct::BusyMarkerPath())) << "the run is not running";

    DWORD asked = GetTickCount();
    if (!c.close) {
      // "停止" is the next button, 10 pixels right of "更新".
      program_rig::ClickAt(HeadButton(main, 7 + 25 + 10));
      bool ended = PumpUntil(
          [&] {
            return !ct::FileThere(ct::BusyMarkerPath()) &&
                   ct::LogPaneText(main).find("==== 更新結果 ====") != std::string::npos;
          },
          60000);
      DWORD took = GetTickCount() - asked;
      EXPECT_TRUE(ended) << ct::LogPaneText(main);
      EXPECT_LT(took, kSilentReadMs + kMarginMs) << "the stop waited past the silent read";
      asked = GetTickCount();
    }
    PostMessageA(main, WM_CLOSE, 0, 0);
    ASSERT_TRUE(collector.WaitEnd(90000)) << "the process did not end";
    DWORD took = GetTickCount() - asked;
    EXPECT_LT(took, kSilentReadMs + kMarginMs) << "the close waited past the silent read";
    EXPECT_EQ(collector.ExitCode(), 0u);
  }
  SetCursorPos(restore.x, restore.y);
  DeleteFileA(program.File("dunmorrow.cfg").c_str());
  WSACleanup();
}

}  // namespace CollectorProgramFtpInput_test
