// Shared by the state-base tests: a concrete control that logs its hover flag, a stand-in
// object for a listener window, and the nudge that ends a hover loop left waiting.
#pragma once
#include "base/VoCompat.h"
#include "window/VoStateControl.h"
#include "RecordingWindow.h"
#include <vector>

namespace statetest {
inline char kEmpty[] = "";

class TestState : public VoStateControl {
 public:
  TestState(int x, int y, int w, int h) : VoStateControl(kEmpty, x, y, w, h) {}
  void Show(HWND parent, int id) override {
    hMenu = (HMENU)(INT_PTR)id;
    hWnd = CreateVoControlWindow("voteststatecontrol", "", WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                                 hMenu, GetModuleHandleA(nullptr), nullptr);
  }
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
  explicit WindowStandIn(HWND hwnd) : VoControl(kEmpty, 0, 0, 0, 0) { hWnd = hwnd; }
  void Show(HWND, int) override {}
};

// The hover loop ends only at a mouse move that finds the cursor outside. A move the system
// makes up after a release can start the loop after the script's last move, so while the
// control holds the capture this nudges it with one more move, as a user's hand would: a real
// move of no distance through the input queue, never a posted WM_MOUSEMOVE, which would end a
// loop that misses the real moves it must follow.
class HoverNudge {
 public:
  explicit HoverNudge(HWND hwnd) {
    target_ = hwnd;
    timer_ = SetTimer(nullptr, 0, 300, Tick);
  }
  ~HoverNudge() {
    KillTimer(nullptr, timer_);
    target_ = nullptr;
  }

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    // The nudge reads no button state: a state left behind by another program would stop it.
    if (target_ && GetCapture() == target_) {
      INPUT move = {};
      move.type = INPUT_MOUSE;
      move.mi.dwFlags = MOUSEEVENTF_MOVE;
      SendInput(1, &move, sizeof(move));
    }
  }
  static HWND target_;
  UINT_PTR timer_;
};
inline HWND HoverNudge::target_ = nullptr;

// A control that appears under the cursor starts its hover loop at once and waits there for
// the next move; the tests start with the cursor away from every window they make.
inline void ParkCursorOutside() { SetCursorPos(0, 0); }

struct Delivery {
  HWND to;
  WPARAM wParam;
  LPARAM lParam;
};

inline void LogCommands(RecordingWindow& w, std::vector<Delivery>* log) {
  w.SetHandler([log](HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, LRESULT*) {
    if (msg == WM_COMMAND) log->push_back({hwnd, wp, lp});
    return false;
  });
}
}  // namespace statetest
