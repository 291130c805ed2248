// The element list's look-ups: the element under a point of the drawing area (edges
// included, at the scrolled place, the first created winning) and the element with an item
// name; and the formula text a token list makes of its tokens.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window/VoPanelControlElement.h"
#include "window/VoPanelControlWrapList.h"
#include "window/VoPanelElementList.h"
#include "window/VoSuusikiListX.h"

namespace VoPanelElementList_test {

namespace {

// Passes string literals to calls that take a non-const char*.
char* Text(const char* s) { return const_cast<char*>(s); }

// Every element made by Add holds pointers to the fixture's drawLeft and drawTop, so setting those
// fields later shifts where all of them are hit.
class ElementGrid : public testing::Test {
 protected:
  VoPanelControlElement* Add(const char* name, int x, int y, int w, int h) {
    VoPanelControlElement* e = list.CreateElementOf<VoPanelControlElement>(Text(name), x, y, w, h);
    e->SetDrawLeft(&drawLeft);
    e->SetDrawTop(&drawTop);
    return e;
  }
  // Reports a hit as the caption the element was created with, or as "none" when nothing lies
  // under the point.
  const char* NameAt(int x, int y) {
    VoPanelControlElement* e = list.GetPointElement(POINT{x, y});
    return e == nullptr ? "none" : e->GetInitCaption();
  }

  VoPanelElementList list;
  int drawLeft = 0;
  int drawTop = 0;
};

// Hit tests include both edges. Where elements overlap, the earlier created one is returned, and
// hidden or disabled elements are not passed over.
TEST_F(ElementGrid, PointHitsEdgesAndTheFirstCreatedOfOverlappingElements) {
  Add("first", 10, 10, 40, 20);   // 10..50 x 10..30
  Add("second", 30, 20, 40, 20);  // 30..70 x 20..40, over the first's corner
  Add("point", 100, 100, 0, 0);   // zero-sized: only its corner
  Add("hidden", 200, 0, 10, 10)->isHidden(1);
  Add("disabled", 220, 0, 10, 10)->isEnable(0);
  struct Case {
    const char* id;
    int x, y;
    const char* expected;
  } cases[] = {
      {"inside", 20, 15, "first"},
      {"left-top-corner", 10, 10, "first"},
      {"right-edge", 50, 15, "first"},
      {"bottom-edge", 20, 30, "first"},
      {"right-bottom-corner", 50, 30, "first"},
      {"overlap-first-wins", 40, 25, "first"},
      {"second-only", 60, 35, "second"},
      {"second-bottom-edge", 60, 40, "second"},
      {"one-past-right", 71, 25, "none"},
      {"one-past-bottom", 60, 41, "none"},
      {"left-of-all", 9, 15, "none"},
      {"zero-sized-corner", 100, 100, "point"},
      {"next-to-zero-sized", 101, 100, "none"},
      {"hidden-still-hits", 205, 5, "hidden"},
      {"disabled-still-hits", 225, 5, "disabled"},
  };
  for (const Case& c : cases) EXPECT_STREQ(NameAt(c.x, c.y), c.expected) << c.id;
}

TEST_F(ElementGrid, PointHitsWhereTheScrolledElementIsDrawn) {
  Add("cell", 50, 60, 20, 10);  // drawn at 39..59 x 39..49 with offsets 11 and 21
  // These are set after Add. The element reads the offsets through its pointers, so it is hit at x
  // 50 - 11 = 39 to 59 and y 60 - 21 = 39 to 49.
  drawLeft = 11;
  drawTop = 21;
  EXPECT_STREQ(NameAt(39, 39), "cell");
  EXPECT_STREQ(NameAt(59, 49), "cell");
  EXPECT_STREQ(NameAt(60, 45), "none");
  EXPECT_STREQ(NameAt(38, 45), "none");
  EXPECT_STREQ(NameAt(65, 65), "none");  // its unscrolled place
}

TEST_F(ElementGrid, EmptyListHitsNothing) { EXPECT_STREQ(NameAt(0, 0), "none"); }

// Elements never given an item name match the empty name, and unnamed, made first, wins that
// look-up. Matching is case-sensitive. Deleting a1 leaves a2 as the earliest "price" and three
// elements in the list.
TEST_F(ElementGrid, LookupByItemNameFindsTheEarliest) {
  VoPanelControlElement* unnamed = Add("unnamed", 0, 0, 1, 1);
  VoPanelControlElement* a1 = Add("a1", 0, 0, 1, 1);
  VoPanelControlElement* b = Add("b", 0, 0, 1, 1);
  VoPanelControlElement* a2 = Add("a2", 0, 0, 1, 1);
  a1->SetKoumokuName("price");
  b->SetKoumokuName("volume");
  a2->SetKoumokuName("price");
  EXPECT_EQ(list.GetVoPanelControlElementKoumokuName(Text("price")), a1);
  EXPECT_EQ(list.GetVoPanelControlElementKoumokuName(Text("volume")), b);
  EXPECT_EQ(list.GetVoPanelControlElementKoumokuName(Text("Price")), nullptr);
  EXPECT_EQ(list.GetVoPanelControlElementKoumokuName(Text("missing")), nullptr);
  EXPECT_EQ(list.GetVoPanelControlElementKoumokuName(Text("")), unnamed);
  list.DeleteElm(a1);
  EXPECT_EQ(list.GetVoPanelControlElementKoumokuName(Text("price")), a2);
  EXPECT_EQ(list.GetCount(), 3);
}

// A token string starting with # becomes a number token, one starting with @ becomes an element
// token whose caption is the value, and anything else becomes a sign token. Tokens are dropped or
// rewritten only in the text; the list still holds every one, as the count check shows.
TEST(VoSuusikiListX, FormulaTextTable) {
  struct Case {
    const char* id;
    std::vector<const char*> tokens;  // "#..." a number token, "@..." an element with that value
    const char* expected;
  } cases[] = {
      {"leading-operator-dropped", {"-", "#5", "+", "(", "#1", ")"}, "5+(1)"},
      {"doubled-operator-keeps-the-last", {"#1", "+", "*", "#2"}, "1*2"},
      {"trailing-operator-dropped", {"#1", "+"}, "1"},
      {"operator-before-empty-number-dropped", {"#1", "+", "#"}, "1"},
      {"empty-element-reads-zero", {"@", "+", "#1"}, "0+1"},
      {"element-value", {"@2.5", "*", "@4"}, "2.5*4"},
      {"unknown-sign-is-empty", {"#1", "%", "#2"}, "12"},
      {"operator-before-group-even-first", {"-", "(", "#3", ")"}, "-(3)"},
  };
  for (const Case& c : cases) {
    // A fresh element list and owner for each case, so no tokens carry over between cases.
    VoPanelElementList elements;
    VoPanelControlElement owner;
    VoSuusikiListX& tokens = *owner.GetSuusikiList();
    for (const char* t : c.tokens) {
      if (t[0] == '#') {
        tokens.CreateSuujiElm(Text(t + 1));
      } else if (t[0] == '@') {
        tokens.CreateVoPanelControlElm(elements.CreateElementOf<VoPanelControlElement>(Text(t + 1), 0, 0, 1, 1));
      } else {
        tokens.CreateFugouElm(Text(t));
      }
    }
    // The buffer is sized by the token list's own constant and starts as an empty string.
    char out[VoSuusikiListX::kFormulaTextSize] = "";
    tokens.HenkanSuushiki(out);
    EXPECT_STREQ(out, c.expected) << c.id;
    EXPECT_EQ(tokens.GetCount(), (int)c.tokens.size()) << c.id;
  }
}

// Adding an element token records the list's owner in the referenced element's parent list,
// entering owner as a dependant of source.
TEST(VoSuusikiListX, ReferenceEntersTheOwnerAsDependant) {
  VoPanelControlElement source;
  VoPanelControlElement owner;
  VoSuusikiListX& tokens = *owner.GetSuusikiList();
  EXPECT_EQ(tokens.GetOwner(), &owner);
  VoSuusikiListXElement* token = tokens.CreateVoPanelControlElm(&source);
  EXPECT_EQ(token->IsCtrlElmBl(), 1);
  EXPECT_EQ(token->GetCtrlElm(), &source);
  EXPECT_EQ(source.GetParentList()->GetCount(), 1);
  EXPECT_EQ(source.GetParentList()->GetFirstElement()->GetVoPanelControlElement(), &owner);
  // A caption longer than a token's value field is cut to it.
  std::string longValue(100, '9');
  source.SetCaption(Text(longValue.c_str()));
  // The caption was set after the token was made, and the token's value still shows it, cut to 63
  // characters.
  EXPECT_EQ(std::string(token->GetValue()), std::string(63, '9'));
}

}  // namespace

}  // namespace VoPanelElementList_test
