// Hit tests of the cursor against a window's client area. A button fires on release only when
// the cursor is strictly inside (a point on an edge counts as outside), so a press dragged off
// onto the border does nothing; the cursor is read when the test runs, because some handlers
// are called without a point.
#pragma once
#include "base/VoCompat.h"

// The cursor's position in hwnd's client coordinates.
VOFC_API POINT VoCursorIn(HWND hwnd);
// True when p lies inside r, every edge counting as outside.
VOFC_API bool VoStrictlyInside(const RECT& r, POINT p);
// True when the cursor lies strictly inside the rectangle 0, 0, width, height of hwnd's client
// coordinates.
VOFC_API bool VoCursorStrictlyInside(HWND hwnd, int width, int height);
// The row under p, a point of hwnd's client area, in a column of rows rowHeight high from the
// top: -1 off the rows, that is outside the window (its edges count as inside) or on its right
// strip stripWidth wide. A list's hover loop ends there.
VOFC_API int VoRowAt(HWND hwnd, POINT p, int rowHeight, int stripWidth);
