// The search page: the first tab holding the text becomes the first shown tab, unselected, and
// is written; a text no tab holds goes to the status bar; an empty text is asked for; the
// search text is kept to its 260 bytes.
#include "base/VoCompat.h"
#include "frame/VoStatusBar.h"
#include "sheet/SearchPP.h"
#include "DialogAnswerer.h"
#include "SheetTabRig.h"
#include <gtest/gtest.h>

namespace SearchPP_test {

using namespace sheet_tab_rig;

namespace {
struct SearchRig : PageRig<SearchPP> {
  VoStatusBar bar{T(""), 0, 0, 0, 0};
  std::string path;
  SearchRig() {
    bar.Show(parent.hwnd(), 42);
    bar.Move(10, 455, 500, 22, TRUE);
    apli.SetVoStatusBar(&bar);
    path = LoadTabs(PlainTabs({2, 10, 1}), {{"movetabid", "2"}, {"selecttabid", "2"}});
  }
  ~SearchRig() {
    apli.SetVoStatusBar(nullptr);
    DestroyWindow(bar.GetHWND());
  }
  void Search(const std::string& text) {
    page.GetSearchEd()->SetCaption(T(text.c_str()));
    parent.Clear();
    Run(vo_cmd::kSheetTabSearchRun);
  }
};
}  // namespace

TEST(SearchPP, Sheet1FindsSheet10StandingBeforeIt) {
  SearchRig rig;
  rig.Search("Sheet1");
  ASSERT_NE(nullptr, rig.page.GetFindTabElm());
  EXPECT_STREQ("Sheet10", rig.page.GetFindTabElm()->GetCaption());
  EXPECT_EQ(rig.page.GetFindTabElm(), rig.strip->GetTabArea()->GetMoveTab());
  EXPECT_EQ(2, rig.strip->GetTabArea()->GetSelectTab()->GetId()) << "found, not selected";
  EXPECT_EQ("10", FileItem(rig.path, "movetabid"));
  EXPECT_EQ(1, rig.parent.CountCommands(vo_cmd::kSheetTabSearchRun));
}

TEST(SearchPP, ATextNoTabHoldsIsReportedInTheStatusBar) {
  SearchRig rig;
  rig.Search("xyz");
  EXPECT_EQ(nullptr, rig.page.GetFindTabElm());
  EXPECT_STREQ("「xyz」はみつかりませんでした", rig.bar.GetCaption());
  EXPECT_EQ(2, rig.strip->GetTabArea()->GetMoveTab()->GetId());
  EXPECT_EQ(1, rig.parent.CountCommands(vo_cmd::kSheetTabSearchRun));
}

TEST(SearchPP, AnEmptyTextIsAskedFor) {
  SearchRig rig;
  DialogAnswerer answers;
  rig.Search("");
  ASSERT_EQ(1, answers.count());
  EXPECT_EQ("検索文字を入力してください", answers.last()->text);
  EXPECT_EQ(0, rig.parent.CountCommands(vo_cmd::kSheetTabSearchRun));
}

TEST(SearchPP, ALongSearchTextIsCutAtACharacterBoundary) {
  SearchRig rig;
  std::string text = "a";
  for (int i = 0; i < 200; ++i) text += "表";
  rig.Search(text);
  std::string shown = rig.bar.GetCaption();
  std::string inner = shown.substr(2, shown.size() - 2 - std::string("」はみつかりませんでした").size());
  EXPECT_EQ(text.substr(0, 259), inner);
}

}  // namespace SearchPP_test
