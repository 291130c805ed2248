// The print tab's graph-paper page.
#include "base/VoCompat.h"
#include "shell/print/GraphPrintPaper.h"

#include "shell/print/PrintP.h"
#include "graph/GraphPanel.h"
#include "window/VoWindowInstance.h"
#include "workspace/ChartApliElement.h"

namespace {
// The points figure every Painter hands its target, so each drawing step sizes its text from the
// same value.
const int kPoints = 72;
}

// chart and options stay null until SetGraphPanel and SetPrintP; until a chart is set, Draw paints
// only the paper colour, and Painter falls back to its defaults.
GraphPrintPaper::GraphPrintPaper(char* caption, int x, int y, int width, int height, ChartApliElement* apli)
    : VoBitMapPrintPaper(caption, x, y, width, height, apli),
      chartApli(apli),
      chart(nullptr),
      state(ChartPrintInitialState(1)),
      previewPage(1),
      options(nullptr) {}

GraphPrintPaper::~GraphPrintPaper() {}

void GraphPrintPaper::Show(HWND parent, int id) {
  // For a child window the menu argument carries the control id, so the page's notifications to
  // its parent carry id.
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("GraphPrintPaper", caption, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, left, top, width,
                               height, parent, hMenu, VoWindowInstance(parent), nullptr);
}

int GraphPrintPaper::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return VoBitMapPrintPaper::OnCreate(hwnd, wParam, lParam);
}

int GraphPrintPaper::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return VoBitMapPrintPaper::OnSize(hwnd, wParam, lParam);
}

// The bitmap is resized to the window first, so memHDC matches the current size; without a memory
// DC nothing can be drawn.
void GraphPrintPaper::Draw() {
  if (hWnd) ReSizeBitMap(hWnd);
  if (!memHDC) return;
  FillBitmap();
  if (!chart) return;
  // The whole paper from its origin, in bitmap pixels; print 0 marks a preview rather than a
  // printout.
  RECT sheet = {0, 0, paperWidth, paperHeight};
  DrawPrintGraph(memHDC, &sheet, 0, previewPage);
}

void GraphPrintPaper::SetGraphPanel(GraphPanel* c) { chart = c; }

// A fresh painter is built for every step, but all of them point at the one state, so a value one
// step stores there is seen by the steps after it; cellsPerBar is forced back to 1 each time,
// keeping one square per bar whatever an earlier step left.
ChartPrintPainter GraphPrintPaper::Painter(HDC hdc, RECT* rect, int print, int page) {
  // Fonts follow the page's own bitmap at 72 points an inch, so paper shows what the screen does.
  ChartPrintTarget target = {hdc, *rect, print, page, memHDC ? memHDC : hdc, kPoints};
  // Without an options page the scheme is "ブルー", the same choice the options page's colour box
  // starts on.
  ChartPrintScheme scheme = ChartPrintSchemeOf(options ? options->GetSenHaisyokuCb()->GetCaption() : "ブルー");
  ChartPrintLines lines = {true, true, true, true};
  state.cellsPerBar = 1;
  ChartPrintPainter p(ChartPrintKind::kTab, target, &state, chart ? chart->GetSettei() : nullptr,
                      chartApli ? chartApli->GetCodeElm() : nullptr, fontable->GetFontMenu(), fontable->GetMojiBKMode(),
                      scheme, lines);
  return p;
}

// The order is the painting order on one DC: grid first, so scales, volume, candles and objects
// land on top of it, and Margins runs after everything else has been drawn on the sheet.
void GraphPrintPaper::DrawPrintGraph(HDC hdc, RECT* rect, int print, int page) {
  if (!chart) return;
  DrawHouganSen(hdc, rect, print, page);
  DrawNedanMemori(hdc, rect, print, page);
  DrawDekidaka(hdc, rect, print, page);
  DrawKeisen(hdc, rect, print, page);
  DrawGraphCtrl(hdc, rect, print, page);
  DrawHidukeMemori(hdc, rect, print, page);
  DrawMeigara(hdc, rect, print, page);
  ClearYohaku(hdc, rect, print, page);
}

void GraphPrintPaper::DrawHidukeMemori(HDC hdc, RECT* rect, int print, int page) {
  Painter(hdc, rect, print, page).DateScale();
}

void GraphPrintPaper::DrawDekidaka(HDC hdc, RECT* rect, int print, int page) {
  Painter(hdc, rect, print, page).Volume();
}

void GraphPrintPaper::DrawKeisen(HDC hdc, RECT* rect, int print, int page) {
  ChartPrintPainter p = Painter(hdc, rect, print, page);
  // Candles before analysis lines, so the lines are painted over the candles.
  p.Candles();
  p.AnalysisLines();
}

void GraphPrintPaper::DrawHouganSen(HDC hdc, RECT* rect, int print, int page) {
  Painter(hdc, rect, print, page).Grid();
}

void GraphPrintPaper::DrawNedanMemori(HDC hdc, RECT* rect, int print, int page) {
  Painter(hdc, rect, print, page).PriceScale();
}

void GraphPrintPaper::DrawGraphCtrl(HDC hdc, RECT* rect, int print, int page) {
  Painter(hdc, rect, print, page).Objects();
}

void GraphPrintPaper::DrawMeigara(HDC hdc, RECT* rect, int print, int page) { Painter(hdc, rect, print, page).Title(); }

void GraphPrintPaper::ClearYohaku(HDC hdc, RECT* rect, int print, int page) {
  Painter(hdc, rect, print, page).Margins();
}
