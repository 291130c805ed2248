// Paper and margin arithmetic of the print previews, kept apart from the windows: sheet sizes
// in millimetres by paper name, the preview's margin names, and millimetres turned into screen
// pixels at the resolution the library read when it loaded.
#pragma once
#include "base/VoCompat.h"

// Width and height in millimetres of "A4", "A3", "B5" or "B4", portrait when vertical is set
// and landscape otherwise; false (both 0) for any other name.
VOFC_API bool VoPaperMillimetres(const char* name, int vertical, int* width, int* height);
// The preview dialog's margin names: "狭い" 3, "標準" 10, "広い" 15 millimetres, any other 0.
VOFC_API int VoPreviewMarginMillimetres(const char* name);
// trunc(mm * dotsPerInch / 25.4), divided in single precision as the preview paper does.
VOFC_API int VoMillimetresToPixels(int mm, int dotsPerInch);
// The printer's DEVMODE paper code of "A4" (9), "A3" (8), "B5" (13) and "B4" (12); 0 for any
// other name (the printer keeps its own paper).
VOFC_API short VoPaperCode(const char* name);
