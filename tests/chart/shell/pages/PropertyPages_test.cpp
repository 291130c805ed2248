// The chart's side dialog and its pages on real windows: the main panel's commands open the
// pages, the pages fill themselves from the charts and the databases, and the main panel's
// saves take what the pages hold. Message boxes are answered through the dialog answerer.
#include "base/VoCompat.h"
#include "shell/import/BuckupFukugenP.h"
#include "shell/import/CSVTourokuP.h"
#include "shell/pages/BunsekiP2.h"
#include "shell/pages/ColorP.h"
#include "shell/import/CsvyomikomiP.h"
#include "shell/pages/CtrlProp.h"
#include "../MainPanelRig.h"
#include "shell/pages/MemoProp.h"
#include "shell/PropertyDialog.h"
#include "shell/pages/UserGraphP.h"
#include "DialogAnswerer.h"
#include "DropFiles.h"
#include "PixelReader.h"
#include "ScreenShot.h"
#include "base/VoSjis.h"
#include "canvas/VoPanelIconElements.h"
#include "data/sql/VoSqlAccess.h"
#include "data/sql/VoSqlElement.h"
#include "graph/ChartDocument.h"
#include "graph/DrawingTools.h"
#include "graph/GraphDrawElement.h"
#include "graph/GraphPanel.h"
#include "graph/GraphPlotAreaPanel.h"
#include "graph/GraphSettei.h"
#include "graph/HomeLeftPanel.h"
#include "workspace/Bunseki.h"
#include "workspace/KeisenList.h"
#include "../../graph/ChartTestData.h"
#include "ClipboardGuard.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace PropertyPages_test {

using settings_rig::ReadKoumoku;

using namespace mainpanel_rig;

namespace {

// The main panel with its side dialog; a page opened by its command, the way a click does.
struct PagesRig : PanelRig {
  // The panel rig is built 1100 by 760 and the side dialog is taken from the main panel once;
  // Open, Shot and Closed all read this pointer, so every test works on the one dialog its panel
  // made.
  PagesRig() : PanelRig(1100, 760) { dialog = static_cast<PropertyDialog*>(panel->GetPropertyDialog()); }
  // Sends the command to the main panel and waits until the page has slid in.
  bool Open(int command, VoPanelX* page, LPARAM lParam = 0) {
    // SendMessageA returns only after the main panel has handled the command, so the poll below
    // starts after the page was chosen; the slide that follows still needs pumped messages, hence
    // PumpUntil with a 3000 ms limit.
    SendMessageA(panel->GetHWND(), WM_COMMAND, command, lParam);
    return PumpUntil(
        [&] {
          // All four must hold together: the dialog names this page, its width has reached the
          // accordion width, and the page has a window that shows. A false result after 3000 ms
          // lets the caller ASSERT on it.
          return dialog->GetPropertyPanel() == page && dialog->GetWidth() == dialog->GetAccordWidth() &&
                 page->GetHWND() && IsWindowVisible(page->GetHWND());
        },
        3000);
  }
  // The page's save button (302), as a click on it reports it to the page.
  void Confirm(VoPanelX* page) { SendMessageA(page->GetHWND(), WM_COMMAND, vo_cmd::kPageBack, 0); }
  // The screen for a person to look at (VO_SHOT_DIR), once the dialog has painted.
  void Shot(const char* name) {
    // Without VO_SHOT_DIR set nothing is redrawn or pumped, so an ordinary run spends no time on
    // pictures.
    if (!getenv("VO_SHOT_DIR")) return;
    // The repaint is forced at once, children included, before the picture is taken; the 500 ms
    // pump that follows lets the remaining paint messages through.
    RedrawWindow(dialog->GetHWND(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpMessages(500);
    // Two pictures are saved: the whole screen under the given name, and the dialog window alone
    // under the name with "-dialog" added.
    SaveScreenShotIfAsked(name);
    SaveWindowShotIfAsked(dialog->GetHWND(), (std::string(name) + "-dialog").c_str());
  }
  // A closed side dialog reports a width of 1, which the tests also check after kCloseSide; this
  // waits up to 3000 ms for it.
  bool Closed() {
    return PumpUntil([&] { return dialog->GetWidth() == 1; }, 3000);
  }
  PropertyDialog* dialog;
};

// Count returns the query's result as text, so tests compare strings such as "3"; n starts empty,
// so a query for which the callback never writes returns "".
std::string Count(const std::string& db, const std::string& sql) {
  VoSqlElement check;
  char n[32] = "";
  // Opened read-only, so the check itself cannot write to the database under test or add rows to
  // the writes table that the triggers below fill.
  SQL_Open(VoTextArg(db.c_str()), check.GetDb(), SQLITE_OPEN_READONLY);
  SQL_exec(*check.GetDb(), VoTextArg(sql.c_str()), SetRowCountCallback, n, nullptr);
  SQL_Close(&check);
  return n;
}

TEST(PropertyDialog, HoldsTheChartsPagesInTheirOrderAndEachCommandOpensItsPage) {
  PagesRig rig;
  std::vector<VoControl*> listed;
  // The dialog's control list is a linked list, walked from its first element through
  // GetNextElement until null.
  for (VoControlListElement* e = rig.dialog->GetPropCtrlList()->GetFirstControlElm(); e; e = e->GetNextElement()) {
    listed.push_back(e->GetControl());
  }
  std::vector<VoControl*> expected = {
      rig.dialog->GetBunsekiPage(), rig.dialog->GetStylePage(),     rig.dialog->GetColourPage(),
      rig.dialog->GetCodeCsvPage(), rig.dialog->GetUserGraphPage(), rig.dialog->GetMemoPage(),
      rig.dialog->GetTourokuPage(), rig.dialog->GetOldDataPage(),   rig.dialog->GetBuckupPage()};
  // Vector equality compares both the pointers and their order, so a page listed in another place
  // fails here as surely as a missing one.
  EXPECT_EQ(listed, expected);
  // Every slot from zero up to kSlotCount must have a page; the int is cast back to PageSlot for
  // the lookup.
  for (int slot = 0; slot < PropertyDialog::kSlotCount; ++slot) {
    EXPECT_NE(rig.dialog->GetPage((PropertyDialog::PageSlot)slot), nullptr) << "slot " << slot;
  }
  // Each case holds a main-panel command, the page it must open and the dialog width expected once
  // that page has slid in; kKabukaData and kUserGraph both lead to the user graph page at 710.
  struct {
    int command;
    VoPanelX* page;
    int width;
  } cases[] = {{chart_cmd::kAnalysis, rig.dialog->GetBunsekiPage(), 460},
               {chart_cmd::kProperty, rig.dialog->GetStylePage(), 460},
               {chart_cmd::kColour, rig.dialog->GetColourPage(), 410},
               {chart_cmd::kKabukaData, rig.dialog->GetUserGraphPage(), 710},
               {chart_cmd::kUserGraph, rig.dialog->GetUserGraphPage(), 710}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.command);
    ASSERT_TRUE(rig.Open(c.command, c.page));
    EXPECT_EQ(rig.dialog->GetWidth(), c.width);
    // The application's shadow panel shows while a page is open.
    EXPECT_TRUE(rig.Shown(rig.apli.GetShadowPanel()));
    // Each case closes the page before the next opens, so the next Open starts from a closed
    // dialog and its width check is not met in advance.
    SendMessageA(rig.panel->GetHWND(), WM_COMMAND, chart_cmd::kCloseSide, 0);
    ASSERT_TRUE(rig.Closed());
  }
}

// ---- 分析 ----

struct BunsekiRig : PagesRig {
  // Three stored rows are seeded before any page opens, so the page reads them when its command
  // opens it; the tests below compare cells[6] as the kind (先行スパン2 stored as '4', 遅行 as '2') and
  // cells[7] as its period.
  BunsekiRig() {
    db = apli.GetBunsekiDbPath();
    RunSql(db,
           "CREATE TABLE bunsekitb (graphmei TEXT,hyouji_bl TEXT,cr TEXT,width TEXT,sensyu TEXT,siki TEXT,"
           "sonota1 TEXT,sonota2 TEXT,sonota3 TEXT);");
    RunSql(db, "INSERT INTO bunsekitb VALUES ('転換線','1','0,104,183','1','1','','1','9','');");
    RunSql(db, "INSERT INTO bunsekitb VALUES ('先行スパン2','1','10,20,30','2','2','','4','52','');");
    RunSql(db, "INSERT INTO bunsekitb VALUES ('私の半値','0','200,0,0','3','3','HIGH(1)','1','13','');");
    // rig() is this object seen as its PagesRig base, giving the dialog, and through it the
    // analysis page, its table and its detail editor.
    page = rig().dialog->GetBunsekiPage();
    table = page->GetTable();
    detail = page->GetDetail();
  }
  PagesRig& rig() { return *this; }
  // A double click on the row, as the row reports it.
  void Load(int row) {
    // The row pointer travels in lParam with kVoMessageRowDoubleClicked, the message a
    // double-clicked row reports, so the editor fills with no mouse input; Load(2) loads 私の半値, the
    // third stored row.
    SendMessageA(table->GetHWND(), WM_COMMAND, kVoMessageRowDoubleClicked, (LPARAM)table->GetRow(row));
  }
  std::string Names() {
    std::string s;
    // Each row's first cell followed by ";", so the three seeded rows give "転換線;先行スパン2;私の半値;".
    for (const BunsekiRowTexts& r : table->GetRows()) s += r.cells[0] + ";";
    return s;
  }
  std::string db;
  BunsekiP2* page;
  BunsekiP2TableP* table;
  BunsekiP2SyousaiP* detail;
};

TEST(BunsekiP2, TheTableShowsTheStoredRowsAndADoubleClickedRowFillsTheEditor) {
  BunsekiRig r;
  ASSERT_TRUE(r.Open(chart_cmd::kAnalysis, r.page));
  r.Shot("page-bunseki");
  // The rows come out in the order they were inserted.
  EXPECT_EQ(r.Names(), "転換線;先行スパン2;私の半値;");
  // Reading the stored rows into the table does not count as an edit.
  EXPECT_EQ(r.page->IsUpdate(), 0);
  r.Load(2);
  EXPECT_STREQ(r.detail->GetNameEdit()->GetCaption(), "私の半値");
  EXPECT_EQ(r.detail->GetShownCheck()->isSelect(), 0);
  EXPECT_EQ(r.detail->GetColourElement()->GetMyCR(), RGB(200, 0, 0));
  EXPECT_STREQ(r.detail->GetWidthCombo()->GetCaption(), "3");
  // The stored sensyu '3' picks the third item of the style list, "－－破線".
  EXPECT_STREQ(r.detail->GetStyleCombo()->GetCaption(), "－－破線");
  EXPECT_EQ(r.detail->ChosenKind(), kKindHanne);
  EXPECT_STREQ(r.detail->GetHanneEdit()->GetCaption(), "13");
  // The 半値 radio stays enabled for a user row, unlike the built-in row loaded below.
  EXPECT_EQ(r.detail->GetKindRadio(kKindHanne)->isEnable(), 1);
  EXPECT_GT(r.detail->GetHanneEdit()->GetWidth(), 0) << "the kind's parameter row is shown";
  // Only the chosen kind's parameter row is laid out: the 遅行 edit has no width while the 半値 edit
  // has some.
  EXPECT_EQ(r.detail->GetChikouEdit()->GetWidth(), 0);
  r.Shot("page-bunseki-row");
  // A built-in graph keeps its kind: its two kinds and both number edits are disabled.
  r.Load(0);
  EXPECT_EQ(r.detail->GetKindRadio(kKindHanne)->isEnable(), 0);
  EXPECT_EQ(r.detail->GetKindRadio(kKindChikou)->isEnable(), 0);
  EXPECT_EQ(r.detail->GetHanneEdit()->isEnable(), 0);
  EXPECT_EQ(r.detail->GetChikouEdit()->isEnable(), 0);
  r.Load(1);
  // A 先行スパン2 row shows its stored 52 in a label rather than an edit, which is why registering it
  // again must keep that period.
  EXPECT_EQ(r.detail->ChosenKind(), kKindSenkou2);
  EXPECT_STREQ(r.detail->GetSpan52Label()->GetCaption(), "52");
}

TEST(BunsekiP2, RegisterAppendsOrUpdatesAndRefusesWhatCannotBeDrawn) {
  BunsekiRig r;
  ASSERT_TRUE(r.Open(chart_cmd::kAnalysis, r.page));
  DialogAnswerer answerer;
  // Every message box that opens is answered OK; count() counts the boxes and last() gives the
  // latest one's text.
  answerer.Answer(IDOK);
  auto press = [&](int command) { SendMessageA(r.detail->GetHWND(), WM_COMMAND, command, 0); };
  // No name: the message, nothing changes.
  press(chart_cmd::kBunsekiRegister);
  // Registering with an empty name shows exactly one box with the message compared next.
  ASSERT_EQ(answerer.count(), 1);
  EXPECT_EQ(answerer.last()->text, "グラフ名が入力されていません。");
  // Deleting with an empty name also shows a box, the second, and the table keeps its three rows.
  press(chart_cmd::kBunsekiDelete);
  EXPECT_EQ(answerer.count(), 2);
  EXPECT_EQ(r.Names(), "転換線;先行スパン2;私の半値;");

  // A 先行スパン2 row registered again keeps the period its label shows.
  r.Load(1);
  // Only the shown mark changes; kind 4 and period 52 must come through from the loaded row
  // unchanged.
  r.detail->GetShownCheck()->isSelect(0);
  press(chart_cmd::kBunsekiRegister);
  BunsekiRows rows = r.table->GetRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].cells[1], "0");
  EXPECT_EQ(rows[1].cells[6], "4");
  EXPECT_EQ(rows[1].cells[7], "52");

  // An existing name updates its row; the formula is carried through unseen.
  r.Load(2);
  // The new period 26 replaces the loaded 13; the width goes from 3 to 5.
  r.detail->GetHanneEdit()->SetCaption(VoTextArg("26"));
  r.detail->GetWidthCombo()->SetCaption(VoTextArg("5"));
  press(chart_cmd::kBunsekiRegister);
  rows = r.table->GetRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2].cells[3], "5");
  // HIGH(1) stays in the updated row although the editor offers no field for it.
  EXPECT_EQ(rows[2].cells[5], "HIGH(1)");
  EXPECT_EQ(rows[2].cells[7], "26");

  // A new name appends a row; a 半値 or 遅行スパン with no period is refused.
  r.detail->GetNameEdit()->SetCaption(VoTextArg("新しい遅行"));
  // The kind is switched from 半値 to 遅行 by setting both radios directly.
  r.detail->GetKindRadio(kKindChikou)->isSelect(1);
  r.detail->GetKindRadio(kKindHanne)->isSelect(0);
  // Both an empty period and "0" are refused: each adds one box and the table keeps three rows.
  for (const char* period : {"", "0"}) {
    r.detail->GetChikouEdit()->SetCaption(VoTextArg(period));
    const int before = answerer.count();
    press(chart_cmd::kBunsekiRegister);
    EXPECT_EQ(answerer.count(), before + 1) << "period '" << period << "'";
    EXPECT_EQ(r.table->GetRowCount(), 3);
  }
  r.detail->GetChikouEdit()->SetCaption(VoTextArg("26"));
  press(chart_cmd::kBunsekiRegister);
  rows = r.table->GetRows();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[3].cells[0], "新しい遅行");
  // A 遅行 row is stored with kind "2", and its period is the edit's 26.
  EXPECT_EQ(rows[3].cells[6], "2");
  EXPECT_EQ(rows[3].cells[7], "26");
  // Registering rows into the table marks the page as holding unsaved edits.
  EXPECT_EQ(r.page->IsUpdate(), 1);

  // 削除 removes the named row; a name without a row changes nothing.
  press(chart_cmd::kBunsekiDelete);
  EXPECT_EQ(r.Names(), "転換線;先行スパン2;私の半値;");
  press(chart_cmd::kBunsekiDelete);
  EXPECT_EQ(r.Names(), "転換線;先行スパン2;私の半値;");
}

TEST(BunsekiP2, AClickOnTheShownCellOfARowTogglesIt) {
  BunsekiRig r;
  ASSERT_TRUE(r.Open(chart_cmd::kAnalysis, r.page));
  // The element taken is number kShownCell + 1 of the row's cell list; row 2 was seeded with '0',
  // so one click gives "1" and a second gives "0" again.
  VoListXElement* cell = r.table->GetRow(2)->GetMRList()->GetIndexElement(BunsekiP2TableP::kShownCell + 1);
  SendMessageA(r.table->GetHWND(), WM_COMMAND, kVoMessageRowCellClicked, (LPARAM)cell);
  EXPECT_EQ(r.table->GetRows()[2].cells[1], "1");
  SendMessageA(r.table->GetHWND(), WM_COMMAND, kVoMessageRowCellClicked, (LPARAM)cell);
  EXPECT_EQ(r.table->GetRows()[2].cells[1], "0");
  // Another cell of the row changes nothing.
  SendMessageA(r.table->GetHWND(), WM_COMMAND, kVoMessageRowCellClicked,
               (LPARAM)r.table->GetRow(2)->GetMRList()->GetIndexElement(1));
  EXPECT_EQ(r.table->GetRows()[2].cells[1], "0");
}

TEST(BunsekiP2, SavingLeavesExactlyTheTablesRowsAndAnUnchangedTableWritesNothing) {
  BunsekiRig r;
  r.apli.ChangeCode(r.code[0]);
  ASSERT_TRUE(r.Open(chart_cmd::kAnalysis, r.page));
  // The home panel's generation is read before the save; an unchanged number means the charts were
  // not reloaded.
  const int generation = r.panel->GetHomePanel()->GetGeneration();
  // Every write to the table leaves a row here.
  RunSql(r.db, "CREATE TABLE writes (what TEXT);");
  RunSql(r.db, "CREATE TRIGGER seenDelete AFTER DELETE ON bunsekitb BEGIN INSERT INTO writes VALUES ('delete'); END;");
  RunSql(r.db, "CREATE TRIGGER seenInsert AFTER INSERT ON bunsekitb BEGIN INSERT INTO writes VALUES ('insert'); END;");
  // A save with nothing edited must leave writes empty.
  r.Confirm(r.page);
  ASSERT_TRUE(r.Closed());
  EXPECT_EQ(Count(r.db, "SELECT count(*) FROM writes"), "0") << "nothing written";
  EXPECT_EQ(r.panel->GetHomePanel()->GetGeneration(), generation) << "nothing saved, nothing reloaded";

  ASSERT_TRUE(r.Open(chart_cmd::kAnalysis, r.page));
  // 私の半値 renamed to 終値の線 and registered appends a new row, period 13; deleting 転換線 then leaves
  // three rows: 先行スパン2, 私の半値 and 終値の線.
  r.Load(2);
  r.detail->GetNameEdit()->SetCaption(VoTextArg("終値の線"));
  SendMessageA(r.detail->GetHWND(), WM_COMMAND, chart_cmd::kBunsekiRegister, 0);
  r.Load(0);
  SendMessageA(r.detail->GetHWND(), WM_COMMAND, chart_cmd::kBunsekiDelete, 0);
  r.Confirm(r.page);
  ASSERT_TRUE(r.Closed());
  // Settle lets the reload that follows the save finish before the database and the definitions
  // are read.
  r.Settle();
  EXPECT_EQ(Count(r.db, "SELECT count(*) FROM bunsekitb"), "3");
  EXPECT_EQ(Count(r.db, "SELECT count(*) FROM bunsekitb WHERE graphmei = '転換線'"), "0");
  EXPECT_EQ(Count(r.db, "SELECT count(*) FROM bunsekitb WHERE graphmei = '終値の線' AND sonota2 = '13'"), "1");
  EXPECT_EQ(Count(r.db, "SELECT count(*) FROM bunsekitb WHERE graphmei = '先行スパン2' AND sonota2 = '52'"), "1");
  // The save wrote all three rows as inserts, which also shows the triggers work.
  EXPECT_EQ(Count(r.db, "SELECT count(*) FROM writes WHERE what = 'insert'"), "3") << "the record of writes works";
  EXPECT_NE(r.panel->GetHomePanel()->GetGeneration(), generation);
  int n = 0;
  // The application's list of definitions in use is counted by walking it from its first element.
  for (VoListXElement* e = r.apli.GetBunsekiList()->GetFirstElement(); e; e = e->GetNextElement()) ++n;
  EXPECT_EQ(n, 3) << "the definitions in use were read again";
}

// The string list is read from index 1 up to GetElmCount inclusive; the items come back in list
// order.
std::vector<std::string> Items(VoPanelComboBoxElement* box) {
  std::vector<std::string> out;
  VoStringList* list = box->GetStringList();
  for (int i = 1; i <= list->GetElmCount(); ++i) out.push_back(list->GetIndexStringElm(i)->GetStr());
  return out;
}

// The pages' drop-downs list their own items only: the shared styling's sample rows are gone.
TEST(PropertyDialog, EveryDropDownOfThePagesListsItsOwnItemsOnly) {
  PagesRig rig;
  // The three line styles in their list order; styles stored as 1, 2 and 3 pick these items in the
  // tests below.
  const std::vector<std::string> styles = {"―　実線", "…　点線", "－－破線"};
  BunsekiP2SyousaiP* detail = rig.dialog->GetBunsekiPage()->GetDetail();
  EXPECT_EQ(Items(detail->GetWidthCombo()), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  EXPECT_STREQ(detail->GetWidthCombo()->GetCaption(), "1");
  EXPECT_EQ(Items(detail->GetStyleCombo()), styles);
  ColorP* colours = rig.dialog->GetColourPage();
  EXPECT_EQ(Items(colours->GetXCombo()), styles);
  EXPECT_EQ(Items(colours->GetYCombo()), styles);
  CtrlProp* style = rig.dialog->GetStylePage();
  EXPECT_EQ(Items(style->GetStyleCombo()), styles);
  // The size list starts at "6" and holds 17 items.
  EXPECT_EQ(Items(style->GetSizeCombo()).front(), "6");
  EXPECT_EQ(Items(style->GetSizeCombo()).size(), 17u);
  for (VoPanelComboBoxElement* box : {style->GetFontCombo(), style->GetSizeCombo()}) {
    // No item of the font or size lists contains テスト.
    for (const std::string& item : Items(box)) EXPECT_EQ(item.find("テスト"), std::string::npos) << item;
  }
  // The font list must not be empty.
  EXPECT_FALSE(Items(style->GetFontCombo()).empty()) << "the installed Shift-JIS faces";
}

// A width the chart cannot draw is refused at 登録, whatever brought it into the box.
TEST(BunsekiP2, AWidthOtherThanOneToFiveIsRefused) {
  BunsekiRig r;
  ASSERT_TRUE(r.Open(chart_cmd::kAnalysis, r.page));
  r.Load(0);
  // Each refused width gets its own answerer, so exactly one box per value; row 0 keeps its seeded
  // width "1" each time.
  for (const char* width : {"テスト1", "0", "6", ""}) {
    SCOPED_TRACE(width);
    r.detail->GetWidthCombo()->SetCaption(VoTextArg(width));
    DialogAnswerer answers;
    answers.Answer(IDOK);
    SendMessageA(r.detail->GetHWND(), WM_COMMAND, chart_cmd::kBunsekiRegister, 0);
    ASSERT_EQ(answers.count(), 1);
    EXPECT_EQ(answers.last()->text, "太さは1から5の中から選んでください。");
    EXPECT_EQ(r.table->GetRows()[0].cells[3], "1");
  }
  // A width inside 1 to 5 is taken and written to the row's fourth cell.
  r.detail->GetWidthCombo()->SetCaption(VoTextArg("5"));
  SendMessageA(r.detail->GetHWND(), WM_COMMAND, chart_cmd::kBunsekiRegister, 0);
  EXPECT_EQ(r.table->GetRows()[0].cells[3], "5");
}

// A save the database refuses keeps the page open with its edits and says so in the status bar;
// leaving it then asks, and a later save that succeeds takes the same edits.
TEST(BunsekiP2, ARefusedSaveKeepsThePageOpenWithItsEdits) {
  BunsekiRig r;
  r.apli.ChangeCode(r.code[0]);
  ASSERT_TRUE(r.Open(chart_cmd::kAnalysis, r.page));
  // The trigger aborts every insert into bunsekitb, so a save that inserts rows fails.
  RunSql(r.db, "CREATE TRIGGER refuse BEFORE INSERT ON bunsekitb BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  r.Load(0);
  SendMessageA(r.detail->GetHWND(), WM_COMMAND, chart_cmd::kBunsekiDelete, 0);
  const int generation = r.panel->GetHomePanel()->GetGeneration();
  // No answer is set: the test expects no box at all here.
  DialogAnswerer answers;
  r.Confirm(r.page);
  PumpMessages(300);
  EXPECT_EQ(answers.count(), 0) << "no question whether to drop edits that were never saved";
  EXPECT_EQ(r.status.Text(), "分析グラフをbunseki.dbに保存できませんでした。");
  EXPECT_EQ(r.dialog->GetWidth(), r.dialog->GetAccordWidth()) << "the page stays open";
  EXPECT_EQ(r.page->IsUpdate(), 1);
  // Three stored rows remain, so the failed save did not leave 転換線 deleted.
  EXPECT_EQ(Count(r.db, "SELECT count(*) FROM bunsekitb"), "3");
  EXPECT_EQ(r.panel->GetHomePanel()->GetGeneration(), generation);
  // With the trigger gone the same edits, still on the page, save.
  RunSql(r.db, "DROP TRIGGER refuse;");
  r.Confirm(r.page);
  ASSERT_TRUE(r.Closed());
  EXPECT_EQ(r.status.Text(), "データーを保存しました。");
  EXPECT_EQ(Count(r.db, "SELECT count(*) FROM bunsekitb WHERE graphmei = '転換線'"), "0");
}

// A line made on the page and saved is computed and drawn on the charts: its colour appears on
// the daily canvas, where it was absent before.
TEST(BunsekiP2, ANewLineSavedOnThePageIsDrawnOnTheChart) {
  BunsekiRig r;
  ASSERT_TRUE(r.ChartFirstCode(120));
  // Magenta is chosen because it must not appear on the canvas before the new line exists, as the
  // assert below checks.
  const COLORREF lineCr = RGB(255, 0, 255);
  GraphPlotAreaPanel* canvas = r.panel->GetHomePanel()->GetChart(0)->GetCanvas();
  RECT area;
  GetClientRect(canvas->GetHWND(), &area);
  canvas->Draw();
  ASSERT_EQ(ReadDC(canvas->GetMemHDC(), area).Count(lineCr), 0) << "the colour is the new line's alone";

  ASSERT_TRUE(r.Open(chart_cmd::kAnalysis, r.page));
  r.detail->GetNameEdit()->SetCaption(VoTextArg("私の十三日線"));
  // Only the 半値 kind ends up selected; every other kind's radio is cleared.
  for (BunsekiKind kind : {kKindHanne, kKindChikou, kKindSenkou1, kKindSenkou2})
    r.detail->GetKindRadio(kind)->isSelect(kind == kKindHanne ? 1 : 0);
  r.detail->GetHanneEdit()->SetCaption(VoTextArg("13"));
  r.detail->GetShownCheck()->isSelect(1);
  r.detail->GetColourElement()->SetMyCR(lineCr);
  r.detail->GetWidthCombo()->SetCaption(VoTextArg("3"));
  SendMessageA(r.detail->GetHWND(), WM_COMMAND, chart_cmd::kBunsekiRegister, 0);
  // The registered line makes a fourth row in the table.
  ASSERT_EQ(r.table->GetRowCount(), 4);
  r.Confirm(r.page);
  ASSERT_TRUE(r.Closed());
  r.Settle();
  EXPECT_EQ(Count(r.db, "SELECT count(*) FROM bunsekitb WHERE graphmei = '私の十三日線' AND cr = '255,0,255'"), "1");
  canvas->Draw();
  // Counts the pixels of exactly the line's colour in the canvas's memory drawing.
  const int drawn = ReadDC(canvas->GetMemHDC(), area).Count(lineCr);
  // 120 bars less the first twelve, three pixels thick.
  EXPECT_GT(drawn, 100) << "the new line is drawn";
  r.Shot("chart-new-analysis-line");
}

// ---- 色 ----

TEST(ColorP, AChosenSwatchSavedReachesTheSettingsAndTheChartsBackground) {
  PagesRig rig;
  ASSERT_TRUE(rig.ChartFirstCode(120));
  ColorP* page = rig.dialog->GetColourPage();
  ASSERT_TRUE(rig.Open(chart_cmd::kColour, page));
  rig.Shot("page-colour");
  GraphSettei* daily = rig.panel->GetHomePanel()->GetChart(0)->GetSettei();
  // The first colour row shows the daily chart's background colour.
  EXPECT_EQ(page->GetColourElement(0)->GetMyCR(), daily->backCr);
  // X is the date-axis lines' style, Y the price grid's.
  daily->dateLineStyle = 2;
  daily->gridLineStyle = 3;
  page->InitPanel();
  EXPECT_STREQ(page->GetXCombo()->GetCaption(), "…　点線");
  EXPECT_STREQ(page->GetYCombo()->GetCaption(), "－－破線");

  // The row's palette opens; a swatch click gives its colour to that row only.
  SendMessageA(page->GetHWND(), WM_COMMAND, vo_cmd::kSelectOpening, (LPARAM)page->GetColourButton(0));
  // Swatch row 6, column 4, the one whose colour the test expects next, RGB(146, 208, 80).
  VoPanelColorChoseElement* swatch = page->GetPalette()->GetColorPanel()->GetColorCho(6, 4);
  // Moving over a swatch is no choice.
  SendMessageA(page->GetHWND(), WM_COMMAND, chart_cmd::kPaletteSwatch, (LPARAM)swatch);
  EXPECT_EQ(page->GetColourElement(0)->GetMyCR(), daily->backCr);
  SendMessageA(page->GetHWND(), WM_COMMAND, MAKEWPARAM(chart_cmd::kPaletteSwatch, 455), (LPARAM)swatch);
  EXPECT_EQ(page->GetColourElement(0)->GetMyCR(), RGB(146, 208, 80));
  EXPECT_EQ(page->IsUpdate(), 1);
  // A palette closed without a choice keeps the colour.
  SendMessageA(page->GetHWND(), WM_COMMAND, vo_cmd::kSelectOpening, (LPARAM)page->GetColourButton(3));
  // kClosedWithoutChoice in the high word, for row 3's button, leaves row 3 with the title text
  // colour.
  SendMessageA(page->GetHWND(), WM_COMMAND, MAKEWPARAM(vo_cmd::kValueChanged, vo_cmd::kClosedWithoutChoice),
               (LPARAM)page->GetColourButton(3));
  EXPECT_EQ(page->GetColourElement(3)->GetMyCR(), daily->titleTextCr);
  // Once the palette has closed, the area keeps no mouse-move escape rectangle.
  EXPECT_TRUE(IsRectEmpty(page->GetCanpusPanelArea()->GetMouseMoveEscapeRect()));

  rig.Confirm(page);
  ASSERT_TRUE(rig.Closed());
  rig.Settle();
  // The saved settings hold the chosen colour as "146,208,80" and the two styles as their item
  // texts.
  EXPECT_EQ(ReadKoumoku(rig.settei, "grbuckcr"), "146,208,80");
  EXPECT_EQ(ReadKoumoku(rig.settei, "x_sen_cb"), "…　点線");
  EXPECT_EQ(ReadKoumoku(rig.settei, "y_sen_cb"), "－－破線");
  // All four charts must take the saved background and both line styles.
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    GraphPlotAreaPanel* canvas = rig.panel->GetHomePanel()->GetChart(i)->GetCanvas();
    EXPECT_EQ(canvas->GetSettei()->backCr, RGB(146, 208, 80));
    EXPECT_EQ(canvas->GetSettei()->dateLineStyle, 2);
    EXPECT_EQ(canvas->GetSettei()->gridLineStyle, 3);
    canvas->Draw();
    RECT r;
    GetClientRect(canvas->GetHWND(), &r);
    PixelImage image = ReadDC(canvas->GetMemHDC(), r);
    // More pixels of the new background than of the default background colour shows the background
    // was drawn in the new colour.
    EXPECT_GT(image.Count(RGB(146, 208, 80)), image.Count(RGB(252, 252, 252))) << "the background drawn";
  }
}

TEST(ColorP, DefaultsChangeOnlyThePageUntilItIsSaved) {
  PagesRig rig;
  ColorP* page = rig.dialog->GetColourPage();
  GraphSettei* daily = rig.panel->GetHomePanel()->GetChart(0)->GetSettei();
  // All four charts start from RGB(1, 2, 3), so the page showing the defaults can be told apart
  // from the charts keeping their colour.
  for (int i = 0; i < 4; ++i) rig.panel->GetHomePanel()->GetChart(i)->GetSettei()->backCr = RGB(1, 2, 3);
  ASSERT_TRUE(rig.Open(chart_cmd::kColour, page));
  EXPECT_EQ(page->GetColourElement(0)->GetMyCR(), RGB(1, 2, 3));
  SendMessageA(page->GetHWND(), WM_COMMAND, chart_cmd::kPageDefaults, 0);
  // Ten default colours in row order, compared for each of the page's kRowCount rows.
  const COLORREF defaults[] = {RGB(252, 252, 252), RGB(231, 231, 231), RGB(231, 231, 231), RGB(56, 56, 56),
                               RGB(255, 255, 255), RGB(32, 32, 32),    RGB(24, 24, 24),    RGB(32, 32, 32),
                               RGB(244, 244, 244), RGB(211, 211, 211)};
  for (int i = 0; i < ColorP::kRowCount; ++i) EXPECT_EQ(page->GetColourElement(i)->GetMyCR(), defaults[i]) << i;
  EXPECT_STREQ(page->GetXCombo()->GetCaption(), "―　実線");
  EXPECT_EQ(daily->backCr, RGB(1, 2, 3)) << "no chart changes before the save";
  // The settings hold no grbuckcr value yet, as ReadKoumoku reports it.
  EXPECT_EQ(ReadKoumoku(rig.settei, "grbuckcr"), "<none>");
  // Leaving with the unsaved defaults asks; No keeps the page.
  DialogAnswerer answerer;
  // Answering No to the question about unsaved edits keeps the page open.
  answerer.Answer(IDNO);
  SendMessageA(rig.panel->GetHWND(), WM_COMMAND, chart_cmd::kCloseSide, 0);
  ASSERT_EQ(answerer.count(), 1);
  EXPECT_NE(answerer.last()->text.find("編集中のデータがあります。"), std::string::npos);
  EXPECT_EQ(answerer.last()->caption, "色の変更");
  PumpMessages(100);
  EXPECT_EQ(rig.dialog->GetWidth(), rig.dialog->GetAccordWidth());
  EXPECT_TRUE(IsWindowVisible(page->GetHWND()));
}

// ---- Style ----

struct StyleRig : PagesRig {
  // The style page is the page every test on this rig opens and checks.
  StyleRig() { page = dialog->GetStylePage(); }
  // The palette's tool chosen, then プロパティ as the palette sends it through the workspace.
  bool OpenWith(int toolCommand) {
    HomeLeftPanel* palette = panel->GetHomePanel()->GetHomeLeftPanel();
    // Exactly the given tool's button is selected and all others cleared; with 0, which the first
    // test passes, no tool is selected unless a tool's command is 0.
    for (const DrawingTool& t : kDrawingTools) palette->GetButton(t.command)->isSelect(t.command == toolCommand);
    // kProperty goes to the home panel, not the main panel, as the palette sends it.
    SendMessageA(panel->GetHomePanel()->GetHWND(), WM_COMMAND, chart_cmd::kProperty, 0);
    return PumpUntil([&] { return dialog->GetWidth() == dialog->GetAccordWidth() && IsWindowVisible(page->GetHWND()); },
                     3000);
  }
  CtrlProp* page;
};

TEST(CtrlProp, WithoutAToolTheControlsAreDisabledAndResetIsIgnored) {
  StyleRig rig;
  ASSERT_TRUE(rig.OpenWith(0));
  EXPECT_EQ(rig.page->GetFontCombo()->isEnable(), 0);
  EXPECT_EQ(rig.page->GetSizeCombo()->isEnable(), 0);
  EXPECT_EQ(rig.page->GetStyleCombo()->isEnable(), 0);
  EXPECT_EQ(rig.page->GetColourButton()->isEnable(), 0);
  // With no tool, the first position radio is the one selected.
  EXPECT_EQ(rig.page->GetPositionRadio(0)->isSelect(), 1);
  SendMessageA(rig.page->GetHWND(), WM_COMMAND, chart_cmd::kPageDefaults, 0);
  // Reset with no tool leaves the font empty and the swatch 0, and marks no edit.
  EXPECT_STREQ(rig.page->GetFontCombo()->GetCaption(), "");
  EXPECT_EQ(rig.page->GetSwatch()->GetMyCR(), 0u);
  EXPECT_EQ(rig.page->IsUpdate(), 0);
}

TEST(CtrlProp, TheTextToolsResetConfirmedReachesAllFourCharts) {
  StyleRig rig;
  ASSERT_TRUE(rig.OpenWith(chart_cmd::kText));
  rig.Shot("page-style");
  GraphSettei* daily = rig.panel->GetHomePanel()->GetChart(0)->GetSettei();
  EXPECT_STREQ(rig.page->GetFontCombo()->GetCaption(), daily->text.face);
  EXPECT_EQ(rig.page->GetSwatch()->GetMyCR(), daily->text.textCr);
  EXPECT_EQ(rig.page->GetStyleCombo()->isEnable(), 0) << "a text has no line";
  SendMessageA(rig.page->GetHWND(), WM_COMMAND, chart_cmd::kPageDefaults, 0);
  // The text tool's defaults are this grey, メイリオ and size 9; after the confirm all four charts
  // hold them.
  EXPECT_EQ(rig.page->GetSwatch()->GetMyCR(), RGB(178, 178, 178));
  EXPECT_STREQ(rig.page->GetFontCombo()->GetCaption(), "メイリオ");
  EXPECT_STREQ(rig.page->GetSizeCombo()->GetCaption(), "9");
  rig.Confirm(rig.page);
  ASSERT_TRUE(rig.Closed());
  for (int i = 0; i < 4; ++i) {
    GraphSettei* s = rig.panel->GetHomePanel()->GetChart(i)->GetSettei();
    EXPECT_EQ(s->text.textCr, RGB(178, 178, 178)) << i;
    EXPECT_STREQ(s->text.face, "メイリオ");
    EXPECT_STREQ(s->text.size, "9");
  }
}

TEST(CtrlProp, APositionRadioActsAtOnceWithoutConfirmation) {
  StyleRig rig;
  ASSERT_TRUE(rig.OpenWith(chart_cmd::kPriceRange));
  EXPECT_EQ(rig.page->GetPositionRadio(2)->isEnable(), 1);
  VoPanelRadioButtonElement* fixed = rig.page->GetPositionRadio(2);
  // Radio 2 is selected and 0 and 1 cleared by hand, then kValueChanged with the radio as lParam
  // reports it as a click would.
  fixed->isSelect(1);
  rig.page->GetPositionRadio(0)->isSelect(0);
  rig.page->GetPositionRadio(1)->isSelect(0);
  SendMessageA(rig.page->GetHWND(), WM_COMMAND, vo_cmd::kValueChanged, (LPARAM)fixed);
  EXPECT_EQ(rig.page->IsUpdate(), 0) << "nothing left to confirm";
  SendMessageA(rig.panel->GetHWND(), WM_COMMAND, chart_cmd::kCloseSide, 0);
  ASSERT_TRUE(rig.Closed());
  // Radio 2 is stored as 3 on every chart, with no confirm.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(rig.panel->GetHomePanel()->GetChart(i)->GetSettei()->newRangeLabelPos, 3) << i;
}

// The selection tool: the page shows none of the selected objects' looks, so only the field
// the person changed reaches them. Two texts of two colours, on the daily and the weekly chart,
// keep their colours when only the font, the size or the line style changes, and one undo
// gives both their old looks back.
namespace {
// One case: the field's name, used for the expectations, and a function that sets only that field
// on the page.
struct SelectionCase {
  const char* field;
  void (*set)(CtrlProp* page);
};
// Four cases, one for each field the page can change: face, size, line style and colour.
const SelectionCase kSelectionCases[] = {
    {"face", [](CtrlProp* p) { p->GetFontCombo()->SetCaption(VoTextArg("IPA Pゴシック")); }},
    {"size", [](CtrlProp* p) { p->GetSizeCombo()->SetCaption(VoTextArg("24")); }},
    {"line", [](CtrlProp* p) { p->GetStyleCombo()->SetCaption(VoTextArg("－－破線")); }},
    {"colour", [](CtrlProp* p) { p->GetSwatch()->SetMyCR(RGB(0, 160, 0)); }},
};
}  // namespace

TEST(CtrlProp, TheSelectionToolChangesOnlyTheFieldThePersonSet) {
  for (const SelectionCase& c : kSelectionCases) {
    SCOPED_TRACE(c.field);
    StyleRig rig;
    rig.apli.ChangeCode(rig.code[0]);
    ChartDocument* doc = rig.panel->GetHomePanel()->GetDocument();
    doc->SetUntitled(rig.apli.GetTempFolder());
    ASSERT_EQ(doc->InitChartFile(rig.apli.GetCodeList()), 1);
    const COLORREF colours[2] = {RGB(200, 0, 0), RGB(0, 0, 200)};
    SQLList rows;
    // One history step is opened, each text is recorded in it under "d" or "w" for 7203, and
    // WriteStepRows writes it; the step read after is the baseline for the one-step check.
    doc->AddHistoryStep();
    for (int period = 0; period < 2; ++period) {
      GraphDrawList* list = rig.panel->GetHomePanel()->GetChart(period)->GetCanvas()->GetGraphDrawList();
      const int id = list->NextId();
      TextElm* t = list->AddTextElm();
      t->id = id;
      VoStrCopy(t->face, sizeof(t->face), "IPAゴシック");
      t->fontSize = 11;
      t->penStyle = 1;
      // The daily text is red and the weekly one blue, in both text and pen colour, so a colour
      // pushed from one chart to the other shows.
      t->textCr = t->penCr = colours[period];
      t->selected = 1;
      doc->AddStepRow(&rows, period == 0 ? "d" : "w", t, "7203");
    }
    doc->WriteStepRows(&rows);
    const int step = doc->GetCurrentStep();
    ASSERT_TRUE(rig.OpenWith(chart_cmd::kSelect));
    // The selection tool's swatch shows 0, not a selected object's colour.
    EXPECT_EQ(rig.page->GetSwatch()->GetMyCR(), 0u) << "the page shows no object's colour";
    c.set(rig.page);
    rig.Confirm(rig.page);
    ASSERT_TRUE(rig.Closed());
    EXPECT_EQ(doc->GetCurrentStep(), step + 1) << "one step for both charts";
    const std::string field = c.field;
    for (int period = 0; period < 2; ++period) {
      SCOPED_TRACE(period);
      GraphDrawElement* t = rig.panel->GetHomePanel()->GetChart(period)->GetCanvas()->GetGraphDrawList()->First();
      ASSERT_NE(t, nullptr);
      // Only the colour case expects the page's green; every other case expects each chart's own
      // colour back.
      const COLORREF colour = field == "colour" ? RGB(0, 160, 0) : colours[period];
      EXPECT_EQ(t->textCr, colour);
      EXPECT_EQ(t->penCr, colour);
      EXPECT_STREQ(t->face, field == "face" ? "IPA Pゴシック" : "IPAゴシック");
      EXPECT_EQ(t->fontSize, field == "size" ? 24 : 11);
      // "－－破線" is stored as pen style 3; the other cases keep 1.
      EXPECT_EQ(t->penStyle, field == "line" ? 3 : 1);
    }
    // One undo must restore both charts, since both changes went into one step.
    SendMessageA(rig.panel->GetHomePanel()->GetHWND(), WM_COMMAND, chart_cmd::kUndo, 0);
    for (int period = 0; period < 2; ++period) {
      SCOPED_TRACE(period);
      GraphDrawElement* t = rig.panel->GetHomePanel()->GetChart(period)->GetCanvas()->GetGraphDrawList()->First();
      ASSERT_NE(t, nullptr);
      EXPECT_EQ(t->textCr, colours[period]);
      EXPECT_STREQ(t->face, "IPAゴシック");
      EXPECT_EQ(t->fontSize, 11);
      EXPECT_EQ(t->penStyle, 1);
    }
  }
}

// ---- Memo ----

struct MemoRig : PagesRig {
  // The memo is put on the weekly chart (chart 1) and recorded as its own history step, so undo
  // and redo have a step to act on.
  MemoRig() {
    apli.ChangeCode(code[0]);
    doc = panel->GetHomePanel()->GetDocument();
    doc->SetUntitled(apli.GetTempFolder());
    // A constructor cannot use ASSERT_*, so a failed file set-up is reported and the test goes on.
    EXPECT_EQ(doc->InitChartFile(apli.GetCodeList()), 1);
    page = dialog->GetMemoPage();
    GraphDrawList* weekly = panel->GetHomePanel()->GetChart(1)->GetCanvas()->GetGraphDrawList();
    const int id = weekly->NextId();
    memo = weekly->AddMemoElm();
    memo->id = id;
    // The text holds format specifiers, and the page must show and keep them exactly.
    VoStrCopy(memo->text, sizeof(memo->text), "決算は%dの%s");
    // The memo recorded as the canvas records a new object.
    SQLList rows;
    doc->AddHistoryStep();
    doc->AddStepRow(&rows, "w", memo, "7203");
    doc->WriteStepRows(&rows);
  }
  bool OpenMemo() {
    // The page is given the period "w", the code and the memo itself, then opened directly rather
    // than by a click on the chart.
    page->SetMemo("w", "7203", memo);
    panel->OpenSidePanel(page, 0);
    return PumpUntil([&] { return dialog->GetWidth() == dialog->GetAccordWidth() && IsWindowVisible(page->GetHWND()); },
                     3000);
  }
  ChartDocument* doc;
  MemoProp* page;
  MemoElm* memo;
};

TEST(MemoProp, AnEditedMemoIsSavedInOneStepThatUndoReverses) {
  MemoRig rig;
  ASSERT_TRUE(rig.OpenMemo());
  rig.Shot("page-memo");
  EXPECT_STREQ(rig.page->GetEdit()->GetCaption(), "決算は%dの%s");
  const int step = rig.doc->GetCurrentStep();
  // Confirming unedited adds no step.
  rig.Confirm(rig.page);
  ASSERT_TRUE(rig.Closed());
  EXPECT_EQ(rig.doc->GetCurrentStep(), step);

  ASSERT_TRUE(rig.OpenMemo());
  rig.page->GetEdit()->SetCaption(VoTextArg("増配"));
  rig.Confirm(rig.page);
  ASSERT_TRUE(rig.Closed());
  EXPECT_EQ(rig.doc->GetCurrentStep(), step + 1);
  EXPECT_STREQ(rig.memo->text, "増配");
  // Undo gives the weekly chart's memo its old text back.
  SendMessageA(rig.panel->GetHomePanel()->GetHWND(), WM_COMMAND, chart_cmd::kUndo, 0);
  GraphDrawList* weekly = rig.panel->GetHomePanel()->GetChart(1)->GetCanvas()->GetGraphDrawList();
  ASSERT_NE(weekly->First(), nullptr);
  EXPECT_STREQ(weekly->First()->text, "決算は%dの%s");
}

// The page was given a memo that an undo then freed and rebuilt: the save finds the memo of
// the chart again; after a code switch there is none, and nothing is written.
TEST(MemoProp, ASaveAfterTheMemoWasFreedFindsItAgainOrWritesNothing) {
  MemoRig rig;
  ASSERT_TRUE(rig.OpenMemo());
  const int step = rig.doc->GetCurrentStep();
  // A redo-less undo and redo rebuild the charts' objects.
  SendMessageA(rig.panel->GetHomePanel()->GetHWND(), WM_COMMAND, chart_cmd::kUndo, 0);
  SendMessageA(rig.panel->GetHomePanel()->GetHWND(), WM_COMMAND, chart_cmd::kRedo, 0);
  GraphDrawList* weekly = rig.panel->GetHomePanel()->GetChart(1)->GetCanvas()->GetGraphDrawList();
  ASSERT_NE(weekly->First(), nullptr);
  rig.page->GetEdit()->SetCaption(VoTextArg("書き直し"));
  rig.Confirm(rig.page);
  ASSERT_TRUE(rig.Closed());
  // The save reached the chart's current memo, in one new step.
  EXPECT_STREQ(weekly->First()->text, "書き直し");
  EXPECT_EQ(rig.doc->GetCurrentStep(), step + 1);

  // rig.memo is pointed at the rebuilt memo before the page is opened again.
  rig.memo = static_cast<MemoElm*>(weekly->First());
  ASSERT_TRUE(rig.OpenMemo());
  // After switching to the second code and reloading the bars, the chart holds no memo for the
  // page's code, so the save shows one box and adds no step.
  rig.apli.ChangeCode(rig.code[1]);
  rig.panel->GetHomePanel()->ReloadKeisenData();
  rig.Settle();
  rig.page->GetEdit()->SetCaption(VoTextArg("別の銘柄へ"));
  DialogAnswerer answerer;
  answerer.Answer(IDOK);
  rig.Confirm(rig.page);
  ASSERT_TRUE(rig.Closed());
  ASSERT_EQ(answerer.count(), 1);
  EXPECT_NE(answerer.last()->text.find("保存されませんでした"), std::string::npos);
  EXPECT_EQ(rig.doc->GetCurrentStep(), step + 1);
}

// A long text pasted into the memo: the edit takes what the memo keeps, counted in bytes (a
// full-width character two), never half a character, and the saved memo is what the page
// showed.
TEST(MemoProp, ALongPasteIsTakenOnlyAsFarAsTheMemoKeepsAndSavedAsShown) {
  // keeps is the bytes a memo's text holds (4,095, as the typed-keys test states); fullWidth2047
  // is keeps - 1 bytes, 2,047 two-byte characters, because one more would pass the limit.
  const size_t keeps = MemoProp::kTextSize - 1;
  std::string narrow, wide;
  for (int i = 0; i < 1000; ++i) narrow += "memo ";
  // Every tenth character is 。 instead of メ; all are full-width, so 3,000 characters are 6,000
  // bytes.
  for (int i = 0; i < 3000; ++i) wide += i % 10 == 9 ? "。" : "メ";
  const std::string fullWidth2047 = wide.substr(0, keeps - 1);
  const struct {
    const char* name;
    std::string pasted;
    std::string taken;
  } cases[] = {
      {"single-byte", narrow, narrow.substr(0, keeps)},
      {"double-byte", wide, fullWidth2047},
      {"2,048 characters, the last half-width", fullWidth2047 + "ab", fullWidth2047 + "a"},
      {"a double-byte character across the end", std::string(keeps - 1, 'a') + "メ", std::string(keeps - 1, 'a')},
  };
  // The clipboard lock is held and one owner window supplies the pasted text for every case.
  ClipboardLock lock;
  ClipboardOwnerWindow owner;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MemoRig rig;
    ASSERT_TRUE(rig.OpenMemo());
    // Case 3: 2,047 full-width characters (4,094 bytes) plus "ab" keep only "a", reaching 4,095.
    // Case 4: keeps - 1 'a' plus メ would need 4,096 bytes, so メ is dropped whole.
    ASSERT_TRUE(PasteOverElement(owner, rig.page->GetEdit(), c.pasted));
    const std::string shown = rig.page->GetEdit()->GetCaption();
    EXPECT_EQ(shown.size(), c.taken.size());
    EXPECT_EQ(shown, c.taken);
    rig.Confirm(rig.page);
    ASSERT_TRUE(rig.Closed());
    // The saved memo text is exactly what the edit showed.
    EXPECT_EQ(std::string(rig.memo->text), shown);
  }
}

TEST(MemoProp, ExportWritesTheTextByteForByte) {
  MemoRig rig;
  ASSERT_TRUE(rig.OpenMemo());
  const std::string text = "決算は%dの%s\r\n100%\r\n";
  rig.page->GetEdit()->SetCaption(VoTextArg(text.c_str()));
  SendMessageA(rig.page->GetHWND(), WM_COMMAND, chart_cmd::kMemoExport, 0);
  // Read in binary so the "\r\n" pairs and the % signs are compared byte for byte.
  std::ifstream in(std::string(rig.apli.GetTempFolder()) + "\\memo.txt", std::ios::binary);
  std::stringstream got;
  got << in.rdbuf();
  EXPECT_EQ(got.str(), text);
  // Notepad, where Wine has one, shows it; it is closed with the test's server.
}

// ---- User graph ----

struct UserRig : PagesRig {
  // The user graph table is created if absent, keyed by code, and a two-line CSV of a date and
  // five numbers is written in binary so its "\r\n" endings stay.
  UserRig() {
    apli.ChangeCode(code[0]);
    page = dialog->GetUserGraphPage();
    RunSql(apli.GetUserGraphDbPath(),
           "CREATE TABLE IF NOT EXISTS 'usercsvtb' (code TEXT PRIMARY KEY,path TEXT,sonota1 TEXT,sonota2 TEXT,"
           "sonota3 TEXT,sonota4 TEXT,sonota5 TEXT,sonota6 TEXT,sonota7 TEXT,sonota8 TEXT,sonota9 TEXT,"
           "sonota10 TEXT,sonota11 TEXT,sonota12 TEXT,sonota13 TEXT,sonota14 TEXT,sonota15 TEXT,sonota16 TEXT,"
           "sonota17 TEXT)");
    csv = dir.File("mine.csv");
    std::ofstream out(csv, std::ios::binary);
    out << "2024-01-04,100,110,90,105,1000\r\n2024-01-05,105,120,100,118,2000\r\n";
  }
  void Drop(const std::string& path) {
    // MakeDrop builds the dropped-file list for the one path, sent as WM_DROPFILES to the page's
    // drawing area.
    SendMessageA(page->GetCanpusPanelArea()->GetHWND(), WM_DROPFILES, (WPARAM)MakeDrop({path}), 0);
  }
  // Rows counts every registration in usercsvtb as text.
  std::string Rows() { return Count(apli.GetUserGraphDbPath(), "SELECT count(*) FROM usercsvtb"); }
  UserGraphP* page;
  std::string csv;
};

TEST(UserGraphP, ADroppedFileRegisteredChartsItsBarsAndDeleteGoesBackToTheDatabase) {
  UserRig rig;
  ASSERT_TRUE(rig.Open(chart_cmd::kKabukaData, rig.page));
  rig.Shot("page-usergraph");
  rig.Drop(rig.csv);
  EXPECT_EQ(rig.page->GetPath(), rig.csv);
  // kSetUserCsv registers the dropped file for the current code and closes the page.
  SendMessageA(rig.page->GetHWND(), WM_COMMAND, chart_cmd::kSetUserCsv, 0);
  ASSERT_TRUE(rig.Closed());
  rig.Settle();
  EXPECT_EQ(Count(rig.apli.GetUserGraphDbPath(),
                  "SELECT count(*) FROM usercsvtb WHERE code = '7203' AND path = '" + rig.csv + "'"),
            "1");
  EXPECT_EQ(rig.code[0]->GetUserCsv(), 1);
  // The first bar is the newest, so 2024-01-05, the later of the CSV's two lines.
  KeisenElm* newest = rig.panel->GetHomePanel()->GetChart(0)->GetSettei()->bars->GetFirst();
  ASSERT_NE(newest, nullptr);
  EXPECT_STREQ(newest->GetDate(), "2024-01-05");

  ASSERT_TRUE(rig.Open(chart_cmd::kKabukaData, rig.page));
  EXPECT_EQ(rig.page->GetPath(), rig.csv) << "the page shows the registration";
  // kClearUserCsv removes the current code's registration and closes the page.
  SendMessageA(rig.page->GetHWND(), WM_COMMAND, chart_cmd::kClearUserCsv, 0);
  ASSERT_TRUE(rig.Closed());
  rig.Settle();
  EXPECT_EQ(rig.Rows(), "0");
  EXPECT_EQ(rig.code[0]->GetUserCsv(), 0);
  EXPECT_EQ(rig.panel->GetHomePanel()->GetChart(0)->GetSettei()->bars->GetFirst(), nullptr)
      << "the bars come from the (empty) price database again";
  // 削除 without a registration leaves the table as it was.
  RunSql(rig.apli.GetUserGraphDbPath(), "INSERT INTO usercsvtb (code,path) VALUES ('6758','x.csv');");
  ASSERT_TRUE(rig.Open(chart_cmd::kKabukaData, rig.page));
  SendMessageA(rig.page->GetHWND(), WM_COMMAND, chart_cmd::kClearUserCsv, 0);
  ASSERT_TRUE(rig.Closed());
  EXPECT_EQ(rig.Rows(), "1");
}

// 登録 with nothing to chart is refused; a database that does not take the row leaves the
// code as it was.
TEST(UserGraphP, RegisteringNoFileOrIntoADatabaseThatFailsChangesNothing) {
  UserRig rig;
  ASSERT_TRUE(rig.Open(chart_cmd::kKabukaData, rig.page));
  DialogAnswerer answerer;
  answerer.Answer(IDOK);
  // With no file given, registering shows one box and writes nothing.
  SendMessageA(rig.page->GetHWND(), WM_COMMAND, chart_cmd::kSetUserCsv, 0);
  ASSERT_EQ(answerer.count(), 1);
  // A path to a file that does not exist is refused with a second box, and the page stays open.
  rig.page->GetDropField()->SetCaption(VoTextArg(rig.dir.File("gone.csv").c_str()));
  SendMessageA(rig.page->GetHWND(), WM_COMMAND, chart_cmd::kSetUserCsv, 0);
  ASSERT_EQ(answerer.count(), 2);
  EXPECT_EQ(rig.Rows(), "0");
  EXPECT_EQ(rig.code[0]->GetUserCsv(), 0);
  EXPECT_EQ(rig.dialog->GetWidth(), rig.dialog->GetAccordWidth()) << "the page stays for another file";

  // The trigger aborts every insert, so registering the real file fails with a third box naming
  // usergraph.db, and the code keeps no path.
  RunSql(rig.apli.GetUserGraphDbPath(),
         "CREATE TRIGGER refuse BEFORE INSERT ON usercsvtb BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  rig.Drop(rig.csv);
  SendMessageA(rig.page->GetHWND(), WM_COMMAND, chart_cmd::kSetUserCsv, 0);
  ASSERT_EQ(answerer.count(), 3);
  EXPECT_NE(answerer.last()->text.find("usergraph.db"), std::string::npos);
  EXPECT_EQ(rig.code[0]->GetUserCsv(), 0);
  EXPECT_STREQ(rig.code[0]->GetUserCsvPath(), "");
}

}  // namespace

}  // namespace PropertyPages_test
