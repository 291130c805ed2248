// The side page "色の変更": the ten chart colours (a swatch and a palette button per row) and
// the line styles of the date-axis lines (X) and the price grid (Y). The page only shows and
// edits; the main panel applies the values to the four charts and stores them when they
// differ from what the page was opened with.
#pragma once
#include "base/VoCompat.h"

#include "shell/pages/ChartPageParts.h"
#include "shell/pages/ChartPageValues.h"
#include "canvas/VoPanelComboBoxElements.h"
#include "window/VoPanelColorChoseElement.h"

class ChartApliElement;
struct GraphSettei;

class ColorP : public VoPropertyPanelCanpusBase {
 public:
  static const int kRowCount = ChartColorSet::kColors;

  ColorP(char* name, int x, int y, int width, int height, ChartApliElement* app, GraphSettei* daily,
         GraphSettei* weekly, GraphSettei* monthly, GraphSettei* yearly);
  // The palette's window goes with it.
  ~ColorP() override;

  void Show(HWND parent, int id) override;
  // The page's elements and its palette, which becomes the drawing area's colour pop-up.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The daily chart's colours and styles into the rows; they become the loaded values.
  void InitPanel() override;
  // 1 while a colour or a style differs from the loaded values.
  int IsUpdate() override;

  // The values shown, and those the page was opened with.
  void GetChosen(ChartColorSet* out);
  const ChartColorSet& GetLoaded() { return loaded; }
  // After a save the shown values are the loaded ones.
  void TakeChosenAsLoaded();

  VoPanelColorChoseElement* GetColourElement(int row) { return colourElms[row]; }
  VoPanelSelectButtonElement* GetColourButton(int row) { return colourBts[row]; }
  VoPanelComboBoxElement* GetXCombo() { return xCombo; }
  VoPanelComboBoxElement* GetYCombo() { return yCombo; }
  VoPanelButtonElement* GetDefaultsButton() { return defaultsBt; }
  PagePalette* GetPalette() { return palette; }
  VoPanelColorChoseElement* GetCurrentElement() { return current; }

 protected:
  // The row of a colour button, or -1.
  int RowOfButton(LPARAM element);
  void SetRowColour(VoPanelColorChoseElement* element, COLORREF colour);

  ChartApliElement* app;         // not owned
  GraphSettei* records[4];       // not owned
  VoPanelLabelElement* heading;  // owned by the element list, as every element here
  VoPanelLabelElement* rowLbs[kRowCount];
  VoPanelColorChoseElement* colourElms[kRowCount];
  VoPanelSelectButtonElement* colourBts[kRowCount];
  PagePalette* palette;               // owned
  VoPanelColorChoseElement* current;  // the row whose palette is open, or null
  VoPanelComboBoxElement* xCombo;
  VoPanelComboBoxElement* yCombo;
  VoPanelButtonElement* defaultsBt;
  ChartColorSet loaded;
};
