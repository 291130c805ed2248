// Fonts and pens the chart draws with: the canvas, its read-outs and the drawing objects all
// make them the same way, so one change of look reaches every one.
#pragma once
#include "base/VoCompat.h"

// A Shift-JIS font of the face at the size in points for the device context's resolution.
HFONT MakeGraphFont(HDC hdc, const char* face, int points, int weight);
// A geometric pen with flat ends: style 2 dotted (2,2), 3 dashed (6,3,3,3,3,3), any other solid.
HPEN MakeGraphStyledPen(COLORREF colour, int style, int width);
// The style number of a line-style text: "―　実線" 1, "…　点線" 2, "－－破線" 3; any other 1.
int GraphLineStyleOfText(const char* text);
