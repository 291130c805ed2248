// Balloon opening and closing driven tick by tick through the owner's WM_TIMER.
#include "base/VoCompat.h"
#include <gtest/gtest.h>
#include <vector>
#include "RecordingWindow.h"
#include "frame/Popupable.h"
#include "frame/VoSetsumeiPopup.h"
#include "window/VoControl.h"

namespace Popupable_test {

namespace {
char kEmpty[] = "";

// A child control that carries a balloon, as the hover controls do.
class BalloonOwner : public VoControl, public Popupable {
 public:
  // The owner is 40 x 20 at (10, 200); its width of 40 is what places the balloon to the right of
  // it.
  BalloonOwner() : VoControl(kEmpty, 10, 200, 40, 20) {}
  // Stores the id as the child's menu handle, then makes the child window; its WM_CREATE reaches
  // OnCreate.
  void Show(HWND parent, int id) override {
    hMenu = (HMENU)(INT_PTR)id;
    hWnd = CreateVoControlWindow("votestballoonowner", "", WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                                 hMenu, GetModuleHandleA(nullptr), nullptr);
  }
  // Default processing first, then popOnCreate, after which the balloon has a window:
  // GetSetsumeiPopup()->GetHWND() is non-null once Show returns.
  int OnCreate(HWND hwnd, WPARAM w, LPARAM l) override {
    DefWindowProcA(hwnd, WM_CREATE, w, l);
    return popOnCreate(hwnd, w, l);
  }
  int OnSize(HWND hwnd, WPARAM w, LPARAM l) override {
    DefWindowProcA(hwnd, WM_SIZE, w, l);
    return popOnSize(hwnd, w, l);
  }
  // Every timer id goes to popOnTimer, which must leave ids other than the open and close timers
  // alone.
  int OnTimer(HWND hwnd, WPARAM w, LPARAM l) override { return popOnTimer(hwnd, w, l); }
};

// True when the timer was still set (KillTimer fails for a timer that does not exist).
bool TimerPending(HWND hwnd, UINT_PTR id) { return KillTimer(hwnd, id) != FALSE; }

// One WM_TIMER is sent per step and the width recorded, until the handler has killed the open
// timer or limit steps have passed. TimerPending kills the timer as it checks, so the timer is set
// again with a 100-second period, long enough that no real tick arrives.
std::vector<int> OpenWidths(BalloonOwner& owner, int limit) {
  std::vector<int> widths;
  HWND hwnd = owner.GetHWND();
  for (int i = 0; i < limit; ++i) {
    SendMessageA(hwnd, WM_TIMER, Popupable::kOpenTimer, 0);
    widths.push_back(owner.GetSetsumeiPopup()->GetWidth());
    if (!TimerPending(hwnd, Popupable::kOpenTimer)) break;
    SetTimer(hwnd, Popupable::kOpenTimer, 100000, nullptr);
  }
  return widths;
}

struct OpenCase {
  const char* id;
  int width;
  std::vector<int> widths;
};

// Each tick adds half the remaining gap, rounded down, and jumps to the target when that half is
// 0. For width 10: 0+5=5, 5+2=7, 7+1=8, 8+1=9, then half of 1 is 0, so 10 and the timer stops.
TEST(Popupable, OpensTickByTickThenStopsItsTimer) {
  const OpenCase cases[] = {
      {"width100", 100, {50, 75, 87, 93, 96, 98, 99, 100}},
      {"width0", 0, {0}},
      {"width1", 1, {1}},
      {"width10", 10, {5, 7, 8, 9, 10}},
  };
  RecordingWindow parent(40, 300, 200, 100);
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.id);
    BalloonOwner owner;
    owner.SetPopWidth(c.width);
    owner.SetPopHeight(30);
    owner.Show(parent.hwnd(), 5);
    ASSERT_NE(owner.GetHWND(), nullptr);
    ASSERT_NE(owner.GetSetsumeiPopup()->GetHWND(), nullptr);
    owner.BeginPopup(owner.GetHWND());
    EXPECT_EQ(owner.IsVisiblePopup(), 1);
    EXPECT_EQ(OpenWidths(owner, 20), c.widths);
    // Open at the place beside the owner: right of its client area, above it.
    POINT origin = {0, 0};
    ClientToScreen(owner.GetHWND(), &origin);
    // Left is the owner's client origin plus its width 40 plus 5; top is the origin minus the
    // balloon's height 30 minus 5.
    EXPECT_EQ(owner.GetSetsumeiPopup()->GetLeft(), origin.x + 40 + 5);
    EXPECT_EQ(owner.GetSetsumeiPopup()->GetTop(), origin.y - 30 - 5);
    DestroyWindow(owner.GetHWND());
  }
}

// Closing halves the width each tick, rounded down: 100, 50, 25, 12, 6, 3, 1, 0. The left edge
// moves 50 to the right, the middle of the open 100-wide balloon.
TEST(Popupable, ClosesByHalvingAndRestsAtTheCentre) {
  RecordingWindow parent(40, 300, 200, 100);
  BalloonOwner owner;
  owner.SetPopHeight(30);
  owner.Show(parent.hwnd(), 5);
  HWND hwnd = owner.GetHWND();
  owner.BeginPopup(hwnd);
  OpenWidths(owner, 20);
  // Only the height was set here, so 100 is the balloon's default width.
  ASSERT_EQ(owner.GetSetsumeiPopup()->GetWidth(), 100);
  int openLeft = owner.GetSetsumeiPopup()->GetLeft();

  // Hiding clears visibility and kills the open timer, so any pending open ticks stop.
  owner.HidePopup(hwnd);
  EXPECT_EQ(owner.IsVisiblePopup(), 0);
  EXPECT_FALSE(TimerPending(hwnd, Popupable::kOpenTimer));
  std::vector<int> widths;
  for (int i = 0; i < 20; ++i) {
    SendMessageA(hwnd, WM_TIMER, Popupable::kCloseTimer, 0);
    widths.push_back(owner.GetSetsumeiPopup()->GetWidth());
    if (!TimerPending(hwnd, Popupable::kCloseTimer)) break;
    SetTimer(hwnd, Popupable::kCloseTimer, 100000, nullptr);
  }
  EXPECT_EQ(widths, (std::vector<int>{50, 25, 12, 6, 3, 1, 0}));
  EXPECT_EQ(owner.GetSetsumeiPopup()->GetLeft(), openLeft + 50);
  DestroyWindow(hwnd);
}

// Hiding before any open tick leaves the balloon at width 0, with no open timer left behind.
TEST(Popupable, LeavingDuringTheWaitOpensNothing) {
  RecordingWindow parent(40, 300, 200, 100);
  BalloonOwner owner;
  owner.Show(parent.hwnd(), 5);
  HWND hwnd = owner.GetHWND();
  owner.BeginPopup(hwnd);
  owner.HidePopup(hwnd);
  EXPECT_FALSE(TimerPending(hwnd, Popupable::kOpenTimer));
  EXPECT_EQ(owner.GetSetsumeiPopup()->GetWidth(), 0);
  // Unrelated timers pass through untouched.
  SendMessageA(hwnd, WM_TIMER, 1234, 0);
  EXPECT_EQ(owner.GetSetsumeiPopup()->GetWidth(), 0);
  DestroyWindow(hwnd);
}
}  // namespace

}  // namespace Popupable_test
