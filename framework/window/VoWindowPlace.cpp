// Screen placement of top-level and child windows alike.
#include "base/VoCompat.h"
#include "window/VoWindowPlace.h"

void VoMoveWindowOnScreen(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  POINT place = {x, y};
  // GetParent returns the owner of an owned pop-up, so the style test keeps a top-level window in
  // screen coordinates instead of converting it into its owner's client coordinates.
  HWND parent = (GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD) ? GetParent(hwnd) : nullptr;
  if (parent) ScreenToClient(parent, &place);
  MoveWindow(hwnd, place.x, place.y, width, height, repaint);
}

VoSideDock VoDockAtRightEdge(const RECT& host, int sideWidth, int lowered, int bottomUncovered, bool foldToNothing) {
  const int hostWidth = host.right - host.left;
  const int hostHeight = host.bottom - host.top;
  // Example: a host of (100,50)-(900,650), sideWidth 300, lowered 20 and bottomUncovered 24 give a
  // side of (600,70) 300×600 and a shadow of (100,50) 500×576. With foldToNothing and sideWidth 0
  // or 1, both heights are 0.
  const bool folded = foldToNothing && sideWidth < 2;
  VoSideDock dock;
  dock.side = {host.right - sideWidth, host.top + lowered, sideWidth, folded ? 0 : hostHeight};
  dock.shadow = {host.left, host.top, VoNonNegative(hostWidth - sideWidth),
                 folded ? 0 : VoNonNegative(hostHeight - bottomUncovered)};
  return dock;
}

void VoBringSideDialogForward(HWND dialog) {
  if (!dialog) return;
  // SWP_SHOWWINDOW shows a hidden dialog in the same call that restacks it; SWP_NOACTIVATE leaves
  // the focus and the foreground where they were.
  SetWindowPos(dialog, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}
