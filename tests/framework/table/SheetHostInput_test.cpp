// A small host as a program builds one, used with the real pointer: the formula bar on top,
// a table of formula cells, the sheet-tab strip at the bottom, all on one window. A cell is
// clicked and a function chosen for it, a tab is added with the plus button and clicked, and
// the tab database and the bar are read back. The whole host is captured when VO_SHOT_DIR
// asks for it.
#include "base/VoCompat.h"
#include "frame/VoComboPopup.h"
#include "FormulaBarRig.h"
#include "InputDriver.h"
#include "ScreenShot.h"
#include "SheetTabRig.h"
#include "TestPaths.h"
#include <gtest/gtest.h>

namespace SheetHostInput_test {

namespace {
POINT Middle(VoPanelControlElement* e) {
  return POINT{e->GetLeft() - e->GetDrawLeft() + e->GetWidth() / 2, e->GetTop() - e->GetDrawTop() + e->GetHeight() / 2};
}
}  // namespace

TEST(SheetHostInput, AFormulaInACellAndASecondTabOnOneHost) {
  formula_bar_rig::FormulaBarRig host;
  ScopedTempDir dir("sheethost");
  host.apli.SetTempFolder(sheet_tab_rig::T(dir.path().c_str()));
  VoTabBottomCanpusPanel strip(sheet_tab_rig::T(""), 0, 0, 0, 0, &host.apli);
  strip.Show(host.parent.hwnd(), 52);
  strip.Move(10, 255, 600, 30, TRUE);
  host.Cell(0, 0)->SetCaption(sheet_tab_rig::T("10"));
  host.Cell(1, 0)->SetCaption(sheet_tab_rig::T("20"));
  host.Cell(2, 0)->SetCaption(sheet_tab_rig::T("30"));
  host.sheet.GetCanpusPanelArea()->Draw();
  InvalidateRect(host.sheet.GetCanpusPanelArea()->GetHWND(), nullptr, FALSE);
  PumpMessages(50);

  // B13 takes "合計 SUM()" from the list the function button opens.
  POINT b13 = Middle(host.Cell(2, 1));
  POINT button = Middle(host.bar.GetKansuBt());
  VoComboPopup* list = host.bar.GetKansuPopup();
  {
    InputDriver use(host.sheet.GetCanpusPanelArea()->GetHWND());
    use.StepGap(60).MoveTo(b13.x, b13.y).LeftDown().LeftUp().Pause(200);
    ASSERT_TRUE(use.Run()) << use.error();
  }
  ASSERT_TRUE(PumpUntil([&] { return std::string(host.bar.GetCellLb()->GetCaption()) == "B13"; }, 2000));
  {
    InputDriver use(host.bar.GetCanpusPanelArea()->GetHWND());
    use.StepGap(60).MoveTo(button.x, button.y).LeftDown().LeftUp().WaitUntil([&] {
      RECT r;
      GetWindowRect(list->GetHWND(), &r);
      return IsWindowVisible(list->GetHWND()) && r.bottom - r.top > 90;
    });
    ASSERT_TRUE(use.Run()) << use.error();
  }
  {
    InputDriver use(list->GetHWND());
    use.StepGap(80).MoveTo(40, 4).MoveTo(40, list->GetRowHeight() / 2).LeftDown().LeftUp();
    ASSERT_TRUE(use.Run()) << use.error();
  }
  ASSERT_TRUE(PumpUntil([&] { return std::string(host.bar.GetCellEd()->GetCaption()) == "=SUM()"; }, 2000))
      << host.bar.GetCellEd()->GetCaption();
  EXPECT_EQ(5u, host.Caret());
  EXPECT_STREQ("=", host.Cell(2, 1)->GetCaption());

  // A second tab with the plus button, then a click on it.
  POINT plus = Middle(strip.GetPlusBt());
  {
    InputDriver use(strip.GetCanpusPanelArea()->GetHWND());
    use.StepGap(60).MoveTo(plus.x, plus.y).LeftDown().LeftUp().Pause(200);
    ASSERT_TRUE(use.Run()) << use.error();
  }
  ASSERT_TRUE(PumpUntil([&] { return host.parent.CountCommands(vo_cmd::kSheetTabAdded) == 1; }, 2000))
      << host.parent.Dump();
  POINT sheet2 = Middle(sheet_tab_rig::StripTab(strip, 2));
  {
    InputDriver use(strip.GetCanpusPanelArea()->GetHWND());
    use.StepGap(60).MoveTo(sheet2.x, sheet2.y).LeftDown().LeftUp().Pause(200);
    ASSERT_TRUE(use.Run()) << use.error();
  }
  ASSERT_TRUE(PumpUntil([&] { return host.parent.CountCommands(517) == 1; }, 2000)) << host.parent.Dump();
  std::string path = dir.path() + "\\sheet\\sheetdata.dbsd";
  EXPECT_EQ(sheet_tab_rig::FileNames(path), (std::vector<std::string>{"Sheet1", "Sheet2"}));
  EXPECT_EQ("2", sheet_tab_rig::FileItem(path, "selecttabid"));
  EXPECT_STREQ("B13", host.bar.GetCellLb()->GetCaption());
  PumpMessages(200);
  SaveScreenShotIfAsked("sheethost");
  InputDriver away(host.bar.GetCanpusPanelArea()->GetHWND());
  away.MoveTo(590, 30);
  ASSERT_TRUE(away.Run());
  DestroyWindow(strip.GetHWND());
}

}  // namespace SheetHostInput_test
