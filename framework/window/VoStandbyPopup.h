// Pop-ups that an owner makes once and keeps for later (the drop-down lists, the calendar, the
// drag and size windows, the divider's shadow, the loading pop-ups) wait HIDDEN: created visible,
// a pop-up takes the foreground and the keyboard focus from the window the person works in, and
// one kept shown at no size still counts as shown. Wine raises an unmanaged X window only when no
// shown window comes before it in Windows' order, and owned windows come before their owner: a
// waiting pop-up shown at no size kept its owner (a side page, the chart window) from ever
// coming above another window on a display without a window manager.
// VoKeepStandbyPopup hides the pop-up and lets its size say whether it is open: moved from no
// size to a size it shows without activation (the focus stays where it was), moved to no size it
// hides, unless it holds the focus: then its own focus loss hides it, as its closers do. So the
// one move that opens or closes it, wherever that is, does both. A pop-up shown or
// hidden by hand keeps that state until it is next sized to nothing.
// A pop-up whose class always creates it visible, and which its owner hides at once, is made
// through VoShowHidden instead: under Wine the activation and the foreground going there and
// back cost some three hundred server requests and the X server's and desktop's work, and a
// program's main panel makes dozens of such windows.
#pragma once
#include "base/VoCompat.h"

class VoControl;

VOFC_API void VoKeepStandbyPopup(HWND hwnd);

// Called by the window procedure of every control after a move or size: opens or closes a
// pop-up kept by VoKeepStandbyPopup as its size says.
void VoFollowStandbySize(HWND hwnd, const WINDOWPOS* pos);

// Calls control->Show(owner, id) with WS_VISIBLE left out of the control's own top-level
// window; the windows made inside it (children, other controls' pop-ups) are made as always.
// A window that its class makes by some other road is hidden after Show, as before.
VOFC_API void VoShowHidden(VoControl* control, HWND owner, int id);

// Makes parent the parent of popup, a pop-up window (hidden or not) that is to live inside it.
// Wine activates a window that is not a child when SetParent moves it, hidden or not: the pop-up
// took the foreground and the keyboard focus (some four hundred server requests, and the focus
// left in a hidden window). So the move is made while the window is styled as a child, and its
// own style is put back at once: the window ends as SetParent alone leaves it.
VOFC_API void VoTakeInPopup(HWND popup, HWND parent);
