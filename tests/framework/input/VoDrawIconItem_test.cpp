// Caption items: the symbol strokes land on written pixels (the close item's click under the
// real pointer is in VoDrawIconItemInput_test.cpp).
#include "base/VoCompat.h"
#include <gtest/gtest.h>
#include <vector>
#include "DibDC.h"
#include "RecordingWindow.h"
#include "input/VoDrawIconItem.h"

namespace VoDrawIconItem_test {

namespace {
char kEmpty[] = "";
const COLORREF kLine = RGB(138, 138, 138);
const COLORREF kBlack = RGB(0, 0, 0);

struct Pixel {
  int x, y;
  bool lit;
};

TEST(VoDrawIconItem, StrokesOnWrittenPixels) {
  struct Case {
    const char* id;
    VoDrawIconItem* item;
    int w, h;
    std::vector<Pixel> pixels;
  };
  VoCloseWindowItem close(kEmpty, 0, 0, 30, 20);
  VoMinimumWindowItem minimum(kEmpty, 0, 0, 30, 20);
  VoMaximumWindowItem maximum(kEmpty, 0, 0, 30, 20);
  VoRestoreWindowItem restore(kEmpty, 0, 0, 40, 25);
  const Case cases[] = {
      // 30 by 20: from (7, 6) to (15, 13) and from (14, 6) to (6, 13), end points not drawn.
      {"close",
       &close,
       30,
       20,
       {{7, 6, true}, {14, 12, true}, {15, 13, false}, {14, 6, true}, {7, 12, true}, {6, 13, false}, {10, 3, false}}},
      // from (10, 15) to (20, 15).
      {"minimum", &minimum, 30, 20, {{10, 15, true}, {19, 15, true}, {20, 15, false}, {10, 14, false}}},
      // outline (10, 6) (20, 6) (20, 12) (10, 12).
      {"maximum", &maximum, 30, 20, {{10, 6, true}, {20, 6, true}, {20, 12, true}, {10, 12, true}, {15, 9, false}}},
      // small outline (10, 15)-(20, 20), then the maximise one (13, 8)-(26, 16).
      {"restore", &restore, 40, 25, {{10, 15, true}, {20, 20, true}, {13, 8, true}, {26, 16, true}, {15, 12, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    DibDC surface(c.w, c.h, kBlack);
    RECT r = {0, 0, c.w, c.h};
    c.item->Draw(surface.dc(), &r);
    PixelImage image = surface.Image();
    for (const Pixel& p : c.pixels) {
      EXPECT_EQ(image.At(p.x, p.y), p.lit ? kLine : kBlack) << "at " << p.x << "," << p.y;
    }
  }
}

}  // namespace

}  // namespace VoDrawIconItem_test
