// The print dialog's graph-paper page: the current code's chart of one period on a fine grid,
// with price and date scales and a two-line title, one page of a period split into pages. It
// draws into its own bitmap for the preview and into the printer's context when printed; its
// text is s screen pixels tall on paper where the preview shows s points. The panel that owns
// it writes its grid, scale and dates (GetState).
#pragma once
#include "base/VoCompat.h"

#include "shell/print/ChartPrintDraw.h"
#include "print/VoPrintPaper.h"

class ChartApliElement;
class GraphPanel;

class DataPrintPaper : public VoBitMapPrintPaper {
 public:
  static const int kPreviewDenominator = 72;

  // charts: the home workspace's four period panels ("d", "w", "m", "y"), not owned.
  DataPrintPaper(char* caption, int x, int y, int width, int height, ChartApliElement* apli, GraphPanel** charts);
  ~DataPrintPaper() override;

  // Class "DataPrintPaper", a visible child.
  void Show(HWND parent, int id) override;
  // The paper colour, the sheet's outline, then the preview page.
  void Draw() override;
  // The chart page keeps no element layout: the base's rows, elements and points are emptied.
  void PrepareCtrlSizeing() override;
  using VoBitMapPrintPaper::Draw;

  // Added operations, in their contract order; each draws one step of the page.
  virtual void DrawPrintGraph(HDC hdc, RECT* rect, int print, int page, int denominator);
  virtual void DrawHouganSen(HDC hdc, RECT* rect, int print, int page, int denominator);
  virtual void DrawNedanMemori(HDC hdc, RECT* rect, int print, int page, int denominator);
  virtual void DrawDekidaka(HDC hdc, RECT* rect, int print, int page, int denominator);
  virtual void DrawKeisen(HDC hdc, RECT* rect, int print, int page, int denominator);
  virtual void DrawGraphCtrl(HDC hdc, RECT* rect, int print, int page, int denominator);
  virtual void DrawHidukeMemori(HDC hdc, RECT* rect, int print, int page, int denominator);
  virtual void DrawMeigara(HDC hdc, RECT* rect, int print, int page, int denominator);
  virtual void ClearYohaku(HDC hdc, RECT* rect, int print, int page, int denominator);
  virtual void SetGraphData(GraphPanel* chart);

  GraphPanel* GetGraphData() { return chart; }
  GraphPanel* GetChart(int period) { return period >= 0 && period < 4 ? charts[period] : nullptr; }
  ChartPrintState* GetState() { return &state; }

 protected:
  ChartPrintPainter Painter(HDC hdc, RECT* rect, int print, int page, int denominator);

  ChartApliElement* chartApli;  // not owned
  GraphPanel* charts[4];        // not owned: the home workspace's
  GraphPanel* chart;            // not owned: one of charts, or none
  ChartPrintState state;
};
