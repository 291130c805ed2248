// The formula bar used as a person would, with the real pointer: a click on cell B12 shows its
// address in the bar, the function button opens the list of five functions, and a click on
// "平均 AVERAGE()" puts the call into the formula field with the caret inside it. The bar is
// captured with its list open when VO_SHOT_DIR asks for it.
#include "base/VoCompat.h"
#include "frame/VoComboPopup.h"
#include "input/VoEdit.h"
#include "FormulaBarRig.h"
#include "InputDriver.h"
#include "ScreenShot.h"
#include <gtest/gtest.h>

namespace VoSimpleTableToolHeaderInput_test {

using namespace formula_bar_rig;

namespace {
POINT Middle(VoPanelControlElement* e) {
  return POINT{e->GetLeft() - e->GetDrawLeft() + e->GetWidth() / 2, e->GetTop() - e->GetDrawTop() + e->GetHeight() / 2};
}
}  // namespace

TEST(VoSimpleTableToolHeaderInput, AClickedCellAndAFunctionChosenFromTheList) {
  FormulaBarRig rig;
  rig.Cell(0, 0)->SetCaption(T("10"));
  rig.Cell(1, 0)->SetCaption(T("20"));
  rig.sheet.GetCanpusPanelArea()->Draw();
  InvalidateRect(rig.sheet.GetCanpusPanelArea()->GetHWND(), nullptr, FALSE);
  POINT b12 = Middle(rig.Cell(1, 1));
  {
    InputDriver use(rig.sheet.GetCanpusPanelArea()->GetHWND());
    use.StepGap(60).MoveTo(b12.x, b12.y).LeftDown().LeftUp().Pause(200);
    ASSERT_TRUE(use.Run()) << use.error();
  }
  ASSERT_TRUE(PumpUntil([&] { return std::string(rig.bar.GetCellLb()->GetCaption()) == "B12"; }, 2000))
      << rig.bar.GetCellLb()->GetCaption();
  POINT button = Middle(rig.bar.GetKansuBt());
  VoComboPopup* list = rig.bar.GetKansuPopup();
  {
    InputDriver use(rig.bar.GetCanpusPanelArea()->GetHWND());
    use.StepGap(60).MoveTo(button.x, button.y).LeftDown().LeftUp().Pause(300);
    ASSERT_TRUE(use.Run()) << use.error();
  }
  ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(list->GetHWND()) != FALSE; }, 2000));
  PumpMessages(400);
  SaveScreenShotIfAsked("formulabar_list");
  const int rowHeight = list->GetRowHeight();
  {
    InputDriver use(list->GetHWND());
    use.StepGap(80).MoveTo(40, rowHeight * 4 + 2).MoveTo(40, rowHeight * 4 + rowHeight / 2).LeftDown().LeftUp();
    ASSERT_TRUE(use.Run()) << use.error();
  }
  ASSERT_TRUE(PumpUntil([&] { return std::string(rig.bar.GetCellEd()->GetCaption()) == "=AVERAGE()"; }, 2000))
      << rig.bar.GetCellEd()->GetCaption();
  EXPECT_EQ(9u, rig.Caret());
  EXPECT_STREQ("=", rig.Cell(1, 1)->GetCaption()) << "the cell the label names";
  EXPECT_STREQ("20", rig.Cell(1, 0)->GetCaption());
  PumpMessages(200);
  SaveScreenShotIfAsked("formulabar_average");
  InputDriver away(rig.bar.GetCanpusPanelArea()->GetHWND());
  away.MoveTo(590, 30);
  ASSERT_TRUE(away.Run());
}

}  // namespace VoSimpleTableToolHeaderInput_test
