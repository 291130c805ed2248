// The window spin control driven by messages: the two buttons stacked with one shared pixel
// row, the commands the parent hears whatever id the pair has, the repeat while the left button
// is held (the button state set in the thread's key table, the timer driven with WM_TIMER), the
// triangles and state colours read back from the windows, and the grey progress box.
#include "base/VoCompat.h"
#include "frame/VoUpDownBt.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "HeldKeys.h"
#include "window/VoCommands.h"
#include <gtest/gtest.h>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace VoUpDownBt_test {

namespace {
char kEmpty[] = "";
// The id the pair itself is shown with; the press test checks that the parent's commands carry
// each button's own id instead, so this value never appears among them.
const int kPairId = 77;
const COLORREF kWhite = RGB(255, 255, 255);
// The pen's default colour: the frame of an up/down element at rest and the frame of the progress
// box are both expected in it.
const COLORREF kGrey2 = RGB(224, 224, 224);

// Converts the child's screen rectangle into its parent's client coordinates; a null source window
// means screen coordinates, and the RECT is mapped as its two corner POINTs.
RECT ChildRect(HWND child) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, GetParent(child), (POINT*)&r, 2);
  return r;
}

// The commands the parent heard, as (id, lParam) pairs.
std::vector<std::pair<int, LPARAM>> Commands(const RecordingWindow& parent) {
  std::vector<std::pair<int, LPARAM>> out;
  for (const RecordedMessage& m : parent.messages()) {
    // The whole wParam is kept, so comparing it with a bare id also checks that its high word is
    // zero.
    if (m.msg == WM_COMMAND) out.push_back({(int)m.wParam, m.lParam});
  }
  return out;
}

// Members are built in declaration order, so the parent window exists before the constructor body
// shows the pair on it. The destructor body runs before the members are destroyed, so the pair's
// window goes before the parent's.
struct Pair {
  RecordingWindow parent{40, 40, 200, 150};
  VoUpDownBt pair{kEmpty, 10, 10, 25, 25};
  Pair() { pair.Show(parent.hwnd(), kPairId); }
  ~Pair() { DestroyWindow(pair.GetHWND()); }
  // The up button is the one the pair returns as its small button, and the down button is its
  // large one.
  HWND up() { return pair.GetSmallButton()->GetHWND(); }
  HWND down() { return pair.GetLargeButton()->GetHWND(); }
};
}  // namespace

TEST(VoUpDownBtLayout, DownButtonSharesTheUpButtonsLastRowAndA25PixelPairShowsBoth) {
  Pair p;
  ASSERT_NE(p.up(), nullptr);
  ASSERT_NE(p.down(), nullptr);
  EXPECT_EQ(GetDlgCtrlID(p.up()), 32910);
  EXPECT_EQ(GetDlgCtrlID(p.down()), 32911);
  // Up spans rows 0 to 12 and down spans rows 12 to 24, because bottom is exclusive. Each button
  // is 13 pixels high, and row 12 belongs to both: 13 + 13 - 1 = 25.
  RECT up = ChildRect(p.up());
  RECT down = ChildRect(p.down());
  EXPECT_EQ(up.left, 0);
  EXPECT_EQ(up.top, 0);
  EXPECT_EQ(up.right, 25);
  EXPECT_EQ(up.bottom, 13);
  EXPECT_EQ(down.left, 0);
  EXPECT_EQ(down.top, 12);
  EXPECT_EQ(down.right, 25);
  EXPECT_EQ(down.bottom, 25);
  // A wider pair widens both buttons.
  p.pair.Move(10, 10, 40, 25, 1);
  EXPECT_EQ(ChildRect(p.up()).right, 40);
  EXPECT_EQ(ChildRect(p.down()).right, 40);
  // GetClassNameA cuts the name to the buffer, so 32 bytes are enough for both class names
  // compared below.
  char name[32] = {0};
  GetClassNameA(p.pair.GetHWND(), name, sizeof(name));
  EXPECT_STREQ(name, "voupdownbt");
  GetClassNameA(p.up(), name, sizeof(name));
  EXPECT_STREQ(name, "voupdownbtelement");
}

struct PressCase {
  const char* id;
  bool down;  // which button
  // The command id the parent should hear for a press and release on that button.
  int expected;
};
inline void PrintTo(const PressCase& c, std::ostream* os) { *os << c.id; }

class VoUpDownBtPress : public testing::TestWithParam<PressCase> {};

TEST_P(VoUpDownBtPress, ParentHearsTheButtonsOwnCommandNotThePairsId) {
  const PressCase& c = GetParam();
  Pair p;
  HWND button = c.down ? p.down() : p.up();
  // SendMessageA delivers the message synchronously, so capture and the recorded commands can be
  // checked straight after each call.
  SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  EXPECT_EQ(GetCapture(), button);
  SendMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_NE(GetCapture(), button);
  // A press followed by a release gives exactly one command. It carries the button's own id, not
  // kPairId, and the button's window handle as lParam.
  EXPECT_EQ(Commands(p.parent), (std::vector<std::pair<int, LPARAM>>{{c.expected, (LPARAM)button}}));
}

INSTANTIATE_TEST_SUITE_P(Cases, VoUpDownBtPress,
                         testing::Values(PressCase{"up", false, 32910}, PressCase{"down", true, 32911}),
                         [](const testing::TestParamInfo<PressCase>& info) { return std::string(info.param.id); });

TEST(VoUpDownBtRepeat, RepeatsWhileHeldEachTick10msSoonerDownTo10msAndStopsOnRelease) {
  Pair p;
  VoUpDownBtElement* up = p.pair.GetSmallButton();
  // While this object holds the left button down, each WM_TIMER with id 1 counts as a repeat.
  // After Release, the same tick sends nothing and resets the period.
  HeldLeftButton held;
  SendMessageA(p.up(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  // The first repeat period after the press is 150 ms.
  EXPECT_EQ(up->GetTime(), 150);
  // The ticks come after 150, 140, 130 ... ms: each tick sets the next period.
  const int expectedPeriods[] = {140, 130, 120, 110, 100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 10, 10};
  // The 16 ticks step the period down by 10 each time: 150 - 14 × 10 = 10 is reached on the 14th
  // tick, and the last two ticks stay at the 10 ms floor.
  for (int period : expectedPeriods) {
    SendMessageA(p.up(), WM_TIMER, 1, 0);
    EXPECT_EQ(up->GetTime(), period);
  }
  // Another timer of the window is not the repeat.
  SendMessageA(p.up(), WM_TIMER, 2, 0);
  // One command comes from the press and one from each of the 16 id-1 ticks; the id-2 tick adds
  // none.
  EXPECT_EQ(p.parent.CountCommands(32910), 1 + 16);
  held.Release();
  SendMessageA(p.up(), WM_TIMER, 1, 0);
  EXPECT_EQ(p.parent.CountCommands(32910), 1 + 16);
  // The tick after release added no command, and it put the period back to the starting 150.
  EXPECT_EQ(up->GetTime(), 150);
  SendMessageA(p.up(), WM_LBUTTONUP, 0, 0);
  // Only the up button was touched, so the down button's id never appears.
  EXPECT_EQ(p.parent.CountCommands(32911), 0);
}

struct LookCase {
  const char* id;
  int kind;
  int hover, pressed;
  // outline is the triangle's edge, taken from the polpen colours of the state. fill is expected
  // as the grey whose channels all equal the outline's red, for example 178,0,0 gives 178,178,178.
  // back is the state's background colour.
  COLORREF outline, fill, back;
  POINT arrowOnly;  // a pixel the arrow covers for this kind and not for the other
  // A pixel the other kind's arrow covers, expected here in the background colour.
  POINT otherOnly;
};
inline void PrintTo(const LookCase& c, std::ostream* os) { *os << c.id; }

class VoUpDownBtLook : public testing::TestWithParam<LookCase> {};

TEST_P(VoUpDownBtLook, TriangleAndStateColoursInTheButtonsWindow) {
  const LookCase& c = GetParam();
  RecordingWindow parent(40, 40, 200, 150);
  // Built alone at 25 by 13, the size of one button in a 25-pixel pair.
  VoUpDownBtElement b(kEmpty, 10, 10, 25, 13);
  b.SetPoint(c.kind);
  b.GetPenC()->SetDefCr(kGrey2);
  b.GetPenC()->SetOverCr(RGB(0, 0, 200));
  b.GetPenC()->SetSelectCr(RGB(0, 0, 100));
  b.GetBackGroundC()->SetOverCr(RGB(250, 240, 230));
  b.GetBackGroundC()->SetSelectCr(RGB(200, 210, 220));
  // Outline and fill told apart.
  b.GetPolpenC()->SetDefCr(RGB(178, 0, 0));
  b.GetPolpenC()->SetOverCr(RGB(138, 0, 0));
  b.GetPolpenC()->SetSelectCr(RGB(111, 0, 0));
  b.Show(parent.hwnd(), 32910);
  b.isMouseOver(c.hover);
  if (c.pressed) b.isSelect(1);
  // Invalidated after the states are set, so that the states are what gets painted before the
  // window is read.
  InvalidateRect(b.GetHWND(), nullptr, FALSE);
  PixelImage img = ReadWindow(b.GetHWND());
  DestroyWindow(b.GetHWND());
  // Pixel (2,2) lies inside the frame and outside every triangle, so it shows the state's
  // background colour.
  EXPECT_TRUE(SameColour(c.back, img.At(2, 2)));
  // Pixel (0,6) is on the left frame. It should be the select colour when pressed, the over colour
  // on hover alone, and the default grey otherwise.
  EXPECT_TRUE(SameColour(c.hover || c.pressed ? (c.pressed ? RGB(0, 0, 100) : RGB(0, 0, 200)) : kGrey2, img.At(0, 6)));
  if (c.kind == vo_cmd::kScrollUp) {
    // The 23 × 11 = 253 pixels inside the one-pixel frame are all background, so no triangle was
    // drawn.
    EXPECT_EQ(img.Count(c.back, RECT{1, 1, 24, 12}), 23 * 11) << "no triangle";
    return;
  }
  // At centre column 12, the apex is at row 5 for the up kind and at row 9 for the down kind; row
  // 7, checked next, lies inside either triangle.
  EXPECT_TRUE(SameColour(c.outline, img.At(12, c.kind == 32910 ? 5 : 9))) << "apex";
  EXPECT_TRUE(SameColour(c.fill, img.At(12, 7))) << "inside";
  EXPECT_TRUE(SameColour(c.outline, img.At(c.arrowOnly.x, c.arrowOnly.y)));
  EXPECT_TRUE(SameColour(c.back, img.At(c.otherOnly.x, c.otherOnly.y)));
}

// The last case returns before its outline, fill and points are used, so those fields are zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, VoUpDownBtLook,
    testing::Values(
        LookCase{"up_normal", 32910, 0, 0, RGB(178, 0, 0), RGB(178, 178, 178), kWhite, {9, 8}, {9, 6}},
        LookCase{"up_hover", 32910, 1, 0, RGB(138, 0, 0), RGB(138, 138, 138), RGB(250, 240, 230), {9, 8}, {9, 6}},
        LookCase{"up_pressed_wins_over_hover",
                 32910,
                 1,
                 1,
                 RGB(111, 0, 0),
                 RGB(111, 111, 111),
                 RGB(200, 210, 220),
                 {9, 8},
                 {9, 6}},
        LookCase{"down_normal", 32911, 0, 0, RGB(178, 0, 0), RGB(178, 178, 178), kWhite, {9, 6}, {9, 8}},
        LookCase{"other_kind_has_no_triangle", 32780, 0, 0, 0, 0, kWhite, {0, 0}, {0, 0}}),
    [](const testing::TestParamInfo<LookCase>& info) { return std::string(info.param.id); });

TEST(VoTusinProgress, GreyBoxFramedWithTheSharedGreyPen) {
  RecordingWindow parent(40, 40, 200, 150);
  VoTusinProgress box(kEmpty, 5, 5, 40, 20);
  // The background default is already set before Show.
  EXPECT_EQ(box.GetBackGroundC()->GetDefCr(), RGB(178, 178, 178));
  box.Show(parent.hwnd(), 3);
  char name[32] = {0};
  GetClassNameA(box.GetHWND(), name, sizeof(name));
  EXPECT_STREQ(name, "votusinprogress");
  InvalidateRect(box.GetHWND(), nullptr, FALSE);
  PixelImage img = ReadWindow(box.GetHWND());
  DestroyWindow(box.GetHWND());
  // The corners (0,0) and (39,19) of the 40 × 20 box are on its one-pixel frame.
  EXPECT_TRUE(SameColour(kGrey2, img.At(0, 0)));
  EXPECT_TRUE(SameColour(kGrey2, img.At(39, 19)));
  // RECT{1,1,39,19} is the interior inside that frame: 38 × 18 = 684 pixels, all expected in the
  // default grey.
  EXPECT_EQ(img.Count(RGB(178, 178, 178), RECT{1, 1, 39, 19}), 38 * 18);
}

}  // namespace VoUpDownBt_test
