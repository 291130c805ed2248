// Cell formulas: function calls are replaced by their values from the right end of the text
// towards its start (so an inner call goes before the call around it), then every reference
// is replaced by its cell's value, and the arithmetic that is left is evaluated. A referenced
// formula is evaluated in its own cell, once per evaluation: a column whose rows each use the
// row above twice costs one evaluation per row, not two to the power of its length. The cells
// a formula leads to are worked out deepest first from a list of their own, so a chain of
// references as long as the table takes no stack; a cell met again while its value is still
// being worked out closes a circle and gives "jyunkan_error".
#include "base/VoCompat.h"
#include "text/VoCellFormula.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/VoSjis.h"
#include "lists/VoStringList.h"
#include "text/SuusikiElm.h"
#include "text/VoCellText.h"
#include "text/VoNumberText.h"
#include "text/VoSisokuEnzan.h"

namespace {

const char kError[] = "error";
const char kJyunkanError[] = "jyunkan_error";
const char kCellError[] = "cell_error";
const size_t kTextMax = kVoCellTextSize - 1;
// A row number longer than this would overflow an int.
const size_t kMaxRowDigits = 9;
// The most cells worked out inside one another on the stack (see CellValueAt).
const int kMaxNesting = 256;

// The evaluation under way on this thread: the formula cells whose values it worked out, and
// those whose values it is working out. Both are forgotten when the outermost GetSikiValue
// returns, so the next evaluation reads every cell again.
struct Evaluation {
  int depth = 0;
  int nested = 0;  // WorkOut calls under way on the stack
  std::unordered_map<SuusikiElm*, std::string> values;
  std::unordered_set<SuusikiElm*> working;
};
thread_local Evaluation gEvaluation;

// One GetSikiValue call, nested or not; and one call of an exported helper that reads cells,
// which called outside an evaluation is one of its own: what it worked out must not be read by
// the next evaluation after the cells changed.
class EvaluationScope {
 public:
  EvaluationScope() { ++gEvaluation.depth; }
  ~EvaluationScope() {
    if (--gEvaluation.depth > 0) return;
    gEvaluation.nested = 0;  // also after a throw that skipped a WorkOut's end
    gEvaluation.values.clear();
    gEvaluation.working.clear();
  }
  EvaluationScope(const EvaluationScope&) = delete;
  EvaluationScope& operator=(const EvaluationScope&) = delete;
};

// Marks a cell's value as being worked out for the lifetime of the object, unless it already was.
class WorkingCell {
 public:
  explicit WorkingCell(SuusikiElm* cell) : cell(cell) {
    if (cell == nullptr || !gEvaluation.working.insert(cell).second) this->cell = nullptr;
  }
  ~WorkingCell() {
    if (cell != nullptr) gEvaluation.working.erase(cell);
  }
  WorkingCell(const WorkingCell&) = delete;
  WorkingCell& operator=(const WorkingCell&) = delete;

 private:
  SuusikiElm* cell;
};

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsOperator(char c) { return c == '+' || c == '-' || c == '*' || c == '/'; }

std::string Text(const char* text) { return text ? std::string(text) : std::string(); }

std::string Format8(double value) {
  char buffer[512];
  snprintf(buffer, sizeof(buffer), "%.8f", value);
  return buffer;
}

bool HasOperator(const std::string& text) {
  for (char c : text) {
    if (IsOperator(c)) return true;
  }
  return false;
}

// Every parenthesised group reduced to its value, the last "(" first.
std::string ReduceGroups(std::string text) {
  for (size_t open = text.rfind('('); open != std::string::npos; open = text.rfind('(')) {
    SikiNedanKakko(&text, (int)open);
  }
  return text;
}

// The value of an argument made of numbers, operators and parentheses; false when a step
// failed or the value is no number.
bool ArithmeticValue(const std::string& argument, double* value) {
  std::string reduced = ReduceGroups(argument);
  if (reduced.find(kError) != std::string::npos || !isEnzan(reduced.c_str())) return false;
  std::string result = SikiNedanSisokuEnzan(reduced.c_str());
  return VoReadWholeNumber(result.c_str(), value);
}

// Calls piece(token, cut) for the text of formula after its "=" at each operator, parenthesis
// or comma (cut) with the text before it, and once at the end with cut '\0'. The evaluation
// and the listing of what a formula names both split here, so they agree on its references.
template <typename Piece>
void ForEachFormulaToken(const char* formula, Piece piece) {
  std::string token;
  for (const char* p = formula + VoSjisCharLength(formula); *p != '\0';) {
    size_t n = VoSjisCharLength(p);
    if (n == 1 && strchr("+-*/(),", *p) != nullptr) {
      piece(token, *p);
      token.clear();
    } else {
      token.append(p, n);
    }
    p += n;
  }
  piece(token, '\0');
}

// Calls reference(text) for a reference, or for each cell of a range in the order of its
// expansion.
template <typename Reference>
void ForEachNamedCell(char* argument, Reference reference) {
  if (VoSjisFindChar(argument, ':') == nullptr) {
    reference(argument);
    return;
  }
  VoStringList cells;
  ConvertRangeToKanma(argument, &cells);
  for (VoStringElement* e = cells.GetFirstStringElm(); e != nullptr; e = e->GetNextStringElm()) {
    if (strcmp(e->GetStr(), ",") != 0) reference(e->GetStr());
  }
}

// The value texts of a reference or a range, in the order of the range's expansion; false for
// a range that expands to nothing.
bool CellValues(char* argument, SuusikiElm* cell, std::vector<std::string>* values) {
  ForEachNamedCell(argument, [&](char* reference) {
    char value[kVoCellTextSize] = "";
    SetCellValue(reference, value, cell);
    values->push_back(value);
  });
  return !values->empty();
}

// What a function does with its arguments' values.
class CallValues {
 public:
  virtual ~CallValues() {}
  // 1 when the argument is usable.
  virtual int Take(char* argument, SuusikiElm* cell) = 0;
  // The call's value once every argument was taken.
  virtual std::string Result() = 0;
};

class MaxValues : public CallValues {
 public:
  int Take(char* argument, SuusikiElm* cell) override { return SetMaxValue(argument, &maximum, cell); }
  std::string Result() override { return Format8(maximum); }

 private:
  double maximum = 0;
};

class MinValues : public CallValues {
 public:
  int Take(char* argument, SuusikiElm* cell) override { return SetMinValue(argument, &minimum, &seen, cell); }
  std::string Result() override { return Format8(seen ? minimum : 0); }

 private:
  double minimum = 0;
  int seen = 0;
};

// SUM and AVERAGE collect texts first and read them at the end.
class SumValues : public CallValues {
 public:
  explicit SumValues(bool average) : average(average) {}
  int Take(char* argument, SuusikiElm* cell) override { return SetSumValue(argument, &texts, cell); }
  std::string Result() override {
    double total = 0;
    int n = 0;
    for (VoStringElement* e = texts.GetFirstStringElm(); e != nullptr; e = e->GetNextStringElm()) {
      double v = 0;
      if (!VoReadWholeNumber(e->GetStr(), &v)) return kError;
      total += v;
      ++n;
    }
    if (!average) return Format8(total);
    // Nothing collected has no average.
    if (n == 0) return std::string();
    return Format8(total / n);
  }

 private:
  bool average;
  VoStringList texts;
};

class CountValues : public CallValues {
 public:
  int Take(char* argument, SuusikiElm* cell) override { return SetCountValue(argument, &texts, cell); }
  std::string Result() override {
    int n = 0;
    for (VoStringElement* e = texts.GetFirstStringElm(); e != nullptr; e = e->GetNextStringElm()) {
      double v = 0;
      if (VoReadWholeNumber(e->GetStr(), &v)) ++n;
    }
    return Format8(n);
  }

 private:
  VoStringList texts;
};

// Hands one argument to the function; an argument longer than its field fails.
bool TakeArgument(const std::string& argument, CallValues* values, SuusikiElm* cell) {
  if (argument.size() > kTextMax) return false;
  char text[kVoCellTextSize];
  memcpy(text, argument.c_str(), argument.size() + 1);
  return values->Take(text, cell) != 0;
}

// The scanner all five functions share: arguments split at "," at any depth, the call closed
// by the ")" that brings the depth back to 0.
void ApplyCall(std::string* formula, int pos, SuusikiElm* cell, CallValues* values) {
  if (formula == nullptr || pos < 0 || (size_t)pos > formula->size()) return;
  size_t i = formula->find('(', (size_t)pos);
  if (i != std::string::npos) {
    int depth = 1;
    std::string argument;
    for (++i; i < formula->size(); ++i) {
      char c = (*formula)[i];
      size_t n = VoSjisCharLength(formula->c_str() + i);
      if (n == 2) {
        argument.append(*formula, i, 2);
        ++i;
        continue;
      }
      if (c == '(') {
        ++depth;
        argument += c;
      } else if (c == ')') {
        if (--depth == 0) {
          if (!TakeArgument(argument, values, cell)) break;
          std::string result = values->Result();
          formula->replace((size_t)pos, i + 1 - (size_t)pos, result);
          return;
        }
        argument += c;
      } else if (c == ',') {
        if (!TakeArgument(argument, values, cell)) break;
        argument.clear();
      } else {
        argument += c;
      }
    }
  }
  formula->replace((size_t)pos, std::string::npos, kError);
}

std::string Evaluate(const char* formula, SuusikiElm* cell);

// Calls found with every other formula cell that formula, evaluated for cell, names by a
// reference or inside a range. A word that is no reference names nothing; naming a cell more
// than the evaluation reads costs only time.
template <typename Found>
void ForEachReferencedFormula(const std::string& formula, SuusikiElm* cell, Found found) {
  std::string own = Text(cell->GetRowS()) + "|" + Text(cell->GetColumnS());
  auto named = [&](char* reference) {
    char row[kVoCellTextSize] = "";
    char column[kVoCellTextSize] = "";
    ConvertCellToRowColumn(reference, row, column);
    if (row[0] == '\0' || column[0] == '\0' || own == std::string(row) + "|" + column) return;
    SuusikiElm* target = cell->GetSuusikiElementRowColumn(row, column);
    if (target != nullptr && VoIsFormulaText(target->GetSuusikiCaption())) found(target);
  };
  ForEachFormulaToken(formula.c_str(), [&](std::string& token, char) {
    if (!token.empty() && token.size() <= kTextMax) ForEachNamedCell(&token[0], named);
  });
}

// Works out the value of the formula cell target and of every formula cell it leads to that
// this evaluation has not, deepest first, each evaluated once all it names are known (or are
// still being worked out further up, which closes a circle).
void WorkOut(SuusikiElm* target) {
  struct Pending {
    SuusikiElm* cell;
    std::string caption;  // set once the cell's references were listed
    bool listed;
  };
  Evaluation& ev = gEvaluation;
  auto known = [&](SuusikiElm* c) { return ev.values.count(c) != 0 || ev.working.count(c) != 0; };
  std::vector<Pending> pending;
  pending.push_back({target, std::string(), false});
  while (!pending.empty()) {
    if (!pending.back().listed) {
      SuusikiElm* cell = pending.back().cell;
      if (known(cell)) {
        // Listed twice before either was reached: the other one was worked out first.
        pending.pop_back();
        continue;
      }
      cell->ConvertCopyMotoCaption();
      std::string caption = Text(cell->GetSuusikiCaption());
      if (!VoIsFormulaText(caption.c_str())) {
        ev.values[cell] = caption;
        pending.pop_back();
        continue;
      }
      ev.working.insert(cell);
      pending.back().caption = caption;
      pending.back().listed = true;
      ForEachReferencedFormula(caption, cell, [&](SuusikiElm* next) {
        if (!known(next)) pending.push_back({next, std::string(), false});
      });
      continue;
    }
    SuusikiElm* cell = pending.back().cell;
    std::string caption = pending.back().caption;
    pending.pop_back();
    std::string value = Evaluate(caption.c_str(), cell);
    ev.values[cell] = value;
    ev.working.erase(cell);
  }
}

// The value of the cell at row and column as seen from cell, or the error word that stands for
// it.
std::string CellValueAt(char* row, char* column, SuusikiElm* cell) {
  if (cell == nullptr) return kCellError;
  if (strcmp(row, Text(cell->GetRowS()).c_str()) == 0 && strcmp(column, Text(cell->GetColumnS()).c_str()) == 0) {
    return kJyunkanError;
  }
  if (row[0] == '\0' || column[0] == '\0') return kCellError;
  SuusikiElm* target = cell->GetSuusikiElementRowColumn(row, column);
  if (target == nullptr) return kCellError;
  std::string caption = Text(target->GetSuusikiCaption());
  if (!VoIsFormulaText(caption.c_str())) return caption;
  Evaluation& ev = gEvaluation;
  // A formula whose value is still being worked out refers back to itself through others.
  if (ev.working.count(target) != 0) return kJyunkanError;
  if (ev.values.count(target) == 0) {
    // Only the first cell an evaluation reaches should come here: WorkOut works out what a
    // formula names beforehand. A cell whose caption changed after it was listed is worked out
    // nested on the stack, so a chain of them is cut before the stack runs out.
    if (ev.nested >= kMaxNesting) return kCellError;
    ++ev.nested;
    WorkOut(target);
    --ev.nested;
  }
  auto found = ev.values.find(target);
  return found != ev.values.end() ? found->second : kCellError;
}

// Resolves a token of a formula and appends it.
void AppendToken(std::string& token, VoStringList* list, SuusikiElm* cell) {
  if (token.empty()) return;
  if (token.size() <= kTextMax && isNumeric(&token[0]) && !isSuuji(token.c_str())) {
    char value[kVoCellTextSize] = "";
    SetCellValue(&token[0], value, cell);
    list->CreateStringElm(value[0] != '\0' ? value : const_cast<char*>("0"));
  } else if (token.size() > kTextMax && isNumeric(&token[0]) && !isSuuji(token.c_str())) {
    // A reference too long for its field names no cell.
    list->CreateStringElm(const_cast<char*>(kCellError));
  } else {
    list->CreateStringElm(&token[0]);
  }
  token.clear();
}

typedef void (*CallFunction)(std::string*, int, SuusikiElm*);

struct FunctionName {
  const char* name;
  CallFunction apply;
};

const FunctionName kFunctions[] = {
    {"MAX(", SikiMax},         {"max(", SikiMax}, {"MIN(", SikiMin}, {"min(", SikiMin},     {"AVERAGE(", SikiAverage},
    {"average(", SikiAverage}, {"SUM(", SikiSum}, {"sum(", SikiSum}, {"COUNT(", SikiCount}, {"count(", SikiCount},
};

std::string Evaluate(const char* formula, SuusikiElm* cell) {
  std::string text = formula;
  for (size_t p = text.size() + 1; p-- > 0;) {
    for (const FunctionName& f : kFunctions) {
      size_t at = text.find(f.name, p);
      if (at != std::string::npos) f.apply(&text, (int)at, cell);
    }
  }

  VoStringList tokens;
  ConvertCellToStringlist(text.c_str(), &tokens, cell);
  std::string joined;
  for (VoStringElement* e = tokens.GetFirstStringElm(); e != nullptr; e = e->GetNextStringElm()) {
    joined += e->GetStr()[0] != '\0' ? e->GetStr() : "0";
  }
  if (joined.find(kError) != std::string::npos) return kError;
  std::string reduced = ReduceGroups(joined);
  if (reduced.find(kError) != std::string::npos) return kError;
  if (isEnzan(reduced.c_str())) return SikiNedanSisokuEnzan(reduced.c_str());
  // A formula that only names a cell holding a word shows the word.
  if (!HasOperator(joined)) return joined;
  return kError;
}

}  // namespace

bool VoIsFormulaText(const char* caption) { return caption != nullptr && caption[0] == '=' && caption[1] != '\0'; }

char* GetSikiValue(char* formula, SuusikiElm* cell) {
  static thread_local char value[kVoSikiValueMax + 1];
  std::string result;
  try {
    EvaluationScope evaluation;
    WorkingCell working(cell);
    result = Evaluate(formula ? formula : "", cell);
  } catch (...) {
    result = kError;  // no memory for the working texts
  }
  VoStrCopy(value, sizeof(value), result.c_str());
  return value;
}

void SetCellValue(char* reference, char* out, SuusikiElm* cell) {
  EvaluationScope evaluation;
  if (out == nullptr) return;
  char row[kVoCellTextSize] = "";
  char column[kVoCellTextSize] = "";
  if (reference != nullptr) ConvertCellToRowColumn(reference, row, column);
  std::string value = CellValueAt(row, column, cell);
  VoStrAppend(out, kVoCellTextSize, value.c_str());
}

void ConvertCellToRowColumn(char* reference, char* row, char* column) {
  if (reference == nullptr || row == nullptr || column == nullptr || reference[0] == '\0') return;
  std::string r;
  std::string c;
  bool digitSeen = false;
  bool readable = true;
  for (const char* p = reference; *p != '\0' && readable; ++p) {
    char ch = *p;
    if (IsUpper(ch) || IsLower(ch) || ch == '$') {
      if (digitSeen) readable = false;
      if (ch != '$') c += IsLower(ch) ? (char)(ch - 'a' + 'A') : ch;
    } else if (VoIsDigit(ch)) {
      if (c.empty()) readable = false;
      digitSeen = true;
      if (ch != '0' || !r.empty()) r += ch;
    } else {
      readable = false;
    }
  }
  if (!readable || r.size() > kTextMax || c.size() > kTextMax) {
    row[0] = '\0';
    column[0] = '\0';
    return;
  }
  memcpy(row, r.c_str(), r.size() + 1);
  memcpy(column, c.c_str(), c.size() + 1);
}

void ConvertCellToStringlist(const char* formula, VoStringList* list, SuusikiElm* cell) {
  EvaluationScope evaluation;
  if (formula == nullptr || list == nullptr || formula[0] == '\0') return;
  ForEachFormulaToken(formula, [&](std::string& token, char cut) {
    AppendToken(token, list, cell);
    if (cut == '\0') return;
    char text[2] = {cut, '\0'};
    list->CreateStringElm(text);
  });
}

namespace {
// The row number of a row text, 0 when it has none or is too long.
int RowNumber(const char* row) {
  if (strlen(row) > kMaxRowDigits) return 0;
  return atoi(row);
}
}  // namespace

void ConvertRangeToKanma(char* range, VoStringList* list) {
  if (range == nullptr || list == nullptr) return;
  const char* colon = VoSjisFindChar(range, ':');
  if (colon == nullptr) return;
  std::string first(range, (size_t)(colon - range));
  std::string second(colon + 1);
  if (first.empty() || second.empty() || first.size() > kTextMax || second.size() > kTextMax) return;
  char row1[kVoCellTextSize] = "", column1[kVoCellTextSize] = "";
  char row2[kVoCellTextSize] = "", column2[kVoCellTextSize] = "";
  ConvertCellToRowColumn(&first[0], row1, column1);
  ConvertCellToRowColumn(&second[0], row2, column2);
  if (!row1[0] || !column1[0] || !row2[0] || !column2[0]) return;
  int c1 = GetCountToColumnAlphabet(column1), c2 = GetCountToColumnAlphabet(column2);
  int r1 = RowNumber(row1), r2 = RowNumber(row2);
  if (c1 == 0 || c2 == 0 || r1 == 0 || r2 == 0) return;
  int columnLow = c1 < c2 ? c1 : c2, columnHigh = c1 < c2 ? c2 : c1;
  int rowLow = r1 < r2 ? r1 : r2, rowHigh = r1 < r2 ? r2 : r1;
  long long cells = (long long)(columnHigh - columnLow + 1) * (long long)(rowHigh - rowLow + 1);
  if (cells > kVoRangeCellsMax) return;
  bool firstCell = true;
  for (int column = columnLow; column <= columnHigh; ++column) {
    char letters[4] = "";
    GetColumnAlphabetToCount(column, letters);
    for (int row = rowLow; row <= rowHigh; ++row) {
      char reference[32];
      snprintf(reference, sizeof(reference), "%s%d", letters, row);
      if (!firstCell) list->CreateStringElm(const_cast<char*>(","));
      list->CreateStringElm(reference);
      firstCell = false;
    }
  }
}

void SikiMax(std::string* formula, int pos, SuusikiElm* cell) {
  EvaluationScope evaluation;
  MaxValues values;
  ApplyCall(formula, pos, cell, &values);
}

void SikiMin(std::string* formula, int pos, SuusikiElm* cell) {
  EvaluationScope evaluation;
  MinValues values;
  ApplyCall(formula, pos, cell, &values);
}

void SikiAverage(std::string* formula, int pos, SuusikiElm* cell) {
  EvaluationScope evaluation;
  SumValues values(true);
  ApplyCall(formula, pos, cell, &values);
}

void SikiSum(std::string* formula, int pos, SuusikiElm* cell) {
  EvaluationScope evaluation;
  SumValues values(false);
  ApplyCall(formula, pos, cell, &values);
}

void SikiCount(std::string* formula, int pos, SuusikiElm* cell) {
  EvaluationScope evaluation;
  CountValues values;
  ApplyCall(formula, pos, cell, &values);
}

int SetMaxValue(char* argument, double* maximum, SuusikiElm* cell) {
  EvaluationScope evaluation;
  if (argument == nullptr || maximum == nullptr) return 0;
  double v = 0;
  if (isSuuji(argument)) {
    v = atof(argument);
    if (v > *maximum) *maximum = v;
    return 1;
  }
  if (isNumericTooRange(argument)) {
    std::vector<std::string> values;
    if (!CellValues(argument, cell, &values)) return 0;
    for (const std::string& text : values) {
      if (text.empty()) continue;
      if (!VoReadWholeNumber(text.c_str(), &v)) return 0;
      if (v > *maximum) *maximum = v;
    }
    return 1;
  }
  if (isEnzanKakko(argument)) {
    if (!ArithmeticValue(argument, &v)) return 0;
    if (v > *maximum) *maximum = v;
    return 1;
  }
  return 0;
}

int SetMinValue(char* argument, double* minimum, int* seen, SuusikiElm* cell) {
  EvaluationScope evaluation;
  if (argument == nullptr || minimum == nullptr || seen == nullptr) return 0;
  auto take = [minimum, seen](double v) {
    if (!*seen || v < *minimum) *minimum = v;
    *seen = 1;
  };
  double v = 0;
  if (isSuuji(argument)) {
    take(atof(argument));
    return 1;
  }
  if (isNumericTooRange(argument)) {
    std::vector<std::string> values;
    if (!CellValues(argument, cell, &values)) return 0;
    for (const std::string& text : values) {
      if (text.empty()) continue;
      if (!VoReadWholeNumber(text.c_str(), &v)) return 0;
      take(v);
    }
    return 1;
  }
  if (isEnzanKakko(argument)) {
    if (!ArithmeticValue(argument, &v)) return 0;
    take(v);
    return 1;
  }
  return 0;
}

namespace {
// SUM's and COUNT's collection; emptyCell is what an empty cell adds (null: nothing).
int CollectValues(char* argument, VoStringList* values, SuusikiElm* cell, const char* emptyCell) {
  if (argument == nullptr || values == nullptr) return 0;
  if (isSuuji(argument)) {
    values->CreateStringElm(argument);
    return 1;
  }
  if (isNumericTooRange(argument)) {
    std::vector<std::string> texts;
    if (!CellValues(argument, cell, &texts)) return 0;
    for (std::string& text : texts) {
      if (text.empty()) {
        if (emptyCell != nullptr) values->CreateStringElm(const_cast<char*>(emptyCell));
        continue;
      }
      values->CreateStringElm(&text[0]);
    }
    return 1;
  }
  if (isEnzanKakko(argument)) {
    double v = 0;
    if (!ArithmeticValue(argument, &v)) return 0;
    std::string text = Format8(v);
    values->CreateStringElm(&text[0]);
    return 1;
  }
  return 0;
}
}  // namespace

int SetSumValue(char* argument, VoStringList* values, SuusikiElm* cell) {
  EvaluationScope evaluation;
  return CollectValues(argument, values, cell, "0");
}

int SetCountValue(char* argument, VoStringList* values, SuusikiElm* cell) {
  EvaluationScope evaluation;
  return CollectValues(argument, values, cell, nullptr);
}

// ---- references after inserted or deleted lines ----

namespace {

const char kColumnError[] = "colmunerror";
const char kRowError[] = "rowerror";
const int kMaxColumnNumber = 702;  // ZZ

bool IsLetter(char c) { return IsUpper(c) || IsLower(c); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One reference of a formula: where it stands and its parts, "$" marks kept.
struct FormulaReference {
  size_t at = 0;
  size_t length = 0;
  std::string column;
  std::string row;
};

// The length of the reference that starts at i ("$" letters "$" digits, the marks optional), 0
// when none does; the same texts the sheet's reference pattern takes.
size_t ReferenceLength(const std::string& text, size_t i) {
  size_t j = i;
  if (j < text.size() && text[j] == '$') ++j;
  size_t k = j;
  while (k < text.size() && IsLetter(text[k])) ++k;
  if (k == j) return 0;
  if (k < text.size() && text[k] == '$') ++k;
  size_t d = k;
  while (d < text.size() && IsDigit(text[d])) ++d;
  return d == k ? 0 : d - i;
}

// The references of a formula from left to right; characters of more than one byte never start
// or hold one. In Shift-JIS a trail byte can be an ASCII letter and is stepped over with its
// lead; in UTF-8 every byte of such a character is 0x80 or above, so each is stepped alone.
std::vector<FormulaReference> References(const std::string& formula, bool utf8) {
  std::vector<FormulaReference> out;
  for (size_t i = 0; i < formula.size();) {
    size_t n = utf8 ? 1 : VoSjisCharLength(formula.c_str() + i);
    if (n == 2 || (unsigned char)formula[i] >= 0x80) {
      i += n;
      continue;
    }
    size_t length = ReferenceLength(formula, i);
    if (length == 0) {
      ++i;
      continue;
    }
    FormulaReference r;
    r.at = i;
    r.length = length;
    std::string text = formula.substr(i, length);
    size_t digits = text.find_first_of("0123456789");
    size_t split = text[digits - 1] == '$' ? digits - 1 : digits;
    r.column = text.substr(0, split);
    r.row = text.substr(split);
    out.push_back(r);
    i += length;
  }
  return out;
}

bool Marked(const std::string& part) { return !part.empty() && part[0] == '$'; }

// The line a part names, 0 when it names none (or is marked and so stays).
int LineOf(const std::string& part, bool columns) {
  if (part.empty() || Marked(part)) return 0;
  if (columns) {
    if (part.size() > 2) return 0;
    std::string letters = part;
    for (char& c : letters)
      if (IsLower(c)) c = c - 'a' + 'A';
    return GetCountToColumnAlphabet(&letters[0]);
  }
  if (part.size() > kMaxRowDigits) return 0;
  return atoi(part.c_str());
}

std::string LineText(int line, bool columns) {
  if (columns) {
    if (line < 1 || line > kMaxColumnNumber) return kColumnError;
    char letters[4] = "";
    GetColumnAlphabetToCount(line, letters);
    return letters;
  }
  if (line < 1) return kRowError;
  return std::to_string(line);
}

std::string FormulaAfterLines(const char* formula, int columns, int at, int count, int insert, bool utf8) {
  std::string text = Text(formula);
  if (text.size() < 2 || text[0] != '=' || at < 1 || count < 1) return text;
  bool byColumn = columns != 0;
  int last = at + count - 1;  // the last deleted line
  std::vector<FormulaReference> refs = References(text, utf8);
  // The new text of each reference's part on the axis, "" where it stays.
  std::vector<std::string> moved(refs.size());
  auto part = [&](FormulaReference& r) -> std::string& { return byColumn ? r.column : r.row; };
  auto shifted = [&](int line) {
    if (insert) return line >= at ? line + count : line;
    return line > last ? line - count : line;
  };
  auto deleted = [&](int line) { return !insert && line >= at && line <= last; };
  for (size_t i = 0; i < refs.size(); ++i) {
    int line = LineOf(part(refs[i]), byColumn);
    if (line == 0) continue;
    bool range = i + 1 < refs.size() && refs[i].at + refs[i].length < text.size() &&
                 text[refs[i].at + refs[i].length] == ':' && refs[i + 1].at == refs[i].at + refs[i].length + 1;
    int other = range ? LineOf(part(refs[i + 1]), byColumn) : 0;
    if (!range || other == 0) {
      if (deleted(line)) {
        moved[i] = byColumn ? kColumnError : kRowError;
      } else if (shifted(line) != line) {
        moved[i] = LineText(shifted(line), byColumn);
      }
      continue;
    }
    // A range keeps the lines of it that are left: a corner in the deleted lines goes to the
    // nearest line left inside the range.
    int corners[2] = {line, other};
    int low = std::min(line, other), high = std::max(line, other);
    bool gone = deleted(low) && deleted(high);
    for (int k = 0; k < 2; ++k) {
      int c = corners[k];
      std::string& out = moved[i + k];
      if (gone) {
        out = byColumn ? kColumnError : kRowError;
      } else if (deleted(c)) {
        out = LineText(c == low ? at : at - 1, byColumn);
      } else if (shifted(c) != c) {
        out = LineText(shifted(c), byColumn);
      }
    }
    ++i;
  }
  // From the last reference back, so that the places of the earlier ones stay.
  for (size_t i = refs.size(); i-- > 0;) {
    if (moved[i].empty()) continue;
    std::string replaced = byColumn ? moved[i] + refs[i].row : refs[i].column + moved[i];
    text.replace(refs[i].at, refs[i].length, replaced);
  }
  return text;
}
}  // namespace

std::string VoFormulaAfterLines(const char* formula, int columns, int at, int count, int insert) {
  return FormulaAfterLines(formula, columns, at, count, insert, false);
}

std::string VoFormulaAfterLinesUtf8(const char* formula, int columns, int at, int count, int insert) {
  return FormulaAfterLines(formula, columns, at, count, insert, true);
}
