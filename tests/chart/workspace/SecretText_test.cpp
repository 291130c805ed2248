// The sealed passwords of the settings database: what is sealed opens again for the same
// user, values stored as typed still read, and a damaged or oversized value gives nothing.
#include "base/VoCompat.h"
#include "workspace/SecretText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SecretText, SealedTextsOpenAgain) {
  const char* const plains[] = {"", "pa ss", "パスワード表示", "x\\y\"z,"};
  for (const char* plain : plains) {
    SCOPED_TRACE(plain);
    char sealed[4096];
    ASSERT_EQ(ProtectSecretText(plain, sealed, sizeof(sealed)), 1);
    EXPECT_EQ(std::string(sealed).rfind("dpapi:", 0), 0u);
    if (*plain) EXPECT_EQ(std::string(sealed).find(plain), std::string::npos);
    char opened[260] = "junk";
    ASSERT_EQ(UnprotectSecretText(sealed, opened, sizeof(opened)), 1);
    EXPECT_STREQ(opened, plain);
  }
}

struct OpenCase {
  const char* id;
  const char* stored;
  size_t cap;
  int result;
  const char* text;
};

TEST(SecretText, StoredValuesThatAreNotSealedOrDoNotFit) {
  const OpenCase cases[] = {
      {"stored as typed", "secret", 260, 1, "secret"}, {"empty", "", 260, 1, ""},
      {"as typed, too long", "secret", 6, 0, ""},      {"odd digits", "dpapi:abc", 260, 0, ""},
      {"not hexadecimal", "dpapi:zz", 260, 0, ""},     {"not a sealed blob", "dpapi:00112233", 260, 0, ""},
  };
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.id);
    char out[260] = "junk";
    EXPECT_EQ(UnprotectSecretText(c.stored, out, c.cap), c.result);
    EXPECT_STREQ(out, c.text);
  }
  // A sealed text that does not fit its buffer is refused, never cut.
  char small[16] = "junk";
  EXPECT_EQ(ProtectSecretText("pa ss", small, sizeof(small)), 0);
  EXPECT_STREQ(small, "");
  char sealed[4096];
  ASSERT_EQ(ProtectSecretText("long enough", sealed, sizeof(sealed)), 1);
  char tiny[5] = "junk";
  EXPECT_EQ(UnprotectSecretText(sealed, tiny, sizeof(tiny)), 0);
  EXPECT_STREQ(tiny, "");
}

}  // namespace
