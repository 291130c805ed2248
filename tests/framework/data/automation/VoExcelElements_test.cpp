// Formats read from the stand-in's workbooks into canvas table cells and header labels, and
// the range members that write borders, sizes and pictures into a new workbook that openpyxl
// (and, for the pictures, the drawing part read as XML) reads back.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include "DialogAnswerer.h"
#include "ExcelTestSupport.h"
#include "MessagePump.h"
#include "PictureFiles.h"
#include "ScreenShot.h"
#include "canvas/VoPanelLabelElements.h"
#include "canvas/VoPanelTableEditElement.h"
#include "data/automation/VoAutoWrap.h"
#include "data/automation/VoExcel.h"
#include "gdi/VoColorable.h"
#include "gdi/VoFontable.h"
#include "gdi/VoSharedResources.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace VoExcelElements_test {

using namespace excel_test;

namespace {

class CellFixture : public ::testing::Test {
 protected:
  void Open(const char* book) {
    std::string path = Book(book);
    excel.SetFilePath(&path[0]);
    ASSERT_EQ(excel.OpenFile(), 1);
    ASSERT_EQ(excel.SelectSheet(1), 1);
  }
  void TearDown() override {
    excel.CloseFile(1);
    EXPECT_EQ(answers.count(), 0);
  }
  DialogAnswerer answers;
  VoExcel excel;
};

// A cell's number format, alignment and fill land in the element, whatever it held before.
TEST_F(CellFixture, StyleGivesDecimalsYenAlignmentAndFill) {
  Open("formats.xlsx");
  struct Case {
    const char* id;
    int column, row;
    int kanmaichi, yen;
    unsigned h, v;
    COLORREF fill;
  };
  const Case cases[] = {
      {"left, G/standard", 1, 1, 0, 0, DT_LEFT, DT_BOTTOM, RGB(255, 255, 255)},
      {"centre", 2, 1, 0, 0, DT_CENTER, DT_VCENTER, RGB(255, 255, 255)},
      {"right, top", 3, 1, 0, 0, DT_RIGHT, DT_TOP, RGB(255, 255, 255)},
      {"general", 4, 1, 0, 0, DT_LEFT, DT_BOTTOM, RGB(255, 255, 255)},
      {"#,##0.00", 1, 2, 2, 0, DT_LEFT, DT_BOTTOM, RGB(255, 255, 255)},
      {"yen", 3, 2, 0, 1, DT_LEFT, DT_BOTTOM, RGB(255, 255, 255)},
      {"filled", 5, 5, 0, 0, DT_LEFT, DT_BOTTOM, RGB(238, 238, 238)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    VoPanelTableEditElement cell;
    cell.SetKanmaIchi(5);
    cell.GetFontable()->SetFormat(DT_WORDBREAK);
    cell.GetBackGroundC()->SetDefCr(RGB(1, 2, 3));
    ASSERT_EQ(excel.SelectCell(c.column, c.row), 1);
    ASSERT_EQ(excel.SetStyle(&cell), 1);
    EXPECT_EQ(cell.GetKanmaIchi(), c.kanmaichi);
    EXPECT_EQ(cell.GetYenBl(), c.yen);
    EXPECT_EQ(cell.GetFontable()->GetHIchi(), c.h);
    EXPECT_EQ(cell.GetFontable()->GetVIchi(), c.v);
    EXPECT_EQ(cell.GetFontable()->GetFormat(), c.h | c.v | DT_SINGLELINE | DT_END_ELLIPSIS);
    EXPECT_EQ(cell.GetBackGroundC()->GetDefCr(), c.fill);
  }
}

TEST_F(CellFixture, StyleShowsAtMostEightDecimals) {
  Open("elements.xlsx");  // A1: "0.0000000000"
  VoPanelTableEditElement cell;
  ASSERT_EQ(excel.SelectCell(1, 1), 1);
  ASSERT_EQ(excel.SetStyle(&cell), 1);
  EXPECT_EQ(cell.GetKanmaIchi(), 8);
}

TEST_F(CellFixture, FontStyleGivesWeightFaceSizeAndColour) {
  Open("formats.xlsx");
  VoPanelTableEditElement cell;
  Fontable* font = cell.GetFontable();
  ASSERT_EQ(excel.SelectCell(5, 5), 1);  // E5: "ＭＳ Ｐゴシック" 14, bold, red
  ASSERT_EQ(excel.SetFontStyle(&cell), 1);
  EXPECT_EQ(font->GetFontWeight(), 700);
  EXPECT_STREQ(font->GetFontMenu(), "ＭＳ Ｐゴシック");
  EXPECT_EQ(font->GetFontSize(), 14);
  EXPECT_EQ(font->GetFontC()->GetDefCr(), RGB(255, 0, 0));
  ASSERT_EQ(excel.SelectCell(4, 1), 1);  // D1: the workbook's plain font
  ASSERT_EQ(excel.SetFontStyle(&cell), 1);
  EXPECT_EQ(font->GetFontWeight(), 400);
  EXPECT_STREQ(font->GetFontMenu(), "Calibri");
  EXPECT_EQ(font->GetFontSize(), 11);
  EXPECT_EQ(font->GetFontC()->GetDefCr(), RGB(0, 0, 0));
}

// Every edge is read (unlike the record import, which skips left and top past the first
// column and row), with the line kinds' pen styles and dash patterns.
TEST_F(CellFixture, BordersOfAnElementWithTheirLineKinds) {
  Open("formats.xlsx");
  struct Case {
    const char* id;
    int column, row, edge;
    int on, penStyle, penWidth;
    COLORREF colour;
    std::vector<DWORD> pattern;
  };
  const Case cases[] = {
      {"medium", 5, 6, kXlEdgeLeft, 1, 0, 2, RGB(0, 0, 255), {}},
      {"thin", 5, 6, kXlEdgeTop, 1, 0, 1, RGB(0, 0, 0), {}},
      {"dashed", 5, 6, kXlEdgeRight, 1, 7, 1, RGB(0, 0, 0), {3, 3}},
      {"dashDot", 5, 6, kXlEdgeBottom, 1, 7, 1, RGB(0, 0, 0), {6, 3, 1, 3}},
      {"hair", 1, 7, kXlEdgeLeft, 1, 7, 1, RGB(0, 0, 0), {1, 1}},
      {"none", 1, 1, kXlEdgeRight, 0, 0, 1, RGB(0, 0, 0), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    VoPanelTableEditElement cell;
    // What the cell held before is replaced, off and no pattern included.
    cell.SetLeftSenBl(1);
    cell.SetRightSenBl(1);
    cell.SetRightPenStyle(7);
    cell.GetRightPStyle()[0] = 9;
    cell.SetRightCStyle(2);
    ASSERT_EQ(excel.SelectCell(c.column, c.row), 1);
    ASSERT_EQ(excel.SetBorder(&cell, c.edge, excel.GetRange()), 1);
    int on = 0, style = 0, width = 0, count = 0;
    COLORREF colour = 0;
    DWORD* pattern = nullptr;
    switch (c.edge) {
      case kXlEdgeLeft:
        on = cell.GetLeftSenBl(), style = cell.GetLeftPenStyle(), width = cell.GetLeftPenWidth();
        colour = cell.GetLeftPenCr(), pattern = cell.GetLeftPStyle(), count = cell.GetLeftCStyle();
        break;
      case kXlEdgeTop:
        on = cell.GetTopSenBl(), style = cell.GetTopPenStyle(), width = cell.GetTopPenWidth();
        colour = cell.GetTopPenCr(), pattern = cell.GetTopPStyle(), count = cell.GetTopCStyle();
        break;
      case kXlEdgeRight:
        on = cell.GetRightSenBl(), style = cell.GetRightPenStyle(), width = cell.GetRightPenWidth();
        colour = cell.GetRightPenCr(), pattern = cell.GetRightPStyle(), count = cell.GetRightCStyle();
        break;
      default:
        on = cell.GetBottomSenBl(), style = cell.GetBottomPenStyle(), width = cell.GetBottomPenWidth();
        colour = cell.GetBottomPenCr(), pattern = cell.GetBottomPStyle(), count = cell.GetBottomCStyle();
        break;
    }
    EXPECT_EQ(on, c.on);
    EXPECT_EQ(style, c.penStyle);
    EXPECT_EQ(width, c.penWidth);
    EXPECT_EQ(colour, c.colour);
    EXPECT_EQ(count, static_cast<int>(c.pattern.size()));
    std::vector<DWORD> got(pattern, pattern + VoPanelTableEditElement::kPatternSize);
    std::vector<DWORD> want = c.pattern;
    want.resize(VoPanelTableEditElement::kPatternSize, 0);
    EXPECT_EQ(got, want);
  }
  VoPanelTableEditElement cell;
  EXPECT_EQ(excel.SetBorder(&cell, 5, excel.GetRange()), 0);  // no such edge
}

TEST_F(CellFixture, HeaderLabelsTakeTheRangesPixels) {
  Open("formats.xlsx");
  ASSERT_EQ(GetLogPixelX(), 96);
  ASSERT_EQ(GetLogPixelY(), 96);
  VoPanelHeaderLabelElement column, row;
  ASSERT_EQ(excel.SelectCell(2, 1), 1);  // column B: width 20
  ASSERT_EQ(excel.SetColumnWidth(&column), 1);
  EXPECT_EQ(column.GetWidth(), 140);
  ASSERT_EQ(excel.SelectCell(1, 3), 1);  // row 3: 30 points
  ASSERT_EQ(excel.SetRowHeight(&row), 1);
  EXPECT_EQ(row.GetHeight(), 40);
  ASSERT_EQ(excel.SelectCell(1, 1), 1);  // column A: the default 8.43 characters
  ASSERT_EQ(excel.SetColumnWidth(&column), 1);
  EXPECT_EQ(column.GetWidth(), 64);
}

// Without a selected range the element members do nothing and show nothing.
TEST(VoExcelElements, NothingIsReadWithoutARange) {
  DialogAnswerer answers;
  VoExcel excel;
  VoPanelTableEditElement cell;
  VoPanelHeaderLabelElement label;
  label.SetWidth(33);
  EXPECT_EQ(excel.SetStyle(&cell), 0);
  EXPECT_EQ(excel.SetFontStyle(&cell), 0);
  EXPECT_EQ(excel.SetColumnWidth(&label), 0);
  EXPECT_EQ(excel.SetRowHeight(&label), 0);
  EXPECT_EQ(label.GetWidth(), 33);
  char picture[] = "C:\\none.png";
  EXPECT_EQ(excel.PictureInsert(picture), nullptr);
  EXPECT_EQ(answers.count(), 0);
  excel.CloseFile(1);
}

double Points(IDispatch* picture, const wchar_t* name) {
  VARIANT r;
  VariantInit(&r);
  EXPECT_EQ(VoAutoWrap(kAutoGet, &r, picture, const_cast<wchar_t*>(name), 0), S_OK);
  double v = r.vt == VT_R8 ? r.dblVal : -1;
  VariantClear(&r);
  return v;
}

std::string TempFile(const char* name) {
  char folder[MAX_PATH];
  GetTempPathA(MAX_PATH, folder);
  return std::string(folder) + name;
}

// Borders by edge, line style, weight and colour on a block; widths and heights; pictures
// placed and sized in points. A put the application refuses shows its box and stops there.
TEST(VoExcelElements, BordersSizesAndPicturesAsTheSavedWorkbookHoldsThem) {
  DialogAnswerer answers;
  std::string saved = DocumentsBook("Book1.xlsx");
  DeleteFileA(saved.c_str());
  std::string png = TempFile("vo-excel-picture.png");
  ASSERT_TRUE(picture_files::WritePicture(png, 120, 90, RGB(0, 128, 255), L"image/png"));
  std::string text = TempFile("vo-excel-not-a-picture.png");
  HANDLE h = CreateFileA(text.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD wrote = 0;
  WriteFile(h, "not a picture", 13, &wrote, nullptr);
  CloseHandle(h);
  {
    VoExcel excel;
    ASSERT_EQ(excel.AddBook(), 1);
    ASSERT_EQ(excel.SelectSheet(1), 1);
    ASSERT_EQ(excel.SelectCell(2, 2, 4, 3), 1);
    excel.SetBorder(kXlEdgeRight, kXlContinuous, kXlMedium, 255);  // red, on D2 and D3 only
    ASSERT_EQ(excel.SelectCell(2, 5), 1);
    excel.SetBorder(kXlEdgeTop, kXlDash, kXlThin, 0xFF0000);  // blue
    ASSERT_EQ(excel.SelectCell(3, 5), 1);
    excel.SetBorder(kXlEdgeLeft, kXlDashDot, kXlThin, 0);
    ASSERT_EQ(excel.SelectCell(4, 5), 1);
    excel.SetBorder(kXlEdgeBottom, 99, kXlThin, 255);  // no such line style: the box, then nothing more
    ASSERT_EQ(answers.count(), 1);
    EXPECT_EQ(answers.last()->text.find("IDispatch::Invoke(\"LineStyle\"="), 0u) << answers.last()->text;
    answers.Clear();

    ASSERT_EQ(excel.SelectCell(5, 1), 1);
    excel.SetColumnWidth(20.0);
    ASSERT_EQ(excel.SelectCell(1, 7), 1);
    excel.SetRowHeight(30.0);

    IDispatch* sized = excel.PictureInsert(&png[0]);
    ASSERT_NE(sized, nullptr);
    // 120 x 90 pixels at the file's own resolution (3780 dots a metre, about 96 an inch).
    EXPECT_NEAR(Points(sized, L"Width"), 90, 0.05);
    EXPECT_NEAR(Points(sized, L"Height"), 67.5, 0.05);
    excel.SetPictureSize(sized, 72, 36, 150, 75);
    sized->Release();
    IDispatch* natural = excel.PictureInsert(&png[0]);
    ASSERT_NE(natural, nullptr);
    natural->Release();
    EXPECT_EQ(answers.count(), 0);

    std::string missing = TempFile("vo-excel-no-such-picture.png");
    EXPECT_EQ(excel.PictureInsert(&missing[0]), nullptr);
    EXPECT_EQ(excel.PictureInsert(&text[0]), nullptr);
    ASSERT_EQ(answers.count(), 2);
    for (const AnsweredDialog& d : answers.dialogs()) EXPECT_EQ(d.text.find("IDispatch::Invoke(\"Insert\"="), 0u);
    answers.Clear();
    excel.Save();
    // The application's window after the export, for a person to look at (VO_SHOT_DIR).
    HWND window = reinterpret_cast<HWND>(static_cast<LONG_PTR>(excel.GetHWND()));
    UpdateWindow(window);
    PumpMessages(300);
    SaveScreenShotIfAsked("excel-after-export");
    excel.CloseFile(1);
  }
  EXPECT_EQ(answers.count(), 0);
  DeleteFileA(png.c_str());
  DeleteFileA(text.c_str());
  std::map<std::string, std::string> f = ReadWithOpenpyxl(saved);
  ASSERT_FALSE(f.empty());
  ASSERT_EQ(f.count("error"), 0u) << f["error"];
  EXPECT_EQ(f["Sheet1!D2.right"], "medium,FF0000");
  EXPECT_EQ(f["Sheet1!D3.right"], "medium,FF0000");
  EXPECT_EQ(f.count("Sheet1!B2.right"), 0u);  // inner cells of the block keep no border
  EXPECT_EQ(f.count("Sheet1!C3.right"), 0u);
  EXPECT_EQ(f["Sheet1!B5.top"], "dashed,0000FF");
  EXPECT_EQ(f["Sheet1!C5.left"], "dashDot,");  // black is written as the automatic colour
  EXPECT_EQ(f["Sheet1!D5.bottom"], ",");
  // 20 characters: 145 pixels, stored in 1/256 of a 7-pixel character.
  EXPECT_EQ(f["Sheet1!col.E"], "20.7109375");
  EXPECT_EQ(f["Sheet1!row.7"], "30.0");
  // Placed at 72 x 36 points (96 x 48 pixels), sized 150 x 75 points (200 x 100 pixels), in
  // EMU of 9525 a pixel; the second at the sheet's corner in its own 120 x 90 pixels.
  EXPECT_EQ(f["Sheet1!picture.1"], "914400,457200,1905000,952500");
  long x = -1, y = -1, cx = -1, cy = -1;
  ASSERT_EQ(sscanf(f["Sheet1!picture.2"].c_str(), "%ld,%ld,%ld,%ld", &x, &y, &cx, &cy), 4) << f["Sheet1!picture.2"];
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_NEAR(cx, 120 * 9525, 200);
  EXPECT_NEAR(cy, 90 * 9525, 200);
  EXPECT_EQ(f["Sheet1!picture.1.media"].substr(f["Sheet1!picture.1.media"].size() - 4), ".png");
  EXPECT_EQ(f.count("Sheet1!picture.3"), 0u);
}

}  // namespace

}  // namespace VoExcelElements_test
