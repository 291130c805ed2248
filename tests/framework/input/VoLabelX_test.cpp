// Labels: the plain label's paint and defaults, the long-text label's own buffer and the line
// breaking of the multi-line kinds.
#include "base/VoCompat.h"
#include <gtest/gtest.h>
#include <string>
#include "DibDC.h"
#include "input/VoLabelX.h"
#include "input/VoYomikomiLabelX.h"
#include "PixelReader.h"
#include "RecordingWindow.h"

namespace VoLabelX_test {

namespace {
char kCaption[] = "constructed";

// Rows of the surface holding at least one black pixel, grouped into text lines.
int TextLines(const PixelImage& image, int* firstRow) {
  // A text line starts wherever a row with ink follows a row without; firstRow keeps the first
  // such row and stays -1 when the surface holds no ink.
  int lines = 0;
  bool inLine = false;
  *firstRow = -1;
  // The outermost row at top and bottom and two columns at each side are left out, so edge pixels
  // never count as text.
  for (int y = 1; y < image.height() - 1; ++y) {
    RECT row = {2, y, image.width() - 2, y + 1};
    bool ink = image.Count(RGB(0, 0, 0), row, 60) > 0;
    if (ink && !inLine) {
      ++lines;
      if (*firstRow < 0) *firstRow = y;
    }
    inLine = ink;
  }
  return lines;
}

TEST(VoLabelX, YomikomiLabelShowsOnlyWhatSetCaptionGave) {
  VoYomikomiLabelX label(kCaption, 0, 0, 100, 20);
  // The caption given to the constructor is not shown; until SetCaption the label's caption is
  // empty.
  EXPECT_STREQ(label.GetCaption(), "");
  char text[] = "読み込み中です";
  label.SetCaption(text);
  EXPECT_STREQ(label.GetCaption(), "読み込み中です");
}

TEST(VoLabelX, YomikomiLabelCutsLongTextsAtACharacterBoundary) {
  // 4095 bytes fit; a double-byte character that would straddle the end is left out whole.
  std::string longText(4094, 'a');
  longText += "あい";
  VoYomikomiLabelX label(kCaption, 0, 0, 100, 20);
  label.SetCaption(&longText[0]);
  EXPECT_EQ(strlen(label.GetCaption()), 4094u);
  EXPECT_EQ(std::string(label.GetCaption()), std::string(4094, 'a'));
}

TEST(VoLabelX, LineBreakKindsDrawTheirLines) {
  struct Case {
    const char* id;
    VoLabelX* label;
    int lines;
  };
  char breaks[] = "one\r\ntwo\r\nthree";
  char words[] = "word word word word word word word word";
  VoLabelXKaigyo kaigyo(breaks, 0, 0, 120, 80);
  VoMultiLineLabelX multi(words, 0, 0, 80, 120);
  VoLabelX single(words, 0, 0, 80, 120);
  const Case cases[] = {
      {"kaigyo-three-lines", &kaigyo, 3},
      {"multiline-wraps", &multi, 4},
      {"single-line", &single, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // With the pen white, the frame disappears on the white surface and only the text counts as
    // ink.
    c.label->GetPenC()->SetDefCr(RGB(255, 255, 255));
    DibDC surface(c.label->GetWidth(), c.label->GetHeight(), RGB(255, 255, 255));
    RECT r = {0, 0, c.label->GetWidth(), c.label->GetHeight()};
    c.label->Draw(surface.dc(), &r);
    int firstRow = 0;
    int lines = TextLines(surface.Image(), &firstRow);
    // The number of wrapped lines depends on the font's word widths in 80 pixels, so the wrapping
    // kind is only required to break into at least two.
    if (c.lines == 4) {
      EXPECT_GE(lines, 2);
    } else {
      EXPECT_EQ(lines, c.lines);
    }
    if (c.label == &kaigyo) EXPECT_LT(firstRow, 10);  // from the top, not centred
  }
}
TEST(VoLabelX, PaintsFrameBackgroundAndTextInItsColours) {
  RecordingWindow parent(40, 40, 200, 100);
  VoLabelX label(const_cast<char*>("土"), 10, 10, 60, 30);
  label.GetBackGroundC()->SetDefCr(RGB(250, 250, 200));
  label.GetPenC()->SetDefCr(RGB(0, 128, 0));
  label.GetFontable()->GetFontC()->SetDefCr(RGB(200, 0, 0));
  label.GetFontable()->SetFontSize(14);
  label.Show(parent.hwnd(), 5);
  ASSERT_NE(nullptr, label.GetHWND());
  char className[32] = "";
  GetClassNameA(label.GetHWND(), className, sizeof(className));
  EXPECT_STREQ("volabelx", className);
  PixelImage image = ReadWindow(label.GetHWND());
  // The frame's left and right columns at mid-height are in the pen colour, and a pixel just
  // inside it is in the background colour.
  EXPECT_TRUE(SameColour(RGB(0, 128, 0), image.At(0, 15)));
  EXPECT_TRUE(SameColour(RGB(0, 128, 0), image.At(59, 15)));
  EXPECT_TRUE(SameColour(RGB(250, 250, 200), image.At(3, 3)));
  // Several pixels near the font colour show that the caption was drawn; after the empty caption
  // below there must be none.
  EXPECT_GT(image.Count(RGB(200, 0, 0), 80), 5);
  label.SetCaption(const_cast<char*>(""));
  image = ReadWindow(label.GetHWND());
  EXPECT_EQ(0, image.Count(RGB(200, 0, 0), 80));
  DestroyWindow(label.GetHWND());
}

TEST(VoLabelX, DefaultsAreBlackNinePointsIndentTwo) {
  VoLabelX label(const_cast<char*>(""), 0, 0, 10, 10);
  EXPECT_EQ(RGB(0, 0, 0), label.GetFontable()->GetFontC()->GetDefCr());
  EXPECT_EQ(9, label.GetFontable()->GetFontSize());
  EXPECT_EQ(2, label.GetFontable()->GetLeftIndent());
}

}  // namespace

}  // namespace VoLabelX_test
