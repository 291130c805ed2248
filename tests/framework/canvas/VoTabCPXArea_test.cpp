// The sheet-tab area on a shown form: a tab's click or right click selects it before the
// command goes on to the panel, Ctrl adds a tab to the selection, SetSelectTab makes one tab
// the whole selection, tabs are found by id, and InitControl forgets them all.
#include "base/VoCompat.h"
#include "CanvasFormRig.h"
#include <gtest/gtest.h>

#include "HeldKeys.h"
#include "RecordingWindow.h"
#include "canvas/VoPanelTabBElement.h"
#include "canvas/VoTabCPXArea.h"

namespace VoTabCPXArea_test {

namespace {
using Form = canvas_rig::CommandForm<>;

// Builds a form with the tab area and three tabs with ids 11 to 13, placed 60 pixels apart from x
// 10. All three are in the area's tab list, and the form is shown at 300 by 200 inside a recording
// parent.
struct ShownTabs {
  RecordingWindow parent{40, 40, 320, 220};
  Form form;
  VoPanelTabBElement* tabs[3] = {};
  ShownTabs() {
    form.CreateVoTabCPXArea();
    for (int i = 0; i < 3; ++i) {
      tabs[i] = form.CreateVoPanelTabBElement(const_cast<char*>("sheet"), 10 + i * 60, 5, 55, 20);
      tabs[i]->SetId(11 + i);
      area()->GetTabList()->AddVoPanelControlWrapElement(tabs[i]);
    }
    form.Show(parent.hwnd(), 7);
    MoveWindow(form.GetHWND(), 0, 0, 300, 200, TRUE);
    SendMessageA(form.GetHWND(), WM_SIZE, 0, 0);
  }
  ~ShownTabs() { DestroyWindow(form.GetHWND()); }
  VoTabCPXArea* area() { return static_cast<VoTabCPXArea*>(form.GetCanpusPanelArea()); }
  // Sends a command to the area's window; for the tab commands lParam is the tab itself.
  void Command(int id, LPARAM lParam) { SendMessageA(area()->GetHWND(), WM_COMMAND, id, lParam); }
  // The number of tabs in the selection, which can be more than the one selected tab.
  int Selected() { return area()->GetSelectionTabList()->GetCount(); }
};

TEST(VoTabCPXArea, ATabsClickOrRightClickSelectsItAndEveryCommandGoesOn) {
  // Each command gets a fresh form, so the two commands are checked apart.
  for (int command : {kVoSheetTabClicked, kVoSheetTabRightClicked}) {
    ShownTabs t;
    t.Command(command, (LPARAM)t.tabs[1]);
    EXPECT_EQ(t.area()->GetSelectTab(), t.tabs[1]) << command;
    EXPECT_EQ(t.tabs[1]->isSelect(), 1);
    EXPECT_EQ(t.tabs[1]->isSelection(), 1);
    EXPECT_EQ(t.Selected(), 1);
    EXPECT_EQ(t.form.Count(command, t.tabs[1]), 1) << command;
    // 640 is no tab command: the form gets it with its lParam, and the selected tab stays.
    t.Command(640, 5);
    EXPECT_EQ(t.form.Count(640, (void*)5), 1) << "any command goes on unchanged";
    EXPECT_EQ(t.area()->GetSelectTab(), t.tabs[1]);
  }
}

TEST(VoTabCPXArea, CtrlAddsATabToTheSelectionAndAPlainClickStartsAgain) {
  ShownTabs t;
  t.area()->ClickTab(t.tabs[0]);
  {
    CtrlHeld ctrl;
    t.area()->ClickTab(t.tabs[2]);
  }
  EXPECT_EQ(t.Selected(), 2);
  EXPECT_EQ(t.tabs[0]->isSelection(), 1);
  EXPECT_EQ(t.tabs[0]->isSelect(), 0) << "only the last clicked is the selected tab";
  EXPECT_EQ(t.area()->GetSelectTab(), t.tabs[2]);
  // A click on a tab already in the selection keeps the selection.
  t.area()->ClickTab(t.tabs[0]);
  EXPECT_EQ(t.Selected(), 2);
  // A plain click on a tab outside the selection drops the others, leaving that tab alone in the
  // selection.
  t.area()->ClickTab(t.tabs[1]);
  EXPECT_EQ(t.Selected(), 1);
  EXPECT_EQ(t.tabs[0]->isSelection(), 0);
  EXPECT_EQ(t.tabs[2]->isSelection(), 0);
}

TEST(VoTabCPXArea, SetSelectTabMakesOneTabTheWholeSelection) {
  ShownTabs t;
  t.area()->ClickTab(t.tabs[0]);
  {
    CtrlHeld ctrl;
    t.area()->ClickTab(t.tabs[1]);
  }
  t.area()->SetSelectTab(t.tabs[2]);
  EXPECT_EQ(t.Selected(), 1);
  EXPECT_EQ(t.area()->GetSelectTab(), t.tabs[2]);
  EXPECT_EQ(t.tabs[1]->isSelect(), 0);
  EXPECT_EQ(t.tabs[0]->isSelection(), 0);
}

TEST(VoTabCPXArea, TabsAreFoundByIdAndInitControlForgetsThem) {
  ShownTabs t;
  EXPECT_EQ(t.area()->GetTabOfId(12), t.tabs[1]);
  EXPECT_EQ(t.area()->GetTabOfId(99), nullptr);
  t.area()->ClickTab(t.tabs[0]);
  // The move tab and the button list are filled first, so InitControl has state to forget in each
  // list and pointer.
  t.area()->SetMoveTab(t.tabs[1]);
  t.area()->GetBtList()->AddVoPanelControlWrapElement(t.tabs[2]);
  t.area()->InitControl();
  EXPECT_EQ(t.area()->GetTabList()->GetCount(), 0);
  EXPECT_EQ(t.area()->GetBtList()->GetCount(), 0);
  EXPECT_EQ(t.Selected(), 0);
  EXPECT_EQ(t.area()->GetSelectTab(), nullptr);
  EXPECT_EQ(t.area()->GetMoveTab(), nullptr);
}

}  // namespace

}  // namespace VoTabCPXArea_test
