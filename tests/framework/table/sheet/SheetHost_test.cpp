// The sheet host: each forwarded command of the tool bar opens its page in the property dialog,
// bound to the sheet shown; a page's run acts on that sheet as a history step; every tab keeps
// its own document.
#include "base/VoCompat.h"
#include "SheetHost.h"

#include <gtest/gtest.h>

#include "CraftedDocument.h"
#include "DialogAnswerer.h"
#include "MessagePump.h"
#include "ScreenShot.h"

namespace SheetHost_test {

using namespace sheet_rig;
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
      ASSERT_TRUE(crafted_document::ExecIn(document, "CREATE INDEX sent_index ON tabledatatable (caption);"));
    const std::string more = c.more == nullptr ? crafted_document::AttackOn(prices) : c.more;
    ASSERT_TRUE(crafted_document::AppendToStoredDefinition(document, c.object, more));

    SheetHost sent(dir.path(), dir.File("tmp"));
    EXPECT_EQ(before, crafted_document::PriceBaitState(prices));
    EXPECT_EQ("", QueryFile(copy, "SELECT name FROM sqlite_master WHERE name = 'sent';"));
    EXPECT_EQ("user", QueryFile(copy, "SELECT owner FROM usertable;"));
  }
}

}  // namespace SheetHost_test
