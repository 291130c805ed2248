// Border pen description and the one place where it becomes a GDI pen.
#include "base/VoCompat.h"
#include "gdi/VoBrushPen.h"

BrushPen::BrushPen() : paintBl(0), penStyle(PS_SOLID), penWidth(1), penCr(0x000000), cStyle(0) {
  memset(pStyle, 0, sizeof(pStyle));
}

BrushPen::~BrushPen() {}

void BrushPen::SetPenStyle(int style) { penStyle = style; }
void BrushPen::SetPenWidth(int width) { penWidth = width; }
void BrushPen::SetPenCr(COLORREF cr) { penCr = cr; }
void BrushPen::SetPaintBl(int paint) { paintBl = paint; }

void BrushPen::SetCStyle(int count) {
  if (count < 0) count = 0;
  if (count > kStyleEntries) count = kStyleEntries;
  cStyle = count;
}

HPEN VoCreatePenFromBrushPen(BrushPen* pen) {
  if (!pen || !pen->GetPaintBl()) return nullptr;
  LOGBRUSH brush = {BS_SOLID, pen->GetPenCr(), 0};
  // ExtCreatePen refuses a pattern for any style but PS_USERSTYLE, so only that one passes it.
  bool user = pen->GetPenStyle() == PS_USERSTYLE && pen->GetCStyle() > 0;
  return ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT | pen->GetPenStyle(), pen->GetPenWidth(), &brush,
                      user ? pen->GetCStyle() : 0, user ? pen->GetPStyle() : nullptr);
}
