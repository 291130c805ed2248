// Check boxes and radio buttons under the real cursor: the value changes on the press, only
// strictly inside, and a selected radio button stays quiet.
#include "base/VoCompat.h"
#include "input/VoCheckBoxX.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <ostream>

namespace VoCheckBoxXInput_test {

namespace {
char kCaption[] = "check";

// Press at one client point and release at another, the cursor placed for each.
void PressRelease(HWND h, POINT down, POINT up, int* selectAfterPress = nullptr, VoStateControl* c = nullptr) {
  // SetCursorPos takes screen coordinates, so the client point is converted for the cursor, while
  // the message itself keeps the client coordinates.
  POINT p = down;
  ClientToScreen(h, &p);
  SetCursorPos(p.x, p.y);
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(down.x, down.y));
  // The value is read between the press and the release, so a test can tell a change made on the
  // press from one made on the release; it is read only when both the out pointer and the control
  // are given.
  if (selectAfterPress && c) *selectAfterPress = c->isSelect();
  p = up;
  ClientToScreen(h, &p);
  // The cursor is moved to the release point before WM_LBUTTONUP, so a control that reads the real
  // cursor sees where the button went up, for example {150, 60}, which lies outside a 100x24 box.
  SetCursorPos(p.x, p.y);
  SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(up.x, up.y));
}
}  // namespace

// One press: radio picks the radio button over the check box, enabled and before are set ahead of
// the press, after is expected both right after the press and after the release, and reports
// counts the WM_COMMAND messages with id 33 at the parent.
struct PressCase {
  const char* id;
  bool radio;
  int enabled;
  int before;
  POINT down;
  POINT up;
  int after;
  int reports;
};
// Only the id is printed, so a failure names its case.
inline void PrintTo(const PressCase& c, std::ostream* os) { *os << c.id; }

class VoCheckBoxXPress : public testing::TestWithParam<PressCase> {};

TEST_P(VoCheckBoxXPress, ChangesOnThePress) {
  const PressCase& c = GetParam();
  RecordingWindow parent(40, 40, 200, 100);
  VoCheckBoxXStr box(kCaption, 10, 10, 100, 24);
  VoRadioButtonX radio(kCaption, 10, 10, 100, 24);
  // Both controls are built, but only the chosen one is shown and pressed.
  VoCheckBoxX* control = c.radio ? (VoCheckBoxX*)&radio : (VoCheckBoxX*)&box;
  control->Show(parent.hwnd(), 33);
  control->isSelect(c.before);
  control->isEnable(c.enabled);
  HWND h = control->GetHWND();
  // -1 is neither 0 nor 1, so a read that never happened fails the first check.
  int afterPress = -1;
  PressRelease(h, c.down, c.up, &afterPress, control);
  EXPECT_EQ(c.after, afterPress) << "value right after the press";
  EXPECT_EQ(c.after, control->isSelect());
  EXPECT_EQ(c.reports, parent.CountCommands(33)) << parent.Dump();
  // Even when the release lands outside, no window keeps the mouse and the control's press flag is
  // cleared.
  EXPECT_EQ(nullptr, GetCapture());
  EXPECT_EQ(0, control->isOnLbtDown());
  DestroyWindow(h);
}

// The press point {8, 12} lies inside the 100x24 box. The press at x=0 is on the edge, which
// counts as outside, so nothing changes even though the release is inside. A release outside keeps
// the tick, because the value already changed on the press. A radio button that is already
// selected stays 1 and sends no report.
INSTANTIATE_TEST_SUITE_P(
    Cases, VoCheckBoxXPress,
    testing::Values(PressCase{"check_ticks", false, 1, 0, {8, 12}, {8, 12}, 1, 1},
                    PressCase{"check_unticks", false, 1, 1, {8, 12}, {8, 12}, 0, 1},
                    PressCase{"check_release_outside_still_ticked", false, 1, 0, {8, 12}, {150, 60}, 1, 1},
                    PressCase{"check_press_on_edge_nothing", false, 1, 0, {0, 12}, {8, 12}, 0, 0},
                    PressCase{"check_disabled_nothing", false, 0, 0, {8, 12}, {8, 12}, 0, 0},
                    PressCase{"radio_selects", true, 1, 0, {8, 12}, {8, 12}, 1, 1},
                    PressCase{"radio_selected_stays_quiet", true, 1, 1, {8, 12}, {8, 12}, 1, 0},
                    PressCase{"radio_disabled_nothing", true, 0, 0, {8, 12}, {8, 12}, 0, 0}),
    [](const testing::TestParamInfo<PressCase>& info) { return std::string(info.param.id); });

// SetInitSelect stores 1 as the initial value, and IsUpdate compares the current value with it.
// The first click gives 0, which differs, so IsUpdate is 1. The second click gives 1 again, so
// IsUpdate is 0, yet each click still sent one report.
TEST(VoCheckBoxXPress, InitialValueAndTwoClicksLeaveNoUpdate) {
  RecordingWindow parent(40, 40, 200, 100);
  VoCheckBoxXStr box(kCaption, 10, 10, 100, 24);
  box.Show(parent.hwnd(), 5);
  box.SetInitSelect(1);
  EXPECT_EQ(1, box.isSelect());
  EXPECT_EQ(0, box.IsUpdate());
  HWND h = box.GetHWND();
  PressRelease(h, {8, 12}, {8, 12});
  EXPECT_EQ(1, box.IsUpdate());
  PressRelease(h, {8, 12}, {8, 12});
  EXPECT_EQ(0, box.IsUpdate());
  EXPECT_EQ(1, box.isSelect());
  EXPECT_EQ(2, parent.CountCommands(5));
  DestroyWindow(h);
}

}  // namespace VoCheckBoxXInput_test
