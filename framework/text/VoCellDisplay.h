// What a table cell shows for its caption: a formula's value, a number rounded to the cell's
// decimal places, then the cell's display form (thousands commas, the money form with the yen
// sign, or a Western or era date). Plain text work, apart from the cell that owns the caption,
// so every form can be checked without a window.
#pragma once
#include "base/VoCompat.h"
#include <stddef.h>

struct VoCellDisplayForm {
  int kanmaBl;        // thousands commas
  int yenBl;          // the money form; wins over the commas
  int kanmaIchi;      // decimal places 0 to 8, -1: as typed
  int hidukeKeisiki;  // 0 none, 1 Western date, 2 era date; wins over both number forms
};

// Size of the display text a cell works with.
const size_t kVoCellDisplaySize = 65536;

// Writes the text shown for caption into out (cap bytes, cut at a character boundary).
// formulaValue is the computed value of a caption that starts with "=" and is longer than one
// character (null otherwise). Returns 1 when the number forms make the text a negative amount,
// which the cell draws red, else 0.
VOFC_API int VoCellDisplayText(const char* caption, const char* formulaValue, const VoCellDisplayForm& form, char* out,
                               size_t cap);
