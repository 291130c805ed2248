// Fonts and pens of the chart's drawing: one place for the point-size fonts, the styled pens
// and the line-style texts the tool settings hold.
#pragma once
#include "base/VoCompat.h"

// A Shift-JIS font of the face at the size in points for the device context; the face is cut
// to the font name's field without splitting a character.
HFONT GraphMakeFont(HDC hdc, const char* face, int points, int weight);

// A geometric pen with flat ends: style 2 dotted (2,2), 3 dashed (6,3,3,3,3,3), else solid.
HPEN GraphMakeStyledPen(COLORREF colour, int style, int width);

// The style number of a line-style text: "―　実線" 1, "…　点線" 2, "－－破線" 3; 0 for any
// other text (drawn solid).
int GraphLineStyleOf(const char* text);
