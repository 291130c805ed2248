// The B tab control and its tabs without the real mouse: the always horizontal layout from the
// tab start, shorter than the control; the tab command reported to the parent only; the
// previous tab staying empty until a second choice; the nearest shown tab before a tab; and the
// drawing of the control and of its tabs by pixels.
#include "base/VoCompat.h"
#include "frame/VoTabControlB.h"
#include "DibDC.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "TabTestSupport.h"
#include "window/VoCommands.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace VoTabControlB_test {

namespace {
using tabtest::ChildRect;
using tabtest::RectText;
using tabtest::WindowStandIn;
// Kept as a modifiable char array rather than a string literal, so it can be passed wherever a
// char pointer without const is taken.
char kEmpty[] = "";
char kBlocks[] = "■■■";

// Returns the list's tabs in list order, typed as VoTabB. The tab list test shows that this order
// is the creation order.
std::vector<VoTabB*> Tabs(VoTabBList* list) { return tabtest::Tabs<VoTabB>(list); }

// Starts from an empty list: Release drops the current tabs, including the five defaults, and
// initialize resets the list. It then makes one tab per width, captioned tab1, tab2 and so on. An
// empty widths vector leaves the list empty.
std::vector<VoTabB*> NewTabs(VoTabControlB& control, const std::vector<int>& widths) {
  VoTabBList* list = control.GetList();
  list->Release();
  list->initialize();
  for (size_t i = 0; i < widths.size(); ++i) {
    char caption[16];
    wsprintfA(caption, "tab%d", (int)i + 1);
    // Only the width is set here. Left, top and height come from the control's layout when it is
    // shown.
    list->CreateTab(caption)->SetWidth(widths[i]);
  }
  return Tabs(list);
}

void ClassIs(const char* expected, HWND hwnd) {
  // The buffer starts empty, so if GetClassNameA fails (for example on a null window) the
  // comparison fails instead of reading garbage.
  char name[64] = "";
  GetClassNameA(hwnd, name, sizeof name);
  EXPECT_STREQ(expected, name);
}
}  // namespace

// Tab start defaults to 5, and tabs are 30 - 3 = 27 tall. With widths 60, 50 (hidden) and 40, the
// first spans 5..65 and the third follows at 65..105, leaving no gap where the hidden one was.
TEST(VoTabControlB, LaysTheShownTabsOutFromTheStartThreePixelsShort) {
  RecordingWindow parent(40, 40, 500, 200);
  VoTabControlB control(kEmpty, 10, 10, 400, 30);
  std::vector<VoTabB*> tabs = NewTabs(control, {60, 50, 40});
  tabs[0]->SetTop(7);  // a program's own top is replaced too
  tabs[1]->isHidden(1);
  control.Show(parent.hwnd(), 5);
  ClassIs("votabcontrolb", control.GetHWND());
  ClassIs("votabb", tabs[0]->GetHWND());
  // The top of 7 set by the program became 0 after Show.
  EXPECT_EQ(RectText(RECT{5, 0, 65, 27}), RectText(ChildRect(tabs[0]->GetHWND())));
  EXPECT_FALSE(IsWindowVisible(tabs[1]->GetHWND()));
  EXPECT_EQ(RectText(RECT{65, 0, 105, 27}), RectText(ChildRect(tabs[2]->GetHWND())));

  // The zero-sized WM_SIZE re-runs the layout, so the start of 0 and the unhidden tab take effect:
  // 0..60, 60..110, 110..150.
  control.SetTabStartLeft(0);
  tabs[1]->isHidden(0);
  SendMessageA(control.GetHWND(), WM_SIZE, 0, 0);
  EXPECT_TRUE(IsWindowVisible(tabs[1]->GetHWND()));
  EXPECT_EQ(RectText(RECT{60, 0, 110, 27}), RectText(ChildRect(tabs[1]->GetHWND())));
  EXPECT_EQ(RectText(RECT{110, 0, 150, 27}), RectText(ChildRect(tabs[2]->GetHWND())));
  DestroyWindow(control.GetHWND());
}

// A control left with its own list gets five tabs, each 70 wide. Tab i spans 5 + 70i to 75 + 70i,
// so the last one ends at 355.
TEST(VoTabControlB, DefaultTabsAndTheirWindows) {
  RecordingWindow parent(40, 40, 500, 200);
  VoTabControlB control(kEmpty, 10, 10, 400, 30);
  control.Show(parent.hwnd(), 5);
  std::vector<VoTabB*> tabs = Tabs(control.GetList());
  ASSERT_EQ(5u, tabs.size());
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_STREQ("デフォルト", tabs[i]->GetCaption());
    // Every tab window's control id is kTabChosen, which is the id its WM_COMMAND to the control
    // carries.
    EXPECT_EQ(vo_cmd::kTabChosen, GetDlgCtrlID(tabs[i]->GetHWND()));
    EXPECT_EQ(RectText(RECT{5 + 70 * i, 0, 75 + 70 * i, 27}), RectText(ChildRect(tabs[i]->GetHWND())));
  }
  EXPECT_EQ(tabs[0], control.GetSelectTab());
  EXPECT_EQ(1, tabs[0]->isSelect());
  EXPECT_EQ(4, tabs[0]->GetFontable()->GetLeftIndent());
  EXPECT_EQ(9, tabs[0]->GetFontable()->GetFontSize());
  // The format flags are compared as a raw value; the same value is checked for the X tabs.
  EXPECT_EQ(0x8025u, tabs[0]->GetFontable()->GetFormat());
  DestroyWindow(control.GetHWND());
}

TEST(VoTabControlB, ATabChoiceIsReportedToTheParentOnly) {
  RecordingWindow parent(40, 40, 500, 200);
  RecordingWindow listenerWindow(600, 40, 100, 100);
  listenerWindow.Record(WM_LBUTTONDOWN);
  WindowStandIn listener(listenerWindow.hwnd());
  VoTabControlB control(kEmpty, 10, 10, 400, 30);
  std::vector<VoTabB*> tabs = NewTabs(control, {60, 60, 60});
  control.SetListener(&listener);
  control.Show(parent.hwnd(), 5);
  HWND h = control.GetHWND();
  // A kTabChosen command whose lParam is a tab's window selects that tab. The old selection
  // becomes the previous tab and the command is forwarded to the parent with the same lParam.
  SendMessageA(h, WM_COMMAND, vo_cmd::kTabChosen, (LPARAM)tabs[2]->GetHWND());
  EXPECT_EQ(tabs[2], control.GetSelectTab());
  EXPECT_EQ(tabs[0], control.GetPrevSelectTab());
  EXPECT_EQ(0, tabs[0]->isSelect());
  EXPECT_EQ(1, tabs[2]->isSelect());
  const RecordedMessage* m = parent.FindCommand(vo_cmd::kTabChosen);
  ASSERT_NE(nullptr, m) << parent.Dump();
  EXPECT_EQ((LPARAM)tabs[2]->GetHWND(), m->lParam);
  EXPECT_EQ(0, listenerWindow.Count(WM_COMMAND)) << "the listener hears only presses and moves";

  // These two commands leave the selection alone. The first names a window that is no tab, and the
  // second is a different command, which the parent receives once.
  SendMessageA(h, WM_COMMAND, vo_cmd::kTabChosen, (LPARAM)parent.hwnd());
  SendMessageA(h, WM_COMMAND, vo_cmd::kTabDragged, (LPARAM)tabs[1]->GetHWND());
  EXPECT_EQ(tabs[2], control.GetSelectTab()) << "neither a foreign window nor another command selects";
  EXPECT_EQ(1, parent.CountCommands(vo_cmd::kTabChosen));
  EXPECT_EQ(1, parent.CountCommands(32913)) << "passed on";

  // A press at x 390 is past the three 60-wide tabs, which end at 185. It lands on the control's
  // own surface and reaches the listener with wParam set to the control id 5 and lParam set to the
  // control's window.
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(390, 5));
  const RecordedMessage* down = listenerWindow.Find(WM_LBUTTONDOWN);
  ASSERT_NE(nullptr, down);
  EXPECT_EQ((WPARAM)5, down->wParam);
  EXPECT_EQ((LPARAM)h, down->lParam);
  DestroyWindow(h);
}

// No window is needed. Unlike the X control, the first choice leaves the previous tab null, a
// second choice fills it, and a null choice is ignored.
TEST(VoTabControlB, ThePreviousTabStaysEmptyUntilASecondChoice) {
  VoTabControlB control(kEmpty, 10, 10, 400, 30);
  std::vector<VoTabB*> tabs = NewTabs(control, {60, 60, 60});
  control.SetSelectTab(tabs[1]);
  EXPECT_EQ(tabs[1], control.GetSelectTab());
  EXPECT_EQ(nullptr, control.GetPrevSelectTab());
  control.SetSelectTab(tabs[2]);
  EXPECT_EQ(tabs[1], control.GetPrevSelectTab());
  EXPECT_EQ(0, tabs[1]->isSelect());
  control.SetSelectTab(nullptr);
  EXPECT_EQ(tabs[2], control.GetSelectTab());
}

namespace {
struct PrevViewCase {
  const char* id;
  std::vector<int> hidden;  // per tab of five
  // The sentinels -1 and -2 select the stranger tab and nullptr in the test body.
  int of;                   // index of the tab asked about; -1 a tab of another list, -2 null
  int expect;               // index of the answer, -1 none
};
// Lets gtest print a case by its id instead of dumping its bytes.
inline void PrintTo(const PrevViewCase& c, std::ostream* os) { *os << c.id; }
}  // namespace

class VoTabControlBPrevView : public testing::TestWithParam<PrevViewCase> {};

// Uses the five default tabs without showing the control. Only the hidden flags differ between the
// cases.
TEST_P(VoTabControlBPrevView, FindsTheNearestShownTabBefore) {
  const PrevViewCase& c = GetParam();
  VoTabControlB control(kEmpty, 0, 0, 400, 30);
  std::vector<VoTabB*> tabs = Tabs(control.GetList());
  for (int i = 0; i < 5; ++i) tabs[i]->isHidden(c.hidden[i]);
  // A separate list, so its tab can never be found by this control's search. It answers null.
  VoTabBList other;
  VoTabB* stranger = other.CreateTab(kEmpty);
  VoTabB* asked = c.of == -1 ? stranger : c.of == -2 ? nullptr : tabs[c.of];
  EXPECT_EQ(c.expect < 0 ? nullptr : tabs[c.expect], control.GetPrevViewTab(asked));
}

// Traces: in skips_hidden the asked tab is 3, tabs 2 and 1 are hidden, so the answer is 0. In
// asked_tab_hidden_itself tab 2 is hidden yet still answers 1, so the asked tab's own flag does
// not matter.
INSTANTIATE_TEST_SUITE_P(Cases, VoTabControlBPrevView,
                         testing::Values(PrevViewCase{"neighbour_shown", {0, 0, 0, 0, 0}, 3, 2},
                                         PrevViewCase{"skips_hidden", {0, 1, 1, 0, 0}, 3, 0},
                                         PrevViewCase{"first_has_none", {0, 0, 0, 0, 0}, 0, -1},
                                         PrevViewCase{"all_before_hidden", {1, 1, 0, 0, 0}, 2, -1},
                                         PrevViewCase{"asked_tab_hidden_itself", {0, 0, 1, 0, 0}, 2, 1},
                                         PrevViewCase{"tab_of_another_list", {0, 0, 0, 0, 0}, -1, -1},
                                         PrevViewCase{"null_tab", {0, 0, 0, 0, 0}, -2, -1}),
                         [](const testing::TestParamInfo<PrevViewCase>& info) { return std::string(info.param.id); });

TEST(VoTabBList, FindsByCaptionAndWindowAndNeverRemovesSingleTabs) {
  VoTabBList list;
  char a[] = "一覧", b[] = "詳細", missing[] = "なし";
  VoTabB* first = list.CreateTab(a);
  VoTabMoveB* move = list.CreateMoveTab(b);
  list.CreateTab(a);
  // The duplicate caption counts too, because the list does not merge equal captions.
  EXPECT_EQ(3, list.GetCount());
  // GetIndexTab answers the first tab with the caption, not the later duplicate.
  EXPECT_EQ(first, list.GetIndexTab(a));
  EXPECT_EQ(move, list.GetIndexTab(b));
  EXPECT_EQ(nullptr, list.GetIndexTab(missing));
  EXPECT_EQ(nullptr, list.GetIndexTab(nullptr));
  EXPECT_EQ(nullptr, list.GetTab(nullptr));
  // Neither the index delete nor the element delete removes anything, so the count stays 3 and the
  // order is unchanged.
  list.Delete(2);
  list.DeleteElm(move);
  EXPECT_EQ(3, list.GetCount());
  EXPECT_EQ(move, list.GetNextTab(first));
  RecordingWindow parent(40, 40, 300, 100);
  move->Show(parent.hwnd(), vo_cmd::kTabChosen);
  // The movable tab registers its own class, whose name differs from the plain tab's "votabb" also
  // in case.
  ClassIs("VoTabMoveB", move->GetHWND());
  EXPECT_EQ(move, list.GetTab(move->GetHWND()));
}

// ---- drawing ----

namespace {
using namespace tabtest;
// A colour distinct from kPen, so the select pen's pixels can be counted apart from the normal
// pen's.
const COLORREF kSelectPen = RGB(255, 0, 255);
}  // namespace

namespace {
struct DrawCase {
  const char* id;
  int enabled, selected, hover;
  COLORREF text;
};
inline void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.id; }
}  // namespace

class VoTabBDraw : public testing::TestWithParam<DrawCase> {};

// The tab is 80 x 24. The right column rows 0..22 are always the normal pen. Only the selected
// state moves the horizontal line from the top row to the bottom row, drawn in the select pen. The
// text colour goes to DrawInState, and only the lines are checked here.
TEST_P(VoTabBDraw, LinesAndCaptionOfTheState) {
  const DrawCase& c = GetParam();
  VoTabB tab(kBlocks, 0, 0, 80, 24);
  StyleForDrawing(tab);
  tab.GetPenC()->SetSelectCr(kSelectPen);
  PixelImage image = DrawInState(tab, c.enabled, c.selected, c.hover, c.text);
  EXPECT_EQ(23, image.Count(kPen, RECT{79, 0, 80, 23})) << "right edge, down to bottom - 1";
  if (c.selected) {
    EXPECT_EQ(80, image.Count(kSelectPen, RECT{0, 23, 80, 24})) << "bottom row in the selected pen";
    EXPECT_EQ(0, image.Count(kPen, RECT{0, 0, 79, 24})) << "no top line";
  } else {
    EXPECT_EQ(80, image.Count(kPen, RECT{0, 0, 80, 1})) << "top row";
    EXPECT_EQ(0, image.Count(kSelectPen));
    EXPECT_EQ(0, image.Count(kPen, RECT{0, 1, 79, 24}));
  }
}

// The disabled row expects kNormalText, so the B tab keeps the normal caption colour even when
// disabled.
INSTANTIATE_TEST_SUITE_P(Cases, VoTabBDraw,
                         testing::Values(DrawCase{"normal", 1, 0, 0, kNormalText},
                                         DrawCase{"hover", 1, 0, 1, kHoverText},
                                         DrawCase{"selected_wins_over_hover", 1, 1, 1, kSelectText},
                                         DrawCase{"disabled_has_no_colour_of_its_own", 0, 0, 0, kNormalText}),
                         [](const testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.id); });

// With the start at 20 and two 60-wide tabs, the tabs cover 20..140. The control draws the top row
// from 140 to 400, which is 260 pixels. It also draws column 19 over rows 1..26, which is 26
// pixels, because the tabs are 27 tall.
TEST(VoTabControlB, DrawsTheTopLineAndTheEdgeLeftOfTheFirstTab) {
  RecordingWindow parent(40, 40, 500, 200);
  VoTabControlB control(kEmpty, 10, 10, 400, 30);
  std::vector<VoTabB*> tabs = NewTabs(control, {60, 60});
  control.SetTabStartLeft(20);
  control.GetPenC()->SetDefCr(kPen);
  control.Show(parent.hwnd(), 5);
  PixelImage image = ReadWindow(control.GetHWND());
  // Beyond the tabs (x >= 140) only the control's own surface shows.
  EXPECT_EQ(400 - 140, image.Count(kPen, RECT{140, 0, 400, 1}));
  EXPECT_EQ(0, image.Count(kPen, RECT{140, 1, 400, 30}));
  // x = first tab's left - 1, from its top + 1 to its top + height (the end excluded).
  EXPECT_EQ(26, image.Count(kPen, RECT{19, 1, 20, 27}));
  EXPECT_EQ(0, image.Count(kPen, RECT{19, 27, 20, 30}));
  EXPECT_EQ(0, image.Count(kPen, RECT{0, 1, 19, 30}));
  DestroyWindow(control.GetHWND());
}

}  // namespace VoTabControlB_test
