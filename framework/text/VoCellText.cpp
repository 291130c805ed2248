// Cell reference texts and column letters. Column numbers beyond ZZ (702) have no two-letter
// form and leave the output untouched, like numbers below 1.
#include "base/VoCompat.h"
#include "text/VoCellText.h"
#include "text/VoNumberText.h"

namespace {

const int kMaxColumn = 702;  // ZZ

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Returns 0 for a null or empty text and at the first character outside letters, digits, '$' and,
// when allowColon is set, ':'.
int AllCharsIn(const char* text, bool allowColon) {
  if (text == nullptr || *text == '\0') return 0;
  for (const char* p = text; *p != '\0'; ++p) {
    if (IsLetter(*p) || VoIsDigit(*p) || *p == '$') continue;
    if (allowColon && *p == ':') continue;
    return 0;
  }
  return 1;
}

char ToUpper(char c) { return (c >= 'a' && c <= 'z') ? (char)(c - 'a' + 'A') : c; }

void WriteLetter(int n, char* out, char first) {
  // out needs two bytes; nothing is written when n is out of range.
  if (out == nullptr || n < 1 || n > 26) return;
  out[0] = (char)(first + n - 1);
  out[1] = '\0';
}

void WriteColumn(int n, char* out, char first) {
  // Two letters reach 26 * 27 = 702 columns, so out needs three bytes.
  if (out == nullptr || n < 1 || n > kMaxColumn) return;
  if (n <= 26) {
    WriteLetter(n, out, first);
    return;
  }
  // For n = 28, (27) / 26 = 1 gives 'A' and 27 % 26 = 1 gives 'B', making "AB"; n = 702 gives 25
  // and 25, "ZZ".
  out[0] = (char)(first + (n - 1) / 26 - 1);
  out[1] = (char)(first + (n - 1) % 26);
  out[2] = '\0';
}

}  // namespace

int isNumeric(char* text) { return AllCharsIn(text, false); }

int isNumericTooRange(char* text) { return AllCharsIn(text, true); }

int GetCountToAlphabet(char c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 1 : 0; }

int GetCountToColumnAlphabet(char* letters) {
  if (letters == nullptr) return 0;
  if (letters[0] != '\0' && letters[1] == '\0') return GetCountToAlphabet(ToUpper(letters[0]));
  if (letters[0] != '\0' && letters[1] != '\0' && letters[2] == '\0') {
    // "AB" is 1 * 26 + 2 = 28; a non-letter contributes 0, so "A1" is 26.
    return GetCountToAlphabet(ToUpper(letters[0])) * 26 + GetCountToAlphabet(ToUpper(letters[1]));
  }
  return 0;
}

void GetAlphabetToCount(int n, char* out) { WriteLetter(n, out, 'A'); }

void GetColumnAlphabetToCount(int n, char* out) { WriteColumn(n, out, 'A'); }

void GetAlphabetToCountKomoji(int n, char* out) { WriteLetter(n, out, 'a'); }

void GetColumnAlphabetToCountKomoji(int n, char* out) { WriteColumn(n, out, 'a'); }
