// Colours in settings text: "%d,%d,%d" with red, green and blue in that order. The reader
// also takes the older form without separators, a run of two- or three-digit parts.
#pragma once
#include "base/VoCompat.h"

// Writes "r,g,b" of the colour into out (at most 12 bytes).
VOFC_API void ConvertCRtoTCHAR(COLORREF colour, char* out);

// Reads "r,g,b" or a digit run such as "010020030"; each part is taken modulo 256.
VOFC_API COLORREF ConvertTCHARtoCR(char* text);
