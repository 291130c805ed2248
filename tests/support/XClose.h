// A close asked of a top-level window from outside, as a taskbar or a window manager asks it:
// X's WM_DELETE_WINDOW client message sent to the X window Wine made for it (by
// tests/support/xclose.py, which Wine starts as the Unix program it is). Under Xvfb without a
// window manager nothing else sends it; a click on × or Alt+F4 does not reach a window whose
// dialog holds the focus.
#pragma once
#include "base/VoCompat.h"

// True once the message went to hwnd's X window (hwnd a top-level window of any process); false
// when hwnd has none or the message could not be sent.
bool VoXAskToClose(HWND hwnd);
