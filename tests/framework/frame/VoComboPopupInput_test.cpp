// The drop-down list under the real mouse: the hover row follows the pointer, the bar's strip
// ends the tracking even when no bar shows, and a click hands the row to the listener.
#include "base/VoCompat.h"
#include "frame/VoComboPopup.h"
#include "ComboPopupTestSupport.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "MenuProbe.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace VoComboPopupInput_test {

using namespace combotest;

TEST(VoComboPopupInput, HoverFollowsPointerAndClickChooses) {
  SetCursorPos(0, 0);
  RecordingWindow owner(40, 40, 200, 100);
  RecordingWindow listenerWindow(600, 40, 100, 60);
  listenerWindow.Record(WM_LBUTTONUP);
  ListenerStandIn listener(listenerWindow.hwnd());
  VoStringList rows;
  FillRows(&rows, 3);
  VoComboPopup pop(kEmpty, 0, 0, 0, 0);
  pop.Show(owner.hwnd(), 1);
  OpenArgs a;
  a.dropHeight = 360;
  OpenPopup(pop, &listener, &rows, a);
  SlideOpen(pop);

  // The tracking loop runs inside the popup's own handler: every script ends with the pointer
  // far from the popup, which ends a loop that is still running.
  const POINT away = {-200, 150};
  DWORD uiThread = GetCurrentThreadId();
  HWND popup = pop.GetHWND();
  auto captured = [uiThread, popup] { return ThreadInputState(uiThread).hwndCapture == popup; };
  InputDriver hover(pop.GetHWND());
  hover.StepGap(50);
  hover.MoveTo(40, 10).MoveTo(40, 50).WaitUntil(captured, 2000);
  // The right 17 pixels end the tracking though no bar shows.
  hover.MoveTo(140, 50).WaitUntil([&] { return !captured(); }, 2000).MoveTo(away.x, away.y);
  ASSERT_TRUE(hover.Run()) << hover.error();
  PumpMessages(50);
  EXPECT_EQ(pop.GetMovingRow(), 2);
  EXPECT_STREQ(pop.GetSelectStr(), "row2");

  // A click chooses the row it lands on, also when a quick hand moved there with one move
  // (the move that starts the tracking lights its row) and with a lit row elsewhere.
  struct ClickCase {
    std::vector<POINT> moves;
    const char* chosen;
  };
  const ClickCase clicks[] = {{{{40, 30}, {42, 31}}, "row1"}, {{{40, 10}}, "row0"}, {{{44, 52}}, "row2"}};
  int handed = 0;
  for (const ClickCase& c : clicks) {
    InputDriver click(pop.GetHWND());
    click.StepGap(50);
    for (POINT p : c.moves) click.MoveTo(p.x, p.y);
    click.LeftDown().LeftUp().MoveTo(away.x, away.y);
    ASSERT_TRUE(click.Run()) << click.error();
    ++handed;
    PumpUntil([&] { return CountFromPopup(listenerWindow, WM_LBUTTONUP, pop.GetHWND()) >= handed; }, 2000);
    EXPECT_EQ(CountFromPopup(listenerWindow, WM_LBUTTONUP, pop.GetHWND()), handed) << listenerWindow.Dump();
    EXPECT_STREQ(pop.GetSelectStr(), c.chosen)
        << "a click after moves to (" << c.moves.back().x << ", " << c.moves.back().y << ")";
  }
  DestroyWindow(pop.GetHWND());
}

struct MenuCase {
  const char* id;
  int resource;
  std::vector<std::pair<UINT, std::string>> items;
};
inline void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.id; }

class VoComboCheckPopupMenu : public testing::TestWithParam<MenuCase> {};

TEST_P(VoComboCheckPopupMenu, RightClickShowsTheLibrarysRowMenu) {
  const MenuCase& c = GetParam();
  SetCursorPos(400, 300);
  RecordingWindow owner(40, 40, 200, 100);
  VoStringCheckList rows;
  rows.CreateCheckElm(const_cast<char*>("a"), 0);
  VoComboCheckPopup pop(kEmpty, 0, 0, 0, 0);
  pop.Show(owner.hwnd(), 1);
  OpenArgs a;
  OpenPopup(pop, nullptr, &rows, a);
  SlideOpen(pop);
  if (c.resource) pop.SetRMenu(c.resource);
  MenuSeen seen = ReadMenuWhile([&] { SendMessageA(pop.GetHWND(), WM_RBUTTONDOWN, 0, 0); });
  ASSERT_TRUE(seen.opened);
  std::vector<std::pair<UINT, std::string>> items;
  for (const MenuItemSeen& item : seen.items) items.push_back({item.id, item.text});
  EXPECT_EQ(items, c.items);
  EXPECT_EQ(nullptr, FindOwnMenuWindow());
  DestroyWindow(pop.GetHWND());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VoComboCheckPopupMenu,
    testing::Values(MenuCase{"default_358", 0, {{357, "以上同値"}, {354, "以下同値"}}},
                    MenuCase{"product_360", 360, {{357, "以上同値"}, {354, "以下同値"}, {359, "製品番号で以下同値"}}}),
    [](const testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.id); });

}  // namespace VoComboPopupInput_test
