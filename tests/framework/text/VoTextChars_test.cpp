// Cutting and replacing characters: byte ranges for SubString, and character-wise deletion and
// replacement that leave the trail bytes of double-byte characters alone.
#include "base/VoCompat.h"
#include "text/VoTextChars.h"
#include <gtest/gtest.h>
#include <string>

namespace VoTextChars_test {

namespace {

struct SubCase {
  const char* id;
  const char* text;
  int position;
  int length;
  int rc;
  const char* expected;  // untouched "keep" when rc is -1
};

TEST(VoTextChars, SubString) {
  const SubCase cases[] = {
      {"middle", "abcdef", 2, 3, 0, "cde"},
      {"to-end", "abcdef", 4, 5, 0, "ef"},
      {"whole", "abcdef", 0, 6, 0, "abcdef"},
      {"empty-at-end", "abc", 3, 2, 0, ""},
      {"zero-length", "abc", 1, 0, 0, ""},
      {"length-too-long", "abc", 0, 4, -1, "keep"},
      {"negative-position", "abc", -1, 1, -1, "keep"},
      {"negative-length", "abc", 0, -1, -1, "keep"},
      {"position-beyond", "abc", 4, 1, -1, "keep"},
  };
  // SubString returns -1 and leaves out untouched when position or length is negative, when length
  // exceeds the whole text, or when position lies past the end. Otherwise the copy stops at the
  // end: "abcdef" from 4 for 5 gives "ef".
  for (const SubCase& c : cases) {
    std::string text = c.text;
    char out[16] = "keep";
    EXPECT_EQ(c.rc, SubString(out, &text[0], c.position, c.length)) << c.id;
    EXPECT_STREQ(c.expected, out) << c.id;
  }
}

struct EditCase {
  const char* id;
  const char* text;
  const char* expected;
};

TEST(VoTextChars, DeleteLeadingZeros) {
  const EditCase cases[] = {{"zeros", "00120", "120"}, {"none", "120", "120"}, {"all", "000", ""}, {"empty", "", ""}};
  for (const EditCase& c : cases) {
    std::string text = c.text;
    char out[16];
    // Only the leading '0' bytes go, so "000" becomes empty while the inner and final zeros of
    // "00120" stay.
    ConvertTCHARDeleteZero(&text[0], out);
    EXPECT_STREQ(c.expected, out) << c.id;
  }
}

TEST(VoTextChars, DeleteCharacterSkipsTrailBytes) {
  const EditCase cases[] = {
      {"commas", "1,234,567", "1234567"},
      {"hyo-kept", "表\\示", "表示"},   // only the real backslash goes
      {"so-kept", "ソフト", "ソフト"},  // 0x83 0x5C stays whole
      {"none", "abc", "abc"},
  };
  for (const EditCase& c : cases) {
    std::string text = c.text;
    char out[32];
    char target = std::string(c.id) == "commas" ? ',' : '\\';
    // Deletion steps over each double-byte character whole, so a trail byte equal to the target is
    // kept.
    ConvertTCHARDeleteCaractor(&text[0], out, target);
    EXPECT_STREQ(c.expected, out) << c.id;
  }
}

TEST(VoTextChars, ReplaceCharacterSkipsTrailBytes) {
  const EditCase cases[] = {
      {"path", "C:\\表示\\ソ.txt", "C:/表示/ソ.txt"},
      {"plain", "a\\b", "a/b"},
      {"none", "表示", "表示"},
  };
  for (const EditCase& c : cases) {
    std::string text = c.text;
    char out[32];
    ConvertTCHARReplaceCaractor(&text[0], out, '\\', '/');
    EXPECT_STREQ(c.expected, out) << c.id;
    // Replacement is one byte for one byte, so the output keeps the input's length.
    EXPECT_EQ(strlen(c.text), strlen(out)) << c.id;
  }
}

}  // namespace

}  // namespace VoTextChars_test
