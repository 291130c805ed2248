// The second table canvas on a real window: a derived table of 100 rows shown through ten
// row elements. Scrolling by the form's commands recycles whole rows with their numbers,
// captions and selection marks, and scrolling back restores them; the marks of whole rows,
// whole columns and the whole table; cells found by their numbers.
#include "base/VoCompat.h"
#include "X2TableRig.h"
#include "MessagePump.h"
#include "window/VoCommands.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace VoTableCanpusPanelX2_test {

using x2_rig::NumberTable;

namespace {

class TableX2Test : public testing::Test {
 protected:
  void SetUp() override {
    table.Build(parent.hwnd());
    PumpMessages(20);
  }
  void Scroll(int offset) { SendMessageA(table.GetHWND(), WM_COMMAND, vo_cmd::kVerticalBar, offset); }
  RecordingWindow parent{40, 40, 440, 240};
  NumberTable table;
};

TEST_F(TableX2Test, ScrollingDownThreeRowsRecyclesTheTopThreeWithTheMarksOfTheirNewNumbers) {
  EXPECT_EQ(std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), table.Shown());
  VoPanelRowHeaderLabelElement* second = table.rows[1];
  table.SelectionRow(2);              // the element showing row 2 is marked whole
  table.SelectionData(12, 12, 3, 3);  // the number it will show next has one cell marked
  table.UpdateSelectionIdList();
  EXPECT_EQ(1, second->isSelection());

  Scroll(1 + 3 * VoTableCanpusPanelX2::kRowHeight);
  EXPECT_EQ(std::vector<int>({4, 5, 6, 7, 8, 9, 10, 11, 12, 13}), table.Shown());
  EXPECT_EQ(12, second->GetRowNum());
  EXPECT_STREQ("12", second->GetCaption());
  EXPECT_STREQ("12-3", table.CellOf(second, 3)->GetCaption());
  EXPECT_EQ(12, table.CellOf(second, 3)->GetRowNum());
  // Below the last row it found, sharing its border line, its cells beside it.
  EXPECT_EQ(table.RowShowing(11)->GetTop() + VoTableCanpusPanelX2::kRowHeight - 1, second->GetTop());
  EXPECT_EQ(second->GetTop(), table.CellOf(second, 1)->GetTop());
  EXPECT_EQ(0, second->isSelection());
  EXPECT_EQ(1, table.CellOf(second, 3)->isSelection());
  EXPECT_EQ(0, table.CellOf(second, 2)->isSelection());
  EXPECT_EQ(table.CellOf(second, 3), table.GetTableX2Area()->GetRowColControl(12, 3)->GetVoPanelControlElement());
  EXPECT_EQ(nullptr, table.GetTableX2Area()->GetRowColControl(2, 3));  // no element shows row 2 now

  Scroll(1);
  EXPECT_EQ(std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), table.Shown());
  EXPECT_EQ(2, second->GetRowNum());
  EXPECT_EQ(x2_rig::RowTop(1), second->GetTop());
  EXPECT_EQ(1, second->isSelection());
  EXPECT_EQ(1, table.CellOf(second, 1)->isSelection());  // a whole row marks its cells too
}

TEST_F(TableX2Test, WholeColumnsAndTheWholeTableMarkTheirHeaders) {
  table.SelectionColumn(3);
  table.UpdateSelectionIdList();
  EXPECT_EQ(1, table.headers[2]->isSelection());
  EXPECT_EQ(0, table.headers[1]->isSelection());
  EXPECT_EQ(0, table.GetCornerElement()->isSelection());
  EXPECT_EQ(1, table.CellOf(table.rows[4], 3)->isSelection());
  table.SelectionClear();
  table.SelectionAllRowColumn();
  table.UpdateSelectionIdList();
  EXPECT_EQ(1, table.GetCornerElement()->isSelection());
  EXPECT_EQ(1, table.rows[9]->isSelection());
}

TEST_F(TableX2Test, TheLayoutAndTheScrollRange) {
  VoPanelControlElement* corner = table.GetCornerElement();
  EXPECT_EQ(0, corner->GetLeft());
  EXPECT_EQ(VoTableCanpusPanelX2::kCornerWidth, corner->GetWidth());
  EXPECT_EQ(corner->GetRight(), table.headers[0]->GetLeft());
  EXPECT_EQ(table.headers[0]->GetRight() - 1, table.headers[1]->GetLeft());
  EXPECT_EQ(table.headers[1]->GetLeft(), table.CellOf(table.rows[3], 2)->GetLeft());
  EXPECT_EQ(x2_rig::kDataRows * VoTableCanpusPanelX2::kRowHeight, table.GetVerticalScroll()->GetMaxRimit());
  EXPECT_NE(nullptr, table.GetVerticalScroll()->GetHWND());
}

}  // namespace

}  // namespace VoTableCanpusPanelX2_test
