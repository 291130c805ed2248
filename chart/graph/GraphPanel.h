// The chart window of one period of one code: it owns the period's bars, weekly date axis,
// analysis series and indicator calculations, the plot canvas that draws them, both scroll
// bars, the range sliders of bar pitch and vertical scale and the price-step drop-down, and
// maps all of them to the visible window of bars and prices kept in its settings record. The
// arithmetic lives in GraphScale; this class applies it and redraws.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoPanelX.h"
#include "graph/GraphSettei.h"
#include "workspace/ChartCommands.h"

class ChartApliElement;
class GraphPlotAreaPanel;
class KeisenElm;
class VoComboBoxX;
class VoHorizonRSControl;
class VoRangeSliderControl;
class VoHorizonScroll2;
class VoVerticalRSControl;
class VoVerticalScroll2;

class GraphPanel : public VoPanelX {
 public:
  static const int kVerticalSliderId = chart_cmd::kVerticalSlider;
  static const int kHorizonSliderId = chart_cmd::kHorizonSlider;
  static const int kToListenerCommand = chart_cmd::kToListener;
  static const int kBarWidth = 17;  // the vertical bar's width and the horizontal bar's height
  static const int kSliderLength = 70;
  static const int kSliderThickness = 14;

  GraphPanel(char* caption, int x, int y, int width, int height, ChartApliElement* apli);
  // Destroys and deletes the canvas, the scroll bars, the sliders and the drop-down, then the
  // bar list, the date axis, the analysis series and the calculations.
  ~GraphPanel() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Price step for the loaded bars, the drop-down's list and caption, and the price scale.
  void InitIchimemoriList();
  // Both scroll ranges, today in view with the latest close centred, both sliders; redraws.
  void InitScroll();
  void CenterOnBar(KeisenElm* bar);
  void ScrollToBar(KeisenElm* bar, int ignored, int notify);
  void ClearToolModes();

  // The slider commands, with the ratio (0 to 1) the slider reports; dragging selects the
  // quick pass.
  void ApplyHorizonRatio(double r, int dragging);
  void ApplyVerticalRatio(double r, int dragging);
  // A step chosen in the drop-down (its text).
  void ApplyStepText(const char* text);
  // Pitch and vertical scale as stored for the code (only positive values are taken).
  void SetScales(int pitch, int factor);

  GraphSettei* GetSettei() { return &settei; }
  // The display record under the name the program shell uses.
  GraphSettei* GetViewInfo() { return &settei; }
  GraphPlotAreaPanel* GetCanvas() { return canvas; }
  VoHorizonScroll2* GetHorizonScroll() { return horizonScroll; }
  VoVerticalScroll2* GetVerticalScroll() { return verticalScroll; }
  VoComboBoxX* GetStepCombo() { return stepCombo; }
  VoHorizonRSControl* GetHorizonSlider() { return horizonSlider; }
  VoVerticalRSControl* GetVerticalSlider() { return verticalSlider; }
  void SetListener(VoControl* c) { listener = c; }
  void SetBusy(int flag) { settei.busy = flag; }
  int GetBusy() { return settei.busy; }
  // Where the sliders' handles stand, as fractions from 0 to 1.
  double GetHorizonRatio();
  double GetVerticalRatio();
  // Full pass, or the quick one while dragging; then the canvas is invalidated. A chart that
  // is not shown (a period behind its tab) draws nothing: its canvas draws in full when it is
  // next painted, which its showing brings.
  void Redraw(int quick);

 private:
  int CanvasHeight();
  int CanvasWidth();
  void UpdateVerticalMax();
  void UpdateHorizonMax();
  // The bar places its thumb again and repaints.
  void RelayoutBar(VoControl* bar);
  bool Dragging(VoControl* bar);
  // The panel's own window is shown (or it has none yet); a period behind its tab is not.
  bool Shown();
  // A slider's handle holds the capture while it is dragged.
  bool SliderDragging(VoRangeSliderControl* slider);
  void PlaceSliders();
  // The positions CenterOnBar and ScrollToBar (without its notice) give, the bars not yet
  // placed or drawn.
  void PlaceCenteredOn(KeisenElm* bar);
  void PlaceAtBar(KeisenElm* bar);

  ChartApliElement* apli;               // not owned
  VoVerticalRSControl* verticalSlider;  // owned; "vert_rs"
  VoHorizonRSControl* horizonSlider;    // owned; "hori_rs"
  GraphSettei settei;
  GraphPlotAreaPanel* canvas;         // owned
  VoHorizonScroll2* horizonScroll;    // owned; "horizonscroll"
  VoVerticalScroll2* verticalScroll;  // owned; "verticalscroll"
  VoComboBoxX* stepCombo;             // owned
  VoControl* listener;                // not owned
  double horizonRatio;
  double verticalRatio;
};
