// The drag-off of a movable tab, shared by both tab families: while the left button is held a
// move outside the tab reports WM_COMMAND 32913 to the parent (the tab control, which passes it
// on) and a move inside shows the frame cursor; without the button it tracks the hover state
// until the cursor leaves.
#pragma once
#include "base/VoCompat.h"
#include "window/VoStateControl.h"

// Runs the capture loop for tab, whose window is hwnd; cursor is shown while the tab is dragged
// off itself. Returns 1 like the mouse-move handlers.
int VoRunTabDragOff(VoStateControl* tab, HWND hwnd, HCURSOR cursor);
