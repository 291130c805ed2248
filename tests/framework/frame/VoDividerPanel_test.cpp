// Splitter panels driven by messages: the panes laid out around the bar, the bar kept inside
// the parent, a folded second-kind bar at the edge, and notifications passed to the parent.
#include "base/VoCompat.h"
#include "frame/VoDividerPanel.h"
#include "MessagePump.h"
#include "NestedLoopTestSupport.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace VoDividerPanel_test {

namespace {
char kEmpty[] = "";

// GetWindowRect gives screen coordinates. Mapping from the screen (nullptr) to the parent turns
// both corners, read as two POINTs, into the parent's client coordinates, which are the ones the
// layout sets.
RECT ChildRect(HWND child) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, GetParent(child), (POINT*)&r, 2);
  return r;
}

// Returning an AssertionResult lets a failed EXPECT_TRUE print the child's actual place and size
// beside the expected ones. Width and height are compared as right minus left and bottom minus
// top.
testing::AssertionResult Placed(HWND child, int x, int y, int w, int h) {
  RECT r = ChildRect(child);
  if (r.left == x && r.top == y && r.right - r.left == w && r.bottom - r.top == h) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "at (" << r.left << ", " << r.top << ") " << r.right - r.left << " x "
                                     << r.bottom - r.top << ", expected (" << x << ", " << y << ") " << w << " x " << h;
}
}  // namespace

// Each RECT here holds x, y, width and height rather than two corners, and goes to Placed in that
// order. For example, {207, 0, 393, 300} is a pane at x 207 that is 393 wide, so it ends at 600.
struct LayoutCase {
  const char* id;
  int kind;    // 1 vertical, 2 vertical second kind, 3 horizontal
  int barAt;   // x or y given to the bar before the layout
  int folded;  // second kind: folded flag set before the layout
  RECT pane1;  // x, y, w, h
  RECT bar;
  RECT pane2;
};
inline void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.id; }

class VoDividerPanelLayout : public testing::TestWithParam<LayoutCase> {};

// A 600 x 300 panel filling a parent of the same client size.
TEST_P(VoDividerPanelLayout, PanesAroundTheBar) {
  const LayoutCase& c = GetParam();
  RecordingWindow parent(40, 40, 600, 300);
  VoVerticalDivider v(kEmpty, 0, 0, 600, 300);
  VoVerticalDivider2 v2(kEmpty, 0, 0, 600, 300);
  VoHorizonDivider h(kEmpty, 0, 0, 600, 300);
  // All three panels are built, but only the chosen one is shown. The casts give the conditional
  // operator a common pointer type.
  VoDividerPanel* panel = c.kind == 1 ? (VoDividerPanel*)&v : c.kind == 2 ? (VoDividerPanel*)&v2 : &h;
  panel->Show(parent.hwnd(), 9);
  ASSERT_NE(panel->GetHWND(), nullptr);
  // The panes start at 10 x 10, so any other size they have afterwards comes from the panel's
  // layout.
  VoPanelX pane1(kEmpty, 0, 0, 10, 10), pane2(kEmpty, 0, 0, 10, 10);
  pane1.Show(panel->GetHWND(), 1);
  pane2.Show(panel->GetHWND(), 2);
  panel->SetControl1(&pane1);
  panel->SetControl2(&pane2);
  Divider* bar = panel->GetDivider();
  // The bar is 7 pixels thick: 600 x 7 across a horizontal panel and 7 x 300 down a vertical one.
  if (c.kind == 3) {
    bar->Move(0, c.barAt, 600, 7, 1);
  } else {
    bar->Move(c.barAt, 0, 7, 300, 1);
  }
  if (c.kind == 2) static_cast<Divider2*>(bar)->IsCloseBl(c.folded);
  // The layout places the panes and the bar from the bar's current position, pulled back inside
  // the panel. A bar asked to sit at 700 ends at 600 - 7 = 593, which leaves the second pane 0
  // wide. A bar at -30 ends at 0. A second-kind bar, or a folded one, stops at 590, so the second
  // pane keeps 3 pixels.
  SendMessageA(panel->GetHWND(), WM_SIZE, 0, MAKELPARAM(600, 300));
  EXPECT_TRUE(Placed(pane1.GetHWND(), c.pane1.left, c.pane1.top, c.pane1.right, c.pane1.bottom));
  EXPECT_TRUE(Placed(bar->GetHWND(), c.bar.left, c.bar.top, c.bar.right, c.bar.bottom));
  EXPECT_TRUE(Placed(pane2.GetHWND(), c.pane2.left, c.pane2.top, c.pane2.right, c.pane2.bottom));
  // Destroying the panel takes its child windows, among them both panes, with it before the C++
  // objects go out of scope.
  DestroyWindow(panel->GetHWND());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VoDividerPanelLayout,
    testing::Values(
        LayoutCase{"vertical_at_200", 1, 200, 0, {0, 0, 200, 300}, {200, 0, 7, 300}, {207, 0, 393, 300}},
        LayoutCase{"vertical_past_right_kept_inside", 1, 700, 0, {0, 0, 593, 300}, {593, 0, 7, 300}, {600, 0, 0, 300}},
        LayoutCase{"vertical_left_of_start_kept_inside", 1, -30, 0, {0, 0, 0, 300}, {0, 0, 7, 300}, {7, 0, 593, 300}},
        LayoutCase{
            "second_kind_past_right_stops_10_inside", 2, 700, 0, {0, 0, 590, 300}, {590, 0, 7, 300}, {597, 0, 3, 300}},
        LayoutCase{"second_kind_folded_goes_to_edge", 2, 200, 1, {0, 0, 590, 300}, {590, 0, 7, 300}, {597, 0, 3, 300}},
        LayoutCase{"horizontal_at_200", 3, 200, 0, {0, 0, 600, 200}, {0, 200, 600, 7}, {0, 207, 600, 93}},
        LayoutCase{
            "horizontal_below_bottom_kept_inside", 3, 350, 0, {0, 0, 600, 293}, {0, 293, 600, 7}, {0, 300, 600, 0}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.id); });

TEST(VoDividerPanel, NotificationsPassToTheParent) {
  RecordingWindow parent(40, 40, 600, 300);
  parent.Record(WM_RBUTTONUP);
  VoVerticalDivider panel(kEmpty, 0, 0, 600, 300);
  panel.Show(parent.hwnd(), 9);
  // The command id and the lParam sent to the panel must reach the parent unchanged; the parent
  // finds the message by the id 4321.
  SendMessageA(panel.GetHWND(), WM_COMMAND, 4321, 99);
  // The right-button release must reach the parent with its key flags and its point (5, 6) exactly
  // as sent, not remapped into the parent's coordinates.
  SendMessageA(panel.GetHWND(), WM_RBUTTONUP, MK_SHIFT, MAKELPARAM(5, 6));
  const RecordedMessage* command = parent.FindCommand(4321);
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->lParam, 99);
  const RecordedMessage* up = parent.Find(WM_RBUTTONUP);
  ASSERT_NE(up, nullptr);
  EXPECT_EQ(up->wParam, (WPARAM)MK_SHIFT);
  EXPECT_EQ(up->lParam, MAKELPARAM(5, 6));
  DestroyWindow(panel.GetHWND());
}

TEST(VoDividerPanel, BarAndShadowWindows) {
  RecordingWindow parent(40, 40, 600, 300);
  VoVerticalDivider panel(kEmpty, 0, 0, 600, 300);
  panel.Show(parent.hwnd(), 9);
  Divider* bar = panel.GetDivider();
  ASSERT_NE(bar->GetHWND(), nullptr);
  EXPECT_EQ(GetDlgCtrlID(bar->GetHWND()), 3);
  char cls[64] = {0};
  GetClassNameA(bar->GetHWND(), cls, sizeof(cls));
  EXPECT_STREQ(cls, "divider");
  HWND shadow = bar->GetShadow()->GetHWND();
  ASSERT_NE(shadow, nullptr);
  EXPECT_FALSE(IsWindowVisible(shadow));
  // The shadow is a layered window that stays hidden until used. Its alpha of 100 out of 255 makes
  // it partly see-through when shown.
  EXPECT_TRUE(GetWindowLongPtrA(shadow, GWL_EXSTYLE) & WS_EX_LAYERED);
  BYTE alpha = 0;
  DWORD flags = 0;
  ASSERT_TRUE(GetLayeredWindowAttributes(shadow, nullptr, &alpha, &flags));
  EXPECT_EQ(alpha, 100);
  DestroyWindow(panel.GetHWND());
}

// ---- the bar's hover loop ----

TEST(VoDividerLoop, QuitDuringHoverReachesTheProgramsLoopAndHidesTheShadow) {
  RecordingWindow parent(40, 40, 600, 300);
  VoVerticalDivider panel(kEmpty, 0, 0, 600, 300);
  panel.Show(parent.hwnd(), 9);
  HWND shadow = panel.GetDivider()->GetShadow()->GetHWND();
  // The shadow is shown by hand first, so the check after the loop tells whether ending the loop
  // hides it.
  ShowWindow(shadow, SW_SHOWNOACTIVATE);
  looptest::ExpectQuitKept(panel.GetDivider()->GetHWND());
  EXPECT_FALSE(IsWindowVisible(shadow));
  DestroyWindow(panel.GetHWND());
}

TEST(VoDividerLoop, BarDestroyedDuringHoverEndsTheLoop) {
  RecordingWindow parent(40, 40, 600, 300);
  // The panel lives on the heap so the callback can destroy and delete it while the bar's loop is
  // still running. The lambda captures by reference, so setting panel to nullptr changes this
  // variable.
  VoVerticalDivider* panel = new VoVerticalDivider(kEmpty, 0, 0, 600, 300);
  panel->Show(parent.hwnd(), 9);
  looptest::ExpectLoopEndsWhenDestroyed(panel->GetDivider()->GetHWND(), [&] {
    DestroyWindow(panel->GetHWND());
    delete panel;
    panel = nullptr;
  });
}

}  // namespace VoDividerPanel_test
