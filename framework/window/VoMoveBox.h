// A Move asked of a control before its window exists changes nothing and shows a box. Two boxes
// exist, and each class shows the one its own description gives: the window base and most
// controls name the window class and the last error ("Moveメソッドエラー"); the Win32 combo
// boxes, the export option panels and the print page controls say
// "VoControl::Move__hWndがNULLです。" ("エラー"). Which box is decided here only.
#pragma once
#include "base/VoCompat.h"
#include "window/VoControl.h"

enum VoMoveBoxKind { kVoMoveBoxClassAndError, kVoMoveBoxHwndNull };

// Shows the box of the kind.
VOFC_API void VoShowMoveWithoutWindow(VoMoveBoxKind kind);

// The window base's move (the place and size stored, the window moved) when control has a
// window: 1. Without one the box of the kind, nothing changed: 0.
VOFC_API int VoMoveOrReport(VoControl* control, int x, int y, int width, int height, int repaint, VoMoveBoxKind kind);
