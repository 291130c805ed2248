// Number texts. The formatting functions read a number once into sign, integer digits and
// decimal part, then put the parts back together; only the integer digits are ever grouped,
// so a sign or a decimal part never gets a comma.
#include "base/VoCompat.h"
#include "text/VoNumberText.h"
#include "base/VoSjis.h"

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

const size_t kResultSize = 256;  // results of the formatting functions, terminator included
const size_t kCanmaMax = 31;     // characters of SetCanma's input and result

// A number text split into its parts; the pointers point into the text.
struct NumberParts {
  bool negative = false;
  const char* intDigits = nullptr;
  size_t nIntDigits = 0;
  const char* decimals = nullptr;  // from the point on; null without a point
  size_t nDecimals = 0;            // the point included
};

bool ReadNumber(const char* text, NumberParts* parts) {
  const char* p = text;
  if (*p == '-') {
    parts->negative = true;
    ++p;
  }
  parts->intDigits = p;
  while (VoIsDigit(*p)) ++p;
  parts->nIntDigits = (size_t)(p - parts->intDigits);
  if (*p == '.') {
    parts->decimals = p;
    ++p;
    while (VoIsDigit(*p)) ++p;
    parts->nDecimals = (size_t)(p - parts->decimals);
  }
  return *p == '\0';
}

// Appends bytes to a bounded result; what does not fit is dropped.
class ResultText {
 public:
  ResultText(char* buffer, size_t capacity) : buffer_(buffer), capacity_(capacity) {}
  void Append(const char* bytes, size_t n) {
    for (size_t i = 0; i < n && length_ + 1 < capacity_; ++i) buffer_[length_++] = bytes[i];
  }
  void Append(char c) { Append(&c, 1); }
  size_t Length() const { return length_; }
  void Terminate() { buffer_[length_] = '\0'; }

 private:
  char* buffer_;
  size_t capacity_;
  size_t length_ = 0;
};

void AppendGrouped(ResultText* result, const char* digits, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) result->Append(',');
    result->Append(digits[i]);
  }
}

// Raises the last digit of a number text by one, carrying over 9s and the point; a carry out
// of the first digit puts a 1 in front of it (after a sign). text has room for one more byte.
void RoundUpLastDigit(char* text, size_t* length) {
  size_t i = *length;
  while (i > 0) {
    char c = text[i - 1];
    if (c == '.') {
      --i;
    } else if (c == '9') {
      text[i - 1] = '0';
      --i;
    } else if (VoIsDigit(c)) {
      text[i - 1] = (char)(c + 1);
      return;
    } else {
      break;
    }
  }
  memmove(text + i + 1, text + i, *length - i + 1);
  text[i] = '1';
  ++*length;
}

}  // namespace

int isSuuji(const char* text) {
  if (text == nullptr || *text == '\0') return 0;
  for (const char* p = text; *p != '\0'; ++p) {
    if (!VoIsDigit(*p) && *p != '.') return 0;
  }
  return 1;
}

int IsSuujiOnly(char* text) { return isSuuji(text); }

int isSuujiMinus(const char* text) {
  if (text == nullptr || *text == '\0') return 0;
  bool seenPoint = false;
  for (const char* p = text; *p != '\0'; ++p) {
    if (VoIsDigit(*p)) continue;
    if (*p == '.' && !seenPoint) {
      seenPoint = true;
      continue;
    }
    if (*p == '-' && p == text) continue;
    return 0;
  }
  return 1;
}

int GetIntSuuji(char c) { return VoIsDigit(c) ? c - '0' : -1; }

void SetCanma(char* digits, char* out) {
  if (digits == nullptr || out == nullptr) return;
  char input[kCanmaMax + 1];
  VoStrCopy(input, sizeof(input), digits);
  const char* p = input;
  char work[kCanmaMax + 1];
  ResultText result(work, sizeof(work));
  if (*p == '-' || *p == '+') result.Append(*p++);
  const char* intDigits = p;
  while (VoIsDigit(*p)) ++p;
  AppendGrouped(&result, intDigits, (size_t)(p - intDigits));
  result.Append(p, strlen(p));
  result.Terminate();
  // The result may end in the middle of a double-byte character of the kept tail.
  size_t n = VoSjisFitLength(work, result.Length());
  memcpy(out, work, n);
}

void ConvertStrKanma(char* number, char* out) {
  if (number == nullptr || out == nullptr) return;
  const char* p = number;
  if (p[0] == '0' && p[1] != '.') ++p;
  NumberParts parts;
  if (!ReadNumber(p, &parts)) {
    VoStrCopy(out, kResultSize, number);
    return;
  }
  ResultText result(out, kResultSize);
  if (parts.negative) result.Append('-');
  AppendGrouped(&result, parts.intDigits, parts.nIntDigits);
  result.Append(parts.decimals, parts.nDecimals);
  result.Terminate();
}

void ConvertStrYen(char* number, char* out) {
  if (number == nullptr || out == nullptr) return;
  const char* p = number;
  if (p[0] == '0') ++p;
  NumberParts parts;
  if (!ReadNumber(p, &parts)) {
    out[0] = '\0';
    return;
  }
  ResultText result(out, kResultSize);
  result.Append('\\');
  if (parts.negative) result.Append('-');
  AppendGrouped(&result, parts.intDigits, parts.nIntDigits);
  result.Append(parts.decimals, parts.nDecimals);
  result.Terminate();
}

void CutZero(char* number, char* out) {
  if (number == nullptr || out == nullptr) return;
  NumberParts parts;
  if (!ReadNumber(number, &parts)) {
    out[0] = '\0';
    return;
  }
  size_t nDecimals = parts.nDecimals;
  while (nDecimals > 1 && parts.decimals[nDecimals - 1] == '0') --nDecimals;
  if (nDecimals == 1) nDecimals = 0;  // the point alone is left
  ResultText result(out, kResultSize);
  if (parts.negative) result.Append('-');
  result.Append(parts.intDigits, parts.nIntDigits);
  result.Append(parts.decimals, nDecimals);
  result.Terminate();
}

void ConvertSuujiSyosuten(char* out, const char* number, int decimals) {
  if (out == nullptr || number == nullptr) return;
  const char* point = strchr(number, '.');
  size_t nDecimals = point != nullptr ? strlen(point + 1) : 0;
  bool rounds = point != nullptr && decimals >= 0 && decimals <= 7 && (decimals == 0 || nDecimals > (size_t)decimals);
  if (!rounds) {
    VoStrCopy(out, kResultSize, number);
    return;
  }
  // Kept: the integer part, and with decimals the point and the first ones.
  size_t keep = (size_t)(point - number) + (decimals > 0 ? 1 + (size_t)decimals : 0);
  char nextDecimal = point[1 + decimals];
  char work[kResultSize + 1];
  if (keep > kResultSize - 2) keep = kResultSize - 2;  // room for a carried 1 and the terminator
  memcpy(work, number, keep);
  work[keep] = '\0';
  if ((unsigned char)nextDecimal >= (unsigned char)'5') RoundUpLastDigit(work, &keep);
  VoStrCopy(out, kResultSize, work);
}

namespace {

// A number written with a value format never needs more (the element base's limit).
const size_t kFormattedSize = 4096;

bool IsOneDoubleFormat(const char* format) {
  int conversions = 0;
  for (const char* p = format; *p; p = VoSjisNext(p)) {
    if (*p != '%') continue;
    ++p;
    if (*p == '%') continue;
    while (*p && strchr("-+ #0", *p)) ++p;
    while (isdigit((unsigned char)*p)) ++p;
    if (*p == '.') {
      ++p;
      while (isdigit((unsigned char)*p)) ++p;
    }
    if (*p == 'l') ++p;
    if (*p == '\0' || !strchr("fFeEgGaA", *p)) return false;
    ++conversions;
  }
  return conversions == 1;
}

}  // namespace

bool VoReadWholeNumber(const char* text, double* value) {
  if (text == nullptr || text[0] == '\0') return false;
  char* end = nullptr;
  double v = strtod(text, &end);
  if (end == text || *end != '\0') return false;
  *value = v;
  return true;
}

bool VoApplyValueFormat(const char* format, const char* text, char* out) {
  if (format == nullptr || format[0] == '\0' || out == nullptr) return false;
  double number = 0;
  if (!VoReadWholeNumber(text, &number) || !IsOneDoubleFormat(format)) return false;
  char formatted[kFormattedSize];
  snprintf(formatted, sizeof(formatted), format, number);
  CutZero(formatted, out);
  return true;
}
