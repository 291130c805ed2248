// The printer's side of a print.
#include "base/VoCompat.h"
#include "print/VoPrintDevice.h"

void VoMapScreenToPrinter(HDC printer, int screenDpi, SIZE* previous) {
  int printerDpi = GetDeviceCaps(printer, LOGPIXELSY);
  SetViewportOrgEx(printer, -GetDeviceCaps(printer, PHYSICALOFFSETX), -GetDeviceCaps(printer, PHYSICALOFFSETY),
                   nullptr);
  // Entered from the default mode, MM_ISOTROPIC gives the window extent the page rectangle is
  // taken from (the device's size in tenths of a millimetre). The extents themselves go into
  // MM_ANISOTROPIC: MM_ISOTROPIC would shrink one axis to the ratio of the device's rounded
  // millimetre sizes (under Wine's PostScript driver an A4 page came out 1 mm short).
  SetMapMode(printer, MM_ISOTROPIC);
  SetMapMode(printer, MM_ANISOTROPIC);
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
