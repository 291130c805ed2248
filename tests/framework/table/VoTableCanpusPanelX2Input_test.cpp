// The second table canvas under the real pointer and wheel: a click selects the cell by its
// numbers; three turns of the wheel scroll three rows, the top three row elements come back
// at the bottom with the next numbers and the marks of those numbers; a drag along row
// headers selects whole rows, one along column headers whole columns.
#include "base/VoCompat.h"
#include "X2TableRig.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "ScreenShot.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace VoTableCanpusPanelX2Input_test {

using x2_rig::NumberTable;

namespace {

class TableX2InputTest : public testing::Test {
 protected:
  void SetUp() override {
    table.Build(parent.hwnd());
    PumpMessages(20);
  }
  HWND Area() { return table.GetCanpusPanelArea()->GetHWND(); }
  RecordingWindow parent{40, 40, 440, 240};
  NumberTable table;
};

TEST_F(TableX2InputTest, AClickSelectsAndThreeWheelTurnsRecycleThreeRowsWithTheirMarks) {
  VoPanelRowHeaderLabelElement* second = table.rows[1];
  POINT at = table.Middle(table.CellOf(second, 2));
  {
    InputDriver input(Area());
    input.LeftClick(at.x, at.y).Pause(50);
    ASSERT_TRUE(input.Run()) << input.error();
  }
  PumpMessages(50);
  EXPECT_EQ(1, table.IsSelected(2, 2));
  EXPECT_EQ(0, table.IsSelected(2, 3));
  EXPECT_EQ(1, table.CellOf(second, 2)->isSelection());
  // Row 12 is what the second element will show: one of its cells joins the selection.
  table.SelectionData(12, 12, 3, 3);
  table.UpdateSelectionIdList();

  {
    InputDriver input(Area());
    input.MoveTo(at.x, at.y).Wheel(-WHEEL_DELTA).Pause(50).Wheel(-WHEEL_DELTA).Pause(50).Wheel(-WHEEL_DELTA).Pause(100);
    ASSERT_TRUE(input.Run()) << input.error();
  }
  PumpMessages(50);
  SaveScreenShotIfAsked("table_x2_scrolled");
  EXPECT_EQ(1 + 3 * VoTableCanpusPanelX2::kRowHeight, table.GetDrawTop());
  EXPECT_EQ(std::vector<int>({4, 5, 6, 7, 8, 9, 10, 11, 12, 13}), table.Shown());
  EXPECT_EQ(12, second->GetRowNum());
  EXPECT_STREQ("12-2", table.CellOf(second, 2)->GetCaption());
  EXPECT_EQ(0, table.CellOf(second, 2)->isSelection());
  EXPECT_EQ(1, table.CellOf(second, 3)->isSelection());
  EXPECT_EQ(1, table.IsSelected(2, 2));  // the selection itself is by numbers and stays
}

TEST_F(TableX2InputTest, DragsAlongHeadersSelectWholeRowsAndColumns) {
  POINT from = table.Middle(table.rows[1]);
  POINT to = table.Middle(table.rows[3]);
  {
    InputDriver input(Area());
    input.MoveTo(from.x, from.y).LeftDown().MoveTo(to.x, to.y - 4).MoveTo(to.x, to.y).LeftUp().Pause(50);
    ASSERT_TRUE(input.Run()) << input.error();
  }
  PumpMessages(50);
  for (int r = 2; r <= 4; ++r) {
    EXPECT_EQ(1, table.IsSelected(r, 0)) << r;
    EXPECT_EQ(1, table.IsSelected(r, 4)) << r;
  }
  EXPECT_EQ(0, table.IsSelected(5, 1));
  EXPECT_EQ(1, table.rows[2]->isSelection());

  POINT corner = table.Middle(table.headers[0]);
  POINT column = table.Middle(table.headers[1]);
  {
    InputDriver input(Area());
    input.MoveTo(corner.x, corner.y)
        .LeftDown()
        .MoveTo(column.x - 4, column.y)
        .MoveTo(column.x, column.y)
        .LeftUp()
        .Pause(50);
    ASSERT_TRUE(input.Run()) << input.error();
  }
  PumpMessages(50);
  EXPECT_EQ(0, table.IsSelected(2, 0));  // replaced, Ctrl was not held
  EXPECT_EQ(1, table.IsSelected(0, 1));
  EXPECT_EQ(1, table.IsSelected(0, 2));
  EXPECT_EQ(1, table.IsSelected(70, 2));
  EXPECT_EQ(0, table.IsSelected(70, 3));
  EXPECT_EQ(1, table.headers[1]->isSelection());
  EXPECT_EQ(0, table.headers[2]->isSelection());
}

// A table narrower than its columns: column C reaches past the area's right edge.
TEST(TableX2NarrowInputTest, RightOntoAHiddenCellScrollsByItsWidthThenMovesTheFocus) {
  RecordingWindow parent{40, 40, 320, 240};
  NumberTable table(300);
  table.Build(parent.hwnd());
  PumpMessages(20);
  HWND area = table.GetCanpusPanelArea()->GetHWND();
  auto focused = [&]() {
    VoPanelControlWrapElement* f = table.GetCanpusPanelArea()->GetFocusWrapElement();
    return f != nullptr ? f->GetVoPanelControlElement() : nullptr;
  };
  VoPanelControlElement* b1 = table.CellOf(table.rows[0], 2);
  POINT at = table.Middle(b1);
  {
    InputDriver input(area);
    input.LeftClick(at.x, at.y).Pause(50).Key(VK_RIGHT).Pause(50);
    ASSERT_TRUE(input.Run()) << input.error();
  }
  PumpMessages(50);
  EXPECT_EQ(1 + x2_rig::kColumnWidth, table.GetDrawLeft());
  EXPECT_EQ(b1, focused());
  {
    InputDriver input(area);
    input.Key(VK_RIGHT).Pause(50);
    ASSERT_TRUE(input.Run()) << input.error();
  }
  PumpMessages(50);
  EXPECT_EQ(table.CellOf(table.rows[0], 3), focused());
  EXPECT_EQ(1 + x2_rig::kColumnWidth, table.GetDrawLeft());
}

}  // namespace

}  // namespace VoTableCanpusPanelX2Input_test
