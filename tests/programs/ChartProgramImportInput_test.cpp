// The data import tab of the running chart program under the real pointer, as a new user meets
// it: a click on "株価ダウンロード" with no KABU+ account set says so in a message box, and the
// program closed on that tab keeps the tab's CSV layout in its settings database.
#include "base/VoCompat.h"
#include "ChartProgramRig.h"
#include "ProgramWindows.h"
#include "ScreenShot.h"

#include <string>
#include <vector>

namespace ChartProgramImportInput_test {

using namespace chart_rig;
using program_rig::ClickAt;
using program_rig::FirstVisible;
using program_rig::PersonClick;
using program_rig::ShownTab;
using program_rig::WindowsOf;

namespace {

// Any message box of the process, or null.
HWND AnyBox(DWORD pid) {
  for (HWND w : WindowsOf(pid, "#32770")) {
    if (IsWindowVisible(w)) return w;
  }
  return nullptr;
}

}  // namespace

TEST(ChartProgramImportInput, ADownloadClickWithoutAnAccountSaysSoAndTheCloseKeepsTheLayout) {
  ProgramFolder folder;
  ASSERT_TRUE(folder.ok());
  ChartLock lock;
  RemoveTree(DataRoot());
  ChartProcess p;
  HWND main = p.StartInFront(folder.path());
  ASSERT_NE(main, nullptr);
  const DWORD pid = p.Id();

  HWND importTab = ShownTab(main, pid, "データ取込");
  ASSERT_NE(importTab, nullptr);
  RECT r;
  GetWindowRect(importTab, &r);
  PersonClick({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  HWND files = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (files = FirstVisible(main, pid, "CsvFilePanel")) != nullptr; }, 10000))
      << "the data import tab shows";
  PumpMessages(500);

  // "株価ダウンロード" is the fourth of the file panel's buttons, 140 by 50, 160 from its right
  // edge, under the section label (10 + 25 + 10) and three buttons with their gaps.
  RECT c;
  GetClientRect(files, &c);
  POINT button = {c.right - 160 + 70, 10 + 25 + 10 + 3 * (50 + 20) + 25};
  ClientToScreen(files, &button);
  PersonClick(button);
  HWND box = nullptr;
  const bool asked = PumpUntil([&] { return (box = AnyBox(pid)) != nullptr; }, 10000);
  SaveScreenShotIfAsked("program_download_without_account");
  ASSERT_TRUE(asked) << "no message after the click";
  EXPECT_EQ(program_rig::BoxText(box), "kabu+のid,パスワードが設定されていません。");
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(PumpUntil([&] { return AnyBox(pid) == nullptr; }, 5000));

  // Closed on the tab: the layout goes into the settings, as leaving the tab would write it.
  EXPECT_TRUE(p.Close(main));
  const std::vector<std::string> stored =
      Query(DataRoot() + "\\settei.db", "SELECT value FROM koumokutb WHERE koumoku = 'DT_kugirimoji'");
  EXPECT_EQ(stored, std::vector<std::string>{"カンマ"});
  RemoveTree(DataRoot());
}

}  // namespace ChartProgramImportInput_test
