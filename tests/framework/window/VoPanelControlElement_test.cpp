// The element base: the value model (value, initial value, the copies handed out), the
// displayed value with its number format, formula recalculation with rounding, chains and
// circles, the focus notifications to the form, and the two drawing helpers read back from a
// 32-bit DIB.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include <string.h>
#include <algorithm>
#include <string>
#include <vector>

#include "DibDC.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "window/VoPanelControlElement.h"
#include "window/VoPanelControlWrapList.h"
#include "window/VoPanelElementList.h"
#include "window/VoSuusikiListX.h"
#include "window/VoCommands.h"

namespace VoPanelControlElement_test {

namespace {

// Drops const so that string literals and std::string contents can be passed to the element
// setters that take char*.
char* Text(const char* s) { return const_cast<char*>(s); }

// Builds the element through the list's factory, so it is appended to the list and its name
// becomes both its value and its initial value; the defaults give a 10 x 10 box at the origin.
VoPanelControlElement* Make(VoPanelElementList* list, const char* name, int x = 0, int y = 0, int w = 10, int h = 10) {
  return list->CreateElementOf<VoPanelControlElement>(Text(name), x, y, w, h);
}

// Walks a wrap list from its first node, casting each next pointer back to the wrap type, and
// collects the item names of the wrapped elements in list order; the tests use it to read which
// elements a recalculation reported.
std::vector<std::string> NamesIn(VoPanelControlWrapList* row) {
  std::vector<std::string> names;
  for (VoPanelControlWrapElement* e = row->GetFirstElement(); e != nullptr;
       e = static_cast<VoPanelControlWrapElement*>(e->GetNextElement()))
    names.push_back(e->GetVoPanelControlElement()->GetKoumokuName());
  return names;
}

// The update state compares the value with the initial value, so changing the value and then
// changing it back returns IsUpdate to 0.
TEST(VoPanelControlElement, FactoryGivesValueAndInitialValueAndUpdateFollowsTheValue) {
  VoPanelElementList list;
  VoPanelControlElement* e = Make(&list, "abc", 5, 6, 70, 20);
  EXPECT_STREQ(e->GetCaption(), "abc");
  EXPECT_STREQ(e->GetInitCaption(), "abc");
  EXPECT_EQ(e->IsUpdate(), 0);
  e->SetCaption(Text("abd"));
  EXPECT_EQ(e->IsUpdate(), 1);
  e->SetCaption(Text("abc"));
  EXPECT_EQ(e->IsUpdate(), 0);
  // Placed, but not shown yet.
  EXPECT_EQ(e->GetLeft(), 5);
  EXPECT_EQ(e->GetTop(), 6);
  // Right and bottom are derived from the box: 5 + 70 = 75 and 6 + 20 = 26.
  EXPECT_EQ(e->GetRight(), 75);
  EXPECT_EQ(e->GetBottom(), 26);
  // There is no window handle until Show is called.
  EXPECT_EQ(e->GetHWND(), nullptr);
  EXPECT_STREQ(e->GetMyClassName(), "");
}

TEST(VoPanelControlElement, FactoryAppendsInCreationOrder) {
  VoPanelElementList list;
  VoPanelControlElement* a = Make(&list, "a");
  VoPanelControlElement* b = Make(&list, "b");
  VoPanelControlElement* c = Make(&list, "c");
  EXPECT_EQ(list.GetCount(), 3);
  // GetIndexElement counts from 1: index 1 is the first element created.
  EXPECT_EQ(list.GetIndexElement(1), a);
  EXPECT_EQ(list.GetIndexElement(2), b);
  EXPECT_EQ(list.GetIndexElement(3), c);
  EXPECT_EQ(list.GetLastElement(), c);
  EXPECT_EQ(b->GetPrevElement(), a);
}

TEST(VoPanelControlElement, ValueAndInitialValueCopiesCanBeHeldTogether) {
  VoPanelElementList list;
  VoPanelControlElement* e = Make(&list, "before");
  e->SetCaption(Text("after"));
  char* value = e->GetCaption();
  char* initial = e->GetInitCaption();
  // Each getter keeps its own copy, so the first text is still readable after the second call.
  EXPECT_STREQ(value, "after");
  EXPECT_STREQ(initial, "before");
  EXPECT_NE(value, initial);
  // An element made without a factory has no initial value: it reads as empty.
  VoPanelControlElement bare;
  EXPECT_STREQ(bare.GetInitCaption(), "");
  EXPECT_EQ(bare.IsUpdate(), 0);
  bare.SetCaption(Text("x"));
  EXPECT_EQ(bare.IsUpdate(), 1);
}

// Each text field has a fixed limit that the checks below expose: 127 bytes for the name, 63 for
// the value format and 255 for the placeholder label.
TEST(VoPanelControlElement, BoundedFieldsKeepWholeCharacters) {
  VoPanelControlElement e;
  // 127 bytes of "a" then "表" (two bytes): the name field keeps 127 bytes and drops the
  // double-byte character rather than half of it.
  std::string name(127, 'a');
  name += "表";
  e.SetKoumokuName(name.c_str());
  EXPECT_EQ(std::string(e.GetKoumokuName()), std::string(127, 'a'));
  std::string format(70, '%');
  e.SetValueFormat(format.c_str());
  // 70 percent signs are cut to the 63-byte limit of the format field.
  EXPECT_EQ(strlen(e.GetValueFormat()), 63u);
  std::string label(300, 'x');
  e.SetInitLabel(label.c_str());
  EXPECT_EQ(strlen(e.GetInitLabel()), 255u);
}

// One row of the displayed-value table: the number format, the value, the comma flag passed to
// SetKanmaBl, and the expected displayed text.
struct StrValueCase {
  const char* id;
  const char* format;
  const char* caption;
  int comma;
  const char* expected;
};

// A trace of the first row: "%.2f" turns 1234.5 into "1234.50", trailing zeros are trimmed to
// "1234.5", and the comma flag groups thousands as "1,234.5". In the same way "12" prints as
// "12.00" and trims down to "12", and "%6.1f" rounds 1234.56 to "1234.6".
const StrValueCase kStrValueCases[] = {
    {"format-trim-and-comma", "%.2f", "1234.5", 1, "1,234.5"},
    {"format-trim", "%.2f", "1234.5", 0, "1234.5"},
    {"whole-number-loses-point", "%.2f", "12", 0, "12"},
    {"not-a-number-unchanged", "%.2f", "12a", 0, "12a"},
    {"not-a-number-with-comma-unchanged", "%.2f", "12a", 1, "12a"},
    {"empty-caption", "%.2f", "", 1, ""},
    {"no-format-comma-only", "", "1234567", 1, "1,234,567"},
    {"negative-with-comma", "%.3f", "-1234567.25", 1, "-1,234,567.25"},
    {"exponent-caption", "%.1f", "1e3", 0, "1000"},
    {"unit-after-number-is-not-a-number", "%.2fkg", "3", 0, ""},
    {"percent-literal-is-text", "%.2f%%", "3", 0, ""},
    // Formats that would read a further argument or a wrong type show the caption.
    {"string-conversion-refused", "%s", "12", 0, "12"},
    {"two-conversions-refused", "%.2f%.2f", "12", 0, "12"},
    {"count-store-refused", "%.2f%n", "12", 0, "12"},
    {"star-width-refused", "%*.2f", "12", 0, "12"},
    {"integer-conversion-refused", "%d", "12", 0, "12"},
    {"long-double-refused", "%Lf", "12", 0, "12"},
    {"width-accepted", "%6.1f", "1234.56", 0, "1234.6"},
    // A sign is not part of a number text for the zero trimming.
    {"plus-flag-is-not-a-number", "%+.1f", "2", 0, ""},
};

// Each row gets a fresh element, so no format or flag carries over from one row to the next.
TEST(VoPanelControlElement, ElementStrValueTable) {
  for (const StrValueCase& c : kStrValueCases) {
    VoPanelControlElement e;
    e.SetValueFormat(c.format);
    e.SetCaption(Text(c.caption));
    e.SetKanmaBl(c.comma);
    EXPECT_STREQ(e.GetElementStrValue(), c.expected) << c.id;
  }
}

// The returned pointer still reads "7" after the value has changed and another getter has run, so
// the displayed text keeps a buffer of its own.
TEST(VoPanelControlElement, ElementStrValueOutlivesTheCall) {
  VoPanelControlElement e;
  e.SetValueFormat("%.1f");
  e.SetCaption(Text("7"));
  char* shown = e.GetElementStrValue();
  e.SetCaption(Text("8"));
  (void)e.GetCaption();
  EXPECT_STREQ(shown, "7");
}

// A formula element that reads one source element, for the rounding table.
struct RoundCase {
  // One row of the rounding table: the source value, the round-up flag (SetKiriage_intBl), the
  // round-half flag (SetSisyagonyu_intBl) and the expected value of the cell.
  const char* id;
  const char* source;
  int roundUp;
  int roundHalf;
  const char* expected;
};

// Worked rows: 2.3 rounded up gives 3, and 2.5 rounded half up gives 3. With both flags set,
// rounding up wins, so 2.1 gives 3. With neither flag the result prints with six decimals, as in
// 2.300000. A zero result without rounding leaves the value empty. With half rounding, -2.5 gives
// -2 and -0.7 gives 0 with no minus sign.
const RoundCase kRoundCases[] = {
    {"round-up", "2.3", 1, 0, "3"},
    {"round-up-whole-stays", "2", 1, 0, "2"},
    {"round-half-up", "2.5", 0, 1, "3"},
    {"round-half-down", "2.4", 0, 1, "2"},
    {"round-up-wins-over-half", "2.1", 1, 1, "3"},
    {"no-rounding", "2.3", 0, 0, "2.300000"},
    {"zero-without-rounding-is-empty", "0", 0, 0, ""},
    {"empty-source-reads-zero", "", 0, 0, ""},
    {"zero-round-up", "0", 1, 0, "0"},
    {"zero-round-half", "0", 0, 1, "0"},
    {"negative-round-half-is-truncated", "-2.5", 0, 1, "-2"},
    {"small-negative-round-half-no-minus-zero", "-0.7", 0, 1, "0"},
    {"word-source-single-token", "abc", 0, 0, "abc"},
};

TEST(VoPanelControlElement, FormulaRoundingTable) {
  for (const RoundCase& c : kRoundCases) {
    VoPanelElementList list;
    // The factory makes the name the value, so the source element's value is the source text.
    VoPanelControlElement* source = Make(&list, c.source);
    VoPanelControlElement* cell = Make(&list, "");
    cell->GetSuusikiList()->CreateVoPanelControlElm(source);
    cell->SetKiriage_intBl(c.roundUp);
    cell->SetSisyagonyu_intBl(c.roundHalf);
    // A null list means the changed elements are not collected.
    cell->SuushikiKeisan(nullptr);
    EXPECT_STREQ(cell->GetCaption(), c.expected) << c.id;
  }
}

// Builds each formula token by token, each 'e' token being a new element whose value is its text.
// Expected results: 4 * 2.5 = 10, and 2 * (3 + 1) = 8. A division by zero, a word among several
// tokens, or an unclosed group gives "error". An operator left at the end is ignored, and an empty
// formula leaves the old value alone.
TEST(VoPanelControlElement, FormulaOfTokensTable) {
  struct Token {
    char kind;  // 'e' a source element, 'n' a number, 'o' an operator or parenthesis
    const char* text;
  };
  struct Case {
    const char* id;
    std::vector<Token> tokens;
    const char* expected;
  } cases[] = {
      {"element-times-number", {{'e', "4"}, {'o', "*"}, {'n', "2.5"}}, "10.000000"},
      {"group", {{'n', "2"}, {'o', "*"}, {'o', "("}, {'e', "3"}, {'o', "+"}, {'n', "1"}, {'o', ")"}}, "8.000000"},
      {"division-by-zero", {{'e', "4"}, {'o', "/"}, {'n', "0"}}, "error"},
      {"word-among-two-tokens", {{'n', "abc"}, {'o', "+"}, {'n', "1"}}, "error"},
      {"unclosed-group", {{'o', "("}, {'n', "1"}, {'o', "+"}, {'n', "1"}}, "error"},
      {"dangling-operator-dropped", {{'n', "5"}, {'o', "+"}}, "5.000000"},
      {"no-tokens-keeps-value", {}, "kept"},
  };
  for (const Case& c : cases) {
    VoPanelElementList list;
    // The cell is named "kept", so that text stays as its value only when the recalculation writes
    // nothing.
    VoPanelControlElement* cell = Make(&list, "kept");
    for (const Token& t : c.tokens) {
      if (t.kind == 'e') {
        cell->GetSuusikiList()->CreateVoPanelControlElm(Make(&list, t.text));
      } else if (t.kind == 'n') {
        cell->GetSuusikiList()->CreateSuujiElm(Text(t.text));
      } else {
        cell->GetSuusikiList()->CreateFugouElm(Text(t.text));
      }
    }
    cell->SuushikiKeisan(nullptr);
    EXPECT_STREQ(cell->GetCaption(), c.expected) << c.id;
  }
}

TEST(VoPanelControlElement, LongSingleTokenIsCutToItsField) {
  VoPanelElementList list;
  std::string word(300, 'w');
  VoPanelControlElement* cell = Make(&list, "");
  // A single non-numeric token becomes the value as it stands, but the 300 'w' bytes are cut to
  // the first 63.
  cell->GetSuusikiList()->CreateSuujiElm(Text(word.c_str()));
  cell->SuushikiKeisan(nullptr);
  EXPECT_EQ(std::string(cell->GetCaption()), std::string(63, 'w'));
}

// price feeds tax and total, tax feeds total, and total feeds the unnamed element. Starting from
// tax: 200 * 0.1 = 20, then total = 200 + 20 = 220, then unnamed takes 220. Only the elements that
// have names are reported, in the order tax, total.
TEST(VoPanelControlElement, RecalculationRunsThroughDependantsAndReportsNamedOnes) {
  VoPanelElementList list;
  VoPanelControlElement* price = Make(&list, "100");
  VoPanelControlElement* tax = Make(&list, "");
  tax->SetKoumokuName("tax");
  tax->GetSuusikiList()->CreateVoPanelControlElm(price);
  tax->GetSuusikiList()->CreateFugouElm(Text("*"));
  tax->GetSuusikiList()->CreateSuujiElm(Text("0.1"));
  VoPanelControlElement* total = Make(&list, "");
  total->SetKoumokuName("total");
  total->GetSuusikiList()->CreateVoPanelControlElm(price);
  total->GetSuusikiList()->CreateFugouElm(Text("+"));
  total->GetSuusikiList()->CreateVoPanelControlElm(tax);
  VoPanelControlElement* unnamed = Make(&list, "");
  unnamed->GetSuusikiList()->CreateVoPanelControlElm(total);
  // The reference entered each formula's owner into the source's parent list.
  EXPECT_EQ(price->GetParentList()->GetCount(), 2);
  // The parent list index counts from 1: total is the first and only element that depends on tax.
  EXPECT_EQ(tax->GetParentList()->GetControlWrapElementIndex(total), 1);

  // Setting price does not recalculate anything by itself, so the recalculation is started
  // explicitly from tax.
  price->SetCaption(Text("200"));
  VoPanelControlWrapList changed;
  tax->SuushikiKeisan(&changed);
  EXPECT_STREQ(tax->GetCaption(), "20.000000");
  EXPECT_STREQ(total->GetCaption(), "220.000000");
  EXPECT_STREQ(unnamed->GetCaption(), "220.000000");
  EXPECT_EQ(NamesIn(&changed), (std::vector<std::string>{"tax", "total"}));
}

// The three elements feed one another in a ring. Each of them, and outside, which hangs off b,
// ends as "error" rather than recursing without end, and each named member of the ring is
// reported.
TEST(VoPanelControlElement, FormulasInACircleEndAsErrorInsteadOfRecursing) {
  VoPanelElementList list;
  VoPanelControlElement* a = Make(&list, "1");
  VoPanelControlElement* b = Make(&list, "1");
  VoPanelControlElement* c = Make(&list, "1");
  VoPanelControlElement* outside = Make(&list, "");
  a->SetKoumokuName("a");
  b->SetKoumokuName("b");
  c->SetKoumokuName("c");
  // a = c + 1, b = a + 1, c = b + 1; outside = b * 2 hangs off the circle.
  struct {
    VoPanelControlElement* owner;
    VoPanelControlElement* ref;
  } links[] = {{a, c}, {b, a}, {c, b}};
  for (auto& l : links) {
    l.owner->GetSuusikiList()->CreateVoPanelControlElm(l.ref);
    l.owner->GetSuusikiList()->CreateFugouElm(Text("+"));
    l.owner->GetSuusikiList()->CreateSuujiElm(Text("1"));
  }
  outside->GetSuusikiList()->CreateVoPanelControlElm(b);
  outside->GetSuusikiList()->CreateFugouElm(Text("*"));
  outside->GetSuusikiList()->CreateSuujiElm(Text("2"));

  VoPanelControlWrapList changed;
  a->SuushikiKeisan(&changed);
  EXPECT_STREQ(a->GetCaption(), "error");
  EXPECT_STREQ(b->GetCaption(), "error");
  EXPECT_STREQ(c->GetCaption(), "error");
  EXPECT_STREQ(outside->GetCaption(), "error");
  std::vector<std::string> names = NamesIn(&changed);
  // Only membership is checked; the order in which the ring members are reported is not fixed
  // here.
  for (const char* n : {"a", "b", "c"}) EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;

  // An element referring to itself.
  VoPanelControlElement* self = Make(&list, "5");
  // An element that refers to itself is the shortest possible circle.
  self->GetSuusikiList()->CreateVoPanelControlElm(self);
  self->SuushikiKeisan(nullptr);
  EXPECT_STREQ(self->GetCaption(), "error");
}

// Expected values: top = 3, left = 3, right = 3 * 2 = 6, bottom = 3 + 6 = 9. Reaching bottom
// through both left and right must not be taken for a circle.
TEST(VoPanelControlElement, SharedDependencyIsNoCircle) {
  // top feeds left and right, both feed bottom: bottom is reached twice, but not in a circle.
  VoPanelElementList list;
  VoPanelControlElement* top = Make(&list, "");
  VoPanelControlElement* left = Make(&list, "");
  VoPanelControlElement* right = Make(&list, "");
  VoPanelControlElement* bottom = Make(&list, "");
  VoPanelControlElement* input = Make(&list, "3");
  top->GetSuusikiList()->CreateVoPanelControlElm(input);
  left->GetSuusikiList()->CreateVoPanelControlElm(top);
  right->GetSuusikiList()->CreateVoPanelControlElm(top);
  right->GetSuusikiList()->CreateFugouElm(Text("*"));
  right->GetSuusikiList()->CreateSuujiElm(Text("2"));
  bottom->GetSuusikiList()->CreateVoPanelControlElm(left);
  bottom->GetSuusikiList()->CreateFugouElm(Text("+"));
  bottom->GetSuusikiList()->CreateVoPanelControlElm(right);
  top->SuushikiKeisan(nullptr);
  EXPECT_STREQ(bottom->GetCaption(), "9.000000");
}

TEST(VoPanelControlElement, DeletedElementsLeaveNoFormulaPointingAtThem) {
  VoPanelElementList list;
  VoPanelControlElement* source = Make(&list, "4");
  VoPanelControlElement* middle = Make(&list, "");
  VoPanelControlElement* last = Make(&list, "");
  // The token is kept so its element pointer can be checked after the source is deleted.
  VoSuusikiListXElement* token = middle->GetSuusikiList()->CreateVoPanelControlElm(source);
  middle->GetSuusikiList()->CreateFugouElm(Text("+"));
  middle->GetSuusikiList()->CreateSuujiElm(Text("1"));
  last->GetSuusikiList()->CreateVoPanelControlElm(middle);
  EXPECT_EQ(middle->GetParentList()->GetCount(), 1);

  // The dependant goes: the element it read no longer lists it.
  list.DeleteElm(last);
  // Deleting last removes it from middle's parent list, where its formula reference had entered
  // it.
  EXPECT_EQ(middle->GetParentList()->GetCount(), 0);
  // The source goes: the formula reading it reads 0 instead of freed memory.
  list.DeleteElm(source);
  EXPECT_EQ(token->GetCtrlElm(), nullptr);
  middle->SuushikiKeisan(nullptr);
  // With the source gone the formula "source + 1" reads 0 + 1, which prints as 1.000000.
  EXPECT_STREQ(middle->GetCaption(), "1.000000");

  // An element made reusable is detached the same way.
  VoPanelControlElement* a = Make(&list, "2");
  VoPanelControlElement* b = Make(&list, "");
  b->GetSuusikiList()->CreateVoPanelControlElm(a);
  // initialize clears b's formula, and that takes b out of a's parent list.
  b->initialize();
  EXPECT_EQ(a->GetParentList()->GetCount(), 0);
}

// initialize keeps the settings checked first (rounding flags, background default, class name,
// temp data, initial value). It resets the rest: value, name, format, placeholder and its colour
// back to D3D3D3, comma flag, the hidden, enable and select states, the saved previous value, the
// formula, the parent list, the width and the next link.
TEST(VoPanelControlElement, InitializeKeepsWhatTheOwnerSetOnce) {
  VoPanelElementList list;
  VoPanelControlElement* source = Make(&list, "1");
  VoPanelControlElement* e = Make(&list, "init", 1, 2, 3, 4);
  e->SetKiriage_intBl(1);
  e->SetSisyagonyu_intBl(1);
  e->GetBackGroundC()->SetDefCr(RGB(1, 2, 3));
  e->SetMyClassName("VoPanelLabelElement");
  e->SetTempData("temp");
  e->SetKoumokuName("name");
  e->SetValueFormat("%.1f");
  e->SetKanmaBl(1);
  e->isHidden(1);
  e->isEnable(0);
  e->isSelect(1);
  e->SetInitLabel("placeholder");
  e->SetInitLabelCr(RGB(9, 9, 9));
  e->PreparePrevCaption();
  e->GetSuusikiList()->CreateVoPanelControlElm(source);
  // Source is put into the parent list directly, so initialize has to empty a list that no formula
  // built.
  e->GetParentList()->AddVoPanelControlWrapElement(source);

  e->initialize();
  EXPECT_EQ(e->GetKiriage_intBl(), 1);
  EXPECT_EQ(e->GetSisyagonyu_intBl(), 1);
  EXPECT_EQ(e->GetBackGroundC()->GetDefCr(), RGB(1, 2, 3));
  EXPECT_STREQ(e->GetMyClassName(), "VoPanelLabelElement");
  EXPECT_STREQ(e->GetTempData(), "temp");
  EXPECT_STREQ(e->GetInitCaption(), "init");
  EXPECT_STREQ(e->GetCaption(), "");
  EXPECT_STREQ(e->GetKoumokuName(), "");
  EXPECT_STREQ(e->GetValueFormat(), "");
  EXPECT_STREQ(e->GetInitLabel(), "");
  EXPECT_EQ(e->GetInitLabelCr(), 0xD3D3D3u);
  EXPECT_EQ(e->GetKanmaBl(), 0);
  EXPECT_EQ(e->isHidden(), 0);
  EXPECT_EQ(e->isEnable(), 1);
  EXPECT_EQ(e->isSelect(), 0);
  EXPECT_EQ(e->GetPrevCaption(), nullptr);
  EXPECT_EQ(e->GetSuusikiList()->GetCount(), 0);
  EXPECT_EQ(e->GetParentList()->GetCount(), 0);
  // The width goes to 0 even though the element was created 3 pixels wide.
  EXPECT_EQ(e->GetWidth(), 0);
  EXPECT_EQ(e->GetNextElement(), nullptr);
}

// PreparePrevCaption saves the current value, and the item value is the value itself.
// SelectedClear empties the value, so it now differs from "start" and IsUpdate is 1. InitControl
// empties the value and drops the saved copy but keeps the initial value.
TEST(VoPanelControlElement, ResetsAndItemValueGoThroughTheValue) {
  VoPanelElementList list;
  VoPanelControlElement* e = Make(&list, "start");
  e->PreparePrevCaption();
  EXPECT_STREQ(e->GetPrevCaption(), "start");
  e->SetKoumokuValue(Text("item"));
  EXPECT_STREQ(e->GetCaption(), "item");
  EXPECT_STREQ(e->GetKoumokuValue(), "item");
  EXPECT_STREQ(e->GetPrevCaption(), "start");
  e->SelectedClear();
  EXPECT_STREQ(e->GetCaption(), "");
  EXPECT_EQ(e->IsUpdate(), 1);
  e->SetCaption(Text("again"));
  e->InitControl();
  EXPECT_STREQ(e->GetCaption(), "");
  EXPECT_EQ(e->GetPrevCaption(), nullptr);
  EXPECT_STREQ(e->GetInitCaption(), "start");
  e->SetInitSelect(1);
  EXPECT_EQ(e->isSelect(), 1);
  EXPECT_EQ(e->GetInitSelect(), 1);
  // Setting the value to itself keeps it.
  e->SetCaption(Text("same"));
  // The element's own buffer is passed back in, so setting the value to itself must not lose it.
  e->SetCaption(e->GetCaption());
  EXPECT_STREQ(e->GetCaption(), "same");
  // The base handlers do nothing and answer handled.
  EXPECT_EQ(e->OnLButtonDown(nullptr, 0, 0), 1);
  EXPECT_EQ(e->OnKeyDown(nullptr, VK_RETURN, 0), 1);
  EXPECT_EQ(e->OnRButtonUp(nullptr, 0, 0), 1);
  EXPECT_STREQ(e->GetCaption(), "same");
}

TEST(VoPanelControlElement, ConstructorColours) {
  VoPanelControlElement e;
  EXPECT_EQ(e.GetBackGroundC()->GetDefCr(), 0xFFFFFFu);
  EXPECT_EQ(e.GetBackGroundC()->GetEnableCr(), 0xEEEEEEu);
  EXPECT_EQ(e.GetPenC()->GetSelectionCr(), 0xFFF8F0u);
  EXPECT_EQ(e.GetPenC()->GetEnableCr(), 0xE0E0E0u);
  EXPECT_EQ(e.GetFuchiC()->GetDefCr(), 0xE0E0E0u);
  EXPECT_EQ(e.GetFuchiC()->GetOverCr(), 0xB2B2B2u);
  EXPECT_EQ(e.GetFuchiC()->GetEnableCr(), 0xE0E0E0u);
  EXPECT_EQ(e.GetFontable()->GetFontC()->GetEnableCr(), 0xB2B2B2u);
  // By default the font's selection colour is the same as its default colour.
  EXPECT_EQ(e.GetFontable()->GetFontC()->GetSelectionCr(), e.GetFontable()->GetFontC()->GetDefCr());
  EXPECT_EQ(e.GetInitLabelCr(), 0xD3D3D3u);
  EXPECT_EQ(e.isEnable(), 1);
}

// A form window with a child standing for the drawing area.
class FormWithArea {
 public:
  // The area is a child of the recording form, so the commands sent when focus changes show up in
  // the form's record.
  FormWithArea() {
    area = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200, form.hwnd(), nullptr,
                           GetModuleHandleA(nullptr), nullptr);
  }
  ~FormWithArea() { DestroyWindow(area); }
  // Members are built in the order they are declared, so the form exists before the constructor
  // body creates the area, and the destructor body destroys the area before the form goes.
  RecordingWindow form{40, 40, 320, 240};
  HWND area = nullptr;
};

TEST(VoPanelControlElement, FocusChangesAskTheFormToRedrawTheElement) {
  FormWithArea f;
  VoPanelControlElement e;
  e.Show(f.area, 7);
  EXPECT_EQ(e.GetHWND(), f.area);
  // Show keeps the area window and stores the id passed to it as the menu handle.
  EXPECT_EQ(e.GetHMenu(), (HMENU)7);

  // Gaining focus also gives the area keyboard focus and sends the form a redraw command that
  // carries the element's address in lParam.
  EXPECT_EQ(e.OnSetFocus(f.area, 0, 0), 1);
  EXPECT_EQ(e.isFocus(), 1);
  EXPECT_EQ(GetFocus(), f.area);
  const RecordedMessage* m = f.form.FindCommand(vo_cmd::kElementRedraw);
  ASSERT_NE(m, nullptr) << f.form.Dump();
  EXPECT_EQ(m->lParam, (LPARAM)&e);
  // The record is cleared so that only the command sent on losing focus is counted.
  f.form.Clear();

  EXPECT_EQ(e.OnKillFocus(f.area, 0, 0), 1);
  EXPECT_EQ(e.isFocus(), 0);
  EXPECT_EQ(f.form.CountCommands(vo_cmd::kElementRedraw), 1);
}

TEST(VoPanelControlElement, MoveWithRepaintInvalidatesTheArea) {
  FormWithArea f;
  VoPanelControlElement e;
  e.Show(f.area, 1);
  ValidateRect(f.area, nullptr);
  // A move with a zero last argument leaves nothing to repaint, while a nonzero one invalidates
  // the area; the bottom becomes 6 + 8 = 14.
  e.Move(1, 2, 3, 4, 0);
  RECT dirty;
  EXPECT_FALSE(GetUpdateRect(f.area, &dirty, FALSE));
  e.Move(5, 6, 7, 8, 1);
  EXPECT_TRUE(GetUpdateRect(f.area, &dirty, FALSE));
  EXPECT_EQ(e.GetLeft(), 5);
  EXPECT_EQ(e.GetBottom(), 14);
}

// The state priority, traced by the rows, is: disabled, then selection, then focus, then mouse
// over, then normal. The disabled row expects the greys 224 and 238 (the constructor's E0E0E0 and
// EEEEEE), not the 50 and 51 set in the loop.
TEST(VoPanelControlElement, DrawElementBackColoursByStateAtTheScrolledPlace) {
  struct Case {
    const char* id;
    int enable, selection, focus, over;
    COLORREF pen, brush;
  } cases[] = {
      {"disabled-ignores-sets", 0, 1, 1, 1, RGB(224, 224, 224), RGB(238, 238, 238)},
      {"selection", 1, 1, 1, 1, RGB(10, 0, 0), RGB(11, 0, 0)},
      {"focus", 1, 0, 1, 1, RGB(20, 0, 0), RGB(21, 0, 0)},
      {"over", 1, 0, 0, 1, RGB(30, 0, 0), RGB(31, 0, 0)},
      {"normal", 1, 0, 0, 0, RGB(40, 0, 0), RGB(41, 0, 0)},
  };
  int drawLeft = 11, drawTop = 21;
  for (const Case& c : cases) {
    VoPanelControlElement e;
    e.SetDrawLeft(&drawLeft);
    e.SetDrawTop(&drawTop);
    // Minus the draw offsets this gives a left of 31 - 11 = 20 and a top of 41 - 21 = 20, with a
    // right of 20 + 40 = 60 and a bottom of 20 + 30 = 50.
    e.Move(31, 41, 40, 30, 0);
    Colorable* pen = e.GetPenC();
    Colorable* back = e.GetBackGroundC();
    pen->SetSelectionCr(RGB(10, 0, 0));
    back->SetSelectionCr(RGB(11, 0, 0));
    pen->SetFocusCr(RGB(20, 0, 0));
    back->SetFocusCr(RGB(21, 0, 0));
    pen->SetOverCr(RGB(30, 0, 0));
    back->SetOverCr(RGB(31, 0, 0));
    pen->SetDefCr(RGB(40, 0, 0));
    back->SetDefCr(RGB(41, 0, 0));
    pen->SetEnableCr(RGB(50, 0, 0));
    back->SetEnableCr(RGB(51, 0, 0));
    e.isEnable(c.enable);
    e.isSelection(c.selection);
    e.isFocus(c.focus);
    e.isMouseOver(c.over);
    DibDC dib(100, 100, RGB(0, 0, 255));
    e.Draw(dib.dc());
    // DrawElementBack takes no DC, so it paints into the one passed to Draw just before.
    e.DrawElementBack();
    PixelImage img = dib.Image();
    // Drawn at (20, 20) to (60, 50).
    EXPECT_TRUE(SameColour(c.pen, img.At(20, 30))) << c.id;
    EXPECT_TRUE(SameColour(c.pen, img.At(59, 30))) << c.id;
    EXPECT_TRUE(SameColour(c.brush, img.At(40, 35))) << c.id;
    EXPECT_TRUE(SameColour(RGB(0, 0, 255), img.At(19, 30))) << c.id;
    EXPECT_TRUE(SameColour(RGB(0, 0, 255), img.At(40, 50))) << c.id;
  }
}

// Small text is drawn smoothed in greys: ink is any pixel clearly off the white ground.
bool Inked(const PixelImage& img, const RECT& r) {
  // A pixel counts as white within a tolerance of 60; if fewer pixels than the whole region are
  // white, the region holds ink.
  int pixels = (r.right - r.left) * (r.bottom - r.top);
  return img.Count(RGB(255, 255, 255), r, 60) < pixels;
}

// Counts the rows that hold any ink, a measure of how tall the drawn text is.
int InkRows(const PixelImage& img) {
  int rows = 0;
  for (int y = 0; y < img.height(); ++y) {
    if (Inked(img, RECT{0, y, img.width(), y + 1})) ++rows;
  }
  return rows;
}

// Returns the rightmost column that holds ink, or -1 for a blank image.
int InkRightmost(const PixelImage& img) {
  for (int x = img.width() - 1; x >= 0; --x) {
    if (Inked(img, RECT{x, 0, x + 1, img.height()})) return x;
  }
  return -1;
}

TEST(VoPanelControlElement, DrawElementStrFitsAndRunsOverOnlyWhenAsked) {
  FormWithArea f;  // the area's client is 300 pixels wide
  int drawLeft = 1, drawTop = 1;
  const char* text = "WWWWWWWWWWWWWWWW";
  auto draw = [&](int fit, int overRange) {
    VoPanelControlElement e;
    e.Show(f.area, 1);
    e.SetDrawLeft(&drawLeft);
    e.SetDrawTop(&drawTop);
    // With the offset of 1, the element is drawn from x 10 to x 70.
    e.Move(11, 11, 60, 30, 0);
    e.GetFontable()->SetFormat(DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    e.GetFontable()->SetHIchi(DT_LEFT);
    e.SetCaptionSizeFitBl(fit);
    e.SetOverRangeBl(overRange);
    DibDC dib(320, 60, RGB(255, 255, 255));
    e.Draw(dib.dc());
    e.DrawElementStr(Text(text));
    return dib.Image();
  };
  PixelImage plain = draw(0, 0);
  PixelImage fitted = draw(1, 0);
  PixelImage over = draw(0, 1);
  // Plain text is cut at the element's right edge (x 70); over-range runs on to the area.
  EXPECT_LE(InkRightmost(plain), 70);
  EXPECT_GT(InkRightmost(over), 100);
  // Fitted text is smaller than the plain text.
  EXPECT_LT(InkRows(fitted), InkRows(plain));
  EXPECT_GT(InkRows(fitted), 0);
}

TEST(VoPanelControlElement, ToolRegistrationCoversTheAreaThenTheElement) {
  // The tooltip window class has to be registered before the window is created.
  InitCommonControls();
  HWND area = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 50, 50, 200, 100, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
  HWND tooltip = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0, area,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(tooltip, nullptr);
  VoPanelControlElement e;
  e.Show(area, 3);
  e.SetCaption(Text("tip text"));
  e.Move(10, 20, 30, 40, 0);
  // The tool is first registered over the whole 200 x 100 client of the area, with the element's
  // value as its text.
  e.CreateToolInfoRect(tooltip);
  EXPECT_EQ(SendMessageA(tooltip, TTM_GETTOOLCOUNT, 0, 0), 1);
  TOOLINFOA read = {};
  char text[80] = "";
  read.cbSize = sizeof(read);
  read.lpszText = text;
  ASSERT_TRUE(SendMessageA(tooltip, TTM_ENUMTOOLSA, 0, (LPARAM)&read));
  EXPECT_EQ(read.hwnd, area);
  EXPECT_EQ(read.rect.right, 200);
  EXPECT_EQ(read.rect.bottom, 100);
  EXPECT_STREQ(text, "tip text");
  // RenewToolInfoRect moves the tool's rectangle to the element: (10, 20) to (10 + 30, 20 + 40).
  e.RenewToolInfoRect(tooltip);
  // lpszText is set again so the second enumeration has the buffer to copy the text into.
  read.lpszText = text;
  ASSERT_TRUE(SendMessageA(tooltip, TTM_ENUMTOOLSA, 0, (LPARAM)&read));
  EXPECT_EQ(read.rect.left, 10);
  EXPECT_EQ(read.rect.top, 20);
  EXPECT_EQ(read.rect.right, 40);
  EXPECT_EQ(read.rect.bottom, 60);
  DestroyWindow(tooltip);
  DestroyWindow(area);
}

}  // namespace

}  // namespace VoPanelControlElement_test
