// Base64 against the test vectors of RFC 4648 and bytes that are not text.
#include "base/VoCompat.h"
#include "text/VoBase64.h"
#include <gtest/gtest.h>
#include <string>

namespace VoBase64_test {

namespace {

struct Case {
  const char* id;
  std::string bytes;
  const char* expected;
};

// Padding follows the input length modulo 3: one leftover byte gives two characters and "==", two
// give "=", and none gives no padding.
TEST(VoBase64, Rfc4648Vectors) {
  // The binary row is built with an explicit length of 3 so its zero byte is kept, since a bare
  // literal would end at it.
  const Case cases[] = {
      {"empty", "", ""},
      {"f", "f", "Zg=="},
      {"fo", "fo", "Zm8="},
      {"foo", "foo", "Zm9v"},
      {"foob", "foob", "Zm9vYg=="},
      {"fooba", "fooba", "Zm9vYmE="},
      {"foobar", "foobar", "Zm9vYmFy"},
      {"binary", std::string("\xFF\xFE\x00", 3), "//4A"},
      {"credentials", "user:pa ss", "dXNlcjpwYSBzcw=="},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, Base64Encode(c.bytes)) << c.id;
}

TEST(VoBase64, LongInputHasNoLineBreaks) {
  // 300 bytes are 100 groups of three, giving 400 characters in one line.
  std::string out = Base64Encode(std::string(300, 'x'));
  EXPECT_EQ(400u, out.size());
  EXPECT_EQ(std::string::npos, out.find_first_of("\r\n"));
}

}  // namespace

}  // namespace VoBase64_test
