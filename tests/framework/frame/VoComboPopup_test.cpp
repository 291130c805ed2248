// Drop-down lists driven by messages and timer ticks: the slide's heights and final place,
// the scroll bar's visibility and range, keys, wheel, the choice handed to the listener, the
// key list, the check list's value and its row menu commands, and the rows drawn into the
// back bitmap.
#include "base/VoCompat.h"
#include "frame/VoComboPopup.h"
#include "window/VoPanelControlElement.h"
#include "ComboPopupTestSupport.h"
#include "MessagePump.h"
#include "NestedLoopTestSupport.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace VoComboPopup_test {

using namespace combotest;

struct SlideCase {
  const char* id;
  int rows;
  int dropHeight;
  int up;
  POINT anchor;
  // Each tick adds half the distance left, rounded down, and the last tick lands on the target:
  // for 100 the steps are 0 + 50, + 25, + 12, + 6, + 3, + 2, + 1, giving 99, then 100. With three
  // rows the target is 60, three rows of 20 pixels, not the 360-pixel drop height.
  std::vector<int> heights;  // after each tick; the last one stops the timer
  int finalTop;
  bool barShown;
  int barMax;
};
// gtest prints a parameter with this in failure messages, so a failing case shows only its id
// instead of its vector and point.
inline void PrintTo(const SlideCase& c, std::ostream* os) { *os << c.id; }

class VoComboPopupSlide : public testing::TestWithParam<SlideCase> {};

TEST_P(VoComboPopupSlide, GrowsByHalvesAndPlacesTheBar) {
  const SlideCase& c = GetParam();
  RecordingWindow owner(40, 40, 200, 100);
  RecordingWindow listenerWindow(300, 40, 100, 60);
  ListenerStandIn listener(listenerWindow.hwnd());
  VoStringList rows;
  FillRows(&rows, c.rows);
  VoComboPopup pop(kEmpty, 0, 0, 0, 0);
  pop.Show(owner.hwnd(), 1);
  ASSERT_NE(pop.GetHWND(), nullptr);
  OpenArgs a;
  a.rows = c.rows;
  a.dropHeight = c.dropHeight;
  a.up = c.up;
  a.anchor = c.anchor;
  OpenPopup(pop, &listener, &rows, a);

  // After OpenPopup the window is still 0 pixels high (see OtherTimerIdsAreIgnored); SlideOpen
  // drives the ticks and returns each height, which must match the case's list exactly, the final
  // one included.
  EXPECT_EQ(SlideOpen(pop), c.heights);
  RECT r;
  GetWindowRect(pop.GetHWND(), &r);
  EXPECT_EQ(r.left, c.anchor.x);
  // Downward cases end with the top at the anchor; the upward case ends at 400, its anchor's 500
  // less the 100-pixel height, so the list sits above the anchor.
  EXPECT_EQ(r.top, c.finalTop);
  // Every case expects a width of 150, so the bar's left edge sits 133 pixels (150 less 17) right
  // of the popup's, and the bar runs the popup's full height.
  EXPECT_EQ(r.right - r.left, 150);
  HWND bar = pop.GetVertScroll()->GetHWND();
  EXPECT_EQ(IsWindowVisible(bar) != 0, c.barShown);
  if (c.barShown) {
    // In both cases with a bar the maximum is rows less visible rows plus one: 10 - 5 + 1 = 6 for
    // 20-pixel rows in 100, and 30 - 18 + 1 = 13 in 360.
    EXPECT_EQ(pop.GetVertScroll()->GetMaxRimit(), c.barMax);
    RECT b;
    GetWindowRect(bar, &b);
    EXPECT_EQ(b.left - r.left, 150 - 17);
    EXPECT_EQ(b.bottom - b.top, r.bottom - r.top);
  }
  DestroyWindow(pop.GetHWND());
}

// The name generator turns each id into the test's suffix, so ids must stay letters, digits and
// underscores for gtest to accept them.
INSTANTIATE_TEST_SUITE_P(
    Cases, VoComboPopupSlide,
    testing::Values(
        SlideCase{"target_100", 10, 100, 0, {300, 200}, {50, 75, 87, 93, 96, 98, 99, 100}, 200, true, 6},
        SlideCase{"three_rows_fit", 3, 360, 0, {300, 200}, {30, 45, 52, 56, 58, 59, 60}, 200, false, 0},
        SlideCase{"thirty_rows_scroll",
                  30,
                  360,
                  0,
                  {300, 100},
                  {180, 270, 315, 337, 348, 354, 357, 358, 359, 360},
                  100,
                  true,
                  13},
        SlideCase{"upward_ends_above_anchor", 10, 100, 1, {300, 500}, {50, 75, 87, 93, 96, 98, 99, 100}, 400, true, 6}),
    [](const testing::TestParamInfo<SlideCase>& info) { return std::string(info.param.id); });

TEST(VoComboPopupSlide, OtherTimerIdsAreIgnored) {
  RecordingWindow owner(40, 40, 200, 100);
  VoStringList rows;
  FillRows(&rows, 10);
  VoComboPopup pop(kEmpty, 0, 0, 0, 0);
  pop.Show(owner.hwnd(), 1);
  OpenPopup(pop, nullptr, &rows, OpenArgs());
  // A WM_TIMER with an id other than the slide timer's leaves the height at 0.
  SendMessageA(pop.GetHWND(), WM_TIMER, 7, 0);
  RECT r;
  GetWindowRect(pop.GetHWND(), &r);
  EXPECT_EQ(r.bottom - r.top, 0);
  // KillTimer succeeding shows the slide timer was still set after the ignored tick.
  EXPECT_TRUE(KillTimer(pop.GetHWND(), VoPopupControl::kSlideTimer));
  DestroyWindow(pop.GetHWND());
}

// An open list of 10 rows of 20 pixels in 100 pixels: rows 0 to 4 show, the bar is up.
class VoComboPopupOpen : public testing::Test {
 protected:
  // Only the messages named here are logged; the logs are cleared once the slide has finished, so
  // each test counts just what its own steps cause.
  void SetUp() override {
    listener_.Record(WM_LBUTTONUP);
    listener_.Record(WM_KILLFOCUS);
    owner_.Record(WM_KEYDOWN);
    FillRows(&rows_, 10);
    pop_.Show(owner_.hwnd(), 1);
    OpenPopup(pop_, &stand_, &rows_, OpenArgs());
    SlideOpen(pop_);
    listener_.Clear();
    owner_.Clear();
  }
  void TearDown() override { DestroyWindow(pop_.GetHWND()); }
  void Key(WPARAM vk) { SendMessageA(pop_.GetHWND(), WM_KEYDOWN, vk, 0); }

  // Declaration order is initialisation order: listener_ must come before stand_, which takes its
  // window, and pop_ comes last, so it is destroyed first.
  RecordingWindow owner_{40, 40, 200, 100};
  RecordingWindow listener_{300, 40, 100, 60};
  ListenerStandIn stand_{listener_.hwnd()};
  VoStringList rows_;
  VoComboPopup pop_{kEmpty, 0, 0, 0, 0};
};

TEST_F(VoComboPopupOpen, DownOnLastVisibleRowScrollsOneRow) {
  // Rows 0 to 4 show, so row 4 is the last visible one: down scrolls the start to 1 and keeps the
  // hover index at 4, and the selection is start plus hover, row 5. The slider then reads 2.
  pop_.SetMovingRow(4);
  Key(VK_DOWN);
  EXPECT_EQ(pop_.GetMovingRow(), 4);
  EXPECT_EQ(pop_.GetStartRow(), 1);
  EXPECT_EQ(pop_.GetVertScroll()->GetSriderPosition(), 2);
  EXPECT_STREQ(pop_.GetSelectStr(), "row5");
  Key(VK_UP);
  EXPECT_EQ(pop_.GetMovingRow(), 3);
  EXPECT_EQ(pop_.GetStartRow(), 1);
  // At the top visible row, up scrolls back instead: start 0, hover 0, so row0.
  pop_.SetMovingRow(0);
  Key(VK_UP);
  EXPECT_EQ(pop_.GetStartRow(), 0);
  EXPECT_STREQ(pop_.GetSelectStr(), "row0");
}

TEST_F(VoComboPopupOpen, DownWithinVisibleRowsMovesTheHoverRow) {
  // The hover row starts at 0 after the slide, so two downs reach row 2 without scrolling.
  Key(VK_DOWN);
  Key(VK_DOWN);
  EXPECT_EQ(pop_.GetMovingRow(), 2);
  EXPECT_EQ(pop_.GetStartRow(), 0);
  EXPECT_STREQ(pop_.GetSelectStr(), "row2");
}

TEST_F(VoComboPopupOpen, WheelScrollsWhileTheBarShows) {
  // -120 in the high word is one notch toward the user; each notch moves the start one row down,
  // and +120 moves it back. The selection follows: hover 0 plus start 1 is row1.
  SendMessageA(pop_.GetHWND(), WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)-120), 0);
  SendMessageA(pop_.GetHWND(), WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)-120), 0);
  EXPECT_EQ(pop_.GetStartRow(), 2);
  SendMessageA(pop_.GetHWND(), WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);
  EXPECT_EQ(pop_.GetStartRow(), 1);
  EXPECT_STREQ(pop_.GetSelectStr(), "row1");
}

TEST_F(VoComboPopupOpen, ClickHandsTheHoverRowToTheListener) {
  pop_.SetMovingRow(3);
  // The click carries lParam 0, the point (0, 0), yet row3 is chosen: the popup hands over its
  // hover row, not the row under the point.
  pop_.Draw();
  SendMessageA(pop_.GetHWND(), WM_LBUTTONUP, 0, 0);
  EXPECT_EQ(CountFromPopup(listener_, WM_LBUTTONUP, pop_.GetHWND()), 1) << listener_.Dump();
  EXPECT_STREQ(pop_.GetSelectStr(), "row3");
  // The popup never hides itself.
  EXPECT_TRUE(IsWindowVisible(pop_.GetHWND()));
}

TEST_F(VoComboPopupOpen, EnterChoosesAndMovesTheOwnersFocusOn) {
  Key(VK_DOWN);
  // Enter reaches the listener as a button-up whose wParam is 13, the value of VK_RETURN, and the
  // owner gets a VK_DOWN key.
  Key(VK_RETURN);
  WPARAM w = 0;
  EXPECT_EQ(CountFromPopup(listener_, WM_LBUTTONUP, pop_.GetHWND(), &w), 1);
  EXPECT_EQ(w, (WPARAM)13);
  const RecordedMessage* down = owner_.Find(WM_KEYDOWN);
  ASSERT_NE(down, nullptr);
  EXPECT_EQ(down->wParam, (WPARAM)VK_DOWN);
  EXPECT_STREQ(pop_.GetSelectStr(), "row1");
}

TEST_F(VoComboPopupOpen, FocusLossTellsTheListenerOnce) {
  pop_.OnKillFocus(pop_.GetHWND(), 0, 0);
  EXPECT_EQ(CountFromPopup(listener_, WM_KILLFOCUS, pop_.GetHWND()), 1);
  // After InitElm a second focus loss no longer reaches the listener, and the popup holds no
  // string list.
  pop_.InitElm();
  pop_.OnKillFocus(pop_.GetHWND(), 0, 0);
  EXPECT_EQ(CountFromPopup(listener_, WM_KILLFOCUS, pop_.GetHWND()), 1);
  EXPECT_EQ(pop_.GetStringList(), nullptr);
}

TEST_F(VoComboPopupOpen, HoverRowDrawnInTheBackBitmap) {
  pop_.SetMovingRow(1);
  pop_.Draw();
  // Rows are 20 pixels high, so y 30 lies in hover row 1 (grey 244), while y 10 and y 50 fall in
  // rows 0 and 2 (white); (0, 0) reads the 178 grey.
  PixelImage img = ReadDC(pop_.GetMemHDC(), RECT{0, 0, 150, 100});
  EXPECT_TRUE(SameColour(RGB(244, 244, 244), img.At(100, 30)));
  EXPECT_TRUE(SameColour(RGB(255, 255, 255), img.At(100, 10)));
  EXPECT_TRUE(SameColour(RGB(255, 255, 255), img.At(100, 50)));
  EXPECT_TRUE(SameColour(RGB(178, 178, 178), img.At(0, 0)));
}

// Three rows in a 360-pixel drop all fit, so there is no bar; down on the last row, index 2,
// neither moves the hover nor scrolls.
TEST(VoComboPopupRows, DownOnTheLastRowOfAShortListChangesNothing) {
  RecordingWindow owner(40, 40, 200, 100);
  VoStringList rows;
  FillRows(&rows, 3);
  VoComboPopup pop(kEmpty, 0, 0, 0, 0);
  pop.Show(owner.hwnd(), 1);
  OpenArgs a;
  a.dropHeight = 360;
  OpenPopup(pop, nullptr, &rows, a);
  SlideOpen(pop);
  pop.SetMovingRow(2);
  SendMessageA(pop.GetHWND(), WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(pop.GetMovingRow(), 2);
  EXPECT_EQ(pop.GetStartRow(), 0);
  EXPECT_STREQ(pop.GetSelectStr(), "row2");
  // No bar, so the wheel does nothing either.
  SendMessageA(pop.GetHWND(), WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)-120), 0);
  EXPECT_EQ(pop.GetStartRow(), 0);
  DestroyWindow(pop.GetHWND());
}

TEST(VoComboPopupRows, PenAndFontRowsAreRemembered) {
  RecordingWindow owner(40, 40, 200, 100);
  VoStringList rows;
  rows.CreateStringElm(const_cast<char*>("plain"));
  // The rows are a plain row, a red dashed pen row of width 2 and a font row, at indexes 0, 1 and
  // 2.
  VoStringPenElement* pen = rows.CreatePenStringElm(const_cast<char*>("dash"), PS_DASH, 2, RGB(255, 0, 0));
  VoStringFontElement* font = rows.CreateFontStringElm(const_cast<char*>("font"));
  VoComboPopup pop(kEmpty, 0, 0, 0, 0);
  pop.Show(owner.hwnd(), 1);
  OpenPopup(pop, nullptr, &rows, OpenArgs());
  SlideOpen(pop);
  pop.SetMovingRow(1);
  pop.Draw();
  // Choosing the pen row sets the chosen pen element and leaves the chosen font element null;
  // choosing the font row then sets that one.
  SendMessageA(pop.GetHWND(), WM_LBUTTONUP, 0, 0);
  EXPECT_EQ(pop.GetSelPenElm(), pen);
  EXPECT_EQ(pop.GetSelFontElm(), nullptr);
  pop.SetMovingRow(2);
  pop.Draw();
  SendMessageA(pop.GetHWND(), WM_LBUTTONUP, 0, 0);
  EXPECT_EQ(pop.GetSelFontElm(), font);
  // The pen row's line sample is drawn in its colour right of the text.
  PixelImage img = ReadDC(pop.GetMemHDC(), RECT{0, 0, 150, 60});
  // The rectangle is row 1, y 20 to 40, from x 52 to 145; more than ten red pixels there shows the
  // sample line was drawn.
  EXPECT_GT(img.Count(RGB(255, 0, 0), RECT{52, 20, 145, 40}), 10);
  DestroyWindow(pop.GetHWND());
}

// Key-list rows pair a display text with a key; one down from row 0 lands on row 1, so the
// selection is its key "27", not its text.
TEST(VoComboKeyPopup, HandsTheKeyNotTheText) {
  RecordingWindow owner(40, 40, 200, 100);
  VoStringKeyList rows;
  rows.CreateStringElm(const_cast<char*>("東京"), const_cast<char*>("13"));
  rows.CreateStringElm(const_cast<char*>("大阪"), const_cast<char*>("27"));
  VoComboKeyPopup pop(kEmpty, 0, 0, 0, 0);
  pop.Show(owner.hwnd(), 1);
  OpenPopup(pop, nullptr, &rows, OpenArgs());
  SlideOpen(pop);
  SendMessageA(pop.GetHWND(), WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_STREQ(pop.GetSelectStr(), "27");
  char cls[64] = {0};
  GetClassNameA(pop.GetHWND(), cls, sizeof(cls));
  // The key popup's window has its own class name.
  EXPECT_STREQ(cls, "vocombokeypopup");
  DestroyWindow(pop.GetHWND());
}

// ---- check list ----

class VoComboCheckPopupTest : public testing::Test {
 protected:
  void Open(int n, const char* prefix = "r") {
    FillRowsChecked(n, prefix);
    pop_.Show(owner_.hwnd(), 1);
    OpenArgs a;
    a.dropHeight = 400;
    OpenPopup(pop_, &stand_, &rows_, a);
    SlideOpen(pop_);
  }
  void FillRowsChecked(int n, const char* prefix) {
    for (int i = 1; i <= n; ++i) {
      std::string text = prefix + std::to_string(i);
      rows_.CreateCheckElm(const_cast<char*>(text.c_str()), 0);
    }
  }
  // A click on the row at index (counted from the first visible row).
  void Click(int row) {
    pop_.SetMovingRow(row);
    pop_.Draw();
    SendMessageA(pop_.GetHWND(), WM_LBUTTONUP, 0, 0);
  }
  std::string Caption() { return stand_.GetCaption(); }
  // Reads the value through the buffer form of GetSelectStr into a zeroed buffer of kValueSize
  // bytes, so a value with nothing written reads as empty.
  std::string Value() {
    char out[VoComboCheckPopup::kValueSize] = {0};
    pop_.GetSelectStr(out);
    return out;
  }
  void TearDown() override { DestroyWindow(pop_.GetHWND()); }

  RecordingWindow owner_{40, 40, 200, 100};
  RecordingWindow listener_{300, 40, 100, 60};
  ListenerStandIn stand_{listener_.hwnd()};
  VoStringCheckList rows_;
  VoComboCheckPopup pop_{kEmpty, 0, 0, 0, 0};
};

TEST_F(VoComboCheckPopupTest, TickedRowsJoinedByCommasAndThePopupStaysOpen) {
  Open(3);
  Click(0);
  EXPECT_EQ(Caption(), "r1");
  Click(2);
  EXPECT_EQ(Caption(), "r1,r3");
  EXPECT_EQ(Value(), "r1,r3");
  // A second click on a ticked row unticks it: the caption goes from r1,r3 to r3, and the popup is
  // still visible.
  Click(0);
  EXPECT_EQ(Caption(), "r3");
  EXPECT_TRUE(IsWindowVisible(pop_.GetHWND()));
  // InitStringList leaves the value empty.
  pop_.InitStringList();
  EXPECT_EQ(Value(), "");
}

// One row-menu case. In these cases command 354 copies the hover row's tick to every row below and
// 357 to every row above; from the last row nothing lies below, so only r4 stays ticked.
struct SameCase {
  const char* id;
  int command;
  int row;  // the hover row whose tick is copied (ticked first)
  const char* value;
};
inline void PrintTo(const SameCase& c, std::ostream* os) { *os << c.id; }

// Both the check-list fixture and a parameter interface, so the parameterised cases reuse Open,
// Click, Value and Caption.
class VoComboCheckPopupSame : public VoComboCheckPopupTest, public testing::WithParamInterface<SameCase> {};

TEST_P(VoComboCheckPopupSame, CopiesTheHoverRowsTick) {
  const SameCase& c = GetParam();
  Open(4);
  Click(c.row);
  SendMessageA(pop_.GetHWND(), WM_COMMAND, c.command, 0);
  EXPECT_EQ(Value(), c.value);
  EXPECT_EQ(Caption(), c.value);
}

INSTANTIATE_TEST_SUITE_P(Cases, VoComboCheckPopupSame,
                         testing::Values(SameCase{"below_from_second", 354, 1, "r2,r3,r4"},
                                         SameCase{"above_from_third", 357, 2, "r1,r2,r3"},
                                         SameCase{"below_from_last_changes_nothing", 354, 3, "r4"}),
                         [](const testing::TestParamInfo<SameCase>& info) { return std::string(info.param.id); });

TEST_F(VoComboCheckPopupTest, UntickedHoverRowClearsTheRowsBelow) {
  Open(4);
  Click(2);
  Click(3);
  // Rows 2 and 3 are ticked and hover row 1 is not; 354 copies its empty tick down, clearing both,
  // so the value ends empty.
  pop_.SetMovingRow(1);
  pop_.Draw();
  SendMessageA(pop_.GetHWND(), WM_COMMAND, 354, 0);
  EXPECT_EQ(Value(), "");
}

TEST_F(VoComboCheckPopupTest, LongValueKeepsEveryTickedRow) {
  // Fifteen rows of 20 bytes: eight double-byte characters, a two-digit number and "表"
  // (whose trail byte is 0x5C). Joined, the value is 314 bytes.
  for (int i = 0; i < 15; ++i) {
    // In a double-byte narrow encoding the eight characters take 16 bytes, the number 2 and the
    // last character 2, giving 20; under an encoding with more bytes per character the assert
    // below stops the test.
    std::string text = std::string("銘柄銘柄銘柄銘柄") + (i < 10 ? "0" : "") + std::to_string(i) + "表";
    ASSERT_EQ(text.size(), 20u);
    rows_.CreateCheckElm(const_cast<char*>(text.c_str()), 0);
  }
  pop_.Show(owner_.hwnd(), 1);
  OpenArgs a;
  a.rowHeight = 20;
  a.dropHeight = 400;
  OpenPopup(pop_, &stand_, &rows_, a);
  SlideOpen(pop_);
  for (int i = 0; i < 15; ++i) Click(i);
  std::string caption = Caption();
  // 15 rows of 20 bytes plus 14 commas make 314 bytes, all of them in the caption.
  EXPECT_EQ(caption.size(), 15u * 20u + 14u);
  int commas = 0;
  for (char ch : caption) commas += ch == ',';
  EXPECT_EQ(commas, 14);
  // A caller's 260-byte buffer gets whole rows only: twelve of them.
  std::string bounded = Value();
  // Twelve rows take 12 × 20 + 11 = 251 bytes; a thirteenth would need 251 + 1 + 20 = 272, past
  // the 260-byte buffer, so the value stops at row twelve and is a prefix of the caption.
  EXPECT_EQ(bounded.size(), 12u * 20u + 11u);
  EXPECT_EQ(caption.compare(0, bounded.size(), bounded), 0);
}

TEST_F(VoComboCheckPopupTest, ClickWithNoMatchingRowDoesNothing) {
  Open(2);
  pop_.SetMovingRow(5);  // beyond the rows: no chosen text
  pop_.Draw();
  SendMessageA(pop_.GetHWND(), WM_LBUTTONUP, 0, 0);
  // Neither the click nor command 354 finds a row to act on, so value and caption stay empty.
  SendMessageA(pop_.GetHWND(), WM_COMMAND, 354, 0);
  EXPECT_EQ(Value(), "");
  EXPECT_EQ(Caption(), "");
}

TEST_F(VoComboCheckPopupTest, ProductCommandGoesToTheCommandControl) {
  Open(2);
  RecordingWindow commandWindow(300, 200, 60, 60);
  ListenerStandIn commandCtrl(commandWindow.hwnd());
  pop_.SetCommandCtrl(&commandCtrl);
  // Command 359 is passed on to the command control's window with its lParam, 77, kept.
  SendMessageA(pop_.GetHWND(), WM_COMMAND, 359, 77);
  const RecordedMessage* m = commandWindow.FindCommand(359);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->lParam, 77);
}

TEST_F(VoComboCheckPopupTest, TicksDrawnInTheirBoxes) {
  Open(2);
  Click(0);
  // The hover moves past the rows, so no row in the area read below is drawn as hovered.
  pop_.SetMovingRow(5);
  pop_.Draw();
  PixelImage img = ReadDC(pop_.GetMemHDC(), RECT{0, 0, 150, 40});
  // Box of row 0 from (4, 2) to (18, 16); the tick runs through (10, 10).
  EXPECT_TRUE(SameColour(RGB(178, 178, 178), img.At(10, 11)));
  EXPECT_TRUE(SameColour(RGB(224, 224, 224), img.At(4, 9)));
  // Row 1 is unticked: its box is white inside.
  EXPECT_TRUE(SameColour(RGB(255, 255, 255), img.At(10, 31)));
  EXPECT_TRUE(SameColour(RGB(224, 224, 224), img.At(4, 29)));
}

// ---- the tracking loop ----

TEST(VoComboPopupLoop, QuitDuringTrackingReachesTheProgramsLoop) {
  RecordingWindow owner(40, 40, 200, 100);
  VoComboPopup pop(kEmpty, 0, 0, 0, 0);
  pop.Show(owner.hwnd(), 1);
  // The loop starts only for a move onto a row: the move at (0, 0) lands on the first.
  MoveWindow(pop.GetHWND(), 0, 0, 150, 60, FALSE);
  looptest::ExpectQuitKept(pop.GetHWND());
  DestroyWindow(pop.GetHWND());
}

// The popup is on the heap because the callback destroys its window and deletes it in the middle
// of the loop; the null check afterwards shows the callback ran.
TEST(VoComboPopupLoop, PopupDestroyedDuringTrackingEndsTheLoop) {
  RecordingWindow owner(40, 40, 200, 100);
  VoComboPopup* pop = new VoComboPopup(kEmpty, 0, 0, 0, 0);
  pop->Show(owner.hwnd(), 1);
  MoveWindow(pop->GetHWND(), 0, 0, 150, 60, FALSE);
  looptest::ExpectLoopEndsWhenDestroyed(pop->GetHWND(), [&] {
    DestroyWindow(pop->GetHWND());
    delete pop;
    pop = nullptr;
  });
  EXPECT_EQ(pop, nullptr);
}

// ---- element listeners ----

namespace {
// One call made on the element: which handler it was, the window passed as area, and the two
// message arguments.
struct ElementCall {
  const char* what;
  HWND area;
  WPARAM wParam;
  LPARAM lParam;
};

// An element that logs the calls the popup makes on it.
class RecordingElement : public VoPanelControlElement {
 public:
  int OnLButtonUp(HWND area, WPARAM wParam, LPARAM lParam) override {
    calls.push_back({"up", area, wParam, lParam});
    return 1;
  }
  int OnKillFocus(HWND area, WPARAM wParam, LPARAM lParam) override {
    calls.push_back({"killfocus", area, wParam, lParam});
    return 1;
  }
  // Counts each draw before drawing as the base class does, so a test can see how often the popup
  // redraws the element.
  void Draw(HDC dc) override {
    draws++;
    VoPanelControlElement::Draw(dc);
  }
  std::vector<ElementCall> calls;
  int draws = 0;
};
}  // namespace

class VoComboPopupElementListener : public testing::Test {
 protected:
  // area_ is not cleared after setup: LeftAndRightGoToTheArea counts exactly two keys there, so
  // setup must send it none.
  void SetUp() override {
    area_.Record(WM_KEYDOWN);
    owner_.Record(WM_KEYDOWN);
    element_.Show(area_.hwnd(), 12);
    FillRows(&rows_, 4);
    pop_.Show(owner_.hwnd(), 1);
    OpenPopup(pop_, nullptr, &rows_, OpenArgs());
    pop_.SetListener(&element_);
    SlideOpen(pop_);
    owner_.Clear();
  }
  void TearDown() override { DestroyWindow(pop_.GetHWND()); }

  RecordingWindow owner_{40, 40, 200, 100};
  RecordingWindow area_{300, 40, 200, 100};
  // element_ is declared before pop_, so pop_, which holds a pointer to it, is destroyed first.
  RecordingElement element_;
  VoStringList rows_;
  VoComboPopup pop_{kEmpty, 0, 0, 0, 0};
};

TEST_F(VoComboPopupElementListener, EnterChoosesAndMovesTheAreasFocusRight) {
  // With an element as listener, Enter calls its OnLButtonUp with the area window, wParam 13 and
  // the popup's window as lParam, sends VK_RIGHT to the area, and still sends VK_DOWN to the
  // owner.
  SendMessageA(pop_.GetHWND(), WM_KEYDOWN, VK_RETURN, 0);
  ASSERT_EQ(element_.calls.size(), 1u);
  EXPECT_STREQ(element_.calls[0].what, "up");
  EXPECT_EQ(element_.calls[0].area, area_.hwnd());
  EXPECT_EQ(element_.calls[0].wParam, (WPARAM)13);
  EXPECT_EQ(element_.calls[0].lParam, (LPARAM)pop_.GetHWND());
  const RecordedMessage* right = area_.Find(WM_KEYDOWN);
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(right->wParam, (WPARAM)VK_RIGHT);
  EXPECT_EQ(right->lParam, (LPARAM)pop_.GetHWND());
  const RecordedMessage* down = owner_.Find(WM_KEYDOWN);
  ASSERT_NE(down, nullptr);
  EXPECT_EQ(down->wParam, (WPARAM)VK_DOWN);
}

TEST_F(VoComboPopupElementListener, LeftAndRightGoToTheArea) {
  // Left and right go to the area in order, each with the popup's window as lParam; the element is
  // not called.
  SendMessageA(pop_.GetHWND(), WM_KEYDOWN, VK_LEFT, 0);
  SendMessageA(pop_.GetHWND(), WM_KEYDOWN, VK_RIGHT, 0);
  ASSERT_EQ(area_.Count(WM_KEYDOWN), 2);
  EXPECT_EQ(area_.messages()[0].wParam, (WPARAM)VK_LEFT);
  EXPECT_EQ(area_.messages()[1].wParam, (WPARAM)VK_RIGHT);
  EXPECT_EQ(area_.messages()[1].lParam, (LPARAM)pop_.GetHWND());
  EXPECT_TRUE(element_.calls.empty());
}

TEST_F(VoComboPopupElementListener, FocusLossAndClickCallTheElement) {
  // The wParam of a focus loss, here 5, reaches the element unchanged.
  pop_.OnKillFocus(pop_.GetHWND(), 5, 0);
  SendMessageA(pop_.GetHWND(), WM_LBUTTONUP, 0, 0);
  ASSERT_EQ(element_.calls.size(), 2u);
  EXPECT_STREQ(element_.calls[0].what, "killfocus");
  EXPECT_EQ(element_.calls[0].wParam, (WPARAM)5);
  EXPECT_EQ(element_.calls[0].lParam, (LPARAM)pop_.GetHWND());
  EXPECT_STREQ(element_.calls[1].what, "up");
  // Setting a control listener lets the element go. (The control's window is the owner: a
  // new window would take the focus, which the element would hear as well.)
  ListenerStandIn control(owner_.hwnd());
  pop_.SetListener(&control);
  EXPECT_EQ(pop_.GetListenerElm(), nullptr);
  SendMessageA(pop_.GetHWND(), WM_LBUTTONUP, 0, 0);
  EXPECT_EQ(element_.calls.size(), 2u);
}

TEST(VoComboCheckPopupElement, ClickRedrawsTheElementAndRowMenuOnlySetsIt) {
  RecordingWindow owner(40, 40, 200, 100);
  RecordingWindow area(300, 40, 200, 100);
  RecordingElement element;
  element.Show(area.hwnd(), 12);
  // The element gets a memory DC compatible with the screen to draw into; the screen DC is
  // released at once, and the memory DC is deleted at the end.
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  ReleaseDC(nullptr, screen);
  element.SetMemHDC(dc);
  VoStringCheckList rows;
  rows.CreateCheckElm(const_cast<char*>("x"), 0);
  rows.CreateCheckElm(const_cast<char*>("y"), 0);
  rows.CreateCheckElm(const_cast<char*>("z"), 0);
  VoComboCheckPopup pop(kEmpty, 0, 0, 0, 0);
  pop.Show(owner.hwnd(), 1);
  OpenPopup(pop, nullptr, &rows, OpenArgs());
  pop.SetListener(&element);
  SlideOpen(pop);
  // A button-up on the initial hover row 0 ticks x: the element's caption becomes x and it is
  // drawn once, with no OnLButtonUp call.
  SendMessageA(pop.GetHWND(), WM_LBUTTONUP, 0, 0);
  EXPECT_STREQ(element.GetCaption(), "x");
  EXPECT_EQ(element.draws, 1);
  // Command 354 copies x's tick to y and z and sets the caption to x,y,z, but the element is not
  // drawn again.
  SendMessageA(pop.GetHWND(), WM_COMMAND, 354, 0);
  EXPECT_STREQ(element.GetCaption(), "x,y,z");
  EXPECT_EQ(element.draws, 1);
  EXPECT_TRUE(element.calls.empty());
  DestroyWindow(pop.GetHWND());
  DeleteDC(dc);
}

}  // namespace VoComboPopup_test
