// How each kind of drawing object draws itself on the canvas. Every Draw writes the object's
// box (left, top, width, height), which the hit tests and the selection frame use afterwards.
// x of a date is the left edge of its bar slot; y of a price follows the canvas' scale.
#include "base/VoCompat.h"
#include "graph/GraphDrawElement.h"
#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "graph/GraphGdi.h"
#include "graph/GraphSettei.h"
#include "workspace/KeisenList.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Everything a Draw needs of the chart, gathered once.
struct Frame {
  int left;
  int top;
  int right;
  int bottom;
  GraphSettei* settei;
  int pitch;
  int firstBar;
  double ypp;
  int bottomPrice;
  int vScale;
  int scaleMode;

  int XOf(const char* date) const { return left + (settei->bars->GetDateNo(date) - firstBar) * pitch; }
  double YOf(double price) const { return bottom - (price - bottomPrice) / ypp; }
};

// Wide enough that only the text's own line breaks end a line while its extent is measured.
const int kMeasureWidth = 32767;

double PriceOr0(KeisenPrice& p) { return p.has ? p.value : 0.0; }

// The bar of the date, walked from the first visible bar toward newer bars only.
KeisenElm* FindNewer(KeisenList* bars, KeisenElm* from, int dateNo) {
  for (KeisenElm* e = from; e != nullptr && e != bars->GetHead(); e = e->GetPrev()) {
    if (e->GetDateInt() == dateNo) return e;
  }
  return nullptr;
}

// Toward newer bars when the date is later than the first visible bar's, else toward older.
KeisenElm* FindEitherWay(KeisenList* bars, KeisenElm* from, int dateNo) {
  if (from == nullptr) return nullptr;
  if (dateNo > from->GetDateInt()) return FindNewer(bars, from, dateNo);
  for (KeisenElm* e = from; e != nullptr; e = e->GetNext()) {
    if (e->GetDateInt() == dateNo) return e;
  }
  return nullptr;
}

// The scaled offset added to an int y and truncated: by the vertical scale against the one at
// creation (mode 0), or by yen per pixel against the one at creation (mode 1).
int ScaledY(const Frame& f, double y, int offset, int initVScale, double initYpp) {
  double scaled = offset;
  if (f.scaleMode == 1) {
    if (initYpp > 0 && f.ypp > 0) scaled = offset / (f.ypp / initYpp);
  } else if (initVScale != 0) {
    scaled = offset * (static_cast<double>(f.vScale) / initVScale);
  }
  return static_cast<int>(static_cast<int>(y) + scaled);
}

bool Usable(GraphSettei* settei, double ypp, int pitch) {
  return settei != nullptr && settei->bars != nullptr && ypp > 0 && pitch > 0;
}

void Line(HDC hdc, int x1, int y1, int x2, int y2) {
  MoveToEx(hdc, x1, y1, nullptr);
  LineTo(hdc, x2, y2);
}

// The object's font selected into the device context, transparent, in its text colour; the
// context is restored when it goes out of scope.
class TextLook {
 public:
  TextLook(HDC hdc, GraphDrawElement* e)
      : hdc(hdc), saved(SaveDC(hdc)), font(MakeGraphFont(hdc, e->face, e->fontSize, e->fontWeight)) {
    SelectObject(hdc, font);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, e->textCr);
  }
  ~TextLook() {
    RestoreDC(hdc, saved);
    if (font != nullptr) DeleteObject(font);
  }
  TextLook(const TextLook&) = delete;
  TextLook& operator=(const TextLook&) = delete;

 private:
  HDC hdc;
  int saved;
  HFONT font;
};

class PenLook {
 public:
  PenLook(HDC hdc, GraphDrawElement* e)
      : hdc(hdc), saved(SaveDC(hdc)), pen(MakeGraphStyledPen(e->penCr, e->penStyle, e->penWidth)) {
    SelectObject(hdc, pen);
  }
  ~PenLook() {
    RestoreDC(hdc, saved);
    if (pen != nullptr) DeleteObject(pen);
  }
  PenLook(const PenLook&) = delete;
  PenLook& operator=(const PenLook&) = delete;

 private:
  HDC hdc;
  int saved;
  HPEN pen;
};

int TextHeight(HDC hdc) {
  TEXTMETRICA tm;
  GetTextMetricsA(hdc, &tm);
  return tm.tmHeight;
}

}  // namespace

void GraphDrawElement::DrawSelectionFrame(HDC hdc, GraphSettei* settei) {
  if (!selected || settei == nullptr) return;
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, settei->selectFrameCr));
  VoSelectObject selPen(hdc, pen);
  VoSelectObject selBrush(hdc, GetStockObject(NULL_BRUSH));
  Rectangle(hdc, left, top, left + width + 1, top + height + 1);
}

void TextElm::Draw(HDC hdc, int l, int t, int r, int b, GraphSettei* settei, int pitch, int firstBar, double ypp,
                   int bottomPrice, int vScale, int scaleMode, KeisenElm* firstVisible) {
  if (!Usable(settei, ypp, pitch)) return;
  Frame f = {l, t, r, b, settei, pitch, firstBar, ypp, bottomPrice, vScale, scaleMode};
  KeisenElm* bar = FindNewer(settei->bars, firstVisible, dateNo);
  if (bar == nullptr) return;
  double anchor = highAnchor ? PriceOr0(bar->High()) : PriceOr0(bar->Low());
  int x = f.XOf(date) + xOffset;
  top = static_cast<int>(f.YOf(anchor)) + yOffset;
  left = x;
  {
    TextLook look(hdc, this);
    const UINT format = DT_EDITCONTROL | DT_WORDBREAK | DT_NOPREFIX;
    RECT measure = {0, 0, kMeasureWidth, 0};
    DrawTextA(hdc, text, -1, &measure, format | DT_CALCRECT);
    width = measure.right - measure.left;
    height = measure.bottom - measure.top;
    RECT box = {x, top, x + width, top + height};
    DrawTextA(hdc, text, -1, &box, format);
  }
  DrawSelectionFrame(hdc, settei);
}

void MemoElm::Draw(HDC hdc, int l, int t, int r, int b, GraphSettei* settei, int pitch, int firstBar, double ypp,
                   int bottomPrice, int vScale, int scaleMode, KeisenElm* firstVisible) {
  if (!Usable(settei, ypp, pitch)) return;
  Frame f = {l, t, r, b, settei, pitch, firstBar, ypp, bottomPrice, vScale, scaleMode};
  KeisenElm* bar = FindNewer(settei->bars, firstVisible, dateNo);
  if (bar == nullptr) return;
  double anchor = highAnchor ? PriceOr0(bar->High()) : PriceOr0(bar->Low());
  int x = f.XOf(date) + xOffset;
  int y = static_cast<int>(f.YOf(anchor)) + yOffset;
  left = x;
  top = y;
  width = 16;
  height = 16;
  {
    PenLook look(hdc, this);
    // The folded corner, then the sheet's outline.
    MoveToEx(hdc, x + 11, y + 1, nullptr);
    LineTo(hdc, x + 11, y + 5);
    LineTo(hdc, x + 15, y + 5);
    MoveToEx(hdc, x + 15, y + 15, nullptr);
    LineTo(hdc, x + 1, y + 15);
    LineTo(hdc, x + 1, y + 1);
    LineTo(hdc, x + 12, y + 1);
    LineTo(hdc, x + 15, y + 4);
    LineTo(hdc, x + 15, y + 16);
  }
  DrawSelectionFrame(hdc, settei);
}

void TakayasuElm::Draw(HDC hdc, int l, int t, int r, int b, GraphSettei* settei, int pitch, int firstBar, double ypp,
                       int bottomPrice, int vScale, int scaleMode, KeisenElm* firstVisible) {
  if (!Usable(settei, ypp, pitch)) return;
  Frame f = {l, t, r, b, settei, pitch, firstBar, ypp, bottomPrice, vScale, scaleMode};
  KeisenElm* bar = FindNewer(settei->bars, firstVisible, dateNo);
  if (bar == nullptr) return;
  double v = highAnchor ? PriceOr0(bar->High()) : PriceOr0(bar->Low());
  const char* priceText = highAnchor ? bar->GetHighText() : bar->GetLowText();
  char label[400];
  snprintf(label, sizeof(label), "%s\r\n%s", priceText, date);
  {
    TextLook look(hdc, this);
    const UINT format = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX;
    RECT measure = {0, 0, kMeasureWidth, 0};
    DrawTextA(hdc, label, -1, &measure, format | DT_CALCRECT);
    width = measure.right - measure.left;
    height = measure.bottom - measure.top;
    left = f.XOf(date) - width / 2;
    int y = static_cast<int>(f.YOf(v));
    top = highAnchor ? y - height - 2 : y + 2;
    RECT box = {left, top, left + width, top + height};
    DrawTextA(hdc, label, -1, &box, format);
  }
  DrawSelectionFrame(hdc, settei);
}

void LineElm::Draw(HDC hdc, int l, int t, int r, int b, GraphSettei* settei, int pitch, int firstBar, double ypp,
                   int bottomPrice, int vScale, int scaleMode, KeisenElm* firstVisible) {
  if (!Usable(settei, ypp, pitch)) return;
  Frame f = {l, t, r, b, settei, pitch, firstBar, ypp, bottomPrice, vScale, scaleMode};
  KeisenElm* bar = FindEitherWay(settei->bars, firstVisible, dateNo);
  KeisenElm* endBar = FindEitherWay(settei->bars, firstVisible, endDateNo);
  if (bar == nullptr || endBar == nullptr) return;
  startX = f.XOf(date) + xOffset;
  startY = ScaledY(f, f.YOf(PriceOr0(bar->Low())), yOffset, initVScale, initYenPerPixel);
  endX = f.XOf(endDate) + xOffset;
  endX += startX < endX ? -3 : 10;
  endY = ScaledY(f, f.YOf(PriceOr0(endBar->Low())), endYOffset, initVScale, initYenPerPixel);
  left = startX < endX ? startX : endX;
  top = startY < endY ? startY : endY;
  width = abs(endX - startX);
  height = abs(endY - startY);
  {
    PenLook look(hdc, this);
    Line(hdc, startX, startY, endX, endY);
  }
  DrawSelectionFrame(hdc, settei);
}

void RangeTimeElm::Draw(HDC hdc, int l, int t, int r, int b, GraphSettei* settei, int pitch, int firstBar, double ypp,
                        int bottomPrice, int vScale, int scaleMode, KeisenElm* firstVisible) {
  if (!Usable(settei, ypp, pitch)) return;
  Frame f = {l, t, r, b, settei, pitch, firstBar, ypp, bottomPrice, vScale, scaleMode};
  KeisenElm* bar = FindEitherWay(settei->bars, firstVisible, dateNo);
  if (bar == nullptr) return;
  startBar = bar;
  int n = atoi(dayCount);
  // The n-th bar counting the date bar as 1 ends the span; past the newest bar the end date
  // stays as it was and the span ends at the newest bar: a stored count of any size (a file's
  // own) must not carry the span's x past what an int holds.
  KeisenElm* e = bar;
  int span = 1;
  while (span < n && e->GetPrev() != nullptr && e->GetPrev() != settei->bars->GetHead()) {
    e = e->GetPrev();
    ++span;
  }
  if (n >= 1 && span == n) SetEndDate(e->GetDate());
  int xl = f.XOf(date) + xOffset;
  int spanLeft = xl + pitch / 2;
  int spanRight = xl + pitch * (span - 1) + pitch / 2;
  double anchor = highAnchor ? PriceOr0(bar->High()) : PriceOr0(bar->Low());
  TextLook look(hdc, this);
  top = ScaledY(f, f.YOf(anchor), yOffset, initVScale, initYenPerPixel);
  height = TextHeight(hdc);
  left = spanLeft;
  width = spanRight - spanLeft;
  int boxBottom = top + height;
  {
    PenLook pen(hdc, this);
    Line(hdc, spanLeft, boxBottom - 4, spanRight, boxBottom - 4);
    Line(hdc, spanLeft, boxBottom - 6, spanLeft, boxBottom - 1);
    Line(hdc, spanRight, boxBottom - 6, spanRight, boxBottom - 1);
  }
  int c = (spanLeft + spanRight) / 2;
  RECT box;
  UINT format = DT_SINGLELINE | DT_NOPREFIX;
  if (c > f.right - 30) {
    box = {spanLeft, top, f.right - 20, boxBottom};
    format |= DT_RIGHT;
  } else if (c < f.left) {
    box = {f.left + 20, top, spanRight, boxBottom};
    format |= DT_LEFT;
  } else {
    box = {spanLeft, top, spanRight, boxBottom};
    format |= DT_CENTER;
  }
  DrawTextA(hdc, dayCount, -1, &box, format);
  DrawSelectionFrame(hdc, settei);
}

namespace {

double PriceOfKind(KeisenElm* bar, int kind) {
  if (bar == nullptr) return 0.0;
  switch (kind) {
    case 0:
      return PriceOr0(bar->Open());
    case 1:
      return PriceOr0(bar->Close());
    case 2:
      return PriceOr0(bar->Low());
    default:
      return PriceOr0(bar->High());
  }
}

}  // namespace

void RangeNedanElm::Draw(HDC hdc, int l, int t, int r, int b, GraphSettei* settei, int pitch, int firstBar, double ypp,
                         int bottomPrice, int vScale, int scaleMode, KeisenElm* firstVisible) {
  if (!Usable(settei, ypp, pitch)) return;
  Frame f = {l, t, r, b, settei, pitch, firstBar, ypp, bottomPrice, vScale, scaleMode};
  KeisenElm* bar = FindNewer(settei->bars, firstVisible, dateNo);
  if (bar == nullptr) return;
  int xs = f.XOf(date) + xOffset;
  int xe = f.XOf(owariDate) + xOffset;
  // A label position outside 1 to 3 (an old or damaged row) is drawn at the start bar.
  int labelX = labelPos == 1 ? xe - 8 : labelPos == 2 ? (xs + xe) / 2 : xs - 8;
  double ps = PriceOfKind(settei->bars->FindDate(startDate), startPriceKind);
  double pe = PriceOfKind(settei->bars->FindDate(owariDate), endPriceKind);
  int upper = ScaledY(f, f.YOf(ps > pe ? ps : pe), yOffset, initVScale, initYenPerPixel);
  int lower = ScaledY(f, f.YOf(ps < pe ? ps : pe), yOffset, initVScale, initYenPerPixel);
  snprintf(nehaba, sizeof(nehaba), "%.2f", std::fabs(ps - pe));
  left = labelX;
  top = upper;
  width = 5;
  height = lower - upper;
  {
    PenLook pen(hdc, this);
    Line(hdc, labelX + 1, upper, labelX + 1, lower);
    Line(hdc, labelX - 1, upper, labelX + 4, upper);
    Line(hdc, labelX - 1, lower, labelX + 4, lower);
  }
  {
    TextLook look(hdc, this);
    RECT box = {f.left, upper, labelX, lower};
    DrawTextA(hdc, nehaba, -1, &box, DT_RIGHT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  }
  DrawSelectionFrame(hdc, settei);
}
