// The table sheet under the real pointer and keyboard: a column edge dragged to 3 pixels is
// recorded as 6 in one step and undone to the default width, and the header menu's "挿入"
// inserts a column at the right-clicked title.
#include "base/VoCompat.h"
#include "SheetRig.h"

#include <gtest/gtest.h>

#include "InputDriver.h"
#include "MenuProbe.h"
#include "MessagePump.h"

using namespace sheet_rig;

TEST(VoTableCanpusPanelXInput, AColumnEdgeDraggedToThreePixelsIsRecordedAsSixInOneStep) {
  Rig rig;
  rig.Seed("");
  rig.OpenAndShow();
  VoPanelRowHeaderLabelElement* b = rig.Title("B");
  ASSERT_NE(b, nullptr);
  // Elements draw one pixel up and left of their place (the form's offsets start at 1).
  int edge = b->GetRight() - b->GetDrawLeft();
  int y = b->GetTop() - b->GetDrawTop() + b->GetHeight() / 2;
  int target = b->GetLeft() - b->GetDrawLeft() + 3;
  {
    InputDriver input(rig.area()->GetHWND());
    input.StepGap(40);
    input.MoveTo(edge - 20, y).MoveTo(edge - 3, y).Pause(80).LeftDown().MoveTo(edge - 20, y).MoveTo(target, y);
    input.Pause(80).LeftUp().Pause(120).MoveTo(edge + 200, y + 200).Pause(80);
    ASSERT_TRUE(input.Run()) << input.error();
  }
  EXPECT_EQ(rig.sheet().GetUpdCnt(), 1);
  EXPECT_EQ(Query(rig.Memory(),
                  "SELECT column||'='||width||'@'||updnum FROM history_tablecolwidthtable WHERE "
                  "updnum > 0;"),
            "2=6@1");
  EXPECT_EQ(rig.Title("B")->GetWidth(), 6);
  rig.sheet().ModoruHistory();
  EXPECT_EQ(rig.Title("B")->GetWidth(), 60) << "undone, the column has the default width again";
  SetCursorPos(0, 0);
}

TEST(VoTableCanpusPanelXInput, TheHeaderMenusInsertPutsAColumnBeforeTheRightClickedTitle) {
  Rig rig;
  rig.Seed("INSERT INTO tabledatatable (rowcolumn,row,column,caption,suusikibl) VALUES ('1-3',1,3,'c','0');");
  rig.OpenAndShow();
  VoPanelRowHeaderLabelElement* c = rig.Title("C");
  int x = c->GetLeft() - c->GetDrawLeft() + c->GetWidth() / 2;
  int y = c->GetTop() - c->GetDrawTop() + c->GetHeight() / 2;
  // The menu runs modally: the probe sees it and steps down to its first item, "挿入".
  MenuSeen seen = ReadMenuWhile(
      [&] {
        InputDriver input(rig.area()->GetHWND());
        input.StepGap(40);
        input.MoveTo(x, y).Pause(80).RightClick(x, y).Pause(300);
        EXPECT_TRUE(input.Run()) << input.error();
      },
      1);
  ASSERT_TRUE(seen.opened);
  ASSERT_EQ(seen.items.size(), 2u);
  EXPECT_EQ(seen.items[0].id, (UINT)kVoSheetInsertLines);
  EXPECT_EQ(seen.items[0].text, "挿入");
  EXPECT_EQ(seen.items[1].id, (UINT)kVoSheetDeleteLines);
  PumpUntil([&] { return rig.sheet().GetUpdCnt() == 1; }, 3000);
  EXPECT_EQ(rig.sheet().GetUpdCnt(), 1);
  ExpectShown({"D1:c", "", "", "", ""}, rig.WindowShows(), "column inserted at C");
  SetCursorPos(0, 0);
}

TEST(VoTableCanpusPanelXInput, TextTypedIntoACellIsRecordedAsOneStepWhenTheEditEnds) {
  Rig rig;
  rig.Seed("");
  rig.OpenAndShow();
  auto centre = [](VoPanelControlElement* e, int* x, int* y) {
    *x = e->GetLeft() - e->GetDrawLeft() + e->GetWidth() / 2;
    *y = e->GetTop() - e->GetDrawTop() + e->GetHeight() / 2;
  };
  int bx, by, dx, dy;
  centre(rig.Cell("B", 2), &bx, &by);
  centre(rig.Cell("D", 5), &dx, &dy);
  {
    InputDriver input(rig.area()->GetHWND());
    input.StepGap(40);
    input.LeftClick(bx, by).Pause(150).Key('X').Key('Y').Pause(150).LeftClick(dx, dy).Pause(150);
    input.MoveTo(dx + 300, dy + 300).Pause(80);
    ASSERT_TRUE(input.Run()) << input.error();
  }
  PumpUntil([&] { return rig.sheet().GetUpdCnt() >= 1; }, 3000);
  EXPECT_EQ(rig.sheet().GetUpdCnt(), 1);
  EXPECT_EQ(State(rig.Memory(), "tabledatatable", "rowcolumn", "caption", "rowcolumn||':'||caption", 1), "2-2:xy");
  // Saved, the text is in the file.
  ASSERT_EQ(1, rig.sheet().CopyTmpCopydToBaseFileFile());
  EXPECT_EQ(QueryFile(rig.Base(), "SELECT caption FROM tabledatatable WHERE rowcolumn = '2-2';"), "xy");
  SetCursorPos(0, 0);
}
