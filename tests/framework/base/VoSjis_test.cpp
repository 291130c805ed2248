// Shift-JIS helpers: lead-byte detection, bounded copies that cut before a double-byte character
// that would not fit, and the substring search that refuses matches on a trail byte ("ソ" and
// "表" end in 0x5C, the byte of '\').
#include "base/VoCompat.h"
#include "base/VoSjis.h"
#include <gtest/gtest.h>
#include <string>

namespace VoSjis_test {

namespace {

TEST(VoSjisTest, LeadBytesOfCodePage932) {
  const char* so = "ソ";
  ASSERT_EQ(2u, strlen(so));
  EXPECT_EQ(1, VoSjisIsLead(static_cast<unsigned char>(so[0])));
  EXPECT_EQ(0, VoSjisIsLead('a'));
  EXPECT_EQ(0, VoSjisIsLead(0x5C));
  EXPECT_EQ(0, VoSjisIsLead(0xB1));  // half-width katakana is single-byte
  EXPECT_EQ(so + 2, VoSjisNext(so));
  // A lead byte at the very end steps one byte, never past the terminator.
  char dangling[2] = {so[0], '\0'};
  EXPECT_EQ(dangling + 1, VoSjisNext(dangling));
}

struct CopyCase {
  const char* id;
  std::string src;
  size_t dstSize;
  std::string expected;
};

TEST(VoSjisTest, BoundedCopyCutsOnCharacterBoundaries) {
  const std::string hyo = "表";  // 0x95 0x5C
  std::string hyo3;
  for (int i = 0; i < 3; ++i) hyo3 += hyo;
  const CopyCase cases[] = {
      {"fits", "abc", 8, "abc"},
      {"exact", "abcdefg", 8, "abcdefg"},
      {"ascii-cut", "abcdefghij", 8, "abcdefg"},
      {"double-byte-fits", hyo3, 7, hyo3},
      {"double-byte-straddles", hyo3, 6, hyo + hyo},
      {"mixed-straddles", "a" + hyo3, 7, "a" + hyo + hyo},
      {"size-one", "abc", 1, ""},
      {"empty", "", 4, ""},
  };
  for (const CopyCase& c : cases) {
    char buf[16];
    memset(buf, 'Z', sizeof(buf));
    size_t n = VoStrCopy(buf, c.dstSize, c.src.c_str());
    EXPECT_EQ(c.expected, std::string(buf)) << c.id;
    EXPECT_EQ(c.expected.size(), n) << c.id;
    EXPECT_EQ('Z', buf[c.dstSize]) << c.id << ": wrote past the buffer";
  }
}

TEST(VoSjisTest, CopyOfSpanAndAppendStayInside) {
  char buf[6];
  EXPECT_EQ(3u, VoStrCopyN(buf, sizeof(buf), "abcdef", 3));
  EXPECT_STREQ("abc", buf);
  EXPECT_EQ(5u, VoStrAppend(buf, sizeof(buf), "xyz"));
  EXPECT_STREQ("abcxy", buf);
  EXPECT_EQ(5u, VoStrAppend(buf, sizeof(buf), "more"));
  EXPECT_STREQ("abcxy", buf);
  EXPECT_EQ(0u, VoStrCopy(buf, sizeof(buf), nullptr));
  EXPECT_STREQ("", buf);
}

struct FindCase {
  const char* id;
  const char* text;
  const char* needle;
  int expectedOffset;  // -1: not found
};

TEST(VoSjisTest, SubstringSearchIgnoresTrailBytes) {
  const FindCase cases[] = {
      {"ascii", "abcabc", "ca", 2},
      {"empty-needle", "abc", "", 0},
      {"backslash-inside-so", "ソフト", "\\", -1},
      {"backslash-after-so", "ソ\\x", "\\", 2},
      {"kanji", "表示能力", "能力", 4},
      {"trail-then-ascii", "表a", "\\a", -1},
      {"absent", "abc", "d", -1},
  };
  for (const FindCase& c : cases) {
    const char* found = VoSjisStrStr(c.text, c.needle);
    if (c.expectedOffset < 0) {
      EXPECT_EQ(nullptr, found) << c.id;
    } else {
      EXPECT_EQ(c.text + c.expectedOffset, found) << c.id;
    }
  }
}

}  // namespace

}  // namespace VoSjis_test
