// The file explorer under the real pointer and keyboard: clicks on the headers sort both ways, a
// double click on the folder row enters it, and a click, a Ctrl+click and a right click with
// "削除" send two files to the recycle bin after the question (none when it is answered No).
#include "base/VoCompat.h"
#include "ExplorerTestSupport.h"
#include "DialogAnswerer.h"
#include "InputDriver.h"
#include "MenuProbe.h"
#include <gtest/gtest.h>

namespace VoFileExprolerInput_test {

using explorer_test::ExplorerRig;
using filelist_test::Exists;

namespace {
const int kDeleteItem = 4;  // コピー, 貼り付け, フォルダ作成, 削除

void Drive(ExplorerRig& rig, const std::function<void(InputDriver&)>& steps) {
  InputDriver input(rig.area());
  input.StepGap(40);
  steps(input);
  input.MoveTo(-30, 200).Pause(100);
  ASSERT_TRUE(input.Run()) << input.error();
  PumpMessages(30);
}

// Clicks the name header until the rows stand in ascending order.
void SortByNameAscending(ExplorerRig& rig) {
  for (int i = 0; i < 2 && rig.Names()[0] != "a_株価.csv"; ++i) {
    Drive(rig, [](InputDriver& in) { in.MoveTo(150, 12).Pause(60).LeftClick(150, 12); });
  }
  ASSERT_EQ("a_株価.csv", rig.Names()[0]);
}
}  // namespace

TEST(VoFileExprolerInput, ClicksOnAHeaderSortItsColumnOneWayThenTheOther) {
  SetCursorPos(0, 0);
  ExplorerRig rig;
  const std::vector<std::string> bySize = {"d_月次", "b_売買.csv", "c_銘柄.txt", "a_株価.csv"};
  const std::vector<std::string> bySizeDown(bySize.rbegin(), bySize.rend());
  // The size header lies at 432..502.
  Drive(rig, [](InputDriver& in) { in.MoveTo(460, 12).Pause(60).LeftClick(460, 12); });
  std::vector<std::string> first = rig.Names();
  Drive(rig, [](InputDriver& in) { in.MoveTo(462, 14).Pause(60).LeftClick(462, 14); });
  std::vector<std::string> second = rig.Names();
  EXPECT_TRUE((first == bySize && second == bySizeDown) || (first == bySizeDown && second == bySize))
      << testing::PrintToString(first) << " then " << testing::PrintToString(second);
}

TEST(VoFileExprolerInput, ADoubleClickOnTheFolderRowEntersIt) {
  SetCursorPos(0, 0);
  ExplorerRig rig;
  SortByNameAscending(rig);
  int y = ExplorerRig::RowY(3);  // d_月次
  Drive(rig, [y](InputDriver& in) { in.MoveTo(100, y).Pause(80).LeftClick(100, y).LeftClick(100, y); });
  EXPECT_EQ(rig.dir.File("d_月次"), rig.list()->GetCurrent());
  EXPECT_EQ(std::vector<std::string>{"e_月足.csv"}, rig.Names());
}

TEST(VoFileExprolerInput, CtrlChosenFilesGoToTheRecycleBinOnlyAfterYes) {
  SetCursorPos(0, 0);
  ExplorerRig rig;
  SortByNameAscending(rig);
  int y0 = ExplorerRig::RowY(0), y2 = ExplorerRig::RowY(2);
  // A click on a_株価.csv, Ctrl+click on c_銘柄.txt.
  Drive(rig, [&](InputDriver& in) {
    in.MoveTo(100, y0).Pause(80).LeftClick(100, y0).MoveTo(100, y2).Pause(80);
    in.KeyDown(VK_CONTROL).LeftDown().LeftUp().KeyUp(VK_CONTROL);
  });
  ASSERT_EQ((std::vector<std::string>{"a_株価.csv", "c_銘柄.txt"}), rig.Chosen());
  EXPECT_EQ(1, rig.Row(0)->isSelection());
  EXPECT_EQ(0, rig.Row(1)->isSelection());
  EXPECT_EQ(1, rig.Row(2)->isSelection());

  struct Answer {
    int button;
    bool gone;
  } answers[] = {{IDNO, false}, {IDYES, true}};
  for (const Answer& a : answers) {
    SCOPED_TRACE(a.button == IDYES ? "yes" : "no");
    DialogAnswerer answerer;
    answerer.Answer(a.button);
    MenuSeen seen = ReadMenuWhile(
        [&] { Drive(rig, [&](InputDriver& in) { in.MoveTo(120, y2).Pause(80).RightClick(120, y2).Pause(300); }); },
        kDeleteItem);
    ASSERT_TRUE(seen.opened);
    ASSERT_EQ(4u, seen.items.size());
    EXPECT_EQ(280u, seen.items[3].id);
    PumpMessages(100);
    ASSERT_EQ(1, answerer.count());
    EXPECT_EQ("確認", answerer.last()->caption);
    EXPECT_EQ(!a.gone, Exists(rig.dir.File("a_株価.csv")));
    EXPECT_EQ(!a.gone, Exists(rig.dir.File("c_銘柄.txt")));
    EXPECT_TRUE(Exists(rig.dir.File("b_売買.csv")));
  }
  EXPECT_EQ(2u, rig.Names().size());
}

}  // namespace VoFileExprolerInput_test
