// The service password as stored: never the typed text, read back by the same user, an older
// plain value still taken, and damaged or over-long values refused.
#include "base/VoCompat.h"
#include "workspace/ServicePassword.h"
#include <gtest/gtest.h>

#include <string>

namespace ServicePassword_test {

TEST(ServicePassword, StoredTextHidesThePasswordAndReadsBack) {
  const char* passwords[] = {"s3cret", "with blank", "日本語パス"};
  for (const char* p : passwords) {
    SCOPED_TRACE(p);
    std::string stored = ProtectServicePassword(p);
    ASSERT_EQ(stored.rfind("dpapi:", 0), 0u);
    EXPECT_EQ(stored.find(p), std::string::npos);
    char back[260];
    ASSERT_EQ(UnprotectServicePassword(stored.c_str(), back, sizeof(back)), 1);
    EXPECT_STREQ(back, p);
  }
  EXPECT_EQ(ProtectServicePassword(""), "");
}

TEST(ServicePassword, OlderPlainDamagedAndTooLongValues) {
  char out[8];
  struct Case {
    const char* id;
    std::string stored;
    int ok;
    const char* value;
  } cases[] = {
      {"plain_from_before", "abc", 1, "abc"},
      {"empty", "", 1, ""},
      {"plain_too_long", "abcdefgh", 0, ""},
      {"odd_hex", "dpapi:abc", 0, ""},
      {"not_hex", "dpapi:zz", 0, ""},
      {"not_a_protected_blob", "dpapi:00112233", 0, ""},
      {"protected_too_long", ProtectServicePassword("longer than eight"), 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(UnprotectServicePassword(c.stored.c_str(), out, sizeof(out)), c.ok);
    EXPECT_STREQ(out, c.value);
  }
}

}  // namespace ServicePassword_test
