// The print dialog's graph-paper page.
#include "base/VoCompat.h"
#include "shell/print/DataPrintPaper.h"

#include "shell/print/DataPrintDialog.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelCheckElements.h"
#include "canvas/VoPanelComboBoxElements.h"
#include "graph/GraphPanel.h"
#include "window/VoWindowInstance.h"
#include "workspace/ChartApliElement.h"

// Copies the four period panels when an array is given and leaves every slot null otherwise. chart
// starts null, so Painter passes no chart settings until SetGraphData picks one.
DataPrintPaper::DataPrintPaper(char* caption, int x, int y, int width, int height, ChartApliElement* apli,
                               GraphPanel** periodCharts)
    : VoBitMapPrintPaper(caption, x, y, width, height, apli),
      chartApli(apli),
      chart(nullptr),
      state(ChartPrintInitialState(2)) {
  // With a null array all four slots are null, so GetChart returns null for every period instead
  // of reading through the missing array.
  for (int i = 0; i < 4; ++i) charts[i] = periodCharts ? periodCharts[i] : nullptr;
}

DataPrintPaper::~DataPrintPaper() {}

void DataPrintPaper::Show(HWND parent, int id) {
  // A child window's menu handle carries its control id, so the id is stored there before the
  // window is created with it.
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("DataPrintPaper", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, VoWindowInstance(parent), nullptr);
}

// Each list is released and then initialized again, in that order, so later layout code finds
// empty lists rather than released ones.
void DataPrintPaper::PrepareCtrlSizeing() {
  pageList->Release();
  pageList->initialize();
  canpusPanel->GetPanelElmList()->Release();
  canpusPanel->GetPanelElmList()->initialize();
  drawPointList->Release();
  drawPointList->initialize();
}

void DataPrintPaper::Draw() {
  // The bitmap follows the window's size first. Without a window, or while no memory context
  // exists, nothing is painted.
  if (hWnd) ReSizeBitMap(hWnd);
  if (!memHDC) return;
  FillBitmap();
  // The sheet covers the whole paper in bitmap pixels, starting at the origin.
  RECT sheet = {0, 0, paperWidth, paperHeight};
  DrawPaperSen(memHDC, sheet);
  // print is 0 for the preview and the denominator is the 72-point preview scale. pageNum picks
  // which page of the split period is shown.
  DrawPrintGraph(memHDC, &sheet, 0, pageNum, kPreviewDenominator);
}

void DataPrintPaper::SetGraphData(GraphPanel* c) { chart = c; }

// Each call builds a fresh painter that shares this page's state. A non-positive denominator falls
// back to 72, so 0 becomes 72 while 300 stays 300. The defaults are the blue scheme with all four
// lines on.
ChartPrintPainter DataPrintPaper::Painter(HDC hdc, RECT* rect, int print, int page, int denominator) {
  ChartPrintTarget target = {hdc, *rect, print, page, hdc, denominator > 0 ? denominator : kPreviewDenominator};
  ChartPrintScheme scheme = ChartPrintSchemeOf("ブルー");
  ChartPrintLines lines = {true, true, true, true};
  // Only options of the DataPropertyPanel type override the defaults. Any other options object, or
  // none, keeps the blue scheme and all four lines.
  if (DataPropertyPanel* options = dynamic_cast<DataPropertyPanel*>(printOptions)) {
    scheme = ChartPrintSchemeOf(options->GetSenHaisyokuCb()->GetCaption());
    lines = options->GridLines();
  }
  // Measured texts are measured on the page's own bitmap when there is one.
  ChartPrintPainter p(ChartPrintKind::kDialog, target, &state, chart ? chart->GetSettei() : nullptr,
                      chartApli ? chartApli->GetCodeElm() : nullptr, fontable->GetFontMenu(), fontable->GetMojiBKMode(),
                      scheme, lines);
  return p;
}

// The steps paint in this order, so later ones land on top of earlier ones: the grid first, then
// the scales, volume, candles, dates and title, with the margins last.
void DataPrintPaper::DrawPrintGraph(HDC hdc, RECT* rect, int print, int page, int denominator) {
  DrawHouganSen(hdc, rect, print, page, denominator);
  DrawNedanMemori(hdc, rect, print, page, denominator);
  DrawDekidaka(hdc, rect, print, page, denominator);
  DrawKeisen(hdc, rect, print, page, denominator);
  DrawHidukeMemori(hdc, rect, print, page, denominator);
  DrawMeigara(hdc, rect, print, page, denominator);
  ClearYohaku(hdc, rect, print, page, denominator);
}

// Each step builds its own painter from the same arguments, so an override of one step leaves the
// others unchanged.
void DataPrintPaper::DrawHouganSen(HDC hdc, RECT* rect, int print, int page, int denominator) {
  Painter(hdc, rect, print, page, denominator).Grid();
}

void DataPrintPaper::DrawNedanMemori(HDC hdc, RECT* rect, int print, int page, int denominator) {
  Painter(hdc, rect, print, page, denominator).PriceScale();
}

void DataPrintPaper::DrawDekidaka(HDC hdc, RECT* rect, int print, int page, int denominator) {
  Painter(hdc, rect, print, page, denominator).Volume();
}

void DataPrintPaper::DrawKeisen(HDC hdc, RECT* rect, int print, int page, int denominator) {
  Painter(hdc, rect, print, page, denominator).Candles();
}

void DataPrintPaper::DrawGraphCtrl(HDC hdc, RECT* rect, int print, int page, int denominator) {
  Painter(hdc, rect, print, page, denominator).Objects();
}

void DataPrintPaper::DrawHidukeMemori(HDC hdc, RECT* rect, int print, int page, int denominator) {
  Painter(hdc, rect, print, page, denominator).DateScale();
}

void DataPrintPaper::DrawMeigara(HDC hdc, RECT* rect, int print, int page, int denominator) {
  Painter(hdc, rect, print, page, denominator).Title();
}

void DataPrintPaper::ClearYohaku(HDC hdc, RECT* rect, int print, int page, int denominator) {
  Painter(hdc, rect, print, page, denominator).Margins();
}
