// Trimming and number reading shared by the parsers, the upserts and the pipe server.
#include "base/VoCompat.h"
#include "engine/KabukaText.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace {
bool IsTrimmed(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

std::string TrimString(const std::string& text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && IsTrimmed(text[begin])) ++begin;
  while (end > begin && IsTrimmed(text[end - 1])) --end;
  // Both loops stop when begin reaches end, so an empty or all-blank text gives an empty copy, not
  // an inverted range.
  return text.substr(begin, end - begin);
}

double TrimToDouble(const std::string& text) {
  std::string trimmed = TrimString(text);
  if (trimmed.empty()) return 0.0;
  const char* begin = trimmed.c_str();
  char* end = nullptr;
  // Cleared first because strtod sets errno only on a range error, so a stale ERANGE left by
  // earlier code would otherwise throw here; strtod may also set it on underflow, as for "1e-400".
  errno = 0;
  double value = std::strtod(begin, &end);
  // An unmoved end means no number leads: "x5" throws, while "12abc" gives 12.
  if (end == begin) throw std::invalid_argument("invalid stod argument");
  if (errno == ERANGE) throw std::out_of_range("stod argument out of range");
  return value;
}

bool IsUsablePrice(double value) { return std::isfinite(value) && value != 0.0; }

const char* GetMarketDayTable(const std::string& market) {
  if (market == "米国指数" || market == "海外指数") return "marketday_usa";
  return "marketday_jpn";
}
