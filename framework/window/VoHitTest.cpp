// Cursor hit tests for the release handlers of buttons and elements.
#include "base/VoCompat.h"
#include "window/VoHitTest.h"

POINT VoCursorIn(HWND hwnd) {
  POINT p;
  GetCursorPos(&p);
  ScreenToClient(hwnd, &p);
  return p;
}

// Every edge counts as outside: with r 0,0,100,50, x of 0 or 100 misses and 1 to 99 hits.
bool VoStrictlyInside(const RECT& r, POINT p) { return r.left < p.x && p.x < r.right && r.top < p.y && p.y < r.bottom; }

bool VoCursorStrictlyInside(HWND hwnd, int width, int height) {
  RECT client = {0, 0, width, height};
  return VoStrictlyInside(client, VoCursorIn(hwnd));
}

int VoRowAt(HWND hwnd, POINT p, int rowHeight, int stripWidth) {
  RECT w;
  GetWindowRect(hwnd, &w);
  if (p.y < 0 || p.y > w.bottom - w.top || p.x < 0 || p.x > (w.right - w.left) - stripWidth) return -1;
  // Row 2 for rowHeight 20 and p.y 45; a non-positive height gives row 0 instead of dividing.
  return rowHeight > 0 ? p.y / rowHeight : 0;
}
