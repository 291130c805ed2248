// The data import tab of the running chart program under the real pointer, as a new user meets
// it: a click on "株価ダウンロード" with no KABU+ account set says so in a message box, and the
// program closed on that tab keeps the tab's CSV layout in its settings database. The session's
// end waits for a registration's backup of the price database.
#include "base/VoCompat.h"
#include "ChartProgramRig.h"
#include "ProgramSettings.h"
#include "ProgramWindows.h"
#include "ScreenShot.h"
#include "workspace/ChartCommands.h"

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

// The folders of the price database's backups whose names begin with prefix.
std::vector<std::string> BackupFolders(const char* prefix) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((DataRoot() + "\\data\\buckup\\" + prefix + "*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && found.cFileName[0] != '.')
      names.push_back(found.cFileName);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return names;
}

}  // namespace

// The session ends (log-off, shut-down) while a registration makes its backup of a large price
// database: the program's answer to WM_ENDSESSION, after which the system ends the process,
// comes once the backup stands whole under its name, with no half-made "~作成中" folder left.
// Answered at once, the process's end cut the copy and left that folder behind.
TEST(ChartProgramImportInput, TheSessionsEndWaitsForARegistrationsBackup) {
  ProgramFolder folder;
  ASSERT_TRUE(folder.ok());
  ChartLock lock;
  RemoveTree(DataRoot());
  WriteCodes({"7203"}, "7203,線のテスト自動車,輸送用機器,東証プライム\r\n");
  // Large enough for the backup's copy and check to take a while.
  ASSERT_TRUE(Exec(DataRoot() + "\\data\\kabukadb\\kabuka.db",
                   "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300000) "
                   "INSERT INTO kabukadb SELECT CAST(2000 + i / 500 AS TEXT), date('2000-01-03', '+' || (i % 500) || "
                   "' days'), 1, 2, 1, 2, 100 FROM n;"));
  ASSERT_TRUE(program_rig::WriteSetteiRows(DataRoot() + "\\settei.db",
                                           {{"buckupcreate_ch", "1"}, {"sync_dunmorrowka_db", "0"}}));
  ChartProcess p;
  ASSERT_TRUE(p.Start(folder.path()));
  HWND main = p.WaitShown();
  ASSERT_NE(main, nullptr);
  HWND panel = FindWindowExA(main, nullptr, "maintpanel", nullptr);
  ASSERT_NE(panel, nullptr);
  PostMessageA(panel, WM_COMMAND, chart_cmd::kTouroku, 0);
  ASSERT_TRUE(PumpUntil([&] { return !BackupFolders("~").empty(); }, 30000)) << "the backup starts";
  DWORD_PTR answer = 0;
  ASSERT_NE(SendMessageTimeoutA(main, WM_ENDSESSION, TRUE, 0, SMTO_NORMAL, 120000, &answer), 0)
      << "the program answers the session's end";
  EXPECT_EQ(BackupFolders("~"), std::vector<std::string>()) << "no half-made backup is left";
  const std::vector<std::string> made = BackupFolders("");
  ASSERT_EQ(made.size(), 1u) << "the backup stands under its name";
  EXPECT_TRUE(Exists(DataRoot() + "\\data\\buckup\\" + made[0] + "\\kabuka.db"));
  PumpMessages(1000);
  if (HWND box = AnyBox(p.Id())) PostMessageA(box, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(p.Close(main)) << "the program ends cleanly after";
  RemoveTree(DataRoot());
}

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
