// Colour, font, pen and icon descriptions and the gradient fills: defaults, the format code
// arithmetic, colour mixing, pens made only when the line is to be drawn, and gradients read
// back from a 32-bit DIB section.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include "PixelReader.h"
#include "gdi/VoBrushPen.h"
#include "gdi/VoColorable.h"
#include "gdi/VoFontable.h"
#include "gdi/VoGradient.h"
#include "gdi/VoIconWriter.h"

namespace {

// A 32-bit DIB section selected into a memory DC.
class DibDC {
 public:
  // The height is negative, so the DIB is top-down and row 0 is the top of the picture. BLACKNESS
  // clears every pixel to black before a gradient is drawn.
  DibDC(int w, int h) : rect_{0, 0, w, h} {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    dc_ = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    old_ = SelectObject(dc_, bitmap_);
    PatBlt(dc_, 0, 0, w, h, BLACKNESS);
  }
  ~DibDC() {
    // The original bitmap is selected back before the section is deleted, because a bitmap still
    // selected into a DC cannot be deleted.
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  HDC dc() const { return dc_; }
  PixelImage Image() const { return ReadDC(dc_, rect_); }

 private:
  RECT rect_;
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
};

TEST(ColorableTest, Defaults) {
  Colorable c;
  EXPECT_EQ(c.GetDefCr(), 0xFFFFFFu);
  EXPECT_EQ(c.GetOverCr(), 0xF4F4F4u);
  EXPECT_EQ(c.GetSelectCr(), 0xEEEEEEu);
  EXPECT_EQ(c.GetOnLbtDownCr(), 0xE0E0E0u);
  EXPECT_EQ(c.GetEnableCr(), 0xE0E0E0u);
  EXPECT_EQ(c.GetFocusCr(), 0xE0E0E0u);
  EXPECT_EQ(c.GetSelectionCr(), 0xFFFFFAu);
}

TEST(FontableTest, Defaults) {
  Fontable f;
  EXPECT_EQ(f.GetFontC()->GetDefCr(), 0u);
  EXPECT_EQ(f.GetFontC()->GetOverCr(), 0u);
  EXPECT_EQ(f.GetFontC()->GetSelectCr(), 0u);
  EXPECT_EQ(f.GetFontC()->GetOnLbtDownCr(), 0u);
  EXPECT_EQ(f.GetFontC()->GetEnableCr(), 0xD3D3D3u);
  EXPECT_EQ(f.GetFontC()->GetFocusCr(), 0xE0E0E0u);
  EXPECT_EQ(f.GetMojiBKMode(), TRANSPARENT);
  // 0x8025 is the vcenter-center code in the table below, which matches the default DT_VCENTER and
  // DT_CENTER placements.
  EXPECT_EQ(f.GetFormat(), 0x8025u);
  EXPECT_EQ(f.GetVIchi(), (unsigned)DT_VCENTER);
  EXPECT_EQ(f.GetHIchi(), (unsigned)DT_CENTER);
  EXPECT_EQ(f.GetFontSize(), 10);
  EXPECT_STREQ(f.GetFontMenu(), "メイリオ");
  EXPECT_EQ(f.GetFontWeight(), 400);
  EXPECT_EQ(f.GetfdwCharSet(), (DWORD)SHIFTJIS_CHARSET);
}

struct FormatCase {
  const char* id;
  unsigned code;
  unsigned vertical;
  unsigned horizontal;
};

// In these rows, the low two bits pick horizontal (0 left, 1 center, 2 right) and the next two
// pick vertical (0 top, 4 vcenter, 8 bottom); for example, 0x8026 = 0x8020 + 4 + 2 gives vcenter
// and right. The other codes leave both placements unchanged, while GetFormat returns every code
// unchanged.
TEST(FontableTest, SetFormatDerivesPlacements) {
  // Each row starts from placements (DT_BOTTOM, DT_RIGHT) so that a kept value shows.
  const FormatCase cases[] = {
      {"top-left", 0x8020, DT_TOP, DT_LEFT},
      {"top-center", 0x8021, DT_TOP, DT_CENTER},
      {"top-right", 0x8022, DT_TOP, DT_RIGHT},
      {"vcenter-left", 0x8024, DT_VCENTER, DT_LEFT},
      {"vcenter-center", 0x8025, DT_VCENTER, DT_CENTER},
      {"vcenter-right", 0x8026, DT_VCENTER, DT_RIGHT},
      {"bottom-left", 0x8028, DT_BOTTOM, DT_LEFT},
      {"bottom-center", 0x8029, DT_BOTTOM, DT_CENTER},
      {"bottom-right", 0x802A, DT_BOTTOM, DT_RIGHT},
      {"unknown-0x8023-keeps", 0x8023, DT_BOTTOM, DT_RIGHT},
      {"unknown-0x802C-keeps", 0x802C, DT_BOTTOM, DT_RIGHT},
      {"multiline-keeps", 0x2010, DT_BOTTOM, DT_RIGHT},
      {"plain-left-keeps", 0x0020, DT_BOTTOM, DT_RIGHT},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.id);
    Fontable f;
    f.SetVIchi(DT_BOTTOM);
    f.SetHIchi(DT_RIGHT);
    f.SetFormat(c.code);
    EXPECT_EQ(f.GetFormat(), c.code);
    EXPECT_EQ(f.GetVIchi(), c.vertical);
    EXPECT_EQ(f.GetHIchi(), c.horizontal);
  }
}

TEST(FontableTest, FaceNameIsCutToItsBuffer) {
  Fontable f;
  char longName[400];
  memset(longName, 'x', sizeof(longName) - 1);
  longName[sizeof(longName) - 1] = 0;
  f.SetFontMenu(longName);
  // A 399-character name is cut to 255 characters.
  EXPECT_EQ(strlen(f.GetFontMenu()), 255u);
}

TEST(FontableTest, FontHeightFollowsLogPixels) {
  Fontable f;
  f.SetFontSize(12);
  HDC screen = GetDC(nullptr);
  HFONT font = VoCreateFontFromFontable(screen, &f);
  ASSERT_NE(font, nullptr);
  LOGFONTA lf = {};
  GetObjectA(font, sizeof(lf), &lf);
  // The height is negative, which selects the character height. At 96 dpi, MulDiv(12, -96, 72) =
  // -16.
  EXPECT_EQ(lf.lfHeight, MulDiv(12, -GetDeviceCaps(screen, LOGPIXELSY), 72));
  EXPECT_EQ(lf.lfCharSet, SHIFTJIS_CHARSET);
  EXPECT_STREQ(lf.lfFaceName, "メイリオ");
  DeleteObject(font);
  ReleaseDC(nullptr, screen);
}

struct MixCase {
  const char* id;
  COLORREF a;
  COLORREF b;
  unsigned char weight;
  COLORREF expected;
};

// Each channel is (a × w + b × (255 - w)) / 255, truncated. For example, white and black at 128
// give 255 × 128 / 255 = 128 = 0x80, and at 48 they give 48. Weight 255 returns a and weight 0
// returns b.
TEST(MixColorTest, WeightedChannels) {
  const MixCase cases[] = {
      {"white-black-128", 0xFFFFFF, 0x000000, 128, 0x808080},
      {"weight-255-gives-a", 0x123456, 0xABCDEF, 255, 0x123456},
      {"weight-0-gives-b", 0x123456, 0xABCDEF, 0, 0xABCDEF},
      // (200*100 + 100*155)/255 = 139, (0*100 + 255*155)/255 = 155, (50*100 + 0)/255 = 19
      {"per-channel-truncates", RGB(200, 0, 50), RGB(100, 255, 0), 100, RGB(139, 155, 19)},
      {"top-byte-dropped", 0xFF0000FF, 0xFF0000FF, 128, 0x000000FF},
      {"white-tint-48", 0xFFFFFF, RGB(0, 0, 0), 48, RGB(48, 48, 48)},
  };
  for (const MixCase& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(MixColor(c.a, c.b, c.weight), c.expected);
  }
}

TEST(GradientTest, TwoColorsGradientRunsCornerToCorner) {
  DibDC vertical(8, 64);
  RECT r = {0, 0, 8, 64};
  // The last argument 0 runs the gradient top to bottom; 1, used below, runs it left to right.
  EXPECT_NE(TwoColorsGradient(vertical.dc(), &r, RGB(255, 0, 0), RGB(0, 0, 255), 0), 0);
  PixelImage v = vertical.Image();
  EXPECT_TRUE(SameColour(RGB(255, 0, 0), v.At(0, 0), 8));
  EXPECT_TRUE(SameColour(RGB(0, 0, 255), v.At(7, 63), 8));
  // Rows are uniform in a top-to-bottom gradient.
  EXPECT_EQ(v.At(0, 30), v.At(7, 30));

  DibDC horizontal(64, 8);
  RECT h = {0, 0, 64, 8};
  EXPECT_NE(TwoColorsGradient(horizontal.dc(), &h, RGB(0, 255, 0), RGB(0, 0, 0), 1), 0);
  PixelImage hi = horizontal.Image();
  EXPECT_TRUE(SameColour(RGB(0, 255, 0), hi.At(0, 4), 8));
  EXPECT_TRUE(SameColour(RGB(0, 0, 0), hi.At(63, 4), 8));
  // In the left-to-right gradient, columns are uniform.
  EXPECT_EQ(hi.At(30, 0), hi.At(30, 7));
}

TEST(GradientTest, GlossGradientOddHeightGivesUpperPartTheSmallerHalf) {
  const COLORREF top = RGB(200, 0, 0);
  const COLORREF bottom = RGB(0, 0, 200);
  // The 128 mix of top and bottom, where the lower part of the gloss is expected to start.
  const COLORREF middle = MixColor(top, bottom, 128);
  DibDC target(4, 5);
  RECT r = {0, 0, 4, 5};
  TwoColorsGlossGradient(target.dc(), &r, top, bottom, 255);
  PixelImage image = target.Image();
  // Rows 0-1 are the glossy band (2 rows), rows 2-4 run from the mid colour (3 rows).
  EXPECT_TRUE(SameColour(MixColor(0xFFFFFF, top, 48), image.At(0, 0), 2));
  // Row 2 is the first row of the lower part, at the mid colour, because 5 / 2 = 2 rows go to the
  // band.
  EXPECT_TRUE(SameColour(middle, image.At(0, 2), 2));
  // Row 1 is not near the mid colour, so it still belongs to the band.
  EXPECT_FALSE(ColoursMatch(middle, image.At(0, 1), 16)) << ColourText(image.At(0, 1));
  // The band brightens towards white (gloss 255) on its lower row.
  EXPECT_GT(GetGValue(image.At(0, 1)), GetGValue(image.At(0, 0)));
  // The lower part moves from the mid colour towards the blue bottom colour.
  EXPECT_GT(GetBValue(image.At(0, 4)), GetBValue(image.At(0, 2)));
}

struct PenCase {
  const char* id;
  int paint;
  int style;
  bool made;
};

TEST(BrushPenTest, PenOnlyWhenPainted) {
  const PenCase cases[] = {
      {"solid-unpainted", 0, PS_SOLID, false},  {"dash-unpainted", 0, PS_DASH, false},
      {"user-unpainted", 0, PS_USERSTYLE, false}, {"solid-painted", 1, PS_SOLID, true},
      {"dash-painted", 1, PS_DASH, true},       {"user-painted", 1, PS_USERSTYLE, true},
  };
  for (const PenCase& c : cases) {
    SCOPED_TRACE(c.id);
    BrushPen pen;
    pen.SetPaintBl(c.paint);
    pen.SetPenStyle(c.style);
    pen.SetPenWidth(3);
    pen.SetPenCr(RGB(10, 20, 30));
    pen.GetPStyle()[0] = 4;
    pen.GetPStyle()[1] = 2;
    pen.SetCStyle(2);
    // With the paint flag at 0, no pen is made, whatever the style.
    HPEN made = VoCreatePenFromBrushPen(&pen);
    EXPECT_EQ(made != nullptr, c.made);
    if (!made) continue;
    // Room for the dash entries that follow the fixed part.
    union {
      EXTLOGPEN pen;
      // The 16 extra DWORDs match the 16-entry style array, whose valid indices are 0 to 15.
      BYTE bytes[sizeof(EXTLOGPEN) + 16 * sizeof(DWORD)];
    } buffer = {};
    ASSERT_GT(GetObjectA(made, sizeof(buffer), &buffer), 0);
    const EXTLOGPEN& info = buffer.pen;
    EXPECT_EQ(info.elpPenStyle & PS_STYLE_MASK, (DWORD)c.style);
    EXPECT_EQ(info.elpWidth, 3u);
    EXPECT_EQ(info.elpColor, RGB(10, 20, 30));
    // Dash entries are reported only for PS_USERSTYLE, and their count is the 2 set with
    // SetCStyle.
    EXPECT_EQ(info.elpNumEntries, c.style == PS_USERSTYLE ? 2u : 0u);
    DeleteObject(made);
  }
}

TEST(BrushPenTest, DefaultsAndStyleArrayBounds) {
  BrushPen pen;
  EXPECT_EQ(pen.GetPaintBl(), 0);
  EXPECT_EQ(pen.GetPenStyle(), PS_SOLID);
  EXPECT_EQ(pen.GetPenWidth(), 1);
  EXPECT_EQ(pen.GetPenCr(), 0u);
  EXPECT_EQ(pen.GetCStyle(), 0);
  EXPECT_EQ(pen.GetPStyle(15), 0u);
  // Indices 16 and -1 are out of range and read as 0.
  EXPECT_EQ(pen.GetPStyle(16), 0u);
  EXPECT_EQ(pen.GetPStyle(-1), 0u);
  pen.SetCStyle(40);
  // A count of 40 is clamped to the 16 entries of the style array.
  EXPECT_EQ(pen.GetCStyle(), 16);
}

TEST(IconWriterTest, IconRectAndDefaults) {
  IconEnableSelectWriter writer;
  EXPECT_EQ(writer.GetDefIcon(), nullptr);
  EXPECT_EQ(writer.GetOverIcon(), nullptr);
  EXPECT_EQ(writer.GetSelectIcon(), nullptr);
  EXPECT_EQ(writer.GetEnableIcon(), nullptr);
  writer.SetDefIconLeft(4);
  writer.SetDefIconTop(6);
  writer.SetDefIconWidth(16);
  writer.SetDefIconHeight(24);
  RECT r;
  // The icon rectangle is left, top, left + width, top + height: 4 + 16 = 20 and 6 + 24 = 30.
  writer.GetIconRect(&r);
  EXPECT_EQ(r.left, 4);
  EXPECT_EQ(r.top, 6);
  EXPECT_EQ(r.right, 20);
  EXPECT_EQ(r.bottom, 30);
  IconSelectOverWriter over;
  EXPECT_EQ(over.GetSelectOverIcon(), nullptr);
}

}  // namespace
