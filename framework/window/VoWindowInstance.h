// The module instance a framework window is registered and created with: its parent's or
// owner's, so that a control made by a program's window belongs to that program.
#pragma once
#include "base/VoCompat.h"

// The instance window was created with; the program's own module when window is null (a
// pop-up without an owner), never a null instance for a null window.
VOFC_API HINSTANCE VoWindowInstance(HWND window);
