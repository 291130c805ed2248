// Two screens used as a person would use them, with the real pointer: a grid holding every
// cell kind, whose check is ticked and whose drop-down list is opened and a row chosen; and a
// master-maintenance table whose rows are marked "削除" and "修正" through the row menu opened
// with a real right click. With VO_DEMO_HOLD_MS set, each stays on screen that long at the end,
// so that it can be looked at.
#include "base/VoCompat.h"
#include "table/MasterMenteTable.h"
#include "gdi/VoSharedResources.h"
#include "InputDriver.h"
#include "MenuProbe.h"
#include "TableRig.h"
#include <gtest/gtest.h>
#include <stdlib.h>

namespace VoTableDemoInput_test {

using namespace table_rig;

namespace {

// With the variable unset this returns at once; its text is read with atoi, so a value such as
// 2000 pumps messages for 2000 ms and text that is not a number gives 0.
void Hold() {
  if (const char* hold = getenv("VO_DEMO_HOLD_MS")) PumpMessages((DWORD)atoi(hold));
}

// Paints a 60 x 40 picture with sky over rows 0 to 24 and grass over rows 25 to 39; the caller
// owns the returned bitmap.
HBITMAP MakePicture() {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  // The bitmap is made compatible with the screen DC rather than with dc, because a new memory DC
  // holds a one-pixel monochrome bitmap and a bitmap matching it would be black and white.
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 60, 40);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(dc, bitmap);
  RECT all = {0, 0, 60, 40};
  HBRUSH sky = CreateSolidBrush(RGB(120, 170, 230));
  FillRect(dc, &all, sky);
  DeleteObject(sky);
  RECT ground = {0, 25, 60, 40};
  HBRUSH grass = CreateSolidBrush(RGB(80, 160, 80));
  FillRect(dc, &ground, grass);
  DeleteObject(grass);
  // The old object is selected back before DeleteDC so that the returned bitmap is no longer
  // selected into any DC.
  SelectObject(dc, old);
  DeleteDC(dc);
  return bitmap;
}

TEST(TableDemo, AGridWithEveryCellKind) {
  // The pointer is parked in the screen's corner so that it does not start over the grid and set
  // off hover effects.
  SetCursorPos(0, 0);
  RecordingWindow parent(30, 30, 1010, 330);
  SetWindowTextA(parent.hwnd(), "grid");
  VoTableControlX grid(T(""), 5, 5, 1000, 320);
  ColumnHeaderList* columns = grid.GetColumnHeaderList();
  // Each list is emptied with Release and initialize before it is filled, so only the ten columns
  // and three rows created here remain.
  columns->Release();
  columns->initialize();
  const char* names[] = {"テキスト", "数値",       "選択",     "選択入力",     "日付",
                         "アイコン", "パスワード", "チェック", "チェック文字", "画像"};
  // Offsets follow from these widths: column 3 (選択) spans 110 + 70 = 180 to 280, so the second
  // click at x 250 lands on the drop-down.
  int widths[] = {110, 70, 100, 100, 100, 100, 90, 70, 110, 100};
  for (int i = 0; i < 10; ++i) columns->CreateColumnHeaderElm(widths[i], T(names[i]));
  VoTableXDataList* rows = grid.GetDataList();
  rows->Release();
  rows->initialize();
  RowHeaderList* headers = grid.GetRowHeaderList();
  headers->Release();
  headers->initialize();
  HBITMAP picture = MakePicture();
  const char* codes[] = {"7203", "6758", "9984"};
  for (int r = 0; r < 3; ++r) {
    VoTableXDataRow* row = rows->CreateRowElm();
    headers->CreateRowHeaderElm(T(std::to_string(r + 1).c_str()));
    row->CreateStrElm(1, T((std::string("銘柄 ") + codes[r]).c_str()), 0x8024, 0);
    // The last argument makes the cell number-only, so row 1's "12345" shows as 9999 (the model
    // test's AboveMaximum case).
    row->CreateStrElm(1, T(r == 0 ? "12345" : "42"), 0x8026, 1);
    row->CreateComboElm(T("日足"), 0x8024);
    row->CreateComboEditElm(T("週足"), 0x8024);
    row->CreateCarenderElm(T("2026-12-11"), 0x8024);
    row->CreateIconStrElm(1, GetDriveIcon(), T("C:"), 0x8024);
    row->CreatePasswordElm(1, T("secret"));
    // Only row 2 (r == 1) starts checked, so row 1 starts at 0 and the click below must tick it to
    // 1.
    row->CreateCheckElm(r == 1);
    VoTableXDataCheckStrElement* cs = row->CreateCheckStrElm(r != 1, T("表示"));
    cs->SetIcons(GetFileIcon(), GetDriveIcon(), GetDriveIcon());
    VoTableXDataBitmapElement* b = row->CreateBitmapElm();
    b->SetBitMap(picture);
    // Row 1 is 25 pixels tall, so y 10 falls in it; rows 2 and 3 are 80 tall, so row 2 spans 25 to
    // 105 and holds y 65.
    row->SetHeight(r == 0 ? 25 : 80);
  }
  DeleteObject(picture);
  rows->GetRow(3)->IsGrayRow(1);
  grid.UpdateRowsTop();
  // Each row header takes its data row's height so that the headers line up with the 25- and
  // 80-pixel rows; the tops are then computed again with those heights.
  for (int r = 1; r <= 3; ++r)
    ((RowHeaderElement*)headers->GetIndexElement(r))->SetHeight(rows->GetRow(r)->GetHeight());
  grid.UpdateRowsTop();
  grid.Show(parent.hwnd(), 7);
  grid.Move(5, 5, 1000, 320, TRUE);
  grid.UpdateControl();
  // Lets the newly shown grid paint before any input reaches it.
  PumpMessages(50);

  // Tick the check of row 1 (column 8 spans 670 to 740), then open the drop-down of row 2 and take its third row.
  HWND area = grid.GetData()->GetHWND();
  InputDriver use(area);
  // Each click is preceded by two moves so that the pointer rests on the target before pressing,
  // as a person's does.
  use.StepGap(80)
      .MoveTo(700, 10)
      .MoveTo(705, 12)
      .LeftDown()
      .LeftUp()
      .MoveTo(240, 60)
      .MoveTo(250, 65)
      .LeftDown()
      .LeftUp()
      .WaitUntil([&] { return IsWindowVisible(grid.GetData()->GetComboBox()->GetHWND()) != FALSE; })
      .Pause(400);
  ASSERT_TRUE(use.Run()) << use.error();
  // Row 1, column 8 started unchecked, so 1 here means the real click ticked it.
  EXPECT_EQ(1, ((VoTableXDataCheckElement*)rows->GetCell(1, 8))->GetChecked());
  HWND list = grid.GetData()->GetComboBox()->GetHWND();
  InputDriver choose(list);
  int rowHeight = grid.GetData()->GetComboBox()->GetRowHeight();
  // The pointer aims at the middle of the third list row: with a row height of 20 it moves to y
  // 43, then to 40 + 10 = 50, which lies within the 40 to 60 band.
  choose.StepGap(80).MoveTo(20, rowHeight * 2 + 3).MoveTo(20, rowHeight * 2 + rowHeight / 2).LeftDown().LeftUp();
  ASSERT_TRUE(choose.Run()) << choose.error();
  // A new combo lists six entries from "デフォルト1" on, so the third row is "デフォルト3"; the wait lasts
  // at most 3000 ms.
  ASSERT_TRUE(PumpUntil([&] { return std::string(Str(grid, 2, 3)->GetStr()) == "デフォルト3"; }, 3000))
      << Str(grid, 2, 3)->GetStr();
  EXPECT_FALSE(IsWindowVisible(list));
  InputDriver away(area);
  // Moving the pointer off the grid ends any hover state before the hold and the teardown.
  away.MoveTo(900, 300);
  ASSERT_TRUE(away.Run());
  Hold();
  DestroyWindow(grid.GetHWND());
  // The pointer is returned to the corner so the next test starts with it off its windows.
  SetCursorPos(0, 0);
}

TEST(TableDemo, AMaintenanceTableWithADeletedAndAModifiedRow) {
  SetCursorPos(0, 0);
  RecordingWindow parent(30, 30, 420, 260);
  SetWindowTextA(parent.hwnd(), "master");
  MasterMenteTable table(T(""), 5, 5, 400, 250);
  VoTableXDataList* rows = table.GetDataList();
  rows->Release();
  rows->initialize();
  RowHeaderList* headers = table.GetRowHeaderList();
  headers->Release();
  headers->initialize();
  ColumnHeaderList* columns = table.GetColumnHeaderList();
  columns->Release();
  columns->initialize();
  columns->CreateColumnHeaderElm(80, T("コード"));
  columns->CreateColumnHeaderElm(200, T("銘柄名"));
  const char* data[][2] = {{"1301", "極洋"}, {"1332", "日本水産"}, {"1605", "INPEX"}, {"1721", "コムシス"}};
  for (auto& d : data) {
    VoTableXDataRow* row = rows->CreateRowElm();
    row->CreateStrElm(0, T(d[0]), 0x8024, 0);
    row->CreateStrElm(1, T(d[1]), 0x8024, 0);
    headers->CreateRowHeaderElm(T(d[0]));
    // Each row gets a matching entry in the table's own row list; the deleted and modified flags
    // asserted below are read from these entries.
    table.GetMMRowList()->CreateRowElm(T(d[0]), 1);
  }
  // The row header must be wide enough for the marks.
  table.GetRowHeader()->SetWidth(90);
  // The corner above the row headers gets the same 90 pixels so that it lines up with the wider
  // header column.
  table.GetCorner()->SetWidth(90);
  table.Show(parent.hwnd(), 8);
  table.Move(5, 5, 400, 250, TRUE);
  table.UpdateControl();
  PumpMessages(50);
  HWND header = table.GetRowHeader()->GetHWND();
  // Assumes 25-pixel rows: row 2 gives y 33 and then 37, inside 25 to 50. ReadMenuWhile runs the
  // click while it waits for the menu and picks entry choose.
  auto rightClick = [&](int row, int choose) {
    InputDriver click(header);
    // The header's hover loop holds on while the pointer rests on it: the script ends beside it.
    click.StepGap(60)
        .MoveTo(30, (row - 1) * 25 + 8)
        .MoveTo(30, (row - 1) * 25 + 12)
        .RightDown()
        .RightUp()
        .Pause(300)
        .MoveTo(300, 200);
    return ReadMenuWhile([&] { EXPECT_TRUE(click.Run()) << click.error(); }, choose);
  };
  // Entry 2 of the menu marks a row 削除 and entry 1 marks it 修正, as the flags and captions checked
  // below show.
  EXPECT_TRUE(rightClick(2, 2).opened);
  // The chosen command is handled before the next right click starts.
  PumpMessages(50);
  EXPECT_TRUE(rightClick(4, 1).opened);
  PumpMessages(50);
  EXPECT_EQ(1, table.GetMMRowList()->GetIndexElement(2)->GetDeleted());
  EXPECT_EQ(1, table.GetMMRowList()->GetIndexElement(4)->GetUpdate());
  // A mark is appended to the row header's caption after a space: "1332" becomes "1332 削除".
  EXPECT_STREQ("1332 削除", ((RowHeaderElement*)headers->GetIndexElement(2))->GetStr());
  EXPECT_STREQ("1721 修正", ((RowHeaderElement*)headers->GetIndexElement(4))->GetStr());
  InputDriver away(header);
  away.MoveTo(300, 200);
  ASSERT_TRUE(away.Run());
  Hold();
  DestroyWindow(table.GetHWND());
  SetCursorPos(0, 0);
}

}  // namespace

}  // namespace VoTableDemoInput_test
