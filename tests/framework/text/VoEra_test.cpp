// Date-text checks of form fields and the Japanese era of a western year: separators may stand
// anywhere, pieces are cut by length, checks run year, month, day, and the era follows the
// western year alone.
#include "base/VoCompat.h"
#include "text/VoEra.h"
#include <gtest/gtest.h>

namespace VoEra_test {

namespace {

// One row of the era table: a western year and the text ConvertYearNengou must leave in its output
// buffer.
struct EraCase {
  const char* id;
  int year;
  const char* expected;  // nullptr: out stays as it was
};

// Rows sit on each era's first and last year, and one year past each end of the accepted 1900 to
// 3000 range. The era year counts from the era's first year as 1, so 2024 against reiwaFirst 2019
// gives 2024 - 2019 + 1 = 6.
const EraCase kEraCases[] = {
    {"before1900", 1899, nullptr},  {"meijiFirst", 1900, "明治33"}, {"meijiLast", 1911, "明治44"},
    {"taishoFirst", 1912, "大正1"}, {"taishoLast", 1925, "大正14"}, {"showaFirst", 1926, "昭和1"},
    {"showaLast", 1988, "昭和63"},  {"heiseiFirst", 1989, "平成1"}, {"heiseiLast", 2018, "平成30"},
    {"reiwaFirst", 2019, "令和1"},  {"reiwa6", 2024, "令和6"},      {"reiwaLast", 3000, "令和982"},
    {"after3000", 3001, nullptr},
};

// One input text with the expected output of each of the three converters, all run on the same
// input.
struct HidukeCase {
  const char* id;
  const char* input;
  const char* seireki;  // ConvertHidukeSeireki; the error word for all three when it starts with error
  const char* haifun;
  const char* nengou;
};

// Each error word names the piece that failed, quoted inside the text.
const char kErrYear[] = "error\"year\"";
const char kErrMonth[] = "error\"month\"";
const char kErrDay[] = "error\"day\"";
const char kErrLength[] = "error\"mojilength\"";

// Checks run year, month, then day, so 1899-13-32 reports the year and 2024-13-32 reports the
// month. Because pieces are cut by length, 2024-1-5 fails at the month. An era change within a
// year still follows the year alone, so 1989-01-07 gives 平成1.
const HidukeCase kHidukeCases[] = {
    {"digitsOnly", "20240105", "2024年01月05日", "2024-01-05", "令和6年01月05日"},
    {"hyphens", "2024-01-05", "2024年01月05日", "2024-01-05", "令和6年01月05日"},
    {"slashes", "2024/01/05", "2024年01月05日", "2024-01-05", "令和6年01月05日"},
    {"hyphenAfterYearOnly", "2024-0105", "2024年01月05日", "2024-01-05", "令和6年01月05日"},
    {"trailingSeparator", "2024-01-05/", "2024年01月05日", "2024-01-05", "令和6年01月05日"},
    {"leapDay", "2024-02-29", "2024年02月29日", "2024-02-29", "令和6年02月29日"},
    {"lastAcceptedDay", "3000-12-31", "3000年12月31日", "3000-12-31", "令和982年12月31日"},
    {"firstAcceptedDay", "1900-01-01", "1900年01月01日", "1900-01-01", "明治33年01月01日"},
    {"showaEndIsHeiseiByYear", "1989-01-07", "1989年01月07日", "1989-01-07", "平成1年01月07日"},
    {"heiseiEndIsReiwaByYear", "2019-04-30", "2019年04月30日", "2019-04-30", "令和1年04月30日"},
    {"taishoStart", "1912-07-30", "1912年07月30日", "1912-07-30", "大正1年07月30日"},
    {"meijiEnd", "1911-12-31", "1911年12月31日", "1911-12-31", "明治44年12月31日"},
    {"showaStart", "1926-12-25", "1926年12月25日", "1926-12-25", "昭和1年12月25日"},
    {"heiseiLastYear", "2018-12-31", "2018年12月31日", "2018-12-31", "平成30年12月31日"},
    {"shortPiecesShiftMonth", "2024-1-5", kErrMonth, kErrMonth, kErrMonth},
    {"notLeapYear", "2023-02-29", kErrDay, kErrDay, kErrDay},
    {"centuryNotLeap", "1900-02-29", kErrDay, kErrDay, kErrDay},
    {"yearBefore1900", "1899-12-31", kErrYear, kErrYear, kErrYear},
    {"yearAfter3000", "3001-01-01", kErrYear, kErrYear, kErrYear},
    {"nineDigits", "202401051", kErrLength, kErrLength, kErrLength},
    {"empty", "", kErrYear, kErrYear, kErrYear},
    {"yearIncomplete", "202", kErrYear, kErrYear, kErrYear},
    {"dayIncomplete", "2024-01-5", kErrDay, kErrDay, kErrDay},
    {"monthZero", "2024-00-10", kErrMonth, kErrMonth, kErrMonth},
    {"month13", "2024-13-01", kErrMonth, kErrMonth, kErrMonth},
    {"dayZero", "2024-01-00", kErrDay, kErrDay, kErrDay},
    {"day31OfApril", "2024-04-31", kErrDay, kErrDay, kErrDay},
    {"day32", "2024-01-32", kErrDay, kErrDay, kErrDay},
    {"lettersInYear", "2o24-01-05", kErrYear, kErrYear, kErrYear},
    {"lettersInMonth", "2024-ab-05", kErrMonth, kErrMonth, kErrMonth},
    {"signInMonth", "2024+1-05", kErrMonth, kErrMonth, kErrMonth},
    {"yearReportedFirst", "1899-13-32", kErrYear, kErrYear, kErrYear},
    {"monthBeforeDay", "2024-13-32", kErrMonth, kErrMonth, kErrMonth},
};

}  // namespace

TEST(VoEra, ConvertYearNengouTable) {
  for (const EraCase& c : kEraCases) {
    SCOPED_TRACE(c.id);
    // The sentinel text lets a row with nullptr prove that out was not written.
    char out[32] = "untouched";
    ConvertYearNengou(c.year, out);
    EXPECT_STREQ(out, c.expected ? c.expected : "untouched");
  }
}

TEST(VoEra, ConvertHidukeTable) {
  for (const HidukeCase& c : kHidukeCases) {
    SCOPED_TRACE(c.id);
    char input[64];
    // The converters take a non-const char*, so the literal is copied into a writable buffer of 63
    // characters plus its terminator.
    lstrcpynA(input, c.input, sizeof(input));
    char out[64];
    // Filling with '#' means the compared text must come from the call itself; a missing
    // terminator cannot be covered by a zero left in the buffer.
    memset(out, '#', sizeof(out));
    ConvertHidukeSeireki(input, out);
    EXPECT_STREQ(out, c.seireki);
    // Refilling before each converter keeps one call's output from making the next call look
    // right.
    memset(out, '#', sizeof(out));
    ConvertHidukeSeirekiHaifun(input, out);
    EXPECT_STREQ(out, c.haifun);
    memset(out, '#', sizeof(out));
    ConvertHidukeNengou(input, out);
    EXPECT_STREQ(out, c.nengou);
  }
}

// A long typed text stops at the first byte past the day; nothing beyond the result is written.
TEST(VoEra, LongInputWritesOnlyTheErrorWord) {
  // 299 bytes of '1' and a terminator: far past the eight digits a date can hold.
  char input[300];
  memset(input, '1', sizeof(input) - 1);
  input[sizeof(input) - 1] = 0;
  char out[64];
  memset(out, '#', sizeof(out));
  ConvertHidukeSeireki(input, out);
  EXPECT_STREQ(out, kErrLength);
  // kErrLength has 17 characters, so sizeof is 18. Index 18 is the first byte past the written
  // text and its terminator, and it must still hold '#'.
  EXPECT_EQ(out[sizeof(kErrLength)], '#');
}

}  // namespace VoEra_test
