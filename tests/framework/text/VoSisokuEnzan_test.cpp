// The arithmetic evaluator: precedence and left-to-right chains, texts without operators, signs
// at the start, after an operator and inside groups, every way a formula fails, the bounds of
// operands and values, and the group reduction that all callers follow.
#include "base/VoCompat.h"
#include "text/VoSisokuEnzan.h"
#include <gtest/gtest.h>
#include <string>

namespace VoSisokuEnzan_test {

namespace {

// What every caller does: reduce groups at the last "(" until none is left, then evaluate
// unless the text already failed or is not arithmetic.
std::string Reduce(std::string text) {
  // rfind picks the last "(", which is always an innermost group. In "2*((1+1)*(3-1))", "(3-1)" is
  // reduced first, then "(1+1)", then the outer group.
  for (size_t open = text.rfind('('); open != std::string::npos; open = text.rfind('(')) {
    SikiNedanKakko(&text, (int)open);
  }
  // A failed group leaves the word "error" in the text, so it is caught here. Evaluating it would
  // read the word as zero, as error-word-as-operand shows.
  if (text.find("error") != std::string::npos) return "error";
  // A leftover ")" or letter fails isEnzan, which accepts only digits, points and the four
  // operators.
  if (!isEnzan(text.c_str())) return "not-arithmetic:" + text;
  // The returned pointer is copied into the std::string at once, since the next call reuses its
  // buffer.
  return SikiNedanSisokuEnzan(text.c_str());
}

struct EvalCase {
  const char* id;
  const char* expr;
  const char* expected;
};

TEST(VoSisokuEnzan, EvaluatesTextsWithoutGroups) {
  const EvalCase cases[] = {
      {"times-before-plus", "1+2*3", "7.00000000"},
      {"minus-left-to-right", "10-4-3", "3.00000000"},
      {"divide-left-to-right", "8/2/2", "2.00000000"},
      {"divide-then-times", "8/4*2", "4.00000000"},
      {"plus-minus-mixed", "1-2+3", "2.00000000"},
      {"decimals", "0.5*0.5", "0.25000000"},
      {"rounds-each-step", "1/3*3", "0.99999999"},
      {"lone-number-unchanged", "5", "5"},
      {"leading-zeros-unchanged", "007", "007"},
      {"lone-decimal-unchanged", "1.50", "1.50"},
      {"word-unchanged", "abc", "abc"},
      {"empty", "", ""},
      {"word-counts-as-zero", "abc+1", "1.00000000"},
      {"leading-number-part", "12abc*2", "24.00000000"},
      {"leading-minus", "-5", "-5.00000000"},
      {"leading-plus", "+5", "5.00000000"},
      {"leading-minus-then-plus", "-5+3", "-2.00000000"},
      {"sign-after-times", "3*-2", "-6.00000000"},
      {"sign-after-divide", "6/-2", "-3.00000000"},
      {"sign-after-minus", "5--3", "8.00000000"},
      {"sign-after-plus", "5+-3", "2.00000000"},
      {"times-with-empty-left", "*5", "0.00000000"},
      {"negative-result", "2-5", "-3.00000000"},
      {"divide-by-zero", "5/0", "error"},
      {"divide-by-zero-decimal", "5/0.0", "error"},
      {"divide-by-minus-zero", "5/-0", "error"},
      {"divide-by-word", "5/abc", "error"},
      {"dangling-plus", "5+", "error"},
      {"dangling-times", "5*", "error"},
      {"dangling-sign", "5*-", "error"},
      {"lone-minus", "-", "error"},
      {"error-word-as-operand", "error+1", "1.00000000"},
  };
  // With an operator, results carry 8 decimals. Without one, the text is returned as it is
  // ("007"). Each step is rounded, so 1/3 gives 0.33333333 and times 3 gives 0.99999999. Words
  // count as zero and a leading number part is read ("12abc" as 12). Division by zero or by a
  // word, or an operator with nothing after it, gives "error".
  for (const EvalCase& c : cases) {
    EXPECT_STREQ(c.expected, SikiNedanSisokuEnzan(c.expr)) << c.id;
  }
}

TEST(VoSisokuEnzan, BoundsOfOperandsAndValues) {
  // A long operand is an error, not an overrun of its field.
  EXPECT_STREQ("error", SikiNedanSisokuEnzan((std::string(260, '1') + "+1").c_str()));
  // This operand is 258 zeros and a 1, 259 characters, and still fits; one of 261 characters
  // fails.
  EXPECT_STREQ("2.00000000", SikiNedanSisokuEnzan((std::string(258, '0') + "1+1").c_str()));
  // A text without operators comes back only when it fits a value text.
  EXPECT_STREQ("error", SikiNedanSisokuEnzan(std::string(256, '7').c_str()));
  EXPECT_EQ(std::string(255, '7'), SikiNedanSisokuEnzan(std::string(255, '7').c_str()));
  // 1e258 + 1 has 259 integer digits: its "%.8f" text passes 255 characters.
  EXPECT_STREQ("error", SikiNedanSisokuEnzan(("1" + std::string(258, '0') + "+1").c_str()));
  // 1e240 fits: 241 digits, the point and 8 decimals.
  std::string value = SikiNedanSisokuEnzan(("1" + std::string(240, '0') + "*1").c_str());
  // 1e240 prints as 241 integer digits, the point and 8 decimals: 241 + 1 + 8 = 250.
  EXPECT_EQ(250u, value.size());
  EXPECT_EQ('1', value[0]);
  EXPECT_EQ(".00000000", value.substr(241));
}

TEST(VoSisokuEnzan, ResultStaysUntilTheNextCall) {
  const char* first = SikiNedanSisokuEnzan("1+1");
  std::string copy = first;
  // Each call overwrites one shared result buffer, so a caller must copy a result before
  // evaluating again.
  SikiNedanSisokuEnzan("2*3");
  EXPECT_EQ("2.00000000", copy);
  EXPECT_STREQ("6.00000000", first);  // the same buffer, overwritten
}

struct KakkoCase {
  const char* id;
  const char* expr;
  int pos;
  const char* expected;
};

TEST(VoSisokuEnzan, KakkoReplacesOneGroup) {
  const KakkoCase cases[] = {
      {"group-at-pos", "(1+2)*3", 0, "3.00000000*3"},
      {"text-before-group-goes", "2*(3+4)", 0, "7.00000000"},
      {"group-after-pos", "2*(3+4)", 2, "2*7.00000000"},
      {"inner-group", "((2))", 1, "(2)"},
      {"lone-number-group", "(2)", 0, "2"},
      {"signed-group", "3*(-2)", 2, "3*-2.00000000"},
      {"empty-group", "1+()", 2, "1+"},
      {"missing-close", "2*(3+4", 2, "2*error"},
      {"no-group", "2*3", 0, "error"},
      {"error-inside", "(5/0)+1", 0, "error+1"},
      {"pos-beyond-text", "12", 5, "12error"},
      {"pos-negative", "(4)", -3, "4"},
  };
  // The text from pos through the group's ")" is replaced by the group's value. A pos past the end
  // appends "error", and a negative pos acts as 0. A missing group or ")" turns the rest from pos
  // into "error". "(2)" holds no operator, so its value stays "2".
  for (const KakkoCase& c : cases) {
    std::string text = c.expr;
    SikiNedanKakko(&text, c.pos);
    EXPECT_EQ(c.expected, text) << c.id;
  }
}

TEST(VoSisokuEnzan, KakkoRefusesGroupLongerThanItsField) {
  std::string fits = "(" + std::string(255, '0') + "1+1)";  // a group of 259 characters
  // The inner formula is 258 characters and is reduced. In tooLong it is 260, and the rest from
  // pos becomes "error".
  SikiNedanKakko(&fits, 0);
  EXPECT_EQ("2.00000000", fits);
  std::string tooLong = "1+(" + std::string(257, '0') + "1+1)";  // 260 characters
  SikiNedanKakko(&tooLong, 2);
  EXPECT_EQ("1+error", tooLong);
}

TEST(VoSisokuEnzan, FollowsTheGroupProtocol) {
  const EvalCase cases[] = {
      {"group-times", "(1+2)*3", "9.00000000"},    {"nested-single", "((2))", "2"},
      {"nested", "2*((1+1)*(3-1))", "8.00000000"}, {"sign-in-group", "3*(-2)", "-6.00000000"},
      {"minus-group", "10-(2-5)", "13.00000000"},  {"group-divide-by-zero", "1+(2/0)", "error"},
      {"missing-close", "2*(3+4", "error"},        {"stray-close", "2)", "not-arithmetic:2)"},
      {"word", "abc", "not-arithmetic:abc"},
  };
  // "2)" has no "(", so nothing is reduced and isEnzan rejects the ")".
  for (const EvalCase& c : cases) {
    EXPECT_EQ(c.expected, Reduce(c.expr)) << c.id;
  }
}

TEST(VoSisokuEnzan, CharacterClasses) {
  struct ClassCase {
    const char* id;
    const char* text;
    int enzan;
    int enzanKakko;
    int sisokuFukumanai;
  };
  const ClassCase cases[] = {
      {"arithmetic", "1.5+2*3-4/5", 1, 1, 0},
      {"comma", "1,000", 0, 0, 1},
      {"empty", "", 0, 0, 0},
      {"groups", "(1+2)", 0, 1, 0},
      {"word", "abc", 0, 0, 1},
      {"word-minus", "a-b", 0, 0, 0},
      {"number", "42", 1, 1, 1},
      {"space", "1 + 2", 0, 0, 0},
  };
  // In these cases isSisokuFukumanai gives 1 for non-empty texts without + - * / and 0 otherwise.
  // isEnzanKakko adds parentheses to what isEnzan accepts, and neither accepts a space or comma.
  for (const ClassCase& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(c.enzan, isEnzan(text.c_str())) << c.id;
    EXPECT_EQ(c.enzanKakko, isEnzanKakko(&text[0])) << c.id;
    EXPECT_EQ(c.sisokuFukumanai, isSisokuFukumanai(&text[0])) << c.id;
  }
}

TEST(VoEvaluateArithmetic, ReducesLastGroupFirst) {
  struct Case {
    const char* id;
    const char* text;
    int ok;
    const char* expected;
  } cases[] = {
      {"group-times", "(1+2)*3", 1, "9.00000000"},
      {"double-parentheses", "((2))", 1, "2"},
      // Reducing at the first "(" would read "1+(2" as one group and give 1.
      {"nested-right", "(1+(2*3))", 1, "7.00000000"},
      {"unclosed", "2*(3", 0, "error"},
      {"division-by-zero-inside", "1+(2/0)", 0, "error"},
      {"comma-is-not-arithmetic", "1,000+1", 0, "error"},
      {"plain", "4/8", 1, "0.50000000"},
  };
  for (const Case& c : cases) {
    std::string value;
    // value is written on failure as well: "error" for an unclosed group, division by zero, or
    // text that is not arithmetic such as "1,000+1".
    EXPECT_EQ(VoEvaluateArithmetic(c.text, &value), c.ok) << c.id;
    EXPECT_EQ(value, c.expected) << c.id;
  }
}

}  // namespace

}  // namespace VoSisokuEnzan_test
