// The print tab's graph-paper page: as the dialog's page, one square per bar, with the chart's
// analysis-graph lines, split markers and drawing objects; its text has the same size on screen
// and on paper. The tab writes its grid, scale and dates (GetState).
#pragma once
#include "base/VoCompat.h"

#include "shell/print/ChartPrintDraw.h"
#include "print/VoPrintPaper.h"

class ChartApliElement;
class GraphPanel;
class PrintP;

class GraphPrintPaper : public VoBitMapPrintPaper {
 public:
  GraphPrintPaper(char* caption, int x, int y, int width, int height, ChartApliElement* apli);
  ~GraphPrintPaper() override;

  // Class "GraphPrintPaper", a visible child that clips its siblings.
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The paper colour, then the preview page when a chart is set.
  void Draw() override;
  using VoBitMapPrintPaper::Draw;

  // Added operations, in their contract order.
  virtual void DrawPrintGraph(HDC hdc, RECT* rect, int print, int page);
  virtual void DrawHidukeMemori(HDC hdc, RECT* rect, int print, int page);
  virtual void DrawDekidaka(HDC hdc, RECT* rect, int print, int page);
  virtual void DrawKeisen(HDC hdc, RECT* rect, int print, int page);
  virtual void DrawHouganSen(HDC hdc, RECT* rect, int print, int page);
  virtual void DrawNedanMemori(HDC hdc, RECT* rect, int print, int page);
  virtual void DrawGraphCtrl(HDC hdc, RECT* rect, int print, int page);
  virtual void DrawMeigara(HDC hdc, RECT* rect, int print, int page);
  virtual void ClearYohaku(HDC hdc, RECT* rect, int print, int page);
  virtual void SetGraphPanel(GraphPanel* chart);

  GraphPanel* GetGraphPanel() { return chart; }
  ChartPrintState* GetState() { return &state; }
  int GetPreviewPage() { return previewPage; }
  void SetPreviewPage(int page) { previewPage = page; }
  // The options page whose "線配色" the page reads.
  void SetPrintP(PrintP* page) { options = page; }

 protected:
  ChartPrintPainter Painter(HDC hdc, RECT* rect, int print, int page);

  ChartApliElement* chartApli;  // not owned
  GraphPanel* chart;            // not owned: the tab's chosen period
  ChartPrintState state;
  int previewPage;
  PrintP* options;  // not owned: the tab's
};
