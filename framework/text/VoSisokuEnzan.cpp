// Arithmetic on texts. Every intermediate value is written back as "%.8f" text before it is
// used again, so a chain rounds at each step exactly as the stored formulas have always been
// computed (1/3*3 is 0.99999999, not 1).
#include "text/VoSisokuEnzan.h"
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <vector>

namespace {

const size_t kMaxOperand = 259;  // an operand's field
const size_t kMaxValue = 255;    // a value text and its terminator fit 256 bytes
const size_t kMaxGroup = 259;    // a parenthesised group's field
const char kError[] = "error";

bool IsOperator(char c) { return c == '+' || c == '-' || c == '*' || c == '/'; }
bool IsDigitOrPoint(char c) { return (c >= '0' && c <= '9') || c == '.'; }

struct Token {
  std::string text;
  bool isOperator;
};

// "%.8f" of value, or false when it would not fit a value text.
bool FormatValue(double value, std::string* out) {
  char buffer[512];
  int n = snprintf(buffer, sizeof(buffer), "%.8f", value);
  if (n < 0 || (size_t)n > kMaxValue) return false;
  *out = buffer;
  return true;
}

// One pass over the tokens for the two operators given: each one folds its left and right
// operands into the left one. False on a missing right operand or a division by zero.
bool Fold(std::vector<Token>& tokens, char opA, char opB) {
  size_t i = 0;
  while (i < tokens.size()) {
    const Token& t = tokens[i];
    if (!t.isOperator || (t.text[0] != opA && t.text[0] != opB)) {
      ++i;
      continue;
    }
    if (i == 0 || i + 1 >= tokens.size() || tokens[i + 1].isOperator) return false;
    double left = atof(tokens[i - 1].text.c_str());
    double right = atof(tokens[i + 1].text.c_str());
    double value = 0;
    switch (t.text[0]) {
      case '*':
        value = left * right;
        break;
      case '/':
        if (right == 0) return false;
        value = left / right;
        break;
      case '+':
        value = left + right;
        break;
      default:
        value = left - right;
        break;
    }
    if (!FormatValue(value, &tokens[i - 1].text)) return false;
    tokens.erase(tokens.begin() + i, tokens.begin() + i + 2);
    // The folded value stays at i - 1; the token now at i is the next operator.
  }
  return true;
}

// The evaluation proper; false for every failure the caller reports as "error".
bool Evaluate(const char* expr, std::string* result) {
  std::vector<Token> tokens;
  std::string operand;
  bool signed_ = false;  // a sign was taken into an operand
  for (const char* p = expr; *p; ++p) {
    char c = *p;
    if (IsOperator(c)) {
      bool signPlace = operand.empty() && (tokens.empty() || tokens.back().isOperator);
      if ((c == '+' || c == '-') && signPlace) {
        operand += c;
        signed_ = true;
        continue;
      }
      tokens.push_back({operand, false});
      tokens.push_back({std::string(1, c), true});
      operand.clear();
      continue;
    }
    operand += c;
    if (operand.size() > kMaxOperand) return false;
  }
  if (operand == "+" || operand == "-") return false;  // a sign with no number after it
  if (!operand.empty()) tokens.push_back({operand, false});

  bool hasOperator = false;
  for (const Token& t : tokens) hasOperator = hasOperator || t.isOperator;
  if (!hasOperator && !signed_) {
    // No arithmetic at all: the text stands as it is ("007" stays "007").
    if (strlen(expr) > kMaxValue) return false;
    *result = expr;
    return true;
  }
  if (!Fold(tokens, '*', '/') || !Fold(tokens, '+', '-')) return false;
  if (tokens.empty()) return false;
  if (!hasOperator) {
    // A lone signed number ("-5", "+5") is computed, so it takes the computed form.
    return FormatValue(atof(tokens[0].text.c_str()), result);
  }
  *result = tokens[0].text;
  return true;
}

}  // namespace

int isEnzan(const char* text) {
  if (!text || !*text) return 0;
  for (const char* p = text; *p; ++p) {
    if (!IsDigitOrPoint(*p) && !IsOperator(*p)) return 0;
  }
  return 1;
}

int isEnzanKakko(char* text) {
  if (!text || !*text) return 0;
  for (const char* p = text; *p; ++p) {
    if (!IsDigitOrPoint(*p) && !IsOperator(*p) && *p != '(' && *p != ')') return 0;
  }
  return 1;
}

int isSisokuFukumanai(char* text) {
  if (!text || !*text) return 0;
  for (const char* p = text; *p; ++p) {
    if (IsOperator(*p)) return 0;
  }
  return 1;
}

const char* SikiNedanSisokuEnzan(const char* expr) {
  static thread_local char value[kMaxValue + 1];
  value[0] = '\0';
  if (!expr) return value;
  std::string result;
  try {
    if (!Evaluate(expr, &result)) result = kError;
  } catch (...) {
    result = kError;  // no memory for the tokens
  }
  memcpy(value, result.c_str(), result.size() + 1);
  return value;
}

void SikiNedanKakko(std::string* expr, int pos) {
  if (!expr) return;
  size_t start = pos < 0 ? 0 : (size_t)pos;
  if (start > expr->size()) start = expr->size();
  try {
    size_t open = expr->find('(', start);
    size_t close = open == std::string::npos ? std::string::npos : expr->find(')', open + 1);
    if (close == std::string::npos || close - open - 1 > kMaxGroup) {
      expr->replace(start, std::string::npos, kError);
      return;
    }
    std::string group = expr->substr(open + 1, close - open - 1);
    std::string value = SikiNedanSisokuEnzan(group.c_str());
    expr->replace(start, close + 1 - start, value);
  } catch (...) {
    // Out of memory while rewriting: the text is left as it stood.
  }
}

int VoEvaluateArithmetic(const char* text, std::string* value) {
  std::string expr = text ? text : "";
  size_t open;
  while ((open = expr.rfind('(')) != std::string::npos) SikiNedanKakko(&expr, (int)open);
  if (expr.find(kError) != std::string::npos || !isEnzan(expr.c_str())) {
    *value = kError;
    return 0;
  }
  *value = SikiNedanSisokuEnzan(expr.c_str());
  return value->compare(kError) != 0;
}
