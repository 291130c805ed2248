// The first-generation tab control with pages, without the real mouse: the default row and its
// window rectangles, the report of a choice and the switch of pages, the scroll buttons and
// their limits, captions cut to their field at a character boundary, and the tabs' look by
// pixels, which a repaint keeps.
#include "base/VoCompat.h"
#include "frame/VoTabControl.h"
#include "DibDC.h"
#include "NestedLoopTestSupport.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "TabTestSupport.h"
#include <gtest/gtest.h>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace VoTabControl_test {

namespace {
using tabtest::ChildRect;
using tabtest::RectText;
// A writable array, so it can be handed where the code here passes a char*, as CreateTab is; the
// const_casts below show CreateTab takes one.
char kEmpty[] = "";
// The caption each of the control's five default tabs carries, compared byte for byte with GetStr.
char kDefault[] = "デフォルト";
// The control gets this id in Show. The page panel then has kControlId + 1, and a page shown
// inside it reuses kControlId, as the tests check.
const int kControlId = 60;

// Collects the list's tabs in list order through the shared helper, typed as VoTab.
std::vector<VoTab*> Tabs(VoTabList* list) { return tabtest::Tabs<VoTab>(list); }

// The 64-byte buffer starts zeroed, so a failed GetClassNameA compares as an empty name.
void ClassIs(const char* expected, HWND hwnd) {
  char name[64] = "";
  GetClassNameA(hwnd, name, sizeof name);
  EXPECT_STREQ(expected, name);
}

// A page with a window of its own.
class Page : public VoTabInControl {
 public:
  // An empty caption at 0,0, 50 by 50. The page panel resizes the page once it is chosen, as the
  // 497x178 check below shows.
  Page() : VoTabInControl(kEmpty, 0, 0, 50, 50) {}
  // The id is stored as the menu handle before the window is made, so the child window carries it
  // as its control id. The parent is whatever window the panel passes in.
  void Show(HWND parent, int id) override {
    hMenu = (HMENU)(INT_PTR)id;
    hWnd = CreateVoControlWindow("votabtestpage", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                                 hMenu, GetModuleHandleA(nullptr), nullptr);
  }
};

// A control with three tabs, the first two with pages.
struct PagedRig {
  // The parent records each command the control sends; tests clear it and count what arrives.
  RecordingWindow parent{40, 40, 600, 300};
  VoTabControl control{kEmpty, 10, 10, 500, 200};
  Page first, second;
  std::vector<VoTab*> tabs;
  // Release empties the control's five default tabs first. The three tabs are then added before
  // Show, so the row that is shown holds just these.
  PagedRig() {
    char a[] = "first", b[] = "second", c[] = "none";
    VoTabList* list = control.GetList();
    list->Release();
    list->CreateTab(a, &first);
    list->CreateTab(b, &second);
    // No page for this tab: choosing it leaves the page area empty.
    list->CreateTab(c, nullptr);
    tabs = Tabs(list);
    control.Show(parent.hwnd(), kControlId);
  }
  // The control's window goes first. The parent is declared first, so it is destroyed last.
  ~PagedRig() { DestroyWindow(control.GetHWND()); }
};

// width is the control's width; buttons says whether the scroll buttons should be visible at that
// width.
struct RowCase {
  const char* id;
  int width;
  bool buttons;
};
// Names each case by its id in gtest output instead of printing its bytes.
inline void PrintTo(const RowCase& c, std::ostream* os) { *os << c.id; }
}  // namespace

class VoTabControlRow : public testing::TestWithParam<RowCase> {};

TEST_P(VoTabControlRow, FiveDefaultTabs80WideTheFirstSelectedAndButtonsOnlyWhenTheRowDoesNotFit) {
  const RowCase& c = GetParam();
  RecordingWindow parent(40, 40, 600, 300);
  VoTabControl control(kEmpty, 10, 10, c.width, 200);
  control.Show(parent.hwnd(), kControlId);
  ClassIs("votabcontrol", control.GetHWND());
  std::vector<VoTab*> tabs = Tabs(control.GetList());
  ASSERT_EQ(5u, tabs.size());
  EXPECT_EQ(5, control.GetList()->GetHeaderCount());
  EXPECT_EQ(tabs[0], control.GetSelectTab());
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_STREQ(kDefault, tabs[i]->GetStr());
    EXPECT_EQ(80, tabs[i]->GetDefWidth());
    EXPECT_EQ(80 * i, tabs[i]->GetDefLeft());
    EXPECT_EQ(nullptr, tabs[i]->GetHaveControl());
    ClassIs("votab", tabs[i]->GetHWND());
    EXPECT_EQ(kVoTabChosen, GetDlgCtrlID(tabs[i]->GetHWND()));
    EXPECT_EQ(i == 0, tabs[i]->isSelect() != 0);
    // The selected first tab is drawn from the top and one pixel wider, at 81x21. The others sit 2
    // down at 80x18, each 80 right of the one before.
    std::string expected = i == 0 ? "0,0,81x21" : std::to_string(80 * i) + ",2,80x18";
    EXPECT_EQ(expected, RectText(ChildRect(tabs[i]->GetHWND())));
  }
  HWND page = control.GetPagePanel()->GetHWND();
  ClassIs("voscrollablepanel", page);
  EXPECT_EQ(kControlId + 1, GetDlgCtrlID(page));
  // The page panel starts one in and 21 down, under the row. It is two narrower than the control
  // and 178 high (200 - 21 - 1).
  EXPECT_EQ("1,21," + std::to_string(c.width - 2) + "x178", RectText(ChildRect(page)));
  HWND left = control.GetLeftButton()->GetHWND(), right = control.GetRightButton()->GetHWND();
  // Both buttons are 17 square at the top right. At width 500 the right one is at 483 and the left
  // one at 466.
  EXPECT_EQ(std::to_string(c.width - 17) + ",0,17x17", RectText(ChildRect(right)));
  EXPECT_EQ(std::to_string(c.width - 34) + ",0,17x17", RectText(ChildRect(left)));
  EXPECT_EQ(kVoTabScrollLeft, GetDlgCtrlID(left));
  EXPECT_EQ(kVoTabScrollRight, GetDlgCtrlID(right));
  // Five tabs span 400. At 500 the row ends before the buttons' 466. At 420 it reaches under them
  // at 386. At 300 it overruns the control.
  EXPECT_EQ(c.buttons, IsWindowVisible(left) != 0);
  EXPECT_EQ(c.buttons, IsWindowVisible(right) != 0);
  DestroyWindow(control.GetHWND());
}

// The last argument names each generated test by its case id.
INSTANTIATE_TEST_SUITE_P(Cases, VoTabControlRow,
                         testing::Values(RowCase{"fits", 500, false}, RowCase{"under_the_buttons", 420, true},
                                         RowCase{"narrow", 300, true}),
                         [](const testing::TestParamInfo<RowCase>& info) { return std::string(info.param.id); });

TEST(VoTabControl, SelectTabOneOnAFreshControlReportsItAndKeepsItSelected) {
  RecordingWindow parent(40, 40, 600, 300);
  VoTabControl control(kEmpty, 10, 10, 500, 200);
  control.Show(parent.hwnd(), kControlId);
  VoTab* first = control.GetList()->GetIndexTab(1);
  parent.Clear();
  // SelectTab counts from 1, so this is the already selected first tab, yet the choice is still
  // reported to the parent.
  control.SelectTab(1);
  ASSERT_EQ(1, parent.CountCommands(kVoTabChosen)) << parent.Dump();
  // The command's lParam carries the chosen tab's window.
  EXPECT_EQ((LPARAM)first->GetHWND(), parent.FindCommand(kVoTabChosen)->lParam);
  EXPECT_EQ(first, control.GetSelectTab());
  EXPECT_EQ(1, first->isSelect());
  EXPECT_EQ("0,0,81x21", RectText(ChildRect(first->GetHWND())));
  // No tab at 0 or 6; a command naming no tab changes nothing.
  control.SelectTab(0);
  control.SelectTab(6);
  // The dispatch answers every command with 1: the handler's own answer is read from it.
  EXPECT_EQ(0, control.OnCommand(control.GetHWND(), kVoTabChosen, (LPARAM)parent.hwnd()));
  // Still one report: the two indexes outside 1..5 and the command from a non-tab window sent the
  // parent nothing.
  EXPECT_EQ(1, parent.CountCommands(kVoTabChosen));
  EXPECT_EQ(first, control.GetSelectTab());
  DestroyWindow(control.GetHWND());
}

// The control's own list installed again stays its own: its tabs keep their windows, and the
// list goes with the control.
TEST(VoTabControl, TheOwnListInstalledAgainStaysUntilTheControlGoes) {
  RecordingWindow parent(40, 40, 600, 300);
  HWND firstTab = nullptr;
  {
    VoTabControl control(kEmpty, 10, 10, 500, 200);
    control.Show(parent.hwnd(), kControlId);
    VoTabList* own = control.GetList();
    firstTab = own->GetIndexTab(1)->GetHWND();
    // The list the control already holds is set again; the checks below show it is kept, not
    // deleted.
    control.SetList(own);
    EXPECT_EQ(own, control.GetList());
    ASSERT_TRUE(IsWindow(firstTab)) << "the list was deleted under the control";
    EXPECT_EQ(5, own->GetHeaderCount());
    control.SelectTab(2);
    EXPECT_EQ(own->GetIndexTab(2), control.GetSelectTab());
    // The first tab's window moves to the parent's window, which outlives the control's, so
    // that only the list's deletion takes it.
    SetParent(firstTab, parent.hwnd());
    // Destroying the control's window takes its children. The moved tab window survives it.
    DestroyWindow(control.GetHWND());
    EXPECT_TRUE(IsWindow(firstTab));
  }
  EXPECT_FALSE(IsWindow(firstTab)) << "the own list went with the control";
}

TEST(VoTabControl, ChoosingSwitchesPagesAndTheSelectedLaterTabCoversItsLeftNeighbour) {
  PagedRig rig;
  VoScrollablePanel* panel = rig.control.GetPagePanel();
  EXPECT_EQ(panel->GetHWND(), GetParent(rig.first.GetHWND()));
  EXPECT_EQ(kControlId, GetDlgCtrlID(rig.first.GetHWND()));
  EXPECT_TRUE(IsWindowVisible(rig.first.GetHWND()));
  EXPECT_FALSE(IsWindowVisible(rig.second.GetHWND()));
  EXPECT_EQ(&rig.first, panel->GetControl());
  // "first" is 5 bytes: 45 wide; "second" 52 wide from 45.
  EXPECT_EQ("0,0,46x21", RectText(ChildRect(rig.tabs[0]->GetHWND())));

  rig.parent.Clear();
  rig.control.SelectTab(2);
  // SelectTab(2) picks the second tab, which is index 1 in the vector.
  EXPECT_EQ(rig.tabs[1], rig.control.GetSelectTab());
  EXPECT_EQ(0, rig.tabs[0]->isSelect());
  EXPECT_FALSE(IsWindowVisible(rig.first.GetHWND()));
  EXPECT_TRUE(IsWindowVisible(rig.second.GetHWND()));
  EXPECT_EQ(&rig.second, panel->GetControl());
  // The page fills the page panel (no bars: the owner set no differences).
  EXPECT_EQ("1,0,497x178", RectText(ChildRect(rig.second.GetHWND())));
  // The first tab drops 2 at its default 45 width. The second starts at 44, one left of its
  // default 45, and is 54 wide (52 + 2), so it covers its neighbour's last column.
  EXPECT_EQ("0,2,45x18", RectText(ChildRect(rig.tabs[0]->GetHWND())));
  EXPECT_EQ("44,0,54x21", RectText(ChildRect(rig.tabs[1]->GetHWND())));
  ASSERT_EQ(1, rig.parent.CountCommands(kVoTabChosen));
  EXPECT_EQ((LPARAM)rig.tabs[1]->GetHWND(), rig.parent.FindCommand(kVoTabChosen)->lParam);

  // A tab without a page: the page area is left empty.
  rig.control.SelectTab(3);
  EXPECT_FALSE(IsWindowVisible(rig.first.GetHWND()));
  EXPECT_FALSE(IsWindowVisible(rig.second.GetHWND()));
  EXPECT_EQ(rig.tabs[2], rig.control.GetSelectTab());
}

TEST(VoTabControl, ScrollButtonsShiftTheRowByTenWithinItsLimits) {
  RecordingWindow parent(40, 40, 600, 300);
  VoTabControl control(kEmpty, 10, 10, 300, 200);
  control.Show(parent.hwnd(), kControlId);
  HWND hwnd = control.GetHWND();
  VoTab* second = control.GetList()->GetIndexTab(2);
  VoTab* last = control.GetList()->GetIndexTab(5);
  // The command id goes in wParam with a zero high word, the way a button click arrives.
  SendMessageA(hwnd, WM_COMMAND, kVoTabScrollRight, 0);
  EXPECT_EQ(-10, control.GetTabStartLeft());
  // Each step shifts every tab by 10: the second tab, default left 80, lands at 70.
  EXPECT_EQ("70,2,80x18", RectText(ChildRect(second->GetHWND())));
  // Right stops once the last tab's left is below 10: 320 to 0 in 32 steps.
  for (int i = 0; i < 50; ++i) SendMessageA(hwnd, WM_COMMAND, kVoTabScrollRight, 0);
  // The last tab's default left is 320, so 32 steps bring the start to -320; the remaining 18
  // commands change nothing.
  EXPECT_EQ(-320, control.GetTabStartLeft());
  EXPECT_EQ(0, ChildRect(last->GetHWND()).left);
  // Scrolling left stops at a start of 0 and never goes past it.
  for (int i = 0; i < 50; ++i) SendMessageA(hwnd, WM_COMMAND, kVoTabScrollLeft, 0);
  EXPECT_EQ(0, control.GetTabStartLeft());
  EXPECT_EQ("80,2,80x18", RectText(ChildRect(second->GetHWND())));
  DestroyWindow(hwnd);
}

TEST(VoTabControl, ScrolledRowKeepsItsButtonsEvenWhenItFits) {
  RecordingWindow parent(40, 40, 600, 300);
  // At 440 the 400-wide row ends before the buttons at 406, so they start hidden.
  VoTabControl control(kEmpty, 10, 10, 440, 200);
  control.Show(parent.hwnd(), kControlId);
  HWND left = control.GetLeftButton()->GetHWND();
  EXPECT_FALSE(IsWindowVisible(left));
  SendMessageA(control.GetHWND(), WM_COMMAND, kVoTabScrollRight, 0);
  EXPECT_EQ(-10, control.GetTabStartLeft());
  // A non-zero start shows the buttons; back at 0 they hide again.
  EXPECT_TRUE(IsWindowVisible(left));
  SendMessageA(control.GetHWND(), WM_COMMAND, kVoTabScrollLeft, 0);
  EXPECT_EQ(0, control.GetTabStartLeft());
  EXPECT_FALSE(IsWindowVisible(left));
  DestroyWindow(control.GetHWND());
}

TEST(VoTabControl, OtherCommandsGoToTheParentWithItsAnswer) {
  RecordingWindow parent(40, 40, 600, 300);
  // The handler answers only command 4321, with 77. Returning false leaves every other message
  // unhandled here.
  parent.SetHandler([](HWND, UINT msg, WPARAM wp, LPARAM, LRESULT* result) {
    if (msg != WM_COMMAND || LOWORD(wp) != 4321) return false;
    *result = 77;
    return true;
  });
  VoTabControl control(kEmpty, 10, 10, 500, 200);
  control.Show(parent.hwnd(), kControlId);
  // OnCommand hands a command it does not own to the parent with wParam and lParam whole, and
  // returns the parent's answer.
  EXPECT_EQ(77, control.OnCommand(control.GetHWND(), MAKEWPARAM(4321, 5), 99));
  ASSERT_EQ(1, parent.CountCommands(4321, 5));
  EXPECT_EQ(99, parent.FindCommand(4321, 5)->lParam);
  DestroyWindow(control.GetHWND());
}

namespace {
// caption is what CreateTab receives; stored is what GetStr should give back after the cut.
struct CaptionCase {
  const char* id;
  std::string caption;
  std::string stored;
};
inline void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.id; }

// Concatenates n copies of s; an n of zero or less gives an empty string.
std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}
const std::string kWide = "表";  // 0x95 0x5C: its trail byte is a backslash
}  // namespace

class VoTabCaption : public testing::TestWithParam<CaptionCase> {};

TEST_P(VoTabCaption, CutToThirtyOneBytesAtACharacterBoundaryAndSizedByWhatIsKept) {
  const CaptionCase& c = GetParam();
  VoTabList list;
  VoTab* tab = list.CreateTab(const_cast<char*>(c.caption.c_str()), nullptr);
  EXPECT_EQ(c.stored, std::string(tab->GetStr()));
  // The default width is 7 per kept byte plus 10: "abc" gives 31, and 31 bytes give 227.
  EXPECT_EQ(7 * (int)c.stored.size() + 10, tab->GetDefWidth());
  // A second tab starts where the first ends.
  VoTab* next = list.CreateTab(const_cast<char*>("x"), nullptr);
  EXPECT_EQ(tab->GetDefWidth(), next->GetDefLeft());
}

// Twenty two-byte characters make 40 bytes. Fifteen of them fill 30 bytes, since a sixteenth would
// need 32. After a leading "a", fifteen fill exactly 31.
INSTANTIATE_TEST_SUITE_P(Cases, VoTabCaption,
                         testing::Values(CaptionCase{"short", "abc", "abc"},
                                         CaptionCase{"exactly_31", Repeat("a", 31), Repeat("a", 31)},
                                         CaptionCase{"ascii_too_long", Repeat("a", 40), Repeat("a", 31)},
                                         CaptionCase{"double_byte_too_long", Repeat(kWide, 20), Repeat(kWide, 15)},
                                         CaptionCase{"odd_start", "a" + Repeat(kWide, 20), "a" + Repeat(kWide, 15)},
                                         CaptionCase{"empty", "", ""}),
                         [](const testing::TestParamInfo<CaptionCase>& info) { return std::string(info.param.id); });

TEST(VoTab, SelectedTabIsWhiteAndOpenBelowOthersGlossyAndClosed) {
  VoTabList list;
  VoTab* tab = list.CreateTab(const_cast<char*>(""), nullptr);
  VoTab* neighbour = list.CreateTab(const_cast<char*>(""), nullptr);
  // Each state's pen gets a distinct colour, so the outline shows which one the draw used.
  tab->GetPenC()->SetDefCr(RGB(0, 0, 255));
  tab->GetPenC()->SetSelectCr(RGB(255, 0, 0));
  tab->GetPenC()->SetOverCr(RGB(0, 160, 0));
  struct {
    const char* id;
    int selected, over;
    COLORREF outline;
    bool whiteInside;
  } cases[] = {{"normal", 0, 0, RGB(255, 0, 0), false},
               {"hover", 0, 1, RGB(0, 160, 0), false},
               {"selected", 1, 0, RGB(0, 0, 255), true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    tab->isSelect(c.selected);
    tab->isMouseOver(c.over);
    // Each draw starts on a fresh 40x20 surface filled with an odd colour, so pixels the tab
    // leaves untouched stand out.
    DibDC dc(40, 20, RGB(1, 2, 3));
    RECT r = {0, 0, 40, 20};
    tab->Draw(dc.dc(), &r);
    PixelImage image = dc.Image();
    // The outline is checked at the middle of the left edge, the top middle and the middle of the
    // right edge.
    EXPECT_TRUE(SameColour(c.outline, image.At(0, 10)));
    EXPECT_TRUE(SameColour(c.outline, image.At(20, 0)));
    EXPECT_TRUE(SameColour(c.outline, image.At(39, 10)));
    EXPECT_EQ(c.whiteInside, SameColour(RGB(255, 255, 255), image.At(20, 17)));
    // The bottom row: white for the selected tab, the gradient's foot for the others.
    EXPECT_EQ(c.whiteInside, SameColour(RGB(255, 255, 255), image.At(20, 19)));
  }
  // Left of a selected tab the right edge takes the normal colour.
  tab->isSelect(0);
  tab->isMouseOver(0);
  neighbour->isSelect(1);
  DibDC dc(40, 20, RGB(1, 2, 3));
  RECT r = {0, 0, 40, 20};
  tab->Draw(dc.dc(), &r);
  // With its right neighbour selected, the tab's right edge uses the SetDefCr colour, while its
  // left edge keeps the unselected one.
  EXPECT_TRUE(SameColour(RGB(0, 0, 255), dc.Image().At(39, 10)));
  EXPECT_TRUE(SameColour(RGB(255, 0, 0), dc.Image().At(0, 10)));
}

TEST(VoTab, LookSurvivesARepaint) {
  RecordingWindow parent(40, 40, 600, 300);
  VoTabControl control(kEmpty, 10, 10, 500, 200);
  // Captionless tabs, so that no text covers the pixels read.
  control.GetList()->Release();
  control.GetList()->CreateTab(kEmpty, nullptr);
  control.GetList()->CreateTab(kEmpty, nullptr);
  control.Show(parent.hwnd(), kControlId);
  VoTab* second = control.GetList()->GetIndexTab(2);
  // Invalidating the tab makes the capture read it as repainted, not as first shown.
  InvalidateRect(second->GetHWND(), nullptr, TRUE);
  PixelImage image = ReadWindow(second->GetHWND(), WindowCapture::kWindowDc);
  // Not the flat state background: white at the top of the gloss, darker at its foot.
  COLORREF top = image.At(5, 1), foot = image.At(5, 16);
  // The red channel falls from the top of the gloss to its foot.
  EXPECT_GT(GetRValue(top), GetRValue(foot)) << ColourText(top) << " " << ColourText(foot);
  DestroyWindow(control.GetHWND());
}

TEST(VoTabControl, DrawFramesThePageAreaUnderTheRow) {
  VoTabControl control(kEmpty, 0, 0, 100, 60);
  RecordingWindow parent(40, 40, 300, 200);
  control.Show(parent.hwnd(), kControlId);
  // Hide the children so that the control's own surface shows.
  for (VoTab* t : Tabs(control.GetList())) ShowWindow(t->GetHWND(), SW_HIDE);
  ShowWindow(control.GetPagePanel()->GetHWND(), SW_HIDE);
  // UpdateWindow lets the pending paints finish before Draw, so the read sees Draw's output on
  // top.
  UpdateWindow(control.GetHWND());
  control.Draw();
  HDC dc = GetDC(control.GetHWND());
  PixelImage image = ReadDC(dc, RECT{0, 0, 100, 60});
  ReleaseDC(control.GetHWND(), dc);
  // Above the page area the row band is light grey. The frame at y 20 and at x 0 is darker, and
  // inside the page it is white.
  EXPECT_TRUE(SameColour(RGB(0xEE, 0xEE, 0xEE), image.At(50, 10)));
  EXPECT_TRUE(SameColour(0x8A8A8A, image.At(50, 20)));
  EXPECT_TRUE(SameColour(0x8A8A8A, image.At(0, 40)));
  EXPECT_TRUE(SameColour(RGB(255, 255, 255), image.At(50, 40)));
  DestroyWindow(control.GetHWND());
}

TEST(VoTab, HoverLoopKeepsAQuitRequestAndEndsWhenTheTabIsDestroyed) {
  RecordingWindow parent(40, 40, 300, 100);
  VoTabList list;
  VoTab* tab = list.CreateTab(kEmpty, nullptr);
  // A tab made outside a control has its size set by hand before Show.
  tab->SetWidth(40);
  tab->SetHeight(20);
  // Shown with the chosen-tab id as its control id, as a control's own tabs are.
  tab->Show(parent.hwnd(), kVoTabChosen);
  looptest::ExpectQuitKept(tab->GetHWND());
  // The list owns its tabs: the window goes, the list deletes the tab with itself.
  looptest::ExpectLoopEndsWhenDestroyed(tab->GetHWND(), [&] { DestroyWindow(tab->GetHWND()); });
}

}  // namespace VoTabControl_test
