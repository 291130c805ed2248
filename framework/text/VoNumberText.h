// Number texts in fixed buffers: tests for digits, thousands commas, the money form, trailing
// zeros and rounding to a count of decimals. A number text is an optional '-' first, then
// digits with at most one '.'. Results are at most 255 bytes and a terminator; longer
// results are cut.
#pragma once
#include "base/VoCompat.h"

// Every character a digit or '.' (any count of points); 0 for an empty text.
VOFC_API int isSuuji(const char* text);
VOFC_API int IsSuujiOnly(char* text);
// Every character a digit, the text's first '.', or a '-' in the first position.
VOFC_API int isSuujiMinus(const char* text);
// 0 to 9 for '0' to '9', -1 for any other character.
VOFC_API int GetIntSuuji(char c);
// True for the ASCII digits '0' to '9' only. Unlike isdigit, it takes a char as it comes: the
// bytes of double-byte characters are negative and never digits, and no locale is read.
inline bool VoIsDigit(char c) { return c >= '0' && c <= '9'; }

// Groups the integer digits by three with ','; a leading '-' and the part from the first
// character that is not a digit on (the decimals) are kept as they are: "-123456" gives
// "-123,456", "1234567.891" gives "1,234,567.891". Input and result are limited to 31
// characters; the result is written WITHOUT a terminator into the caller's zero-filled out.
VOFC_API void SetCanma(char* digits, char* out);

// The number with its integer digits grouped; a text that is not a number is copied as it
// is. A single '0' in the first position is dropped unless a '.' follows it.
VOFC_API void ConvertStrKanma(char* number, char* out);
// The money form: the byte 0x5C (the yen sign in Shift-JIS fonts), '-' when negative, the
// grouped integer digits, the decimals. A first-position '0' is dropped; a text that is not
// a number gives an empty text.
VOFC_API void ConvertStrYen(char* number, char* out);
// The number without the trailing zeros of its decimals (and without the point when none
// remain); a text that is not a number gives an empty text.
VOFC_API void CutZero(char* number, char* out);
// The number cut to 1 to 7 decimals (0: no point), rounding half up with the carry running
// over the point; any other count, a text without a point or with fewer decimals is copied.
VOFC_API void ConvertSuujiSyosuten(char* out, const char* number, int decimals);

// True, with the number in *value, when strtod reads the whole text; an empty text is no
// number.
VOFC_API bool VoReadWholeNumber(const char* text, double* value);

// The value format of the element kinds, applied to a displayed text. It applies when the
// format is not empty, the whole text reads as a number (strtod) and the format holds exactly
// one conversion of a double (flags, a width and a precision written as digits, an optional
// 'l', one of f F e E g G a A) beside plain text and "%%": the format comes from programs and
// settings files, and any other conversion would read an argument that is not there. Then the
// number written with the format, without the trailing zeros of its decimals (CutZero), goes
// to out (at least 256 bytes) and the result is true; a format that writes more than a number
// so gives an empty text. Otherwise out is untouched and the result is false.
VOFC_API bool VoApplyValueFormat(const char* format, const char* text, char* out);
