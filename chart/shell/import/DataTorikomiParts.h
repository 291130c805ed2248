// What the data import tab's panels and pages share beyond the pages' parts of the framework:
// command buttons (the accent ones in the theme's colours), drop-downs with fixed items, radio
// pairs, the cells of their tables, the head every page lays out alike and the commands a page
// serves or hands on.
#pragma once
#include "base/VoCompat.h"

#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelCheckElements.h"
#include "canvas/VoPanelComboBoxElements.h"
#include "canvas/VoPanelLabelElements.h"
#include "shell/pages/ChartPageParts.h"

class VoApliElement;

const int kImportRowHeight = 25;

// A push button that sends the command to the form; accent: drawn in the theme's colours.
VoPanelButtonElement* CreateImportButton(VoCanpusPanelX* form, VoApliElement* apli, const char* caption, int command,
                                         bool accent);
// A drop-down whose list is the items, showing the first (or text when given).
VoPanelComboBoxElement* CreateImportCombo(VoCanpusPanelX* form, VoApliElement* apli, const char* const* items, int n,
                                          const char* text);
// A radio button on the form's own colour, and the two of a pair made one group.
VoPanelRadioButtonElement* CreateImportRadio(VoCanpusPanelX* form, VoApliElement* apli, const char* text);
void GroupRadios(VoCanpusPanelX* form, VoPanelRadioButtonElement* a, VoPanelRadioButtonElement* b);
// A table cell: a header (centred on the panel colour) or a row's cell (white, left or right).
void StyleImportCell(VoPanelLabelElement* cell, VoApliElement* apli, bool header, bool right = false);

// The page's client rectangle, at least minWidth x minHeight (the page scrolls past it).
RECT ImportPageRect(HWND hwnd, int minWidth, int minHeight);
// The head of a page of the tab: the title, the description of the given height under it,
// "実行" at the right beside the description, and the section label across below.
void LayoutImportPageHead(const RECT& c, VoPanelLabelElement* title, VoPanelLabelElement* description,
                          VoPanelButtonElement* runBt, VoPanelLabelElement* section, int descriptionHeight);
// A page's commands: the scroll bars' and redraws its own, 302 on to the parent with the page
// as lParam, the rest on to the parent unchanged.
int ImportPageCommand(VoCanpusPanelX* page, HWND hwnd, WPARAM wParam, LPARAM lParam);
