// Background erasing shared by the window bases.
#include "base/VoCompat.h"
#include "gdi/VoEraseFill.h"
#include "base/VoScopeGuard.h"

int VoFillEraseArea(HWND hwnd, HDC hdc, COLORREF colour) {
  RECT area;
  if (GetClipBox(hdc, &area) == ERROR) GetClientRect(hwnd, &area);
  VoGdiObject<HBRUSH> brush(CreateSolidBrush(colour));
  FillRect(hdc, &area, brush);
  return 1;
}
