// The drawing steps of the graph-paper chart pages. Pens, brushes and fonts live for one step.
#include "base/VoCompat.h"
#include "shell/print/ChartPrintDraw.h"

#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "graph/GraphDrawElement.h"
#include "graph/GraphGdi.h"
#include "graph/GraphSettei.h"
#include "workspace/Bunseki.h"
#include "workspace/CodeList.h"
#include "workspace/DateList.h"
#include "workspace/KeisenList.h"
#include "workspace/SikiKeisan.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// The price scale puts one label every 50 squares up from the bottom line; with a 3-pixel cell
// that is one label every 150 pixels.
const int kLabelSquares = 50;
// The box each price label and long-tick label is drawn into, 100 wide and 20 high; longer texts
// are cut with an ellipsis.
const int kLabelWidth = 100;
const int kLabelHeight = 20;
// Date-scale rows above the bottom line: A holds short labels, B long ones, C the year.
const int kRowA = 15;
const int kRowB = 30;
const int kRowC = 45;
// Tick lengths in pixels, drawn upward from the grid's bottom line.
const int kShortTick = 10;
const int kLongTick = 20;
// The title's offset right of and below the grid's top-left corner.
const int kTitleInset = 20;
// On the print tab both title lines are clipped at this absolute x, whatever the grid's width.
const int kTabTitleRight = 500;
const UINT kLabelFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;

// The four grid colours run from lightest (every square) to darkest (every 50th); the darkest also
// draws the frame when the 50th lines are off. Then come the text colour and the tick colour.
const ChartPrintScheme kBlue = {{RGB(239, 247, 255), RGB(229, 242, 255), RGB(224, 239, 255), RGB(204, 229, 255)},
                                RGB(137, 196, 255),
                                RGB(127, 191, 255)};
const ChartPrintScheme kGrey = {{RGB(239, 239, 239), RGB(229, 229, 229), RGB(224, 224, 224), RGB(204, 204, 204)},
                                RGB(128, 128, 128),
                                RGB(127, 127, 127)};

// Leaves the pen's current position at the line's end.
void Line(HDC hdc, int x1, int y1, int x2, int y2) {
  MoveToEx(hdc, x1, y1, nullptr);
  LineTo(hdc, x2, y2);
}

// A missing price counts as 0, and Candles skips any bar whose open is 0.
double PriceOr0(KeisenPrice& p) { return p.has ? p.value : 0.0; }

// DT_NOPREFIX is always added, so an '&' in a name prints as itself.
void Text(HDC hdc, const char* text, int l, int t, int r, int b, UINT format) {
  RECT box = {l, t, r, b};
  DrawTextA(hdc, text, -1, &box, format | DT_NOPREFIX);
}

// The series value of the bar at position n counted from the oldest as 1, or null.
BunsekiGraphElement* SeriesAt(BunsekiGraphList* series, int n) {
  if (n < 1 || n > series->GetCount()) return nullptr;
  // Starts at the oldest value and walks toward newer ones, so n = 1 gives the oldest.
  VoListXElement* e = series->GetLast();
  for (int i = 1; e && i < n; ++i) e = e->GetPrevElement();
  // Reaching the head means the series has fewer than n values.
  if (!e || e == series->GetHead()) return nullptr;
  return static_cast<BunsekiGraphElement*>(e);
}

// The value one bar newer than e, or null past the newest.
BunsekiGraphElement* NewerValue(BunsekiGraphList* series, BunsekiGraphElement* e) {
  VoListXElement* p = e->GetPrevElement();
  return p == nullptr || p == series->GetHead() ? nullptr : static_cast<BunsekiGraphElement*>(p);
}

// A stored value text wins, and a text that atof cannot read gives 0, which the lines skip; an
// empty text is computed from the series' formula on the value's bar.
double SeriesValue(BunsekiGraphList* series, BunsekiGraphElement* e) {
  const char* text = e->GetValueText();
  if (text[0]) return atof(text);
  return SikiKeisan(series->GetFormula(), e->GetKeisenElm());
}
}  // namespace

ChartPrintState ChartPrintInitialState(int cellsPerBar) {
  ChartPrintState s;
  s.grid = ChartPrintDefaultGrid();
  s.priceStep = 1000;
  s.lowest = 0;
  s.highestLabel = 0;
  // With empty dates FirstBar finds nothing, so every bar-drawing step draws nothing until the
  // panel sets a start date.
  s.startDate[0] = '\0';
  s.endDate[0] = '\0';
  s.cellsPerBar = cellsPerBar;
  return s;
}

// An exact match only; a null name also gives blue.
ChartPrintScheme ChartPrintSchemeOf(const char* name) { return name && strcmp(name, "グレー") == 0 ? kGrey : kBlue; }

// The target, scheme and lines are copied; state, chart, code and face are borrowed and must
// outlive the painter.
ChartPrintPainter::ChartPrintPainter(ChartPrintKind k, const ChartPrintTarget& t, ChartPrintState* s, GraphSettei* c,
                                     CodeElm* cd, const char* f, int bk, ChartPrintScheme sc, ChartPrintLines l)
    : kind(k), target(t), state(s), chart(c), code(cd), face(f), titleBkMode(bk), scheme(sc), lines(l) {}

// A negative height asks GDI for the character height: points × the font DC's vertical dpi /
// denominator, so 9 points at 600 dpi over 72 gives -75. An empty face lets GDI choose.
HFONT ChartPrintPainter::MakeFont(int points, int weight) {
  int height = -MulDiv(points, GetDeviceCaps(target.fontDc, LOGPIXELSY), target.denominator);
  return CreateFontA(height, 0, 0, 0, weight, 0, 0, 0, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                     DEFAULT_QUALITY, DEFAULT_PITCH, face ? face : "");
}

// An empty end date makes no bar count as after it.
bool ChartPrintPainter::After(KeisenElm* bar) const { return ChartPrintAfterEnd(bar->GetDate(), state->endDate); }

// The span from the lowest price to the highest label, spread over the grid's height. Lowest 1000,
// step 1000 and 350 rows of 3 pixels give labels 1000 to 8000 over 1050 pixels, about 6.67 yen per
// pixel. An equal span gives 0, which Candles, AnalysisLines and Objects treat as no scale.
double ChartPrintPainter::YenPerPixel() const {
  const ChartPrintGrid& g = state->grid;
  if (g.bottom == g.top) return 0.0;
  return static_cast<double>(state->highestLabel - state->lowest) / (g.bottom - g.top);
}

// A step of 0 (a code without data) has no scale: grid and title only.
bool ChartPrintPainter::HasScale() const { return chart && code && state->priceStep > 0; }

// The price is truncated to whole yen before scaling.
int ChartPrintPainter::Y(double price) const {
  return ChartPrintPriceY(price, state->lowest, YenPerPixel(), state->grid.bottom);
}

KeisenElm* ChartPrintPainter::FirstBar() {
  if (!chart || !chart->bars) return nullptr;
  return ChartPrintPageFirstBar(chart->bars, state->startDate, target.page, state->grid.columns, state->cellsPerBar);
}

void ChartPrintPainter::Grid() {
  const ChartPrintGrid& g = state->grid;
  HDC hdc = target.hdc;
  bool tab = kind == ChartPrintKind::kTab;
  // The print tab draws all four grid classes whatever the check boxes say.
  bool drawn[4] = {tab || lines.square, tab || lines.fifth, tab || lines.tenth, tab || lines.fiftieth};
  const int every[4] = {1, 5, 10, 50};
  // Each class is drawn over the finer ones in a darker colour, so the coarser lines stay visible.
  for (int c = 0; c < 4; ++c) {
    if (!drawn[c]) continue;
    VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, scheme.grid[c]));
    VoSelectObject sel(hdc, pen);
    int step = every[c] * g.cell;
    // Both loops include the right and bottom edges when the grid's size is a multiple of the
    // step.
    for (int x = g.left; x <= g.right; x += step) Line(hdc, x, g.top, x, g.bottom);
    for (int y = g.top; y <= g.bottom; y += step) Line(hdc, g.left, y, g.right, y);
  }
  // Without the 50th lines the grid still gets a frame in their colour.
  if (!drawn[3]) {
    VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, scheme.grid[3]));
    VoSelectObject sel(hdc, pen);
    Line(hdc, g.left, g.top, g.right, g.top);
    Line(hdc, g.right, g.top, g.right, g.bottom);
    Line(hdc, g.right, g.bottom, g.left, g.bottom);
    Line(hdc, g.left, g.bottom, g.left, g.top);
  }
}

void ChartPrintPainter::PriceScale() {
  // Without a scale the later steps must not find one left by an earlier drawing.
  state->highestLabel = state->lowest;
  if (!HasScale()) return;
  const ChartPrintGrid& g = state->grid;
  HDC hdc = target.hdc;
  // The tab draws its labels at 16 points, the dialog at 9.
  VoGdiObject<HFONT> font(MakeFont(kind == ChartPrintKind::kTab ? 16 : 9, FW_MEDIUM));
  VoSelectObject sel(hdc, font);
  SetBkMode(hdc, TRANSPARENT);
  SetTextColor(hdc, scheme.text);
  int v = state->lowest;
  char text[32];
  // Labels go from the bottom line upward, each one priceStep higher; highestLabel ends as the
  // topmost label drawn.
  for (int y = g.bottom; y >= g.top; y -= kLabelSquares * g.cell) {
    state->highestLabel = v;
    snprintf(text, sizeof text, "%d", v);
    // The text box starts at the label's line and reaches 20 pixels below it, so each label sits
    // just under its line.
    Text(hdc, text, g.left, y, g.left + kLabelWidth, y + kLabelHeight, kLabelFormat);
    v += state->priceStep;
  }
}

void ChartPrintPainter::Volume() {
  if (!HasScale()) return;
  KeisenElm* bar = FirstBar();
  if (!bar) return;
  KeisenList* bars = chart->bars;
  // The tallest volume drawn is about 150 pixels: a maximum of 3,000,000 gives a unit of 20,000,
  // so a volume of 600,000 draws 30 pixels.
  __int64 unit = ChartPrintVolumeUnit(bars->GetMaxVolume());
  // A unit of 0 means no bar has a positive volume.
  if (unit == 0) return;
  const ChartPrintGrid& g = state->grid;
  HDC hdc = target.hdc;
  bool tab = kind == ChartPrintKind::kTab;
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, chart->volumePenCr));
  VoGdiObject<HBRUSH> brush(tab ? CreateSolidBrush(chart->volumeBrushCr) : nullptr);
  VoSelectObject selPen(hdc, pen);
  VoSelectObject selBrush(hdc, brush);
  int band = Band();
  // The tab draws volume 1 pixel into the bar (2 on the printer); the dialog draws it at the
  // middle of the bar's band.
  int offset = tab ? (target.print ? 2 : 1) : band / 2 + (target.print ? 1 : 0);
  // Moves from the page's first bar toward newer bars, one band per bar, until the list's head is
  // reached.
  for (int bs = g.left; bar && bar != bars->GetHead(); bar = bar->GetPrev(), bs += band) {
    if (bs > g.right || After(bar)) break;
    int x = bs + offset;
    Line(hdc, x, g.bottom - static_cast<int>(bar->GetVolume() / unit), x, g.bottom);
    // On the tab, a bar with a split ratio gets a downward triangle, one cell wide and 8 pixels
    // high, touching the bottom line.
    if (tab && bar->GetSplitRatio()[0] != '\0') {
      POINT marker[3] = {{bs + g.cell / 2, g.bottom - 1}, {bs + g.cell, g.bottom - 9}, {bs, g.bottom - 9}};
      Polygon(hdc, marker, 3);
    }
  }
}

void ChartPrintPainter::Candles() {
  if (!HasScale() || !(YenPerPixel() > 0.0)) return;
  KeisenElm* bar = FirstBar();
  if (!bar) return;
  KeisenList* bars = chart->bars;
  const ChartPrintGrid& g = state->grid;
  HDC hdc = target.hdc;
  bool tab = kind == ChartPrintKind::kTab;
  VoGdiObject<HPEN> upPen(CreatePen(PS_SOLID, 1, chart->upPenCr));
  VoGdiObject<HBRUSH> upBrush(CreateSolidBrush(chart->upBrushCr));
  VoGdiObject<HPEN> downPen(CreatePen(PS_SOLID, 1, chart->downPenCr));
  VoGdiObject<HBRUSH> downBrush(CreateSolidBrush(chart->downBrushCr));
  VoSelectObject selPen(hdc, upPen);
  VoSelectObject selBrush(hdc, upBrush);
  int band = Band();
  // The wick's x inside the band: 1 pixel on the tab, mid-band in the dialog, and 1 more on the
  // printer.
  int wick = (tab ? 1 : band / 2) + (target.print ? 1 : 0);
  for (int bs = g.left; bar && bar != bars->GetHead(); bar = bar->GetPrev(), bs += band) {
    // Unlike Volume, a bar whose band starts exactly at the right edge is not drawn.
    if (bs >= g.right || After(bar)) break;
    double o = PriceOr0(bar->Open()), h = PriceOr0(bar->High()), l = PriceOr0(bar->Low()), c = PriceOr0(bar->Close());
    // A bar without an open still takes its place, because the loop's step moves bs on.
    if (o == 0.0) continue;
    // Equal open and close count as rising.
    bool rising = o <= c;
    SelectObject(hdc, rising ? static_cast<HPEN>(upPen) : static_cast<HPEN>(downPen));
    SelectObject(hdc, rising ? static_cast<HBRUSH>(upBrush) : static_cast<HBRUSH>(downBrush));
    Line(hdc, bs + wick, Y(h), bs + wick, Y(l));
    int yo = Y(o), yc = Y(c);
    // When open and close land on the same row, the body becomes a horizontal line across the
    // band.
    if (yo == yc) {
      Line(hdc, bs, yo, bs + band, yo);
    } else {
      Rectangle(hdc, bs + (target.print ? 1 : 0), yo, bs + band, yc);
    }
  }
}

void ChartPrintPainter::AnalysisLines() {
  if (!HasScale() || !chart->series || !(YenPerPixel() > 0.0)) return;
  KeisenElm* first = FirstBar();
  if (!first) return;
  if (After(first)) return;
  // The date number of the first bar, which SeriesAt takes as a position counted from the oldest.
  int position = chart->bars->GetDateNo(first->GetDate());
  const ChartPrintGrid& g = state->grid;
  HDC hdc = target.hdc;
  double ypp = YenPerPixel();
  for (VoListXElement* s = chart->series->GetFirstElement(); s; s = s->GetNextElement()) {
    BunsekiGraphList* series = static_cast<BunsekiGraphList*>(s);
    // A graph with no value for the page's first bar (a shorter series) is skipped.
    BunsekiGraphElement* e = SeriesAt(series, position);
    // A value that sits on a different bar would put the line out of step with the candles, so
    // such a series is skipped too.
    if (!e || e->GetKeisenElm() != first) continue;
    // The series' own pen, as the chart draws it; one of its colour when it has none yet.
    VoGdiObject<HPEN> own(series->GetPen() ? nullptr : CreatePen(PS_SOLID, series->GetWidth(), series->GetColour()));
    VoSelectObject sel(hdc, series->GetPen() ? series->GetPen() : static_cast<HPEN>(own));
    bool started = false;
    int bs = g.left;
    for (;;) {
      double value = SeriesValue(series, e);
      // Values of 0 or less draw no point, and the next positive point joins the last one drawn,
      // so gaps are bridged.
      if (value > 0) {
        // Each value advances one cell, not one band, and its point sits at the middle of the
        // cell.
        int x = bs + g.cell / 2;
        // The difference from the lowest price is truncated to whole yen before scaling.
        int y = g.bottom - static_cast<int>(static_cast<int>(value - state->lowest) / ypp);
        if (started) {
          LineTo(hdc, x, y);
        } else {
          MoveToEx(hdc, x, y, nullptr);
          started = true;
        }
      }
      // The loop stops once a point at or past the right edge has been drawn.
      if (bs >= g.right) break;
      e = NewerValue(series, e);
      if (!e || !e->GetKeisenElm() || After(e->GetKeisenElm())) break;
      bs += g.cell;
    }
  }
}

void ChartPrintPainter::Objects() {
  if (!HasScale() || !chart->drawList || !(YenPerPixel() > 0.0)) return;
  KeisenElm* first = FirstBar();
  if (!first) return;
  KeisenList* bars = chart->bars;
  int position = bars->GetDateNo(first->GetDate());
  // The chart panel's first shown bar, from which every object looks for its own.
  KeisenElm* shown = bars->GetLast();
  for (int n = 1; n < chart->firstBar && shown && shown != bars->GetHead(); ++n) shown = shown->GetPrev();
  if (!shown || shown == bars->GetHead()) shown = bars->GetFirst();
  const ChartPrintGrid& g = state->grid;
  for (GraphDrawElement* o = chart->drawList->First(); o; o = GraphDrawList::Next(o)) {
    if (!o->visible) continue;
    // Every visible object draws itself from the page's position and scale and the panel's shown
    // bar.
    o->Draw(target.hdc, g.left, g.top, g.right, g.bottom, chart, g.cell, position, YenPerPixel(), state->lowest,
            o->initVScale, 1, shown);
  }
}

// A 10-pixel tick with its label in row A, from 15 pixels above the bottom line to 1 above. The
// small font stays selected afterwards, so callers reselect the large one before drawing with it.
void ChartPrintPainter::ShortTick(int x, const char* text, int width, UINT vertical, HFONT small) {
  int bottom = state->grid.bottom;
  Line(target.hdc, x, bottom, x, bottom - kShortTick);
  SelectObject(target.hdc, small);
  Text(target.hdc, text, x + 1, bottom - kRowA, x + width, bottom - 1, DT_SINGLELINE | vertical);
}

// A 20-pixel tick with its label in row B, from 30 to 15 pixels above the bottom line; the large
// font stays selected.
void ChartPrintPainter::LongTick(int x, const char* text, HFONT large) {
  int bottom = state->grid.bottom;
  Line(target.hdc, x, bottom, x, bottom - kLongTick);
  SelectObject(target.hdc, large);
  Text(target.hdc, text, x, bottom - kRowB, x + kLabelWidth, bottom - kRowA, DT_SINGLELINE | DT_BOTTOM);
}

void ChartPrintPainter::DateScale() {
  if (!HasScale()) return;
  KeisenElm* first = FirstBar();
  if (!first) return;
  KeisenList* bars = chart->bars;
  const ChartPrintGrid& g = state->grid;
  HDC hdc = target.hdc;
  bool tab = kind == ChartPrintKind::kTab;
  VoGdiObject<HFONT> large(MakeFont(tab ? 16 : 9, FW_MEDIUM));
  VoGdiObject<HFONT> small(MakeFont(tab ? 13 : 6, FW_MEDIUM));
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, scheme.tick));
  VoSelectObject selPen(hdc, pen);
  VoSelectObject selFont(hdc, large);
  SetBkMode(hdc, TRANSPARENT);
  SetTextColor(hdc, scheme.text);
  const char period = chart->periodCode[0];
  DateElm* week = nullptr;
  // The daily scale marks weeks from the chart's date list, starting at the entry found for the
  // page's first bar; without the list or that entry there is no date scale.
  if (period == 'd') {
    if (!chart->dateList) return;
    week = chart->dateList->SearchDate(first->GetDate());
    if (!week) return;
  }
  int year = first->GetYear();
  int month = first->GetMonth();
  int band = Band();
  char text[32];
  for (int x = g.left; first && first != bars->GetHead(); first = first->GetPrev()) {
    KeisenElm* bar = first;
    if (After(bar)) break;
    if (period == 'd') {
      // The first bar past the current week's entry gets a short tick labelled with its date from
      // the ninth character onward, the day of a YYYY-MM-DD date.
      if (strcmp(bar->GetDate(), week->GetDate()) > 0) {
        VoStrCopy(text, sizeof text, bar->GetDate() + 8);
        ShortTick(x, text, 31, DT_BOTTOM, small);
        week = week->GetNext();
        // Skips one more entry when the bar has also passed the next one; when the list runs out,
        // the scale ends.
        if (week && strcmp(bar->GetDate(), week->GetDate()) > 0) week = week->GetNext();
        if (!week) break;
      }
      // year starts as the first bar's year and then counts up by one, so each year is labelled
      // once, at its first bar.
      if (bar->GetYear() == year) {
        snprintf(text, sizeof text, "%04d", year);
        SelectObject(hdc, large);
        Text(hdc, text, x, g.bottom - kRowC, x + kLabelWidth, g.bottom - 31, DT_SINGLELINE | DT_BOTTOM);
        ++year;
      }
      if (bar->GetMonth() == month) {
        snprintf(text, sizeof text, "%02d", month);
        LongTick(x, text, large);
        // Months wrap from 12 back to 1 (12 % 12 + 1 = 1).
        month = month % 12 + 1;
      }
    } else if (period == 'w') {
      if (bar->GetYear() == year) {
        snprintf(text, sizeof text, "%04d", year);
        LongTick(x, text, large);
        ++year;
      }
      // On weekly charts the first bar's month gets no tick; only a change of month does.
      if (bar->GetMonth() != month) {
        snprintf(text, sizeof text, "%02d", bar->GetMonth());
        ShortTick(x, text, 31, DT_BOTTOM, small);
        month = bar->GetMonth();
      }
    } else if (period == 'm') {
      if (bar->GetYear() == year) {
        snprintf(text, sizeof text, "%04d", year);
        ShortTick(x, text, kLabelWidth, DT_VCENTER, small);
        ++year;
      }
    } else if (period == 'y') {
      // Yearly charts mark every year divisible by 10.
      if (bar->GetYear() % 10 == 0) {
        snprintf(text, sizeof text, "%04d", bar->GetYear());
        ShortTick(x, text, kLabelWidth, DT_VCENTER, small);
      }
    }
    x += band;
    if (x > g.right) break;
  }
}

void ChartPrintPainter::Title() {
  if (!chart || !code) return;
  const ChartPrintGrid& g = state->grid;
  HDC hdc = target.hdc;
  SetTextColor(hdc, chart->titleTextCr);
  // Any mode other than OPAQUE is drawn transparent.
  SetBkMode(hdc, titleBkMode == OPAQUE ? OPAQUE : TRANSPARENT);
  static const char* const kCaptions[4] = {" 日足", " 週足", " 月足", " 年足"};
  // Any period code that is not w, m or y is captioned as daily.
  const char* caption = kCaptions[0];
  if (chart->periodCode[0] == 'w') caption = kCaptions[1];
  if (chart->periodCode[0] == 'm') caption = kCaptions[2];
  if (chart->periodCode[0] == 'y') caption = kCaptions[3];
  char second[512];
  snprintf(second, sizeof second, "%s %s %s %s", code->GetCode(), code->GetMarket(), code->GetSector(), caption);
  const char* name = code->GetName();
  const UINT format = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;
  int x = g.left + kTitleInset;
  int top = g.top + kTitleInset;
  if (kind == ChartPrintKind::kTab) {
    // On the tab the font sizes double as the line heights in pixels.
    int bottom1 = top + chart->titleFontSize;
    {
      VoGdiObject<HFONT> font(MakeFont(chart->titleFontSize, FW_BOLD));
      VoSelectObject sel(hdc, font);
      Text(hdc, name, x, top, kTabTitleRight, bottom1, format);
    }
    // The subtitle font takes its size as logical units directly, without MakeFont's conversion
    // from points.
    VoGdiObject<HFONT> font(CreateFontA(-chart->subtitleFontSize, 0, 0, 0, FW_MEDIUM, 0, 0, 0, SHIFTJIS_CHARSET,
                                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                                        face ? face : ""));
    VoSelectObject sel(hdc, font);
    Text(hdc, second, x, bottom1, kTabTitleRight, bottom1 + chart->subtitleFontSize, format);
    return;
  }
  // The dialog's rectangles take the heights the texts measure on the page's own bitmap.
  auto measured = [&](HFONT font, const char* text) {
    // The measuring width runs from the title's x to the grid's right edge.
    RECT r = {0, 0, g.right - x, 0};
    VoSelectObject sel(target.fontDc, font);
    // An empty text is measured as a space, so its line keeps a height.
    DrawTextA(target.fontDc, text[0] ? text : " ", -1, &r, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    return static_cast<int>(r.bottom - r.top);
  };
  int bottom1;
  {
    VoGdiObject<HFONT> font(MakeFont(chart->titleFontSize, FW_BOLD));
    bottom1 = top + measured(font, name);
    VoSelectObject sel(hdc, font);
    Text(hdc, name, x, top, g.right, bottom1, format);
  }
  VoGdiObject<HFONT> font(MakeFont(chart->subtitleFontSize, FW_MEDIUM));
  int bottom2 = bottom1 + measured(font, second);
  VoSelectObject sel(hdc, font);
  Text(hdc, second, x, bottom1, g.right, bottom2, format);
}

void ChartPrintPainter::Margins() {
  const ChartPrintGrid& g = state->grid;
  const RECT& r = target.rect;
  HDC hdc = target.hdc;
  // Paints the sheet white outside the grid, covering whatever a step drew there.
  VoSelectObject sel(hdc, GetStockObject(WHITE_BRUSH));
  // Each band stops short of the grid, so the frame lines on the left, top, right and bottom stay;
  // the sheet's outermost left and right columns are not painted.
  PatBlt(hdc, r.left + 1, r.top, g.left - r.left - 2, r.bottom - r.top, PATCOPY);
  PatBlt(hdc, r.left + 1, g.bottom + 1, r.right - r.left - 2, r.bottom - g.bottom - 1, PATCOPY);
  PatBlt(hdc, g.right + 1, r.top, r.right - g.right - 2, r.bottom - r.top, PATCOPY);
  PatBlt(hdc, r.left + 1, r.top, r.right - r.left - 2, g.top - r.top - 1, PATCOPY);
}
