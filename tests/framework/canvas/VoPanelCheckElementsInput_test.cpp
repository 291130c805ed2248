// The right-button menu of check box elements under the real cursor: the library's menu of
// the box opens at the cursor plus (10, 10) with its items, "以下同値" greyed on a disabled
// box, and is dismissed without a choice; a box without a menu leaves the click to its host.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelCheckElements.h"
#include "MenuProbe.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace VoPanelCheckElementsInput_test {

namespace {
char kEmpty[] = "";

}  // namespace

struct CheckMenuCase {
  const char* id;
  int menu;
  bool enabled;
  int result;
  std::vector<MenuItemSeen> items;  // empty: no menu opens
};
inline void PrintTo(const CheckMenuCase& c, std::ostream* os) { *os << c.id; }

class VoPanelCheckBoxMenu : public testing::TestWithParam<CheckMenuCase> {};

TEST_P(VoPanelCheckBoxMenu, OpensBesideTheCursor) {
  const CheckMenuCase& c = GetParam();
  SetCursorPos(300, 200);
  RecordingWindow parent(40, 40, 400, 300);
  VoCanpusPanelX form(kEmpty, 0, 0, 300, 200, nullptr);
  VoPanelCheckBoxElement* e = form.CreateVoPanelCheckBoxElement(kEmpty, 10, 20, 120, 22);
  form.Show(parent.hwnd(), 7);
  HWND area = form.GetCanpusPanelArea()->GetHWND();
  e->Show(area, 21);
  e->SetRMenu(c.menu);
  e->isEnable(c.enabled ? 1 : 0);
  int result = 0;
  MenuSeen seen = ReadMenuWhile([&] { result = e->OnRButtonUp(area, 0, 0); });
  EXPECT_EQ(result, c.result);
  EXPECT_EQ(seen.opened, !c.items.empty());
  if (seen.opened) {
    EXPECT_EQ(seen.place.left, 310);
    EXPECT_EQ(seen.place.top, 210);
  }
  EXPECT_EQ(seen.items, c.items);
  EXPECT_EQ(nullptr, FindOwnMenuWindow());
  // The menu changes no value.
  EXPECT_EQ(e->isSelect(), 0);
  DestroyWindow(form.GetHWND());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VoPanelCheckBoxMenu,
    testing::Values(
        CheckMenuCase{"none", 0, true, 0, {}}, CheckMenuCase{"one_item", 356, true, 1, {{354, "以下同値", false}}},
        CheckMenuCase{"one_item_disabled", 356, false, 1, {{354, "以下同値", true}}},
        CheckMenuCase{"two_items_disabled", 358, false, 1, {{357, "以上同値", false}, {354, "以下同値", true}}},
        CheckMenuCase{"three_items",
                      360,
                      true,
                      1,
                      {{357, "以上同値", false}, {354, "以下同値", false}, {359, "製品番号で以下同値", false}}},
        CheckMenuCase{"id_without_menu", 9999, true, 0, {}}),
    [](const testing::TestParamInfo<CheckMenuCase>& info) { return std::string(info.param.id); });

TEST(VoPanelCheckBoxMenuGrey, ADisabledOpeningDoesNotGreyTheNextOne) {
  SetCursorPos(300, 200);
  RecordingWindow parent(40, 40, 400, 300);
  VoCanpusPanelX form(kEmpty, 0, 0, 300, 200, nullptr);
  VoPanelCheckBoxElement* e = form.CreateVoPanelCheckBoxElement(kEmpty, 10, 20, 120, 22);
  form.Show(parent.hwnd(), 7);
  HWND area = form.GetCanpusPanelArea()->GetHWND();
  e->Show(area, 21);
  e->SetRMenu(356);
  for (int enabled : {0, 1}) {
    e->isEnable(enabled);
    MenuSeen seen = ReadMenuWhile([&] { e->OnRButtonUp(area, 0, 0); });
    ASSERT_EQ(seen.items.size(), 1u);
    EXPECT_EQ(seen.items[0].grayed, enabled == 0) << enabled;
  }
  DestroyWindow(form.GetHWND());
}

}  // namespace VoPanelCheckElementsInput_test
