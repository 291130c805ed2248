// The password button under the real pointer: the edit shows its text only while the button is
// held down, also when the pointer leaves the button before the release.
#include "base/VoCompat.h"
#include "input/VoEdit.h"
#include "input/VoEditIconButtons.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include <atomic>
#include <gtest/gtest.h>

TEST(VoPassWordButtonInput, TheTextShowsOnlyWhileTheButtonIsHeld) {
  SetCursorPos(0, 0);
  RecordingWindow parent(40, 40, 300, 100);
  VoEdit edit(const_cast<char*>("secret"), 10, 10, 120, 20);
  edit.Show(parent.hwnd(), 3);
  VoPassWordButton button(const_cast<char*>(""), 140, 10, 20, 20);
  button.SetEdit(&edit);
  button.Show(parent.hwnd(), 4);
  std::atomic<int> whileHeld(-1);
  HWND editWindow = edit.GetHWND();
  InputDriver input(button.GetHWND());
  input.StepGap(40);
  input.MoveTo(10, 10).Pause(60).LeftDown().Pause(150);
  input.WaitUntil([&] {
    whileHeld = (int)SendMessageA(editWindow, EM_GETPASSWORDCHAR, 0, 0);
    return true;
  });
  // Let go away from the button: the text hides all the same.
  input.MoveTo(80, 60).Pause(60).LeftUp().Pause(60);
  ASSERT_TRUE(input.Run()) << input.error();
  PumpMessages(30);
  EXPECT_EQ(0, whileHeld.load());
  EXPECT_EQ('*', SendMessageA(editWindow, EM_GETPASSWORDCHAR, 0, 0));
  DestroyWindow(button.GetHWND());
  DestroyWindow(edit.GetHWND());
}
