// The drawing steps of a graph-paper chart page, shared by the print dialog's page
// (DataPrintPaper) and the print tab's (GraphPrintPaper): one painter holds what a step reads
// (target, page, fonts, the page's grid and scale, the chart and the code), and each step is
// one member. The two pages differ only where the kind says so (bar width, offsets, font
// rules, which extras are drawn), so that a fix reaches both.
#pragma once
#include "base/VoCompat.h"

#include "shell/print/ChartPrintModel.h"

struct GraphSettei;
class CodeElm;
class KeisenElm;

// What the owning panel writes into a page and the page's drawing reads.
struct ChartPrintState {
  static const int kDateSize = 64;
  ChartPrintGrid grid;
  int priceStep;
  int lowest;
  int highestLabel;  // written by the price scale, read by every later step of one drawing
  char startDate[kDateSize];
  char endDate[kDateSize];
  int cellsPerBar;
};
// A page's state before its panel lays it out: the default grid, step 1000, lowest 0, no dates.
ChartPrintState ChartPrintInitialState(int cellsPerBar);

// The colours of "線配色": grid classes (every square, 5th, 10th, 50th and frame), text, ticks.
struct ChartPrintScheme {
  COLORREF grid[4];
  COLORREF text;
  COLORREF tick;
};
// "グレー" is the grey scheme; any other text the blue one.
ChartPrintScheme ChartPrintSchemeOf(const char* name);

// Which grid classes the dialog's check boxes keep: every square, 5th, 10th, 50th.
struct ChartPrintLines {
  bool square;
  bool fifth;
  bool tenth;
  bool fiftieth;
};

enum class ChartPrintKind { kDialog, kTab };

struct ChartPrintTarget {
  HDC hdc;          // where the page is drawn
  RECT rect;        // the whole sheet on it
  int print;        // 1 on the printer, 0 in the preview
  int page;         // page number, from 1
  HDC fontDc;       // whose vertical resolution turns points into font heights
  int denominator;  // 72 for points; the printer's resolution makes them logical units
};

class ChartPrintPainter {
 public:
  ChartPrintPainter(ChartPrintKind kind, const ChartPrintTarget& target, ChartPrintState* state, GraphSettei* chart,
                    CodeElm* code, const char* face, int titleBkMode, ChartPrintScheme scheme, ChartPrintLines lines);

  // The steps, each checking what it needs (chart, code, a price step, the page's first bar).
  void Grid();
  void PriceScale();
  void Volume();
  void Candles();
  void AnalysisLines();
  void Objects();
  void DateScale();
  void Title();
  void Margins();

  // The page's first bar, found afresh from the chart's current bars on every drawing, so that
  // a reload's hand-over between two pages never leaves a page holding freed bars.
  KeisenElm* FirstBar();
  double YenPerPixel() const;

 private:
  HFONT MakeFont(int points, int weight);
  int Band() const { return state->grid.cell * (kind == ChartPrintKind::kTab ? 1 : state->cellsPerBar); }
  bool After(KeisenElm* bar) const;
  bool HasScale() const;
  int Y(double price) const;
  void ShortTick(int x, const char* text, int width, UINT vertical, HFONT small);
  void LongTick(int x, const char* text, HFONT large);

  ChartPrintKind kind;
  ChartPrintTarget target;
  ChartPrintState* state;  // not owned: the page's
  GraphSettei* chart;      // not owned: the chart panel's record
  CodeElm* code;           // not owned
  const char* face;        // not owned
  int titleBkMode;
  ChartPrintScheme scheme;
  ChartPrintLines lines;
};
