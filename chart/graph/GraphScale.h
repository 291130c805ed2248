// The chart panel's arithmetic without windows: the price step from the highest price, the
// price scale, the mapping of scroll positions and slider ratios to the visible window of bars
// and prices, and the rows of the price grid. The panel and the canvas only apply these.
#pragma once
#include "base/VoCompat.h"

struct GraphSettei;
class KeisenElm;
class KeisenList;

// The price step for a period code ("d", "w", "m", "y") and the highest price h.
int ChooseIchimemori(const char* period, int h);
// The step texts the drop-down offers for the period, in order; *count gets their number.
const char* const* IchimemoriListOf(const char* period, int* count);
// The highest high, truncated, of the first bar with an open price and at most 1001 older ones;
// 0 without such a bar.
int HighestRecentHigh(KeisenList* bars);
// The highest high, truncated, over every bar (a bar without a high counts 0).
int HighestHigh(KeisenList* bars);
// The smallest multiple of the step that is at least 10 x step + h (steps truncated to ints).
int ScaleTopOf(double step, int h);

// Scale five, graduation height and yen per pixel from the vertical scale and the step.
void RecomputeGraphScale(GraphSettei* s);
// Sets the step: yen per pixel follows; scale top and its copy for the highest price h.
void ApplyPriceStep(GraphSettei* s, double step, int h);
// Scale factors accepted from storage: a pitch or factor below 1 falls back to the default.
int AcceptedPitch(int pitch);
int AcceptedFactor(int factor);

// Bar pitch for a horizontal slider ratio (0 to 1); the band 0.05 to 0.1 keeps the current.
int PitchFromRatio(double r, int current);
// Vertical scale for a vertical slider ratio.
int FactorFromRatio(double r);
// Slider ratio of a pitch or vertical scale; -1 for a value the slider does not show.
double RatioOfPitch(int pitch);
double RatioOfFactor(int factor);

// Vertical scroll maximum for the canvas height: 0 while yen per pixel is 0.
int VerticalMaxOf(GraphSettei* s, int canvasHeight);
// Horizontal scroll maximum: bar count less the bars that fit in the width.
int HorizontalMaxOf(int barCount, int width, int pitch);
// Bottom price for a vertical position (0 while yen per pixel is 0).
int BottomPriceAt(GraphSettei* s, int verticalMax, int position);
// Vertical position that puts the bar's close in the middle of the canvas (the scale bottom
// for the yearly panel).
int CenterPositionOf(GraphSettei* s, int verticalMax, int canvasHeight, KeisenElm* bar);
// Horizontal position that puts the bar (k bars from the newest) 30 bars left of the end.
int ScrollToBarPosition(int horizontalMax, int k, int barCount);

// Canvas row of a price and price of a row, for a canvas whose bottom edge is at bottom.
int PriceToY(GraphSettei* s, double price, int bottom);
double YToPrice(GraphSettei* s, int y, int bottom);

// What the price grid draws at a row of price e.
enum GraphPriceRowKind { kPriceRowNone = 0, kPriceRowGrid = 1, kPriceRowLongTick = 2, kPriceRowShortTick = 3 };
GraphPriceRowKind ClassifyPriceRow(float e, double step);
