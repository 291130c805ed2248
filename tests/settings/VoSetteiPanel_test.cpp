// The settings window on real windows: a chosen row shows its page (and only it), initialises
// it and writes its explanation; leaving a page with unsaved edits asks first and answering No
// keeps the page and moves the tree's selection back; the save button runs the page's Update
// and then tells its listener (203), a page without a listener tells no one.
#include "base/VoCompat.h"
#include "VoSetteiPanel.h"
#include "DialogAnswerer.h"
#include "SetteiPanelRig.h"
#include "base/VoTextArg.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace VoSetteiPanel_test {

using settings_rig::SetteiPanelRig;

namespace {

enum Answer { kNoQuestion, kYes, kNo };

struct ChangeCase {
  const char* id;
  int first;       // row chosen first
  bool edit;       // the first page gets an unsaved edit
  int second;      // row chosen next
  Answer answer;   // the question expected, and its answer
  int shownAfter;  // the page shown at the end
};
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.id; }

class SetteiPanelChange : public testing::TestWithParam<ChangeCase> {};

TEST_P(SetteiPanelChange, ThePageShownFollowsTheTreeAndTheQuestion) {
  const ChangeCase& c = GetParam();
  SetteiPanelRig rig;
  rig.Choose(c.first);
  ASSERT_EQ(rig.shown(), &rig.page(c.first));
  if (c.edit) rig.page(c.first).Edit("未保存");
  int initialisedBefore = rig.page(c.second).initialised;

  DialogAnswerer answerer;
  if (c.answer != kNoQuestion) answerer.Answer(c.answer == kYes ? IDYES : IDNO);
  rig.Choose(c.second);

  if (c.answer == kNoQuestion) {
    EXPECT_EQ(answerer.count(), 0);
  } else {
    ASSERT_EQ(answerer.count(), 1);
    EXPECT_TRUE(answerer.last()->expected);
    EXPECT_EQ(answerer.last()->caption, std::string("設定 ") + SetteiPanelRig::kCaptions[c.first]);
    EXPECT_NE(answerer.last()->text.find("未保存のままでよろしいですか？"), std::string::npos) << answerer.last()->text;
  }
  EXPECT_EQ(rig.shown(), &rig.page(c.shownAfter));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(IsWindowVisible(rig.page(i).GetHWND()) != 0, i == c.shownAfter) << "page " << i;
  }
  // The tree's selection is the shown page's row.
  VoTreeXDataArea* area = rig.panel().GetTreeControl()->GetDataArea();
  EXPECT_EQ(area->GetSelectElement(), rig.Row(c.shownAfter));
  EXPECT_EQ(rig.Row(c.shownAfter)->isSelect(), 1);
  if (c.second != c.shownAfter) {
    EXPECT_EQ(rig.Row(c.second)->isSelect(), 0);
  }
  // Only a page that became shown is initialised again.
  bool changed = c.shownAfter != c.first;
  EXPECT_EQ(rig.page(c.second).initialised - initialisedBefore, changed ? 1 : 0);
  EXPECT_STREQ(rig.panel().GetSetteiRightPanel()->GetSetsumeiLb()->GetCaption(),
               rig.page(c.shownAfter).explanation.c_str());
}

const ChangeCase kChanges[] = {
    {"UneditedPageGoesWithoutAQuestion", 0, false, 2, kNoQuestion, 2},
    {"EditedPageAndNoKeepsThePage", 0, true, 2, kNo, 0},
    {"EditedPageAndYesShowsTheChosenOne", 0, true, 2, kYes, 2},
    {"ThePageAlreadyShownAsksNothing", 0, true, 0, kNoQuestion, 0},
    {"APageWithoutSaveButtonIsShownToo", 2, false, 1, kNoQuestion, 1},
};
INSTANTIATE_TEST_SUITE_P(Changes, SetteiPanelChange, testing::ValuesIn(kChanges),
                         [](const testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.id); });

TEST(SetteiPanel, ChoosingAPageInitialisesItAndTellsItsListener) {
  SetteiPanelRig rig;
  rig.Choose(0);
  EXPECT_EQ(rig.page(0).initialised, 1);
  EXPECT_EQ(rig.page(0).explained, 1);
  EXPECT_EQ(rig.CountToOwner(204, &rig.page(0)), 1);
  // The panel passes every command on to its parent, the tree's too.
  EXPECT_EQ(rig.owner().CountCommands(vo_cmd::kTreeRowClicked), 1);
}

TEST(SetteiPanel, SaveRunsUpdateThenTellsTheListener) {
  SetteiPanelRig rig;
  rig.Choose(0);
  rig.page(0).Edit("値");
  rig.owner().SetHandler([&](HWND, UINT msg, WPARAM wParam, LPARAM, LRESULT*) {
    // Update has run by the time the listener hears of the save.
    if (msg == WM_COMMAND && wParam == 203) {
      EXPECT_EQ(rig.page(0).updates, 1);
    }
    return false;
  });
  rig.PressSave();
  rig.owner().SetHandler(nullptr);
  EXPECT_EQ(rig.page(0).updates, 1);
  EXPECT_EQ(rig.CountToOwner(203, &rig.page(0)), 1);
  EXPECT_EQ(rig.page(0).IsUpdate(), 0);
}

TEST(SetteiPanel, APageWithoutAListenerIsSavedAndNothingIsSent) {
  SetteiPanelRig rig;
  rig.Choose(2);
  EXPECT_EQ(rig.page(2).initialised, 1);
  EXPECT_EQ(rig.owner().CountCommands(204), 0) << "initialised without telling anyone";
  rig.owner().Clear();
  rig.PressSave();
  EXPECT_EQ(rig.page(2).updates, 1);
  EXPECT_EQ(rig.owner().CountCommands(203), 0) << rig.owner().Dump();
}

TEST(SetteiPanel, SaveWithNoPageShownDoesNothing) {
  SetteiPanelRig rig;
  rig.PressSave();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(rig.page(i).updates, 0);
  EXPECT_EQ(rig.owner().CountCommands(203), 0);
}

TEST(SetteiPanel, APageWithoutSaveFlagIsFortyPixelsTallerAndHasNoButton) {
  SetteiPanelRig rig;
  rig.Choose(0);
  RECT withButton;
  GetClientRect(rig.page(0).GetHWND(), &withButton);
  rig.Choose(1);
  RECT without;
  GetClientRect(rig.page(1).GetHWND(), &without);
  EXPECT_EQ(without.bottom - withButton.bottom, 40);
  EXPECT_EQ(rig.panel().GetSetteiRightPanel()->GetJikkouBt()->GetWidth(), 0);
}

TEST(SetteiPanel, ARowWithoutPageHidesEveryPage) {
  SetteiPanelRig rig;
  rig.Choose(0);
  rig.panel().GetTreeControl()->GetDataArea()->GetDataList()->CreateRootTree(VoTextArg("なし"));
  VoTreeXDataArea* area = rig.panel().GetTreeControl()->GetDataArea();
  VoTreeXDataElement* row = area->GetDataList()->SearchElementStr(VoTextArg("なし"));
  area->SetSelectElement(row);
  SendMessageA(GetParent(area->GetHWND()), WM_COMMAND, vo_cmd::kTreeRowClicked, (LPARAM)area->GetHWND());
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(IsWindowVisible(rig.page(i).GetHWND())) << i;
  EXPECT_STREQ(rig.panel().GetSetteiRightPanel()->GetSetsumeiLb()->GetCaption(), "");
}

TEST(SetteiPanel, TheLayoutLeavesTenPixelsAndTheBarStartsAt270) {
  SetteiPanelRig rig;
  RECT r;
  HWND divider = rig.panel().GetVertDivider()->GetHWND();
  GetWindowRect(divider, &r);
  MapWindowPoints(nullptr, rig.panel().GetHWND(), (POINT*)&r, 2);
  EXPECT_EQ(r.left, 10);
  EXPECT_EQ(r.top, 10);
  EXPECT_EQ(r.right, 790);
  EXPECT_EQ(r.bottom, 490);
  GetWindowRect(rig.panel().GetTreeControl()->GetHWND(), &r);
  EXPECT_EQ(r.right - r.left, 270);
}

}  // namespace

}  // namespace VoSetteiPanel_test
