// Tabs under the real mouse: a click selects the tab, repaints it and is reported (also for the
// tab already selected), a release off the tab is no click; the hover colours of each tab kind
// read back from the screen while its hover loop runs; and the drag-off of a movable tab,
// which reports only while the cursor is off the tab and shows the frame cursor over it.
#include "base/VoCompat.h"
#include "frame/VoTabControlB.h"
#include "frame/VoTabControlX.h"
#include "HangGuard.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "TabTestSupport.h"
#include "window/VoCommands.h"
#include <gtest/gtest.h>
#include <atomic>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

namespace VoTabControlXInput_test {

namespace {
char kEmpty[] = "";
char kBlocks[] = "■■";
const DWORD kGuardMs = 30000;

const COLORREF kNormalBack = RGB(0, 120, 120);
const COLORREF kHoverBack = RGB(250, 250, 250);
const COLORREF kSelectBack = RGB(220, 220, 220);
const COLORREF kNormalText = RGB(250, 240, 0);
const COLORREF kHoverText = RGB(200, 0, 0);
const COLORREF kSelectText = RGB(0, 0, 200);

// The parent's client coordinates of the tabs: the control sits at (10, 10) and every tab is
// 80 x 30, side by side from x = 0 of the control.
POINT TabPoint(int index, int dx = 40, int dy = 15) { return POINT{10 + 80 * index + dx, 10 + dy}; }
// Over the parent, away from the control: a move there ends any hover loop.
const POINT kAway = {300, 150};

using tabtest::WindowStandIn;

void Style(VoStateControl* tab) {
  tab->SetWidth(80);
  tab->GetBackGroundC()->SetDefCr(kNormalBack);
  tab->GetBackGroundC()->SetOverCr(kHoverBack);
  tab->GetBackGroundC()->SetSelectCr(kSelectBack);
  tab->GetBackGroundC()->SetOnLbtDownCr(kSelectBack);
  Colorable* text = tab->GetFontable()->GetFontC();
  text->SetDefCr(kNormalText);
  text->SetOverCr(kHoverText);
  text->SetSelectCr(kSelectText);
}

// Runs on the UI thread from a timer, which the controls' own loops dispatch too, so it can
// look at a tab while its loop holds the mouse.
class Probe {
 public:
  explicit Probe(std::function<void()> look) {
    look_ = std::move(look);
    timer_ = SetTimer(nullptr, 0, 30, Tick);
  }
  ~Probe() {
    KillTimer(nullptr, timer_);
    look_ = nullptr;
  }

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (look_) look_();
  }
  static std::function<void()> look_;
  UINT_PTR timer_;
};
std::function<void()> Probe::look_;

// A tab's hover loop ends only at a move that finds the cursor off the tab. A move the system
// makes up after a release can start the loop after the script's last move; while a tab holds
// the mouse with the cursor off it, this gives the loop that move, a real one of no distance.
class OffTabNudge {
 public:
  OffTabNudge() { timer_ = SetTimer(nullptr, 0, 300, Tick); }
  ~OffTabNudge() { KillTimer(nullptr, timer_); }

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    HWND held = GetCapture();
    if (!held) return;
    char name[32] = "";
    GetClassNameA(held, name, sizeof name);
    if (CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, name, 5, "votab", 5) != CSTR_EQUAL) return;
    RECT r;
    GetWindowRect(held, &r);
    POINT pt;
    GetCursorPos(&pt);
    if (PtInRect(&r, pt)) return;
    INPUT move = {};
    move.type = INPUT_MOUSE;
    move.mi.dwFlags = MOUSEEVENTF_MOVE;
    SendInput(1, &move, sizeof(move));
  }
  UINT_PTR timer_;
};
}  // namespace

namespace {
struct ClickCase {
  const char* id;
  int down;  // tab pressed
  int up;    // tab released over (-1 away from the control)
  int selected;
  int reports;  // to the parent, and the same to the tab-select listener
};
inline void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.id; }
}  // namespace

class VoTabControlXClick : public testing::TestWithParam<ClickCase> {};

TEST_P(VoTabControlXClick, SelectsRepaintsAndReports) {
  const ClickCase& c = GetParam();
  SetCursorPos(0, 0);
  RecordingWindow parent(40, 40, 400, 200);
  RecordingWindow listenerWindow(500, 40, 100, 100);
  WindowStandIn listener(listenerWindow.hwnd());
  VoTabControlX control(kEmpty, 10, 10, 300, 30);
  VoTabXList* list = control.GetList();
  list->Release();
  list->initialize();
  std::vector<VoTabX*> tabs;
  for (int i = 0; i < 3; ++i) {
    tabs.push_back(list->CreateTab(kBlocks));
    Style(tabs.back());
  }
  control.SetTabSelectListener(&listener);
  control.Show(parent.hwnd(), 8);
  OffTabNudge nudge;
  HangGuard guard("tab click", kGuardMs);
  InputDriver input(parent.hwnd());
  input.StepGap(60);
  POINT down = TabPoint(c.down);
  POINT up = c.up < 0 ? kAway : TabPoint(c.up);
  input.MoveTo(down.x, down.y).LeftDown().MoveTo(down.x + 3, down.y).MoveTo(up.x, up.y).LeftUp();
  input.MoveTo(kAway.x, kAway.y).MoveTo(kAway.x + 5, kAway.y);
  ASSERT_TRUE(input.Run()) << input.error();
  PumpMessages(100);
  guard.Disarm();
  ASSERT_FALSE(guard.fired());

  EXPECT_EQ(tabs[c.selected], control.GetSelectTab());
  EXPECT_EQ(c.reports, parent.CountCommands(vo_cmd::kTabChosen)) << parent.Dump();
  EXPECT_EQ(c.reports, listenerWindow.CountCommands(vo_cmd::kTabChosen)) << listenerWindow.Dump();
  if (const RecordedMessage* m = parent.FindCommand(vo_cmd::kTabChosen)) {
    EXPECT_EQ((LPARAM)tabs[c.selected]->GetHWND(), m->lParam);
  }
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(i == c.selected ? 1 : 0, tabs[i]->isSelect());
    PixelImage image = ReadWindow(tabs[i]->GetHWND());
    EXPECT_TRUE(SameColour(i == c.selected ? kSelectBack : kNormalBack, image.At(3, 3)));
    EXPECT_GT(image.Count(i == c.selected ? kSelectText : kNormalText), 10);
  }
  EXPECT_EQ(nullptr, GetCapture());
  DestroyWindow(control.GetHWND());
}

INSTANTIATE_TEST_SUITE_P(Cases, VoTabControlXClick,
                         testing::Values(ClickCase{"another_tab", 2, 2, 2, 1},
                                         ClickCase{"the_selected_tab_stays_selected", 0, 0, 0, 1},
                                         ClickCase{"released_over_another_tab", 2, 1, 0, 0},
                                         ClickCase{"released_away", 1, -1, 0, 0}),
                         [](const testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.id); });

TEST(VoTabControlBInput, AClickSelectsAndTellsTheParent) {
  SetCursorPos(0, 0);
  RecordingWindow parent(40, 40, 400, 200);
  VoTabControlB control(kEmpty, 10, 10, 300, 33);
  control.SetTabStartLeft(0);
  VoTabBList* list = control.GetList();
  list->Release();
  list->initialize();
  std::vector<VoTabB*> tabs;
  for (int i = 0; i < 3; ++i) {
    tabs.push_back(list->CreateTab(kBlocks));
    Style(tabs.back());
  }
  control.Show(parent.hwnd(), 8);
  OffTabNudge nudge;
  HangGuard guard("tab click", kGuardMs);
  InputDriver input(parent.hwnd());
  input.StepGap(60);
  POINT p = TabPoint(1);
  input.LeftClick(p.x, p.y).MoveTo(kAway.x, kAway.y).MoveTo(kAway.x + 5, kAway.y);
  ASSERT_TRUE(input.Run()) << input.error();
  PumpMessages(100);
  guard.Disarm();
  ASSERT_FALSE(guard.fired());
  EXPECT_EQ(tabs[1], control.GetSelectTab());
  EXPECT_EQ(tabs[0], control.GetPrevSelectTab());
  const RecordedMessage* m = parent.FindCommand(vo_cmd::kTabChosen);
  ASSERT_NE(nullptr, m) << parent.Dump();
  EXPECT_EQ((LPARAM)tabs[1]->GetHWND(), m->lParam);
  EXPECT_TRUE(SameColour(kSelectBack, ReadWindow(tabs[1]->GetHWND()).At(3, 3)));
  EXPECT_TRUE(SameColour(kNormalBack, ReadWindow(tabs[0]->GetHWND()).At(3, 3)));
  DestroyWindow(control.GetHWND());
}

namespace {
// Builds a control at (10, 10) in parent with three styled tabs, 80 pixels wide from x = 0,
// shows it and hands back the second tab, the one hovered.
template <typename Control, typename Make>
std::unique_ptr<VoControl> MakeControl(HWND parent, VoStateControl** hovered, Make createTab) {
  auto control = std::make_unique<Control>(kEmpty, 10, 10, 300, 30);
  if constexpr (std::is_same_v<Control, VoTabControlB>) control->SetTabStartLeft(0);
  auto* list = control->GetList();
  list->Release();
  list->initialize();
  for (int i = 0; i < 3; ++i) {
    VoStateControl* t = createTab(list);
    Style(t);
    if (i == 1) *hovered = t;
  }
  control->Show(parent, 8);
  return control;
}

std::unique_ptr<VoControl> TabControl(HWND parent, VoStateControl** hovered) {
  return MakeControl<VoTabControlX>(parent, hovered, [](VoTabXList* l) { return l->CreateTab(kBlocks); });
}
std::unique_ptr<VoControl> MoveTabControl(HWND parent, VoStateControl** hovered) {
  return MakeControl<VoTabControlX>(parent, hovered, [](VoTabXList* l) { return l->CreateMoveTab(kBlocks); });
}
std::unique_ptr<VoControl> BTabControl(HWND parent, VoStateControl** hovered) {
  return MakeControl<VoTabControlB>(parent, hovered, [](VoTabBList* l) { return l->CreateTab(kBlocks); });
}
std::unique_ptr<VoControl> MoveBTabControl(HWND parent, VoStateControl** hovered) {
  return MakeControl<VoTabControlB>(parent, hovered, [](VoTabBList* l) { return l->CreateMoveTab(kBlocks); });
}

}  // namespace

namespace {
struct HoverCase {
  const char* id;
  std::unique_ptr<VoControl> (*make)(HWND parent, VoStateControl** hovered);
};
inline void PrintTo(const HoverCase& c, std::ostream* os) { *os << c.id; }
}  // namespace

class VoTabHover : public testing::TestWithParam<HoverCase> {};

// The hovered tab, read while its loop runs: hover background and hover text; after leaving,
// the normal look again.
TEST_P(VoTabHover, ShowsTheHoverColoursWhileTheCursorIsOver) {
  const HoverCase& c = GetParam();
  SetCursorPos(0, 0);
  RecordingWindow parent(40, 40, 400, 200);
  VoStateControl* tab = nullptr;
  std::unique_ptr<VoControl> control = c.make(parent.hwnd(), &tab);
  ASSERT_NE(nullptr, tab);
  HWND tabWindow = tab->GetHWND();
  std::atomic<int> seen{0};
  COLORREF back = 0;
  int hoverText = 0, normalText = 0;
  Probe probe([&] {
    if (seen || GetCapture() != tabWindow || !tab->isMouseOver()) return;
    PixelImage image = ReadWindow(tabWindow);
    back = image.At(3, 3);
    hoverText = image.Count(kHoverText);
    normalText = image.Count(kNormalText);
    seen = 1;
  });
  OffTabNudge nudge;
  HangGuard guard("hover loop", kGuardMs);
  InputDriver input(parent.hwnd());
  input.StepGap(60);
  POINT p = TabPoint(1);
  input.MoveTo(p.x, p.y).MoveTo(p.x + 4, p.y + 2).WaitUntil([&] { return seen != 0; }, 5000);
  input.MoveTo(kAway.x, kAway.y).MoveTo(kAway.x + 5, kAway.y);
  ASSERT_TRUE(input.Run()) << input.error();
  PumpMessages(100);
  guard.Disarm();
  ASSERT_FALSE(guard.fired());

  EXPECT_TRUE(SameColour(kHoverBack, back));
  EXPECT_GT(hoverText, 10);
  EXPECT_EQ(0, normalText);
  EXPECT_EQ(0, tab->isMouseOver());
  EXPECT_NE(tabWindow, GetCapture());
  PixelImage after = ReadWindow(tabWindow);
  EXPECT_TRUE(SameColour(kNormalBack, after.At(3, 3)));
  EXPECT_GT(after.Count(kNormalText), 10);
  DestroyWindow(control->GetHWND());
}

INSTANTIATE_TEST_SUITE_P(Cases, VoTabHover,
                         testing::Values(HoverCase{"tab", TabControl}, HoverCase{"movable_tab", MoveTabControl},
                                         HoverCase{"b_tab", BTabControl}, HoverCase{"movable_b_tab", MoveBTabControl}),
                         [](const testing::TestParamInfo<HoverCase>& info) { return std::string(info.param.id); });

// A drag of a movable tab: moves over the tab show the frame cursor and report nothing; moves
// off it report 32913 with the tab's window through the control to its parent, until the
// release, which is no click.
TEST(VoTabMoveXInput, DragOffReportsOnlyOffTheTabAndShowsTheFrameCursorOverIt) {
  SetCursorPos(0, 0);
  RecordingWindow parent(40, 40, 400, 200);
  std::atomic<int> dragged{0};
  parent.SetHandler([&](HWND, UINT msg, WPARAM wp, LPARAM, LRESULT*) {
    if (msg == WM_COMMAND && LOWORD(wp) == vo_cmd::kTabDragged) ++dragged;
    return false;
  });
  VoTabControlX control(kEmpty, 10, 10, 300, 30);
  VoTabXList* list = control.GetList();
  list->Release();
  list->initialize();
  VoTabX* first = list->CreateTab(kBlocks);
  VoTabMoveX* move = list->CreateMoveTab(kBlocks);
  Style(first);
  Style(move);
  control.Show(parent.hwnd(), 8);
  HWND tabWindow = move->GetHWND();
  HCURSOR arrow = LoadCursorA(nullptr, (LPCSTR)IDC_ARROW);
  std::atomic<int> frameOverTab{0}, arrowOffTab{0}, reportsWhileOver{-1};
  Probe probe([&] {
    if (GetCapture() != tabWindow || !(GetKeyState(VK_LBUTTON) & 0x8000)) return;
    POINT pt;
    GetCursorPos(&pt);
    ScreenToClient(tabWindow, &pt);
    bool over = pt.x >= 0 && pt.x <= 80 && pt.y >= 0 && pt.y <= 30;
    if (over && GetCursor() != arrow) frameOverTab = 1;
    if (!over && GetCursor() == arrow) arrowOffTab = 1;
  });
  OffTabNudge nudge;
  HangGuard guard("tab drag", kGuardMs);
  InputDriver input(parent.hwnd());
  input.StepGap(60);
  POINT p = TabPoint(1);
  input.MoveTo(p.x, p.y).LeftDown();
  input.MoveTo(p.x + 5, p.y).MoveTo(p.x + 10, p.y + 2).MoveTo(p.x + 12, p.y + 3);
  input.WaitUntil([&] { return frameOverTab != 0; }, 3000);
  input.WaitUntil([&] {
    reportsWhileOver = dragged.load();
    return true;
  });
  input.MoveTo(p.x, p.y + 60).MoveTo(p.x + 5, p.y + 70).MoveTo(p.x + 10, p.y + 80).MoveTo(p.x + 15, p.y + 90);
  input.WaitUntil([&] { return dragged >= 2 && arrowOffTab != 0; }, 3000);
  input.LeftUp().MoveTo(kAway.x, kAway.y).MoveTo(kAway.x + 5, kAway.y);
  ASSERT_TRUE(input.Run()) << input.error();
  PumpMessages(100);
  guard.Disarm();
  ASSERT_FALSE(guard.fired());

  EXPECT_EQ(0, reportsWhileOver);
  EXPECT_GE(dragged, 2) << parent.Dump();
  const RecordedMessage* m = parent.FindCommand(vo_cmd::kTabDragged);
  ASSERT_NE(nullptr, m);
  EXPECT_EQ((LPARAM)tabWindow, m->lParam);
  EXPECT_EQ(1, frameOverTab);
  EXPECT_EQ(1, arrowOffTab);
  EXPECT_EQ(0, parent.CountCommands(32788)) << "a release off the tab is no click";
  EXPECT_EQ(first, control.GetSelectTab());
  EXPECT_EQ(nullptr, GetCapture());
  DestroyWindow(control.GetHWND());
}

}  // namespace VoTabControlXInput_test
