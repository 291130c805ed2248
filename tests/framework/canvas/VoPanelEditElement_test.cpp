// Edit and password elements on a real canvas form: the edit factories make exactly the shared
// EDIT window of their kind (digits only, masked with '*'); a press on the box lays the shared
// edit over it, typing lands in the edit, and the focus leaving the edit hands the text back
// with the change reported once. Elements deleted or replaced while editing keep their text
// and leave no edit pointing at freed memory.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelEditElement.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {
char kEmpty[] = "";
char kValue[] = "abc";
char kOther[] = "other";

// A program form that keeps the commands its elements send it.
class EditForm : public VoCanpusPanelX {
 public:
  EditForm() : VoCanpusPanelX(kEmpty, 0, 0, 300, 200, nullptr) {}
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override {
    commands.push_back({wParam, lParam});
    return VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  }
  int Count(WPARAM id, void* from) {
    int n = 0;
    for (auto& c : commands) n += c.first == id && c.second == (LPARAM)from;
    return n;
  }
  std::vector<std::pair<WPARAM, LPARAM>> commands;
};

// A control whose window is a recording window: what an element's listener is.
class Listener : public VoControl {
 public:
  explicit Listener(HWND hwnd) : VoControl(kEmpty, 0, 0, 0, 0) { SetHWND(hwnd); }
  void Show(HWND, int) override {}
};

struct Rect4 {
  int x, y, w, h;
};
bool operator==(const Rect4& a, const Rect4& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
std::ostream& operator<<(std::ostream& os, const Rect4& r) {
  return os << "(" << r.x << "," << r.y << "," << r.w << "," << r.h << ")";
}

Rect4 PlaceOf(HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  MapWindowPoints(nullptr, GetParent(hwnd), (POINT*)&r, 2);
  return Rect4{r.left, r.top, r.right - r.left, r.bottom - r.top};
}

std::vector<HWND> EditChildren(HWND parent) {
  std::vector<HWND> found;
  EnumChildWindows(
      parent,
      [](HWND hwnd, LPARAM lParam) -> BOOL {
        char name[32] = {0};
        GetClassNameA(hwnd, name, sizeof(name));
        if (lstrcmpiA(name, "EDIT") == 0) ((std::vector<HWND>*)lParam)->push_back(hwnd);
        return TRUE;
      },
      (LPARAM)&found);
  return found;
}

std::string TextOf(HWND hwnd) {
  char text[256] = {0};
  GetWindowTextA(hwnd, text, sizeof(text));
  return text;
}

// Puts the cursor on a point of the area's client area.
void CursorAt(HWND area, int x, int y) {
  POINT p = {x, y};
  ClientToScreen(area, &p);
  SetCursorPos(p.x, p.y);
}

int CountCommand(RecordingWindow& w, int id, void* from) {
  int n = 0;
  for (auto& m : w.messages()) n += m.msg == WM_COMMAND && m.wParam == (WPARAM)id && m.lParam == (LPARAM)from;
  return n;
}
}  // namespace

// ---- the form's edit factories ----

using EditFactory = VoPanelEditElement* (*)(VoCanpusPanelX&);
using SharedEdit = VoEditInCanpus* (VoCanpusPanelXArea::*)();

struct FactoryCase {
  const char* id;
  EditFactory make;  // null: a form without edit elements
  SharedEdit shared;
  int windowId;
  bool digitsOnly;
  char passwordChar;
  const char* className;
};
inline void PrintTo(const FactoryCase& c, std::ostream* os) { *os << c.id; }

class VoPanelEditFactories : public testing::TestWithParam<FactoryCase> {};

TEST_P(VoPanelEditFactories, MakeTheSharedEditOfTheirKind) {
  const FactoryCase& c = GetParam();
  RecordingWindow parent(40, 40, 400, 300);
  EditForm form;
  VoPanelEditElement* e = c.make ? c.make(form) : nullptr;
  form.Show(parent.hwnd(), 7);
  VoCanpusPanelXArea* area = form.GetCanpusPanelArea();
  std::vector<HWND> edits = EditChildren(area->GetHWND());
  if (!c.make) {
    EXPECT_TRUE(edits.empty());
    DestroyWindow(form.GetHWND());
    return;
  }
  ASSERT_EQ(edits.size(), 1u);
  HWND edit = edits[0];
  EXPECT_EQ(edit, (area->*c.shared)()->GetHWND());
  EXPECT_EQ(e->GetVoEdit(), (area->*c.shared)());
  EXPECT_EQ(GetDlgCtrlID(edit), c.windowId);
  EXPECT_EQ((GetWindowLongPtrA(edit, GWL_STYLE) & ES_NUMBER) != 0, c.digitsOnly);
  EXPECT_EQ((char)SendMessageA(edit, EM_GETPASSWORDCHAR, 0, 0), c.passwordChar);
  EXPECT_EQ(area->GetMouseCheckList()->GetControlWrapElementIndex(e), 1);
  EXPECT_EQ(form.GetPanelElmList()->GetCount(), 1);
  EXPECT_STREQ(e->GetCaption(), "abc");
  EXPECT_EQ(e->IsUpdate(), 0);
  form.SetDrawLeft(5);
  form.SetDrawTop(8);
  EXPECT_EQ(e->GetDrawLeft(), 5);
  EXPECT_EQ(e->GetDrawTop(), 8);
  EXPECT_STREQ(e->GetMyClassName(), "");
  e->Show(area->GetHWND(), 9);
  EXPECT_STREQ(e->GetMyClassName(), c.className);
  DestroyWindow(form.GetHWND());
}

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
                      return f.CreateVoPanelPassEditElement(kValue, 10, 10, 80, 20);
                    },
                    &VoCanpusPanelXArea::GetVoPassEdit, 1, false, '*', "VoPanelPassEditElement"}),
    [](const testing::TestParamInfo<FactoryCase>& info) { return std::string(info.param.id); });

TEST(VoPanelEditFactoriesLate, AnEditFactoryAfterShowCreatesNoWindow) {
  RecordingWindow parent(40, 40, 400, 300);
  EditForm form;
  form.Show(parent.hwnd(), 7);
  VoPanelEditElement* e = form.CreateVoPanelEditElement(kValue, 10, 10, 80, 20);
  EXPECT_TRUE(EditChildren(form.GetCanpusPanelArea()->GetHWND()).empty());
  EXPECT_EQ(e->GetVoEdit(), form.GetCanpusPanelArea()->GetVoEdit());
  // Without a window editing still flags the focus.
  e->isFocus(1);
  EXPECT_EQ(e->isFocus(), 1);
  e->isFocus(0);
  EXPECT_EQ(e->isFocus(), 0);
  DestroyWindow(form.GetHWND());
}

// ---- the shown value ----

struct ShownCase {
  const char* id;
  const char* format;
  int commas;
  std::string caption;
  std::string shown;
};
inline void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.id; }

class VoPanelEditShown : public testing::TestWithParam<ShownCase> {};

TEST_P(VoPanelEditShown, FormatsWholeNumbersOnly) {
  const ShownCase& c = GetParam();
  VoPanelElementList list;
  std::string caption = c.caption;
  VoPanelEditElement* e = list.CreateVoPanelEditElement(&caption[0], 0, 0, 50, 20);
  e->SetValueFormat(c.format);
  e->SetKanmaBl(c.commas);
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
  RecordingWindow parent(40, 40, 400, 300);
  RecordingWindow listenerWindow(500, 40, 100, 100);
  Listener listener(listenerWindow.hwnd());
  EditForm form;
  VoPanelEditElement* e = form.CreateVoPanelEditElement(kValue, 20, 30, c.width, c.height);
  e->SetListener(&listener);
  e->isEnable(c.enabled ? 1 : 0);
  form.Show(parent.hwnd(), 7);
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

// Typing in the edit, then the focus going back to the area.
struct HandBackCase {
  const char* id;
  const char* typed;  // characters sent through the element; "" types nothing
  const char* value;
  int changes;
};
inline void PrintTo(const HandBackCase& c, std::ostream* os) { *os << c.id; }

class VoPanelEditHandBack : public testing::TestWithParam<HandBackCase> {};

TEST_P(VoPanelEditHandBack, FocusLossWritesTheTextBack) {
  const HandBackCase& c = GetParam();
  RecordingWindow parent(40, 40, 400, 300);
  RecordingWindow listenerWindow(500, 40, 100, 100);
  Listener listener(listenerWindow.hwnd());
  EditForm form;
  VoPanelEditElement* e = form.CreateVoPanelEditElement(kValue, 20, 30, 100, 24);
  e->SetListener(&listener);
  form.Show(parent.hwnd(), 7);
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
  EXPECT_EQ(CountCommand(listenerWindow, 32916, e), c.changes);
  EXPECT_GE(form.Count(32915, e), 1);
  EXPECT_EQ(PlaceOf(shared->GetHWND()).h, 0);
  EXPECT_EQ(shared->GetListenerElm(), nullptr);
  EXPECT_EQ(e->IsUpdate(), c.changes);
  DestroyWindow(form.GetHWND());
}

INSTANTIATE_TEST_SUITE_P(Cases, VoPanelEditHandBack,
                         testing::Values(HandBackCase{"typed", "Z9", "abcZ9", 1},
                                         HandBackCase{"unchanged", "", "abc", 0}),
                         [](const testing::TestParamInfo<HandBackCase>& info) { return std::string(info.param.id); });

TEST(VoPanelEditEditing, WithoutASharedEditFocusAndNotificationsStillRun) {
  RecordingWindow listenerWindow(500, 40, 100, 100);
  Listener listener(listenerWindow.hwnd());
  VoPanelElementList list;
  VoPanelEditElement* e = list.CreateVoPanelEditElement(kValue, 0, 0, 50, 20);
  e->SetListener(&listener);
  e->isFocus(1);
  EXPECT_EQ(e->isFocus(), 1);
  EXPECT_EQ(CountCommand(listenerWindow, 32918, e), 1);
  EXPECT_EQ(e->OnChar(nullptr, 'x', 1), 1);
  e->SetCaption(kOther);
  e->isFocus(0);
  EXPECT_EQ(e->isFocus(), 0);
  EXPECT_EQ(CountCommand(listenerWindow, 32916, e), 1);
  // Disabled, the keys do nothing.
  e->isEnable(0);
  EXPECT_EQ(e->OnKeyDown(nullptr, VK_RETURN, 0), 0);
  EXPECT_EQ(e->isSelect(), 0);
}

TEST(VoPanelEditEditing, AnotherElementStartingKeepsTheFirstOnesTyping) {
  RecordingWindow parent(40, 40, 400, 300);
  EditForm form;
  VoPanelEditElement* a = form.CreateVoPanelEditElement(kValue, 20, 30, 100, 24);
  VoPanelEditElement* b = form.CreateVoPanelEditElement(kOther, 20, 70, 100, 24);
  form.Show(parent.hwnd(), 7);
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
