// What the pages of both programs and of the framework's own dialogs share, one of each: the
// bold section band, the plain label, the push button that sends its command to the form, a
// label's text replaced or an element enabled with its redraw, and the hand-over of a command
// a page does not act on. The pages keep their own layouts.
#pragma once
#include "base/VoCompat.h"

#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelButtonElements.h"
#include "canvas/VoPanelLabelElements.h"

class VoApliElement;

// A bold label on the application's grey band that opens a section of a page; without an
// application object, on the framework's own grey.
VOFC_API VoPanelLabelElement* CreateBandLabel(VoCanpusPanelX* page, VoApliElement* apli, const char* text);
// A one-line label on the page's colour; right-aligned when right is true.
VOFC_API VoPanelLabelElement* CreatePageLabel(VoCanpusPanelX* page, const char* text, bool right = false);
// A push button in the theme's look that sends the command to its form.
VOFC_API VoPanelButtonElement* CreatePageButton(VoCanpusPanelX* page, VoApliElement* apli, const char* caption,
                                                int command);
// Replaces the element's text and redraws it at once when the page has its window.
VOFC_API void SetPageText(VoCanpusPanelX* page, VoPanelControlElement* element, const char* text);
// Enables or disables the element and redraws it when the page has its window.
VOFC_API void EnablePageElement(VoCanpusPanelX* page, VoPanelControlElement* element, bool enable);
// Hands a command to the parent window unchanged: on a side dialog it climbs to the main panel.
// Returns 1.
VOFC_API int PassPageCommand(HWND hwnd, WPARAM wParam, LPARAM lParam);
// True for the form's own bookkeeping commands (its bars, element redraws), which the canvas
// form itself must serve: a panel above would paint the page's element into its own bitmap.
VOFC_API bool IsFormCommand(int command);
// A page's commands it does not act on itself: the form's own served by the page's form, every
// other one handed on unchanged to the parent. Returns what the form returned, or 1.
VOFC_API int ServePageCommand(VoCanpusPanelX* page, HWND hwnd, WPARAM wParam, LPARAM lParam);
