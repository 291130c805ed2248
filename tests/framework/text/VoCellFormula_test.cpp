// Cell formulas over a small table of cells seen through the formula-cell interface:
// references and their values, formulas that refer to formulas, the five functions with
// ranges, the reading of references, and every way a formula fails (own cell, circles through
// other cells, missing cells, words, division by zero, unclosed calls) ending as "error".
#include "base/VoCompat.h"
#include "text/VoCellFormula.h"
#include "lists/VoStringList.h"
#include "text/SuusikiElm.h"
#include <gtest/gtest.h>
#include <string.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace VoCellFormula_test {

namespace {

class Sheet;

// A cell of a sheet: its row text, its column letters and its caption.
class Cell : public SuusikiElm {
 public:
  Cell(Sheet* sheet, std::string column, std::string row) : sheet(sheet), column(column), row(row) {}
  char* GetRowS() override { return &row[0]; }
  char* GetColumnS() override { return &column[0]; }
  void ConvertCopyMotoCaption() override { ++refreshed; }
  SuusikiElm* GetSuusikiElementRowColumn(char* r, char* c) override;
  char* GetSuusikiCaption() override {
    shown = caption;
    return &shown[0];
  }

  Sheet* sheet;
  std::string column;
  std::string row;
  std::string caption;
  std::string shown;
  int refreshed = 0;
};

// Columns A to C, rows 1 to 5 (or to rows); every cell exists and starts empty.
class Sheet {
 public:
  explicit Sheet(int rows = 5) {
    for (const char* c : {"A", "B", "C"}) {
      for (int r = 1; r <= rows; ++r)
        cells[std::string(c) + std::to_string(r)].reset(new Cell(this, c, std::to_string(r)));
    }
  }
  Cell* At(const std::string& name) { return cells.at(name).get(); }
  // "A1=2;B1==A1+1": each item sets one caption.
  void Fill(const std::string& items) {
    size_t start = 0;
    while (start < items.size()) {
      size_t end = items.find(';', start);
      if (end == std::string::npos) end = items.size();
      std::string item = items.substr(start, end - start);
      size_t eq = item.find('=');
      At(item.substr(0, eq))->caption = item.substr(eq + 1);
      start = end + 1;
    }
  }
  std::string Value(const std::string& name) {
    Cell* c = At(name);
    std::string formula = c->caption;
    return GetSikiValue(&formula[0], c);
  }
  std::map<std::string, std::unique_ptr<Cell>> cells;
};

SuusikiElm* Cell::GetSuusikiElementRowColumn(char* r, char* c) {
  auto it = sheet->cells.find(std::string(c) + r);
  return it == sheet->cells.end() ? nullptr : it->second.get();
}

struct FormulaCase {
  const char* id;
  const char* cells;    // the captions of the sheet
  const char* formula;  // evaluated in C5
  const char* expected;
};

void RunCases(const std::vector<FormulaCase>& cases) {
  for (const FormulaCase& c : cases) {
    Sheet sheet;
    if (c.cells[0]) sheet.Fill(c.cells);
    sheet.At("C5")->caption = c.formula;
    EXPECT_EQ(sheet.Value("C5"), c.expected) << c.id;
  }
}

}  // namespace

TEST(VoCellFormula, ReferencesAndArithmetic) {
  RunCases({
      {"sum-of-two", "A1=2;B1=3", "=A1+B1", "5.00000000"},
      {"group-with-reference", "A1=2;B1=3", "=A1*(B1+1)", "8.00000000"},
      {"dollar-forms", "A1=2;B1=3", "=$A$1+B$1*$A1", "8.00000000"},
      {"small-letters", "A1=2;B1=3", "=a1*b1", "6.00000000"},
      {"leading-zero-row", "B3=7", "=B03", "7"},
      {"lone-reference-unchanged", "A1=007", "=A1", "007"},
      {"empty-cell-is-plain-zero", "", "=A1", "0"},
      {"empty-cell-in-arithmetic", "", "=A1+2", "2.00000000"},
      {"word-shown", "A1=abc", "=A1", "abc"},
      {"word-in-arithmetic", "A1=abc", "=A1+1", "error"},
      {"negative-value", "A1=-4", "=A1*2", "-8.00000000"},
      {"number-formula", "", "=1/4", "0.25000000"},
      {"decimals-kept-in-text", "A1=1.5;A2=2.25", "=A1+A2", "3.75000000"},
      {"comma-number-is-no-number", "A1=1,000", "=A1+1", "error"},
      {"just-equals", "", "=", ""},
      {"division-by-zero", "A1=0", "=5/A1", "error"},
      {"division-by-empty-cell", "", "=5/A1", "error"},
      {"unclosed-group", "", "=(1+2", "error"},
      {"cell-outside-table", "", "=Z99", "error"},
      {"three-letter-column", "", "=ABC1", "error"},
      {"own-cell", "", "=C5+1", "error"},
      {"own-cell-alone", "", "=C5", "error"},
      {"row-without-column", "", "=5A", "error"},
  });
}

TEST(VoCellFormula, FormulasThatReferToFormulas) {
  RunCases({
      {"chain", "A1==B1+1;B1=1", "=A1*2", "4.00000000"},
      {"chain-of-three", "A1==A2*2;A2==A3+1;A3=4", "=A1", "10.00000000"},
      {"word-through-formula", "A1==B1;B1=abc", "=A1", "abc"},
      {"circle-through-two", "A1==B1;B1==A1", "=A1", "error"},
      {"circle-back-to-owner", "A1==C5", "=A1+1", "error"},
      {"circle-of-three", "A1==A2;A2==A3;A3==A1", "=A1+A2", "error"},
      {"failed-formula-spreads", "A1==1/0", "=A1+1", "error"},
  });
}

TEST(VoCellFormula, Functions) {
  RunCases({
      {"sum-range", "A1=1;A2=2", "=SUM(A1:A3)", "3.00000000"},
      {"average-counts-empty-cell", "A1=1;A2=2", "=AVERAGE(A1:A3)", "1.00000000"},
      {"count-skips-empty-cell", "A1=1;A2=2", "=COUNT(A1:A3)", "2.00000000"},
      {"min-skips-empty-cell", "A1=1;A2=2", "=MIN(A1:A3)", "1.00000000"},
      {"max-range", "A1=1;A2=5;A3=2", "=MAX(A1:A3)", "5.00000000"},
      {"max-starts-at-zero", "", "=MAX(-5,-3)", "0.00000000"},
      {"min-of-numbers", "", "=MIN(3,1,2)", "1.00000000"},
      {"min-negative", "", "=MIN(3,-2)", "-2.00000000"},
      {"min-of-empty-cells", "", "=MIN(A1:A2)", "0.00000000"},
      {"small-letter-name", "", "=max(4,9)", "9.00000000"},
      {"mixed-case-name", "A1=4", "=Max(A1)", "error"},
      {"empty-argument", "", "=SUM()", "error"},
      {"unclosed-call", "A1=1;A2=2", "=SUM(A1:A2", "error"},
      {"word-in-sum", "A1=1;A2=abc", "=SUM(A1:A2)", "error"},
      {"word-not-counted", "A1=1;A2=abc", "=COUNT(A1:A2)", "1.00000000"},
      {"missing-cell-not-counted", "A1=1", "=COUNT(A1,Z9)", "1.00000000"},
      {"word-in-max", "A1=abc", "=MAX(A1)", "error"},
      {"reversed-range", "A1=1;A2=2;B1=10;B2=20", "=SUM(b1:a2)", "33.00000000"},
      {"arithmetic-argument", "A1=1", "=SUM(A1,(2+3)*2)", "11.00000000"},
      {"nested-calls", "A1=1;A2=8", "=SUM(MAX(A1:A2),MIN(A1:A2))", "9.00000000"},
      {"call-in-arithmetic", "A1=1;A2=2", "=SUM(A1:A2)*2+1", "7.00000000"},
      {"range-of-formulas", "A1==2*3;A2=4", "=SUM(A1:A2)", "10.00000000"},
      {"range-holding-owner", "A1=1", "=SUM(A1:C5)", "error"},
      {"range-outside-table", "A1=1", "=SUM(A1:A9)", "error"},
      {"range-with-three-letters", "", "=SUM(A1:ABC2)", "error"},
      {"huge-range", "", "=SUM(A1:ZZ99999)", "error"},
      {"average-of-numbers", "", "=AVERAGE(1,2,4)", "2.33333333"},
  });
}

TEST(VoCellFormula, AReferencedFormulaIsBroughtUpToDateBeforeItIsRead) {
  Sheet sheet;
  sheet.Fill("A1==B1+1;B1=1;A2=5");
  sheet.At("C5")->caption = "=A1+A2";
  EXPECT_EQ(sheet.Value("C5"), "7.00000000");
  EXPECT_EQ(sheet.At("A1")->refreshed, 1);
  // A plain value needs no refresh.
  EXPECT_EQ(sheet.At("A2")->refreshed, 0);
}

// Column A of a tall sheet: A1 holds first, every later row the formula made from each
// "%d" in `step` replaced by the row above's number.
void FillColumn(Sheet* sheet, int rows, const std::string& first, const std::string& step) {
  sheet->At("A1")->caption = first;
  for (int r = 2; r <= rows; ++r) {
    std::string formula = step;
    for (size_t at = formula.find("%d"); at != std::string::npos; at = formula.find("%d"))
      formula.replace(at, 2, std::to_string(r - 1));
    sheet->At("A" + std::to_string(r))->caption = formula;
  }
}

// Within one evaluation each formula cell is worked out once, however often others use it, and
// a chain as long as the sheet needs no stack; only a true circle fails.
TEST(VoCellFormula, EachFormulaCellIsWorkedOutOncePerEvaluation) {
  struct Case {
    const char* id;
    int rows;
    const char* first;
    const char* step;
    const char* expected;  // the last row's value
  };
  const Case cases[] = {
      {"doubling", 16, "1", "=A%d+A%d", "32768.00000000"},
      {"compound-interest", 16, "100", "=A%d+A%d*$B$1", "3276800.00000000"},
      {"sum-of-all-above", 16, "1", "=SUM(A1:A%d)", "16384.00000000"},
      {"running-balance", 5000, "1", "=A%d+1", "5000.00000000"},
      {"running-balance-from-a-formula", 5000, "=1", "=A%d+1", "5000.00000000"},
      {"circle-through-the-column", 5000, "=A5000", "=A%d+1", "error"},
  };
  for (const Case& c : cases) {
    Sheet sheet(c.rows);
    FillColumn(&sheet, c.rows, c.first, c.step);
    sheet.At("B1")->caption = "1";
    std::string last = "A" + std::to_string(c.rows);
    sheet.At("C1")->caption = "=" + last;
    EXPECT_EQ(sheet.Value("C1"), c.expected) << c.id;
    std::string again;
    for (int r = 1; r <= c.rows; ++r) {
      Cell* cell = sheet.At("A" + std::to_string(r));
      if (cell->refreshed != (cell->caption[0] == '=' ? 1 : 0)) again += " A" + std::to_string(r);
    }
    EXPECT_EQ("", again) << c.id << ": cells not worked out exactly once";
  }
}

// A cell that shows a plain value the first time its caption is read and its formula after
// that, as a cell whose caption changed in the middle of an evaluation: the cells a formula
// names are listed before it is evaluated, and this one is missed there.
class LateFormulaCell : public Cell {
 public:
  using Cell::Cell;
  char* GetSuusikiCaption() override {
    if (reads++ > 0) return Cell::GetSuusikiCaption();
    shown = "0";
    return &shown[0];
  }
  int reads = 0;
};

// A chain of cells the listing missed is worked out one inside the other; a chain longer than
// the stack may hold gives the cell error instead of running the stack out.
TEST(VoCellFormula, AChainOfMissedCellsEndsInAnErrorPastItsLimit) {
  const struct {
    int rows;
    const char* expected;
  } cases[] = {{200, "1.00000000"}, {300, "error"}};
  for (const auto& c : cases) {
    Sheet sheet(c.rows);
    FillColumn(&sheet, c.rows, "=A2", "");
    for (int r = 2; r <= c.rows; ++r) {
      std::string name = "A" + std::to_string(r);
      sheet.cells[name].reset(new LateFormulaCell(&sheet, "A", std::to_string(r)));
      sheet.At(name)->caption = r < c.rows ? "=A" + std::to_string(r + 1) + "*1" : "1";
    }
    sheet.At("C1")->caption = "=A1";
    EXPECT_EQ(sheet.Value("C1"), c.expected) << c.rows << " rows";
  }
}

// Nothing is kept from one evaluation to the next: a changed cell shows in the next one.
TEST(VoCellFormula, TheNextEvaluationReadsTheCellsAgain) {
  Sheet sheet(16);
  FillColumn(&sheet, 16, "1", "=A%d+A%d");
  sheet.At("C1")->caption = "=A16";
  EXPECT_EQ(sheet.Value("C1"), "32768.00000000");
  sheet.At("A1")->caption = "2";
  EXPECT_EQ(sheet.Value("C1"), "65536.00000000");
  sheet.At("A8")->caption = "=A1";
  EXPECT_EQ(sheet.Value("C1"), "512.00000000");
}

// The exported helpers read cells as an evaluation does, but called on their own they are no
// part of one: the next evaluation reads the cells again, not the values a helper worked out
// before the cells changed.
TEST(VoCellFormula, AHelperCalledOnItsOwnLeavesNothingForTheNextEvaluation) {
  struct Case {
    const char* id;
    void (*call)(SuusikiElm* cell);
  } cases[] = {
      {"SetCellValue",
       [](SuusikiElm* cell) {
         char out[kVoCellTextSize] = "";
         char reference[] = "A2";
         SetCellValue(reference, out, cell);
       }},
      {"ConvertCellToStringlist",
       [](SuusikiElm* cell) {
         VoStringList list;
         ConvertCellToStringlist("=A2*2", &list, cell);
       }},
      {"SikiSum",
       [](SuusikiElm* cell) {
         std::string text = "=SUM(A2:A3)";
         SikiSum(&text, 1, cell);
       }},
      {"SikiMax",
       [](SuusikiElm* cell) {
         std::string text = "=MAX(A2:A3)";
         SikiMax(&text, 1, cell);
       }},
      {"SikiMin",
       [](SuusikiElm* cell) {
         std::string text = "=MIN(A2)";
         SikiMin(&text, 1, cell);
       }},
      {"SikiAverage",
       [](SuusikiElm* cell) {
         std::string text = "=AVERAGE(A2:A3)";
         SikiAverage(&text, 1, cell);
       }},
      {"SikiCount",
       [](SuusikiElm* cell) {
         std::string text = "=COUNT(A2:A3)";
         SikiCount(&text, 1, cell);
       }},
      {"SetMaxValue",
       [](SuusikiElm* cell) {
         double maximum = 0;
         char argument[] = "A2:A3";
         SetMaxValue(argument, &maximum, cell);
       }},
      {"SetMinValue",
       [](SuusikiElm* cell) {
         double minimum = 0;
         int seen = 0;
         char argument[] = "A2:A3";
         SetMinValue(argument, &minimum, &seen, cell);
       }},
      {"SetSumValue",
       [](SuusikiElm* cell) {
         VoStringList values;
         char argument[] = "A2:A3";
         SetSumValue(argument, &values, cell);
       }},
      {"SetCountValue",
       [](SuusikiElm* cell) {
         VoStringList values;
         char argument[] = "A2:A3";
         SetCountValue(argument, &values, cell);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Sheet sheet;
    sheet.Fill("A1=1;A2==A1+1;C1==A2");
    c.call(sheet.At("C5"));
    sheet.At("A1")->caption = "10";
    EXPECT_EQ(sheet.Value("C1"), "11.00000000");
  }
}

TEST(VoCellFormula, ACellInNoTableFindsNothing) {
  SuusikiElm bare;
  struct Case {
    const char* id;
    const char* formula;
    const char* expected;
  } cases[] = {
      {"numbers", "=1+2", "3.00000000"},
      {"reference", "=A1", "error"},
      {"word-token", "=abc", "error"},
  };
  for (const Case& c : cases) {
    std::string formula = c.formula;
    EXPECT_STREQ(GetSikiValue(&formula[0], &bare), c.expected) << c.id;
  }
}

TEST(VoCellFormula, ReadsReferences) {
  struct Case {
    const char* id;
    const char* reference;
    const char* row;
    const char* column;
  } cases[] = {
      {"plain", "B3", "3", "B"},
      {"dollars", "$AB$12", "12", "AB"},
      {"small-letters", "ab7", "7", "AB"},
      {"leading-zeros", "C007", "7", "C"},
      {"zero-row", "C0", "", "C"},
      {"letter-after-digit", "A1B", "", ""},
      {"dollar-after-digit", "A1$", "", ""},
      {"digit-first", "1A", "", ""},
      {"other-character", "A-1", "", ""},
      {"double-byte",
       "\x82\xa0"
       "1",
       "", ""},
  };
  for (const Case& c : cases) {
    char row[kVoCellTextSize] = "x";
    char column[kVoCellTextSize] = "x";
    std::string reference = c.reference;
    ConvertCellToRowColumn(&reference[0], row, column);
    EXPECT_STREQ(row, c.row) << c.id;
    EXPECT_STREQ(column, c.column) << c.id;
  }
  char row[kVoCellTextSize] = "keep";
  char column[kVoCellTextSize] = "keep";
  char empty[] = "";
  ConvertCellToRowColumn(empty, row, column);
  EXPECT_STREQ(row, "keep");
  EXPECT_STREQ(column, "keep");
}

TEST(VoCellFormula, ExpandsRanges) {
  struct Case {
    const char* id;
    const char* range;
    const char* expected;  // the tokens joined by spaces
  } cases[] = {
      {"reversed-corners", "B2:A1", "A1 , A2 , B1 , B2"},
      {"one-cell", "C3:C3", "C3"},
      {"dollars", "$A$1:A2", "A1 , A2"},
      {"across-z", "Z1:AA1", "Z1 , AA1"},
      {"no-colon", "A1", ""},
      {"second-colon", "A1:B2:C3", ""},
      {"unreadable-corner", "A1:2B", ""},
      {"three-letters", "A1:ABC1", ""},
      {"zero-row", "A0:A2", ""},
      {"too-many-cells", "A1:ZZ100", ""},
  };
  for (const Case& c : cases) {
    VoStringList list;
    std::string range = c.range;
    ConvertRangeToKanma(&range[0], &list);
    std::string joined;
    for (VoStringElement* e = list.GetFirstStringElm(); e != nullptr; e = e->GetNextStringElm()) {
      if (!joined.empty()) joined += " ";
      joined += e->GetStr();
    }
    EXPECT_EQ(joined, c.expected) << c.id;
  }
}

TEST(VoCellFormula, CutsFormulasIntoTokensWithValues) {
  Sheet sheet;
  sheet.Fill("A1=2;B2=");
  VoStringList list;
  ConvertCellToStringlist("=A1*(1.5+B2),x.y", &list, sheet.At("C5"));
  std::vector<std::string> tokens;
  for (VoStringElement* e = list.GetFirstStringElm(); e != nullptr; e = e->GetNextStringElm())
    tokens.push_back(e->GetStr());
  std::vector<std::string> expected = {"2", "*", "(", "1.5", "+", "0", ")", ",", "x.y"};
  EXPECT_EQ(tokens, expected);
}

TEST(VoCellFormula, CellValuesAreAppendedAndBounded) {
  Sheet sheet;
  sheet.Fill("A1=12");
  char out[kVoCellTextSize] = "x";
  char a1[] = "A1";
  SetCellValue(a1, out, sheet.At("C5"));
  EXPECT_STREQ(out, "x12");
  // A long value fills the field and no more; a double-byte character is never split.
  std::string longValue(kVoCellTextSize - 3, 'y');
  longValue += "\x82\xa0\x82\xa0";
  sheet.At("A1")->caption = longValue;
  char filled[kVoCellTextSize + 8];
  memset(filled, '#', sizeof(filled));
  filled[0] = 'x';
  filled[1] = '\0';
  SetCellValue(a1, filled, sheet.At("C5"));
  EXPECT_EQ(strlen(filled), (size_t)kVoCellTextSize - 2);
  EXPECT_EQ(filled[kVoCellTextSize], '#');
}

TEST(VoCellFormula, FunctionsRewriteOnlyTheirCall) {
  struct Case {
    const char* id;
    void (*apply)(std::string*, int, SuusikiElm*);
    const char* text;
    int pos;
    const char* expected;
  } cases[] = {
      {"sum-in-place", SikiSum, "=1+SUM(2,3)*2", 3, "=1+5.00000000*2"},
      {"count-in-place", SikiCount, "=COUNT(1,2)", 1, "=2.00000000"},
      {"failure-to-end", SikiMax, "=1+MAX(x)+2", 3, "=1+error"},
      {"unclosed-to-end", SikiMin, "=MIN(1", 1, "=error"},
      {"no-parenthesis", SikiAverage, "=AVERAGE", 1, "=error"},
  };
  SuusikiElm bare;
  for (const Case& c : cases) {
    std::string text = c.text;
    c.apply(&text, c.pos, &bare);
    EXPECT_EQ(text, c.expected) << c.id;
  }
}

// A formula's text follows the lines its references name when lines are inserted or deleted,
// as the references of a moved cell do; "$" parts stay, and what pointed into deleted lines
// reads as the error word.
TEST(VoCellFormula, FormulaTextsFollowInsertedAndDeletedLines) {
  struct Case {
    const char* formula;
    int columns, at, count, insert;
    const char* expected;
  } cases[] = {
      {"=SUM(B2:B4)", 0, 1, 1, 1, "=SUM(B3:B5)"},      // a row before the range
      {"=SUM(B2:B4)", 0, 5, 1, 1, "=SUM(B2:B4)"},      // a row after it
      {"=SUM(B2:B4)", 0, 3, 2, 1, "=SUM(B2:B6)"},      // rows inside it widen it
      {"=A1+C1*2", 1, 2, 1, 1, "=A1+D1*2"},            // a column at B
      {"=Z1+AA2", 1, 1, 1, 1, "=AA1+AB2"},             // letters grow a place
      {"=$B$2+B$2+$B2", 0, 1, 1, 1, "=$B$2+B$2+$B3"},  // marked parts stay
      {"=$B$2+B$2+$B2", 1, 1, 1, 1, "=$B$2+C$2+$B2"},
      {"=b2*2", 0, 2, 1, 1, "=b3*2"},                            // small letters are references
      {"=B5-B2", 0, 3, 1, 0, "=B4-B2"},                          // a row deleted between them
      {"=B3+1", 0, 3, 1, 0, "=Browerror+1"},                     // into the deleted row
      {"=C1+1", 1, 2, 2, 0, "=colmunerror1+1"},                  // into deleted columns
      {"=SUM(B2:B4)", 0, 3, 1, 0, "=SUM(B2:B3)"},                // a row inside the range
      {"=SUM(B2:B4)", 0, 2, 1, 0, "=SUM(B2:B3)"},                // its first row
      {"=SUM(B2:B4)", 0, 4, 2, 0, "=SUM(B2:B3)"},                // its last row and beyond
      {"=SUM(B2:B4)", 0, 1, 5, 0, "=SUM(Browerror:Browerror)"},  // all of it
      {"=SUM(B4:B2)", 0, 2, 1, 0, "=SUM(B3:B2)"},                // corners in either order
      {"=ZZ1", 1, 1, 1, 1, "=colmunerror1"},                     // past the last column
      {"=1+2", 0, 1, 1, 1, "=1+2"},
      {"B2", 0, 1, 1, 1, "B2"},                                      // no formula
      {"=\x93\xfa\x96\x7b+B2", 0, 1, 1, 1, "=\x93\xfa\x96\x7b+B3"},  // 日本: no reference inside
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VoFormulaAfterLines(c.formula, c.columns, c.at, c.count, c.insert), c.expected)
        << c.formula << " columns " << c.columns << " at " << c.at << " count " << c.count << " insert " << c.insert;
  }
}

}  // namespace VoCellFormula_test
