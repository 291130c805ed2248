// The sheet host at the end of its rows, used with the real pointer and keyboard. Scrolled there
// by the bar's thumb, the numbered rows before the blank labels show what the document holds,
// and a format set on the last row keeps its stored text through undo, redo and saving. A label
// past the last row or a title past ZZ stands for no line: it offers no menu and no edge to
// resize, and an undone edit can still be redone after a right click on one or a drag of its
// edge. The document is read back with SQL.
// VO_SHOT_DIR asks for the screenshots.
#include "base/VoCompat.h"
#include "FormulaBarInput.h"

#include <gtest/gtest.h>

#include <vector>

#include "DialogAnswerer.h"
#include "InputDriver.h"
#include "MenuProbe.h"
#include "MessagePump.h"
#include "ScreenShot.h"
#include "canvas/VoPanelScrollElements.h"
#include "canvas/VoScrollControl2.h"

namespace SheetHostLastRowsInput_test {

using namespace sheet_rig;
using sheet_host::SeedFirstDocument;
using sheet_host::SheetHost;

namespace {
using namespace formula_bar_input;

std::vector<VoPanelControlElement*> Headers(VoPanelControlWrapList* list) {
  std::vector<VoPanelControlElement*> out;
  for (VoListXElement* x = list->GetFirstElement(); x; x = x->GetNextElement())
    out.push_back(static_cast<VoPanelControlWrapElement*>(x)->GetVoPanelControlElement());
  return out;
}

std::string FirstCaption(VoPanelControlWrapList* list) { return Headers(list)[0]->GetCaption(); }

// The bar's thumb grasped and dragged past the bar's far end: the view goes to its last line.
void DragThumbToTheEnd(VoScrollControl2* bar, bool vertical) {
  VoPanelControlElement* thumb = bar->GetVoPanelScrollSliderElement();
  int x = thumb->GetLeft() - bar->GetDrawLeft() + thumb->GetWidth() / 2;
  int y = thumb->GetTop() - bar->GetDrawTop() + thumb->GetHeight() / 2;
  RECT client;
  GetClientRect(bar->GetHWND(), &client);
  InputDriver use(bar->GetHWND());
  use.StepGap(40).MoveTo(x, y).MoveTo(x + (vertical ? 0 : 1), y + (vertical ? 1 : 0)).Pause(60).LeftDown();
  if (vertical) {
    use.MoveTo(x, client.bottom / 2).MoveTo(x, client.bottom + 80);
  } else {
    use.MoveTo(client.right / 2, y).MoveTo(client.right + 80, y);
  }
  // The bar's move loop ends with the next move the thread gets: the pointer leaves it for the
  // sheet's cells, a window of the same thread, never for a place outside the host.
  POINT cells = vertical ? POINT{-300, client.bottom / 2} : POINT{client.right / 2, -200};
  use.LeftUp().Pause(100).MoveTo(cells.x, cells.y).Pause(100);
  ASSERT_TRUE(use.Run(20000)) << use.error();
  PumpMessages(200);
}

// One click on a part of a vertical bar (an arrow), pointer taken away after.
void ClickBarPart(VoScrollControl2* bar, VoPanelControlElement* part) {
  int x = part->GetLeft() - bar->GetDrawLeft() + part->GetWidth() / 2;
  int y = part->GetTop() - bar->GetDrawTop() + part->GetHeight() / 2;
  InputDriver use(bar->GetHWND());
  // Away onto the sheet's cells, as a move of this thread ends the bar's move loop.
  use.StepGap(40).MoveTo(x, y).Pause(60).LeftDown().LeftUp().Pause(150).MoveTo(x - 300, y + 200).Pause(60);
  ASSERT_TRUE(use.Run()) << use.error();
  PumpMessages(100);
}

// A right click on a header of the shown sheet; whether a menu opened. A menu that opens is left
// with its second item (削除), as a person who meant to delete there would.
bool RightClickOffersMenu(SheetHost& h, VoPanelControlElement* header) {
  POINT p = Middle(header);
  MenuSeen seen = ReadMenuWhile(
      [&] {
        InputDriver use(AreaOf(h.Sheet()));
        use.StepGap(40).MoveTo(p.x, p.y).Pause(80).RightClick(p.x, p.y).Pause(300);
        EXPECT_TRUE(use.Run()) << use.error();
        PumpMessages(200);
      },
      2);
  return seen.opened;
}

// Each cell of the state at step n, "key:caption,weight".
std::string StateCells(VoTableCanpusPanelX* sheet, int n) {
  return State(*sheet->GetMMSqlElm()->GetDb(), "tabledatatable", "rowcolumn", "caption",
               "rowcolumn||':'||caption||','||coalesce(fontweight,'')", n);
}

std::string Weight(VoPanelTableEditElement* c) {
  return c ? std::to_string(c->GetFontable()->GetFontWeight()) : "<none>";
}

// The document holds ZZ65536 = "corner"; B2 typed "7" and undone, so one step waits to be
// redone (named: the cell the bar's label named then); then both bars' thumbs dragged to their
// ends: row 65536 and column ZZ come first, the labels after them and the titles after ZZ are
// blank. The headers in order.
void UndoneEditAtTheSheetsEnd(SheetHost& h, std::vector<VoPanelControlElement*>* labels,
                              std::vector<VoPanelControlElement*>* titles, std::string* named) {
  VoTableCanpusPanelX* sheet = h.Sheet();
  VoTableToolHeader* tools = h.bar();
  ClickOn(sheet, h.Cell("B", 2));
  {
    InputDriver use(AreaOf(sheet));
    use.StepGap(40).Key('7').Pause(100);
    ASSERT_TRUE(use.Run()) << use.error();
  }
  ClickOn(tools, tools->GetCellLb());
  ASSERT_TRUE(PumpUntil([&] { return sheet->GetUpdCnt() == 1; }, 3000)) << sheet->GetUpdCnt();
  ASSERT_EQ("2-2:7,400;65536-702:corner,", StateCells(sheet, 1));
  ClickOn(tools, tools->GetToolButton(vo_cmd::kToolUndo));
  ASSERT_TRUE(PumpUntil([&] { return sheet->GetUpdCnt() == 0; }, 3000));
  ASSERT_EQ(1, sheet->GetMaxUpdCnt());
  *named = tools->GetCellLb()->GetCaption();

  // On a busy machine a drag's last move can be lost to the bar's move loop: the thumb is then
  // dragged again from where it stopped.
  for (int attempt = 0; attempt < 3 && FirstCaption(sheet->GetColumnHeaderWrapList()) != "65536"; ++attempt) {
    ASSERT_NO_FATAL_FAILURE(DragThumbToTheEnd(sheet->GetVerticalScroll(), true));
    PumpUntil([&] { return FirstCaption(sheet->GetColumnHeaderWrapList()) == "65536"; }, 3000);
  }
  for (int attempt = 0; attempt < 3 && FirstCaption(sheet->GetRowHeaderWrapList()) != "ZZ"; ++attempt) {
    ASSERT_NO_FATAL_FAILURE(DragThumbToTheEnd(sheet->GetHorizonScroll(), false));
    PumpUntil([&] { return FirstCaption(sheet->GetRowHeaderWrapList()) == "ZZ"; }, 3000);
  }
  ASSERT_EQ("65536", FirstCaption(sheet->GetColumnHeaderWrapList()));
  ASSERT_EQ("ZZ", FirstCaption(sheet->GetRowHeaderWrapList()));
  *labels = Headers(sheet->GetColumnHeaderWrapList());
  *titles = Headers(sheet->GetRowHeaderWrapList());
  ASSERT_STREQ("", (*labels)[3]->GetCaption());
  ASSERT_STREQ("", (*titles)[2]->GetCaption());
  EXPECT_EQ("corner", Shows(h, "ZZ", 65536));
}

// The far edge of a header (the lower edge of a row label, the right edge of a column title)
// grasped where the area arms a resize, and dragged outwards, let go `by` pixels past where the
// edge stood (at 0 the header keeps its size).
void DragFarEdge(SheetHost& h, VoPanelControlElement* header, bool label, int by = 30) {
  POINT m = Middle(header);
  int edgeX = header->GetRight() - header->GetDrawLeft(), edgeY = header->GetBottom() - header->GetDrawTop();
  InputDriver use(AreaOf(h.Sheet()));
  // The pointer comes to rest on the header first: a control it rested on before lets go with
  // the first move, and the area arms the resize on a move of its own.
  use.StepGap(40).MoveTo(m.x + 2, m.y).Pause(150).MoveTo(m.x, m.y).Pause(150);
  if (label) {
    use.MoveTo(m.x, edgeY - 4)
        .MoveTo(m.x, edgeY - 3)
        .Pause(150)
        .LeftDown()
        .MoveTo(m.x, edgeY + 10)
        .MoveTo(m.x, edgeY + by);
  } else {
    use.MoveTo(edgeX - 4, m.y)
        .MoveTo(edgeX - 3, m.y)
        .Pause(150)
        .LeftDown()
        .MoveTo(edgeX + 10, m.y)
        .MoveTo(edgeX + by, m.y);
  }
  // Away onto the cells, a window of the same thread, so that the hover loop lets go.
  use.Pause(80).LeftUp().Pause(150).MoveTo(m.x + 300, m.y + 200).Pause(80);
  ASSERT_TRUE(use.Run()) << use.error();
  PumpMessages(200);
}
}  // namespace

// A65535 and B65536 stored in the document; the thumb dragged to the bar's end, then the up
// arrow clicked until row 65535 shows: both texts show. Bold on B65536 records its text with
// the weight; undo and redo show the text; the saved file holds it bold.
TEST(SheetHostLastRowsInput, TheLastRowsShowTheirTextAndABoldThereKeepsIt) {
  ScopedTempDir dir("sheetlastrows");
  ASSERT_NO_FATAL_FAILURE(
      SeedFirstDocument(dir,
                        "INSERT INTO tabledatatable (rowcolumn,row,column,caption,suusikibl) VALUES "
                        "('65535-1',65535,1,'next to last','0'),('65536-2',65536,2,'last','0');"));
  DialogAnswerer answers;
  SheetHost h(dir.path(), dir.File("tmp"));
  PumpMessages(100);
  VoTableCanpusPanelX* sheet = h.Sheet();
  VoVerticalScroll2* bar = sheet->GetVerticalScroll();
  ASSERT_EQ(65536, bar->GetMaxRimit()) << "the document's last row sets the range";

  ASSERT_NO_FATAL_FAILURE(DragThumbToTheEnd(bar, true));
  ASSERT_TRUE(PumpUntil([&] { return FirstCaption(sheet->GetColumnHeaderWrapList()) == "65536"; }, 5000))
      << FirstCaption(sheet->GetColumnHeaderWrapList());
  EXPECT_EQ("last", Shows(h, "B", 65536)) << "the view's only numbered row";
  for (int i = 0; i < 5 && FirstCaption(sheet->GetColumnHeaderWrapList()) != "65534"; ++i)
    ASSERT_NO_FATAL_FAILURE(ClickBarPart(bar, bar->GetSmallBt()));
  ASSERT_EQ("65534", FirstCaption(sheet->GetColumnHeaderWrapList()));
  ASSERT_NE(nullptr, sheet->GetLastRowLabel());
  EXPECT_STREQ("", sheet->GetLastRowLabel()->GetCaption()) << "blank labels end the view";
  EXPECT_EQ("next to last", Shows(h, "A", 65535));
  EXPECT_EQ("last", Shows(h, "B", 65536));
  EXPECT_EQ("", Shows(h, "A", 65536));
  SaveScreenShotIfAsked("sheethost-last-rows");

  VoTableToolHeader* tools = h.bar();
  ClickOn(sheet, h.Cell("B", 65536));
  ASSERT_STREQ("B65536", tools->GetCellLb()->GetCaption());
  ClickOn(tools, tools->GetToolButton(vo_cmd::kToolBold));
  ASSERT_TRUE(PumpUntil([&] { return sheet->GetUpdCnt() == 1; }, 3000)) << sheet->GetUpdCnt();
  EXPECT_EQ("65535-1:next to last,;65536-2:last,700", StateCells(sheet, 1));
  EXPECT_EQ("last", Shows(h, "B", 65536));
  EXPECT_EQ("700", Weight(h.Cell("B", 65536)));

  ClickOn(tools, tools->GetToolButton(vo_cmd::kToolUndo));
  ASSERT_TRUE(PumpUntil([&] { return sheet->GetUpdCnt() == 0; }, 3000));
  EXPECT_EQ("last", Shows(h, "B", 65536));
  EXPECT_EQ("next to last", Shows(h, "A", 65535));
  EXPECT_NE("700", Weight(h.Cell("B", 65536)));
  ClickOn(tools, tools->GetToolButton(vo_cmd::kToolRedo));
  ASSERT_TRUE(PumpUntil([&] { return sheet->GetUpdCnt() == 1; }, 3000));
  EXPECT_EQ("last", Shows(h, "B", 65536));
  EXPECT_EQ("700", Weight(h.Cell("B", 65536)));

  ClickOn(tools, tools->GetToolButton(vo_cmd::kToolSave));
  ASSERT_TRUE(PumpUntil([&] { return sheet->GetUpdCnt() == 0; }, 10000)) << "saved";
  EXPECT_EQ("65535-1|next to last|NULL;65536-2|last|700",
            QueryFile(h.Document(1), "SELECT rowcolumn, caption, fontweight FROM tabledatatable ORDER BY row;"));
  EXPECT_EQ("last", Shows(h, "B", 65536)) << "the reloaded sheet";
  SetCursorPos(0, 0);
  for (const AnsweredDialog& d : answers.dialogs()) ADD_FAILURE() << "unexpected box: " << d.text;
}

// B2 typed and undone; the view at the last row and the last column, where the labels after
// 65,536 and the titles after ZZ are blank. A right click on either opens no menu, records no
// step and leaves the bar where it was; the undone edit is still there to redo. The last
// numbered label and title still offer their menu.
TEST(SheetHostLastRowsInput, BlankLabelsAndTitlesOfferNothingAndKeepTheRedo) {
  ScopedTempDir dir("sheetblanklabels");
  ASSERT_NO_FATAL_FAILURE(
      SeedFirstDocument(dir,
                        "INSERT INTO tabledatatable (rowcolumn,row,column,caption,suusikibl) VALUES "
                        "('65536-702',65536,702,'corner','0');"));
  DialogAnswerer answers;
  SheetHost h(dir.path(), dir.File("tmp"));
  PumpMessages(100);
  VoTableCanpusPanelX* sheet = h.Sheet();
  VoTableToolHeader* tools = h.bar();
  std::vector<VoPanelControlElement*> labels, titles;
  std::string named;
  ASSERT_NO_FATAL_FAILURE(UndoneEditAtTheSheetsEnd(h, &labels, &titles, &named));
  SaveScreenShotIfAsked("sheethost-last-row-and-column");

  struct Blank {
    const char* what;
    VoPanelControlElement* header;
  };
  for (const Blank& b : {Blank{"label past 65536", labels[3]}, Blank{"title past ZZ", titles[2]}}) {
    EXPECT_FALSE(RightClickOffersMenu(h, b.header)) << b.what;
    EXPECT_EQ(0, sheet->GetUpdCnt()) << b.what;
    EXPECT_EQ(1, sheet->GetMaxUpdCnt()) << b.what << ": the redo tail was dropped";
    EXPECT_EQ(named, tools->GetCellLb()->GetCaption()) << b.what;
  }
  ClickOn(tools, tools->GetToolButton(vo_cmd::kToolRedo));
  ASSERT_TRUE(PumpUntil([&] { return sheet->GetUpdCnt() == 1; }, 3000));
  EXPECT_EQ("2-2:7,400;65536-702:corner,", StateCells(sheet, 1)) << "the undone edit came back";

  // The last row and the last column still stand for a line: their menus open (and delete).
  EXPECT_TRUE(RightClickOffersMenu(h, labels[0]));
  ASSERT_TRUE(PumpUntil([&] { return sheet->GetUpdCnt() == 2; }, 3000)) << sheet->GetUpdCnt();
  EXPECT_EQ("2-2:7,400", StateCells(sheet, 2)) << "row 65536 deleted";
  SetCursorPos(0, 0);
  for (const AnsweredDialog& d : answers.dialogs()) ADD_FAILURE() << "unexpected box: " << d.text;
}

// The same end of the sheet: the lower edge of a blank label and the right edge of a blank
// title, dragged with the real pointer, offer no resize, and the last row's edge let go where it
// stood sizes nothing: no step, the size shown stays, and the undone edit is still there to
// redo. The last numbered label's edge still resizes its row, dragged on over the blank labels
// below it, also while only blank labels are selected, and gives no size to them. The saved
// file holds no size for row or column 0.
TEST(SheetHostLastRowsInput, BlankLabelsAndTitlesOfferNoEdge) {
  ScopedTempDir dir("sheetblankedges");
  ASSERT_NO_FATAL_FAILURE(
      SeedFirstDocument(dir,
                        "INSERT INTO tabledatatable (rowcolumn,row,column,caption,suusikibl) VALUES "
                        "('65536-702',65536,702,'corner','0');"));
  DialogAnswerer answers;
  SheetHost h(dir.path(), dir.File("tmp"));
  PumpMessages(100);
  VoTableCanpusPanelX* sheet = h.Sheet();
  VoTableToolHeader* tools = h.bar();
  std::vector<VoPanelControlElement*> labels, titles;
  std::string named;
  ASSERT_NO_FATAL_FAILURE(UndoneEditAtTheSheetsEnd(h, &labels, &titles, &named));

  struct Unsized {
    const char* what;
    VoPanelControlElement* header;
    bool label;
    int by;
  };
  // The title first: a press on a label that offers no edge is a press on a header, whose
  // sweep may move the columns. The last row's edge let go where it stood changes nothing.
  for (const Unsized& b : {Unsized{"title past ZZ", titles[2], false, 30},
                           Unsized{"row 65536 to the height it has", labels[0], true, 0},
                           Unsized{"label past 65536", labels[3], true, 30}}) {
    const int width = b.header->GetWidth(), height = b.header->GetHeight();
    if (b.header != labels[0]) {
      ASSERT_STREQ("", b.header->GetCaption()) << b.what;
    }
    ASSERT_NO_FATAL_FAILURE(DragFarEdge(h, b.header, b.label, b.by)) << b.what;
    EXPECT_EQ(0, sheet->GetUpdCnt()) << b.what;
    EXPECT_EQ(1, sheet->GetMaxUpdCnt()) << b.what << ": the redo tail was dropped";
    EXPECT_EQ(width, b.header->GetWidth()) << b.what;
    EXPECT_EQ(height, b.header->GetHeight()) << b.what;
  }
  EXPECT_EQ(
      "0", Query(*sheet->GetMMSqlElm()->GetDb(), "SELECT COUNT(*) FROM history_tablerowheighttable WHERE updnum > 0;"));
  EXPECT_EQ("0",
            Query(*sheet->GetMMSqlElm()->GetDb(), "SELECT COUNT(*) FROM history_tablecolwidthtable WHERE updnum > 0;"));
  ClickOn(tools, tools->GetToolButton(vo_cmd::kToolRedo));
  ASSERT_TRUE(PumpUntil([&] { return sheet->GetUpdCnt() == 1; }, 3000));
  EXPECT_EQ("2-2:7,400;65536-702:corner,", StateCells(sheet, 1)) << "the undone edit came back";

  // The press on the blank label selected the blank labels, which stand for no row: the last
  // row's edge dragged now sizes the row dragged, as one step.
  sqlite3* memory = *sheet->GetMMSqlElm()->GetDb();
  int before = labels[0]->GetHeight();
  ASSERT_NO_FATAL_FAILURE(DragFarEdge(h, labels[0], true));
  ASSERT_TRUE(PumpUntil([&] { return sheet->GetUpdCnt() == 2; }, 3000)) << sheet->GetUpdCnt();
  EXPECT_GT(labels[0]->GetHeight(), before) << "the dragged row kept its height";
  EXPECT_EQ("65536", Query(memory, "SELECT group_concat(row) FROM history_tablerowheighttable WHERE updnum = 2;"));
  EXPECT_EQ("0", Query(memory, "SELECT COUNT(*) FROM history_tablerowheighttable WHERE row < 1;"));
  // Undone, the step is there to redo, and the redo gives the height back.
  const int dragged = labels[0]->GetHeight();
  ClickOn(tools, tools->GetToolButton(vo_cmd::kToolUndo));
  ASSERT_TRUE(PumpUntil([&] { return sheet->GetUpdCnt() == 1; }, 3000)) << sheet->GetUpdCnt();
  EXPECT_EQ(2, sheet->GetMaxUpdCnt()) << "no step to redo";
  ClickOn(tools, tools->GetToolButton(vo_cmd::kToolRedo));
  ASSERT_TRUE(PumpUntil([&] { return sheet->GetUpdCnt() == 2; }, 3000)) << sheet->GetUpdCnt();
  EXPECT_EQ(dragged, labels[0]->GetHeight()) << "the redone step";
  // Row 65536, clicked and so alone selected, stands for a row: its edge sizes it.
  before = labels[0]->GetHeight();
  ClickOn(sheet, labels[0]);
  ASSERT_NO_FATAL_FAILURE(DragFarEdge(h, labels[0], true));
  ASSERT_TRUE(PumpUntil([&] { return sheet->GetUpdCnt() == 3; }, 3000)) << sheet->GetUpdCnt();
  EXPECT_GT(labels[0]->GetHeight(), before);
  EXPECT_EQ("65536", Query(memory, "SELECT group_concat(row) FROM history_tablerowheighttable WHERE updnum = 3;"));

  ClickOn(tools, tools->GetToolButton(vo_cmd::kToolSave));
  ASSERT_TRUE(PumpUntil([&] { return sheet->GetUpdCnt() == 0; }, 10000)) << "saved";
  EXPECT_EQ("65536", QueryFile(h.Document(1), "SELECT group_concat(row) FROM tablerowheighttable;"));
  EXPECT_EQ("0", QueryFile(h.Document(1), "SELECT COUNT(*) FROM tablecolwidthtable;"));
  EXPECT_EQ("2-2|7;65536-702|corner",
            QueryFile(h.Document(1), "SELECT rowcolumn, caption FROM tabledatatable ORDER BY row;"));
  SetCursorPos(0, 0);
  for (const AnsweredDialog& d : answers.dialogs()) ADD_FAILURE() << "unexpected box: " << d.text;
}

}  // namespace SheetHostLastRowsInput_test
