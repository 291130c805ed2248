// Places of child windows for layout tests: the window's rectangle in its parent's client
// coordinates, and that rectangle as x, y, width and height, which prints whole when a
// comparison fails.
#pragma once
#include "base/VoCompat.h"
#include <ostream>

inline RECT RectInParent(HWND child) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, GetParent(child), (POINT*)&r, 2);
  return r;
}

struct Rect4 {
  int x, y, w, h;
};
inline bool operator==(const Rect4& a, const Rect4& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
inline std::ostream& operator<<(std::ostream& os, const Rect4& r) {
  return os << "(" << r.x << "," << r.y << "," << r.w << "," << r.h << ")";
}

inline Rect4 PlaceOf(HWND hwnd) {
  RECT r = RectInParent(hwnd);
  return Rect4{r.left, r.top, r.right - r.left, r.bottom - r.top};
}
