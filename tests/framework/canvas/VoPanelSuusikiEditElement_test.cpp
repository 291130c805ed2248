// The formula edit element in a small table (columns A to C, rows 1 to 4, each cell labelled
// by its row and column header): the value it shows for formulas and numbers with decimals,
// commas, the money form and a value format; the references it keeps as offsets from its own
// cell and their rewriting when a formula moves or rows and columns come and go; the table
// lookups; failures (missing cells, circles, division by zero) shown as "error"; drawing the
// value instead of the formula; and the form's factory with its cell counter on a real window.
#include "base/VoCompat.h"
#include "canvas/VoPanelSuusikiEditElement.h"
#include "canvas/VoPanelLabelElements.h"
#include "canvas/VoCanpusPanelX.h"
#include "window/VoPanelControlWrapList.h"
#include "window/VoPanelElementList.h"
#include "DibDC.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace VoPanelSuusikiEditElement_test {

namespace {
// Writable empty caption for the factory calls and constructors that take a char pointer, shared
// by every test in this file.
char kEmpty[] = "";

// Columns A to C, rows 1 to 4: one column list per column, top down, as a table form keeps
// them. Cell ids run 1, 2, ... column by column.
class Table {
 public:
  // kColumns and kRows fix the table at A to C and 1 to 4, so any reference to column D or row 5
  // or beyond has no cell.
  static const int kColumns = 3;
  static const int kRows = 4;

  // Builds the row labels first so that each column's cells can point at rowLabels[r - 1]. The id
  // c * kRows + r numbers the cells down each column in turn: B3 is c = 1, r = 3, so 1 * 4 + 3 =
  // 7, which the id lookup test expects.
  Table() {
    for (int r = 1; r <= kRows; ++r) {
      std::string caption = std::to_string(r);
      // The caption string is copied into a writable buffer because the label factory takes char*;
      // rows are captioned "1" to "4".
      rowLabels.push_back(labels.CreateVoPanelHeaderLabelElement(&caption[0], 0, 0, 0, 0));
    }
    for (int c = 0; c < kColumns; ++c) {
      // One-letter, null-terminated column caption: "A", "B" or "C".
      char letters[2] = {(char)('A' + c), '\0'};
      columnLabels.push_back(labels.CreateVoPanelHeaderLabelElement(letters, 0, 0, 0, 0));
      VoPanelControlWrapList* column = columns.CreateVoPanelControlWrapList();
      for (int r = 1; r <= kRows; ++r) {
        // Position and size do not matter to the value tests; the cells are only compared by text.
        VoPanelSuusikiEditElement* cell = cells.CreateVoPanelSuusikiEditElement(kEmpty, 0, 0, 60, 20);
        cell->SetRowS(rowLabels[r - 1]);
        cell->SetColumnS(columnLabels[c]);
        // Every cell shares the one column list, which is how a formula in one cell finds the
        // others.
        cell->SetTableEditList(&columns);
        cell->SetId(c * kRows + r);
        column->AddVoPanelControlWrapElement(cell);
      }
    }
  }
  // "B3" -> the cell.
  VoPanelSuusikiEditElement* At(const char* name) {
    // Reads one column letter and then the row number, so "B3" gives column 2 and row 3. Both are
    // passed to GetIndexElement counting from 1.
    int column = name[0] - 'A' + 1;
    int row = atoi(name + 1);
    VoPanelControlWrapList* list = static_cast<VoPanelControlWrapList*>(columns.GetIndexElement(column));
    // The column list holds wrappers, so the cell is unwrapped and cast back to the formula edit.
    return static_cast<VoPanelSuusikiEditElement*>(list->GetIndexElement(row)->GetVoPanelControlElement());
  }
  void Set(const char* name, const char* caption) {
    std::string text = caption;
    // SetCaption takes char*, so the caption is copied into a writable string first.
    At(name)->SetCaption(&text[0]);
  }
  // Returns a std::string so that EXPECT_EQ compares text rather than pointers.
  std::string Shown(const char* name) { return At(name)->GetElementStrValue(); }

  // labels owns the header labels, cells owns the formula edits and columns holds one wrap list
  // per column. rowLabels is kept so that a test can rename a row.
  VoPanelElementList labels;
  VoPanelElementList cells;
  VoPanelControlWrapListList columns;
  std::vector<VoPanelHeaderLabelElement*> rowLabels;
  std::vector<VoPanelHeaderLabelElement*> columnLabels;
};

// Walks the reference list left by SubstringSuusikiRowColList and returns each entry as a (column,
// row) pair, column first, in list order.
std::vector<std::pair<int, int>> Offsets(VoPanelSuusikiEditElement* e) {
  std::vector<std::pair<int, int>> found;
  for (VoListXElement* n = e->GetSuusikiRowColList()->GetFirstElement(); n != nullptr; n = n->GetNextElement()) {
    VoSuusikiRowColElement* r = static_cast<VoSuusikiRowColElement*>(n);
    found.push_back({r->GetColumn(), r->GetRow()});
  }
  return found;
}
}  // namespace

// ---- the value shown ----

struct ShownCase {
  const char* id;
  const char* caption;  // of B3; A1 holds 1.5, A2 holds 0
  // -1 shows the value as computed, so a formula gives eight places; 0 to 8 round to that many
  // places.
  int decimals;
  // Nonzero groups the whole part in threes with commas.
  int comma;
  // Nonzero puts the money mark first, and it groups with commas even when comma is 0.
  int yen;
  // A printf-style value format applied to numbers; an empty string means none.
  const char* format;
  const char* expected;
};

// Each case builds a fresh table, so no caption or setting leaks from one case into the next. Some
// worked values: =1/3 with 2 decimals gives "0.33", and with -1 gives "0.33333333". =A1*2 reads A1
// = 1.5 and gives "3.0" at one decimal. A negative formula result keeps its eight computed places
// even when decimals are set. The money cases end the "\x5c" literal before "1,234", because a hex
// escape would otherwise swallow the following hex digit 1.
TEST(VoPanelSuusikiEditValue, ShowsTheValueWithDecimalsCommasAndMoney) {
  const ShownCase cases[] = {
      {"third-cut-to-two", "=1/3", 2, 0, 0, "", "0.33"},
      {"third-as-computed", "=1/3", -1, 0, 0, "", "0.33333333"},
      {"rounds-up", "=2/3", 3, 0, 0, "", "0.667"},
      {"no-decimals", "=1+1", 0, 0, 0, "", "2"},
      {"negative-unchanged", "=1-3", 2, 0, 0, "", "-2.00000000"},
      {"reference-value", "=A1*2", 1, 0, 0, "", "3.0"},
      {"typed-number-as-is", "1234.5", -1, 0, 0, "", "1234.5"},
      {"typed-number-to-decimals", "1234.5", 2, 0, 0, "", "1234.50"},
      {"negative-typed-to-decimals", "-2.345", 2, 0, 0, "", "-2.35"},
      {"comma", "1234.5", -1, 1, 0, "", "1,234.5"},
      {"comma-after-decimals", "1234.567", 2, 1, 0, "", "1,234.57"},
      {"comma-on-formula", "=A1*1000", 0, 1, 0, "", "1,500"},
      {"yen", "1234", -1, 0, 1, "",
       "\x5c"
       "1,234"},
      {"yen-wins-over-comma", "1234", -1, 1, 1, "",
       "\x5c"
       "1,234"},
      {"yen-negative", "=0-1234", 0, 0, 1, "", "\x5c-1,234.00000000"},
      {"word", "abc", 2, 1, 0, "", "abc"},
      {"word-not-money", "abc", -1, 0, 1, "", "abc"},
      {"two-points-not-a-number", "1.2.3", 2, 0, 0, "", "1.2.3"},
      {"format", "3.14159", -1, 0, 0, "%.2f", "3.14"},
      {"format-zeros-dropped", "2.5", -1, 0, 0, "%.3f", "2.5"},
      {"format-then-comma", "1234.5", -1, 1, 0, "%.1f", "1,234.5"},
      {"unsafe-format-ignored", "5", -1, 0, 0, "%s", "5"},
      // As in every element kind: what is no number after the format shows as empty.
      {"format-writing-more-than-a-number", "5", -1, 0, 0, "%.1f kg", ""},
      {"format-on-word-ignored", "abc", -1, 0, 0, "%.2f", "abc"},
      {"empty-reference", "=C4", -1, 0, 0, "", "0"},
      {"zero", "0", -1, 0, 0, "", "0"},
      {"just-equals", "=", 2, 0, 0, "", "="},
      {"division-by-zero", "=5/A2", 2, 1, 1, "", "error"},
      {"missing-cell", "=D1", 2, 0, 0, "", "error"},
      {"own-cell", "=B3+1", -1, 0, 0, "", "error"},
      {"function", "=SUM(A1:A2)", 1, 0, 0, "", "1.5"},
  };
  // A1 and A2 are filled before B3 gets its caption, so that B3's references have values to read.
  for (const ShownCase& c : cases) {
    Table t;
    t.Set("A1", "1.5");
    t.Set("A2", "0");
    VoPanelSuusikiEditElement* e = t.At("B3");
    t.Set("B3", c.caption);
    // The display settings are applied after the caption, and the value read afterwards reflects
    // them.
    e->SetKanmaIchi(c.decimals);
    e->SetKanmaBl(c.comma);
    e->SetYenBl(c.yen);
    e->SetValueFormat(c.format);
    // The shown value changes with the settings, but the caption keeps the text as typed.
    EXPECT_EQ(t.Shown("B3"), c.expected) << c.id;
    // The caption keeps the formula.
    EXPECT_STREQ(e->GetCaption(), c.caption) << c.id;
  }
}

// Formulas read through other formula cells. In formula-of-formula, A1 = B1 + 1 = 2 and C1 = A1 *
// 2 = 4. In range, SUM(A1:A4) adds 1 + 2 and the empty A3 and A4 add nothing, giving 3. A circle
// of any length gives "error". So does a range that covers the cell itself, and so does A5, which
// lies past the four rows.
TEST(VoPanelSuusikiEditValue, FormulasReadEachOtherThroughTheTable) {
  struct Case {
    const char* id;
    std::vector<std::pair<const char*, const char*>> cells;
    const char* cell;
    const char* expected;
  } cases[] = {
      {"sum-of-two", {{"A1", "2"}, {"B1", "3"}, {"C1", "=A1+B1"}}, "C1", "5.00000000"},
      {"formula-of-formula", {{"A1", "=B1+1"}, {"B1", "1"}, {"C1", "=A1*2"}}, "C1", "4.00000000"},
      {"word", {{"A1", "abc"}, {"B1", "=A1"}}, "B1", "abc"},
      {"range", {{"A1", "1"}, {"A2", "2"}, {"B1", "=SUM(A1:A4)"}}, "B1", "3.00000000"},
      {"circle-of-two", {{"A1", "=B1"}, {"B1", "=A1"}}, "A1", "error"},
      {"circle-of-three", {{"A1", "=B2"}, {"B2", "=C3"}, {"C3", "=A1+1"}}, "B2", "error"},
      {"range-over-own-cell", {{"A1", "1"}, {"A3", "=SUM(A1:A4)"}}, "A3", "error"},
      {"row-out-of-table", {{"A1", "=A5"}}, "A1", "error"},
  };
  for (const Case& c : cases) {
    Table t;
    // Cells are filled in the order listed, yet formula-of-formula fills A1 before B1, so values
    // are worked out when read, not when set.
    for (auto& cell : c.cells) t.Set(cell.first, cell.second);
    EXPECT_EQ(t.Shown(c.cell), c.expected) << c.id;
  }
}

// With no table and no labels, plain arithmetic still works (2 * 7 = 14), but any reference is an
// "error", the row and column texts are empty and a lookup finds nothing.
TEST(VoPanelSuusikiEditValue, ACellInNoTableShowsItsOwnArithmetic) {
  VoPanelElementList list;
  char formula[] = "=2*(3+4)";
  VoPanelSuusikiEditElement* e = list.CreateVoPanelSuusikiEditElement(formula, 0, 0, 10, 10);
  EXPECT_STREQ(e->GetElementStrValue(), "14.00000000");
  char reference[] = "=A1";
  e->SetCaption(reference);
  EXPECT_STREQ(e->GetElementStrValue(), "error");
  EXPECT_STREQ(e->GetRowS(), "");
  EXPECT_STREQ(e->GetColumnS(), "");
  char row[] = "1", column[] = "A";
  EXPECT_EQ(e->GetSuusikiElementRowColumn(row, column), nullptr);
}

// ---- references ----

TEST(VoPanelSuusikiEditReferences, KeepsOffsetsFromItsOwnCell) {
  using Offs = std::vector<std::pair<int, int>>;
  struct Case {
    const char* id;
    const char* caption;  // of B3
    Offs expected;
  } cases[] = {
      {"relative-and-fixed", "=A1+$C$5", {{-1, -2}, {1, 2}}},
      {"two-letters", "=$AB$12", {{26, 9}}},
      {"small-letters", "=a1", {{-1, -2}}},
      {"range-corners", "=SUM(A1:B2)", {{-1, -2}, {0, -1}}},
      {"own-cell", "=B3*2", {{0, 0}}},
      {"no-reference", "=1+2", {}},
      {"double-byte-trail-letter", "=ア1+C1", {{1, -2}}},
  };
  for (const Case& c : cases) {
    Table t;
    t.Set("B3", c.caption);
    // The list is read after an explicit rebuild from the current caption.
    t.At("B3")->SubstringSuusikiRowColList();
    EXPECT_EQ(Offsets(t.At("B3")), c.expected) << c.id;
  }
}

// Starting from =C4, whose offset from B3 is (1, 1), none of these captions replaces the list:
// neither a bare "=", nor text without a leading "=", nor an empty caption.
TEST(VoPanelSuusikiEditReferences, OnlyAFormulaCaptionRebuildsTheList) {
  for (const char* caption : {"=", "A1+B1", ""}) {
    Table t;
    t.Set("B3", "=C4");
    t.At("B3")->SubstringSuusikiRowColList();
    t.Set("B3", caption);
    t.At("B3")->SubstringSuusikiRowColList();
    EXPECT_EQ(Offsets(t.At("B3")), (std::vector<std::pair<int, int>>{{1, 1}})) << caption;
  }
}

// Each rewrite overload has its own parameters, so a small adapter of one shared shape lets a
// single table drive them all.
struct RewriteCase {
  const char* id;
  const char* reference;
  void (*rewrite)(VoPanelSuusikiEditElement* self, VoPanelSuusikiEditElement* source, char* reference, char* out);
  const char* expected;
};

// Moves from column 2, row 3 to column 3, row 5, a shift of one column and two rows. A relative B3
// becomes C5 and A1 becomes B3, a $ keeps its part fixed, and small letters come out as capitals.
void MoveB3ToC5(VoPanelSuusikiEditElement* self, VoPanelSuusikiEditElement*, char* r, char* out) {
  self->ConvertSansyoCellToSuusiki(r, out, 2, 3, 3, 5);
}
// Moves by -1 column and -2 rows, so A1 would land on column 0, row -1. Both parts then come out
// as their error words.
void MoveB3ToA1(VoPanelSuusikiEditElement* self, VoPanelSuusikiEditElement*, char* r, char* out) {
  self->ConvertSansyoCellToSuusiki(r, out, 2, 3, 1, 1);
}
// The move runs from the source cell A2 (column 1, row 2) to column 3, row 4, a shift of 2 and 2,
// so B3 becomes D5.
void MoveFromSourceToC4(VoPanelSuusikiEditElement* self, VoPanelSuusikiEditElement* source, char* r, char* out) {
  self->ConvertSansyoCellToSuusiki(r, out, source, 3, 4);
}
// The target is self, C4, so the shift from A2 is again 2 and 2, and A1 becomes C3.
void MoveFromSourceToSelf(VoPanelSuusikiEditElement* self, VoPanelSuusikiEditElement* source, char* r, char* out) {
  self->ConvertSansyoCellToSuusiki(r, out, source);
}
// Shifts only unfixed column letters. Z + 1 = AA; anything past ZZ, or left of A, gives the column
// error word and keeps the row.
template <int kDelta>
void ShiftColumns(VoPanelSuusikiEditElement* self, VoPanelSuusikiEditElement*, char* r, char* out) {
  self->ConvertSansyoCellToSuusikiColumn(r, out, kDelta);
}
// Shifts only unfixed rows. 7 - 6 = 1 is kept, while 7 - 7 = 0 gives the row error word. The
// column letters are copied as written, so "b2" stays lower case.
template <int kDelta>
void ShiftRows(VoPanelSuusikiEditElement* self, VoPanelSuusikiEditElement*, char* r, char* out) {
  self->ConvertSansyoCellToSuusikiRow(r, out, kDelta);
}
// Rebuilds the reference as self's cell plus the offsets; the input only says which parts carry a
// $. From C4 (3, 4), (-1, -2) gives B2, and $A1 keeps its A with row 4 - 2 = 2. 3 - 3 = 0 is a
// column error, and 4 - 4 = 0 is a row error.
template <int kColumnOffset, int kRowOffset>
void AtOffsets(VoPanelSuusikiEditElement* self, VoPanelSuusikiEditElement*, char* r, char* out) {
  self->ConvertSuusikiRowColToSuusiki(r, out, kColumnOffset, kRowOffset);
}

// self is C4, source is A2 throughout.
TEST(VoPanelSuusikiEditReferences, RewritesReferencesOnPasteAndOnInsertOrDelete) {
  const RewriteCase cases[] = {
      {"paste-relative", "B3", MoveB3ToC5, "C5"},
      {"paste-fixed-column", "$B3", MoveB3ToC5, "$B5"},
      {"paste-fixed-row", "B$3", MoveB3ToC5, "C$3"},
      {"paste-fixed-both", "$B$3", MoveB3ToC5, "$B$3"},
      {"paste-other-reference", "A1", MoveB3ToC5, "B3"},
      {"paste-before-a1", "A1", MoveB3ToA1, "colmunerrorrowerror"},
      {"paste-small-letters", "b3", MoveB3ToC5, "C5"},
      {"paste-from-source", "B3", MoveFromSourceToC4, "D5"},
      {"paste-from-source-to-self", "A1", MoveFromSourceToSelf, "C3"},
      {"column-left-of-a", "A5", ShiftColumns<-1>, "colmunerror5"},
      {"column-right", "B7", ShiftColumns<2>, "D7"},
      {"column-over-z", "Z1", ShiftColumns<1>, "AA1"},
      {"column-past-zz", "ZZ1", ShiftColumns<1>, "colmunerror1"},
      {"column-fixed", "$B7", ShiftColumns<5>, "$B7"},
      {"column-keeps-fixed-row", "B$7", ShiftColumns<1>, "C$7"},
      {"row-fixed", "$A$5", ShiftRows<3>, "$A$5"},
      {"row-down", "B7", ShiftRows<3>, "B10"},
      {"row-up-to-one", "B7", ShiftRows<-6>, "B1"},
      {"row-above-one", "B7", ShiftRows<-7>, "Browerror"},
      {"row-keeps-column-letters", "b2", ShiftRows<1>, "b3"},
      {"offsets-from-self", "A1", AtOffsets<-1, -2>, "B2"},
      {"offsets-fixed-column", "$A1", AtOffsets<-1, -2>, "$A2"},
      {"offsets-before-a", "A1", AtOffsets<-3, 0>, "colmunerror4"},
      {"offsets-above-one", "A1", AtOffsets<0, -4>, "Crowerror"},
  };
  for (const RewriteCase& c : cases) {
    Table t;
    char out[VoPanelSuusikiEditElement::kReferenceOutSize];
    // Filling out with 'x' means that an output left unterminated makes the string check fail.
    memset(out, 'x', sizeof(out));
    std::string reference = c.reference;
    c.rewrite(t.At("C4"), t.At("A2"), &reference[0], out);
    EXPECT_STREQ(out, c.expected) << c.id;
  }
}

// A fixed column of 400 letters must come out cut to kReferenceOutSize - 1 characters plus the
// terminator. The eight '#' bytes beyond the buffer's size show that nothing is written past it.
TEST(VoPanelSuusikiEditReferences, ALongReferenceStaysWithinTheOutputBuffer) {
  Table t;
  std::string reference = "$" + std::string(400, 'A') + "1";
  char out[VoPanelSuusikiEditElement::kReferenceOutSize + 8];
  memset(out, '#', sizeof(out));
  t.At("C4")->ConvertSansyoCellToSuusikiRow(&reference[0], out, 1);
  EXPECT_EQ(strlen(out), (size_t)VoPanelSuusikiEditElement::kReferenceOutSize - 1);
  EXPECT_EQ(out[VoPanelSuusikiEditElement::kReferenceOutSize], '#');
}

// ---- the table ----

TEST(VoPanelSuusikiEditTable, FindsCellsByTextPositionAndId) {
  // The text lookups match the row and column captions. The numeric ones take (row, column)
  // counting from 1, so (2, 3) is C2, and row 0, row 5 or column 4 find nothing. The index lookups
  // return 0 for an unknown caption.
  Table t;
  VoPanelSuusikiEditElement* self = t.At("A1");
  char row2[] = "2", rowX[] = "9", columnB[] = "B", columnC[] = "C", columnD[] = "D", row4[] = "4";
  EXPECT_EQ(self->GetVoPanelTableEditElementRowColumn(row2, columnB), t.At("B2"));
  EXPECT_EQ(self->GetVoPanelTableEditElementRowColumn(rowX, columnB), nullptr);
  EXPECT_EQ(self->GetVoPanelTableEditElementRowColumn(row2, columnD), nullptr);
  EXPECT_EQ(self->GetVoPanelTableEditElementRowColumn(2, 3), t.At("C2"));
  EXPECT_EQ(self->GetVoPanelTableEditElementRowColumn(5, 1), nullptr);
  EXPECT_EQ(self->GetVoPanelTableEditElementRowColumn(1, 4), nullptr);
  EXPECT_EQ(self->GetVoPanelTableEditElementRowColumn(0, 1), nullptr);
  // Id 7 is B3 under the numbering used by Table.
  EXPECT_EQ(self->GetVoPanelTableEditElementId(7), t.At("B3"));
  EXPECT_EQ(self->GetVoPanelTableEditElementId(99), nullptr);
  EXPECT_EQ(self->GetVoPanelTableEditElementColumnIndex(columnC), 3);
  EXPECT_EQ(self->GetVoPanelTableEditElementColumnIndex(columnD), 0);
  EXPECT_EQ(self->GetVoPanelTableEditElementRowIndex(row4), 4);
  EXPECT_EQ(self->GetVoPanelTableEditElementRowIndex(rowX), 0);
  // Seen as a formula cell, the cell found is the same object.
  SuusikiElm* asCell = self->GetSuusikiElementRowColumn(row2, columnB);
  EXPECT_EQ(asCell, static_cast<SuusikiElm*>(t.At("B2")));
  EXPECT_STREQ(t.At("B2")->GetRowS(), "2");
  EXPECT_STREQ(t.At("B2")->GetColumnS(), "B");
  // A row label renamed by an insertion is read again at once.
  t.rowLabels[1]->SetCaption(row4);
  EXPECT_STREQ(t.At("B2")->GetRowS(), "4");
}

// ---- life ----

TEST(VoPanelSuusikiEditLife, StartsAndResetsToItsFirstValues) {
  // After the defaults are checked, every setting is changed, and initialize must then put each
  // one back: caption, geometry, colours, font and flags.
  VoPanelElementList list;
  char name[] = "=1+1";
  VoPanelSuusikiEditElement* e = list.CreateVoPanelSuusikiEditElement(name, 3, 4, 50, 20);
  EXPECT_EQ(e->GetKanmaIchi(), -1);
  EXPECT_EQ(e->GetEditRight(), 14);
  EXPECT_EQ(e->GetYenBl(), 0);
  EXPECT_EQ(e->IsSuusikiBl(), 0);
  EXPECT_EQ(e->GetTableEditList(), nullptr);
  EXPECT_EQ(e->GetRowLb(), nullptr);
  EXPECT_EQ(e->GetSuusikiRowColList()->GetCount(), 0);
  EXPECT_EQ(e->GetSuusikiElmData(), 0);
  EXPECT_EQ(e->GetBackGroundC()->GetFocusCr(), e->GetBackGroundC()->GetDefCr());

  VoPanelControlWrapListList table;
  RECT canvas = {0, 0, 10, 10};
  e->SetKanmaIchi(3);
  e->SetYenBl(1);
  e->SetKanmaBl(1);
  e->SetEditRight(30);
  e->IsSuusikiBl(1);
  e->SetTableEditList(&table);
  e->SetCanpusRect(&canvas);
  e->isSelection(1);
  char formula[] = "=A1";
  e->SetCaption(formula);
  e->SubstringSuusikiRowColList();
  e->GetBackGroundC()->SetDefCr(RGB(1, 2, 3));
  e->GetFontable()->GetFontC()->SetDefCr(RGB(9, 9, 9));
  e->GetFontable()->SetFontWeight(700);
  e->GetFontable()->SetHIchi(DT_RIGHT);
  e->isEnable(0);

  // initialize clears the references built from "=A1" but leaves the table list pointer alone.
  e->initialize();
  EXPECT_EQ(e->GetKanmaIchi(), -1);
  EXPECT_EQ(e->GetYenBl(), 0);
  EXPECT_EQ(e->GetKanmaBl(), 0);
  EXPECT_EQ(e->GetEditRight(), 14);
  EXPECT_EQ(e->IsSuusikiBl(), 0);
  EXPECT_EQ(e->GetCanpusRect(), nullptr);
  EXPECT_EQ(e->isSelection(), 0);
  EXPECT_EQ(e->isEnable(), 1);
  EXPECT_STREQ(e->GetCaption(), "");
  EXPECT_EQ(e->GetLeft() + e->GetTop() + e->GetWidth() + e->GetHeight(), 0);
  EXPECT_EQ(e->GetBackGroundC()->GetDefCr(), RGB(255, 255, 255));
  EXPECT_EQ(e->GetFontable()->GetFontC()->GetDefCr(), RGB(0, 0, 0));
  EXPECT_STREQ(e->GetFontable()->GetFontMenu(), "ＭＳ Ｐゴシック");
  EXPECT_EQ(e->GetFontable()->GetFontWeight(), 400);
  EXPECT_EQ(e->GetFontable()->GetFormat(), (unsigned)(DT_VCENTER | DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS));
  EXPECT_EQ(e->GetSuusikiRowColList()->GetCount(), 0);
  // The table it belongs to is the form's business, not the cell's state.
  EXPECT_EQ(e->GetTableEditList(), &table);
}

// Decimals are clamped to the range -1 to 8: 12 becomes 8 and -5 becomes -1. Values inside the
// range are kept.
TEST(VoPanelSuusikiEditLife, KeepsItsDecimalsWithinRange) {
  const std::pair<int, int> cases[] = {{12, 8}, {8, 8}, {3, 3}, {0, 0}, {-1, -1}, {-5, -1}};
  VoPanelElementList list;
  VoPanelSuusikiEditElement* e = list.CreateVoPanelSuusikiEditElement(kEmpty, 0, 0, 1, 1);
  for (auto& c : cases) {
    e->SetKanmaIchi(c.first);
    EXPECT_EQ(e->GetKanmaIchi(), c.second) << c.first;
  }
}

// ---- drawing ----

namespace {
// The pixels of an element drawn alone at (10, 5), 100 x 24, offsets 1.
template <typename T>
std::vector<DWORD> Drawn(const char* caption, void (*setUp)(T*)) {
  // Draw offsets of 1 move the element one pixel left and up, to (9, 4), which is well inside the
  // 130 x 40 canvas.
  VoPanelElementList list;
  std::string text = caption;
  // CreateElementOf lets the same helper draw a plain edit and a formula edit, so their pixels can
  // be compared.
  T* e = list.CreateElementOf<T>(&text[0], 10, 5, 100, 24);
  int one = 1;
  e->SetDrawLeft(&one);
  e->SetDrawTop(&one);
  // setUp runs before drawing, so it can change the display settings or flags.
  if (setUp) setUp(e);
  DibDC canvas(130, 40, RGB(0, 128, 0));
  e->Draw(canvas.dc());
  return canvas.Image().bits();
}
}  // namespace

// A formula cell with two decimals draws exactly like a plain edit holding "0.33", and unlike a
// plain edit holding the formula text.
TEST(VoPanelSuusikiEditDraw, DrawsTheValueNotTheFormula) {
  auto twoDecimals = [](VoPanelSuusikiEditElement* e) { e->SetKanmaIchi(2); };
  std::vector<DWORD> value = Drawn<VoPanelEditElement>("0.33", nullptr);
  EXPECT_EQ(Drawn<VoPanelSuusikiEditElement>("=1/3", twoDecimals), value);
  EXPECT_NE(Drawn<VoPanelEditElement>("=1/3", nullptr), value);
  // A value of exactly 0 is an empty cell; a computed zero is shown.
  std::vector<DWORD> empty = Drawn<VoPanelSuusikiEditElement>("", nullptr);
  // A typed 0 draws like an empty cell, while =1-1 draws "0.00000000".
  EXPECT_EQ(Drawn<VoPanelSuusikiEditElement>("0", nullptr), empty);
  EXPECT_NE(Drawn<VoPanelSuusikiEditElement>("=1-1", nullptr), empty);
  EXPECT_EQ(Drawn<VoPanelSuusikiEditElement>("=1-1", nullptr), Drawn<VoPanelEditElement>("0.00000000", nullptr));
  EXPECT_EQ(Drawn<VoPanelSuusikiEditElement>("=5/0", nullptr), Drawn<VoPanelEditElement>("error", nullptr));
  // The hidden flag is not consulted.
  EXPECT_EQ(Drawn<VoPanelSuusikiEditElement>("7", [](VoPanelSuusikiEditElement* e) { e->isHidden(1); }),
            Drawn<VoPanelSuusikiEditElement>("7", nullptr));
}

// With the over-range flag set and the row list attached, drawing only a also draws b.
// SetKanmaIchi(0) makes a's value "6" rather than "6.00000000".
TEST(VoPanelSuusikiEditDraw, AnOverRangeCellDrawsItsWholeRow) {
  VoPanelElementList list;
  // "6" is short enough to stay inside its own cell.
  char first[] = "=2*3", second[] = "0";
  VoPanelSuusikiEditElement* a = list.CreateVoPanelSuusikiEditElement(first, 0, 0, 50, 20);
  VoPanelSuusikiEditElement* b = list.CreateVoPanelSuusikiEditElement(second, 50, 0, 50, 20);
  int zero = 0;
  for (VoPanelSuusikiEditElement* e : {a, b}) {
    e->SetDrawLeft(&zero);
    e->SetDrawTop(&zero);
    e->GetBackGroundC()->SetDefCr(RGB(255, 255, 0));
  }
  VoPanelControlWrapList row;
  row.AddVoPanelControlWrapElement(a);
  row.AddVoPanelControlWrapElement(b);
  a->SetKanmaIchi(0);
  a->SetTableCtlList(&row);
  a->SetOverRangeBl(1);
  DibDC canvas(120, 30, RGB(0, 0, 255));
  a->Draw(canvas.dc());
  PixelImage image = canvas.Image();
  RECT left = {1, 1, 49, 19}, right = {51, 1, 99, 19}, outside = {101, 0, 120, 30};
  // Both backgrounds, only the first cell's text (the second holds 0), nothing outside.
  EXPECT_GT(image.Count(RGB(255, 255, 0), right), 48 * 18 - 5);
  int leftFill = image.Count(RGB(255, 255, 0), left);
  EXPECT_GT(leftFill, 0);
  EXPECT_LT(leftFill, 48 * 18);
  EXPECT_EQ(image.Count(RGB(0, 0, 255), outside), 19 * 30);
}

// ---- the form's factory ----

namespace {
// The test form adds only a reader for cellCount, the counter that numbers its formula cells.
class CellForm : public VoCanpusPanelX {
 public:
  CellForm() : VoCanpusPanelX(kEmpty, 0, 0, 300, 200, nullptr) {}
  int CellCount() { return cellCount; }
};
}  // namespace

// Only formula cells take the next count as their id. InitPanel sets the counter back to 0, so the
// next cell gets id 1 again.
TEST(VoPanelSuusikiEditFactory, TwoTableCellFactoriesInARowGive1And2AndInitPanelStartsAgain) {
  RecordingWindow parent(40, 40, 400, 300);
  CellForm form;
  char name[] = "=1+2";
  VoPanelSuusikiEditElement* first = form.CreateVoPanelSuusikiEditElement(name, 10, 10, 80, 20);
  VoPanelSuusikiEditElement* second = form.CreateVoPanelSuusikiEditElement(name, 10, 40, 80, 20);
  EXPECT_EQ(first->GetId(), 1);
  EXPECT_EQ(second->GetId(), 2);
  EXPECT_EQ(form.CellCount(), 2);
  // Other kinds leave the counter alone.
  form.CreateVoPanelEditElement(name, 10, 70, 80, 20);
  EXPECT_EQ(form.CellCount(), 2);
  form.InitPanel();
  EXPECT_EQ(form.CellCount(), 0);
  VoPanelSuusikiEditElement* third = form.CreateVoPanelSuusikiEditElement(name, 10, 100, 80, 20);
  EXPECT_EQ(third->GetId(), 1);
  // The form's window is destroyed before parent leaves scope.
  DestroyWindow(form.GetHWND());
}

TEST(VoPanelSuusikiEditFactory, BindsTheCellToTheAreaOfTheForm) {
  RecordingWindow parent(40, 40, 400, 300);
  CellForm form;
  char name[] = "=1+2";
  // The cell is created before Show, and the test expects the area's formula edit window to exist
  // once Show returns.
  VoPanelSuusikiEditElement* e = form.CreateVoPanelSuusikiEditElement(name, 10, 10, 80, 20);
  form.Show(parent.hwnd(), 7);
  VoCanpusPanelXArea* area = form.GetCanpusPanelArea();
  // The formula edit's window exists because the factory asked for it before the area was shown.
  HWND edit = area->GetVoSuusikiEdit()->GetHWND();
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(GetParent(edit), area->GetHWND());
  EXPECT_EQ(GetDlgCtrlID(edit), 594);
  EXPECT_EQ(e->GetVoEdit(), area->GetVoSuusikiEdit());
  EXPECT_EQ(e->GetCanpusRect(), area->GetClientRectP());
  VoPanelControlWrapList* mouse = area->GetMouseCheckList();
  EXPECT_EQ(mouse->GetControlWrapElementIndex(e), 1);
  EXPECT_EQ(e->GetMouseOnWrapelm(), mouse->GetControlWrapElement(e));
  EXPECT_EQ(form.GetPanelElmList()->GetCount(), 1);
  EXPECT_STREQ(e->GetCaption(), "=1+2");
  EXPECT_STREQ(e->GetInitCaption(), "=1+2");
  // The cell reads the form's draw offsets, so offsets set on the form after the cell was made
  // still reach it.
  form.SetDrawLeft(5);
  form.SetDrawTop(8);
  EXPECT_EQ(e->GetDrawLeft(), 5);
  EXPECT_EQ(e->GetDrawTop(), 8);
  // The class name stays empty until the element itself is shown.
  EXPECT_STREQ(e->GetMyClassName(), "");
  e->Show(area->GetHWND(), 9);
  EXPECT_STREQ(e->GetMyClassName(), "VoPanelSuusikiEditElement");
  // The cell's canvas rectangle follows the area's size.
  SendMessageA(form.GetHWND(), WM_SIZE, 0, MAKELPARAM(300, 200));
  RECT client;
  GetClientRect(area->GetHWND(), &client);
  EXPECT_EQ(e->GetCanpusRect()->right, client.right);
  EXPECT_EQ(e->GetCanpusRect()->bottom, client.bottom);
  DestroyWindow(form.GetHWND());
}

// The formula cell is at (10, 10) and the plain edit holding its value is at (10, 60). Both 100 x
// 22 areas are compared from one pixel up and left of those positions, which keeps the same 50-row
// step.
TEST(VoPanelSuusikiEditFactory, TheAreaDrawsTheCellsValue) {
  RecordingWindow parent(40, 40, 400, 300);
  CellForm form;
  char formula[] = "=6/3";
  char plain[] = "2.00000000";
  VoPanelSuusikiEditElement* cell = form.CreateVoPanelSuusikiEditElement(formula, 10, 10, 100, 22);
  VoPanelEditElement* shown = form.CreateVoPanelEditElement(plain, 10, 60, 100, 22);
  form.Show(parent.hwnd(), 7);
  VoCanpusPanelXArea* area = form.GetCanpusPanelArea();
  cell->Show(area->GetHWND(), 11);
  shown->Show(area->GetHWND(), 12);
  SendMessageA(form.GetHWND(), WM_SIZE, 0, MAKELPARAM(300, 200));
  // Pumping messages lets the area paint into its memory bitmap before the bitmap is read.
  PumpMessages(50);
  PixelImage image = ReadBitmap(area->GetMemHBIT());
  // The formula cell and a plain edit holding its value look the same, pixel for pixel.
  for (int y = 0; y < 22; ++y) {
    for (int x = 0; x < 100; ++x) {
      ASSERT_EQ(image.At(9 + x, 9 + y), image.At(9 + x, 59 + y)) << x << "," << y;
    }
  }
  DestroyWindow(form.GetHWND());
}

}  // namespace VoPanelSuusikiEditElement_test
