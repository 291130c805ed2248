// The values the chart's side pages hand to the main panel (the colour page's colours, the
// analysis page's rows, the style page's look) and the plain work on them: comparing, putting
// them into a chart's record, writing the rows. No window here: the pages fill and read these,
// the main panel applies them, and both include this pair rather than each other.
#pragma once
#include "base/VoCompat.h"

#include <string>
#include <vector>

struct sqlite3;
struct GraphSettei;

// The ten chart colours and two grid-line styles of the colour page, in the page's order:
// background, date grid, price grid, text, rising body, rising outline, falling body, falling
// outline, volume fill, volume outline; then the date-grid and price-grid style texts.
struct ChartColorSet {
  static const int kColors = 10;
  COLORREF colors[kColors];
  char xStyle[64];
  char yStyle[64];
};
// True when every colour and both style texts are equal.
bool SameChartColors(const ChartColorSet& a, const ChartColorSet& b);
// The set into one chart's record: the text colour into every place that shows chart text.
void ApplyChartColors(const ChartColorSet& set, GraphSettei* record);

// One row of the analysis page's table as texts, in the table's cell order: name, shown ("1"
// or "0"), colour ("r,g,b"), width, line style, formula, kind, first and second parameter.
struct BunsekiRowTexts {
  static const int kCells = 9;
  std::string cells[kCells];
};
using BunsekiRows = std::vector<BunsekiRowTexts>;
// True when both have the same rows in the same order, cell by cell.
bool SameBunsekiRows(const BunsekiRows& a, const BunsekiRows& b);
// Replaces every row of bunsekitb with these, in one transaction: on any failure nothing
// changes and false is returned.
bool WriteBunsekiRows(sqlite3* db, const BunsekiRows& rows);

// The style page's values: the command of the tool chosen in the palette (a row of the
// drawing-tool table; 0 for none), one colour, and the font face, font size and line-style texts;
// parts says which of them the person set (kStyle* bits). A tool's look takes them all; the
// selected objects take only those parts, so that a changed font leaves their colours alone.
const int kStyleColour = 1;
const int kStyleFace = 2;
const int kStyleSize = 4;
const int kStyleLine = 8;
const int kStyleAll = kStyleColour | kStyleFace | kStyleSize | kStyleLine;
struct CtrlStyleValues {
  int tool;
  COLORREF color;
  char face[256];
  char size[256];
  char lineStyle[64];
  int parts;
};
// The values into the record's look of the chosen tool: the colour into the
// line and the text colour where the tool keeps both (the straight line takes it as its line
// colour only), the face and size where it writes text, the line style where it draws lines.
// false for a caption with no look of its own (the selection tool, none).
bool ApplyToolLook(const CtrlStyleValues& values, GraphSettei* record);
