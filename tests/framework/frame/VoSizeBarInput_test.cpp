// Size bars and the shared cursor: the zone and cursor a resting pointer picks, the arrow back
// once it leaves, the quit request kept by the hover loop, and real drags of every edge and
// corner, where only the shadow follows the pointer and the release moves the owner.
#include "base/VoCompat.h"
#include "frame/VoSizeBar.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "NestedLoopTestSupport.h"
#include "RecordingWindow.h"
#include "ScreenAnchor.h"
#include <gtest/gtest.h>
#include <memory>

namespace VoSizeBarInput_test {

namespace {
char kEmpty[] = "";
const int kEdge = 3;

// An owner popup (no frame: the window is its client area) with a bar along each edge.
struct Owner {
  RecordingWindow window;
  VoLeftSizeBar left{kEmpty, 0, 0, 0, 0};
  VoRightSizeBar right{kEmpty, 0, 0, 0, 0};
  VoTopSizeBar top{kEmpty, 0, 0, 0, 0};
  VoBottomSizeBar bottom{kEmpty, 0, 0, 0, 0};

  Owner(int x, int y, int w, int h) : window(x, y, w, h, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN) {
    left.SetLeft(0), left.SetTop(0), left.SetWidth(kEdge), left.SetHeight(h);
    right.SetLeft(w - kEdge), right.SetTop(0), right.SetWidth(kEdge), right.SetHeight(h);
    top.SetLeft(kEdge), top.SetTop(0), top.SetWidth(w - 2 * kEdge), top.SetHeight(kEdge);
    bottom.SetLeft(kEdge), bottom.SetTop(h - kEdge), bottom.SetWidth(w - 2 * kEdge), bottom.SetHeight(kEdge);
    left.Show(window.hwnd(), 1);
    right.Show(window.hwnd(), 2);
    top.Show(window.hwnd(), 3);
    bottom.Show(window.hwnd(), 4);
  }
  ~Owner() {
    VoSizeBar* bars[] = {&left, &right, &top, &bottom};
    for (VoSizeBar* b : bars) DestroyWindow(b->GetHWND());
  }
};

RECT XYWH(HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  return RECT{r.left, r.top, r.right - r.left, r.bottom - r.top};
}
}  // namespace

// The probe, queued behind the hover loop's start, reads the cursor and zone the resting
// pointer picked and sends the pointer away, which ends the loop.
TEST(VoSizeBarInput, TheRestingPointerPicksTheZoneAndItsCursor) {
  struct Case {
    const char* id;
    bool side;  // a left bar 3 by 300, else a top bar 300 by 3
    int along;  // y on the side bar, x on the top bar
    LPCSTR cursor;
    int zone;
  };
  const Case cases[] = {
      {"side_top_corner", true, 14, (LPCSTR)IDC_SIZENWSE, VoSizeBar::kWidthFirst},
      {"side_edge_from_15", true, 15, (LPCSTR)IDC_SIZEWE, VoSizeBar::kWidthMiddle},
      {"side_edge_to_285", true, 285, (LPCSTR)IDC_SIZEWE, VoSizeBar::kWidthMiddle},
      {"side_bottom_corner", true, 286, (LPCSTR)IDC_SIZENESW, VoSizeBar::kWidthSecond},
      {"top_left_corner", false, 0, (LPCSTR)IDC_SIZENWSE, VoSizeBar::kHeightFirst},
      {"top_edge", false, 150, (LPCSTR)IDC_SIZENS, VoSizeBar::kHeightMiddle},
      {"top_right_corner", false, 299, (LPCSTR)IDC_SIZENESW, VoSizeBar::kHeightSecond},
  };
  const UINT kProbe = WM_APP + 9;
  HCURSOR arrow = LoadCursorA(nullptr, (LPCSTR)IDC_ARROW);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    RecordingWindow owner(200, 200, 400, 400, WS_POPUP | WS_VISIBLE);
    RecordingWindow helper(700, 700, 20, 20, WS_POPUP | WS_VISIBLE);
    std::unique_ptr<VoSizeBar> bar;
    if (c.side) {
      bar = std::make_unique<VoLeftSizeBar>(kEmpty, 10, 50, 3, 300);
    } else {
      bar = std::make_unique<VoTopSizeBar>(kEmpty, 50, 10, 300, 3);
    }
    bar->Show(owner.hwnd(), 1);
    HCURSOR seen = nullptr;
    int zone = -1, over = -1;
    helper.SetHandler([&](HWND, UINT msg, WPARAM, LPARAM, LRESULT* result) {
      if (msg != kProbe) return false;
      seen = GetCursor();
      zone = bar->GetSelectArea();
      over = bar->isMouseOver();
      SetCursorPos(900, 900);
      *result = 0;
      return true;
    });
    POINT p = c.side ? POINT{211, 250 + c.along} : POINT{250 + c.along, 211};
    SetCursorPos(p.x, p.y);
    PostMessageA(helper.hwnd(), kProbe, 0, 0);
    SendMessageA(bar->GetHWND(), WM_MOUSEMOVE, 0, 0);
    EXPECT_EQ(seen, LoadCursorA(nullptr, c.cursor));
    EXPECT_EQ(zone, c.zone);
    EXPECT_EQ(over, 1);
    // Off the bar: the arrow is back, the zone cleared and the capture given up.
    EXPECT_EQ(GetCursor(), arrow);
    EXPECT_EQ(bar->GetSelectArea(), 0);
    EXPECT_EQ(bar->isMouseOver(), 0);
    EXPECT_NE(GetCapture(), bar->GetHWND());
    DestroyWindow(bar->GetHWND());
  }
  SetCursorPos(0, 0);
}

TEST(VoSizeBarInput, HoverLoopKeepsAQuitRequest) {
  RecordingWindow owner(200, 200, 400, 400, WS_POPUP | WS_VISIBLE);
  VoLeftSizeBar bar(kEmpty, 0, 0, 3, 400);
  bar.Show(owner.hwnd(), 1);
  // On the bar, so that the loop runs and takes the request from the queue.
  SetCursorPos(201, 400);
  looptest::ExpectQuitKept(bar.GetHWND());
  EXPECT_EQ(bar.GetSelectArea(), 0);
  DestroyWindow(bar.GetHWND());
  SetCursorPos(0, 0);
}

// On a loaded machine the pointer is already on its way when the press is handled: the hover
// loop must not give up the press's capture when it finds the pointer off the 3-pixel bar, and
// the zone is the one pressed, not the one the pointer has reached; the drag follows its move's
// own point, not the pointer's place when the move is handled. The first probe, queued behind
// the press, moves the pointer on before the drag's move is handled; the second sends it away once
// the drag is over, so that no hover loop waits on. Owner (300, 200)-(800, 600).
TEST(VoSizeBarInput, ADragFollowsThePressWhenThePointerHasMovedOnBeforeItIsHandled) {
  struct Case {
    const char* id;
    POINT atPress;  // screen, where the pointer is when the press is handled
    POINT press;    // left bar client, the press's own point
    POINT dragTo;   // screen, the drag's move
    POINT late;     // screen, where the pointer is when that move is handled
    RECT expected;  // x, y, width, height
  };
  const Case cases[] = {
      {"pointer_leaves_the_bar", {301, 400}, {1, 200}, {261, 400}, {261, 400}, {261, 200, 539, 400}},
      {"corner_pressed_pointer_already_past_it", {281, 560}, {1, 395}, {261, 580}, {261, 580}, {261, 200, 539, 380}},
      // The move is handled late: the pointer has gone on past it, and the edge follows the move.
      {"move_handled_late", {301, 400}, {1, 200}, {261, 400}, {221, 430}, {261, 200, 539, 400}},
  };
  const UINT kProbe = WM_APP + 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Owner owner(300, 200, 500, 400);
    RecordingWindow helper(900, 700, 20, 20, WS_POPUP | WS_VISIBLE);
    helper.SetHandler([&](HWND, UINT msg, WPARAM wParam, LPARAM, LRESULT* result) {
      if (msg != kProbe) return false;
      if (wParam == 1) SetCursorPos(c.late.x, c.late.y);
      if (wParam == 2) SetCursorPos(1000, 900);
      *result = 0;
      return true;
    });
    HWND bar = owner.left.GetHWND();
    SetCursorPos(c.atPress.x, c.atPress.y);
    POINT to = c.dragTo;
    ScreenToClient(bar, &to);
    PostMessageA(bar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(c.press.x, c.press.y));
    PostMessageA(helper.hwnd(), kProbe, 1, 0);
    PostMessageA(bar, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
    PostMessageA(bar, WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
    PostMessageA(helper.hwnd(), kProbe, 2, 0);
    // A hover loop starts when the pointer is on the bar, and takes the press from the queue.
    SendMessageA(bar, WM_MOUSEMOVE, 0, MAKELPARAM(c.press.x, c.press.y));
    PumpMessages(300);
    RECT r = XYWH(owner.window.hwnd());
    EXPECT_EQ(r.left, c.expected.left);
    EXPECT_EQ(r.top, c.expected.top);
    EXPECT_EQ(r.right, c.expected.right);
    EXPECT_EQ(r.bottom, c.expected.bottom);
    EXPECT_EQ(GetCapture(), nullptr);
  }
  SetCursorPos(0, 0);
}

// Owner (300, 200)-(800, 600), 500 by 400. The owner stays put until the release; the shadow
// shows the new rectangle meanwhile.
TEST(VoSizeBarInput, RealDragsReshapeTheOwnerFromEveryEdgeAndCorner) {
  struct Case {
    const char* id;
    POINT press;  // screen, on one of the bars
    POINT moves[2];
    RECT expected;  // x, y, width, height
  };
  const Case cases[] = {
      {"left_edge_out", {301, 400}, {{281, 405}, {251, 410}}, {251, 200, 549, 400}},
      {"left_edge_past_the_minimum", {301, 400}, {{500, 400}, {750, 400}}, {600, 200, 200, 400}},
      {"right_edge_out", {798, 400}, {{830, 390}, {858, 380}}, {300, 200, 558, 400}},
      {"top_edge_up", {550, 201}, {{555, 180}, {560, 151}}, {300, 151, 500, 449}},
      {"bottom_edge_down", {550, 598}, {{545, 620}, {540, 640}}, {300, 200, 500, 440}},
      {"top_left_corner", {301, 205}, {{290, 190}, {271, 175}}, {271, 175, 529, 425}},
      {"top_right_corner", {795, 201}, {{820, 185}, {845, 170}}, {300, 170, 545, 430}},
      {"bottom_left_corner", {305, 598}, {{290, 620}, {280, 650}}, {280, 200, 520, 450}},
      {"bottom_right_past_top_left", {798, 595}, {{500, 400}, {250, 150}}, {300, 200, 200, 200}},
  };
  ScreenAnchor anchor;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    SetCursorPos(1000, 900);
    Owner owner(300, 200, 500, 400);
    HWND shadow = owner.left.GetShadow()->GetHWND();
    InputDriver input(anchor.window.hwnd());
    input.StepGap(40);
    input.MoveTo(c.press.x, c.press.y).LeftDown().MoveTo(c.moves[0].x, c.moves[0].y).MoveTo(c.moves[1].x, c.moves[1].y);
    input.Pause(60);
    // Before the release the owner has not moved.
    RECT during = {0, 0, 0, 0};
    input.WaitUntil(
        [&] {
          GetWindowRect(owner.window.hwnd(), &during);
          return true;
        },
        1000);
    input.LeftUp().Pause(60).MoveTo(1000, 900).Pause(100);
    ASSERT_TRUE(input.Run()) << input.error();
    PumpMessages(50);
    EXPECT_EQ(during.left, 300);
    EXPECT_EQ(during.right, 800);
    EXPECT_EQ(during.bottom, 600);
    RECT r = XYWH(owner.window.hwnd());
    EXPECT_EQ(r.left, c.expected.left);
    EXPECT_EQ(r.top, c.expected.top);
    EXPECT_EQ(r.right, c.expected.right);
    EXPECT_EQ(r.bottom, c.expected.bottom);
    EXPECT_FALSE(IsWindowVisible(shadow));
    EXPECT_EQ(GetCapture(), nullptr);
  }
  SetCursorPos(0, 0);
}

TEST(VoSizeBarInput, TheShadowShowsTheNewRectangleWhileTheButtonIsHeld) {
  SetCursorPos(1000, 900);
  ScreenAnchor anchor;
  Owner owner(300, 200, 500, 400);
  HWND shadow = owner.right.GetShadow()->GetHWND();
  RECT seen = {0, 0, 0, 0};
  bool visible = false;
  InputDriver input(anchor.window.hwnd());
  input.StepGap(40);
  input.MoveTo(798, 400).LeftDown().MoveTo(820, 400).MoveTo(860, 400).Pause(60);
  // Under load the last move can still be on its way: wait for the shadow to follow it, and
  // keep what was seen last for the checks below.
  input.WaitUntil(
      [&] {
        visible = IsWindowVisible(shadow) != FALSE;
        GetWindowRect(shadow, &seen);
        return visible && seen.right == 860;
      },
      3000);
  input.LeftUp().Pause(60).MoveTo(1000, 900).Pause(100);
  ASSERT_TRUE(input.Run()) << input.error();
  EXPECT_TRUE(visible);
  EXPECT_EQ(seen.left, 300);
  EXPECT_EQ(seen.top, 200);
  EXPECT_EQ(seen.right, 860);
  EXPECT_EQ(seen.bottom, 600);
  EXPECT_FALSE(IsWindowVisible(shadow));
  SetCursorPos(0, 0);
}

// The rectangle a release moves the owner to is taken afresh at every press: after a drag and
// a move of the owner by other means, a press and release without movement moves nothing.
TEST(VoSizeBarInput, APressAndReleaseWithoutMovementLeavesTheOwnerWhereItIs) {
  SetCursorPos(1000, 900);
  ScreenAnchor anchor;
  Owner owner(300, 200, 500, 400);
  {
    InputDriver input(anchor.window.hwnd());
    input.StepGap(40);
    input.MoveTo(301, 400).LeftDown().MoveTo(280, 400).MoveTo(260, 400).Pause(60).LeftUp();
    input.MoveTo(1000, 900).Pause(100);
    ASSERT_TRUE(input.Run()) << input.error();
  }
  RECT dragged = XYWH(owner.window.hwnd());
  ASSERT_EQ(dragged.left, 260);
  MoveWindow(owner.window.hwnd(), 350, 250, 540, 400, TRUE);
  {
    // The left bar sits where it was laid out: client x 0 to 2.
    InputDriver input(anchor.window.hwnd());
    input.StepGap(40);
    input.MoveTo(351, 420).Pause(60).LeftDown().Pause(60).LeftUp().Pause(60);
    input.MoveTo(1000, 900).Pause(100);
    ASSERT_TRUE(input.Run()) << input.error();
  }
  PumpMessages(50);
  RECT r = XYWH(owner.window.hwnd());
  EXPECT_EQ(r.left, 350);
  EXPECT_EQ(r.top, 250);
  EXPECT_EQ(r.right, 540);
  EXPECT_EQ(r.bottom, 400);
  SetCursorPos(0, 0);
}

}  // namespace VoSizeBarInput_test
