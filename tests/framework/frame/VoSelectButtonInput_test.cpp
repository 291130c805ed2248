// The window select button under the real mouse: a click reports 371 and slides the pop-up open
// as wide as the button when its width was 0, a click in the pop-up is a pick, a click
// elsewhere closes it with 374; and, with the cursor put in place, a press on an open button
// collapses it while one on its edge or on the inner control leaves the pop-up alone.
#include "base/VoCompat.h"
#include "frame/VoPopupControl.h"
#include "frame/VoSelectButton.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "SelectButtonRig.h"
#include <gtest/gtest.h>
#include <vector>

namespace VoSelectButtonInput_test {

namespace {
char kEmpty[] = "";
const int kButtonId = 82;

struct Rig : SelectButtonRig {
  Rig() : SelectButtonRig(kButtonId) {}
};
}  // namespace

TEST(VoSelectButtonInput, ClickOpensPickReportsAndClickElsewhereCloses) {
  SetCursorPos(0, 0);
  Rig rig;
  rig.button.SetComboPopWidth(0);
  HWND popup = rig.popup.GetHWND();
  auto height = [popup] {
    RECT r;
    GetWindowRect(popup, &r);
    return r.bottom - r.top;
  };
  // One run: a second driver would raise the parent and take the focus from the pop-up.
  // Open, pick in the pop-up, then click on the parent.
  InputDriver input(rig.button.GetHWND());
  input.LeftClick(30, 12).WaitUntil([&] { return IsWindowVisible(popup) && height() == 100; });
  input.LeftClick(40, 24 + 50).WaitUntil([&] { return height() == 0; });
  input.LeftClick(250, 200).WaitUntil([&] { return !IsWindowVisible(popup); });
  ASSERT_TRUE(input.Run()) << input.error() << rig.parent.Dump();
  PumpMessages(50);

  std::vector<WPARAM> reports;
  for (const RecordedMessage& m : rig.parent.messages()) {
    if (m.msg != WM_COMMAND) continue;
    reports.push_back(m.wParam);
    EXPECT_EQ((LPARAM)rig.button.GetHWND(), m.lParam);
  }
  std::vector<WPARAM> expected = {kVoSelectButtonOpen, MAKEWPARAM(kButtonId, 0x111), kVoSelectButtonClosed};
  EXPECT_EQ(expected, reports) << rig.parent.Dump();
  // The width 0 became the button's at the click.
  EXPECT_EQ(120, rig.button.GetComboPopWidth());
  EXPECT_EQ(120, rig.popup.GetComboPopWidth());
  POINT below = {0, 24};
  ClientToScreen(rig.button.GetHWND(), &below);
  EXPECT_EQ(below.x, rig.popup.GetComboPoint().x);
  EXPECT_EQ(below.y, rig.popup.GetComboPoint().y);
  EXPECT_FALSE(rig.button.isSelect());
}

// A press is judged by where the cursor stands: the cursor is put there and the press sent.
TEST(VoSelectButtonInput, PressOnTheOpenButtonCollapsesThePopupAndOnItsEdgeOrInnerControlDoesNothing) {
  Rig rig;
  SelectInnerLabel label(kEmpty, 4, 3, 50, 18);
  rig.button.SetInCtrl(&label);
  label.Show(rig.button.GetHWND(), 5);
  HWND button = rig.button.GetHWND();
  auto pressAt = [&](int x, int y) {
    POINT p = {x, y};
    ClientToScreen(button, &p);
    SetCursorPos(p.x, p.y);
    return (int)SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  };
  struct {
    const char* id;
    int x, y;
  } ignored[] = {{"left_edge", 0, 12}, {"top_edge", 80, 0}, {"inner_control", 20, 12}};
  for (const auto& c : ignored) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(0, pressAt(c.x, c.y));
    EXPECT_FALSE(IsWindowVisible(rig.popup.GetHWND()));
    EXPECT_EQ(0, rig.parent.CountCommands(kVoSelectButtonOpen));
  }

  EXPECT_EQ(1, pressAt(80, 12));
  EXPECT_EQ(1, rig.parent.CountCommands(kVoSelectButtonOpen));
  EXPECT_TRUE(rig.button.isSelect());
  EXPECT_EQ(1, label.isSelect()) << "the inner control follows";
  EXPECT_TRUE(IsWindowVisible(rig.popup.GetHWND()));
  rig.parent.Clear();
  EXPECT_EQ(1, pressAt(80, 12));
  EXPECT_FALSE(rig.button.isSelect());
  EXPECT_EQ(0, rig.parent.CountCommands(kVoSelectButtonOpen));
  RECT r = rig.PopupRect();
  EXPECT_EQ(0, r.bottom - r.top);
  SetCursorPos(0, 0);
  DestroyWindow(label.GetHWND());
}

}  // namespace VoSelectButtonInput_test
