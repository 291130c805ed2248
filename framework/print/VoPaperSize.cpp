// Paper and margin arithmetic of the print previews.
#include "base/VoCompat.h"
#include "print/VoPaperSize.h"

#include "gdi/VoSharedResources.h"
#include <cstring>

namespace {
// Sheet sizes in whole millimetres, stored as short and long side so one entry serves both
// orientations, with the printer's DEVMODE paper code beside them.
struct Paper {
  const char* name;
  int shortSide;
  int longSide;
  short code;
};
const Paper kPapers[] = {
    {"A4", 210, 297, DMPAPER_A4},
    {"A3", 297, 420, DMPAPER_A3},
    {"B5", 182, 257, DMPAPER_B5},
    {"B4", 257, 364, DMPAPER_B4},
};

// Exact, case-sensitive match on the name; a null or unlisted name gives null.
const Paper* FindPaper(const char* name) {
  if (!name) return nullptr;
  for (const Paper& p : kPapers)
    if (strcmp(p.name, name) == 0) return &p;
  return nullptr;
}

struct Margin {
  const char* name;
  int mm;
};
const Margin kMargins[] = {{"狭い", 3}, {"標準", 10}, {"広い", 15}};
}  // namespace

// A nonzero vertical gives portrait. For example, "A4" with vertical 0 gives width 297 and height
// 210.
bool VoPaperMillimetres(const char* name, int vertical, int* width, int* height) {
  const Paper* p = FindPaper(name);
  *width = p ? (vertical ? p->shortSide : p->longSide) : 0;
  *height = p ? (vertical ? p->longSide : p->shortSide) : 0;
  return p != nullptr;
}

int VoPreviewMarginMillimetres(const char* name) {
  if (!name) return 0;
  for (const Margin& m : kMargins)
    if (strcmp(m.name, name) == 0) return m.mm;
  return 0;
}

// Multiplies and divides in float, then the cast truncates toward zero.
int VoMillimetresToPixels(int mm, int dotsPerInch) { return (int)((float)mm * (float)dotsPerInch / GetINCHI()); }

short VoPaperCode(const char* name) {
  const Paper* p = FindPaper(name);
  return p ? p->code : 0;
}
