// The styling of the window spin control (both of its buttons) and of the up-down element: every
// colour set read back whole after the call, the same after a second call, and a theme changed
// between calls taken up.
#include "base/VoCompat.h"
#include "app/VoApliElement.h"
#include "app/VoControlStyling.h"
#include "canvas/VoPanelUpDownBtElement.h"
#include "frame/VoUpDownBt.h"
#include "ThemedApli.h"
#include <gtest/gtest.h>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace VoUpDownStyling_test {

namespace {
char kEmpty[] = "";
const COLORREF kTheme1 = RGB(10, 20, 30);
const COLORREF kTheme2 = RGB(40, 50, 60);
const COLORREF kWhite = RGB(250, 251, 252);

// Every colour of a set in one text: normal, hover, selected, down, disabled, focus, selection.
std::string Colours(Colorable* c) {
  char text[160];
  wsprintfA(text, "%06x %06x %06x %06x %06x %06x %06x", c->GetDefCr(), c->GetOverCr(), c->GetSelectCr(),
            c->GetOnLbtDownCr(), c->GetEnableCr(), c->GetFocusCr(), c->GetSelectionCr());
  return text;
}

// The four sets a spin arrow is styled through.
struct ArrowSets {
  Colorable* pen;
  Colorable* back;
  Colorable* polpen;
  Colorable* polbuck;
};

struct StyleCase {
  const char* id;
  // Makes the control, styles it with apli (once per call of style) and lists its sets.
  std::function<void(VoApliElement*, const std::function<void(ArrowSets)>&)> run;
  // Expected whole sets (theme 1 0a141e, theme 2 3c3228, white fcfbfa in COLORREF order).
  std::string pen, back, arrow;
};
inline void PrintTo(const StyleCase& c, std::ostream* os) { *os << c.id; }

class UpDownStyling : public testing::TestWithParam<StyleCase> {
 protected:
  void SetUp() override { apli.SetWhiteCr(kWhite); }
  ThemedApli themed{kTheme1, kTheme2};
  VoApliElement& apli = themed.apli;
};

std::string All(ArrowSets s) {
  return Colours(s.pen) + "|" + Colours(s.back) + "|" + Colours(s.polpen) + "|" + Colours(s.polbuck);
}
}  // namespace

TEST_P(UpDownStyling, TheThemeWrittenIntoEveryArrowSetAndASecondCallChangesNothing) {
  const StyleCase& c = GetParam();
  int sets = 0;
  std::vector<std::string> once;
  c.run(&apli, [&](ArrowSets s) {
    ++sets;
    EXPECT_EQ(Colours(s.pen), c.pen);
    EXPECT_EQ(Colours(s.back), c.back);
    EXPECT_EQ(Colours(s.polpen), c.arrow);
    EXPECT_EQ(Colours(s.polbuck), c.arrow);
    once.push_back(All(s));
  });
  EXPECT_GE(sets, 1);
  // Styled twice: the same sets.
  size_t i = 0;
  c.run(&apli, [&](ArrowSets) {});
  c.run(&apli, [&](ArrowSets s) {
    ASSERT_LT(i, once.size());
    EXPECT_EQ(All(s), once[i++]);
  });
  // A theme changed between the calls is taken up.
  apli.SetApliThema1Cr(RGB(1, 2, 3));
  apli.SetApliThema2Cr(RGB(4, 5, 6));
  c.run(&apli, [&](ArrowSets s) {
    EXPECT_EQ(s.pen->GetOverCr(), RGB(1, 2, 3));
    EXPECT_EQ(s.back->GetSelectCr(), RGB(4, 5, 6));
    EXPECT_EQ(s.polbuck->GetSelectCr(), RGB(1, 2, 3));
  });
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UpDownStyling,
    testing::Values(
        // The pair keeps its frame's grey normal colour; the rest of each set is the library's
        // default (white, f4f4f4, eeeeee, e0e0e0 ...) where the function writes nothing.
        StyleCase{"window_pair_both_buttons",
                  [](VoApliElement* apli, const std::function<void(ArrowSets)>& check) {
                    VoUpDownBt pair(kEmpty, 0, 0, 25, 25);
                    InitUpDownButton(apli, &pair);
                    InitUpDownButton(apli, &pair);
                    for (VoUpDownBtElement* b : {pair.GetSmallButton(), pair.GetLargeButton()}) {
                      check(ArrowSets{b->GetPenC(), b->GetBackGroundC(), b->GetPolpenC(), b->GetPolbuckC()});
                    }
                  },
                  "e0e0e0 1e140a 1e140a e0e0e0 e0e0e0 e0e0e0 fffffa",
                  "ffffff fcfbfa 3c3228 e0e0e0 e0e0e0 e0e0e0 fffffa",
                  "b2b2b2 1e140a 1e140a e0e0e0 e0e0e0 e0e0e0 fffffa"},
        StyleCase{"element",
                  [](VoApliElement* apli, const std::function<void(ArrowSets)>& check) {
                    VoPanelUpDownBtElement e;
                    e.GetPenC()->SetDefCr(RGB(1, 1, 1));
                    InitUpDownButtonElm(apli, &e);
                    check(ArrowSets{e.GetPenC(), e.GetBackGroundC(), e.GetPolpenC(), e.GetPolbuckC()});
                  },
                  "e0e0e0 1e140a 1e140a e0e0e0 e0e0e0 e0e0e0 fff8f0",
                  "ffffff fcfbfa 3c3228 e0e0e0 eeeeee e0e0e0 fffffa",
                  "b2b2b2 1e140a 1e140a e0e0e0 e0e0e0 e0e0e0 fffffa"}),
    [](const testing::TestParamInfo<StyleCase>& info) { return std::string(info.param.id); });

}  // namespace VoUpDownStyling_test
