// Number texts: digit tests, grouping of the integer digits only (sign and decimals kept),
// the money form, trailing zeros, rounding half up with the carry over the point, and results
// that stay inside their buffers.
#include "base/VoCompat.h"
#include "text/VoNumberText.h"
#include <gtest/gtest.h>
#include <string.h>
#include <string>

namespace VoNumberText_test {

namespace {

struct TestCase {
  const char* id;
  const char* text;
  int suuji;
  int suujiMinus;
};

// The cases show that the plain test accepts digits and points in any count, so "1.2.3" passes,
// but rejects any minus. The minus test accepts one leading minus and at most one point, so "-"
// alone passes and "1.2.3" fails.
TEST(VoNumberText, DigitTests) {
  const TestCase cases[] = {
      {"int", "123", 1, 1},         {"decimal", "12.5", 1, 1},     {"negative", "-12.5", 0, 1},
      {"minus-alone", "-", 0, 1},   {"point-alone", ".", 1, 1},    {"two-points", "1.2.3", 1, 0},
      {"inner-minus", "1-2", 0, 0}, {"double-minus", "--1", 0, 0}, {"letter", "-1a", 0, 0},
      {"empty", "", 0, 0},          {"space", "1 2", 0, 0},
  };
  for (const TestCase& c : cases) {
    // IsSuujiOnly and the formatters below get the writable buffer of a std::string copy, while
    // isSuuji and isSuujiMinus read the case text directly.
    std::string text = c.text;
    EXPECT_EQ(c.suuji, isSuuji(c.text)) << c.id;
    EXPECT_EQ(c.suuji, IsSuujiOnly(&text[0])) << c.id;
    EXPECT_EQ(c.suujiMinus, isSuujiMinus(c.text)) << c.id;
  }
  // GetIntSuuji gives the digit's value, or -1 for anything else, the point included.
  EXPECT_EQ(0, GetIntSuuji('0'));
  EXPECT_EQ(9, GetIntSuuji('9'));
  EXPECT_EQ(-1, GetIntSuuji('a'));
  EXPECT_EQ(-1, GetIntSuuji('.'));
}

// Every byte value: only '0' to '9' are digits, so the bytes of "１" (full-width one, 0x82 0x50)
// or of any double-byte character never count, whatever the sign of char.
TEST(VoNumberText, OnlyTheTenAsciiDigitsAreDigits) {
  // Each of the 256 byte values is cast to char, so the check holds whether char is signed or not.
  // The second expectation ties a non-negative GetIntSuuji result to exactly the bytes VoIsDigit
  // accepts.
  for (int b = 0; b < 256; ++b) {
    char c = (char)b;
    EXPECT_EQ(b >= '0' && b <= '9', VoIsDigit(c)) << b;
    EXPECT_EQ(VoIsDigit(c), GetIntSuuji(c) >= 0) << b;
  }
}

struct FormatCase {
  const char* id;
  const char* text;
  const char* expected;
};

using Formatter = void (*)(char*, char*);

// Each formatter gets a fresh writable copy of the input and an output prefilled with 'Z'.
// EXPECT_STREQ can therefore pass only when the formatter wrote its own terminator right after the
// expected text.
void ExpectFormats(Formatter format, const FormatCase* cases, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    std::string text = cases[i].text;
    char out[300];
    memset(out, 'Z', sizeof(out));
    format(&text[0], out);
    EXPECT_STREQ(cases[i].expected, out) << cases[i].id;
  }
}

TEST(VoNumberText, SetCanmaGroupsIntegerDigitsOnly) {
  const FormatCase cases[] = {
      {"three", "123", "123"},
      {"four", "1234", "1,234"},
      {"seven", "1234567", "1,234,567"},
      {"minus-not-grouped", "-123456", "-123,456"},
      {"minus-short", "-123", "-123"},
      {"decimals-kept", "1234567.891", "1,234,567.891"},
      {"decimals-long", "1234.56789", "1,234.56789"},
      {"empty", "", ""},
  };
  // The output is zero-filled here because SetCanma writes no terminator. Only integer digits are
  // grouped: "-123456" becomes "-123,456" and "1234.56789" keeps its decimals as they are.
  for (const FormatCase& c : cases) {
    std::string text = c.text;
    char out[64] = {0};
    SetCanma(&text[0], out);
    EXPECT_STREQ(c.expected, out) << c.id;
  }
}

// Forty nines group as one digit and thirteen threes, which is 53 bytes with commas. Only the
// first 31 are written, so out[31] keeps its 'Z'.
TEST(VoNumberText, SetCanmaWritesAtMost31BytesAndNoTerminator) {
  std::string digits(40, '9');
  char out[40];
  memset(out, 0, sizeof(out));
  out[31] = 'Z';
  SetCanma(&digits[0], out);
  EXPECT_EQ('Z', out[31]);  // result cut to 31 bytes
  EXPECT_EQ(std::string("9,999,999,999,999,999,999,999,9"), std::string(out, 31));
  // Without a terminator: the caller's zero-filled buffer ends the text.
  char filled[8];
  memset(filled, 'Z', sizeof(filled));
  std::string small = "12";
  // "12" writes two bytes and leaves filled[2] as 'Z', showing that the caller's buffer must
  // already end the text.
  SetCanma(&small[0], filled);
  EXPECT_EQ('1', filled[0]);
  EXPECT_EQ('2', filled[1]);
  EXPECT_EQ('Z', filled[2]);
}

// As expected here, texts that are not numbers are copied unchanged. Only one leading zero is
// dropped, so "007" becomes "07". "0" alone becomes empty, and a leading minus keeps the zeros
// after it ("-05").
TEST(VoNumberText, ConvertStrKanma) {
  const FormatCase cases[] = {
      {"three", "123", "123"},
      {"four", "1234", "1,234"},
      {"negative-decimals", "-1234567.50", "-1,234,567.50"},
      {"not-a-number", "abc", "abc"},
      {"two-points", "1.2.3", "1.2.3"},
      {"zero-point", "0.5", "0.5"},
      {"leading-zero", "05", "5"},
      {"only-first-zero", "007", "07"},
      {"zero", "0", ""},
      {"minus-zero", "-05", "-05"},
      {"kanji-copied", "表示", "表示"},
  };
  // sizeof(cases) / sizeof(cases[0]) counts the elements only while cases is a real local array,
  // not a pointer.
  ExpectFormats(ConvertStrKanma, cases, sizeof(cases) / sizeof(cases[0]));
}

// The backslash prefix comes before a minus ("\-1,234.5"). The leading zero goes, so "0.5" gives
// "\.5" and "0" gives "\". A text that is not a number gives an empty result, not a copy.
TEST(VoNumberText, ConvertStrYen) {
  const FormatCase cases[] = {
      {"negative", "-1234.5", "\\-1,234.5"}, {"zero-point", "0.5", "\\.5"},   {"million", "1000000", "\\1,000,000"},
      {"not-a-number", "12a", ""},           {"empty-after-zero", "0", "\\"},
  };
  ExpectFormats(ConvertStrYen, cases, sizeof(cases) / sizeof(cases[0]));
}

// Trailing decimal zeros are removed, along with the point once nothing follows it: "2.000" gives
// "2" and "0.0" gives "0". A text that is not a number gives an empty result.
TEST(VoNumberText, CutZero) {
  const FormatCase cases[] = {
      {"half", "1.500", "1.5"},      {"whole", "2.000", "2"},       {"int", "100", "100"},     {"zero", "0.0", "0"},
      {"negative", "-0.50", "-0.5"}, {"not-a-number", "-1.2x", ""}, {"point-only", "3.", "3"}, {"kept", "1.05", "1.05"},
  };
  ExpectFormats(CutZero, cases, sizeof(cases) / sizeof(cases[0]));
}

struct RoundCase {
  const char* id;
  const char* text;
  int decimals;
  const char* expected;
};

// Rounding looks at the first dropped digit and carries through nines. "9.96" kept to 1 decimal
// rounds the 9 up, the carry crosses the point, and the result is "10.0". A text with no more
// decimals than asked, no point, or a negative count comes back unchanged. So does a count of 8,
// while 7 rounds.
TEST(VoNumberText, ConvertSuujiSyosutenRoundsHalfUp) {
  const RoundCase cases[] = {
      {"up", "1.2346", 3, "1.235"},
      {"carry", "1.2396", 3, "1.240"},
      {"carry-over-point", "9.96", 1, "10.0"},
      {"carry-to-front", "0.995", 2, "1.00"},
      {"negative-carry", "-9.96", 1, "-10.0"},
      {"down", "1.2344", 3, "1.234"},
      {"zero-decimals-up", "12.5", 0, "13"},
      {"zero-decimals-down", "12.4", 0, "12"},
      {"zero-decimals-carry", "99.9", 0, "100"},
      {"fewer-decimals", "1.2", 3, "1.2"},
      {"same-decimals", "1.25", 2, "1.25"},
      {"no-point", "12", 2, "12"},
      {"too-many", "1.123456789", 8, "1.123456789"},
      {"negative-count", "1.55", -1, "1.55"},
      {"seven", "0.123456789", 7, "0.1234568"},
  };
  for (const RoundCase& c : cases) {
    char out[300];
    memset(out, 'Z', sizeof(out));
    // Unlike the formatters, ConvertSuujiSyosuten takes the output first and a const input.
    ConvertSuujiSyosuten(out, c.text, c.decimals);
    EXPECT_STREQ(c.expected, out) << c.id;
  }
}

// expected is read only when applies is true. A refusal must leave out untouched.
struct ValueFormatCase {
  const char* id;
  const char* format;
  const char* text;
  bool applies;
  const char* expected;  // when it applies
};

// One rule for every element kind: a format that writes more than a number gives an empty
// text, and a format that is not exactly one double conversion is not used at all.
TEST(VoNumberText, ValueFormatAppliesOnlyWhenSafe) {
  const ValueFormatCase cases[] = {
      {"trims-zeros", "%.2f", "1234.5", true, "1234.5"},
      {"whole-loses-point", "%.3f", "12", true, "12"},
      {"exponent-text", "%.1f", "1e3", true, "1000"},
      {"width-and-flags", "%#06.2f", "2.5", true, "002.5"},
      {"padding-is-no-number-text", "%-8.1f", "2.5", true, ""},
      {"long-conversion", "%lf", "7", true, "7"},
      {"unit-after-number-empty", "%.2fkg", "3", true, ""},
      {"percent-literal-empty", "%.2f%%", "3", true, ""},
      {"sign-is-no-number-text", "%+.1f", "2", true, ""},
      {"empty-format", "", "12", false, nullptr},
      {"empty-text", "%.2f", "", false, nullptr},
      {"text-not-a-number", "%.2f", "12a", false, nullptr},
      {"string-conversion", "%s", "12", false, nullptr},
      {"two-conversions", "%.2f%.2f", "12", false, nullptr},
      {"count-store", "%.2f%n", "12", false, nullptr},
      {"star-width", "%*.2f", "12", false, nullptr},
      {"integer-conversion", "%d", "12", false, nullptr},
      {"long-double", "%Lf", "12", false, nullptr},
      {"dangling-percent", "%.2f%", "12", false, nullptr},
      {"double-byte-unit-empty", "%.0f円", "3", true, ""},
      // A lead byte without a trail byte does not hide the '%' after it.
      {"broken-lead-byte-then-string", "\x81%s", "12", false, nullptr},
  };
  // An accepted format has one double conversion with optional flags, width, precision and 'l'.
  // Its text is then trimmed like CutZero, so "%#06.2f" of 2.5 gives "002.50" and then "002.5".
  // Any non-number character in the printed text, such as the padding of "%-8.1f", a '+' or a
  // unit, makes the result empty.
  for (const ValueFormatCase& c : cases) {
    char out[300];
    memset(out, 'Z', sizeof(out));
    bool applied = VoApplyValueFormat(c.format, c.text, out);
    EXPECT_EQ(c.applies, applied) << c.id;
    if (c.applies) {
      EXPECT_STREQ(c.expected, out) << c.id;
    } else {
      // On refusal nothing is written, not even a terminator, so out[0] still holds 'Z'.
      EXPECT_EQ('Z', out[0]) << c.id;
    }
  }
}

TEST(VoNumberText, ValueFormatOfAHugeNumberStaysInside256Bytes) {
  char out[300];
  memset(out, 'Z', sizeof(out));
  // "%.2f" of 1e300 prints 301 integer digits plus ".00", yet the result must fit 255 characters
  // and leave byte 256 alone.
  ASSERT_TRUE(VoApplyValueFormat("%.2f", "1e300", out));
  EXPECT_LE(strlen(out), 255u);
  EXPECT_EQ('Z', out[256]);
}

// Success needs the whole text to parse as a double, exponent form included. On each failure, null
// and empty text included, v keeps its earlier 7.
TEST(VoNumberText, ReadWholeNumber) {
  double v = -1;
  EXPECT_TRUE(VoReadWholeNumber("-12.5", &v));
  EXPECT_EQ(-12.5, v);
  EXPECT_TRUE(VoReadWholeNumber("1e3", &v));
  EXPECT_EQ(1000.0, v);
  v = 7;
  EXPECT_FALSE(VoReadWholeNumber("", &v));
  EXPECT_FALSE(VoReadWholeNumber(nullptr, &v));
  EXPECT_FALSE(VoReadWholeNumber("12a", &v));
  EXPECT_FALSE(VoReadWholeNumber("-", &v));
  EXPECT_EQ(7.0, v);
}

TEST(VoNumberText, LongNumbersStayInside256Bytes) {
  std::string digits(400, '9');
  std::string decimal = digits + ".95";
  char out[300];
  using Fn = void (*)(char*, char*);
  const Fn fns[] = {ConvertStrKanma, ConvertStrYen, CutZero};
  // 400 nines exceed the 256-byte result, so every function must cap its text at 255 characters
  // and write no further than out[255].
  for (Fn fn : fns) {
    memset(out, 'Z', sizeof(out));
    fn(&digits[0], out);
    EXPECT_LE(strlen(out), 255u);
    EXPECT_EQ('Z', out[256]);
  }
  memset(out, 'Z', sizeof(out));
  // Here the rounding input is 400 nines plus ".95", kept to one decimal.
  ConvertSuujiSyosuten(out, decimal.c_str(), 1);
  EXPECT_LE(strlen(out), 255u);
  EXPECT_EQ('Z', out[256]);
}

}  // namespace

}  // namespace VoNumberText_test
