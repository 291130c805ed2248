// The sheet-tab strip on a real window with its tab database, read back through a connection
// of the test's own: the fresh file, loading, the plus button and its id, the delete question
// and who is selected after it, reloading a renamed tab, the arrows' first shown tab, and the
// rewrite that must keep the old tabs when it fails.
#include "base/VoCompat.h"
#include "DialogAnswerer.h"
#include "SheetTabRig.h"
#include <gtest/gtest.h>

namespace VoTabBottomCanpusPanel_test {

using namespace sheet_tab_rig;

TEST(VoTabBottomCanpusPanel, ANewStripShowsSheet1SelectedAndFirstAndResetsItsFile) {
  StripRig rig;
  VoTabCPXArea* area = rig.strip->GetTabArea();
  EXPECT_EQ(StripNames(*rig.strip), (std::vector<std::string>{"Sheet1"}));
  ASSERT_NE(nullptr, area->GetSelectTab());
  EXPECT_EQ(1, area->GetSelectTab()->GetId());
  EXPECT_EQ(area->GetSelectTab(), area->GetMoveTab());
  EXPECT_EQ(FileTabs(rig.Path()), (std::vector<FileTab>{{1, "Sheet1", "0,0,0", "238,238,238"}}));
  EXPECT_EQ("1", FileItem(rig.Path(), "movetabid"));
  EXPECT_EQ("1", FileItem(rig.Path(), "selecttabid"));
  // The strip's buttons lie in a row at the top left, the tab after the separator.
  EXPECT_EQ(rig.strip->GetLeftStopBt()->GetRight(), rig.strip->GetLeftBt()->GetLeft());
  EXPECT_EQ(rig.strip->GetRightStopBt()->GetRight(), rig.strip->GetPlusBt()->GetLeft());
  EXPECT_EQ(rig.strip->GetPlusBt()->GetRight() + 2 + 1 + 2, StripTab(*rig.strip, 1)->GetLeft());
  EXPECT_EQ(23, StripTab(*rig.strip, 1)->GetHeight());
}

TEST(VoTabBottomCanpusPanel, ANewStripResetsAFileAnEarlierRunLeft) {
  ScopedTempDir dir("sheettabs");
  CreateDirectoryA((dir.path() + "\\sheet").c_str(), nullptr);
  std::string path = dir.path() + "\\sheet\\sheetdata.dbsd";
  WriteTabFile(path, PlainTabs({1, 2, 7}), {{"selecttabid", "7"}});
  VoApliElement apli;
  apli.SetTempFolder(T(dir.path().c_str()));
  {
    VoTabBottomCanpusPanel strip(T(""), 0, 0, 400, 30, &apli);
    EXPECT_EQ(FileIds(path), (std::vector<int>{1}));
    EXPECT_EQ("1", FileItem(path, "selecttabid"));
  }
}

TEST(VoTabBottomCanpusPanel, PlusAfterLoadingIds123AddsSheet4UnselectedAndTellsTheParent) {
  StripRig rig;
  ScopedTempDir other("sheettabs");
  std::string path = other.File("tabs.dbsd");
  WriteTabFile(path, PlainTabs({1, 2, 3}), {{"movetabid", "1"}, {"selecttabid", "2"}});
  rig.Load(path);
  EXPECT_EQ(StripNames(*rig.strip), (std::vector<std::string>{"Sheet1", "Sheet2", "Sheet3"}));
  rig.parent.Clear();
  rig.Command(1, (LPARAM)rig.strip->GetPlusBt());
  VoPanelTabBElement* added = StripTab(*rig.strip, 4);
  ASSERT_NE(nullptr, added);
  EXPECT_EQ(4, added->GetId());
  EXPECT_STREQ("Sheet4", added->GetCaption());
  EXPECT_EQ(0, added->isSelect());
  EXPECT_EQ(2, rig.strip->GetTabArea()->GetSelectTab()->GetId());
  const RecordedMessage* told = rig.parent.FindCommand(521);
  ASSERT_NE(nullptr, told) << rig.parent.Dump();
  EXPECT_EQ((LPARAM)added, told->lParam);
  EXPECT_EQ(FileIds(path), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ("Sheet4", FileNames(path)[3]);
  EXPECT_EQ("2", FileItem(path, "selecttabid"));
}

// Loading leaves the counter above the largest id, not at the number of tabs: with ids 1 and 5
// a new tab would otherwise take 3 ... and once the ids meet, deleting one deletes both rows.
TEST(VoTabBottomCanpusPanel, TheCounterStartsAboveTheLargestLoadedId) {
  StripRig rig;
  ScopedTempDir other("sheettabs");
  std::string path = other.File("tabs.dbsd");
  WriteTabFile(path, PlainTabs({1, 5}), {{"movetabid", "1"}, {"selecttabid", "1"}});
  rig.Load(path);
  EXPECT_EQ(5, rig.strip->GetTabCnt());
  rig.Command(1, (LPARAM)rig.strip->GetPlusBt());
  rig.Command(1, (LPARAM)rig.strip->GetPlusBt());
  EXPECT_EQ(StripNames(*rig.strip), (std::vector<std::string>{"Sheet1", "Sheet5", "Sheet6", "Sheet7"}));
  EXPECT_EQ(FileIds(path), (std::vector<int>{1, 5, 6, 7}));
  // Deleting Sheet6 removes its row only.
  DialogAnswerer answers;
  answers.Answer(IDYES);
  rig.RightClicked(StripTab(*rig.strip, 3));
  rig.Command(502);
  EXPECT_EQ(FileIds(path), (std::vector<int>{1, 5, 7}));
}

namespace {
struct DeleteCase {
  const char* id;
  int selected;  // position of the selected tab, from 1
  int deleted;   // position of the tab right-clicked and deleted
  int answer;
  std::vector<std::string> left;
  const char* selectedAfter;
};

class DeleteQuestion : public testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteQuestion, AskedWithTheNameThenTheNeighbourTakesOver) {
  const DeleteCase& c = GetParam();
  StripRig rig;
  ScopedTempDir other("sheettabs");
  std::string path = other.File("tabs.dbsd");
  WriteTabFile(path, PlainTabs({1, 2, 3}), {{"movetabid", "1"}, {"selecttabid", std::to_string(c.selected)}});
  rig.Load(path);
  DialogAnswerer answers;
  answers.Answer(c.answer);
  // The right click selects the tab clicked; the selection the case asks for is made after it.
  rig.RightClicked(StripTab(*rig.strip, c.deleted));
  rig.strip->GetTabArea()->SetSelectTab(StripTab(*rig.strip, c.selected));
  rig.parent.Clear();
  rig.Command(502, 0x1234);
  ASSERT_EQ(1, answers.count());
  const AnsweredDialog* box = answers.last();
  EXPECT_EQ("Sheet" + std::to_string(c.deleted) + "のデータを削除します。よろしいですか？", box->text);
  EXPECT_EQ("", box->caption);
  EXPECT_EQ((std::vector<int>{IDYES, IDNO}), box->buttons);
  EXPECT_EQ(StripNames(*rig.strip), c.left);
  EXPECT_STREQ(c.selectedAfter, rig.strip->GetTabArea()->GetSelectTab()->GetCaption());
  std::vector<std::string> stored = FileNames(path);
  EXPECT_EQ(stored, c.left);
  const RecordedMessage* told = rig.parent.FindCommand(502);
  if (c.answer == IDYES) {
    ASSERT_NE(nullptr, told);
    EXPECT_EQ(0x1234, told->lParam);
    EXPECT_EQ(std::to_string(rig.strip->GetTabArea()->GetSelectTab()->GetId()), FileItem(path, "selecttabid"));
  } else {
    EXPECT_EQ(nullptr, told);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteQuestion,
    testing::Values(DeleteCase{"no_keeps_all", 2, 2, IDNO, {"Sheet1", "Sheet2", "Sheet3"}, "Sheet2"},
                    DeleteCase{"selected_first_selects_the_second", 1, 1, IDYES, {"Sheet2", "Sheet3"}, "Sheet2"},
                    DeleteCase{"selected_middle_selects_its_left", 2, 2, IDYES, {"Sheet1", "Sheet3"}, "Sheet1"},
                    DeleteCase{"selected_last_selects_its_left", 3, 3, IDYES, {"Sheet1", "Sheet2"}, "Sheet2"},
                    DeleteCase{"another_tab_keeps_the_selection", 3, 1, IDYES, {"Sheet2", "Sheet3"}, "Sheet3"}),
    [](const testing::TestParamInfo<DeleteCase>& info) { return std::string(info.param.id); });
}  // namespace

TEST(VoTabBottomCanpusPanel, TheLastTabIsNeverDeletedAndNoQuestionIsAsked) {
  StripRig rig;
  DialogAnswerer answers;
  rig.RightClicked(StripTab(*rig.strip, 1));
  rig.Command(502);
  EXPECT_EQ(0, answers.count());
  EXPECT_EQ(FileIds(rig.Path()), (std::vector<int>{1}));
}

// The delete acts on the tab whose menu was opened, not on whatever the area last saw under
// the pointer: the pointer may cross other tabs on its way to the menu item.
TEST(VoTabBottomCanpusPanel, DeleteActsOnTheRightClickedTabNotTheOneUnderThePointer) {
  StripRig rig;
  rig.Command(1, (LPARAM)rig.strip->GetPlusBt());
  rig.Command(1, (LPARAM)rig.strip->GetPlusBt());
  rig.RightClicked(StripTab(*rig.strip, 3));
  rig.strip->GetCanpusPanelArea()->SetMouseOnElement(StripTab(*rig.strip, 1));
  DialogAnswerer answers;
  answers.Answer(IDYES);
  rig.Command(502);
  EXPECT_EQ(StripNames(*rig.strip), (std::vector<std::string>{"Sheet1", "Sheet2"}));
  EXPECT_EQ(FileIds(rig.Path()), (std::vector<int>{1, 2}));
}

TEST(VoTabBottomCanpusPanel, ARenamedTabSurvivesAReloadInItsPlaceStoredAsUtf8) {
  ScopedTempDir other("sheettabs");
  std::string path = other.File("tabs.dbsd");
  WriteTabFile(path, PlainTabs({1, 2, 3}), {{"movetabid", "1"}, {"selecttabid", "1"}});
  {
    StripRig rig;
    rig.Load(path);
    StripTab(*rig.strip, 2)->SetCaption(T("売上"));
    StripTab(*rig.strip, 2)->GetBackGroundC()->SetDefCr(RGB(255, 200, 0));
    EXPECT_EQ(1, RewriteTabSheetDataDb(rig.strip));
  }
  EXPECT_EQ(FileNames(path), (std::vector<std::string>{"Sheet1", u8"売上", "Sheet3"}));
  EXPECT_EQ("255,200,0", FileTabs(path)[1].back);
  StripRig again;
  again.Load(path);
  EXPECT_EQ(StripNames(*again.strip), (std::vector<std::string>{"Sheet1", "売上", "Sheet3"}));
  EXPECT_EQ(2, StripTab(*again.strip, 2)->GetId());
  EXPECT_EQ(RGB(255, 200, 0), StripTab(*again.strip, 2)->GetBackGroundC()->GetDefCr());
}

TEST(VoTabBottomCanpusPanel, ASelectedIdOfNoTabLoadsWithNoneSelected) {
  StripRig rig;
  ScopedTempDir other("sheettabs");
  std::string path = other.File("tabs.dbsd");
  WriteTabFile(path, PlainTabs({1, 2}), {{"movetabid", "2"}, {"selecttabid", "9"}});
  rig.Load(path);
  EXPECT_EQ(nullptr, rig.strip->GetTabArea()->GetSelectTab());
  EXPECT_EQ(2, rig.strip->GetTabArea()->GetMoveTab()->GetId());
  // Without a selected tab the items are not written.
  rig.Command(0, (LPARAM)rig.strip->GetLeftStopBt());
  EXPECT_EQ("9", FileItem(path, "selecttabid"));
  EXPECT_EQ("2", FileItem(path, "movetabid"));
}

// A long name from the file is kept to the data model's 260 bytes, never splitting a character.
TEST(VoTabBottomCanpusPanel, ALongNameIsCutAtACharacterBoundary) {
  StripRig rig;
  ScopedTempDir other("sheettabs");
  std::string path = other.File("tabs.dbsd");
  std::string longName = "a";
  for (int i = 0; i < 200; ++i) longName += u8"表";
  WriteTabFile(path, {{1, longName, "0,0,0", "238,238,238"}}, {});
  rig.Load(path);
  std::string shown = StripNames(*rig.strip)[0];
  EXPECT_EQ(259u, shown.size());  // "a" and 129 characters of two bytes
  EXPECT_EQ(std::string("表"), shown.substr(shown.size() - 2));
}

TEST(VoTabBottomCanpusPanel, TheArrowsMoveTheFirstShownTabAndWriteIt) {
  StripRig rig(300);
  for (int i = 0; i < 7; ++i) rig.Command(1, (LPARAM)rig.strip->GetPlusBt());
  VoTabCPXArea* area = rig.strip->GetTabArea();
  // Adding tabs past the right edge scrolled the last one into view.
  VoPanelTabBElement* last = StripTab(*rig.strip, 8);
  RECT client;
  GetClientRect(rig.strip->GetHWND(), &client);
  EXPECT_LE(last->GetRight() - 1, client.right);
  EXPECT_GT(area->GetMoveTab()->GetId(), 1);
  EXPECT_EQ(std::to_string(area->GetMoveTab()->GetId()), FileItem(rig.Path(), "movetabid"));

  rig.Command(0, (LPARAM)rig.strip->GetLeftStopBt());
  EXPECT_EQ(1, area->GetMoveTab()->GetId());
  EXPECT_EQ("1", FileItem(rig.Path(), "movetabid"));
  rig.Command(1, (LPARAM)rig.strip->GetLeftBt());
  EXPECT_EQ(1, area->GetMoveTab()->GetId()) << "no tab before the first";
  rig.Command(2, (LPARAM)rig.strip->GetRightBt());
  EXPECT_EQ(2, area->GetMoveTab()->GetId());
  EXPECT_EQ(0, StripTab(*rig.strip, 1)->GetHeight()) << "a tab before the first shown is hidden";
  EXPECT_EQ("2", FileItem(rig.Path(), "movetabid"));
  rig.Command(1, (LPARAM)rig.strip->GetLeftBt());
  EXPECT_EQ(1, area->GetMoveTab()->GetId());
  rig.Command(3, (LPARAM)rig.strip->GetRightStopBt());
  int shownFrom = area->GetMoveTab()->GetId();
  EXPECT_GT(shownFrom, 1);
  EXPECT_LE(last->GetRight() - 1, client.right);
  // One tab further left would not have let the last one fit.
  VoPanelTabBElement* before = StripTab(*rig.strip, shownFrom - 1);
  EXPECT_GT(last->GetRight() - StripTab(*rig.strip, shownFrom)->GetLeft() + before->GetWidth() +
                StripTab(*rig.strip, shownFrom)->GetLeft() - 1,
            client.right);
  EXPECT_EQ(std::to_string(shownFrom), FileItem(rig.Path(), "movetabid"));
}

// The pages' rewrite drops and refills the table: when a row cannot be written the file must
// keep the tabs it had, not be left empty.
TEST(VoTabBottomCanpusPanel, AFailedRewriteKeepsEveryTabOfTheFile) {
  StripRig rig;
  rig.Command(1, (LPARAM)rig.strip->GetPlusBt());
  rig.Command(1, (LPARAM)rig.strip->GetPlusBt());
  StripTab(*rig.strip, 2)->SetCaption(T("renamed"));
  sqlite3* db = *rig.strip->GetSqlElm()->GetDb();
  // The connection may not insert into sheetdata: the rows of the rewrite fail.
  sqlite3_set_authorizer(
      db,
      [](void*, int action, const char* table, const char*, const char*, const char*) {
        return action == SQLITE_INSERT && table && std::string(table) == "sheetdata" ? SQLITE_DENY : SQLITE_OK;
      },
      nullptr);
  DialogAnswerer answers;
  EXPECT_EQ(0, RewriteTabSheetDataDb(rig.strip));
  sqlite3_set_authorizer(db, nullptr, nullptr);
  EXPECT_EQ(FileNames(rig.Path()), (std::vector<std::string>{"Sheet1", "Sheet2", "Sheet3"}));
  EXPECT_EQ(1, RewriteTabSheetDataDb(rig.strip));
  EXPECT_EQ(FileNames(rig.Path()), (std::vector<std::string>{"Sheet1", "renamed", "Sheet3"}));
}

// A tab database that cannot be opened writes nothing; the strip still works.
TEST(VoTabBottomCanpusPanel, AFileThatCannotBeOpenedLeavesTheStripWorking) {
  StripRig rig;
  rig.strip->InitControl();
  rig.strip->SetSheetDataDbPath(T((rig.dir.path() + "\\missing\\folder\\tabs.dbsd").c_str()));
  EXPECT_NE(0, rig.strip->GetSqlElm()->GetSqlRet());
  rig.strip->RecyncSheetFileSheet();
  EXPECT_EQ(0, rig.strip->GetTabArea()->GetTabList()->GetCount());
  rig.Command(1, (LPARAM)rig.strip->GetPlusBt());
  EXPECT_EQ(StripNames(*rig.strip), (std::vector<std::string>{"Sheet1"}));
  EXPECT_EQ(1, rig.CommandsOf(521));
  EXPECT_EQ(0, RewriteTabSheetDataDb(rig.strip));
}

}  // namespace VoTabBottomCanpusPanel_test
