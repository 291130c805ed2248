// Today's reply line and its way into the bars. A period bar that has no price yet takes
// today's open, high and low as they are; one that has takes a higher high and a lower low;
// the close is always today's, and today's volume in it becomes the quote's.
#include "base/VoCompat.h"
#include "workspace/TodayKabuka.h"
#include "workspace/GraphKeisan.h"
#include "workspace/KeisenList.h"
#include "workspace/KeisenLoad.h"
#include "workspace/KeisenPeriods.h"
#include "text/VoDate.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

const char kDunmorrowPipeName[] = "\\\\.\\pipe\\dunmorrowPipe";

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string Trimmed(const std::string& text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

// A decimal number and nothing else.
bool ReadPrice(const std::string& text, double* value) {
  if (text.empty() || strpbrk(text.c_str(), "0123456789") == nullptr) return false;
  char* end = nullptr;
  double v = strtod(text.c_str(), &end);
  if (end == text.c_str() || *end != '\0' || !std::isfinite(v)) return false;
  *value = v;
  return true;
}

// Digits, with a fraction allowed and cut off.
bool ReadVolume(const std::string& text, __int64* volume) {
  size_t i = 0;
  __int64 v = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    if (v > (_I64_MAX - 9) / 10) return false;
    v = v * 10 + (text[i] - '0');
    ++i;
  }
  if (i == 0) return false;
  if (i < text.size()) {
    if (text[i] != '.') return false;
    for (++i; i < text.size(); ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
    }
  }
  *volume = v;
  return true;
}

// The period bar that holds today takes today's prices. Its volume already holds the daily
// bar's former volume (today's file may give one without prices): the quote's replaces it.
void Merge(KeisenElm* bar, const TodayQuote& q, __int64 formerDaily) {
  if (bar == nullptr) return;
  if (!bar->Open().has) {
    bar->Open() = KeisenPriceOf(q.open);
    bar->High() = KeisenPriceOf(q.high);
    bar->Low() = KeisenPriceOf(q.low);
  } else {
    if (!bar->High().has || q.high > bar->High().value) bar->High() = KeisenPriceOf(q.high);
    if (!bar->Low().has || bar->Low().value > q.low) bar->Low() = KeisenPriceOf(q.low);
  }
  bar->SetVolume(bar->GetVolume() - formerDaily + q.volume);
  bar->Close() = KeisenPriceOf(q.close);
}

KeisenElm* FindBar(KeisenList* bars, bool (*match)(KeisenElm*, KeisenElm*), KeisenElm* today) {
  if (bars == nullptr) return nullptr;
  for (KeisenElm* bar = bars->GetFirst(); bar != nullptr; bar = bar->GetNext()) {
    if (match(bar, today)) return bar;
  }
  return nullptr;
}

// A weekly bar is dated by its first market day, which may lie in the month before: the week
// is matched by its Monday, not by the month.
bool SameWeek(KeisenElm* bar, KeisenElm* today) { return bar->GetWeekMondayInt() == today->GetWeekMondayInt(); }
bool SameYear(KeisenElm* bar, KeisenElm* today) { return bar->GetYear() == today->GetYear(); }

}  // namespace

int ParseTodayReply(const std::string& reply, const char* todayDate, TodayQuote* quote) {
  if (todayDate == nullptr || quote == nullptr) return 0;
  if (reply.find("ERROR") != std::string::npos) return 0;
  std::string line = Trimmed(reply);
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    size_t comma = line.find(',', start);
    fields.push_back(Trimmed(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (fields.size() != 7) return 0;
  const std::string& date = VoIsIsoDateText(fields[0].c_str()) ? fields[0] : fields[1];
  if (date != todayDate) return 0;
  TodayQuote q;
  if (!ReadPrice(fields[2], &q.open) || !ReadPrice(fields[3], &q.high) || !ReadPrice(fields[4], &q.low) ||
      !ReadPrice(fields[5], &q.close) || !ReadVolume(fields[6], &q.volume))
    return 0;
  *quote = q;
  return 1;
}

KeisenElm* FindOpenTodayBar(KeisenList* daily, const char* todayDate) {
  if (daily == nullptr || todayDate == nullptr) return nullptr;
  KeisenElm* bar = daily->FindDate(todayDate);
  return bar != nullptr && !bar->Open().has ? bar : nullptr;
}

int ApplyTodayQuote(KeisenList* bars[4], GraphKeisanList* calculations[4], BunsekiGraphListList* series[4],
                    const char* todayDate, const TodayQuote& quote) {
  KeisenElm* today = FindOpenTodayBar(bars[kPeriodDaily], todayDate);
  if (today == nullptr) return 0;
  today->Open() = KeisenPriceOf(quote.open);
  today->High() = KeisenPriceOf(quote.high);
  today->Low() = KeisenPriceOf(quote.low);
  today->Close() = KeisenPriceOf(quote.close);
  const __int64 formerDaily = today->GetVolume();
  today->SetVolume(quote.volume);

  Merge(FindBar(bars[kPeriodWeekly], SameWeek, today), quote, formerDaily);
  if (bars[kPeriodMonthly] != nullptr)
    Merge(bars[kPeriodMonthly]->FindMonth(today->GetYear(), today->GetMonth()), quote, formerDaily);
  Merge(FindBar(bars[kPeriodYearly], SameYear, today), quote, formerDaily);

  // Placed by today's own bar: the load's walk stopped at the newest priced day, which lies
  // further back when the market days before today have no price yet.
  if (calculations != nullptr && calculations[kPeriodDaily] != nullptr) calculations[kPeriodDaily]->KeisanPlaced(today);
  for (int i = kPeriodWeekly; i <= kPeriodYearly; ++i) {
    if (calculations == nullptr || calculations[i] == nullptr || bars[i] == nullptr) continue;
    calculations[i]->Empty();
    if (series != nullptr && series[i] != nullptr) CreateGraphKeisanList(calculations[i], series[i]);
    // The feed writes every bar's read-out again; the old lines would stay above the new.
    for (KeisenElm* bar = bars[i]->GetFirst(); bar != nullptr; bar = bar->GetNext()) bar->ClearReadOut();
    FeedKeisenCalculations(bars[i], calculations[i], 0);
  }
  return 1;
}
