// Output parsers of the two quote programs.
#include "base/VoCompat.h"
#include "engine/QuoteParsers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "engine/KabukaText.h"

namespace {
// Lines end at LF; the CR of a CRLF line stays in it for the caller to trim.
std::vector<std::string> SplitLines(const std::string& text) {
  // A text ending in LF gives no empty last line; an empty line in the middle stays: "a\n\nb\n"
  // gives "a", "", "b".
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t lf = text.find('\n', start);
    if (lf == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, lf - start));
    start = lf + 1;
  }
  return lines;
}

// Header cells of getquotes_a: no cell is added for a trailing comma.
std::vector<std::string> SplitHeaderCells(const std::string& line) {
  // "A,B," gives "A", "B" instead of three cells. A CRLF line ends in CR, not a comma, so nothing
  // is popped there.
  std::vector<std::string> cells = SplitCsvLine(line);
  if (!cells.empty() && !line.empty() && line.back() == ',') cells.pop_back();
  return cells;
}

std::string Lower(std::string text) {
  // The cast to unsigned char keeps bytes above 127, such as Shift-JIS lead bytes, out of
  // tolower's undefined range.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Not-a-number and infinite prices mean the source had no price: read them as missing.
double Usable(double value) { return std::isfinite(value) ? value : 0.0; }

bool HasAllPrices(const PriceRow& row) {
  return IsUsablePrice(row.open) && IsUsablePrice(row.high) && IsUsablePrice(row.low) && IsUsablePrice(row.close);
}

void StoreField(const std::string& field, double value, PriceRow* row) {
  // Names are matched exactly and case-sensitively; an unknown field is ignored. Only the volume
  // is made usable here: prices keep what was read, so HasAllPrices can judge them.
  if (field == "Open") {
    row->open = value;
  } else if (field == "High") {
    row->high = value;
  } else if (field == "Low") {
    row->low = value;
  } else if (field == "Close") {
    row->close = value;
  } else if (field == "Volume") {
    row->volume = Usable(value);
  }
}
}  // namespace

std::vector<std::string> SplitCsvLine(const std::string& line) {
  std::vector<std::string> cells;
  if (line.empty()) return cells;
  size_t start = 0;
  while (true) {
    // "a,,b" gives "a", "", "b"; "a," gives "a", "".
    size_t comma = line.find(',', start);
    if (comma == std::string::npos) {
      cells.push_back(line.substr(start));
      break;
    }
    cells.push_back(line.substr(start, comma - start));
    start = comma + 1;
  }
  return cells;
}

QuotesBySymbol ParseGetQuotesACsv(const std::string& text) {
  QuotesBySymbol result;
  std::vector<std::string> lines = SplitLines(text);
  if (lines.size() < 2) return result;
  std::vector<std::string> symbols = SplitHeaderCells(lines[0]);
  std::vector<std::string> fields = SplitHeaderCells(lines[1]);
  // The first cell of each header row stands above the date column; with it removed, index c of
  // symbols and fields names data cell c+1.
  if (!symbols.empty()) symbols.erase(symbols.begin());
  if (!fields.empty()) fields.erase(fields.begin());
  // A CRLF line's last header cell would otherwise carry the CR and never match.
  for (std::string& s : symbols) s = TrimString(s);
  for (std::string& f : fields) f = TrimString(f);

  // The third line is skipped unread; data starts on the fourth.
  for (size_t n = 3; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    if (line.empty()) continue;
    std::vector<std::string> cells = SplitCsvLine(line);
    std::string date = TrimString(cells.empty() ? std::string() : cells[0]);
    size_t nextCell = 1;
    size_t column = 0;
    while (column < symbols.size()) {
      const std::string& symbol = symbols[column];
      size_t blockEnd = column;
      while (blockEnd < symbols.size() && symbols[blockEnd] == symbol) ++blockEnd;
      PriceRow row;
      row.date = date;
      for (size_t c = column; c < blockEnd; ++c) {
        if (c >= fields.size()) break;
        std::string cell = nextCell < cells.size() ? cells[nextCell] : std::string();
        ++nextCell;
        StoreField(fields[c], TrimToDouble(cell), &row);
      }
      column = blockEnd;
      // A row failing the price check is dropped for that symbol only; a symbol with no kept row
      // gets no entry.
      if (!HasAllPrices(row)) continue;
      SymbolQuotes& quotes = result[symbol];
      quotes.rows.push_back(row);
      quotes.fetched = 1;
    }
  }
  return result;
}

SymbolQuotes ParseGetQuotesBCsv(const std::string& text) {
  SymbolQuotes result;
  std::vector<std::string> lines = SplitLines(text);
  size_t n = 0;
  std::vector<std::string> header;
  for (; n < lines.size(); ++n) {
    std::string line = lines[n];
    // A UTF-8 byte-order mark before the header would otherwise keep "date" from matching.
    if (line.size() >= 3 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
    line = TrimString(line);
    if (line.empty()) continue;
    std::vector<std::string> cells = SplitCsvLine(line);
    if (!cells.empty() && TrimString(Lower(cells[0])) == "date") {
      header = cells;
      // n moves past the header, so the data loop starts on the following line.
      ++n;
      break;
    }
  }
  if (header.empty()) return result;

  std::map<std::string, size_t> columns;
  // Names are lowered and trimmed; a repeated name keeps its last column.
  for (size_t c = 0; c < header.size(); ++c) columns[TrimString(Lower(header[c]))] = c;
  const char* required[] = {"date", "open", "high", "low", "close"};
  for (const char* name : required) {
    if (columns.find(name) == columns.end()) return result;
  }
  size_t dateCol = columns["date"], openCol = columns["open"], highCol = columns["high"];
  size_t lowCol = columns["low"], closeCol = columns["close"];
  auto volumeIt = columns.find("volume");
  // A line with too few cells for the highest required index is skipped: with close in column 4, a
  // line needs at least five cells.
  size_t lastRequired = std::max({dateCol, openCol, highCol, lowCol, closeCol});

  for (; n < lines.size(); ++n) {
    std::string line = TrimString(lines[n]);
    if (line.empty()) continue;
    // Any line containing "ERROR" anywhere is skipped.
    if (line.find("ERROR") != std::string::npos) continue;
    std::vector<std::string> cells = SplitCsvLine(line);
    if (cells.size() <= lastRequired) continue;
    PriceRow row;
    try {
      row.date = TrimString(cells[dateCol]);
      row.open = TrimToDouble(cells[openCol]);
      row.high = TrimToDouble(cells[highCol]);
      row.low = TrimToDouble(cells[lowCol]);
      row.close = TrimToDouble(cells[closeCol]);
      if (volumeIt != columns.end() && volumeIt->second < cells.size()) {
        row.volume = Usable(TrimToDouble(cells[volumeIt->second]));
      }
    } catch (const std::exception&) {
      continue;  // one bad line, not the whole series
    }
    if (!HasAllPrices(row)) continue;
    result.rows.push_back(row);
  }
  // fetched is 1 only when some row was kept.
  result.fetched = result.rows.empty() ? 0 : 1;
  return result;
}

QuotesBySymbol SplitSymbolList(const char* list) {
  QuotesBySymbol result;
  if (list == nullptr) return result;
  for (const std::string& piece : SplitCsvLine(list)) {
    std::string symbol = TrimString(piece);
    // operator[] inserts an empty record, and duplicates collapse: " A, B,,A" gives A and B.
    if (!symbol.empty()) result[symbol];
  }
  return result;
}
