// Drop-down elements on a real canvas form: the factories bind the area's shared list (or check
// list) and edit of their kind; Enter opens the list under or above the element with its rows;
// a chosen row becomes the caption and is reported; a second element takes the list over; the
// font combo offers the installed fonts and draws a chosen pen row as a line; the states show in
// the pixels of the box and its arrow. Presses under the real cursor and editing with the
// keyboard focus are in the Input tests, which run alone.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelComboBoxElements.h"
#include "lists/VoFontIchiran.h"
#include "DibDC.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "TestPaths.h"
#include "DropFormRig.h"
#include "window/VoCommands.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace VoPanelComboBoxElements_test {

namespace {
using canvas_rig::CountCommand;
using canvas_rig::DropForm;
using canvas_rig::FillRows;
using canvas_rig::Listener;
using canvas_rig::SlideOpen;
using canvas_rig::WindowHeight;
// A writable array because the factories take a non-const char pointer; elements made from it
// start with an empty caption, which the shared-list test reads back for the element that was not
// chosen.
char kEmpty[] = "";

// Walks the list from its first element through each next one and collects the strings in list
// order. A null list gives an empty vector, so a comparison against an expected vector still runs
// instead of crashing.
std::vector<std::string> Texts(VoStringList* list) {
  std::vector<std::string> out;
  for (VoStringElement* e = list ? list->GetFirstStringElm() : nullptr; e; e = e->GetNextStringElm()) {
    out.push_back(e->GetStr());
  }
  return out;
}

// Gives the window's rectangle in screen coordinates, the same space as the element's combo point,
// so the two can be compared directly.
RECT WindowRect(HWND h) {
  RECT r;
  GetWindowRect(h, &r);
  return r;
}

// Turns a point in the area's client coordinates into screen coordinates. The list window is
// placed on the screen, so each expected anchor is worked out in the area first and then converted
// here.
POINT ScreenOf(HWND area, int x, int y) {
  POINT p = {x, y};
  ClientToScreen(area, &p);
  return p;
}

using FormRig = canvas_rig::DropFormRig<20>;
}  // namespace

// ---- the form's factories ----

using MakeElement = VoPanelControlElement* (*)(VoCanpusPanelX&);

// One row per factory. The three window flags say which of the area's shared windows must have a
// handle after Show. Exactly one of list and checkList is set in every case, and edit and
// numberEdit are never both set.
struct FactoryCase {
  const char* id;
  MakeElement make;
  bool list;       // the drop-down list's window is made
  bool checkList;  // the check drop-down list's window is made
  bool edit;       // the shared edit's window is made
  bool numberEdit;
  const char* className;
};
// Prints only the id, so a failing case is named instead of its function pointer and flags being
// dumped.
inline void PrintTo(const FactoryCase& c, std::ostream* os) { *os << c.id; }

class VoPanelComboFactories : public testing::TestWithParam<FactoryCase> {};

// Makes one element, shows the form, then checks that only the shared windows this kind needs were
// created. It also checks that the element points at those windows and is registered for mouse
// handling with its caption copied.
TEST_P(VoPanelComboFactories, BindTheSharedWindowsOfTheirKind) {
  const FactoryCase& c = GetParam();
  FormRig rig;
  VoPanelControlElement* e = c.make(rig.form);
  rig.Show();
  VoCanpusPanelXArea* area = rig.form.GetCanpusPanelArea();
  EXPECT_EQ(area->GetComboPop()->GetHWND() != nullptr, c.list);
  EXPECT_EQ(area->GetComboCheckPop()->GetHWND() != nullptr, c.checkList);
  EXPECT_EQ(area->GetVoEdit()->GetHWND() != nullptr, c.edit);
  EXPECT_EQ(area->GetVoNumberEdit()->GetHWND() != nullptr, c.numberEdit);
  // Each dynamic_cast branch runs only when the element really is of that type, so one test body
  // serves all five factories.
  if (auto* combo = dynamic_cast<VoPanelComboBoxElement*>(e)) {
    // The conditional needs one type for both of its arms, so the check list's pointer is cast to
    // the plain list type before the comparison.
    EXPECT_EQ(combo->GetPopUp(), c.checkList ? (VoComboPopup*)area->GetComboCheckPop() : area->GetComboPop());
  }
  if (auto* editCombo = dynamic_cast<VoPanelEditComboElement*>(e)) {
    EXPECT_EQ(editCombo->GetPopUp(), area->GetComboPop());
    EXPECT_EQ(editCombo->GetVoEdit(), c.numberEdit ? area->GetVoNumberEdit() : area->GetVoEdit());
  }
  // The single element made here is found in the mouse check list at index 1.
  EXPECT_EQ(area->GetMouseCheckList()->GetControlWrapElementIndex(e), 1);
  EXPECT_EQ(rig.form.GetPanelElmList()->GetCount(), 1);
  EXPECT_STREQ(e->GetCaption(), "abc");
  // A fresh element has no pending change, because the caption came from the factory and not from
  // a choice or an edit.
  EXPECT_EQ(e->IsUpdate(), 0);
  canvas_rig::ExpectFollowsTheFormAndIsNamedOnShow(rig.form, e, rig.area, c.className);
}

// Kept at namespace scope so the captureless lambdas below can use it; without a capture they
// convert to the MakeElement function pointer.
char kAbc[] = "abc";
INSTANTIATE_TEST_SUITE_P(Cases, VoPanelComboFactories,
                         testing::Values(FactoryCase{"combo",
                                                     [](VoCanpusPanelX& f) -> VoPanelControlElement* {
                                                       return f.CreateVoPanelComboBoxElement(kAbc, 10, 10, 100, 24);
                                                     },
                                                     true, false, false, false, "VoPanelComboBoxElement"},
                                         FactoryCase{"check_combo",
                                                     [](VoCanpusPanelX& f) -> VoPanelControlElement* {
                                                       return f.CreateVoPanelComboCheckBoxElement(kAbc, 10, 10, 100,
                                                                                                  24);
                                                     },
                                                     false, true, false, false, "VoPanelComboBoxElement"},
                                         FactoryCase{"font_combo",
                                                     [](VoCanpusPanelX& f) -> VoPanelControlElement* {
                                                       return f.CreateVoPanelFontComboBoxElement(kAbc, 10, 10, 100, 24);
                                                     },
                                                     true, false, false, false, "VoPanelFontComboBoxElement"},
                                         FactoryCase{"edit_combo",
                                                     [](VoCanpusPanelX& f) -> VoPanelControlElement* {
                                                       return f.CreateVoPanelEditComboElement(kAbc, 10, 10, 100, 24);
                                                     },
                                                     true, false, true, false, "VoPanelEditComboElement"},
                                         FactoryCase{"number_edit_combo",
                                                     [](VoCanpusPanelX& f) -> VoPanelControlElement* {
                                                       return f.CreateVoPanelNumberEditComboElement(kAbc, 10, 10, 100,
                                                                                                    24);
                                                     },
                                                     true, false, false, true, "VoPanelEditComboElement"}),
                         [](const testing::TestParamInfo<FactoryCase>& info) { return std::string(info.param.id); });

// Elements made straight from a plain element list, with no form and no shared windows, still fill
// their own rows with six placeholders.
TEST(VoPanelComboDefaults, ANewElementOffersSixPlaceholderRows) {
  VoPanelElementList list;
  VoPanelComboBoxElement* combo = list.CreateVoPanelComboBoxElement(kAbc, 0, 0, 80, 20);
  VoPanelFontComboBoxElement* font = list.CreateVoPanelFontComboBoxElement(kAbc, 0, 0, 80, 20);
  VoPanelEditComboElement* edit = list.CreateVoPanelEditComboElement(kAbc, 0, 0, 80, 20);
  EXPECT_EQ(list.GetCount(), 3);
  const std::vector<std::string> six = {"デフォルト1", "デフォルト2", "デフォルト3",
                                        "デフォルト4", "デフォルト5", "デフォルト6"};
  EXPECT_EQ(Texts(combo->GetStringList()), six);
  EXPECT_EQ(Texts(font->GetStringList()), six);
  EXPECT_EQ(Texts(edit->GetStringList()), six);
  // Only the editable combo has a right-click menu of its own.
  EXPECT_EQ(combo->GetRMenu(), 0);
  // Only the editable combo carries menu id 259 from the start. The plain combo has 0, and its
  // right-button release then returns 0 and leaves the click to the host.
  EXPECT_EQ(edit->GetRMenu(), 259);
  EXPECT_EQ(combo->OnRButtonUp(nullptr, 0, 0), 0);
  // The editable combo's drop-down zone is the rightmost 50 pixels. The Input tests show presses
  // left of it editing and presses in it opening the list.
  EXPECT_EQ(edit->GetEditRight(), 50);
  EXPECT_STREQ(edit->GetInitLabel(), "");
  EXPECT_EQ(combo->GetPolbuckC()->GetDefCr(), RGB(178, 178, 178));
  EXPECT_EQ(edit->GetPolpenC()->GetSelectCr(), RGB(111, 111, 111));
}

// ---- opening ----

// Element at content (20, 30), 120 x 24, offsets 6 and 11: drawn at (14, 19).
struct OpenCase {
  // The rows are 20 pixels high and the open list stops at 100 pixels, so 3 rows give 60, 8 rows
  // give 100 and 4 reference rows give 80.
  const char* id;
  int rows;
  // Nonzero opens the list upward, with its bottom on the element's top instead of its top on the
  // element's bottom.
  int up;
  int listWidth;   // before opening; 0 takes the element's width
  bool reference;  // a reference list of 4 rows is offered instead of the own rows
  int height;      // after the slide
  int width;
  // The drawn top is 30 - 11 = 19. Downward the anchor is 19 + 24 = 43, and upward it is 19
  // itself.
  int anchorY;  // in the area's client coordinates
};
inline void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.id; }

class VoPanelComboOpen : public testing::TestWithParam<OpenCase> {};

// Opens the list with Enter and checks where it is placed and which rows it shows, after the slide
// animation has run to its end.
TEST_P(VoPanelComboOpen, EnterOpensTheSharedListAtTheElement) {
  const OpenCase& c = GetParam();
  FormRig rig;
  VoPanelComboBoxElement* e = rig.form.CreateVoPanelComboBoxElement(kEmpty, 20, 30, 120, 24);
  FillRows(e->GetStringList(), c.rows);
  VoStringList reference;
  FillRows(&reference, 4);
  // A reference list replaces the element's own rows in the open list. With 8 own rows and 4
  // reference rows the list opens 80 high, not 100.
  if (c.reference) e->SetSansyoStringList(&reference);
  e->SetUeSlideBl(c.up);
  e->SetComboPopWidth(c.listWidth);
  rig.Show();
  rig.Ready(e, 11);
  // The offsets are set after Ready, and the element's drawn position is its content position
  // minus them: (20 - 6, 30 - 11) = (14, 19).
  rig.form.SetDrawLeft(6);
  rig.form.SetDrawTop(11);
  VoComboPopup* list = rig.List();
  HWND lw = list->GetHWND();

  e->isFocus(1);  // Enter opens the list of the focused element only
  EXPECT_EQ(e->OnKeyDown(rig.area, VK_RETURN, 0), 1);
  EXPECT_EQ(e->isSelect(), 1);
  EXPECT_TRUE(IsWindowVisible(lw));
  EXPECT_EQ(list->GetListenerElm(), e);
  EXPECT_EQ(list->GetStringList(), c.reference ? &reference : e->GetStringList());
  // The list's left edge lines up with the drawn left, x 14, whichever way it opens.
  POINT anchor = ScreenOf(rig.area, 14, c.anchorY);
  EXPECT_EQ(e->GetComboPoint().x, anchor.x);
  EXPECT_EQ(e->GetComboPoint().y, anchor.y);
  SlideOpen(lw);
  RECT r = WindowRect(lw);
  EXPECT_EQ(r.bottom - r.top, c.height);
  EXPECT_EQ(r.right - r.left, c.width);
  EXPECT_EQ(r.left, anchor.x);
  // An upward list ends on the anchor and a downward one starts on it.
  EXPECT_EQ(c.up ? r.bottom : r.top, anchor.y);
  EXPECT_EQ(e->GetComboPopWidth(), c.width);
  // The caption the choice will be compared with is kept at the opening.
  ASSERT_NE(e->GetPrevCaption(), nullptr);
}

// For example, "upward_from_the_top" anchors at y 19, which is the element's drawn top, and its
// three rows still open 60 high.
INSTANTIATE_TEST_SUITE_P(Cases, VoPanelComboOpen,
                         testing::Values(OpenCase{"three_rows_sixty_high", 3, 0, 150, false, 60, 150, 43},
                                         OpenCase{"eight_rows_stop_at_hundred", 8, 0, 150, false, 100, 150, 43},
                                         OpenCase{"upward_from_the_top", 3, 1, 150, false, 60, 150, 19},
                                         OpenCase{"width_zero_takes_the_element", 3, 0, 0, false, 60, 120, 43},
                                         OpenCase{"reference_rows_instead", 8, 0, 150, true, 80, 150, 43}),
                         [](const testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.id); });

// PreparePopup opens and closes in turn. Each close folds the list to zero height, and a reopen of
// the same element's list slides back to 60.
TEST(VoPanelComboOpen, SecondToggleClosesAndAThirdOpensAgain) {
  FormRig rig;
  VoPanelComboBoxElement* e = rig.form.CreateVoPanelComboBoxElement(kEmpty, 20, 30, 120, 24);
  FillRows(e->GetStringList(), 3);
  rig.Show();
  rig.Ready(e, 11);
  HWND lw = rig.List()->GetHWND();
  e->PreparePopup();
  SlideOpen(lw);
  EXPECT_EQ(WindowHeight(lw), 60);
  e->PreparePopup();
  EXPECT_EQ(e->isSelect(), 0);
  EXPECT_EQ(WindowHeight(lw), 0);
  // Opening its own list again, the element keeps its open state.
  e->PreparePopup();
  EXPECT_EQ(e->isSelect(), 1);
  SlideOpen(lw);
  EXPECT_EQ(WindowHeight(lw), 60);
  e->PreparePopup();
  EXPECT_EQ(e->isSelect(), 0);
  EXPECT_EQ(WindowHeight(lw), 0);
}

// The element comes from a bare element list, so no shared list is bound to it. Enter and
// PreparePopup still flip the open flag, and RenewPopup and the row height setter must simply
// return.
TEST(VoPanelComboOpen, WithoutABoundListTheFlagsStillChange) {
  VoPanelElementList list;
  VoPanelComboBoxElement* e = list.CreateVoPanelComboBoxElement(kAbc, 0, 0, 80, 20);
  VoPanelEditComboElement* edit = list.CreateVoPanelEditComboElement(kAbc, 0, 0, 80, 20);
  e->isFocus(1);  // Enter opens the list of the focused element only
  EXPECT_EQ(e->OnKeyDown(nullptr, VK_RETURN, 0), 1);
  EXPECT_EQ(e->isSelect(), 1);
  e->PreparePopup();
  EXPECT_EQ(e->isSelect(), 0);
  e->isFocus(0);
  edit->isFocus(1);  // Enter opens the list of the focused element only
  EXPECT_EQ(edit->OnKeyDown(nullptr, VK_RETURN, 0), 1);
  EXPECT_EQ(edit->isSelect(), 1);
  // Other keys are left to the area.
  EXPECT_EQ(e->OnKeyDown(nullptr, VK_DOWN, 0), 1);
  e->RenewPopup();
  e->SetComboPopRowHeight(30);
  EXPECT_EQ(e->GetComboPopRowHeight(), 30);
}

// A disabled element leaves press, release and Enter to the host.
TEST(VoPanelComboOpen, DisabledElementsReturnZero) {
  // Every disabled kind returns 0 for press, release and Enter, and stays closed. Disabled colours
  // and the rest of the disabled look are covered by the drawing cases.
  VoPanelElementList list;
  VoPanelComboBoxElement* e = list.CreateVoPanelComboBoxElement(kAbc, 0, 0, 80, 20);
  VoPanelEditComboElement* edit = list.CreateVoPanelEditComboElement(kAbc, 0, 0, 80, 20);
  for (VoPanelControlElement* x : {(VoPanelControlElement*)e, (VoPanelControlElement*)edit}) {
    x->isEnable(0);
    EXPECT_EQ(x->OnLButtonDown(nullptr, 0, 0), 0);
    EXPECT_EQ(x->OnLButtonUp(nullptr, 0, 0), 0);
    EXPECT_EQ(x->OnKeyDown(nullptr, VK_RETURN, 0), 0);
    EXPECT_EQ(x->isSelect(), 0);
  }
}

// ---- choosing ----

struct ChoiceCase {
  // Each case opens the list with Enter, moves it with Down keys and releases over the row
  // reached.
  const char* id;
  const char* caption;  // before the choice
  int downs;            // Down keys on the list before the click
  const char* chosen;
  int changes;  // 32916 to the listener
};
inline void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.id; }

class VoPanelComboChoice : public testing::TestWithParam<ChoiceCase> {};

// The chosen row becomes the caption and closes the list. A value change is reported only when
// that row differs from the caption held before.
TEST_P(VoPanelComboChoice, AChosenRowBecomesTheCaption) {
  const ChoiceCase& c = GetParam();
  FormRig rig;
  // The caption is copied into a std::string so that &caption[0] gives the factory a writable char
  // pointer for the case's text.
  std::string caption = c.caption;
  VoPanelComboBoxElement* e = rig.form.CreateVoPanelComboBoxElement(&caption[0], 20, 30, 120, 24);
  FillRows(e->GetStringList(), 5);
  rig.Show();
  rig.Ready(e, 11);
  HWND lw = rig.List()->GetHWND();
  e->isFocus(1);  // Enter opens the list of the focused element only
  e->OnKeyDown(rig.area, VK_RETURN, 0);
  SlideOpen(lw);
  // Each Down moves the list's current row by one.
  for (int i = 0; i < c.downs; ++i) SendMessageA(lw, WM_KEYDOWN, VK_DOWN, 0);
  rig.form.commands.clear();
  // The release is placed in the row reached: with rows 20 high, downs = 2 gives y 50, which lies
  // inside the third row, 40 to 60.
  SendMessageA(lw, WM_LBUTTONUP, 0, MAKELPARAM(10, 10 + 20 * c.downs));
  EXPECT_STREQ(e->GetCaption(), c.chosen);
  EXPECT_EQ(WindowHeight(lw), 0) << "closed after the choice";
  // The element keeps the list's current row after the list closes.
  EXPECT_EQ(e->GetMovingRow(), c.downs) << "the list's rows are kept";
  EXPECT_GE(rig.form.Count(vo_cmd::kElementRedraw, e), 1);
  EXPECT_EQ(CountCommand(rig.parent, vo_cmd::kValueChanged, e), c.changes);
  // A release that does not come from the list chooses nothing.
  e->OnLButtonUp(rig.area, 0, 0);
  EXPECT_STREQ(e->GetCaption(), c.chosen);
}

// "same_as_before_not_reported" starts on row1 and chooses row1, so the caption is unchanged and
// no change is sent.
INSTANTIATE_TEST_SUITE_P(Cases, VoPanelComboChoice,
                         testing::Values(ChoiceCase{"first_row", "", 0, "row0", 1},
                                         ChoiceCase{"third_row", "row0", 2, "row2", 1},
                                         ChoiceCase{"same_as_before_not_reported", "row1", 1, "row1", 0}),
                         [](const testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.id); });

// Four rows open 80 high. The release at (0, 0) lies in row 0, yet row1 is taken: the choice
// follows the row moved to by the key, not the click's position.
TEST(VoPanelComboChoice, EditComboTakesTheChoiceToo) {
  FormRig rig;
  VoPanelEditComboElement* e = rig.form.CreateVoPanelEditComboElement(kEmpty, 20, 30, 120, 24);
  FillRows(e->GetStringList(), 4);
  rig.Show();
  rig.Ready(e, 12);
  HWND lw = rig.List()->GetHWND();
  e->isFocus(1);  // Enter opens the list of the focused element only
  EXPECT_EQ(e->OnKeyDown(rig.area, VK_RETURN, 0), 1);
  EXPECT_EQ(rig.List()->GetListenerElm(), e);
  SlideOpen(lw);
  EXPECT_EQ(WindowHeight(lw), 80);
  SendMessageA(lw, WM_KEYDOWN, VK_DOWN, 0);
  SendMessageA(lw, WM_LBUTTONUP, 0, 0);
  EXPECT_STREQ(e->GetCaption(), "row1");
  EXPECT_EQ(WindowHeight(lw), 0);
  EXPECT_EQ(CountCommand(rig.parent, vo_cmd::kValueChanged, e), 1);
}

// The placeholders are released and the list reinitialised, then three unticked rows are added.
TEST(VoPanelComboChoice, CheckComboTicksRowsAndStaysOpen) {
  FormRig rig;
  VoPanelComboBoxElement* e = rig.form.CreateVoPanelComboCheckBoxElement(kEmpty, 20, 30, 120, 24);
  e->GetStringList()->Release();
  e->GetStringList()->initialize();
  for (const char* t : {"a", "b", "c"}) e->GetStringList()->CreateCheckElm(const_cast<char*>(t), 0);
  rig.Show();
  rig.Ready(e, 13);
  VoComboCheckPopup* check = rig.form.GetCanpusPanelArea()->GetComboCheckPop();
  HWND lw = check->GetHWND();
  e->isFocus(1);  // Enter opens the list of the focused element only
  e->OnKeyDown(rig.area, VK_RETURN, 0);
  EXPECT_EQ(check->GetListenerElm(), e);
  SlideOpen(lw);
  // A release ticks the current row and leaves the list open. Ticking a, moving two rows down and
  // ticking c gives "a,c", the ticked rows joined by commas in list order.
  SendMessageA(lw, WM_LBUTTONUP, 0, 0);
  SendMessageA(lw, WM_KEYDOWN, VK_DOWN, 0);
  SendMessageA(lw, WM_KEYDOWN, VK_DOWN, 0);
  SendMessageA(lw, WM_LBUTTONUP, 0, 0);
  EXPECT_STREQ(e->GetCaption(), "a,c");
  // Three rows keep the list 60 high while it stays open after the ticks.
  EXPECT_EQ(WindowHeight(lw), 60);
  // The list's loss of the focus closes it.
  SendMessageA(lw, WM_KILLFOCUS, 0, 0);
  EXPECT_EQ(e->isSelect(), 0);
  EXPECT_EQ(WindowHeight(lw), 0);
}

// ---- two elements, one list ----

TEST(VoPanelComboShared, ASecondElementTakesTheListOver) {
  // Two elements share the area's one drop-down list; opening it for the second one takes it away
  // from the first.
  FormRig rig;
  VoPanelComboBoxElement* a = rig.form.CreateVoPanelComboBoxElement(kEmpty, 20, 30, 120, 24);
  VoPanelEditComboElement* b = rig.form.CreateVoPanelEditComboElement(kEmpty, 20, 90, 140, 24);
  FillRows(a->GetStringList(), 3);
  FillRows(b->GetStringList(), 2);
  rig.Show();
  rig.Ready(a, 21);
  rig.Ready(b, 22);
  VoComboPopup* list = rig.List();
  HWND lw = list->GetHWND();
  // On a combo, taking the focus also opens its list, so both flags are 1.
  a->OnSetFocus(rig.area, 0, 0);
  EXPECT_EQ(a->isFocus(), 1);
  EXPECT_EQ(a->isSelect(), 1);
  SlideOpen(lw);
  EXPECT_EQ(WindowHeight(lw), 60);
  rig.form.commands.clear();

  b->isFocus(1);  // Enter opens the list of the focused element only
  // b takes the list: a loses its open and focus states and is asked to redraw, and the list now
  // shows b's rows.
  b->OnKeyDown(rig.area, VK_RETURN, 0);
  EXPECT_EQ(a->isSelect(), 0) << "the first element let go";
  EXPECT_EQ(a->isFocus(), 0);
  EXPECT_GE(rig.form.Count(vo_cmd::kElementRedraw, a), 1);
  EXPECT_EQ(b->isSelect(), 1);
  EXPECT_EQ(list->GetListenerElm(), b);
  EXPECT_EQ(list->GetStringList(), b->GetStringList());
  EXPECT_TRUE(IsWindowVisible(lw));
  SlideOpen(lw);
  RECT r = WindowRect(lw);
  // b sits at content (20, 90) and is drawn one pixel up and left, so its bottom edge is 89 + 24 =
  // 113. Its two rows open 40 high.
  POINT under = ScreenOf(rig.area, 19, 113);
  EXPECT_EQ(r.left, under.x);
  EXPECT_EQ(r.top, under.y);
  EXPECT_EQ(r.bottom - r.top, 40);
  SendMessageA(lw, WM_LBUTTONUP, 0, 0);
  EXPECT_STREQ(b->GetCaption(), "row0");
  EXPECT_STREQ(a->GetCaption(), "") << "the choice reached only the element holding the list";

  // An element that does not hold the list does not close it when it loses its focus.
  b->VoPanelControlElement::isFocus(1);  // Enter opens the list of the focused element only
  b->OnKeyDown(rig.area, VK_RETURN, 0);
  SlideOpen(lw);
  // a no longer holds the list, so its focus loss leaves b's open list as it is.
  a->isFocus(0);
  EXPECT_EQ(WindowHeight(lw), 40);
  EXPECT_TRUE(IsWindowVisible(lw));
}

// Losing the focus hides and folds the list. The element keeps the current row 2, while RenewPopup
// sets the list's current and start rows back to 0.
TEST(VoPanelComboShared, LosingTheFocusHidesItsListAndKeepsItsRows) {
  FormRig rig;
  VoPanelComboBoxElement* e = rig.form.CreateVoPanelComboBoxElement(kEmpty, 20, 30, 120, 24);
  FillRows(e->GetStringList(), 8);
  rig.Show();
  rig.Ready(e, 11);
  HWND lw = rig.List()->GetHWND();
  e->isFocus(1);  // Enter opens the list of the focused element only
  e->OnKeyDown(rig.area, VK_RETURN, 0);
  SlideOpen(lw);
  SendMessageA(lw, WM_KEYDOWN, VK_DOWN, 0);
  SendMessageA(lw, WM_KEYDOWN, VK_DOWN, 0);
  e->isFocus(0);
  EXPECT_FALSE(IsWindowVisible(lw));
  EXPECT_EQ(WindowHeight(lw), 0);
  EXPECT_EQ(e->GetMovingRow(), 2);
  e->RenewPopup();
  EXPECT_EQ(rig.List()->GetMovingRow(), 0);
  EXPECT_EQ(rig.List()->GetStartRow(), 0);
}

// ---- the font combo ----

TEST(VoPanelFontCombo, OffersTheInstalledFontsAndTakesAFace) {
  // The placeholders are cleared and the installed font faces are loaded in their place. The test
  // requires one particular face to be present on the machine.
  FormRig rig;
  VoPanelFontComboBoxElement* e = rig.form.CreateVoPanelFontComboBoxElement(kEmpty, 20, 30, 200, 24);
  e->GetStringList()->Release();
  e->GetStringList()->initialize();
  GetFontIchiran(e->GetStringList());
  std::vector<std::string> faces = Texts(e->GetStringList());
  ASSERT_FALSE(faces.empty());
  EXPECT_NE(std::find(faces.begin(), faces.end(), "IPAゴシック"), faces.end());
  rig.Show();
  rig.Ready(e, 14);
  VoComboPopup* list = rig.List();
  HWND lw = list->GetHWND();
  e->isFocus(1);  // Enter opens the list of the focused element only
  e->OnKeyDown(rig.area, VK_RETURN, 0);
  EXPECT_EQ(list->GetStringList(), e->GetStringList());
  SlideOpen(lw);
  // The faces use the same row rule as the other lists: 20 pixels each, with 100 at most.
  EXPECT_EQ(WindowHeight(lw), faces.size() >= 5 ? 100 : 20 * (int)faces.size());
  // The rows are drawn: the first row's band is not all background.
  PixelImage rows = ReadBitmap(list->GetMemHBIT());
  ASSERT_EQ(rows.width(), 150);
  RECT firstRow = {3, 1, 140, 19};
  EXPECT_LT(rows.Count(RGB(255, 255, 255), firstRow) + rows.Count(RGB(244, 244, 244), firstRow), 137 * 18);
  // A release with no moves takes row 0. The face becomes the caption, and the list also records
  // the row as its selected font element.
  SendMessageA(lw, WM_LBUTTONUP, 0, 0);
  EXPECT_EQ(std::string(e->GetCaption()), faces[0]);
  ASSERT_NE(list->GetSelFontElm(), nullptr);
  EXPECT_EQ(std::string(list->GetSelFontElm()->GetStr()), faces[0]);
}

// ---- the folder list ----

struct FolderCase {
  // Each case names the folders and files to create, a tail for the path and the sorted names
  // expected back.
  const char* id;
  std::vector<std::string> folders;
  std::vector<std::string> files;
  std::string suffix;  // appended to the temporary folder's path
  std::vector<std::string> expected;
};
inline void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.id; }

class VoPanelComboFolder : public testing::TestWithParam<FolderCase> {};

// Repeats the two characters "\\." until the string reaches 300 characters, which takes 150 steps.
// Each step names the folder itself.
std::string LongSelfPath() {
  std::string s;
  while (s.size() < 300) s += "\\.";
  return s;
}

// Builds a temporary folder, points the element at it and reads the rows back. The names are
// sorted before the comparison, so the order in which the folder is listed does not matter.
TEST_P(VoPanelComboFolder, ListsFilesAndFoldersButTheDotEntries) {
  const FolderCase& c = GetParam();
  ScopedTempDir dir("combofolder");
  ASSERT_FALSE(dir.path().empty());
  for (const std::string& f : c.folders) ASSERT_TRUE(CreateDirectoryA(dir.File(f.c_str()).c_str(), nullptr));
  // The ofstream is a temporary, so the file is written with one byte and closed before the next
  // line runs.
  for (const std::string& f : c.files) std::ofstream(dir.File(f.c_str())) << "x";
  VoPanelElementList list;
  VoPanelComboBoxElement* e = list.CreateVoPanelComboBoxElement(kAbc, 0, 0, 80, 20);
  std::string path = dir.path() + c.suffix;
  e->SetComboxFolderList(const_cast<char*>(path.c_str()));
  // The expected names never include "." or "..", so the entries that name the folder itself and
  // its parent must be skipped.
  std::vector<std::string> got = Texts(e->GetStringList());
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VoPanelComboFolder,
    testing::Values(FolderCase{"files_and_folders", {"alpha", "beta"}, {"c.txt"}, "", {"alpha", "beta", "c.txt"}},
                    FolderCase{"empty_folder", {}, {}, "", {}},
                    FolderCase{"missing_path", {}, {}, "\\nothing_here", {}},
                    // "\\." steps that name the folder itself, past the pattern's 260 bytes.
                    FolderCase{"path_beyond_pattern_refused", {"alpha"}, {}, LongSelfPath(), {}}),
    [](const testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.id); });

// ---- drawing ----

namespace {
// Colour sets whose every state has its own colour: channel value 10 x the state's number
// (normal 1, over 2, select 3, pressed 4, disabled 5, focus 6, selection 7).
void Paint(Colorable* c, COLORREF (*shade)(int)) {
  c->SetDefCr(shade(1));
  c->SetOverCr(shade(2));
  c->SetSelectCr(shade(3));
  c->SetOnLbtDownCr(shade(4));
  c->SetEnableCr(shade(5));
  c->SetFocusCr(shade(6));
  c->SetSelectionCr(shade(7));
}
// Each part of the element gets its own channel: frame red, fill green, arrow pen blue and arrow
// fill yellow. A pixel therefore tells both the part and the state; for example, RGB(0, 60, 0) is
// the fill in focus.
COLORREF FrameShade(int s) { return RGB(10 * s, 0, 0); }
COLORREF FillShade(int s) { return RGB(0, 10 * s, 0); }
COLORREF ArrowPenShade(int s) { return RGB(0, 0, 10 * s); }
COLORREF ArrowFillShade(int s) { return RGB(10 * s, 10 * s, 0); }

// The fields follow the order of the StateCase braces below: over, held, enabled, focus,
// selection.
struct StateFlags {
  int over, held, enabled, focus, selection;
};

// Hands the element both draw offsets by address, paints all four colour sets, then sets the state
// flags. Every caller keeps the int alive until Draw has returned.
template <typename E>
void Prepare(E* e, const StateFlags& f, int* one) {
  e->SetDrawLeft(one);
  e->SetDrawTop(one);
  Paint(e->GetPenC(), FrameShade);
  Paint(e->GetBackGroundC(), FillShade);
  Paint(e->GetPolpenC(), ArrowPenShade);
  Paint(e->GetPolbuckC(), ArrowFillShade);
  e->isMouseOver(f.over);
  e->isOnLbtDown(f.held);
  e->isEnable(f.enabled);
  e->isFocus(f.focus);
  e->isSelection(f.selection);
}

// The element at content (10, 5), 100 x 24, offsets 1: drawn at (9, 4) to (109, 28); the arrow
// of a box without indent has its top edge on y = 14 and its inside at (102, 15).
template <typename E>
PixelImage DrawnBox(const StateFlags& f, void (*setUp)(E*) = nullptr) {
  // CreateElementOf makes any of the three kinds with the same arguments, so one helper draws them
  // all.
  VoPanelElementList list;
  E* e = list.CreateElementOf<E>(kEmpty, 10, 5, 100, 24);
  int one = 1;
  Prepare(e, f, &one);
  if (setUp) setUp(e);
  // A 130 x 40 white bitmap covers the box, which ends at (109, 28), with a margin left around it.
  DibDC dc(130, 40, RGB(255, 255, 255));
  e->Draw(dc.dc());
  return dc.Image();
}
}  // namespace

struct StateCase {
  const char* id;
  StateFlags flags;
  int box;    // state number of frame and fill
  int arrow;  // state number of the arrow
};
inline void PrintTo(const StateCase& c, std::ostream* os) { *os << c.id; }

class VoPanelComboDraw : public testing::TestWithParam<StateCase> {};

// Each kind is drawn in turn and the same six pixels are checked, so all three share one state
// order for the box and the arrow.
TEST_P(VoPanelComboDraw, BoxAndArrowTakeTheStatesColours) {
  const StateCase& c = GetParam();
  for (int kind = 0; kind < 3; ++kind) {
    SCOPED_TRACE(kind == 0 ? "combo" : kind == 1 ? "font combo" : "edit combo");
    PixelImage img = kind == 0   ? DrawnBox<VoPanelComboBoxElement>(c.flags)
                     : kind == 1 ? DrawnBox<VoPanelFontComboBoxElement>(c.flags)
                                 : DrawnBox<VoPanelEditComboElement>(c.flags);
    // (9, 16) is on the left frame column, (108, 4) on the top frame row, and (30, 16) inside the
    // fill.
    EXPECT_TRUE(SameColour(FrameShade(c.box), img.At(9, 16)));
    EXPECT_TRUE(SameColour(FrameShade(c.box), img.At(108, 4)));
    EXPECT_TRUE(SameColour(FillShade(c.box), img.At(30, 16)));
    // (102, 14) is the arrow's top edge in its pen colour, and (102, 15) is just inside it in the
    // arrow's fill.
    EXPECT_TRUE(SameColour(ArrowPenShade(c.arrow), img.At(102, 14)));
    EXPECT_TRUE(SameColour(ArrowFillShade(c.arrow), img.At(102, 15)));
    EXPECT_TRUE(SameColour(FillShade(c.box), img.At(102, 19))) << "nothing below the arrow";
  }
}

// The cases set the precedence: disabled over everything, held over focus and over, and selection
// over focus for the box only, while the arrow then stays normal.
INSTANTIATE_TEST_SUITE_P(Cases, VoPanelComboDraw,
                         testing::Values(StateCase{"normal", {0, 0, 1, 0, 0}, 1, 1},
                                         StateCase{"over", {1, 0, 1, 0, 0}, 2, 2},
                                         StateCase{"held_shows_select", {1, 1, 1, 0, 0}, 3, 3},
                                         StateCase{"disabled_wins", {1, 1, 0, 1, 1}, 5, 5},
                                         StateCase{"focus", {1, 0, 1, 1, 0}, 6, 6},
                                         StateCase{"selection_keeps_a_normal_arrow", {1, 0, 1, 1, 1}, 7, 1}),
                         [](const testing::TestParamInfo<StateCase>& info) { return std::string(info.param.id); });

// With a left indent of 6, the combo box's arrow moves in to x 102 - 6 = 96, and the pixel at 102
// is plain fill. The font combo's arrow stays at 102.
TEST(VoPanelComboDraw, TheFontCombosArrowStaysAtTheEdgeWhateverTheIndent) {
  StateFlags normal = {0, 0, 1, 0, 0};
  PixelImage combo =
      DrawnBox<VoPanelComboBoxElement>(normal, [](VoPanelComboBoxElement* e) { e->GetFontable()->SetLeftIndent(6); });
  PixelImage font = DrawnBox<VoPanelFontComboBoxElement>(
      normal, [](VoPanelFontComboBoxElement* e) { e->GetFontable()->SetLeftIndent(6); });
  EXPECT_TRUE(SameColour(ArrowFillShade(1), font.At(102, 15)));
  EXPECT_TRUE(SameColour(ArrowFillShade(1), combo.At(96, 15))) << "the combo box's arrow moves in by the indent";
  EXPECT_TRUE(SameColour(FillShade(1), combo.At(102, 15)));
}

struct PenCase {
  const char* id;
  bool ownRow;  // the chosen pen row is one the element offers
  bool line;
};
inline void PrintTo(const PenCase& c, std::ostream* os) { *os << c.id; }

class VoPanelFontComboPen : public testing::TestWithParam<PenCase> {};

// A font combo whose list has a selected pen row draws that row's line in place of its caption,
// but only when the row belongs to the element's own rows.
TEST_P(VoPanelFontComboPen, AChosenPenRowIsDrawnAsItsLine) {
  const PenCase& c = GetParam();
  // A caption of wide letters leaves plenty of dark text pixels, so its presence or absence is
  // easy to count.
  char caption[] = "WWWWWWWW";
  // A standalone list of zero size is bound with SetPopUp, and is used only to hold the selected
  // pen row.
  VoComboPopup list(kEmpty, 0, 0, 0, 0);
  VoStringList elsewhere;
  VoPanelElementList elements;
  VoPanelFontComboBoxElement* e = elements.CreateVoPanelFontComboBoxElement(caption, 10, 5, 100, 24);
  int one = 1;
  e->SetDrawLeft(&one);
  e->SetDrawTop(&one);
  e->SetPopUp(&list);
  e->GetFontable()->GetFontC()->SetDefCr(RGB(0, 0, 0));
  VoStringList* rows = c.ownRow ? e->GetStringList() : &elsewhere;
  // The pen row is red and 2 wide, and is created either in the element's own rows or in a
  // separate list.
  list.SetSelPenElm(rows->CreatePenStringElm(const_cast<char*>("solid"), PS_SOLID, 2, RGB(200, 0, 0)));
  DibDC dc(130, 40, RGB(255, 255, 255));
  e->Draw(dc.dc());
  PixelImage img = dc.Image();
  // The line runs from the text's left + 5 (x 14) to 15 short of the right edge (x 94), around
  // one below the middle (y 17).
  RECT lineBand = {14, 15, 94, 20};
  RECT leftOfLine = {10, 5, 14, 28};
  RECT rightOfLine = {94, 5, 108, 28};
  RECT textBand = {10, 5, 95, 28};
  if (c.line) {
    // The band from x 14 to 94 is 80 pixels long, so a drawn line gives at least 80 red pixels in
    // it.
    EXPECT_GE(img.Count(RGB(200, 0, 0), lineBand), 80);
    EXPECT_TRUE(SameColour(RGB(200, 0, 0), img.At(50, 17)));
    EXPECT_EQ(img.Count(RGB(200, 0, 0), leftOfLine), 0);
    EXPECT_EQ(img.Count(RGB(200, 0, 0), rightOfLine), 0);
    EXPECT_EQ(img.Count(RGB(0, 0, 0), textBand, 60), 0) << "no caption beside the line";
  } else {
    EXPECT_EQ(img.Count(RGB(200, 0, 0), textBand), 0);
    EXPECT_GT(img.Count(RGB(0, 0, 0), textBand, 60), 0) << "the caption instead";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, VoPanelFontComboPen,
                         testing::Values(PenCase{"own_row_drawn", true, true},
                                         PenCase{"another_lists_row_ignored", false, false}),
                         [](const testing::TestParamInfo<PenCase>& info) { return std::string(info.param.id); });

// The editable combo's background routine: the base's box, then its arrow by the arrow's own
// state order.
class VoPanelEditComboBack : public testing::TestWithParam<StateCase> {};

// Draws only the background routine into a memory DC that has been set on the element, then checks
// just the arrow's two pixels.
TEST_P(VoPanelEditComboBack, BackgroundThenArrow) {
  const StateCase& c = GetParam();
  VoPanelElementList list;
  VoPanelEditComboElement* e = list.CreateVoPanelEditComboElement(kEmpty, 10, 5, 100, 24);
  int one = 1;
  Prepare(e, c.flags, &one);
  DibDC dc(130, 40, RGB(255, 255, 255));
  e->SetMemHDC(dc.dc());
  e->DrawElementBack();
  PixelImage img = dc.Image();
  EXPECT_TRUE(SameColour(ArrowPenShade(c.arrow), img.At(102, 14)));
  EXPECT_TRUE(SameColour(ArrowFillShade(c.arrow), img.At(102, 15)));
}

// Unlike the box cases, "held_shows_select" here also has focus and selection set and still gives
// state 3. Selection with focus leaves the arrow at its normal colour.
INSTANTIATE_TEST_SUITE_P(Cases, VoPanelEditComboBack,
                         testing::Values(StateCase{"normal", {0, 0, 1, 0, 0}, 1, 1},
                                         StateCase{"over", {1, 0, 1, 0, 0}, 2, 2},
                                         StateCase{"held_shows_select", {1, 1, 1, 1, 1}, 3, 3},
                                         StateCase{"disabled_wins", {1, 1, 0, 1, 1}, 5, 5},
                                         StateCase{"selection_before_focus_is_normal", {1, 0, 1, 1, 1}, 7, 1},
                                         StateCase{"focus", {1, 0, 1, 1, 0}, 6, 6}),
                         [](const testing::TestParamInfo<StateCase>& info) { return std::string(info.param.id); });

}  // namespace VoPanelComboBoxElements_test
