// Shared by the drop-down tests (the lists of the frame area, the combo boxes of the input
// area): a listener control standing for a recording window, the opening steps every listener
// performs, the slide driven to its end by timer ticks, and rows to fill a list with.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoComboPopup.h"
#include "RecordingWindow.h"
#include <string>
#include <vector>

namespace combotest {
inline char kEmpty[] = "";

// A listener control whose window is a recording window; its caption takes the check value.
class ListenerStandIn : public VoControl {
 public:
  explicit ListenerStandIn(HWND hwnd) : VoControl(kEmpty, 0, 0, 0, 0) { hWnd = hwnd; }
  void Show(HWND, int) override {}
};

struct OpenArgs {
  int rows = 10;
  int rowHeight = 20;
  int dropHeight = 100;
  int up = 0;
  POINT anchor = {300, 200};
  int width = 150;
};

// What the combo box does when it opens the popup, without starting the slide's timer period.
inline void OpenPopup(VoComboPopup& pop, VoControl* listener, VoStringList* rows, const OpenArgs& a) {
  pop.OnKillFocus(pop.GetHWND(), 0, 0);
  pop.SetListener(listener);
  pop.SetComboPopHeight(a.dropHeight);
  pop.SetRowHeight(a.rowHeight);
  pop.SetStringList(rows);
  pop.SetMovingRow(0);
  pop.SetStartRow(0);
  int all = rows->GetElmCount() * a.rowHeight;
  pop.SetMaxHeight(all < a.dropHeight ? all : a.dropHeight);
  pop.SetUeSlideBl(a.up);
  pop.SetComboPopWidth(a.width);
  pop.SetComboPoint(a.anchor);
  ShowWindow(pop.GetHWND(), SW_SHOW);
  // A long period: the test sends the ticks itself.
  SetTimer(pop.GetHWND(), VoPopupControl::kSlideTimer, 100000, nullptr);
}

// Sends ticks until the timer is gone (at most 30), recording the window's height after each.
inline std::vector<int> SlideOpen(VoPopupControl& pop) {
  std::vector<int> heights;
  for (int i = 0; i < 30; ++i) {
    SendMessageA(pop.GetHWND(), WM_TIMER, VoPopupControl::kSlideTimer, 0);
    RECT r;
    GetWindowRect(pop.GetHWND(), &r);
    heights.push_back(r.bottom - r.top);
    // KillTimer fails once the popup has stopped the timer itself; otherwise restart it.
    if (!KillTimer(pop.GetHWND(), VoPopupControl::kSlideTimer)) break;
    SetTimer(pop.GetHWND(), VoPopupControl::kSlideTimer, 100000, nullptr);
  }
  return heights;
}

// Replaces the list's rows by n rows named prefix0, prefix1, ...
inline void FillRows(VoStringList* list, int n, const char* prefix = "row") {
  list->Release();
  list->initialize();
  for (int i = 0; i < n; ++i) {
    std::string text = prefix + std::to_string(i);
    list->CreateStringElm(const_cast<char*>(text.c_str()));
  }
}

// The popup's messages to its listener: WM_LBUTTONUP and WM_KILLFOCUS carrying its window.
inline int CountFromPopup(const RecordingWindow& w, UINT msg, HWND popup, WPARAM* lastWParam = nullptr) {
  int n = 0;
  for (const RecordedMessage& m : w.messages()) {
    if (m.msg == msg && (HWND)m.lParam == popup) {
      n++;
      if (lastWParam) *lastWParam = m.wParam;
    }
  }
  return n;
}
}  // namespace combotest
