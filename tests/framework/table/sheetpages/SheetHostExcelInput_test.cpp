// The sheet host's exchange with workbooks, used as a person would with the real pointer and
// keyboard: the tool bar's import opens its page in the host's property dialog, a workbook is
// chosen in the open dialog, its sheet, last column and row picked, and the import lands on the
// tab shown as one step that the tool bar's 元に戻す removes; the export page offers the host's
// tabs, and the tab picked there (not the one shown, never saved) appears in the spreadsheet
// stand-in's window, is saved there with Ctrl+S and read back by openpyxl. After an import over
// the cell the formula bar names, the bar's field writes that cell and no other. VO_SHOT_DIR asks
// for the screenshots.
#include "base/VoCompat.h"
#include "PageClicks.h"
#include "SheetHost.h"

#include <gtest/gtest.h>

#include <memory>

#include "DialogAnswerer.h"
#include "ExcelTestSupport.h"
#include "FormulaBarInput.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "ScreenShot.h"
#include "lists/VoStringList.h"

namespace SheetHostExcelInput_test {

using namespace page_clicks;
using namespace sheet_rig;
using sheet_host::SheetHost;

namespace {
std::vector<std::string> Offered(VoPanelComboBoxElement* drop) {
  std::vector<std::string> out;
  VoStringList* list = drop->GetStringList();
  for (int i = 1; i <= list->GetElmCount(); ++i) out.push_back(list->GetIndexStringElm(i)->GetStr());
  return out;
}

void ClickTab(SheetHost& h, int id) {
  ClickElement(h.strip(), h.strip()->GetTabArea()->GetTabOfId(id));
  ASSERT_TRUE(PumpUntil([&] { return h.CurrentTab() == id; }, 30000));
}

std::string Shows(SheetHost& h, const char* col, int row) {
  VoPanelTableEditElement* c = h.Cell(col, row);
  return c ? c->GetCaption() : "<none>";
}

// 取込 from the tool bar opens the import page; 参照, answered with the workbook in the open
// dialog, fills the page's list of its sheets.
void OpenImportPage(SheetHost& h, DialogAnswerer& answers, const std::string& book) {
  ClickElement(h.bar(), h.bar()->GetToolButton(vo_cmd::kToolImport));
  ImportExlPP* in = h.import();
  ASSERT_EQ(in, h.Opened());
  answers.AnswerWith([&book](HWND dialog) {
    if (!SetDlgItemTextA(dialog, 1148, book.c_str())) SetDlgItemTextA(dialog, 1152, book.c_str());
    return IDOK;
  });
  ClickElement(in, in->GetSansyouBt());
  ASSERT_TRUE(PumpUntil([&] { return in->GetSheetCm()->isEnable() == 1; }, 30000)) << "the sheets listed";
}

// Ctrl+S in the stand-in's window, keys after the pointer rests on it.
void SaveInWindow(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  Sleep(100);
  SetForegroundWindow(window);
  Sleep(200);
  INPUT keys[4] = {};
  WORD vks[4] = {VK_CONTROL, 'S', 'S', VK_CONTROL};
  for (int i = 0; i < 4; ++i) {
    keys[i].type = INPUT_KEYBOARD;
    keys[i].ki.wVk = vks[i];
    keys[i].ki.dwFlags = i >= 2 ? KEYEVENTF_KEYUP : 0;
  }
  ASSERT_EQ(4u, SendInput(4, keys, sizeof(INPUT)));
}
}  // namespace

TEST(SheetHostExcelInput, TheToolBarsImportLandsOnTheShownTabAsOneStepThatUndoRemoves) {
  ScopedTempDir dir("sheethostexcel");
  DialogAnswerer answers;
  SheetHost h(dir.path(), dir.File("tmp"));
  PumpMessages(100);
  std::string book = excel_test::Book("pages.xlsx");
  ASSERT_FALSE(book.empty());

  // 取込 opens the import page; the workbook's sheets fill its list.
  ASSERT_NO_FATAL_FAILURE(OpenImportPage(h, answers, book));
  ImportExlPP* in = h.import();
  EXPECT_STREQ("一覧", in->GetSheetCm()->GetCaption());
  EXPECT_EQ(Offered(in->GetSheetCm()), (std::vector<std::string>{"一覧", "売上2024", "メモ"}));
  PickFromDrop(in, in->GetColCm(), 2);  // C
  PickFromDrop(in, in->GetRowCm(), 4);  // 5
  ASSERT_STREQ("C", in->GetColCm()->GetCaption());
  ASSERT_STREQ("5", in->GetRowCm()->GetCaption());
  SaveScreenShotIfAsked("sheethost-page-import");
  ClickElement(in, in->GetRunBt());
  ASSERT_TRUE(PumpUntil([&] { return h.Sheet()->GetUpdCnt() == 1; }, 60000)) << "the import as one step";
  PumpMessages(200);
  EXPECT_EQ("15",
            Query(*h.Sheet()->GetMMSqlElm()->GetDb(), "SELECT COUNT(*) FROM history_tabledatatable WHERE updnum = 1;"));
  EXPECT_EQ("11", Shows(h, "A", 1));
  EXPECT_EQ("53", Shows(h, "C", 5));
  EXPECT_EQ("", Shows(h, "D", 5)) << "past the last column picked";
  SaveScreenShotIfAsked("sheethost-imported");
  ClickElement(h.bar(), h.bar()->GetToolButton(vo_cmd::kToolUndo));
  EXPECT_EQ(0, h.Sheet()->GetUpdCnt());
  EXPECT_EQ("", Shows(h, "A", 1));
  EXPECT_EQ("", Shows(h, "C", 5));

  SetCursorPos(0, 0);
  for (const AnsweredDialog& d : answers.dialogs())
    if (d.caption != "エクセルファイルをインポートします。") ADD_FAILURE() << "unexpected box: " << d.text;
}

// A workbook imported, then a file that is no workbook run from the same page: the import
// fails before anything changed, so the cells still show what the document holds, and a bold
// set on B2 afterwards records B2 with its text, which the saved file keeps.
TEST(SheetHostExcelInput, AFailedImportLeavesTheSheetShowingTheDocument) {
  ScopedTempDir dir("sheethostbadimport");
  DialogAnswerer answers;
  SheetHost h(dir.path(), dir.File("tmp"));
  PumpMessages(100);
  std::string book = excel_test::Book("pages.xlsx");
  ASSERT_FALSE(book.empty());
  ASSERT_NO_FATAL_FAILURE(OpenImportPage(h, answers, book));
  ImportExlPP* in = h.import();
  PickFromDrop(in, in->GetColCm(), 2);  // C
  PickFromDrop(in, in->GetRowCm(), 4);  // 5
  ClickElement(in, in->GetRunBt());
  ASSERT_TRUE(PumpUntil([&] { return h.Sheet()->GetUpdCnt() == 1; }, 60000)) << "the import as one step";
  PumpMessages(200);
  const std::string b2 = Shows(h, "B", 2);
  ASSERT_NE("", b2);
  ASSERT_EQ("11", Shows(h, "A", 1));

  const std::string notABook = dir.File("notabook.xlsx");
  FILE* f = fopen(notABook.c_str(), "wb");
  ASSERT_NE(nullptr, f);
  fputs("this is no workbook\n", f);
  fclose(f);
  ASSERT_NO_FATAL_FAILURE(OpenImportPage(h, answers, notABook));
  ASSERT_STREQ(notABook.c_str(), in->GetFileLb()->GetCaption());
  ClickElement(in, in->GetRunBt());
  PumpMessages(2000);
  EXPECT_EQ(1, h.Sheet()->GetUpdCnt()) << "the failed import is no step";
  EXPECT_EQ(1, h.Sheet()->GetMaxUpdCnt());
  EXPECT_EQ("11", Shows(h, "A", 1));
  EXPECT_EQ(b2, Shows(h, "B", 2));
  EXPECT_EQ("53", Shows(h, "C", 5));
  SaveScreenShotIfAsked("sheethost-failed-import");

  // The page is put away, as a person closes it: it lies over the bar's right end.
  ShowWindow(h.dialog()->GetHWND(), SW_HIDE);
  ClickElement(h.Sheet(), h.Cell("B", 2));
  ClickElement(h.bar(), h.bar()->GetToolButton(vo_cmd::kToolBold));
  ASSERT_TRUE(PumpUntil([&] { return h.Sheet()->GetUpdCnt() == 2; }, 3000)) << "bold as one step";
  EXPECT_EQ(b2, Shows(h, "B", 2));
  ClickElement(h.bar(), h.bar()->GetToolButton(vo_cmd::kToolSave));
  ASSERT_TRUE(PumpUntil([&] { return h.Sheet()->GetUpdCnt() == 0; }, 10000)) << "saved";
  EXPECT_EQ(b2, QueryFile(h.Document(1), "SELECT caption FROM tabledatatable WHERE rowcolumn = '2-2';"));
  EXPECT_EQ("11", QueryFile(h.Document(1), "SELECT caption FROM tabledatatable WHERE rowcolumn = '1-1';"));

  // The open dialog, and the spreadsheet application's own word on the file it cannot open.
  SetCursorPos(0, 0);
  for (const AnsweredDialog& d : answers.dialogs())
    if (d.caption != "エクセルファイルをインポートします。" && d.caption != "AutoWrap()")
      ADD_FAILURE() << "unexpected box: " << d.caption << ": " << d.text;
}

TEST(SheetHostExcelInput, TheExportPageOffersTheTabsAndSendsThePickedOneUnsaved) {
  ScopedTempDir dir("sheethostexcel");
  DialogAnswerer answers;
  SheetHost h(dir.path(), dir.File("tmp"));
  PumpMessages(100);
  // Sheet1 holds 5 in A1, which must not go.
  h.Cell("A", 1)->SetCaption(C(std::string("5")));
  SendMessageA(h.Sheet()->GetHWND(), WM_COMMAND, vo_cmd::kSheetRecordCell, (LPARAM)h.Cell("A", 1));

  // A second tab, shown, with 77 in B2 made bold: never saved.
  ClickElement(h.strip(), h.strip()->GetPlusBt());
  ASSERT_TRUE(PumpUntil([&] { return h.strip()->GetTabArea()->GetTabOfId(2) != nullptr; }, 5000));
  PumpMessages(600);
  ClickTab(h, 2);
  {
    POINT b2 = {h.Cell("B", 2)->GetLeft() - h.Cell("B", 2)->GetDrawLeft() + 20,
                h.Cell("B", 2)->GetTop() - h.Cell("B", 2)->GetDrawTop() + 8};
    POINT b3 = {b2.x, b2.y + h.Cell("B", 2)->GetHeight()};
    InputDriver use(h.Sheet()->GetCanpusPanelArea()->GetHWND());
    use.StepGap(40).LeftClick(b2.x, b2.y).Pause(150).Key('7').Key('7').Pause(100).LeftClick(b3.x, b3.y).Pause(150);
    use.LeftClick(b2.x, b2.y).Pause(150);
    ASSERT_TRUE(use.Run()) << use.error();
  }
  ASSERT_TRUE(PumpUntil([&] { return Shows(h, "B", 2) == "77"; }, 3000)) << Shows(h, "B", 2);
  ClickElement(h.bar(), h.bar()->GetToolButton(vo_cmd::kToolBold));
  EXPECT_EQ(700, h.Cell("B", 2)->GetFontable()->GetFontWeight());

  ClickTab(h, 1);
  // 出力: the page offers both tabs, the shown one chosen; Sheet2 picked goes to the stand-in.
  ClickElement(h.bar(), h.bar()->GetToolButton(vo_cmd::kToolExport));
  ExportExlPP* out = h.exporter();
  ASSERT_EQ(out, h.Opened());
  EXPECT_EQ(Offered(out->GetSheetCm()), (std::vector<std::string>{"Sheet1", "Sheet2"}));
  EXPECT_STREQ("Sheet1", out->GetSheetCm()->GetCaption());
  PickFromDrop(out, out->GetSheetCm(), 1);
  ASSERT_STREQ("Sheet2", out->GetSheetCm()->GetCaption());
  SaveScreenShotIfAsked("sheethost-page-export");
  std::string saved = excel_test::DocumentsBook("Book1.xlsx");
  DeleteFileA(saved.c_str());
  ClickElement(out, out->GetRunBt());
  HWND window = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (window = FindWindowA("VoExcelStandin", nullptr)) != nullptr; }, 30000));
  EXPECT_EQ(1, h.CurrentTab()) << "the shown tab stays";
  PumpMessages(300);
  SaveWindowShotIfAsked(window, "sheethost-export-standin");
  SaveInWindow(window);
  ASSERT_TRUE(PumpUntil([&] { return GetFileAttributesA(saved.c_str()) != INVALID_FILE_ATTRIBUTES; }, 10000))
      << "Ctrl+S saved nothing";
  Sleep(300);
  PostMessageA(window, WM_CLOSE, 0, 0);
  std::map<std::string, std::string> f = excel_test::ReadWithOpenpyxl(saved);
  ASSERT_FALSE(f.empty());
  ASSERT_EQ(0u, f.count("error")) << f["error"];
  EXPECT_EQ(77.0, atof(f["Sheet1!B2.value"].c_str())) << f["Sheet1!B2.value"];
  std::string font = f["Sheet1!B2.font"];  // name, size, bold, colour
  EXPECT_NE(std::string::npos, font.find(",1,")) << font;
  EXPECT_EQ("", f["Sheet1!A1.value"]) << "the shown tab's cells stayed home";
  EXPECT_EQ(0, answers.count());
  SetCursorPos(0, 0);
}

// The bar names B4, holding a sum; a workbook imported over A1:C5 gives B4 42. A text typed into
// the bar's field then writes B4, which the label names, and no cell the import wrote.
TEST(SheetHostExcelInput, AfterAnImportTheFormulaFieldWritesOnlyTheCellItsLabelNames) {
  namespace bar_input = formula_bar_input;
  ScopedTempDir dir("sheethostexcel");
  DialogAnswerer answers;
  SheetHost h(dir.path(), dir.File("tmp"));
  PumpMessages(100);
  std::string book = excel_test::Book("pages.xlsx");
  ASSERT_FALSE(book.empty());
  bar_input::Put(h, "A", 7, "5");
  bar_input::Put(h, "A", 8, "6");
  bar_input::SumThroughTheBar(h, "B", 4, 'A', '7', 'A', '8');
  VoTableToolHeader* bar = h.bar();
  ASSERT_STREQ("B4", bar->GetCellLb()->GetCaption());
  ASSERT_EQ("=SUM(A7:A8)", Shows(h, "B", 4));
  ASSERT_EQ(3, h.Sheet()->GetUpdCnt());

  ASSERT_NO_FATAL_FAILURE(OpenImportPage(h, answers, book));
  ImportExlPP* in = h.import();
  PickFromDrop(in, in->GetColCm(), 2);  // C
  PickFromDrop(in, in->GetRowCm(), 4);  // 5
  ClickElement(in, in->GetRunBt());
  ASSERT_TRUE(PumpUntil([&] { return h.Sheet()->GetUpdCnt() == 4; }, 60000)) << "the import as one step";
  PumpMessages(200);
  ASSERT_EQ("42", Shows(h, "B", 4));
  EXPECT_STREQ("B4", bar->GetCellLb()->GetCaption());

  bar_input::TypeIntoTheField(h, "55");
  EXPECT_STREQ("B4", bar->GetCellLb()->GetCaption());
  EXPECT_EQ(5, h.Sheet()->GetUpdCnt());
  EXPECT_EQ("4-2", bar_input::StepCells(h.Sheet(), 5));
  EXPECT_EQ("55", Shows(h, "B", 4));
  EXPECT_EQ("41", Shows(h, "A", 4));
  EXPECT_EQ("43", Shows(h, "C", 4));
  EXPECT_EQ("32", Shows(h, "B", 3));
  EXPECT_EQ("52", Shows(h, "B", 5));
  SaveScreenShotIfAsked("formulabar-after-import");
  ClickElement(h.bar(), h.bar()->GetToolButton(vo_cmd::kToolSave));
  ASSERT_TRUE(PumpUntil([&] { return h.Sheet()->GetUpdCnt() == 0; }, 10000)) << "saved";
  EXPECT_EQ("55", bar_input::Saved(h.Document(1), "4-2"));
  EXPECT_EQ("32", bar_input::Saved(h.Document(1), "3-2"));
  EXPECT_EQ("52", bar_input::Saved(h.Document(1), "5-2"));
  EXPECT_EQ("5", bar_input::Saved(h.Document(1), "7-1"));

  SetCursorPos(0, 0);
  for (const AnsweredDialog& d : answers.dialogs())
    if (d.caption != "エクセルファイルをインポートします。") ADD_FAILURE() << "unexpected box: " << d.text;
}

}  // namespace SheetHostExcelInput_test
