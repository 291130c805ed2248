// The state base under real mouse input: clicks toggle and report only strictly inside,
// parent before listener; hover tracking follows the cursor until it leaves.
#include "base/VoCompat.h"
#include "window/VoStateControl.h"
#include "HangGuard.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "StateControlTestSupport.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <atomic>
#include <thread>
#include <vector>

namespace VoStateControlInput_test {

using namespace statetest;

struct ClickCase {
  const char* id;
  POINT down;
  POINT up;
  int clicks;
  int expectSelect;
  int expectReports;  // to the parent, and the same number to the listener
};
// Test names show the row id instead of the bytes of the row.
inline void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.id; }

class VoStateControlInputClick : public testing::TestWithParam<ClickCase> {};

TEST_P(VoStateControlInputClick, TogglesAndReportsOnlyStrictlyInside) {
  const ClickCase& c = GetParam();
  ParkCursorOutside();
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

  HoverNudge nudge(ctrl.GetHWND());
  InputDriver input(ctrl.GetHWND());
  input.StepGap(60);
  for (int i = 0; i < c.clicks; ++i) {
    input.MoveTo(c.down.x, c.down.y).LeftDown().MoveTo(c.up.x, c.up.y).LeftUp();
  }
  // The hover loop runs until the cursor leaves: every script ends outside the control.
  input.MoveTo(250, 150);
  ASSERT_TRUE(input.Run()) << input.error();
  PumpMessages(50);

  EXPECT_EQ(ctrl.isSelect(), c.expectSelect);
  EXPECT_EQ(ctrl.isOnLbtDown(), 0);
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

INSTANTIATE_TEST_SUITE_P(Cases, VoStateControlInputClick,
                         testing::Values(ClickCase{"inside", {50, 20}, {60, 20}, 1, 1, 1},
                                         ClickCase{"twice_inside", {50, 20}, {60, 20}, 2, 0, 2},
                                         ClickCase{"release_on_left_edge", {50, 20}, {0, 20}, 1, 0, 0},
                                         ClickCase{"release_on_top_edge", {50, 20}, {50, 0}, 1, 0, 0},
                                         ClickCase{"release_outside", {50, 20}, {150, 20}, 1, 0, 0}),
                         [](const testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.id); });

TEST(VoStateControlInput, DisabledControlIgnoresPress) {
  ParkCursorOutside();
  RecordingWindow parent(40, 40, 300, 200);
  TestState ctrl(20, 20, 100, 40);
  ctrl.Show(parent.hwnd(), 5);
  ctrl.isEnable(0);
  HoverNudge nudge(ctrl.GetHWND());
  InputDriver input(ctrl.GetHWND());
  input.StepGap(60);
  input.LeftClick(50, 20).MoveTo(250, 150);
  ASSERT_TRUE(input.Run()) << input.error();
  PumpMessages(50);
  EXPECT_EQ(ctrl.isSelect(), 0);
  EXPECT_EQ(parent.Count(WM_COMMAND), 0);
  DestroyWindow(ctrl.GetHWND());
}

TEST(VoStateControlInput, HoverFollowsCursorAndEndsWhenItLeaves) {
  ParkCursorOutside();
  RecordingWindow parent(40, 40, 300, 200);
  TestState ctrl(20, 20, 100, 40);
  ctrl.Show(parent.hwnd(), 5);
  HoverNudge nudge(ctrl.GetHWND());
  InputDriver input(ctrl.GetHWND());
  input.StepGap(60);
  input.MoveTo(200, 150).MoveTo(10, 10).MoveTo(30, 20).MoveTo(100, 40).MoveTo(250, 150);
  ASSERT_TRUE(input.Run()) << input.error();
  PumpMessages(50);
  // Inside (bounds included: x = width, y = height) then outside.
  ASSERT_GE(ctrl.hoverLog.size(), 2u);
  EXPECT_EQ(ctrl.hoverLog.front(), 1);
  EXPECT_EQ(ctrl.hoverLog.back(), 0);
  EXPECT_EQ(ctrl.isMouseOver(), 0);
  EXPECT_NE(GetCapture(), ctrl.GetHWND());
  DestroyWindow(ctrl.GetHWND());
}

namespace {
// A window of another thread with a loop of its own: a move onto it goes to that thread even
// while a control of the test's thread holds the capture.
class ForeignWindow {
 public:
  explicit ForeignWindow(RECT screen) {
    thread_ = std::thread([this, screen] {
      HWND w = CreateWindowExA(WS_EX_TOPMOST, "STATIC", "", WS_POPUP | WS_VISIBLE, screen.left, screen.top,
                               screen.right - screen.left, screen.bottom - screen.top, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
      threadId_ = GetCurrentThreadId();
      hwnd_ = w;
      MSG msg;
      while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
      if (w) DestroyWindow(w);
    });
    while (!hwnd_) Sleep(5);
  }
  ~ForeignWindow() {
    PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
    thread_.join();
  }
  HWND hwnd() const { return hwnd_; }

 private:
  std::thread thread_;
  std::atomic<DWORD> threadId_{0};
  std::atomic<HWND> hwnd_{nullptr};
};
}  // namespace

TEST(VoStateControlInput, HoverEndsWhenThePointerGoesOntoAnotherThreadsWindow) {
  ParkCursorOutside();
  RecordingWindow parent(40, 40, 300, 200);
  TestState ctrl(20, 20, 100, 40);
  ctrl.Show(parent.hwnd(), 5);
  POINT corner = {150, 0};  // right of the control, in its client coordinates
  ClientToScreen(ctrl.GetHWND(), &corner);
  ForeignWindow other({corner.x, corner.y, corner.x + 100, corner.y + 100});
  ASSERT_NE(other.hwnd(), nullptr);
  HangGuard guard("hover loop left on another thread's window", 8000);
  InputDriver input(ctrl.GetHWND());
  input.StepGap(60);
  // No move reaches the control once the pointer rests on the other window.
  HWND foreign = other.hwnd();
  input.MoveTo(50, 20)
      .WaitUntil(
          [foreign] {
            SetForegroundWindow(foreign);
            return GetForegroundWindow() == foreign;
          },
          2000)
      .MoveTo(180, 30)
      .Pause(400);
  ASSERT_TRUE(input.Run()) << input.error();
  PumpMessages(300);
  guard.Disarm();
  EXPECT_FALSE(guard.fired());
  EXPECT_EQ(ctrl.isMouseOver(), 0);
  EXPECT_NE(GetCapture(), ctrl.GetHWND());
  DestroyWindow(ctrl.GetHWND());
}

}  // namespace VoStateControlInput_test
