// The combo-shaped button under the real cursor: only an enabled release strictly inside is a
// click, reported to the parent and then the listener.
#include "base/VoCompat.h"
#include "input/VoComboBoxX.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <ostream>

namespace VoComboBoxXInput_test {

namespace {
char kEmpty[] = "";

// Wraps the recording window's existing handle as a VoControl, so the button's listener reports
// land where they are counted. Show does nothing, so no second window is made.
class ListenerControl : public VoControl {
 public:
  explicit ListenerControl(HWND hwnd) : VoControl(kEmpty, 0, 0, 0, 0) { SetHWND(hwnd); }
  void Show(HWND, int) override {}
};
}  // namespace

struct TypeButtonCase {
  const char* id;
  // Each case gives the release point, the enabled flag handed to isEnable, and the command count
  // expected at both the parent and the listener.
  int x;  // release point in client coordinates (button 100 x 24)
  int y;
  int enabled;
  int clicks;
};
// gtest prints the case as its id in failure messages.
inline void PrintTo(const TypeButtonCase& c, std::ostream* os) { *os << c.id; }

class VoComboboxTypeButtonRelease : public testing::TestWithParam<TypeButtonCase> {};

TEST_P(VoComboboxTypeButtonRelease, ClicksOnlyWhenEnabledAndStrictlyInside) {
  const TypeButtonCase& c = GetParam();
  RecordingWindow parent(40, 40, 200, 100);
  RecordingWindow listenerWindow(300, 40, 100, 100);
  ListenerControl listener(listenerWindow.hwnd());
  VoComboboxTypeButton button(kEmpty, 10, 10, 100, 24);
  button.SetListener(&listener);
  button.Show(parent.hwnd(), 44);
  button.isEnable(c.enabled);
  HWND h = button.GetHWND();
  // The press is always at the button's middle, so only the release point and the enabled flag
  // vary. The cursor is moved to each point as well, so it agrees with the message.
  POINT p = {50, 12};
  ClientToScreen(h, &p);
  SetCursorPos(p.x, p.y);
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 12));
  p = POINT{c.x, c.y};
  ClientToScreen(h, &p);
  SetCursorPos(p.x, p.y);
  SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(c.x, c.y));
  // Whatever the case, the release leaves the button unselected and holding no capture.
  EXPECT_EQ(0, button.isSelect());
  EXPECT_EQ(nullptr, GetCapture());
  EXPECT_EQ(c.clicks, parent.CountCommands(44)) << parent.Dump();
  EXPECT_EQ(c.clicks, listenerWindow.CountCommands(44)) << listenerWindow.Dump();
  DestroyWindow(h);
}

// Strictly inside means the edges are not clicks: x 100 on a 100-wide button and y 0 both fail.
// Ids also name the generated tests, so they keep to letters and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, VoComboboxTypeButtonRelease,
                         testing::Values(TypeButtonCase{"inside", 50, 12, 1, 1},
                                         TypeButtonCase{"right_edge", 100, 12, 1, 0},
                                         TypeButtonCase{"top_edge", 50, 0, 1, 0},
                                         TypeButtonCase{"dragged_out", 150, 50, 1, 0},
                                         TypeButtonCase{"disabled_inside", 50, 12, 0, 0}),
                         [](const testing::TestParamInfo<TypeButtonCase>& info) { return std::string(info.param.id); });

}  // namespace VoComboBoxXInput_test
