// The chart colour page. X is the date-axis lines' style and Y the price grid's, on this page
// as at start and at the save, so that what the page shows is what the charts draw.
#include "base/VoCompat.h"
#include "shell/pages/ColorP.h"

#include <cstring>

#include "app/VoControlStyling.h"
#include "base/VoSjis.h"
#include "base/VoTextArg.h"
#include "frame/VoOwnedWindow.h"
#include "graph/GraphSettei.h"
#include "workspace/ChartApliElement.h"
#include "workspace/ChartCommands.h"

namespace {
// Row labels in ChartColorSet's colour order. The array index is the row number used by every
// per-row array below.
const char* const kRowLabels[ColorP::kRowCount] = {"グラフ背景色", "X軸",  "Y軸",    "グラフフォント色", "陽線",
                                                   "陽線枠",       "陰線", "陰線枠", "出来高",           "出来高枠"};
// The X and Y style combos sit beside the buttons of these two rows.
const int kXRow = 1;
const int kYRow = 2;

// The record's colours in the rows' order.
COLORREF RecordColour(const GraphSettei* s, int row) {
  // Row 3 reads the title text colour. ApplyChartColors writes the same colour into all three text
  // places, so that one field stands for them all.
  const COLORREF colours[ColorP::kRowCount] = {s->backCr,        s->dateLineCr, s->priceGridCr, s->titleTextCr,
                                               s->upBrushCr,     s->upPenCr,    s->downBrushCr, s->downPenCr,
                                               s->volumeBrushCr, s->volumePenCr};
  // row must lie between 0 and kRowCount - 1; it is not checked here.
  return colours[row];
}

VoPanelComboBoxElement* CreateStyleCombo(VoCanpusPanelX* page, VoApliElement* app) {
  // Starts with the first style text as its caption.
  VoPanelComboBoxElement* combo = page->CreateVoPanelComboBoxElement(VoTextArg(kGraphLineStyleTexts[0]), 0, 0, 0, 0);
  InitComboBoxElm(app, combo);
  // The styling leaves sample rows in the list: the styles take their place.
  SetComboItems(combo, kGraphLineStyleTexts, 3);
  return combo;
}
}  // namespace

// The records come in daily, weekly, monthly, yearly order. This page reads only the daily one,
// records[0].
ColorP::ColorP(char* name, int x, int y, int width, int height, ChartApliElement* application, GraphSettei* daily,
               GraphSettei* weekly, GraphSettei* monthly, GraphSettei* yearly)
    : VoPropertyPanelCanpusBase(name, x, y, width, height, application),
      app(application),
      records{daily, weekly, monthly, yearly},
      palette(new PagePalette()),
      current(nullptr),
      loaded() {
  daimeiLb->SetCaption(VoTextArg("色の変更"));
  setsumeiLb->SetCaption(VoTextArg("色の変更をします。"));
  heading = CreateBandLabel(this, app, "グラフ");
  for (int i = 0; i < kRowCount; ++i) {
    rowLbs[i] = CreatePageLabel(this, kRowLabels[i], true);
    // Each row gets a swatch element and a palette button. All ten buttons share the page's single
    // palette.
    colourElms[i] = CreateVoPanelColorChoseElement(VoTextArg(""), 0, 0, 0, 0);
    colourBts[i] = CreatePaletteButton(this, app, palette, "色");
  }
  xCombo = CreateStyleCombo(this, app);
  yCombo = CreateStyleCombo(this, app);
  defaultsBt = CreatePageButton(this, app, "初期値に戻す", chart_cmd::kPageDefaults);
  SetViewWidth(400);
  SetViewHeight(750);
}

// The page owns the palette, so the palette's window is destroyed along with the page.
ColorP::~ColorP() { VoDestroyAndDelete(palette); }

void ColorP::Show(HWND parent, int id) { ShowAs("ColorP", parent, id); }

int ColorP::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnCreate(hwnd, wParam, lParam);
  // Runs after the base's OnCreate, so the page's own window, hwnd, already exists as the
  // palette's parent.
  CreatePalettePage(this, palette, hwnd);
  return 1;
}

int ColorP::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnSize(hwnd, wParam, lParam);
  const RECT c = LayOutPalettePageHead(this, setsumeiLb, hwnd, 250);
  // The heading starts 10 below the title and is 30 narrower than the client area's right edge.
  heading->Move(c.left + 10, daimeiLb->GetBottom() + 10, c.right - 30, kPageRowHeight, 0);
  int top = heading->GetBottom() + 20;
  // Each row is 25 high with a gap of 10, so row i starts 35 * i below the first row.
  for (int i = 0; i < kRowCount; ++i) {
    rowLbs[i]->Move(heading->GetLeft() + 10, top, 170, kPageRowHeight, 0);
    colourElms[i]->Move(rowLbs[i]->GetRight() + 5, top, 25, kPageRowHeight, 0);
    // Label 170 wide, then 5 of space, the swatch 25 wide, 1 of space and the 12-wide button.
    colourBts[i]->Move(colourElms[i]->GetRight() + 1, top, 12, kPageRowHeight, 0);
    top = rowLbs[i]->GetBottom() + 10;
  }
  // The combos take the top of the X and Y rows' buttons and sit 10 to their right.
  xCombo->Move(colourBts[kXRow]->GetRight() + 10, colourBts[kXRow]->GetTop(), 80, kPageRowHeight, 0);
  yCombo->Move(colourBts[kYRow]->GetRight() + 10, colourBts[kYRow]->GetTop(), 80, kPageRowHeight, 0);
  defaultsBt->Move(heading->GetLeft() + 10, rowLbs[kRowCount - 1]->GetBottom() + 10, 120, kPageRowHeight, 0);
  // The view size is set again after the layout, with the same values as in the constructor.
  SetViewWidth(400);
  SetViewHeight(750);
  AdjustControl();
  return 1;
}

void ColorP::SetRowColour(VoPanelColorChoseElement* element, COLORREF colour) {
  element->SetMyCR(colour);
  // The redraw is skipped while the drawing area has no window; the colour is still stored.
  if (area->GetHWND()) area->RedrawElm(element);
}

void ColorP::InitPanel() {
  VoPropertyPanelCanpusBase::InitPanel();
  // Without a daily record the rows keep whatever they showed before.
  const GraphSettei* daily = records[0];
  if (daily) {
    for (int i = 0; i < kRowCount; ++i) colourElms[i]->SetMyCR(RecordColour(daily, i));
    // When the record's code has no text, the combo keeps its current caption.
    if (const char* x = GraphLineStyleText(daily->dateLineStyle)) xCombo->SetCaption(const_cast<char*>(x));
    if (const char* y = GraphLineStyleText(daily->gridLineStyle)) yCombo->SetCaption(const_cast<char*>(y));
  }
  // No row is waiting for the palette after a reload.
  current = nullptr;
  // What is shown now becomes the loaded set, so IsUpdate returns 0 right after InitPanel.
  GetChosen(&loaded);
  RedrawArea();
}

void ColorP::GetChosen(ChartColorSet* out) {
  for (int i = 0; i < kRowCount; ++i) out->colors[i] = colourElms[i]->GetMyCR();
  VoStrCopy(out->xStyle, sizeof(out->xStyle), xCombo->GetCaption());
  VoStrCopy(out->yStyle, sizeof(out->yStyle), yCombo->GetCaption());
}

void ColorP::TakeChosenAsLoaded() { GetChosen(&loaded); }

int ColorP::IsUpdate() {
  ChartColorSet shown;
  GetChosen(&shown);
  // Compares a fresh copy of the shown values with the loaded copy.
  return SameChartColors(shown, loaded) ? 0 : 1;
}

int ColorP::RowOfButton(LPARAM element) {
  for (int i = 0; i < kRowCount; ++i) {
    // lParam carries the element pointer, which is compared with each row's button.
    if (element == (LPARAM)colourBts[i]) return i;
  }
  return -1;
}

int ColorP::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  const int command = LOWORD(wParam);
  // Form commands go straight to VoCanpusPanelX's handler.
  if (IsFormCommand(command)) return VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  switch (command) {
    case chart_cmd::kPageDefaults:
      // Defaults replace only what is shown; loaded stays the same, so IsUpdate reports 1 whenever
      // the defaults differ from it.
      for (int i = 0; i < kRowCount; ++i) colourElms[i]->SetMyCR(app->GetDefaultChartCr(i));
      xCombo->SetCaption(app->GetDefaultDateGridStyle());
      yCombo->SetCaption(app->GetDefaultPriceGridStyle());
      RedrawArea();
      return 1;
    case vo_cmd::kSelectOpening: {
      // lParam is the button whose pop-up is opening. A button that is not one of this page's rows
      // is ignored.
      const int row = RowOfButton(lParam);
      if (row < 0) return 1;
      // Ties the palette to this page again and records which row the next choice fills.
      palette->SetPage(this);
      current = colourElms[row];
      RECT* escape = area->GetMouseMoveEscapeRect();
      const int left = colourBts[row]->GetLeft();
      const int top = colourBts[row]->GetBottom();
      // The escape rectangle covers the pop-up's area just below the button, using the
      // application's colour pop-up width and height.
      SetRect(escape, left, top, left + app->GetColorPopWidth(), top + app->GetColorPopHeight());
      return 1;
    }
    case chart_cmd::kPaletteOther:
      // PagePalette::OnCommand has already hidden the pop-up before this arrives. Nothing happens
      // while no row is open.
      if (current) SetRowColour(current, palette->ChosenColour());
      return 1;
    case chart_cmd::kPaletteSwatch: {
      // A move over a swatch reports it too; only the click chooses.
      if (HIWORD(wParam) != VoPanelColorChoseElement::kClickCode || !current) return 1;
      SetRowColour(current, reinterpret_cast<VoPanelColorChoseElement*>(lParam)->GetMyCR());
      ClosePalette(palette);
      // After a choice the escape rectangle is emptied, as it is when the pop-up closes without
      // one.
      SetRectEmpty(area->GetMouseMoveEscapeRect());
      return 1;
    }
    case vo_cmd::kValueChanged:
      // A pop-up of one of this page's buttons closed without a choice only clears the escape
      // rectangle. Every other value change is passed on.
      if (HIWORD(wParam) == vo_cmd::kClosedWithoutChoice && RowOfButton(lParam) >= 0) {
        SetRectEmpty(area->GetMouseMoveEscapeRect());
        return 1;
      }
      return PassPageCommand(hwnd, wParam, lParam);
    case vo_cmd::kPageBack:
      // The back command passes this page itself as lParam, in place of the sender.
      return PassPageCommand(hwnd, wParam, (LPARAM)this);
    default:
      return PassPageCommand(hwnd, wParam, lParam);
  }
}
