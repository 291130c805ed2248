// The four-operation evaluator: precedence and left grouping, what happens to operands that
// are not numbers, the failures reported as "error", and the group reduction protocol.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include <string>

#include "text/VoArithmetic.h"

namespace {

struct EvalCase {
  const char* id;
  const char* text;
  const char* expected;
};

// Whenever an operator is evaluated, the value comes back with eight decimals. Text without one is
// returned as it stands, zeros included. As the table records, "3*-2" yields -2, not -6.
const EvalCase kEvalCases[] = {
    {"precedence", "1+2*3", "7.00000000"},
    {"minus-groups-left", "10-4-3", "3.00000000"},
    {"divide-groups-left", "8/2/2", "2.00000000"},
    {"no-operator-unchanged", "5", "5"},
    {"leading-zeros-kept", "007", "007"},
    {"empty", "", ""},
    {"divide-by-zero", "5/0", "error"},
    {"divide-by-zero-point", "5/0.0", "error"},
    {"divide-by-minus-zero", "5/-0", "error"},
    {"dangling-plus", "5+", "error"},
    {"dangling-times", "5*", "error"},
    {"leading-plus", "+5", "5.00000000"},
    {"leading-minus", "-5", "-5.00000000"},
    {"minus-after-times-is-not-a-sign", "3*-2", "-2.00000000"},
    {"word-operand-reads-zero", "abc+1", "1.00000000"},
    {"leading-number-of-operand", "2x*3", "6.00000000"},
    {"decimals", "0.5*0.5", "0.25000000"},
    {"value-too-long-for-its-text", "1e200*1e100", "error"},
};

class SisokuEnzan : public testing::TestWithParam<EvalCase> {};

TEST_P(SisokuEnzan, Evaluates) {
  const EvalCase& c = GetParam();
  // The evaluator returns a C string, so it is compared by content with STREQ.
  EXPECT_STREQ(SikiNedanSisokuEnzan(c.text), c.expected) << c.id;
}

// Hyphens in the ids are turned into underscores, since gtest names allow only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, SisokuEnzan, testing::ValuesIn(kEvalCases),
                         [](const testing::TestParamInfo<EvalCase>& info) {
                           std::string name = info.param.id;
                           for (char& ch : name)
                             if (ch == '-') ch = '_';
                           return name;
                         });

// From pos, everything up to and including the first closed group is replaced by the group's
// value. An unclosed group, or no group at all, turns everything from pos into "error". "((2))" at
// pos 1 reduces only the inner group, with no decimals because it holds no operator.
TEST(SikiNedanKakko, ReplacesTheGroupOrTheRestByError) {
  struct Case {
    const char* id;
    const char* text;
    int pos;
    const char* expected;
  } cases[] = {
      {"group-at-pos", "(1+2)*3", 0, "3.00000000*3"},
      {"text-before-group-is-replaced-too", "2*(3+4)", 1, "27.00000000"},
      {"group-after-text", "2*(3+4)", 2, "2*7.00000000"},
      {"unclosed", "2*(3+4", 2, "2*error"},
      {"no-group", "2*3", 0, "error"},
      {"inner-only-once", "((2))", 1, "(2)"},
  };
  for (const Case& c : cases) {
    std::string expr = c.text;
    SikiNedanKakko(&expr, c.pos);
    EXPECT_EQ(expr, c.expected) << c.id;
  }
}

// The return is 1 on success and 0 on failure, and failures also write "error" into the value.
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
    EXPECT_EQ(VoEvaluateArithmetic(c.text, &value), c.ok) << c.id;
    EXPECT_EQ(value, c.expected) << c.id;
  }
}

// Per the rows, spaces, commas and letters fail both operator tests. The empty string passes none
// of the three. "a-b" is rejected as not free of operators because of its minus.
TEST(ArithmeticCharacterTests, AcceptOnlyTheirCharacters) {
  struct Case {
    const char* text;
    int enzan;
    int kakko;
    int noOperator;
  } cases[] = {
      {"1+2.5*3/4-1", 1, 1, 0}, {"1,000", 0, 0, 1}, {"", 0, 0, 0},   {"(1+2)", 0, 1, 0},
      {"abc", 0, 0, 1},         {"a-b", 0, 0, 0},   {"12", 1, 1, 1}, {"1 + 2", 0, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isEnzan(c.text), c.enzan) << c.text;
    EXPECT_EQ(isEnzanKakko(c.text), c.kakko) << c.text;
    EXPECT_EQ(isSisokuFukumanai(c.text), c.noOperator) << c.text;
  }
}

}  // namespace
