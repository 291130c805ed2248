// The table sheet under the real pointer and keyboard: a column edge dragged to 3 pixels is
// recorded as 6 in one step and undone to the default width, the header menu's "挿入"
// inserts a column at the right-clicked title, a sweep over column titles or row labels selects
// their whole columns or rows, and Ctrl+V pastes a copied cell onto every cell of swept rows.
#include "base/VoCompat.h"
#include "SheetRig.h"

#include <gtest/gtest.h>

#include "InputDriver.h"
#include "MenuProbe.h"
#include "MessagePump.h"

namespace VoTableCanpusPanelXInput_test {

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
  EXPECT_EQ(seen.items[0].id, (UINT)vo_cmd::kSheetInsertLines);
  EXPECT_EQ(seen.items[0].text, "挿入");
  EXPECT_EQ(seen.items[1].id, (UINT)vo_cmd::kSheetDeleteLines);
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

namespace {

// The client point at the middle of an element.
POINT Centre(VoPanelControlElement* e) {
  return POINT{e->GetLeft() - e->GetDrawLeft() + e->GetWidth() / 2, e->GetTop() - e->GetDrawTop() + e->GetHeight() / 2};
}

// Presses on one header and releases on another, with the real pointer.
void SweepHeaders(Rig& rig, VoPanelControlElement* from, VoPanelControlElement* to) {
  POINT a = Centre(from), b = Centre(to);
  InputDriver input(rig.area()->GetHWND());
  input.StepGap(40);
  input.MoveTo(a.x, a.y).Pause(80).LeftDown().MoveTo((a.x + b.x) / 2, (a.y + b.y) / 2).MoveTo(b.x, b.y);
  input.Pause(80).LeftUp().Pause(150);
  ASSERT_TRUE(input.Run()) << input.error();
}

std::string Captions(VoPanelControlWrapList* list) {
  std::string out;
  for (VoListXElement* e = list->GetFirstElement(); e; e = e->GetNextElement())
    out += std::string(out.empty() ? "" : ",") +
           static_cast<VoPanelControlWrapElement*>(e)->GetVoPanelControlElement()->GetCaption();
  return out;
}

}  // namespace

TEST(VoTableCanpusPanelXInput, ASweepOverColumnTitlesSelectsTheirWholeColumns) {
  Rig rig;
  rig.Seed("INSERT INTO tabledatatable (rowcolumn,row,column,caption,suusikibl) VALUES ('1-2',1,2,'b','0');");
  rig.OpenAndShow();
  SweepHeaders(rig, rig.Title("B"), rig.Title("D"));
  VoTableAndPaperXArea* area = rig.area();
  EXPECT_EQ(Captions(area->GetResizeColumnFixList()), "B,C,D");
  EXPECT_EQ(area->GetSelectionTrueList()->GetCount(), 3 * 256) << "every cell of the three columns";
  for (const char* letters : {"B", "C", "D"}) {
    EXPECT_EQ(rig.Cell(letters, 1)->isSelection(), 1) << letters;
    EXPECT_EQ(rig.Cell(letters, 256)->isSelection(), 1) << letters;
  }
  EXPECT_EQ(rig.Cell("A", 1)->isSelection(), 0);
  EXPECT_EQ(rig.Cell("E", 1)->isSelection(), 0);
  rig.Command(vo_cmd::kSheetInsertLines);
  EXPECT_EQ(rig.sheet().GetUpdCnt(), 1);
  EXPECT_EQ(rig.WindowShows().cells, "E1:b") << "three columns inserted at the first selected title";
  SetCursorPos(0, 0);
}

TEST(VoTableCanpusPanelXInput, ACellPastedWithCtrlVOntoSweptRowLabelsFillsTheirWholeRows) {
  Rig rig;
  rig.Seed("INSERT INTO tabledatatable (rowcolumn,row,column,caption,suusikibl) VALUES ('1-1',1,1,'a','0');");
  rig.OpenAndShow();
  rig.area()->GetSelectionTrueList()->AddVoPanelControlWrapElement(rig.Cell("A", 1));
  rig.Command(vo_cmd::kTableCopy);
  VoTableAndPaperXArea* area = rig.area();
  // The user works in the sheet (its area has the keyboard), sweeps two row labels and presses
  // Ctrl+V, which the area sends as the paste.
  POINT from = Centre(rig.Label(3)), to = Centre(rig.Label(4));
  SetForegroundWindow(rig.parent().hwnd());
  SetFocus(area->GetHWND());
  {
    InputDriver input(area->GetHWND());
    input.StepGap(40);
    input.MoveTo(from.x, from.y).Pause(80).LeftDown().MoveTo(from.x, (from.y + to.y) / 2).MoveTo(to.x, to.y);
    input.Pause(80).LeftUp().Pause(150);
    input.KeyDown(VK_CONTROL).Key('V').KeyUp(VK_CONTROL).Pause(150);
    ASSERT_TRUE(input.Run()) << input.error();
  }
  EXPECT_EQ(Captions(area->GetResizeRowFixList()), "3,4");
  PumpUntil([&] { return rig.sheet().GetUpdCnt() == 1; }, 5000);
  EXPECT_EQ(rig.sheet().GetUpdCnt(), 1);
  EXPECT_EQ(Query(rig.Memory(),
                  "SELECT row||':'||COUNT(*)||':'||MIN(column)||'-'||MAX(column)||':'||MIN(caption)||MAX(caption) FROM "
                  "history_tabledatatable WHERE updnum = 1 GROUP BY row ORDER BY row;"),
            "3:702:1-702:aa;4:702:1-702:aa");
  EXPECT_STREQ(rig.Cell("C", 4)->GetCaption(), "a");
  EXPECT_STREQ(rig.Cell("C", 5)->GetCaption(), "");
  SetCursorPos(0, 0);
}

}  // namespace VoTableCanpusPanelXInput_test
