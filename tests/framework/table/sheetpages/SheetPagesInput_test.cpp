// The sheet's property pages used as a person would, with the real pointer and keyboard, on a
// host beside a sheet of a real document: drop-down cells chosen and run, a line kind picked
// and samples clicked, margin sets and paper picked from the drop-downs, a workbook chosen in
// the open dialog with its sheet, last column and row picked, and an export saved with Ctrl+S
// in the spreadsheet stand-in's window and read back by openpyxl. Each page is captured when
// VO_SHOT_DIR asks for it.
#include "base/VoCompat.h"
#include "PageClicks.h"
#include "SheetPagesRig.h"

#include <gtest/gtest.h>

#include "DialogAnswerer.h"
#include "ExcelTestSupport.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "ScreenShot.h"
#include "base/VoCodePage.h"
#include "canvas/VoPanelLineElements.h"
#include "frame/VoComboPopup.h"
#include "lists/VoStringList.h"

namespace SheetPagesInput_test {

using namespace page_clicks;
using namespace sheet_pages_rig;

namespace {

// Appends each text to the list in the order given; the cast is there only because CreateStringElm
// takes a non-const char pointer.
void AddRows(VoStringList* list, std::initializer_list<const char*> rows) {
  for (const char* r : rows) list->CreateStringElm(const_cast<char*>(r));
}

// Joins the cell's four line flags with SQLite's || in the order left, top, right, bottom, so
// "1010" means lines on the left and right edges only, as recorded at the given history step.
std::string CellEdges(sqlite3* db, const char* key, int step) {
  return CellAt(db, key, "left_sen||top_sen||right_sen||bottom_sen", step);
}

}  // namespace

// Selecting B2:C3 covers four cells, keyed row-column as 2-2, 2-3, 3-2 and 3-3, and one run must
// record all four in a single history step.
TEST(SheetPagesInput, TheDropDownPageTurnsTheSelectedCellsIntoDropDownCells) {
  PagesRig<ComboPP> rig;
  rig.Open("");
  ComboPP& page = rig.page();
  AddRows(page.GetComboCm()->GetStringList(), {"銘柄", "市場"});
  rig.Select("B", 2, "C", 3);
  // The drop-down list stays disabled until the check box is ticked, which the two assertions that
  // follow confirm before the list is used.
  ClickElement(&page, page.GetComboCh());
  ASSERT_EQ(1, page.GetComboCh()->isSelect());
  ASSERT_EQ(1, page.GetComboCm()->isEnable());
  // Drop indices count from zero, so 1 picks the second row added, 市場.
  PickFromDrop(&page, page.GetComboCm(), 1);
  EXPECT_STREQ("市場", page.GetComboCm()->GetCaption());
  SaveScreenShotIfAsked("page_combo");
  ClickElement(&page, page.GetRunBt());
  ASSERT_TRUE(PumpUntil([&] { return rig.Carried(vo_cmd::kSheetComboRun) == 1; }, 3000));
  EXPECT_EQ("1", Steps(rig.Memory()));
  // The document stores its text as UTF-8 while captions are compared in the source's encoding, so
  // the expected value is converted once here.
  std::string market = VoSjisToUtf8("市場");
  for (const char* key : {"2-2", "2-3", "3-2", "3-3"})
    EXPECT_EQ("1:" + market, CellAt(rig.Memory(), key, "comboadd_bl||':'||combo_syurui", 1)) << key;
}

// B2:D4 selected, the lines' step opened from the tool bar's side, and the page's samples laid out
// by InitPanel before any click lands on them.
TEST(SheetPagesInput, TheLinePageDrawsThePickedKindOnTheClickedPlacesInTheToolBarsStep) {
  PagesRig<KeisenPP> rig;
  rig.Open("");
  KeisenPP& page = rig.page();
  rig.Select("B", 2, "D", 4);
  rig.OpenLinesStep();
  page.InitPanel();
  // "点線2" is the fifth kind.
  PickFromDrop(&page, page.GetSensyuCm(), 4);
  ASSERT_STREQ("点線2", page.GetSensyuCm()->GetCaption());
  // Each sample off its middle, where the inner ones cross; apart by more than a double click.
  HWND pageArea = page.GetCanpusPanelArea()->GetHWND();
  // The top sample is clicked twice so its selection toggles back off; the left, bottom and inner
  // vertical samples end selected.
  for (VoPanelKeisenLineElement* s :
       {page.GetTopSen(), page.GetTopSen(), page.GetLeftSen(), page.GetBottomSen(), page.GetNakaVerticalSen()}) {
    bool tall = s->GetHeight() > s->GetWidth();
    // Tall samples are hit at their horizontal middle and 20 pixels down, wide ones 20 pixels in
    // and at their vertical middle, both measured from the panel's drawn origin.
    ClickAt(pageArea, s->GetLeft() - s->GetDrawLeft() + (tall ? s->GetWidth() / 2 : 20),
            s->GetTop() - s->GetDrawTop() + (tall ? 20 : s->GetHeight() / 2));
    Sleep(600);
  }
  EXPECT_EQ(0, page.GetTopSen()->isSelect());
  EXPECT_EQ(1, page.GetLeftSen()->isSelect());
  EXPECT_EQ(1, page.GetNakaVerticalSen()->isSelect());
  EXPECT_EQ(7, page.GetNakaVerticalSen()->GetPenStyle());
  SaveScreenShotIfAsked("page_lines");
  ClickElement(&page, page.GetRunBt());
  ASSERT_TRUE(PumpUntil([&] { return rig.Carried(vo_cmd::kSheetKeisenRun) == 1; }, 3000));
  EXPECT_EQ("1", Steps(rig.Memory())) << "the tool bar's step holds the lines";
  // In B2:D4 the inner vertical line is the right edge of B and C columns; D4 has no right line
  // because the right sample was never clicked, only its bottom from the bottom sample.
  EXPECT_EQ("1010", CellEdges(rig.Memory(), "2-2", 1));  // left, and the line to C2
  EXPECT_EQ("1011", CellEdges(rig.Memory(), "4-2", 1));
  EXPECT_EQ("0001", CellEdges(rig.Memory(), "4-4", 1));
  // C3's right edge is an inner vertical line, so it carries the picked kind's name in UTF-8.
  EXPECT_EQ(VoSjisToUtf8("点線2"), CellAt(rig.Memory(), "3-3", "right_pstyle_cstyle", 1));
  PumpMessages(100);
  SaveScreenShotIfAsked("page_lines_run");
  // Undoing the one step must clear the line it drew on B2's left edge.
  rig.sheet().sheet().ModoruHistory();
  EXPECT_EQ(0, rig.sheet().Cell("B", 2)->GetLeftSenBl());
}

TEST(SheetPagesInput, ThePageSetupPagesChoicesChangeTheSheetsPaper) {
  PagesRig<PagePP> rig;
  rig.Open("");
  PagePP& page = rig.page();
  // Index 2 (広い) fills the margins with 254 and locks the fields; index 3 keeps those values but
  // unlocks them for editing.
  PickFromDrop(&page, page.GetYohakuCb(), 2);  // 広い
  EXPECT_STREQ("254", page.GetHidariEd()->GetCaption());
  EXPECT_EQ(0, page.GetHidariEd()->isEnable());
  PickFromDrop(&page, page.GetYohakuCb(), 3);  // ユーザー定義
  EXPECT_STREQ("ユーザー定義", page.GetYohakuCb()->GetCaption());
  EXPECT_STREQ("254", page.GetUeEd()->GetCaption());
  EXPECT_EQ(1, page.GetUeEd()->isEnable());
  PickFromDrop(&page, page.GetMukiCb(), 0);       // 縦
  PickFromDrop(&page, page.GetSizeYousiCb(), 2);  // B5
  // Ticking this box makes the sheet draw paper outlines, checked below through IsDrawPaperBl.
  ClickElement(&page, page.GetHyoujiCh());
  SaveScreenShotIfAsked("page_setup");
  ClickElement(&page, page.GetRunBt());
  ASSERT_TRUE(PumpUntil([&] { return rig.Carried(vo_cmd::kSheetPageRun) == 1; }, 3000));
  VoTableCanpusPanelX& s = rig.sheet().sheet();
  EXPECT_STREQ("縦", s.GetPaperMuki());
  EXPECT_STREQ("B5", s.GetPaperSize());
  EXPECT_EQ(254, s.GetTopYohaku());
  EXPECT_EQ(1, rig.sheet().area()->IsDrawPaperBl());
  ASSERT_GT(s.GetPaperList()->GetCount(), 0);
  // The first paper outline's shape shows the orientation: narrower than tall means portrait.
  VoPanelControlElement* paper =
      static_cast<VoPanelControlWrapElement*>(s.GetPaperList()->GetFirstElement())->GetVoPanelControlElement();
  EXPECT_LT(paper->GetWidth(), paper->GetHeight()) << "portrait";
  PumpMessages(100);
  SaveScreenShotIfAsked("page_setup_run");
}

// A page run whose step the document cannot take is said so, and the window then shows what
// the document holds: no drop-down cells, no lines, the page setup as stored.
TEST(SheetPagesInput, APageRunThatCannotBeRecordedLeavesTheWindowAsTheDocumentHolds) {
  // Trigger body shared by the three cases: any insert with a positive updnum aborts with an
  // error, so the page's step cannot be written while earlier rows with updnum 0 still can.
  const char kFull[] = " WHEN NEW.updnum > 0 BEGIN SELECT RAISE(ABORT, 'disk full'); END;";
  {
    DialogAnswerer answers;
    // The one box the failed run raises is answered with OK, and the count checked after the run
    // proves it appeared exactly once.
    answers.Answer(IDOK);
    PagesRig<ComboPP> rig;
    rig.Open("");
    ComboPP& page = rig.page();
    AddRows(page.GetComboCm()->GetStringList(), {"銘柄", "市場"});
    rig.Select("B", 2, "C", 3);
    // Created after opening and selecting, so only the run's own insert into the history table is
    // refused.
    Exec(rig.Memory(), std::string("CREATE TRIGGER full BEFORE INSERT ON history_tabledatatable") + kFull);
    ClickElement(&page, page.GetComboCh());
    PickFromDrop(&page, page.GetComboCm(), 1);
    ClickElement(&page, page.GetRunBt());
    ASSERT_TRUE(PumpUntil([&] { return rig.Carried(vo_cmd::kSheetComboRun) == 1; }, 3000));
    EXPECT_EQ(1, answers.count());
    // An empty step list shows nothing of the run reached the history.
    EXPECT_EQ("", Steps(rig.Memory()));
    EXPECT_EQ(0, rig.sheet().Cell("B", 2)->IsComoboAddBl()) << "drop-down page";
    EXPECT_EQ(0, rig.sheet().Cell("C", 3)->IsComoboAddBl()) << "drop-down page";
  }
  {
    DialogAnswerer answers;
    answers.Answer(IDOK);
    PagesRig<KeisenPP> rig;
    rig.Open("");
    KeisenPP& page = rig.page();
    rig.Select("B", 2, "C", 3);
    page.InitPanel();
    Exec(rig.Memory(), std::string("CREATE TRIGGER full BEFORE INSERT ON history_tabledatatable") + kFull);
    HWND pageArea = page.GetCanpusPanelArea()->GetHWND();
    VoPanelKeisenLineElement* left = page.GetLeftSen();
    ClickAt(pageArea, left->GetLeft() - left->GetDrawLeft() + left->GetWidth() / 2,
            left->GetTop() - left->GetDrawTop() + 20);
    ASSERT_EQ(1, left->isSelect());
    ClickElement(&page, page.GetRunBt());
    ASSERT_TRUE(PumpUntil([&] { return rig.Carried(vo_cmd::kSheetKeisenRun) == 1; }, 3000));
    EXPECT_EQ(1, answers.count());
    EXPECT_EQ("", Steps(rig.Memory()));
    EXPECT_EQ(0, rig.sheet().Cell("B", 2)->GetLeftSenBl()) << "line page";
  }
  {
    DialogAnswerer answers;
    answers.Answer(IDOK);
    PagesRig<PagePP> rig;
    // The stored setup is A3 landscape with outlines drawn, so the failed B5 portrait run has a
    // visible state to fall back to.
    rig.Open("INSERT INTO koumokutable VALUES ('pagsize','A3',NULL),('pagemuki','" + VoSjisToUtf8("横") +
             "',NULL),('drawpaperbl','1',NULL);");
    PagePP& page = rig.page();
    VoTableCanpusPanelX& s = rig.sheet().sheet();
    ASSERT_STREQ("A3", s.GetPaperSize());
    // Page setup is recorded in koumokutable's history, so the trigger sits on that table here
    // instead.
    Exec(rig.Memory(), std::string("CREATE TRIGGER full BEFORE INSERT ON history_koumokutable") + kFull);
    PickFromDrop(&page, page.GetMukiCb(), 0);       // 縦
    PickFromDrop(&page, page.GetSizeYousiCb(), 2);  // B5
    ClickElement(&page, page.GetRunBt());
    ASSERT_TRUE(PumpUntil([&] { return rig.Carried(vo_cmd::kSheetPageRun) == 1; }, 3000));
    EXPECT_EQ(1, answers.count());
    EXPECT_EQ("", Steps(rig.Memory()));
    EXPECT_STREQ("A3", s.GetPaperSize()) << "page setup";
    EXPECT_STREQ("横", s.GetPaperMuki()) << "page setup";
    ASSERT_GT(s.GetPaperList()->GetCount(), 0);
    VoPanelControlElement* paper =
        static_cast<VoPanelControlWrapElement*>(s.GetPaperList()->GetFirstElement())->GetVoPanelControlElement();
    EXPECT_GT(paper->GetWidth(), paper->GetHeight()) << "the outlines are landscape again";
  }
}

TEST(SheetPagesInput, AWorkbookChosenInTheOpenDialogImportsItsPickedRectangle) {
  DialogAnswerer answers;
  PagesRig<ImportExlPP> rig;
  rig.Open("");
  ImportExlPP& page = rig.page();
  std::string book = excel_test::Book("pages.xlsx");
  ASSERT_FALSE(book.empty());
  std::string title;
  // The answer records the dialog's title and writes the path into whichever file-name field
  // exists, 1148 or 1152, before pressing OK.
  answers.AnswerWith([&](HWND dialog) {
    char text[256] = "";
    GetWindowTextA(dialog, text, sizeof text);
    title = text;
    // The file name field of either dialog style.
    if (!SetDlgItemTextA(dialog, 1148, book.c_str())) SetDlgItemTextA(dialog, 1152, book.c_str());
    return IDOK;
  });
  ClickElement(&page, page.GetSansyouBt());
  ASSERT_TRUE(PumpUntil([&] { return page.GetSheetCm()->isEnable() == 1; }, 20000)) << "the sheets listed";
  EXPECT_EQ("エクセルファイルをインポートします。", title);
  EXPECT_STREQ(book.c_str(), page.GetFileLb()->GetCaption());
  EXPECT_STREQ("一覧", page.GetSheetCm()->GetCaption());
  // Index 2 is column C and index 4 is row 5, so the rectangle is A1:C5, three columns by five
  // rows, which is the 15 history rows expected for step 1.
  PickFromDrop(&page, page.GetColCm(), 2);  // C
  PickFromDrop(&page, page.GetRowCm(), 4);  // 5
  EXPECT_STREQ("C", page.GetColCm()->GetCaption());
  EXPECT_STREQ("5", page.GetRowCm()->GetCaption());
  SaveScreenShotIfAsked("page_import");
  ClickElement(&page, page.GetRunBt());
  ASSERT_TRUE(PumpUntil([&] { return rig.Carried(vo_cmd::kSheetImportRun) == 1; }, 30000));
  EXPECT_EQ("15", Query(rig.Memory(), "SELECT COUNT(*) FROM history_tabledatatable WHERE updnum = 1;"));
  EXPECT_STREQ("53", rig.sheet().Cell("C", 5)->GetCaption());
  EXPECT_EQ(1, answers.count()) << "the open dialog only";
  PumpMessages(100);
  SaveScreenShotIfAsked("page_import_run");
}

// The sheet shows step 1 of its history, never saved: B2 "売上" bold framed in blue and
// merged over B2:C3; the export, saved in the stand-in's window, holds what it showed.
TEST(SheetPagesInput, TheExportSavedInTheApplicationsWindowHoldsWhatTheSheetShowed) {
  DialogAnswerer answers;
  PagesRig<ExportExlPP> rig;
  // A1 holds 'old' in the saved table; everything else the export shows comes from history step 1
  // added below.
  rig.Open("INSERT INTO tabledatatable (rowcolumn,row,column,caption) VALUES ('1-1',1,1,'old');");
  VoTableCanpusPanelX& s = rig.sheet().sheet();
  // The update count is raised first so the rows written at updnum 1 belong to the step the sheet
  // will show after RefleshdUpdCnt.
  s.AddUpdCnt();
  // Each edge gets flag '1', pen style 0, width 2, colour 0,0,255 and the 実線 style, appended once
  // per edge after the column list built in the loop.
  std::string edges, border = ",'1',0,2,'0,0,255','" + VoSjisToUtf8("実線") + "'";
  for (const char* e : {"left", "top", "right", "bottom"})
    edges +=
        std::string(",") + e + "_sen," + e + "_penStyle," + e + "_penWidth," + e + "_pencr," + e + "_pstyle_cstyle";
  Exec(rig.Memory(), "INSERT INTO history_tabledatatable (rowcolumn,row,column,caption,fontweight" + edges +
                         ",updnum) VALUES ('2-2',2,2,'" + VoSjisToUtf8("売上") + "',700" + border + border + border +
                         border +
                         ",1);"
                         "INSERT INTO history_tableconnecttable (rowcolumn,row,column,rb_rowcolumn,rb_row,rb_column,"
                         "updnum) VALUES ('2-2',2,2,'3-3',3,3,1);");
  s.RefleshdUpdCnt();
  ASSERT_STREQ("売上", rig.sheet().Cell("B", 2)->GetCaption());
  ExportExlPP& page = rig.page();
  // No workbook is open on this page, so its sheet list is filled and enabled by hand before
  // Sheet1 is picked.
  AddRows(page.GetSheetCm()->GetStringList(), {"Sheet1"});
  page.GetSheetCm()->isEnable(1);
  PickFromDrop(&page, page.GetSheetCm(), 0);
  EXPECT_STREQ("Sheet1", page.GetSheetCm()->GetCaption());
  // Any earlier Book1.xlsx is removed so the wait for the file below only succeeds on this save.
  std::string saved = excel_test::DocumentsBook("Book1.xlsx");
  DeleteFileA(saved.c_str());
  ClickElement(&page, page.GetRunBt());
  ASSERT_TRUE(PumpUntil([&] { return rig.Carried(vo_cmd::kSheetExportRun) == 1; }, 30000));
  HWND window = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (window = FindWindowA("VoExcelStandin", nullptr)) != nullptr; }, 10000));
  PumpMessages(300);
  SaveWindowShotIfAsked(window, "export_standin");
  RECT r;
  GetWindowRect(window, &r);
  // The pointer first, then the keys: a move after Ctrl would lose it.
  SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  Sleep(100);
  SetForegroundWindow(window);
  Sleep(200);
  INPUT keys[4] = {};
  WORD vks[4] = {VK_CONTROL, 'S', 'S', VK_CONTROL};
  // Ctrl down, S down, S up, Ctrl up: the last two entries carry the key-up flag.
  for (int i = 0; i < 4; ++i) {
    keys[i].type = INPUT_KEYBOARD;
    keys[i].ki.wVk = vks[i];
    keys[i].ki.dwFlags = i >= 2 ? KEYEVENTF_KEYUP : 0;
  }
  ASSERT_EQ(4u, SendInput(4, keys, sizeof(INPUT)));
  ASSERT_TRUE(PumpUntil([&] { return GetFileAttributesA(saved.c_str()) != INVALID_FILE_ATTRIBUTES; }, 10000))
      << "Ctrl+S saved nothing";
  Sleep(300);
  PostMessageA(window, WM_CLOSE, 0, 0);
  std::map<std::string, std::string> f = excel_test::ReadWithOpenpyxl(saved);
  ASSERT_FALSE(f.empty());
  ASSERT_EQ(0u, f.count("error")) << f["error"];
  EXPECT_EQ("old", f["Sheet1!A1.value"]);
  EXPECT_EQ("売上", f["Sheet1!B2.value"]);
  EXPECT_EQ("1", f["Sheet1!merge.B2:C3"]);
  // A width-2 solid blue edge reads back in openpyxl as a medium border in colour 0000FF.
  EXPECT_EQ("medium,0000FF", f["Sheet1!B2.left"]);
  EXPECT_EQ("medium,0000FF", f["Sheet1!C3.bottom"]);
  std::string font = f["Sheet1!B2.font"];  // name, size, bold, colour
  // The font entry is name, size, bold and colour joined by commas, so ",1," marks the bold set by
  // weight 700.
  EXPECT_NE(std::string::npos, font.find(",1,")) << font;
  EXPECT_EQ(0, answers.count());
}

}  // namespace SheetPagesInput_test
