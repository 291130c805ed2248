// The grid on real windows: the layout of its six children, scrolling by the bars' commands
// and by the wheel in both directions, the refresh after a model change, paste parsing, typing
// into the area, dropped files and the row commands of the context menu.
#include "base/VoCompat.h"
#include "table/VoTableControlX.h"
#include "ClipboardGuard.h"
#include "DropFiles.h"
#include "MenuProbe.h"
#include "TableRig.h"
#include <gtest/gtest.h>

namespace VoTableControlX_test {

using namespace table_rig;

namespace {

// Compares by origin and size rather than by right and bottom edges: for example, a rectangle {25,
// 25, 583, 383} matches (25, 25, 558, 358).
bool SameRect(RECT r, int x, int y, int w, int h) {
  return r.left == x && r.top == y && r.right - r.left == w && r.bottom - r.top == h;
}

// Prints the rectangle as "x,y WxH", the same terms SameRect checks, so a failed layout check
// shows the numbers that differ.
std::string RectText(RECT r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + "x" +
         std::to_string(r.bottom - r.top);
}

// The bars give the outer size: the vertical bar sits at 583 and is 17 wide, so the grid is 600
// wide, and the horizontal bar at 383 makes it 400 high. That leaves the area 600 - 25 - 17 = 558
// by 400 - 25 - 17 = 358. Row 10's header top is (10 - 1) * 25 = 225.
TEST(TableXGrid, ANewGridHasFiveColumnsTenRowsAndItsLayout) {
  ShownGrid g;
  VoTableControlX& grid = g.grid;
  EXPECT_EQ(5, grid.GetColumnHeaderList()->GetCount());
  EXPECT_EQ(10, grid.GetRowHeaderList()->GetCount());
  EXPECT_EQ(10, grid.GetDataList()->GetCount());
  EXPECT_EQ(5, grid.GetDataList()->GetRow(10)->GetCount());
  EXPECT_EQ(10, grid.GetVerticalScroll()->GetMaxRimit());
  EXPECT_EQ(5, grid.GetHorizonScroll()->GetMaxRimit());
  EXPECT_STREQ("5", ((ColumnHeaderElement*)grid.GetColumnHeaderList()->GetIndexElement(5))->GetStr());
  EXPECT_EQ(225, ((RowHeaderElement*)grid.GetRowHeaderList()->GetIndexElement(10))->GetTop());
  RECT corner = ChildRect(grid.GetCorner()->GetHWND());
  RECT rowHeader = ChildRect(grid.GetRowHeader()->GetHWND());
  RECT columnHeader = ChildRect(grid.GetColumnHeader()->GetHWND());
  RECT data = ChildRect(g.area());
  RECT vbar = ChildRect(grid.GetVerticalScroll()->GetHWND());
  RECT hbar = ChildRect(grid.GetHorizonScroll()->GetHWND());
  EXPECT_TRUE(SameRect(corner, 0, 0, 25, 25)) << RectText(corner);
  EXPECT_TRUE(SameRect(rowHeader, 0, 25, 25, 358)) << RectText(rowHeader);
  EXPECT_TRUE(SameRect(columnHeader, 25, 0, 558, 25)) << RectText(columnHeader);
  EXPECT_TRUE(SameRect(data, 25, 25, 558, 358)) << RectText(data);
  EXPECT_TRUE(SameRect(vbar, 583, 0, 17, 383)) << RectText(vbar);
  EXPECT_TRUE(SameRect(hbar, 0, 383, 583, 17)) << RectText(hbar);

  // Hiding the horizontal bar gives its 17 pixels to the area and the row header (358 + 17 = 375),
  // while the vertical bar keeps its height of 383.
  grid.SetViewHoriScroll(0);
  EXPECT_FALSE(IsWindowVisible(grid.GetHorizonScroll()->GetHWND()));
  data = ChildRect(g.area());
  rowHeader = ChildRect(grid.GetRowHeader()->GetHWND());
  vbar = ChildRect(grid.GetVerticalScroll()->GetHWND());
  EXPECT_TRUE(SameRect(data, 25, 25, 558, 375)) << RectText(data);
  EXPECT_TRUE(SameRect(rowHeader, 0, 25, 25, 375)) << RectText(rowHeader);
  EXPECT_TRUE(SameRect(vbar, 583, 0, 17, 383)) << RectText(vbar);
}

TEST(TableXGrid, BarsAndTheWheelScrollTheHeadersAndTheArea) {
  ShownGrid g;
  VoTableControlX& grid = g.grid;
  // A bar position counts from 1. Vertical position 3 starts drawing at row 3 and shifts the
  // header by (3 - 1) * 25 = 50 pixels. Horizontal position 2 shifts it by (2 - 1) * 100 = 100
  // pixels. Position 1 is then restored before the wheel cases.
  SendMessageA(grid.GetHWND(), WM_COMMAND, vo_cmd::kVerticalBar, 3);
  EXPECT_EQ(3, grid.GetRowHeader()->GetDrawStart());
  EXPECT_EQ(50, grid.GetRowHeader()->GetMinusHeight());
  SendMessageA(grid.GetHWND(), WM_COMMAND, vo_cmd::kHorizontalBar, 2);
  EXPECT_EQ(100, grid.GetColumnHeader()->GetMinusWidth());
  SendMessageA(grid.GetHWND(), WM_COMMAND, vo_cmd::kVerticalBar, 1);

  // A turn towards the user (negative delta) scrolls down, away from the user up again.
  POINT inside = {100, 100};
  // The wheel message carries screen coordinates, so the point inside the area is converted first.
  ClientToScreen(g.area(), &inside);
  LPARAM at = MAKELPARAM(inside.x, inside.y);
  SendMessageA(grid.GetHWND(), WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(SHORT)-WHEEL_DELTA), at);
  SendMessageA(grid.GetHWND(), WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(SHORT)-WHEEL_DELTA), at);
  // Two notches down from position 1 reach 3, and one notch up returns to 2: one row per notch.
  EXPECT_EQ(3, grid.GetVerticalScroll()->GetSriderPosition());
  EXPECT_EQ(3, grid.GetRowHeader()->GetDrawStart());
  SendMessageA(grid.GetHWND(), WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)WHEEL_DELTA), at);
  EXPECT_EQ(2, grid.GetVerticalScroll()->GetSriderPosition());
  EXPECT_EQ(2, grid.GetRowHeader()->GetDrawStart());
  // A wheel turn sent to the area reaches the grid through the default handling.
  SendMessageA(g.area(), WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(SHORT)-WHEEL_DELTA), at);
  EXPECT_EQ(3, grid.GetVerticalScroll()->GetSriderPosition());
}

// A second grid on the same parent is made the scroll target. One notch down moves it from 1 to 2,
// while this grid stays at 1.
TEST(TableXGrid, AnotherScrollTargetTakesTheWheelAlone) {
  ShownGrid g;
  VoTableControlX other(T(""), 0, 0, 300, 200);
  other.Show(g.parent.hwnd(), 78);
  other.Move(0, 0, 300, 200, TRUE);
  g.grid.SetOtherScroll(&other);
  SendMessageA(g.grid.GetHWND(), WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(SHORT)-WHEEL_DELTA), 0);
  EXPECT_EQ(1, g.grid.GetVerticalScroll()->GetSriderPosition());
  EXPECT_EQ(2, other.GetVerticalScroll()->GetSriderPosition());
  DestroyWindow(other.GetHWND());
}

TEST(TableXGrid, UpdateControlAfterANewModelLeavesNothingSelected) {
  ShownGrid g;
  VoTableControlX& grid = g.grid;
  HWND area = g.area();
  // A press on (row 2, column 2) and a release on (row 3, column 3) select four cells.
  SendMessageA(area, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(150, 37));
  SendMessageA(area, WM_LBUTTONUP, 0, MAKELPARAM(250, 62));
  EXPECT_EQ(4, grid.GetData()->GetSelectNumberList()->GetCount());
  // Even after a cell is locked and two row headers are added, UpdateControl clears every
  // selection mark. The vertical range follows the header count, giving 12.
  grid.GetDataList()->GetCell(3, 3)->SetLocked(1);
  for (int r = 1; r <= 2; ++r) grid.GetRowHeaderList()->CreateRowHeaderElm(T("新"));
  grid.UpdateControl();
  EXPECT_EQ(12, grid.GetVerticalScroll()->GetMaxRimit());
  EXPECT_EQ(0, grid.GetData()->GetSelectNumberList()->GetCount());
  for (int r = 1; r <= 10; ++r) {
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(0, grid.GetDataList()->GetCell(r, c)->IsSelect()) << r << "," << c;
  }
}

TEST(TableXGrid, PasteFillsFromTheCurrentCellAndKeepsALastLineWithoutLineEnd) {
  ShownGrid g;
  VoTableControlX& grid = g.grid;
  // The paste starts at the current cell (2, 2). "a\tb\tc" fills columns 2–4 of row 2, but column
  // 4 refuses edits and stays empty. The second line has no CR LF and still fills row 3. Cell (3,
  // 3) has the input method off, so "漢字" is dropped and "ab" is kept.
  grid.GetData()->SetSelectRow(2);
  grid.GetData()->SetSelectColumn(2);
  Str(grid, 3, 3)->SetIMEon(0);
  Str(grid, 2, 4)->SetEditOk(0);
  grid.GetData()->SetClipDataToDataList(T("a\tb\tc\r\nd\t漢字ab"));
  EXPECT_STREQ("a", Str(grid, 2, 2)->GetStr());
  EXPECT_STREQ("b", Str(grid, 2, 3)->GetStr());
  EXPECT_STREQ("", Str(grid, 2, 4)->GetStr()) << "a cell that cannot be edited";
  EXPECT_STREQ("d", Str(grid, 3, 2)->GetStr()) << "the last line has no CR LF";
  EXPECT_STREQ("ab", Str(grid, 3, 3)->GetStr()) << "input method off: no double-byte characters";

  // One value copied from another program, lines past the last row, a field past 259 bytes.
  grid.GetData()->SetSelectRow(10);
  grid.GetData()->SetSelectColumn(1);
  // 258 bytes plus a double-byte character would pass 259 bytes. Neither byte of the character is
  // stored, leaving exactly the 258 x's. "next" falls past row 10, and the row count stays 10.
  std::string wide = std::string(258, 'x') + "漢";
  grid.GetData()->SetClipDataToDataList(T((wide + "\r\nnext\r\n").c_str()));
  EXPECT_EQ(std::string(258, 'x'), Str(grid, 10, 1)->GetStr());
  grid.GetData()->SetClipDataToDataList(T("one"));
  EXPECT_STREQ("one", Str(grid, 10, 1)->GetStr());
  EXPECT_EQ(10, grid.GetDataList()->GetCount());
}

TEST(TableXGrid, TypingIntoTheAreaStartsANewTextAndKeepsTheFirstCharacter) {
  ShownGrid g;
  VoTableControlX& grid = g.grid;
  HWND area = g.area();
  struct Case {
    int numberOnly;
    int imeOn;
    const char* typed;
    const char* stored;
  } cases[] = {{0, 1, "ab", "ab"}, {1, 1, "12", "12"}, {0, 0, "xy", "xy"}};
  int column = 1;
  // The first character goes to the area, which opens the editor and takes the focus. Later
  // characters go to the editor, so the target is chosen per character. The stored text replaces
  // "old" and keeps the first character in each case: number-only, input method on or off.
  for (const Case& c : cases) {
    VoTableXDataStrElement* cell = Str(grid, 1, column);
    cell->SetInitStr(T("old"));
    cell->SetNumberOnly(c.numberOnly);
    cell->SetIMEon(c.imeOn);
    grid.GetData()->SetSelectRow(1);
    grid.GetData()->SetSelectColumn(column);
    SetFocus(area);
    for (const char* p = c.typed; *p; ++p) {
      HWND target = GetFocus() == area ? area : grid.GetData()->GetEdit()->GetHWND();
      SendMessageA(target, WM_CHAR, (WPARAM)(unsigned char)*p, 1);
    }
    SetFocus(area);  // the editor gives its text to the cell
    EXPECT_STREQ(c.stored, cell->GetStr()) << "number only " << c.numberOnly << ", input method " << c.imeOn;
    ++column;
  }
  // A locked cell takes nothing.
  VoTableXDataStrElement* locked = Str(grid, 2, 1);
  locked->SetInitStr(T("keep"));
  locked->SetLocked(1);
  grid.GetData()->SetSelectRow(2);
  grid.GetData()->SetSelectColumn(1);
  SetFocus(area);
  SendMessageA(area, WM_CHAR, 'z', 1);
  SetFocus(area);
  EXPECT_STREQ("keep", locked->GetStr());
}

TEST(TableXGrid, DroppedFilesFillTheRowsAfterTheLastText) {
  ShownGrid g;
  VoTableControlX& grid = g.grid;
  // Only column 1 counts: its last text is in row 2, so the text in row 4, column 2 is ignored and
  // the three paths fill rows 3–5 of column 1.
  Str(grid, 1, 1)->SetStr(T("first"));
  Str(grid, 2, 1)->SetStr(T("second"));
  Str(grid, 4, 2)->SetStr(T("other column"));
  HDROP drop = MakeDrop({"C:\\data\\a.csv", "C:\\データ\\b.csv", "C:\\c.csv"});
  SendMessageA(g.area(), WM_DROPFILES, (WPARAM)drop, 0);
  EXPECT_EQ((std::vector<std::string>{"first", "second", "C:\\data\\a.csv", "C:\\データ\\b.csv", "C:\\c.csv", "", "",
                                      "", "", ""}),
            ColumnTexts(grid.GetDataList(), 1));

  // With a listener the drop is the listener's.
  RecordingWindow listener;
  listener.Record(WM_DROPFILES);
  grid.SetListener(listener.hwnd());
  HDROP second = MakeDrop({"C:\\d.csv"});
  SendMessageA(g.area(), WM_DROPFILES, (WPARAM)second, 0);
  ASSERT_EQ(1, listener.Count(WM_DROPFILES));
  EXPECT_EQ((WPARAM)second, listener.Find(WM_DROPFILES)->wParam);
  EXPECT_STREQ("", Str(grid, 6, 1)->GetStr());
  DragFinish(second);
}

TEST(TableXGrid, TheContextMenuOffersTheRowCommandsItIsAllowed) {
  ShownGrid g;
  VoTableControlX& grid = g.grid;
  HWND area = g.area();
  // Without a listener, a right click opens no menu.
  MenuSeen none = ReadMenuWhile([&] { SendMessageA(area, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(50, 37)); });
  EXPECT_FALSE(none.opened);

  RecordingWindow listener;
  grid.SetListener(listener.hwnd());
  VoTableXData* data = grid.GetData();
  data->SetSounyuOk(1);
  MenuSeen some = ReadMenuWhile([&] { SendMessageA(area, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(50, 37)); });
  ASSERT_TRUE(some.opened);
  // The four items appear in this order. Only 344, the command that SetSounyuOk allowed, differs
  // in its flag.
  EXPECT_EQ((std::vector<MenuItemSeen>{
                {278, "以下同値", true}, {343, "以上同値", true}, {344, "行挿入", false}, {345, "行削除", true}}),
            some.items);

  data->SetDouchiOk(1);
  data->SetDouchiIjyoOk(1);
  data->SetSakujyoOk(1);
  // Choosing the third item sends 344 to the listener, with the area's handle as lParam, and marks
  // the grid as updated.
  ReadMenuWhile([&] { SendMessageA(area, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(50, 37)); }, 3);
  ASSERT_TRUE(PumpUntil([&] { return listener.CountCommands(344) == 1; }, 2000)) << listener.Dump();
  EXPECT_EQ((LPARAM)area, listener.FindCommand(344)->lParam);
  EXPECT_EQ(1, grid.IsUpdate());

  // "以下同値" copies a check cell's state down its column, past locked cells; text cells keep
  // their own texts.
  VoTableXDataList* rows = grid.GetDataList();
  for (int r = 1; r <= 10; ++r) {
    rows->GetRow(r)->Delete(5);
    rows->GetRow(r)->CreateCheckElm(r == 2 ? 1 : 0);
  }
  rows->GetCell(5, 5)->SetLocked(1);
  Str(grid, 2, 1)->SetStr(T("top"));
  ReadMenuWhile([&] { SendMessageA(area, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(450, 37)); }, 1);
  ReadMenuWhile([&] { SendMessageA(area, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(50, 37)); }, 1);
  PumpMessages(50);
  for (int r = 3; r <= 10; ++r) {
    EXPECT_EQ(r == 5 ? 0 : 1, ((VoTableXDataCheckElement*)rows->GetCell(r, 5))->GetChecked()) << r;
  }
  EXPECT_EQ(0, ((VoTableXDataCheckElement*)rows->GetCell(1, 5))->GetChecked());
  EXPECT_STREQ("", Str(grid, 3, 1)->GetStr());
}

}  // namespace

}  // namespace VoTableControlX_test
