// The sheet host: each forwarded command of the tool bar opens its page in the property dialog,
// bound to the sheet shown; a page's run acts on that sheet as a history step; every tab keeps
// its own document; formulas that lean on the rows above show exact values and paint quickly.
#include "base/VoCompat.h"
#include "SheetHost.h"

#include <gtest/gtest.h>
#include <stdio.h>

#include <algorithm>

#include "CraftedDocument.h"
#include "DialogAnswerer.h"
#include "HangGuard.h"
#include "MessagePump.h"
#include "ScreenShot.h"
#include "text/VoCellFormula.h"

namespace SheetHost_test {

using namespace sheet_rig;
using sheet_host::SeedFirstDocument;
using sheet_host::SheetHost;

namespace {
void Press(SheetHost& h, int id) {
  SendMessageA(h.bar()->GetHWND(), WM_COMMAND, id, (LPARAM)h.bar()->GetToolButton(id));
}

// A cell's value as the person types it and leaves the cell.
void Type(SheetHost& h, const char* at, int row, const char* text) {
  VoPanelTableEditElement* cell = h.Cell(at, row);
  ASSERT_NE(nullptr, cell);
  cell->SetCaption(C(std::string(text)));
  SendMessageA(h.Sheet()->GetHWND(), WM_COMMAND, vo_cmd::kSheetRecordCell, (LPARAM)cell);
}
}  // namespace

TEST(SheetHost, EachForwardedCommandOpensItsPageOnTheSheetShown) {
  ScopedTempDir dir("sheethost");
  SheetHost h(dir.path(), dir.File("tmp"));
  struct Case {
    int id;
    VoPanelX* page;
  };
  const Case cases[] = {{vo_cmd::kToolBorders, h.keisen()},
                        {vo_cmd::kToolDropDown, h.combo()},
                        {vo_cmd::kToolPageSetup, h.page()},
                        {vo_cmd::kToolImport, h.import()},
                        {vo_cmd::kToolExport, h.exporter()}};
  for (const Case& c : cases) {
    Press(h, c.id);
    EXPECT_EQ(c.page, h.Opened()) << c.id;
    EXPECT_EQ(c.page, h.dialog()->GetPropertyPanel()) << c.id;
    EXPECT_TRUE(IsWindowVisible(c.page->GetHWND())) << c.id;
    PumpMessages(150);
    SaveScreenShotIfAsked(("sheethost-page-" + std::to_string(c.id)).c_str());
  }
  EXPECT_EQ(h.Sheet(), h.page()->GetListenerCtrl());

  // The page setup page's run changes the shown sheet's page as one step.
  h.page()->GetMukiCb()->SetCaption(C(std::string("縦")));
  h.page()->GetSizeYousiCb()->SetCaption(C(std::string("B5")));
  SendMessageA(h.page()->GetHWND(), WM_COMMAND, vo_cmd::kSheetPageRun, (LPARAM)h.page()->GetRunBt());
  EXPECT_STREQ("B5", h.Sheet()->GetPaperSize());
  EXPECT_STREQ("縦", h.Sheet()->GetPaperMuki());
  EXPECT_EQ(1, h.Sheet()->GetUpdCnt());
}

TEST(SheetHost, EveryTabKeepsItsOwnDocument) {
  ScopedTempDir dir("sheethost");
  {
    SheetHost h(dir.path(), dir.File("tmp"));
    Type(h, "A", 1, "one");
    h.ShowTab(2);
    EXPECT_EQ(nullptr, h.Cell("A", 1)->GetCaption()[0] ? h.Cell("A", 1) : nullptr);
    Type(h, "A", 1, "two");
    // The page opened now serves the second sheet.
    Press(h, vo_cmd::kToolPageSetup);
    EXPECT_EQ(h.SheetOf(2), h.page()->GetListenerCtrl());
    Press(h, vo_cmd::kToolSave);
    h.ShowTab(1);
    EXPECT_STREQ("one", h.Cell("A", 1)->GetCaption());
    Press(h, vo_cmd::kToolSave);
  }
  EXPECT_EQ("one", QueryFile(dir.File("sheet1.votsd"), "SELECT caption FROM tabledatatable;"));
  EXPECT_EQ("two", QueryFile(dir.File("sheet2.votsd"), "SELECT caption FROM tabledatatable;"));
  SheetHost again(dir.path(), dir.File("tmp"));
  EXPECT_STREQ("one", again.Cell("A", 1)->GetCaption());
}

// A sheet document someone sent, one stored definition going on with statements of the
// sender's: the host opens it (or refuses it) without running them. The price database that a
// table's definition attaches stays as it was; an index's definition, which the working copy
// takes over from the document, leaves the copy without the sender's table and with its lock.
TEST(SheetHost, OpeningASentDocumentRunsNoStatementItCarries) {
  struct Case {
    const char* id;
    const char* object;  // whose stored definition is extended
    bool makeIndex;      // an index sent_index is made first
    const char* more;    // null: the attack on the price database
  };
  const Case cases[] = {
      {"table", "tabledatatable", false, nullptr},
      {"index", "sent_index", true, "; CREATE TABLE sent (x); DELETE FROM usertable"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ScopedTempDir dir("sheetsent");
    const std::string prices = dir.File("kabuka.db");
    ASSERT_TRUE(crafted_document::MakePriceBait(prices));
    const std::string before = crafted_document::PriceBaitState(prices);
    {
      SheetHost h(dir.path(), dir.File("tmp"));
      Type(h, "A", 1, "one");
      Press(h, vo_cmd::kToolSave);
    }
    const std::string document = dir.File("sheet1.votsd");
    const std::string copy = dir.File("~sheet1.votsd");
    // Opened afresh: the working copy is made again from the sent document.
    DeleteFileA(copy.c_str());
    if (c.makeIndex)
      ASSERT_TRUE(SqlExecFile(document, "CREATE INDEX sent_index ON tabledatatable (caption);"));
    const std::string more = c.more == nullptr ? crafted_document::AttackOn(prices) : c.more;
    ASSERT_TRUE(crafted_document::AppendToStoredDefinition(document, c.object, more));

    SheetHost sent(dir.path(), dir.File("tmp"));
    EXPECT_EQ(before, crafted_document::PriceBaitState(prices));
    EXPECT_EQ("", QueryFile(copy, "SELECT name FROM sqlite_master WHERE name = 'sent';"));
    EXPECT_EQ("user", QueryFile(copy, "SELECT owner FROM usertable;"));
  }
}

namespace {
// A paint of the sheet measured here takes some milliseconds; a sheet whose formulas are worked
// out again for every use takes minutes, or never ends.
const DWORD kPaintBoundMs = 3000;

std::string CellStatement(int row, int column, const std::string& caption) {
  return "INSERT INTO tabledatatable (rowcolumn,row,column,caption,suusikibl) VALUES ('" + std::to_string(row) + "-" +
         std::to_string(column) + "'," + std::to_string(row) + "," + std::to_string(column) + ",'" + caption +
         "','" + (caption[0] == '=' ? "1" : "0") + "');";
}

// The value a cell the window shows draws.
std::string ValueAt(SheetHost& h, const char* letters, int row) {
  VoPanelTableEditElement* cell = h.Cell(letters, row);
  if (!cell) return "<none>";
  std::string caption = cell->GetCaption();
  if (!VoIsFormulaText(caption.c_str())) return caption;
  return GetSikiValue(&caption[0], cell);
}

std::string Eight(double value) {
  char text[64];
  snprintf(text, sizeof(text), "%.8f", value);
  return text;
}
}  // namespace

// A column where each row uses the row above twice (compound interest at 100%, filled down 40
// rows), a Fibonacci column, and a running balance of 1,000 rows: every row the window shows
// has its exact value, and the sheet paints within the bound.
TEST(SheetHost, FormulasThatLeanOnTheRowsAboveShowExactValuesAndPaintQuickly) {
  ScopedTempDir dir("sheetformulas");
  std::string sql = "BEGIN;" + CellStatement(1, 5, "1");
  for (int r = 1; r <= 40; ++r) {
    std::string above = std::to_string(r - 1), twoAbove = std::to_string(r - 2);
    sql += CellStatement(r, 1, r == 1 ? "1" : "=A" + above + "+A" + above + "*$E$1");
    sql += CellStatement(r, 3, r <= 2 ? "1" : "=C" + above + "+C" + twoAbove);
  }
  for (int r = 1; r <= 1000; ++r) {
    sql += CellStatement(r, 4, std::to_string(r));
    sql += CellStatement(r, 2, r == 1 ? "=D1" : "=B" + std::to_string(r - 1) + "+D" + std::to_string(r));
  }
  ASSERT_NO_FATAL_FAILURE(SeedFirstDocument(dir, sql + "COMMIT;"));

  // Opening the host lays the sheet out and paints it the first time.
  HangGuard guard("the sheet host with formulas", 60000);
  DWORD start = GetTickCount();
  SheetHost h(dir.path(), dir.File("tmp"));
  DWORD opened = GetTickCount() - start;
  VoCanpusPanelXArea* area = h.Sheet()->GetCanpusPanelArea();
  DWORD slowest = 0;
  for (int i = 0; i < 3; ++i) {
    start = GetTickCount();
    area->Draw();
    RedrawWindow(area->GetHWND(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    slowest = std::max(slowest, (DWORD)(GetTickCount() - start));
  }
  guard.Disarm();
  printf("opened in %lu ms, slowest paint %lu ms\n", (unsigned long)opened, (unsigned long)slowest);
  EXPECT_LT(slowest, kPaintBoundMs);
  SaveScreenShotIfAsked("sheethost-formulas");

  // The sheet reads the rows its window shows, and a formula sees the cells the window holds.
  double doubled = 1, fibonacci = 1, previous = 0;
  int rows = 0;
  for (int r = 1; r <= 40 && h.Cell("A", r); ++r) {
    rows = r;
    EXPECT_EQ(r == 1 ? "1" : Eight(doubled), ValueAt(h, "A", r)) << "A" << r;
    EXPECT_EQ(r <= 2 ? "1" : Eight(fibonacci), ValueAt(h, "C", r)) << "C" << r;
    EXPECT_EQ(r == 1 ? "1" : Eight(r * (r + 1) / 2.0), ValueAt(h, "B", r)) << "B" << r;
    doubled *= 2;
    double next = fibonacci + previous;
    previous = fibonacci;
    fibonacci = next;
  }
  EXPECT_GE(rows, 25) << "rows shown";
  printf("rows shown: %d\n", rows);
}

}  // namespace SheetHost_test
