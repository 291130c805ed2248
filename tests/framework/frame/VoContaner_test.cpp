// The plain container: commands and keys of its children reach its parent unchanged, and a
// click on its empty ground gives it the focus.
#include "base/VoCompat.h"
#include "frame/VoContaner.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>

namespace {
char kEmpty[] = "";
}

TEST(VoContaner, PassesCommandsAndKeysOnAndTakesTheFocusWhenClicked) {
  RecordingWindow parent(40, 40, 300, 200);
  VoContaner box(kEmpty, 10, 10, 100, 80);
  box.Show(parent.hwnd(), 5);
  char name[64] = "";
  GetClassNameA(box.GetHWND(), name, sizeof name);
  EXPECT_STREQ("vocontaner", name);
  SendMessageA(box.GetHWND(), WM_COMMAND, MAKEWPARAM(33, 2), 44);
  ASSERT_EQ(1, parent.CountCommands(33, 2));
  EXPECT_EQ(44, parent.FindCommand(33, 2)->lParam);
  SendMessageA(box.GetHWND(), WM_KEYDOWN, VK_TAB, 1234);
  const RecordedMessage* key = parent.Find(WM_KEYDOWN);
  ASSERT_NE(nullptr, key);
  EXPECT_EQ((WPARAM)VK_TAB, key->wParam);
  EXPECT_EQ(1234, key->lParam);
  SetFocus(parent.hwnd());
  SendMessageA(box.GetHWND(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  EXPECT_EQ(box.GetHWND(), GetFocus());
  DestroyWindow(box.GetHWND());
}
