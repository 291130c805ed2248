// Text splitting. One walk by characters finds the separators; each piece is cut to the
// 260-byte text of a row element at a character boundary before it is appended.
#include "base/VoCompat.h"
#include "text/VoTextSplit.h"
#include "base/VoSjis.h"
#include "lists/VoStringList.h"
#include "lists/VoStringListX.h"

#include <string.h>

namespace {

const size_t kPieceSize = 260;   // a row element's text, terminator included
const size_t kNamesSize = 1024;  // the names text of RecyncCheckStringList

void AppendPiece(VoStringListX* row, const char* start, size_t length) {
  char piece[kPieceSize];
  VoStrCopyN(piece, sizeof(piece), start, length);
  row->CreateElm(piece);
}

// Calls take(start, length) for each piece of text between single-byte separators.
template <typename Take>
void ForEachPiece(const char* text, char separator, Take take) {
  const char* start = text;
  const char* p = text;
  for (size_t n = VoSjisCharLength(p); n != 0; n = VoSjisCharLength(p)) {
    if (n == 1 && *p == separator) {
      take(start, (size_t)(p - start));
      start = p + 1;
    }
    p += n;
  }
  if (p != start) take(start, (size_t)(p - start));
}

void SplitAt(const char* text, char separator, VoStringListX* row) {
  if (text == nullptr || row == nullptr) return;
  ForEachPiece(text, separator, [row](const char* start, size_t length) { AppendPiece(row, start, length); });
}

// Length of a line without a last "\" (a whole single-byte character, not a trail byte).
size_t LineWithoutBackslash(const char* line, size_t length) {
  size_t i = 0, lastStart = 0, lastLength = 0;
  while (i < length) {
    size_t n = VoSjisCharLength(line + i);
    if (n == 0 || i + n > length) n = 1;
    lastStart = i;
    lastLength = n;
    i += n;
  }
  if (length > 0 && lastLength == 1 && line[lastStart] == '\\') return length - 1;
  return length;
}

}  // namespace

void SeparateKanmaStringList(char* text, VoStringListX* row) { SplitAt(text, ',', row); }

void SeparateSlashStringList(int start, char* text, VoStringListX* row) {
  if (text == nullptr || start < 0 || (size_t)start > strlen(text)) return;
  SplitAt(text + start, '/', row);
}

void SeparateUnderBarStringList(char* text, VoStringListX* row) { SplitAt(text, '_', row); }

void SeparateSpaceStringList(char* text, VoStringListX* row) { SplitAt(text, ' ', row); }

void SeparateRNStringList(char* text, VoStringListX* row) {
  if (text == nullptr || row == nullptr) return;
  const char* start = text;
  const char* p = text;
  for (size_t n = VoSjisCharLength(p); n != 0; n = VoSjisCharLength(p)) {
    if (p[0] == '\r' && p[1] == '\n') {
      AppendPiece(row, start, LineWithoutBackslash(start, (size_t)(p - start)));
      p += 2;
      start = p;
      continue;
    }
    p += n;
  }
  if (p != start) AppendPiece(row, start, LineWithoutBackslash(start, (size_t)(p - start)));
}

void RecyncCheckStringList(VoStringList* list, char* names) {
  if (list == nullptr) return;
  for (VoStringElement* e = list->GetFirstStringElm(); e != nullptr; e = e->GetNextStringElm()) {
    if (auto* check = dynamic_cast<VoStringCheckElement*>(e)) check->SetChecked(0);
  }
  if (names == nullptr) return;
  char copy[kNamesSize];
  VoStrCopy(copy, sizeof(copy), names);
  ForEachPiece(copy, ',', [list](const char* start, size_t length) {
    char piece[kNamesSize];
    VoStrCopyN(piece, sizeof(piece), start, length);
    for (VoStringElement* e = list->GetFirstStringElm(); e != nullptr; e = e->GetNextStringElm()) {
      if (lstrcmpA(e->GetStr(), piece) == 0) {
        if (auto* check = dynamic_cast<VoStringCheckElement*>(e)) check->SetChecked(1);
        break;
      }
    }
  });
}
