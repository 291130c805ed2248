// The rename page on a strip with its tab database read back: the right-clicked tab takes the
// name, another tab's name is refused with nothing written, the own name is accepted, and a
// name longer than the data model's 260 bytes is cut at a character boundary.
#include "base/VoCompat.h"
#include "sheet/NamePP.h"
#include "DialogAnswerer.h"
#include "SheetTabRig.h"
#include <gtest/gtest.h>

namespace NamePP_test {

using namespace sheet_tab_rig;

namespace {
struct NameRig : PageRig<NamePP> {
  std::string path;
  NameRig() {
    path = LoadTabs(PlainTabs({1, 2, 3}), {{"movetabid", "1"}, {"selecttabid", "1"}});
    page.SetListenerCtrl(strip);
  }
  void Rename(int position, const char* name) {
    RightClicked(StripTab(*strip, position));
    page.GetNameEd()->SetCaption(T(name));
    parent.Clear();
    Run(vo_cmd::kSheetTabRenameRun);
  }
};
}  // namespace

TEST(NamePP, TheRightClickedTabTakesTheNameAndTheFileFollowsInOrder) {
  NameRig rig;
  // The pointer went on over Sheet1 after the right click on Sheet2.
  rig.RightClicked(StripTab(*rig.strip, 2));
  rig.strip->GetCanpusPanelArea()->SetMouseOnElement(StripTab(*rig.strip, 1));
  rig.page.GetNameEd()->SetCaption(T("売上"));
  rig.parent.Clear();
  rig.Run(vo_cmd::kSheetTabRenameRun);
  EXPECT_EQ(StripNames(*rig.strip), (std::vector<std::string>{"Sheet1", "売上", "Sheet3"}));
  EXPECT_EQ(FileNames(rig.path), (std::vector<std::string>{"Sheet1", u8"売上", "Sheet3"}));
  EXPECT_EQ(FileIds(rig.path), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(FileRowIds(rig.path), (std::vector<int>{1, 2, 3})) << "the table was written afresh";
  EXPECT_EQ(1, rig.parent.CountCommands(vo_cmd::kSheetTabRenameRun));
  EXPECT_EQ(7 * 4 + 40, StripTab(*rig.strip, 2)->GetWidth()) << "the tab's width follows its name";
}

TEST(NamePP, AnotherTabsNameIsRefusedAndNothingIsWritten) {
  NameRig rig;
  std::vector<int> rowsBefore = FileRowIds(rig.path);
  DialogAnswerer answers;
  rig.Rename(2, "Sheet3");
  ASSERT_EQ(1, answers.count());
  EXPECT_EQ("同じ名前のシートが既に存在します", answers.last()->text);
  EXPECT_EQ("", answers.last()->caption);
  EXPECT_EQ(StripNames(*rig.strip), (std::vector<std::string>{"Sheet1", "Sheet2", "Sheet3"}));
  EXPECT_EQ(FileRowIds(rig.path), rowsBefore);
  EXPECT_EQ(FileNames(rig.path), (std::vector<std::string>{"Sheet1", "Sheet2", "Sheet3"}));
  EXPECT_EQ(0, rig.parent.CountCommands(vo_cmd::kSheetTabRenameRun));
}

TEST(NamePP, ItsOwnNameIsAccepted) {
  NameRig rig;
  DialogAnswerer answers;
  rig.Rename(2, "Sheet2");
  EXPECT_EQ(0, answers.count());
  EXPECT_EQ(1, rig.parent.CountCommands(vo_cmd::kSheetTabRenameRun));
  EXPECT_EQ(FileRowIds(rig.path), (std::vector<int>{1, 2, 3}));
}

TEST(NamePP, WithoutARightClickedTabNothingHappens) {
  NameRig rig;
  rig.page.GetNameEd()->SetCaption(T("x"));
  rig.Run(vo_cmd::kSheetTabRenameRun);
  EXPECT_EQ(StripNames(*rig.strip), (std::vector<std::string>{"Sheet1", "Sheet2", "Sheet3"}));
  EXPECT_EQ(0, rig.parent.CountCommands(vo_cmd::kSheetTabRenameRun));
}

TEST(NamePP, ALongNameIsCutAtACharacterBoundary) {
  NameRig rig;
  std::string name = "x";
  for (int i = 0; i < 150; ++i) name += "表";
  rig.Rename(1, name.c_str());
  std::string shown = StripNames(*rig.strip)[0];
  EXPECT_EQ(259u, shown.size());
  EXPECT_EQ(name.substr(0, 259), shown);
  std::string stored = FileNames(rig.path)[0];
  EXPECT_EQ(1u + 129 * 3, stored.size()) << "129 characters, three bytes each in UTF-8";
}

}  // namespace NamePP_test
