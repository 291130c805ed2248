// The boxes the chart program's start says, more than one: no code list at all, and a newer
// framework file the update check (against the "ftp" fixture's update server) fetched but could
// not put over the old copy another program holds. A person answers them with the real pointer.
#include "base/VoCompat.h"
#include "ChartProgramRig.h"
#include "FixtureState.h"
#include "ProgramSettings.h"
#include "ProgramWindows.h"
#include "base/VoScopeGuard.h"
#include "window/VoCommands.h"

#include <cstdio>
#include <string>

namespace ChartStartBoxesFtpInput_test {

using namespace chart_rig;
using program_rig::Centre;
using program_rig::PersonClick;

namespace {

const char kCodeListCaption[] = "失敗";
const char kUpdateCaption[] = "CopyFileメソッドエラー";

// The start's box shown now, visible: the code list's or the update check's.
HWND StartBox(DWORD pid) {
  for (const char* caption : {kCodeListCaption, kUpdateCaption}) {
    HWND box = FindBox(pid, caption);
    if (box != nullptr && IsWindowVisible(box)) return box;
  }
  return nullptr;
}

}  // namespace

// One box at a time, each owned by the main window, which stays disabled while either stands:
// the second is said only once the first is answered, not over it, where the first's answer
// would free the main window under the second.
TEST(ChartStartBoxesFtpInput, TheStartsBoxesStandOneAtATimeOverTheDisabledMainWindow) {
  FixtureState state;
  ASSERT_TRUE(state.Load("ftp")) << state.error();
  ProgramFolder folder;
  ASSERT_TRUE(folder.ok());
  ChartLock lock;
  RemoveTree(DataRoot());
  WriteAll(folder.File("quillmarket.cfg"),
           "update_host=127.0.0.1\r\nupdate_port=" + state.Get("update_port") + "\r\nupdate_user=" + state.Get("user") +
               "\r\nupdate_password=" + state.Get("password") + "\r\nupdate_cert_name=" + state.Get("cert_name") +
               "\r\nca_file=" + WinePath(state.Get("ca_file")) + "\r\n");
  MakeFolders(DataRoot() + "\\uploader");
  const std::string held = DataRoot() + "\\uploader\\wait.gif";
  VoHandle copy(program_rig::HoldOldUploaderCopy(held));
  ASSERT_TRUE(copy.Valid());
  ChartProcess p;
  p.KeepStartBox();
  ASSERT_TRUE(p.Start(folder.path()));
  HWND main = p.WaitShown(60000);
  ASSERT_NE(main, nullptr);
  const DWORD pid = p.Id();
  // Both words are under way before the first is answered: the update check has taken its word
  // by the time the first box stands a while.
  HWND first = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (first = StartBox(pid)) != nullptr; }, 60000)) << "no box at the start";
  // A word the check takes after the first show reaches the window as its thread's post, the
  // first box still standing.
  PostMessageA(main, WM_COMMAND, vo_cmd::kUpdateCheckWord, 0);
  PumpMessages(3000);
  const bool codeListFirst = FindBox(pid, kCodeListCaption) == first;
  const char* secondCaption = codeListFirst ? kUpdateCaption : kCodeListCaption;
  std::printf("first box: %s\n", codeListFirst ? "code list" : "update check");
  EXPECT_EQ(FindBox(pid, secondCaption), nullptr) << "a second box stands over the first";
  EXPECT_EQ(GetWindow(first, GW_OWNER), main) << "the first box has the main window as its owner";
  EXPECT_FALSE(IsWindowEnabled(main)) << "the main window answers under the first box";
  HWND ok = GetDlgItem(first, IDOK);
  ASSERT_NE(ok, nullptr);
  PersonClick(Centre(ok));
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(first); }, 10000)) << "OK did not end the first box";
  HWND second = nullptr;
  ASSERT_TRUE(
      PumpUntil([&] { return (second = FindBox(pid, secondCaption)) != nullptr && IsWindowVisible(second); }, 60000))
      << "no second box: " << secondCaption;
  PumpMessages(1000);
  EXPECT_TRUE(IsWindow(second));
  EXPECT_EQ(GetWindow(second, GW_OWNER), main) << "the second box has the main window as its owner";
  EXPECT_FALSE(IsWindowEnabled(main)) << "the main window answers under the second box";
  ok = GetDlgItem(second, IDOK);
  ASSERT_NE(ok, nullptr);
  PersonClick(Centre(ok));
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(second); }, 10000)) << "OK did not end the second box";
  EXPECT_TRUE(PumpUntil([&] { return IsWindowEnabled(main); }, 5000)) << "the main window stays disabled";
  copy.Reset();
  EXPECT_TRUE(p.Close(main));
  RemoveTree(DataRoot());
}

}  // namespace ChartStartBoxesFtpInput_test
