// A modal dialog under the real mouse: while it lives, a click on its base window does not
// arrive; once it is gone, the base takes clicks again.
#include "base/VoCompat.h"
#include "frame/VoDialogControl.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>

namespace VoDialogControlInput_test {

namespace {
char kCaption[] = "モーダル";
}

TEST(VoDialogControlInput, TheBaseTakesNoClickWhileAModalDialogLives) {
  RecordingWindow base(40, 40, 300, 200);
  base.Record(WM_LBUTTONDOWN);
  {
    InputDriver input(base.hwnd());
    input.LeftClick(150, 100).Pause(50);
    ASSERT_TRUE(input.Run()) << input.error();
  }
  PumpMessages(30);
  ASSERT_EQ(1, base.Count(WM_LBUTTONDOWN)) << base.Dump();
  VoDialogControl dialog(kCaption, 420, 40, 300, 200, base.hwnd());
  dialog.ModalDialog(1);
  dialog.Show(base.hwnd(), 5);
  ASSERT_NE(nullptr, dialog.GetHWND());
  {
    InputDriver input(base.hwnd());
    input.LeftClick(150, 100).Pause(50);
    ASSERT_TRUE(input.Run()) << input.error();
  }
  PumpMessages(30);
  EXPECT_EQ(1, base.Count(WM_LBUTTONDOWN));
  DestroyWindow(dialog.GetHWND());
  {
    InputDriver input(base.hwnd());
    input.LeftClick(150, 100).Pause(50);
    ASSERT_TRUE(input.Run()) << input.error();
  }
  PumpMessages(30);
  EXPECT_TRUE(IsWindowEnabled(base.hwnd()));
  EXPECT_EQ(2, base.Count(WM_LBUTTONDOWN)) << base.Dump();
}

}  // namespace VoDialogControlInput_test
