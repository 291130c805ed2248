// Daily bars from CSV rows (date, open, high, low, close, volume per row, oldest first as
// price files have them): from a table already read, or from every file of a folder.
#pragma once
#include "base/VoCompat.h"

class KeisenList;
class VoStringListXList;

// Appends one bar per row that has a date, walking the rows from the last to the first, so
// a file in ascending date order gives a newest-first list. Price cells that exist set their
// price (an empty cell gives 0 with its flag set); the sixth cell is the volume (64-bit).
void SetKeisenElmFromCsv(KeisenList* bars, VoStringListXList* rows);
// Reads every file of the folder in file-name order (Shift-JIS, ',') into one table and
// appends its rows.
void ReadKabukaCsvFile(KeisenList* bars, const char* folder);
