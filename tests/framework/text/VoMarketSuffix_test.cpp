// The market-to-suffix table that both code lists take their quote-symbol suffix from: the
// regional exchanges, the index markets without a suffix, and Tokyo for any other text.
#include "base/VoCompat.h"
#include "text/VoMarketSuffix.h"
#include <gtest/gtest.h>
#include <string>

namespace VoMarketSuffix_test {

namespace {

struct SuffixCase {
  const char* id;
  const char* market;
  const char* suffix;  // null: an index market
};

TEST(VoMarketSuffix, SuffixOfEveryMarketKind) {
  const SuffixCase cases[] = {
      {"fukuoka", "福証", ".F"},
      {"nagoya", "名証", ".N"},
      {"sapporo", "札証", ".S"},
      {"tokyo-prime", "東証プライム", ".T"},
      {"unknown-market", "NASDAQ", ".T"},
      {"empty", "", ".T"},
      {"null", nullptr, ".T"},
      {"index", "指数", nullptr},
      {"us-index", "米国指数", nullptr},
      {"foreign-index", "海外指数", nullptr},
      {"tokyo-index", "東証指数", nullptr},
      {"osaka-index", "大証指数", nullptr},
      {"index-word-inside-a-longer-name", "指数連動", ".T"},
  };
  for (const SuffixCase& c : cases) {
    const char* suffix = VoMarketSuffix(c.market);
    if (c.suffix == nullptr) {
      EXPECT_EQ(nullptr, suffix) << c.id;
    } else {
      ASSERT_NE(nullptr, suffix) << c.id;
      EXPECT_STREQ(c.suffix, suffix) << c.id;
    }
  }
}

}  // namespace

}  // namespace VoMarketSuffix_test
