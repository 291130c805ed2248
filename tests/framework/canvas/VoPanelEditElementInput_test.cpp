// Editing in edit elements, with the real keyboard focus (so these run alone: another test's
// window taking the activation would end the editing): a press on the box lays the shared edit
// over it, typing lands in the edit, and the focus leaving the edit hands the text back with
// the change reported once. Elements deleted or replaced while editing keep their text and
// leave no edit pointing at freed memory.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelEditElement.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "CanvasFormRig.h"
#include "window/VoCommands.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace VoPanelEditElementInput_test {

namespace {
using canvas_rig::CountCommand;
using canvas_rig::CursorAt;
using canvas_rig::Listener;
using canvas_rig::PlaceOf;
using canvas_rig::Rect4;
using canvas_rig::TextOf;
char kValue[] = "abc";
char kOther[] = "other";

using EditForm = canvas_rig::CommandForm<>;

}  // namespace

// ---- editing ----

// Element at content (20, 30), 100 x 24; offsets 6 and 11 draw it at (14, 19).
struct PressCase {
  const char* id;
  int width, height;
  bool enabled;
  int px, py;  // cursor, relative to the drawn top-left corner
  bool edits;
  Rect4 editPlace;
};
inline void PrintTo(const PressCase& c, std::ostream* os) { *os << c.id; }

class VoPanelEditPress : public testing::TestWithParam<PressCase> {};

TEST_P(VoPanelEditPress, LaysTheSharedEditOverTheBox) {
  const PressCase& c = GetParam();
  // The form's parent listens too: a second top-level window would take the activation, and
  // with it the focus, away from the edit.
  RecordingWindow parent(40, 40, 400, 300);
  RecordingWindow& listenerWindow = parent;
  Listener listener(parent.hwnd());
  EditForm form;
  VoPanelEditElement* e = form.CreateVoPanelEditElement(kValue, 20, 30, c.width, c.height);
  e->SetListener(&listener);
  e->isEnable(c.enabled ? 1 : 0);
  form.Show(parent.hwnd(), 7);
  PumpMessages(30);
  HWND area = form.GetCanpusPanelArea()->GetHWND();
  HWND edit = form.GetCanpusPanelArea()->GetVoEdit()->GetHWND();
  e->Show(area, 9);
  form.SetDrawLeft(6);
  form.SetDrawTop(11);
  SetFocus(area);
  CursorAt(area, 14 + c.px, 19 + c.py);
  EXPECT_EQ(e->OnLButtonDown(area, 0, 0), c.enabled ? 1 : 0);
  PumpMessages(10);
  EXPECT_EQ(e->isFocus(), c.edits ? 1 : 0);
  EXPECT_EQ(GetFocus() == edit, c.edits);
  EXPECT_EQ(CountCommand(listenerWindow, 32918, e), c.edits ? 1 : 0);
  if (c.edits) {
    EXPECT_EQ(PlaceOf(edit), c.editPlace);
    EXPECT_EQ(TextOf(edit), "abc");
    EXPECT_EQ(form.GetCanpusPanelArea()->GetVoEdit()->GetListenerElm(), e);
  }
  DestroyWindow(form.GetHWND());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VoPanelEditPress,
    testing::Values(PressCase{"inside", 100, 24, true, 50, 10, true, Rect4{15, 20, 98, 22}},
                    PressCase{"bottom_right_edge", 100, 24, true, 100, 24, true, Rect4{15, 20, 98, 22}},
                    PressCase{"top_left_edge", 100, 24, true, 0, 0, true, Rect4{15, 20, 98, 22}},
                    PressCase{"right_of_the_box", 100, 24, true, 101, 10, false, Rect4{0, 0, 0, 0}},
                    PressCase{"disabled", 100, 24, false, 50, 10, false, Rect4{0, 0, 0, 0}},
                    PressCase{"one_pixel_element", 1, 1, true, 0, 0, true, Rect4{15, 20, 2, 2}}),
    [](const testing::TestParamInfo<PressCase>& info) { return std::string(info.param.id); });

using canvas_rig::HandBackCase;

class VoPanelEditHandBack : public testing::TestWithParam<HandBackCase> {};

TEST_P(VoPanelEditHandBack, FocusLossWritesTheTextBack) {
  const HandBackCase& c = GetParam();
  // The form's parent listens too: a second top-level window would take the activation, and
  // with it the focus, away from the edit.
  RecordingWindow parent(40, 40, 400, 300);
  RecordingWindow& listenerWindow = parent;
  Listener listener(parent.hwnd());
  EditForm form;
  VoPanelEditElement* e = form.CreateVoPanelEditElement(kValue, 20, 30, 100, 24);
  e->SetListener(&listener);
  form.Show(parent.hwnd(), 7);
  PumpMessages(30);
  HWND area = form.GetCanpusPanelArea()->GetHWND();
  VoEditInCanpus* shared = form.GetCanpusPanelArea()->GetVoEdit();
  e->Show(area, 9);
  e->OnSetFocus(area, 0, 0);
  ASSERT_EQ(GetFocus(), shared->GetHWND());
  SendMessageA(shared->GetHWND(), EM_SETSEL, 3, 3);
  for (const char* p = c.typed; *p; ++p) EXPECT_EQ(e->OnChar(area, (WPARAM)(unsigned char)*p, 1), 1);
  // The value stays the one editing began with until the edit gives its text back.
  EXPECT_STREQ(e->GetCaption(), "abc");
  form.commands.clear();
  SetFocus(area);
  PumpMessages(10);
  EXPECT_STREQ(e->GetCaption(), c.value);
  EXPECT_EQ(e->isFocus(), 0);
  EXPECT_EQ(CountCommand(listenerWindow, vo_cmd::kValueChanged, e), c.changes);
  EXPECT_GE(form.Count(vo_cmd::kElementRedraw, e), 1);
  EXPECT_EQ(PlaceOf(shared->GetHWND()).h, 0);
  EXPECT_EQ(shared->GetListenerElm(), nullptr);
  EXPECT_EQ(e->IsUpdate(), c.changes);
  DestroyWindow(form.GetHWND());
}

INSTANTIATE_TEST_SUITE_P(Cases, VoPanelEditHandBack,
                         testing::Values(HandBackCase{"typed", "Z9", "abcZ9", 1},
                                         HandBackCase{"unchanged", "", "abc", 0}),
                         [](const testing::TestParamInfo<HandBackCase>& info) { return std::string(info.param.id); });

TEST(VoPanelEditEditing, AnotherElementStartingKeepsTheFirstOnesTyping) {
  RecordingWindow parent(40, 40, 400, 300);
  EditForm form;
  VoPanelEditElement* a = form.CreateVoPanelEditElement(kValue, 20, 30, 100, 24);
  VoPanelEditElement* b = form.CreateVoPanelEditElement(kOther, 20, 70, 100, 24);
  form.Show(parent.hwnd(), 7);
  PumpMessages(30);
  HWND area = form.GetCanpusPanelArea()->GetHWND();
  VoEditInCanpus* shared = form.GetCanpusPanelArea()->GetVoEdit();
  a->Show(area, 9);
  b->Show(area, 10);
  a->isFocus(1);
  SetWindowTextA(shared->GetHWND(), "typed");
  b->isFocus(1);
  PumpMessages(10);
  EXPECT_STREQ(a->GetCaption(), "typed");
  EXPECT_EQ(a->isFocus(), 0);
  EXPECT_EQ(shared->GetListenerElm(), b);
  EXPECT_EQ(TextOf(shared->GetHWND()), "other");
  EXPECT_EQ(PlaceOf(shared->GetHWND()).y, 70 - 1 + 1);
  DestroyWindow(form.GetHWND());
}

TEST(VoPanelEditEditing, ElementsDeletedWhileEditingLeaveTheEditUnbound) {
  RecordingWindow parent(40, 40, 400, 300);
  EditForm form;
  VoPanelEditElement* e = form.CreateVoPanelEditElement(kValue, 20, 30, 100, 24);
  form.Show(parent.hwnd(), 7);
  PumpMessages(30);
  HWND area = form.GetCanpusPanelArea()->GetHWND();
  VoEditInCanpus* shared = form.GetCanpusPanelArea()->GetVoEdit();
  e->Show(area, 9);
  e->isFocus(1);
  ASSERT_EQ(GetFocus(), shared->GetHWND());
  form.InitControl();
  EXPECT_EQ(shared->GetListenerElm(), nullptr);
  // The focus leaving the edit has no element to write into.
  SetFocus(area);
  PumpMessages(10);
  EXPECT_EQ(PlaceOf(shared->GetHWND()).h, 0);
  DestroyWindow(form.GetHWND());
}

}  // namespace VoPanelEditElementInput_test
