// One walk through the sheet host with the real pointer and keyboard, on a document that holds a
// Japanese heading and a formula whose Japanese text stands right before its references: two
// numbers typed, a block merged from the tool bar, an import from a file that is no workbook
// (it fails and changes nothing), a picture placed from the tool bar and deleted from its menu,
// and a row inserted above the formula from the row label's menu. The window shows each step;
// after 保存 the document is read back with SQL, and a second host on the folder shows it again.
// VO_SHOT_DIR asks for the screenshots.
#include "base/VoCompat.h"
#include "PageClicks.h"
#include "SheetHost.h"

#include <gtest/gtest.h>

#include <memory>

#include "DialogAnswerer.h"
#include "ExcelTestSupport.h"
#include "FormulaBarInput.h"
#include "InputDriver.h"
#include "MenuProbe.h"
#include "MessagePump.h"
#include "ScreenShot.h"
#include "base/VoSjis.h"
#include "canvas/VoPanelGazouElements.h"
#include "gdi/VoImageSave.h"

namespace SheetHostWalkInput_test {

using namespace sheet_rig;
using sheet_host::SeedFirstDocument;
using sheet_host::SheetHost;

namespace {
// Trail bytes of "ア" (0x83 0x41) read as the letter A, of "表" (0x95 0x5C) as a backslash.
const char kFormula[] = "=アA4+表A5";
const char kMovedFormula[] = "=アA5+表A6";

// A 24 x 16 picture file.
std::string WritePng(const std::string& path) {
  HDC screen = GetDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 24, 16);
  ReleaseDC(nullptr, screen);
  EXPECT_EQ(1, SaveBitmapAsPngFile(path.c_str(), bitmap));
  DeleteObject(bitmap);
  return path;
}

// The open dialog a button of the bar or a page opens, answered with a file.
void AnswerOpenDialogWith(DialogAnswerer& answers, const std::string& path) {
  answers.AnswerWith([path](HWND dialog) {
    if (!SetDlgItemTextA(dialog, 1148, path.c_str())) SetDlgItemTextA(dialog, 1152, path.c_str());
    return IDOK;
  });
}

// A click on the cell, the keys, and a click on the next cell, which ends the edit.
void TypeInto(SheetHost& h, const char* col, int row, const char* keys, const char* nextCol, int nextRow) {
  POINT p = formula_bar_input::Middle(h.Cell(col, row)), n = formula_bar_input::Middle(h.Cell(nextCol, nextRow));
  InputDriver use(formula_bar_input::AreaOf(h.Sheet()));
  use.StepGap(40).LeftClick(p.x, p.y).Pause(150);
  for (const char* k = keys; *k; ++k) use.Key((WORD)*k);
  use.Pause(100).LeftClick(n.x, n.y).Pause(150);
  ASSERT_TRUE(use.Run()) << use.error();
}

// A drag over the cells from one to the other.
void Drag(SheetHost& h, const char* c1, int r1, const char* c2, int r2) {
  POINT a = formula_bar_input::Middle(h.Cell(c1, r1)), b = formula_bar_input::Middle(h.Cell(c2, r2));
  InputDriver use(formula_bar_input::AreaOf(h.Sheet()));
  use.StepGap(50).MoveTo(a.x, a.y).Pause(60).LeftDown().MoveTo((a.x + b.x) / 2, (a.y + b.y) / 2).MoveTo(b.x, b.y);
  use.Pause(60).LeftUp().Pause(150);
  ASSERT_TRUE(use.Run()) << use.error();
}

std::string File(SheetHost& h, const std::string& sql) { return QueryFile(h.Document(1), sql); }
}  // namespace

TEST(SheetHostWalkInput, MergeFailedImportPictureAndARowAboveAJapaneseFormula) {
  ScopedTempDir dir("sheethostwalk");
  std::string book = excel_test::Book("pages.xlsx");
  ASSERT_FALSE(book.empty());
  const std::string notABook = dir.File("notabook.xlsx");
  FILE* f = fopen(notABook.c_str(), "wb");
  ASSERT_NE(nullptr, f);
  fputs("this is no workbook\n", f);
  fclose(f);
  const std::string png = WritePng(dir.File("walk.png"));
  // B6 sums A4 and A5 behind Japanese text; its two references name them (row and column
  // offsets from B6).
  ASSERT_NO_FATAL_FAILURE(SeedFirstDocument(
      dir, "INSERT INTO tabledatatable (rowcolumn,row,column,caption,suusikibl) VALUES ('1-1',1,1,'" +
               VoSjisToUtf8("売上表") + "','0'),('6-2',6,2,'" + VoSjisToUtf8(kFormula) +
               "','1');"
               "INSERT INTO tablesuusikirowcoltable (rowcolumns_ind_id,row,column,s_ind,sansyorow,sansyocol) VALUES "
               "('6-2-1',6,2,1,-2,-1),('6-2-2',6,2,2,-1,-1);"));
  DialogAnswerer answers;
  auto h = std::make_unique<SheetHost>(dir.path(), dir.File("tmp"));
  PumpMessages(100);
  VoTableToolHeader* bar = h->bar();
  VoTableCanpusPanelX* sheet = h->Sheet();
  ASSERT_EQ("売上表", formula_bar_input::Shows(*h, "A", 1));
  ASSERT_EQ(kFormula, formula_bar_input::Shows(*h, "B", 6));

  // 10 and 20 into A4 and A5.
  ASSERT_NO_FATAL_FAILURE(TypeInto(*h, "A", 4, "10", "A", 5));
  ASSERT_NO_FATAL_FAILURE(TypeInto(*h, "A", 5, "20", "C", 2));
  ASSERT_TRUE(PumpUntil([&] { return sheet->GetUpdCnt() == 2; }, 3000)) << sheet->GetUpdCnt();

  // C4:D5 merged from the tool bar.
  ASSERT_NO_FATAL_FAILURE(Drag(*h, "C", 4, "D", 5));
  page_clicks::ClickElement(bar, bar->GetToolButton(vo_cmd::kToolMerge));
  ASSERT_TRUE(PumpUntil([&] { return sheet->GetUpdCnt() == 3; }, 3000)) << sheet->GetUpdCnt();
  EXPECT_TRUE(h->Cell("C", 4)->isConnectViewElm());

  // 取込: a workbook's sheets listed, then a file that is no workbook chosen and run. The import
  // fails before anything changed: no step, the cells as they were.
  page_clicks::ClickElement(bar, bar->GetToolButton(vo_cmd::kToolImport));
  ImportExlPP* in = h->import();
  ASSERT_EQ(in, h->Opened());
  AnswerOpenDialogWith(answers, book);
  page_clicks::ClickElement(in, in->GetSansyouBt());
  ASSERT_TRUE(PumpUntil([&] { return in->GetSheetCm()->isEnable() == 1; }, 30000)) << "the sheets listed";
  AnswerOpenDialogWith(answers, notABook);
  page_clicks::ClickElement(in, in->GetSansyouBt());
  ASSERT_TRUE(PumpUntil([&] { return notABook == in->GetFileLb()->GetCaption(); }, 30000));
  page_clicks::ClickElement(in, in->GetRunBt());
  PumpMessages(2000);
  EXPECT_EQ(3, sheet->GetUpdCnt()) << "the failed import is no step";
  EXPECT_EQ(3, sheet->GetMaxUpdCnt());
  EXPECT_EQ("10", formula_bar_input::Shows(*h, "A", 4));
  SaveScreenShotIfAsked("sheethost-walk-failed-import");
  // The page is put away, as a person closes it: it lies over the bar's right end.
  ShowWindow(h->dialog()->GetHWND(), SW_HIDE);

  // 画像 with E2 chosen: the picture lands there as one step; its menu's 削除 takes it away as
  // another.
  page_clicks::ClickElement(sheet, h->Cell("E", 2));
  AnswerOpenDialogWith(answers, png);
  page_clicks::ClickElement(bar, bar->GetToolButton(vo_cmd::kToolPicture));
  ASSERT_TRUE(PumpUntil([&] { return sheet->GetUpdCnt() == 4; }, 10000)) << "the picture as one step";
  ASSERT_EQ(1, sheet->GetGazouPanelElmList()->GetCount());
  VoPanelControlElement* picture =
      static_cast<VoPanelControlElement*>(sheet->GetGazouPanelElmList()->GetFirstElement());
  EXPECT_EQ(h->Cell("E", 2)->GetLeft(), picture->GetLeft());
  SaveScreenShotIfAsked("sheethost-walk-picture");
  POINT pp = formula_bar_input::Middle(picture);
  MenuSeen seen = ReadMenuWhile(
      [&] {
        InputDriver use(formula_bar_input::AreaOf(sheet));
        use.StepGap(40).MoveTo(pp.x, pp.y).Pause(80).RightClick(pp.x, pp.y).Pause(300);
        EXPECT_TRUE(use.Run()) << use.error();
      },
      1);
  ASSERT_TRUE(seen.opened) << "the picture's menu";
  ASSERT_FALSE(seen.items.empty());
  EXPECT_EQ("削除", seen.items[0].text);
  ASSERT_TRUE(PumpUntil([&] { return sheet->GetUpdCnt() == 5; }, 3000)) << "the deletion as one step";
  EXPECT_EQ(0, sheet->GetGazouPanelElmList()->GetCount());

  // A row inserted at row 4, above the numbers and the formula: everything from row 4 moves
  // down, the merge with it, and the formula's references follow their cells, the Japanese text
  // before them untouched.
  ASSERT_NO_FATAL_FAILURE(formula_bar_input::ChooseFromRowLabelMenu(*h, "4", 1));
  ASSERT_TRUE(PumpUntil([&] { return sheet->GetUpdCnt() == 6; }, 5000)) << sheet->GetUpdCnt();
  EXPECT_EQ("", formula_bar_input::Shows(*h, "A", 4));
  EXPECT_EQ("10", formula_bar_input::Shows(*h, "A", 5));
  EXPECT_EQ("20", formula_bar_input::Shows(*h, "A", 6));
  EXPECT_EQ(kMovedFormula, formula_bar_input::Shows(*h, "B", 7));
  EXPECT_EQ("", formula_bar_input::Shows(*h, "B", 6));
  EXPECT_TRUE(h->Cell("C", 5)->isConnectViewElm());
  EXPECT_FALSE(h->Cell("C", 4)->isConnectViewElm());
  EXPECT_EQ("売上表", formula_bar_input::Shows(*h, "A", 1));
  SaveScreenShotIfAsked("sheethost-walk-inserted");

  // 保存, and the document read back with SQL.
  page_clicks::ClickElement(bar, bar->GetToolButton(vo_cmd::kToolSave));
  ASSERT_TRUE(PumpUntil([&] { return sheet->GetUpdCnt() == 0; }, 10000)) << "saved";
  EXPECT_EQ("ok", File(*h, "PRAGMA integrity_check;"));
  EXPECT_EQ("1-1|" + VoSjisToUtf8("売上表") + ";5-1|10;6-1|20;7-2|" + VoSjisToUtf8(kMovedFormula),
            File(*h, "SELECT rowcolumn, caption FROM tabledatatable WHERE caption <> '' ORDER BY row, column;"));
  EXPECT_EQ("7-2", File(*h, "SELECT group_concat(rowcolumn) FROM tabledatatable WHERE suusikibl = '1';"));
  EXPECT_EQ("5-3|6-4", File(*h,
                            "SELECT rowcolumn, rb_rowcolumn FROM tableconnecttable WHERE rb_rowcolumn "
                            "IS NOT NULL;"));
  // The references name the moved cells A5 and A6.
  EXPECT_EQ("7-2-1|5|1;7-2-2|6|1",
            File(*h,
                 "SELECT rowcolumns_ind_id, row + sansyorow, column + sansyocol FROM tablesuusikirowcoltable "
                 "WHERE sansyocol IS NOT NULL ORDER BY rowcolumns_ind_id;"));
  EXPECT_EQ("0", File(*h, "SELECT COUNT(*) FROM tablegazoutable WHERE path IS NOT NULL AND path <> '';"));
  EXPECT_EQ("max_updcnt|6;updcnt|6",
            File(*h, "SELECT koumoku, value FROM koumokutable WHERE koumoku LIKE '%updcnt' ORDER BY koumoku;"));

  // A second host on the folder shows it all again.
  h.reset();
  h = std::make_unique<SheetHost>(dir.path(), dir.File("tmp"));
  PumpMessages(200);
  EXPECT_EQ(kMovedFormula, formula_bar_input::Shows(*h, "B", 7));
  EXPECT_EQ("10", formula_bar_input::Shows(*h, "A", 5));
  EXPECT_TRUE(h->Cell("C", 5)->isConnectViewElm());
  EXPECT_EQ(0, h->Sheet()->GetGazouPanelElmList()->GetCount());
  SaveScreenShotIfAsked("sheethost-walk-reopened");

  SetCursorPos(0, 0);
  // The open dialogs, and the spreadsheet application's own word on the file it cannot open.
  for (const AnsweredDialog& d : answers.dialogs())
    if (d.caption != "エクセルファイルをインポートします。" && d.caption != "pngファイルを配置します。" &&
        d.caption != "AutoWrap()")
      ADD_FAILURE() << "unexpected box: " << d.caption << ": " << d.text;
}

}  // namespace SheetHostWalkInput_test
