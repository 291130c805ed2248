// Editing in multi-line edit elements, with the real keyboard focus (so these run alone): a
// press inside the box lays the shared multi-line edit over it (grown to a long value with the
// expand flag) showing the value; the focus leaving the edit hands the typed lines back with a
// change reported once. Elements replaced or deleted while editing keep their text and leave
// no edit bound to them. An element's own limit holds in the edit only while it edits.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelMultiLineEditElement.h"
#include "input/VoEditBox.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "CanvasFormRig.h"
#include "window/VoCommands.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace VoPanelMultiLineEditElementInput_test {

namespace {
using canvas_rig::CountCommand;
using canvas_rig::CursorAt;
using canvas_rig::Listener;
using canvas_rig::PlaceOf;
using canvas_rig::Rect4;
using canvas_rig::TextOf;
char kOther[] = "other";

using MemoForm = canvas_rig::CommandForm<360, 260>;

// A form with one multi-line element at content (20, 30), 160 x 60, scrolled by (6, 11): drawn
// at (14, 19). The form's parent is the listener too: a second top-level window would take the
// activation, and with it the focus, away from the edit.
struct MemoRig {
  explicit MemoRig(const char* caption, int expand = 0) : listener(parent.hwnd()) {
    std::string text = caption;
    e = form.CreateVoPanelMultiLineEditElement(&text[0], 20, 30, 160, 60);
    e->SetListener(&listener);
    e->SetExpandEdit(expand);
    form.Show(parent.hwnd(), 7);
    PumpMessages(30);
    area = form.GetCanpusPanelArea()->GetHWND();
    shared = form.GetCanpusPanelArea()->GetVoEditMultiLine();
    e->Show(area, 9);
    form.SetDrawLeft(6);
    form.SetDrawTop(11);
  }
  ~MemoRig() { DestroyWindow(form.GetHWND()); }

  RecordingWindow parent{40, 40, 420, 320};
  Listener listener;
  MemoForm form;
  VoPanelMultiLineEditElement* e = nullptr;
  HWND area = nullptr;
  VoEditMultiLine* shared = nullptr;
};

struct PressCase {
  const char* id;
  bool enabled;
  int px, py;  // cursor, relative to the drawn top-left corner
  bool edits;
};
inline void PrintTo(const PressCase& c, std::ostream* os) { *os << c.id; }
}  // namespace

class VoPanelMultiLinePress : public testing::TestWithParam<PressCase> {};

TEST_P(VoPanelMultiLinePress, LaysTheSharedEditOverTheBox) {
  const PressCase& c = GetParam();
  MemoRig rig("first line");
  rig.e->isEnable(c.enabled ? 1 : 0);
  SetFocus(rig.area);
  CursorAt(rig.area, 14 + c.px, 19 + c.py);
  EXPECT_EQ(rig.e->OnLButtonDown(rig.area, 0, 0), c.enabled ? 1 : 0);
  PumpMessages(10);
  EXPECT_EQ(rig.e->isFocus(), c.edits ? 1 : 0);
  EXPECT_EQ(GetFocus() == rig.shared->GetHWND(), c.edits);
  EXPECT_EQ(CountCommand(rig.parent, 32918, rig.e), c.edits ? 1 : 0);
  if (c.edits) {
    EXPECT_EQ(PlaceOf(rig.shared->GetHWND()), (Rect4{15, 20, 158, 58}));
    EXPECT_EQ(TextOf(rig.shared->GetHWND()), "first line");
    EXPECT_EQ(rig.shared->GetListenerPanelElm(), rig.e);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, VoPanelMultiLinePress,
                         testing::Values(PressCase{"inside", true, 80, 30, true},
                                         PressCase{"one_inside_the_corner", true, 1, 1, true},
                                         PressCase{"top_left_edge", true, 0, 0, false},
                                         PressCase{"bottom_right_edge", true, 160, 60, false},
                                         PressCase{"disabled", false, 80, 30, false}),
                         [](const testing::TestParamInfo<PressCase>& info) { return std::string(info.param.id); });

struct ExpandCase {
  const char* id;
  int expand;
  unsigned format;
  const char* caption;
  bool wider, taller;  // neither: exactly the element's size less 2
};
inline void PrintTo(const ExpandCase& c, std::ostream* os) { *os << c.id; }

const unsigned kWrapped = DT_EDITCONTROL | DT_WORDBREAK;
const char kSixLines[] = "one\r\ntwo\r\nthree\r\nfour\r\nfive\r\nsix";

class VoPanelMultiLineExpand : public testing::TestWithParam<ExpandCase> {};

TEST_P(VoPanelMultiLineExpand, TheEditGrowsToALongValueOnlyWithTheFlag) {
  const ExpandCase& c = GetParam();
  MemoRig rig(c.caption, c.expand);
  rig.e->GetFontable()->SetFormat(c.format);
  rig.e->OnSetFocus(rig.area, 0, 0);
  PumpMessages(10);
  Rect4 place = PlaceOf(rig.shared->GetHWND());
  EXPECT_EQ(place.x, 15);
  EXPECT_EQ(place.y, 20);
  if (c.wider) {
    EXPECT_GT(place.w, 158);
  } else {
    EXPECT_EQ(place.w, 158);
  }
  if (c.taller) {
    EXPECT_GT(place.h, 58);
  } else {
    EXPECT_EQ(place.h, 58);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, VoPanelMultiLineExpand,
                         testing::Values(ExpandCase{"short_value", 1, kWrapped, "ab", false, false},
                                         ExpandCase{"six_lines", 1, kWrapped, kSixLines, false, true},
                                         ExpandCase{"six_lines_without_the_flag", 0, kWrapped, kSixLines, false, false},
                                         ExpandCase{"one_long_line", 1, 0x8024, "a single line far wider than the box",
                                                    true, false}),
                         [](const testing::TestParamInfo<ExpandCase>& info) { return std::string(info.param.id); });

using canvas_rig::HandBackCase;

class VoPanelMultiLineHandBack : public testing::TestWithParam<HandBackCase> {};

TEST_P(VoPanelMultiLineHandBack, FocusLossWritesTheLinesBack) {
  const HandBackCase& c = GetParam();
  MemoRig rig("memo");
  rig.e->OnSetFocus(rig.area, 0, 0);
  ASSERT_EQ(GetFocus(), rig.shared->GetHWND());
  SendMessageA(rig.shared->GetHWND(), EM_SETSEL, 4, 4);
  if (c.typed[0]) SendMessageA(rig.shared->GetHWND(), EM_REPLACESEL, TRUE, (LPARAM)c.typed);
  // The value stays the one editing began with until the edit gives its text back.
  EXPECT_STREQ(rig.e->GetCaption(), "memo");
  rig.form.commands.clear();
  SetFocus(rig.area);
  PumpMessages(10);
  EXPECT_STREQ(rig.e->GetCaption(), c.value);
  EXPECT_EQ(rig.e->isFocus(), 0);
  EXPECT_EQ(CountCommand(rig.parent, vo_cmd::kValueChanged, rig.e), c.changes);
  EXPECT_GE(rig.form.Count(vo_cmd::kElementRedraw, rig.e), 1);
  EXPECT_EQ(PlaceOf(rig.shared->GetHWND()).h, 0);
  EXPECT_EQ(rig.shared->GetListenerPanelElm(), nullptr);
  EXPECT_EQ(rig.e->IsUpdate(), c.changes);
}

INSTANTIATE_TEST_SUITE_P(Cases, VoPanelMultiLineHandBack,
                         testing::Values(HandBackCase{"second_line", "\r\nnext day", "memo\r\nnext day", 1},
                                         HandBackCase{"unchanged", "", "memo", 0}),
                         [](const testing::TestParamInfo<HandBackCase>& info) { return std::string(info.param.id); });

TEST(VoPanelMultiLineEditing, TheAreaEndingTheFocusTakesTheTextBackOnce) {
  MemoRig rig("memo");
  rig.e->OnSetFocus(rig.area, 0, 0);
  ASSERT_EQ(GetFocus(), rig.shared->GetHWND());
  SetWindowTextA(rig.shared->GetHWND(), "typed");
  rig.e->OnKillFocus(rig.area, 0, 0);
  PumpMessages(10);
  EXPECT_STREQ(rig.e->GetCaption(), "typed");
  EXPECT_EQ(GetFocus(), rig.area);
  EXPECT_EQ(CountCommand(rig.parent, vo_cmd::kValueChanged, rig.e), 1);
}

TEST(VoPanelMultiLineEditing, AnotherElementStartingKeepsTheFirstOnesTyping) {
  MemoRig rig("memo");
  VoPanelMultiLineEditElement* b = rig.form.CreateVoPanelMultiLineEditElement(kOther, 20, 120, 160, 60);
  b->Show(rig.area, 10);
  rig.e->isFocus(1);
  ASSERT_EQ(GetFocus(), rig.shared->GetHWND());
  SetWindowTextA(rig.shared->GetHWND(), "typed");
  b->isFocus(1);
  PumpMessages(10);
  EXPECT_STREQ(rig.e->GetCaption(), "typed");
  EXPECT_EQ(rig.e->isFocus(), 0);
  EXPECT_EQ(rig.shared->GetListenerPanelElm(), b);
  EXPECT_EQ(TextOf(rig.shared->GetHWND()), "other");
  EXPECT_EQ(PlaceOf(rig.shared->GetHWND()).y, 120 - 11 + 1);
}

// An element's own limit holds in the shared edit only while that element edits: the next
// element to borrow the edit has the edit's own limit again, and typing past a limit is cut.
TEST(VoPanelMultiLineEditing, AnElementsOwnLimitHoldsOnlyWhileItEdits) {
  MemoRig rig("");
  VoPanelMultiLineEditElement* b = rig.form.CreateVoPanelMultiLineEditElement(kOther, 20, 120, 160, 60);
  b->Show(rig.area, 10);
  HWND edit = rig.shared->GetHWND();
  const LRESULT own = SendMessageA(edit, EM_GETLIMITTEXT, 0, 0);
  ASSERT_GT(own, 10);
  VoSetElementEditLimit(rig.e, 5);
  const struct {
    const char* name;
    VoPanelMultiLineEditElement* element;
    LRESULT limit;
    const char* kept;
  } steps[] = {{"limited", rig.e, 5, "12345"}, {"other", b, own, "1234567890"}, {"limited again", rig.e, 5, "12345"}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    step.element->isFocus(1);
    ASSERT_EQ(GetFocus(), edit);
    EXPECT_EQ(SendMessageA(edit, EM_GETLIMITTEXT, 0, 0), step.limit);
    SendMessageA(edit, EM_SETSEL, 0, -1);
    SendMessageA(edit, EM_REPLACESEL, TRUE, (LPARAM) "1234567890");
    step.element->isFocus(0);
    PumpMessages(10);
    EXPECT_STREQ(step.element->GetCaption(), step.kept);
  }
}

TEST(VoPanelMultiLineEditing, AnElementDeletedWhileEditingLeavesTheEditUnbound) {
  MemoRig rig("memo");
  rig.e->isFocus(1);
  ASSERT_EQ(GetFocus(), rig.shared->GetHWND());
  rig.form.InitControl();
  EXPECT_EQ(rig.shared->GetListenerPanelElm(), nullptr);
  // The focus leaving the edit has no element to write into.
  SetFocus(rig.area);
  PumpMessages(10);
  EXPECT_EQ(PlaceOf(rig.shared->GetHWND()).h, 0);
}

}  // namespace VoPanelMultiLineEditElementInput_test
