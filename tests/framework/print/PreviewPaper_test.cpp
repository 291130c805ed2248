// The preview's sheet and background on real windows: sizes by paper name and orientation,
// margins by name, bounded names, the zoom shown by stretching the sheet's own picture, the
// clearing, and the background's placing of the sheet and its view size.
#include "base/VoCompat.h"
#include "gdi/VoSharedResources.h"
#include "print/PreviewPaper.h"
#include "DibDC.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <cstring>

namespace PreviewPaper_test {

namespace {
// A writable empty name for the constructors.
char kEmpty[] = "";

// Paints straight onto the window's DC, outside the control's own drawing. The brush is deleted
// and the DC released before returning.
void FillWindowRect(HWND hwnd, int l, int t, int r, int b, COLORREF cr) {
  HDC dc = GetDC(hwnd);
  RECT rc = {l, t, r, b};
  HBRUSH brush = CreateSolidBrush(cr);
  FillRect(dc, &rc, brush);
  DeleteObject(brush);
  ReleaseDC(hwnd, dc);
}
}  // namespace

// The sheet starts with no pages and no last page.
TEST(PreviewPaper, StartsAsAnA4PortraitAtThreeQuartersWithStandardMargins) {
  PreviewPaper paper(kEmpty, 0, 0, 10, 10);
  EXPECT_FLOAT_EQ(0.75f, paper.GetScale());
  EXPECT_EQ(1, paper.IsVertical());
  EXPECT_STREQ("A4", paper.GetPaperSize());
  EXPECT_STREQ("標準", paper.GetLeftMarginName());
  EXPECT_STREQ("標準", paper.GetTopMarginName());
  EXPECT_STREQ("標準", paper.GetRightMarginName());
  EXPECT_STREQ("標準", paper.GetBottomMarginName());
  EXPECT_EQ(0, paper.GetPage());
  EXPECT_EQ(0, paper.GetLastPage());
}

// The expected pixels assume a 96 dpi screen, hence the ASSERTs. At 96 dpi, A4's 210 mm becomes
// 793 after truncation. Landscape swaps width and height, and a name that is not one of the four
// gives 0 by 0.
TEST(PreviewPaper, SheetSizesInScreenPixelsByNameAndOrientation) {
  ASSERT_EQ(96, GetLogPixelX());
  ASSERT_EQ(96, GetLogPixelY());
  struct {
    const char* name;
    int vertical, width, height;
  } cases[] = {
      {"A4", 1, 793, 1122}, {"A4", 0, 1122, 793}, {"A3", 1, 1122, 1587}, {"A3", 0, 1587, 1122}, {"B5", 1, 687, 971},
      {"B5", 0, 971, 687},  {"B4", 1, 971, 1375}, {"B4", 0, 1375, 971},  {"Letter", 1, 0, 0},   {"", 0, 0, 0},
  };
  PreviewPaper paper(kEmpty, 0, 0, 10, 10);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.vertical ? " portrait" : " landscape"));
    // The const_cast is needed because the setter takes a non-const char*.
    paper.SetPaperSize(const_cast<char*>(c.name));
    // The one-argument IsVertical sets the orientation; the no-argument form reads it.
    paper.IsVertical(c.vertical);
    EXPECT_EQ(c.width, paper.GetPaperWidth());
    EXPECT_EQ(c.height, paper.GetPaperHeight());
  }
}

// The same name is set on all four sides. "狭い" and "広い" match the 3 mm → 11 and 15 mm → 56
// conversions at 96 dpi. A name that is not known, including the empty one, gives 0.
TEST(PreviewPaper, MarginNamesInScreenPixelsOnEachSide) {
  ASSERT_EQ(96, GetLogPixelX());
  struct {
    const char* name;
    int pixels;
  } cases[] = {{"狭い", 11}, {"標準", 37}, {"広い", 56}, {"上広い", 0}, {"", 0}};
  PreviewPaper paper(kEmpty, 0, 0, 10, 10);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    char* name = const_cast<char*>(c.name);
    paper.SetLeftMargin(name);
    paper.SetRightMargin(name);
    paper.SetTopMargin(name);
    paper.SetBottomMargin(name);
    EXPECT_EQ(c.pixels, paper.GetLeftMargin());
    EXPECT_EQ(c.pixels, paper.GetRightMargin());
    EXPECT_EQ(c.pixels, paper.GetTopMargin());
    EXPECT_EQ(c.pixels, paper.GetBottomMargin());
  }
}

TEST(PreviewPaper, NamesTooLongForTheirFieldsAreCutAtACharacterBoundary) {
  PreviewPaper paper(kEmpty, 0, 0, 10, 10);
  // Seven bytes fit whole; "A4" and four double-byte characters are cut after the second,
  // which ends at byte 6 (the third would end at 8).
  char fits[] = "B4xあい";
  char longer[] = "A4あいうえ";
  paper.SetPaperSize(fits);
  EXPECT_STREQ("B4xあい", paper.GetPaperSize());
  paper.SetPaperSize(longer);
  EXPECT_STREQ("A4あい", paper.GetPaperSize());
  // The bottom margin's name field is cut at the same character boundary.
  paper.SetBottomMargin(longer);
  EXPECT_STREQ("A4あい", paper.GetBottomMarginName());
  // The field after the paper name is untouched.
  EXPECT_STREQ("標準", paper.GetLeftMarginName());
}

// The sheet is painted onto its own window, and Draw then copies that picture scaled into another
// DC.
TEST(PreviewPaper, PaintingShowsTheSheetsPictureShrunkOrEnlargedByTheScale) {
  RecordingWindow parent(40, 40, 420, 420);
  PreviewPaper paper(kEmpty, 0, 0, 400, 400);
  paper.Show(parent.hwnd(), 7);
  ASSERT_NE(nullptr, paper.GetHWND());
  char cls[64] = "";
  GetClassNameA(paper.GetHWND(), cls, sizeof cls);
  EXPECT_STREQ("previewpaper", cls);
  EXPECT_TRUE(GetWindowLongA(paper.GetHWND(), GWL_STYLE) & WS_CLIPSIBLINGS);
  PumpMessages(30);

  // The square covers 100..150. At 0.5 it becomes 50..75, so (60, 60) is black and (100, 100)
  // white. At 1.0, (120, 120) is inside and (200, 200) outside. At 2.0 it becomes 200..300, so
  // (250, 250) is black and (150, 150) white.
  struct {
    const char* id;
    float scale;
    POINT black, white;
  } cases[] = {
      // A black square drawn at (100, 100)-(150, 150) of the sheet.
      {"half", 0.5f, {60, 60}, {100, 100}},
      {"same", 1.0f, {120, 120}, {200, 200}},
      {"double", 2.0f, {250, 250}, {150, 150}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // Clears the sheet first so that no case sees the square scaled by an earlier case.
    paper.CrearHDC();
    FillWindowRect(paper.GetHWND(), 100, 100, 150, 150, RGB(0, 0, 0));
    paper.SetScale(c.scale);
    // The target starts red, so any pixel Draw does not paint cannot pass as white paper.
    DibDC target(400, 400, RGB(255, 0, 0));
    RECT r = {0, 0, 400, 400};
    paper.Draw(target.dc(), &r);
    PixelImage image = target.Image();
    EXPECT_TRUE(SameColour(RGB(0, 0, 0), image.At(c.black.x, c.black.y), 40));
    EXPECT_TRUE(SameColour(RGB(255, 255, 255), image.At(c.white.x, c.white.y), 40));
    // Shrunk, the part beyond the sheet's own pixels is blank paper, not the screen around it.
    EXPECT_TRUE(SameColour(RGB(255, 255, 255), image.At(390, 390), 40));
  }
  DestroyWindow(paper.GetHWND());
}

// Blackens the whole window first, so every white pixel afterwards must come from CrearHDC.
TEST(PreviewPaper, ClearingFillsTheSheetWithItsDcsBrush) {
  RecordingWindow parent(40, 40, 220, 220);
  PreviewPaper paper(kEmpty, 0, 0, 200, 200);
  paper.Show(parent.hwnd(), 7);
  PumpMessages(30);
  FillWindowRect(paper.GetHWND(), 0, 0, 200, 200, RGB(0, 0, 0));
  paper.CrearHDC();
  // Reads back from the window's own DC: 200 × 200 = 40000 pixels, all white.
  HDC dc = GetDC(paper.GetHWND());
  PixelImage image = ReadDC(dc, RECT{0, 0, 200, 200});
  ReleaseDC(paper.GetHWND(), dc);
  EXPECT_EQ(200 * 200, image.Count(RGB(255, 255, 255)));
  DestroyWindow(paper.GetHWND());
}

// At 96 dpi, the panel's sheet starts at A4 portrait, 793 by 1122.
TEST(PreviewBuckPanel, HoldsAnA4SheetOnLightGrey) {
  ASSERT_EQ(96, GetLogPixelX());
  PreviewBuckPanel panel(kEmpty, 0, 0, 0, 0);
  EXPECT_EQ(793, panel.GetPaper()->GetWidth());
  EXPECT_EQ(1122, panel.GetPaper()->GetHeight());
  EXPECT_EQ(RGB(244, 244, 244), panel.GetBackGroundC()->GetDefCr());
}

// The sheet is the panel's child with id 20 + 1 and sits at (10, 10). Above scale 1 the sheet's
// window is scaled and truncated: 793 × 1.25 = 991.25 becomes 991.
TEST(PreviewBuckPanel, PlacesTheSheetAndSizesItsViewByTheScale) {
  ASSERT_EQ(96, GetLogPixelX());
  RecordingWindow parent(40, 40, 600, 500);
  PreviewBuckPanel panel(kEmpty, 0, 0, 600, 500);
  panel.Show(parent.hwnd(), 20);
  ASSERT_NE(nullptr, panel.GetHWND());
  PreviewPaper* paper = panel.GetPaper();
  ASSERT_NE(nullptr, paper->GetHWND());
  EXPECT_EQ(21, GetDlgCtrlID(paper->GetHWND()));
  char cls[64] = "";
  GetClassNameA(panel.GetHWND(), cls, sizeof cls);
  EXPECT_STREQ("previewbuckpanel", cls);

  struct {
    const char* id;
    const char* name;
    int vertical;
    float scale;
    int width, height, viewWidth, viewHeight;
  } cases[] = {
      {"A4 at 0.75", "A4", 1, 0.75f, 793, 1122, 622, 869},
      // At 1.0 the sheet keeps its size and the view follows the scale.
      {"A4 at 1.0", "A4", 1, 1.0f, 793, 1122, 823, 1152},
      {"A4 at 0.5", "A4", 1, 0.5f, 793, 1122, 421, 586},
      {"B5 landscape at 0.75", "B5", 0, 0.75f, 971, 687, 755, 542},
      // Above 1 the window itself grows.
      {"A4 at 1.25", "A4", 1, 1.25f, 991, 1402, 1271, 1785},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    paper->SetPaperSize(const_cast<char*>(c.name));
    paper->IsVertical(c.vertical);
    paper->SetScale(c.scale);
    // Calls OnSize directly to lay the sheet out again after the change, without resizing the
    // panel.
    panel.OnSize(panel.GetHWND(), 0, 0);
    RECT r;
    GetWindowRect(paper->GetHWND(), &r);
    MapWindowPoints(nullptr, panel.GetHWND(), (POINT*)&r, 2);
    EXPECT_EQ(10, r.left);
    EXPECT_EQ(10, r.top);
    EXPECT_EQ(c.width, r.right - r.left);
    EXPECT_EQ(c.height, r.bottom - r.top);
    EXPECT_EQ(c.viewWidth, panel.GetViewWidth());
    EXPECT_EQ(c.viewHeight, panel.GetViewHeight());
  }
  DestroyWindow(panel.GetHWND());
}

// Draw fills the whole rectangle it is given with the background's colour, so all 50 × 50 = 2500
// pixels match.
TEST(PreviewBuckPanel, PaintsItsBackgroundColour) {
  RecordingWindow parent(40, 40, 300, 300);
  PreviewBuckPanel panel(kEmpty, 0, 0, 300, 300);
  panel.GetBackGroundC()->SetDefCr(RGB(10, 120, 30));
  DibDC dc(50, 50, RGB(0, 0, 0));
  RECT r = {0, 0, 50, 50};
  panel.Draw(dc.dc(), &r);
  EXPECT_EQ(50 * 50, dc.Image().Count(RGB(10, 120, 30)));
}

}  // namespace PreviewPaper_test
