// The market-to-suffix table: the regional exchanges by name, the index markets by name, and
// the Tokyo suffix for everything else, so that a new market name still gets a symbol.
#include "base/VoCompat.h"
#include "text/VoMarketSuffix.h"

#include <string.h>

namespace {

struct MarketSuffix {
  const char* market;
  const char* suffix;  // null: an index market
};

const MarketSuffix kMarketSuffixes[] = {
    {"福証", ".F"},        {"名証", ".N"},        {"札証", ".S"},        {"指数", nullptr},
    {"米国指数", nullptr}, {"海外指数", nullptr}, {"東証指数", nullptr}, {"大証指数", nullptr},
};

const char kTokyoSuffix[] = ".T";

}  // namespace

const char* VoMarketSuffix(const char* market) {
  if (market == nullptr) return kTokyoSuffix;
  for (const MarketSuffix& entry : kMarketSuffixes) {
    if (strcmp(market, entry.market) == 0) return entry.suffix;
  }
  return kTokyoSuffix;
}
