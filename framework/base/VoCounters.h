// Library-wide counters of framework windows and off-screen bitmaps, and the number of windows
// start-up is expected to create. The window base counts each window once up when it is
// created and once down when it is destroyed (VoCountWindow, VoUncountWindow), however the
// derived class handles WM_DESTROY, so progress measured against the count stays true. The
// counters are atomic: progress threads read them beside the user-interface thread.
#pragma once
#include "base/VoCompat.h"

VOFC_API int GetHandleCount();
VOFC_API void VoSetHandleCount(int count);
VOFC_API int GetCreateBitMapCount();
// The expected total of windows that progress threads compare the live count with.
VOFC_API void SetAllHWNDCount(int total);
VOFC_API int GetAllHandleCount();

// Used inside the library by the window base and the bitmap control.
void VoIncrementHandleCount();
void VoDecrementHandleCount();
void VoIncrementBitMapCount();
// Counts window up once; a second call for the same window changes nothing.
void VoCountWindow(HWND window);
// Counts window down once when it was counted up; otherwise changes nothing.
void VoUncountWindow(HWND window);
