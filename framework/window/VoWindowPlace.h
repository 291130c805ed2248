// Placing a window by screen coordinates. Title and size bars move their parent, which is a
// top-level window in the programs but may be a child window elsewhere: MoveWindow takes a
// child's place in its parent's client coordinates, so a screen rectangle is converted first.
#pragma once
#include "base/VoCompat.h"

// A width or height worked out by subtraction, never below 0.
inline int VoNonNegative(int v) { return v < 0 ? 0 : v; }

// Moves and sizes hwnd so that its window rectangle becomes (x, y, width, height) on screen.
VOFC_API void VoMoveWindowOnScreen(HWND hwnd, int x, int y, int width, int height, BOOL repaint);

// A place on screen as MoveWindow takes it.
struct VoScreenBox {
  int x, y, width, height;
};

// Where a program's side dialog docks at its host window's right edge, and the shadow that
// covers the rest of the host while the dialog is open. host is the host's screen rectangle;
// the dialog is sideWidth wide and starts lowered pixels below the host's top; the shadow leaves
// bottomUncovered pixels at the host's bottom (a status bar). With foldToNothing a dialog slid
// away (narrower than 2) and its shadow get no height. Widths and heights are never negative.
struct VoSideDock {
  VoScreenBox side;
  VoScreenBox shadow;
};
VOFC_API VoSideDock VoDockAtRightEdge(const RECT& host, int sideWidth, int lowered, int bottomUncovered,
                                      bool foldToNothing);

// Shows a program's side dialog as a page opens in it, at the top of Windows' order, without
// activation: above its host and the host's shadow, which was shown just before it. On a display
// without a window manager Wine restacks the dialog's X window above the host's only when it is
// first in Windows' order among the shown windows.
VOFC_API void VoBringSideDialogForward(HWND dialog);
