// The tab control and its tabs without the real mouse: the layout of the tabs by their window
// rectangles, the tab command selecting, repainting and reporting, what the control's own
// surface passes to its listener, the tabs' drawing by pixels, the tab list, tabs added,
// hidden or released around a shown control, and the movable tabs' loop ending cleanly.
#include "base/VoCompat.h"
#include "frame/VoTabB.h"
#include "frame/VoTabControlX.h"
#include "DialogAnswerer.h"
#include "DibDC.h"
#include "NestedLoopTestSupport.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "TabTestSupport.h"
#include "window/VoCommands.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace VoTabControlX_test {

namespace {
using tabtest::ChildRect;
using tabtest::RectText;
using tabtest::WindowStandIn;
char kEmpty[] = "";
char kDefault[] = "デフォルト";
char kBlocks[] = "■■■";

// Gives the list's tabs in creation order, as the list test checks against CreateTab,
// CreateMoveTab and CreateSideTab.
std::vector<VoTabX*> Tabs(VoTabXList* list) { return tabtest::Tabs<VoTabX>(list); }

// Replaces the control's tabs by new ones with the given captions.
std::vector<VoTabX*> NewTabs(VoTabControlX& control, int n) {
  VoTabXList* list = control.GetList();
  list->Release();
  list->initialize();
  // n of 0 leaves the list empty, which the empty-control test relies on.
  for (int i = 0; i < n; ++i) {
    char caption[16];
    wsprintfA(caption, "tab%d", i + 1);
    list->CreateTab(caption);
  }
  return Tabs(list);
}

void ClassIs(const char* expected, HWND hwnd) {
  char name[64] = "";
  GetClassNameA(hwnd, name, sizeof name);
  EXPECT_STREQ(expected, name);
}

// The bounding box of the pixels of one colour; empty when there are none.
RECT Box(const PixelImage& image, COLORREF colour) {
  // Starts inverted (left = width, top = height, right = bottom = -1) so that the first match sets
  // all four sides. For example, a single match at (5, 7) gives {5, 7, 6, 8}.
  RECT box = {image.width(), image.height(), -1, -1};
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.At(x, y) != colour) continue;
      box.left = std::min<LONG>(box.left, x);
      box.top = std::min<LONG>(box.top, y);
      box.right = std::max<LONG>(box.right, x + 1);
      box.bottom = std::max<LONG>(box.bottom, y + 1);
    }
  }
  // right is still -1 only when no pixel matched, and then the empty rectangle is returned.
  if (box.right < 0) box = RECT{0, 0, 0, 0};
  return box;
}
}  // namespace

// Unlike the B control, the tabs start at x 0 and take the full control height of 31. Tab i spans
// 70i..70i + 70.
TEST(VoTabControlX, StartsWithFiveDefaultTabsSideBySideTheFirstSelected) {
  RecordingWindow parent(40, 40, 500, 200);
  VoTabControlX control(kEmpty, 10, 20, 400, 31);
  control.Show(parent.hwnd(), 7);
  ASSERT_NE(nullptr, control.GetHWND());
  ClassIs("votabcontrolx", control.GetHWND());
  std::vector<VoTabX*> tabs = Tabs(control.GetList());
  ASSERT_EQ(5u, tabs.size());
  EXPECT_EQ(5, control.GetList()->GetCount());
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_STREQ(kDefault, tabs[i]->GetCaption());
    ASSERT_NE(nullptr, tabs[i]->GetHWND());
    ClassIs("votabx", tabs[i]->GetHWND());
    EXPECT_EQ(control.GetHWND(), GetParent(tabs[i]->GetHWND()));
    EXPECT_EQ(vo_cmd::kTabChosen, GetDlgCtrlID(tabs[i]->GetHWND()));
    EXPECT_EQ(RectText(RECT{70 * i, 0, 70 * i + 70, 31}), RectText(ChildRect(tabs[i]->GetHWND())));
    EXPECT_EQ(i == 0 ? 1 : 0, tabs[i]->isSelect());
  }
  EXPECT_EQ(tabs[0], control.GetSelectTab());
  // After creation the first tab is both the selection and the previous tab. The B control keeps
  // the previous tab null instead.
  EXPECT_EQ(tabs[0], control.GetPrevSelectTab());
  DestroyWindow(control.GetHWND());
}

namespace {
struct TabSetup {
  int left, top, width, height;
  int hidden;
};
}  // namespace
namespace {
struct LayoutCase {
  const char* id;
  int vertical;
  int tabStart;
  std::vector<TabSetup> tabs;
  std::vector<RECT> expect;  // per tab, {0, 0, 0, 0} for a hidden one
};
inline void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.id; }
}  // namespace

class VoTabControlXLayout : public testing::TestWithParam<LayoutCase> {};

// The control is 400 x 60; each row gives the window rectangles after creation, and the same
// again after a second layout, which must not move anything.
TEST_P(VoTabControlXLayout, PlacesTheShownTabsOneAfterTheOther) {
  const LayoutCase& c = GetParam();
  RecordingWindow parent(40, 40, 500, 300);
  VoTabControlX control(kEmpty, 10, 10, 400, 60);
  // Every tab's rectangle and hidden flag are set before Show, so the first layout is the one at
  // creation.
  std::vector<VoTabX*> tabs = NewTabs(control, (int)c.tabs.size());
  for (size_t i = 0; i < tabs.size(); ++i) {
    const TabSetup& s = c.tabs[i];
    tabs[i]->SetLeft(s.left);
    tabs[i]->SetTop(s.top);
    tabs[i]->SetWidth(s.width);
    tabs[i]->SetHeight(s.height);
    tabs[i]->isHidden(s.hidden);
  }
  control.SetVertical(c.vertical);
  control.SetTabStartValue(c.tabStart);
  control.Show(parent.hwnd(), 3);
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "at creation" : "laid out again");
    for (size_t i = 0; i < tabs.size(); ++i) {
      SCOPED_TRACE(i);
      HWND h = tabs[i]->GetHWND();
      // Hidden tabs are still created as windows, only not made visible.
      ASSERT_NE(nullptr, h) << "hidden tabs get their window too";
      if (c.tabs[i].hidden) {
        EXPECT_FALSE(IsWindowVisible(h));
        continue;
      }
      EXPECT_TRUE(IsWindowVisible(h));
      EXPECT_EQ(RectText(c.expect[i]), RectText(ChildRect(h)));
    }
    // A re-layout between the two passes must leave every rectangle where it was.
    SendMessageA(control.GetHWND(), WM_SIZE, 0, MAKELPARAM(400, 60));
  }
  DestroyWindow(control.GetHWND());
}

// Horizontal cases replace the lefts from the tab start and keep each tab's own top (4 stays 4),
// with the bottom at the control's 60. The vertical case stacks tops from 8, keeps left, width and
// height (25, then 15), and skips the hidden middle tab: 8..33, then 33..48.
INSTANTIATE_TEST_SUITE_P(
    Cases, VoTabControlXLayout,
    testing::Values(LayoutCase{"hiding_the_second_of_four_closes_the_gap",
                               0,
                               0,
                               {{0, 0, 60, 0, 0}, {0, 0, 50, 0, 1}, {0, 0, 40, 0, 0}, {0, 0, 30, 0, 0}},
                               {{0, 0, 60, 60}, {0, 0, 0, 0}, {60, 0, 100, 60}, {100, 0, 130, 60}}},
                    LayoutCase{"lefts_replaced_from_the_tab_start_own_top_kept",
                               0,
                               12,
                               {{200, 4, 50, 0, 0}, {5, 0, 40, 0, 0}},
                               {{12, 4, 62, 60}, {62, 0, 102, 60}}},
                    LayoutCase{
                        "first_tab_hidden", 0, 3, {{0, 0, 50, 0, 1}, {0, 0, 40, 0, 0}}, {{0, 0, 0, 0}, {3, 0, 43, 60}}},
                    LayoutCase{"stacked_from_the_start_keeping_left_and_height",
                               1,
                               8,
                               {{3, 50, 90, 25, 0}, {0, 0, 80, 40, 1}, {6, 0, 70, 15, 0}},
                               {{3, 8, 93, 33}, {0, 0, 0, 0}, {6, 33, 76, 48}}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.id); });

namespace {
// kForeign and kNone lie outside the tab indexes 0..2. The test body maps them to the parent
// window and to nullptr.
enum Target { kTab1 = 0, kTab2 = 1, kTab3 = 2, kForeign = 10, kNone = 11 };
}  // namespace

namespace {
struct CommandCase {
  const char* id;
  WORD command;
  Target target;
  int selected;       // index of the selected tab afterwards
  int previous;       // index of the previous tab afterwards
  int parentReports;  // of the command, with the target's window
  int listenerReports;
};
inline void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.id; }
}  // namespace

class VoTabControlXCommand : public testing::TestWithParam<CommandCase> {};

TEST_P(VoTabControlXCommand, SelectsRepaintsAndReports) {
  const CommandCase& c = GetParam();
  RecordingWindow parent(40, 40, 500, 200);
  RecordingWindow listenerWindow(600, 40, 100, 100);
  WindowStandIn listener(listenerWindow.hwnd());
  VoTabControlX control(kEmpty, 10, 10, 300, 30);
  std::vector<VoTabX*> tabs = NewTabs(control, 3);
  // Two distinct background colours let the pixel check tell a repainted selected tab from an
  // unselected one.
  for (VoTabX* t : tabs) {
    t->SetWidth(80);
    t->GetBackGroundC()->SetDefCr(RGB(0, 120, 120));
    t->GetBackGroundC()->SetSelectCr(RGB(230, 230, 230));
  }
  control.SetTabSelectListener(&listener);
  control.Show(parent.hwnd(), 4);
  HWND target = c.target == kForeign ? parent.hwnd() : c.target == kNone ? nullptr : tabs[c.target]->GetHWND();
  // Sends the command with notification code 0 and the chosen window in lParam, as a tab's own
  // WM_COMMAND would.
  SendMessageA(control.GetHWND(), WM_COMMAND, MAKEWPARAM(c.command, 0), (LPARAM)target);

  EXPECT_EQ(tabs[c.selected], control.GetSelectTab());
  EXPECT_EQ(tabs[c.previous], control.GetPrevSelectTab());
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(i == c.selected ? 1 : 0, tabs[i]->isSelect());
    PixelImage image = ReadWindow(tabs[i]->GetHWND());
    // The pixel (40, 5) lies inside each 80-wide tab, away from its outline, so it shows the
    // background of the state the tab was repainted in.
    EXPECT_TRUE(SameColour(i == c.selected ? RGB(230, 230, 230) : RGB(0, 120, 120), image.At(40, 5)));
  }
  EXPECT_EQ(c.parentReports, parent.CountCommands(c.command)) << parent.Dump();
  if (const RecordedMessage* m = parent.FindCommand(c.command)) {
    EXPECT_EQ((WPARAM)c.command, m->wParam);
    EXPECT_EQ((LPARAM)target, m->lParam);
  }
  EXPECT_EQ(c.listenerReports, listenerWindow.CountCommands(c.command)) << listenerWindow.Dump();
  DestroyWindow(control.GetHWND());
}

// In another_tab, tab 3 becomes selected, tab 1 previous, and one report goes to the parent and
// one to the listener. Choosing the selected tab again is still reported. A window that is no tab,
// or none at all, changes and reports nothing. The other two commands reach only the parent.
INSTANTIATE_TEST_SUITE_P(Cases, VoTabControlXCommand,
                         testing::Values(CommandCase{"another_tab", 32788, kTab3, 2, 0, 1, 1},
                                         CommandCase{"the_selected_tab_again", 32788, kTab1, 0, 0, 1, 1},
                                         CommandCase{"a_window_that_is_no_tab", 32788, kForeign, 0, 0, 0, 0},
                                         CommandCase{"no_window", 32788, kNone, 0, 0, 0, 0},
                                         CommandCase{"drag_off_passed_on_unchanged", 32913, kTab2, 0, 0, 1, 0},
                                         CommandCase{"other_command_passed_on", 17, kTab3, 0, 0, 1, 0}),
                         [](const testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.id); });

TEST(VoTabControlX, SelectionWithoutReportTracksThePreviousTab) {
  RecordingWindow parent(40, 40, 500, 200);
  VoTabControlX control(kEmpty, 10, 10, 300, 30);
  std::vector<VoTabX*> tabs = NewTabs(control, 3);
  // Before the window: nothing is selected, so the first choice is its own previous tab.
  control.SetSelectTab(tabs[1]);
  EXPECT_EQ(tabs[1], control.GetSelectTab());
  EXPECT_EQ(tabs[1], control.GetPrevSelectTab());
  control.SetSelectTab(tabs[2]);
  EXPECT_EQ(tabs[2], control.GetSelectTab());
  EXPECT_EQ(tabs[1], control.GetPrevSelectTab());
  EXPECT_EQ(0, tabs[1]->isSelect());
  // A null choice changes nothing.
  control.SetSelectTab(nullptr);
  EXPECT_EQ(tabs[2], control.GetSelectTab());
  control.Show(parent.hwnd(), 4);
  control.SetSelectTab(tabs[1]);
  // After Show, the control selected its first tab, so the next choice records tabs[0] as
  // previous.
  EXPECT_EQ(tabs[0], control.GetPrevSelectTab()) << "creation selected the first tab";
  // SetSelectTab selects silently, so the parent gets no WM_COMMAND from any of these calls.
  EXPECT_EQ(0, parent.Count(WM_COMMAND)) << parent.Dump();
  DestroyWindow(control.GetHWND());
}

TEST(VoTabControlX, OwnSurfacePressesAndMovesGoToTheListener) {
  RecordingWindow parent(40, 40, 500, 200);
  RecordingWindow listenerWindow(600, 40, 100, 100);
  listenerWindow.Record(WM_LBUTTONDOWN);
  listenerWindow.Record(WM_MOUSEMOVE);
  WindowStandIn listener(listenerWindow.hwnd());
  VoTabControlX control(kEmpty, 10, 10, 450, 30);
  control.Show(parent.hwnd(), 21);
  HWND h = control.GetHWND();
  // A press at x 420 lies past the five default tabs, which end at 350. With no listener the
  // message still returns 1, and nothing is forwarded.
  EXPECT_EQ(1, SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(420, 10)));
  EXPECT_EQ(0, listenerWindow.Count(WM_LBUTTONDOWN)) << "no listener yet";
  control.SetListener(&listener);
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(420, 10));
  SendMessageA(h, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(425, 12));
  const RecordedMessage* down = listenerWindow.Find(WM_LBUTTONDOWN);
  const RecordedMessage* move = listenerWindow.Find(WM_MOUSEMOVE);
  ASSERT_NE(nullptr, down) << listenerWindow.Dump();
  ASSERT_NE(nullptr, move) << listenerWindow.Dump();
  // Both the press and the move reach the listener with wParam set to the control id 21 and lParam
  // set to the control's window.
  EXPECT_EQ((WPARAM)21, down->wParam);
  EXPECT_EQ((LPARAM)h, down->lParam);
  EXPECT_EQ((WPARAM)21, move->wParam);
  EXPECT_EQ((LPARAM)h, move->lParam);
  EXPECT_EQ(0, parent.Count(WM_COMMAND));
  DestroyWindow(h);
}

TEST(VoTabControlX, DrawsItsBottomLineInThePenColour) {
  RecordingWindow parent(40, 40, 500, 200);
  VoTabControlX control(kEmpty, 10, 10, 450, 30);
  control.GetPenC()->SetDefCr(RGB(0, 0, 200));
  control.Show(parent.hwnd(), 4);
  PixelImage image = ReadWindow(control.GetHWND());
  // Right of the five default tabs the control's own surface shows.
  EXPECT_EQ(450 - 350, image.Count(RGB(0, 0, 200), RECT{350, 29, 450, 30}));
  EXPECT_EQ(0, image.Count(RGB(0, 0, 200), RECT{350, 0, 450, 29}));
  DestroyWindow(control.GetHWND());
}

// ---- drawing of one tab ----

namespace {
struct DrawCase {
  const char* id;
  int enabled, selected, hover;
  COLORREF text;     // the caption's colour
  bool openOutline;  // selected look; otherwise a bottom line
};
using namespace tabtest;
inline void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.id; }
}  // namespace

class VoTabXDraw : public testing::TestWithParam<DrawCase> {};

// For an 80 x 24 tab, the selected look is an outline with both sides and the top but no bottom.
// Every other state draws only the bottom row. Disabled beats selected and hover.
TEST_P(VoTabXDraw, OutlineAndCaptionOfTheState) {
  const DrawCase& c = GetParam();
  VoTabX tab(kBlocks, 0, 0, 80, 24);
  StyleForDrawing(tab);
  PixelImage image = DrawInState(tab, c.enabled, c.selected, c.hover, c.text);
  if (c.openOutline) {
    EXPECT_EQ(24, image.Count(kPen, RECT{0, 0, 1, 24})) << "left side";
    EXPECT_EQ(24, image.Count(kPen, RECT{79, 0, 80, 24})) << "right side";
    EXPECT_EQ(80, image.Count(kPen, RECT{0, 0, 80, 1})) << "top";
    EXPECT_EQ(0, image.Count(kPen, RECT{1, 23, 79, 24})) << "open at the bottom";
  } else {
    EXPECT_EQ(80, image.Count(kPen, RECT{0, 23, 80, 24})) << "bottom line";
    EXPECT_EQ(0, image.Count(kPen, RECT{0, 0, 80, 23})) << "nothing else";
  }
}

// Each row pairs the state flags with the caption colour expected. Only the disabled row draws
// kDisabledText, even though it is also selected and hovered.
INSTANTIATE_TEST_SUITE_P(Cases, VoTabXDraw,
                         testing::Values(DrawCase{"normal", 1, 0, 0, kNormalText, false},
                                         DrawCase{"hover", 1, 0, 1, kHoverText, false},
                                         DrawCase{"selected", 1, 1, 0, kSelectText, true},
                                         DrawCase{"selected_wins_over_hover", 1, 1, 1, kSelectText, true},
                                         DrawCase{"disabled_wins_over_all", 0, 1, 1, kDisabledText, false}),
                         [](const testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.id); });

namespace {
// A 16 x 16 icon of one solid colour.
HICON SolidIcon(COLORREF colour) {
  // The colour bitmap is made compatible with the screen, so the icon draws in screen colours. The
  // mask is a separate monochrome bitmap.
  HDC screen = GetDC(nullptr);
  HBITMAP image = CreateCompatibleBitmap(screen, 16, 16);
  HBITMAP mask = CreateBitmap(16, 16, 1, 1, nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HGDIOBJ old = SelectObject(dc, image);
  RECT r = {0, 0, 16, 16};
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &r, brush);
  SelectObject(dc, mask);
  // An all-black AND mask makes every pixel of the icon opaque, showing the colour bitmap.
  PatBlt(dc, 0, 0, 16, 16, BLACKNESS);
  // The DC's original bitmap is selected back before DeleteDC, so neither bitmap is still selected
  // when it is deleted.
  SelectObject(dc, old);
  DeleteObject(brush);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  // TRUE makes an icon rather than a cursor, and the hotspot is 0, 0.
  ICONINFO info = {TRUE, 0, 0, mask, image};
  HICON icon = CreateIconIndirect(&info);
  // CreateIconIndirect copies both bitmaps, so the originals can be deleted right away.
  DeleteObject(image);
  DeleteObject(mask);
  return icon;
}

}  // namespace

TEST(VoTabXDrawIcon, AnIconReplacesTheCaptionAndTheMoveIconDrawsOnlyIt) {
  const COLORREF kIcon = RGB(0, 200, 200);
  HICON icon = SolidIcon(kIcon);
  ASSERT_NE(nullptr, icon);
  VoTabX tab(kBlocks, 0, 0, 80, 24);
  VoMoveIcon moveIcon(kBlocks, 0, 0, 80, 24);
  // Both are selected and given the same 16 x 16 icon at (30, 4). Both draw the icon's 256 pixels
  // and no caption, but only the plain tab keeps its 24-pixel left outline.
  for (VoTabX* t : {&tab, (VoTabX*)&moveIcon}) {
    SCOPED_TRACE(t == &tab ? "tab" : "move icon");
    StyleForDrawing(*t);
    t->isSelect(1);
    t->SetDefIcon(icon);
    t->SetDefIconLeft(30);
    t->SetDefIconTop(4);
    t->SetDefIconWidth(16);
    t->SetDefIconHeight(16);
    DibDC dc(80, 24, kPaper);
    RECT r = {0, 0, 80, 24};
    t->Draw(dc.dc(), &r);
    PixelImage image = dc.Image();
    EXPECT_EQ(16 * 16, image.Count(kIcon, RECT{30, 4, 46, 20}));
    EXPECT_EQ(0, image.Count(kSelectText)) << "no caption";
    EXPECT_EQ(t == &tab ? 24 : 0, image.Count(kPen, RECT{0, 0, 1, 24})) << "outline";
  }
  // Without an icon the move icon draws nothing at all.
  moveIcon.SetDefIcon(nullptr);
  DibDC dc(80, 24, kPaper);
  RECT r = {0, 0, 80, 24};
  moveIcon.Draw(dc.dc(), &r);
  // All 80 x 24 = 1920 pixels keep the paper colour.
  EXPECT_EQ(80 * 24, dc.Image().Count(kPaper));
  DestroyIcon(icon);
}

TEST(VoSideTab, CaptionRunsDownwardAndTheEnableFlagIsIgnored) {
  // The side tab is 24 wide and 100 tall. Its caption box must be more than twice as tall as it is
  // wide and centred near (12, 50), even with isEnable(0).
  VoSideTab tab(kBlocks, 0, 0, 24, 100);
  StyleForDrawing(tab);
  tab.isEnable(0);
  DibDC dc(24, 100, kPaper);
  RECT r = {0, 0, 24, 100};
  tab.Draw(dc.dc(), &r);
  PixelImage image = dc.Image();
  EXPECT_EQ(0, image.Count(kDisabledText)) << "drawn like an enabled tab";
  RECT box = Box(image, kNormalText);
  ASSERT_GT(box.right, box.left) << "the caption shows inside the tab";
  EXPECT_GT(box.bottom - box.top, 2 * (box.right - box.left)) << RectText(box) << ": runs downward";
  // Centred both ways, within a pixel or two of rounding.
  EXPECT_NEAR(12, (box.left + box.right) / 2, 2) << RectText(box);
  EXPECT_NEAR(50, (box.top + box.bottom) / 2, 2) << RectText(box);
  // The bottom row, 24 pixels, is still drawn in the pen.
  EXPECT_EQ(24, image.Count(kPen, RECT{0, 99, 24, 100})) << "bottom line";
}

TEST(VoTabX, DefaultsOfANewTab) {
  VoTabX tab(kBlocks, 1, 2, 3, 4);
  Fontable* f = tab.GetFontable();
  EXPECT_EQ(0x8025u, f->GetFormat());
  EXPECT_EQ((unsigned)DT_VCENTER, f->GetVIchi());
  EXPECT_EQ((unsigned)DT_CENTER, f->GetHIchi());
  EXPECT_EQ(9, f->GetFontSize());
  // All three caption colours start at 0, so a tab must be styled before its states can be told
  // apart by colour.
  EXPECT_EQ(0u, f->GetFontC()->GetDefCr());
  EXPECT_EQ(0u, f->GetFontC()->GetOverCr());
  EXPECT_EQ(0u, f->GetFontC()->GetSelectCr());
  EXPECT_EQ(0xE0E0E0u, tab.GetPenC()->GetDefCr());
  EXPECT_EQ(nullptr, tab.GetDefIcon());
  EXPECT_EQ(0, tab.isHidden());
}

// ---- the tab list ----

TEST(VoTabXList, MakesFindsAndKeepsItsTabs) {
  RecordingWindow parent(40, 40, 300, 100);
  VoTabXList list;
  char a[] = "日足", b[] = "週足", missing[] = "月足";
  // The three kinds share one list and keep their creation order.
  VoTabX* first = list.CreateTab(a);
  VoTabMoveX* move = list.CreateMoveTab(b);
  VoSideTab* side = list.CreateSideTab(a);
  EXPECT_EQ(3, list.GetCount());
  EXPECT_EQ((std::vector<VoTabX*>{first, move, side}), Tabs(&list));
  EXPECT_EQ(0, move->GetLeft() + move->GetTop() + move->GetWidth() + move->GetHeight()) << "made at (0, 0, 0, 0)";
  // Two tabs carry caption a, and the search answers the earlier one.
  EXPECT_EQ(first, list.GetIndexTabName(a)) << "the first of two equal captions";
  EXPECT_EQ(move, list.GetIndexTabName(b));
  EXPECT_EQ(nullptr, list.GetIndexTabName(missing));
  EXPECT_EQ(nullptr, list.GetIndexTabName(nullptr));
  EXPECT_EQ(nullptr, list.GetTab(nullptr)) << "tabs without a window are not found by a null handle";

  // Neither the index delete, the element delete nor the out-of-range index 99 changes the list.
  list.Delete(1);
  list.DeleteElm(first);
  list.Delete(99);
  EXPECT_EQ((std::vector<VoTabX*>{first, move, side}), Tabs(&list)) << "single tabs are never removed";
  EXPECT_EQ(3, list.GetCount());

  for (VoTabX* t : Tabs(&list)) {
    t->SetWidth(40);
    t->SetHeight(20);
    // Each tab is shown in the parent with the kTabChosen id and then marked selected, so that
    // ClearSelect has something to clear.
    t->Show(parent.hwnd(), vo_cmd::kTabChosen);
    t->isSelect(1);
  }
  ClassIs("VoTabMoveX", move->GetHWND());
  ClassIs("VoSideTab", side->GetHWND());
  EXPECT_EQ(side, list.GetTab(side->GetHWND()));
  // A window that belongs to no tab in the list gives null.
  EXPECT_EQ(nullptr, list.GetTab(parent.hwnd()));
  list.ClearSelect();
  for (VoTabX* t : Tabs(&list)) EXPECT_EQ(0, t->isSelect());

  std::vector<HWND> windows = {first->GetHWND(), move->GetHWND(), side->GetHWND()};
  // Release destroys each tab's window, and initialize leaves an empty list with no first tab.
  list.Release();
  for (HWND h : windows) EXPECT_FALSE(IsWindow(h));
  list.initialize();
  EXPECT_EQ(0, list.GetCount());
  EXPECT_EQ(nullptr, list.GetFirstTab());
}

TEST(VoMoveIcon, HasItsOwnWindowClass) {
  RecordingWindow parent(40, 40, 300, 100);
  VoMoveIcon icon(kEmpty, 5, 5, 20, 20);
  icon.Show(parent.hwnd(), vo_cmd::kTabChosen);
  ClassIs("VoMoveIcon", icon.GetHWND());
  DestroyWindow(icon.GetHWND());
}

// ---- tabs added, hidden and released around a shown control ----

TEST(VoTabControlX, AnEmptyControlShowsReportsNothingAndDoesNotFail) {
  RecordingWindow parent(40, 40, 500, 200);
  VoTabControlX control(kEmpty, 10, 10, 300, 30);
  // With no tabs, Show, the layout and a command all have nothing to act on. The control must
  // still create and paint its window.
  NewTabs(control, 0);
  control.Show(parent.hwnd(), 4);
  ASSERT_NE(nullptr, control.GetHWND());
  EXPECT_EQ(nullptr, control.GetSelectTab());
  EXPECT_EQ(nullptr, control.GetPrevSelectTab());
  EXPECT_EQ(nullptr, control.GetFirstShowTab());
  SendMessageA(control.GetHWND(), WM_SIZE, 0, 0);
  SendMessageA(control.GetHWND(), WM_COMMAND, vo_cmd::kTabChosen, (LPARAM)parent.hwnd());
  EXPECT_EQ(0, parent.Count(WM_COMMAND));
  EXPECT_FALSE(ReadWindow(control.GetHWND()).empty());
  DestroyWindow(control.GetHWND());
}

TEST(VoTabControlX, ATabAddedLaterIsLeftOutUntilShownThenPlacedLast) {
  DialogAnswerer boxes;
  RecordingWindow parent(40, 40, 500, 200);
  VoTabControlX control(kEmpty, 10, 10, 400, 30);
  control.Show(parent.hwnd(), 4);
  char caption[] = "後から";
  // The new tab has no window, so the layout below leaves it out.
  VoTabX* late = control.GetList()->CreateTab(caption);
  late->SetWidth(60);
  SendMessageA(control.GetHWND(), WM_SIZE, 0, 0);
  EXPECT_EQ(0, boxes.count()) << "no box for a tab without a window";
  late->Show(control.GetHWND(), vo_cmd::kTabChosen);
  SendMessageA(control.GetHWND(), WM_SIZE, 0, 0);
  // Once shown, the tab is placed after the five 70-wide defaults at 350, 60 wide. That runs past
  // the 400-wide control, and it takes the full height of 30.
  EXPECT_EQ(RectText(RECT{350, 0, 410, 30}), RectText(ChildRect(late->GetHWND())));
  SendMessageA(control.GetHWND(), WM_COMMAND, vo_cmd::kTabChosen, (LPARAM)late->GetHWND());
  EXPECT_EQ(late, control.GetSelectTab());
  EXPECT_EQ(1, parent.CountCommands(vo_cmd::kTabChosen));
  DestroyWindow(control.GetHWND());
}

TEST(VoTabControlX, HiddenTabsAreSkippedByTheFirstShownTab) {
  VoTabControlX control(kEmpty, 10, 10, 400, 30);
  // Works without a window: GetFirstShowTab skips tabs 0 and 1 once they are hidden, and gives
  // null when all five are hidden.
  std::vector<VoTabX*> tabs = Tabs(control.GetList());
  EXPECT_EQ(tabs[0], control.GetFirstShowTab());
  tabs[0]->isHidden(1);
  tabs[1]->isHidden(1);
  EXPECT_EQ(tabs[2], control.GetFirstShowTab());
  for (VoTabX* t : tabs) t->isHidden(1);
  EXPECT_EQ(nullptr, control.GetFirstShowTab());
}

// A program may release the tabs of a shown control and make new ones: the released
// selection is never touched again, and the new tabs work as usual.
TEST(VoTabControlX, TabsRemadeAfterCreationWorkAsUsual) {
  RecordingWindow parent(40, 40, 500, 200);
  VoTabControlX control(kEmpty, 10, 10, 400, 30);
  control.Show(parent.hwnd(), 4);
  std::vector<HWND> old;
  for (VoTabX* t : Tabs(control.GetList())) old.push_back(t->GetHWND());
  // Replacing the list destroys the old tab windows. The new tabs have none until they are shown
  // with the control as parent.
  std::vector<VoTabX*> tabs = NewTabs(control, 2);
  for (HWND h : old) EXPECT_FALSE(IsWindow(h));
  for (VoTabX* t : tabs) {
    t->SetWidth(50);
    t->Show(control.GetHWND(), vo_cmd::kTabChosen);
  }
  SendMessageA(control.GetHWND(), WM_SIZE, 0, 0);
  // The second 50-wide tab follows the first at 50..100.
  EXPECT_EQ(RectText(RECT{50, 0, 100, 30}), RectText(ChildRect(tabs[1]->GetHWND())));
  // The remade selection works through the same command path and is reported once.
  SendMessageA(control.GetHWND(), WM_COMMAND, vo_cmd::kTabChosen, (LPARAM)tabs[1]->GetHWND());
  EXPECT_EQ(tabs[1], control.GetSelectTab());
  EXPECT_EQ(1, tabs[1]->isSelect());
  EXPECT_EQ(0, tabs[0]->isSelect());
  EXPECT_EQ(1, parent.CountCommands(vo_cmd::kTabChosen));
  DestroyWindow(control.GetHWND());
}

TEST(VoTabControlX, AGivenListIsUsedAndKeptByItsOwner) {
  RecordingWindow parent(40, 40, 500, 200);
  VoTabXList* mine = new VoTabXList();
  char caption[] = "日足";
  VoTabX* day = mine->CreateTab(caption);
  day->SetWidth(50);
  {
    VoTabControlX control(kEmpty, 10, 10, 400, 30);
    // The given list replaces the control's own list. A later null is ignored.
    control.SetList(mine);
    control.SetList(nullptr);
    EXPECT_EQ(mine, control.GetList()) << "a null list is refused";
    EXPECT_EQ(nullptr, control.GetSelectTab());
    control.Show(parent.hwnd(), 4);
    // Show selects the list's first tab and makes the control its parent window.
    EXPECT_EQ(day, control.GetSelectTab());
    EXPECT_EQ(control.GetHWND(), GetParent(day->GetHWND()));
    DestroyWindow(control.GetHWND());
  }
  // The control is gone; the list and its tab are still the owner's.
  EXPECT_EQ(1, mine->GetCount());
  EXPECT_STREQ("日足", mine->GetFirstTab()->GetCaption());
  // The owner deletes the list after the control is gone.
  delete mine;
}

// ---- the movable tabs' own loop ----

namespace {
struct LoopCase {
  const char* id;
  VoStateControl* (*make)();
};
inline void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.id; }
// Heap-allocated, because the test deletes the tab inside the loop-end callback.
VoStateControl* NewMoveTab() { return new VoTabMoveX(kBlocks, 10, 10, 80, 30); }
VoStateControl* NewMoveBTab() { return new VoTabMoveB(kBlocks, 10, 10, 80, 30); }
VoStateControl* NewMoveIcon() { return new VoMoveIcon(kBlocks, 10, 10, 80, 30); }
}  // namespace

class VoTabDragLoop : public testing::TestWithParam<LoopCase> {};

// The tab is shown in the parent, and the same window goes to both loop checks. The callback
// destroys the window, deletes the tab and clears the pointer, so the final check proves the
// callback ran.
TEST_P(VoTabDragLoop, KeepsAQuitRequestAndEndsWhenTheTabIsDestroyed) {
  RecordingWindow parent(40, 40, 300, 100);
  VoStateControl* tab = GetParam().make();
  tab->Show(parent.hwnd(), vo_cmd::kTabChosen);
  looptest::ExpectQuitKept(tab->GetHWND());
  looptest::ExpectLoopEndsWhenDestroyed(tab->GetHWND(), [&] {
    DestroyWindow(tab->GetHWND());
    delete tab;
    tab = nullptr;
  });
  EXPECT_EQ(nullptr, tab);
}

// One case per movable kind: the X tab, the B tab and the move icon.
INSTANTIATE_TEST_SUITE_P(Cases, VoTabDragLoop,
                         testing::Values(LoopCase{"movable_tab", NewMoveTab}, LoopCase{"movable_b_tab", NewMoveBTab},
                                         LoopCase{"move_icon", NewMoveIcon}),
                         [](const testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.id); });

}  // namespace VoTabControlX_test
