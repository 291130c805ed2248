// Colour settings text. Commas split the parts; without a comma the parts are read from the
// left, two digits each plus a third one while the three-digit number stays below 256, so
// that "255255255" and "010020030" both read as intended.
#include "base/VoCompat.h"
#include "text/VoColorText.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

COLORREF MakeColour(long red, long green, long blue) {
  return (COLORREF)((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

COLORREF ReadCommaText(const char* text) {
  long red = strtol(text, nullptr, 10);
  const char* firstComma = strchr(text, ',');
  long green = strtol(firstComma + 1, nullptr, 10);
  // Fields between the second and the last comma are ignored.
  long blue = strtol(strrchr(text, ',') + 1, nullptr, 10);
  return MakeColour(red, green, blue);
}

COLORREF ReadDigitRun(const char* text) {
  long parts[3] = {0, 0, 0};
  int nParts = 0;
  long current = 0;
  int nDigits = 0;
  for (const char* p = text; *p >= '0' && *p <= '9' && nParts < 3; ++p) {
    int digit = *p - '0';
    if (nDigits < 2) {
      current = current * 10 + digit;
      ++nDigits;
    } else if (current * 10 + digit < 256) {
      parts[nParts++] = current * 10 + digit;
      current = 0;
      nDigits = 0;
    } else {
      parts[nParts++] = current;
      current = digit;
      nDigits = 1;
    }
  }
  // An unfinished run leaves the digits read last as blue.
  if (nParts < 3) parts[2] = current;
  return MakeColour(parts[0], parts[1], parts[2]);
}

}  // namespace

void ConvertCRtoTCHAR(COLORREF colour, char* out) {
  if (out == nullptr) return;
  snprintf(out, 12, "%d,%d,%d", GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

COLORREF ConvertTCHARtoCR(char* text) {
  if (text == nullptr) return 0;
  if (strchr(text, ',') != nullptr) return ReadCommaText(text);
  return ReadDigitRun(text);
}
