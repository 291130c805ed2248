// What the pages of the collector's side dialog share: their size, the section label, the
// command button at the right under the explanation, the result label, the date fields, and
// the showing of their own elements (the page base shows its head itself).
#pragma once
#include "base/VoCompat.h"

#include "canvas/VoPanelCarenderElement.h"
#include "canvas/VoPropertyPanelCanpusBase.h"

class CollectorApliElement;

// The view of every side page.
const int kSidePageWidth = 500;
const int kSidePageHeight = 700;
const int kSideRowHeight = 25;

// A bold label on the grey band that opens a section of a page.
VoPanelLabelElement* CreateSectionLabel(VoCanpusPanelX* page, CollectorApliElement* app, const char* text);
// A plain one-line label on the page's colour.
VoPanelLabelElement* CreatePlainLabel(VoCanpusPanelX* page, const char* text);
// The label that reports what the page's command did; it breaks its lines (the export texts
// end their first line with CR LF before the path).
VoPanelLabelElement* CreateResultLabel(VoCanpusPanelX* page);
// A push button that sends the command to the page.
VoPanelButtonElement* CreateCommandButton(VoCanpusPanelX* page, CollectorApliElement* app, const char* caption,
                                          int command);
// A date field showing today ("%Y-%m-%d"), "-" between the parts; colourKey names the colour
// entry the field is drawn with, or is null.
VoPanelCarenderElement* CreateDateField(VoCanpusPanelX* page, CollectorApliElement* app, const char* colourKey);

// A check box or radio button drawn on the page's own colour rather than the panel colour.
void OnPageColour(VoCanpusPanelX* page, VoPanelControlElement* choice);

// Shows every element the page made after the base's head, which ends with the back button,
// with the command stored in the element (buttons) or id 1.
void ShowOwnElements(VoPropertyPanelCanpusBase* page);
// The command button 10 pixels under the explanation, 10 from the right edge, 100 by 25.
void PlaceCommandButton(const RECT& client, VoPanelControlElement* explanation, VoPanelButtonElement* button);
// A section label across the page at the given top.
void PlaceSectionLabel(const RECT& client, int top, VoPanelLabelElement* label);
// The page's fixed view size after its elements moved: the bars laid out, the area redrawn.
void FinishSideLayout(VoPropertyPanelCanpusBase* page);

// Replaces the label's text and redraws it at once.
void SetLabelText(VoCanpusPanelX* page, VoPanelLabelElement* label, const char* text);
// Enables or disables the element and redraws it.
void EnableElement(VoCanpusPanelX* page, VoPanelControlElement* element, bool enable);
// Hands a command the page does not handle to its parent window: on the side dialog it climbs
// through the body to the main panel.
int PassToParent(HWND hwnd, WPARAM wParam, LPARAM lParam);
