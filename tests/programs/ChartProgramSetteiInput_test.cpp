// The settings tab of the running chart program under the real pointer, as a new user meets it:
// the pointer comes from the tab "設定", which still holds the mouse, and is put straight onto
// the page tree's row "KABU+設定情報" with one move and the click; the row's page opens.
#include "base/VoCompat.h"
#include "ChartProgramRig.h"
#include "ProgramWindows.h"
#include "ScreenShot.h"

namespace ChartProgramSetteiInput_test {

using namespace chart_rig;
using program_rig::At;
using program_rig::ClickAt;
using program_rig::FirstVisible;
using program_rig::PersonClick;
using program_rig::ShownTab;

namespace {

// The tree's rows, 25 pixels high from its top: "銘柄コード", "KABU+設定情報", "だんもろう".
const int kRowHeight = 25;

}  // namespace

TEST(ChartProgramSetteiInput, ARowClickedWithASingleMoveFromTheTabOpensItsPage) {
  ProgramFolder folder;
  ASSERT_TRUE(folder.ok());
  ChartLock lock;
  RemoveTree(DataRoot());
  ChartProcess p;
  HWND main = p.StartInFront(folder.path());
  ASSERT_NE(main, nullptr);
  const DWORD pid = p.Id();

  HWND tab = ShownTab(main, pid, "設定");
  ASSERT_NE(tab, nullptr);
  RECT r;
  GetWindowRect(tab, &r);
  PersonClick({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  HWND tree = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (tree = FirstVisible(main, pid, "votreexdataarea")) != nullptr; }, 10000))
      << "the settings tab shows its page tree";
  PumpMessages(500);
  EXPECT_EQ(FirstVisible(main, pid, "VoSetteiKabukaDataPanel"), nullptr) << "the KABU+ page is not open yet";

  // The pointer rests on the tab, whose hover holds the mouse: the one move goes to the tab
  // and the press alone reaches the tree.
  ClickAt(At(tree, 40, kRowHeight + kRowHeight / 2));
  EXPECT_TRUE(PumpUntil([&] { return FirstVisible(main, pid, "VoSetteiKabukaDataPanel") != nullptr; }, 10000))
      << "the KABU+ page opens";
  PumpMessages(300);
  SaveScreenShotIfAsked("program_settei_kabuplus");
  EXPECT_TRUE(p.Close(main));
  RemoveTree(DataRoot());
}

}  // namespace ChartProgramSetteiInput_test
