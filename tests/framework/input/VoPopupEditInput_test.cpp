// The balloon field's hover loop under the real pointer: the wait starts while the pointer is
// inside the field and the closing once it has left.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include "RecordingWindow.h"
#include "input/VoPopupEditX.h"

namespace VoPopupEditInput_test {

namespace {

char* Text(const char* s) { return const_cast<char*>(s); }

TEST(VoPopupEditX, HoverLoopStartsTheWaitInsideAndTheClosingWhenThePointerLeaves) {
  RecordingWindow parent(40, 40, 300, 200);
  VoPopupEditX edit(Text(""), 10, 10, 120, 22);
  edit.Show(parent.hwnd(), 7);
  HWND h = edit.GetHWND();
  POINT inside = {20, 10};
  ClientToScreen(h, &inside);
  POINT outside = {200, 150};
  ClientToScreen(parent.hwnd(), &outside);
  int visibleWhileInside = -1;
  // Dispatched by the loop itself: the pointer leaves while the loop runs.
  parent.SetHandler([&](HWND, UINT msg, WPARAM, LPARAM, LRESULT* result) {
    if (msg != WM_APP) return false;
    visibleWhileInside = edit.IsVisiblePopup();
    SetCursorPos(outside.x, outside.y);
    PostMessageA(h, WM_MOUSEMOVE, 0, 0);
    *result = 0;
    return true;
  });
  SetCursorPos(inside.x, inside.y);
  PostMessageA(h, WM_MOUSEMOVE, 0, 0);
  PostMessageA(parent.hwnd(), WM_APP, 0, 0);
  SendMessageA(h, WM_MOUSEMOVE, 0, MAKELPARAM(20, 10));
  EXPECT_EQ(visibleWhileInside, 1);
  EXPECT_EQ(edit.IsVisiblePopup(), 0);
  EXPECT_EQ(GetCapture(), nullptr);
  DestroyWindow(h);
}

}  // namespace

}  // namespace VoPopupEditInput_test
