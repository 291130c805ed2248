// Four-operation arithmetic over number texts. The working list of operands and operators is
// rewritten in place: each product or quotient replaces its left operand and drops the
// operator and the right operand, so chains group to the left (8/2/2 is (8/2)/2).
#include "base/VoCompat.h"
#include "text/VoArithmetic.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <vector>

namespace {

// The "%.8f" form of a value must fit 256 bytes with its terminator.
const size_t kValueChars = 255;
const char kError[] = "error";

bool IsOperator(char c) { return c == '+' || c == '-' || c == '*' || c == '/'; }

bool IsArithmeticChar(char c, bool parentheses) {
  if (c >= '0' && c <= '9') return true;
  if (c == '.' || IsOperator(c)) return true;
  return parentheses && (c == '(' || c == ')');
}

int AllArithmetic(const char* text, bool parentheses) {
  if (text == nullptr || text[0] == '\0') return 0;
  for (const char* p = text; *p; ++p) {
    if (!IsArithmeticChar(*p, parentheses)) return 0;
  }
  return 1;
}

struct Token {
  std::string text;
  bool isOperator;
};

// Writes value "%.8f" into out; false when it would not fit the value limit (or is not finite).
bool FormatValue(double value, std::string* out) {
  char buffer[kValueChars + 1];
  int n = snprintf(buffer, sizeof(buffer), "%.8f", value);
  if (n < 0 || (size_t)n > kValueChars) return false;
  if (strchr(buffer, 'n') || strchr(buffer, 'N')) return false;  // inf or nan
  out->assign(buffer, (size_t)n);
  return true;
}

// One pass over the list for the two operators of one precedence. False on a failure.
bool ApplyOperators(std::vector<Token>* tokens, char first, char second) {
  size_t i = 0;
  while (i < tokens->size()) {
    Token& op = (*tokens)[i];
    if (!op.isOperator || (op.text[0] != first && op.text[0] != second)) {
      ++i;
      continue;
    }
    if (i == 0 || i + 1 >= tokens->size()) return false;  // no operand on one side
    const Token& right = (*tokens)[i + 1];
    if (right.isOperator) return false;
    double a = atof((*tokens)[i - 1].text.c_str());
    double b = atof(right.text.c_str());
    double value = 0;
    switch (op.text[0]) {
      case '*':
        value = a * b;
        break;
      case '/':
        if (b == 0.0) return false;  // 0 and -0 alike
        value = a / b;
        break;
      case '+':
        value = a + b;
        break;
      default:
        value = a - b;
        break;
    }
    std::string result;
    if (!FormatValue(value, &result)) return false;
    (*tokens)[i - 1].text = result;
    tokens->erase(tokens->begin() + (long)i, tokens->begin() + (long)i + 2);
    // i now points at the token after the removed operand.
  }
  return true;
}

}  // namespace

int isEnzan(const char* text) { return AllArithmetic(text, false); }

int isEnzanKakko(const char* text) { return AllArithmetic(text, true); }

int isSisokuFukumanai(const char* text) {
  if (text == nullptr || text[0] == '\0') return 0;
  for (const char* p = text; *p; ++p) {
    if (IsOperator(*p)) return 0;
  }
  return 1;
}

const char* SikiNedanSisokuEnzan(const char* text) {
  // One result per thread: analysis graphs may be computed off the user-interface thread.
  static thread_local char result[kValueChars + 1];
  result[0] = '\0';
  if (text == nullptr) return result;

  std::vector<Token> tokens;
  std::string operand;
  bool anyOperator = false;
  for (const char* p = text; *p; ++p) {
    if (IsOperator(*p)) {
      tokens.push_back({operand, false});  // even an empty one: "-5" is 0 - 5
      tokens.push_back({std::string(1, *p), true});
      operand.clear();
      anyOperator = true;
    } else {
      operand += *p;
    }
  }
  if (!operand.empty()) tokens.push_back({operand, false});
  if (!anyOperator) {
    // Returned as it is, not reformatted; a text too long for the result is not a value.
    if (strlen(text) > kValueChars) return kError;
    memcpy(result, text, strlen(text) + 1);
    return result;
  }
  if (!ApplyOperators(&tokens, '*', '/') || !ApplyOperators(&tokens, '+', '-')) return kError;
  if (tokens.empty()) return result;
  const std::string& value = tokens[0].text;
  if (value.size() > kValueChars) return kError;
  memcpy(result, value.c_str(), value.size() + 1);
  return result;
}

void SikiNedanKakko(std::string* expr, int pos) {
  if (expr == nullptr) return;
  size_t start = pos < 0 ? 0 : (size_t)pos;
  if (start > expr->size()) start = expr->size();
  size_t open = expr->find('(', start);
  size_t close = open == std::string::npos ? std::string::npos : expr->find(')', open + 1);
  if (close == std::string::npos) {
    expr->replace(start, std::string::npos, kError);
    return;
  }
  // A further "(" inside is taken as part of the operand text, as the callers' protocol
  // reduces the last group first and never leaves one there.
  std::string inner = expr->substr(open + 1, close - open - 1);
  std::string value = SikiNedanSisokuEnzan(inner.c_str());
  expr->replace(start, close - start + 1, value);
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
