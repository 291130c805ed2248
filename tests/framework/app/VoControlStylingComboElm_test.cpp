// Styling of the drop-down elements: the theme's colours, the font size and indent, the list's
// size and the sample items written into a new element; a second call changes nothing more,
// and a theme colour changed in between is taken up.
#include "base/VoCompat.h"
#include "app/VoApliElement.h"
#include "app/VoControlStyling.h"
#include "canvas/VoPanelComboBoxElements.h"
#include "window/VoPanelElementList.h"
#include "ThemedApli.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace VoControlStylingComboElm_test {

namespace {
// Writable array, because the element creators take a non-const char*.
char kName[] = "name";
const COLORREF kTheme1 = RGB(10, 20, 30);
const COLORREF kTheme2 = RGB(40, 50, 60);
// Differs from pure white, so an expected background of this value shows the styling took the
// application's white set by SetWhiteCr.
const COLORREF kWhite = RGB(250, 251, 252);
const COLORREF kGray2 = 0xE0E0E0;

// Normal, over, select, mouse-down, disabled, focus, selection.
struct Seven {
  // Indexed in the order given above: c[1] is over and c[5] is focus, as the theme-change test
  // reads them.
  COLORREF c[7];
};
// Needed by EXPECT_EQ on Styled, which compares every one of the seven colours.
bool operator==(const Seven& a, const Seven& b) {
  for (int i = 0; i < 7; ++i) {
    if (a.c[i] != b.c[i]) return false;
  }
  return true;
}
std::ostream& operator<<(std::ostream& os, const Seven& s) {
  char text[96];
  // COLORREF holds blue in the high byte, so %06x prints RGB(10, 20, 30) as 1e140a.
  wsprintfA(text, "%06x %06x %06x %06x %06x %06x %06x", s.c[0], s.c[1], s.c[2], s.c[3], s.c[4], s.c[5], s.c[6]);
  return os << text;
}
Seven Of(Colorable* k) {
  return Seven{{k->GetDefCr(), k->GetOverCr(), k->GetSelectCr(), k->GetOnLbtDownCr(), k->GetEnableCr(), k->GetFocusCr(),
                k->GetSelectionCr()}};
}

std::vector<std::string> Texts(VoStringList* list) {
  std::vector<std::string> out;
  // Walks the list by its next links from the first element until one is null.
  for (VoStringElement* e = list->GetFirstStringElm(); e; e = e->GetNextStringElm()) out.push_back(e->GetStr());
  return out;
}

// What a styling function leaves in an element of either drop-down kind.
struct Styled {
  Seven bg, pen, arrowPen, arrowFill;
  // listWidth and listHeight are the drop-down list's size as the element reports it.
  int size, indent, listWidth, listHeight;
  std::vector<std::string> items;
};
bool operator==(const Styled& a, const Styled& b) {
  return a.bg == b.bg && a.pen == b.pen && a.arrowPen == b.arrowPen && a.arrowFill == b.arrowFill && a.size == b.size &&
         a.indent == b.indent && a.listWidth == b.listWidth && a.listHeight == b.listHeight && a.items == b.items;
}

template <typename E>
Styled Read(E* e) {
  return Styled{Of(e->GetBackGroundC()),
                Of(e->GetPenC()),
                Of(e->GetPolpenC()),
                Of(e->GetPolbuckC()),
                e->GetFontable()->GetFontSize(),
                e->GetFontable()->GetLeftIndent(),
                e->GetComboPopWidth(),
                e->GetComboPopHeight(),
                Texts(e->GetStringList())};
}

using StyleFn = Styled (*)(VoApliElement*, VoPanelElementList*);

struct StyleCase {
  const char* id;
  StyleFn style;  // makes a 170 x 24 element, styles it, reads it back
  // Builds a fresh element and styles it twice before reading, so a second call that adds or
  // shifts anything shows against expected.
  StyleFn styleTwice;
  Styled expected;
};
inline void PrintTo(const StyleCase& c, std::ostream* os) { *os << c.id; }

// The normal arrow grey of a new element, which the styling leaves alone.
const COLORREF kArrowN = RGB(178, 178, 178);
// The six sample items the styling writes, compared in list order.
const std::vector<std::string> kSamples = {"テスト1", "テスト2", "テスト3", "テスト4", "テスト5", "テスト6"};
}  // namespace

class StylingComboElm : public testing::TestWithParam<StyleCase> {
 protected:
  // Set before each test so the expected background can come from the application's white.
  void SetUp() override { apli.SetWhiteCr(kWhite); }
  ThemedApli themed{kTheme1, kTheme2};
  VoApliElement& apli = themed.apli;
};

TEST_P(StylingComboElm, WritesTheThemeOnceAndTakesUpAChangedTheme) {
  const StyleCase& c = GetParam();
  VoPanelElementList list;
  EXPECT_EQ(c.style(&apli, &list), c.expected);
  // Each call creates a new element in the same list, so a second call on a new element must give
  // the same result as one call.
  EXPECT_EQ(c.styleTwice(&apli, &list), c.expected);
  apli.SetApliThema1Cr(RGB(1, 2, 3));
  // After theme 1 changes, a freshly styled element must show the new colour in the pen's over
  // state and the arrow fill's focus state.
  Styled again = c.style(&apli, &list);
  EXPECT_EQ(again.pen.c[1], RGB(1, 2, 3));
  EXPECT_EQ(again.arrowFill.c[5], RGB(1, 2, 3));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StylingComboElm,
    testing::Values(StyleCase{"combo_box",
                              [](VoApliElement* a, VoPanelElementList* l) {
                                // 170 wide, so the expected list width of 170 matches the
                                // element's width.
                                VoPanelComboBoxElement* e = l->CreateVoPanelComboBoxElement(kName, 0, 0, 170, 24);
                                InitComboBoxElm(a, e);
                                return Read(e);
                              },
                              [](VoApliElement* a, VoPanelElementList* l) {
                                VoPanelComboBoxElement* e = l->CreateVoPanelComboBoxElement(kName, 0, 0, 170, 24);
                                InitComboBoxElm(a, e);
                                InitComboBoxElm(a, e);
                                return Read(e);
                              },
                              Styled{{{kWhite, kWhite, kTheme2, 0xE0E0E0, 0xEEEEEE, kTheme2, 0xFFFFFA}},
                                     {{kGray2, kTheme1, kTheme1, 0xE0E0E0, 0xE0E0E0, kTheme1, 0xFFF8F0}},
                                     {{kArrowN, kTheme1, kTheme1, 0xE0E0E0, 0xE0E0E0, kTheme1, 0xFFFFFA}},
                                     {{kArrowN, kTheme1, kTheme1, 0xE0E0E0, 0xE0E0E0, kTheme1, 0xFFFFFA}},
                                     10,
                                     0,
                                     170,
                                     360,
                                     kSamples}},
                    StyleCase{"font_combo_as_a_combo_box",
                              [](VoApliElement* a, VoPanelElementList* l) {
                                VoPanelFontComboBoxElement* e =
                                    l->CreateVoPanelFontComboBoxElement(kName, 0, 0, 170, 24);
                                InitComboBoxElm(a, e);
                                return Read<VoPanelComboBoxElement>(e);
                              },
                              [](VoApliElement* a, VoPanelElementList* l) {
                                VoPanelFontComboBoxElement* e =
                                    l->CreateVoPanelFontComboBoxElement(kName, 0, 0, 170, 24);
                                InitComboBoxElm(a, e);
                                InitComboBoxElm(a, e);
                                return Read<VoPanelComboBoxElement>(e);
                              },
                              Styled{{{kWhite, kWhite, kTheme2, 0xE0E0E0, 0xEEEEEE, kTheme2, 0xFFFFFA}},
                                     {{kGray2, kTheme1, kTheme1, 0xE0E0E0, 0xE0E0E0, kTheme1, 0xFFF8F0}},
                                     {{kArrowN, kTheme1, kTheme1, 0xE0E0E0, 0xE0E0E0, kTheme1, 0xFFFFFA}},
                                     {{kArrowN, kTheme1, kTheme1, 0xE0E0E0, 0xE0E0E0, kTheme1, 0xFFFFFA}},
                                     10,
                                     0,
                                     170,
                                     360,
                                     kSamples}},
                    StyleCase{"edit_combo",
                              [](VoApliElement* a, VoPanelElementList* l) {
                                // The edit-combo expectation differs from the combo box only in an
                                // indent of 5 and a pen selection colour of kGray2 instead of
                                // 0xFFF8F0.
                                VoPanelEditComboElement* e = l->CreateVoPanelEditComboElement(kName, 0, 0, 170, 24);
                                InitEditComboElm(a, e);
                                return Read(e);
                              },
                              [](VoApliElement* a, VoPanelElementList* l) {
                                VoPanelEditComboElement* e = l->CreateVoPanelEditComboElement(kName, 0, 0, 170, 24);
                                InitEditComboElm(a, e);
                                InitEditComboElm(a, e);
                                return Read(e);
                              },
                              Styled{{{kWhite, kWhite, kTheme2, 0xE0E0E0, 0xEEEEEE, kTheme2, 0xFFFFFA}},
                                     {{kGray2, kTheme1, kTheme1, 0xE0E0E0, 0xE0E0E0, kTheme1, kGray2}},
                                     {{kArrowN, kTheme1, kTheme1, 0xE0E0E0, 0xE0E0E0, kTheme1, 0xFFFFFA}},
                                     {{kArrowN, kTheme1, kTheme1, 0xE0E0E0, 0xE0E0E0, kTheme1, 0xFFFFFA}},
                                     10,
                                     5,
                                     170,
                                     360,
                                     kSamples}}),
    [](const testing::TestParamInfo<StyleCase>& info) { return std::string(info.param.id); });

TEST(StylingComboElmList, TheListWidthFollowsTheElementAndTheSharedListStays) {
  VoApliElement apli;
  VoPanelElementList list;
  // A zero-size list the element is bound to before styling, to check the styling keeps that
  // binding.
  VoComboPopup shared(kName, 0, 0, 0, 0);
  VoPanelComboBoxElement* e = list.CreateVoPanelComboBoxElement(kName, 0, 0, 90, 24);
  e->SetPopUp(&shared);
  // A list width of 0 is replaced by the element's width of 90 when the element is styled.
  e->SetComboPopWidth(0);
  InitComboBoxElm(&apli, e);
  EXPECT_EQ(e->GetComboPopWidth(), 90);
  EXPECT_EQ(e->GetPopUp(), &shared) << "the area's list the element was bound to";
}

}  // namespace VoControlStylingComboElm_test
