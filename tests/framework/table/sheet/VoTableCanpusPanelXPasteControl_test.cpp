// One copied cell pasted straight onto one cell of the sheet (PasteControl) on a real document
// and the real clipboard: the copy puts the cell's id on the clipboard, the test hands that text
// over as a caller would, and reads back what the target shows, what the history holds of the
// step (with its own queries), what the window shows once it reads the document again, and
// what one undo leaves.
#include "base/VoCompat.h"
#include "SheetRig.h"

#include <gtest/gtest.h>

#include "ClipboardGuard.h"
#include "DialogAnswerer.h"
#include "MessagePump.h"
#include "ScreenShot.h"
#include "base/VoCodePage.h"
#include "canvas/VoTableCPXArea.h"
#include "gdi/VoSharedResources.h"
#include "lists/VoStringElement.h"
#include "window/VoCommands.h"

namespace VoTableCanpusPanelXPasteControl_test {

using namespace sheet_rig;

namespace {

// B2 "=A1+B1": red text on yellow, bold, right and centred, yen and separator, two decimals,
// date format 3, a drop-down, a red run, a blue right line, a black bottom and top line, no
// left line; its left neighbour A2 has a green right line; B3 "below" shows under it; C3
// "plain" is bold with a blue run.
const char kSeed[] =
    "INSERT INTO tabledatatable (rowcolumn,row,column,caption,suusikibl,fontcolor,haikeicolor,fontweight,hichi,"
    "vichi,yen_bl,kanma_bl,kanmaichi,hiduke_keisiki,comboadd_bl,combo_syurui,"
    "right_sen,right_penStyle,right_penWidth,right_pencr,right_pstyle_cstyle,"
    "bottom_sen,bottom_penStyle,bottom_penWidth,bottom_pencr,bottom_pstyle_cstyle,"
    "top_sen,top_penStyle,top_penWidth,top_pencr,top_pstyle_cstyle) VALUES "
    "('2-2',2,2,'=A1+B1','1','255,0,0','255,255,0',700,2,4,'1','1',2,3,'1','kind1',"
    "'1',0,2,'0,0,255','実線','1',0,1,'0,0,0','実線','1',0,1,'0,0,0','実線');"
    "INSERT INTO tabledatatable (rowcolumn,row,column,caption,suusikibl,right_sen,right_penStyle,right_penWidth,"
    "right_pencr,right_pstyle_cstyle) VALUES ('2-1',2,1,'','0','1',0,1,'0,128,0','実線');"
    "INSERT INTO tabledatatable (rowcolumn,row,column,caption,suusikibl,fontweight) VALUES "
    "('3-2',3,2,'below','0',400),('3-3',3,3,'plain','0',700);"
    "INSERT INTO tablefontcolortable VALUES ('2-2-1',2,2,1,'255,0,0','=A',NULL),('3-3-1',3,3,1,'0,0,255','p',NULL);";

// The clipboard's data of a format, its last CR LF taken off: one cell's text.
std::string OneCell(const ClipboardOwnerWindow& owner, UINT format) {
  if (!owner.Open()) return "<no clipboard>";
  std::string text = "<none>";
  HANDLE data = GetClipboardData(format);
  if (data) {
    text = static_cast<const char*>(GlobalLock(data));
    GlobalUnlock(data);
  }
  CloseClipboard();
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0) text.resize(text.size() - 2);
  return text;
}

void SelectOnly(Rig& rig, VoPanelTableEditElement* cell) {
  VoPanelControlWrapList* selected = rig.area()->GetSelectionTrueList();
  selected->Release();
  selected->initialize();
  selected->AddVoPanelControlWrapElement(cell);
}

// Copies (or cuts) the cell with the sheet's own command and returns its id as the clipboard
// holds it in the library's format.
std::string CopyCell(Rig& rig, const ClipboardOwnerWindow& owner, const char* letters, int row, int command) {
  SelectOnly(rig, rig.Cell(letters, row));
  rig.Command(command);
  return OneCell(owner, GetTableEditClipFormat());
}

int Paste(Rig& rig, VoPanelTableEditElement* target, const std::string& text, int format, int left = 0, int top = 0,
          int right = 0, int bottom = 0, VoPanelControlElement* previous = nullptr) {
  VoStringElement element;
  element.SetStr(C(text));
  return rig.sheet().PasteControl(target, &element, format, left, top, right, bottom, previous);
}

// What a cell element shows and holds, in one comparable line.
std::string Look(VoPanelTableEditElement* c) {
  if (c == nullptr) return "<none>";
  char text[512];
  Fontable* f = c->GetFontable();
  auto rgb = [](COLORREF cr) {
    return std::to_string(GetRValue(cr)) + "," + std::to_string(GetGValue(cr)) + "," + std::to_string(GetBValue(cr));
  };
  snprintf(text, sizeof(text), "%s|f%d|w%d|h%d v%d|fmt%x|yen%d sep%d dec%d date%d|combo%d %s|runs%d|refs%d",
           c->GetCaption(), c->IsSuusikiBl(), f->GetFontWeight(), f->GetHIchi(), f->GetVIchi(), f->GetFormat(),
           c->GetYenBl(), c->GetKanmaBl(), c->GetKanmaIchi(), c->GetHidukeKeisiki(), c->IsComoboAddBl(),
           c->GetComboSyurui(), c->GetFontInfoLi()->GetCount(), c->GetSuusikiRowColList()->GetCount());
  return std::string(text) + "|text " + rgb(f->GetFontC()->GetDefCr()) + "|back " +
         rgb(c->GetBackGroundC()->GetDefCr()) + "|L" + std::to_string(c->GetLeftSenBl()) + " T" +
         std::to_string(c->GetTopSenBl()) + " R" + std::to_string(c->GetRightSenBl()) + " " + rgb(c->GetRightPenCr()) +
         " w" + std::to_string(c->GetRightPenWidth()) + " B" + std::to_string(c->GetBottomSenBl());
}

// The cell rows, runs and references of step n, as the test's own query reads them.
std::string StepRows(sqlite3* db, int n) {
  std::string step = std::to_string(n);
  return Query(db,
               "SELECT t FROM (SELECT 'cell:'||rowcolumn||':'||IFNULL(caption,'<clear>')||':'||IFNULL(suusikibl,'')||"
               "':'||IFNULL(fontweight,'')||':'||IFNULL(right_sen,'')||':'||IFNULL(right_pencr,'') AS t FROM "
               "history_tabledatatable WHERE updnum = " +
                   step +
                   " UNION ALL SELECT 'run:'||rowcolumnf_ind_id||':'||IFNULL(mojistr,'<clear>') FROM "
                   "history_tablefontcolortable WHERE updnum = " +
                   step +
                   " UNION ALL SELECT 'ref:'||rowcolumns_ind_id||':'||IFNULL(sansyorow,'<clear>')||','||"
                   "IFNULL(sansyocol,'') FROM history_tablesuusikirowcoltable WHERE updnum = " +
                   step + ") ORDER BY t;");
}

// Whether the window shows a pixel of colour within two pixels of the cell's left (or right)
// edge, at its middle height.
bool EdgeShows(Rig& rig, VoPanelTableEditElement* c, bool right, COLORREF colour) {
  HWND window = rig.area()->GetHWND();
  HDC dc = GetDC(window);
  int x = c->GetLeft() - c->GetDrawLeft() + (right ? c->GetWidth() : 0);
  int y = c->GetTop() - c->GetDrawTop() + c->GetHeight() / 2;
  bool found = false;
  for (int dx = -2; dx <= 2 && !found; ++dx) found = GetPixel(dc, x + dx, y) == colour;
  ReleaseDC(window, dc);
  return found;
}

// The window reads the document again: down one row and back.
void ReadAgain(Rig& rig) {
  rig.Command(vo_cmd::kVerticalBar, 2);
  rig.Command(vo_cmd::kVerticalBar, 1);
}

}  // namespace

TEST(VoTableCanpusPanelXPasteControl, ACopiedCellTakesItsLookAndMovedFormulaAsOneStepThatUndoTakesBack) {
  ClipboardLock lock;
  ClipboardOwnerWindow owner;
  Rig rig;
  rig.Seed(kSeed);
  rig.OpenAndShow();
  Rig::Shown before = rig.WindowShows();
  std::string d5Before = Look(rig.Cell("D", 5));
  std::string id = CopyCell(rig, owner, "B", 2, vo_cmd::kTableCopy);
  ASSERT_EQ(id, std::to_string(rig.Cell("B", 2)->GetId()));

  ASSERT_EQ(1, Paste(rig, rig.Cell("D", 5), id, (int)GetTableEditClipFormat()));
  // The references move with the formula from B2 to D5: two columns right, three rows down.
  const std::string pasted =
      "=C4+D4|f1|w700|h2 v4|fmt8026|yen1 sep1 dec2 date3|combo1 kind1|runs0|refs2|text 255,0,0|back 255,255,0|L0 T0 "
      "R1 0,0,255 w2 B1";
  EXPECT_EQ(Look(rig.Cell("D", 5)), pasted);
  EXPECT_EQ(rig.sheet().GetUpdCnt(), 1);
  EXPECT_EQ(StepRows(rig.Memory(), 1), "cell:5-4:=C4+D4:1:700:1:0,0,255;ref:5-4-1:-1,-1;ref:5-4-2:-1,0")
      << "the target's whole state, nothing else; the runs of the formula's old text stay behind";
  ReadAgain(rig);
  EXPECT_EQ(Look(rig.Cell("D", 5)), pasted) << "the document holds what the window showed";

  rig.sheet().ModoruHistory();
  EXPECT_EQ(rig.sheet().GetUpdCnt(), 0);
  ExpectShown(before, rig.WindowShows(), "one undo takes the paste back");
  EXPECT_EQ(Look(rig.Cell("D", 5)), d5Before);

  // A text pasted unchanged takes its runs along.
  std::string plain = CopyCell(rig, owner, "C", 3, vo_cmd::kTableCopy);
  ASSERT_EQ(1, Paste(rig, rig.Cell("E", 7), plain, (int)GetTableEditClipFormat()));
  EXPECT_EQ(Query(rig.Memory(),
                  "SELECT rowcolumn||':'||caption||':'||fontweight FROM history_tabledatatable WHERE "
                  "updnum = 1 UNION ALL SELECT rowcolumnf_ind_id||':'||mojistr||':'||fontcolor FROM "
                  "history_tablefontcolortable WHERE updnum = 1;"),
            "7-5:plain:700;7-5-1:p:0,0,255");
}

TEST(VoTableCanpusPanelXPasteControl, FixedReferencePartsStayAndAFormulaMovedAboveRowOneSaysSo) {
  ClipboardLock lock;
  ClipboardOwnerWindow owner;
  Rig rig;
  rig.Seed(
      "INSERT INTO tabledatatable (rowcolumn,row,column,caption,suusikibl) VALUES "
      "('2-2',2,2,'=$A1+B$1','1'),('3-3',3,3,'=B2','1');");
  rig.OpenAndShow();
  const struct {
    const char* letters;
    int row;
    const char* target;
    int targetRow;
    const char* caption;
  } cases[] = {
      {"B", 2, "D", 5, "=$A4+D$1"},  // "$" parts stay
      {"C", 3, "E", 1, "=Drowerror"},
      {"C", 3, "A", 3, "=colmunerror2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    std::string id = CopyCell(rig, owner, c.letters, c.row, vo_cmd::kTableCopy);
    ASSERT_EQ(1, Paste(rig, rig.Cell(c.target, c.targetRow), id, (int)GetTableEditClipFormat()));
    EXPECT_STREQ(rig.Cell(c.target, c.targetRow)->GetCaption(), c.caption);
    EXPECT_EQ(Query(rig.Memory(), "SELECT caption FROM history_tabledatatable WHERE updnum = " +
                                      std::to_string(rig.sheet().GetUpdCnt()) + ";"),
              c.caption);
  }
}

TEST(VoTableCanpusPanelXPasteControl, ThePasteTakesTheCopiedCellWhereverTheWindowScrolledAndNothingOnceItIsOutOfSight) {
  ClipboardLock lock;
  ClipboardOwnerWindow owner;
  Rig rig;
  rig.Seed(kSeed);
  rig.OpenAndShow();
  std::string id = CopyCell(rig, owner, "B", 2, vo_cmd::kTableCopy);
  // One row down: the element that showed B2 shows B3 "below" now, and B2 another element.
  rig.Command(vo_cmd::kVerticalBar, 2);
  ASSERT_EQ(rig.Cell("B", 3)->GetId(), atoi(id.c_str()));
  ASSERT_EQ(1, Paste(rig, rig.Cell("D", 5), id, (int)GetTableEditClipFormat()));
  EXPECT_STREQ(rig.Cell("D", 5)->GetCaption(), "=C4+D4");
  EXPECT_EQ(rig.sheet().GetUpdCnt(), 1);

  // Far down, B2 is out of sight: nothing is pasted and no step is made.
  rig.Command(vo_cmd::kVerticalBar, 40);
  VoPanelTableEditElement* target = rig.Cell("D", 45);
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(0, Paste(rig, target, id, (int)GetTableEditClipFormat()));
  EXPECT_STREQ(target->GetCaption(), "");
  EXPECT_EQ(rig.sheet().GetUpdCnt(), 1);
  // An id that names no cell of the window pastes nothing either.
  rig.Command(vo_cmd::kVerticalBar, 1);
  EXPECT_EQ(0, Paste(rig, rig.Cell("D", 6), "999999", (int)GetTableEditClipFormat()));
  EXPECT_EQ(rig.sheet().GetUpdCnt(), 1);
}

TEST(VoTableCanpusPanelXPasteControl, AskedSidesTakeTheLinesTheCopiedCellSharesWithItsNeighbours) {
  ClipboardLock lock;
  ClipboardOwnerWindow owner;
  const struct {
    const char* name;
    int left, top;
    bool previousIsLeft;
    const char* d5;         // the target's left, top, right and bottom
    const char* c5Right;    // the line the target's left neighbour shares with it
    const char* stepCells;  // the cells of the step
  } cases[] = {
      {"no side asked: right and bottom only", 0, 0, false, "L0 T0 R1 B1", "0", "5-4"},
      {"left and top asked: the left neighbour takes the green line", 1, 1, false, "L0 T1 R1 B1", "1 0,128,0",
       "5-3;5-4"},
      {"the left neighbour was pasted just before: its line stays", 1, 1, true, "L0 T1 R1 B1", "0", "5-4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    rig.Seed(kSeed);
    rig.OpenAndShow();
    std::string id = CopyCell(rig, owner, "B", 2, vo_cmd::kTableCopy);
    VoPanelTableEditElement* d5 = rig.Cell("D", 5);
    VoPanelTableEditElement* c5 = rig.Cell("C", 5);
    ASSERT_EQ(1,
              Paste(rig, d5, id, (int)GetTableEditClipFormat(), c.left, c.top, 0, 0, c.previousIsLeft ? c5 : nullptr));
    std::string sides = "L" + std::to_string(d5->GetLeftSenBl()) + " T" + std::to_string(d5->GetTopSenBl()) + " R" +
                        std::to_string(d5->GetRightSenBl()) + " B" + std::to_string(d5->GetBottomSenBl());
    EXPECT_EQ(sides, c.d5);
    std::string c5Right = std::to_string(c5->GetRightSenBl());
    if (c5->GetRightSenBl())
      c5Right += " " + std::to_string(GetRValue(c5->GetRightPenCr())) + "," +
                 std::to_string(GetGValue(c5->GetRightPenCr())) + "," + std::to_string(GetBValue(c5->GetRightPenCr()));
    EXPECT_EQ(c5Right, c.c5Right);
    EXPECT_EQ(Query(rig.Memory(), "SELECT rowcolumn FROM history_tabledatatable WHERE updnum = 1 ORDER BY 1;"),
              c.stepCells);
    ReadAgain(rig);
    EXPECT_EQ(std::to_string(rig.Cell("C", 5)->GetRightSenBl()), std::string(c.c5Right).substr(0, 1))
        << "the shared line is in the document";
  }
}

TEST(VoTableCanpusPanelXPasteControl, ACutEmptiesTheCopiedCellAndTheLinesItGaveInTheSameStep) {
  ClipboardLock lock;
  ClipboardOwnerWindow owner;
  Rig rig;
  rig.Seed(kSeed);
  rig.OpenAndShow();
  Rig::Shown before = rig.WindowShows();
  std::string b2Before = Look(rig.Cell("B", 2));
  std::string untouched = Look(rig.Cell("E", 9));  // a cell the document never set
  std::string id = CopyCell(rig, owner, "B", 2, vo_cmd::kTableCut);
  ASSERT_EQ(rig.area()->IsCutMode(), 1);
  ASSERT_EQ(1, Paste(rig, rig.Cell("D", 5), id, (int)GetTableEditClipFormat(), 1, 0, 0, 0));
  EXPECT_STREQ(rig.Cell("D", 5)->GetCaption(), "=C4+D4");
  PumpMessages(300);
  SaveScreenShotIfAsked("table_sheet_paste_control_cut");
  // On the screen the lines went with the cell: none of them stays at B2's edges.
  const COLORREF green = RGB(0, 128, 0), blue = RGB(0, 0, 255);
  EXPECT_TRUE(EdgeShows(rig, rig.Cell("D", 5), false, green));
  EXPECT_TRUE(EdgeShows(rig, rig.Cell("D", 5), true, blue));
  EXPECT_FALSE(EdgeShows(rig, rig.Cell("B", 2), false, green));
  EXPECT_FALSE(EdgeShows(rig, rig.Cell("B", 2), true, blue));
  EXPECT_EQ(Look(rig.Cell("B", 2)), untouched) << "the cut cell is reset whole";
  EXPECT_EQ(rig.Cell("A", 2)->GetRightSenBl(), 0) << "the line B2 shared with A2 went with it";
  EXPECT_EQ(rig.Cell("C", 5)->GetRightSenBl(), 1) << "and came to D5's left neighbour";
  EXPECT_EQ(rig.sheet().GetUpdCnt(), 1);
  EXPECT_EQ(Query(rig.Memory(),
                  "SELECT rowcolumn||':'||caption||':'||right_sen FROM history_tabledatatable WHERE "
                  "updnum = 1 ORDER BY row, column;"),
            "2-1::0;2-2::0;5-3::1;5-4:=C4+D4:1");
  EXPECT_EQ(Query(rig.Memory(),
                  "SELECT rowcolumnf_ind_id||':'||IFNULL(mojistr,'<clear>') FROM "
                  "history_tablefontcolortable WHERE updnum = 1 ORDER BY 1;"),
            "2-2-1:<clear>");
  ReadAgain(rig);
  EXPECT_STREQ(rig.Cell("B", 2)->GetCaption(), "");
  EXPECT_EQ(rig.Cell("A", 2)->GetRightSenBl(), 0);

  rig.sheet().ModoruHistory();
  ExpectShown(before, rig.WindowShows(), "one undo brings the cut cell back and takes the paste away");
  EXPECT_EQ(Look(rig.Cell("B", 2)), b2Before);
  EXPECT_EQ(rig.Cell("A", 2)->GetRightSenBl(), 1);
}

TEST(VoTableCanpusPanelXPasteControl, TextBecomesTheCaptionWithTheCellsOwnFormats) {
  ClipboardLock lock;
  ClipboardOwnerWindow owner;
  std::string longText;
  for (int i = 0; i < 150; ++i) longText += "あ";
  const struct {
    const char* name;
    std::string clipboard;
    std::string caption;  // as the cell shows it
    const char* row;      // its history row: formula flag, weight, references
  } cases[] = {
      {"a Japanese text keeps the bold of C3", "売上\r\n", "売上", "0:700:"},
      {"a formula makes a formula cell with its references", "=A1*2\r\n", "=A1*2", "1:700:-2,-2"},
      // 150 characters of two bytes: the cell's text takes 129 of them (258 bytes), never half of one.
      {"a text over 259 bytes is cut on a character boundary", longText + "\r\n", longText.substr(0, 258), "0:700:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    rig.Seed(kSeed);
    rig.OpenAndShow();
    ASSERT_TRUE(PutClipboardText(owner, c.clipboard));
    ASSERT_EQ(1, Paste(rig, rig.Cell("C", 3), OneCell(owner, CF_TEXT), CF_TEXT));
    EXPECT_EQ(std::string(rig.Cell("C", 3)->GetCaption()), c.caption);
    EXPECT_EQ(Query(rig.Memory(),
                    "SELECT suusikibl||':'||fontweight||':'||IFNULL((SELECT group_concat(sansyorow||','||sansyocol) "
                    "FROM history_tablesuusikirowcoltable r WHERE r.updnum = 1 AND r.rowcolumns_ind_id = '3-3-1'),'')"
                    " FROM history_tabledatatable WHERE updnum = 1 AND rowcolumn = '3-3';"),
              c.row);
    EXPECT_EQ(Query(rig.Memory(), "SELECT caption FROM history_tabledatatable WHERE updnum = 1;"),
              VoSjisToUtf8(c.caption.c_str()));
    ReadAgain(rig);
    EXPECT_EQ(std::string(rig.Cell("C", 3)->GetCaption()), c.caption);
  }
}

TEST(VoTableCanpusPanelXPasteControl, APasteTheHistoryCannotTakeLeavesTheWindowAsTheDocumentAndSaysSo) {
  ClipboardLock lock;
  ClipboardOwnerWindow owner;
  Rig rig;
  rig.Seed(kSeed);
  rig.OpenAndShow();
  std::string d5Before = Look(rig.Cell("D", 5));
  std::string id = CopyCell(rig, owner, "B", 2, vo_cmd::kTableCut);
  Exec(rig.Memory(),
       "CREATE TRIGGER full BEFORE INSERT ON history_tablefontcolortable WHEN NEW.updnum > 0 "
       "BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
  DialogAnswerer answerer;
  answerer.Answer(IDOK);
  EXPECT_EQ(0, Paste(rig, rig.Cell("D", 5), id, (int)GetTableEditClipFormat()));
  ASSERT_EQ(answerer.count(), 1);
  EXPECT_EQ(answerer.last()->caption, "失敗");
  EXPECT_EQ(rig.sheet().GetUpdCnt(), 0);
  EXPECT_EQ(Query(rig.Memory(), "SELECT COUNT(*) FROM history_tabledatatable WHERE updnum > 0;"), "0");
  EXPECT_EQ(Look(rig.Cell("D", 5)), d5Before);
  EXPECT_STREQ(rig.Cell("B", 2)->GetCaption(), "=A1+B1") << "the cut cell is not emptied either";
}

}  // namespace VoTableCanpusPanelXPasteControl_test
