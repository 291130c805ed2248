// What the chart program's side pages share beyond the pages' parts of the framework: the band
// as a label window, a window control's place, the drop-down's own items and the colour
// palette. The pages themselves stay about their own fields.
#pragma once
#include "base/VoCompat.h"

#include "app/VoPageParts.h"
#include "canvas/VoPanelButtonElements.h"
#include "canvas/VoPanelComboBoxElements.h"
#include "canvas/VoPanelLabelElements.h"
#include "canvas/VoPanelSelectButtonElement.h"
#include "canvas/VoPropertyPanelCanpusBase.h"
#include "graph/GraphGdi.h"
#include "input/VoColorPanel.h"
#include "input/VoLabelX.h"

class VoApliElement;

const int kPageRowHeight = 25;

// The band that opens a section as a label window, for the pages built of windows.
VoLabelX* CreateBandLabelX(VoApliElement* app, const char* text);
// Places a control of a page built of windows; before its window exists only its rectangle is
// kept, which its Show then uses.
void PlacePageControl(VoControl* c, int x, int y, int width, int height);
// Replaces the drop-down's items (the shared styling leaves sample rows in a new one).
void SetComboItems(VoPanelComboBoxElement* box, const char* const* items, int n);
// "r,g,b".
void ColourText(COLORREF c, char* out, size_t cap);

// A colour palette of a page: its swatches (372) and its "その他の色" entry (370) report to the
// page, where the framework's palette passes its own commands only as far as the pop-up.
class PagePalette : public VoColorPopup {
 public:
  PagePalette();
  // 370 goes on to the page.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The page that hears both; the swatches report to it directly.
  void SetPage(VoControl* page);
  // The colour the "その他の色" entry holds after its dialog.
  COLORREF ChosenColour();

 private:
  VoControl* page;  // not owned
};

// A select button that opens the palette, as large as the application's colour pop-up.
VoPanelSelectButtonElement* CreatePaletteButton(VoCanpusPanelX* page, VoApliElement* app, PagePalette* palette,
                                                const char* caption);
// Hides the palette as a choice in it does.
void ClosePalette(PagePalette* palette);

// A page that lends its palette to its palette buttons, made after the base's creation: its own
// elements shown, the palette's window made and tied to the page and to the page's drawing area
// (which opens it for the buttons).
void CreatePalettePage(VoPropertyPanelCanpusBase* page, PagePalette* palette, HWND hwnd);
// The first step of such a page's layout, after the base's: the title titleWidth wide where the
// base put it and the explanation out of sight. Returns the page's client rectangle.
RECT LayOutPalettePageHead(VoPropertyPanelCanpusBase* page, VoPanelLabelElement* explanation, HWND hwnd,
                           int titleWidth);
