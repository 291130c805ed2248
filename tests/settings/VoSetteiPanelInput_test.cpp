// The settings window under the real mouse: clicks on the tree's rows change the page, a click
// away from a page with unsaved edits asks first (answered No: the page stays and the tree's
// selection goes back to its row), a click on the row of the page shown asks nothing.
#include "base/VoCompat.h"
#include "VoSetteiPanel.h"
#include "DialogAnswerer.h"
#include "InputDriver.h"
#include "SetteiPanelRig.h"
#include <gtest/gtest.h>

namespace VoSetteiPanelInput_test {

using settings_rig::SetteiPanelRig;

namespace {

// Rows are 25 pixels high from the top of the tree's drawing area.
POINT RowPoint(int row) { return POINT{60, row * 25 + 12}; }

void Click(HWND area, int row) {
  InputDriver driver(area);
  POINT p = RowPoint(row);
  // The pointer leaves the tree at the end: the tree follows it in a loop of its own until
  // it leaves or a button is pressed.
  driver.MoveTo(p.x, p.y).Pause(60).LeftClick(p.x, p.y).Pause(60).MoveTo(p.x, -40).Pause(60);
  ASSERT_TRUE(driver.Run()) << driver.error();
}

TEST(SetteiPanelInput, ClicksOnRowsChangePagesAndAskBeforeLeavingUnsavedEdits) {
  SetteiPanelRig rig;
  HWND area = rig.panel().GetTreeControl()->GetDataArea()->GetHWND();
  ASSERT_TRUE(area);
  DialogAnswerer answerer;

  Click(area, 0);
  ASSERT_EQ(rig.shown(), &rig.page(0));
  EXPECT_EQ(answerer.count(), 0);

  rig.page(0).Edit("未保存");
  answerer.Answer(IDNO);
  Click(area, 2);
  ASSERT_EQ(answerer.count(), 1);
  EXPECT_TRUE(answerer.last()->expected);
  EXPECT_EQ(rig.shown(), &rig.page(0));
  EXPECT_TRUE(IsWindowVisible(rig.page(0).GetHWND()));
  EXPECT_FALSE(IsWindowVisible(rig.page(2).GetHWND()));
  VoTreeXDataArea* tree = rig.panel().GetTreeControl()->GetDataArea();
  EXPECT_EQ(tree->GetSelectElement(), rig.Row(0));
  EXPECT_EQ(rig.Row(0)->isSelect(), 1);
  EXPECT_EQ(rig.Row(2)->isSelect(), 0);

  // The row of the page shown: nothing is asked, the page stays with its edit.
  Click(area, 0);
  EXPECT_EQ(answerer.count(), 1);
  EXPECT_EQ(rig.shown(), &rig.page(0));
  EXPECT_EQ(rig.page(0).IsUpdate(), 1);

  answerer.Answer(IDYES);
  Click(area, 1);
  EXPECT_EQ(answerer.count(), 2);
  EXPECT_EQ(rig.shown(), &rig.page(1));
  EXPECT_TRUE(IsWindowVisible(rig.page(1).GetHWND()));
}

}  // namespace

}  // namespace VoSetteiPanelInput_test
