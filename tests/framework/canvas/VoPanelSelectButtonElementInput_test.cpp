// The select button opening and closing a real pop-up window under the real cursor: where the
// pop-up hangs (under or above the button, shifted left, as wide as the button when no width
// was set), the slide to its height driven by its timer, a second press that collapses it, a
// choice released in it, its loss of the focus, a shared pop-up taken over from another button,
// and a button without pop-up. The button lives on a plain drawing area whose parent records.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelXArea.h"
#include "canvas/VoPanelSelectButtonElement.h"
#include "frame/VoPopupControl.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "window/VoCommands.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace VoPanelSelectButtonElementInput_test {

namespace {
// A writable empty caption shared by every control and element built in this file.
char kEmpty[] = "";

// Carries only the recording window's handle, so commands sent to the listener land in
// listenerWindow, where Heard counts them. The empty Show keeps it from making a window of its
// own.
class Listener : public VoControl {
 public:
  explicit Listener(HWND hwnd) : VoControl(kEmpty, 0, 0, 0, 0) { SetHWND(hwnd); }
  void Show(HWND, int) override {}
};

// A rectangle that EXPECT_EQ can compare and print, used for the pop-up's place and size.
struct Box {
  int x, y, w, h;
};
bool operator==(const Box& a, const Box& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << "(" << b.x << "," << b.y << "," << b.w << "," << b.h << ")";
}

// The form is the area's parent and records its commands. The listener's window is separate, so
// what the listener hears is never mixed with the area's own redraw requests.
struct Rig {
  RecordingWindow form{40, 40, 400, 300};
  RecordingWindow listenerWindow{500, 40, 100, 100};
  Listener listener{listenerWindow.hwnd()};
  VoPanelElementList elements;
  // Draw offsets shared by the area and every button: a button placed at 101 is drawn at 101 - 1 =
  // 100.
  int drawLeft = 1, drawTop = 1;
  VoCanpusPanelXArea area{kEmpty, 0, 0, 300, 250, &elements, nullptr, nullptr, nullptr};
  // The pop-up starts with height 0, so it is collapsed until a press slides it open.
  VoPopupControl popup{kEmpty, 0, 0, 150, 0};
  VoPanelSelectButtonElement* e;
  Rig() {
    area.SetDrawLeft(&drawLeft);
    area.SetDrawTop(&drawTop);
    area.Show(form.hwnd(), 1);
    // The pop-up window is made as a child of the form and then hidden, so a test can see a press
    // make it visible.
    popup.Show(form.hwnd(), 0);
    ShowWindow(popup.GetHWND(), SW_HIDE);
    e = Add(101);  // drawn at (100, 100) to (140, 120)
  }
  ~Rig() {
    DestroyWindow(popup.GetHWND());
    DestroyWindow(area.GetHWND());
  }
  // Each button is 40 by 20 at y 101, drawn from (x - 1, 100) to (x + 39, 120). All buttons report
  // to the same listener and share the one pop-up.
  VoPanelSelectButtonElement* Add(int x) {
    VoPanelSelectButtonElement* b = elements.CreateVoPanelSelectButtonElement(kEmpty, x, 101, 40, 20);
    b->SetDrawLeft(&drawLeft);
    b->SetDrawTop(&drawTop);
    b->Show(area.GetHWND(), 9);
    b->SetListener(&listener);
    b->SetPopUp(&popup);
    return b;
  }
  // The cursor at a point of the area's client, then a press on b.
  int PressAt(VoPanelSelectButtonElement* b, int x, int y) {
    POINT p = {x, y};
    ClientToScreen(area.GetHWND(), &p);
    SetCursorPos(p.x, p.y);
    return b->OnLButtonDown(area.GetHWND(), 0, 0);
  }
  // Presses the button's middle: for e, 101 - 1 + 20 = 120 across and 110 down, inside (100, 100)
  // to (140, 120).
  int Press(VoPanelSelectButtonElement* b) { return PressAt(b, b->GetLeft() - drawLeft + 20, 110); }
  // Drives the slide timer to its end.
  void Slide() {
    // Each tick is handled at once by SendMessageA, without waiting for the real timer. Thirty
    // ticks reach the full height for every height used here, up to 100.
    for (int i = 0; i < 30; ++i) SendMessageA(popup.GetHWND(), WM_TIMER, VoPopupControl::kSlideTimer, 0);
  }
  // The pop-up's window rectangle in the area's client coordinates.
  Box PopupBox() {
    RECT r;
    GetWindowRect(popup.GetHWND(), &r);
    // Passing nullptr as the source maps both corners from screen coordinates into the area's
    // client.
    MapWindowPoints(nullptr, area.GetHWND(), (POINT*)&r, 2);
    return Box{r.left, r.top, r.right - r.left, r.bottom - r.top};
  }
  // Counts the WM_COMMAND messages with this id and code that reached the listener's window.
  int Heard(int id, int code = 0) { return listenerWindow.CountCommands(id, code); }
};
}  // namespace

// How the button is set up (upward slide, pop-up width and height, left shift) and the pop-up
// rectangle expected once the slide ends.
struct OpenCase {
  const char* id;
  int upward, width, height, minusLeft;
  Box opened;
};
inline void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.id; }

class VoPanelSelectButtonOpen : public testing::TestWithParam<OpenCase> {};

TEST_P(VoPanelSelectButtonOpen, ThePopupSlidesOpenFromTheAnchor) {
  const OpenCase& c = GetParam();
  Rig rig;
  rig.e->SetUeSlideBl(c.upward);
  rig.e->SetComboPopWidth(c.width);
  rig.e->SetComboPopHeight(c.height);
  rig.e->SetComboMinusLeft(c.minusLeft);
  // The pop-up takes the focus on opening, so losing that focus later is what closes it.
  EXPECT_EQ(rig.Press(rig.e), 1);
  EXPECT_EQ(rig.Heard(371), 1);
  // The opening report carries the button itself in lParam, so a listener shared by several
  // buttons can tell which one opened.
  EXPECT_EQ(rig.listenerWindow.FindCommand(vo_cmd::kSelectOpening)->lParam, (LPARAM)rig.e);
  EXPECT_EQ(rig.e->isSelect(), 1);
  EXPECT_EQ(rig.e->isOnLbtDown(), 1);
  EXPECT_EQ(rig.popup.GetListenerElm(), rig.e);
  EXPECT_TRUE(IsWindowVisible(rig.popup.GetHWND()));
  EXPECT_EQ(GetFocus(), rig.popup.GetHWND());
  EXPECT_EQ(rig.popup.GetComboPopHeight(), c.height);
  EXPECT_EQ(rig.e->GetOpenedHeight(), c.height);
  rig.Slide();
  EXPECT_EQ(rig.PopupBox(), c.opened);
  // Opening alone is no choice, so no value change is reported.
  EXPECT_EQ(rig.Heard(vo_cmd::kValueChanged), 0);
}

// Worked cases for the button drawn at (100, 100) to (140, 120). Under: the pop-up top is the
// button's bottom, 120. Above: 100 - 100 = 0. Shifted: 100 - 30 = 70. No width: the button's own
// width, 40.
INSTANTIATE_TEST_SUITE_P(Cases, VoPanelSelectButtonOpen,
                         testing::Values(OpenCase{"under_the_button", 0, 150, 100, 0, {100, 120, 150, 100}},
                                         OpenCase{"above_the_button", 1, 150, 100, 0, {100, 0, 150, 100}},
                                         OpenCase{"shifted_left", 0, 150, 60, 30, {70, 120, 150, 60}},
                                         OpenCase{"no_width_takes_the_buttons", 0, 0, 80, 0, {100, 120, 40, 80}}),
                         [](const testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.id); });

// Once width 0 has been replaced by the button's 40, the stored 40 stays when the button later
// grows to 90.
TEST(VoPanelSelectButtonOpen, AWidthTakenFromTheButtonIsKeptAfterTheButtonGrows) {
  Rig rig;
  rig.e->SetComboPopWidth(0);
  rig.Press(rig.e);
  rig.Slide();
  rig.Press(rig.e);
  EXPECT_EQ(rig.e->GetComboPopWidth(), 40);
  rig.e->Move(101, 101, 90, 20, 0);
  rig.Press(rig.e);
  rig.Slide();
  EXPECT_EQ(rig.PopupBox().w, 40);
}

// Without Slide, the real timer must grow the pop-up while messages are pumped, for up to 3000 ms.
TEST(VoPanelSelectButtonOpen, TheOpenersTimerSlidesThePopupByItself) {
  Rig rig;
  rig.Press(rig.e);
  EXPECT_TRUE(PumpUntil([&] { return rig.PopupBox().h == 100; }, 3000)) << rig.PopupBox();
  EXPECT_EQ(rig.PopupBox().y, 120);
}

TEST(VoPanelSelectButtonClose, ASecondPressCollapsesThePopupWithoutAChoice) {
  Rig rig;
  rig.Press(rig.e);
  rig.Slide();
  // The release clears the pressed flag, so the next press counts as a new press on an open
  // pop-up.
  rig.e->OnLButtonUp(rig.area.GetHWND(), 0, 0);
  EXPECT_EQ(rig.e->isOnLbtDown(), 0);
  rig.Press(rig.e);
  EXPECT_EQ(rig.e->isSelect(), 0);
  // Collapsed at the anchor's x, the button's height below the anchor.
  EXPECT_EQ(rig.PopupBox(), (Box{100, 140, 150, 0}));
  // Only the opening sent 371. Closing by a second press sends neither 371 nor the focus-loss code
  // 399.
  EXPECT_EQ(rig.Heard(371), 1);
  EXPECT_EQ(rig.Heard(vo_cmd::kValueChanged), 0);
  EXPECT_EQ(rig.Heard(vo_cmd::kValueChanged, 399), 0);
}

TEST(VoPanelSelectButtonClose, AChoiceReleasedInThePopupCollapsesItAndTellsTheListener) {
  Rig rig;
  rig.Press(rig.e);
  rig.Slide();
  // A release at (10, 10) falls inside the opened pop-up and counts as a choice.
  SendMessageA(rig.popup.GetHWND(), WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
  EXPECT_EQ(rig.Heard(vo_cmd::kValueChanged), 1);
  EXPECT_EQ(rig.listenerWindow.FindCommand(vo_cmd::kValueChanged)->lParam, (LPARAM)rig.e);
  EXPECT_EQ(rig.form.CountCommands(vo_cmd::kElementRedraw), 1);
  EXPECT_EQ(rig.PopupBox().h, 0);
  // Still marked open until the pop-up loses the focus.
  EXPECT_EQ(rig.e->isSelect(), 1);
  // The focus loss is sent straight to the pop-up, without moving the real focus.
  SendMessageA(rig.popup.GetHWND(), WM_KILLFOCUS, 0, 0);
  EXPECT_EQ(rig.e->isSelect(), 0);
  EXPECT_FALSE(IsWindowVisible(rig.popup.GetHWND()));
}

TEST(VoPanelSelectButtonClose, ThePopupLosingTheFocusClosesItAndTellsTheListenerItWasLeft) {
  Rig rig;
  rig.Press(rig.e);
  rig.Slide();
  // Forgets the commands recorded so far, so the redraw count covers only the close.
  rig.form.Clear();
  ASSERT_EQ(GetFocus(), rig.popup.GetHWND());
  SetFocus(rig.form.hwnd());
  EXPECT_EQ(rig.e->isSelect(), 0);
  EXPECT_FALSE(IsWindowVisible(rig.popup.GetHWND()));
  EXPECT_EQ(rig.PopupBox().h, 0);
  EXPECT_EQ(rig.form.CountCommands(vo_cmd::kElementRedraw), 2);
  // A focus loss reports the value-changed id with code 399 and the button in lParam. A choice
  // sends the same id with code 0.
  EXPECT_EQ(rig.Heard(vo_cmd::kValueChanged, 399), 1);
  EXPECT_EQ(rig.listenerWindow.FindCommand(vo_cmd::kValueChanged, 399)->lParam, (LPARAM)rig.e);
  EXPECT_EQ(rig.Heard(vo_cmd::kValueChanged), 0);
}

// After a focus loss, the next press opens the pop-up again rather than closing it, and 371 is
// sent a second time.
TEST(VoPanelSelectButtonClose, OpenedAgainAfterLosingTheFocusTheNextPressCloses) {
  Rig rig;
  rig.Press(rig.e);
  rig.Slide();
  SendMessageA(rig.popup.GetHWND(), WM_KILLFOCUS, 0, 0);
  rig.Press(rig.e);
  EXPECT_EQ(rig.e->isSelect(), 1);
  EXPECT_TRUE(IsWindowVisible(rig.popup.GetHWND()));
  rig.Slide();
  EXPECT_EQ(rig.PopupBox().h, 100);
  rig.Press(rig.e);
  EXPECT_EQ(rig.e->isSelect(), 0);
  EXPECT_EQ(rig.PopupBox().h, 0);
  EXPECT_EQ(rig.Heard(371), 2);
}

// The second button is drawn at 200. Its press closes the first button's pop-up (reported with 399
// for e) and reopens the pop-up at its own anchor (200, 120).
TEST(VoPanelSelectButtonClose, ASecondButtonTakesTheSharedPopupAndTheFirstCloses) {
  Rig rig;
  VoPanelSelectButtonElement* other = rig.Add(201);
  rig.Press(rig.e);
  rig.Slide();
  rig.Press(other);
  EXPECT_EQ(rig.e->isSelect(), 0);
  EXPECT_EQ(rig.listenerWindow.FindCommand(vo_cmd::kValueChanged, 399)->lParam, (LPARAM)rig.e);
  EXPECT_EQ(other->isSelect(), 1);
  EXPECT_EQ(rig.popup.GetListenerElm(), other);
  EXPECT_TRUE(IsWindowVisible(rig.popup.GetHWND()));
  rig.Slide();
  EXPECT_EQ(rig.PopupBox(), (Box{200, 120, 150, 100}));
}

struct IgnoredCase {
  const char* id;
  int enabled;
  POINT at;
  int result;
};
inline void PrintTo(const IgnoredCase& c, std::ostream* os) { *os << c.id; }

class VoPanelSelectButtonIgnored : public testing::TestWithParam<IgnoredCase> {};

TEST_P(VoPanelSelectButtonIgnored, APressThatOpensNothing) {
  const IgnoredCase& c = GetParam();
  Rig rig;
  rig.e->isEnable(c.enabled);
  EXPECT_EQ(rig.PressAt(rig.e, c.at.x, c.at.y), c.result);
  EXPECT_EQ(rig.e->isSelect(), 0);
  EXPECT_EQ(rig.e->isOnLbtDown(), 0);
  EXPECT_EQ(rig.listenerWindow.Count(WM_COMMAND), 0);
  EXPECT_FALSE(IsWindowVisible(rig.popup.GetHWND()));
}

// A disabled button returns 0. Enabled presses outside return 1 and open nothing. The drawn left
// edge x = 100 and the bottom line y = 120 also count as outside.
INSTANTIATE_TEST_SUITE_P(Cases, VoPanelSelectButtonIgnored,
                         testing::Values(IgnoredCase{"disabled", 0, {120, 110}, 0},
                                         IgnoredCase{"outside", 1, {20, 20}, 1},
                                         IgnoredCase{"on_the_left_edge", 1, {100, 110}, 1},
                                         IgnoredCase{"on_the_bottom_edge", 1, {120, 120}, 1}),
                         [](const testing::TestParamInfo<IgnoredCase>& info) { return std::string(info.param.id); });

// Without a pop-up, the anchor is still worked out: the screen point of the button's bottom-left
// (100, 120). Closing sends no second 371.
TEST(VoPanelSelectButtonNoPopup, OnlyMarksItselfOpenAndClosedAndSends371) {
  Rig rig;
  rig.e->SetPopUp(nullptr);
  rig.Press(rig.e);
  EXPECT_EQ(rig.e->isSelect(), 1);
  EXPECT_EQ(rig.Heard(371), 1);
  POINT anchor = {100, 120};
  ClientToScreen(rig.area.GetHWND(), &anchor);
  EXPECT_EQ(rig.e->GetComboPoint().x, anchor.x);
  EXPECT_EQ(rig.e->GetComboPoint().y, anchor.y);
  EXPECT_EQ(rig.e->OnLButtonUp(rig.area.GetHWND(), 0, 0), 1);
  rig.Press(rig.e);
  EXPECT_EQ(rig.e->isSelect(), 0);
  EXPECT_EQ(rig.Heard(371), 1);
  EXPECT_EQ(rig.Heard(vo_cmd::kValueChanged), 0);
}

}  // namespace VoPanelSelectButtonElementInput_test
