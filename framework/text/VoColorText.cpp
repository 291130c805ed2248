// Colour settings text. Commas split the parts; without a comma the parts are read from the
// left, two digits each plus a third one while the three-digit number stays below 256, so
// that "255255255" and "010020030" both read as intended.
#include "base/VoCompat.h"
#include "text/VoColorText.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

// The work buffer of one field of an "r,g,b" text.
const int kFieldSize = 64;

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

// A field's leading digits; stops at 255, so a long run of digits cannot overflow.
int FieldValue(const char* field) {
  int value = 0;
  for (const char* p = field; *p >= '0' && *p <= '9'; ++p) {
    value = value * 10 + (*p - '0');
    if (value > 255) return 255;
  }
  return value;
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

int VoClampChannel(int value) { return value < 0 ? 0 : value > 255 ? 255 : value; }

void VoParseRGBs(const char* text, int* red, int* green, int* blue) {
  char field[kFieldSize];
  int length = 0;
  int commas = 0;
  *red = *green = *blue = 0;
  field[0] = '\0';
  for (const char* p = text ? text : ""; *p != '\0'; ++p) {
    if (*p != ',') {
      // A field too long for the buffer keeps its start; digits never sit past it anyway.
      if (length < kFieldSize - 1) {
        field[length++] = *p;
        field[length] = '\0';
      }
      continue;
    }
    ++commas;
    if (commas == 1) *red = FieldValue(field);
    if (commas == 2) *green = FieldValue(field);
    length = 0;
    field[0] = '\0';
  }
  *blue = FieldValue(field);
}
