// Title bars and the shared cursor: the grab point of a press, which releases report a drag
// ended over a target, a drag step's move and cursor, and real drags where the parent follows
// the cursor and a release over the exit window reports the end of the drag there.
#include "base/VoCompat.h"
#include "frame/VoTitleBar.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "ScreenAnchor.h"
#include "window/VoCommands.h"
#include <gtest/gtest.h>
#include <vector>

namespace VoTitleBarInput_test {

namespace {
char kEmpty[] = "";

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

// The parent moves by the pointer's travel from the press, wherever the bar sits inside it and
// whatever frame it has, and keeps its size: no jump on the first move, no shrinking.
TEST(VoMoveTitleBarInput, DragMovesTheParentByThePointersTravelAndKeepsItsSize) {
  struct Case {
    const char* id;
    DWORD style;
    POINT barAt;  // in the parent's client area
  };
  const Case cases[] = {
      {"popup_bar_at_origin", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, {0, 0}},
      {"popup_bar_inside", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, {30, 40}},
      {"framed_parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, {0, 0}},
      {"framed_parent_bar_inside", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, {12, 20}},
  };
  ScreenAnchor anchor;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    SetCursorPos(900, 900);
    RecordingWindow parent(200, 200, 400, 200, c.style);
    VoMoveTitleBar bar(kEmpty, c.barAt.x, c.barAt.y, 300, 25);
    bar.Show(parent.hwnd(), 5);
    RECT before = WindowRect(parent.hwnd());
    POINT grab = {60, 10};
    ClientToScreen(bar.GetHWND(), &grab);
    InputDriver input(anchor.window.hwnd());
    input.StepGap(40);
    input.MoveTo(grab.x, grab.y).LeftDown().MoveTo(grab.x + 1, grab.y).MoveTo(grab.x + 20, grab.y + 15);
    input.MoveTo(grab.x + 40, grab.y + 30).Pause(60).LeftUp();
    input.MoveTo(900, 900).Pause(100);
    ASSERT_TRUE(input.Run()) << input.error();
    PumpMessages(50);
    RECT r = WindowRect(parent.hwnd());
    EXPECT_EQ(r.left, before.left + 40);
    EXPECT_EQ(r.top, before.top + 30);
    EXPECT_EQ(r.right - r.left, before.right - before.left);
    EXPECT_EQ(r.bottom - r.top, before.bottom - before.top);
    DestroyWindow(bar.GetHWND());
  }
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

TEST(VoMoveTitleBarInput, PressStoresTheGrabPointAndCopiesTheExitWindow) {
  RecordingWindow parent(100, 100, 400, 200, WS_POPUP | WS_VISIBLE);
  RecordingWindow target(600, 120, 80, 60, WS_POPUP | WS_VISIBLE);
  VoMoveTitleBar bar(kEmpty, 0, 0, 400, 25);
  bar.Show(parent.hwnd(), 5);
  bar.SetExitHWND(target.hwnd());
  // The press at (50, 12) is handled late: the pointer has already moved on with the drag.
  SetCursorPos(175, 127);
  SendMessageA(bar.GetHWND(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 12));
  EXPECT_EQ(bar.GetClickptLeftIndent(), 50);
  EXPECT_EQ(bar.GetClickptTopIndent(), 12);
  EXPECT_EQ(GetFocus(), bar.GetHWND());
  RECT* exit1 = bar.GetExitRc1();
  EXPECT_EQ(exit1->left, 600);
  EXPECT_EQ(exit1->top, 120);
  EXPECT_EQ(exit1->right, 680);
  EXPECT_EQ(exit1->bottom, 180);
  // The second rectangle is the owner's own and stays untouched.
  EXPECT_EQ(bar.GetExitRc2()->right, 0);
  DestroyWindow(bar.GetHWND());
}

TEST(VoMoveTitleBarInput, ReleaseReportsOnlyStrictlyInsideAnExitRectangle) {
  struct Case {
    const char* id;
    RECT exit1, exit2;
    POINT cursor;  // screen
    bool reported;
  };
  const Case cases[] = {
      {"no_targets", {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0}, false},
      {"inside_first", {300, 300, 400, 360}, {0, 0, 0, 0}, {350, 330}, true},
      {"inside_second", {0, 0, 0, 0}, {500, 300, 560, 340}, {501, 339}, true},
      {"on_left_edge", {300, 300, 400, 360}, {0, 0, 0, 0}, {300, 330}, false},
      {"on_bottom_edge", {300, 300, 400, 360}, {0, 0, 0, 0}, {350, 360}, false},
      {"outside_both", {300, 300, 400, 360}, {500, 300, 560, 340}, {450, 330}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    RecordingWindow parent(100, 100, 400, 100, WS_POPUP | WS_VISIBLE);
    VoMoveTitleBar bar(kEmpty, 0, 0, 400, 25);
    bar.Show(parent.hwnd(), 5);
    *bar.GetExitRc1() = c.exit1;
    *bar.GetExitRc2() = c.exit2;
    SetCursorPos(c.cursor.x, c.cursor.y);
    SendMessageA(bar.GetHWND(), WM_LBUTTONUP, 0, 0);
    const RecordedMessage* m = parent.FindCommand(VoMoveTitleBar::kDragEnded);
    ASSERT_EQ(m != nullptr, c.reported) << parent.Dump();
    if (m) {
      EXPECT_EQ(m->wParam, (WPARAM)vo_cmd::kTitleDropped);
      EXPECT_EQ((HWND)m->lParam, bar.GetHWND());
    }
    DestroyWindow(bar.GetHWND());
  }
}

// A drag step with the button held moves the parent to the cursor less the grab point and
// shows the frame cursor only over an exit rectangle. The probe message, queued between the
// drag step and a last move, reads the cursor inside the loop and sends the pointer away.
TEST(VoMoveTitleBarInput, DragStepMovesTheParentAndMarksExitRectangles) {
  struct Case {
    const char* id;
    RECT exit2;
    POINT cursor;  // screen, during the drag step
    bool frameCursor;
  };
  const Case cases[] = {
      {"no_target", {0, 0, 0, 0}, {400, 300}, false},
      {"over_target", {380, 280, 420, 320}, {400, 300}, true},
      {"beside_target", {410, 280, 450, 320}, {400, 300}, false},
  };
  const UINT kProbe = WM_APP + 7;
  HCURSOR arrow = LoadCursorA(nullptr, (LPCSTR)IDC_ARROW);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    RecordingWindow parent(100, 100, 400, 100, WS_POPUP | WS_VISIBLE);
    RecordingWindow helper(600, 600, 20, 20, WS_POPUP | WS_VISIBLE);
    HCURSOR seen = nullptr;
    helper.SetHandler([&](HWND, UINT msg, WPARAM, LPARAM, LRESULT* result) {
      if (msg != kProbe) return false;
      seen = GetCursor();
      SetCursorPos(900, 900);
      *result = 0;
      return true;
    });
    VoMoveTitleBar bar(kEmpty, 0, 0, 400, 25);
    bar.Show(parent.hwnd(), 5);
    *bar.GetExitRc2() = c.exit2;
    bar.SetClickptLeftIndent(30);
    bar.SetClickptTopIndent(8);
    SetCursorPos(c.cursor.x, c.cursor.y);
    PostMessageA(bar.GetHWND(), WM_MOUSEMOVE, MK_LBUTTON, 0);
    PostMessageA(helper.hwnd(), kProbe, 0, 0);
    PostMessageA(bar.GetHWND(), WM_MOUSEMOVE, 0, 0);
    SendMessageA(bar.GetHWND(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    RECT r;
    GetWindowRect(parent.hwnd(), &r);
    EXPECT_EQ(r.left, c.cursor.x - 30);
    EXPECT_EQ(r.top, c.cursor.y - 8);
    EXPECT_EQ(r.right - r.left, 400);
    EXPECT_EQ(r.bottom - r.top, 100);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen != arrow, c.frameCursor);
    EXPECT_NE(GetCapture(), bar.GetHWND());
    DestroyWindow(bar.GetHWND());
  }
}

}  // namespace VoTitleBarInput_test
