// Background erasing shared by the window bases: the area to be erased is filled directly
// with a brush of the wanted colour, so no window class is ever left holding a brush that
// its owner deleted.
#pragma once
#include "base/VoCompat.h"

// Fills the DC's clip box (the whole client area when there is none) with colour; returns 1.
VOFC_API int VoFillEraseArea(HWND hwnd, HDC hdc, COLORREF colour);
