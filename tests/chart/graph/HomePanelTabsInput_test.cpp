// The period tabs under the real mouse: a tab dragged off the strip takes its chart out into
// its dialog, which follows the pointer while the button stays down; the dialog's title bar
// dropped on the strip docks the chart again; every tab dragged out leaves the strip empty,
// and the close item of a dialog docks its chart and selects its tab.
#include "base/VoCompat.h"
#include "graph/HomePanel.h"
#include "frame/VoTabControlX.h"
#include "graph/GraphDialog.h"
#include "graph/GraphPanel.h"
#include "input/VoApplicationTitleBar.h"
#include "workspace/ChartApliElement.h"
#include "HangGuard.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "TestPaths.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace HomePanelTabsInput_test {

namespace {

const DWORD kGuardMs = 60000;

class TabsRig {
 public:
  TabsRig() : dir("tabsinput"), host(20, 20, kWidth, kHeight) {
    GetCursorPos(&savedCursor);
    SetCursorPos(0, 0);
    EXPECT_EQ(apli.SetDataRoot(dir.File("root").c_str()), 1);
    EXPECT_EQ(apli.OpenKabukaDb(), SQLITE_OK);
    EXPECT_EQ(apli.OpenScaleDb(), SQLITE_OK);
    apli.SetApliHWND(host.hwnd());
    home = new HomePanel(const_cast<char*>(""), 0, 0, kWidth, kHeight, &apli);
    home->Show(host.hwnd(), 1);
    MoveWindow(home->GetHWND(), 0, 0, kWidth, kHeight, TRUE);
    PumpMessages(50);
  }
  ~TabsRig() {
    if (GetCapture() != nullptr) ReleaseCapture();
    DestroyWindow(home->GetHWND());
    delete home;
    SetCursorPos(savedCursor.x, savedCursor.y);
    PumpMessages(20);
  }
  // The host's client point at the middle of the first tab the strip shows (hidden tabs leave
  // no gap, so the next tab moves there when one goes).
  POINT FirstTabPoint() { return ClientPointOf(home->GetTabControl()->GetFirstShowTab()->GetHWND(), 25, 12); }
  // The host's client point at (x, y) of a window's client area.
  POINT ClientPointOf(HWND window, int x, int y) {
    POINT p = {x, y};
    ClientToScreen(window, &p);
    ScreenToClient(host.hwnd(), &p);
    return p;
  }
  // The client point of reference at (x, y) of a window's client area.
  POINT PointIn(HWND reference, HWND window, int x, int y) {
    POINT p = {x, y};
    ClientToScreen(window, &p);
    ScreenToClient(reference, &p);
    return p;
  }
  HWND Dialog(int period) { return home->GetChartDialog(period)->GetHWND(); }
  HWND TitleBar(int period) { return home->GetChartDialog(period)->GetTitleBar()->GetHWND(); }

  static const int kWidth = 900;
  static const int kHeight = 520;
  POINT savedCursor;
  ScopedTempDir dir;
  RecordingWindow host;
  ChartApliElement apli;
  HomePanel* home;
};

}  // namespace

TEST(HomePanelTabsInput, ATabDraggedOutFloatsAndItsDialogDroppedOnTheStripDocks) {
  TabsRig rig;
  HangGuard guard("tab drag", kGuardMs);
  POINT tab = rig.FirstTabPoint();
  POINT away = {400, 300};
  {
    InputDriver input(rig.host.hwnd());
    input.StepGap(40);
    input.MoveTo(tab.x, tab.y).LeftDown().MoveTo(tab.x, tab.y + 4).MoveTo(tab.x, tab.y + 60);
    input.WaitUntil([&] { return IsWindowVisible(rig.Dialog(0)) != FALSE; });
    input.MoveTo(300, 250).MoveTo(away.x, away.y).LeftUp().MoveTo(away.x + 30, away.y + 30);
    ASSERT_TRUE(input.Run()) << input.error();
  }
  PumpMessages(100);
  EXPECT_EQ(rig.home->IsDocked(0), 0);
  EXPECT_TRUE(IsWindowVisible(rig.Dialog(0)));
  EXPECT_TRUE(rig.home->GetPeriodTab(0)->isHidden());
  EXPECT_EQ(rig.home->GetShownPeriod(), 1) << "the weekly chart is shown in the workspace";
  // The dialog followed the pointer: its title bar's grab point lies where the button rose.
  POINT grab = {20, 10};
  ClientToScreen(rig.TitleBar(0), &grab);
  POINT released = away;
  ClientToScreen(rig.host.hwnd(), &released);
  EXPECT_NEAR(grab.x, released.x, 2);
  EXPECT_NEAR(grab.y, released.y, 2);

  // Its title bar dragged back onto the strip. The driver raises the window it drives above
  // the others: a small window of its own, out of the way, so that the dialog stays on top of
  // the workspace; its client area gives the points.
  RecordingWindow reference(1000, 600, 40, 40);
  POINT bar = rig.PointIn(reference.hwnd(), rig.TitleBar(0), 120, 15);
  RECT strip;
  GetClientRect(rig.home->GetTabControl()->GetHWND(), &strip);
  POINT drop = rig.PointIn(reference.hwnd(), rig.home->GetTabControl()->GetHWND(), strip.right - 40, strip.bottom / 2);
  {
    InputDriver input(reference.hwnd());
    input.StepGap(40);
    input.MoveTo(bar.x, bar.y)
        .LeftDown()
        .MoveTo(bar.x + 10, bar.y + 5)
        .MoveTo((bar.x + drop.x) / 2, (bar.y + drop.y) / 2);
    input.MoveTo(drop.x, drop.y).Pause(100).LeftUp().Pause(50).MoveTo(drop.x - 300, drop.y + 300);
    ASSERT_TRUE(input.Run()) << input.error();
  }
  PumpMessages(100);
  EXPECT_EQ(rig.home->IsDocked(0), 1);
  EXPECT_FALSE(IsWindowVisible(rig.Dialog(0)));
  EXPECT_FALSE(rig.home->GetPeriodTab(0)->isHidden());
  EXPECT_EQ(rig.home->GetTabControl()->GetSelectTab(), rig.home->GetPeriodTab(0));
  EXPECT_EQ(rig.home->GetShownPeriod(), 0);
}

TEST(HomePanelTabsInput, AllFourOutThenTheCloseItemDocksItsChart) {
  TabsRig rig;
  HangGuard guard("tabs out", kGuardMs);
  for (int i = 0; i < 4; ++i) {
    POINT tab = rig.FirstTabPoint();
    POINT drop = {120 + 60 * i, 140 + 40 * i};
    InputDriver input(rig.host.hwnd());
    input.StepGap(40);
    input.MoveTo(tab.x, tab.y).LeftDown().MoveTo(tab.x, tab.y + 4).MoveTo(tab.x, tab.y + 60);
    input.WaitUntil([&rig, i] { return IsWindowVisible(rig.Dialog(i)) != FALSE; });
    input.MoveTo(drop.x, drop.y).LeftUp().MoveTo(drop.x + 20, drop.y + 20);
    ASSERT_TRUE(input.Run()) << i << ": " << input.error();
    PumpMessages(50);
    ASSERT_EQ(rig.home->IsDocked(i), 0) << i;
  }
  EXPECT_EQ(rig.home->GetTabControl()->GetFirstShowTab(), nullptr) << "the strip is empty";
  EXPECT_EQ(rig.home->GetShownPeriod(), -1);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(IsWindowVisible(rig.Dialog(i))) << i;

  // The close item at the right end of the yearly dialog's title bar (the last one out is on
  // top), driven from a small window out of the way.
  RecordingWindow reference(1000, 600, 40, 40);
  RECT bar;
  GetClientRect(rig.TitleBar(3), &bar);
  POINT close = rig.PointIn(reference.hwnd(), rig.TitleBar(3), bar.right - 20, bar.bottom / 2);
  {
    InputDriver input(reference.hwnd());
    input.StepGap(40);
    input.MoveTo(close.x - 5, close.y)
        .MoveTo(close.x, close.y)
        .LeftDown()
        .LeftUp()
        .Pause(50)
        .MoveTo(close.x - 400, 300);
    ASSERT_TRUE(input.Run()) << input.error();
  }
  PumpMessages(100);
  EXPECT_EQ(rig.home->IsDocked(3), 1);
  EXPECT_FALSE(IsWindowVisible(rig.Dialog(3)));
  EXPECT_EQ(rig.home->GetTabControl()->GetSelectTab(), rig.home->GetPeriodTab(3));
  EXPECT_EQ(rig.home->GetShownPeriod(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(IsWindowVisible(rig.Dialog(i))) << i;
}

}  // namespace HomePanelTabsInput_test
