// Parsers of the quote programs' output. The history output of getquotes_a carries several
// symbols side by side under a symbol row and a field row; the index output of getquotes_b is
// one series under a "date" header somewhere in the text. Neither touches a database.
#pragma once
#include "base/VoCompat.h"
#include <string>
#include <vector>

#include "engine/QuoteTypes.h"

// All or nothing: a cell that is not a number throws the number reading's error. Header cells
// are compared after CR and blanks are trimmed, so CRLF output keeps its last column. A row
// whose open, high, low or close is 0, not a number or infinite is dropped.
QuotesBySymbol ParseGetQuotesACsv(const std::string& text);

// Never throws: a missing header or price column gives an empty record (fetched 0), a bad line
// is skipped. A row without a volume column or cell gets volume 0.
SymbolQuotes ParseGetQuotesBCsv(const std::string& text);

// Cuts at every comma, no trimming and no quotes; an empty line gives no cells, a line ending
// in a comma gets one more empty cell.
std::vector<std::string> SplitCsvLine(const std::string& line);

// Every trimmed, non-empty symbol of a comma-separated list with an empty record; null gives
// an empty map.
QuotesBySymbol SplitSymbolList(const char* list);
