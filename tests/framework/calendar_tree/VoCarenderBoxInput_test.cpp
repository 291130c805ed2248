// The date box and its popup under the real mouse: a click strictly inside opens the popup
// under the box and gives it the focus, a click on the border does nothing, a click elsewhere
// closes it, and moving to a day of the popup and clicking writes that day into the box.
#include "base/VoCompat.h"
#include "calendar_tree/VoCarenderBox.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>

namespace VoCarenderBoxInput_test {

namespace {
char kEmpty[] = "";

struct BoxInput : testing::Test {
  void SetUp() override {
    SetCursorPos(0, 0);
    popup.Show(parent.hwnd(), 1);
    box.Show(parent.hwnd(), 77);
    box.SetCarenderPop(&popup);
    box.SetSeparator(const_cast<char*>("/"));
  }
  void TearDown() override {
    DestroyWindow(box.GetHWND());
    DestroyWindow(popup.GetHWND());
  }
  int PopupHeight() {
    RECT r;
    GetWindowRect(popup.GetHWND(), &r);
    return r.bottom - r.top;
  }
  RecordingWindow parent{40, 40, 400, 320};
  VoCarenderPopup popup{kEmpty, 0, 0, 0, 0};
  VoCarenderBox box{const_cast<char*>("2024-03-05"), 20, 20, 120, 24};
};

TEST_F(BoxInput, ClickOnTheBorderDoesNothing) {
  InputDriver input(box.GetHWND());
  input.StepGap(60).LeftClick(0, 10).LeftClick(30, 0);
  ASSERT_TRUE(input.Run()) << input.error();
  EXPECT_EQ(0, box.isSelect());
  EXPECT_EQ(nullptr, popup.GetListenerControl());
}

TEST_F(BoxInput, ClickOpensUnderTheBoxAndAClickElsewhereCloses) {
  InputDriver input(box.GetHWND());
  input.StepGap(60).LeftClick(30, 10);
  ASSERT_TRUE(input.Run()) << input.error();
  EXPECT_EQ(1, box.isSelect());
  ASSERT_TRUE(PumpUntil([&] { return PopupHeight() == 173; }, 3000)) << PopupHeight();
  EXPECT_EQ(popup.GetHWND(), GetFocus());
  EXPECT_EQ(3, popup.GetDays()->GetMonth());
  RECT r;
  GetWindowRect(popup.GetHWND(), &r);
  POINT corner = {0, 24};
  ClientToScreen(box.GetHWND(), &corner);
  EXPECT_EQ(corner.x, r.left);
  EXPECT_EQ(corner.y, r.top);
  // The popup loses the focus to the main window and tells the box, which closes it.
  InputDriver away(parent.hwnd());
  away.StepGap(60).LeftClick(300, 250);
  ASSERT_TRUE(away.Run()) << away.error();
  ASSERT_TRUE(PumpUntil([&] { return box.isSelect() == 0; }, 3000));
  EXPECT_EQ(0, PopupHeight());
}

TEST_F(BoxInput, HoveringADayAndClickingWritesIt) {
  InputDriver input(box.GetHWND());
  input.StepGap(60).LeftClick(30, 10);
  ASSERT_TRUE(input.Run()) << input.error();
  ASSERT_TRUE(PumpUntil([&] { return PopupHeight() == 173; }, 3000));
  parent.Clear();
  // March 2024: 5 March is row 2, column 3 of the grid.
  HWND grid = popup.GetCarenderDay()->GetHWND();
  int w = popup.GetCarenderDay()->GetColumnWidth();
  int h = popup.GetCarenderDay()->GetRowHeight();
  int x = 2 * w + w / 2, y = h + h / 2;
  InputDriver pick(grid);
  pick.StepGap(60).MoveTo(x - 3, y).MoveTo(x, y).LeftDown().LeftUp();
  ASSERT_TRUE(pick.Run()) << pick.error();
  ASSERT_TRUE(PumpUntil([&] { return parent.FindCommand(77, 32909) != nullptr; }, 3000)) << parent.Dump();
  EXPECT_STREQ("2024/03/05", box.GetCaption());
  EXPECT_EQ(0, PopupHeight());
}

}  // namespace

}  // namespace VoCarenderBoxInput_test
