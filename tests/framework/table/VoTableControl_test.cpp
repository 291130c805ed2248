// The older table of panels and the column-layout rows: the panels' layout and the scrolling
// that moves their containers, the wheel in both directions, the rows' fixed sizes and child
// places, and the enabled states the shown check box and the width radios keep consistent.
#include "base/VoCompat.h"
#include "table/VoTableControl.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "TableRig.h"
#include <gtest/gtest.h>

namespace VoTableControl_test {

using namespace table_rig;

namespace {

// The fixed part is 100 wide, and the header is 38 high, so the movable data begins at (100, 38)
// and is 383 by 245 inside the 500 by 300 table.
TEST(TableControl, LaysOutItsPanelsAndScrollsTheirContainers) {
  RecordingWindow parent(40, 40, 560, 360);
  VoTableControl table(T(""), 10, 10, 500, 300);
  table.Show(parent.hwnd(), 100);
  table.Move(10, 10, 500, 300, TRUE);
  RECT movable = ChildRect(table.GetMovableData()->GetHWND());
  EXPECT_EQ(100, movable.left);
  EXPECT_EQ(38, movable.top);
  EXPECT_EQ(383, movable.right - movable.left);
  EXPECT_EQ(245, movable.bottom - movable.top);
  RECT fixData = ChildRect(table.GetFixData()->GetHWND());
  EXPECT_EQ(0, fixData.left);
  EXPECT_EQ(100, fixData.right - fixData.left);

  // Containers are put into three panes to watch their offsets. Positions 11 and 21 give shifts of
  // 10 and 20 pixels, one per step beyond 1. The vertical command moves the fixed and movable rows
  // but not the header. The horizontal command moves the header and the movable rows but not the
  // fixed rows.
  VoContaner fixRows(T(""), 0, 0, 100, 400);
  VoContaner movableRows(T(""), 0, 0, 650, 400);
  VoContaner movableHead(T(""), 0, 0, 650, 38);
  fixRows.Show(table.GetFixData()->GetHWND(), 1);
  movableRows.Show(table.GetMovableData()->GetHWND(), 1);
  movableHead.Show(table.GetMovableHeader()->GetHWND(), 1);
  table.GetFixData()->SetContaner(&fixRows);
  table.GetMovableData()->SetContaner(&movableRows);
  table.GetMovableHeader()->SetContaner(&movableHead);
  SendMessageA(table.GetHWND(), WM_COMMAND, 32783, 11);
  EXPECT_EQ(-10, ChildRect(fixRows.GetHWND()).top);
  EXPECT_EQ(-10, ChildRect(movableRows.GetHWND()).top);
  EXPECT_EQ(0, ChildRect(movableHead.GetHWND()).top);
  SendMessageA(table.GetHWND(), WM_COMMAND, 32784, 21);
  EXPECT_EQ(-20, ChildRect(movableHead.GetHWND()).left);
  EXPECT_EQ(-20, ChildRect(movableRows.GetHWND()).left);
  EXPECT_EQ(0, ChildRect(fixRows.GetHWND()).left);

  // The wheel: towards the user down, away up.
  table.GetVScroll()->SetMaxRimit(20);
  SendMessageA(table.GetHWND(), WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(SHORT)-WHEEL_DELTA), 0);
  EXPECT_EQ(2, table.GetVScroll()->GetSriderPosition());
  SendMessageA(table.GetHWND(), WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)WHEEL_DELTA), 0);
  EXPECT_EQ(1, table.GetVScroll()->GetSriderPosition());
  DestroyWindow(table.GetHWND());
}

struct RowsRig {
  // Move asks for 999 by 999 and 1 by 1, yet the rows keep fixed sizes, which the next case
  // checks.
  RowsRig() {
    fix.Show(parent.hwnd(), 10);
    movable.Show(parent.hwnd(), 20);
    fix.Move(0, 40, 999, 999, TRUE);
    movable.Move(280, 40, 1, 1, TRUE);
  }
  // The destructor's body runs before the members are destroyed, so the rows' windows go before
  // the parent window that holds them.
  ~RowsRig() {
    DestroyWindow(fix.GetHWND());
    DestroyWindow(movable.GetHWND());
  }
  bool Enabled(VoControl* c) { return IsWindowEnabled(c->GetHWND()) != FALSE; }
  // BM_CLICK goes through the button's own click handling, so the row receives the same
  // notification a real click produces.
  void Click(VoControl* c) { SendMessageA(c->GetHWND(), BM_CLICK, 0, 0); }
  RecordingWindow parent{40, 40, 960, 120};
  VoTableBasicFixRow fix{T(""), 0, 0, 0, 0};
  VoTableBasicMovableRow movable{T(""), 0, 0, 0, 0};
};

TEST(TableBasicRows, KeepTheirSizesAndPlaceTheirControls) {
  RowsRig rig;
  RECT fix = ChildRect(rig.fix.GetHWND());
  EXPECT_EQ(280, fix.right - fix.left);
  EXPECT_EQ(19, fix.bottom - fix.top);
  RECT movable = ChildRect(rig.movable.GetHWND());
  EXPECT_EQ(650, movable.right - movable.left);
  RECT name = ChildRect(rig.fix.GetRetsuEdit()->GetHWND());
  EXPECT_EQ(31, name.left);
  EXPECT_EQ(99, name.right - name.left);
  EXPECT_TRUE(GetWindowLongA(rig.fix.GetNumEdit()->GetHWND(), GWL_STYLE) & ES_READONLY);
  EXPECT_FALSE(GetWindowLongA(rig.fix.GetRetsuViewEdit()->GetHWND(), GWL_STYLE) & ES_READONLY);
  RECT pixel = ChildRect(rig.movable.GetPixelEdit()->GetHWND());
  EXPECT_EQ(191, pixel.left);
  EXPECT_EQ(77, pixel.right - pixel.left);
  RECT right = ChildRect(rig.movable.GetRightRario()->GetHWND());
  EXPECT_EQ(595, right.left);
  EXPECT_EQ(1, rig.movable.GetAutoRario()->GetValue());
  EXPECT_EQ(1, rig.movable.GetViewCheckbt()->GetValue());
}

TEST(TableBasicRows, TheShownBoxAndTheWidthRadiosKeepTheEnabledStates) {
  RowsRig rig;
  VoTableBasicMovableRow& row = rig.movable;
  // Choosing "Mine" enables the pixel edit. "Auto" disables it again and unchecks "Mine".
  rig.Click(row.GetMineRario());
  EXPECT_EQ(row.GetMineRario(), row.GetSelectRario());
  EXPECT_TRUE(rig.Enabled(row.GetPixelEdit()));
  rig.Click(row.GetAutoRario());
  EXPECT_FALSE(rig.Enabled(row.GetPixelEdit()));
  EXPECT_EQ(0, row.GetMineRario()->GetValue());
  // The alignment radios are a group of their own.
  rig.Click(row.GetCenterRario());
  EXPECT_EQ(1, row.GetAutoRario()->GetValue());

  // Unchecking the shown box disables all eight controls listed below.
  rig.Click(row.GetViewCheckbt());
  EXPECT_EQ(0, row.GetViewCheckbt()->GetValue());
  for (VoControl* c :
       {(VoControl*)row.GetAutoRario(), (VoControl*)row.GetMineRario(), (VoControl*)row.GetRetsuNumEdit(),
        (VoControl*)row.GetfixCheckbt(), (VoControl*)row.GetLeftRario(), (VoControl*)row.GetCenterRario(),
        (VoControl*)row.GetRightRario(), (VoControl*)row.GetPixelEdit()}) {
    EXPECT_FALSE(rig.Enabled(c));
  }
  // "手動" chosen while hidden keeps the pixel edit off.
  SendMessageA(row.GetMineRario()->GetHWND(), BM_SETCHECK, BST_CHECKED, 0);
  SendMessageA(row.GetHWND(), WM_COMMAND, VoTableBasicMovableRow::kMineRadio, 0);
  EXPECT_FALSE(rig.Enabled(row.GetPixelEdit()));
  SendMessageA(row.GetMineRario()->GetHWND(), BM_SETCHECK, BST_UNCHECKED, 0);
  SendMessageA(row.GetAutoRario()->GetHWND(), BM_SETCHECK, BST_CHECKED, 0);
  // Checking the box again re-enables the row's controls, but the pixel edit follows the chosen
  // radio, which is still "Auto".
  rig.Click(row.GetViewCheckbt());
  EXPECT_TRUE(rig.Enabled(row.GetRetsuNumEdit()));
  EXPECT_FALSE(rig.Enabled(row.GetPixelEdit())) << "自動 still chosen";
}

TEST(TableBasicRows, TheDigitEditsTakeThreeDigitsAndNoInputMethod) {
  RowsRig rig;
  HWND edit = rig.movable.GetRetsuNumEdit()->GetHWND();
  SetFocus(edit);
  // Of five digits typed, only three are kept. The edit accepts digits only and has no
  // input-method context.
  for (char c : std::string("12345")) SendMessageA(edit, WM_CHAR, c, 1);
  char text[16] = "";
  GetWindowTextA(edit, text, sizeof text);
  EXPECT_STREQ("123", text);
  EXPECT_TRUE(GetWindowLongA(edit, GWL_STYLE) & ES_NUMBER);
  EXPECT_EQ(nullptr, ImmGetContext(edit));
}

TEST(TableBasicRows, MoveWithoutAWindowShowsTheBoxAndChangesNothing) {
  VoTableBasicFixRow row(T(""), 5, 5, 0, 0);
  // The row has no window, so Move shows a modal error box. This thread timer is dispatched by
  // that box's message loop every 50 ms and presses OK once the box is found, so Move returns.
  UINT_PTR timer = SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
    HWND box = FindWindowA("#32770", "エラー");
    if (box) {
      KillTimer(nullptr, id);
      PostMessageA(box, WM_COMMAND, IDOK, 0);
    }
  });
  row.Move(30, 40, 1, 1, TRUE);
  KillTimer(nullptr, timer);
  // The failed Move leaves the left at 5, and the width is the fixed 280 even though 0 was given
  // at construction.
  EXPECT_EQ(5, row.GetLeft());
  EXPECT_EQ(280, row.GetWidth());
}

}  // namespace

}  // namespace VoTableControl_test
