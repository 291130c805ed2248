// A code switch while an index code's price files are being mirrored from the data server: the
// "ftp" fixture's slow explicit-TLS vsftpd (256 KB/s, a 24 MB file) keeps the mirror busy for
// over a minute, and the switch must stop it between two reads, so that the user-interface
// thread answers within a bound, no partial file takes the real name and the session stays
// usable for the next transfer.
#include "base/VoCompat.h"
#include "graph/HomePanel.h"
#include "frame/VoStatusBar.h"
#include "net/VoSSL.h"
#include "net/VoSocket.h"
#include "workspace/ChartApliElement.h"
#include "workspace/CodeList.h"
#include "workspace/DataServer.h"
#include "workspace/ReferenceFiles.h"
#include "FixtureState.h"
#include "MessagePump.h"
#include "SlowDataServer.h"
#include "RecordingWindow.h"
#include "TestPaths.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

namespace HomePanelMirror_test {

namespace {

using slow_data_server::FileSize;
using slow_data_server::kAnswerBoundMs;

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

TEST(HomePanelMirror, ACodeSwitchStopsTheIndexMirrorAndTheWindowAnswersAtOnce) {
  FixtureState state;
  ASSERT_TRUE(state.Load("ftp")) << state.error();
  ASSERT_TRUE(slow_data_server::StartNetwork(state));

  ScopedTempDir dir("mirror");
  RecordingWindow host(30, 30, 900, 560);
  ChartApliElement apli;
  ASSERT_EQ(apli.SetDataRoot(dir.File("root").c_str()), 1);
  ASSERT_EQ(apli.OpenKabukaDb(), SQLITE_OK);
  ASSERT_EQ(apli.OpenScaleDb(), SQLITE_OK);
  apli.SetApliHWND(host.hwnd());
  const char* codes[][3] = {{"NIKKEI225", "日経平均", "指数"}, {"7203", "トヨタ自動車", "東証プライム"}};
  for (auto& c : codes) {
    CodeElm* e = apli.GetCodeList()->CreateElm();
    e->SetTexts(c[0], c[1], "業種", c[2], "");
  }
  ASSERT_TRUE(slow_data_server::Connect(state, &apli));

  HomePanel* home = new HomePanel(const_cast<char*>(""), 0, 0, 900, 535, &apli);
  home->Show(host.hwnd(), 1);
  PumpMessages(50);

  // The mirror's target folder, watched for the temporary file of the large one.
  std::string folder = std::string(apli.GetCodeFolder()) + "\\NIKKEI225";
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string partial = folder + "\\~$NIKKEI225_big.csv";
  const std::string whole = folder + "\\NIKKEI225_big.csv";
  HANDLE change =
      FindFirstChangeNotificationA(folder.c_str(), FALSE, FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_SIZE);
  ASSERT_NE(change, INVALID_HANDLE_VALUE);

  apli.ChangeCode(apli.GetCodeList()->FindCode("NIKKEI225"));
  home->ReloadKeisenData();
  // Under way: the large file's bytes arrive under the temporary name.
  const DWORD waitStart = GetTickCount();
  while (FileSize(partial) <= 0 && GetTickCount() - waitStart < 20000) {
    if (WaitForSingleObject(change, 1000) == WAIT_OBJECT_0) FindNextChangeNotification(change);
  }
  FindCloseChangeNotification(change);
  ASSERT_GT(FileSize(partial), 0) << "the mirror never started the large file";

  // Another thread asks the window for an answer while the user-interface thread switches.
  slow_data_server::AnswerProbe probe(home->GetHWND());
  const DWORD switchStart = GetTickCount();
  apli.ChangeCode(apli.GetCodeList()->FindCode("7203"));
  home->ReloadKeisenData();
  const DWORD switchMs = GetTickCount() - switchStart;
  probe.Wait();
  std::printf("code switch during the mirror: %lu ms, the window's answer: %lu ms\n", (unsigned long)switchMs,
              (unsigned long)probe.Ms());
  EXPECT_LT(switchMs, kAnswerBoundMs) << "the switch waited for the mirror";
  EXPECT_TRUE(probe.Answered());
  EXPECT_LT(probe.Ms(), kAnswerBoundMs);
  home->WaitReload();
  PumpMessages(50);
  EXPECT_FALSE(Exists(partial)) << "the stopped file's bytes are deleted";
  EXPECT_FALSE(Exists(whole)) << "a stopped file never takes the real name";

  // The control connection stayed in step: the next transfer on the same session works.
  std::string marketday = dir.File("marketday-after");
  CreateDirectoryA(marketday.c_str(), nullptr);
  {
    // The load's renewal may be at work on the session on a thread of its own: the session is
    // shared under its lock, as the program shares it.
    std::lock_guard<std::mutex> session(apli.GetDataServerLock());
    EXPECT_EQ(FtpDownloadDir(&apli, "/marketday", marketday.c_str(), nullptr, apli.GetDataServer()->GetAddress()),
              1);
  }
  EXPECT_TRUE(Exists(marketday + "\\marketday_jpn.csv"));

  home->EndYomikomiThreads();
  DestroyWindow(home->GetHWND());
  delete home;
  EndReferenceRenewal(&apli, 30000);
  apli.GetDataServer()->Close();
  VoWSACleanup();
}

}  // namespace

}  // namespace HomePanelMirror_test
