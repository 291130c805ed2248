// The printer's side of the previews without a printer: DEVMODE paper codes, the unprintable
// strips turned into screen pixels, and the mapping that makes a logical unit a screen pixel.
#include "base/VoCompat.h"
#include "print/VoPaperSize.h"
#include "print/VoPrintDevice.h"
#include <gtest/gtest.h>

namespace VoPaperSize_test {

TEST(VoPaperSize, PaperCodesOfTheFourNamesAndNoneForOthers) {
  struct {
    const char* name;
    short code;
  } cases[] = {{"A4", 9}, {"A3", 8}, {"B5", 13}, {"B4", 12}, {"Letter", 0}, {"", 0}, {"a4", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.code, VoPaperCode(c.name));
  }
  EXPECT_EQ(0, VoPaperCode(nullptr));
}

TEST(VoPaperSize, MillimetresTurnIntoTruncatedPixels) {
  struct {
    const char* id;
    int mm, dpi, pixels;
  } cases[] = {
      {"A4 width at 96", 210, 96, 793},
      {"A4 height at 96", 297, 96, 1122},
      {"B5 long side", 257, 96, 971},
      {"narrow margin", 3, 96, 11},
      {"wide margin", 15, 96, 56},
      {"A4 width at 600", 210, 600, 4960},
      {"nothing", 0, 96, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(c.pixels, VoMillimetresToPixels(c.mm, c.dpi));
  }
}

TEST(VoPrintDevice, UnprintableStripsInScreenPixels) {
  struct {
    const char* id;
    int physW, physH, horz, vert, offX, offY, screen, printer;
    int right, bottom;
  } cases[] = {
      // An A4 sheet on a 600 dpi printer with a 4.2 mm border: 12.8 and 16.3 screen pixels.
      {"600 dpi", 4960, 7016, 4800, 6814, 80, 100, 96, 600, 12, 16},
      {"borderless", 4960, 7016, 4960, 7016, 0, 0, 96, 600, 0, 0},
      {"same resolution", 793, 1122, 773, 1100, 10, 12, 96, 96, 10, 10},
      {"no printer resolution", 4960, 7016, 4800, 6814, 80, 100, 96, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    VoUnprintable u = VoUnprintableWidths(c.physW, c.physH, c.horz, c.vert, c.offX, c.offY, c.screen, c.printer);
    EXPECT_EQ(c.right, u.right);
    EXPECT_EQ(c.bottom, u.bottom);
  }
}

TEST(VoPrintDevice, OneLogicalUnitIsOneScreenPixelAndThePreviousExtentIsTheDevicesSize) {
  HDC dc = CreateCompatibleDC(nullptr);
  ASSERT_NE(nullptr, dc);
  int deviceDpi = GetDeviceCaps(dc, LOGPIXELSY);
  // A "screen" of half the device's resolution: each logical unit becomes two device pixels.
  SIZE previous = {0, 0};
  VoMapScreenToPrinter(dc, deviceDpi / 2, &previous);
  // Anisotropic, so that a device whose millimetre sizes are rounded is not shrunk on one axis.
  EXPECT_EQ(MM_ANISOTROPIC, GetMapMode(dc));
  POINT p[2] = {{0, 0}, {100, 50}};
  LPtoDP(dc, p, 2);
  EXPECT_EQ(0, p[0].x);
  EXPECT_EQ(0, p[0].y);
  EXPECT_EQ(200, p[1].x);
  EXPECT_EQ(100, p[1].y);
  // Entered from the default mode: tenths of a millimetre of the device.
  EXPECT_EQ(GetDeviceCaps(dc, HORZSIZE) * 10, previous.cx);
  EXPECT_EQ(GetDeviceCaps(dc, VERTSIZE) * 10, previous.cy);
  DeleteDC(dc);
}

}  // namespace VoPaperSize_test
