// The sheet host edited as a person edits it, with the real pointer and keyboard: the formula
// bar follows each clicked cell (its address, text, face and size) and its field writes only
// that cell; deleting rows sends the bar back to A1; and the sheet ends at row 65,536 and
// column ZZ: the vertical bar held at its end grows no further, and cells past the last column
// or row take no typing. The document is read back with SQL. VO_SHOT_DIR asks for the
// screenshots.
#include "base/VoCompat.h"
#include "FormulaBarInput.h"

#include <gtest/gtest.h>

#include "DialogAnswerer.h"
#include "InputDriver.h"
#include "MenuProbe.h"
#include "MessagePump.h"
#include "ScreenShot.h"
#include "canvas/VoPanelScrollElements.h"
#include "canvas/VoScrollControl2.h"
#include "lists/VoStringList.h"

namespace SheetHostEditingInput_test {

using namespace sheet_rig;
using sheet_host::SheetHost;

namespace {
using namespace formula_bar_input;

// The visible cell under a title and a label, both found by position: blank headers have no
// name to find them by.
VoPanelTableEditElement* CellUnder(SheetHost& h, VoPanelControlElement* title, VoPanelControlElement* label) {
  for (VoListXElement* e = h.Sheet()->GetVisibleCellList()->GetFirstElement(); e; e = e->GetNextElement()) {
    VoPanelTableEditElement* c =
        static_cast<VoPanelTableEditElement*>(static_cast<VoPanelControlWrapElement*>(e)->GetVoPanelControlElement());
    if (c->GetColumnLb() == title && c->GetRowLb() == label) return c;
  }
  return nullptr;
}

// The headers of a list in order.
std::vector<VoPanelControlElement*> Headers(VoPanelControlWrapList* list) {
  std::vector<VoPanelControlElement*> out;
  for (VoListXElement* x = list->GetFirstElement(); x; x = x->GetNextElement())
    out.push_back(static_cast<VoPanelControlWrapElement*>(x)->GetVoPanelControlElement());
  return out;
}

// A click on the cell, the keys typed, and a click on the bar's address label, which takes the
// focus and so ends an edit the click opened.
void TypeIntoCell(SheetHost& h, VoPanelTableEditElement* cell, const char* keys) {
  POINT p = Middle(cell);
  {
    InputDriver use(AreaOf(h.Sheet()));
    use.StepGap(40).MoveTo(p.x, p.y).Pause(60).LeftDown().LeftUp().Pause(200);
    for (const char* k = keys; *k; ++k) use.Key((WORD)*k);
    use.Pause(100);
    ASSERT_TRUE(use.Run()) << use.error();
  }
  ClickOn(h.bar(), h.bar()->GetCellLb());
  PumpMessages(200);
}

std::string Memory(SheetHost& h, const std::string& sql) { return Query(*h.Sheet()->GetMMSqlElm()->GetDb(), sql); }
}  // namespace

// B2 clicked, a text typed into the field and Enter; D5 clicked, a text typed and a click on
// another cell: each text lands in the cell the bar named when it was typed, as one step each.
// The bar follows each click: address, text, the cell's face and size.
TEST(SheetHostEditingInput, TheFormulaBarFollowsEachClickedCellAndItsFieldWritesThatCell) {
  ScopedTempDir dir("formulabarclick");
  DialogAnswerer answers;
  SheetHost h(dir.path(), dir.File("tmp"));
  PumpMessages(100);
  VoTableToolHeader* bar = h.bar();
  // D5 is set in a face the bar offers and another size, B2 keeps the defaults.
  VoStringList* faces = bar->GetFontCm()->GetStringList();
  ASSERT_GE(faces->GetElmCount(), 2);
  std::string face = faces->GetIndexStringElm(2)->GetStr();
  ASSERT_STRNE(face.c_str(), bar->GetFontCm()->GetCaption());
  h.Cell("D", 5)->GetFontable()->SetFontMenu(C(face));
  h.Cell("D", 5)->GetFontable()->SetFontSize(14);
  std::string plainSize = std::to_string(h.Cell("B", 2)->GetFontable()->GetFontSize());

  // Before any cell was clicked the bar names A1, and its field writes A1.
  ASSERT_STREQ("A1", bar->GetCellLb()->GetCaption());
  TypeIntoTheField(h, "5");
  EXPECT_EQ("5", Shows(h, "A", 1));
  ASSERT_EQ(1, h.Sheet()->GetUpdCnt());
  EXPECT_EQ("1-1", StepCells(h.Sheet(), 1));

  ClickOn(h.Sheet(), h.Cell("B", 2));
  EXPECT_STREQ("B2", bar->GetCellLb()->GetCaption());
  EXPECT_STREQ(plainSize.c_str(), bar->GetFontSizeCm()->GetCaption());
  TypeIntoTheField(h, "12");
  EXPECT_EQ("12", Shows(h, "B", 2));
  EXPECT_EQ(2, h.Sheet()->GetUpdCnt());
  EXPECT_EQ("2-2", StepCells(h.Sheet(), 2));

  ClickOn(h.Sheet(), h.Cell("D", 5));
  EXPECT_STREQ("D5", bar->GetCellLb()->GetCaption());
  EXPECT_STREQ("", bar->GetCellEd()->GetCaption()) << "the field shows D5's text";
  EXPECT_EQ(face, bar->GetFontCm()->GetCaption());
  EXPECT_STREQ("14", bar->GetFontSizeCm()->GetCaption());
  TypeIntoTheField(h, "34", false);
  ClickOn(h.Sheet(), h.Cell("F", 8));
  PumpMessages(200);
  EXPECT_STREQ("F8", bar->GetCellLb()->GetCaption());
  EXPECT_EQ("34", Shows(h, "D", 5));
  EXPECT_EQ("12", Shows(h, "B", 2));
  EXPECT_EQ("", Shows(h, "F", 8));
  EXPECT_EQ(3, h.Sheet()->GetUpdCnt());
  EXPECT_EQ("5-4", StepCells(h.Sheet(), 3));
  EXPECT_EQ("1-1 2-2 5-4",
            Memory(h,
                   "SELECT group_concat(rowcolumn, ' ') FROM (SELECT rowcolumn FROM history_tabledatatable "
                   "WHERE updnum > 0 ORDER BY updnum);"))
      << "no other cell took either text";
  SaveScreenShotIfAsked("formulabar-follows-click");

  ClickOn(bar, bar->GetToolButton(vo_cmd::kToolSave));
  ASSERT_TRUE(PumpUntil([&] { return h.Sheet()->GetUpdCnt() == 0; }, 10000)) << "saved";
  EXPECT_EQ("5", Saved(h.Document(1), "1-1"));
  EXPECT_EQ("12", Saved(h.Document(1), "2-2"));
  EXPECT_EQ("34", Saved(h.Document(1), "5-4"));
  SetCursorPos(0, 0);
  for (const AnsweredDialog& d : answers.dialogs()) ADD_FAILURE() << "unexpected box: " << d.text;
}

// Rows deleted from the row label's menu: the cell the bar named is gone, so the bar names A1
// with an empty field, and its field writes A1.
TEST(SheetHostEditingInput, DeletingRowsSendsTheFormulaBarBackToA1) {
  ScopedTempDir dir("formulabardelete");
  DialogAnswerer answers;
  SheetHost h(dir.path(), dir.File("tmp"));
  PumpMessages(100);
  Put(h, "B", 5, "50");
  VoTableToolHeader* bar = h.bar();
  ClickOn(h.Sheet(), h.Cell("B", 5));
  ASSERT_STREQ("B5", bar->GetCellLb()->GetCaption());
  ASSERT_STREQ("50", bar->GetCellEd()->GetCaption());

  ASSERT_NO_FATAL_FAILURE(ChooseFromRowLabelMenu(h, "3", 2));  // 削除
  ASSERT_TRUE(PumpUntil([&] { return h.Sheet()->GetUpdCnt() == 2; }, 3000)) << h.Sheet()->GetUpdCnt();
  ASSERT_EQ("50", Shows(h, "B", 4));
  EXPECT_STREQ("A1", bar->GetCellLb()->GetCaption());
  EXPECT_STREQ("", bar->GetCellEd()->GetCaption());
  EXPECT_EQ(h.Cell("A", 1), bar->GetCellEd()->GetSansyoEdit()) << "the field is linked to A1";

  TypeIntoTheField(h, "7");
  EXPECT_EQ("7", Shows(h, "A", 1));
  EXPECT_EQ("50", Shows(h, "B", 4));
  EXPECT_EQ("1-1", StepCells(h.Sheet(), 3));
  SetCursorPos(0, 0);
  for (const AnsweredDialog& d : answers.dialogs()) ADD_FAILURE() << "unexpected box: " << d.text;
}

// Scrolled to column ZX: the titles after ZZ are blank, and a cell under one takes no typing
// and is never written (no key of column 0); ZZ itself still does.
TEST(SheetHostEditingInput, ColumnZZIsTheLastAPersonCanTypeInto) {
  ScopedTempDir dir("sheetlastcolumn");
  DialogAnswerer answers;
  SheetHost h(dir.path(), dir.File("tmp"));
  PumpMessages(100);
  SendMessageA(h.Sheet()->GetHWND(), WM_COMMAND, vo_cmd::kHorizontalBar, 700);
  PumpMessages(200);
  std::vector<VoPanelControlElement*> titles = Headers(h.Sheet()->GetRowHeaderWrapList());
  ASSERT_GE(titles.size(), 5u);
  ASSERT_STREQ("ZX", titles[0]->GetCaption());
  ASSERT_STREQ("ZZ", titles[2]->GetCaption());
  ASSERT_STREQ("", titles[3]->GetCaption());
  VoPanelControlElement* label2 = RowLabel(h, "2");
  VoPanelTableEditElement* past = CellUnder(h, titles[3], label2);
  ASSERT_NE(nullptr, past);

  TypeIntoCell(h, past, "9");
  EXPECT_STREQ("", past->GetCaption());
  EXPECT_EQ(0, h.Sheet()->GetUpdCnt());
  TypeIntoCell(h, h.Cell("ZZ", 2), "8");
  EXPECT_EQ("8", Shows(h, "ZZ", 2));
  EXPECT_EQ(1, h.Sheet()->GetUpdCnt());
  TypeIntoCell(h, past, "7");
  SaveScreenShotIfAsked("sheethost-past-last-column");
  EXPECT_STREQ("", past->GetCaption());
  EXPECT_EQ("2-702", Memory(h, "SELECT group_concat(rowcolumn, ' ') FROM history_tabledatatable WHERE updnum > 0;"));
  EXPECT_EQ("0", Memory(h, "SELECT COUNT(*) FROM history_tabledatatable WHERE column < 1 OR column > 702;"));
  // A scroll asked past the end starts at the last column.
  SendMessageA(h.Sheet()->GetHWND(), WM_COMMAND, vo_cmd::kHorizontalBar, 800);
  EXPECT_STREQ("ZZ", Headers(h.Sheet()->GetRowHeaderWrapList())[0]->GetCaption());
  SetCursorPos(0, 0);
  for (const AnsweredDialog& d : answers.dialogs()) ADD_FAILURE() << "unexpected box: " << d.text;
}

// At row 65,536 the vertical bar's down arrow held with the pointer grows its range no further;
// the labels after the last row are blank and their cells take no typing.
TEST(SheetHostEditingInput, Row65536IsTheLastTheBarReachesAndAPersonCanTypeInto) {
  ScopedTempDir dir("sheetlastrow");
  DialogAnswerer answers;
  SheetHost h(dir.path(), dir.File("tmp"));
  PumpMessages(100);
  VoVerticalScroll2* bar = h.Sheet()->GetVerticalScroll();
  bar->SetMaxRimit(65536);
  bar->SetSriderPosition(65536);
  bar->SriderPositionUpdate();
  SendMessageA(h.Sheet()->GetHWND(), WM_COMMAND, vo_cmd::kVerticalBar, 65536);
  PumpMessages(200);
  ASSERT_EQ(65536, bar->GetMaxRimit());

  VoPanelControlElement* arrow = bar->GetLargeBt();
  {
    InputDriver use(bar->GetHWND());
    int x = arrow->GetLeft() - bar->GetDrawLeft() + arrow->GetWidth() / 2;
    int y = arrow->GetTop() - bar->GetDrawTop() + arrow->GetHeight() / 2;
    use.StepGap(40).MoveTo(x, y).Pause(100).LeftDown().Pause(1500).LeftUp().Pause(200).MoveTo(x - 200, y - 200);
    ASSERT_TRUE(use.Run()) << use.error();
  }
  PumpMessages(200);
  EXPECT_EQ(65536, bar->GetMaxRimit()) << "the range grew past the last row";
  EXPECT_EQ(65536, bar->GetSriderPosition());
  std::vector<VoPanelControlElement*> labels = Headers(h.Sheet()->GetColumnHeaderWrapList());
  ASSERT_GE(labels.size(), 3u);
  EXPECT_STREQ("65536", labels[0]->GetCaption());
  EXPECT_STREQ("", labels[1]->GetCaption());

  std::vector<VoPanelControlElement*> titles = Headers(h.Sheet()->GetRowHeaderWrapList());
  VoPanelTableEditElement* past = CellUnder(h, titles[1], labels[1]);
  ASSERT_NE(nullptr, past);
  TypeIntoCell(h, past, "5");
  EXPECT_STREQ("", past->GetCaption());
  TypeIntoCell(h, CellUnder(h, titles[1], labels[0]), "4");
  EXPECT_EQ("65536-2", Memory(h, "SELECT group_concat(rowcolumn, ' ') FROM history_tabledatatable WHERE updnum > 0;"));
  EXPECT_EQ("0", Memory(h, "SELECT COUNT(*) FROM history_tabledatatable WHERE row < 1 OR row > 65536;"));
  SendMessageA(h.Sheet()->GetHWND(), WM_COMMAND, vo_cmd::kVerticalBar, 70000);
  EXPECT_STREQ("65536", Headers(h.Sheet()->GetColumnHeaderWrapList())[0]->GetCaption());
  SaveScreenShotIfAsked("sheethost-past-last-row");
  SetCursorPos(0, 0);
  for (const AnsweredDialog& d : answers.dialogs()) ADD_FAILURE() << "unexpected box: " << d.text;
}

}  // namespace SheetHostEditingInput_test
