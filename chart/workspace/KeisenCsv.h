// Daily bars from CSV rows (date, open, high, low, close, volume per row, oldest first as
// price files have them): from a table already read, or from every file of a folder.
#pragma once
#include "base/VoCompat.h"

#include <string>
#include <vector>

#include "workspace/CsvKabukaParse.h"

class KeisenList;
class VoStringListXList;

// Appends one bar per row that has a date, walking the rows from the last to the first, so
// a file in ascending date order gives a newest-first list. Price cells that exist set their
// price (an empty cell gives 0 with its flag set); the sixth cell is the volume (64-bit).
void SetKeisenElmFromCsv(KeisenList* bars, VoStringListXList* rows);
// Reads every file of the folder in file-name order (Shift-JIS, ',') into one table and
// appends its rows.
void ReadKabukaCsvFile(KeisenList* bars, const char* folder);

// The user's own price file of a code (date, open, high, low, close, volume), read as the
// registration reads a price file: quoted cells, "2,600", dates as 2024/1/5, 2024年1月5日 or
// 20240105, a UTF-8 or UTF-16 file by its byte-order mark (else Shift-JIS), a title line, rows
// in either date order. A price that is empty, "-" or 0 leaves that price of the day without
// a value (a day without trades). A line that cannot be read, or repeats a day, becomes no bar
// and is listed in problems (line 0: the file itself). Appends the bars newest first and
// returns their number. replacedLine (when not null): the first line where a character
// Shift-JIS lacks was replaced, or 0.
int ReadUserKabukaCsv(KeisenList* bars, const char* path, std::vector<CsvKabukaError>* problems,
                      int* replacedLine = nullptr);

// The message naming the lines of a user price file that gave no bar; "" for none.
std::string UserKabukaCsvNotice(const char* path, const std::vector<CsvKabukaError>& problems);
