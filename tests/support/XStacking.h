// The X server's own stacking order of Wine's top-level windows. On a display without a window
// manager those windows are the root's children, and what a person sees on top is what X
// stacks last, whatever Windows' own order says. Read with xwininfo, which Wine starts as the
// Unix program it is.
#pragma once
#include "base/VoCompat.h"

#include <cstdint>
#include <vector>

// The root's children, bottom to top; empty if the display cannot be read.
std::vector<uint32_t> VoXRootChildrenBottomToTop();

// The X window Wine made for a top-level window of this process, 0 if none.
uint32_t VoXWindowOf(HWND hwnd);

// Index of the window's X window in VoXRootChildrenBottomToTop's list, -1 if absent.
int VoXStackIndex(HWND hwnd);
