// The close item under the real pointer: a click is reported only when the release is inside it.
#include "base/VoCompat.h"
#include <gtest/gtest.h>
#include "RecordingWindow.h"
#include "input/VoDrawIconItem.h"

namespace VoDrawIconItemInput_test {

namespace {
char kEmpty[] = "";

TEST(VoDrawIconItem, CloseItemSendsOnlyForAReleaseInside) {
  struct Case {
    const char* id;
    POINT release;  // client point of the cursor at the release
    int commands;
  };
  const Case cases[] = {
      {"inside", {10, 10}, 1},
      {"outside", {60, 10}, 0},
      {"on-edge", {0, 10}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    RecordingWindow parent(60, 60, 200, 100);
    parent.Record(WM_COMMAND);
    VoCloseWindowItem item(kEmpty, 20, 20, 30, 20);
    item.Show(parent.hwnd(), 44);
    HWND hwnd = item.GetHWND();
    ASSERT_NE(hwnd, nullptr);
    SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    POINT pt = c.release;
    ClientToScreen(hwnd, &pt);
    SetCursorPos(pt.x, pt.y);
    SendMessageA(hwnd, WM_LBUTTONUP, 0, 0);
    EXPECT_EQ(parent.CountCommands(44), c.commands) << parent.Dump();
    EXPECT_EQ(item.IsPressed(), 0);
    EXPECT_EQ(item.isMouseOver(), 0);
    EXPECT_NE(GetCapture(), hwnd);
    DestroyWindow(hwnd);
  }
  SetCursorPos(0, 0);
}

}  // namespace

}  // namespace VoDrawIconItemInput_test
