// Formats of the selected range read into canvas table cells and header labels, with the
// mappings of the record import (so a cell looks the same whichever way it came in).
#include "base/VoCompat.h"
#include "data/automation/VoExcel.h"
#include "base/VoSjis.h"
#include "canvas/VoPanelLabelElements.h"
#include "canvas/VoPanelTableEditElement.h"
#include "data/automation/VoAutoArgs.h"
#include "gdi/VoSharedResources.h"

#include <cstring>

namespace {

// Keeps only the low 24 bits of the application's colour value, so 0x12345678 becomes 0x345678;
// the byte order is passed through as it is.
COLORREF ColourRef(long colour) { return static_cast<COLORREF>(colour & 0xFFFFFF); }

// One edge as the canvas element takes it. The initial values are off, style 0, width 1, black and
// no pattern, and an edge keeps them when nothing could be read or its line style is none.
struct ElementBorder {
  int on = 0;
  int penStyle = 0;
  int penWidth = 1;
  COLORREF colour = 0;
  DWORD pattern[4] = {0, 0, 0, 0};
  int patternCount = 0;
};

// Fills b only when the line style, the weight and the colour all read and the style is not none;
// otherwise b keeps its initial values. Every dispatch taken here is released before returning.
void ReadElementBorder(IDispatch* range, int edge, ElementBorder* b) {
  IDispatch* borders = VoGetDispatch(range, L"Borders");
  if (borders == nullptr) return;
  VARIANT r;
  VariantInit(&r);
  // On success the dispatch is taken out of r and released below; only the failed call clears r.
  if (SUCCEEDED(VoAutoWrap(kAutoGet, &r, borders, VoName(L"Item"), 1, VoArgI4(edge)))) {
    IDispatch* border = VoTakeDispatch(&r);
    long lineStyle = kXlLineNone, weight = kXlThin, colour = 0;
    if (border != nullptr && SUCCEEDED(VoGetLong(border, L"LineStyle", &lineStyle)) &&
        SUCCEEDED(VoGetLong(border, L"Weight", &weight)) && SUCCEEDED(VoGetLong(border, L"Color", &colour)) &&
        lineStyle != kXlLineNone) {
      b->on = 1;
      // Thick maps to pen width 3 and medium to 2; thin, hairline and any other weight map to 1.
      b->penWidth = weight == kXlThick ? 3 : weight == kXlMedium ? 2 : 1;
      b->colour = ColourRef(colour);
      // The broken lines carry the dash patterns the table sheet names "点線1", "点線3", "破線1".
      if (lineStyle == kXlContinuous && weight == kXlHairline) {
        // A hairline continuous line, a dash and a dash-dot each get pen style 7 with a pattern of
        // 2 or 4 entries. A continuous thin, medium or thick line keeps style 0 and no pattern.
        b->penStyle = 7;
        b->pattern[0] = 1;
        b->pattern[1] = 1;
        b->patternCount = 2;
      } else if (lineStyle == kXlDash) {
        b->penStyle = 7;
        b->pattern[0] = 3;
        b->pattern[1] = 3;
        b->patternCount = 2;
      } else if (lineStyle == kXlDashDot) {
        b->penStyle = 7;
        b->pattern[0] = 6;
        b->pattern[1] = 3;
        b->pattern[2] = 1;
        b->pattern[3] = 3;
        b->patternCount = 4;
      }
    }
    if (border != nullptr) border->Release();
  } else {
    VariantClear(&r);
  }
  borders->Release();
}

}  // namespace

// Converts the range width in points to pixels as points / 72 * GetLogPixelY(), cutting the
// fraction rather than rounding: 72 points with 96 there give 96. When no range is selected or the
// read fails, the label is left unchanged.
int VoExcel::SetColumnWidth(VoPanelHeaderLabelElement* label) {
  if (pXlRange == nullptr || label == nullptr) return 0;
  double points = 0;
  if (FAILED(VoGetDouble(pXlRange, L"Width", &points))) return 0;
  label->SetWidth(static_cast<int>(points / 72.0 * GetLogPixelY()));
  return 1;
}

// Same conversion for the height, scaled by GetLogPixelX(); 15 points at 96 give 20.
int VoExcel::SetRowHeight(VoPanelHeaderLabelElement* label) {
  if (pXlRange == nullptr || label == nullptr) return 0;
  double points = 0;
  if (FAILED(VoGetDouble(pXlRange, L"Height", &points))) return 0;
  label->SetHeight(static_cast<int>(points / 72.0 * GetLogPixelX()));
  return 1;
}

int VoExcel::SetStyle(VoPanelTableEditElement* element) {
  if (pXlRange == nullptr || element == nullptr) return 0;
  VARIANT r;
  VariantInit(&r);
  // A failed read of Style ends the member before anything is set; the value read is then cleared.
  HRESULT hr = VoAutoWrap(kAutoGet, &r, pXlRange, VoName(L"Style"), 0);
  VariantClear(&r);
  if (FAILED(hr)) return 0;
  char format[256] = "";
  if (FAILED(VoGetText(pXlRange, L"NumberFormat", format, sizeof(format)))) return 0;
  // The general format gives no decimals. A format containing a backslash turns the yen flag on.
  // Any other format counts the '0' characters right after its first point, at most 8, so
  // "#,##0.00" gives 2 and a format without a point gives 0.
  if (strcmp(format, "G/標準") == 0) {
    element->SetKanmaIchi(0);
  } else if (VoSjisStrStr(format, "\\") != nullptr) {
    element->SetYenBl(1);
    element->SetKanmaIchi(0);
  } else {
    int zeros = 0;
    const char* point = strchr(format, '.');
    while (point != nullptr && point[1 + zeros] == '0' && zeros < 8) ++zeros;
    element->SetKanmaIchi(zeros);
  }
  long vAlign = kXlVAlignBottom, hAlign = kXlHAlignGeneral;
  if (FAILED(VoGetLong(pXlRange, L"VerticalAlignment", &vAlign))) return 0;
  if (FAILED(VoGetLong(pXlRange, L"HorizontalAlignment", &hAlign))) return 0;
  // Bottom and center map to their DT flags; top and any other value become DT_TOP.
  unsigned v = vAlign == kXlVAlignBottom ? DT_BOTTOM : vAlign == kXlVAlignCenter ? DT_VCENTER : DT_TOP;
  // General and left alike are left: a left-aligned cell must not come in right-aligned.
  unsigned h = hAlign == kXlHAlignCenter ? DT_CENTER : hAlign == kXlHAlignRight ? DT_RIGHT : DT_LEFT;
  Fontable* font = element->GetFontable();
  if (font != nullptr) {
    font->SetVIchi(v);
    font->SetHIchi(h);
    // The drawing format joins both alignments with the single-line and end-ellipsis flags; a
    // bottom, centred cell gets DT_BOTTOM | DT_CENTER | DT_SINGLELINE | DT_END_ELLIPSIS.
    font->SetFormat(v | h | DT_SINGLELINE | DT_END_ELLIPSIS);
  }
  // The alignment already applied stays when the interior cannot be got or its colour cannot be
  // read. The background is set only if the element has a colour holder.
  IDispatch* interior = VoGetDispatch(pXlRange, L"Interior");
  if (interior == nullptr) return 0;
  long fill = 0xFFFFFF;
  hr = VoGetLong(interior, L"Color", &fill);
  interior->Release();
  if (FAILED(hr)) return 0;
  if (element->GetBackGroundC() != nullptr) element->GetBackGroundC()->SetDefCr(ColourRef(fill));
  return 1;
}

// Applies bold, face, size and colour in that order from the selected range's font. A failed read
// returns 0 with the earlier values already set. An empty face, or a size of 0 or less, leaves the
// element's value as it was.
int VoExcel::SetFontStyle(VoPanelTableEditElement* element) {
  if (pXlFont == nullptr || element == nullptr || element->GetFontable() == nullptr) return 0;
  Fontable* font = element->GetFontable();
  long bold = 0;
  if (FAILED(VoGetLong(pXlFont, L"Bold", &bold))) return 0;
  // Any nonzero Bold becomes weight 700; zero becomes 400.
  font->SetFontWeight(bold != 0 ? 700 : 400);
  char face[256] = "";
  if (FAILED(VoGetText(pXlFont, L"Name", face, sizeof(face)))) return 0;
  if (face[0] != '\0') font->SetFontMenu(face);
  double size = 0;
  if (FAILED(VoGetDouble(pXlFont, L"Size", &size))) return 0;
  // The size is cut to whole points: 10.5 becomes 10.
  if (size > 0) font->SetFontSize(static_cast<int>(size));
  long colour = 0;
  if (FAILED(VoGetLong(pXlFont, L"Color", &colour))) return 0;
  if (font->GetFontC() != nullptr) font->GetFontC()->SetDefCr(ColourRef(colour));
  return 1;
}

int VoExcel::SetBorder(VoPanelTableEditElement* element, int edge, IDispatch* range) {
  if (element == nullptr || range == nullptr) return 0;
  // No call for an edge the range has not: the application would answer with its box.
  if (edge != kXlEdgeLeft && edge != kXlEdgeTop && edge != kXlEdgeRight && edge != kXlEdgeBottom) return 0;
  ElementBorder b;
  ReadElementBorder(range, edge, &b);
  DWORD* pattern = nullptr;
  switch (edge) {
    case kXlEdgeLeft:
      element->SetLeftSenBl(b.on);
      element->SetLeftPenStyle(b.penStyle);
      element->SetLeftPenWidth(b.penWidth);
      element->SetLeftPenCr(b.colour);
      pattern = element->GetLeftPStyle();
      element->SetLeftCStyle(b.patternCount);
      break;
    case kXlEdgeTop:
      element->SetTopSenBl(b.on);
      element->SetTopPenStyle(b.penStyle);
      element->SetTopPenWidth(b.penWidth);
      element->SetTopPenCr(b.colour);
      pattern = element->GetTopPStyle();
      element->SetTopCStyle(b.patternCount);
      break;
    case kXlEdgeRight:
      element->SetRightSenBl(b.on);
      element->SetRightPenStyle(b.penStyle);
      element->SetRightPenWidth(b.penWidth);
      element->SetRightPenCr(b.colour);
      pattern = element->GetRightPStyle();
      element->SetRightCStyle(b.patternCount);
      break;
    case kXlEdgeBottom:
      element->SetBottomSenBl(b.on);
      element->SetBottomPenStyle(b.penStyle);
      element->SetBottomPenWidth(b.penWidth);
      element->SetBottomPenCr(b.colour);
      pattern = element->GetBottomPStyle();
      element->SetBottomCStyle(b.patternCount);
      break;
    default:
      return 0;
  }
  // Copies the pattern entries read, up to 4, and zeroes the rest of the element's kPatternSize
  // slots, so a solid edge also clears a dash pattern left from earlier.
  for (int i = 0; i < VoPanelTableEditElement::kPatternSize; ++i) pattern[i] = i < 4 ? b.pattern[i] : 0;
  return 1;
}
