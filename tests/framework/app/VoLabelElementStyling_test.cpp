// The label styling: what it writes from the theme into a label element and into the file
// label (any element), that a second call gives the same and a changed panel colour is taken up.
#include "base/VoCompat.h"
#include "app/VoApliElement.h"
#include "app/VoControlStyling.h"
#include "canvas/VoPanelLabelElements.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace VoLabelElementStyling_test {

namespace {
const COLORREF kPanel = RGB(70, 80, 90);

// Every colour of a set, in one text, to compare whole sets.
std::string Colours(Colorable* c) {
  // Seven hex fields of six digits and six spaces need 48 characters, so 160 leaves room even for
  // wider values.
  char text[160];
  wsprintfA(text, "%06x %06x %06x %06x %06x %06x %06x", c->GetDefCr(), c->GetOverCr(), c->GetSelectCr(),
            c->GetOnLbtDownCr(), c->GetEnableCr(), c->GetFocusCr(), c->GetSelectionCr());
  return text;
}

// Puts every styled property into one string, so the second-call check compares the whole look at
// once.
std::string Look(VoPanelControlElement* e) {
  Fontable* f = e->GetFontable();
  return Colours(e->GetBackGroundC()) + "|" + Colours(e->GetPenC()) + "|" + Colours(e->GetFuchiC()) + "|" +
         Colours(f->GetFontC()) + "|" + std::to_string(f->GetFormat()) + "|" + std::to_string(f->GetVIchi()) + "|" +
         std::to_string(f->GetHIchi()) + "|" + std::to_string(f->GetFontSize()) + "|" +
         std::to_string(f->GetLeftIndent());
}
}  // namespace

// Pairs a styling function with a factory, so one test covers two label classes and the file label
// styling on a button element.
struct LabelStylingCase {
  const char* id;
  void (*style)(VoApliElement*, VoPanelControlElement*);
  VoPanelControlElement* (*make)();
};
// Makes gtest print the case id in failure messages instead of the struct's bytes.
inline void PrintTo(const LabelStylingCase& c, std::ostream* os) { *os << c.id; }

class LabelStyling : public testing::TestWithParam<LabelStylingCase> {};

TEST_P(LabelStyling, RightAlignedOnThePanelWithAGreyFrame) {
  const LabelStylingCase& c = GetParam();
  VoApliElement apli;
  apli.SetPanelCr(kPanel);
  VoPanelControlElement* e = c.make();
  // Built by the same factory and never styled, it holds the values that styling must leave alone.
  VoPanelControlElement* untouched = c.make();
  e->GetFontable()->SetFormat(0x8020);
  c.style(&apli, e);
  Fontable* f = e->GetFontable();
  // With DT_VCENTER 4 and DT_RIGHT 2, 0x8020 | 4 | 2 is 0x8026: the earlier bits are kept and the
  // two alignment flags are added.
  EXPECT_EQ(f->GetFormat(), 0x8026u);
  EXPECT_EQ(f->GetVIchi(), (unsigned)DT_VCENTER);
  EXPECT_EQ(f->GetHIchi(), (unsigned)DT_RIGHT);
  EXPECT_EQ(f->GetFontSize(), 9);
  EXPECT_EQ(e->GetBackGroundC()->GetDefCr(), kPanel);
  EXPECT_EQ(e->GetPenC()->GetDefCr(), 0xD3D3D3u);
  // Only the normal colours change.
  EXPECT_EQ(e->GetBackGroundC()->GetOverCr(), untouched->GetBackGroundC()->GetOverCr());
  EXPECT_EQ(e->GetPenC()->GetSelectionCr(), untouched->GetPenC()->GetSelectionCr());
  EXPECT_EQ(Colours(e->GetFuchiC()), Colours(untouched->GetFuchiC()));
  EXPECT_EQ(f->GetLeftIndent(), untouched->GetFontable()->GetLeftIndent());

  std::string once = Look(e);
  c.style(&apli, e);
  EXPECT_EQ(Look(e), once) << "a second call changes nothing";
  apli.SetPanelCr(RGB(1, 2, 3));
  c.style(&apli, e);
  EXPECT_EQ(e->GetBackGroundC()->GetDefCr(), RGB(1, 2, 3)) << "a changed panel colour is taken up";
  // Both elements come from new in the factory, so the test deletes them.
  delete e;
  delete untouched;
}

// The last lambda names each test after its id, so ids may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, LabelStyling,
    testing::Values(LabelStylingCase{"label",
                                     [](VoApliElement* a, VoPanelControlElement* e) {
                                       // Only the label styling takes a VoPanelLabelElement; the
                                       // file label case below takes the element as it is.
                                       InitLabelElmPanel(a, static_cast<VoPanelLabelElement*>(e));
                                     },
                                     []() -> VoPanelControlElement* { return new VoPanelLabelElement(); }},
                    LabelStylingCase{"header_label",
                                     [](VoApliElement* a, VoPanelControlElement* e) {
                                       InitLabelElmPanel(a, static_cast<VoPanelLabelElement*>(e));
                                     },
                                     []() -> VoPanelControlElement* { return new VoPanelColumnHeaderLabelElement(); }},
                    LabelStylingCase{"file_label_any_element",
                                     [](VoApliElement* a, VoPanelControlElement* e) { InitFileLabelElm(a, e); },
                                     []() -> VoPanelControlElement* { return new VoPanelLabelButtonElement(); }}),
    [](const testing::TestParamInfo<LabelStylingCase>& info) { return std::string(info.param.id); });

}  // namespace VoLabelElementStyling_test
