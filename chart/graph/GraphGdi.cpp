#include "base/VoCompat.h"
#include "graph/GraphGdi.h"

#include <cstring>

#include "base/VoSjis.h"

HFONT GraphMakeFont(HDC hdc, const char* face, int points, int weight) {
  LOGFONTA lf = {};
  lf.lfHeight = -MulDiv(points, GetDeviceCaps(hdc, LOGPIXELSY), 72);
  lf.lfWeight = weight;
  lf.lfCharSet = SHIFTJIS_CHARSET;
  lf.lfQuality = DEFAULT_QUALITY;
  if (face != nullptr) VoStrCopyTo(lf.lfFaceName, face);
  return CreateFontIndirectA(&lf);
}

HPEN GraphMakeStyledPen(COLORREF colour, int style, int width) {
  static const DWORD kDotted[] = {2, 2};
  static const DWORD kDashed[] = {6, 3, 3, 3, 3, 3};
  LOGBRUSH brush = {BS_SOLID, colour, 0};
  const DWORD kind = PS_GEOMETRIC | PS_ENDCAP_FLAT;
  if (style == 2) return ExtCreatePen(kind | PS_USERSTYLE, width, &brush, 2, kDotted);
  if (style == 3) return ExtCreatePen(kind | PS_USERSTYLE, width, &brush, 6, kDashed);
  return ExtCreatePen(kind | PS_SOLID, width, &brush, 0, nullptr);
}

int GraphLineStyleOf(const char* text) {
  if (text == nullptr) return 0;
  if (strcmp(text, "―　実線") == 0) return 1;
  if (strcmp(text, "…　点線") == 0) return 2;
  if (strcmp(text, "－－破線") == 0) return 3;
  return 0;
}
