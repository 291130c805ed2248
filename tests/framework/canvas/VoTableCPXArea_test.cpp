// The ruled table area on a shown form of table cells (columns A to E, rows 1 to 5): merging
// and splitting cells by their header labels, the focus moving over the grid with the merge
// rules, the keys handed to the panel as commands, borders set over a selected block, the
// formula-cell list and the ends of the values. Reference clicks and the reference field are
// in the Input tests.
#include "base/VoCompat.h"
#include "TableFormRig.h"
#include <gtest/gtest.h>

#include <string>

#include "HeldKeys.h"
#include "RecordingWindow.h"
#include "canvas/VoPanelLineElements.h"
#include "canvas/VoTableCPXArea.h"

namespace VoTableCPXArea_test {

namespace {
using canvas_rig::Rect4;
using Form = table_rig::TableForm<VoPanelTableEditElement>;

// A table form shown on its own parent window. Each test or case builds a fresh one, and the
// destructor destroys the form window, so no merge, selection or focus carries over to the next.
struct ShownTable {
  RecordingWindow parent{40, 40, 440, 240};
  Form form{&VoCanpusPanelX::CreateVoTableCPXArea};
  ShownTable() { form.ShowOn(parent.hwnd()); }
  ~ShownTable() { DestroyWindow(form.GetHWND()); }
  VoTableCPXArea* area() { return static_cast<VoTableCPXArea*>(form.GetCanpusPanelArea()); }
  HWND areaWindow() { return form.GetCanpusPanelArea()->GetHWND(); }
  // Sends WM_KEYDOWN straight to the area's window and returns its result, which the tests expect
  // to be 1 when the area handled the key and 0 when it did not.
  int Key(WPARAM key) { return (int)SendMessageA(areaWindow(), WM_KEYDOWN, key, 0); }
  // Unwraps the focus wrapper so that it can be compared with form.At; null when no cell has the
  // focus.
  VoPanelControlElement* Focused() {
    VoPanelControlWrapElement* f = area()->GetFocusWrapElement();
    return f ? f->GetVoPanelControlElement() : nullptr;
  }
  // Adds the cells to the area's selection in the order given; the corner queries below go by
  // position, not by this order.
  void Select(std::initializer_list<VoPanelControlElement*> cells) {
    for (VoPanelControlElement* e : cells) area()->GetSelectionTrueList()->AddVoPanelControlWrapElement(e);
  }
};

// ---- merges ----

TEST(VoTableCPXAreaMerge, ConnectSpansTheBlockAndUnconnectPutsEveryCellBack) {
  ShownTable t;
  Form& f = t.form;
  t.area()->ConnectElm(f.At(2, 2), f.At(3, 3));
  // B2 from its own left and top to the block's right and bottom grid lines, less one pixel.
  int right = table_rig::ColumnLeft(4), bottom = table_rig::RowTop(4);
  // B2's right edge reaches column D's left line and its bottom edge reaches row 4's top line,
  // each less one pixel.
  Rect4 b2 = Form::OwnPlace(2, 2);
  EXPECT_EQ(f.PlaceOf(2, 2), (Rect4{b2.x, b2.y, right - b2.x - 1, bottom - b2.y - 1}));
  // Each of the three hidden cells keeps its own left and top with zero width and height, is
  // flagged hidden and points back to B2 as its top left.
  for (auto rc : {std::make_pair(2, 3), std::make_pair(3, 2), std::make_pair(3, 3)}) {
    Rect4 own = Form::OwnPlace(rc.first, rc.second);
    EXPECT_EQ(f.PlaceOf(rc.first, rc.second), (Rect4{own.x, own.y, 0, 0})) << rc.first << "," << rc.second;
    EXPECT_EQ(f.At(rc.first, rc.second)->isConnectHideElm(), 1);
    EXPECT_EQ(f.At(rc.first, rc.second)->GetLeftTopElement(), f.At(2, 2));
  }
  EXPECT_EQ(f.At(2, 2)->isConnectViewElm(), 1);
  EXPECT_EQ(f.At(2, 2)->GetRightBottomElement(), f.At(3, 3));
  // One key entry per merge, while the other list holds one entry for each of the block's four
  // cells.
  EXPECT_EQ(t.area()->GetConnectKeyElmList()->GetCount(), 1);
  EXPECT_EQ(t.area()->GetConnectPrevElmList()->GetCount(), 4);
  // Cells outside the block are untouched.
  EXPECT_EQ(f.PlaceOf(2, 4), Form::OwnPlace(2, 4));
  EXPECT_EQ(f.PlaceOf(4, 2), Form::OwnPlace(4, 2));
  // A cell inside a merge maps to the merge's top left; D4 lies in no merge and maps to null.
  EXPECT_EQ(t.area()->GetConnectKeyElmAble(f.At(3, 3)), f.At(2, 2));
  EXPECT_EQ(t.area()->GetConnectKeyElmAble(f.At(4, 4)), nullptr);

  // Unmerging is done by the top-left cell and puts all four cells back in their own places with
  // cleared flags and empty lists.
  t.area()->UnConnectElm(f.At(2, 2));
  for (int r = 2; r <= 3; ++r) {
    for (int c = 2; c <= 3; ++c) {
      EXPECT_EQ(f.PlaceOf(r, c), Form::OwnPlace(r, c)) << r << "," << c;
      EXPECT_EQ(f.At(r, c)->isConnectHideElm(), 0);
      EXPECT_EQ(f.At(r, c)->isConnectViewElm(), 0);
      EXPECT_EQ(f.At(r, c)->GetLeftTopElement(), nullptr);
    }
  }
  EXPECT_EQ(t.area()->GetConnectKeyElmList()->GetCount(), 0);
  EXPECT_EQ(t.area()->GetConnectPrevElmList()->GetCount(), 0);
}

TEST(VoTableCPXAreaMerge, AdjustFollowsTheLabelsAndInitControlForgetsTheMerges) {
  ShownTable t;
  Form& f = t.form;
  t.area()->ConnectElm(f.At(1, 1), f.At(1, 2));
  // Column B grows by 20: the merge grows with it.
  f.columns[2]->SetWidth(table_rig::kColumnWidth + 20);
  // Widening column B's label does not move the A1:B1 merge by itself; AdjustConnectElm measures
  // the merge again from the labels.
  t.area()->AdjustConnectElm();
  Rect4 a1 = Form::OwnPlace(1, 1);
  // A1 now spans to column C's old left line plus the 20 added pixels, less one pixel, as in a
  // fresh merge.
  EXPECT_EQ(f.PlaceOf(1, 1).w, table_rig::ColumnLeft(3) + 20 - a1.x - 1);
  t.area()->InitControl();
  EXPECT_EQ(t.area()->GetConnectKeyElmList()->GetCount(), 0);
  EXPECT_EQ(t.area()->GetConnectPrevElmList()->GetCount(), 0);
}

// The cells are selected out of order, yet the corners come out as B2 and D3's diagonal B2/C3 by
// position; IsConnectViewElmAble gives null while the block is not merged and B2 once it is.
TEST(VoTableCPXAreaMerge, TheSelectionsCornersAndMergeTopLeft) {
  ShownTable t;
  Form& f = t.form;
  t.Select({f.At(3, 3), f.At(2, 2), f.At(2, 3), f.At(3, 2)});
  EXPECT_EQ(t.area()->GetConnectLeftTopElm(), f.At(2, 2));
  EXPECT_EQ(t.area()->GetConnectRightBottomElm(), f.At(3, 3));
  EXPECT_EQ(t.area()->IsConnectViewElmAble(), nullptr);
  t.area()->ConnectElm(f.At(2, 2), f.At(3, 3));
  EXPECT_EQ(t.area()->IsConnectViewElmAble(), f.At(2, 2));
}

// ---- keys ----

namespace {
// One key press from a start cell, with the cell expected to hold the focus afterwards and the
// value Key should return.
struct MoveCase {
  const char* id;
  int fromRow, fromColumn;
  WPARAM key;
  int toRow, toColumn;  // where the focus is afterwards
  int result;
};
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.id; }
}  // namespace

TEST(VoTableCPXAreaKeys, TheFocusMovesFromStopToStopWithTheMergeRules) {
  // B2:C3 merged, D1 disabled.
  const MoveCase cases[] = {
      {"right_into_merge_from_row_below_lands_on_top_left", 3, 1, VK_RIGHT, 2, 2, 1},
      {"right_skips_the_hidden_cells_of_its_own_row", 2, 2, VK_RIGHT, 2, 4, 1},
      {"tab_moves_as_right", 2, 1, VK_TAB, 2, 2, 1},
      {"right_skips_a_disabled_cell", 1, 3, VK_RIGHT, 1, 5, 1},
      {"right_at_the_rows_end_stays", 1, 5, VK_RIGHT, 1, 5, 1},
      {"left_at_the_rows_start_is_not_handled", 1, 1, VK_LEFT, 1, 1, 0},
      {"left_into_merge_from_row_below_lands_on_top_left", 3, 4, VK_LEFT, 2, 2, 1},
      {"down_into_merge_from_column_right_lands_on_top_left", 1, 3, VK_DOWN, 2, 2, 1},
      {"enter_moves_down", 1, 1, VK_RETURN, 2, 1, 1},
      {"down_onto_the_merges_top_left", 1, 2, VK_DOWN, 2, 2, 1},
      {"down_below_the_merge", 2, 2, VK_DOWN, 4, 2, 1},
      {"up_into_merge_lands_on_top_left", 4, 3, VK_UP, 2, 2, 1},
      {"up_from_the_first_row_stays", 1, 2, VK_UP, 1, 2, 1},
      {"down_from_the_last_row_stays", 5, 2, VK_DOWN, 5, 2, 1},
  };
  // Each case gets a fresh table with B2:C3 merged and D1 disabled. For example, Right from B2
  // passes C2, which the merge hides, and lands on D2.
  for (const MoveCase& c : cases) {
    ShownTable t;
    Form& f = t.form;
    t.area()->ConnectElm(f.At(2, 2), f.At(3, 3));
    f.At(1, 4)->isEnable(0);
    t.area()->SetFocusWrapElement(f.At(c.fromRow, c.fromColumn));
    EXPECT_EQ(t.Key(c.key), c.result) << c.id;
    EXPECT_EQ(t.Focused(), f.At(c.toRow, c.toColumn)) << c.id;
    // Focus flags are checked only when the focus moved; the cases that stay in place check the
    // focused cell alone.
    if (c.toRow != c.fromRow || c.toColumn != c.fromColumn) {
      EXPECT_EQ(f.At(c.fromRow, c.fromColumn)->isFocus(), 0) << c.id;
      EXPECT_EQ(f.At(c.toRow, c.toColumn)->isFocus(), 1) << c.id;
    }
  }
}

// With the area 130 pixels high, Down from A4 is handled (1) but the focus stays on A4, since row
// 5 lies below the visible area.
TEST(VoTableCPXAreaKeys, MovingDownPastTheBottomOnlyScrollsTheFirstTime) {
  ShownTable t;
  Form& f = t.form;
  // Row 5 ends below an area 130 pixels high.
  MoveWindow(f.GetHWND(), 0, 0, 420, 130, TRUE);
  t.area()->SetFocusWrapElement(f.At(4, 1));
  EXPECT_EQ(t.Key(VK_DOWN), 1);
  EXPECT_EQ(t.Focused(), f.At(4, 1));
  EXPECT_EQ(f.At(4, 1)->isFocus(), 1);
}

TEST(VoTableCPXAreaKeys, ClipboardKeysAndDeleteGoToThePanel) {
  struct KeyCase {
    const char* id;
    WPARAM key;
    bool ctrl;
    int command;
  };
  // Each key with the command value the panel should receive once; Count is asked for that value.
  const KeyCase cases[] = {{"ctrl_c", 'C', true, 514},
                           {"ctrl_x", 'X', true, 515},
                           {"ctrl_v", 'V', true, 516},
                           {"delete", VK_DELETE, false, 518}};
  for (const KeyCase& c : cases) {
    ShownTable t;
    Form& f = t.form;
    f.At(1, 1)->SetCaption(const_cast<char*>("kept"));
    t.Select({f.At(1, 1)});
    t.area()->SetFocusWrapElement(f.At(1, 1));
    if (c.ctrl) {
      // Ctrl is held only within this scope, around the one key sent.
      CtrlHeld held;
      EXPECT_EQ(t.Key(c.key), 1) << c.id;
    } else {
      EXPECT_EQ(t.Key(c.key), 1) << c.id;
    }
    // The command reaches the panel exactly once per key.
    EXPECT_EQ(f.Count((WPARAM)c.command, nullptr), 1) << c.id;
    // The panel decides what the command does: the area changes no cell itself.
    EXPECT_STREQ(f.At(1, 1)->GetCaption(), "kept") << c.id;
  }
}

// No cell has the focus, so Tab, arrows and Delete return 0, and no delete command reaches the
// panel.
TEST(VoTableCPXAreaKeys, WithoutAFocusCellNavigationAndDeleteAreNotHandled) {
  ShownTable t;
  for (WPARAM key : {(WPARAM)VK_TAB, (WPARAM)VK_RIGHT, (WPARAM)VK_DOWN, (WPARAM)VK_DELETE}) {
    EXPECT_EQ(t.Key(key), 0) << key;
  }
  EXPECT_EQ(t.form.Count(518, nullptr), 0);
}

// Starting from one selected cell, Ctrl+A grows the selection to all 5 x 5 = 25 cells, E5
// included.
TEST(VoTableCPXAreaKeys, CtrlASelectsEverySelectableCell) {
  ShownTable t;
  t.Select({t.form.At(1, 1)});
  CtrlHeld held;
  EXPECT_EQ(t.Key('A'), 1);
  EXPECT_EQ(t.area()->GetSelectionTrueList()->GetCount(), table_rig::kRows * table_rig::kColumns);
  EXPECT_EQ(t.form.At(5, 5)->isSelection(), 1);
}

// ---- borders ----

TEST(VoTableCPXAreaBorders, TheBlockIsTheSelectedRectangleOfCells) {
  ShownTable t;
  Form& f = t.form;
  VoPanelControlWrapListList* block = t.area()->GetKeisenListList();
  t.area()->PrepareKeisenHensyuList(block);
  // With nothing selected, preparing the border block leaves it empty.
  EXPECT_EQ(block->GetCount(), 0);
  // B2 and D3 are the selected corners, so the block becomes two rows of three cells, B2:D3,
  // indexed from 1.
  t.Select({f.At(2, 2), f.At(3, 4)});
  t.area()->PrepareKeisenHensyuList(block);
  ASSERT_EQ(block->GetCount(), 2);
  for (int r = 1; r <= 2; ++r) {
    VoPanelControlWrapList* row = static_cast<VoPanelControlWrapList*>(block->GetIndexElement(r));
    ASSERT_EQ(row->GetCount(), 3);
    for (int c = 1; c <= 3; ++c) {
      // Block row r, column c is the form's cell (r + 1, c + 1), since the block starts at B2.
      EXPECT_EQ(row->GetIndexElement(c)->GetVoPanelControlElement(), f.At(r + 1, c + 1)) << r << "," << c;
    }
  }
}

TEST(VoTableCPXAreaBorders, EachSetterWritesItsSideOfTheBlock) {
  ShownTable t;
  Form& f = t.form;
  // A line element used only as the dash pattern: its pattern starts 4, 2 and its CStyle is 2, and
  // DrawTopLine with PS_USERSTYLE copies them onto each top cell.
  VoPanelLineElement* dashes = f.CreateVoPanelLineElement(const_cast<char*>(""), 0, 0, 1, 1);
  dashes->GetPStyle()[0] = 4;
  dashes->GetPStyle()[1] = 2;
  dashes->SetCStyle(2);
  t.Select({f.At(2, 2), f.At(3, 3)});
  VoPanelControlWrapListList* block = t.area()->GetKeisenListList();
  t.area()->PrepareKeisenHensyuList(block);
  const COLORREF red = RGB(255, 0, 0);
  // Only the block's first row gets a top side: B2 and C2 are on, B3 is not, and C2 carries width
  // 2, red and the pattern.
  t.area()->DrawTopLine(block, 1, PS_USERSTYLE, 2, red, dashes);
  EXPECT_EQ(f.At(2, 2)->GetTopSenBl(), 1);
  EXPECT_EQ(f.At(2, 3)->GetTopSenBl(), 1);
  EXPECT_EQ(f.At(3, 2)->GetTopSenBl(), 0);
  EXPECT_EQ(f.At(2, 3)->GetTopPenWidth(), 2);
  EXPECT_EQ(f.At(2, 3)->GetTopPenCr(), red);
  EXPECT_EQ(f.At(2, 3)->GetTopPStyle(1), 2u);
  EXPECT_EQ(f.At(2, 3)->GetTopCStyle(), 2);

  // Left goes on the first column only, right on the last column only, bottom on the last row
  // only.
  t.area()->DrawLeftLine(block, 1, 0, 1, red, nullptr);
  EXPECT_EQ(f.At(2, 2)->GetLeftSenBl() + f.At(3, 2)->GetLeftSenBl(), 2);
  EXPECT_EQ(f.At(2, 3)->GetLeftSenBl(), 0);
  t.area()->DrawRightLine(block, 1, 0, 1, red, nullptr);
  EXPECT_EQ(f.At(2, 3)->GetRightSenBl() + f.At(3, 3)->GetRightSenBl(), 2);
  t.area()->DrawBottomLine(block, 1, 0, 1, red, nullptr);
  EXPECT_EQ(f.At(3, 2)->GetBottomSenBl() + f.At(3, 3)->GetBottomSenBl(), 2);
  EXPECT_EQ(f.At(2, 2)->GetBottomSenBl(), 0);

  // The inner lines switched off take the facing sides with them; without a line the pattern
  // is cleared.
  f.At(2, 3)->SetLeftSenBl(1);
  // C2's left side was set by hand just before; switching the inner verticals off clears B2's
  // right and left, while C2, the row's last cell, keeps the right side that DrawRightLine drew.
  t.area()->DrawNakaVerticalLine(block, 0, 0, 1, red, nullptr);
  EXPECT_EQ(f.At(2, 2)->GetRightSenBl(), 0);
  EXPECT_EQ(f.At(2, 2)->GetLeftSenBl(), 0);
  EXPECT_EQ(f.At(2, 3)->GetRightSenBl(), 1) << "the row's last cell keeps its right side";
  // Inner horizontals with width 3 go on the first row's bottoms only: C2 gets width 3, while C3
  // keeps the width 1 from DrawBottomLine and C2's top pattern stays at 4.
  t.area()->DrawNakaHorizonLine(block, 1, 0, 3, red, nullptr);
  EXPECT_EQ(f.At(2, 3)->GetBottomSenBl(), 1);
  EXPECT_EQ(f.At(2, 3)->GetBottomPenWidth(), 3);
  EXPECT_EQ(f.At(3, 3)->GetBottomPenWidth(), 1) << "the block's last row is not inner";
  EXPECT_EQ(f.At(2, 3)->GetTopPStyle(0), 4u) << "an inner line that is on leaves the top side";
  // Switching the inner horizontals off clears C2's top side and resets its first pattern entry to
  // 0.
  t.area()->DrawNakaHorizonLine(block, 0, 0, 1, red, nullptr);
  EXPECT_EQ(f.At(2, 3)->GetTopSenBl(), 0);
  EXPECT_EQ(f.At(2, 3)->GetTopPStyle(0), 0u);
}

TEST(VoTableCPXAreaBorders, AMergedBlocksBottomIsDrawnByItsTopLeftCell) {
  ShownTable t;
  Form& f = t.form;
  // With B2:C3 merged, the bottom and right sides of the block are written on B2, the only shown
  // cell, and not on the hidden B3 or C2.
  t.area()->ConnectElm(f.At(2, 2), f.At(3, 3));
  t.Select({f.At(2, 2), f.At(3, 3)});
  VoPanelControlWrapListList* block = t.area()->GetKeisenListList();
  t.area()->PrepareKeisenHensyuList(block);
  t.area()->DrawBottomLine(block, 1, 0, 1, 0, nullptr);
  EXPECT_EQ(f.At(2, 2)->GetBottomSenBl(), 1);
  EXPECT_EQ(f.At(3, 2)->GetBottomSenBl(), 0);
  t.area()->DrawRightLine(block, 1, 0, 1, 0, nullptr);
  EXPECT_EQ(f.At(2, 2)->GetRightSenBl(), 1) << "C2 is hidden: B2 is the row's last shown cell";
}

// ---- formula list and value ends ----

TEST(VoTableCPXAreaFormulas, OnlyCellsBeginningWithEqualsAreListedOnce) {
  ShownTable t;
  Form& f = t.form;
  // A local list handed to the area and taken back with SetSikiList(nullptr) before it leaves
  // scope.
  VoPanelControlWrapList formulas;
  t.area()->SetSikiList(&formulas);
  VoPanelTableEditElement* cell = f.At(1, 1);
  cell->SetCaption(const_cast<char*>("=B1"));
  t.area()->PrepareSuusikiList(cell);
  // Preparing the same formula cell twice leaves a single entry.
  t.area()->PrepareSuusikiList(cell);
  EXPECT_EQ(formulas.GetCount(), 1);
  // A caption longer than the probe is read bounded.
  std::string longFormula = "=" + std::string(400, '1');
  // A 401-character formula still counts as one.
  f.At(1, 2)->SetCaption(&longFormula[0]);
  t.area()->PrepareSuusikiList(f.At(1, 2));
  EXPECT_EQ(formulas.GetCount(), 2);
  cell->SetCaption(const_cast<char*>("12"));
  // Once A1 holds a number, preparing it again removes it, leaving only B1's entry.
  t.area()->PrepareSuusikiList(cell);
  EXPECT_EQ(formulas.GetCount(), 1);
  EXPECT_EQ(formulas.GetControlWrapElement(cell), nullptr);
  t.area()->SetSikiList(nullptr);
}

TEST(VoTableCPXAreaValueEnds, TheFurthestElementWithAValueWins) {
  ShownTable t;
  Form& f = t.form;
  // The header labels carry captions too; clear them so that only cells count.
  for (int c = 1; c <= table_rig::kColumns; ++c) f.columns[c]->SetCaption(const_cast<char*>(""));
  for (int r = 1; r <= table_rig::kRows; ++r) f.rows[r]->SetCaption(const_cast<char*>(""));
  EXPECT_EQ(t.area()->GetRightValueEndElm(), nullptr);
  f.At(2, 3)->SetCaption(const_cast<char*>("x"));
  f.At(4, 2)->SetCaption(const_cast<char*>("y"));
  f.At(1, 3)->SetCaption(const_cast<char*>("z"));
  // C2 and C1 share column C's right edge and C2, the lower, is chosen; B4 is the lowest cell with
  // a value.
  EXPECT_EQ(t.area()->GetRightValueEndElm(), f.At(2, 3)) << "the later of two with one right edge";
  EXPECT_EQ(t.area()->GetBottomValueEndElm(), f.At(4, 2));
}

}  // namespace

}  // namespace VoTableCPXArea_test
