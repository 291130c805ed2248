// The canvas' read-outs: the bar's prices, the nearest price under the pointer and the cross
// cursor. Each overlay starts from the clean copy, so it replaces the one before it and the
// chart itself is never repainted for a mouse move.
#include "base/VoCompat.h"
#include "graph/GraphPlotAreaPanel.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "graph/GraphGdi.h"
#include "graph/GraphReadout.h"
#include "graph/GraphScale.h"
#include "graph/GraphSettei.h"
#include "workspace/KeisenList.h"

namespace {

// Every read-out line is drawn on one line, centred vertically in its box, with '&' shown as
// itself rather than as a mnemonic prefix.
const DWORD kSingleLine = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
// The read-out column.
const int kReadoutLeft = 10;
// Read-out text is confined to x 10 to 300; single lines that do not fit end in an ellipsis.
const int kReadoutRight = 300;

// A missing price reads as 0, so it takes part in the nearest-price comparison as a price of 0.
double PriceOr0(const KeisenPrice& p) { return p.has ? p.value : 0.0; }

// Measures the font currently selected into hdc, so callers select their font before asking for
// the height.
int TextHeight(HDC hdc) {
  TEXTMETRICA tm = {};
  GetTextMetricsA(hdc, &tm);
  return tm.tmHeight;
}

void Text(HDC hdc, const char* text, int l, int t, int r, int b, UINT format) {
  RECT rc = {l, t, r, b};
  DrawTextA(hdc, text, -1, &rc, format);
}

int TextWidth(HDC hdc, const char* text) {
  SIZE size = {0, 0};
  GetTextExtentPoint32A(hdc, text, lstrlenA(text), &size);
  return size.cx;
}

void Line(HDC hdc, int x1, int y1, int x2, int y2) {
  MoveToEx(hdc, x1, y1, nullptr);
  LineTo(hdc, x2, y2);
}

}  // namespace

// Compares the price m with the high, open, close and low in turn and keeps the first kind at the
// smallest distance. For example, with high 110, open 100, close 100, low 90 and m 100: high gives
// 10, open gives 0 and wins, and close also gives 0 but is not strictly nearer, so open is
// returned.
int GraphNearestPriceKind(KeisenElm* bar, int m) {
  // In the order that wins ties: a later kind must be strictly nearer.
  const int kinds[] = {kGraphPriceHigh, kGraphPriceOpen, kGraphPriceClose, kGraphPriceLow};
  int best = kinds[0];
  double bestDistance = std::fabs(m - GraphPriceOfKind(bar, kinds[0]));
  for (int i = 1; i < 4; ++i) {
    double d = std::fabs(m - GraphPriceOfKind(bar, kinds[i]));
    if (d < bestDistance) {
      best = kinds[i];
      bestDistance = d;
    }
  }
  return best;
}

// The default branch serves both kGraphPriceHigh and any unknown kind.
double GraphPriceOfKind(KeisenElm* bar, int kind) {
  switch (kind) {
    case kGraphPriceOpen:
      return PriceOr0(bar->Open());
    case kGraphPriceClose:
      return PriceOr0(bar->Close());
    case kGraphPriceLow:
      return PriceOr0(bar->Low());
    default:
      return PriceOr0(bar->High());
  }
}

// Unknown kinds get the high's name and text, matching GraphPriceOfKind's default.
void GraphPriceLabel(KeisenElm* bar, int kind, char* out, size_t size) {
  const char* name = "高値 ";
  const char* price = nullptr;
  switch (kind) {
    case kGraphPriceOpen:
      name = "始値 ";
      price = bar->GetOpenText();
      break;
    case kGraphPriceClose:
      name = "終値 ";
      price = bar->GetCloseText();
      break;
    case kGraphPriceLow:
      name = "安値 ";
      price = bar->GetLowText();
      break;
    default:
      price = bar->GetHighText();
      break;
  }
  // A name cut short gets no price after it.
  if (VoStrCopy(out, size, name) == strlen(name)) VoStrAppend(out, size, price);
}

// Gives the x of the middle of bar n's slot relative to the first visible bar. For example, with
// pitch 8, firstBar 100 and n 103: 4 + 3 * 8 = 28.
int GraphPlotAreaPanel::SlotCentre(int n) { return settei->pitch / 2 + (n - settei->firstBar) * settei->pitch; }

// Redraws over the clean copy, then the bar read-out, then the label of the price nearest the
// pointer's height. The chosen kind is kept in settei->nearestPrice.
void GraphPlotAreaPanel::ShowNearestPrice(int y) {
  KeisenElm* bar = barUnderCursor;
  if (bar == nullptr || settei->pitch <= 0) return;
  RestoreClean();
  DrawReadout(bar);
  // Without a price step there is no price scale to place the label on.
  if (settei->yenPerPixel <= 0) return;
  // The pointer's price is truncated to a whole number before the distances are compared.
  int m = (int)YToPrice(settei, y, cleanHeight);
  int kind = GraphNearestPriceKind(bar, m);
  settei->nearestPrice = kind;
  char label[96];
  GraphPriceLabel(bar, kind, label, sizeof(label));
  // The slot comes from the last mouse x, not from y. For example, lastMouseX 29 with pitch 8
  // gives slot 3 past firstBar, so the label is snapped to that slot's centre.
  int n = lastMouseX / settei->pitch + settei->firstBar;
  int x = SlotCentre(n);
  int labelY = PriceToY(settei, GraphPriceOfKind(bar, kind), cleanHeight);
  // A short horizontal tick runs from 2 to 10 pixels right of the slot centre at the price's own
  // height, and the label sits past the tick's end.
  DrawPriceLabel(x + 2, labelY, x + 10, labelY, bar->GetDate(), label);
}

// Stacks the bar's date, open, high, low and close, and then volume, one text height apart from
// titleBottom down. Any free read-out text is wrapped below them.
void GraphPlotAreaPanel::DrawReadout(KeisenElm* bar) {
  if (memHDC == nullptr || bar == nullptr) return;
  HDC hdc = memHDC;
  // The font and its selection are undone by their guards at scope end, while the background mode
  // and text colour are restored by hand below.
  VoGdiObject<HFONT> font(MakeGraphFont(hdc, GetFontable()->GetFontMenu(), settei->readOutFontSize, FW_MEDIUM));
  VoSelectObject selFont(hdc, font);
  int oldMode = SetBkMode(hdc, TRANSPARENT);
  COLORREF oldColour = SetTextColor(hdc, settei->readOutTextCr);
  int th = TextHeight(hdc);
  int y = titleBottom;
  char line[128];
  auto put = [&](const char* text) {
    Text(hdc, text, kReadoutLeft, y, kReadoutRight, y + th, kSingleLine | DT_END_ELLIPSIS);
    y += th;
  };
  put(bar->GetDate());
  const struct {
    const char* name;
    char* price;
  } prices[] = {{"始値 ", bar->GetOpenText()},
                {"高値 ", bar->GetHighText()},
                {"安値 ", bar->GetLowText()},
                {"終値 ", bar->GetCloseText()}};
  for (const auto& p : prices) {
    VoStrCopy(line, sizeof(line), p.name);
    VoStrAppend(line, sizeof(line), p.price);
    put(line);
  }
  // The split ratio is added only when the bar has one.
  snprintf(line, sizeof(line), "出来高 %lld", (long long)bar->GetVolume());
  if (bar->GetSplitRatio()[0] != '\0') {
    VoStrAppend(line, sizeof(line), " 分割 ");
    VoStrAppend(line, sizeof(line), bar->GetSplitRatio());
  }
  put(line);
  if (bar->GetReadOutText()[0] != '\0') {
    // The free text wraps within the read-out column and may run down to the bottom of the canvas.
    RECT rc = {kReadoutLeft, y, kReadoutRight, cleanHeight};
    DrawTextA(hdc, bar->GetReadOutText(), -1, &rc, DT_WORDBREAK | DT_NOPREFIX);
  }
  SetTextColor(hdc, oldColour);
  SetBkMode(hdc, oldMode);
}

// Draws the connecting line with a pen that lives only in the inner block, so the pen is released
// before the font is made. The date and the label are then stacked in a 100-pixel box starting 2
// pixels past the line's end.
void GraphPlotAreaPanel::DrawPriceLabel(int x1, int y1, int x2, int y2, const char* date, const char* label) {
  if (memHDC == nullptr) return;
  HDC hdc = memHDC;
  {
    VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, settei->hoverLabelLineCr));
    VoSelectObject selPen(hdc, pen);
    Line(hdc, x1, y1, x2, y2);
  }
  VoGdiObject<HFONT> font(MakeGraphFont(hdc, GetFontable()->GetFontMenu(), settei->hoverLabelFontSize, FW_MEDIUM));
  VoSelectObject selFont(hdc, font);
  int oldMode = SetBkMode(hdc, TRANSPARENT);
  COLORREF oldColour = SetTextColor(hdc, settei->hoverLabelTextCr);
  int th = TextHeight(hdc);
  // The date's box starts 10 pixels above the line's end, so the label's box begins th - 10 pixels
  // below it.
  int top = y2 - 10;
  Text(hdc, date, x2 + 2, top, x2 + 102, top + th, kSingleLine | DT_END_ELLIPSIS);
  Text(hdc, label, x2 + 2, top + th, x2 + 102, top + 2 * th, kSingleLine | DT_END_ELLIPSIS);
  SetTextColor(hdc, oldColour);
  SetBkMode(hdc, oldMode);
}

// Draws full-height and full-width lines through (x, y) in the crosshair look. The date is placed
// at the top beside the vertical line and the price right-aligned at the canvas edge just under
// the horizontal line.
void GraphPlotAreaPanel::DrawCrossCursor(int x, int y, const char* date, const char* price) {
  if (memHDC == nullptr) return;
  HDC hdc = memHDC;
  const GraphToolLineLook& look = settei->crosshair;
  {
    VoGdiObject<HPEN> pen(MakeGraphStyledPen(look.penCr, GraphLineStyleOfText(look.lineStyle), 1));
    VoSelectObject selPen(hdc, pen);
    Line(hdc, x, 0, x, cleanHeight);
    Line(hdc, 0, y, cleanWidth, y);
  }
  VoGdiObject<HFONT> font(MakeGraphFont(hdc, look.face, atoi(look.size), FW_MEDIUM));
  VoSelectObject selFont(hdc, font);
  int oldMode = SetBkMode(hdc, TRANSPARENT);
  COLORREF oldColour = SetTextColor(hdc, look.textCr);
  int th = TextHeight(hdc);
  Text(hdc, date, x + 2, 0, cleanWidth, th, kSingleLine);
  // The box's left edge is placed one text width in from the right edge, so the price ends exactly
  // at cleanWidth.
  Text(hdc, price, cleanWidth - TextWidth(hdc, price), y + 2, cleanWidth, y + 2 + th, kSingleLine | DT_RIGHT);
  SetTextColor(hdc, oldColour);
  SetBkMode(hdc, oldMode);
}
