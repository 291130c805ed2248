// Colours in settings text: "%d,%d,%d" with red, green and blue in that order. The reader
// also takes the older form without separators, a run of two- or three-digit parts. The colour
// items and swatches read the same text more strictly: channels clamped to 0..255.
#pragma once
#include "base/VoCompat.h"

// Writes "r,g,b" of the colour into out (at most 12 bytes).
VOFC_API void ConvertCRtoTCHAR(COLORREF colour, char* out);

// Reads "r,g,b" or a digit run such as "010020030"; each part is taken modulo 256.
VOFC_API COLORREF ConvertTCHARtoCR(char* text);

// Reads "r,g,b" as the colour items and swatches do: every comma ends a field (red, then
// green, later ones only empty the field) and the text after the last comma is blue. A field
// converts from its leading digits (0 when there are none); each channel is clamped to 0..255,
// and a field longer than the work buffer is cut.
VOFC_API void VoParseRGBs(const char* text, int* red, int* green, int* blue);

// A channel kept within 0..255 rather than cut to its low byte (300 is 255, not 44).
VOFC_API int VoClampChannel(int value);
