// Icon buttons clicked under the real pointer: the toggle switch decides the selection, and a
// disabled button still reports its click.
#include "base/VoCompat.h"
#include <gtest/gtest.h>
#include "RecordingWindow.h"
#include "input/VoIconButtonX.h"

namespace VoIconButtonXClickInput_test {

namespace {
char kEmpty[] = "";

// Moves the real cursor onto client point (10, 10) before the press and release, since the button
// is judged under the real pointer.
void ClickInside(HWND hwnd) {
  POINT pt = {10, 10};
  ClientToScreen(hwnd, &pt);
  SetCursorPos(pt.x, pt.y);
  SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  SendMessageA(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
}

TEST(VoIconButtonX, ToggleSwitchDecidesTheSelection) {
  struct Case {
    const char* id;
    int toggle;
    int enabled;
    int selectAfterOne, selectAfterTwo;
    int updateAfterOne;
  };
  // Only the toggle case selects, on the first click, and clears again on the second. IsUpdate is
  // set only after that first toggle click. Every case, the disabled one too, reports both clicks
  // to the parent with id 21.
  const Case cases[] = {
      {"plain", 0, 1, 0, 0, 0},
      {"toggle", 1, 1, 1, 0, 1},
      {"disabled-still-reports", 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    RecordingWindow parent(40, 40, 200, 100);
    parent.Record(WM_COMMAND);
    VoIconButtonX button(kEmpty, 10, 10, 42, 42);
    button.SetSelectSwitch(c.toggle);
    button.Show(parent.hwnd(), 21);
    button.isEnable(c.enabled);
    HWND hwnd = button.GetHWND();
    ClickInside(hwnd);
    EXPECT_EQ(button.isSelect(), c.selectAfterOne);
    EXPECT_EQ(button.IsUpdate(), c.updateAfterOne);
    ClickInside(hwnd);
    EXPECT_EQ(button.isSelect(), c.selectAfterTwo);
    EXPECT_EQ(button.IsUpdate(), 0);
    EXPECT_EQ(parent.CountCommands(21), 2) << parent.Dump();
    DestroyWindow(hwnd);
  }
  // Leaves the pointer in the screen corner, away from where the buttons stood.
  SetCursorPos(0, 0);
}

}  // namespace

}  // namespace VoIconButtonXClickInput_test
