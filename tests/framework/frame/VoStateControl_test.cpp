// The state base with real windows and real input: clicks toggle and report only strictly
// inside, hover tracking follows the cursor, the erase colour follows the state, and the
// hover loop neither swallows a quit request nor touches a destroyed window.
#include "VoCompat.h"
#include "VoStateControl.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <vector>

namespace {
char kEmpty[] = "";

// Test control that creates a real child window under its own class name and logs, in call order,
// every hover value the base hands to isMouseOver before passing it on.
class TestState : public VoStateControl {
 public:
  TestState(int x, int y, int w, int h) : VoStateControl(kEmpty, x, y, w, h) {}
  // The id is stored as the menu handle, so the control's WM_COMMAND reports carry it as wParam;
  // the click test shows 77 here and expects 77 in every report.
  void Show(HWND parent, int id) override {
    hMenu = (HMENU)(INT_PTR)id;
    hWnd = CreateVoControlWindow("voteststatecontrol", "", WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                                 hMenu, GetModuleHandleA(nullptr), nullptr);
  }
  // The value is logged first and then forwarded, so the base keeps its hover state and hoverLog
  // shows the order of the calls.
  void isMouseOver(int v) override {
    hoverLog.push_back(v);
    VoStateControl::isMouseOver(v);
  }
  using VoStateControl::isMouseOver;
  std::vector<int> hoverLog;
};

// A control object standing for an existing window (the listener).
class WindowStandIn : public VoControl {
 public:
  // Wraps a window the test already owns, so it can be given to SetListener; Show does nothing
  // because the window exists already.
  explicit WindowStandIn(HWND hwnd) : VoControl(kEmpty, 0, 0, 0, 0) { hWnd = hwnd; }
  void Show(HWND, int) override {}
};

// One WM_COMMAND as seen by the window that received it.
struct Delivery {
  HWND to;
  WPARAM wParam;
  LPARAM lParam;
};

// Parent and listener both append to one shared vector, so the log keeps the order of deliveries
// across the two windows.
void LogCommands(RecordingWindow& w, std::vector<Delivery>* log) {
  w.SetHandler([log](HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, LRESULT*) {
    if (msg == WM_COMMAND) log->push_back({hwnd, wp, lp});
    return false;
  });
}
}  // namespace

// down and up are client points of the control; each press and release pair is repeated clicks
// times.
struct ClickCase {
  const char* id;
  POINT down;
  POINT up;
  int clicks;
  int expectSelect;
  int expectReports;  // to the parent, and the same number to the listener
};

class VoStateControlClick : public testing::TestWithParam<ClickCase> {};

// The control is 100 by 40 at (20, 20) in the parent; every case presses at (50, 20) and differs
// only in where it releases and how often.
TEST_P(VoStateControlClick, TogglesAndReportsOnlyStrictlyInside) {
  const ClickCase& c = GetParam();
  RecordingWindow parent(40, 40, 300, 200);
  RecordingWindow listenerWindow(400, 40, 100, 100);
  std::vector<Delivery> log;
  LogCommands(parent, &log);
  LogCommands(listenerWindow, &log);
  WindowStandIn listener(listenerWindow.hwnd());

  TestState ctrl(20, 20, 100, 40);
  ctrl.SetListener(&listener);
  ctrl.Show(parent.hwnd(), 77);
  ASSERT_NE(ctrl.GetHWND(), nullptr);

  // The script's coordinates are client coordinates of the control's window.
  InputDriver input(ctrl.GetHWND());
  for (int i = 0; i < c.clicks; ++i) {
    input.MoveTo(c.down.x, c.down.y).LeftDown().MoveTo(c.up.x, c.up.y).LeftUp();
  }
  // The hover loop runs until the cursor leaves: every script ends outside the control.
  input.MoveTo(250, 150);
  ASSERT_TRUE(input.Run()) << input.error();
  // Lets notifications still queued after the script arrive before the checks.
  PumpMessages(50);

  // Each accepted click flips the selection: one click gives 1, two clicks give 0 again.
  EXPECT_EQ(ctrl.isSelect(), c.expectSelect);
  // The pressed flag is cleared after every release, wherever the release happens.
  EXPECT_EQ(ctrl.isOnLbtDown(), 0);
  // Every report goes to two windows, so two reports make four log entries.
  ASSERT_EQ((int)log.size(), 2 * c.expectReports);
  for (int i = 0; i < c.expectReports; ++i) {
    // Parent first, then the listener, with the same wParam and lParam.
    EXPECT_EQ(log[2 * i].to, parent.hwnd());
    EXPECT_EQ(log[2 * i + 1].to, listenerWindow.hwnd());
    for (int k = 0; k < 2; ++k) {
      EXPECT_EQ(log[2 * i + k].wParam, (WPARAM)77);
      EXPECT_EQ(log[2 * i + k].lParam, (LPARAM)ctrl.GetHWND());
    }
  }
  DestroyWindow(ctrl.GetHWND());
}

// A release at x = 0 or y = 0 counts as outside just like x = 150 past the width of 100: no toggle
// and no report.
INSTANTIATE_TEST_SUITE_P(
    Cases, VoStateControlClick,
    testing::Values(ClickCase{"inside", {50, 20}, {60, 20}, 1, 1, 1},
                    ClickCase{"twice_inside", {50, 20}, {60, 20}, 2, 0, 2},
                    ClickCase{"release_on_left_edge", {50, 20}, {0, 20}, 1, 0, 0},
                    ClickCase{"release_on_top_edge", {50, 20}, {50, 0}, 1, 0, 0},
                    ClickCase{"release_outside", {50, 20}, {150, 20}, 1, 0, 0}),
    [](const testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.id); });

TEST(VoStateControl, DisabledControlIgnoresPress) {
  RecordingWindow parent(40, 40, 300, 200);
  TestState ctrl(20, 20, 100, 40);
  ctrl.Show(parent.hwnd(), 5);
  // Disabled after Show, so the window already exists when the press arrives.
  ctrl.isEnable(0);
  InputDriver input(ctrl.GetHWND());
  input.LeftClick(50, 20).MoveTo(250, 150);
  ASSERT_TRUE(input.Run()) << input.error();
  PumpMessages(50);
  EXPECT_EQ(ctrl.isSelect(), 0);
  EXPECT_EQ(parent.Count(WM_COMMAND), 0);
  DestroyWindow(ctrl.GetHWND());
}

TEST(VoStateControl, HoverFollowsCursorAndEndsWhenItLeaves) {
  RecordingWindow parent(40, 40, 300, 200);
  TestState ctrl(20, 20, 100, 40);
  ctrl.Show(parent.hwnd(), 5);
  InputDriver input(ctrl.GetHWND());
  // Starts outside, enters at (10, 10), stays in at (30, 20) and at (100, 40), which is exactly
  // width and height, then leaves at (250, 150).
  input.MoveTo(200, 150).MoveTo(10, 10).MoveTo(30, 20).MoveTo(100, 40).MoveTo(250, 150);
  ASSERT_TRUE(input.Run()) << input.error();
  PumpMessages(50);
  // Inside (bounds included: x = width, y = height) then outside.
  ASSERT_GE(ctrl.hoverLog.size(), 2u);
  EXPECT_EQ(ctrl.hoverLog.front(), 1);
  EXPECT_EQ(ctrl.hoverLog.back(), 0);
  EXPECT_EQ(ctrl.isMouseOver(), 0);
  // Once hover ends the control no longer holds the mouse capture.
  EXPECT_NE(GetCapture(), ctrl.GetHWND());
  DestroyWindow(ctrl.GetHWND());
}

// SendMessageA runs the hover loop on this thread and returns only when the loop ends.
TEST(VoStateControl, HoverLoopPassesQuitOnAndStopsForDestroyedWindow) {
  RecordingWindow parent(40, 40, 300, 200);
  {
    TestState ctrl(20, 20, 100, 40);
    ctrl.Show(parent.hwnd(), 5);
    // Posted before the move, so the quit request is already queued when the hover loop starts
    // pumping.
    PostQuitMessage(3);
    SendMessageA(ctrl.GetHWND(), WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
    MSG msg;
    // The loop must leave WM_QUIT in the queue, with its exit code 3 intact.
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, (WPARAM)3);
    DestroyWindow(ctrl.GetHWND());
  }
  {
    TestState ctrl(20, 20, 100, 40);
    ctrl.Show(parent.hwnd(), 6);
    HWND hwnd = ctrl.GetHWND();
    // WM_CLOSE reaches the default procedure, which destroys the window inside the loop.
    PostMessageA(hwnd, WM_CLOSE, 0, 0);
    // The window is destroyed while the loop is running, so the loop has to stop instead of going
    // on with a dead handle.
    SendMessageA(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_NE(GetCapture(), hwnd);
  }
}

// One set of state flags and the erase colour expected for it.
struct EraseCase {
  const char* id;
  int enable, pressed, selected, hover;
  COLORREF expect;
};

class VoStateControlErase : public testing::TestWithParam<EraseCase> {};

TEST_P(VoStateControlErase, ErasesInTheColourOfTheFirstHoldingState) {
  const EraseCase& c = GetParam();
  RecordingWindow parent(40, 40, 300, 200);
  // 60 by 30, so the sampled point (30, 15) is the centre.
  TestState ctrl(20, 20, 60, 30);
  Colorable* bg = ctrl.GetBackGroundC();
  // Each state gets its own grey, so the sampled pixel shows which state's colour was used.
  bg->SetDefCr(RGB(10, 10, 10));
  bg->SetOverCr(RGB(20, 20, 20));
  bg->SetSelectCr(RGB(30, 30, 30));
  bg->SetOnLbtDownCr(RGB(40, 40, 40));
  bg->SetEnableCr(RGB(50, 50, 50));
  ctrl.Show(parent.hwnd(), 5);
  ctrl.isEnable(c.enable);
  ctrl.isOnLbtDown(c.pressed);
  ctrl.isSelect(c.selected);
  // The qualified call skips the override, so nothing is added to hoverLog here.
  ctrl.VoStateControl::isMouseOver(c.hover);
  // RDW_ERASENOW makes the background erase happen before this call returns, so the pixels are
  // ready to read.
  RedrawWindow(ctrl.GetHWND(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW | RDW_UPDATENOW);
  PixelImage img = ReadWindow(ctrl.GetHWND());
  ASSERT_FALSE(img.empty());
  EXPECT_TRUE(SameColour(c.expect, img.At(30, 15)));
  // The class keeps its own background: nothing is installed into it.
  EXPECT_EQ(GetClassLongPtrA(ctrl.GetHWND(), GCLP_HBRBACKGROUND), (LONG_PTR)(COLOR_WINDOW + 1));
  DestroyWindow(ctrl.GetHWND());
}

// Each case adds one state on top of the one before, and the colour of the highest state wins:
// disabled_over_all sets every flag and still gives 50.
INSTANTIATE_TEST_SUITE_P(Cases, VoStateControlErase,
                         testing::Values(EraseCase{"normal", 1, 0, 0, 0, RGB(10, 10, 10)},
                                         EraseCase{"hover", 1, 0, 0, 1, RGB(20, 20, 20)},
                                         EraseCase{"selected_over_hover", 1, 0, 1, 1, RGB(30, 30, 30)},
                                         EraseCase{"pressed_over_selected", 1, 1, 1, 1, RGB(40, 40, 40)},
                                         EraseCase{"disabled_over_all", 0, 1, 1, 1, RGB(50, 50, 50)}),
                         [](const testing::TestParamInfo<EraseCase>& info) { return std::string(info.param.id); });

TEST(VoStateControl, InitialSelectionAndUpdate) {
  // No window is needed: only the stored values are checked.
  TestState ctrl(0, 0, 10, 10);
  ctrl.SetInitSelect(1);
  EXPECT_EQ(ctrl.isSelect(), 1);
  EXPECT_EQ(ctrl.GetInitSelect(), 1);
  ctrl.isSelect(0);
  // Changing the current selection leaves the initial value at 1, so the two are kept apart.
  EXPECT_NE(ctrl.isSelect(), ctrl.GetInitSelect());
}
