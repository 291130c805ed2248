// Spreadsheet-style formulas of table cells: "=" followed by arithmetic over numbers, A1-style
// references ($ marks allowed, letters in either case), ranges (A1:B3) and the functions MAX,
// MIN, AVERAGE, SUM and COUNT (all capitals or all small letters). The cell that owns the
// formula is seen only through SuusikiElm. A referenced formula is evaluated in its own cell,
// once within one evaluation however often it is used; nothing is kept from one evaluation to
// the next. Failures end as value texts: "error" for the whole formula, with "jyunkan_error" (a
// reference back to a cell whose formula is being evaluated) and "cell_error" (an unreadable
// reference or a cell the table lacks) standing in for a reference's value.
#pragma once
#include "base/VoCompat.h"
#include <string>

class SuusikiElm;
class VoStringList;

// Size of the reference, argument and token texts, terminator included.
const int kVoCellTextSize = 260;
// Longest formula value, terminator excluded.
const int kVoSikiValueMax = 1023;

// Whether a caption is a formula: "=" followed by more.
VOFC_API bool VoIsFormulaText(const char* caption);
// The value text of formula evaluated for cell. Held in a per-thread buffer that the next call
// overwrites: copy it first.
VOFC_API char* GetSikiValue(char* formula, SuusikiElm* cell);
// Appends the value of the referenced cell (or an error word) to out, a text of at least
// kVoCellTextSize bytes, cut to fit it.
VOFC_API void SetCellValue(char* reference, char* out, SuusikiElm* cell);
// Splits a reference into its row digits (leading zeros dropped) and its column letters in
// capitals, without "$"; both become empty when the reference cannot be read; an empty
// reference leaves both untouched. Each output holds at least kVoCellTextSize bytes.
VOFC_API void ConvertCellToRowColumn(char* reference, char* row, char* column);
// The formula after its "=" cut into tokens at + - * / ( ) and ",", each cutting character a
// token of its own, every reference replaced by its value (an empty value by "0").
VOFC_API void ConvertCellToStringlist(const char* formula, VoStringList* list, SuusikiElm* cell);
// Appends the reference of every cell of the range, column by column and top down, with a ","
// token between two references. Nothing for a text without ":", an unreadable corner, or a
// range of more than kVoRangeCellsMax cells.
VOFC_API void ConvertRangeToKanma(char* range, VoStringList* list);
// A range larger than this is no range of any table and would not fit in memory.
const int kVoRangeCellsMax = 65536;

// Replace, inside formula, the call whose name begins at pos by its value, or the text from
// pos on by "error" when an argument fails or the call is not closed.
VOFC_API void SikiMax(std::string* formula, int pos, SuusikiElm* cell);
VOFC_API void SikiMin(std::string* formula, int pos, SuusikiElm* cell);
VOFC_API void SikiAverage(std::string* formula, int pos, SuusikiElm* cell);
VOFC_API void SikiSum(std::string* formula, int pos, SuusikiElm* cell);
VOFC_API void SikiCount(std::string* formula, int pos, SuusikiElm* cell);

// The argument routines of the functions: 1 for a usable argument, 0 for a failure.
VOFC_API int SetMaxValue(char* argument, double* maximum, SuusikiElm* cell);
VOFC_API int SetMinValue(char* argument, double* minimum, int* seen, SuusikiElm* cell);
// Collects the argument's value texts for SUM and AVERAGE (an empty cell as "0").
VOFC_API int SetSumValue(char* argument, VoStringList* values, SuusikiElm* cell);
// Collects as SetSumValue, but nothing for an empty cell.
VOFC_API int SetCountValue(char* argument, VoStringList* values, SuusikiElm* cell);

// The formula after count lines were inserted before line at (insert non-zero) or deleted from
// line at on; the lines are columns when columns is non-zero, else rows. Every column (or row)
// part of a reference that is not "$"-marked and names a line at or after the point follows
// its line, as the references of a cell that moves with its lines do. A reference into the
// deleted lines becomes "colmunerror" (or "rowerror") in place of that part; a range's corner in
// them shrinks the range to the lines that are left, and a range wholly deleted gets both. A
// text that is not a formula comes back unchanged.
VOFC_API std::string VoFormulaAfterLines(const char* formula, int columns, int at, int count, int insert);
// The same for a formula in UTF-8, as the document's tables hold its text.
VOFC_API std::string VoFormulaAfterLinesUtf8(const char* formula, int columns, int at, int count, int insert);
