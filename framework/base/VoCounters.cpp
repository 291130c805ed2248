// Library-wide counters of framework windows and off-screen bitmaps. The live-window counter is
// reset when the library loads; the bitmap counter only ever grows. The counted windows are
// listed in the process, so that each window is counted down exactly as often as it was counted
// up. (A window property did the same, but under Wine its look-up, setting and removal are three
// server requests for every window a panel makes and destroys, some 1,600 for the chart's main
// panel.) A window handle names one window until it is destroyed, and Windows gives the same
// value to a later window only after many thousand windows in its slot.
#include "base/VoCompat.h"
#include "base/VoCounters.h"
#include "base/VoWindowCountedHook.h"

#include <atomic>
#include <mutex>
#include <unordered_set>

namespace {
std::atomic<int> g_handleCount(0);
std::atomic<int> g_createBitMapCount(0);
std::atomic<int> g_allHandleCount(0);
std::atomic<VoWindowCountedHook> g_windowCountedHook(nullptr);
// The windows counted up and not yet down; windows are made and destroyed on several threads.
std::mutex g_countedLock;
std::unordered_set<HWND> g_counted;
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
  if (!window) return;
  {
    std::lock_guard<std::mutex> hold(g_countedLock);
    if (!g_counted.insert(window).second) return;
  }
  ++g_handleCount;
  VoWindowCountedHook hook = g_windowCountedHook;
  if (hook) hook();
}

void VoUncountWindow(HWND window) {
  if (!window) return;
  {
    std::lock_guard<std::mutex> hold(g_countedLock);
    if (g_counted.erase(window) == 0) return;
  }
  --g_handleCount;
}
