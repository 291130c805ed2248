// Cell reference characters and column letters: A = 1 ... ZZ = 702 in both directions.
#include "base/VoCompat.h"
#include "text/VoCellText.h"
#include <gtest/gtest.h>
#include <string>

namespace VoCellText_test {

namespace {

struct CharsCase {
  const char* id;
  const char* text;
  int numeric;
  int range;
};

// Each literal is copied into a std::string because the functions take a writable char*; &text[0]
// of the empty string still points at its terminator. The two expected columns show that ':' is
// accepted only by isNumericTooRange, and that a space, a minus sign or a double-byte character
// fails both checks.
TEST(VoCellText, ReferenceCharacterTests) {
  const CharsCase cases[] = {
      {"absolute", "$B$2", 1, 1}, {"range", "A1:C3", 0, 1}, {"lower", "ab12", 1, 1}, {"space", "A 1", 0, 0},
      {"empty", "", 0, 0},        {"minus", "A-1", 0, 0},   {"kanji", "表", 0, 0},
  };
  for (const CharsCase& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(c.numeric, isNumeric(&text[0])) << c.id;
    EXPECT_EQ(c.range, isNumericTooRange(&text[0])) << c.id;
  }
}

struct ColumnCase {
  const char* id;
  int n;
  const char* upper;
  const char* lower;
};

TEST(VoCellText, ColumnNumbersToLettersAndBack) {
  const ColumnCase cases[] = {
      {"A", 1, "A", "a"},     {"Z", 26, "Z", "z"},    {"AA", 27, "AA", "aa"},  {"AB", 28, "AB", "ab"},
      {"AZ", 52, "AZ", "az"}, {"BA", 53, "BA", "ba"}, {"ZZ", 702, "ZZ", "zz"},
  };
  for (const ColumnCase& c : cases) {
    // Eight bytes hold the two letters of the widest column plus the terminator. The "?" fill
    // shows any case where nothing was written.
    char out[8] = "?";
    GetColumnAlphabetToCount(c.n, out);
    EXPECT_STREQ(c.upper, out) << c.id;
    GetColumnAlphabetToCountKomoji(c.n, out);
    EXPECT_STREQ(c.lower, out) << c.id;
    std::string upper = c.upper, lower = c.lower;
    // Both the upper- and lower-case letters must map back to the same number, so
    // GetCountToColumnAlphabet ignores case while the number-to-letters functions pick it.
    EXPECT_EQ(c.n, GetCountToColumnAlphabet(&upper[0])) << c.id;
    EXPECT_EQ(c.n, GetCountToColumnAlphabet(&lower[0])) << c.id;
  }
}

// Column numbers outside 1 to 702 (A to ZZ) leave the output alone. The single-letter forms accept
// only 1 to 26, so 27 writes nothing while 3 and 26 do.
TEST(VoCellText, OutOfRangeLeavesOutputUntouched) {
  const int numbers[] = {0, -1, 703, 10000};
  for (int n : numbers) {
    char out[8] = "keep";
    GetColumnAlphabetToCount(n, out);
    EXPECT_STREQ("keep", out) << n;
    GetColumnAlphabetToCountKomoji(n, out);
    EXPECT_STREQ("keep", out) << n;
  }
  char out[8] = "keep";
  GetAlphabetToCount(27, out);
  EXPECT_STREQ("keep", out);
  GetAlphabetToCount(3, out);
  EXPECT_STREQ("C", out);
  GetAlphabetToCountKomoji(26, out);
  EXPECT_STREQ("z", out);
}

TEST(VoCellText, LettersToCountEdgeCases) {
  EXPECT_EQ(1, GetCountToAlphabet('A'));
  EXPECT_EQ(26, GetCountToAlphabet('Z'));
  // The single-letter count accepts only capitals: lower case and digits give 0.
  EXPECT_EQ(0, GetCountToAlphabet('a'));
  EXPECT_EQ(0, GetCountToAlphabet('1'));
  char abc[] = "ABC", empty[] = "", digitSecond[] = "A1";
  EXPECT_EQ(0, GetCountToColumnAlphabet(abc));
  EXPECT_EQ(0, GetCountToColumnAlphabet(empty));
  // With the digit counted as 0, "A1" is 1 * 26 + 0 = 26, not column A. Three letters are past ZZ
  // and give 0.
  EXPECT_EQ(26, GetCountToColumnAlphabet(digitSecond));  // the digit counts 0
}

}  // namespace

}  // namespace VoCellText_test
