// Edit and password elements on a real canvas form: the edit factories make exactly the shared
// EDIT window of their kind (digits only, masked with '*'); the shown value formats whole
// numbers only and is cut at a character boundary; without a shared edit the focus and the
// notifications still run; passwords draw masked unless shown in clear. The editing steps that
// need the keyboard focus are in the Input tests, which run alone.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelEditElement.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "CanvasFormRig.h"
#include "DibDC.h"
#include "window/VoCommands.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace VoPanelEditElement_test {

namespace {
using canvas_rig::CountCommand;
using canvas_rig::EditChildren;
using canvas_rig::Listener;
// Writable arrays, because the element calls take a non-const char pointer; kOther is the caption
// set while the element has focus.
char kValue[] = "abc";
char kOther[] = "other";

using EditForm = canvas_rig::CommandForm<>;

}  // namespace

// ---- the form's edit factories ----

using EditFactory = VoPanelEditElement* (*)(VoCanpusPanelX&);
using SharedEdit = VoEditInCanpus* (VoCanpusPanelXArea::*)();

// One row per edit factory: make builds the element on the form, shared names the area getter
// whose EDIT window the element must reuse, and the other fields are what that window and the
// shown element must report.
struct FactoryCase {
  const char* id;
  EditFactory make;  // null: a form without edit elements
  SharedEdit shared;
  int windowId;
  bool digitsOnly;
  char passwordChar;
  const char* className;
};
// Lets gtest print a case by its id instead of dumping its bytes.
inline void PrintTo(const FactoryCase& c, std::ostream* os) { *os << c.id; }

class VoPanelEditFactories : public testing::TestWithParam<FactoryCase> {};

TEST_P(VoPanelEditFactories, MakeTheSharedEditOfTheirKind) {
  const FactoryCase& c = GetParam();
  RecordingWindow parent(40, 40, 400, 300);
  EditForm form;
  // The element is made before Show, so its EDIT window comes from showing the form; the late test
  // covers the other order.
  VoPanelEditElement* e = c.make ? c.make(form) : nullptr;
  form.Show(parent.hwnd(), 7);
  VoCanpusPanelXArea* area = form.GetCanpusPanelArea();
  std::vector<HWND> edits = EditChildren(area->GetHWND());
  // The none row checks that a form without edit elements gets no EDIT child at all.
  if (!c.make) {
    EXPECT_TRUE(edits.empty());
    DestroyWindow(form.GetHWND());
    return;
  }
  // Exactly one EDIT child: each factory creates only the shared window of its own kind.
  ASSERT_EQ(edits.size(), 1u);
  HWND edit = edits[0];
  // The member pointer calls the row's getter on the area, so one test body checks four different
  // shared edits.
  EXPECT_EQ(edit, (area->*c.shared)()->GetHWND());
  EXPECT_EQ(e->GetVoEdit(), (area->*c.shared)());
  // The plain edit's control id is 454; the other three kinds have 1.
  EXPECT_EQ(GetDlgCtrlID(edit), c.windowId);
  EXPECT_EQ((GetWindowLongPtrA(edit, GWL_STYLE) & ES_NUMBER) != 0, c.digitsOnly);
  // EM_GETPASSWORDCHAR answers 0 for an unmasked edit, so the non-password rows expect 0 and the
  // password row '*'.
  EXPECT_EQ((char)SendMessageA(edit, EM_GETPASSWORDCHAR, 0, 0), c.passwordChar);
  // The element is registered in the area's mouse check list, which reports it at index 1.
  EXPECT_EQ(area->GetMouseCheckList()->GetControlWrapElementIndex(e), 1);
  EXPECT_EQ(form.GetPanelElmList()->GetCount(), 1);
  // The caption was copied from kValue, and the element is not yet marked as updated.
  EXPECT_STREQ(e->GetCaption(), "abc");
  EXPECT_EQ(e->IsUpdate(), 0);
  // The shared helper checks that the element follows the form and carries c.className once shown.
  canvas_rig::ExpectFollowsTheFormAndIsNamedOnShow(form, e, area->GetHWND(), c.className);
  // The form window is destroyed while parent still exists, before the RecordingWindow's
  // destructor runs.
  DestroyWindow(form.GetHWND());
}

// The last argument names each instance after its id, such as
// MakeTheSharedEditOfTheirKind/password.
INSTANTIATE_TEST_SUITE_P(
    Cases, VoPanelEditFactories,
    testing::Values(
        FactoryCase{"none", nullptr, nullptr, 0, false, 0, ""},
        FactoryCase{"edit", [](VoCanpusPanelX& f) { return f.CreateVoPanelEditElement(kValue, 10, 10, 80, 20); },
                    &VoCanpusPanelXArea::GetVoEdit, 454, false, 0, "VoPanelEditElement"},
        FactoryCase{"hankaku",
                    [](VoCanpusPanelX& f) { return f.CreateVoPanelHankakuEditElement(kValue, 10, 10, 80, 20); },
                    &VoCanpusPanelXArea::GetVoHankakuEdit, 1, false, 0, "VoPanelEditElement"},
        FactoryCase{"number",
                    [](VoCanpusPanelX& f) { return f.CreateVoPanelHankakuNumberEditElement(kValue, 10, 10, 80, 20); },
                    &VoCanpusPanelXArea::GetVoNumberEdit, 1, true, 0, "VoPanelEditElement"},
        FactoryCase{"password",
                    [](VoCanpusPanelX& f) -> VoPanelEditElement* {
                      // The declared return type converts the password element pointer to the base
                      // pointer, so this lambda converts to EditFactory like the others.
                      return f.CreateVoPanelPassEditElement(kValue, 10, 10, 80, 20);
                    },
                    &VoCanpusPanelXArea::GetVoPassEdit, 1, false, '*', "VoPanelPassEditElement"}),
    [](const testing::TestParamInfo<FactoryCase>& info) { return std::string(info.param.id); });

// Here the factory runs after the form is shown, and the EDIT window must still be created at
// once.
TEST(VoPanelEditFactoriesLate, AnEditFactoryAfterShowStillGetsItsEditWindow) {
  RecordingWindow parent(40, 40, 400, 300);
  EditForm form;
  form.Show(parent.hwnd(), 7);
  VoPanelEditElement* e = form.CreateVoPanelEditElement(kValue, 10, 10, 80, 20);
  std::vector<HWND> edits = EditChildren(form.GetCanpusPanelArea()->GetHWND());
  ASSERT_EQ(edits.size(), 1u);
  EXPECT_EQ(e->GetVoEdit(), form.GetCanpusPanelArea()->GetVoEdit());
  EXPECT_EQ(edits[0], e->GetVoEdit()->GetHWND());
  // Editing lays the edit over the element.
  e->Show(form.GetCanpusPanelArea()->GetHWND(), 9);
  e->isFocus(1);
  EXPECT_EQ(e->isFocus(), 1);
  RECT r;
  GetWindowRect(edits[0], &r);
  // The element is 80 wide; with focus the edit laid over it comes out 2 pixels narrower.
  EXPECT_EQ(r.right - r.left, 78);
  // Dropping the focus afterwards leaves the element unfocused again.
  e->isFocus(0);
  EXPECT_EQ(e->isFocus(), 0);
  DestroyWindow(form.GetHWND());
}

// ---- the shown value ----

struct ShownCase {
  // id names the instance, format goes to SetValueFormat, commas to SetKanmaBl, caption is the
  // stored value and shown the expected GetElementStrValue result.
  const char* id;
  const char* format;
  int commas;
  std::string caption;
  std::string shown;
};
inline void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.id; }

class VoPanelEditShown : public testing::TestWithParam<ShownCase> {};

// Worked from the rows: "1234.5" under "%.2f" prints as 1234.50, the trailing zero is cut and the
// comma added, giving "1,234.5"; "0.001" ends as "0", and "12a" is not wholly a number so it stays
// as typed.
TEST_P(VoPanelEditShown, FormatsWholeNumbersOnly) {
  const ShownCase& c = GetParam();
  // A bare element list, with no form or window, is enough to format the value.
  VoPanelElementList list;
  // A writable copy, since the factory takes a non-const char pointer.
  std::string caption = c.caption;
  VoPanelEditElement* e = list.CreateVoPanelEditElement(&caption[0], 0, 0, 50, 20);
  e->SetValueFormat(c.format);
  e->SetKanmaBl(c.commas);
  // For the length rows, 1030 a's come back as 1023, and 1022 a's followed by a two-byte character
  // keep only the a's instead of splitting the character.
  EXPECT_EQ(std::string(e->GetElementStrValue()), c.shown);
}

// "表" is 0x95 0x5C in Shift-JIS: its second byte must not be left alone at the cut.
INSTANTIATE_TEST_SUITE_P(Cases, VoPanelEditShown,
                         testing::Values(ShownCase{"two_decimals_then_commas", "%.2f", 1, "1234.5", "1,234.5"},
                                         ShownCase{"trailing_zeros_cut", "%.3f", 0, "2.5", "2.5"},
                                         ShownCase{"formats_to_zero", "%.2f", 0, "0.001", "0"},
                                         ShownCase{"not_wholly_a_number", "%.2f", 0, "12a", "12a"},
                                         ShownCase{"commas_without_format", "", 1, "1234567", "1,234,567"},
                                         ShownCase{"plain_text", "", 0, "abc", "abc"},
                                         ShownCase{"long_text_cut_to_1023", "", 0, std::string(1030, 'a'),
                                                   std::string(1023, 'a')},
                                         ShownCase{"cut_before_a_split_character", "", 0,
                                                   std::string(1022, 'a') + "表b", std::string(1022, 'a')}),
                         [](const testing::TestParamInfo<ShownCase>& info) { return std::string(info.param.id); });

// ---- editing ----

TEST(VoPanelEditEditing, WithoutASharedEditFocusAndNotificationsStillRun) {
  // The listener window records the commands the element sends; CountCommand reads them back.
  RecordingWindow listenerWindow(500, 40, 100, 100);
  Listener listener(listenerWindow.hwnd());
  // Made in a bare list, so no shared EDIT window exists for the element to use.
  VoPanelElementList list;
  VoPanelEditElement* e = list.CreateVoPanelEditElement(kValue, 0, 0, 50, 20);
  e->SetListener(&listener);
  e->isFocus(1);
  EXPECT_EQ(e->isFocus(), 1);
  // Gaining focus is reported once, as command 32918.
  EXPECT_EQ(CountCommand(listenerWindow, 32918, e), 1);
  // A character is still handled, returning 1, with no window at all.
  EXPECT_EQ(e->OnChar(nullptr, 'x', 1), 1);
  // Changing the caption while focused is what makes losing the focus report kValueChanged, once.
  e->SetCaption(kOther);
  e->isFocus(0);
  EXPECT_EQ(e->isFocus(), 0);
  EXPECT_EQ(CountCommand(listenerWindow, vo_cmd::kValueChanged, e), 1);
  // Disabled, the keys do nothing.
  e->isEnable(0);
  EXPECT_EQ(e->OnKeyDown(nullptr, VK_RETURN, 0), 0);
  // The Return key left the element unselected.
  EXPECT_EQ(e->isSelect(), 0);
}

// ---- drawing ----

namespace {
// The pixels of an element drawn alone, at content (10, 5), 100 x 24, offsets 1.
template <typename T>
std::vector<DWORD> Drawn(const char* caption, void (*setUp)(T*)) {
  // Each call draws into its own list and canvas, so results from different calls can be compared
  // pixel for pixel.
  VoPanelElementList list;
  std::string text = caption;
  // Writable copy of the caption for the factory; the element is made at (10, 5), 100 by 24.
  T* e = list.CreateElementOf<T>(&text[0], 10, 5, 100, 24);
  int one = 1;
  // The offsets are passed by pointer; one lives until Draw has run below.
  e->SetDrawLeft(&one);
  e->SetDrawTop(&one);
  // setUp may be null; otherwise it changes the element's state before drawing.
  if (setUp) setUp(e);
  DibDC canvas(120, 40, RGB(255, 255, 255));
  e->Draw(canvas.dc());
  // Raw pixels, so EXPECT_EQ compares whole images exactly.
  return canvas.Image().bits();
}
}  // namespace

TEST(VoPanelEditDraw, PasswordsAreMaskedUnlessShownInClear) {
  // The empty caption is the reference for a box with no text.
  std::vector<DWORD> blank = Drawn<VoPanelPassEditElement>("", nullptr);
  std::vector<DWORD> abc = Drawn<VoPanelPassEditElement>("abc", nullptr);
  std::vector<DWORD> xyz = Drawn<VoPanelPassEditElement>("xyz", nullptr);
  // Masked, only the length shows.
  EXPECT_NE(abc, blank);
  // Masked, two texts of equal length give identical images.
  EXPECT_EQ(abc, xyz);
  // SetViewPass(1) shows the password in clear.
  auto clear = [](VoPanelPassEditElement* e) { e->SetViewPass(1); };
  std::vector<DWORD> abcClear = Drawn<VoPanelPassEditElement>("abc", clear);
  std::vector<DWORD> xyzClear = Drawn<VoPanelPassEditElement>("xyz", clear);
  // In clear, texts of the same length differ, and the clear image differs from the masked one.
  EXPECT_NE(abcClear, xyzClear);
  EXPECT_NE(abcClear, abc);
  // Shown in clear, the box looks like a plain edit element's.
  EXPECT_EQ(abcClear, Drawn<VoPanelEditElement>("abc", nullptr));
}

TEST(VoPanelEditDraw, AZeroValueAndAHiddenElementDrawNoText) {
  std::vector<DWORD> empty = Drawn<VoPanelEditElement>("", nullptr);
  // A caption of "0" draws exactly like an empty one, while "5" does not.
  EXPECT_EQ(Drawn<VoPanelEditElement>("0", nullptr), empty);
  EXPECT_NE(Drawn<VoPanelEditElement>("5", nullptr), empty);
  auto hide = [](VoPanelEditElement* e) { e->isHidden(1); };
  // A fresh white canvas, the image of drawing nothing at all.
  std::vector<DWORD> untouched = DibDC(120, 40, RGB(255, 255, 255)).Image().bits();
  // A hidden element leaves the canvas untouched, not even its box drawn, for either kind.
  EXPECT_EQ(Drawn<VoPanelEditElement>("5", hide), untouched);
  auto hidePass = [](VoPanelPassEditElement* e) { e->isHidden(1); };
  EXPECT_EQ(Drawn<VoPanelPassEditElement>("5", hidePass), untouched);
}

}  // namespace VoPanelEditElement_test
