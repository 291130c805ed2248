// The sheet's cut and paste as a person uses them: a click on a cell, Ctrl+X, a click on another
// cell, Ctrl+V, with the real pointer, keyboard and clipboard. The paste is one step of the
// history that moves the cell with its format and run, and one undo takes it back.
#include "base/VoCompat.h"
#include "SheetRig.h"

#include <gtest/gtest.h>

#include "ClipboardGuard.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "canvas/VoTableCPXArea.h"

namespace VoTableCanpusPanelXClipboardInput_test {

using namespace sheet_rig;

namespace {

POINT Centre(VoPanelControlElement* e) {
  return POINT{e->GetLeft() - e->GetDrawLeft() + e->GetWidth() / 2, e->GetTop() - e->GetDrawTop() + e->GetHeight() / 2};
}

}  // namespace

TEST(VoTableCanpusPanelXClipboardInput, CtrlXOnACellAndCtrlVOnAnotherMoveItInOneStepThatOneUndoTakesBack) {
  ClipboardLock lock;
  Rig rig;
  rig.Seed(
      "INSERT INTO tabledatatable (rowcolumn,row,column,caption,suusikibl,fontweight) VALUES "
      "('2-2',2,2,'moved','0',700),('1-1',1,1,'stays','0',400);"
      "INSERT INTO tablefontcolortable VALUES ('2-2-1',2,2,1,'255,0,0','m',NULL);");
  rig.OpenAndShow();
  Rig::Shown before = rig.WindowShows();
  POINT b2 = Centre(rig.Cell("B", 2)), d4 = Centre(rig.Cell("D", 4));
  SetForegroundWindow(rig.parent().hwnd());
  SetFocus(rig.area()->GetHWND());
  {
    InputDriver input(rig.area()->GetHWND());
    input.StepGap(40);
    input.LeftClick(b2.x, b2.y).Pause(150);
    input.KeyDown(VK_CONTROL).Key('X').KeyUp(VK_CONTROL).Pause(150);
    input.LeftClick(d4.x, d4.y).Pause(150);
    input.KeyDown(VK_CONTROL).Key('V').KeyUp(VK_CONTROL).Pause(150);
    input.MoveTo(d4.x + 300, d4.y + 300).Pause(80);
    ASSERT_TRUE(input.Run()) << input.error();
  }
  PumpUntil([&] { return rig.sheet().GetUpdCnt() == 1; }, 5000);
  ASSERT_EQ(rig.sheet().GetUpdCnt(), 1);
  {
    ClipboardOwnerWindow owner;
    EXPECT_EQ(ClipboardText(owner), "moved\r\n") << "the cut went through the real clipboard";
  }
  EXPECT_EQ(
      State(rig.Memory(), "tabledatatable", "rowcolumn", "caption", "rowcolumn||':'||caption||':'||fontweight", 1),
      "1-1:stays:400;2-2::700;4-4:moved:700");
  EXPECT_EQ(State(rig.Memory(), "tablefontcolortable", "rowcolumnf_ind_id", "fontcolor",
                  "rowcolumnf_ind_id||':'||mojistr", 1),
            "4-4-1:m");
  EXPECT_EQ(rig.WindowShows().cells, "A1:stays;D4:moved");
  EXPECT_EQ(rig.area()->IsCutMode(), 0);

  rig.sheet().ModoruHistory();
  ExpectShown(before, rig.WindowShows(), "one undo puts the cell back and takes the paste away");
  EXPECT_EQ(rig.Cell("B", 2)->GetFontInfoLi()->GetCount(), 1);
  SetCursorPos(0, 0);
}

}  // namespace VoTableCanpusPanelXClipboardInput_test
