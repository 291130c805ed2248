// Texts of spreadsheet cell references: the characters a reference such as $B$2 or a range
// such as A1:C3 may hold, and column letters (1 = A, 26 = Z, 27 = AA, 702 = ZZ; bijective
// base 26 with two letters at most).
#pragma once
#include "base/VoCompat.h"

// 1 when every character is a letter, a digit or '$'; 0 for an empty text.
VOFC_API int isNumeric(char* text);
// As isNumeric, ':' allowed too.
VOFC_API int isNumericTooRange(char* text);

// 1 to 26 for 'A' to 'Z' (upper case only), else 0.
VOFC_API int GetCountToAlphabet(char c);
// The column of one or two letters in either case ("a" 1, "AB" 28); other lengths give 0, a
// character that is not a letter counts 0.
VOFC_API int GetCountToColumnAlphabet(char* letters);

// "A" to "Z" for 1 to 26; out is not written for other numbers.
VOFC_API void GetAlphabetToCount(int n, char* out);
// The one or two letters of column n (1 to 702); out is not written for other numbers.
VOFC_API void GetColumnAlphabetToCount(int n, char* out);
// Lower-case forms of the two above.
VOFC_API void GetAlphabetToCountKomoji(int n, char* out);
VOFC_API void GetColumnAlphabetToCountKomoji(int n, char* out);
