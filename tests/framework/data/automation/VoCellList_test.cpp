// Cell lists: the first values of a new element, bounded texts, the row list's deletions, and
// one row written through the stand-in as openpyxl reads it back.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include "DialogAnswerer.h"
#include "ExcelTestSupport.h"
#include "base/VoSjis.h"
#include "data/automation/VoCellList.h"
#include "data/automation/VoExcel.h"

#include <shlobj.h>

namespace VoCellList_test {

using namespace excel_test;

namespace {

TEST(VoCellList, ANewElementHasTheFirstValues) {
  VoCellList row;
  // CreateCellElm takes the left column, top row, right column and bottom row, and appends the
  // element to the row; in the workbook test, 1, 1, 3, 2 becomes the merge A1:C2.
  VoCellElement* e = row.CreateCellElm(1, 1, 3, 2);
  EXPECT_EQ(row.GetCount(), 1);
  EXPECT_STREQ(e->GetFontMenu(), "メイリオ");
  EXPECT_EQ(e->GetFontSize(), 11);
  EXPECT_DOUBLE_EQ(e->GetVIchi(), -4108);
  EXPECT_DOUBLE_EQ(e->GetHIchi(), -4131);
  EXPECT_EQ(e->IsSizeFit(), 1);
  EXPECT_EQ(e->IsMerge(), 0);
  EXPECT_EQ(e->GetFontCr(), RGB(0, 0, 0));
  EXPECT_EQ(e->GetBuckCr(), RGB(255, 255, 255));
  EXPECT_EQ(e->GetColRight(), 3);
  EXPECT_EQ(e->GetRowBottom(), 2);
}

TEST(VoCellList, TextsAreCutAtTheirFieldNeverInsideACharacter) {
  VoCellElement e;
  // 129 two-byte characters after one ASCII byte: 259 bytes fit, the 130th character would
  // be split at byte 259.
  std::string text = "a";
  for (int i = 0; i < 200; ++i) text += "表";
  e.SetValueS(&text[0]);
  EXPECT_EQ(strlen(e.GetValueS()), 259u);
  e.SetFomuraS(&text[0]);
  EXPECT_EQ(strlen(e.GetFomuraS()), 259u);
  // The font face is single-byte text, so it is cut at exactly its 255-byte field.
  std::string face(300, 'F');
  e.SetFontMenu(&face[0]);
  EXPECT_EQ(strlen(e.GetFontMenu()), 255u);
  std::string even;
  for (int i = 0; i < 200; ++i) even += "表";
  e.SetNumberFormat(&even[0]);
  EXPECT_EQ(strlen(e.GetNumberFormatA()), 258u);  // 129 whole characters
}

TEST(VoCellList, DeletingByPositionAndElement) {
  VoCellListList rows;
  VoCellList* row = rows.CreateVoCellList();
  EXPECT_EQ(rows.GetCount(), 1);
  VoCellElement* a = row->CreateCellElm(1, 1, 1, 1);
  VoCellElement* b = row->CreateCellElm(2, 1, 2, 1);
  VoCellElement* c = row->CreateCellElm(3, 1, 3, 1);
  // Positions count from 1. Delete(9), past the three elements, changes nothing; Delete(2) removes
  // b, and c moves up to position 2.
  row->Delete(9);
  EXPECT_EQ(row->GetCount(), 3);
  row->Delete(2);
  EXPECT_EQ(row->GetCount(), 2);
  EXPECT_EQ(row->GetIndexElement(2), c);
  // DeleteElm removes by pointer, which leaves a as both the only element and the last.
  row->DeleteElm(c);
  EXPECT_EQ(row->GetLastElement(), a);
  EXPECT_EQ(row->GetIndexElement(2), nullptr);
  (void)b;
  row->Release();
  EXPECT_EQ(row->GetCount(), 0);
  EXPECT_EQ(row->GetFirstElement(), nullptr);
}

TEST(VoCellList, ARowIsWrittenIntoTheWorkbook) {
  DialogAnswerer answers;
  char documents[MAX_PATH] = "";
  SHGetFolderPathA(nullptr, CSIDL_PERSONAL, nullptr, 0, documents);
  std::string saved = std::string(documents) + "\\Book1.xlsx";
  // The new workbook is saved as Book1.xlsx in the Documents folder, so an old copy is deleted
  // first and cannot satisfy the checks.
  DeleteFileA(saved.c_str());
  {
    VoExcel excel;
    ASSERT_EQ(excel.AddBook(), 1);
    ASSERT_EQ(excel.SelectSheet(1), 1);
    VoCellList row;
    VoCellElement* block = row.CreateCellElm(1, 1, 3, 2);
    block->IsMerge(1);
    char total[] = "合計";
    block->SetValueS(total);
    VoCellElement* sum = row.CreateCellElm(4, 1, 4, 1);
    char value[] = "ignored";
    char formula[] = "=SUM(A3:A4)";
    sum->SetValueS(value);
    // The formula takes the value's place: the saved D1 holds =SUM(A3:A4), not the word ignored.
    sum->SetFomuraS(formula);
    sum->IsBold(1);
    char format[] = "0.0";
    sum->SetNumberFormat(format);
    // CreateExcelDataCellList writes each element of the row into the selected sheet. The block
    // element becomes the merge A1:C2, with its text in A1.
    CreateExcelDataCellList(&row, &excel);
    excel.Save();
    excel.CloseFile(1);
  }
  // The count is taken after the inner scope, so any box raised while saving or closing is
  // included.
  EXPECT_EQ(answers.count(), 0);
  std::map<std::string, std::string> f = ReadWithOpenpyxl(saved);
  ASSERT_EQ(f.count("error"), 0u) << f["error"];
  EXPECT_EQ(f["Sheet1!merge.A1:C2"], "1");
  EXPECT_EQ(f["Sheet1!A1.value"], "合計");
  EXPECT_EQ(f["Sheet1!A1.font"], "メイリオ,11.0,0,");
  EXPECT_EQ(f["Sheet1!A1.align"], "left,center,1");
  EXPECT_EQ(f["Sheet1!D1.value"], "=SUM(A3:A4)");
  EXPECT_EQ(f["Sheet1!D1.numfmt"], "0.0");
  // The D1 font text starts with the face name, so the six characters after its first comma are
  // the size and the bold flag.
  EXPECT_EQ(f["Sheet1!D1.font"].substr(f["Sheet1!D1.font"].find(',') + 1, 6), "11.0,1");
}

}  // namespace

}  // namespace VoCellList_test
