// The chart panel: layout, scroll bars, sliders and the price-step drop-down mapped onto the
// settings record through GraphScale, and the canvas redrawn after every change.
#include "base/VoCompat.h"
#include "graph/GraphPanel.h"
#include "app/VoControlStyling.h"
#include "canvas/VoScrollControl2.h"
#include "frame/VoRangeSlider.h"
#include "graph/GraphPlotAreaPanel.h"
#include "graph/GraphScale.h"
#include "graph/DrawingTools.h"
#include "input/VoComboBoxX.h"
#include "lists/VoStringList.h"
#include "window/VoWindowInstance.h"
#include "workspace/Bunseki.h"
#include "workspace/ChartApliElement.h"
#include "workspace/DateList.h"
#include "workspace/GraphKeisan.h"
#include "workspace/KeisenList.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Walks the whole list on each call; an empty list gives 0.
int CountBars(KeisenList* bars) {
  int n = 0;
  for (KeisenElm* e = bars->GetFirst(); e != nullptr; e = e->GetNext()) ++n;
  return n;
}

template <class T>
void DestroyAndDelete(T*& control) {
  if (control == nullptr) return;
  if (control->GetHWND() != nullptr && IsWindow(control->GetHWND())) DestroyWindow(control->GetHWND());
  delete control;
  control = nullptr;
}

}  // namespace

// The position and size are ignored: the panel starts at zero size and OnSize lays out every
// child. The settings record is a member, and the canvas receives its address, so the panel must
// outlive the canvas.
GraphPanel::GraphPanel(char* caption, int x, int y, int width, int height, ChartApliElement* apli)
    : VoPanelX(caption, 0, 0, 0, 0),
      apli(apli),
      verticalSlider(nullptr),
      horizonSlider(nullptr),
      canvas(nullptr),
      horizonScroll(nullptr),
      verticalScroll(nullptr),
      stepCombo(nullptr),
      listener(nullptr) {
  (void)x;
  (void)y;
  (void)width;
  (void)height;
  // Without an application the fixed colour is used for the theme.
  InitGraphSettei(&settei, apli != nullptr ? apli->GetApliThema1Cr() : RGB(0, 139, 139));
  settei.bars = new KeisenList();
  settei.dateList = new DateList();
  CreateWeekDateList(settei.dateList);
  settei.series = new BunsekiGraphListList();
  settei.calculations = new GraphKeisanList();
  canvas = new GraphPlotAreaPanel(const_cast<char*>(""), 0, 0, 0, 0, apli, &settei);
  horizonScroll = new VoHorizonScroll2(const_cast<char*>("horizonscroll"), 0, 0, 0, 0);
  verticalScroll = new VoVerticalScroll2(const_cast<char*>("verticalscroll"), 0, 0, 0, 0);
  horizonScroll->SetSridMovePower(20);
  verticalScroll->SetSridMovePower(20);
  // The canvas is given its bars before any of them has a window; OnCreate shows them.
  canvas->SetScrollBars(horizonScroll, verticalScroll);
  verticalSlider = new VoVerticalRSControl(const_cast<char*>("vert_rs"), 0, 0, kSliderThickness, kSliderLength);
  horizonSlider = new VoHorizonRSControl(const_cast<char*>("hori_rs"), 0, 0, kSliderLength, kSliderThickness);
  for (VoControl* slider : {static_cast<VoControl*>(verticalSlider), static_cast<VoControl*>(horizonSlider)}) {
    slider->GetBackGroundC()->SetDefCr(GetBackGroundC()->GetDefCr());
  }
  stepCombo = new VoComboBoxX(const_cast<char*>(""), 0, 0, 100, 17);
  if (apli != nullptr) InitComboBox(apli, stepCombo);
  stepCombo->GetFontable()->GetFontC()->SetDefCr(RGB(96, 96, 96));
  stepCombo->GetFontable()->SetFormat(0x8025);
  stepCombo->GetBackGroundC()->SetDefCr(GetBackGroundC()->GetDefCr());
  stepCombo->GetPenC()->SetDefCr(RGB(138, 138, 138));
  // The drop-down starts empty; InitIchimemoriList fills it for the loaded period.
  stepCombo->GetStringList()->Release();
  stepCombo->GetStringList()->initialize();
  // The drawing list belongs to the canvas; the settings only point at it.
  settei.drawList = canvas->GetGraphDrawList();
}

// The canvas goes first, while the bars, dates, series and calculations its settings pointer
// reaches still exist; only then are those lists deleted.
GraphPanel::~GraphPanel() {
  DestroyAndDelete(canvas);
  DestroyAndDelete(verticalScroll);
  DestroyAndDelete(horizonScroll);
  DestroyAndDelete(horizonSlider);
  DestroyAndDelete(verticalSlider);
  DestroyAndDelete(stepCombo);
  delete settei.bars;
  delete settei.dateList;
  delete settei.series;
  delete settei.calculations;
}

void GraphPanel::Show(HWND parent, int id) { ShowAs("GraphPanel", parent, id); }

// The canvas' window handle is copied into the settings only after the canvas is shown, since it
// has no window before.
int GraphPanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPanelX::OnCreate(hwnd, wParam, lParam);
  horizonScroll->Show(hwnd, vo_cmd::kHorizontalBar);
  verticalScroll->Show(hwnd, vo_cmd::kVerticalBar);
  verticalSlider->Show(hwnd, kVerticalSliderId);
  horizonSlider->Show(hwnd, kHorizonSliderId);
  canvas->Show(hwnd, 1);
  stepCombo->Show(hwnd, 1);
  settei.canvasHwnd = canvas->GetHWND();
  return 1;
}

int GraphPanel::OnMove(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPanelX::OnMove(hwnd, wParam, lParam);
  return 1;
}

// The client rectangle starts at 0,0, so bottom is the height.
int GraphPanel::CanvasHeight() {
  RECT r;
  GetClientRect(canvas->GetHWND(), &r);
  return r.bottom;
}

int GraphPanel::CanvasWidth() {
  RECT r;
  GetClientRect(canvas->GetHWND(), &r);
  return r.right;
}

void GraphPanel::UpdateVerticalMax() { verticalScroll->SetMaxRimit(VerticalMaxOf(&settei, CanvasHeight())); }

// The visible width is the panel's client width less the vertical bar; the bar count walks every
// bar each time.
void GraphPanel::UpdateHorizonMax() {
  RECT r;
  GetClientRect(hWnd, &r);
  horizonScroll->SetMaxRimit(HorizontalMaxOf(CountBars(settei.bars), r.right - kBarWidth, settei.pitch));
}

// Moves the thumb to the bar's current position and repaints it.
void GraphPanel::RelayoutBar(VoControl* bar) {
  VoScrollControl2* b = static_cast<VoScrollControl2*>(bar);
  b->SriderPositionUpdate();
  b->Draw();
  // A chart behind its tab is painted whole, its bars with it, when it is shown; marking the
  // bar now would be a round trip to the window system for nothing.
  if (b->GetHWND() != nullptr && Shown()) InvalidateRect(b->GetHWND(), nullptr, FALSE);
}

// A panel with no window yet counts as shown, so a Redraw before creation still draws.
bool GraphPanel::Shown() { return hWnd == nullptr || (GetWindowLongA(hWnd, GWL_STYLE) & WS_VISIBLE) != 0; }

// A thumb drag holds the capture for the bar.
bool GraphPanel::Dragging(VoControl* bar) { return bar != nullptr && GetCapture() == bar->GetHWND(); }

// A quick draw is used during thumb or slider drags; a panel behind its tab only marks the canvas
// pending.
void GraphPanel::Redraw(int quick) {
  // Each load redraws all four periods while one is in view; the others wait until shown.
  if (!Shown()) {
    canvas->SetDrawPending();
    return;
  }
  if (quick) {
    canvas->DrawQuick();
  } else {
    canvas->Draw();
  }
  if (canvas->GetHWND() != nullptr) InvalidateRect(canvas->GetHWND(), nullptr, FALSE);
}

// The scale is recomputed before the canvas is resized, so the vertical maximum below uses the new
// height.
int GraphPanel::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  RECT r;
  GetClientRect(hwnd, &r);
  const int w = r.right, h = r.bottom;
  RecomputeGraphScale(&settei);
  MoveWindow(canvas->GetHWND(), 0, 0, w - kBarWidth, h - kBarWidth, TRUE);
  // The scroll computations need a scale: before the first step they would divide by 0.
  if (settei.yenPerPixel > 0.0) UpdateVerticalMax();
  // Vertical bar and slider sit in the right-hand strip of width kBarWidth.
  MoveWindow(verticalScroll->GetHWND(), w - kBarWidth, 90, kBarWidth, h - 107, TRUE);
  MoveWindow(verticalSlider->GetHWND(), w - kBarWidth + 1, 10, kSliderThickness, kSliderLength, TRUE);
  // A chart showing its newest bars keeps showing them: the maximum moves with the width (a
  // narrower chart starts at a later bar), so the position follows it; a position the new
  // maximum cut back is taken too.
  const bool atNewest = horizonScroll->GetSriderPosition() == horizonScroll->GetMaxRimit();
  // E.g. position 100 equal to maximum 100; the window narrows and the maximum becomes 120, so the
  // position is set to 120.
  UpdateHorizonMax();
  if (atNewest) horizonScroll->SetSriderPosition(horizonScroll->GetMaxRimit());
  if (settei.yenPerPixel > 0.0 && horizonScroll->GetSriderPosition() == horizonScroll->GetMaxRimit()) {
    RelayoutBar(horizonScroll);
    // The position goes through the panel's own command, which sets firstBar and redraws the
    // canvas.
    SendMessageA(hwnd, WM_COMMAND, vo_cmd::kHorizontalBar, horizonScroll->GetSriderPosition());
  }
  MoveWindow(horizonSlider->GetHWND(), 0, h - 15, kSliderLength, kSliderThickness, TRUE);
  const int barLeft = kSliderLength + 2;
  // The horizontal bar spans from just past the slider to 80 pixels short of the right edge, where
  // the drop-down sits.
  MoveWindow(horizonScroll->GetHWND(), barLeft, h - kBarWidth, w - 80 - barLeft, kBarWidth, TRUE);
  MoveWindow(stepCombo->GetHWND(), w - 80, h - kBarWidth, 80, kBarWidth, TRUE);
  return 1;
}

// The drop-down's choice is recognised by its notification code and window handle before the id
// switch, because the drop-down was shown with the same id as the canvas.
int GraphPanel::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (stepCombo != nullptr && HIWORD(wParam) == VoComboBoxX::kChoiceCode && (HWND)lParam == stepCombo->GetHWND()) {
    ApplyStepText(stepCombo->GetCaption());
    return 1;
  }
  switch (id) {
    case vo_cmd::kHorizontalBar: {
      // lParam carries the thumb position, which is the first bar to draw.
      settei.firstBar = static_cast<int>(lParam);
      // Quick drawing while the thumb is dragged or the canvas reports a mouse move that is not a
      // wheel turn.
      Redraw(Dragging(horizonScroll) || (canvas->GetMouseMoveFlag() && !canvas->GetWheelFlag()));
      return 1;
    }
    case vo_cmd::kVerticalBar: {
      // Before the first price step there is no scale to turn a position into a price.
      if (!(settei.yenPerPixel > 0.0)) return 1;
      settei.bottomPrice = BottomPriceAt(&settei, verticalScroll->GetMaxRimit(), static_cast<int>(lParam));
      Redraw(Dragging(verticalScroll) || (canvas->GetMouseMoveFlag() && !canvas->GetWheelFlag()));
      return 1;
    }
    case kHorizonSliderId: {
      ApplyHorizonRatio(horizonSlider->GetSlidWariai(), SliderDragging(horizonSlider));
      return 1;
    }
    case kVerticalSliderId: {
      ApplyVerticalRatio(verticalSlider->GetSlidWariai(), SliderDragging(verticalSlider));
      return 1;
    }
    // Passed on unchanged in wParam, with the panel's window as lParam.
    case kToListenerCommand: {
      if (listener != nullptr && listener->GetHWND() != nullptr) {
        SendMessageA(listener->GetHWND(), WM_COMMAND, wParam, (LPARAM)hwnd);
      }
      return 1;
    }
    default:
      return 1;
  }
}

// The previous pitch is kept before the change. When today's bar exists, ScrollToBar sends the
// horizontal command, which redraws a second time at the new position.
void GraphPanel::ApplyHorizonRatio(double r, int dragging) {
  settei.prevPitch = settei.pitch;
  settei.pitch = PitchFromRatio(r, settei.pitch);
  UpdateHorizonMax();
  Redraw(dragging);
  ReadGraphSetteiToday(&settei);
  KeisenElm* today = settei.bars->SearchDate(settei.today);
  if (today != nullptr) ScrollToBar(today, 0, 1);
}

// The previous yen per pixel is kept before the scale is recomputed from the new factor.
void GraphPanel::ApplyVerticalRatio(double r, int dragging) {
  settei.prevYenPerPixel = settei.yenPerPixel;
  settei.vScale = FactorFromRatio(r);
  RecomputeGraphScale(&settei);
  Redraw(dragging);
}

// Text that atof reads as zero, negative or no number changes nothing.
void GraphPanel::ApplyStepText(const char* text) {
  double step = atof(text);
  if (!(step > 0.0)) return;
  ApplyPriceStep(&settei, step, HighestHigh(settei.bars));
  UpdateVerticalMax();
  // Centering starts at the first bar that has an open price.
  KeisenElm* bar = settei.bars->GetFirst();
  while (bar != nullptr && !bar->Open().has) bar = bar->GetNext();
  CenterOnBar(bar);
  Redraw(0);
}

// Both values pass through the accepting functions before the scale is rebuilt.
void GraphPanel::SetScales(int pitch, int factor) {
  settei.pitch = AcceptedPitch(pitch);
  settei.vScale = AcceptedFactor(factor);
  RecomputeGraphScale(&settei);
}

// Fills the drop-down with the period's steps and applies the step chosen for the highest recent
// high.
void GraphPanel::InitIchimemoriList() {
  int h = HighestRecentHigh(settei.bars);
  VoStringList* list = stepCombo->GetStringList();
  list->Release();
  list->initialize();
  int count = 0;
  const char* const* steps = IchimemoriListOf(settei.periodCode, &count);
  for (int i = 0; i < count; ++i) list->CreateStringElm(const_cast<char*>(steps[i]));
  int step = ChooseIchimemori(settei.periodCode, h);
  // The scale is recomputed before the step is applied, and scaleBottom is reset after it.
  RecomputeGraphScale(&settei);
  ApplyPriceStep(&settei, step, h);
  settei.scaleBottom = 0;
  char caption[16];
  // Sixteen bytes hold any int with its sign.
  snprintf(caption, sizeof(caption), "%d", step);
  // Most loads keep the step shown: setting the same text again costs the text and a repaint,
  // two round trips to the window system for each of the four periods.
  if (strcmp(stepCombo->GetCaption(), caption) != 0) stepCombo->SetCaption(caption);
}

void GraphPanel::CenterOnBar(KeisenElm* bar) {
  if (!(settei.yenPerPixel > 0.0)) return;
  PlaceCenteredOn(bar);
  RelayoutBar(verticalScroll);
}

// The thumb is set first; the bottom price is then derived from the position it actually took.
void GraphPanel::PlaceCenteredOn(KeisenElm* bar) {
  if (!(settei.yenPerPixel > 0.0)) return;
  int max = verticalScroll->GetMaxRimit();
  verticalScroll->SetSriderPosition(CenterPositionOf(&settei, max, CanvasHeight(), bar));
  settei.bottomPrice = BottomPriceAt(&settei, verticalScroll->GetMaxRimit(), verticalScroll->GetSriderPosition());
}

// The second argument is ignored. With notify the panel's own command sets firstBar and redraws.
void GraphPanel::ScrollToBar(KeisenElm* bar, int, int notify) {
  PlaceAtBar(bar);
  if (notify) SendMessageA(hWnd, WM_COMMAND, vo_cmd::kHorizontalBar, horizonScroll->GetSriderPosition());
  RelayoutBar(horizonScroll);
}

// k is the bar's index from the first bar; a bar not in the list places the thumb as for index 0.
void GraphPanel::PlaceAtBar(KeisenElm* bar) {
  int k = 0;
  bool found = false;
  for (KeisenElm* e = settei.bars->GetFirst(); e != nullptr; e = e->GetNext(), ++k) {
    if (e == bar) {
      found = true;
      break;
    }
  }
  if (!found) k = 0;
  horizonScroll->SetSriderPosition(ScrollToBarPosition(horizonScroll->GetMaxRimit(), k, CountBars(settei.bars)));
  // firstBar follows the position the thumb accepted, not k.
  settei.firstBar = horizonScroll->GetSriderPosition();
}

// Today's bar, when found, fixes the horizontal position; the vertical centre is the first bar
// with an open price whose close text is not "0.00".
void GraphPanel::InitScroll() {
  if (settei.yenPerPixel > 0.0) UpdateVerticalMax();
  UpdateHorizonMax();
  ReadGraphSetteiToday(&settei);
  KeisenElm* today = settei.bars->SearchDate(settei.today);
  if (today != nullptr) {
    PlaceAtBar(today);
    KeisenElm* bar = settei.bars->GetFirst();
    while (bar != nullptr && !bar->Open().has) bar = bar->GetNext();
    for (; bar != nullptr; bar = bar->GetNext()) {
      if (strcmp(bar->GetCloseText(), "0.00") != 0) break;
    }
    PlaceCenteredOn(bar);
  }
  // Each bar places its thumb (a window move) and draws once, where it ends: a load placed
  // and drew each of them twice over, in all four periods.
  RelayoutBar(verticalScroll);
  RelayoutBar(horizonScroll);
  PlaceSliders();
  Redraw(0);
}

void GraphPanel::PlaceSliders() {
  double h = RatioOfPitch(settei.pitch);
  // A negative ratio leaves the slider where it is.
  if (h >= 0) horizonSlider->SetSridPosision(static_cast<float>(h));
  double v = RatioOfFactor(settei.vScale);
  if (v >= 0) verticalSlider->SetSridPosision(static_cast<float>(v));
}

double GraphPanel::GetHorizonRatio() { return horizonSlider->GetSlidWariai(); }
double GraphPanel::GetVerticalRatio() { return verticalSlider->GetSlidWariai(); }

// A slider is dragged while its thumb holds the mouse capture.
bool GraphPanel::SliderDragging(VoRangeSliderControl* slider) {
  return slider->GetSrider() != nullptr && GetCapture() == slider->GetSrider()->GetHWND();
}

void GraphPanel::ClearToolModes() {
  // Each tool's flag is a pointer to a member of the settings record, so every tool mode is
  // cleared here.
  for (const DrawingTool& tool : kDrawingTools) settei.*(tool.flag) = 0;
}
