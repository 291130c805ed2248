// Styling of check and radio elements: every colour set written from the theme as a whole
// (so a colour set in the wrong state or the wrong set shows), the indent and format, the
// radio element left unselected, a second call changing nothing more and a changed theme taken
// up by the next call.
#include "base/VoCompat.h"
#include "app/VoApliElement.h"
#include "app/VoControlStyling.h"
#include "canvas/VoPanelCheckElements.h"
#include "ThemedApli.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace VoControlStylingChoiceElm_test {

namespace {
const COLORREF kTheme1 = RGB(10, 20, 30);
const COLORREF kTheme2 = RGB(40, 50, 60);
const COLORREF kPanel = RGB(70, 80, 90);

// Every colour of a set in one text, in the order normal, over, select, held, disabled,
// focus, selection.
std::string Colours(Colorable* c) {
  char text[160];
  wsprintfA(text, "%06x %06x %06x %06x %06x %06x %06x", c->GetDefCr(), c->GetOverCr(), c->GetSelectCr(),
            c->GetOnLbtDownCr(), c->GetEnableCr(), c->GetFocusCr(), c->GetSelectionCr());
  return text;
}

struct Styled {
  std::string back, pen, border, naka, check;
  int indent;
  unsigned format;
  int select;
};

template <typename E>
Styled Read(E& e) {
  return Styled{Colours(e.GetBackGroundC()),  Colours(e.GetPenC()),
                Colours(e.GetFuchiC()),       Colours(e.GetNakaC()),
                Colours(e.GetCheckC()),       e.GetFontable()->GetLeftIndent(),
                e.GetFontable()->GetFormat(), e.isSelect()};
}

void ExpectSame(const Styled& a, const Styled& b) {
  EXPECT_EQ(a.back, b.back);
  EXPECT_EQ(a.pen, b.pen);
  EXPECT_EQ(a.border, b.border);
  EXPECT_EQ(a.naka, b.naka);
  EXPECT_EQ(a.check, b.check);
  EXPECT_EQ(a.indent, b.indent);
  EXPECT_EQ(a.format, b.format);
  EXPECT_EQ(a.select, b.select);
}

// What both functions write, over the element defaults (element background disabled 0xEEEEEE,
// pen disabled 0xE0E0E0 and selection 0xFFF8F0, selection colours 0xFFFFFA elsewhere, border 0xE0E0E0 / over 0xB2B2B2,
// box fill white / held 0xF4F4F4 / disabled 0xEEEEEE, tick 0xE0E0E0 / 0xB2B2B2 / 0x8A8A8A).
const Styled kExpected = {"5a5046 5a5046 5a5046 5a5046 eeeeee e0e0e0 fffffa",  // back: panel in four states
                          "5a5046 5a5046 5a5046 5a5046 e0e0e0 e0e0e0 fff8f0",  // pen: panel in four states
                          "e0e0e0 1e140a e0e0e0 1e140a e0e0e0 1e140a fffffa",  // border: theme 1 over, held, focus
                          "ffffff ffffff ffffff 3c3228 eeeeee 3c3228 fffffa",  // inner: theme 2 held and focus
                          "e0e0e0 1e140a 1e140a f4f4f4 e0e0e0 1e140a fffffa",  // tick: theme 1 over, select, focus
                          2,
                          0x8024,
                          0};
}  // namespace

class ChoiceElmStyling : public testing::Test {
 protected:
  void SetUp() override { apli.SetPanelCr(kPanel); }
  ThemedApli themed{kTheme1, kTheme2};
  VoApliElement& apli = themed.apli;
};

struct StylingCase {
  const char* id;
  bool radio;
  int selectBefore;
  int selectAfter;
};
inline void PrintTo(const StylingCase& c, std::ostream* os) { *os << c.id; }

class ChoiceElmStylingCases : public ChoiceElmStyling, public testing::WithParamInterface<StylingCase> {};

TEST_P(ChoiceElmStylingCases, WritesTheThemeOnceAndAgainTheSame) {
  const StylingCase& c = GetParam();
  VoPanelCheckBoxElement box;
  VoPanelRadioButtonElement radio;
  box.isSelect(c.selectBefore);
  radio.isSelect(c.selectBefore);
  Styled once, twice;
  if (c.radio) {
    InitRadioButtonElm(&apli, &radio);
    once = Read(radio);
    InitRadioButtonElm(&apli, &radio);
    twice = Read(radio);
  } else {
    InitCheckBoxElm(&apli, &box);
    once = Read(box);
    InitCheckBoxElm(&apli, &box);
    twice = Read(box);
  }
  Styled expected = kExpected;
  expected.select = c.selectAfter;
  ExpectSame(expected, once);
  ExpectSame(once, twice);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChoiceElmStylingCases,
                         testing::Values(StylingCase{"check_box", false, 0, 0},
                                         // Styling leaves a checked box checked ...
                                         StylingCase{"check_box_keeps_its_tick", false, 1, 1},
                                         StylingCase{"radio", true, 0, 0},
                                         // ... but a radio element unselected.
                                         StylingCase{"radio_is_unselected", true, 1, 0}),
                         [](const testing::TestParamInfo<StylingCase>& info) { return std::string(info.param.id); });

TEST_F(ChoiceElmStyling, AChangedThemeIsTakenUpByTheNextCall) {
  VoPanelCheckBoxElement box;
  VoPanelRadioButtonElement radio;
  InitCheckBoxElm(&apli, &box);
  InitRadioButtonElm(&apli, &radio);
  apli.SetApliThema1Cr(RGB(1, 2, 3));
  apli.SetApliThema2Cr(RGB(4, 5, 6));
  apli.SetPanelCr(RGB(7, 8, 9));
  InitCheckBoxElm(&apli, &box);
  InitRadioButtonElm(&apli, &radio);
  for (VoPanelControlElement* e : {(VoPanelControlElement*)&box, (VoPanelControlElement*)&radio}) {
    EXPECT_EQ(RGB(1, 2, 3), e->GetFuchiC()->GetFocusCr());
    EXPECT_EQ(RGB(7, 8, 9), e->GetBackGroundC()->GetOnLbtDownCr());
    EXPECT_EQ(RGB(7, 8, 9), e->GetPenC()->GetDefCr());
  }
  EXPECT_EQ(RGB(1, 2, 3), box.GetCheckC()->GetSelectCr());
  EXPECT_EQ(RGB(4, 5, 6), box.GetNakaC()->GetFocusCr());
  EXPECT_EQ(RGB(1, 2, 3), radio.GetCheckC()->GetOverCr());
  EXPECT_EQ(RGB(4, 5, 6), radio.GetNakaC()->GetOnLbtDownCr());
}

}  // namespace VoControlStylingChoiceElm_test
