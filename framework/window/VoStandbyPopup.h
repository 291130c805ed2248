// Pop-ups that an owner makes once and keeps for later (the drop-down lists, the calendar, the
// drag and size windows, the divider's shadow) are created hidden and shown with
// VoShowStandbyPopup: created visible, a pop-up takes the foreground and the keyboard focus from
// the window the person works in, and a drawing area makes its pop-ups whenever it is made (a
// sheet opened from its tab, say). Opening one later activates it where that is wanted.
#pragma once
#include "base/VoCompat.h"

inline void VoShowStandbyPopup(HWND hwnd) {
  if (hwnd) ShowWindow(hwnd, SW_SHOWNA);
}
