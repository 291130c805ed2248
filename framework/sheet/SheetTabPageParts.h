// What the four sheet-tab pages share beyond the pages' parts (app/VoPageParts): the page head
// without its explanation, the run button, the framed edit and their places.
#pragma once
#include "base/VoCompat.h"
#include "app/VoPageParts.h"
#include "canvas/VoPropertyPanelCanpusBase.h"
#include "window/VoCommands.h"

class VoTabBottomCanpusPanel;

// The view of every sheet-tab page.
const int kSheetTabPageWidth = 500;
const int kSheetTabPageHeight = 700;
const int kSheetTabRowHeight = 25;

// The page's title; its explanation stays empty.
void StyleSheetTabPage(VoPropertyPanelCanpusBase* page, const char* title);
// "実行" on the area's own colour, sending command to the page.
VoPanelButtonElement* CreateSheetRunButton(VoPropertyPanelCanpusBase* page, int command);
// A one-line edit with the light grey frame that takes theme 2 under the mouse and theme 1
// with the focus.
VoPanelEditElement* CreateSheetEdit(VoPropertyPanelCanpusBase* page, VoApliElement* apli);

// The framework's drop-down styling without its sample rows: the page fills the list itself.
void StyleSheetDropDown(VoApliElement* apli, VoPanelComboBoxElement* combo);
void StyleSheetDropDown(VoApliElement* apli, VoPanelEditComboElement* combo);

// The colour arrow and swatch of a page that chooses a colour: the arrow opens the page's
// palette pop-up in the application's palette size, the swatch starts at first and reports
// with swatchCommand.
class VoColorPopup;
class VoPanelColorChoseElement;
class VoPanelSelectButtonElement;
struct SheetColourChoice {
  VoPanelSelectButtonElement* arrow;
  VoPanelColorChoseElement* swatch;
};
SheetColourChoice CreateSheetColourChoice(VoPropertyPanelCanpusBase* page, VoApliElement* apli, VoColorPopup* popup,
                                          COLORREF first, int swatchCommand);

// The page's drawing area in its own coordinates: the client less a shown scroll bar, so that
// nothing placed at the right edge lies under the bar.
RECT SheetTabPageClient(VoPropertyPanelCanpusBase* page);
// The explanation shrunk to nothing, the run button under it at the right, the first section
// label under the button across the page.
void PlaceSheetTabPageHead(VoPropertyPanelCanpusBase* page, VoPanelLabelElement* explanation, VoPanelButtonElement* run,
                           VoPanelLabelElement* section);
// The page's fixed view size after its elements moved: the bars laid out, the area redrawn.
void FinishSheetTabPageLayout(VoPropertyPanelCanpusBase* page);
// Lays the strip out again and redraws its area, after a page changed its tabs.
void RelayoutStrip(VoTabBottomCanpusPanel* strip);
// The tab of the strip whose caption is text, first in strip order, or null.
class VoPanelTabBElement* FindStripTab(VoTabBottomCanpusPanel* strip, const char* text);
