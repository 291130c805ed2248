// Shift-JIS scanning and bounded copies: one walk, character by character, shared by every
// helper that looks for an ASCII separator or cuts a text to a buffer's size.
#include "base/VoCompat.h"
#include "base/VoSjis.h"

#include <string.h>

// Lead bytes of code page 932 all lie above 0x80: ASCII, most of every text here, is answered
// without a call into the system, which copies and scans of short names make millions of.
int VoSjisIsLead(unsigned char b) { return b >= 0x81 && IsDBCSLeadByteEx(932, b) ? 1 : 0; }

// A trail byte lies in 0x40-0x7E or 0x80-0xFC: a lead byte before a terminator, a line end or
// a separator such as ',' is a broken character and must not swallow that byte.
static bool IsTrailByte(unsigned char b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

size_t VoSjisCharLength(const char* p) {
  if (p[0] == '\0') return 0;
  if (VoSjisIsLead((unsigned char)p[0]) && IsTrailByte((unsigned char)p[1])) return 2;
  return 1;
}

const char* VoSjisNext(const char* p) { return p + VoSjisCharLength(p); }

const char* VoSjisFindChar(const char* text, char c) {
  if (text == nullptr) return nullptr;
  for (const char* p = text; *p != '\0'; p += VoSjisCharLength(p)) {
    if (*p == c && VoSjisCharLength(p) == 1) return p;
  }
  return c == '\0' ? text + strlen(text) : nullptr;
}

const char* VoSjisFindLastChar(const char* text, char c) {
  if (text == nullptr) return nullptr;
  const char* found = nullptr;
  for (const char* p = text; *p != '\0'; p += VoSjisCharLength(p)) {
    if (*p == c && VoSjisCharLength(p) == 1) found = p;
  }
  return found;
}

const char* VoSjisStrStr(const char* text, const char* part) {
  if (text == nullptr || part == nullptr) return nullptr;
  size_t partLength = strlen(part);
  for (const char* p = text;; p += VoSjisCharLength(p)) {
    if (strncmp(p, part, partLength) == 0) return p;
    if (*p == '\0') return nullptr;
  }
}

size_t VoSjisFitLength(const char* text, size_t maxBytes) {
  if (text == nullptr) return 0;
  size_t pos = 0;
  for (;;) {
    size_t n = VoSjisCharLength(text + pos);
    if (n == 0 || pos + n > maxBytes) return pos;
    pos += n;
  }
}

size_t VoStrCopyN(char* dst, size_t cap, const char* src, size_t n) {
  if (dst == nullptr || cap == 0) return 0;
  if (src == nullptr) {
    dst[0] = '\0';
    return 0;
  }
  size_t limit = n < cap - 1 ? n : cap - 1;
  size_t len = VoSjisFitLength(src, limit);
  memmove(dst, src, len);
  dst[len] = '\0';
  return len;
}

size_t VoStrCopy(char* dst, size_t cap, const char* src) { return VoStrCopyN(dst, cap, src, (size_t)-1); }

size_t VoStrAppend(char* dst, size_t cap, const char* src) {
  if (dst == nullptr || cap == 0) return 0;
  size_t used = strnlen(dst, cap - 1);
  return used + VoStrCopy(dst + used, cap - used, src);
}
