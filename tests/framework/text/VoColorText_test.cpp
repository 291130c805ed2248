// Colour settings text: the "r,g,b" form both ways and the older digit-run form, whose parts
// take a third digit only while they stay below 256.
#include "base/VoCompat.h"
#include "text/VoColorText.h"
#include <gtest/gtest.h>
#include <string>

namespace VoColorText_test {

namespace {

struct ReadCase {
  const char* id;
  const char* text;
  COLORREF expected;
};

// COLORREF keeps red in the low byte, so 0x0080FF is red 255, green 128. Comma parts wrap at 256
// (300 gives 44), a fourth field drops the third, and two fields repeat the last for blue. A digit
// run takes three digits per part while below 256: "256100" reads 25, then 61, then 0. A run too
// short for all three ends up in blue.
TEST(VoColorText, ReadsCommaAndDigitRunForms) {
  const ReadCase cases[] = {
      {"comma", "10,20,30", RGB(10, 20, 30)},
      {"comma-orange", "255,128,0", 0x0080FF},
      {"comma-modulo", "300,0,0", RGB(44, 0, 0)},
      {"comma-extra-fields", "1,2,9,3", RGB(1, 2, 3)},
      {"comma-one", "7,8", RGB(7, 8, 8)},
      {"run-three-digit-parts", "010020030", RGB(10, 20, 30)},
      {"run-unseparated-10-20-30", "102030", RGB(102, 30, 0)},
      {"run-123-45-67", "1234567", RGB(123, 45, 67)},
      {"run-white", "255255255", 0xFFFFFF},
      {"run-256-splits", "256100", RGB(25, 61, 0)},
      {"run-short", "12", RGB(0, 0, 12)},
      {"empty", "", 0},
  };
  for (const ReadCase& c : cases) {
    std::string text = c.text;
    // The reader takes a writable char*, so each case is copied into a string first.
    EXPECT_EQ(c.expected, ConvertTCHARtoCR(&text[0])) << c.id;
  }
}

TEST(VoColorText, WritesRedGreenBlueAndReadsItBack) {
  const COLORREF colours[] = {0x0080FF, 0, 0xFFFFFF, RGB(1, 2, 3)};
  const char* texts[] = {"255,128,0", "0,0,0", "255,255,255", "1,2,3"};
  for (int i = 0; i < 4; ++i) {
    char out[32];
    // Filling with 'Z' makes the string comparison fail if the writer leaves out the terminator.
    memset(out, 'Z', sizeof(out));
    ConvertCRtoTCHAR(colours[i], out);
    EXPECT_STREQ(texts[i], out) << i;
    // Reading the written text back must give the same colour, so both directions agree on the
    // comma form.
    EXPECT_EQ(colours[i], ConvertTCHARtoCR(out)) << i;
  }
}

}  // namespace

}  // namespace VoColorText_test
