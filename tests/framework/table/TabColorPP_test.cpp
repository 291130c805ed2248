// The colour page: a palette swatch's colour goes to the page's swatch, and the run colours
// every selected tab of the strip, no other, in the strip and in the tab database.
#include "base/VoCompat.h"
#include "input/VoColorPanel.h"
#include "sheet/TabColorPP.h"
#include "SheetTabRig.h"
#include <gtest/gtest.h>

namespace TabColorPP_test {

using namespace sheet_tab_rig;

TEST(TabColorPP, ThreeSelectedTabsTakeThePickedColour) {
  PageRig<TabColorPP> rig;
  std::string path = rig.LoadTabs(PlainTabs({1, 2, 3, 4}), {{"movetabid", "1"}, {"selecttabid", "1"}});
  VoTabCPXArea* area = rig.strip->GetTabArea();
  area->SetSelectTab(StripTab(*rig.strip, 1));
  for (int position : {2, 4}) {
    area->GetSelectionTabList()->AddVoPanelControlWrapElement(StripTab(*rig.strip, position));
    StripTab(*rig.strip, position)->isSelection(1);
  }
  VoPanelColorChoseElement* palette = rig.page.GetColorPopup()->GetColorPanel()->GetColorCho(1, 2);
  ASSERT_NE(nullptr, palette);
  COLORREF picked = palette->GetMyCR();
  ASSERT_NE(RGB(238, 238, 238), picked);
  SendMessageA(rig.page.GetHWND(), WM_COMMAND, MAKEWPARAM(VoColorPanel::kSwatchCommand, 455), (LPARAM)palette);
  EXPECT_EQ(picked, rig.page.GetIroCho()->GetMyCR());
  rig.parent.Clear();
  rig.Run(vo_cmd::kSheetTabColourRun);
  char text[16];
  snprintf(text, sizeof text, "%d,%d,%d", GetRValue(picked), GetGValue(picked), GetBValue(picked));
  std::vector<std::string> backs;
  for (const FileTab& t : FileTabs(path)) backs.push_back(t.back);
  EXPECT_EQ(backs, (std::vector<std::string>{text, text, "238,238,238", text}));
  EXPECT_EQ(picked, StripTab(*rig.strip, 2)->GetBackGroundC()->GetDefCr());
  EXPECT_EQ(RGB(238, 238, 238), StripTab(*rig.strip, 3)->GetBackGroundC()->GetDefCr());
  EXPECT_EQ(1, rig.parent.CountCommands(vo_cmd::kSheetTabColourRun));
}

}  // namespace TabColorPP_test
