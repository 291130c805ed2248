// The field with a pop-up under it, and the balloon field's hooks: the pop-up appears once,
// under the field and as wide as it; the balloon field gives its balloon a window and closes
// it when the focus leaves.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include "RecordingWindow.h"
#include "frame/VoPopupControl.h"
#include "frame/VoSetsumeiPopup.h"
#include "input/VoPopupEdit.h"
#include "input/VoPopupEditX.h"

namespace VoPopupEdit_test {

namespace {

char* Text(const char* s) { return const_cast<char*>(s); }

TEST(VoPopupEdit, ShowsItsPopupUnderTheFieldAtTheFirstFocusGainOnly) {
  RecordingWindow parent(40, 40, 300, 200);
  VoPopupEdit edit(Text(""), 10, 10, 120, 22);
  edit.Show(parent.hwnd(), 7);
  HWND h = edit.GetHWND();
  EXPECT_EQ(edit.GetPopup()->GetHWND(), nullptr);
  SendMessageA(h, WM_SETFOCUS, 0, 0);
  HWND popup = edit.GetPopup()->GetHWND();
  ASSERT_NE(popup, nullptr);
  RECT field, pop;
  GetWindowRect(h, &field);
  GetWindowRect(popup, &pop);
  EXPECT_EQ(pop.left, field.left);
  EXPECT_EQ(pop.top, field.bottom);
  EXPECT_EQ(pop.right - pop.left, 120);
  EXPECT_EQ(pop.bottom - pop.top, 50);
  SendMessageA(h, WM_SETFOCUS, 0, 0);
  EXPECT_EQ(edit.GetPopup()->GetHWND(), popup);
  DestroyWindow(h);
}

TEST(VoPopupEditX, BalloonGetsAWindowAndItsClosingStartsWhenTheFocusLeaves) {
  RecordingWindow parent(40, 40, 300, 200);
  VoNoBorderPopupEditX edit(Text(""), 10, 10, 120, 22);
  edit.Show(parent.hwnd(), 7);
  HWND h = edit.GetHWND();
  EXPECT_FALSE(GetWindowLongPtrA(h, GWL_STYLE) & WS_BORDER);
  ASSERT_NE(edit.GetSetsumeiPopup()->GetHWND(), nullptr);
  edit.BeginPopup(h);
  EXPECT_EQ(edit.IsVisiblePopup(), 1);
  SetFocus(h);
  SetFocus(parent.hwnd());
  EXPECT_EQ(edit.IsVisiblePopup(), 0);
  DestroyWindow(h);
}

TEST(VoPopupEditX, QuitRequestTakenByTheHoverLoopIsPostedAgain) {
  RecordingWindow parent(40, 40, 300, 200);
  VoPopupEditX edit(Text(""), 10, 10, 120, 22);
  edit.Show(parent.hwnd(), 7);
  HWND h = edit.GetHWND();
  PostQuitMessage(17);
  SendMessageA(h, WM_MOUSEMOVE, 0, MAKELPARAM(20, 10));
  EXPECT_EQ(GetCapture(), nullptr);
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 17u);
  DestroyWindow(h);
}

}  // namespace

}  // namespace VoPopupEdit_test
