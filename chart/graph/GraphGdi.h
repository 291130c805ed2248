// Fonts and pens the chart draws with: the canvas, its read-outs and the drawing objects all
// make them the same way, so one change of look reaches every one.
#pragma once
#include "base/VoCompat.h"

// A Shift-JIS font of the face at the size in points for the device context's resolution.
HFONT MakeGraphFont(HDC hdc, const char* face, int points, int weight);
// A geometric pen with flat ends: style 2 dotted (2,2), 3 dashed (6,3,3,3,3,3), any other solid.
HPEN MakeGraphStyledPen(COLORREF colour, int style, int width);
// The three line styles as the pages show and the settings store them, for the codes 1 to 3 the
// charts draw with: "―　実線" 1, "…　点線" 2, "－－破線" 3.
extern const char* const kGraphLineStyleTexts[3];
// The text of a code 1 to 3, or null for another code.
const char* GraphLineStyleText(int code);
// The code of a line-style text; any other text (or null) gives fallback.
int GraphLineStyleCode(const char* text, int fallback);
// The style number of a line-style text, any other text solid (1).
int GraphLineStyleOfText(const char* text);
