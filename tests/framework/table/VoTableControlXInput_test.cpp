// The grid under the real pointer and keyboard: a click opens the in-cell editor over the cell
// and Enter stores the typed text and moves on (down, or right and to the next row's start
// column), a double click reaches the grid's parent as 269, a drag selects a rectangle that
// Ctrl+C copies as TAB-separated lines, Ctrl+V pastes into the current cell, a column border
// dragged past its column's left edge leaves 2 pixels, and rows dragged in the row header swap
// or move, while a click without a move or a drop beside the rows changes nothing.
#include "base/VoCompat.h"
#include "table/VoTableControlX.h"
#include "ClipboardGuard.h"
#include "gdi/VoSharedResources.h"
#include "InputDriver.h"
#include "TableRig.h"
#include <gtest/gtest.h>

namespace VoTableControlXInput_test {

using namespace table_rig;

namespace {

// Moves the pointer off the screen's windows when made: a fixture member declared before the
// windows it shows.
struct PointerParked {
  PointerParked() { SetCursorPos(0, 0); }
};

struct GridInput : testing::Test {
  void TearDown() override { SetCursorPos(0, 0); }
  VoTableControlX& grid() { return g.grid; }
  HWND area() { return g.area(); }
  HWND editor() { return grid().GetData()->GetEdit()->GetHWND(); }
  // The grid is shown while the fixture is made, before SetUp: the pointer must be parked
  // first. Left where the previous case ended (on the spot a formula-bar case clicked last), it
  // lay over the new grid: the control under it (the grid's state controls follow the pointer
  // in a hover loop) entered its loop on the first move message and held the fixture's pumping
  // for as long as the pointer rested there, that is for ever.
  PointerParked parked;
  ShownGrid g;
};

// Middle of cell (row, column) in the area's client coordinates, nothing scrolled.
int CellX(int column) { return (column - 1) * 100 + 50; }
int CellY(int row) { return (row - 1) * 25 + 12; }

TEST_F(GridInput, AClickOpensTheEditorOverTheCellAndEnterStoresAndMovesDown) {
  InputDriver click(area());
  click.StepGap(60).MoveTo(CellX(2) - 5, CellY(2)).MoveTo(CellX(2), CellY(2)).LeftDown().LeftUp();
  ASSERT_TRUE(click.Run()) << click.error();
  ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(editor()) && GetFocus() == editor(); }, 3000));
  RECT e = ChildRect(editor());
  EXPECT_EQ(101, e.left);
  EXPECT_EQ(27, e.top);
  EXPECT_EQ(97, e.right - e.left);
  EXPECT_EQ(21, e.bottom - e.top);

  InputDriver type(editor());
  type.StepGap(40).Key('A').Key('B').Key('C').Key(VK_RETURN);
  ASSERT_TRUE(type.Run()) << type.error();
  ASSERT_TRUE(PumpUntil([&] { return grid().GetData()->GetSelectRow() == 3; }, 3000));
  EXPECT_STREQ("abc", Str(grid(), 2, 2)->GetStr());
  EXPECT_EQ(2, grid().GetData()->GetSelectColumn());
  EXPECT_EQ(1, grid().IsUpdate());
}

TEST_F(GridInput, EnterMovingRightWrapsToTheStartColumnOfTheNextRow) {
  grid().GetData()->SetRightSusumu(1);
  grid().GetData()->SetEnterStartColumn(2);
  InputDriver click(area());
  click.StepGap(60).MoveTo(CellX(5) - 5, CellY(3)).MoveTo(CellX(5), CellY(3)).LeftDown().LeftUp();
  ASSERT_TRUE(click.Run()) << click.error();
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == editor(); }, 3000));
  InputDriver enter(editor());
  enter.StepGap(40).Key('Z').Key(VK_RETURN);
  ASSERT_TRUE(enter.Run()) << enter.error();
  ASSERT_TRUE(PumpUntil([&] { return grid().GetData()->GetSelectRow() == 4; }, 3000));
  EXPECT_EQ(2, grid().GetData()->GetSelectColumn());
  EXPECT_STREQ("z", Str(grid(), 3, 5)->GetStr());
}

TEST_F(GridInput, ADoubleClickReachesTheGridsParent) {
  InputDriver twice(area());
  twice.StepGap(30).MoveTo(CellX(3) - 5, CellY(4)).MoveTo(CellX(3), CellY(4)).LeftDown().LeftUp().LeftDown().LeftUp();
  ASSERT_TRUE(twice.Run()) << twice.error();
  ASSERT_TRUE(PumpUntil([&] { return g.parent.CountCommands(269) >= 1; }, 3000)) << g.parent.Dump();
  EXPECT_EQ((LPARAM)area(), g.parent.FindCommand(269)->lParam);
  EXPECT_EQ(4, grid().GetData()->GetSelectRow());
  EXPECT_EQ(3, grid().GetData()->GetSelectColumn());
}

TEST_F(GridInput, ADragSelectsARectangleThatCtrlCCopiesAsLines) {
  ClipboardLock lock;
  ClipboardOwnerWindow owner;
  for (int r = 1; r <= 5; ++r) {
    for (int c = 1; c <= 5; ++c) Str(grid(), r, c)->SetStr(T((std::to_string(r) + std::to_string(c)).c_str()));
  }
  grid().UpdateControl();
  InputDriver drag(area());
  drag.StepGap(60)
      .MoveTo(CellX(2) - 5, CellY(2))
      .MoveTo(CellX(2), CellY(2))
      .LeftDown()
      .MoveTo(CellX(2) + 30, CellY(3))
      .MoveTo(CellX(3), CellY(3))
      .MoveTo(CellX(3), CellY(4))
      .LeftUp();
  ASSERT_TRUE(drag.Run()) << drag.error();
  ASSERT_TRUE(PumpUntil([&] { return grid().GetData()->GetSelectNumberList()->GetCount() == 6; }, 3000))
      << grid().GetData()->GetSelectNumberList()->GetCount();
  EXPECT_EQ(1, grid().GetDataList()->GetCell(4, 3)->IsSelect());
  EXPECT_EQ(0, grid().GetDataList()->GetCell(5, 3)->IsSelect());

  InputDriver copy(area());
  copy.StepGap(40).KeyDown(VK_CONTROL).Key('C').KeyUp(VK_CONTROL);
  ASSERT_TRUE(copy.Run()) << copy.error();
  ASSERT_TRUE(PumpUntil([&] { return ClipboardText(owner) == "22\t23\r\n32\t33\r\n42\t43\r\n"; }, 3000))
      << ClipboardText(owner);
  // The flash is over: the selection brush is the owner's again.
  EXPECT_EQ(GetMenuBrush(), grid().GetData()->GetDragBrush());
}

TEST_F(GridInput, CtrlVPastesIntoTheCurrentCellWithoutDoubleByteCharactersWhereTheInputMethodIsOff) {
  ClipboardLock lock;
  ClipboardOwnerWindow owner;
  Str(grid(), 1, 1)->SetIMEon(0);
  ASSERT_TRUE(PutClipboardText(owner, "漢字ab\t漢字"));
  // A drag over two cells leaves the focus on the area and the first one current.
  InputDriver drag(area());
  drag.StepGap(60)
      .MoveTo(CellX(1) - 5, CellY(1))
      .MoveTo(CellX(1), CellY(1))
      .LeftDown()
      .MoveTo(CellX(1) + 40, CellY(1))
      .MoveTo(CellX(2), CellY(1))
      .LeftUp();
  ASSERT_TRUE(drag.Run()) << drag.error();
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == area(); }, 3000));
  InputDriver paste(area());
  paste.StepGap(40).KeyDown(VK_CONTROL).Key('V').KeyUp(VK_CONTROL);
  ASSERT_TRUE(paste.Run()) << paste.error();
  ASSERT_TRUE(PumpUntil([&] { return std::string(Str(grid(), 1, 1)->GetStr()) == "ab"; }, 3000))
      << Str(grid(), 1, 1)->GetStr();
  EXPECT_STREQ("漢字", Str(grid(), 1, 2)->GetStr());
}

TEST_F(GridInput, AColumnBorderDraggedPastItsLeftEdgeLeavesTwoPixels) {
  HWND header = grid().GetColumnHeader()->GetHWND();
  InputDriver drag(header);
  drag.StepGap(60).MoveTo(190, 12).MoveTo(198, 12).LeftDown().MoveTo(150, 12).MoveTo(80, 12).LeftUp().MoveTo(300, 200);
  ASSERT_TRUE(drag.Run()) << drag.error();
  PumpMessages(100);
  EXPECT_EQ(2, ((ColumnHeaderElement*)grid().GetColumnHeaderList()->GetIndexElement(2))->GetWidth());
  EXPECT_EQ(100, ((ColumnHeaderElement*)grid().GetColumnHeaderList()->GetIndexElement(1))->GetWidth());
  EXPECT_EQ(100, ((ColumnHeaderElement*)grid().GetColumnHeaderList()->GetIndexElement(3))->GetWidth());
}

struct RowDragCase {
  const char* id;
  bool move;
  int fromY;
  int toX;
  int toY;
  std::vector<std::string> order;  // header names after the drop
  bool reported;
};

class RowDrag : public testing::TestWithParam<RowDragCase> {
 protected:
  void SetUp() override { SetCursorPos(0, 0); }
  void TearDown() override { SetCursorPos(0, 0); }
};

TEST_P(RowDrag, SwapsOrMovesRowsAndReportsRealMovesOnly) {
  const RowDragCase& c = GetParam();
  ShownGrid g;
  VoTableControlX& grid = g.grid;
  for (int r = 1; r <= 10; ++r) Str(grid, r, 1)->SetInitStr(T(std::to_string(r).c_str()));
  if (c.move) grid.GetRowHeader()->SetInsertable(1);
  HWND header = grid.GetRowHeader()->GetHWND();
  InputDriver drag(header);
  drag.StepGap(60)
      .MoveTo(12, c.fromY - 4)
      .MoveTo(12, c.fromY)
      .LeftDown()
      .MoveTo(12, (c.fromY + c.toY) / 2)
      .MoveTo(c.toX, c.toY)
      .LeftUp()
      .MoveTo(400, 300);
  ASSERT_TRUE(drag.Run()) << drag.error();
  PumpMessages(100);
  EXPECT_EQ(c.order, HeaderNames(grid.GetRowHeaderList()));
  EXPECT_EQ(c.order, ColumnTexts(grid.GetDataList(), 1)) << "data rows move with their headers";
  EXPECT_EQ(c.reported ? 1 : 0, g.parent.CountCommands(kVoTableXRowsReordered)) << g.parent.Dump();
  if (c.reported) {
    EXPECT_EQ((LPARAM)&grid, g.parent.FindCommand(kVoTableXRowsReordered)->lParam);
  }
  EXPECT_EQ(c.reported ? 1 : 0, grid.IsUpdate());
  EXPECT_EQ(75, grid.GetDataList()->GetRow(4)->GetTop());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RowDrag,
    testing::Values(
        RowDragCase{"Swap", false, 37, 12, 112, {"1", "5", "3", "4", "2", "6", "7", "8", "9", "10"}, true},
        RowDragCase{"Move", true, 37, 12, 112, {"1", "3", "4", "5", "2", "6", "7", "8", "9", "10"}, true},
        RowDragCase{"ClickWithoutMove", false, 37, 12, 40, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, false},
        RowDragCase{"DropBelowTheRows", false, 37, 12, 300, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, false},
        RowDragCase{
            "DropBesideTheHeader", false, 37, 200, 112, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, false}),
    [](const testing::TestParamInfo<RowDragCase>& i) { return std::string(i.param.id); });

}  // namespace

}  // namespace VoTableControlXInput_test
