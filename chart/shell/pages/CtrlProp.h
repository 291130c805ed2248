// The side page "コントロールの編集": the look of the drawing tool chosen in the home palette
// (font, size, colour, line style and, for the price range, its label's horizontal place).
// What the page edits of a tool, and its reset colour, are columns of the tool's row in the
// drawing-tool table. The position radios act at once on all four charts; everything else
// waits for the main panel's ApplyCtrlStyle at confirmation.
#pragma once
#include "base/VoCompat.h"

#include "shell/pages/ChartPageParts.h"
#include "shell/pages/ChartPageValues.h"
#include "canvas/VoPanelCheckElements.h"
#include "canvas/VoPanelComboBoxElements.h"
#include "window/VoPanelColorChoseElement.h"

class ChartApliElement;
struct GraphSettei;
struct DrawingTool;
class VoPanelIconButtonElement;

class CtrlProp : public VoPropertyPanelCanpusBase {
 public:
  static const int kPositionCount = 3;

  CtrlProp(char* name, int x, int y, int width, int height, ChartApliElement* app, GraphSettei* daily,
           GraphSettei* weekly, GraphSettei* monthly, GraphSettei* yearly);
  // The palette's window goes with it.
  ~CtrlProp() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The chosen tool's look from the daily chart's record; those become the initial values.
  void InitPanel() override;
  // 1 while a shown value differs from the initial ones.
  int IsUpdate() override;

  // The workspace whose palette chooses the tool and which hears the page's other commands.
  void SetHomePanel(VoControl* home) { homePanel = home; }
  // The palette's tool button that is down, or null.
  void SetToolButton(VoPanelIconButtonElement* button) { toolButton = button; }
  VoPanelIconButtonElement* GetToolButton() { return toolButton; }
  // The tool of the chosen button when it is down, else null.
  const DrawingTool* ChosenTool();
  // The values shown, for the main panel's ApplyCtrlStyle; for the selection tool only the ones
  // the person changed since the page was shown are marked set.
  void GetValues(CtrlStyleValues* out);
  int GetChanged() { return changed; }
  // After confirmation the shown values are the initial ones.
  void TakeShownAsInitial();

  VoPanelComboBoxElement* GetFontCombo() { return fontCombo; }
  VoPanelComboBoxElement* GetSizeCombo() { return sizeCombo; }
  VoPanelColorChoseElement* GetSwatch() { return swatch; }
  VoPanelSelectButtonElement* GetColourButton() { return colourBt; }
  VoPanelComboBoxElement* GetStyleCombo() { return styleCombo; }
  VoPanelRadioButtonElement* GetPositionRadio(int i) { return positionRbs[i]; }
  VoPanelButtonElement* GetResetButton() { return resetBt; }
  PagePalette* GetPalette() { return palette; }

 protected:
  // The checked position radio, 1 to 3, or 0.
  int CheckedPosition();
  void CheckPosition(int position);
  void EnableLook(bool font, bool line, bool colour, bool reset, bool positions);
  void Reset();
  // Passes a command to the workspace's window.
  void ToHome(WPARAM wParam, LPARAM lParam);

  ChartApliElement* app;        // not owned
  GraphSettei* records[4];      // not owned
  VoControl* homePanel;         // not owned
  VoPanelLabelElement* fontLb;  // owned by the element list, as every element here
  VoPanelLabelElement* sizeLb;
  VoPanelLabelElement* colourLb;
  VoPanelLabelElement* styleLb;
  VoPanelLabelElement* positionLb;
  VoPanelComboBoxElement* fontCombo;
  VoPanelComboBoxElement* sizeCombo;
  VoPanelColorChoseElement* swatch;
  VoPanelSelectButtonElement* colourBt;
  PagePalette* palette;  // owned
  VoPanelComboBoxElement* styleCombo;
  VoPanelRadioButtonElement* positionRbs[kPositionCount];
  VoPanelButtonElement* resetBt;
  VoPanelIconButtonElement* toolButton;  // not owned: the palette's
  // The values of the last initialisation.
  COLORREF initColour;
  char initSize[256];
  char initFace[256];
  char initStyle[64];
  int initPosition;
  int changed;
  // 1 once a colour was chosen in the palette since the last initialisation: for the selection
  // tool the swatch starts at 0, which a chosen black must still count as set.
  int colourChosen;
};
