// What the element tests on a real canvas form share: a form that keeps the commands its
// elements send it, a listener control over a recording window, and the probes of the windows
// an element lays over the area. One copy, so that a fix to a probe reaches every element's
// test alike.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "RecordingWindow.h"
#include "WindowPlace4.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace canvas_rig {

// The product's constructors take a writable caption.
inline char* EmptyCaption() {
  static char empty[] = "";
  return empty;
}

// A program form that keeps the commands its elements send it.
template <int Width = 300, int Height = 200>
class CommandForm : public VoCanpusPanelX {
 public:
  CommandForm() : VoCanpusPanelX(EmptyCaption(), 0, 0, Width, Height, nullptr) {}
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override {
    commands.push_back({wParam, lParam});
    return VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  }
  int Count(WPARAM id, void* from) {
    int n = 0;
    for (auto& c : commands) n += c.first == id && c.second == (LPARAM)from;
    return n;
  }
  std::vector<std::pair<WPARAM, LPARAM>> commands;
};

// A control whose window is a recording window: what an element's listener is.
class Listener : public VoControl {
 public:
  explicit Listener(HWND hwnd) : VoControl(EmptyCaption(), 0, 0, 0, 0) { SetHWND(hwnd); }
  void Show(HWND, int) override {}
};

inline int CountCommand(RecordingWindow& w, int id, void* from) {
  int n = 0;
  for (auto& m : w.messages()) n += m.msg == WM_COMMAND && m.wParam == (WPARAM)id && m.lParam == (LPARAM)from;
  return n;
}

inline std::vector<HWND> EditChildren(HWND parent) {
  std::vector<HWND> found;
  EnumChildWindows(
      parent,
      [](HWND hwnd, LPARAM lParam) -> BOOL {
        char name[32] = {0};
        GetClassNameA(hwnd, name, sizeof(name));
        if (lstrcmpiA(name, "EDIT") == 0) ((std::vector<HWND>*)lParam)->push_back(hwnd);
        return TRUE;
      },
      (LPARAM)&found);
  return found;
}

// A window's text cut to capacity - 1 characters, as a fixed buffer would cut it.
inline std::string TextOf(HWND hwnd, int capacity = 256) {
  std::vector<char> text(capacity, 0);
  GetWindowTextA(hwnd, text.data(), capacity);
  return text.data();
}

using ::PlaceOf;
using ::Rect4;
using ::RectInParent;

// Puts the cursor on a point of the area's client area.
inline void CursorAt(HWND area, int x, int y) {
  POINT p = {x, y};
  ClientToScreen(area, &p);
  SetCursorPos(p.x, p.y);
}

// Typing in an element's shared edit, then the focus going back to the area.
struct HandBackCase {
  const char* id;
  const char* typed;  // characters sent through the element; "" types nothing
  const char* value;
  int changes;
};
inline void PrintTo(const HandBackCase& c, std::ostream* os) { *os << c.id; }

// A made element follows the form's drawing offset, and has a class name only once shown.
template <class Element>
void ExpectFollowsTheFormAndIsNamedOnShow(VoCanpusPanelX& form, Element* e, HWND area, const char* className) {
  form.SetDrawLeft(5);
  form.SetDrawTop(8);
  EXPECT_EQ(e->GetDrawLeft(), 5);
  EXPECT_EQ(e->GetDrawTop(), 8);
  EXPECT_STREQ(e->GetMyClassName(), "");
  e->Show(area, 9);
  EXPECT_STREQ(e->GetMyClassName(), className);
}

}  // namespace canvas_rig
