// The code search of the running chart program under the real pointer and keys, as a new user
// meets it: the box clicked with one move straight from the period tabs takes the typing; a
// text several codes contain, typed with Enter, opens the list of those codes under the box;
// the pointer put straight onto the third row (one move, then the click) opens that code's
// charts, not the code of the row lit before.
#include "base/VoCompat.h"
#include "ChartPixels.h"
#include "ChartProgramRig.h"
#include "ProgramWindows.h"
#include "ScreenShot.h"

#include <string>

namespace ChartProgramSearchInput_test {

using namespace chart_rig;
using chart_pixels::CandlesShown;
using program_rig::At;
using program_rig::ClickAt;
using program_rig::PersonClick;
using program_rig::ShownAnywhere;
using program_rig::Type;

namespace {

const int kRowHeight = 20;

}  // namespace

TEST(ChartProgramSearchInput, ARowClickedWithASingleMoveOpensThatCode) {
  ProgramFolder folder;
  ASSERT_TRUE(folder.ok());
  ChartLock lock;
  RemoveTree(DataRoot());
  // Three codes contain "72"; the last one alone has prices.
  WriteCodes({"7267"},
             "1721,朝霧土木,建設業,東証プライム\r\n7203,富嶽自動車,輸送用機器,東証プライム\r\n"
             "7267,疾風モーター,輸送用機器,東証プライム\r\n");
  if (HasFatalFailure()) return;
  ChartProcess p;
  HWND main = p.StartInFront(folder.path());
  ASSERT_NE(main, nullptr);
  const DWORD pid = p.Id();
  EXPECT_FALSE(CandlesShown(main)) << "no code with prices is open yet";

  // The pointer comes from the period tabs (日足, already chosen, clicked again) and is put
  // straight onto the box with one move and the click: the move goes to the tab, which still
  // holds the mouse, and the press alone reaches the box.
  PersonClick(At(main, 711, 57));
  PumpMessages(800);
  ClickAt(At(main, 150, 52));
  PumpMessages(300);
  Type("72\n");
  HWND list = nullptr;
  ASSERT_TRUE(PumpUntil(
      [&] {
        RECT r;
        return (list = ShownAnywhere(pid, "vocombopopup")) != nullptr && GetWindowRect(list, &r) &&
               r.bottom - r.top == 3 * kRowHeight;
      },
      10000))
      << "the list of the three codes opens under the box";
  PumpMessages(300);
  SaveScreenShotIfAsked("program_search_list");

  ClickAt(At(list, 40, 2 * kRowHeight + kRowHeight / 2));
  EXPECT_TRUE(PumpUntil([&] { return CandlesShown(main); }, 20000)) << "the third row's code, 7267, opens";
  RECT r;
  GetWindowRect(list, &r);
  EXPECT_TRUE(!IsWindowVisible(list) || r.bottom - r.top == 0) << "the list folds";
  PumpMessages(300);
  SaveScreenShotIfAsked("program_search_chosen");
  EXPECT_TRUE(p.Close(main));
  RemoveTree(DataRoot());
}

}  // namespace ChartProgramSearchInput_test
