// Shift-JIS scanning and bounded copies. Every search for an ASCII byte and every cut of a
// text walks character by character (lead bytes of code page 932 start a two-byte character),
// so a trail byte such as the 0x5C of "表" or "ソ" is never taken for "\" and a character is
// never split at the end of a buffer.
#pragma once
#include "base/VoCompat.h"
#include <stddef.h>

// 1 when b starts a double-byte character of code page 932, else 0.
VOFC_API int VoSjisIsLead(unsigned char b);

// Bytes of the character at p: 2 for a lead byte followed by a trail byte, 0 at the
// terminator, else 1 (a lead byte without its trail byte counts as one byte).
VOFC_API size_t VoSjisCharLength(const char* p);

// The character after the one at p; p itself at the terminator.
VOFC_API const char* VoSjisNext(const char* p);

// The first single-byte character c of text, or null; the bytes of double-byte characters
// never match. The result points into text.
VOFC_API const char* VoSjisFindChar(const char* text, char c);

// The last single-byte character c of text, or null.
VOFC_API const char* VoSjisFindLastChar(const char* text, char c);

// The first place where part occurs in text starting on a character boundary, or null; an
// empty part matches at the start.
VOFC_API const char* VoSjisStrStr(const char* text, const char* part);

// Length of the longest prefix of text of at most maxBytes bytes that ends at a character
// boundary (stops at the terminator).
VOFC_API size_t VoSjisFitLength(const char* text, size_t maxBytes);

// Copies src into dst of cap bytes (terminator included), cut at a character boundary when it
// does not fit; returns the bytes copied. Nothing is written when cap is 0; a null src gives
// an empty text.
VOFC_API size_t VoStrCopy(char* dst, size_t cap, const char* src);

// VoStrCopy into a fixed field, bounded by the field's own size: a field's setter cannot pass
// the wrong bound.
template <size_t N>
inline size_t VoStrCopyTo(char (&dst)[N], const char* src) {
  return VoStrCopy(dst, N, src);
}

// As VoStrCopy, but takes at most n bytes of src.
VOFC_API size_t VoStrCopyN(char* dst, size_t cap, const char* src, size_t n);

// Appends src to the text in dst of cap bytes, cut at a character boundary; returns the new
// length of dst.
VOFC_API size_t VoStrAppend(char* dst, size_t cap, const char* src);
