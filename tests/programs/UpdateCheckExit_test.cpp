// Both programs closed while their update check waits on a slow update server: the program
// asks the check to stop, waits for it within its bound (3 s), and past the bound leaves the
// objects the check still uses to the process end instead of freeing them under it: it ends
// with 0 without waiting for the server, and the check sends the server nothing more. Each
// program runs from a folder of its own, whose configuration names a loopback server of the
// test's that greets at once and answers AUTH only after kSlowReplyMs, longer than the bound.
#include "base/VoCompat.h"
#include "ChartProgramRig.h"
#include "CollectorProgram.h"
#include "FaultPeer.h"

#include <atomic>
#include <string>

namespace UpdateCheckExit_test {

namespace {

const DWORD kSlowReplyMs = 12000;
// How long a program may take to start and connect on a busy machine.
const DWORD kProgramStartMs = 120000;

// The slow server: the greeting, then AUTH read (authAsked set) and answered late; what the
// client sends after the answer is recorded until it closes or 3 s pass.
FaultPeer::Script SlowServer(std::atomic<int>* authAsked) {
  return [authAsked](FaultPeer& p, SOCKET c) {
    FaultPeer::Send(c, "220 slow update server\r\n");
    if (p.ReadLine(c).compare(0, 4, "AUTH") != 0) return;
    *authAsked = 1;
    Sleep(kSlowReplyMs);
    FaultPeer::Send(c, "234 Proceed with negotiation.\r\n");
    p.ReadSome(c, 3000);
  };
}

std::string UpdateAccount(unsigned short port) {
  return "update_host=127.0.0.1\r\nupdate_port=" + std::to_string(port) + "\r\nupdate_user=u\r\nupdate_password=p\r\n";
}

// Waits for the check to ask for TLS, closes the main window, waits for the process to end and
// checks how it ended: with 0, before the late reply, and with nothing sent after AUTH.
template <typename Process>
void ExpectAWaitedCleanExit(Process* p, HWND main, FaultPeer* peer, const std::atomic<int>& authAsked) {
  ASSERT_TRUE(PumpUntil([&] { return authAsked.load() == 1; }, kProgramStartMs)) << "the check never asked for TLS";
  ULONGLONG asked = GetTickCount64();
  PostMessageA(main, WM_CLOSE, 0, 0);
  bool ended = p->WaitEnd(40000);
  ULONGLONG took = GetTickCount64() - asked;
  peer->Join();
  EXPECT_TRUE(ended);
  EXPECT_EQ(0u, p->ExitCode());
  EXPECT_LT(took, kSlowReplyMs) << "past its bound the program must not wait for the server";
  ASSERT_EQ(1u, peer->received.size()) << "a stopped check sends nothing more";
  EXPECT_EQ(0u, peer->received[0].find("AUTH TLS"));
}

}  // namespace

TEST(UpdateCheckExit, TheChartProgramWaitsForASlowCheckAndEndsCleanly) {
  WinsockScope winsock;
  ASSERT_TRUE(winsock.ok());
  chart_rig::ChartLock lock;
  chart_rig::ProgramFolder folder;
  ASSERT_TRUE(folder.ok());
  std::atomic<int> authAsked{0};
  FaultPeer peer(SlowServer(&authAsked), kProgramStartMs);
  ASSERT_TRUE(peer.ok());
  chart_rig::WriteAll(folder.File("quillmarket.cfg"), UpdateAccount(peer.port()));

  chart_rig::ChartProcess p;
  ASSERT_TRUE(p.Start(folder.path()));
  HWND main = p.WaitShown(kProgramStartMs);
  ASSERT_NE(main, nullptr);
  ExpectAWaitedCleanExit(&p, main, &peer, authAsked);
  RemoveTree(chart_rig::DataRoot());
}

TEST(UpdateCheckExit, TheCollectorWaitsForASlowCheckAndEndsCleanly) {
  WinsockScope winsock;
  ASSERT_TRUE(winsock.ok());
  collector_test::CollectorLock lock;
  ScopedTempDir folder("collectorexit");
  for (const char* f : {"dunmorrow.exe", "VoFC.dll", "VoSetting.dll", "VoWebView.dll", "sqlite3.dll"}) {
    ASSERT_TRUE(CopyFileA(program_rig::BesideTest(f).c_str(), folder.File(f).c_str(), FALSE)) << f;
  }
  std::atomic<int> authAsked{0};
  FaultPeer peer(SlowServer(&authAsked), kProgramStartMs);
  ASSERT_TRUE(peer.ok());
  chart_rig::WriteAll(folder.File("dunmorrow.cfg"), UpdateAccount(peer.port()));

  collector_test::CollectorProcess p;
  ASSERT_TRUE(p.Start(folder.path()));
  HWND main = collector_test::WaitReady(&p);
  ASSERT_NE(main, nullptr);
  ExpectAWaitedCleanExit(&p, main, &peer, authAsked);
}

}  // namespace UpdateCheckExit_test
