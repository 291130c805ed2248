// How the table sheet turns stored values into what it shows and back, without a window: the
// names of ruled-line styles and their dash patterns, the decimal places a cell may show, and
// the printable part of a page in screen pixels for the page outlines.
#pragma once
#include "base/VoCompat.h"

// The name a ruled line is stored under, chosen by the first length of its dash pattern:
// 1 "点線1", 2 "点線2", 3 "点線3", 6 "破線1", anything else "実線" (a solid line).
VOFC_API const char* VoSheetLineStyleName(int firstDash);
// The dash pattern of a stored name into pattern (room for 6); the number of lengths, or 0 for
// a name that is none of the four, which leaves the line's pattern as it was.
VOFC_API int VoSheetLineStylePattern(const char* name, DWORD* pattern);
// Decimal places a cell shows: stored values are kept within -1..8.
VOFC_API int VoSheetClampDecimals(int kanmaichi);
// The printable width and height in screen pixels of a page of paper ("A4", "A3", "B5", "B4";
// any other name is taken as A4) in orientation "横" (landscape) or any other text (portrait),
// margins in tenths of a millimetre, at the screen's pixels per inch across and down. Each is
// truncated once, after the margins are taken off.
VOFC_API void VoSheetPrintableSize(const char* paper, const char* orientation, int left, int top, int right, int bottom,
                                   int dpiX, int dpiY, int* width, int* height);
