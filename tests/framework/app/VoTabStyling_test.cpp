// Styling of the tabs: every colour each function writes from the application's tab colours,
// the states it leaves alone, the same result from a second call, and a colour changed
// between two calls taken up by the second.
#include "base/VoCompat.h"
#include "app/VoApliElement.h"
#include "app/VoControlStyling.h"
#include "frame/VoTabB.h"
#include "frame/VoTabX.h"
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

namespace VoTabStyling_test {

namespace {
// Tests InitVoTabX and InitVoTabB against the application's tab colours. GiveTabColours gives
// every tab colour its own value, Read fetches one colour of a tab's background, pen or text set
// by state, and each StyleRow names a family, set, state and expected colour. The parameterized
// test styles a tab twice and checks the colour after each call. A second test changes two colours
// between calls and expects the second call to write the new values.
char kEmpty[] = "";

// Distinct values for every tab colour of the application object.
void GiveTabColours(VoApliElement& apli) {
  apli.SetTabDefCr(RGB(1, 0, 0));
  apli.SetTabOverCr(RGB(2, 0, 0));
  apli.SetTabSelectCr(RGB(3, 0, 0));
  apli.SetTabFontDefCr(RGB(4, 0, 0));
  apli.SetTabFontOverCr(RGB(5, 0, 0));
  apli.SetTabFontSelectCr(RGB(6, 0, 0));
  apli.SetBTabDefCr(RGB(0, 1, 0));
  apli.SetBTabOverCr(RGB(0, 2, 0));
  apli.SetBTabSelectCr(RGB(0, 3, 0));
  apli.SetBTabPenDefCr(RGB(0, 4, 0));
  apli.SetBTabPenSelectCr(RGB(0, 5, 0));
  apli.SetBTabFontDefCr(RGB(0, 6, 0));
  apli.SetBTabFontOverCr(RGB(0, 7, 0));
  apli.SetBTabFontSelectCr(RGB(0, 8, 0));
}

enum class Set { kBack, kPen, kText };
enum class State { kNormal, kHover, kSelected, kDown, kDisabled, kFocus };

// The set is chosen first, then the state. CLR_INVALID is returned only for a State value outside
// the six cases.
COLORREF Read(VoControl& c, Set set, State state) {
  Colorable* k = set == Set::kBack ? c.GetBackGroundC() : set == Set::kPen ? c.GetPenC() : c.GetFontable()->GetFontC();
  switch (state) {
    case State::kNormal:
      return k->GetDefCr();
    case State::kHover:
      return k->GetOverCr();
    case State::kSelected:
      return k->GetSelectCr();
    case State::kDown:
      return k->GetOnLbtDownCr();
    case State::kDisabled:
      return k->GetEnableCr();
    case State::kFocus:
      return k->GetFocusCr();
  }
  return CLR_INVALID;
}

// A row holding this value is not compared with CLR_INVALID itself. The test compares it with
// whatever an unstyled tab of the same family reads.
const COLORREF kUntouched = CLR_INVALID;  // as a new tab has it

struct StyleRow {
  const char* id;
  bool bFamily;  // InitVoTabB on a VoTabB, else InitVoTabX on a VoTabX
  Set set;
  State state;
  COLORREF expect;  // kUntouched: the new tab's own value
};
// GoogleTest uses this overload to print a row by its id rather than as raw bytes.
inline void PrintTo(const StyleRow& r, std::ostream* os) { *os << r.id; }

std::unique_ptr<VoControl> NewTab(bool bFamily) {
  if (bFamily) return std::make_unique<VoTabB>(kEmpty, 0, 0, 70, 20);
  return std::make_unique<VoTabX>(kEmpty, 0, 0, 70, 20);
}

// The cast matches the type NewTab built for the same flag, so tab must come from NewTab with the
// same bFamily.
void Style(VoApliElement& apli, bool bFamily, VoControl* tab) {
  if (bFamily) {
    InitVoTabB(&apli, static_cast<VoTabB*>(tab));
  } else {
    InitVoTabX(&apli, static_cast<VoTabX*>(tab));
  }
}
}  // namespace

class TabStyling : public testing::TestWithParam<StyleRow> {};

TEST_P(TabStyling, WritesTheApplicationsTabColoursOnceAndForAll) {
  const StyleRow& r = GetParam();
  VoApliElement apli;
  GiveTabColours(apli);
  // The fresh tab is never styled. It supplies the expectation for kUntouched rows, which is the
  // constructor's own value for that set and state.
  std::unique_ptr<VoControl> fresh = NewTab(r.bFamily);
  std::unique_ptr<VoControl> tab = NewTab(r.bFamily);
  COLORREF expect = r.expect == kUntouched ? Read(*fresh, r.set, r.state) : r.expect;
  Style(apli, r.bFamily, tab.get());
  EXPECT_EQ(expect, Read(*tab, r.set, r.state)) << "first call";
  // The second call on the already styled tab must give the same colour, so styling is a plain
  // overwrite with no dependence on earlier calls.
  Style(apli, r.bFamily, tab.get());
  EXPECT_EQ(expect, Read(*tab, r.set, r.state)) << "second call";
}

// Some expected colours do not come from the application. x_back_down takes the select colour
// RGB(3,0,0), and x_text_disabled (0xD3D3D3) and x_pen_normal (0xE0E0E0) are fixed values.
INSTANTIATE_TEST_SUITE_P(
    Rows, TabStyling,
    testing::Values(StyleRow{"x_back_normal", false, Set::kBack, State::kNormal, RGB(1, 0, 0)},
                    StyleRow{"x_back_hover", false, Set::kBack, State::kHover, RGB(2, 0, 0)},
                    StyleRow{"x_back_selected", false, Set::kBack, State::kSelected, RGB(3, 0, 0)},
                    StyleRow{"x_back_down", false, Set::kBack, State::kDown, RGB(3, 0, 0)},
                    StyleRow{"x_back_disabled_untouched", false, Set::kBack, State::kDisabled, kUntouched},
                    StyleRow{"x_text_normal", false, Set::kText, State::kNormal, RGB(4, 0, 0)},
                    StyleRow{"x_text_hover", false, Set::kText, State::kHover, RGB(5, 0, 0)},
                    StyleRow{"x_text_selected", false, Set::kText, State::kSelected, RGB(6, 0, 0)},
                    StyleRow{"x_text_disabled_untouched", false, Set::kText, State::kDisabled, 0xD3D3D3},
                    StyleRow{"x_pen_normal_untouched", false, Set::kPen, State::kNormal, 0xE0E0E0},
                    StyleRow{"b_back_normal", true, Set::kBack, State::kNormal, RGB(0, 1, 0)},
                    StyleRow{"b_back_hover", true, Set::kBack, State::kHover, RGB(0, 2, 0)},
                    StyleRow{"b_back_selected", true, Set::kBack, State::kSelected, RGB(0, 3, 0)},
                    StyleRow{"b_back_down_untouched", true, Set::kBack, State::kDown, kUntouched},
                    StyleRow{"b_pen_normal", true, Set::kPen, State::kNormal, RGB(0, 4, 0)},
                    StyleRow{"b_pen_selected", true, Set::kPen, State::kSelected, RGB(0, 5, 0)},
                    StyleRow{"b_pen_hover_untouched", true, Set::kPen, State::kHover, kUntouched},
                    StyleRow{"b_text_normal", true, Set::kText, State::kNormal, RGB(0, 6, 0)},
                    StyleRow{"b_text_hover", true, Set::kText, State::kHover, RGB(0, 7, 0)},
                    StyleRow{"b_text_selected", true, Set::kText, State::kSelected, RGB(0, 8, 0)}),
    [](const testing::TestParamInfo<StyleRow>& info) { return std::string(info.param.id); });

TEST(TabStylingTheme, AColourChangedBetweenTwoCallsIsTakenUp) {
  VoApliElement apli;
  GiveTabColours(apli);
  VoTabX tab(kEmpty, 0, 0, 70, 20);
  VoTabB bTab(kEmpty, 0, 0, 70, 20);
  InitVoTabX(&apli, &tab);
  InitVoTabB(&apli, &bTab);
  // Only the select colours change. The default colour set earlier must stay RGB(1,0,0) after the
  // second call.
  apli.SetTabSelectCr(RGB(9, 9, 9));
  apli.SetBTabPenSelectCr(RGB(8, 8, 8));
  InitVoTabX(&apli, &tab);
  InitVoTabB(&apli, &bTab);
  EXPECT_EQ(RGB(9, 9, 9), tab.GetBackGroundC()->GetSelectCr());
  // The X tab's pressed background follows the new select colour (9,9,9) too, because the down
  // state is written from the select colour.
  EXPECT_EQ(RGB(9, 9, 9), tab.GetBackGroundC()->GetOnLbtDownCr());
  EXPECT_EQ(RGB(8, 8, 8), bTab.GetPenC()->GetSelectCr());
  EXPECT_EQ(RGB(1, 0, 0), tab.GetBackGroundC()->GetDefCr());
}

}  // namespace VoTabStyling_test
