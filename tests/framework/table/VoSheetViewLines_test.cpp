// Columns and rows inserted into and deleted from a sheet's window of elements (titles A to E
// over rows 1 to 4 on a real table area): the headers are renamed by their places, the cells
// keep their neighbours, lists and merges, and the formulas of the cells from the point of
// change on move their references.
#include "base/VoCompat.h"
#include "table/VoSheetViewLines.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelLabelElements.h"
#include "canvas/VoPanelTableEditElement.h"
#include "canvas/VoTableCPXArea.h"
#include "lists/VoTypedListElements.h"
#include "window/VoPanelControlWrapList.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace VoSheetViewLines_test {

namespace {

// A writable empty text, as the element constructors and SetCaption take a non-const char pointer.
char kNone[] = "";
const int kTitles = 5;
const int kRows = 4;
// Pixel sizes of a title and a label; neighbours overlap by one pixel, so titles step by kWidth -
// 1 = 59 and labels by kHeight - 1 = 21.
const int kWidth = 60;
const int kHeight = 22;

// A sheet's window of elements built as the sheet builds its own.
class Sheet {
 public:
  // Builds the corner, titles A to E, labels 1 to 4, then the cells row by row with their
  // neighbour links and their place in each list, and only then shows everything.
  explicit Sheet(HWND parent) {
    // The area has to be made before GetCanpusPanelArea can be cast to a table area.
    form.CreateVoTableCPXArea();
    area = static_cast<VoTableCPXArea*>(form.GetCanpusPanelArea());
    corner = form.CreateVoPanelLabelElement(kNone, 0, 0, 40, kHeight);
    area->SetFixCornerElm(corner);
    for (int c = 1; c <= kTitles; ++c) {
      std::string name(1, (char)('A' + c - 1));
      // Title c sits at 40 + (c - 1) * 59: A at 40, B at 99, C at 158, so each shares its left
      // line with the one before.
      VoPanelRowHeaderLabelElement* t =
          form.CreateVoPanelRowHeaderLabelElement(&name[0], 40 + (c - 1) * (kWidth - 1), 0, kWidth, kHeight);
      area->AddFixRowControl(t);
      titles.AddVoPanelControlWrapElement(t);
      // One column list per title, so column list c and title c stay at the same index.
      columns.CreateVoPanelControlWrapList();
    }
    for (int r = 1; r <= kRows; ++r) {
      std::string name = std::to_string(r);
      VoPanelColumnHeaderLabelElement* l =
          form.CreateVoPanelColumnHeaderLabelElement(&name[0], 0, kHeight + (r - 1) * (kHeight - 1), 40, kHeight);
      area->AddFixColumnControl(l);
      labels.AddVoPanelControlWrapElement(l);
      // One key list per grid row; its cells are added left to right, which RowOrder reads back as
      // the key order.
      VoPanelControlWrapList* row = area->GetKeyDownListList()->CreateVoPanelControlWrapList();
      VoPanelTableEditElement* left = nullptr;
      for (int c = 1; c <= kTitles; ++c) {
        VoPanelControlElement* t = Title(c);
        // Each cell lies one pixel inside its title's and label's lines.
        VoPanelTableEditElement* cell =
            form.CreateVoPanelTableEditElement(kNone, t->GetLeft() + 1, l->GetTop() + 1, kWidth - 2, kHeight - 2);
        cell->SetRowS(l);
        cell->SetColumnS(static_cast<VoPanelHeaderLabelElement*>(t));
        cell->SetTableEditList(&columns);
        cell->SetLeftElm(left);
        VoPanelControlWrapList* column = Column(c);
        // Rows are built top down, so the column's last cell so far is the one above; row 1 gets
        // none. This must run before the cell joins the column on the next lines, or the cell
        // would be taken as its own top neighbour.
        cell->SetTopElm(column->GetCount() ? Cell(column, column->GetCount()) : nullptr);
        // Each cell keeps its wrap in four lists (key row, focus, selection, column) so those
        // lists can be changed through it.
        cell->SetCreateFocusWrapelm(row->AddVoPanelControlWrapElement(cell));
        cell->SetFocusWrapelm(area->GetFocusElmList()->AddVoPanelControlWrapElement(cell));
        cell->SetSelectionWrapelm(area->GetSelectionList()->AddVoPanelControlWrapElement(cell));
        cell->SetEditWrapElm(column->AddVoPanelControlWrapElement(cell));
        cell->SetColEditList(column);
        left = cell;
      }
    }
    // The form is shown first so the area has a window; the elements then get ids from 10 upward
    // in element-list order.
    form.Show(parent, 3);
    int id = 10;
    for (VoListXElement* n = form.GetPanelElmList()->GetFirstElement(); n; n = n->GetNextElement())
      static_cast<VoPanelControlElement*>(n)->Show(area->GetHWND(), id++);
    // The lists and elements handed to the VoSheetView functions, which change them in place.
    parts.form = &form;
    parts.area = area;
    parts.corner = corner;
    parts.columnTitles = &titles;
    parts.rowLabels = &labels;
    parts.columnLists = &columns;
    parts.rows = area->GetKeyDownListList();
    parts.focus = area->GetFocusElmList();
    parts.keys = area->GetSelectionList();
  }
  ~Sheet() { DestroyWindow(form.GetHWND()); }

  // Indices start at 1, as every loop here counts.
  static VoPanelTableEditElement* Cell(VoPanelControlWrapList* list, int n) {
    return static_cast<VoPanelTableEditElement*>(list->GetIndexElement(n)->GetVoPanelControlElement());
  }
  VoPanelControlElement* Title(int c) { return titles.GetIndexElement(c)->GetVoPanelControlElement(); }
  VoPanelControlElement* Label(int r) { return labels.GetIndexElement(r)->GetVoPanelControlElement(); }
  VoPanelHeaderLabelElement* Header(VoPanelControlElement* e) { return static_cast<VoPanelHeaderLabelElement*>(e); }
  VoPanelControlWrapList* Column(int c) { return static_cast<VoPanelControlWrapList*>(columns.GetIndexElement(c)); }
  // Looked up afresh each time, so after an insert or delete it names whatever cell now holds that
  // place.
  VoPanelTableEditElement* At(int r, int c) { return Cell(Column(c), r); }
  void Formula(int r, int c, const char* text) {
    std::string t = text;
    At(r, c)->SetCaption(&t[0]);
    // Marks the caption as a formula.
    At(r, c)->IsSuusikiBl(1);
  }
  // Joins the captions with commas, for example "A,B,C,D,E,F" after one column is inserted.
  std::string Captions(VoPanelControlWrapList* list) {
    std::string out;
    for (int i = 1; i <= list->GetCount(); ++i)
      out += std::string(i > 1 ? "," : "") + list->GetIndexElement(i)->GetVoPanelControlElement()->GetCaption();
    return out;
  }
  // The cells of grid row r in key order, by the column title each shows.
  std::string RowOrder(int r) {
    VoPanelControlWrapList* row = static_cast<VoPanelControlWrapList*>(area->GetKeyDownListList()->GetIndexElement(r));
    std::string out;
    for (int i = 1; i <= row->GetCount(); ++i) out += Cell(row, i)->GetColumnS();
    return out;
  }

  VoCanpusPanelX form{kNone, 0, 0, 420, 160, nullptr};
  VoTableCPXArea* area = nullptr;
  VoPanelControlElement* corner = nullptr;
  VoPanelControlWrapList titles;
  VoPanelControlWrapList labels;
  VoPanelControlWrapListList columns;
  VoSheetViewParts parts;
};

// The parent is declared first so its window exists when the sheet is built on it.
class SheetViewLinesTest : public testing::Test {
 protected:
  RecordingWindow parent{20, 20, 440, 200};
  Sheet sheet{parent.hwnd()};
};

TEST_F(SheetViewLinesTest, AColumnInsertedAtCMovesTheCellsAndTheirFormulas) {
  sheet.Formula(1, 4, "=A1+B1");  // old D1: every relative reference moves
  sheet.Formula(2, 4, "=$A1+B$1");
  sheet.Formula(1, 1, "=A1+B1");  // left of the point: unchanged
  VoPanelTableEditElement* oldC2 = sheet.At(2, 3);
  VoPanelTableEditElement* b2 = sheet.At(2, 2);
  // One column inserted at title C: old D1 is now read at column 5.
  VoSheetViewInsertColumn(sheet.parts, sheet.Header(sheet.Title(3)), 1);

  EXPECT_EQ("A,B,C,D,E,F", sheet.Captions(&sheet.titles));
  EXPECT_STREQ("=B1+C1", sheet.At(1, 5)->GetCaption());
  EXPECT_STREQ("=$A1+C$1", sheet.At(2, 5)->GetCaption());
  EXPECT_STREQ("=A1+B1", sheet.At(1, 1)->GetCaption());
  // Six columns; 24 = 6 columns times 4 rows in both the focus and selection lists.
  EXPECT_EQ(6, sheet.columns.GetCount());
  VoPanelTableEditElement* made = sheet.At(2, 3);
  EXPECT_EQ(oldC2, sheet.At(2, 4));
  EXPECT_EQ(made, oldC2->GetLeftElm());
  EXPECT_EQ(oldC2, made->GetRightElm());
  // The new cell is linked between B2 and the old C2 on both sides and under C1.
  EXPECT_EQ(b2, made->GetLeftElm());
  EXPECT_EQ(made, b2->GetRightElm());
  EXPECT_EQ(sheet.At(1, 3), made->GetTopElm());
  EXPECT_EQ(made, sheet.At(1, 3)->GetBottomElm());
  EXPECT_STREQ("C", made->GetColumnS());
  EXPECT_STREQ("D", oldC2->GetColumnS());
  EXPECT_EQ("ABCDEF", sheet.RowOrder(2));
  EXPECT_EQ(24, sheet.area->GetFocusElmList()->GetCount());
  EXPECT_EQ(24, sheet.area->GetSelectionList()->GetCount());
  EXPECT_EQ(6, sheet.area->GetFixRowElmList()->GetCount());
  // Titles side by side, sharing their border lines, from the corner on.
  for (int c = 2; c <= 6; ++c) EXPECT_EQ(sheet.Title(c - 1)->GetLeft() + kWidth - 1, sheet.Title(c)->GetLeft()) << c;
  EXPECT_EQ(sheet.corner->GetRight(), sheet.Title(1)->GetLeft());
}

TEST_F(SheetViewLinesTest, DeletingColumnAMovesReferencesOutOfTheSheet) {
  sheet.Formula(1, 3, "=A1+C1");
  VoPanelTableEditElement* b1 = sheet.At(1, 2);
  // Deleting column A leaves four columns of four cells (16); the reference to the removed A1
  // becomes the error name, while C1 moves to B1.
  VoSheetViewDeleteColumn(sheet.parts, sheet.Header(sheet.Title(1)), 1);
  EXPECT_EQ("A,B,C,D", sheet.Captions(&sheet.titles));
  EXPECT_EQ(b1, sheet.At(1, 1));
  EXPECT_EQ(nullptr, b1->GetLeftElm());
  EXPECT_STREQ("=colmunerror1+B1", sheet.At(1, 2)->GetCaption());
  EXPECT_EQ("ABCD", sheet.RowOrder(1));
  EXPECT_EQ(16, sheet.area->GetFocusElmList()->GetCount());
  EXPECT_EQ(4, sheet.area->GetFixRowElmList()->GetCount());
  EXPECT_EQ(4, sheet.columns.GetCount());
}

TEST_F(SheetViewLinesTest, MergesTakeInsertedCellsAndEndBeforeADeletedLastColumn) {
  VoPanelTableEditElement* b1 = sheet.At(1, 2);
  // The merge covers B1:D2 before the insert.
  sheet.area->ConnectElm(b1, sheet.At(2, 4));  // B1:D2
  VoSheetViewInsertColumn(sheet.parts, sheet.Header(sheet.Title(3)), 1);
  // The new column C cells join the merge, headed by B1, and are hidden by it.
  EXPECT_EQ(b1, sheet.At(1, 3)->GetLeftTopElement());
  EXPECT_EQ(1, sheet.At(2, 3)->isConnectHideElm());
  // The old C2, now at D2 after the insert.
  VoPanelTableEditElement* c2 = sheet.At(2, 4);
  // The merge's last column (now E) goes: it ends at the cell before it.
  VoSheetViewDeleteColumn(sheet.parts, sheet.Header(sheet.Title(5)), 1);
  EXPECT_EQ(c2, b1->GetRightBottomElement());
  EXPECT_EQ(1, b1->isConnectViewElm());
}

TEST_F(SheetViewLinesTest, RowsInsertedAndDeleted) {
  sheet.Formula(3, 2, "=A3*B1");  // moves with its row
  sheet.Formula(1, 1, "=A3");     // above the point: unchanged
  VoPanelTableEditElement* a2 = sheet.At(2, 1);
  VoPanelTableEditElement* a1 = sheet.At(1, 1);
  // One row inserted at label 2; old row 3 is now row 4, and its formula "=A3*B1" is expected to
  // read "=A4*B2".
  VoSheetViewInsertRow(sheet.parts, sheet.Header(sheet.Label(2)), 1);
  EXPECT_EQ("1,2,3,4,5", sheet.Captions(&sheet.labels));
  EXPECT_STREQ("=A4*B2", sheet.At(4, 2)->GetCaption());
  EXPECT_STREQ("=A3", sheet.At(1, 1)->GetCaption());
  VoPanelTableEditElement* made = sheet.At(2, 1);
  EXPECT_EQ(a2, sheet.At(3, 1));
  EXPECT_EQ(made, a2->GetTopElm());
  EXPECT_EQ(a1, made->GetTopElm());
  EXPECT_EQ(made, a1->GetBottomElm());
  EXPECT_EQ(made, sheet.At(2, 2)->GetLeftElm());
  EXPECT_STREQ("2", made->GetRowS());
  EXPECT_STREQ("3", a2->GetRowS());
  EXPECT_EQ(5, sheet.area->GetKeyDownListList()->GetCount());
  // Labels step down by 21 pixels, sharing their border lines.
  for (int r = 2; r <= 5; ++r) EXPECT_EQ(sheet.Label(r - 1)->GetTop() + kHeight - 1, sheet.Label(r)->GetTop()) << r;

  // Deletes two rows from label 1: the old row 1 and the row just made, leaving three rows, with
  // a2 on top.
  VoSheetViewDeleteRow(sheet.parts, sheet.Header(sheet.Label(1)), 2);
  EXPECT_EQ("1,2,3", sheet.Captions(&sheet.labels));
  EXPECT_EQ(a2, sheet.At(1, 1));
  EXPECT_EQ(nullptr, a2->GetTopElm());
  // The formula now at row 2 had A4 move to A2, and its reference to B2, a deleted row, becomes
  // the row error name.
  EXPECT_STREQ("=A2*Browerror", sheet.At(2, 2)->GetCaption());
  // 15 = 3 rows times 5 columns.
  EXPECT_EQ(15, sheet.area->GetFocusElmList()->GetCount());
}

}  // namespace

}  // namespace VoSheetViewLines_test
