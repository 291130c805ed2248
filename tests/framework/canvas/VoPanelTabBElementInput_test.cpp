// The sheet tab's clicks under the real cursor on a plain drawing area whose parent records:
// a left release strictly inside an enabled tab reports 517, a right release inside reports 522,
// and every right release opens the tab menu beside the cursor, whose choice reaches the area.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelXArea.h"
#include "canvas/VoPanelTabBElement.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "MenuProbe.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace VoPanelTabBElementInput_test {

namespace {
// Writable empty caption for the area and tab constructors, which take char*.
char kEmpty[] = "";

// Members are built in order: the recording parent first, so the area can be shown into it, and
// the offset ints before the area, which points at them.
struct Rig {
  RecordingWindow parent{40, 40, 400, 300};
  VoPanelElementList elements;
  int drawLeft = 1, drawTop = 1;
  VoCanpusPanelXArea area{kEmpty, 0, 0, 300, 250, &elements, nullptr, nullptr, nullptr};
  VoPanelTabBElement* tab;
  Rig() {
    area.SetDrawLeft(&drawLeft);
    area.SetDrawTop(&drawTop);
    area.Show(parent.hwnd(), 1);
    // The width given is 0, but id 1 makes the caption "Sheet1", six bytes, for a width of 6 * 7 +
    // 40 = 82. With offsets of 1, the tab spans x 20 to 102.
    tab = elements.CreateVoPanelTabBElement(kEmpty, 21, 31, 0, 20);
    tab->SetId(1);  // drawn at (20, 30) to (102, 50)
    tab->SetDrawLeft(&drawLeft);
    tab->SetDrawTop(&drawTop);
    tab->Show(area.GetHWND(), 5);
    // The area passes its mouse messages to this element; the right release is sent to the area,
    // not to the tab.
    area.SetMouseOnElement(tab);
  }
  // The destructor body runs before parent is destroyed, so the area's window goes first.
  ~Rig() { DestroyWindow(area.GetHWND()); }
  // The tab reads the real cursor, so the point is turned from area client coordinates into screen
  // coordinates.
  void CursorAt(POINT p) {
    ClientToScreen(area.GetHWND(), &p);
    SetCursorPos(p.x, p.y);
  }
  // The parent's commands with lParam the tab.
  int FromTab(int id) {
    int n = 0;
    for (const RecordedMessage& m : parent.messages()) {
      n += m.msg == WM_COMMAND && m.wParam == (WPARAM)id && m.lParam == (LPARAM)tab;
    }
    return n;
  }
};

// The menu a right release opens, read; choose > 0 picks an item with the keys.
MenuSeen RightRelease(Rig& rig, int choose) {
  // Sends the release while the menu is read. choose picks an item by keys, and 0 leaves the menu
  // without a choice.
  return ReadMenuWhile([&] { SendMessageA(rig.area.GetHWND(), WM_RBUTTONUP, 0, 0); }, choose);
}

std::vector<std::pair<UINT, std::string>> Items(const MenuSeen& seen) {
  std::vector<std::pair<UINT, std::string>> out;
  for (const MenuItemSeen& item : seen.items) out.push_back({item.id, item.text});
  return out;
}
}  // namespace

struct LeftCase {
  const char* id;
  int enabled;
  POINT at;
  int reports;
};
inline void PrintTo(const LeftCase& c, std::ostream* os) { *os << c.id; }

class VoPanelTabBLeft : public testing::TestWithParam<LeftCase> {};

// The press returns 1 and reports nothing; only the release reports. The right edge at 102 and the
// top edge at 30 do not count, while 101 does, so the test is strictly inside.
TEST_P(VoPanelTabBLeft, ReleaseStrictlyInsideAnEnabledTabReports517ToTheArea) {
  const LeftCase& c = GetParam();
  Rig rig;
  rig.tab->isEnable(c.enabled);
  rig.CursorAt(c.at);
  EXPECT_EQ(rig.tab->OnLButtonDown(rig.area.GetHWND(), 0, 0), 1);
  EXPECT_EQ(rig.parent.Count(WM_COMMAND), 0) << "a press reports nothing";
  rig.tab->OnLButtonUp(rig.area.GetHWND(), 0, 0);
  // The plain area passes the report on to its parent.
  EXPECT_EQ(rig.FromTab(517), c.reports);
  EXPECT_EQ(rig.parent.Count(WM_COMMAND), c.reports);
}

INSTANTIATE_TEST_SUITE_P(Cases, VoPanelTabBLeft,
                         testing::Values(LeftCase{"inside", 1, {60, 40}, 1}, LeftCase{"disabled", 0, {60, 40}, 0},
                                         LeftCase{"on_the_right_edge", 1, {102, 40}, 0},
                                         LeftCase{"just_inside_the_right_edge", 1, {101, 40}, 1},
                                         LeftCase{"on_the_top_edge", 1, {60, 30}, 0},
                                         LeftCase{"outside", 1, {150, 40}, 0}),
                         [](const testing::TestParamInfo<LeftCase>& info) { return std::string(info.param.id); });

struct RightCase {
  const char* id;
  int enabled;
  POINT at;
  int reports;
};
inline void PrintTo(const RightCase& c, std::ostream* os) { *os << c.id; }

class VoPanelTabBRight : public testing::TestWithParam<RightCase> {};

TEST_P(VoPanelTabBRight, Reports522WhenInsideAndOpensTheTabMenuBesideTheCursor) {
  const RightCase& c = GetParam();
  Rig rig;
  rig.tab->isEnable(c.enabled);
  rig.CursorAt(c.at);
  MenuSeen seen = RightRelease(rig, 0);
  EXPECT_EQ(rig.FromTab(522), c.reports);
  ASSERT_TRUE(seen.opened);
  POINT cursor;
  GetCursorPos(&cursor);
  // The menu opens 10 pixels right of and 10 pixels below the cursor.
  EXPECT_EQ(seen.place.left, cursor.x + 10);
  EXPECT_EQ(seen.place.top, cursor.y + 10);
  EXPECT_EQ(Items(seen),
            (std::vector<std::pair<UINT, std::string>>{
                {502, "削除"}, {503, "名前の変更"}, {504, "移動またはコピー"}, {505, "シートの色"}, {527, "検索"}}));
}

// A disabled tab still reports a right release inside it, and a release outside the tab opens the
// menu without reporting.
INSTANTIATE_TEST_SUITE_P(Cases, VoPanelTabBRight,
                         testing::Values(RightCase{"inside", 1, {60, 40}, 1},
                                         RightCase{"inside_disabled_still_reports", 0, {60, 40}, 1},
                                         RightCase{"outside_opens_the_menu_only", 1, {150, 120}, 0}),
                         [](const testing::TestParamInfo<RightCase>& info) { return std::string(info.param.id); });

TEST(VoPanelTabBMenu, AChosenItemReachesTheAreaWhichPassesItOn) {
  Rig rig;
  rig.CursorAt(POINT{60, 40});
  // Choosing 2 picks the second item, 503. The command is posted, so messages are pumped for up to
  // 2000 ms until the parent receives it.
  MenuSeen seen = RightRelease(rig, 2);
  ASSERT_TRUE(seen.opened);
  EXPECT_TRUE(PumpUntil([&] { return rig.parent.CountCommands(503) == 1; }, 2000)) << rig.parent.Dump();
  EXPECT_EQ(rig.FromTab(522), 1);
}

}  // namespace VoPanelTabBElementInput_test
