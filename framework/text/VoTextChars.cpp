// Character cutting and replacing on Shift-JIS texts: each function writes a result no
// longer than its input, walking the input one character at a time.
#include "base/VoCompat.h"
#include "text/VoTextChars.h"
#include "base/VoSjis.h"

#include <string.h>

// Copies min(length, bytes left after position) bytes, so "abcdef" at 4 for 3 gives "ef"; memmove
// lets out overlap text.
int SubString(char* out, char* text, int position, int length) {
  if (out == nullptr || text == nullptr || position < 0 || length < 0) return -1;
  size_t textLength = strlen(text);
  // length is checked against the whole text, not the part after position; position equal to the
  // length gives an empty out.
  if ((size_t)length > textLength || (size_t)position > textLength) return -1;
  size_t n = textLength - (size_t)position;
  if (n > (size_t)length) n = (size_t)length;
  memmove(out, text + position, n);
  out[n] = '\0';
  return 0;
}

void ConvertTCHARDeleteZero(char* text, char* out) {
  if (text == nullptr || out == nullptr) return;
  const char* p = text;
  while (*p == '0') ++p;
  // A text of only zeros, such as "000", comes out empty.
  memmove(out, p, strlen(p) + 1);
}

void ConvertTCHARDeleteCaractor(char* text, char* out, char c) {
  if (text == nullptr || out == nullptr) return;
  size_t o = 0;
  for (size_t i = 0; text[i] != '\0';) {
    size_t n = VoSjisCharLength(text + i);
    if (!(n == 1 && text[i] == c)) {
      // Each write index o never passes the read index i, so out may be text itself.
      for (size_t k = 0; k < n; ++k) out[o++] = text[i + k];
    }
    i += n;
  }
  out[o] = '\0';
}

void ConvertTCHARReplaceCaractor(char* text, char* out, char from, char to) {
  if (text == nullptr || out == nullptr) return;
  size_t i = 0;
  while (text[i] != '\0') {
    size_t n = VoSjisCharLength(text + i);
    if (n == 1 && text[i] == from) {
      out[i] = to;
    } else {
      // A double-byte character is copied whole, so its trail byte is never compared with from.
      for (size_t k = 0; k < n; ++k) out[i + k] = text[i + k];
    }
    i += n;
  }
  out[i] = '\0';
}
