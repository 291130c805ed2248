/*
 * Builds the GDI fonts and pens the chart draws with, and maps line-style codes 1 to 3 to their
 * display texts and back, so the pages and the pen maker agree on one numbering.
 */
#include "base/VoCompat.h"
#include "graph/GraphGdi.h"

#include <cstring>

HFONT MakeGraphFont(HDC hdc, const char* face, int points, int weight) {
  LOGFONTA lf = {};
  // A negative height asks for the character height; points become device pixels through the
  // context's dots per inch, e.g. 9 points at 96 dpi gives MulDiv(9, 96, 72) = 12, so -12.
  lf.lfHeight = -MulDiv(points, GetDeviceCaps(hdc, LOGPIXELSY), 72);
  lf.lfWeight = weight;
  lf.lfCharSet = SHIFTJIS_CHARSET;
  lf.lfQuality = DEFAULT_QUALITY;
  // lstrcpynA stops at LF_FACESIZE including the terminator, so a longer face is cut, never
  // overrun; a null face leaves the zeroed name empty.
  if (face != nullptr) lstrcpynA(lf.lfFaceName, face, LF_FACESIZE);
  return CreateFontIndirectA(&lf);
}

HPEN MakeGraphStyledPen(COLORREF colour, int style, int width) {
  static const DWORD kDotted[] = {2, 2};
  static const DWORD kDashed[] = {6, 3, 3, 3, 3, 3};
  LOGBRUSH brush = {BS_SOLID, colour, 0};
  const DWORD kind = PS_GEOMETRIC | PS_ENDCAP_FLAT;
  if (width < 1) width = 1;
  // The count passed with each pattern equals its array's length.
  if (style == 2) return ExtCreatePen(kind | PS_USERSTYLE, width, &brush, 2, kDotted);
  if (style == 3) return ExtCreatePen(kind | PS_USERSTYLE, width, &brush, 6, kDashed);
  return ExtCreatePen(kind | PS_SOLID, width, &brush, 0, nullptr);
}

const char* const kGraphLineStyleTexts[3] = {"―　実線", "…　点線", "－－破線"};

const char* GraphLineStyleText(int code) { return code >= 1 && code <= 3 ? kGraphLineStyleTexts[code - 1] : nullptr; }

int GraphLineStyleCode(const char* text, int fallback) {
  for (int i = 0; text != nullptr && i < 3; ++i) {
    if (strcmp(text, kGraphLineStyleTexts[i]) == 0) return i + 1;
  }
  return fallback;
}

// Unknown or null texts map to 1, the solid pen.
int GraphLineStyleOfText(const char* text) { return GraphLineStyleCode(text, 1); }
