// Placing a window by screen coordinates. Title and size bars move their parent, which is a
// top-level window in the programs but may be a child window elsewhere: MoveWindow takes a
// child's place in its parent's client coordinates, so a screen rectangle is converted first.
#pragma once
#include "base/VoCompat.h"

// Moves and sizes hwnd so that its window rectangle becomes (x, y, width, height) on screen.
VOFC_API void VoMoveWindowOnScreen(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
