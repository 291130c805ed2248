// Table cell display text: value first, then the display form that replaces it.
#include "base/VoCompat.h"
#include "text/VoCellDisplay.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "base/VoSjis.h"
#include "text/VoCellFormula.h"
#include "text/VoEra.h"
#include "text/VoNumberText.h"

namespace {
// The number helpers write at most 255 bytes and a terminator.
const size_t kNumberSize = 256;

// A text that strtod takes whole: "-" and "." pass isSuujiMinus but are no number.
bool ConvertsEntirely(const char* text) {
  double unused = 0;
  return VoReadWholeNumber(text, &unused);
}

// The value before the display form: a formula's value, a number at the cell's places.
void ValueText(const char* caption, const char* formulaValue, int places, char* out, size_t cap) {
  if (VoIsFormulaText(caption)) {
    const char* value = formulaValue ? formulaValue : "";
    if (strstr(value, "error") || !isSuuji(value)) {
      VoStrCopy(out, cap, value);
      return;
    }
    char rounded[kNumberSize] = "";
    ConvertSuujiSyosuten(rounded, value, places);
    VoStrCopy(out, cap, rounded);
    return;
  }
  if (isSuujiMinus(caption) && ConvertsEntirely(caption) && places != -1) {
    char printed[kNumberSize];
    snprintf(printed, sizeof(printed), "%.8f", strtod(caption, nullptr));
    char rounded[kNumberSize] = "";
    ConvertSuujiSyosuten(rounded, printed, places);
    VoStrCopy(out, cap, rounded);
    return;
  }
  VoStrCopy(out, cap, caption);
}
}  // namespace

int VoCellDisplayText(const char* caption, const char* formulaValue, const VoCellDisplayForm& form, char* out,
                      size_t cap) {
  if (!out || cap == 0) return 0;
  out[0] = '\0';
  if (!caption) caption = "";
  char* value = new char[kVoCellDisplaySize];
  ValueText(caption, formulaValue, form.kanmaIchi, value, kVoCellDisplaySize);
  // The helpers read at most a number's worth of the value; longer values are no number.
  char number[kNumberSize];
  VoStrCopy(number, sizeof(number), value);
  char formatted[kNumberSize] = "";
  int red = 0;
  if (form.kanmaBl) {
    ConvertStrKanma(number, formatted);
    red = formatted[0] == '-';
  }
  if (form.yenBl) {
    formatted[0] = '\0';
    ConvertStrYen(number, formatted);
    red = formatted[0] != '\0' && formatted[1] == '-';
  }
  if (form.hidukeKeisiki == 1 || form.hidukeKeisiki == 2) {
    formatted[0] = '\0';
    if (form.hidukeKeisiki == 1) ConvertHidukeSeireki(number, formatted);
    if (form.hidukeKeisiki == 2) ConvertHidukeNengou(number, formatted);
    red = 0;
  }
  VoStrCopy(out, cap, formatted[0] ? formatted : value);
  delete[] value;
  return red;
}
