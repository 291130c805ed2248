// Pictures the X server itself gives: the whole screen as a person sees it (the root window, as
// a compositing manager drew it, with every window's stacking and translucency), and a
// top-level window's own contents (with a compositing manager each window keeps them off the
// screen, also where another window covers it). Taken by tests/support/xgrab.py (named by
// VO_XGRAB), which Wine starts as the Unix program it is; no pictures without a display.
#pragma once
#include "base/VoCompat.h"

#include <cstdint>
#include <string>
#include <vector>

struct XPicture {
  int width = 0;
  int height = 0;
  std::vector<COLORREF> pixels;  // row after row from the top
  bool empty() const { return pixels.empty(); }
  COLORREF At(int x, int y) const { return pixels[(size_t)y * width + x]; }
};

// The X window (0: the root) as the X server gives it. With VO_SHOT_DIR set (a folder on drive
// Z:) and name given, the picture is kept there as "<name>.xwd" too, for a person to look at.
XPicture VoXPicture(uint32_t window, const char* name = nullptr);

// The share (0..1) of r's pixels (screen coordinates) whose colour in the root's picture is
// within tolerance of the same pixel in the window's own picture, whose top left is at
// (r.left, r.top).
double VoXShareAlike(const XPicture& root, const RECT& r, const XPicture& own, int tolerance = 8);
