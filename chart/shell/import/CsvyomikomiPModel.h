// The code-master CSV read without windows: the file's bytes decoded by the chosen character
// code, split into rows and cells, and paired row by row with a grid whose six cells are code,
// name, market, sector, calendar and a "shown" check. The page only gathers the choices and
// reports the outcome.
#pragma once
#include "base/VoCompat.h"

#include <string>
#include <vector>

class VoTableXDataList;

// The grid's cells in order, and the page's mapping rows in the same order.
enum CodeCsvField {
  kCodeCsvCode,
  kCodeCsvName,
  kCodeCsvMarket,
  kCodeCsvSector,
  kCodeCsvCalendar,
  kCodeCsvShown,
  kCodeCsvFields
};

struct CodeCsvChoice {
  char delimiter;               // ',' or '\t'
  int columns[kCodeCsvFields];  // 1-based CSV column of each field, 0 for none
  int startRow;                 // the first CSV row paired with the grid's first row, from 1
};

typedef std::vector<std::vector<std::string>> CodeCsvRows;

// A cell keeps at most this many bytes (a 256-byte field with its terminator), cut at a
// character boundary.
const size_t kCodeCsvCellBytes = 255;

// "1列目" to "6列目" as 1 to 6; anything else 0.
int CodeCsvColumnOf(const char* text);
// "1行目" to "3行目" as 1 to 3; anything else 1.
int CodeCsvStartRowOf(const char* text);

// The file's bytes as Shift-JIS text: "UTF-16" (little-endian) and "UTF-8" are converted and
// their byte-order mark dropped (a file without one keeps its first character), any other choice
// takes the bytes as they are. A UTF-16 file's odd last byte is no character and is dropped.
void DecodeCodeCsv(const std::string& bytes, const char* encoding, std::string* text);

// Rows at line ends (CR LF, or LF alone) and cells at the delimiter. A last line without a line
// end is a row too; an empty last line is not.
void SplitCodeCsv(const std::string& text, char delimiter, CodeCsvRows* rows);

// Empties cells 1 to 5 of every grid row and checks cell 6; then pairs CSV rows from the start
// row with grid rows in order until either ends: each mapped field's text goes into its text
// cell, and the shown cell becomes unchecked for "0" and checked for "1". Returns the number of
// rows paired.
int FillCodeGrid(VoTableXDataList* grid, const CodeCsvRows& rows, const CodeCsvChoice& choice);
