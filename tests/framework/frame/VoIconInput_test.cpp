// The on/off icon and the check-in button under the real pointer: a click switches the icon on
// and tells the parent once, a click on an icon that is on does nothing, a press held past
// 1.5 s is no click; a click on the check-in button ticks its box, selects it and sends the
// parent one WM_COMMAND.
#include "base/VoCompat.h"
#include "frame/VoCheckInButton.h"
#include "frame/VoIcon.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>

namespace VoIconInput_test {

namespace {
char kTip[] = "自動更新";

void Drive(HWND target, const std::function<void(InputDriver&)>& steps) {
  InputDriver input(target);
  input.StepGap(40);
  steps(input);
  input.MoveTo(-40, 60).Pause(100);
  ASSERT_TRUE(input.Run()) << input.error();
  PumpMessages(30);
}
}  // namespace

TEST(VoOnOffIconInput, AClickSwitchesOnOnceAndAHeldPressIsNoClick) {
  SetCursorPos(0, 0);
  RecordingWindow parent(40, 40, 200, 100);
  parent.Record(WM_LBUTTONUP);
  VoOnOffIcon icon(kTip, 10, 10, 20, 20);
  icon.Show(parent.hwnd(), 0x10007);
  // Held for 1.8 s: no click.
  Drive(icon.GetHWND(), [](InputDriver& in) { in.MoveTo(10, 10).Pause(60).LeftDown().Pause(1800).LeftUp(); });
  EXPECT_EQ(0, icon.IsOn());
  EXPECT_EQ(0, parent.Count(WM_LBUTTONUP));
  Drive(icon.GetHWND(), [](InputDriver& in) { in.MoveTo(10, 10).Pause(60).LeftClick(10, 10); });
  EXPECT_EQ(1, icon.IsOn());
  ASSERT_EQ(1, parent.Count(WM_LBUTTONUP));
  EXPECT_EQ(0x0007u, parent.Find(WM_LBUTTONUP)->wParam);
  EXPECT_EQ((LPARAM)icon.GetHWND(), parent.Find(WM_LBUTTONUP)->lParam);
  // On already: a click changes nothing; only the owner switches it off.
  Drive(icon.GetHWND(), [](InputDriver& in) { in.MoveTo(11, 11).Pause(60).LeftClick(11, 11); });
  EXPECT_EQ(1, icon.IsOn());
  EXPECT_EQ(1, parent.Count(WM_LBUTTONUP));
  DestroyWindow(icon.GetHWND());
}

TEST(VoCheckInButtonInput, AClickTicksSelectsAndReportsOnce) {
  SetCursorPos(0, 0);
  RecordingWindow parent(40, 40, 300, 100);
  parent.Record(WM_COMMAND);
  VoCheckInButton button(const_cast<char*>("自動で取り込む"), 10, 10, 160, 26);
  button.Show(parent.hwnd(), 70);
  Drive(button.GetHWND(), [](InputDriver& in) { in.MoveTo(100, 13).Pause(60).LeftClick(100, 13); });
  EXPECT_EQ(1, button.GetValue());
  EXPECT_EQ(1, button.isSelect());
  EXPECT_EQ(1, parent.CountCommands(70));
  EXPECT_EQ(0, parent.CountCommands(71)) << "the box reports to the button only";
  Drive(button.GetHWND(), [](InputDriver& in) { in.MoveTo(120, 13).Pause(60).LeftClick(120, 13); });
  EXPECT_EQ(0, button.GetValue());
  EXPECT_EQ(0, button.isSelect());
  EXPECT_EQ(2, parent.CountCommands(70));
  DestroyWindow(button.GetHWND());
}

}  // namespace VoIconInput_test
