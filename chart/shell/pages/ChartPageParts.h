// What the chart program's side pages share: the section band, labels, buttons, the showing of
// their own elements after the page head and the hand-over of a command a page does not act on.
// The pages themselves stay about their own fields.
#pragma once
#include "base/VoCompat.h"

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

// A bold label on the grey band that opens a section of a page.
VoPanelLabelElement* CreateBandLabel(VoCanpusPanelX* page, VoApliElement* app, const char* text);
// The same band as a label window, for the pages built of windows.
VoLabelX* CreateBandLabelX(VoApliElement* app, const char* text);
// Places a control of a page built of windows; before its window exists only its rectangle is
// kept, which its Show then uses.
void PlacePageControl(VoControl* c, int x, int y, int width, int height);
// A one-line label on the page's colour; right-aligned when right is true.
VoPanelLabelElement* CreatePageLabel(VoCanpusPanelX* page, const char* text, bool right);
// A push button that sends the command to its form.
VoPanelButtonElement* CreatePageButton(VoCanpusPanelX* page, VoApliElement* app, const char* caption, int command);
// Replaces the drop-down's items (the shared styling leaves sample rows in a new one).
void SetComboItems(VoPanelComboBoxElement* box, const char* const* items, int n);
// A choice element drawn on the page's own colour.
void OnPageBack(VoCanpusPanelX* page, VoPanelControlElement* choice);

// Shows every element the page made after the base's head (which ends with the back button)
// with the command stored in the element, or id 1.
void ShowPageElements(VoPropertyPanelCanpusBase* page);
// Enables or disables the element and redraws it.
void EnablePageElement(VoCanpusPanelX* page, VoPanelControlElement* element, bool enable);
// Hands a command to the parent window: on the side dialog it climbs to the main panel.
int PassPageCommand(HWND hwnd, WPARAM wParam, LPARAM lParam);
// True for the form's own bookkeeping commands (its bars, element redraws), which the canvas
// form itself must see.
bool IsFormCommand(int command);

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
