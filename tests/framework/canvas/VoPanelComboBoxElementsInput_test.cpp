// Drop-down elements under the real cursor and with the real keyboard focus (so these run
// alone): a press strictly inside a combo box opens the shared list, a second one closes it; an
// editable combo edits left of its drop-down zone and opens the list in it; the shared edit
// hands the typed text back when it loses the focus, once; an edit element's typing survives an
// editable combo taking the shared edit; the right-click menus grey "削除" as they should.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelComboBoxElements.h"
#include "MenuProbe.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "DropFormRig.h"
#include "window/VoCommands.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace VoPanelComboBoxElementsInput_test {

namespace {
using canvas_rig::CountCommand;
using canvas_rig::CursorAt;
using canvas_rig::DropForm;
using canvas_rig::FillRows;
using canvas_rig::Listener;
using canvas_rig::PlaceOf;
using canvas_rig::Rect4;
using canvas_rig::SlideOpen;
using canvas_rig::TextOf;
using canvas_rig::WindowHeight;
char kEmpty[] = "";
char kValue[] = "abc";

using FormRig = canvas_rig::DropFormRig<30>;
}  // namespace

// ---- pressing a combo box ----

// Element at content (20, 30), 120 x 24, offsets 6 and 11: drawn at (14, 19).
struct PressCase {
  const char* id;
  bool enabled;
  int px, py;  // cursor, relative to the drawn top-left corner
  bool opens;
};
inline void PrintTo(const PressCase& c, std::ostream* os) { *os << c.id; }

class VoPanelComboPress : public testing::TestWithParam<PressCase> {};

TEST_P(VoPanelComboPress, OnlyAPressStrictlyInsideOpensTheList) {
  const PressCase& c = GetParam();
  FormRig rig;
  VoPanelComboBoxElement* e = rig.form.CreateVoPanelComboBoxElement(kEmpty, 20, 30, 120, 24);
  FillRows(e->GetStringList(), 3);
  e->isEnable(c.enabled ? 1 : 0);
  rig.Show();
  rig.Ready(e, 11);
  rig.form.SetDrawLeft(6);
  rig.form.SetDrawTop(11);
  VoComboPopup* list = rig.form.GetCanpusPanelArea()->GetComboPop();
  HWND lw = list->GetHWND();
  CursorAt(rig.area, 14 + c.px, 19 + c.py);
  EXPECT_EQ(e->OnLButtonDown(rig.area, 0, 0), c.enabled ? 1 : 0);
  EXPECT_EQ(e->isSelect(), c.opens ? 1 : 0);
  EXPECT_EQ(e->isOnLbtDown(), c.opens ? 1 : 0);
  EXPECT_EQ(list->GetListenerElm() == e, c.opens);
  if (!c.opens) return;
  EXPECT_TRUE(IsWindowVisible(lw));
  EXPECT_EQ(GetFocus(), lw);
  SlideOpen(lw);
  EXPECT_EQ(WindowHeight(lw), 60);
  // The release over the area is no choice; it ends the held look.
  EXPECT_EQ(e->OnLButtonUp(rig.area, 0, 0), 1);
  EXPECT_EQ(e->isOnLbtDown(), 0);
  EXPECT_STREQ(e->GetCaption(), "");
  // A second press closes the list.
  e->OnLButtonDown(rig.area, 0, 0);
  EXPECT_EQ(e->isSelect(), 0);
  EXPECT_EQ(WindowHeight(lw), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VoPanelComboPress,
    testing::Values(PressCase{"inside", true, 60, 12, true}, PressCase{"one_inside_the_corner", true, 1, 1, true},
                    PressCase{"left_edge", true, 0, 12, false}, PressCase{"bottom_edge", true, 60, 24, false},
                    PressCase{"right_edge", true, 120, 12, false}, PressCase{"disabled", false, 60, 12, false}),
    [](const testing::TestParamInfo<PressCase>& info) { return std::string(info.param.id); });

// ---- pressing an editable combo ----

// Element 200 x 24 at content (20, 30), offsets 1: drawn at (19, 29); its drop-down zone is the
// right 50 pixels.
struct ZoneCase {
  const char* id;
  int px;  // cursor x from the drawn left
  bool edits;
  bool opens;
};
inline void PrintTo(const ZoneCase& c, std::ostream* os) { *os << c.id; }

class VoPanelEditComboPress : public testing::TestWithParam<ZoneCase> {};

TEST_P(VoPanelEditComboPress, LeftOfTheZoneEditsInTheZoneOpens) {
  const ZoneCase& c = GetParam();
  FormRig rig;
  VoPanelEditComboElement* e = rig.form.CreateVoPanelEditComboElement(kValue, 20, 30, 200, 24);
  FillRows(e->GetStringList(), 2);
  rig.Show();
  rig.Ready(e, 12);
  VoEditInCanpus* edit = rig.form.GetCanpusPanelArea()->GetVoEdit();
  VoComboPopup* list = rig.form.GetCanpusPanelArea()->GetComboPop();
  SetFocus(rig.area);
  CursorAt(rig.area, 19 + c.px, 29 + 12);
  EXPECT_EQ(e->OnLButtonDown(rig.area, 0, 0), 1);
  PumpMessages(10);
  EXPECT_EQ(e->isFocus(), c.edits ? 1 : 0);
  EXPECT_EQ(GetFocus() == edit->GetHWND(), c.edits);
  EXPECT_EQ(CountCommand(rig.parent, 32918, e), c.edits ? 1 : 0);
  EXPECT_EQ(e->isSelect(), c.opens ? 1 : 0);
  EXPECT_EQ(list->GetListenerElm() == e, c.opens);
  if (c.edits) {
    EXPECT_EQ(PlaceOf(edit->GetHWND()), (Rect4{20, 30, 198, 22}));
    EXPECT_EQ(TextOf(edit->GetHWND()), "abc");
    EXPECT_EQ(edit->GetListenerElm(), e);
  }
  if (c.opens) {
    EXPECT_EQ(GetFocus(), list->GetHWND());
    EXPECT_EQ(PlaceOf(edit->GetHWND()).h, 0) << "the edit stays folded";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, VoPanelEditComboPress,
                         testing::Values(ZoneCase{"left_part", 20, true, false},
                                         ZoneCase{"just_left_of_the_zone", 149, true, false},
                                         ZoneCase{"zone_starts_at_150", 150, false, true},
                                         ZoneCase{"in_the_zone", 151, false, true},
                                         ZoneCase{"on_the_left_edge", 0, false, false}),
                         [](const testing::TestParamInfo<ZoneCase>& info) { return std::string(info.param.id); });

// ---- the typed text coming back ----

struct HandBackCase {
  const char* id;
  bool numberEdit;
  const char* typed;  // replaces the edit's text
  const char* value;
  int changes;
  bool endByElement;  // the element ends the editing itself instead of the focus moving away
};
inline void PrintTo(const HandBackCase& c, std::ostream* os) { *os << c.id; }

class VoPanelEditComboHandBack : public testing::TestWithParam<HandBackCase> {};

TEST_P(VoPanelEditComboHandBack, TheEditGivesTheTextBackOnce) {
  const HandBackCase& c = GetParam();
  FormRig rig;
  VoPanelEditComboElement* e = c.numberEdit ? rig.form.CreateVoPanelNumberEditComboElement(kValue, 20, 30, 160, 24)
                                            : rig.form.CreateVoPanelEditComboElement(kValue, 20, 30, 160, 24);
  rig.Show();
  rig.Ready(e, 12);
  VoEditInCanpus* edit = e->GetVoEdit();
  ASSERT_NE(edit, nullptr);
  e->OnSetFocus(rig.area, 0, 0);
  ASSERT_EQ(GetFocus(), edit->GetHWND());
  SetWindowTextA(edit->GetHWND(), c.typed);
  EXPECT_STREQ(e->GetCaption(), "abc") << "the value waits for the edit to let go";
  rig.form.commands.clear();
  if (c.endByElement) {
    e->isFocus(0);
  } else {
    SetFocus(rig.area);
  }
  PumpMessages(10);
  EXPECT_STREQ(e->GetCaption(), c.value);
  EXPECT_EQ(e->isFocus(), 0);
  EXPECT_EQ(CountCommand(rig.parent, vo_cmd::kValueChanged, e), c.changes);
  EXPECT_GE(rig.form.Count(vo_cmd::kElementRedraw, e), 1);
  EXPECT_EQ(PlaceOf(edit->GetHWND()).h, 0);
  EXPECT_EQ(edit->GetListenerElm(), nullptr);
  EXPECT_EQ(e->IsUpdate(), c.changes);
}

INSTANTIATE_TEST_SUITE_P(Cases, VoPanelEditComboHandBack,
                         testing::Values(HandBackCase{"typed_focus_leaves", false, "typed", "typed", 1, false},
                                         HandBackCase{"typed_element_ends", false, "typed", "typed", 1, true},
                                         HandBackCase{"unchanged", false, "abc", "abc", 0, false},
                                         HandBackCase{"number_edit", true, "123", "123", 1, false}),
                         [](const testing::TestParamInfo<HandBackCase>& info) { return std::string(info.param.id); });

TEST(VoPanelEditComboSharing, AnEditElementsTypingSurvivesTheComboTakingTheEdit) {
  FormRig rig;
  char other[] = "other";
  VoPanelEditElement* a = rig.form.CreateVoPanelEditElement(kValue, 20, 30, 100, 24);
  VoPanelEditComboElement* b = rig.form.CreateVoPanelEditComboElement(other, 20, 80, 160, 24);
  rig.Show();
  rig.Ready(a, 9);
  rig.Ready(b, 10);
  VoEditInCanpus* shared = rig.form.GetCanpusPanelArea()->GetVoEdit();
  ASSERT_EQ(b->GetVoEdit(), shared);
  a->isFocus(1);
  ASSERT_EQ(GetFocus(), shared->GetHWND());
  SetWindowTextA(shared->GetHWND(), "typed");
  b->isFocus(1);
  PumpMessages(10);
  EXPECT_STREQ(a->GetCaption(), "typed");
  EXPECT_EQ(a->isFocus(), 0);
  EXPECT_EQ(shared->GetListenerElm(), b);
  EXPECT_EQ(TextOf(shared->GetHWND()), "other");
  EXPECT_EQ(PlaceOf(shared->GetHWND()), (Rect4{20, 80, 158, 22}));
  // The combo's own editing then ends with its value untouched.
  SetFocus(rig.area);
  PumpMessages(10);
  EXPECT_STREQ(b->GetCaption(), "other");
  EXPECT_STREQ(a->GetCaption(), "typed");
}

// ---- right-click menus ----

namespace {
// The cases name a menu's items by id and grey state only: the texts are the menu resource's.
struct MenuEntry {
  UINT id;
  bool grayed;
};
bool operator==(const MenuEntry& a, const MenuEntry& b) { return a.id == b.id && a.grayed == b.grayed; }
std::ostream& operator<<(std::ostream& os, const MenuEntry& m) { return os << m.id << (m.grayed ? " grayed" : ""); }
}  // namespace

struct MenuCase {
  const char* id;
  bool editCombo;
  int menu;  // 0 keeps the kind's own default
  int deleteAllowed;
  bool enabled;
  int result;
  std::vector<MenuEntry> items;  // empty: no menu opens
};
inline void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.id; }

class VoPanelComboMenu : public testing::TestWithParam<MenuCase> {};

TEST_P(VoPanelComboMenu, DeleteIsGreyedUnlessAllowedAndEnabled) {
  const MenuCase& c = GetParam();
  SetCursorPos(300, 200);
  FormRig rig;
  VoPanelControlElement* e;
  if (c.editCombo) {
    VoPanelEditComboElement* x = rig.form.CreateVoPanelEditComboElement(kValue, 20, 30, 160, 24);
    if (c.menu) x->SetRMenu(c.menu);
    x->SetRSakujyoBl(c.deleteAllowed);
    e = x;
  } else {
    VoPanelComboBoxElement* x = rig.form.CreateVoPanelComboBoxElement(kValue, 20, 30, 160, 24);
    if (c.menu) x->SetRMenu(c.menu);
    x->SetRSakujyoBl(c.deleteAllowed);
    e = x;
  }
  e->isEnable(c.enabled ? 1 : 0);
  rig.Show();
  rig.Ready(e, 12);
  int result = 0;
  MenuSeen seen = ReadMenuWhile([&] { result = e->OnRButtonUp(rig.area, 0, 0); });
  EXPECT_EQ(result, c.result);
  EXPECT_EQ(seen.opened, !c.items.empty());
  if (seen.opened) {
    EXPECT_EQ(seen.place.left, 310);
    EXPECT_EQ(seen.place.top, 210);
  }
  std::vector<MenuEntry> entries;
  for (const MenuItemSeen& item : seen.items) entries.push_back({item.id, item.grayed});
  EXPECT_EQ(entries, c.items);
  EXPECT_EQ(nullptr, FindOwnMenuWindow());
}

INSTANTIATE_TEST_SUITE_P(Cases, VoPanelComboMenu,
                         testing::Values(MenuCase{"combo_without_menu", false, 0, 1, true, 0, {}},
                                         MenuCase{"combo_delete_allowed", false, 259, 1, true, 1, {{256, false}}},
                                         MenuCase{"combo_delete_not_allowed", false, 259, 0, true, 1, {{256, true}}},
                                         MenuCase{
                                             "combo_disabled", false, 355, 1, false, 1, {{256, true}, {354, false}}},
                                         MenuCase{"edit_combo_default_menu", true, 0, 0, true, 1, {{256, true}}},
                                         MenuCase{"edit_combo_allowed", true, 0, 1, true, 1, {{256, false}}},
                                         MenuCase{"edit_combo_disabled", true, 0, 1, false, 1, {{256, true}}}),
                         [](const testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.id); });

}  // namespace VoPanelComboBoxElementsInput_test
