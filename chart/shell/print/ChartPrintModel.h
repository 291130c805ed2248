// The arithmetic of a chart printed on graph paper, without windows: where the grid lies on a
// sheet, which bars a page holds, where a price falls, the price-step and lowest-price choices
// of the options, and the page count. The print dialog, the print tab and their pages apply
// these; the tests check them at their boundaries.
#pragma once
#include "base/VoCompat.h"

#include <string>
#include <vector>

class KeisenElm;
class KeisenList;

// The grid of one sheet in screen pixels: squares of cell pixels, columns x rows of them,
// centred on the sheet.
struct ChartPrintGrid {
  int cell;
  int columns;
  int rows;
  int left;
  int top;
  int right;
  int bottom;
};

// A fresh page's grid before any layout: A4 portrait at a margin of 25 and 35.
ChartPrintGrid ChartPrintDefaultGrid();
// Sheet size in pixels (millimetres x dots per inch / 25.4, truncated) and the grid centred on
// it, columns x rows by paper ("A4" 250 x 350, "A3" 350 x 500, "B5" 200 x 300, "B4" 300 x
// 400), both exchanged unless the orientation is "縦". False for an unknown paper (nothing set).
bool ChartPrintLayout(const char* paper, const char* orientation, int dpiX, int dpiY, int* sheetWidth, int* sheetHeight,
                      ChartPrintGrid* grid);

// The y of a price: the price truncated, its distance from the lowest price divided by the
// price per pixel and truncated, counted up from the bottom line.
int ChartPrintPriceY(double price, int lowest, double yenPerPixel, int bottom);
// One pixel of volume: the largest volume / 150, at least 1 (a largest volume below 150 would
// otherwise divide by 0); 0 when the largest volume is 0 (nothing is drawn).
__int64 ChartPrintVolumeUnit(__int64 maxVolume);

// The price steps a period offers, largest first: "d" for daily, any other code for the rest.
std::vector<std::string> ChartPrintStepList(char period);
// The chart's step and up to two neighbours on each side, in list order; empty when the step is
// not in the period's list.
std::vector<std::string> ChartPrintStepChoices(char period, int step);
// step x trunc((close - step x (rows / 100)) / step), the division in single precision; 0 for a
// step of 0 (a code without data) or below.
int ChartPrintLowestPrice(int close, int step, int rows);
// lowest + n x step for n = 7 down to -7, negatives left out.
std::vector<int> ChartPrintLowestChoices(int lowest, int step);
// ceil((endNo - startNo + 1) x cellsPerBar / columns), at least 1.
int ChartPrintPageCount(int startNo, int endNo, int cellsPerBar, int columns);

// The first bar of page n: the bar of the start date moved (n - 1) x columns / cellsPerBar bars
// toward newer ones; null when the date is missing or the list ends first.
KeisenElm* ChartPrintPageFirstBar(KeisenList* bars, const char* startDate, int page, int columns, int cellsPerBar);
// The bars a printout runs over. Start: from the oldest, the first of the from-year and month,
// else the oldest. End: the newest bar of the to-year and month, else the newest. Years and
// months of 0 are empty choices. Both null for an empty list.
void ChartPrintRange(KeisenList* bars, int fromYear, int fromMonth, int toYear, int toMonth, KeisenElm** start,
                     KeisenElm** end);
// The date text of the reference bar's day for the lowest price: the last day of the to-month
// when both are set, else today.
std::string ChartPrintReferenceDate(int toYear, int toMonth, const char* today);
// True when the date text sorts after the end date (case-insensitive, as the page compares).
bool ChartPrintAfterEnd(const char* date, const char* endDate);
