// The printer's side of a print: the mapping that makes one logical unit of a printer device
// context one pixel of the screen the page was laid out on, and the strips at the sheet's right
// and bottom edges that the printer cannot reach, measured in those screen pixels.
#pragma once
#include "base/VoCompat.h"

// Origin at the sheet's physical corner (not the printable area's), one logical unit one screen
// pixel on both axes (MM_ANISOTROPIC, entered through MM_ISOTROPIC) with window
// extent (screenDpi, screenDpi) and viewport extent (printer LOGPIXELSY, printer LOGPIXELSY).
// The window extent the device had before is stored in previous when it is given: entered from
// the default mode it is the device's size in tenths of a millimetre.
VOFC_API void VoMapScreenToPrinter(HDC printer, int screenDpi, SIZE* previous);

// Unprintable width at the right: (physicalWidth - horzRes - offsetX) * screenDpi / printerDpi;
// at the bottom: (physicalHeight - offsetY - vertRes) * screenDpi / printerDpi; integer
// arithmetic, printer pixels turned into screen pixels. A printer resolution of 0 gives 0.
struct VoUnprintable {
  int right;
  int bottom;
};
VOFC_API VoUnprintable VoUnprintableWidths(int physicalWidth, int physicalHeight, int horzRes, int vertRes, int offsetX,
                                           int offsetY, int screenDpi, int printerDpi);
// The same read from a printer device context.
VOFC_API VoUnprintable VoUnprintableWidthsOf(HDC printer, int screenDpi);
