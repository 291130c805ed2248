// The chart settings record of one chart panel. The canvas, the in-place editor and every
// drawing object read it by pointer: the visible window of bars and prices, the scale, the
// active tool, and the colours, faces and line styles of the chart and of each tool. The field
// order is shared with the drawing objects and the property pages, so it is fixed.
#pragma once
#include "base/VoCompat.h"

class DateList;
class KeisenList;
class BunsekiGraphListList;
class GraphKeisanList;
class GraphDrawList;

// Pen, text colour, line style, face and size of a tool that draws a line with a label.
struct GraphToolLineLook {
  COLORREF penCr;
  COLORREF textCr;
  char lineStyle[64];
  char face[256];
  char size[256];
};

// Text colour, face and size of a tool that only writes.
struct GraphToolTextLook {
  COLORREF textCr;
  char face[256];
  char size[256];
};

// Day count and price range: the same five fields as a line look, the style last.
struct GraphToolSpanLook {
  COLORREF penCr;
  COLORREF textCr;
  char face[256];
  char size[256];
  char lineStyle[64];
};

struct GraphToolPlainLineLook {
  COLORREF penCr;
  COLORREF textCr;
  char lineStyle[64];
};

struct GraphSettei {
  int firstBar;     // number of the bar at the canvas' left edge (the horizontal position)
  int lastBar;      // number the last candle pass reached
  int bottomPrice;  // price at the canvas' bottom edge
  int pitch;        // pixels per bar
  int prevPitch;
  double priceStep;   // price per graduation
  int vScale;         // 1, 2, 4, 5 or 10
  int scaleFive;      // 5 x vScale
  double gradHeight;  // 50 x vScale: pixels per price step
  int nearestPrice;
  int scaleBottom;
  int scaleTop;
  int scaleTopCopy;
  double yenPerPixel;  // priceStep / gradHeight; 0 until a step is chosen
  double prevYenPerPixel;
  int toolInProgress;
  int crosshairTool;
  int priceTimeTool;
  int highLowTool;
  int dayCountTool;
  int priceRangeTool;
  int selectTool;
  int spareFlag1;  // not tool flags
  int spareFlag2;
  int lineTool;
  int textTool;
  int memoTool;
  char periodCode[8];  // "d", "w", "m" or "y"
  char today[24];
  DateList* dateList;             // owned by the panel
  KeisenList* bars;               // owned by the panel
  BunsekiGraphListList* series;   // owned by the panel
  GraphKeisanList* calculations;  // owned by the panel
  GraphDrawList* drawList;        // owned by the canvas
  // Chart colours and fonts.
  int dateFontSize;
  int smallDateFontSize;
  COLORREF backCr;
  COLORREF dateLineCr;
  int dateLineStyle;
  COLORREF dateTextCr;
  COLORREF priceGridCr;
  int priceFontSize;
  int gridLineStyle;
  COLORREF priceTextCr;
  COLORREF upPenCr;
  COLORREF upBrushCr;
  COLORREF downPenCr;
  COLORREF downBrushCr;
  COLORREF volumePenCr;
  COLORREF volumeBrushCr;
  COLORREF splitPenCr;
  COLORREF splitBrushCr;
  COLORREF titleTextCr;
  // Tool appearance.
  GraphToolLineLook crosshair;
  GraphToolLineLook priceTime;
  GraphToolTextLook highLow;
  GraphToolSpanLook dayCount;
  GraphToolSpanLook priceRange;
  int newRangeLabelPos;
  GraphToolPlainLineLook line;
  GraphToolTextLook text;
  GraphToolTextLook memo;  // textCr is the pen and the text
  // Read-out colours and font sizes.
  COLORREF readOutTextCr;
  COLORREF hoverLabelTextCr;
  COLORREF hoverLabelLineCr;
  COLORREF hoverFrameCr;
  COLORREF selectFrameCr;
  COLORREF extraCr;
  int titleFontSize;
  int subtitleFontSize;
  int readOutFontSize;
  int hoverLabelFontSize;
  int extra1;
  int extra2;
  HWND canvasHwnd;
  int busy;  // set while the chart data are reloaded; the canvas then ignores mouse moves
};

// Every field to its default; the hover colours take the theme colour. today is the local date.
void InitGraphSettei(GraphSettei* s, COLORREF themeCr);
// today becomes the local date now. The readers that place today's bar call it when they run:
// a chart left open overnight shows the new day, not the day it was built on.
void ReadGraphSetteiToday(GraphSettei* s);
