// The sheet's spreadsheet pages with the stand-in application over the "excel" fixture's
// workbooks (made by openpyxl): the worksheets listed and replaced, the column and row lists,
// the last column and row refused with a message when the lists do not offer them, and an
// import of the chosen rectangle as one step of the sheet's history.
#include "base/VoCompat.h"
#include "SheetPagesRig.h"

#include <gtest/gtest.h>

#include "DialogAnswerer.h"
#include "ExcelTestSupport.h"
#include "lists/VoStringList.h"

namespace SheetExcelPages_test {

using namespace sheet_pages_rig;

namespace {

// Collects the list's strings in list order.
std::vector<std::string> Names(VoStringList* list) {
  std::vector<std::string> out;
  for (VoStringElement* e = list->GetFirstStringElm(); e; e = e->GetNextStringElm()) out.push_back(e->GetStr());
  return out;
}

TEST(ImportExlPP, TheListsOfferColumnsToZZAndRowsTo65535AndTheSheetsWaitForAWorkbook) {
  PagesRig<ImportExlPP> rig;
  rig.Open("");
  ImportExlPP& page = rig.page();
  VoStringList* columns = page.GetColCm()->GetStringList();
  VoStringList* rows = page.GetRowCm()->GetStringList();
  // 702 is 26 single letters plus 26 × 26 two-letter names; AA is the 27th entry, so the index
  // here counts from 1.
  EXPECT_EQ(702, columns->GetElmCount());
  EXPECT_STREQ("A", columns->GetFirstStringElm()->GetStr());
  EXPECT_STREQ("AA", columns->GetIndexStringElm(27)->GetStr());
  EXPECT_STREQ("ZZ", columns->GetLastStringElm()->GetStr());
  EXPECT_EQ(65535, rows->GetElmCount());
  EXPECT_STREQ("1", rows->GetFirstStringElm()->GetStr());
  EXPECT_STREQ("65535", rows->GetLastStringElm()->GetStr());
  // Before any edit, the page holds column Z and row 1024.
  EXPECT_STREQ("Z", page.GetColCm()->GetCaption());
  EXPECT_STREQ("1024", page.GetRowCm()->GetCaption());
  // The sheet box stays empty and disabled until a workbook has been read.
  EXPECT_EQ(0, page.GetSheetCm()->isEnable());
  EXPECT_EQ(0, page.GetSheetCm()->GetStringList()->GetElmCount());
}

TEST(ImportExlPP, AWorkbooksSheetsFillTheListAndASecondWorkbookReplacesThem) {
  DialogAnswerer answers;
  PagesRig<ImportExlPP> rig;
  rig.Open("");
  ImportExlPP& page = rig.page();
  // A file that is no workbook leaves the list as it was.
  std::string broken = excel_test::Book("truncated.xlsx");
  // A failed read returns 0, and the sheet box stays disabled.
  EXPECT_EQ(0, page.ReadSheetNames(broken.c_str()));
  EXPECT_EQ(0, page.GetSheetCm()->isEnable());
  // Any message from the failed read is cleared, so the final count covers only the two good
  // reads.
  answers.Clear();

  ASSERT_EQ(1, page.ReadSheetNames(excel_test::Book("pages.xlsx").c_str()));
  // Sheet names come in workbook order, and the first one becomes the caption.
  EXPECT_EQ((std::vector<std::string>{"一覧", "売上2024", "メモ"}), Names(page.GetSheetCm()->GetStringList()));
  EXPECT_STREQ("一覧", page.GetSheetCm()->GetCaption());
  EXPECT_EQ(1, page.GetSheetCm()->isEnable());
  // A second workbook replaces the list instead of adding to it.
  ASSERT_EQ(1, page.ReadSheetNames(excel_test::Book("pages2.xlsx").c_str()));
  EXPECT_EQ((std::vector<std::string>{"四月", "五月"}), Names(page.GetSheetCm()->GetStringList()));
  EXPECT_STREQ("四月", page.GetSheetCm()->GetCaption());
  EXPECT_EQ(0, answers.count());
}

TEST(ImportExlPP, ALastColumnOrRowTheListsDoNotOfferIsRefusedWithAMessage) {
  struct Case {
    const char* id;
    const char* column;
    const char* row;
    int rows, columns;  // 0: refused
  };
  // Refused cases expect 0 for both counts; an accepted column becomes its number, so small c
  // counts as 3 columns and ZZ as 702.
  const Case cases[] = {
      {"past ZZ", "AAA", "5", 0, 0},
      {"a digit for a column", "1", "5", 0, 0},
      {"no column", "", "5", 0, 0},
      {"row 0", "C", "0", 0, 0},
      {"past the last row", "C", "65536", 0, 0},
      {"a negative row", "C", "-1", 0, 0},
      {"a word for a row", "C", "x5", 0, 0},
      {"the last of both lists", "ZZ", "65535", 65535, 702},
      {"small letters", "c", "5", 5, 3},
  };
  DialogAnswerer answers;
  PagesRig<ImportExlPP> rig;
  rig.Open("");
  ImportExlPP& page = rig.page();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    answers.Clear();
    page.GetColCm()->SetCaption(C(std::string(c.column)));
    page.GetRowCm()->SetCaption(C(std::string(c.row)));
    // The counts are preset to -1, so an accepted case shows that the page wrote both of them.
    int rows = -1, columns = -1;
    int ok = page.GetImportRange(&rows, &columns);
    if (c.rows == 0) {
      EXPECT_EQ(0, ok);
      // Exactly one dialog is raised, and it carries the page's request text.
      ASSERT_EQ(1, answers.count());
      EXPECT_NE(std::string::npos, answers.last()->text.find("指定してください"));
      // The run stops at the page: nothing reaches the host.
      int before = rig.Carried(vo_cmd::kSheetImportRun);
      answers.Clear();
      rig.Command(vo_cmd::kSheetImportRun);
      EXPECT_EQ(before, rig.Carried(vo_cmd::kSheetImportRun));
      // The refused run raises the message once more.
      EXPECT_EQ(1, answers.count());
    } else {
      EXPECT_EQ(1, ok);
      EXPECT_EQ(c.rows, rows);
      EXPECT_EQ(c.columns, columns);
      EXPECT_EQ(0, answers.count());
    }
  }
  // No case, accepted or refused, records a step.
  EXPECT_EQ("", Steps(rig.Memory()));
}

TEST(ImportExlPP, ColumnCAndRow5ImportFifteenCellsAsOneStepThatOneUndoRemoves) {
  DialogAnswerer answers;
  PagesRig<ImportExlPP> rig;
  // A7 lies outside the imported rectangle and must outlive both the import and its undo.
  rig.Open("INSERT INTO tabledatatable (rowcolumn,row,column,caption) VALUES ('7-1',7,1,'kept');");
  ImportExlPP& page = rig.page();
  std::string book = excel_test::Book("pages.xlsx");
  page.GetFileLb()->SetCaption(C(book));
  ASSERT_EQ(1, page.ReadSheetNames(book.c_str()));
  page.GetColCm()->SetCaption(C(std::string("C")));
  page.GetRowCm()->SetCaption(C(std::string("5")));
  // Column C and row 5 give three columns by five rows, fifteen cells, all recorded under step 1.
  rig.Command(vo_cmd::kSheetImportRun);
  EXPECT_EQ(1, rig.Carried(vo_cmd::kSheetImportRun));
  EXPECT_EQ("1", Steps(rig.Memory()));
  EXPECT_EQ("15", Query(rig.Memory(), "SELECT COUNT(*) FROM history_tabledatatable WHERE updnum = 1;"));
  Rig::Shown shown = rig.sheet().WindowShows();
  // Cells are listed by column, then by row; each imported value holds its row and column digits,
  // so B3 reads 32.
  EXPECT_EQ("A1:11;A2:21;A3:31;A4:41;A5:51;A7:kept;B1:12;B2:22;B3:32;B4:42;B5:52;C1:13;C2:23;C3:33;C4:43;C5:53",
            shown.cells);
  rig.sheet().sheet().ModoruHistory();
  // One undo removes all fifteen cells and leaves only A7.
  EXPECT_EQ("A7:kept", rig.sheet().WindowShows().cells);
  EXPECT_EQ(0, answers.count());
}

}  // namespace

}  // namespace SheetExcelPages_test
