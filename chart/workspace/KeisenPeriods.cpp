// Split adjustment and period aggregation. The days are walked newest first; a split
// divides the running factor as soon as the walk reaches the first bar older than its date, so
// the split day itself and later days keep their prices whether or not the split day has a
// bar, and the first bar on or after the split date carries its marker. A split whose day has
// not come yet counts for nothing. Period keys carry the year, so equal month numbers a year
// apart stay apart and the week over New Year stays one week.
#include "base/VoCompat.h"
#include "workspace/KeisenPeriods.h"
#include "data/sql/VoSqlAccess.h"
#include "lists/VoStringListX.h"
#include "text/VoDate.h"
#include "workspace/Bunkatsu.h"
#include "workspace/GraphKeisan.h"
#include "workspace/KeisenList.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const int kFutureMonths = 60;
const int kFutureYears = 100;
// How many bars ahead of the one being fed the feed asks for the next bars' memory: beyond the
// 26 bars the leading spans write ahead of it.
const int kFeedLookAhead = 32;

struct Split {
  int date;  // yyyymmdd
  double ratio;
  const char* text;  // the record's ratio text
};

// yyyymmdd of a yyyy-mm-dd (or yyyy/m/d) text, 0 when it has no year, month and day.
int DateIntOf(const char* text) {
  KeisenElm probe;
  probe.SetDate(text);
  if (probe.GetYear() == 0 || probe.GetMonth() == 0 || probe.GetDay() == 0) return 0;
  return probe.GetDateInt();
}

enum Period { kWeek = 0, kMonth = 1, kYear = 2 };

int KeyOfDate(int ymd, Period p) {
  int y = ymd / 10000, m = ymd / 100 % 100;
  switch (p) {
    case kWeek:
      return VoWeekMonday(ymd);
    case kMonth:
      return y * 100 + m;
    default:
      return y;
  }
}

// The week keys of the days as the walk meets them. A day that lies between a Monday and a
// later day of that week already keyed is in that week, so the civil-day arithmetic runs about
// once a week instead of once a day (it was the larger part of the aggregation). Only plain
// dates (months 1 to 12, days 1 to 28), whose numbers order as the days do, go the short way.
class WeekKeys {
 public:
  int Of(int ymd) {
    bool plain = IsPlain(ymd);
    if (plain && known != 0 && ymd >= monday && ymd <= known) return monday;
    int key = VoWeekMonday(ymd);
    if (plain) {
      known = ymd;
      monday = key;
    }
    return key;
  }

 private:
  static bool IsPlain(int ymd) {
    int m = ymd / 100 % 100, d = ymd % 100;
    return ymd >= 10000 && m >= 1 && m <= 12 && d >= 1 && d <= 28;
  }
  int known = 0;   // a plain day keyed last
  int monday = 0;  // its week's Monday
};

int GetKey(KeisenList* list, Period p) {
  return p == kWeek ? list->GetWeekKey() : p == kMonth ? list->GetMonthKey() : list->GetYearKey();
}

void SetKey(KeisenList* list, Period p, int key) {
  if (p == kWeek) list->SetWeekKey(key);
  if (p == kMonth) list->SetMonthKey(key);
  if (p == kYear) list->SetYearKey(key);
}

// A week or month whose days all lacked prices shows four zero prices.
void ClosePeriodBar(KeisenElm* bar) {
  if (bar->High().has && bar->High().value == 0.0 && bar->Close().has && bar->Close().value == 0.0) {
    bar->Open() = KeisenPriceOf(0.0);
    bar->Low() = KeisenPriceOf(0.0);
  }
}

void MergeDay(KeisenElm* bar, double o, double h, double l, double c, __int64 volume) {
  if (o > 0.0) bar->Open() = KeisenPriceOf(o);
  if (!bar->High().has || bar->High().value == 0.0 || h > bar->High().value) bar->High() = KeisenPriceOf(h);
  if (l > 0.0 && (!bar->Low().has || bar->Low().value == 0.0 || l < bar->Low().value)) bar->Low() = KeisenPriceOf(l);
  if (!bar->Close().has || bar->Close().value == 0.0) bar->Close() = KeisenPriceOf(c);
  bar->SetVolume(bar->GetVolume() + volume);
}

double Adjust(KeisenPrice& p, double factor) {
  if (!p.has) return 0.0;
  p.value = p.value * factor;
  return p.value;
}

// The oldest bar dated on or after the date, when the date lies within the bars' span (a
// bar older than it, or a bar on it); null for a split before the oldest or after the newest.
KeisenElm* FirstBarOnOrAfter(KeisenList* daily, int date) {
  if (date == 0) return nullptr;
  KeisenElm* candidate = nullptr;
  for (KeisenElm* e = daily->GetFirst(); e != nullptr; e = e->GetNext()) {
    int d = e->GetDateInt();
    if (d < date) return candidate;
    candidate = e;
    if (d == date) return e;
  }
  return nullptr;
}

// The last day on which a split may have taken effect: today, or the newest bar with a price
// when that is later (a price on or after a split's date shows it has taken effect).
int EffectLimit(KeisenList* daily, const char* today) {
  int limit = today != nullptr ? DateIntOf(today) : 0;
  for (KeisenElm* e = daily->GetFirst(); e != nullptr; e = e->GetNext()) {
    if (!e->Open().has) continue;
    limit = std::max(limit, e->GetDateInt());
    break;
  }
  return limit;
}

// The splits in effect (see the header), in the list's order, each with the bar it marks.
struct MarkedSplit {
  Split split;
  KeisenElm* bar;
};
std::vector<MarkedSplit> SplitsInEffect(KeisenList* daily, BunkatsuList* splits, const char* today) {
  std::vector<MarkedSplit> out;
  if (splits == nullptr || daily == nullptr) return out;
  const int limit = EffectLimit(daily, today);
  for (VoListXElement* e = splits->GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    BunkatsuElm* b = static_cast<BunkatsuElm*>(e);
    int date = DateIntOf(b->GetDate());
    double ratio = b->GetRatioValue();
    // A ratio of 0 or less would turn every older price into nonsense: such a record is skipped.
    if (date == 0 || !(ratio > 0.0) || date > limit) continue;
    KeisenElm* bar = FirstBarOnOrAfter(daily, date);
    if (bar == nullptr) continue;
    out.push_back(MarkedSplit{Split{date, ratio, b->GetRatio()}, bar});
  }
  return out;
}

}  // namespace

void SetBunkatsuRatios(KeisenList* daily, BunkatsuList* splits, const char* today) {
  for (const MarkedSplit& m : SplitsInEffect(daily, splits, today)) m.bar->DivideRatio(m.split.text);
}

KeisenPricedRange AggregateKeisenPeriods(KeisenList* daily, BunkatsuList* splits, KeisenList* weekly,
                                         KeisenList* monthly, KeisenList* yearly, const char* today) {
  KeisenPricedRange range{nullptr, nullptr};
  std::vector<Split> pending;
  for (const MarkedSplit& m : SplitsInEffect(daily, splits, today)) pending.push_back(m.split);
  std::stable_sort(pending.begin(), pending.end(), [](const Split& a, const Split& b) { return a.date > b.date; });
  size_t nextSplit = 0;
  // Each price is multiplied by the running factor, which each split divides as the walk
  // passes it: the factor's rounding, not a product of ratios, decides half-cent ties.
  double factor = 1.0;
  KeisenList* lists[3] = {weekly, monthly, yearly};
  KeisenElm* current[3] = {nullptr, nullptr, nullptr};
  // A period bar takes the date of its oldest day, the last one the walk merges: it is set
  // once, when the bar is left, rather than again for every day (the texts' copies and parses
  // were most of the aggregation).
  KeisenElm* datedBy[3] = {nullptr, nullptr, nullptr};
  WeekKeys weekKeys;

  for (KeisenElm* day = daily->GetFirst(); day != nullptr; day = day->GetNext()) {
    int dayInt = day->GetDateInt();
    // Splits dated after this day: it lies on the old basis of each. The period bars still
    // open hold the previous (newer) day, the first bar on or after the split: they carry it.
    while (nextSplit < pending.size() && pending[nextSplit].date > dayInt) {
      const Split& s = pending[nextSplit++];
      factor /= s.ratio;
      for (int p = 0; p < 3; ++p) {
        if (current[p] != nullptr) current[p]->DivideRatio(s.text);
      }
    }

    double o = Adjust(day->Open(), factor);
    double h = Adjust(day->High(), factor);
    double l = Adjust(day->Low(), factor);
    double c = Adjust(day->Close(), factor);
    if (day->Open().has) {
      if (range.newest == nullptr) range.newest = day;
      range.oldest = day;
    }

    for (int p = 0; p < 3; ++p) {
      Period period = static_cast<Period>(p);
      int key = period == kWeek ? weekKeys.Of(dayInt) : KeyOfDate(dayInt, period);
      if (current[p] == nullptr || GetKey(lists[p], period) != key) {
        if (current[p] != nullptr) current[p]->SetDate(datedBy[p]->GetDate());
        if (current[p] != nullptr && period != kYear) ClosePeriodBar(current[p]);
        SetKey(lists[p], period, key);
        current[p] = lists[p]->AddElm(KeisenNoPrice(), KeisenNoPrice(), KeisenNoPrice(), KeisenNoPrice());
      }
      datedBy[p] = day;
      MergeDay(current[p], o, h, l, c, day->GetVolume());
    }
  }
  for (int p = 0; p < 3; ++p) {
    if (current[p] != nullptr) current[p]->SetDate(datedBy[p]->GetDate());
  }
  // A split dated on the oldest day has no older day to adjust, but its periods still show it.
  if (daily->GetFirst() != nullptr) {
    int oldest = daily->GetLast()->GetDateInt();
    for (; nextSplit < pending.size() && pending[nextSplit].date >= oldest; ++nextSplit) {
      for (int p = 0; p < 3; ++p) {
        if (current[p] != nullptr) current[p]->DivideRatio(pending[nextSplit].text);
      }
    }
  }
  for (int p = 0; p < 2; ++p) {
    if (current[p] != nullptr) ClosePeriodBar(current[p]);
  }
  return range;
}

void FillEmptyDays(KeisenPricedRange range) {
  if (range.newest == nullptr || range.oldest == nullptr) return;
  for (KeisenElm* day = range.oldest; day != nullptr && day != range.newest; day = day->GetPrev()) {
    if (!day->Open().has) {
      day->Open() = KeisenPriceOf(0.0);
      day->SetEmptyDay(1);
    }
    if (!day->High().has) day->High() = KeisenPriceOf(0.0);
    if (!day->Low().has) day->Low() = KeisenPriceOf(0.0);
    if (!day->Close().has) day->Close() = KeisenPriceOf(0.0);
  }
}

void AddFuturePeriodBars(KeisenList* monthly, KeisenList* yearly) {
  char text[32];
  if (monthly->GetFirst() != nullptr) {
    for (int i = 0; i < kFutureMonths; ++i) {
      KeisenElm* first = monthly->GetFirst();
      int y = first->GetYear(), m = first->GetMonth() + 1;
      if (m > 12) {
        m = 1;
        ++y;
      }
      snprintf(text, sizeof(text), "%04d-%02d-%02d", y, m, 1);
      monthly->InsertElm(first, KeisenNoPrice(), KeisenNoPrice(), KeisenNoPrice(), KeisenNoPrice())->SetDate(text);
    }
  }
  if (yearly->GetFirst() != nullptr) {
    for (int i = 0; i < kFutureYears; ++i) {
      KeisenElm* first = yearly->GetFirst();
      snprintf(text, sizeof(text), "%04d-%02d-%02d", first->GetYear() + 1, 1, 1);
      yearly->InsertElm(first, KeisenNoPrice(), KeisenNoPrice(), KeisenNoPrice(), KeisenNoPrice())->SetDate(text);
    }
  }
}

int AddFutureKeisenRows(KeisenList* daily, VoStringListXList* rows) {
  KeisenElm* newest = daily->GetFirst();
  if (newest == nullptr || rows == nullptr) return 0;
  int newestInt = ConvertCarenderToInt(newest->GetDate(), '-');
  int added = 0;
  for (VoListXElement* r = rows->GetLastElement(); r != nullptr && r != rows->GetDummyElement();
       r = r->GetPrevElement()) {
    VoStringListX* row = static_cast<VoStringListX*>(r);
    VoStringXElement* cell = row->GetFirstElement();
    if (cell == nullptr) continue;
    if (ConvertCarenderToInt(cell->GetStr(), '-') <= newestInt) break;
    KeisenElm* bar = daily->InsertElm(newest, KeisenNoPrice(), KeisenNoPrice(), KeisenNoPrice(), KeisenNoPrice());
    bar->SetDate(cell->GetStr());
    ++added;
  }
  return added;
}

void FeedKeisenCalculations(KeisenList* bars, GraphKeisanList* calculations, int cutDate) {
  // A bar's prices and its read-out were last touched when the load made it, long before: the
  // feed asks for those lines of a bar further ahead while it works on this one (the leading
  // spans write the read-out of the bar 25 ahead, the first touch of that line), so that they
  // have come by the time they are read. The bar ahead is reached one link a bar, from a line
  // asked for the bar before.
  KeisenElm* head = bars->GetHead();
  KeisenElm* ahead = bars->GetLast();
  for (int i = 0; i < kFeedLookAhead && ahead != nullptr && ahead != head; ++i) ahead = ahead->GetPrev();
  for (KeisenElm* bar = bars->GetLast(); bar != nullptr && bar != head; bar = bar->GetPrev()) {
    if (ahead != nullptr && ahead != head) {
      ahead = ahead->GetPrev();
      if (ahead != nullptr) {
        // The prices lie in the bar's second and third lines, its links and the read-out's
        // start in the seventh and eighth.
        const char* at = reinterpret_cast<const char*>(ahead);
        __builtin_prefetch(at + 64);
        __builtin_prefetch(at + 128);
        __builtin_prefetch(at + 384);
        __builtin_prefetch(at + 448);
      }
    }
    if (bar->Open().has) calculations->KeisanAll(bar);
    KeisenElm* newer = bar->GetPrev();
    if (cutDate != 0 && newer != nullptr && newer != bars->GetHead() && newer->GetDateInt() > cutDate) {
      newer->Open().has = newer->High().has = newer->Low().has = newer->Close().has = 0;
    }
  }
}

int ReadKeisenScales(VoSqlElement* scaleDb, const char* code, KeisenScale scales[4]) {
  static const char* const kColumns[8] = {"d_x_haba_p", "d_y_ichimemori", "w_x_haba_p", "w_y_ichimemori",
                                          "m_x_haba_p", "m_y_ichimemori", "y_x_haba_p", "y_y_ichimemori"};
  for (int i = 0; i < 4; ++i) scales[i] = KeisenScale{kKeisenDefaultPitch, kKeisenDefaultFactor};
  SQLList* result = scaleDb->GetSqlList();
  result->InitSqlList();
  for (const char* c : kColumns) result->GetColumnList()->CreateElm(const_cast<char*>(c), kSqlTypeText);
  char sql[] = "select * from graphdata_tb where code = ?";
  char* params[1] = {const_cast<char*>(code)};
  scaleDb->SetSqlRet(SQL_execBind(*scaleDb->GetDb(), sql, params, 1, SetSqlSQListCallback, result, nullptr));
  SQLListRow* row = static_cast<SQLListRow*>(result->GetFirstElement());
  int found = row != nullptr ? 1 : 0;
  if (row != nullptr) {
    for (int i = 0; i < 8; ++i) {
      SQLListElement* v = row->GetKeyElement(const_cast<char*>(kColumns[i]));
      if (v == nullptr || v->PeekText() == nullptr) continue;
      int n = atoi(v->PeekText());
      // Only a positive scale is taken; an older file may hold 0 from a panel without one.
      if (n <= 0) continue;
      if (i % 2 == 0) {
        scales[i / 2].pitch = n;
      } else {
        scales[i / 2].factor = n;
      }
    }
  }
  result->InitSqlList();
  return found;
}
