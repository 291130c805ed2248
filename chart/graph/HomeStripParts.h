// What the home workspace's two strips (tool bar and palette) share: their colours and button
// size, and the building, finding and showing of their icon buttons.
#pragma once
#include "base/VoCompat.h"

class VoCanpusPanelX;
class VoComboPopup;
class VoPanelControlElement;
class VoPanelElementList;
class VoPanelIconButtonElement;

namespace home_strip {

const COLORREF kHoverCr = RGB(238, 238, 238);
const COLORREF kSelectedCr = RGB(211, 211, 211);
const COLORREF kSeparatorCr = RGB(224, 224, 224);
const COLORREF kSearchRestCr = RGB(238, 238, 238);
const COLORREF kSearchFrameCr = RGB(211, 211, 211);
const int kButtonSize = 25;
const int kIconSize = 16;
const int kRowHeight = 20;
const int kSaveMenuWidth = 110;
const int kSaveMenuHeight = 41;
const int kRecentWidth = 300;
const int kArrowWidth = 11;

int CommandOf(VoPanelControlElement* e);

// One of the program's own icons at the strips' size; null where the resource is missing.
HICON LoadOwnIcon(int resource);

// An icon button of the strips: icon centred, colours by state on the strip's background.
// A flat button keeps the background when selected.
VoPanelIconButtonElement* StyleButton(VoPanelIconButtonElement* b, int command, HICON icon, HICON selected, int toggle,
                                      int flat, COLORREF back);

VoPanelIconButtonElement* FindButton(VoPanelElementList* list, int command);

// Every element in the drawing area with its command as id (1 for those without one), and the
// strip's own drop-downs as its windows, placed nowhere until they open.
void ShowElements(VoCanpusPanelX* strip, VoComboPopup* const* popups, int popupCount);

// Hands the command on to the parent window, as the strip received it.
int PassOn(HWND hwnd, WPARAM wParam, LPARAM lParam);

}  // namespace home_strip
