// What the pages of the collector's side dialog share beyond the pages' parts of the framework:
// their size, the command button's and section label's places, the result label and the date
// fields.
#pragma once
#include "base/VoCompat.h"

#include "app/VoPageParts.h"
#include "canvas/VoPanelCarenderElement.h"
#include "canvas/VoPropertyPanelCanpusBase.h"

class CollectorApliElement;

// The view of every side page.
const int kSidePageWidth = 500;
const int kSidePageHeight = 700;
const int kSideRowHeight = 25;

// The label that reports what the page's command did; it breaks its lines (the export texts
// end their first line with CR LF before the path).
VoPanelLabelElement* CreateResultLabel(VoCanpusPanelX* page);
// A date field showing today ("%Y-%m-%d"), "-" between the parts; colourKey names the colour
// entry the field is drawn with, or is null.
VoPanelCarenderElement* CreateDateField(VoCanpusPanelX* page, CollectorApliElement* app, const char* colourKey);

// The field shows today again, as each page does when it opens: a tray collector runs for days,
// and the day it was started on is no default for anything. The calendar then opens on it too.
void ShowToday(VoCanpusPanelX* page, VoPanelCarenderElement* field);

// The command button 10 pixels under the explanation, 10 from the right edge, 100 by 25.
void PlaceCommandButton(const RECT& client, VoPanelControlElement* explanation, VoPanelButtonElement* button);
// A section label across the page at the given top.
void PlaceSectionLabel(const RECT& client, int top, VoPanelLabelElement* label);
// The head every side page lays out alike under the base's: the command button under the
// explanation, the first section label 10 pixels under the button. Returns the page's client
// rectangle.
RECT PlaceSidePageHead(HWND hwnd, VoPanelControlElement* explanation, VoPanelButtonElement* button,
                       VoPanelLabelElement* section);
// The page's fixed view size after its elements moved: the bars laid out, the area redrawn.
void FinishSideLayout(VoPropertyPanelCanpusBase* page);
