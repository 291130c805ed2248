// Defaults of the chart settings record.
#include "base/VoCompat.h"
#include "graph/GraphSettei.h"
#include "base/VoSjis.h"
#include "text/VoDate.h"

#include <cstdio>
#include <cstring>

namespace {

// Shared texts for line style, face and size, copied into every tool look that has those fields.
const char kSolid[] = "―　実線";
const char kFace[] = "メイリオ";
const char kSize[] = "9";

void SetLineLook(GraphToolLineLook* look, COLORREF pen, COLORREF text) {
  look->penCr = pen;
  look->textCr = text;
  VoStrCopy(look->lineStyle, sizeof(look->lineStyle), kSolid);
  VoStrCopy(look->face, sizeof(look->face), kFace);
  VoStrCopy(look->size, sizeof(look->size), kSize);
}

void SetTextLook(GraphToolTextLook* look, COLORREF text) {
  look->textCr = text;
  VoStrCopy(look->face, sizeof(look->face), kFace);
  VoStrCopy(look->size, sizeof(look->size), kSize);
}

// The span look holds the same fields as the line look but in another order, so it has its own
// setter.
void SetSpanLook(GraphToolSpanLook* look, COLORREF pen, COLORREF text) {
  look->penCr = pen;
  look->textCr = text;
  VoStrCopy(look->face, sizeof(look->face), kFace);
  VoStrCopy(look->size, sizeof(look->size), kSize);
  VoStrCopy(look->lineStyle, sizeof(look->lineStyle), kSolid);
}

}  // namespace

// Copies the current local date text, passing the field's size to the copy.
void ReadGraphSetteiToday(GraphSettei* s) { VoStrCopy(s->today, sizeof(s->today), getTodayDate().c_str()); }

void InitGraphSettei(GraphSettei* s, COLORREF themeCr) {
  // Zeroing first leaves every field not set below at 0 or null: the tool flags are off, there are
  // no lists, and priceStep and yenPerPixel are 0, which the scale code reads as no step chosen
  // yet.
  memset(s, 0, sizeof(*s));
  s->firstBar = 1;
  s->lastBar = 1;
  s->pitch = 5;
  s->vScale = 5;
  // 25 and 250 are what RecomputeGraphScale gives for vScale 5, so the record starts consistent
  // before any step is applied.
  s->scaleFive = 25;
  s->gradHeight = 250.0;
  ReadGraphSetteiToday(s);
  s->dateFontSize = 8;
  s->smallDateFontSize = 6;
  s->backCr = RGB(252, 252, 252);
  s->dateLineCr = RGB(233, 233, 233);
  s->dateLineStyle = 1;
  s->dateTextCr = RGB(56, 56, 56);
  s->priceGridCr = RGB(233, 233, 233);
  s->priceFontSize = 8;
  s->gridLineStyle = 1;
  s->priceTextCr = RGB(56, 56, 56);
  s->upPenCr = RGB(32, 32, 32);
  s->upBrushCr = RGB(255, 255, 255);
  s->downPenCr = RGB(32, 32, 32);
  s->downBrushCr = RGB(24, 24, 24);
  s->volumePenCr = RGB(211, 211, 211);
  s->volumeBrushCr = RGB(244, 244, 244);
  s->splitPenCr = RGB(56, 56, 56);
  s->splitBrushCr = RGB(56, 56, 56);
  s->titleTextCr = RGB(56, 56, 56);
  SetLineLook(&s->crosshair, RGB(0, 104, 183), RGB(0, 104, 183));
  SetLineLook(&s->priceTime, RGB(0, 104, 183), RGB(0, 104, 183));
  SetTextLook(&s->highLow, RGB(56, 56, 56));
  SetSpanLook(&s->dayCount, RGB(178, 178, 178), RGB(178, 178, 178));
  SetSpanLook(&s->priceRange, RGB(178, 178, 178), RGB(178, 178, 178));
  s->newRangeLabelPos = 1;
  // The plain line look has no face or size, so it is set field by field.
  s->line.penCr = RGB(178, 178, 178);
  s->line.textCr = RGB(138, 138, 138);
  VoStrCopy(s->line.lineStyle, sizeof(s->line.lineStyle), kSolid);
  SetTextLook(&s->text, RGB(56, 56, 56));
  SetTextLook(&s->memo, RGB(138, 138, 138));
  s->readOutTextCr = RGB(56, 56, 56);
  // Both hover colours follow the theme colour the caller passes.
  s->hoverLabelTextCr = themeCr;
  s->hoverLabelLineCr = themeCr;
  s->hoverFrameCr = RGB(211, 211, 211);
  s->selectFrameCr = RGB(138, 138, 138);
  s->extraCr = RGB(138, 138, 138);
  s->titleFontSize = 17;
  s->subtitleFontSize = 9;
  s->readOutFontSize = 9;
  s->hoverLabelFontSize = 9;
  s->extra1 = 187;
  s->extra2 = 226;
}
