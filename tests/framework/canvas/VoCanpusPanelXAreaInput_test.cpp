// The drawing area's right-click menu under the real cursor: the library's menu RMenu opens at
// the cursor plus (10, 10) with its items and the greyed commands of the area's list, and is
// dismissed without a choice; without RMenu the element under the mouse handles the click.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelXArea.h"
#include "MenuProbe.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace VoCanpusPanelXAreaInput_test {

namespace {
char kEmpty[] = "";
char kName[] = "value";

// Counts each right-button release the area hands on to it, so a test can tell whether the
// element's own handler ran or the area's menu took the click instead.
class Probe : public VoPanelControlElement {
 public:
  int rButtonUps = 0;
  int OnRButtonUp(HWND, WPARAM, LPARAM) override {
    ++rButtonUps;
    return 1;
  }
};

// A 100 by 80 area holding one 10 by 10 Probe, set as the element under the mouse so that a
// release has a target without moving the pointer.
struct Rig {
  RecordingWindow parent{40, 40, 300, 250};
  VoPanelElementList elements;
  VoCanpusPanelXArea area{kEmpty, 0, 0, 100, 80, &elements, nullptr, nullptr, nullptr};
  Probe* e;
  Rig() {
    e = elements.CreateElementOf<Probe>(kName, 1, 1, 10, 10);
    area.Show(parent.hwnd(), 1);
    area.SetMouseOnElement(e);
  }
  ~Rig() { DestroyWindow(area.GetHWND()); }
  // The release is sent synchronously inside ReadMenuWhile, which records any menu that opens and
  // is dismissed during the call.
  MenuSeen RightClick() {
    return ReadMenuWhile([this] { SendMessageA(area.GetHWND(), WM_RBUTTONUP, 0, 0); });
  }
};
}  // namespace

// The menu id given to SetRMenu, the command ids put on the area's list of disabled commands, and
// the items expected in order with their greyed flags.
struct AreaMenuCase {
  const char* id;
  int menu;
  std::vector<int> greyed;
  std::vector<MenuItemSeen> items;
};
inline void PrintTo(const AreaMenuCase& c, std::ostream* os) { *os << c.id; }

class VoCanpusPanelXAreaMenu : public testing::TestWithParam<AreaMenuCase> {};

TEST_P(VoCanpusPanelXAreaMenu, OpensBesideTheCursorWithItsItemsAndGreyedCommands) {
  const AreaMenuCase& c = GetParam();
  // The menu is expected at the cursor plus 10 each way: 300 + 10 = 310 and 200 + 10 = 210.
  SetCursorPos(300, 200);
  Rig rig;
  rig.area.SetRMenu(c.menu);
  for (int id : c.greyed) rig.area.GetUnenableMenuList()->CreateElm(id);
  MenuSeen seen = rig.RightClick();
  ASSERT_TRUE(seen.opened);
  EXPECT_EQ(seen.place.left, 310);
  EXPECT_EQ(seen.place.top, 210);
  EXPECT_EQ(seen.items, c.items);
  EXPECT_EQ(rig.e->rButtonUps, 0) << "the menu replaces the element's own handler";
  // Once the call returns, no menu window of this process is left open.
  EXPECT_EQ(nullptr, FindOwnMenuWindow());
}

// In the last case, 999 is not one of the tree menu's command ids, so listing it as disabled greys
// none of its four items.
INSTANTIATE_TEST_SUITE_P(
    Cases, VoCanpusPanelXAreaMenu,
    testing::Values(
        AreaMenuCase{"picture_front_greyed", 481, {483}, {{482, "削除", false}, {483, "最前面へ", true}}},
        AreaMenuCase{"drop_down_plain", 355, {}, {{256, "削除", false}, {354, "以下同値", false}}},
        AreaMenuCase{"talk_two_greyed",
                     384,
                     {385, 392},
                     {{385, "削除", true}, {386, "チェックボックス", false}, {392, "ダウンロード", true}}},
        AreaMenuCase{
            "tree_grey_absent_id",
            279,
            {999},
            {{281, "コピー", false}, {282, "貼り付け", false}, {284, "フォルダ作成", false}, {280, "削除", false}}}),
    [](const testing::TestParamInfo<AreaMenuCase>& info) { return std::string(info.param.id); });

TEST(VoCanpusPanelXAreaMenuNone, WithoutMenuTheElementTakesTheClick) {
  Rig rig;
  MenuSeen seen = rig.RightClick();
  EXPECT_FALSE(seen.opened);
  EXPECT_EQ(rig.e->rButtonUps, 1);
}

// An id that names no menu opens nothing, yet the element's own handler still does not get the
// click.
TEST(VoCanpusPanelXAreaMenuNone, AnIdWithoutMenuOpensNothing) {
  Rig rig;
  rig.area.SetRMenu(9999);
  MenuSeen seen = rig.RightClick();
  EXPECT_FALSE(seen.opened);
  EXPECT_EQ(rig.e->rButtonUps, 0);
}

// ---- selection by a press and a release under the real cursor ----

namespace {
// drawLeft and drawTop are shared by pointer between the area and every probe, so hit tests
// measure from one origin. Each probe joins the selection list, the pool that sweeps pick from.
struct SelectRig {
  RecordingWindow parent{40, 40, 300, 250};
  VoPanelElementList elements;
  int drawLeft = 1, drawTop = 1;
  VoCanpusPanelXArea area{kEmpty, 0, 0, 250, 200, &elements, nullptr, nullptr, nullptr};
  Probe* a;
  Probe* b;
  Probe* distant;
  SelectRig() {
    area.SetDrawLeft(&drawLeft);
    area.SetDrawTop(&drawTop);
    a = Add(11, 11);
    b = Add(41, 11);
    distant = Add(151, 151);
    area.Show(parent.hwnd(), 1);
  }
  ~SelectRig() { DestroyWindow(area.GetHWND()); }
  Probe* Add(int x, int y) {
    Probe* p = elements.CreateElementOf<Probe>(kName, x, y, 20, 20);
    p->SetDrawLeft(&drawLeft);
    p->SetDrawTop(&drawTop);
    area.GetSelectionList()->AddVoPanelControlWrapElement(p);
    return p;
  }
  // Press at one client point, release at another.
  void Sweep(POINT from, POINT to) {
    // The press is recorded at client point from; the release end is given only by the real
    // cursor, moved to the screen position of to.
    area.PrepareDragStart(area.GetHWND(), WM_LBUTTONDOWN, MAKELPARAM(from.x, from.y));
    ClientToScreen(area.GetHWND(), &to);
    SetCursorPos(to.x, to.y);
    area.DragAndRenewSelectionList(area.GetHWND());
  }
  std::vector<VoPanelControlElement*> Selected() {
    std::vector<VoPanelControlElement*> out;
    // Walks the list of selected wraps in order and unwraps each one to its element.
    for (VoListXElement* n = area.GetSelectionTrueList()->GetFirstElement(); n; n = n->GetNextElement()) {
      out.push_back(static_cast<VoPanelControlWrapElement*>(n)->GetVoPanelControlElement());
    }
    return out;
  }
};
}  // namespace

TEST(VoCanpusPanelXAreaSelect, ASweepSelectsTheElementsItMeetsAndTheirEnclosingBox) {
  SelectRig rig;
  // The sweep from (5,5) to (45,25) meets a (11 to 31) and b (41 to 61) but not distant at 151.
  // Only b is given the edit class, so the edit list ends with one element.
  rig.b->SetMyClassName("VoPanelEditElement");
  rig.Sweep(POINT{5, 5}, POINT{45, 25});
  EXPECT_EQ(rig.Selected(), (std::vector<VoPanelControlElement*>{rig.a, rig.b}));
  EXPECT_EQ(rig.a->isSelection(), 1);
  EXPECT_EQ(rig.distant->isSelection(), 0);
  EXPECT_EQ(rig.area.GetEditElmList()->GetCount(), 1);
  // A new press without Ctrl drops the old marks; a click on empty ground selects nothing.
  rig.Sweep(POINT{100, 100}, POINT{100, 100});
  EXPECT_TRUE(rig.Selected().empty());
  EXPECT_EQ(rig.a->isSelection(), 0);
  // A plain click selects the element under it.
  rig.Sweep(POINT{160, 160}, POINT{160, 160});
  EXPECT_EQ(rig.Selected(), (std::vector<VoPanelControlElement*>{rig.distant}));
}

TEST(VoCanpusPanelXAreaSelect, APressAddsTheElementUnderTheMouseUnlessItIsAHeader) {
  SelectRig rig;
  rig.area.SetMouseOnElement(rig.a);
  // The second call must not add a again: one press, one entry.
  rig.area.CeheckSelectionMouseonElm();
  rig.area.CeheckSelectionMouseonElm();
  EXPECT_EQ(rig.Selected(), (std::vector<VoPanelControlElement*>{rig.a}));
  // A column header under the mouse is never added, so the count stays at 1.
  rig.b->SetMyClassName("VoPanelColumnHeaderLabelElement");
  rig.area.SetMouseOnElement(rig.b);
  rig.area.CeheckSelectionMouseonElm();
  EXPECT_EQ(rig.Selected().size(), 1u);
}

}  // namespace VoCanpusPanelXAreaInput_test
