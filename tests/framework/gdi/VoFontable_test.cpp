// The font description: defaults, the placements a format code gives, the face name bounded by
// its buffer, and the font height that follows the screen's pixels per inch.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include "gdi/VoFontable.h"

namespace VoFontable_test {

namespace {

TEST(FontableTest, Defaults) {
  Fontable f;
  EXPECT_EQ(f.GetFontC()->GetDefCr(), 0u);
  EXPECT_EQ(f.GetFontC()->GetOverCr(), 0u);
  EXPECT_EQ(f.GetFontC()->GetSelectCr(), 0u);
  EXPECT_EQ(f.GetFontC()->GetOnLbtDownCr(), 0u);
  EXPECT_EQ(f.GetFontC()->GetEnableCr(), 0xD3D3D3u);
  EXPECT_EQ(f.GetFontC()->GetFocusCr(), 0xE0E0E0u);
  EXPECT_EQ(f.GetMojiBKMode(), TRANSPARENT);
  // Each constructor default is pinned here, and the default format 0x8025 is also the code of the
  // vcenter-center row below, so the default code and the default placements start in step.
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
  // In the rows, 0x8020 plus 0, 1 or 2 gives left, center or right, and plus 0, 4 or 8 gives top,
  // vcenter or bottom; 0x8023, 0x802C and the two codes outside the 0x80xx range leave both
  // placements as they were.
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.id);
    Fontable f;
    // The placements are set before SetFormat, so a row that expects DT_BOTTOM and DT_RIGHT back
    // shows they were kept rather than rewritten.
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
  // A 399-character name comes back 255 long, so SetFontMenu copies at most 255 characters and
  // still terminates the copy.
  f.SetFontMenu(longName);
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
  // The height is the point size turned into pixels and negated: 12 points at 96 pixels per inch
  // give MulDiv(12, -96, 72) = -16, and a negative LOGFONT height selects by character height
  // rather than cell height.
  EXPECT_EQ(lf.lfHeight, MulDiv(12, -GetDeviceCaps(screen, LOGPIXELSY), 72));
  EXPECT_EQ(lf.lfCharSet, SHIFTJIS_CHARSET);
  EXPECT_STREQ(lf.lfFaceName, "メイリオ");
  DeleteObject(font);
  ReleaseDC(nullptr, screen);
}

}  // namespace

}  // namespace VoFontable_test
