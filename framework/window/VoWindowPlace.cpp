// Screen placement of top-level and child windows alike.
#include "base/VoCompat.h"
#include "window/VoWindowPlace.h"

void VoMoveWindowOnScreen(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  POINT place = {x, y};
  HWND parent = (GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD) ? GetParent(hwnd) : nullptr;
  if (parent) ScreenToClient(parent, &place);
  MoveWindow(hwnd, place.x, place.y, width, height, repaint);
}
