// Table-sheet records through the stand-in: import from a workbook openpyxl made (formats,
// borders, merges, sizes, page setup) and export into a new workbook that openpyxl reads back.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include "DialogAnswerer.h"
#include "ExcelTestSupport.h"
#include "data/automation/VoExcel.h"
#include "data/sql/SQLList.h"
#include "gdi/VoSharedResources.h"

#include <shlobj.h>

#include <vector>

namespace VoExcelRecords_test {

using namespace excel_test;

namespace {

// The cell statement's columns, in its order.
const char* const kCellKeys[] = {"rowcolumn",
                                 "row",
                                 "column",
                                 "caption",
                                 "suusikibl",
                                 "fontcolor",
                                 "haikeicolor",
                                 "fontweight",
                                 "hichi",
                                 "vichi",
                                 "yen_bl",
                                 "kanma_bl",
                                 "kanmaichi",
                                 "hiduke_keisiki",
                                 "font",
                                 "fontsize",
                                 "left_sen",
                                 "left_penStyle",
                                 "left_penWidth",
                                 "left_pencr",
                                 "left_pstyle_cstyle",
                                 "top_sen",
                                 "top_penStyle",
                                 "top_penWidth",
                                 "top_pencr",
                                 "top_pstyle_cstyle",
                                 "right_sen",
                                 "right_penStyle",
                                 "right_penWidth",
                                 "right_pencr",
                                 "right_pstyle_cstyle",
                                 "bottom_sen",
                                 "bottom_penStyle",
                                 "bottom_penWidth",
                                 "bottom_pencr",
                                 "bottom_pstyle_cstyle",
                                 "comboadd_bl",
                                 "combo_syurui",
                                 "copymoto_row",
                                 "copymoto_column",
                                 "updnum"};

// Reads one column of a record as text. Integer columns go through to_string and a null text
// becomes empty. A missing key gives <missing>, so the failure names it instead of dereferencing
// null.
std::string Text(SQLListRow* row, const char* key) {
  SQLListElement* e = row->GetKeyElement(const_cast<char*>(key));
  if (e == nullptr) return "<missing>";
  if (e->GetDataGata() == kSqlTypeInt) return std::to_string(e->GetValue());
  return e->PeekText() != nullptr ? e->PeekText() : "";
}

// Walks the record's elements from the first, giving the keys in the order the import created
// them.
std::vector<std::string> Keys(SQLListRow* row) {
  std::vector<std::string> keys;
  for (SQLListElement* e = row->GetFirstElement(); e != nullptr;
       e = static_cast<SQLListElement*>(e->GetNextElement())) {
    keys.push_back(e->GetKey());
  }
  return keys;
}

class ImportFixture : public ::testing::Test {
 protected:
  // formats.xlsx is opened and its sheet selected by name before each test. A failure here stops
  // the test before any Import runs.
  void SetUp() override {
    std::string path = Book("formats.xlsx");
    excel.SetFilePath(&path[0]);
    ASSERT_EQ(excel.OpenFile(), 1);
    char sheet[] = "Sheet1";
    ASSERT_EQ(excel.SelectSheet(sheet), 1);
  }
  void TearDown() override { excel.CloseFile(1); }
  // Imports the cell and returns its record (the last of cells).
  SQLListRow* Import(int column, int row) {
    EXPECT_EQ(excel.SelectCell(column, row), 1);
    // SetCellStr appends the cell's record to cells, adds a record to merges for a merged corner,
    // and writes 7 into updnum. The record is then read back as the last element of cells.
    excel.SetCellStr(&cells, &references, &merges, column, row, 7);
    return static_cast<SQLListRow*>(cells.GetLastElement());
  }
  DialogAnswerer answers;
  VoExcel excel;
  SQLList cells, references, merges;
};

TEST_F(ImportFixture, EveryRecordCarriesEveryKeyInTheStatementsOrder) {
  std::vector<std::string> expected(std::begin(kCellKeys), std::end(kCellKeys));
  // Even the empty cell, the covered cell inside B4:C6 and the formula cell get every key, in the
  // same order.
  const int at[][2] = {{1, 1}, {9, 9}, {2, 4}, {3, 5}, {1, 3}};  // plain, empty, merged corner, covered, formula
  for (const auto& p : at) {
    SCOPED_TRACE(std::to_string(p[0]) + "," + std::to_string(p[1]));
    SQLListRow* r = Import(p[0], p[1]);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Keys(r), expected);
    EXPECT_EQ(Text(r, "updnum"), "7");
  }
  // None of these cells adds a reference record.
  EXPECT_EQ(references.GetCount(), 0);
  EXPECT_EQ(answers.count(), 0);
}

TEST_F(ImportFixture, AlignmentsAndNumberFormats) {
  struct Case {
    const char* id;
    int column, row;
    const char* hichi;
    const char* vichi;
    const char* yen;
    const char* kanma;
    const char* kanmaichi;
  };
  // hichi 0, 1 and 2 go with left, centre and right, and vichi 8, 4 and 0 with bottom, centre and
  // top (C1 is right and top). The #,##0.00 cell yields kanma_bl 1 and kanmaichi 2.
  const Case cases[] = {
      {"left", 1, 1, "0", "8", "0", "0", "0"},  // left imports as left, not right
      {"centre", 2, 1, "1", "4", "0", "0", "0"},      {"right", 3, 1, "2", "0", "0", "0", "0"},
      {"general", 4, 1, "0", "8", "0", "0", "0"},     {"#,##0.00", 1, 2, "0", "8", "0", "1", "2"},
      {"G/standard", 2, 2, "0", "8", "0", "0", "0"},  {"yen", 3, 2, "0", "8", "1", "0", "0"},
      {"formula 1.5", 1, 3, "0", "8", "0", "1", "1"}, {"formula 2", 2, 3, "0", "8", "0", "1", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    SQLListRow* r = Import(c.column, c.row);
    EXPECT_EQ(Text(r, "hichi"), c.hichi);
    EXPECT_EQ(Text(r, "vichi"), c.vichi);
    EXPECT_EQ(Text(r, "yen_bl"), c.yen);
    EXPECT_EQ(Text(r, "kanma_bl"), c.kanma);
    EXPECT_EQ(Text(r, "kanmaichi"), c.kanmaichi);
  }
  // A formula imports as its own text in caption, with suusikibl set to 1, rather than as its
  // computed value.
  SQLListRow* f = Import(1, 3);
  EXPECT_EQ(Text(f, "caption"), "=A2/823");
  EXPECT_EQ(Text(f, "suusikibl"), "1");
  // Colours come out as r,g,b texts and the weight as the font's number, 700 for this bold cell.
  SQLListRow* sales = Import(5, 5);
  EXPECT_EQ(Text(sales, "caption"), "売上");
  EXPECT_EQ(Text(sales, "fontcolor"), "255,0,0");
  EXPECT_EQ(Text(sales, "haikeicolor"), "238,238,238");
  EXPECT_EQ(Text(sales, "fontweight"), "700");
  EXPECT_EQ(Text(sales, "font"), "ＭＳ Ｐゴシック");
  EXPECT_EQ(Text(sales, "fontsize"), "14");
  EXPECT_EQ(answers.count(), 0);
}

TEST_F(ImportFixture, BordersMergesSizesAndPage) {
  SQLListRow* framed = Import(5, 6);         // E6: left medium, top thin, right dashed, bottom dash-dot
  EXPECT_EQ(Text(framed, "left_sen"), "0");  // a cell past column 1 leaves its left border off
  EXPECT_EQ(Text(framed, "top_sen"), "0");   // and past row 1 its top border
  EXPECT_EQ(Text(framed, "right_sen"), "1");
  // Line kinds import as texts: dashed gives 点線3, dash-dot gives 破線1, hair gives 点線1, and the
  // dashed line takes pen style 7.
  EXPECT_EQ(Text(framed, "right_pstyle_cstyle"), "点線3");
  EXPECT_EQ(Text(framed, "right_penStyle"), "7");
  EXPECT_EQ(Text(framed, "bottom_sen"), "1");
  EXPECT_EQ(Text(framed, "bottom_pstyle_cstyle"), "破線1");
  SQLListRow* corner = Import(1, 7);  // A7: left hair
  // A7 is in column 1, so its left border is kept.
  EXPECT_EQ(Text(corner, "left_sen"), "1");
  EXPECT_EQ(Text(corner, "left_pstyle_cstyle"), "点線1");
  EXPECT_EQ(Text(corner, "left_penWidth"), "1");

  // Importing the merged corner adds one merge record with the block's bottom-right row 6 and
  // column 3, and the key 6-3 built from them.
  SQLListRow* merged = Import(2, 4);  // B4:C6
  ASSERT_EQ(merges.GetCount(), 1);
  SQLListRow* m = static_cast<SQLListRow*>(merges.GetFirstElement());
  EXPECT_EQ(Text(m, "rb_row"), "6");
  EXPECT_EQ(Text(m, "rb_column"), "3");
  EXPECT_EQ(Text(m, "rb_rowcolumn"), "6-3");
  EXPECT_EQ(Text(merged, "right_sen"), "1");
  EXPECT_EQ(Text(merged, "right_penWidth"), "2");
  // The covered cell C5 adds no second merge record, so a block is recorded once however many of
  // its cells are imported.
  Import(3, 5);  // covered: no second merge record
  EXPECT_EQ(merges.GetCount(), 1);

  SQLList widths, heights, page;
  ASSERT_EQ(excel.SelectCell(2, 1), 1);
  // Column B's width of 20 characters becomes 140 pixels, and row 3's 30 points become 40 pixels
  // (30 × 96 / 72 = 40). Both results assume 96 pixels per inch.
  ASSERT_EQ(excel.SetColumnWidth(&widths, 2, 7), 1);
  ASSERT_EQ(excel.SelectCell(1, 3), 1);
  ASSERT_EQ(excel.SetRowHeight(&heights, 3, 7), 1);
  ASSERT_EQ(GetLogPixelY(), 96);
  EXPECT_EQ(Text(static_cast<SQLListRow*>(widths.GetFirstElement()), "width"), "140");
  EXPECT_EQ(Text(static_cast<SQLListRow*>(heights.GetFirstElement()), "height"), "40");
  // SetPageSetup appends seven koumoku/value records, each stamped with updnum. They are gathered
  // into a map by koumoku, so the checks do not depend on order.
  ASSERT_EQ(excel.SetPageSetup(&page, 7), 1);
  ASSERT_EQ(page.GetCount(), 7);
  std::map<std::string, std::string> values;
  for (VoListXElement* e = page.GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    SQLListRow* r = static_cast<SQLListRow*>(e);
    EXPECT_EQ(Keys(r), (std::vector<std::string>{"koumoku", "value", "updnum"}));
    values[Text(r, "koumoku")] = Text(r, "value");
  }
  EXPECT_EQ(values["pagsize"], "A3");
  EXPECT_EQ(values["pagemuki"], "横");
  EXPECT_EQ(values["leftyohaku"], "254");
  EXPECT_EQ(values["drawpaperbl"], "0");
  EXPECT_EQ(answers.count(), 0);
}

// A record as the table sheet reads it from its tables: numbers as integers, flags as texts.
using Values = std::vector<std::pair<std::string, std::string>>;

// Builds a record like one read from the tables. caption, font, yen_bl and any key holding _sen,
// color, pencr or cstyle become text elements; every other key becomes an integer through atoi.
SQLListRow* Record(SQLList* list, const Values& values) {
  SQLListRow* r = list->CreateElm();
  for (const auto& v : values) {
    const std::string& key = v.first;
    // font is matched whole, so fontsize and fontweight stay integers, while fontcolor and
    // haikeicolor become text because they contain color.
    bool text = key == "caption" || key == "yen_bl" || key.find("_sen") != std::string::npos ||
                key.find("color") != std::string::npos || key.find("pencr") != std::string::npos ||
                key.find("cstyle") != std::string::npos || key == "font";
    SQLListElement* e = r->CreateElm(const_cast<char*>(key.c_str()), text ? kSqlTypeText : kSqlTypeInt);
    if (text) {
      e->SetText(const_cast<char*>(v.second.c_str()));
    } else {
      e->SetValue(atoi(v.second.c_str()));
    }
  }
  return r;
}

// Builds the four border keys for one edge, always in blue 0,0,255, which the saved workbook shows
// as 0000FF.
Values Border(const char* edge, const char* on, int width, const char* kind) {
  std::string e = edge;
  return {{e + "_sen", on},
          {e + "_penWidth", std::to_string(width)},
          {e + "_pencr", "0,0,255"},
          {e + "_pstyle_cstyle", kind}};
}

TEST(VoExcelExport, RecordsAsOpenpyxlReadsThem) {
  DialogAnswerer answers;
  char documents[MAX_PATH] = "";
  SHGetFolderPathA(nullptr, CSIDL_PERSONAL, nullptr, 0, documents);
  std::string saved = std::string(documents) + "\\Book1.xlsx";
  DeleteFileA(saved.c_str());
  SQLList list;
  {
    VoExcel excel;
    ASSERT_EQ(excel.AddBook(), 1);
    ASSERT_EQ(excel.SelectSheet(1), 1);
    // Each cell record gets row and column first, then the given keys, and is written by
    // ConvertCellToTableData, which is expected to return 1.
    auto cell = [&](int column, int row, Values more) {
      Values v = {{"row", std::to_string(row)}, {"column", std::to_string(column)}};
      v.insert(v.end(), more.begin(), more.end());
      return excel.ConvertCellToTableData(Record(&list, v));
    };
    EXPECT_EQ(cell(1, 1, {{"caption", "1"}}), 1);
    EXPECT_EQ(cell(1, 4, {{"caption", "=SUM(A1:A3)"}}), 1);
    EXPECT_EQ(cell(2, 1,
                   {{"caption", "売上"},
                    {"fontcolor", "255,0,0"},
                    {"haikeicolor", "238,238,238"},
                    {"fontweight", "700"},
                    {"font", "ＭＳ Ｐゴシック"},
                    {"fontsize", "14"}}),
              1);
    // C1, D1 and E1 pair hichi 0, 1 and 2 with vichi 0, 4 and 8. They read back as left/top,
    // center/center, and right with the default bottom written as none.
    const int hichi[] = {0, 1, 2};
    const int vichi[] = {0, 4, 8};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(
          cell(3 + i, 1, {{"caption", "x"}, {"hichi", std::to_string(hichi[i])}, {"vichi", std::to_string(vichi[i])}}),
          1);
    }
    EXPECT_EQ(cell(2, 2, {{"caption", "1000"}, {"yen_bl", "1"}}), 1);
    struct Line {
      int width;
      const char* kind;
    };
    // A8 to E8 take these bottom lines: 実線 at widths 1 and 2 becomes thin and medium, 点線3 becomes
    // dashed, 破線1 dashDot, and 点線1 hair.
    const Line lines[] = {{1, "実線"}, {2, "実線"}, {1, "点線3"}, {1, "破線1"}, {1, "点線1"}};
    for (int i = 0; i < 5; ++i) {
      auto b = Border("bottom", "1", lines[i].width, lines[i].kind);
      b.insert(b.begin(), {"caption", "line"});
      EXPECT_EQ(cell(1 + i, 8, b), 1);
    }
    // The merged block framed by its top-left cell's borders.
    auto frame = Border("left", "1", 2, "実線");
    // frame collects all four edges at width 2, which exports as medium.
    for (const char* edge : {"top", "right", "bottom"}) {
      auto more = Border(edge, "1", 2, "実線");
      frame.insert(frame.end(), more.begin(), more.end());
    }
    SQLListRow* topLeft = Record(&list, frame);
    EXPECT_EQ(excel.ConvertCellToTableDataConnect(
                  Record(&list, {{"row", "4"}, {"column", "2"}, {"rb_row", "6"}, {"rb_column", "3"}})),
              1);
    // topLeft carries no row or column, so its borders reach B4:C6 only through the range the
    // merge call before it left selected; the merge call must come first.
    EXPECT_EQ(excel.ConvertCellToTableDataBorderMyRange(topLeft), 1);
    // 40 pixels become 30 points (40 × 72 / 96), which the file stores as row 3's height 30.0.
    EXPECT_EQ(excel.ConvertCellToTableDataRowHeight(Record(&list, {{"row", "3"}, {"height", "40"}})), 1);
    EXPECT_EQ(excel.ConvertCellToTableDataColumnWidth(Record(&list, {{"column", "4"}, {"width", "100"}})), 1);
    ASSERT_EQ(excel.SelectCell(4, 1), 1);
    excel.Save();
    excel.CloseFile(1);
  }
  // The count is taken after the inner scope, so any box raised while saving or closing is
  // included.
  EXPECT_EQ(answers.count(), 0);
  std::map<std::string, std::string> f = ReadWithOpenpyxl(saved);
  ASSERT_FALSE(f.empty());
  ASSERT_EQ(f.count("error"), 0u) << f["error"];
  EXPECT_EQ(f["Sheet1!A4.value"], "=SUM(A1:A3)");
  // The type f shows the caption was written as a formula, not as text that begins with =.
  EXPECT_EQ(f["Sheet1!A4.type"], "f");
  EXPECT_EQ(f["Sheet1!B1.value"], "売上");
  // Weight 700 is saved as bold flag 1, and the colour 255,0,0 as FF0000.
  EXPECT_EQ(f["Sheet1!B1.font"], "ＭＳ Ｐゴシック,14.0,1,FF0000");
  EXPECT_EQ(f["Sheet1!B1.fill"], "EEEEEE");
  EXPECT_EQ(f["Sheet1!C1.align"], "left,top,0");
  EXPECT_EQ(f["Sheet1!D1.align"], "center,center,0");
  EXPECT_EQ(f["Sheet1!E1.align"], "right,,0");  // bottom is the file's default: written as none
  // yen_bl set to 1 gives this number format in the saved file.
  EXPECT_EQ(f["Sheet1!B2.numfmt"], "\\#,##0;[Red]\\-#,##0");
  const char* styles[] = {"thin", "medium", "dashed", "dashDot", "hair"};
  const char* cellsAt[] = {"A8", "B8", "C8", "D8", "E8"};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(f[std::string("Sheet1!") + cellsAt[i] + ".bottom"], std::string(styles[i]) + ",0000FF");
  EXPECT_EQ(f["Sheet1!row.3"], "30.0");
  // 100 pixels: ColumnWidth 11.88, which the file stores as 88 pixels' width (7-pixel digits,
  // 5 pixels of padding, in 1/256 of a character).
  EXPECT_EQ(f["Sheet1!col.D"], "12.5703125");
  EXPECT_EQ(f["Sheet1!merge.B4:C6"], "1");
  EXPECT_EQ(f["Sheet1!B4.left"], "medium,0000FF");
  EXPECT_EQ(f["Sheet1!B4.top"], "medium,0000FF");
  EXPECT_EQ(f["Sheet1!C6.right"], "medium,0000FF");
  EXPECT_EQ(f["Sheet1!C6.bottom"], "medium,0000FF");
}

}  // namespace

}  // namespace VoExcelRecords_test
