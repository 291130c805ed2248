// Library-wide counters of framework windows and off-screen bitmaps. The live-window counter is
// reset when the library loads; the bitmap counter only ever grows. A counted window carries a
// window property, so that each window is counted down exactly as often as it was counted up.
#include "base/VoCompat.h"
#include "base/VoCounters.h"
#include "base/VoWindowCountedHook.h"

#include <atomic>

namespace {
std::atomic<int> g_handleCount(0);
std::atomic<int> g_createBitMapCount(0);
std::atomic<int> g_allHandleCount(0);
std::atomic<VoWindowCountedHook> g_windowCountedHook(nullptr);
const char kCountedProperty[] = "VoCountedWindow";
}  // namespace

int GetHandleCount() { return g_handleCount; }
void VoSetHandleCount(int count) { g_handleCount = count; }
int GetCreateBitMapCount() { return g_createBitMapCount; }
void SetAllHWNDCount(int total) { g_allHandleCount = total; }
int GetAllHandleCount() { return g_allHandleCount; }
void VoSetWindowCountedHook(VoWindowCountedHook hook) { g_windowCountedHook = hook; }

void VoIncrementHandleCount() { ++g_handleCount; }
void VoDecrementHandleCount() { --g_handleCount; }
void VoIncrementBitMapCount() { ++g_createBitMapCount; }

void VoCountWindow(HWND window) {
  if (!window || GetPropA(window, kCountedProperty)) return;
  if (!SetPropA(window, kCountedProperty, (HANDLE)1)) return;
  ++g_handleCount;
  VoWindowCountedHook hook = g_windowCountedHook;
  if (hook) hook();
}

void VoUncountWindow(HWND window) {
  if (!window || !RemovePropA(window, kCountedProperty)) return;
  --g_handleCount;
}
