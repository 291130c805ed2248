// The line names are the document's own texts; the page arithmetic follows the preview's
// millimetre table and keeps the margins fractional until the end, so that pages and outlines
// agree to the pixel.
#include "base/VoCompat.h"
#include "table/VoSheetValues.h"

#include <string.h>

#include "print/VoPaperSize.h"

namespace {

struct LineStyle {
  int firstDash;
  const char* name;
  int count;
  DWORD pattern[6];
};

const LineStyle kLineStyles[] = {
    {1, "点線1", 2, {1, 1}},
    {2, "点線2", 2, {2, 2}},
    {3, "点線3", 2, {3, 1}},
    {6, "破線1", 6, {6, 3, 3, 3, 3, 3}},
};

const char kSolid[] = "実線";
const char kLandscape[] = "横";
const float kMillimetresPerInch = 25.4f;

}  // namespace

const char* VoSheetLineStyleName(int firstDash) {
  for (const LineStyle& s : kLineStyles)
    if (s.firstDash == firstDash) return s.name;
  return kSolid;
}

int VoSheetLineStylePattern(const char* name, DWORD* pattern) {
  if (name == nullptr || pattern == nullptr) return 0;
  for (const LineStyle& s : kLineStyles) {
    if (strcmp(s.name, name) != 0) continue;
    for (int i = 0; i < s.count; ++i) pattern[i] = s.pattern[i];
    return s.count;
  }
  return 0;
}

int VoSheetClampDecimals(int kanmaichi) {
  if (kanmaichi > 8) return 8;
  if (kanmaichi < -1) return -1;
  return kanmaichi;
}

void VoSheetPrintableSize(const char* paper, const char* orientation, int left, int top, int right, int bottom,
                          int dpiX, int dpiY, int* width, int* height) {
  int shortSide = 0;
  int longSide = 0;
  // A document of another program may name a paper this sheet does not know.
  if (!VoPaperMillimetres(paper, 1, &shortSide, &longSide)) VoPaperMillimetres("A4", 1, &shortSide, &longSide);
  int longPixels = (int)(longSide * dpiY / kMillimetresPerInch);
  int shortPixels = (int)(shortSide * dpiX / kMillimetresPerInch);
  auto margin = [](int tenths, int dpi) { return tenths / 10.0 * dpi / kMillimetresPerInch; };
  bool landscape = orientation != nullptr && strcmp(orientation, kLandscape) == 0;
  if (landscape) {
    *width = (int)(longPixels - margin(left, dpiY) - margin(right, dpiY));
    *height = (int)(shortPixels - margin(top, dpiX) - margin(bottom, dpiX));
  } else {
    *width = (int)(shortPixels - margin(left, dpiX) - margin(right, dpiX));
    *height = (int)(longPixels - margin(top, dpiY) - margin(bottom, dpiY));
  }
}
