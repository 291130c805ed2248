// Styling of date, multi-line edit and edit elements: each function's table of what it writes
// from the theme, checked after one call and again after a second call, plus the untouched
// values that show a function writes only its own rows.
#include "base/VoCompat.h"
#include "app/VoApliElement.h"
#include "app/VoControlStyling.h"
#include "canvas/VoPanelCarenderElement.h"
#include "canvas/VoPanelEditElement.h"
#include "canvas/VoPanelMultiLineEditElement.h"
#include "window/VoPanelElementList.h"
#include "ThemedApli.h"
#include <gtest/gtest.h>
#include <functional>
#include <ostream>
#include <string>

namespace VoControlStylingDateEdit_test {

namespace {
const COLORREF kTheme1 = RGB(10, 20, 30);
const COLORREF kTheme2 = RGB(40, 50, 60);
const COLORREF kWhite = RGB(250, 251, 252);
const COLORREF kGrey2 = 0xE0E0E0;

// One row: what a styling function leaves in one field of a fresh element.
template <typename T>
struct Row {
  const char* id;
  std::function<unsigned(T*)> read;
  unsigned expect;
};
template <typename T>
void PrintTo(const Row<T>& r, std::ostream* os) {
  *os << r.id;
}

// The application object with known theme and white colours.
class StyledApli : public ThemedApli {
 public:
  StyledApli() : ThemedApli(kTheme1, kTheme2) { apli.SetWhiteCr(kWhite); }
};

// Styles a fresh element once, checks the row, styles it again and checks the row again.
template <typename T>
void CheckRow(const Row<T>& row, void (*style)(VoApliElement*, T*)) {
  // Each call gets its own application object and element list, so no row sees state left by
  // another; the edit test calls CheckRow three times per row and each call starts from a fresh
  // element.
  StyledApli styled;
  VoPanelElementList list;
  // The empty caption goes through const_cast because the create call takes a non-const char
  // pointer; the element belongs to the list, which releases it when the function returns.
  T* e = list.CreateElementOf<T>(const_cast<char*>(""), 0, 0, 140, 24);
  style(&styled.apli, e);
  // The first check shows the function writes the field at all.
  EXPECT_EQ(row.read(e), row.expect) << "after one call";
  // The second call shows that restyling sets a value rather than building on the old one: an
  // indent of 5 that was added to instead of set would read 10 here and fail.
  style(&styled.apli, e);
  EXPECT_EQ(row.read(e), row.expect) << "after a second call";
}

// Turns the row id into the std::string that a gtest name generator must return; ids use only
// letters, digits and underscores, which gtest requires of test names.
std::string Name(const char* id) { return id; }
}  // namespace

// ---- InitCarenderElm ----

using DateRow = Row<VoPanelCarenderElement>;
// Each DateRow becomes its own named test, so a failure names the field that went wrong.
class InitCarenderElmRows : public testing::TestWithParam<DateRow> {};

// T is deduced from the row, so InitCarenderElm must take a VoPanelCarenderElement pointer.
TEST_P(InitCarenderElmRows, WritesTheRow) { CheckRow(GetParam(), InitCarenderElm); }

// Rows ending in _untouched expect a value that is neither white nor a theme colour, so they fail
// if the function writes that field; bg_disabled_untouched, for example, must still read 0xEEEEEE
// after styling.
INSTANTIATE_TEST_SUITE_P(
    Rows, InitCarenderElmRows,
    testing::Values(
        DateRow{"bg_normal", [](VoPanelCarenderElement* e) { return e->GetBackGroundC()->GetDefCr(); }, kWhite},
        DateRow{"bg_hover", [](VoPanelCarenderElement* e) { return e->GetBackGroundC()->GetOverCr(); }, kWhite},
        DateRow{"bg_selected", [](VoPanelCarenderElement* e) { return e->GetBackGroundC()->GetSelectCr(); }, kTheme2},
        DateRow{"bg_focus", [](VoPanelCarenderElement* e) { return e->GetBackGroundC()->GetFocusCr(); }, kTheme2},
        DateRow{"bg_disabled_untouched", [](VoPanelCarenderElement* e) { return e->GetBackGroundC()->GetEnableCr(); },
                0xEEEEEE},
        DateRow{"pen_normal", [](VoPanelCarenderElement* e) { return e->GetPenC()->GetDefCr(); }, kGrey2},
        DateRow{"pen_hover", [](VoPanelCarenderElement* e) { return e->GetPenC()->GetOverCr(); }, kTheme1},
        DateRow{"pen_selected", [](VoPanelCarenderElement* e) { return e->GetPenC()->GetSelectCr(); }, kTheme1},
        DateRow{"pen_focus", [](VoPanelCarenderElement* e) { return e->GetPenC()->GetFocusCr(); }, kTheme1},
        DateRow{"pop_pen_hover", [](VoPanelCarenderElement* e) { return e->GetPolpenC()->GetOverCr(); }, kTheme1},
        DateRow{"pop_pen_selected", [](VoPanelCarenderElement* e) { return e->GetPolpenC()->GetSelectCr(); }, kTheme1},
        DateRow{"pop_pen_focus", [](VoPanelCarenderElement* e) { return e->GetPolpenC()->GetFocusCr(); }, kTheme1},
        DateRow{"pop_pen_normal_untouched", [](VoPanelCarenderElement* e) { return e->GetPolpenC()->GetDefCr(); },
                RGB(178, 178, 178)},
        DateRow{"pop_back_hover", [](VoPanelCarenderElement* e) { return e->GetPolbuckC()->GetOverCr(); }, kTheme1},
        DateRow{"pop_back_selected", [](VoPanelCarenderElement* e) { return e->GetPolbuckC()->GetSelectCr(); },
                kTheme1},
        DateRow{"pop_back_focus", [](VoPanelCarenderElement* e) { return e->GetPolbuckC()->GetFocusCr(); }, kTheme1},
        DateRow{"size", [](VoPanelCarenderElement* e) { return (unsigned)e->GetFontable()->GetFontSize(); }, 10},
        DateRow{"indent", [](VoPanelCarenderElement* e) { return (unsigned)e->GetFontable()->GetLeftIndent(); }, 5},
        DateRow{"format", [](VoPanelCarenderElement* e) { return e->GetFontable()->GetFormat(); }, 0x8024},
        DateRow{"vertical_centre", [](VoPanelCarenderElement* e) { return e->GetFontable()->GetVIchi(); },
                (unsigned)DT_VCENTER},
        DateRow{"left_aligned", [](VoPanelCarenderElement* e) { return e->GetFontable()->GetHIchi(); },
                (unsigned)DT_LEFT},
        DateRow{"separator_hyphen",
                [](VoPanelCarenderElement* e) { return (unsigned)(std::string(e->GetSeparator()) == "-"); }, 1}),
    [](const testing::TestParamInfo<DateRow>& info) { return Name(info.param.id); });

// ---- InitMultiLineEditElm ----

using MemoRow = Row<VoPanelMultiLineEditElement>;
// Each MemoRow becomes its own named test in the same way as the date rows.
class InitMultiLineEditElmRows : public testing::TestWithParam<MemoRow> {};

// The multi-line edit element is styled and read through the same CheckRow path as the date
// element.
TEST_P(InitMultiLineEditElmRows, WritesTheRow) { CheckRow(GetParam(), InitMultiLineEditElm); }

// bg_normal_untouched expects 0xFFFFFF while the application's white is RGB(250, 251, 252), so a
// function that wrote the application's white into the normal background would fail this row.
INSTANTIATE_TEST_SUITE_P(
    Rows, InitMultiLineEditElmRows,
    testing::Values(
        MemoRow{"pen_normal", [](VoPanelMultiLineEditElement* e) { return e->GetPenC()->GetDefCr(); }, kGrey2},
        MemoRow{"pen_hover", [](VoPanelMultiLineEditElement* e) { return e->GetPenC()->GetOverCr(); }, kTheme1},
        MemoRow{"pen_focus", [](VoPanelMultiLineEditElement* e) { return e->GetPenC()->GetFocusCr(); }, kTheme1},
        MemoRow{"bg_focus", [](VoPanelMultiLineEditElement* e) { return e->GetBackGroundC()->GetFocusCr(); }, kTheme2},
        MemoRow{"bg_normal_untouched", [](VoPanelMultiLineEditElement* e) { return e->GetBackGroundC()->GetDefCr(); },
                0xFFFFFF},
        MemoRow{"format", [](VoPanelMultiLineEditElement* e) { return e->GetFontable()->GetFormat(); }, 0x2010},
        // Not a single-line code: the placements stay the Fontable's defaults.
        MemoRow{"vertical_placement_kept", [](VoPanelMultiLineEditElement* e) { return e->GetFontable()->GetVIchi(); },
                (unsigned)DT_VCENTER},
        MemoRow{"horizontal_placement_kept",
                [](VoPanelMultiLineEditElement* e) { return e->GetFontable()->GetHIchi(); }, (unsigned)DT_CENTER},
        MemoRow{"indent", [](VoPanelMultiLineEditElement* e) { return (unsigned)e->GetFontable()->GetLeftIndent(); },
                2},
        MemoRow{"size_untouched",
                [](VoPanelMultiLineEditElement* e) { return (unsigned)e->GetFontable()->GetFontSize(); }, 10}),
    [](const testing::TestParamInfo<MemoRow>& info) { return Name(info.param.id); });

// ---- InitEditElm and its two other names ----

using EditRow = Row<VoPanelEditElement>;
// The table is an array so that ValuesIn can take it and all three function names share one set of
// rows; pen_hover here expects kTheme2, whereas the date and memo rows expect kTheme1, so the two
// theme colours are never mixed up between functions.
const EditRow kEditRows[] = {
    EditRow{"pen_normal", [](VoPanelEditElement* e) { return e->GetPenC()->GetDefCr(); }, kGrey2},
    EditRow{"pen_hover", [](VoPanelEditElement* e) { return e->GetPenC()->GetOverCr(); }, kTheme2},
    EditRow{"pen_focus", [](VoPanelEditElement* e) { return e->GetPenC()->GetFocusCr(); }, kTheme1},
    EditRow{"pen_selected_untouched", [](VoPanelEditElement* e) { return e->GetPenC()->GetSelectCr(); }, 0xEEEEEE},
    EditRow{"format", [](VoPanelEditElement* e) { return e->GetFontable()->GetFormat(); }, 0x8024},
    EditRow{"vertical_centre", [](VoPanelEditElement* e) { return e->GetFontable()->GetVIchi(); },
            (unsigned)DT_VCENTER},
    EditRow{"left_aligned", [](VoPanelEditElement* e) { return e->GetFontable()->GetHIchi(); }, (unsigned)DT_LEFT},
    EditRow{"indent", [](VoPanelEditElement* e) { return (unsigned)e->GetFontable()->GetLeftIndent(); }, 2},
};

// Each EditRow becomes one named test that covers all three function names.
class InitEditElmRows : public testing::TestWithParam<EditRow> {};

// Every row has to hold for InitEditElm, InitSuusikiEditElm and InitTableEditElm alike, each
// applied to its own fresh element, twice.
TEST_P(InitEditElmRows, WritesTheRowUnderEachName) {
  CheckRow(GetParam(), InitEditElm);
  CheckRow(GetParam(), InitSuusikiEditElm);
  CheckRow(GetParam(), InitTableEditElm);
}

// ValuesIn copies each row from kEditRows, and the lambda names the test after the row id.
INSTANTIATE_TEST_SUITE_P(Rows, InitEditElmRows, testing::ValuesIn(kEditRows),
                         [](const testing::TestParamInfo<EditRow>& info) { return Name(info.param.id); });

// Styles three elements, changes both theme colours, then styles them again; the new colours must
// appear, so each function reads the theme on every call instead of keeping what it wrote the
// first time.
TEST(InitStylingThemes, AThemeChangedBetweenCallsIsTakenUp) {
  StyledApli styled;
  VoPanelElementList list;
  char empty[] = "";
  // These elements come from the type-specific create calls rather than CreateElementOf, so those
  // calls are exercised with the same functions.
  VoPanelCarenderElement* date = list.CreateVoPanelCarenderElement(empty, 0, 0, 100, 24);
  VoPanelMultiLineEditElement* memo = list.CreateVoPanelMultiLineEditElement(empty, 0, 0, 100, 60);
  VoPanelEditElement* edit = list.CreateVoPanelEditElement(empty, 0, 0, 100, 24);
  InitCarenderElm(&styled.apli, date);
  InitMultiLineEditElm(&styled.apli, memo);
  InitEditElm(&styled.apli, edit);
  // Both theme colours change to values unlike the old ones, so an unchanged field would still
  // show RGB(10, 20, 30) or RGB(40, 50, 60) and fail.
  styled.apli.SetApliThema1Cr(RGB(1, 2, 3));
  styled.apli.SetApliThema2Cr(RGB(4, 5, 6));
  InitCarenderElm(&styled.apli, date);
  InitMultiLineEditElm(&styled.apli, memo);
  InitEditElm(&styled.apli, edit);
  // At least one field fed by each theme colour is checked: date and edit are checked against both
  // colours, memo against the second.
  EXPECT_EQ(date->GetPolbuckC()->GetFocusCr(), RGB(1, 2, 3));
  EXPECT_EQ(date->GetBackGroundC()->GetSelectCr(), RGB(4, 5, 6));
  EXPECT_EQ(memo->GetBackGroundC()->GetFocusCr(), RGB(4, 5, 6));
  EXPECT_EQ(edit->GetPenC()->GetOverCr(), RGB(4, 5, 6));
  EXPECT_EQ(edit->GetPenC()->GetFocusCr(), RGB(1, 2, 3));
}

}  // namespace VoControlStylingDateEdit_test
