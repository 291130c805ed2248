// Indicator calculations over a regular series (bar i: high 100 + i, low 90 + i, close
// 95 + i), built from analysis-graph definitions as a panel builds them, with the sliding
// windows' extremes and the shifted outputs.
#include "base/VoCompat.h"
#include "workspace/GraphKeisan.h"
#include "workspace/Bunseki.h"
#include "workspace/KeisenList.h"
#include "workspace/KeisenPeriods.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GraphKeisan_test {

namespace {

// Bars 1 (oldest) .. n; dates 2000-01-01 onwards, one a day.
void FillRegular(KeisenList* bars, int n) {
  for (int i = n; i >= 1; --i) {
    KeisenElm* e =
        bars->AddElm(KeisenPriceOf(95 + i), KeisenPriceOf(100 + i), KeisenPriceOf(90 + i), KeisenPriceOf(95 + i));
    int ymd = KeisenCivilFromDays(KeisenDaysFromCivil(2000, 1, 1) + i - 1);
    char date[16];
    snprintf(date, sizeof(date), "%04d-%02d-%02d", ymd / 10000, ymd / 100 % 100, ymd % 100);
    e->SetDate(date);
  }
}

struct Def {
  const char* name;
  int kind;
  const char* param;
};

struct Panel {
  KeisenList bars;
  BunsekiList defs;
  BunsekiGraphListList series;
  GraphKeisanList calcs;
  void Run(int n, const std::vector<Def>& definitions) {
    FillRegular(&bars, n);
    for (const Def& d : definitions) {
      BunsekiElement* e = defs.CreateElm();
      e->SetName(d.name);
      e->SetKind(d.kind);
      e->SetParam1(d.param);
    }
    CreateBunsekiGraphList(&bars, &defs, &series);
    CreateGraphKeisanList(&calcs, &series);
    FeedKeisenCalculations(&bars, &calcs, 0);
  }
  // Value texts of a series by bar number (1 = oldest), "" where none was written.
  std::vector<std::string> Values(const char* name) {
    std::vector<std::string> out;
    BunsekiGraphList* s = series.FindName(name);
    for (BunsekiGraphElement* e = s->GetLast(); e && e != s->GetHead();
         e = static_cast<BunsekiGraphElement*>(e->GetPrevElement())) {
      out.push_back(e->GetValueText());
    }
    return out;
  }
};

TEST(GraphKeisan, HalfValueLineOfNineBars) {
  Panel p;
  p.Run(20, {{"転換線", 1, "9"}});
  std::vector<std::string> v = p.Values("転換線");
  ASSERT_EQ(v.size(), 20u);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(v[i], "") << "bar " << i + 1;
  EXPECT_EQ(v[8], "100.00");   // (109 + 91) / 2
  EXPECT_EQ(v[9], "101.00");   // bars 2-10
  EXPECT_EQ(v[19], "111.00");  // bars 12-20
  KeisenElm* bar9 =
      p.bars.GetLast()->GetPrev()->GetPrev()->GetPrev()->GetPrev()->GetPrev()->GetPrev()->GetPrev()->GetPrev();
  EXPECT_STREQ(bar9->GetReadOutText(), "転換線 100.00\r\n");
}

TEST(GraphKeisan, ShiftedLines) {
  struct Case {
    const char* id;
    int bars;
    Def def;
    std::vector<std::pair<int, const char*>> written;  // bar number, value; every other bar empty
  } cases[] = {
      // The close of bar 26 lands on bar 1: the line is drawn 25 bars back.
      {"lagging-26",
       30,
       {"遅行スパン", 2, "26"},
       {{1, "121.00"}, {2, "122.00"}, {3, "123.00"}, {4, "124.00"}, {5, "125.00"}}},
      // The half value of bar 3 lands 25 bars ahead; values beyond the newest bar are dropped.
      {"leading-2", 30, {"先行スパン2", 4, "3"}, {{28, "97.00"}, {29, "98.00"}, {30, "99.00"}}},
      // A parameter that is not a number: no lag, the close of the bar itself.
      {"lagging-zero", 3, {"遅行スパン", 2, "x"}, {{1, "96.00"}, {2, "97.00"}, {3, "98.00"}}},
      // A period of 0 never has an extreme.
      {"half-zero", 5, {"転換線", 1, ""}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Panel p;
    p.Run(c.bars, {c.def});
    std::vector<std::string> expect(c.bars, "");
    for (const auto& w : c.written) expect[w.first - 1] = w.second;
    EXPECT_EQ(p.Values(c.def.name), expect);
  }
}

TEST(GraphKeisan, LeadingSpanOneNeedsBothLines) {
  Panel p;
  p.Run(60, {{"転換線", 1, "9"}, {"基準線", 1, "26"}, {"先行スパン1", 3, ""}});
  std::vector<std::string> v = p.Values("先行スパン1");
  for (int i = 0; i < 50; ++i) EXPECT_EQ(v[i], "") << "bar " << i + 1;
  EXPECT_EQ(v[50], "112.75");  // bar 26: ((126 + 91) / 2 + (126 + 108) / 2) / 2
  EXPECT_EQ(v[51], "113.75");  // bar 27
  EXPECT_EQ(v[59], "121.75");  // bar 35

  Panel without;
  without.Run(60, {{"転換線", 1, "9"}, {"先行スパン1", 3, ""}});
  for (const std::string& s : without.Values("先行スパン1")) EXPECT_EQ(s, "");
}

TEST(GraphKeisan, WindowsSkipMissingAndZeroLowsAndKeepTheOlderTie) {
  KeisenList bars;
  struct Bar {
    double high;
    double low;  // -1: none
  } table[] = {{10, 5}, {12, 0}, {12, -1}, {9, 7}, {8, 6}};
  for (int i = 4; i >= 0; --i) {
    bars.AddElm(KeisenPriceOf(1), KeisenPriceOf(table[i].high),
                table[i].low < 0 ? KeisenNoPrice() : KeisenPriceOf(table[i].low), KeisenPriceOf(1));
  }
  KeisenWrapListMaxValue highs;
  KeisenWrapListMinValue lows;
  highs.SetSize(3);
  lows.SetSize(3);
  struct Step {
    const char* id;
    double high;  // -1: no extreme
    int highBarId;
    double low;
  } steps[] = {
      {"one", -1, 0, -1},  {"two", -1, 0, -1},
      {"three", 12, 4, 5},  // bars 1-3: the older 12 wins the tie; lows 0 and none never count
      {"four", 12, 4, 7},   // bars 2-4
      {"five", 12, 3, 6},   // bars 3-5
  };
  KeisenElm* bar = bars.GetLast();
  for (const Step& s : steps) {
    SCOPED_TRACE(s.id);
    highs.AddKeisen(bar);
    lows.AddKeisen(bar);
    bar = bar->GetPrev();
    EXPECT_LE(highs.GetCount(), 3);
    if (s.high < 0) {
      EXPECT_EQ(highs.GetExtreme(), nullptr);
      continue;
    }
    ASSERT_NE(highs.GetExtreme(), nullptr);
    EXPECT_EQ(highs.GetExtreme()->GetKeisenElm()->High().value, s.high);
    EXPECT_EQ(highs.GetExtreme()->GetKeisenElm()->GetId(), s.highBarId);
    ASSERT_NE(lows.GetExtreme(), nullptr);
    EXPECT_EQ(lows.GetExtreme()->GetKeisenElm()->Low().value, s.low);
  }

  KeisenWrapListMinValue zeros;
  zeros.SetSize(2);
  KeisenElm zeroLow, noLow;
  zeroLow.Low() = KeisenPriceOf(0);
  zeros.AddKeisen(&zeroLow);
  zeros.AddKeisen(&noLow);
  EXPECT_EQ(zeros.GetExtreme(), nullptr);
}

// A full window moves its oldest entry to carry the next bar: over a long run with ties,
// missing and zero lows it must hold exactly the last N bars, oldest first, with the oldest
// highest high and the oldest lowest usable low as a fresh scan finds them.
TEST(GraphKeisan, FullWindowsSlideOverManyBarsLikeAFreshScan) {
  KeisenList bars;
  unsigned seed = 12345;
  for (int i = 0; i < 600; ++i) {
    seed = seed * 1103515245u + 12345u;
    int r = static_cast<int>(seed >> 16);
    double high = 100 + r % 7;  // few values: many ties
    KeisenPrice low = r % 11 == 0 ? KeisenNoPrice() : KeisenPriceOf(r % 13 == 0 ? 0.0 : 90 + (r >> 4) % 5);
    bars.AddElm(KeisenPriceOf(1), KeisenPriceOf(high), low, KeisenPriceOf(1));
  }
  for (int size : {1, 2, 9, 26, 52}) {
    SCOPED_TRACE(size);
    KeisenWrapListMaxValue highs;
    KeisenWrapListMinValue lows;
    highs.SetSize(size);
    lows.SetSize(size);
    std::vector<KeisenElm*> fed;
    for (KeisenElm* bar = bars.GetLast(); bar != bars.GetHead(); bar = bar->GetPrev()) {
      highs.AddKeisen(bar);
      lows.AddKeisen(bar);
      fed.push_back(bar);
      if (static_cast<int>(fed.size()) < size) continue;
      std::vector<KeisenElm*> last(fed.end() - size, fed.end());
      ASSERT_EQ(highs.GetCount(), size);
      int i = 0;
      for (VoListXElement* e = highs.GetFirstElement(); e != nullptr; e = e->GetNextElement(), ++i) {
        ASSERT_LT(i, size);
        ASSERT_EQ(static_cast<KeisenWrapElement*>(e)->GetKeisenElm(), last[i]) << "bar " << fed.size();
      }
      ASSERT_EQ(i, size);
      KeisenElm* maxBar = nullptr;
      KeisenElm* minBar = nullptr;
      for (KeisenElm* b : last) {
        if (maxBar == nullptr || b->High().value > maxBar->High().value) maxBar = b;
        bool usable = b->Low().has && b->Low().value != 0.0;
        if (usable && (minBar == nullptr || b->Low().value < minBar->Low().value)) minBar = b;
      }
      ASSERT_NE(highs.GetExtreme(), nullptr);
      ASSERT_EQ(highs.GetExtreme()->GetKeisenElm(), maxBar) << "bar " << fed.size();
      if (minBar == nullptr) {
        ASSERT_EQ(lows.GetExtreme(), nullptr) << "bar " << fed.size();
      } else {
        ASSERT_NE(lows.GetExtreme(), nullptr) << "bar " << fed.size();
        ASSERT_EQ(lows.GetExtreme()->GetKeisenElm(), minBar) << "bar " << fed.size();
      }
    }
  }
}

}  // namespace

}  // namespace GraphKeisan_test
