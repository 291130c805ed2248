// Price CSV files as the data import tab describes them: the layout (delimiter, quote, columns
// by number or by title, first data line, character code, zero text) as a plain copy, and a
// reader that walks a file line by line and hands each data line over as seven texts (code,
// date, open, high, low, close, volume), in place, empty where the line lacks the column. No
// list of rows is built here: a caller that wants one collects it, the registration stores
// each row as it comes. The checks that decide whether a row may be stored sit beside it.
#pragma once
#include "base/VoCompat.h"

#include <functional>
#include <string>

// The seven texts of a price row, in their order.
enum KabukaField {
  kFieldCode,
  kFieldDate,
  kFieldOpen,
  kFieldHigh,
  kFieldLow,
  kFieldClose,
  kFieldVolume,
  kKabukaFields
};

struct CsvKabukaLayout {
  static const int kTextSize = 256;
  char delimiter;              // ',' or '\t'
  char quote;                  // '"' or '\'', or 0 for none ("なし"): quotes then stay in the texts
  int byTitle;                 // 0: the columns below; 1: the titles below, looked up in the file's first line
  int columns[kKabukaFields];  // 1-based column of each field, 0 for none
  char titles[kKabukaFields][kTextSize];
  int firstLine;             // 1 to 3
  char encoding[32];         // "UTF-16", "UTF-8", "Shift-JIS", or "" for none: the file's own (VoDecodeUnnamedText)
  char zeroText[kTextSize];  // a cell holding it reads as "0" (when not empty)
};

// The layout of a new data import tab: comma, double quote, columns 1, 5, 10, 11, 12, 6, 14,
// titles SC, 日付, 始値, 高値, 安値, 株価, 出来高, line 2, Shift-JIS, "-".
void DefaultCsvKabukaLayout(CsvKabukaLayout* layout);
// The layout of a plain price file the user keeps (the own-code price file, today's file): the
// columns given, from its first line, in the code its byte-order mark names.
void PlainCsvKabukaLayout(const int (&columns)[kKabukaFields], const char* path, CsvKabukaLayout* layout);

struct CsvKabukaRow {
  int line;   // the file's line (from 1) the row starts on
  int lines;  // the file's number of lines, for progress
  std::string field[kKabukaFields];
  bool present[kKabukaFields];  // false where the line has no such cell (the text is then "")
  std::string dateCell;         // the date cell as the file wrote it, for a message that names it
};

// Why a file cannot be read or stored, and where.
struct CsvKabukaError {
  int line;  // 0 when no line is to blame (the file cannot be opened)
  std::string reason;
  // Not a refusal: the first line of a file that was read where a character Shift-JIS lacks
  // became its nearest form or the substitute (VoDecodeFault::replacedLine); 0 for none.
  int replacedLine = 0;
};

// The date cell as "yyyy-mm-dd": 2024/1/5, 2024年1月5日, 2024―01―05, 2024-1-5 and 20240105
// all give 2024-01-05, also with a time of day after a space ("2024/01/05 0:00"). false (out
// untouched) for anything that is no day of the calendar.
bool NormalizeKabukaDate(const char* cell, std::string* out);

// The character code a file's byte-order mark names ("UTF-8" or "UTF-16"); "Shift-JIS", the
// code of a file the person keeps by hand, without one or when it cannot be opened.
const char* CsvKabukaEncodingByMark(const char* path);

// Reads the file and calls sink with each data line, in order; a sink returning false stops the
// walk. A blank line gives no row. Returns 1 when the file was read to its end (or the sink
// stopped it), 0 when it cannot be opened or holds bytes the chosen character code cannot
// read (error tells the line). An empty file gives no rows and 1. A character Shift-JIS lacks
// does not refuse the file: it is replaced, and error->replacedLine tells the first line.
int ReadCsvKabukaFile(const char* path, const CsvKabukaLayout& layout,
                      const std::function<bool(const CsvKabukaRow&)>& sink, CsvKabukaError* error);

// What one row stores: the texts checked and converted.
struct KabukaRowValues {
  std::string code;
  std::string date;
  double open, high, low, close;
  long long volume;
};

// Checks a row for storing: a code, a day of the calendar not after today ("yyyy-mm-dd"), four
// prices and a volume that are numbers ("2,600" reads as 2600; the volume may be missing and
// then is 0). false with the reason otherwise.
bool CheckKabukaRow(const CsvKabukaRow& row, const char* today, KabukaRowValues* out, std::string* reason);

// A price or volume text as a number: digits with an optional fraction, thousands commas
// between digit groups allowed; no sign, no exponent. false for anything else.
bool ParseKabukaNumber(const std::string& text, double* out);
