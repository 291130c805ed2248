// The canvas' drawing passes. Every pass except the title finds the first visible bar and
// draws from x = 0 toward newer bars, one pitch per bar, and stops at the right edge; the
// weekly, monthly and yearly date axes go on only to the first boundary past it, whose label
// may still reach into view.
#include "base/VoCompat.h"
#include "graph/GraphPlotAreaPanel.h"
#include "base/VoScopeGuard.h"
#include "graph/GraphDrawElement.h"
#include "graph/GraphGdi.h"
#include "graph/GraphScale.h"
#include "graph/GraphSettei.h"
#include "workspace/Bunseki.h"
#include "workspace/ChartApliElement.h"
#include "workspace/CodeList.h"
#include "workspace/DateList.h"
#include "text/VoDate.h"
#include "workspace/KeisenList.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Text ORs its alignment flag into this, so every label is one line, vertically centred in its
// box, cut with an ellipsis when too long, and shows '&' as itself.
const DWORD kLabelFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;

// The current position moves to (x1, y1) before the stroke, so earlier GDI calls leave no trace in
// where the line starts; afterwards it stays at (x2, y2).
void Line(HDC hdc, int x1, int y1, int x2, int y2) {
  MoveToEx(hdc, x1, y1, nullptr);
  LineTo(hdc, x2, y2);
}

void Text(HDC hdc, const char* text, int l, int t, int r, int b, UINT align) {
  RECT rc = {l, t, r, b};
  // A length of -1 makes DrawTextA read the text up to its terminating zero.
  DrawTextA(hdc, text, -1, &rc, kLabelFormat | align);
}

// The window's client rectangle in r and the memory bitmap filled with the background; false
// when there is no bitmap or window, or the client is empty.
bool ClearCanvas(HDC memHDC, HWND hwnd, const GraphSettei* settei, RECT* r) {
  if (memHDC == nullptr || hwnd == nullptr) return false;
  GetClientRect(hwnd, r);
  // A zero-width or zero-height client, as a minimised window has, ends every pass before anything
  // is painted.
  if (r->right < 1 || r->bottom < 1) return false;
  VoGdiObject<HBRUSH> back(CreateSolidBrush(settei->backCr));
  FillRect(memHDC, r, back);
  return true;
}

// A bar without this price counts as 0.0, which puts that candle part at the row PriceToY gives
// for zero.
double PriceOr0(const KeisenPrice& p) { return p.has ? p.value : 0.0; }

}  // namespace

// Passes run in this order because each one paints over the ones before it. DrawCandles also sets
// settei->lastBar, which DrawGraphElements reads later in the same pass to find the newest visible
// bar.
void GraphPlotAreaPanel::Draw() {
  // cleanValid stays 0 until CopyToClean has run, so a RestoreClean in between copies nothing.
  // storedPointFlag is cleared here, which keeps DrawStoredPointSeries from drawing anything until
  // it is set again.
  drawPending = 0;
  cleanValid = 0;
  storedPointFlag = 0;
  RECT r;
  if (!ClearCanvas(memHDC, hWnd, settei, &r)) return;
  DrawVolume(memHDC, r.left, r.top, r.right, r.bottom);
  DrawPriceAxis(memHDC, r.left, r.top, r.right, r.bottom);
  DrawDateAxis(memHDC, r.left, r.top, r.right, r.bottom);
  DrawCandles(memHDC, r.left, r.top, r.right, r.bottom);
  DrawTitle(memHDC, r.left, r.top, r.right, r.bottom);
  DrawBunsekiGraph(memHDC, r.left, r.top, r.right, r.bottom);
  DrawGraphElements(memHDC, r.left, r.top, r.right, r.bottom);
  // The clean copy is taken before the start screen, so it holds only the chart.
  CopyToClean();
  cleanValid = 1;
  // Without a code the start screen covers the memory bitmap and nothing else; the clean copy
  // still holds the empty chart.
  if (!CodeLoaded()) DrawStartScreen(memHDC, r);
}

// This lighter pass skips the volume bars and the drawing objects, and unlike Draw it leaves
// drawPending and storedPointFlag as they are.
void GraphPlotAreaPanel::DrawQuick() {
  cleanValid = 0;
  RECT r;
  if (!ClearCanvas(memHDC, hWnd, settei, &r)) return;
  DrawPriceAxis(memHDC, r.left, r.top, r.right, r.bottom);
  DrawDateAxis(memHDC, r.left, r.top, r.right, r.bottom);
  DrawCandles(memHDC, r.left, r.top, r.right, r.bottom);
  DrawTitle(memHDC, r.left, r.top, r.right, r.bottom);
  DrawBunsekiGraph(memHDC, r.left, r.top, r.right, r.bottom);
  CopyToClean();
  cleanValid = 1;
}

void GraphPlotAreaPanel::DrawStartScreen(HDC hdc, const RECT& r) {
  {
    VoGdiObject<HBRUSH> back(CreateSolidBrush(apli != nullptr ? apli->GetWhiteCr() : RGB(255, 255, 255)));
    FillRect(hdc, &r, back);
  }
  if (apli == nullptr) return;
  if (apli->GetStartIcon() != nullptr) {
    // The 500 by 100 icon is centred on the canvas: at a width of 800 and a height of 600 its
    // corner lands at (150, 250).
    DrawIconEx(hdc, r.right / 2 - 250, r.bottom / 2 - 50, apli->GetStartIcon(), 500, 100, 0, nullptr, DI_NORMAL);
  }
  const char* text = apli->GetStartText();
  if (text[0] == '\0') return;
  VoGdiObject<HFONT> font(MakeGraphFont(hdc, GetFontable()->GetFontMenu(), 8, FW_MEDIUM));
  VoSelectObject selFont(hdc, font);
  SetBkMode(hdc, TRANSPARENT);
  SetTextColor(hdc, RGB(138, 138, 138));
  const UINT format = DT_WORDBREAK | DT_END_ELLIPSIS | DT_NOPREFIX;
  RECT measure = {10, 0, r.right - 10, 0};
  // DT_CALCRECT only measures. It wraps the text to the width between 10 and right - 10 and
  // returns the height in measure.bottom without drawing anything.
  DrawTextA(hdc, text, -1, &measure, format | DT_CALCRECT);
  int textHeight = measure.bottom - measure.top;
  // The last line 10 pixels above the bottom edge; a text taller than the canvas starts at 0.
  int top = r.bottom - 10 - textHeight;
  if (top < 0) top = 0;
  RECT place = {10, top, r.right - 10, r.bottom - 10};
  DrawTextA(hdc, text, -1, &place, format);
}

// Volumes are scaled so that the largest one reaches 150 pixels. With a maximum of 3,000,000 the
// unit is 20,000, and a volume of 1,500,000 gets a bar 75 pixels high.
void GraphPlotAreaPanel::DrawVolume(HDC hdc, int left, int, int right, int bottom) {
  if (!CodeLoaded() || settei->bars == nullptr) return;
  __int64 m = settei->bars->GetMaxVolume();
  if (m == 0) return;
  __int64 unit = m / 150;
  if (unit == 0) return;
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, settei->volumePenCr));
  VoGdiObject<HBRUSH> brush(CreateSolidBrush(settei->volumeBrushCr));
  VoGdiObject<HPEN> splitPen(CreatePen(PS_SOLID, 1, settei->splitPenCr));
  VoGdiObject<HBRUSH> splitBrush(CreateSolidBrush(settei->splitBrushCr));
  VoSelectObject selPen(hdc, pen);
  VoSelectObject selBrush(hdc, brush);
  const int pitch = settei->pitch;
  KeisenList* bars = settei->bars;
  int x = left;
  // GetPrev steps toward newer bars, and the list's head marks the end after the newest bar.
  for (KeisenElm* bar = FirstVisible(); bar != nullptr && bar != bars->GetHead(); bar = bar->GetPrev()) {
    int f = static_cast<int>(bar->GetVolume() / unit);
    Rectangle(hdc, x, bottom - f, x + pitch, bottom);
    if (bar->GetSplitRatio()[0] != '\0') {
      // The split marker is a downward triangle one pitch wide, 8 pixels tall, with its tip at the
      // bottom edge. The pen and brush are switched for it and then switched back for the next
      // volume bar.
      POINT marker[3] = {{x + pitch / 2, bottom - 1}, {x + pitch, bottom - 9}, {x, bottom - 9}};
      SelectObject(hdc, splitPen);
      SelectObject(hdc, splitBrush);
      Polygon(hdc, marker, 3);
      SelectObject(hdc, pen);
      SelectObject(hdc, brush);
    }
    x += pitch;
    // The test comes after the step, so the last bar drawn is the one whose slot starts at or
    // before right.
    if (x > right) break;
  }
}

// Every row from the bottom upward gets its own price, bottomPrice plus the rows climbed times
// yenPerPixel. ClassifyPriceRow then decides whether the row gets a labelled grid line, a 10-pixel
// tick, a 5-pixel tick or nothing.
void GraphPlotAreaPanel::DrawPriceAxis(HDC hdc, int, int, int right, int bottom) {
  VoGdiObject<HFONT> font(MakeGraphFont(hdc, GetFontable()->GetFontMenu(), settei->priceFontSize, FW_MEDIUM));
  VoGdiObject<HPEN> pen(MakeGraphStyledPen(settei->priceGridCr, settei->gridLineStyle, 1));
  // The font and pen exist before this check, so a pass that returns here still creates and
  // releases them. A NaN yenPerPixel also fails the test, because the comparison is negated.
  if (!CodeLoaded() || !(settei->yenPerPixel > 0.0) || settei->priceStep < 1.0) return;
  VoSelectObject selFont(hdc, font);
  VoSelectObject selPen(hdc, pen);
  SetBkMode(hdc, TRANSPARENT);
  SetTextColor(hdc, settei->priceTextCr);
  const double step = settei->priceStep;
  double running = settei->bottomPrice;
  // The bottom row uses bottomPrice unrounded; every row above it uses the rounded running sum.
  // With a bottom price of 1000 and 0.5 per pixel, the next rows read 1000.5 and then 1001.
  float e = static_cast<float>(settei->bottomPrice);
  char text[32];
  for (int n = bottom; n >= 1; --n) {
    if (n != bottom) {
      // The rows carry prices rounded to hundredths, so a grid price is met exactly. Rounded
      // in place, to the same text and value: the library's text and its reading back at
      // each of a chart's 600 rows were about a quarter of a full draw.
      running += settei->yenPerPixel;
      KeisenFormatHundredths(running, text, sizeof(text));
      e = static_cast<float>(KeisenParseHundredths(text));
    }
    switch (ClassifyPriceRow(e, step)) {
      case kPriceRowGrid:
        Line(hdc, 0, n, right, n);
        // Only the integer part is shown. The label sits just under the line and ends 10 pixels
        // short of the edge, clear of the ticks.
        snprintf(text, sizeof(text), "%d", static_cast<int>(e));
        Text(hdc, text, 0, n + 2, right - 10, n + 12, DT_RIGHT);
        break;
      case kPriceRowLongTick:
        Line(hdc, right - 10, n, right, n);
        break;
      case kPriceRowShortTick:
        Line(hdc, right - 5, n, right, n);
        break;
      default:
        break;
    }
  }
}

// The baseline is drawn even when no code is loaded. Labels use three 20-pixel bands counted up
// from the bottom: small, middle and upper.
void GraphPlotAreaPanel::DrawDateAxis(HDC hdc, int, int, int right, int bottom) {
  VoGdiObject<HFONT> large(MakeGraphFont(hdc, GetFontable()->GetFontMenu(), settei->dateFontSize, FW_MEDIUM));
  VoGdiObject<HFONT> small(MakeGraphFont(hdc, GetFontable()->GetFontMenu(), settei->smallDateFontSize, FW_MEDIUM));
  VoGdiObject<HPEN> pen(MakeGraphStyledPen(settei->dateLineCr, settei->dateLineStyle, 1));
  VoSelectObject selPen(hdc, pen);
  VoSelectObject selFont(hdc, small);
  SetBkMode(hdc, TRANSPARENT);
  SetTextColor(hdc, settei->dateTextCr);
  Line(hdc, 0, bottom, right, bottom);
  if (!CodeLoaded() || settei->bars == nullptr) return;
  KeisenElm* first = FirstVisible();
  if (first == nullptr) return;
  KeisenList* bars = settei->bars;
  const int pitch = settei->pitch;
  const int smallTop = bottom - 21, smallBottom = bottom - 1;
  const int middleTop = bottom - 41, middleBottom = bottom - 21;
  const int upperTop = bottom - 61, upperBottom = bottom - 41;
  char text[32];
  // 'd' or an empty code selects the daily axis, 'w' weekly and 'm' monthly; any other code falls
  // to the yearly branch.
  const char period = settei->periodCode[0];

  if (period == 'd' || period == '\0') {
    if (settei->dateList == nullptr) return;
    // weekInt is the date of the list element found for the first visible bar. A bar dated past it
    // gets a tick and its day number, and the week then moves on at most two elements for that
    // bar.
    DateElm* week = settei->dateList->SearchDate(first->GetDate());
    if (week == nullptr) return;
    int weekInt = ConvertCarenderToInt(week->GetDate(), '-');
    int year = first->GetYear(), month = first->GetMonth();
    int boundary = 0;
    int x = 0;
    for (KeisenElm* bar = first; bar != nullptr && bar != bars->GetHead(); bar = bar->GetPrev(), x += pitch) {
      // The daily loop stops at the edge before checking for a month change, so a month that ends
      // beyond the right edge gets no label.
      if (x > right) break;
      int dateInt = bar->GetDateInt();
      if (dateInt > weekInt) {
        Line(hdc, x, bottom, x, bottom - 10);
        snprintf(text, sizeof(text), "%02d", bar->GetDay());
        SelectObject(hdc, small);
        Text(hdc, text, x + 1, smallTop, x + 31, smallBottom, DT_LEFT);
        week = week->GetNext();
        if (week == nullptr) break;
        weekInt = ConvertCarenderToInt(week->GetDate(), '-');
        if (dateInt > weekInt) {
          week = week->GetNext();
          if (week == nullptr) break;
          weekInt = ConvertCarenderToInt(week->GetDate(), '-');
        }
      }
      // At a month change the month that just ended is labelled, centred between the previous
      // boundary and x. Its year is added above when that month is 1.
      if (bar->GetYear() != year || bar->GetMonth() != month) {
        Line(hdc, x, bottom, x, 0);
        SelectObject(hdc, large);
        snprintf(text, sizeof(text), "%02d", month);
        Text(hdc, text, boundary + 1, middleTop, x, middleBottom, DT_CENTER);
        if (month == 1) {
          snprintf(text, sizeof(text), "%04d", year);
          Text(hdc, text, boundary + 1, upperTop, x, upperBottom, DT_CENTER);
        }
        boundary = x;
        year = bar->GetYear();
        month = bar->GetMonth();
      }
    }
    return;
  }

  // year and month always hold the previous bar's values, so each comparison finds a change at the
  // first bar of a new period.
  int year = first->GetYear(), month = first->GetMonth();
  int boundary = 0;
  int x = 0;
  for (KeisenElm* bar = first; bar != nullptr && bar != bars->GetHead(); bar = bar->GetPrev(), x += pitch) {
    bool yearChanged = bar->GetYear() != year;
    // A year change also counts as a month change, so the first bar of a new year always gets its
    // month tick.
    bool monthChanged = yearChanged || bar->GetMonth() != month;
    if (period == 'w') {
      if (yearChanged) {
        Line(hdc, x, bottom, x, 0);
        SelectObject(hdc, large);
        snprintf(text, sizeof(text), "%04d", year);
        // Unlike the daily axis, the weekly one labels the year that ended, between the last
        // boundary and x.
        Text(hdc, text, boundary + 1, middleTop, x, middleBottom, DT_CENTER);
        boundary = x;
        // The label of the year that ended here was the last that could reach into view.
        if (x > right) break;
      }
      if (monthChanged && x <= right) {
        Line(hdc, x, bottom, x, bottom - 10);
        SelectObject(hdc, small);
        snprintf(text, sizeof(text), "%02d", bar->GetMonth());
        Text(hdc, text, x + 1, smallTop, x + 31, smallBottom, DT_LEFT);
      }
    } else if (period == 'm') {
      if (x > right) break;
      if (yearChanged) {
        // On the monthly axis every year change gets a short tick and a label as wide as 12 bars;
        // years divisible by 5 also get a full-height line.
        if (bar->GetYear() % 5 == 0) Line(hdc, x, bottom, x, 0);
        Line(hdc, x, bottom, x, bottom - 10);
        snprintf(text, sizeof(text), "%04d", bar->GetYear());
        Text(hdc, text, x + 1, smallTop, x + 12 * pitch + 1, smallBottom, DT_CENTER);
      }
    } else {
      if (x > right) break;
      // On the yearly axis only bars whose year is divisible by 10 get a line and a label, 10 bars
      // wide.
      if (bar->GetYear() % 10 == 0) {
        Line(hdc, x, bottom, x, 0);
        snprintf(text, sizeof(text), "%04d", bar->GetYear());
        Text(hdc, text, x + 1, smallTop, x + 10 * pitch + 1, smallBottom, DT_CENTER);
      }
    }
    year = bar->GetYear();
    month = bar->GetMonth();
  }
}

void GraphPlotAreaPanel::DrawCandles(HDC hdc, int left, int, int right, int bottom) {
  if (!CodeLoaded() || settei->bars == nullptr || !(settei->yenPerPixel > 0.0)) return;
  VoGdiObject<HPEN> upPen(CreatePen(PS_SOLID, 1, settei->upPenCr));
  VoGdiObject<HBRUSH> upBrush(CreateSolidBrush(settei->upBrushCr));
  VoGdiObject<HPEN> downPen(CreatePen(PS_SOLID, 1, settei->downPenCr));
  VoGdiObject<HBRUSH> downBrush(CreateSolidBrush(settei->downBrushCr));
  VoSelectObject selPen(hdc, upPen);
  VoSelectObject selBrush(hdc, upBrush);
  KeisenList* bars = settei->bars;
  const int pitch = settei->pitch;
  int x = left;
  // number is the bar's position counted from 1; firstBar values below 1 are treated as 1.
  int number = settei->firstBar < 1 ? 1 : settei->firstBar;
  // The rising pair is selected; each GDI call costs about a microsecond under Wine, so the
  // pair is switched only when the direction changes.
  bool risingSelected = true;
  for (KeisenElm* bar = FirstVisible(); bar != nullptr && bar != bars->GetHead(); bar = bar->GetPrev(), ++number) {
    if (!bar->GetEmptyDay()) {
      double o = PriceOr0(bar->Open()), c = PriceOr0(bar->Close());
      // An open equal to the close is drawn with the rising pen and brush.
      bool rising = o <= c;
      if (rising != risingSelected) {
        SelectObject(hdc, rising ? upPen : downPen);
        SelectObject(hdc, rising ? upBrush : downBrush);
        risingSelected = rising;
      }
      int mid = x + pitch / 2;
      Line(hdc, mid, PriceToY(settei, PriceOr0(bar->High()), bottom), mid,
           PriceToY(settei, PriceOr0(bar->Low()), bottom));
      int top = PriceToY(settei, o, bottom);
      int low = PriceToY(settei, c, bottom);
      // When open and close fall on the same row, the body is a horizontal line one pitch wide.
      if (top == low) {
        Line(hdc, x, top, x + pitch, top);
      } else {
        Rectangle(hdc, x, top, x + pitch, low);
      }
    }
    x += pitch;
    if (x > right) break;
    // lastBar ends as the number of the bar that crossed the edge, or as one past the newest bar
    // when the bars run out first. If the loop never runs, it keeps its old value.
    settei->lastBar = number + 1;
  }
}

void GraphPlotAreaPanel::DrawTitle(HDC hdc, int left, int top, int right, int) {
  if (!CodeLoaded()) return;
  CodeElm* code = apli->GetCurrentCode();
  SetBkMode(hdc, TRANSPARENT);
  SetTextColor(hdc, settei->titleTextCr);
  SIZE size = {0, 0};
  int h;
  {
    VoGdiObject<HFONT> font(MakeGraphFont(hdc, GetFontable()->GetFontMenu(), settei->titleFontSize, FW_BOLD));
    VoSelectObject selFont(hdc, font);
    const char* name = code->GetName();
    // An empty name is measured as one space, so h is still the height of a line of text.
    GetTextExtentPoint32A(hdc, name[0] ? name : " ", name[0] ? lstrlenA(name) : 1, &size);
    h = size.cy;
    Text(hdc, name, left + 10, top + 10, right, h, DT_LEFT);
  }
  static const char* const kCaptions[4] = {" 日足", " 週足", " 月足", " 年足"};
  // Any period code other than 'w', 'm' or 'y' gets the first caption.
  const char* caption = kCaptions[0];
  if (settei->periodCode[0] == 'w') caption = kCaptions[1];
  if (settei->periodCode[0] == 'm') caption = kCaptions[2];
  if (settei->periodCode[0] == 'y') caption = kCaptions[3];
  char sub[512];
  // snprintf cuts the subtitle at 511 characters if the code's texts are longer.
  snprintf(sub, sizeof(sub), "%s %s %s%s", code->GetCode(), code->GetMarket(), code->GetSector(), caption);
  VoGdiObject<HFONT> font(MakeGraphFont(hdc, GetFontable()->GetFontMenu(), settei->subtitleFontSize, FW_MEDIUM));
  VoSelectObject selFont(hdc, font);
  GetTextExtentPoint32A(hdc, sub, lstrlenA(sub), &size);
  Text(hdc, sub, left + 10, h, right, h + size.cy, DT_LEFT);
  // titleBottom is the bottom of the subtitle line, taken from both measured heights.
  titleBottom = h + size.cy;
}

void GraphPlotAreaPanel::DrawGraphElements(HDC hdc, int left, int top, int right, int bottom) {
  // The visible lists are rebuilt on every pass, so they only ever hold objects that passed this
  // pass's date filter.
  visibleObjects->DeleteAll();
  visibleMemos->DeleteAll();
  visibleTexts->DeleteAll();
  firstVisible = nullptr;
  lastVisible = nullptr;
  if (settei->bars == nullptr) return;
  KeisenList* bars = settei->bars;
  firstVisible = FirstVisible();
  // The bar numbered last bar, or the newest when the bars ended before the right edge.
  KeisenElm* e = firstVisible;
  // The walk takes lastBar - firstBar steps. With firstBar 5 and lastBar 9 it steps four times
  // from bar 5 and stops on bar 9.
  for (int n = settei->firstBar; e != nullptr && e != bars->GetHead() && n < settei->lastBar; ++n) e = e->GetPrev();
  lastVisible = e != nullptr && e != bars->GetHead() ? e : bars->GetFirst();
  if (firstVisible == nullptr || lastVisible == nullptr) return;
  // Objects are filtered by their dates before any of them walks the bars to draw itself.
  const int l = firstVisible->GetDateInt();
  const int m = lastVisible->GetDateInt();
  for (GraphDrawElement* o = drawList->First(); o != nullptr; o = GraphDrawList::Next(o)) {
    if (!o->visible) continue;
    const int d = o->dateNo;
    const int t = o->endDateNo;
    // An object is kept if its start or its end falls within the visible dates, or if it covers
    // them all. With visible dates 100 to 200, an object from 50 to 250 passes only through the
    // third test.
    if (!((l <= d && d <= m) || (l <= t && t <= m) || (d <= l && t >= m))) continue;
    visibleObjects->Add(o);
    // Memos and texts also go into their own lists, so the memo and text tools hit-test only their
    // own kinds.
    if (dynamic_cast<MemoElm*>(o) != nullptr) {
      visibleMemos->Add(o);
    } else if (dynamic_cast<TextElm*>(o) != nullptr) {
      visibleTexts->Add(o);
    }
    o->Draw(hdc, left, top, right, bottom, settei, settei->pitch, settei->firstBar, settei->yenPerPixel,
            settei->bottomPrice, settei->vScale, 0, firstVisible);
  }
}

namespace {

// The series element of bar number n counted from the oldest element as 1, or null; walked
// from the nearer end, as the bars are.
BunsekiGraphElement* SeriesElementAt(BunsekiGraphList* series, int n) {
  // The oldest element is the list's last and newer ones come through GetPrevElement. With 10
  // elements, n = 3 starts at the last and steps back twice, while n = 8 starts at the first
  // (number 10) and steps forward twice.
  int count = series->GetCount();
  if (n < 1) n = 1;
  if (n > count) return nullptr;
  VoListXElement* e;
  if (n <= count / 2) {
    e = series->GetLast();
    for (int i = 1; i < n; ++i) e = e->GetPrevElement();
  } else {
    e = series->GetFirst();
    for (int i = count; i > n; --i) e = e->GetNextElement();
  }
  return static_cast<BunsekiGraphElement*>(e);
}

BunsekiGraphElement* Newer(BunsekiGraphList* series, BunsekiGraphElement* e) {
  VoListXElement* p = e->GetPrevElement();
  // Returns null both at the end of the list and at its head, so callers stop after the newest
  // element.
  return p == nullptr || p == series->GetHead() ? nullptr : static_cast<BunsekiGraphElement*>(p);
}

}  // namespace

// Each series is drawn as one polyline with its own pen, starting at the element for firstBar.
// Points sit in the middle of their slots.
void GraphPlotAreaPanel::DrawBunsekiGraph(HDC hdc, int, int, int right, int bottom) {
  if (!CodeLoaded() || settei->series == nullptr || !(settei->yenPerPixel > 0.0)) return;
  const int pitch = settei->pitch;
  for (VoListXElement* s = settei->series->GetFirstElement(); s != nullptr; s = s->GetNextElement()) {
    BunsekiGraphList* series = static_cast<BunsekiGraphList*>(s);
    VoSelectObject selPen(hdc, series->GetPen());
    bool started = false;
    int k = 0;
    for (BunsekiGraphElement* e = SeriesElementAt(series, settei->firstBar); e != nullptr; e = Newer(series, e)) {
      // An element without a bar is skipped without advancing k, so the next element takes its
      // slot.
      if (e->GetKeisenElm() == nullptr) continue;
      int x = k * pitch + pitch / 2;
      double value = KeisenParseHundredths(e->GetValueText());
      // A value of 0 or less leaves no point: the line bridges to the next positive one.
      if (value > 0) {
        int y = PriceToY(settei, value, bottom);
        if (started) {
          LineTo(hdc, x, y);
        } else {
          MoveToEx(hdc, x, y, nullptr);
          started = true;
        }
      }
      // The element whose slot starts past the right edge is still joined before the loop stops,
      // so the line runs on beyond the edge.
      if (k * pitch > right) break;
      ++k;
    }
  }
}

// This version joins the x and y values stored on each element instead of converting the values
// again. It runs only while storedPointFlag is set, and Draw clears that flag.
void GraphPlotAreaPanel::DrawStoredPointSeries(HDC hdc, int, int, int right, int bottom) {
  if (!CodeLoaded() || settei->series == nullptr || !(settei->yenPerPixel > 0.0)) return;
  const int pitch = settei->pitch;
  for (VoListXElement* s = settei->series->GetFirstElement(); s != nullptr; s = s->GetNextElement()) {
    BunsekiGraphList* series = static_cast<BunsekiGraphList*>(s);
    VoSelectObject selPen(hdc, series->GetPen());
    BunsekiGraphElement* e = SeriesElementAt(series, settei->firstBar);
    if (e == nullptr) continue;
    // The line starts at the first element's value in the middle of slot 0.
    MoveToEx(hdc, pitch / 2, PriceToY(settei, KeisenParseHundredths(e->GetValueText()), bottom), nullptr);
    for (int k = 0; e != nullptr && storedPointFlag; e = Newer(series, e), ++k) {
      if (e->GetKeisenElm() == nullptr) continue;
      LineTo(hdc, e->GetX(), static_cast<int>(e->GetY()));
      if (k * pitch > right) break;
    }
  }
}

void GraphPlotAreaPanel::DrawStoredPointSeriesStyled(HDC hdc, int, int, int right, int bottom) {
  if (!CodeLoaded() || settei->series == nullptr || !(settei->yenPerPixel > 0.0)) return;
  const int pitch = settei->pitch;
  for (VoListXElement* s = settei->series->GetFirstElement(); s != nullptr; s = s->GetNextElement()) {
    BunsekiGraphList* series = static_cast<BunsekiGraphList*>(s);
    // Here style 1 is the dashed pattern and 2 the dotted one.
    int style = series->GetLineStyle() == 1 ? 3 : series->GetLineStyle() == 2 ? 2 : 0;
    VoGdiObject<HPEN> pen(
        MakeGraphStyledPen(series->GetColour(), style, series->GetWidth() > 0 ? series->GetWidth() : 1));
    // The pen belongs to this iteration and is released before the next series creates its own.
    VoSelectObject selPen(hdc, pen);
    BunsekiGraphElement* e = SeriesElementAt(series, settei->firstBar);
    if (e == nullptr) continue;
    MoveToEx(hdc, pitch / 2, PriceToY(settei, KeisenParseHundredths(e->GetValueText()), bottom), nullptr);
    for (int k = 0; e != nullptr; e = Newer(series, e), ++k) {
      if (e->GetKeisenElm() == nullptr) continue;
      LineTo(hdc, e->GetX(), static_cast<int>(e->GetY()));
      if (k * pitch > right) break;
    }
  }
}
