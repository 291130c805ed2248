// A data set's table pages drawn on a bitmap: how many pages the rows and running columns take,
// which columns each page shows, a page range that starts later, the footer's place, the cut
// title, and the drawing state put back. The page is an A4 sheet at 96 dpi (793 x 1122).
#include "base/VoCompat.h"
#include "data/files/VoDataSet.h"
#include "data/files/VoDataSetPrint.h"
#include "DibDC.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace VoDataSetPrint_test {

namespace {
const int kRight = 793;
const int kBottom = 1122;
const int kLeft = 40;
const int kTop = 40;
const int kRightMargin = 40;
const int kRowHeight = 20;
// Rows start at 100 (title 40, header 20); 40 rows end at 900, the 41st would end at 920.
const int kBottomMargin = kBottom - 910;
const int kFooterTop = 1057;
const int kHeaderMiddle = kTop + 40 + kRowHeight / 2;
const COLORREF kWhite = RGB(255, 255, 255);

struct Column {
  int id, width;
};

void Fill(VoDataSet* set, const std::vector<Column>& columns, int firstRow, int lastRow) {
  for (const Column& c : columns) {
    std::string name = "列" + std::to_string(c.id);
    set->GetColumnList()->CreateColumn(c.id, c.width, name.c_str());
  }
  for (int r = firstRow; r <= lastRow; ++r) {
    VoRow* row = set->GetRowList()->CreateRow();
    for (const Column& c : columns) row->SetCell(c.id, ("R" + std::to_string(r) + "C" + std::to_string(c.id)).c_str());
  }
}

int Draw(HDC dc, int first, int last, VoDataSet* set, int fixed, const char* title = "title", int date = 0,
         int pageNumber = 0) {
  std::string t = title;
  return DrawDataSetHDC(dc, first, last, set, fixed, kRight, kBottom, kLeft, kTop, kRightMargin, kBottomMargin, 3,
                        kRowHeight, &t[0], date, pageNumber, kRightMargin, kFooterTop);
}

bool Black(const PixelImage& img, int x, int y) { return img.At(x, y) == RGB(0, 0, 0); }

bool SameImage(const PixelImage& a, const PixelImage& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.At(x, y) != b.At(x, y)) return false;
  return true;
}

// Leftmost non-white pixel in the footer's band; -1 when it is empty.
int FooterLeft(const PixelImage& img) {
  for (int x = 0; x < img.width(); ++x)
    for (int y = kFooterTop; y < kFooterTop + 25; ++y)
      if (img.At(x, y) != kWhite) return x;
  return -1;
}
}  // namespace

TEST(VoDataSetPrint, RowsAndColumnsGiveTheNumberOfPages) {
  struct {
    const char* id;
    std::vector<Column> columns;
    int fixed, rows, lastPage, pages;
  } cases[] = {
      {"100 rows, 40 fit", {{1, 100}, {2, 200}, {3, 200}}, 1, 100, 999, 3},
      {"no rows: one page", {{1, 100}, {2, 200}}, 1, 0, 999, 1},
      {"two column pages per band", {{1, 100}, {2, 300}, {3, 250}, {4, 200}, {5, 350}}, 1, 10, 999, 2},
      {"two bands of two column pages", {{1, 100}, {2, 300}, {3, 250}, {4, 200}, {5, 350}}, 1, 50, 999, 4},
      {"stops at the last page asked", {{1, 100}, {2, 200}}, 1, 100, 2, 2},
      {"ids that skip numbers run on", {{1, 100}, {3, 300}, {5, 250}, {8, 200}}, 1, 10, 999, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    VoDataSet set;
    Fill(&set, c.columns, 1, c.rows);
    EXPECT_EQ(c.pages, Draw(nullptr, c.lastPage + 1, c.lastPage, &set, c.fixed));
    DibDC dib(kRight, kBottom, kWhite);
    EXPECT_EQ(c.pages, Draw(dib.dc(), 1, c.lastPage, &set, c.fixed));
  }
}

// Not one row fits under the header: the layout ends instead of repeating the band.
TEST(VoDataSetPrint, AHeaderWithNoRoomForARowEndsTheLayout) {
  VoDataSet set;
  Fill(&set, {{1, 100}}, 1, 5);
  std::string title = "t";
  int pages = DrawDataSetHDC(nullptr, 1000, 999, &set, 1, kRight, kBottom, kLeft, kTop, kRightMargin, kBottom - 105, 1,
                             kRowHeight, &title[0], 0, 0, 0, kFooterTop);
  EXPECT_EQ(1, pages);
}

TEST(VoDataSetPrint, FixedColumnsRepeatWhileRunningColumnsMoveOn) {
  VoDataSet set;
  Fill(&set, {{1, 100}, {2, 300}, {3, 250}, {4, 200}, {5, 350}}, 1, 10);
  DibDC page1(kRight, kBottom, kWhite), page2(kRight, kBottom, kWhite);
  Draw(page1.dc(), 1, 1, &set, 1);
  Draw(page2.dc(), 2, 2, &set, 1);
  PixelImage a = page1.Image(), b = page2.Image();
  // Column 1 spans 40..140 on both pages, with its left edge.
  for (const PixelImage* img : {&a, &b}) {
    EXPECT_TRUE(Black(*img, kLeft, kHeaderMiddle));
    EXPECT_TRUE(Black(*img, 140, kHeaderMiddle));
  }
  // Page 1: columns 2 and 3 end at 440 and 690; page 2: columns 4 and 5 at 340 and 690.
  EXPECT_TRUE(Black(a, 440, kHeaderMiddle));
  EXPECT_FALSE(Black(a, 340, kHeaderMiddle));
  EXPECT_TRUE(Black(b, 340, kHeaderMiddle));
  EXPECT_FALSE(Black(b, 440, kHeaderMiddle));
  EXPECT_TRUE(Black(a, 690, kHeaderMiddle));
  EXPECT_TRUE(Black(b, 690, kHeaderMiddle));
}

// Column ids that skip numbers: every column is printed, in the order of its id, the last one
// on the next page.
TEST(VoDataSetPrint, ColumnsWhoseIdsSkipANumberArePrinted) {
  VoDataSet set;
  Fill(&set, {{1, 100}, {3, 300}, {5, 250}, {8, 200}}, 1, 10);
  DibDC page1(kRight, kBottom, kWhite), page2(kRight, kBottom, kWhite);
  EXPECT_EQ(1, Draw(page1.dc(), 1, 1, &set, 1));
  EXPECT_EQ(2, Draw(page2.dc(), 2, 2, &set, 1));
  PixelImage a = page1.Image(), b = page2.Image();
  // Page 1: columns 3 and 5 end at 440 and 690; page 2: column 8 ends at 340.
  EXPECT_TRUE(Black(a, 440, kHeaderMiddle));
  EXPECT_TRUE(Black(a, 690, kHeaderMiddle));
  EXPECT_TRUE(Black(b, 140, kHeaderMiddle)) << "the fixed column again";
  EXPECT_TRUE(Black(b, 340, kHeaderMiddle)) << "the column after the gap";
  EXPECT_EQ(0, b.Count(RGB(0, 0, 0), RECT{342, kTop + 40, kRight, 900}));
}

// lastPage 0 asks for no page: nothing is laid out and nothing drawn.
TEST(VoDataSetPrint, NoPageAskedDrawsNothing) {
  VoDataSet set;
  Fill(&set, {{1, 100}, {2, 200}}, 1, 5);
  DibDC dib(kRight, kBottom, kWhite);
  EXPECT_EQ(0, Draw(dib.dc(), 1, 0, &set, 1, "t", 1, 1));
  EXPECT_EQ(kRight * kBottom, dib.Image().Count(kWhite));
}

TEST(VoDataSetPrint, ARunningColumnWiderThanThePageIsCutAtTheEdge) {
  VoDataSet set;
  Fill(&set, {{1, 100}, {2, 1000}}, 1, 3);
  DibDC dib(kRight, kBottom, kWhite);
  EXPECT_EQ(1, Draw(dib.dc(), 1, 999, &set, 1));
  PixelImage img = dib.Image();
  EXPECT_TRUE(Black(img, kRight - kRightMargin, kHeaderMiddle));
  EXPECT_EQ(0, img.Count(RGB(0, 0, 0), RECT{kRight - kRightMargin + 2, kTop + 40, kRight, 900}));
}

// Pages before the first one asked for leave no marks, and the first drawn page has the rows a
// whole print would give it.
TEST(VoDataSetPrint, ALaterFirstPageDrawsOnlyFromThere) {
  VoDataSet all, rest;
  std::vector<Column> columns = {{1, 100}, {2, 200}};
  Fill(&all, columns, 1, 100);
  Fill(&rest, columns, 41, 100);
  DibDC second(kRight, kBottom, kWhite), firstOfRest(kRight, kBottom, kWhite), none(kRight, kBottom, kWhite);
  EXPECT_EQ(2, Draw(second.dc(), 2, 2, &all, 1));
  Draw(firstOfRest.dc(), 1, 1, &rest, 1);
  EXPECT_TRUE(SameImage(second.Image(), firstOfRest.Image()));
  EXPECT_EQ(1, Draw(none.dc(), 2, 1, &all, 1));
  EXPECT_EQ(kRight * kBottom, none.Image().Count(kWhite));
}

TEST(VoDataSetPrint, WithoutPageNumbersTheDateSits100Further) {
  VoDataSet set;
  Fill(&set, {{1, 100}}, 1, 3);
  DibDC withNumber(kRight, kBottom, kWhite), without(kRight, kBottom, kWhite);
  Draw(withNumber.dc(), 1, 1, &set, 1, "t", 1, 1);
  Draw(without.dc(), 1, 1, &set, 1, "t", 1, 0);
  int a = FooterLeft(withNumber.Image()), b = FooterLeft(without.Image());
  ASSERT_GT(a, 0);
  EXPECT_EQ(a + 100, b);
}

// A title past 35 bytes is cut there, never inside a double-byte character.
TEST(VoDataSetPrint, ALongTitleIsCutAt35BytesOnACharacterBoundary) {
  VoDataSet set;
  Fill(&set, {{1, 100}}, 1, 1);
  std::string longTitle;
  for (int i = 0; i < 40; ++i) longTitle += "表";  // 80 bytes
  std::string cut;
  for (int i = 0; i < 17; ++i) cut += "表";  // 34 bytes: the 18th would end at 36
  DibDC a(kRight, kBottom, kWhite), b(kRight, kBottom, kWhite);
  Draw(a.dc(), 1, 1, &set, 1, longTitle.c_str());
  Draw(b.dc(), 1, 1, &set, 1, cut.c_str());
  EXPECT_TRUE(SameImage(a.Image(), b.Image()));
}

TEST(VoDataSetPrint, TheContextsPenBrushFontAndModeArePutBack) {
  VoDataSet set;
  Fill(&set, {{1, 100}, {2, 100}}, 1, 5);
  DibDC dib(kRight, kBottom, kWhite);
  HDC dc = dib.dc();
  HPEN pen = CreatePen(PS_SOLID, 3, RGB(1, 2, 3));
  HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
  HFONT font = CreateFontA(10, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
  SelectObject(dc, pen);
  SelectObject(dc, brush);
  SelectObject(dc, font);
  SetBkMode(dc, OPAQUE);
  Draw(dc, 1, 999, &set, 1, "t", 1, 1);
  EXPECT_EQ((HGDIOBJ)pen, GetCurrentObject(dc, OBJ_PEN));
  EXPECT_EQ((HGDIOBJ)brush, GetCurrentObject(dc, OBJ_BRUSH));
  EXPECT_EQ((HGDIOBJ)font, GetCurrentObject(dc, OBJ_FONT));
  EXPECT_EQ(OPAQUE, GetBkMode(dc));
  SelectObject(dc, GetStockObject(BLACK_PEN));
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(pen);
  DeleteObject(brush);
  DeleteObject(font);
}

}  // namespace VoDataSetPrint_test
