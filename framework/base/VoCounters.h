// Library-wide counters of framework windows and off-screen bitmaps. Plain integers used only
// from the user-interface thread: the window base counts live windows (up at WM_CREATE, down in
// OnDestroy) and the bitmap control counts every bitmap it creates.
#pragma once
#include "base/VoCompat.h"

VOFC_API int GetHandleCount();
VOFC_API void VoSetHandleCount(int count);
VOFC_API int GetCreateBitMapCount();

// Used inside the library by the window base and the bitmap control.
void VoIncrementHandleCount();
void VoDecrementHandleCount();
void VoIncrementBitMapCount();
