// The sheet's copy, cut and paste commands (514, 515, 516) on a real document and the real
// clipboard: the selected cells go onto the clipboard, and a paste writes exactly the copied
// cells at the target, as one step of the history, whatever the window scrolled to in between.
// The test reads every history row of the step back with its own queries.
#include "base/VoCompat.h"
#include "SheetRig.h"

#include <gtest/gtest.h>

#include "ClipboardGuard.h"
#include "MessagePump.h"
#include "ScreenShot.h"
#include "app/VoSheetDocument.h"
#include "canvas/VoTableCPXArea.h"
#include "window/VoCommands.h"

namespace VoTableCanpusPanelXClipboard_test {

using namespace sheet_rig;

namespace {

// Every history row of step n in the eight twins, as "table:key:caption-or-value".
std::string RowsOfStep(sqlite3* db, int n) {
  std::string step = std::to_string(n);
  return Query(
      db,
      "SELECT t FROM ("
      "SELECT 'cell:'||rowcolumn||':'||IFNULL(caption,'<clear>') AS t FROM history_tabledatatable WHERE "
      "updnum = " +
          step +
          " UNION ALL SELECT 'run:'||rowcolumnf_ind_id||':'||IFNULL(mojistr,'<clear>') FROM "
          "history_tablefontcolortable WHERE updnum = " +
          step +
          " UNION ALL SELECT 'ref:'||rowcolumns_ind_id||':'||IFNULL(sansyocol,'<clear>') FROM "
          "history_tablesuusikirowcoltable WHERE updnum = " +
          step + " UNION ALL SELECT 'merge:'||rowcolumn FROM history_tableconnecttable WHERE updnum = " + step +
          " UNION ALL SELECT 'picture:'||gazouid FROM history_tablegazoutable WHERE updnum = " + step +
          " UNION ALL SELECT 'width:'||column FROM history_tablecolwidthtable WHERE updnum = " + step +
          " UNION ALL SELECT 'height:'||row FROM history_tablerowheighttable WHERE updnum = " + step +
          " UNION ALL SELECT 'page:'||koumoku FROM history_koumokutable WHERE updnum = " + step + ") ORDER BY t;");
}

void Select(Rig& rig, const std::vector<std::pair<const char*, int>>& cells) {
  VoPanelControlWrapList* selected = rig.area()->GetSelectionTrueList();
  selected->Release();
  selected->initialize();
  for (const auto& at : cells) {
    VoPanelTableEditElement* cell = rig.Cell(at.first, at.second);
    ASSERT_NE(cell, nullptr) << at.first << at.second;
    selected->AddVoPanelControlWrapElement(cell);
  }
}

// A1 "a" in bold with a red run, B1 "b", A2 "c", B2 "=A1" referring to A1.
const char kSeed[] =
    "INSERT INTO tabledatatable (rowcolumn,row,column,caption,suusikibl,fontweight) VALUES "
    "('1-1',1,1,'a','0',700),('1-2',1,2,'b','0',400),('2-1',2,1,'c','0',400),('2-2',2,2,'=A1','1',400);"
    "INSERT INTO tablefontcolortable VALUES ('1-1-1',1,1,1,'255,0,0','a',NULL);"
    "INSERT INTO tablesuusikirowcoltable VALUES ('2-2-1',2,2,1,-1,-1,NULL,NULL,NULL);";

struct PasteCase {
  const char* name;
  int command;                                      // copy or cut
  std::vector<std::pair<const char*, int>> copied;  // in selection order
  int scrollTo;                                     // first row shown before the paste (1: none)
  std::pair<const char*, int> target;
  const char* clipboardText;
  const char* stepRows;  // every history row of the paste's step
  const char* shown;     // what the window shows after the paste
};

}  // namespace

TEST(VoTableCanpusPanelXClipboard, APasteWritesExactlyTheCopiedCellsAsOneStep) {
  const PasteCase cases[] = {
      {"three cells, pasted after scrolling two rows down",
       vo_cmd::kTableCopy,
       {{"A", 1}, {"B", 1}, {"A", 2}},
       3,
       {"D", 5},
       "a\tb\r\nc\r\n",
       "cell:5-4:a;cell:5-5:b;cell:6-4:c;run:5-4-1:a",
       "D5:a;D6:c;E5:b"},
      {"a formula cell with its reference, after scrolling",
       vo_cmd::kTableCopy,
       {{"B", 2}},
       3,
       {"C", 20},
       "=A1\r\n",
       "cell:20-3:=A1;ref:20-3-1:-1",
       "C20:=A1"},
      {"a cut: the target takes the cell, the source is emptied in the same step",
       vo_cmd::kTableCut,
       {{"A", 1}},
       1,
       {"D", 4},
       "a\r\n",
       "cell:1-1:;cell:4-4:a;run:1-1-1:<clear>;run:4-4-1:a",
       "A2:c;B1:b;B2:=A1;D4:a"},
  };
  for (const PasteCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClipboardLock lock;
    Rig rig;
    rig.Seed(kSeed);
    rig.OpenAndShow();
    Rig::Shown before = rig.WindowShows();
    Select(rig, c.copied);
    rig.Command(c.command);
    ClipboardOwnerWindow owner;
    EXPECT_EQ(ClipboardText(owner), c.clipboardText);
    EXPECT_EQ(rig.sheet().GetUpdCnt(), 0) << "a copy makes no step";

    if (c.scrollTo > 1) rig.Command(vo_cmd::kVerticalBar, c.scrollTo);
    Select(rig, {c.target});
    rig.Command(vo_cmd::kTablePaste);

    EXPECT_EQ(rig.sheet().GetUpdCnt(), 1);
    EXPECT_EQ(RowsOfStep(rig.Memory(), 1), c.stepRows) << "nothing but the copied cells (and a cut's clearing)";
    EXPECT_EQ(rig.WindowShows().cells, c.shown);
    EXPECT_EQ(rig.area()->IsCutMode(), 0);

    rig.sheet().ModoruHistory();
    if (c.scrollTo > 1) rig.Command(vo_cmd::kVerticalBar, 1);
    ExpectShown(before, rig.WindowShows(), "one undo takes the whole paste back");
  }
}

TEST(VoTableCanpusPanelXClipboard, OneCellOnTwoWholeColumnsFillsEveryRowOfThemInOneStep) {
  ClipboardLock lock;
  Rig rig;
  rig.Seed(kSeed);
  rig.OpenAndShow();
  Select(rig, {{"B", 1}});
  rig.Command(vo_cmd::kTableCopy);
  rig.area()->GetResizeColumnFixList()->AddVoPanelControlWrapElement(rig.Title("D"));
  rig.area()->GetResizeColumnFixList()->AddVoPanelControlWrapElement(rig.Title("F"));
  Select(rig, {{"D", 1}});
  rig.Command(vo_cmd::kTablePaste);
  EXPECT_EQ(rig.sheet().GetUpdCnt(), 1);
  EXPECT_EQ(Query(rig.Memory(),
                  "SELECT column||':'||COUNT(*)||':'||MIN(row)||'-'||MAX(row)||':'||MIN(caption)||MAX(caption) FROM "
                  "history_tabledatatable WHERE updnum = 1 GROUP BY column ORDER BY column;"),
            "4:65536:1-65536:bb;6:65536:1-65536:bb");
  EXPECT_EQ(
      Query(rig.Memory(), "SELECT COUNT(*) FROM history_tabledatatable WHERE updnum = 1 AND column NOT IN (4, 6);"),
      "0");
  PumpMessages(200);
  SaveScreenShotIfAsked("table_sheet_whole_columns");
  EXPECT_STREQ(rig.Cell("D", 20)->GetCaption(), "b");
  EXPECT_STREQ(rig.Cell("E", 20)->GetCaption(), "");
}

// The scroll extents after the sheet's own paste onto whole lines, which hands the sheet how far
// it reaches: they reach the last row at once, keep a column already further out, stay while
// the sheet is open (undo, redo, and the redo tail dropped by the next paste, whose rows take
// the dropped rows' places in the history), and a reopened document reaches as far as its saved
// cells only.
TEST(VoTableCanpusPanelXClipboard, TheScrollExtentsFollowAWholeLinePasteWhileOpenAndAfterReopening) {
  ClipboardLock lock;
  Rig rig;
  rig.Seed(std::string(kSeed) +
           "INSERT INTO tabledatatable (rowcolumn,row,column,caption,suusikibl) VALUES "
           "('300-40',300,40,'far','0');");
  rig.OpenAndShow();
  VoTableCanpusPanelX& s = rig.sheet();
  auto bars = [&]() {
    return std::to_string(s.GetVerticalScroll()->GetMaxRimit()) + "," +
           std::to_string(s.GetHorizonScroll()->GetMaxRimit());
  };
  const std::string opened = bars();
  EXPECT_EQ(opened, "300,40");
  auto pasteOnto = [&](std::vector<VoPanelControlElement*> lines, bool columns) {
    VoPanelControlWrapList* whole = columns ? rig.area()->GetResizeColumnFixList() : rig.area()->GetResizeRowFixList();
    whole->Release();
    whole->initialize();
    for (VoPanelControlElement* line : lines) {
      ASSERT_NE(line, nullptr);
      whole->AddVoPanelControlWrapElement(line);
    }
    Select(rig, {{"B", 3}});
    rig.Command(vo_cmd::kTablePaste);
    whole->Release();
    whole->initialize();
  };
  Select(rig, {{"B", 1}});
  rig.Command(vo_cmd::kTableCopy);

  pasteOnto({rig.Title("D")}, true);
  ASSERT_EQ(s.GetUpdCnt(), 1);
  EXPECT_EQ(bars(), "65536,40") << "column D is nearer than the far cell";
  EXPECT_EQ(s.GetExtents()->mark, VoSheetLastCellRowid(rig.Memory())) << "the paste's rows were handed over";
  s.ModoruHistory();
  EXPECT_EQ(rig.WindowShows().cells, "A1:a;A2:c;B1:b;B2:=A1");
  EXPECT_EQ(bars(), "65536,40") << "undone: the extents never shrink while the sheet is open";
  s.SusumuHistory();
  EXPECT_EQ(bars(), "65536,40") << "redone";
  s.ModoruHistory();

  // The next paste drops the undone one, and its rows take exactly the dropped rows' rowids:
  // they still count, AZ widens the extent.
  pasteOnto({rig.Title("AZ")}, true);
  ASSERT_EQ(s.GetUpdCnt(), 1);
  ASSERT_EQ(s.GetMaxUpdCnt(), 1);
  EXPECT_EQ(Query(rig.Memory(), "SELECT COUNT(*) FROM history_tabledatatable WHERE updnum = 1 AND column = 52;"),
            "65536");
  EXPECT_EQ(bars(), "65536,52");
  pasteOnto({rig.Label(3)}, false);
  EXPECT_EQ(bars(), "65536,702") << "a whole row reaches the last column";
  EXPECT_EQ(s.GetExtents()->mark, VoSheetLastCellRowid(rig.Memory()));

  // Saved with only the row pasted (step 2 of 2 undone to 0 and the row pasted again).
  s.ModoruHistory();
  s.ModoruHistory();
  pasteOnto({rig.Label(3)}, false);
  ASSERT_EQ(s.GetUpdCnt(), 1);
  ASSERT_EQ(1, s.CopyTmpCopydToBaseFileFile());
  Rig again;
  ASSERT_TRUE(CopyFileA(rig.Base().c_str(), again.Base().c_str(), FALSE));
  again.OpenAndShow();
  EXPECT_EQ(std::to_string(again.sheet().GetVerticalScroll()->GetMaxRimit()) + "," +
                std::to_string(again.sheet().GetHorizonScroll()->GetMaxRimit()),
            "300,702")
      << "reopened: the saved cells' reach";
}

}  // namespace VoTableCanpusPanelXClipboard_test
