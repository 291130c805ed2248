// Title-bar drags under the real mouse: the parent follows the cursor with the grabbed point
// kept, and a release over the exit window reports the end of the drag there.
#include "base/VoCompat.h"
#include "frame/VoTitleBar.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>

namespace {
char kEmpty[] = "";

// Script points are client points of a tiny window at the screen origin: screen coordinates
// that do not move while the dragged window does.
struct ScreenAnchor {
  RecordingWindow window{0, 0, 4, 4, WS_POPUP | WS_VISIBLE};
};

RECT WindowRect(HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  return r;
}
}  // namespace

TEST(VoMoveTitleBarInput, DragMovesTheParentWithTheGrabbedPointUnderTheCursor) {
  SetCursorPos(700, 700);
  ScreenAnchor anchor;
  RecordingWindow parent(200, 200, 400, 200, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
  VoMoveTitleBar bar(kEmpty, 0, 0, 400, 25);
  bar.Show(parent.hwnd(), 5);
  InputDriver input(anchor.window.hwnd());
  input.StepGap(40);
  // Grab at bar point (50, 10), drag by (+40, +30) in two steps, release, leave the bar.
  input.MoveTo(250, 210).LeftDown().MoveTo(270, 225).MoveTo(290, 240).Pause(60).LeftUp();
  input.MoveTo(700, 700).Pause(100);
  ASSERT_TRUE(input.Run()) << input.error();
  PumpMessages(50);
  EXPECT_EQ(bar.GetClickptLeftIndent(), 50);
  EXPECT_EQ(bar.GetClickptTopIndent(), 10);
  RECT r = WindowRect(parent.hwnd());
  EXPECT_EQ(r.left, 240);
  EXPECT_EQ(r.top, 230);
  // The parent keeps its client size.
  EXPECT_EQ(r.right - r.left, 400);
  EXPECT_EQ(r.bottom - r.top, 200);
  EXPECT_EQ(parent.FindCommand(VoMoveTitleBar::kDragEnded), nullptr) << parent.Dump();
  // The loop ended when the pointer left the bar.
  EXPECT_NE(GetCapture(), bar.GetHWND());
  DestroyWindow(bar.GetHWND());
}

TEST(VoMoveTitleBarInput, ReleaseOverTheExitWindowReportsTheDragEnd) {
  SetCursorPos(700, 700);
  ScreenAnchor anchor;
  RecordingWindow parent(200, 200, 300, 100, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
  RecordingWindow target(600, 200, 100, 100, WS_POPUP | WS_VISIBLE);
  VoMoveTitleBar bar(kEmpty, 0, 0, 300, 25);
  bar.Show(parent.hwnd(), 5);
  bar.SetExitHWND(target.hwnd());
  InputDriver input(anchor.window.hwnd());
  input.StepGap(40);
  input.MoveTo(210, 210).LeftDown().MoveTo(400, 230).MoveTo(650, 250).Pause(60).LeftUp();
  input.MoveTo(700, 700).Pause(100);
  ASSERT_TRUE(input.Run()) << input.error();
  PumpMessages(50);
  const RecordedMessage* m = parent.FindCommand(VoMoveTitleBar::kDragEnded);
  ASSERT_NE(m, nullptr) << parent.Dump();
  EXPECT_EQ((HWND)m->lParam, bar.GetHWND());
  EXPECT_EQ(parent.CountCommands(VoMoveTitleBar::kDragEnded), 1);
  RECT r = WindowRect(parent.hwnd());
  EXPECT_EQ(r.left, 640);
  EXPECT_EQ(r.top, 240);
  DestroyWindow(bar.GetHWND());
}
