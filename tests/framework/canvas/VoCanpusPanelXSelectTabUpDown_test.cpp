// The form's factories of the select button, sheet tab and up-down elements, used by a derived
// form shown on a real window: each element lands in the element list and in the area's mouse
// list, reads the form's scroll offsets, asks for no shared window of the area, and writes its
// kind's name when shown.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace VoCanpusPanelXSelectTabUpDown_test {

namespace {
// Kept as writable arrays so they can be passed where the factories take a char*; this one is the
// form's caption and the caption of the element made first.
char kEmpty[] = "";
// The caption given to every factory and checked back as both caption and initial caption; its 6
// bytes also set the sheet tab's width.
char kName[] = "Sheet1";

// Stands for a program's form: a 300 x 200 form at 0,0 with an empty caption and a null last
// argument.
class ProgramForm : public VoCanpusPanelX {
 public:
  ProgramForm() : VoCanpusPanelX(kEmpty, 0, 0, 300, 200, nullptr) {}
};

// Counts every window below the parent, since EnumChildWindows also walks the children's
// descendants; the callback adds one through the int passed in lParam and returns TRUE to go on.
int ChildCount(HWND parent) {
  int n = 0;
  EnumChildWindows(
      parent,
      [](HWND, LPARAM lParam) -> BOOL {
        ++*(int*)lParam;
        return TRUE;
      },
      (LPARAM)&n);
  return n;
}
}  // namespace

using Factory = VoPanelControlElement* (*)(VoCanpusPanelX&);

// One element kind: id names the generated test, make calls the form's factory, className is what
// the element writes at Show, and width is what the factory leaves.
struct FactoryCase {
  const char* id;
  Factory make;
  const char* className;
  int width;  // after the factory
};
// Lets gtest print a case by its id instead of by its bytes.
inline void PrintTo(const FactoryCase& c, std::ostream* os) { *os << c.id; }

class VoCanpusPanelXSelectTabUpDownFactories : public testing::TestWithParam<FactoryCase> {};

TEST_P(VoCanpusPanelXSelectTabUpDownFactories, RegisterForTheMouseOnlyAndFollowTheOffsets) {
  const FactoryCase& c = GetParam();
  RecordingWindow parent(40, 40, 400, 300);
  ProgramForm form;
  // Made first, so the factory's element lands second: index 1 and 2 in the area's mouse list,
  // count 2 in the element list.
  VoPanelControlElement* first = form.CreateVoPanelLbtButtonElement(kEmpty, 0, 0, 5, 5);
  VoPanelControlElement* e = c.make(form);
  form.Show(parent.hwnd(), 7);
  VoCanpusPanelXArea* area = form.GetCanpusPanelArea();
  ASSERT_NE(area->GetHWND(), nullptr);
  // A child window would mean the element asked the area for one of its shared windows; these
  // kinds draw straight on the area.
  EXPECT_EQ(ChildCount(area->GetHWND()), 0) << "no shared window";
  EXPECT_EQ(form.GetPanelElmList()->GetCount(), 2);
  EXPECT_EQ(form.GetPanelElmList()->GetLastElement(), e);
  // Mouse-list indices start at 1; an element not in the list reads 0.
  EXPECT_EQ(area->GetMouseCheckList()->GetControlWrapElementIndex(first), 1);
  EXPECT_EQ(area->GetMouseCheckList()->GetControlWrapElementIndex(e), 2);
  EXPECT_EQ(area->GetFocusElmList()->GetCount(), 0);
  EXPECT_STREQ(e->GetCaption(), "Sheet1");
  EXPECT_STREQ(e->GetInitCaption(), "Sheet1");
  EXPECT_EQ(e->IsUpdate(), 0);
  EXPECT_EQ(e->GetLeft(), 10);
  EXPECT_EQ(e->GetTop(), 20);
  EXPECT_EQ(e->GetWidth(), c.width);
  EXPECT_EQ(e->GetHeight(), 18);
  // 1 is the form's starting offset, read through the element's pointer into the form.
  EXPECT_EQ(e->GetDrawLeft(), 1);
  form.SetDrawLeft(6);
  form.SetDrawTop(9);
  // The element was not told of the new offsets; it follows them only because it reads the form's
  // values.
  EXPECT_EQ(e->GetDrawLeft(), 6);
  EXPECT_EQ(e->GetDrawTop(), 9);
  // Empty until Show writes the kind's name.
  EXPECT_STREQ(e->GetMyClassName(), "");
  e->Show(area->GetHWND(), 12);
  EXPECT_STREQ(e->GetMyClassName(), c.className);
  // Shown on the area, the element takes the area's window as its own rather than making one, and
  // the id passed to Show is kept in the low word of its menu handle.
  EXPECT_EQ(e->GetHWND(), area->GetHWND());
  EXPECT_EQ(LOWORD((UINT_PTR)e->GetHMenu()), 12);
  DestroyWindow(form.GetHWND());
}

INSTANTIATE_TEST_SUITE_P(Cases, VoCanpusPanelXSelectTabUpDownFactories,
                         testing::Values(FactoryCase{"select_button",
                                                     [](VoCanpusPanelX& f) -> VoPanelControlElement* {
                                                       return f.CreateVoPanelSelectButtonElement(kName, 10, 20, 30, 18);
                                                     },
                                                     "VoPanelSelectButtonElement", 30},
                                         // A tab's width follows its caption: "Sheet1" is 6 bytes, 7 * 6 + 40.
                                         FactoryCase{"sheet_tab",
                                                     [](VoCanpusPanelX& f) -> VoPanelControlElement* {
                                                       // The width 30 passed here is replaced by the
                                                       // caption-based width, 82, unlike the other two
                                                       // kinds.
                                                       return f.CreateVoPanelTabBElement(kName, 10, 20, 30, 18);
                                                     },
                                                     "VoPanelTabBElement", 82},
                                         FactoryCase{"up_down",
                                                     [](VoCanpusPanelX& f) -> VoPanelControlElement* {
                                                       return f.CreateVoPanelUpDownBtElement(kName, 10, 20, 30, 18);
                                                     },
                                                     "VoPanelUpDownBtElement", 30}),
                         [](const testing::TestParamInfo<FactoryCase>& info) { return std::string(info.param.id); });

// Made by a bare list, the elements belong to no form, so their offset reads give 0 instead of the
// form's 1.
TEST(VoCanpusPanelXSelectTabUpDownFactories, TheListsOwnFactoriesLeaveTheOffsetsUnset) {
  VoPanelElementList list;
  VoPanelUpDownBtElement* spin = list.CreateVoPanelUpDownBtElement(kName, 3, 4, 25, 13);
  VoPanelSelectButtonElement* select = list.CreateVoPanelSelectButtonElement(kName, 3, 4, 25, 13);
  VoPanelTabBElement* tab = list.CreateVoPanelTabBElement(kName, 3, 4, 25, 13);
  EXPECT_EQ(list.GetCount(), 3);
  EXPECT_EQ(spin->GetDrawLeft(), 0);
  EXPECT_EQ(select->GetDrawTop(), 0);
  EXPECT_EQ(tab->GetWidth(), 82);
  EXPECT_EQ(spin->GetPoint(), 32910);
  // A fresh select button holds a 150 x 100 popup size but no popup until one is bound to it.
  EXPECT_EQ(select->GetComboPopWidth(), 150);
  EXPECT_EQ(select->GetComboPopHeight(), 100);
  EXPECT_EQ(select->GetPopUp(), nullptr);
}

}  // namespace VoCanpusPanelXSelectTabUpDown_test
