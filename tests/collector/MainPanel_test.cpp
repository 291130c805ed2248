// The collector's main panel as the program builds it: its settings window lists the one page
// the collector has, and nothing else.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainPanelRig.h"
#include "calendar_tree/VoTreeControlX.h"
#include "calendar_tree/VoTreeXDataArea.h"
#include "calendar_tree/VoTreeXDataElement.h"
#include "calendar_tree/VoTreeXDataList.h"

namespace MainPanel_test {

// A new tree starts with a row "1" of its own; a settings tree that kept it showed "1" above
// the page's row.
TEST(CollectorMainPanel, TheSettingsTreeListsOnlyTheCodePage) {
  MainPanelRig rig;
  VoTreeXDataList* tree = rig.panel->GetSetteiPanel()->GetTreeControl()->GetDataArea()->GetDataList();
  std::vector<std::string> rows;
  for (VoTreeXDataElement* e = tree->GetFirstElement(); e; e = e->GetNextTree()) rows.push_back(e->GetStr());
  EXPECT_EQ(rows, std::vector<std::string>({"銘柄コード"}));
}

}  // namespace MainPanel_test
