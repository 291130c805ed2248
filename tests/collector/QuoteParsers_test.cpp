// The quote programs' output parsers on sample outputs: line ends, banners, byte-order marks,
// error lines, empty and non-numeric cells.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <stdexcept>

#include "engine/KabukaText.h"
#include "engine/QuoteParsers.h"

namespace QuoteParsers_test {

namespace {
// One expected row, as "symbol date open high low close volume".
std::vector<std::string> Describe(const QuotesBySymbol& quotes) {
  // Rows come out symbol by symbol in the map's iteration order, then in the order the parser
  // stored them, so an expected list must follow that order: in the two-symbol case all of A's
  // rows come before B's.
  std::vector<std::string> rows;
  for (const auto& entry : quotes) {
    for (const PriceRow& row : entry.second.rows) {
      // 256 characters hold any row these tests print; snprintf cuts a longer text short rather
      // than writing past the buffer.
      char text[256];
      // %g prints at most six significant digits and drops trailing zeros, so 0.5 prints as "0.5",
      // 5000 as "5000" and a split ratio of 0 as "r0". The symbol's fetched count is repeated on
      // each of its rows. The first row of 7203.T in the LF case gives "7203.T 2024-01-04 100 110
      // 90 105 5000 r0 f1".
      snprintf(text, sizeof(text), "%s %s %g %g %g %g %g r%g f%d", entry.first.c_str(), row.date.c_str(), row.open,
               row.high, row.low, row.close, row.volume, row.splitRatio, entry.second.fetched);
      rows.push_back(text);
    }
  }
  return rows;
}

// Puts the single series under "^TPX", so the B parser's result prints with the symbol that every
// B case expects.
std::vector<std::string> Describe(const SymbolQuotes& quotes) {
  QuotesBySymbol map;
  map["^TPX"] = quotes;
  return Describe(map);
}
}  // namespace

// One case: id names the instance in gtest output, output is the text given to the parser, and
// rows are the Describe lines expected back.
struct ParseACase {
  const char* id;
  const char* output;
  std::vector<std::string> rows;
};
// gtest looks up PrintTo for parameter values, so a failing instance is reported by its id rather
// than by its bytes.
inline void PrintTo(const ParseACase& c, std::ostream* os) { *os << c.id; }

class ParseGetQuotesA : public testing::TestWithParam<ParseACase> {};

// Only the printed rows are compared; a symbol with no rows prints nothing and so is not checked
// here.
TEST_P(ParseGetQuotesA, GivesTheRowsOfEverySymbol) {
  const ParseACase& c = GetParam();
  EXPECT_EQ(Describe(ParseGetQuotesACsv(c.output)), c.rows);
}

// The cases show how the A parser reads cells. An empty Open cell drops only B's row for that
// date, and A's row stays. The date header may be "Date" alone or a blank line. An "Adj Close"
// column is read and thrown away. A missing Volume cell reads 0. nan or inf in a price drops the
// row, but nan in Volume keeps the row with volume 0. Empty output, or headers alone, give no
// symbols at all.
INSTANTIATE_TEST_SUITE_P(
    Outputs, ParseGetQuotesA,
    testing::Values(
        ParseACase{"one_symbol_lf",
                   "Ticker,7203.T,7203.T,7203.T,7203.T,7203.T\nPrice,Open,High,Low,Close,Volume\nDate,,,,,\n"
                   "2024-01-04,100,110,90,105,5000\n",
                   {"7203.T 2024-01-04 100 110 90 105 5000 r0 f1"}},
        // The CR of a CRLF line must not cost the last column (Volume) or the date.
        ParseACase{"one_symbol_crlf",
                   "Ticker,7203.T,7203.T,7203.T,7203.T,7203.T\r\nPrice,Open,High,Low,Close,Volume\r\nDate,,,,,\r\n"
                   "2024-01-04,100,110,90,105,5000\r\n2024-01-05,101,111,91,106,6000\r\n",
                   {"7203.T 2024-01-04 100 110 90 105 5000 r0 f1", "7203.T 2024-01-05 101 111 91 106 6000 r0 f1"}},
        ParseACase{"two_symbols_one_with_empty_cell",
                   "Ticker,A,A,A,A,A,B,B,B,B,B\nPrice,Open,High,Low,Close,Volume,Open,High,Low,Close,Volume\nDate\n"
                   "2024-01-04,1,2,0.5,1.5,10,,20,10,15,100\n2024-01-05,2,3,1,2.5,11,11,21,11,16,101\n",
                   {"A 2024-01-04 1 2 0.5 1.5 10 r0 f1", "A 2024-01-05 2 3 1 2.5 11 r0 f1",
                    "B 2024-01-05 11 21 11 16 101 r0 f1"}},
        ParseACase{"header_cells_with_blanks",
                   "Ticker, X , X , X , X , X \nPrice, Open, High, Low, Close, Volume\n\n2024-01-04,5,6,4,5.5,7\n",
                   {"X 2024-01-04 5 6 4 5.5 7 r0 f1"}},
        ParseACase{"unknown_field_read_and_dropped",
                   "T,S,S,S,S,S,S\nP,Open,High,Low,Close,Adj Close,Volume\nD\n2024-01-04,5,6,4,5.5,5.4,7\n",
                   {"S 2024-01-04 5 6 4 5.5 7 r0 f1"}},
        ParseACase{"missing_volume_cell_reads_zero",
                   "T,S,S,S,S,S\nP,Open,High,Low,Close,Volume\nD\n2024-01-04,5,6,4,5.5\n",
                   {"S 2024-01-04 5 6 4 5.5 0 r0 f1"}},
        ParseACase{"nan_and_inf_prices_are_missing",
                   "T,S,S,S,S,S\nP,Open,High,Low,Close,Volume\nD\n2024-01-04,nan,6,4,5.5,7\n"
                   "2024-01-05,5,inf,4,5.5,7\n2024-01-08,5,6,4,5.5,nan\n",
                   {"S 2024-01-08 5 6 4 5.5 0 r0 f1"}},
        ParseACase{"empty_output", "", {}},
        ParseACase{"headers_only", "T,S,S,S,S,S\nP,Open,High,Low,Close,Volume\nD\n", {}}));

// Unlike an empty or nan cell, a cell that is not a number fails the whole parse, even after good
// rows and even in a column whose field is not kept.
TEST(ParseGetQuotesA, NonNumericCellFailsTheWholeOutput) {
  // The first text has the cell "x6" in a later row, and the second has "abc" under the unknown
  // field "Note".
  const char* outputs[] = {
      "T,S,S,S,S,S\nP,Open,High,Low,Close,Volume\nD\n2024-01-04,5,6,4,5.5,7\n2024-01-05,5,x6,4,5.5,7\n",
      "T,S,S,S,S,S,S\nP,Open,High,Low,Close,Note,Volume\nD\n2024-01-04,5,6,4,5.5,abc,7\n",
  };
  // Streaming the output into the expectation prints the text that failed to throw.
  for (const char* output : outputs) {
    EXPECT_THROW(ParseGetQuotesACsv(output), std::invalid_argument) << output;
  }
}

struct ParseBCase {
  const char* id;
  const char* output;
  std::vector<std::string> rows;
};
inline void PrintTo(const ParseBCase& c, std::ostream* os) { *os << c.id; }

class ParseGetQuotesB : public testing::TestWithParam<ParseBCase> {};

// The B parser returns one series, not a map. Its fetched count is 1 when it holds rows and 0 when
// it holds none, and its stored count stays 0.
TEST_P(ParseGetQuotesB, GivesTheIndexSeries) {
  const ParseBCase& c = GetParam();
  SymbolQuotes quotes = ParseGetQuotesBCsv(c.output);
  EXPECT_EQ(Describe(quotes), c.rows);
  EXPECT_EQ(quotes.fetched, c.rows.empty() ? 0 : 1);
  EXPECT_EQ(quotes.stored, 0);
}

// Where A throws, B skips. A banner line before the header, a byte-order mark, capital letters in
// the header, an "ERROR:" line and a line with "abc" as a price are all passed over. Columns are
// found by name in any order. A missing volume column reads 0. A line with a zero or empty open, a
// short line or a NaN price is skipped. With no header line, or no close column, nothing is read.
INSTANTIATE_TEST_SUITE_P(
    Outputs, ParseGetQuotesB,
    testing::Values(
        ParseBCase{
            "banner_bom_capitals_error_and_bad_line",
            "fetching ^TPX\n\xEF\xBB\xBF"
            "DATE,OPEN,HIGH,LOW,CLOSE,VOLUME\n2024-01-04,2400,2420,2390,2410,100\n"
            "ERROR: no data for 2024-01-05\n2024-01-08,abc,2430,2400,2420,100\n2024-01-09,2410,2440,2405,2430,90\n",
            {"^TPX 2024-01-04 2400 2420 2390 2410 100 r0 f1", "^TPX 2024-01-09 2410 2440 2405 2430 90 r0 f1"}},
        ParseBCase{"crlf_and_reordered_columns",
                   "Date,close,open,high,low,volume\r\n2024-01-04,2410,2400,2420,2390,100\r\n",
                   {"^TPX 2024-01-04 2400 2420 2390 2410 100 r0 f1"}},
        ParseBCase{"no_volume_column_gives_zero",
                   "date,open,high,low,close\n2024-01-04,1,2,0.5,1.5\n",
                   {"^TPX 2024-01-04 1 2 0.5 1.5 0 r0 f1"}},
        ParseBCase{"zero_empty_and_short_lines_skipped",
                   "date,open,high,low,close,volume\n2024-01-04,0,2,1,1.5,3\n2024-01-05,,2,1,1.5,3\n"
                   "2024-01-08,1,2\n2024-01-09,1,2,1,1.5,3\n",
                   {"^TPX 2024-01-09 1 2 1 1.5 3 r0 f1"}},
        ParseBCase{"nan_price_skipped", "date,open,high,low,close,volume\n2024-01-04,NaN,2,1,1.5,3\n", {}},
        ParseBCase{"no_header", "2024-01-04,1,2,1,1.5,3\n", {}},
        ParseBCase{"header_without_close", "date,open,high,low,volume\n2024-01-04,1,2,1,3\n", {}}));

struct SplitLineCase {
  const char* line;
  std::vector<std::string> cells;
};

// "" gives no cells, but "," gives two empty ones, and blanks stay inside cells untrimmed.
TEST(SplitCsvLine, CutsAtEveryCommaAndKeepsATrailingEmptyCell) {
  const SplitLineCase cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a,b,", {"a", "b", ""}},
      {"a,,b", {"a", "", "b"}},
      {",", {"", ""}},
      {" a , b", {" a ", " b"}},
  };
  // The brackets around the line make leading and trailing blanks visible in the failure message.
  for (const SplitLineCase& c : cases) EXPECT_EQ(SplitCsvLine(c.line), c.cells) << "[" << c.line << "]";
}

// Blanks and tabs are trimmed, empty entries are dropped, and the second 7203.T adds nothing. That
// leaves 2 symbols, with 6758.T first in iteration order.
TEST(SplitSymbolList, EntersEachTrimmedSymbolOnceUnfetched) {
  QuotesBySymbol quotes = SplitSymbolList(" 7203.T,,6758.T , 7203.T,\t");
  ASSERT_EQ(quotes.size(), 2u);
  EXPECT_EQ(quotes.begin()->first, "6758.T");
  for (const auto& entry : quotes) {
    EXPECT_TRUE(entry.second.rows.empty());
    EXPECT_EQ(entry.second.fetched, 0);
    EXPECT_EQ(entry.second.stored, 0);
  }
  // A null list gives an empty map instead of failing.
  EXPECT_TRUE(SplitSymbolList(nullptr).empty());
}

struct TrimCase {
  const char* text;
  double value;
};

// Surrounding blanks and line ends are trimmed before the number is read, and text after the
// number is ignored, so "7abc" gives 7. Blank or empty text gives 0 rather than an error. "nan"
// and "INF" read as values, so callers must test for them.
TEST(TrimToDouble, ReadsTheLeadingNumberOfTheTrimmedText) {
  const TrimCase cases[] = {{"  12.5 \r\n", 12.5}, {" \t ", 0.0}, {"", 0.0}, {"7abc", 7.0}, {"-3e2", -300.0}};
  for (const TrimCase& c : cases) EXPECT_EQ(TrimToDouble(c.text), c.value) << c.text;
  EXPECT_TRUE(std::isnan(TrimToDouble("nan")));
  EXPECT_TRUE(std::isinf(TrimToDouble(" INF")));
}

// Both failures of the number reading reach the caller unchanged; the test fixes their exact
// what() texts.
TEST(TrimToDouble, ThrowsTheNumberReadingErrors) {
  try {
    TrimToDouble("abc");
    ADD_FAILURE() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "invalid stod argument");
  }
  try {
    // 1e999 is beyond the range of a double, so this throws out_of_range rather than
    // invalid_argument.
    TrimToDouble("1e999");
    ADD_FAILURE() << "no error";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "stod argument out of range");
  }
}

// Only the ends are trimmed; the blank inside "a b" stays, and text made only of blanks trims to
// "".
TEST(TrimString, RemovesBlanksTabsAndLineEndsAtBothEnds) {
  EXPECT_EQ(TrimString(" \t a b \r\n"), "a b");
  EXPECT_EQ(TrimString("\r\n\t "), "");
}

// Only the two foreign-index market names pick marketday_usa; every other name checked, including
// an empty one, falls to marketday_jpn.
TEST(GetMarketDayTable, ForeignIndexesUseTheUnitedStatesCalendar) {
  struct Case {
    const char* market;
    const char* table;
  } cases[] = {{"米国指数", "marketday_usa"},
               {"海外指数", "marketday_usa"},
               {"指数", "marketday_jpn"},
               {"東証プライム", "marketday_jpn"},
               {"", "marketday_jpn"}};
  // STREQ compares the returned C string by its text, not by its pointer.
  for (const Case& c : cases) EXPECT_STREQ(GetMarketDayTable(c.market), c.table) << c.table;
}

}  // namespace QuoteParsers_test
