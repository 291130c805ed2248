// Library-wide counters of framework windows and off-screen bitmaps. The live-window counter is
// reset when the library loads; the bitmap counter only ever grows.
#include "base/VoCompat.h"
#include "base/VoCounters.h"

namespace {
int g_handleCount = 0;
int g_createBitMapCount = 0;
}  // namespace

int GetHandleCount() { return g_handleCount; }
void VoSetHandleCount(int count) { g_handleCount = count; }
int GetCreateBitMapCount() { return g_createBitMapCount; }

void VoIncrementHandleCount() { ++g_handleCount; }
void VoDecrementHandleCount() { --g_handleCount; }
void VoIncrementBitMapCount() { ++g_createBitMapCount; }
