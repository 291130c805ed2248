// The move-or-copy page on four tabs: where a moved tab lands, which tab then starts the strip,
// the copy's id and name, and the tab database rewritten in the new order.
#include "base/VoCompat.h"
#include "sheet/MoveCopyTabPP.h"
#include "SheetTabRig.h"
#include "lists/VoStringList.h"
#include <gtest/gtest.h>

namespace MoveCopyTabPP_test {

using namespace sheet_tab_rig;

namespace {
// Describes one run. target "最後尾" means the end of the strip; order is the expected name order in
// both the strip and the file.
struct MoveCase {
  const char* id;
  bool copy;
  const char* source;
  const char* target;
  // This id is written as movetabid, so it names the tab that starts the strip before the run.
  int firstShownBefore;  // id
  std::vector<std::string> order;
  const char* firstShownAfter;
};

class MoveOrCopy : public testing::TestWithParam<MoveCase> {};

TEST_P(MoveOrCopy, TheStripAndTheFileTakeTheNewOrder) {
  const MoveCase& c = GetParam();
  PageRig<MoveCopyTabPP> rig;
  std::string path =
      rig.LoadTabs(PlainTabs({1, 2, 3}), {{"movetabid", std::to_string(c.firstShownBefore)}, {"selecttabid", "1"}});
  ASSERT_EQ(3, rig.strip->GetTabCnt());
  // Copying needs the copy radio on and the move radio off.
  if (c.copy) {
    rig.page.GetCopyRb()->isSelect(1);
    rig.page.GetMoveRb()->isSelect(0);
  }
  rig.page.GetNameEd()->SetCaption(T(c.source));
  rig.page.GetSounyuCm()->SetCaption(T(c.target));
  // Clearing first makes CountCommands see only the run's command.
  rig.parent.Clear();
  rig.Run(vo_cmd::kSheetTabMoveCopyRun);
  EXPECT_EQ(StripNames(*rig.strip), c.order);
  EXPECT_EQ(FileNames(path), c.order);
  std::vector<int> renumbered;
  // The expected row ids are 1 to n, e.g. 1 to 4 after a copy.
  for (size_t i = 1; i <= c.order.size(); ++i) renumbered.push_back((int)i);
  EXPECT_EQ(FileRowIds(path), renumbered) << "the table was written afresh";
  EXPECT_STREQ(c.firstShownAfter, rig.strip->GetTabArea()->GetMoveTab()->GetCaption());
  EXPECT_EQ(std::to_string(rig.strip->GetTabArea()->GetMoveTab()->GetId()), FileItem(path, "movetabid"));
  EXPECT_EQ(1, rig.parent.CountCommands(vo_cmd::kSheetTabMoveCopyRun));
}

// The moved tab lands before its target, so moving Sheet1 before Sheet3 gives Sheet2, Sheet1,
// Sheet3 and leaves Sheet2 first. When the first shown Sheet2 goes to the end, Sheet3 takes its
// place. An unknown target changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, MoveOrCopy,
    testing::Values(
        MoveCase{"move_later_before_earlier", false, "Sheet3", "Sheet1", 1, {"Sheet3", "Sheet1", "Sheet2"}, "Sheet3"},
        MoveCase{"move_earlier_before_later", false, "Sheet1", "Sheet3", 1, {"Sheet2", "Sheet1", "Sheet3"}, "Sheet2"},
        MoveCase{"move_first_shown_to_the_end", false, "Sheet2", "最後尾", 2, {"Sheet1", "Sheet3", "Sheet2"}, "Sheet3"},
        MoveCase{
            "last_to_the_end_rewrites_only", false, "Sheet3", "最後尾", 1, {"Sheet1", "Sheet2", "Sheet3"}, "Sheet1"},
        MoveCase{
            "unknown_target_moves_nothing", false, "Sheet1", "Sheet9", 1, {"Sheet1", "Sheet2", "Sheet3"}, "Sheet1"},
        MoveCase{"copy_id_2_before_sheet1",
                 true,
                 "Sheet2",
                 "Sheet1",
                 1,
                 {"Sheet4(Sheet2Copy)", "Sheet1", "Sheet2", "Sheet3"},
                 "Sheet4(Sheet2Copy)"},
        MoveCase{"copy_to_the_end",
                 true,
                 "Sheet2",
                 "最後尾",
                 1,
                 {"Sheet1", "Sheet2", "Sheet3", "Sheet4(Sheet2Copy)"},
                 "Sheet1"}),
    [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.id); });
}  // namespace

// The copy sits third but takes id 4, one past the highest existing id, so the file ids read 1, 2,
// 4, 3.
TEST(MoveCopyTabPP, TheCopyTakesTheNextIdOfTheCounter) {
  PageRig<MoveCopyTabPP> rig;
  std::string path = rig.LoadTabs(PlainTabs({1, 2, 3}), {{"movetabid", "1"}, {"selecttabid", "1"}});
  rig.page.GetCopyRb()->isSelect(1);
  rig.page.GetMoveRb()->isSelect(0);
  rig.page.GetNameEd()->SetCaption(T("Sheet2"));
  rig.page.GetSounyuCm()->SetCaption(T("Sheet3"));
  rig.Run(vo_cmd::kSheetTabMoveCopyRun);
  EXPECT_EQ(FileIds(path), (std::vector<int>{1, 2, 4, 3}));
  EXPECT_EQ(4, rig.strip->GetTabCnt());
}

// The 挿入先 list offers the places its owner fills in when the page opens; a new page has none.
TEST(MoveCopyTabPP, TheTargetListStartsEmpty) {
  PageRig<MoveCopyTabPP> rig;
  VoStringList* places = rig.page.GetSounyuCm()->GetStringList();
  std::vector<std::string> items;
  // The list is walked through its elements' next links until the end.
  for (VoStringElement* e = places->GetFirstStringElm(); e; e = e->GetNextStringElm()) items.push_back(e->GetStr());
  EXPECT_EQ(items, std::vector<std::string>{});
}

}  // namespace MoveCopyTabPP_test
