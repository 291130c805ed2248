// The printer's side of a print.
#include "base/VoCompat.h"
#include "print/VoPrintDevice.h"

void VoMapScreenToPrinter(HDC printer, int screenDpi, SIZE* previous) {
  int printerDpi = GetDeviceCaps(printer, LOGPIXELSY);
  SetViewportOrgEx(printer, -GetDeviceCaps(printer, PHYSICALOFFSETX), -GetDeviceCaps(printer, PHYSICALOFFSETY),
                   nullptr);
  SetMapMode(printer, MM_ISOTROPIC);
  SIZE old = {0, 0};
  SetWindowExtEx(printer, screenDpi, screenDpi, &old);
  SetViewportExtEx(printer, printerDpi, printerDpi, nullptr);
  if (previous) *previous = old;
}

VoUnprintable VoUnprintableWidths(int physicalWidth, int physicalHeight, int horzRes, int vertRes, int offsetX,
                                  int offsetY, int screenDpi, int printerDpi) {
  VoUnprintable u = {0, 0};
  if (printerDpi == 0) return u;
  u.right = (physicalWidth - horzRes - offsetX) * screenDpi / printerDpi;
  u.bottom = (physicalHeight - offsetY - vertRes) * screenDpi / printerDpi;
  return u;
}

VoUnprintable VoUnprintableWidthsOf(HDC printer, int screenDpi) {
  return VoUnprintableWidths(GetDeviceCaps(printer, PHYSICALWIDTH), GetDeviceCaps(printer, PHYSICALHEIGHT),
                             GetDeviceCaps(printer, HORZRES), GetDeviceCaps(printer, VERTRES),
                             GetDeviceCaps(printer, PHYSICALOFFSETX), GetDeviceCaps(printer, PHYSICALOFFSETY),
                             screenDpi, GetDeviceCaps(printer, LOGPIXELSY));
}
