// Cutting and replacing characters of Shift-JIS texts in fixed buffers. Deleting or
// replacing an ASCII character skips double-byte characters, so a trail byte that happens to
// equal it (0x5C in "表", 0x5F in some kanji) is never touched.
#pragma once
#include "base/VoCompat.h"

// Copies at most length bytes of text from byte position on into out and terminates it;
// returns 0. Returns -1 and writes nothing when position or length is negative, length
// exceeds the text's length, or position lies beyond its end.
VOFC_API int SubString(char* out, char* text, int position, int length);
// The text without its leading '0' characters.
VOFC_API void ConvertTCHARDeleteZero(char* text, char* out);
// The text without any single-byte character c.
VOFC_API void ConvertTCHARDeleteCaractor(char* text, char* out, char c);
// The text with every single-byte character from replaced by to (same length).
VOFC_API void ConvertTCHARReplaceCaractor(char* text, char* out, char from, char to);
