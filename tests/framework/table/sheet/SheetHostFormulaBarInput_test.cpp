// The formula bar of the sheet host after what it names moved under it, used with the real
// pointer and keyboard: a sum is built for a cell through the bar, then an undo moves the rows
// back, or another tab is shown; a text typed into the bar's field must land in the cell the
// bar's label names on the sheet shown, and in no other cell, on screen, in the history and in
// the saved document, whether Enter or a click elsewhere ends the edit; a field clicked into
// and left with nothing typed writes no cell. Beside it the tab menu's search on the host, where
// "Sheet1" finds a Sheet10 standing before Sheet1. VO_SHOT_DIR asks for the screenshots.
#include "base/VoCompat.h"
#include "FormulaBarInput.h"

#include <gtest/gtest.h>

#include <memory>

#include "DialogAnswerer.h"
#include "InputDriver.h"
#include "MenuProbe.h"
#include "MessagePump.h"
#include "ScreenShot.h"
#include "input/VoRichEditInCanpus.h"
#include "input/VoRichEditPanel.h"
#include "../SheetTabRig.h"

namespace SheetHostFormulaBarInput_test {

using namespace sheet_rig;
using sheet_host::SheetHost;

using namespace formula_bar_input;

// A row inserted above two values and a sum built in the bar for B5, then both undone: the
// values stand a row higher again and B5 is empty. The text typed into the field then goes to
// B5, which the label names, and not to where the summed values or the sum went; a text typed
// and then undone goes with no step but its own.
TEST(SheetHostFormulaBarInput, AfterAnUndoMovedTheRowsTheFieldWritesTheCellItsLabelNames) {
  ScopedTempDir dir("formulabarundo");
  DialogAnswerer answers;
  SheetHost h(dir.path(), dir.File("tmp"));
  PumpMessages(100);
  Put(h, "B", 2, "10");
  Put(h, "B", 3, "20");
  ASSERT_EQ(2, h.Sheet()->GetUpdCnt());

  // A row before row 1 from the row label's menu: 10 and 20 move to B3 and B4.
  ASSERT_NO_FATAL_FAILURE(ChooseFromRowLabelMenu(h, "1", 1));
  ASSERT_TRUE(PumpUntil([&] { return h.Sheet()->GetUpdCnt() == 3; }, 3000)) << h.Sheet()->GetUpdCnt();
  ASSERT_EQ("20", Shows(h, "B", 4));

  // B5 = SUM(B3:B4), built in the bar: the label names B5.
  SumThroughTheBar(h, "B", 5, 'B', '3', 'B', '4');
  VoTableToolHeader* bar = h.bar();
  ASSERT_STREQ("B5", bar->GetCellLb()->GetCaption());
  ASSERT_EQ("=SUM(B3:B4)", Shows(h, "B", 5));
  ASSERT_EQ(4, h.Sheet()->GetUpdCnt());

  // 元に戻す twice: the sum goes, then the row; 10 and 20 are back in B2 and B3.
  ClickOn(bar, bar->GetToolButton(vo_cmd::kToolUndo));
  ClickOn(bar, bar->GetToolButton(vo_cmd::kToolUndo));
  ASSERT_EQ(2, h.Sheet()->GetUpdCnt());
  ASSERT_EQ("10", Shows(h, "B", 2));
  ASSERT_EQ("20", Shows(h, "B", 3));
  ASSERT_EQ("", Shows(h, "B", 5));
  EXPECT_STREQ("B5", bar->GetCellLb()->GetCaption()) << "the label keeps the address it named";

  // 99 typed into the field, then 元に戻す: the typing goes, the steps before it stay.
  TypeIntoTheField(h, "99", false);
  ClickOn(bar, bar->GetToolButton(vo_cmd::kToolUndo));
  EXPECT_EQ(2, h.Sheet()->GetUpdCnt());
  EXPECT_EQ("", Shows(h, "B", 5));
  EXPECT_EQ("20", Shows(h, "B", 3));
  TypeIntoTheField(h, "55");
  EXPECT_STREQ("B5", bar->GetCellLb()->GetCaption());
  EXPECT_EQ(3, h.Sheet()->GetUpdCnt());
  EXPECT_EQ("5-2", StepCells(h.Sheet(), 3));
  EXPECT_EQ("55", Shows(h, "B", 5));
  EXPECT_EQ("", Shows(h, "B", 4));
  EXPECT_EQ("", Shows(h, "B", 6));
  EXPECT_EQ("10", Shows(h, "B", 2));
  EXPECT_EQ("20", Shows(h, "B", 3));
  SaveScreenShotIfAsked("formulabar-after-undo");

  ClickOn(bar, bar->GetToolButton(vo_cmd::kToolSave));
  ASSERT_TRUE(PumpUntil([&] { return h.Sheet()->GetUpdCnt() == 0; }, 10000)) << "saved";
  EXPECT_EQ("55", Saved(h.Document(1), "5-2"));
  EXPECT_EQ("10", Saved(h.Document(1), "2-2"));
  EXPECT_EQ("20", Saved(h.Document(1), "3-2"));
  EXPECT_EQ("", Saved(h.Document(1), "4-2"));
  EXPECT_EQ("", Saved(h.Document(1), "6-2"));
  SetCursorPos(0, 0);
  for (const AnsweredDialog& d : answers.dialogs()) ADD_FAILURE() << "unexpected box: " << d.text;
}

// The bar names B4 of Sheet1. Typing into its field and leaving it for another tab ends the
// edit there: Sheet1's B4 takes the text as a step, in the document as on screen. On Sheet2 the
// label still reads B4: the field writes Sheet2's B4, the cell it names on the sheet the person
// sees, and Sheet1 keeps what it had.
TEST(SheetHostFormulaBarInput, AcrossATabSwitchTheFieldWritesOnlyTheShownSheetsCellItsLabelNames) {
  ScopedTempDir dir("formulabartabs");
  DialogAnswerer answers;
  SheetHost h(dir.path(), dir.File("tmp"));
  PumpMessages(100);
  Put(h, "B", 2, "10");
  Put(h, "B", 3, "20");
  SumThroughTheBar(h, "B", 4, 'B', '2', 'B', '3');
  VoTableToolHeader* bar = h.bar();
  ASSERT_STREQ("B4", bar->GetCellLb()->GetCaption());
  ASSERT_EQ("=SUM(B2:B3)", Shows(h, "B", 4));
  ClickOn(bar, bar->GetToolButton(vo_cmd::kToolSave));
  ASSERT_TRUE(PumpUntil([&] { return h.Sheet()->GetUpdCnt() == 0; }, 10000)) << "Sheet1 saved";
  VoTableCanpusPanelX* sheet1 = h.Sheet();

  // 12 typed into the field, no Enter; + adds Sheet2 and its tab is clicked.
  TypeIntoTheField(h, "12", false);
  VoTabBottomCanpusPanel* strip = h.strip();
  ClickOn(strip, strip->GetPlusBt());
  ASSERT_TRUE(PumpUntil([&] { return strip->GetTabArea()->GetTabOfId(2) != nullptr; }, 3000));
  PumpMessages(300);
  ClickOn(strip, strip->GetTabArea()->GetTabOfId(2));
  ASSERT_TRUE(PumpUntil([&] { return h.CurrentTab() == 2; }, 3000));
  EXPECT_EQ(1, sheet1->GetUpdCnt()) << "the edit left for another tab is one step of Sheet1";
  EXPECT_EQ("4-2", StepCells(sheet1, 1));
  EXPECT_EQ("12",
            Query(*sheet1->GetMMSqlElm()->GetDb(), "SELECT caption FROM history_tabledatatable WHERE updnum = 1;"));
  ASSERT_EQ("", Shows(h, "B", 4));
  EXPECT_STREQ("B4", bar->GetCellLb()->GetCaption());

  TypeIntoTheField(h, "77");
  EXPECT_STREQ("B4", bar->GetCellLb()->GetCaption());
  EXPECT_EQ(1, h.Sheet()->GetUpdCnt());
  EXPECT_EQ("4-2", StepCells(h.Sheet(), 1));
  EXPECT_EQ("77", Shows(h, "B", 4));
  EXPECT_EQ(1, sheet1->GetUpdCnt()) << "Sheet1 took no further step";
  SaveScreenShotIfAsked("formulabar-after-tab-switch");
  ClickOn(bar, bar->GetToolButton(vo_cmd::kToolSave));
  ASSERT_TRUE(PumpUntil([&] { return h.Sheet()->GetUpdCnt() == 0; }, 10000)) << "Sheet2 saved";
  EXPECT_EQ("77", Saved(h.Document(2), "4-2"));
  EXPECT_EQ("", Saved(h.Document(2), "2-2"));

  // Back on Sheet1: 12 in B4, on screen and, once saved, in its document.
  ClickOn(strip, strip->GetTabArea()->GetTabOfId(1));
  ASSERT_TRUE(PumpUntil([&] { return h.CurrentTab() == 1; }, 3000));
  EXPECT_EQ("12", Shows(h, "B", 4));
  ClickOn(bar, bar->GetToolButton(vo_cmd::kToolSave));
  ASSERT_TRUE(PumpUntil([&] { return h.Sheet()->GetUpdCnt() == 0; }, 10000)) << "Sheet1 saved";
  EXPECT_EQ("12", Saved(h.Document(1), "4-2"));
  EXPECT_EQ("10", Saved(h.Document(1), "2-2"));
  SetCursorPos(0, 0);
  for (const AnsweredDialog& d : answers.dialogs()) ADD_FAILURE() << "unexpected box: " << d.text;
}

// A1 holds 見出し. The bar names A1 with an empty field right after the sheet opens, and again
// after row 3 was deleted; a click into the field and a click on C5, with nothing typed, is no
// text of the person's: A1 keeps 見出し on screen, in the history and in the saved document, and
// no step is made. Typed text still goes to A1 after that.
TEST(SheetHostFormulaBarInput, AFieldClickedIntoAndLeftWithNothingTypedWritesNoCell) {
  ScopedTempDir dir("formulabarfocus");
  DialogAnswerer answers;
  {
    SheetHost first(dir.path(), dir.File("tmp"));
    PumpMessages(100);
    Put(first, "A", 1, "見出し");
    ClickOn(first.bar(), first.bar()->GetToolButton(vo_cmd::kToolSave));
    ASSERT_TRUE(PumpUntil([&] { return first.Sheet()->GetUpdCnt() == 0; }, 10000)) << "saved";
  }
  ASSERT_EQ(std::string(u8"見出し"), Saved(dir.File("sheet1.votsd"), "1-1"));
  SheetHost h(dir.path(), dir.File("tmp"));
  PumpMessages(100);
  VoTableToolHeader* bar = h.bar();
  HWND field = bar->GetCellEd()->GetVoEdit()->GetHWND();
  auto intoTheFieldAndOut = [&](const char* when, int steps) {
    SCOPED_TRACE(when);
    ASSERT_STREQ("A1", bar->GetCellLb()->GetCaption());
    ASSERT_STREQ("", bar->GetCellEd()->GetCaption());
    ASSERT_EQ("見出し", Shows(h, "A", 1));
    ClickOn(bar, bar->GetCellEd());
    ASSERT_TRUE(PumpUntil([&] { return GetFocus() == field; }, 3000)) << "the field took no focus";
    PumpMessages(100);
    EXPECT_EQ("見出し", Shows(h, "A", 1)) << "while the field has the focus";
    ClickOn(h.Sheet(), h.Cell("C", 5));
    ASSERT_TRUE(PumpUntil([&] { return GetFocus() != field; }, 3000)) << "the field kept the focus";
    PumpMessages(200);
    EXPECT_STREQ("C5", bar->GetCellLb()->GetCaption());
    EXPECT_EQ("見出し", Shows(h, "A", 1));
    EXPECT_EQ(steps, h.Sheet()->GetUpdCnt());
    EXPECT_EQ(
        std::string(u8"見出し"),
        Query(*h.Sheet()->GetMMSqlElm()->GetDb(),
              "SELECT caption FROM history_tabledatatable WHERE rowcolumn = '1-1' ORDER BY updnum DESC LIMIT 1;"));
  };
  intoTheFieldAndOut("right after the sheet opens", 0);

  ASSERT_NO_FATAL_FAILURE(ChooseFromRowLabelMenu(h, "3", 2));  // 削除
  ASSERT_TRUE(PumpUntil([&] { return h.Sheet()->GetUpdCnt() == 1; }, 3000)) << h.Sheet()->GetUpdCnt();
  intoTheFieldAndOut("after row 3 was deleted", 1);
  SaveScreenShotIfAsked("formulabar-field-left-untyped");

  ClickOn(bar, bar->GetToolButton(vo_cmd::kToolSave));
  ASSERT_TRUE(PumpUntil([&] { return h.Sheet()->GetUpdCnt() == 0; }, 10000)) << "saved";
  EXPECT_EQ(std::string(u8"見出し"), Saved(h.Document(1), "1-1"));

  // What the person types still goes where the bar names: C5 now.
  TypeIntoTheField(h, "8");
  EXPECT_EQ("8", Shows(h, "C", 5));
  EXPECT_EQ("見出し", Shows(h, "A", 1));
  EXPECT_EQ("5-3", StepCells(h.Sheet(), 1));
  SetCursorPos(0, 0);
  for (const AnsweredDialog& d : answers.dialogs()) ADD_FAILURE() << "unexpected box: " << d.text;
}

namespace {
// A click into the bar's field, a letter typed and erased again with Backspace, and a click on
// another cell: the field ends as it showed, but each key went into the cell it names.
void TypeAndEraseInTheField(SheetHost& h, VoPanelTableEditElement* next) {
  VoTableToolHeader* bar = h.bar();
  ClickOn(bar, bar->GetCellEd());
  HWND field = bar->GetCellEd()->GetVoEdit()->GetHWND();
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == field; }, 3000)) << "the field took no focus";
  {
    InputDriver use(field);
    use.StepGap(40).Key(VK_END).Key('X').Pause(100).Key(VK_BACK).Pause(100);
    ASSERT_TRUE(use.Run()) << use.error();
  }
  ClickOn(h.Sheet(), next);
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() != field; }, 3000)) << "the field kept the focus";
  PumpMessages(200);
}

HWND EditorOf(SheetHost& h) {
  VoRichEditPanel* panel = h.Sheet()->GetCanpusPanelArea()->GeVoRichEdit();
  return panel ? panel->GetEdit()->GetHWND() : nullptr;
}

// What the sheet's in-place editor shows, or "" when it is folded away.
std::string EditorShows(SheetHost& h) {
  VoRichEditPanel* panel = h.Sheet()->GetCanpusPanelArea()->GeVoRichEdit();
  HWND editor = EditorOf(h);
  if (!editor || !IsWindowVisible(panel->GetHWND()) || panel->GetHeight() < 1) return "";
  char text[256] = "";
  GetWindowTextA(editor, text, sizeof text);
  return text;
}
}  // namespace

// A1 holds 見出し, and the bar names it with an empty field at the first open and again after a
// row deletion: a letter typed into the field and erased again shows in A1 as it is typed, and
// leaving the field for C5 puts A1's recorded text back, with no step, and edits C5. Then 7
// typed into B2 and undone: neither the cell's in-place editor nor the field still shows 7, also
// after a scroll away and back; a redo shows it in both again. A letter typed into the field and
// erased leaves B2 empty. 太字 on A1 and a save: the file holds 見出し in bold and B2 empty.
TEST(SheetHostFormulaBarInput, AFieldTypedIntoAndErasedBackLeavesTheCellAsItsDocumentHoldsIt) {
  ScopedTempDir dir("formulabarerased");
  DialogAnswerer answers;
  {
    SheetHost first(dir.path(), dir.File("tmp"));
    PumpMessages(100);
    Put(first, "A", 1, "見出し");
    ClickOn(first.bar(), first.bar()->GetToolButton(vo_cmd::kToolSave));
    ASSERT_TRUE(PumpUntil([&] { return first.Sheet()->GetUpdCnt() == 0; }, 10000)) << "saved";
  }
  SheetHost h(dir.path(), dir.File("tmp"));
  PumpMessages(100);
  VoTableToolHeader* bar = h.bar();
  auto typedAndErased = [&](const char* when, int steps) {
    SCOPED_TRACE(when);
    ASSERT_STREQ("A1", bar->GetCellLb()->GetCaption());
    ASSERT_STREQ("", bar->GetCellEd()->GetCaption());
    ASSERT_NO_FATAL_FAILURE(TypeAndEraseInTheField(h, h.Cell("C", 5)));
    EXPECT_STREQ("C5", bar->GetCellLb()->GetCaption());
    EXPECT_EQ(EditorOf(h), GetFocus()) << "the clicked cell is edited";
    EXPECT_EQ("見出し", Shows(h, "A", 1));
    EXPECT_EQ(steps, h.Sheet()->GetUpdCnt());
  };
  typedAndErased("right after the sheet opens", 0);
  ASSERT_NO_FATAL_FAILURE(ChooseFromRowLabelMenu(h, "3", 2));  // 削除
  ASSERT_TRUE(PumpUntil([&] { return h.Sheet()->GetUpdCnt() == 1; }, 3000)) << h.Sheet()->GetUpdCnt();
  typedAndErased("after row 3 was deleted", 1);

  // 7 typed into B2; the press on 元に戻す ends the edit as a step, and the release undoes it.
  {
    POINT p = Middle(h.Cell("B", 2));
    InputDriver use(AreaOf(h.Sheet()));
    use.StepGap(40).MoveTo(p.x, p.y).Pause(60).LeftDown().LeftUp().Pause(200).Key('7').Pause(150);
    ASSERT_TRUE(use.Run()) << use.error();
  }
  ASSERT_EQ("7", EditorShows(h));
  ClickOn(bar, bar->GetToolButton(vo_cmd::kToolUndo));
  PumpMessages(200);
  ASSERT_EQ(1, h.Sheet()->GetUpdCnt());
  ASSERT_EQ(2, h.Sheet()->GetMaxUpdCnt()) << "the 7 was a step";
  EXPECT_EQ("", Shows(h, "B", 2));
  EXPECT_STREQ("B2", bar->GetCellLb()->GetCaption());
  EXPECT_STREQ("", bar->GetCellEd()->GetCaption()) << "the field after the undo";
  EXPECT_EQ("", EditorShows(h)) << "the in-place editor after the undo";
  {
    POINT p = Middle(h.Cell("E", 8));
    InputDriver use(AreaOf(h.Sheet()));
    use.StepGap(60).MoveTo(p.x, p.y).Pause(60);
    for (int i = 0; i < 4; ++i) use.Wheel(-WHEEL_DELTA).Pause(60);
    for (int i = 0; i < 4; ++i) use.Wheel(WHEEL_DELTA).Pause(60);
    ASSERT_TRUE(use.Run()) << use.error();
  }
  PumpMessages(200);
  ASSERT_NE(nullptr, h.Cell("B", 2)) << "B2 shows again";
  EXPECT_EQ("", Shows(h, "B", 2));
  EXPECT_STREQ("", bar->GetCellEd()->GetCaption()) << "the field after the scroll";
  EXPECT_EQ("", EditorShows(h)) << "the in-place editor after the scroll";
  SaveScreenShotIfAsked("formulabar-after-undo-and-scroll");
  // Redone and undone again: the field follows B2 both ways.
  ClickOn(bar, bar->GetToolButton(vo_cmd::kToolRedo));
  EXPECT_EQ("7", Shows(h, "B", 2));
  EXPECT_STREQ("7", bar->GetCellEd()->GetCaption()) << "the field after the redo";
  ClickOn(bar, bar->GetToolButton(vo_cmd::kToolUndo));
  EXPECT_EQ("", Shows(h, "B", 2));
  EXPECT_STREQ("", bar->GetCellEd()->GetCaption()) << "the field after the second undo";
  ASSERT_NO_FATAL_FAILURE(TypeAndEraseInTheField(h, h.Cell("A", 1)));
  EXPECT_EQ("", Shows(h, "B", 2));
  EXPECT_EQ(1, h.Sheet()->GetUpdCnt());
  EXPECT_EQ(2, h.Sheet()->GetMaxUpdCnt()) << "no step, and the undone one still there to redo";

  // 太字 on A1, which the last click named, and a save.
  ASSERT_STREQ("A1", bar->GetCellLb()->GetCaption());
  ClickOn(bar, bar->GetToolButton(vo_cmd::kToolBold));
  EXPECT_EQ(2, h.Sheet()->GetUpdCnt());
  EXPECT_EQ("見出し", Shows(h, "A", 1));
  ClickOn(bar, bar->GetToolButton(vo_cmd::kToolSave));
  ASSERT_TRUE(PumpUntil([&] { return h.Sheet()->GetUpdCnt() == 0; }, 10000)) << "saved";
  EXPECT_EQ(std::string(u8"見出し"), Saved(h.Document(1), "1-1"));
  EXPECT_EQ("700", QueryFile(h.Document(1), "SELECT fontweight FROM tabledatatable WHERE rowcolumn = '1-1';"));
  EXPECT_EQ("", Saved(h.Document(1), "2-2"));
  SetCursorPos(0, 0);
  for (const AnsweredDialog& d : answers.dialogs()) ADD_FAILURE() << "unexpected box: " << d.text;
}

// Tabs Sheet2, Sheet10, Sheet1 in that order: 検索 from the tab menu with "Sheet1" finds the
// first tab whose name holds it, Sheet10; the strip starts there, Sheet2 stays selected, and the
// tab database keeps it.
TEST(SheetHostFormulaBarInput, TheTabSearchForSheet1FindsSheet10StandingBeforeIt) {
  ScopedTempDir dir("formulabarsearch");
  DialogAnswerer answers;
  const std::string file = dir.File("sheetdata.dbsd");
  sheet_tab_rig::WriteTabFile(file, sheet_tab_rig::PlainTabs({2, 10, 1}), {{"movetabid", "2"}, {"selecttabid", "2"}});
  SheetHost h(dir.path(), dir.File("tmp"));
  PumpMessages(100);
  VoTabCPXArea* tabs = h.strip()->GetTabArea();
  ASSERT_NE(nullptr, tabs->GetTabOfId(10));
  ASSERT_EQ(2, h.CurrentTab());

  // The menu of Sheet2's tab: 検索 is its fifth item.
  POINT at = Middle(tabs->GetTabOfId(2));
  MenuSeen seen = ReadMenuWhile(
      [&] {
        InputDriver use(AreaOf(h.strip()));
        use.StepGap(60).MoveTo(at.x, at.y).Pause(80).RightDown().RightUp().Pause(300);
        EXPECT_TRUE(use.Run()) << use.error();
      },
      5);
  ASSERT_TRUE(seen.opened);
  ASSERT_TRUE(PumpUntil([&] { return h.Opened() == h.search(); }, 10000)) << "the search page opened";
  PumpMessages(300);
  TypeIntoPageEdit(h.search(), h.search()->GetSearchEd(), "Sheet1");
  // The press on 実行 takes the focus from the edit, which then hands over its text.
  ClickOn(h.search(), h.search()->GetRunBt());
  PumpMessages(300);
  EXPECT_STREQ("Sheet1", h.search()->GetSearchEd()->GetCaption());
  ASSERT_NE(nullptr, h.search()->GetFindTabElm());
  EXPECT_STREQ("Sheet10", h.search()->GetFindTabElm()->GetCaption());
  EXPECT_EQ(10, tabs->GetMoveTab()->GetId()) << "the strip starts at the tab found";
  EXPECT_EQ(2, tabs->GetSelectTab()->GetId()) << "found, not selected";
  EXPECT_EQ("10", sheet_tab_rig::FileItem(file, "movetabid"));
  EXPECT_EQ("2", sheet_tab_rig::FileItem(file, "selecttabid"));
  SaveScreenShotIfAsked("formulabar-tab-search");
  SetCursorPos(0, 0);
  for (const AnsweredDialog& d : answers.dialogs()) ADD_FAILURE() << "unexpected box: " << d.text;
}

}  // namespace SheetHostFormulaBarInput_test
