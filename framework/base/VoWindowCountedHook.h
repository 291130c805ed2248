// A function the window base calls on the creating thread each time it counts a new window.
// The start-up splash paints its progress from there: during a busy start the user-interface
// thread creates windows but does not look at its queue to paint.
#pragma once
#include "base/VoCompat.h"

typedef void (*VoWindowCountedHook)();
// Null for none; the last one set is called.
VOFC_API void VoSetWindowCountedHook(VoWindowCountedHook hook);
