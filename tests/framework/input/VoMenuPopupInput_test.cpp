// The pop-up menu's own tracking loop under the real mouse: the lit row follows the pointer
// (bounds included), a click reports the row under it, also after a single move, leaving ends the loop without a
// report, and a quit request the loop takes reaches the program's own loop afterwards. Every run sits under a hang
// guard: a loop that never ends fails its test instead of stopping the suite.
#include "base/VoCompat.h"
#include <gtest/gtest.h>
#include <vector>
#include "HangGuard.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "input/VoMenuPopup.h"
#include "window/VoCommands.h"

namespace VoMenuPopupInput_test {

namespace {
char kEmpty[] = "";

class WindowStandIn : public VoControl {
 public:
  explicit WindowStandIn(HWND hwnd) : VoControl(kEmpty, 0, 0, 0, 0) { hWnd = hwnd; }
  void Show(HWND, int) override {}
};

// Logs the row each repaint lights: the loop repaints only when the row under the pointer
// changes, so the log is the path of the pointer through the rows.
class LoggedMenu : public VoMenuPopup {
 public:
  LoggedMenu() : VoMenuPopup(kEmpty, 300, 300, 120, 100) {}
  void Draw() override {
    if (rows.empty() || rows.back() != GetMovingRow()) rows.push_back(GetMovingRow());
    VoMenuPopup::Draw();
  }
  using VoMenuPopup::Draw;
  std::vector<int> rows;
};

// A menu of five rows of 25 pixels in a window 100 high: the fifth row does not fit.
struct MenuFixture {
  MenuFixture() : owner(20, 20, 200, 100), listenerWindow(600, 20, 100, 60), listener(listenerWindow.hwnd()) {
    SetCursorPos(0, 0);
    listenerWindow.Record(WM_COMMAND);
    char rows[][8] = {"切取り", "コピー", "貼付け", "削除", "全選択"};
    for (auto& r : rows) menu.GetMenuSl()->CreateStringElm(r);
    menu.SetListener(&listener);
    menu.Show(owner.hwnd(), 9);
    menu.rows.clear();
  }
  ~MenuFixture() {
    if (menu.GetHWND()) DestroyWindow(menu.GetHWND());
  }
  // Read from the driver thread: the capture is kept by the window server.
  bool Tracking() { return ThreadInputState(uiThread).hwndCapture == menu.GetHWND(); }
  RecordingWindow owner;
  RecordingWindow listenerWindow;
  WindowStandIn listener;
  LoggedMenu menu;
  DWORD uiThread = GetCurrentThreadId();
};

const DWORD kGuardMs = 20000;
const DWORD kWaitMs = 3000;

TEST(VoMenuPopupInput, LitRowFollowsThePointerAndAClickReportsIt) {
  MenuFixture f;
  HangGuard guard("menu tracking loop", kGuardMs);
  InputDriver input(f.menu.GetHWND());
  input.StepGap(60);
  input.MoveTo(60, 10).MoveTo(60, 12).WaitUntil([&] { return f.Tracking(); }, kWaitMs);
  input.MoveTo(60, 60).MoveTo(60, 35).LeftDown().LeftUp();
  input.WaitUntil([&] { return !f.Tracking(); }, kWaitMs).MoveTo(-200, 150);
  ASSERT_TRUE(input.Run()) << input.error();
  PumpUntil([&] { return f.listenerWindow.CountCommands(vo_cmd::kMenuChosen) > 0; }, kWaitMs);
  guard.Disarm();
  ASSERT_FALSE(guard.fired());

  EXPECT_EQ(f.menu.rows, (std::vector<int>{2, 1}));
  EXPECT_EQ(f.listenerWindow.CountCommands(vo_cmd::kMenuChosen), 1) << f.listenerWindow.Dump();
  const RecordedMessage* cmd = f.listenerWindow.FindCommand(vo_cmd::kMenuChosen);
  ASSERT_NE(cmd, nullptr);
  EXPECT_EQ(cmd->lParam, (LPARAM)f.menu.GetHWND());
  EXPECT_STREQ(f.menu.GetSelStr(), "コピー");
  // The menu does not hide itself after a click: the listener decides.
  EXPECT_TRUE(IsWindowVisible(f.menu.GetHWND()));
  EXPECT_EQ(GetCapture(), nullptr);
}

// A quick hand: one move onto a row and the click. The move that starts the loop lights its row,
// so the click reports that row, not the one lit before.
TEST(VoMenuPopupInput, AClickAfterASingleMoveReportsTheRowUnderIt) {
  MenuFixture f;
  HangGuard guard("menu tracking loop", kGuardMs);
  InputDriver input(f.menu.GetHWND());
  input.StepGap(60);
  input.MoveTo(60, 60).LeftDown().LeftUp();
  input.WaitUntil([&] { return !f.Tracking(); }, kWaitMs).MoveTo(-200, 150);
  ASSERT_TRUE(input.Run()) << input.error();
  PumpUntil([&] { return f.listenerWindow.CountCommands(vo_cmd::kMenuChosen) > 0; }, kWaitMs);
  guard.Disarm();
  ASSERT_FALSE(guard.fired());

  EXPECT_EQ(f.menu.rows, (std::vector<int>{2}));
  EXPECT_EQ(f.listenerWindow.CountCommands(vo_cmd::kMenuChosen), 1) << f.listenerWindow.Dump();
  EXPECT_STREQ(f.menu.GetSelStr(), "貼付け");
}

TEST(VoMenuPopupInput, LeavingEndsTheLoopWithoutAReport) {
  MenuFixture f;
  HangGuard guard("menu tracking loop", kGuardMs);
  InputDriver input(f.menu.GetHWND());
  input.StepGap(60);
  input.MoveTo(60, 10).MoveTo(60, 12).WaitUntil([&] { return f.Tracking(); }, kWaitMs);
  // The right and bottom edges still belong to the menu: row 3 at x = width, then the pointer
  // on the bottom edge counts as row 4, which does not fit and is never lit.
  input.MoveTo(120, 80).MoveTo(120, 100).WaitUntil([&] { return f.Tracking(); }, kWaitMs);
  input.MoveTo(121, 100).WaitUntil([&] { return !f.Tracking(); }, kWaitMs).MoveTo(-200, 150);
  ASSERT_TRUE(input.Run()) << input.error();
  PumpMessages(100);
  guard.Disarm();
  ASSERT_FALSE(guard.fired());

  EXPECT_EQ(f.menu.rows, (std::vector<int>{3, 4}));
  EXPECT_STREQ(f.menu.GetSelStr(), "削除");
  EXPECT_EQ(f.listenerWindow.Count(WM_COMMAND), 0) << f.listenerWindow.Dump();
  EXPECT_TRUE(IsWindowVisible(f.menu.GetHWND()));
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST(VoMenuPopupInput, QuitTakenByTheLoopIsPostedAgain) {
  MenuFixture f;
  HangGuard guard("menu tracking loop", kGuardMs);
  const int kQuitCode = 4321;
  InputDriver input(f.menu.GetHWND());
  input.StepGap(60);
  input.MoveTo(60, 10).MoveTo(60, 35).WaitUntil([&] { return f.Tracking(); }, kWaitMs);
  input.WaitUntil([&] { return PostThreadMessageA(f.uiThread, WM_QUIT, kQuitCode, 0) != FALSE; }, kWaitMs);
  input.WaitUntil([&] { return !f.Tracking(); }, kWaitMs).MoveTo(-200, 150);
  ASSERT_TRUE(input.Run()) << input.error();
  guard.Disarm();
  ASSERT_FALSE(guard.fired());

  int code = 0;
  ASSERT_TRUE(TakeQuitMessage(&code));
  EXPECT_EQ(code, kQuitCode);
  EXPECT_EQ(f.listenerWindow.Count(WM_COMMAND), 0);
  EXPECT_EQ(GetCapture(), nullptr);
}
}  // namespace

}  // namespace VoMenuPopupInput_test
