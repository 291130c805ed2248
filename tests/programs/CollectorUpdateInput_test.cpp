// The collector as a user meets it after the run command: started in the tray, shown by a
// click on its icon, and a real click on "更新" fills its price database from the stand-in
// quote programs.
#include "base/VoCompat.h"
#include "CollectorProgram.h"
#include <gtest/gtest.h>

#include <string>

namespace CollectorUpdateInput_test {

using namespace collector_test;

using program_rig::ClickAt;

TEST(CollectorUpdateInput, AClickOnTheUpdateButtonFillsThePriceDatabaseFromTheQuotePrograms) {
  CollectorLock lock;
  ForgetPricesAndLog();
  WriteCodeList(1301, 25);
  POINT restore;
  GetCursorPos(&restore);
  CollectorProcess p;
  ASSERT_TRUE(p.Start());
  HWND main = WaitReady(&p);
  ASSERT_NE(main, nullptr);
  EXPECT_FALSE(IsWindowVisible(main)) << "the collector starts in the tray";
  PostMessageA(main, WM_USER, 712, WM_LBUTTONDOWN);
  ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(main) != FALSE; }, 10000));
  PumpMessages(500);
  HWND head = FindChildOfClass(main, "HomeHeadPanel");
  ASSERT_NE(head, nullptr);
  // "更新" is the tool bar's first button, at (7, 6) and 25 pixels square.
  POINT button = {7 + 12, 6 + 12};
  ClientToScreen(head, &button);
  ASSERT_EQ(WindowFromPoint(button) != nullptr, true);
  DWORD owner = 0;
  GetWindowThreadProcessId(WindowFromPoint(button), &owner);
  ASSERT_EQ(owner, p.Id()) << "another window covers the tool bar";
  ClickAt(button);
  bool done = PumpUntil(
      [&] {
        return QueryOne(KabukaPath(), "SELECT count(DISTINCT code) FROM kabukadb WHERE close IS NOT NULL") == "25" &&
               LogPaneText(main).find("==== 更新結果 ====") != std::string::npos;
      },
      90000);
  SetCursorPos(restore.x, restore.y);
  EXPECT_TRUE(done) << LogPaneText(main);
  EXPECT_NE(LogPaneText(main).find("成功件数: 25\r\n"), std::string::npos);
  EXPECT_EQ(QueryOne(KabukaPath(), "SELECT count(*) FROM kabukadb WHERE code = '1301' AND close > 0") != "0", true);
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_TRUE(p.WaitEnd(40000));
}

}  // namespace CollectorUpdateInput_test
