// The sheet-tab strip used as a person would, with the real pointer and keyboard: the plus
// button adds tabs, a click selects one, the arrows scroll the strip, and the tab menu's
// "削除" asks and deletes the right-clicked tab although the pointer went on over another tab
// before the item was chosen. The tab database is read back after each step.
#include "base/VoCompat.h"
#include "DialogAnswerer.h"
#include "InputDriver.h"
#include "ScreenShot.h"
#include "SheetTabRig.h"
#include <gtest/gtest.h>

namespace VoTabBottomCanpusPanelInput_test {

using namespace sheet_tab_rig;

namespace {
// The middle of an element in the strip area's client coordinates.
POINT Middle(VoPanelControlElement* e) {
  return POINT{e->GetLeft() - e->GetDrawLeft() + e->GetWidth() / 2, e->GetTop() - e->GetDrawTop() + e->GetHeight() / 2};
}
}  // namespace

TEST(VoTabBottomCanpusPanelInput, PlusClickArrowsAndTheMenusDeleteWithTheRealPointer) {
  StripRig rig(360);
  HWND area = rig.Area();
  POINT plus = Middle(rig.strip->GetPlusBt());
  {
    InputDriver use(area);
    use.StepGap(60);
    // Apart by more than the double-click time: a quick second click is the area's double click.
    for (int i = 0; i < 5; ++i) use.MoveTo(plus.x, plus.y).LeftDown().LeftUp().Pause(600);
    ASSERT_TRUE(use.Run()) << use.error();
  }
  ASSERT_TRUE(PumpUntil([&] { return rig.CommandsOf(521) == 5; }, 3000)) << rig.parent.Dump();
  EXPECT_EQ(FileIds(rig.Path()), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  VoTabCPXArea* tabs = rig.strip->GetTabArea();
  EXPECT_GT(tabs->GetMoveTab()->GetId(), 1) << "the strip scrolled to show the new tab";
  SaveScreenShotIfAsked("tabstrip_added");

  // Back to the first tab with the first-tab arrow, then select Sheet2 with a click.
  POINT first = Middle(rig.strip->GetLeftStopBt());
  {
    InputDriver use(area);
    use.StepGap(60).MoveTo(first.x, first.y).LeftDown().LeftUp();
    ASSERT_TRUE(use.Run()) << use.error();
  }
  ASSERT_TRUE(PumpUntil([&] { return tabs->GetMoveTab()->GetId() == 1; }, 2000));
  POINT sheet2 = Middle(StripTab(*rig.strip, 2));
  {
    InputDriver use(area);
    use.StepGap(60).MoveTo(sheet2.x, sheet2.y).LeftDown().LeftUp();
    ASSERT_TRUE(use.Run()) << use.error();
  }
  ASSERT_TRUE(PumpUntil([&] { return rig.CommandsOf(517) == 1; }, 2000)) << rig.parent.Dump();
  EXPECT_EQ(2, tabs->GetSelectTab()->GetId());
  EXPECT_EQ("2", FileItem(rig.Path(), "selecttabid"));
  EXPECT_EQ("1", FileItem(rig.Path(), "movetabid"));
  SaveScreenShotIfAsked("tabstrip_selected");

  // Right click Sheet3, then the pointer goes over Sheet1 while the menu is open, and the
  // keyboard chooses "削除"; the question names Sheet3 and Yes deletes it.
  DialogAnswerer answers;
  answers.Answer(IDYES);
  POINT sheet3 = Middle(StripTab(*rig.strip, 3));
  POINT sheet1 = Middle(StripTab(*rig.strip, 1));
  {
    InputDriver use(area);
    use.StepGap(60)
        .MoveTo(sheet3.x, sheet3.y)
        .RightDown()
        .RightUp()
        .WaitUntil([] { return FindWindowA("#32768", nullptr) != nullptr; })
        .MoveTo(sheet1.x, sheet1.y)
        .Key(VK_DOWN)
        .Key(VK_RETURN);
    use.Start();
    ASSERT_TRUE(use.Finish()) << use.error();
  }
  ASSERT_TRUE(PumpUntil([&] { return rig.CommandsOf(502) == 1; }, 3000)) << rig.parent.Dump();
  ASSERT_EQ(1, answers.count());
  EXPECT_EQ("Sheet3のデータを削除します。よろしいですか？", answers.last()->text);
  EXPECT_EQ(StripNames(*rig.strip), (std::vector<std::string>{"Sheet1", "Sheet2", "Sheet4", "Sheet5", "Sheet6"}));
  EXPECT_EQ(FileIds(rig.Path()), (std::vector<int>{1, 2, 4, 5, 6}));
  EXPECT_EQ(2, tabs->GetSelectTab()->GetId());
  SaveScreenShotIfAsked("tabstrip_deleted");
  InputDriver away(area);
  away.MoveTo(350, 28);
  ASSERT_TRUE(away.Run());
}

}  // namespace VoTabBottomCanpusPanelInput_test
