// Pop-ups that an owner makes once and keeps for later (the drop-down lists, the calendar, the
// drag and size windows, the divider's shadow) are created hidden and shown with
// VoShowStandbyPopup: created visible, a pop-up takes the foreground and the keyboard focus from
// the window the person works in, and a drawing area makes its pop-ups whenever it is made (a
// sheet opened from its tab, say). Opening one later activates it where that is wanted.
// A pop-up whose class always creates it visible, and which its owner hides at once, is made
// through VoShowHidden instead: under Wine the activation and the foreground going there and
// back cost some three hundred server requests and the X server's and desktop's work, and a
// program's main panel makes dozens of such windows.
#pragma once
#include "base/VoCompat.h"

class VoControl;

inline void VoShowStandbyPopup(HWND hwnd) {
  if (hwnd) ShowWindow(hwnd, SW_SHOWNA);
}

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
