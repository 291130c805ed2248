// Small text helpers for values of the price database: trimming, the number reading of the
// quote output and the market-day table a market belongs to.
#pragma once
#include "base/VoCompat.h"
#include <string>

// A copy without leading and trailing blanks, tabs, CR and LF.
std::string TrimString(const std::string& text);

// Trims as TrimString; empty gives 0.0; otherwise the leading number is taken and the rest
// ignored. Throws std::invalid_argument("invalid stod argument") when no number leads and
// std::out_of_range("stod argument out of range") beyond the double range. "nan" and "inf"
// are numbers here; callers that need a price check IsUsablePrice.
double TrimToDouble(const std::string& text);

// True for a finite value other than 0: what the parsers accept as a price.
bool IsUsablePrice(double value);

// "marketday_usa" for the markets "米国指数" and "海外指数", "marketday_jpn" for every other.
const char* GetMarketDayTable(const std::string& market);
