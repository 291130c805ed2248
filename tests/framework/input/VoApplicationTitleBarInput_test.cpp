// Application title bars under the real mouse: clicks on the window items act on the parent,
// a drag of the bar or of the empty part of its tab row moves the parent by the pointer's
// travel, and the items still answer right after a drag.
#include "base/VoCompat.h"
#include "input/VoApplicationTitleBar.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "ScreenAnchor.h"
#include <gtest/gtest.h>

namespace VoApplicationTitleBarInput_test {

namespace {
char kCaption[] = "Quillmarket";

// A popup parent that records the system commands and carries none of them out.
struct Parent {
  RecordingWindow window;
  Parent(int x, int y, int w, int h) : window(x, y, w, h, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN) {
    window.SetHandler([](HWND, UINT msg, WPARAM, LPARAM, LRESULT* result) {
      if (msg != WM_SYSCOMMAND) return false;
      *result = 0;
      return true;
    });
  }
};
}  // namespace

// Bar 400 wide at the parent's top, parent at (200, 200): the items' centres on screen.
TEST(VoApplicationTitleBarInput, ClicksOnTheItemsActOnTheParent) {
  struct Case {
    const char* id;
    int itemX;          // the item's left in the bar
    WPARAM sysCommand;  // 0: none expected
    bool maximised;
  };
  const Case cases[] = {
      {"minimise", 280, SC_MINIMIZE, false},
      {"maximise", 320, 0, true},
      {"close", 360, SC_CLOSE, false},
  };
  ScreenAnchor anchor;
  RECT work;
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    SetCursorPos(900, 900);
    Parent parent(200, 200, 400, 200);
    VoApplicationTitleBar bar(kCaption, 0, 0, 400, 30);
    bar.Show(parent.window.hwnd(), 3);
    InputDriver input(anchor.window.hwnd());
    input.StepGap(40);
    // Over the bar first, as a person would come to the items.
    input.MoveTo(300, 215).MoveTo(200 + c.itemX + 15, 214).MoveTo(200 + c.itemX + 20, 215).Pause(60);
    input.LeftClick(200 + c.itemX + 20, 215).Pause(60).MoveTo(900, 900).Pause(100);
    ASSERT_TRUE(input.Run()) << input.error();
    PumpMessages(50);
    const RecordedMessage* m = parent.window.Find(WM_SYSCOMMAND);
    if (c.sysCommand) {
      ASSERT_NE(m, nullptr) << parent.window.Dump();
      EXPECT_EQ(m->wParam, c.sysCommand);
      EXPECT_EQ(m->lParam, (LPARAM)&bar);
    } else {
      EXPECT_EQ(m, nullptr) << parent.window.Dump();
    }
    RECT r = WindowRect(parent.window.hwnd());
    if (c.maximised) {
      EXPECT_EQ(r.left, work.left);
      EXPECT_EQ(r.top, work.top);
      EXPECT_EQ(r.right, work.right);
      EXPECT_EQ(r.bottom, work.bottom);
      EXPECT_TRUE(IsWindowVisible(bar.GetRestoreButton()->GetHWND()));
    } else {
      EXPECT_EQ(r.left, 200);
      EXPECT_EQ(r.top, 200);
    }
    EXPECT_EQ(GetCapture(), nullptr);
    DestroyWindow(bar.GetHWND());
  }
}

// The bar sits 20 pixels down and 10 in: the grabbed point stays under the pointer, the parent
// keeps its size, and the maximise item takes the very next click.
TEST(VoApplicationTitleBarInput, ADragMovesTheParentByThePointersTravelAndFreesTheItems) {
  SetCursorPos(900, 900);
  ScreenAnchor anchor;
  Parent parent(200, 200, 500, 300);
  VoApplicationTitleBar bar(kCaption, 10, 20, 450, 30);
  bar.Show(parent.window.hwnd(), 3);
  InputDriver input(anchor.window.hwnd());
  input.StepGap(40);
  input.MoveTo(310, 230).LeftDown().MoveTo(311, 230).MoveTo(330, 250).MoveTo(360, 280).Pause(60).LeftUp();
  // The maximise item of the moved bar: bar left 210 + 50, item at 450 - 80 = 370.
  input.MoveTo(260 + 370 + 20, 295).Pause(60).LeftClick(260 + 370 + 20, 295).Pause(60);
  input.MoveTo(900, 900).Pause(100);
  RECT afterDrag = {0, 0, 0, 0};
  ASSERT_TRUE(input.Run()) << input.error();
  PumpMessages(50);
  afterDrag = bar.GetSavedRect();
  EXPECT_EQ(afterDrag.left, 250);
  EXPECT_EQ(afterDrag.top, 250);
  EXPECT_EQ(afterDrag.right - afterDrag.left, 500);
  EXPECT_EQ(afterDrag.bottom - afterDrag.top, 300);
  RECT work;
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  RECT r = WindowRect(parent.window.hwnd());
  EXPECT_EQ(r.left, work.left);
  EXPECT_EQ(r.right, work.right);
  EXPECT_EQ(GetCapture(), nullptr);
  DestroyWindow(bar.GetHWND());
}

// The tabs start 6 pixels down in their row, so the row's top strip is the tab control's own
// surface, which hands presses and moves to the bar.
TEST(VoApplicationTitleBarInput, APressOnTheEmptyPartOfTheTabRowDragsTheParent) {
  SetCursorPos(900, 900);
  ScreenAnchor anchor;
  Parent parent(100, 100, 800, 300);
  VoTabHaveApplicationTitleBar bar(kCaption, 0, 0, 800, 31);
  VoTabXList* tabs = bar.GetTabControl()->GetList();
  for (VoTabX* t = tabs->GetFirstTab(); t; t = tabs->GetNextTab(t)) t->SetTop(6);
  bar.Show(parent.window.hwnd(), 3);
  // Row at bar (200, 6); its strip y 6 to 11; screen (100 + 260, 100 + 8).
  POINT onRow = {360, 108};
  ASSERT_EQ(WindowFromPoint(onRow), bar.GetTabControl()->GetHWND());
  InputDriver input(anchor.window.hwnd());
  input.StepGap(40);
  input.MoveTo(onRow.x, onRow.y).LeftDown().MoveTo(onRow.x + 1, onRow.y).MoveTo(onRow.x + 30, onRow.y + 20);
  input.MoveTo(onRow.x + 70, onRow.y + 40).Pause(60).LeftUp().MoveTo(900, 900).Pause(100);
  ASSERT_TRUE(input.Run()) << input.error();
  PumpMessages(50);
  RECT r = WindowRect(parent.window.hwnd());
  EXPECT_EQ(r.left, 170);
  EXPECT_EQ(r.top, 140);
  EXPECT_EQ(r.right - r.left, 800);
  EXPECT_EQ(r.bottom - r.top, 300);
  EXPECT_EQ(GetCapture(), nullptr);
  DestroyWindow(bar.GetHWND());
}

TEST(VoApplicationTitleBarInput, AReleaseOverTheExitWindowReportsTheDragEnd) {
  SetCursorPos(900, 900);
  ScreenAnchor anchor;
  Parent parent(100, 100, 400, 200);
  RecordingWindow target(700, 100, 150, 150, WS_POPUP | WS_VISIBLE);
  VoApplicationTitleBar bar(kCaption, 0, 0, 400, 30);
  bar.Show(parent.window.hwnd(), 3);
  bar.SetExitHWND(target.hwnd());
  InputDriver input(anchor.window.hwnd());
  input.StepGap(40);
  input.MoveTo(150, 110).LeftDown().MoveTo(400, 140).MoveTo(760, 160).Pause(60).LeftUp();
  input.MoveTo(900, 900).Pause(100);
  ASSERT_TRUE(input.Run()) << input.error();
  PumpMessages(50);
  const RecordedMessage* m = parent.window.FindCommand(VoMoveTitleBar::kDragEnded);
  ASSERT_NE(m, nullptr) << parent.window.Dump();
  EXPECT_EQ((HWND)m->lParam, bar.GetHWND());
  DestroyWindow(bar.GetHWND());
}

}  // namespace VoApplicationTitleBarInput_test
