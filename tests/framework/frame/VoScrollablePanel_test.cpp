// The older scrollable panel: bars shown only for a positive difference, the control moved by
// the positions (5 pixels per wheel notch), negative differences read as 0; and the focusable
// container handing the focus on.
#include "base/VoCompat.h"
#include "frame/VoScrollablePanel.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>

namespace VoScrollablePanel_test {

namespace {
char kEmpty[] = "";

// Converts the child's screen rectangle into the given parent's client coordinates, both corners
// at once.
RECT ChildRect(HWND child, HWND parent) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, parent, (POINT*)&r, 2);
  return r;
}

// Each notch is WHEEL_DELTA in the high word of wParam. The cast through short keeps the sign of a
// negative count in the 16 bits, and negative notches scroll down.
void Wheel(HWND hwnd, int notches) {
  SendMessageA(hwnd, WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)(notches * WHEEL_DELTA)), 0);
}

// A focusable container whose Show creates its own child window under a test class name, setting
// the base class's hWnd from the stored left, top, width and height.
class FocusBox : public VoFocusableContaner {
 public:
  FocusBox() : VoFocusableContaner(kEmpty, 0, 0, 50, 50) {}
  void Show(HWND parent, int id) override {
    hWnd = CreateVoControlWindow("votestfocusbox", "", WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                                 (HMENU)(INT_PTR)id, GetModuleHandleA(nullptr), nullptr);
  }
};
}  // namespace

TEST(VoScrollablePanel, ScrollsTheControlByItsHeightDifference) {
  RecordingWindow parent(40, 40, 400, 300);
  VoScrollablePanel panel(kEmpty, 0, 0, 200, 150);
  panel.Show(parent.hwnd(), 5);
  VoContaner content(kEmpty, 0, 0, 10, 10);
  content.Show(panel.GetHWND(), 1);
  panel.SetControl(&content);
  // The differences take effect only at the next layout, which the Move below starts.
  panel.SetHeightDiffer(100);
  panel.SetWidthDiffer(-20);
  // A new size: an unchanged one sends no WM_SIZE.
  panel.Move(0, 0, 220, 160, 1);
  EXPECT_EQ(0, panel.GetWidthDiffer()) << "a negative difference reads as 0";
  EXPECT_TRUE(IsWindowVisible(panel.GetVScroll()->GetHWND()));
  EXPECT_FALSE(IsWindowVisible(panel.GetHScroll()->GetHWND()));
  // The range is at least the difference plus 1, since positions start at 1.
  EXPECT_GE(panel.GetVScroll()->GetMaxRimit(), 101);
  RECT r = ChildRect(content.GetHWND(), panel.GetHWND());
  // The content starts 1 pixel in from the left and at the top.
  EXPECT_EQ(1, r.left);
  EXPECT_EQ(0, r.top);
  Wheel(panel.GetHWND(), -1);
  // One notch down moves 5 pixels, and the content's top follows to -5.
  EXPECT_EQ(5, panel.GetVOffset());
  EXPECT_EQ(-5, ChildRect(content.GetHWND(), panel.GetHWND()).top);
  Wheel(panel.GetHWND(), 1);
  EXPECT_EQ(0, ChildRect(content.GetHWND(), panel.GetHWND()).top);
  // Nothing to scroll: the bar hides and the wheel does nothing.
  panel.SetHeightDiffer(0);
  // Going back to 200 x 150 is again a new size, so the layout with a difference of 0 runs.
  panel.Move(0, 0, 200, 150, 1);
  EXPECT_FALSE(IsWindowVisible(panel.GetVScroll()->GetHWND()));
  Wheel(panel.GetHWND(), -1);
  EXPECT_EQ(0, panel.GetVOffset());
  RECT full = ChildRect(content.GetHWND(), panel.GetHWND());
  EXPECT_EQ(1, full.left);
  // With no bar shown, the content fills the panel apart from the 1-pixel left margin: 200 - 1 =
  // 199 wide and the full 150 high.
  EXPECT_EQ(199, full.right - full.left);
  EXPECT_EQ(150, full.bottom - full.top);
  // A command the panel does not use is passed on to its parent.
  SendMessageA(panel.GetHWND(), WM_COMMAND, 444, 3);
  EXPECT_NE(nullptr, parent.FindCommand(444));
  DestroyWindow(panel.GetHWND());
}

TEST(VoFocusableContaner, ClickHandsTheFocusToTheListenerWindow) {
  RecordingWindow parent(40, 40, 300, 200);
  FocusBox box;
  box.Show(parent.hwnd(), 3);
  VoContaner target(kEmpty, 100, 0, 50, 50);
  target.Show(parent.hwnd(), 4);
  SetFocus(parent.hwnd());
  SendMessageA(box.GetHWND(), WM_LBUTTONDOWN, MK_LBUTTON, 0);
  // Without a listener the click leaves the focus where it was.
  EXPECT_EQ(parent.hwnd(), GetFocus()) << "no listener: the focus stays";
  box.SetListenerHWND(target.GetHWND());
  SendMessageA(box.GetHWND(), WM_LBUTTONDOWN, MK_LBUTTON, 0);
  EXPECT_EQ(target.GetHWND(), GetFocus());
  DestroyWindow(box.GetHWND());
  DestroyWindow(target.GetHWND());
}

}  // namespace VoScrollablePanel_test
