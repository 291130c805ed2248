// Bars and bar lists: date parsing, week numbers and week Mondays, the look-ups with their
// cursor, positions counted from the oldest bar, and ids.
#include "base/VoCompat.h"
#include "workspace/KeisenList.h"
#include "workspace/Bunseki.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace KeisenList_test {

namespace {

// Appends bars for the dates, given newest first as the list keeps them.
void Fill(KeisenList* list, const std::vector<const char*>& newestFirst) {
  // AddElm appends at the old end, so the first date given becomes GetFirst. Every price is 1.
  for (const char* d : newestFirst) {
    KeisenElm* e = list->AddElm(KeisenPriceOf(1), KeisenPriceOf(1), KeisenPriceOf(1), KeisenPriceOf(1));
    e->SetDate(d);
  }
}

// "(null)" lets a missing result be compared as text in the case tables.
std::string DateOf(KeisenElm* e) { return e ? e->GetDate() : "(null)"; }

TEST(KeisenElm, SetDateParsesBothSeparatorsAndBareDigits) {
  struct Case {
    const char* id;
    const char* text;
    int y, m, d;
  } cases[] = {
      {"hyphens", "2024-01-05", 2024, 1, 5},
      {"slashes-short", "2024/1/5", 2024, 1, 5},
      {"mixed", "1999/12-31", 1999, 12, 31},
      {"no-separator", "20240105", 0, 0, 20240105},
      {"empty", "", 0, 0, 0},
  };
  // The text is kept as given. '-' and '/' both split the parts, in any mix. Without a separator
  // the whole number lands in the day, and the year and month stay 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    KeisenElm e;
    e.SetDate(c.text);
    EXPECT_STREQ(e.GetDate(), c.text);
    EXPECT_EQ(e.GetYear(), c.y);
    EXPECT_EQ(e.GetMonth(), c.m);
    EXPECT_EQ(e.GetDay(), c.d);
  }
  KeisenElm longText;
  std::string seventy(70, '9');
  longText.SetDate(seventy.c_str());
  // Only the first 63 characters of a longer text are kept.
  EXPECT_EQ(std::string(longText.GetDate()), std::string(63, '9'));
}

TEST(KeisenElm, WeekNumbersAndWeekMondays) {
  struct Case {
    const char* id;
    const char* date;
    int week;
    int monday;
  } cases[] = {
      {"dec30", "2019-12-30", 52, 20191230}, {"dec31", "2019-12-31", 52, 20191230},
      {"jan02", "2020-01-02", 0, 20191230},  {"jan03", "2020-01-03", 0, 20191230},
      {"jan06", "2020-01-06", 1, 20200106},  {"sunday", "2024-06-09", 23, 20240603},
      {"leap", "2024-03-01", 9, 20240226},   {"old-year", "1965-03-03", -1, 19650301},
  };
  // Weeks start on Monday. The Sunday 2024-06-09 belongs to the week of Monday 06-03. The days of
  // 2020 before its first Monday are week 0, yet their Monday is 2019-12-30, in the year before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    KeisenElm e;
    e.SetDate(c.date);
    // A negative week in the table skips the exact check. The 1965 date is only checked to give a
    // positive number.
    if (c.week >= 0) {
      EXPECT_EQ(e.GetWeekNum(), c.week);
    }
    EXPECT_EQ(e.GetWeekMondayInt(), c.monday);
  }
  KeisenElm old;
  old.SetDate("1965-03-03");
  EXPECT_GT(old.GetWeekNum(), 0);  // the years before 1970 are counted, not left at 0
}

TEST(KeisenElm, PriceTextsAndClears) {
  KeisenList list;
  // The low of 89.996 prints rounded as 90.00, while GetLowInt truncates it to 89.
  KeisenElm* e = list.AddElm(KeisenNoPrice(), KeisenPriceOf(110), KeisenPriceOf(89.996), KeisenNoPrice());
  e->SetDate("2024-06-03");
  e->SetVolume(5000000000LL);
  e->SetSplitRatio("1.5");
  EXPECT_STREQ(e->GetOpenText(), "");
  EXPECT_STREQ(e->GetHighText(), "110.00");
  EXPECT_STREQ(e->GetLowText(), "90.00");
  EXPECT_EQ(e->GetLowInt(), 89);
  // Clearing drops the price flags, the volume and the split ratio. It keeps the date and the id.
  // GetLowInt reads 0 once the flag is gone.
  e->ClearValues();
  EXPECT_FALSE(e->High().has);
  EXPECT_EQ(e->High().value, 110);  // the number stays, only the flag goes
  EXPECT_STREQ(e->GetHighText(), "");
  EXPECT_EQ(e->GetVolume(), 0);
  EXPECT_STREQ(e->GetSplitRatio(), "");
  EXPECT_STREQ(e->GetDate(), "2024-06-03");
  EXPECT_EQ(e->GetId(), 1);
  EXPECT_EQ(e->GetLowInt(), 0);
}

TEST(KeisenElm, RatioTextsOfSeveralSplitsMultiplyAndStayInTheirRoom) {
  struct Case {
    const char* id;
    std::vector<const char*> ratios;
    const char* expect;
  } cases[] = {
      {"one", {"2"}, "2"},
      {"two", {"2", "5"}, "10.00"},
      {"fraction", {"1.5", "2"}, "3.00"},
      {"too-long", {"100", "1000"}, "100000."},  // seven characters of "100000.00"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    KeisenElm e;
    // One ratio keeps its own text. Several ratios multiply and print with two decimals, cut to
    // seven characters: 100 times 1000 gives "100000.00", which becomes "100000.".
    for (const char* r : c.ratios) e.DivideRatio(r);
    EXPECT_STREQ(e.GetSplitRatio(), c.expect);
  }
}

TEST(KeisenElm, ReadOutTextDropsLinesThatNoLongerFit) {
  KeisenElm e;
  std::string line(500, 'a');
  // Two 500-byte lines fill 1000 bytes. A third would pass 1023, so it is refused and leaves the
  // text as it was. The 3-byte line still fits, at 1003 bytes.
  EXPECT_EQ(e.AppendReadOut(line.c_str()), 1);
  EXPECT_EQ(e.AppendReadOut(line.c_str()), 1);
  EXPECT_EQ(e.AppendReadOut(line.c_str()), 0);
  EXPECT_EQ(std::string(e.GetReadOutText()).size(), 1000u);
  EXPECT_EQ(e.AppendReadOut("x\r\n"), 1);
}

// The read-by-hand paths against what the library gives: odd date parts, long and double-byte
// read-out lines and value texts.
TEST(KeisenElm, DatesAndTextsReadByHandMatchTheLibrary) {
  // GetDateInt concatenates the zero-padded parts rather than adding them up. For example, 2024, 1
  // and 123 print as "202401123". A space or '+' before a part is read, and letters read as 0.
  struct DateCase {
    const char* text;
    int year, month, day, dateInt;
  } dates[] = {
      {"2024-01-05", 2024, 1, 5, 20240105},
      {"2024/1/5", 2024, 1, 5, 20240105},
      {"2024-1-123", 2024, 1, 123, 202401123},
      {"12345-01-02", 12345, 1, 2, 123450102},
      {"2024- 3-+7", 2024, 3, 7, 20240307},
      {"20240105", 0, 0, 20240105, 20240105},
      {"", 0, 0, 0, 0},
      {"2024-ab-05", 2024, 0, 5, 20240005},
  };
  for (const DateCase& c : dates) {
    SCOPED_TRACE(c.text);
    KeisenElm e;
    e.SetDate(c.text);
    EXPECT_EQ(e.GetYear(), c.year);
    EXPECT_EQ(e.GetMonth(), c.month);
    EXPECT_EQ(e.GetDay(), c.day);
    char printed[48];
    snprintf(printed, sizeof(printed), "%04d%02d%02d", e.GetYear(), e.GetMonth(), e.GetDay());
    EXPECT_EQ(e.GetDateInt(), atoi(printed));
    EXPECT_EQ(e.GetDateInt(), c.dateInt);
  }

  // Read-out lengths around the eight-byte steps, with double-byte lines in between.
  for (size_t n = 1; n <= 20; ++n) {
    KeisenElm e;
    std::string expect;
    std::string line = std::string(n, 'b') + "転換線\r\n";
    while (e.AppendReadOut(line.c_str()) == 1) expect += line;
    EXPECT_EQ(std::string(e.GetReadOutText()), expect) << n;
    EXPECT_LE(expect.size(), 1023u);
    EXPECT_GT(expect.size() + line.size(), 1023u) << n;
  }

  struct ValueCase {
    std::string text, expect;
  } values[] = {
      {"1234.56", "1234.56"},
      {std::string(31, '9'), std::string(31, '9')},
      {std::string(40, '9'), std::string(31, '9')},
      {std::string(30, 'a') + "転", std::string(30, 'a')},  // the double-byte character is not split
      {"", ""},
  };
  // At most 31 bytes of the value text are kept. A double-byte character that would cross that
  // limit is dropped whole.
  for (const ValueCase& c : values) {
    BunsekiGraphElement v;
    v.SetValueText(c.text.c_str());
    EXPECT_EQ(std::string(v.GetValueText()), c.expect) << c.text;
  }
}

TEST(KeisenList, IdsLinksAndInitialize) {
  KeisenList list;
  Fill(&list, {"2024-01-05", "2024-01-04", "2024-01-03"});
  EXPECT_EQ(list.GetFirst()->GetId(), 1);
  EXPECT_EQ(list.GetLast()->GetId(), 3);
  // A head node sits before the newest bar and has no previous node. Three steps back from the
  // oldest of the three bars reach it.
  EXPECT_EQ(list.GetLast()->GetPrev()->GetPrev()->GetPrev(), list.GetHead());
  EXPECT_EQ(list.GetHead()->GetPrev(), nullptr);
  // An inserted bar takes the next id, 4, even though it becomes the newest.
  KeisenElm* inserted =
      list.InsertElm(list.GetFirst(), KeisenNoPrice(), KeisenNoPrice(), KeisenNoPrice(), KeisenNoPrice());
  inserted->SetDate("2024-01-09");
  EXPECT_EQ(list.GetFirst(), inserted);
  EXPECT_EQ(inserted->GetId(), 4);
  EXPECT_EQ(list.GetLast()->GetId(), 3);
  // While appends are held, AddElm returns a bar that is not linked in, so the last bar is still
  // id 3 and the test deletes the loose bar itself.
  list.SetAppendHold(1);
  KeisenElm* loose = list.AddElm(KeisenNoPrice(), KeisenNoPrice(), KeisenNoPrice(), KeisenNoPrice());
  EXPECT_EQ(list.GetLast()->GetId(), 3);
  delete loose;
  list.DeleteAll();
  // After clearing and Initialize, the head is also the last node, and ids start again at 1.
  list.Initialize();
  EXPECT_EQ(list.GetFirst(), nullptr);
  EXPECT_EQ(list.GetLast(), list.GetHead());
  EXPECT_EQ(list.AddElm(KeisenNoPrice(), KeisenNoPrice(), KeisenNoPrice(), KeisenNoPrice())->GetId(), 1);
}

TEST(KeisenList, LookUps) {
  KeisenList list;
  Fill(&list, {"2024-01-10", "2024-01-09", "2024-01-05", "2024-01-04", "2024-01-03"});
  struct Case {
    const char* id;
    const char* date;
    const char* find;    // FindDate
    const char* search;  // SearchDate
    int no;              // GetDateNo
  } cases[] = {
      {"newest", "2024-01-10", "2024-01-10", "2024-01-10", 5},
      {"middle", "2024-01-05", "2024-01-05", "2024-01-05", 3},
      {"oldest", "2024-01-03", "2024-01-03", "2024-01-03", 1},
      {"between", "2024-01-07", "(null)", "2024-01-04", 0},  // the bar after the first older one
      {"after-newest", "2024-02-01", "(null)", "2024-01-09", 0},
      {"before-oldest", "2023-12-01", "(null)", "(null)", 0},
  };
  // SearchDate finds the first bar older than a missing date and returns the bar after it. For
  // 01-07 the first older bar is 05, so the result is 04. When nothing is older, it returns null.
  // GetDateNo counts exact hits from the oldest bar, starting at 1, and gives 0 for a miss.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(DateOf(list.FindDate(c.date)), c.find);
    EXPECT_EQ(DateOf(list.SearchDate(c.date)), c.search);
    EXPECT_EQ(list.GetDateNo(c.date), c.no);
  }
}

TEST(KeisenList, FindDataDateNeedsCloses) {
  KeisenList list;
  Fill(&list, {"2024-01-10", "2024-01-09", "2024-01-05", "2024-01-04"});
  list.FindDate("2024-01-09")->Close().has = 0;
  list.FindDate("2024-01-04")->Close().has = 0;
  struct Case {
    const char* id;
    const char* date;
    const char* expect;
  } cases[] = {
      {"priced-day", "2024-01-10", "2024-01-10"},
      {"day-without-close", "2024-01-09", "2024-01-05"},  // walks on to an older bar
      {"between", "2024-01-07", "2024-01-05"},
      {"older-bar-without-close", "2024-01-05", "2024-01-05"},
      {"nothing-older-priced", "2024-01-04", "(null)"},
  };
  // FindDataDate starts at the exact date, or else at the first older bar, then walks toward older
  // bars until one has a close. 01-04 has no close and nothing older, so the result is null.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(DateOf(list.FindDataDate(c.date)), c.expect);
  }
}

TEST(KeisenList, FindDateUsesItsCursorBothWays) {
  KeisenList list;
  Fill(&list, {"2024-01-10", "2024-01-09", "2024-01-05", "2024-01-04", "2024-01-03"});
  const char* order[] = {"2024-01-09", "2024-01-03", "2024-01-10", "2024-01-04", "2024-01-04", "2024-01-05"};
  // Each hit moves the cursor, and the order forces searches both toward newer and toward older
  // bars. A miss leaves the cursor on the last hit.
  for (const char* d : order) {
    SCOPED_TRACE(d);
    KeisenElm* hit = list.FindDate(d);
    ASSERT_NE(hit, nullptr);
    EXPECT_STREQ(hit->GetDate(), d);
    EXPECT_EQ(list.GetCursor(), hit);
  }
  EXPECT_EQ(list.FindDate("2030-01-01"), nullptr);
  EXPECT_STREQ(list.GetCursor()->GetDate(), "2024-01-05");
}

TEST(KeisenList, MaxVolumeMonthAndPositions) {
  KeisenList list;
  EXPECT_EQ(list.GetMaxVolume(), 0);
  Fill(&list, {"2024-02-02", "2024-01-31", "2024-01-30", "2023-01-31"});
  // The volumes go to the bars newest first, and the largest needs more than 32 bits.
  __int64 volumes[] = {10, 3000000000LL, 7, 9};
  int i = 0;
  for (KeisenElm* e = list.GetFirst(); e; e = e->GetNext()) e->SetVolume(volumes[i++]);
  EXPECT_EQ(list.GetMaxVolume(), 3000000000LL);
  // The newest bar of the month is returned: 01-31, not 01-30.
  EXPECT_STREQ(list.FindMonth(2024, 1)->GetDate(), "2024-01-31");
  EXPECT_EQ(list.FindMonth(2022, 1), nullptr);

  KeisenElm* oldest = list.GetLast();
  // The position is counted from the first bar toward newer bars, starting at 1. A target older
  // than the start gives 0.
  EXPECT_EQ(GetKeisenElmNo(oldest, oldest), 1);
  EXPECT_EQ(GetKeisenElmNo(oldest, list.GetFirst()), 4);
  EXPECT_EQ(GetKeisenElmNo(list.GetFirst(), oldest), 0);  // only walks toward newer bars

  struct Case {
    const char* id;
    int offset, pitch, start;
    const char* expect;
  } cases[] = {
      {"first", 0, 5, 1, "2023-01-31"},
      {"third", 10, 5, 1, "2024-01-31"},
      {"truncates", 14, 5, 1, "2024-01-31"},
      {"newest", 15, 5, 1, "2024-02-02"},
      {"head", 20, 5, 1, ""},
      {"beyond", 25, 5, 1, "(null)"},
      {"below-one", 0, 5, 0, "(null)"},
      {"zero-pitch", 10, 0, 1, "(null)"},
  };
  // The position is offset/pitch + start, counted from the oldest bar starting at 1. For example,
  // 14/5 truncates to 2, plus 1 gives the third bar. Position 5 is the head, with an empty date,
  // and 6 is past it. A position below 1 or a zero pitch gives null.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(DateOf(GetNthKeisenElm(c.offset, c.pitch, c.start, &list)), c.expect);
  }
}

TEST(KeisenList, NthBarOfALongList) {
  KeisenList list;
  std::vector<std::string> dates;
  for (int i = 30; i >= 1; --i) dates.push_back("2024-05-" + std::string(i < 10 ? "0" : "") + std::to_string(i));
  for (const std::string& d : dates)
    list.AddElm(KeisenNoPrice(), KeisenNoPrice(), KeisenNoPrice(), KeisenNoPrice())->SetDate(d.c_str());
  // 25/5 + 1 is the sixth bar from the oldest, 05-01, which is 05-06.
  EXPECT_STREQ(GetNthKeisenElm(25, 5, 1, &list)->GetDate(), "2024-05-06");
}

TEST(KeisenCivil, DaysRoundTrip) {
  struct Case {
    int y, m, d, days;
  } cases[] = {{1970, 1, 1, 0}, {1983, 1, 2, 4749}, {2000, 2, 29, 11016}, {1965, 3, 1, -1767}};
  // Days count from 1970-01-01, negative before it. The way back gives the date as year*10000 +
  // month*100 + day.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    EXPECT_EQ(KeisenDaysFromCivil(c.y, c.m, c.d), c.days);
    EXPECT_EQ(KeisenCivilFromDays(c.days), c.y * 10000 + c.m * 100 + c.d);
  }
}

}  // namespace

namespace {

// The hand-made "%.2f" gives the library's text for every value, ties included (they are
// handed to the library), across prices, line values and the edges of its fast path.
TEST(KeisenFormatHundredths, SameTextAsTheLibrary) {
  // The ties and near-ties, such as 0.005, 1.005 and 2.675, test rounding of the stored binary
  // value.
  const double values[] = {-0.0,  0.0,     0.004,       0.005,   0.015,     0.125,          0.375,       1.005,
                           2.675, 166.705, 1000.23 / 6, 2500.3,  12345.678, 99999.995,      1e9 - 0.001, 1e9,
                           1e12,  -0.001,  -1.005,      -2500.5, 0.1 + 0.2, 1234.5650000001};
  // Every width of the whole part the fast path writes, one to ten digits.
  const double widths[] = {9.995, 10.0, 99.995, 100.0, 1234567.891, 12345678.9, 123456789.125, 999999999.994};
  char mine[64], library[64];
  std::vector<double> all(std::begin(values), std::end(values));
  all.insert(all.end(), std::begin(widths), std::end(widths));
  for (double v : all) {
    KeisenFormatHundredths(v, mine, sizeof(mine));
    snprintf(library, sizeof(library), "%.2f", v);
    EXPECT_STREQ(mine, library) << v;
  }
  // A sweep over prices with three decimals and over thirds, as split factors make them.
  unsigned state = 12345;
  // A fixed linear congruential sequence makes the run repeatable. Even steps give three-decimal
  // prices below 100000, and odd steps give thirds. ASSERT stops at the first mismatch.
  for (int i = 0; i < 200000; ++i) {
    state = state * 1103515245u + 12345u;
    double v = i % 2 == 0 ? (state % 100000000) / 1000.0 : (state % 3000000) / 3.0;
    KeisenFormatHundredths(v, mine, sizeof(mine));
    snprintf(library, sizeof(library), "%.2f", v);
    ASSERT_STREQ(mine, library) << v;
    // And back to the double atof gives.
    ASSERT_EQ(KeisenParseHundredths(mine), atof(mine)) << mine;
  }
  // Empty text, an exponent, leading spaces, trailing letters and very long values must all parse
  // exactly as atof does.
  const char* texts[] = {
      "",     "0", "12", "12.3", "12.345", "-1.25", "1e3", "  7.50", "0.00", "99999999999999.99", "123456789012345.67",
      "3.14x"};
  for (const char* t : texts) EXPECT_EQ(KeisenParseHundredths(t), atof(t)) << t;
}

}  // namespace

}  // namespace KeisenList_test
