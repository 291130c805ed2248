// The tab control with pages under the real mouse: a click on a tab chooses it and reports it,
// a press on a tab released off the control still chooses that tab, and a held scroll button
// shifts the row step after step.
#include "base/VoCompat.h"
#include "frame/VoTabControl.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "TabTestSupport.h"
#include <gtest/gtest.h>

namespace VoTabControlInput_test {

namespace {
using tabtest::ChildRect;
char kEmpty[] = "";
const int kControlId = 62;
}  // namespace

TEST(VoTabControlInput, ClickChoosesATabAndAReleaseOffTheControlStillCounts) {
  SetCursorPos(0, 0);
  RecordingWindow parent(40, 40, 600, 300);
  VoTabControl control(kEmpty, 10, 10, 500, 200);
  control.Show(parent.hwnd(), kControlId);
  VoTab* third = control.GetList()->GetIndexTab(3);
  VoTab* second = control.GetList()->GetIndexTab(2);

  InputDriver click(control.GetHWND());
  click.LeftClick(200, 10).MoveTo(250, 150);
  ASSERT_TRUE(click.Run()) << click.error();
  PumpMessages(50);
  EXPECT_EQ(third, control.GetSelectTab());
  ASSERT_EQ(1, parent.CountCommands(kVoTabChosen)) << parent.Dump();
  EXPECT_EQ((LPARAM)third->GetHWND(), parent.FindCommand(kVoTabChosen)->lParam);
  EXPECT_EQ("159,0",
            std::to_string(ChildRect(third->GetHWND()).left) + "," + std::to_string(ChildRect(third->GetHWND()).top));

  parent.Clear();
  InputDriver off(control.GetHWND());
  off.MoveTo(120, 10).LeftDown().MoveTo(120, 260).LeftUp().MoveTo(250, 150);
  ASSERT_TRUE(off.Run()) << off.error();
  PumpMessages(50);
  EXPECT_EQ(second, control.GetSelectTab());
  EXPECT_EQ(1, parent.CountCommands(kVoTabChosen));
  EXPECT_EQ(nullptr, GetCapture());
  DestroyWindow(control.GetHWND());
}

TEST(VoTabControlInput, HeldRightButtonShiftsTheRowStepAfterStep) {
  SetCursorPos(0, 0);
  RecordingWindow parent(40, 40, 600, 300);
  VoTabControl control(kEmpty, 10, 10, 300, 200);
  control.Show(parent.hwnd(), kControlId);
  InputDriver hold(control.GetHWND());
  // The right button at (283, 0), 17 x 17.
  hold.MoveTo(291, 8).LeftDown().Pause(600).LeftUp().MoveTo(150, 150);
  ASSERT_TRUE(hold.Run()) << hold.error();
  PumpMessages(50);
  // At once, then 150 and 140 ms apart: at least three steps of 10, and never past the limit.
  EXPECT_LE(control.GetTabStartLeft(), -30);
  EXPECT_GE(control.GetTabStartLeft(), -320);
  EXPECT_EQ(0, control.GetTabStartLeft() % 10);
  DestroyWindow(control.GetHWND());
}

}  // namespace VoTabControlInput_test
