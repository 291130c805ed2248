// The sheet-tab pages used as a person would, with the real pointer and keyboard: the tab
// menu's "名前の変更" opens the rename page on the host, the name is typed and run, and the
// tab database holds it; tabs chosen with Ctrl and clicks take the colour page's colour. Each
// page is captured when VO_SHOT_DIR asks for it.
#include "base/VoCompat.h"
#include "frame/VoStatusBar.h"
#include "input/VoColorPanel.h"
#include "sheet/MoveCopyTabPP.h"
#include "sheet/NamePP.h"
#include "sheet/SearchPP.h"
#include "sheet/TabColorPP.h"
#include "DialogAnswerer.h"
#include "InputDriver.h"
#include "ScreenShot.h"
#include "SheetTabRig.h"
#include <gtest/gtest.h>
#include <memory>

namespace SheetTabPagesInput_test {

using namespace sheet_tab_rig;

namespace {
POINT Middle(VoPanelControlElement* e) {
  return POINT{e->GetLeft() - e->GetDrawLeft() + e->GetWidth() / 2, e->GetTop() - e->GetDrawTop() + e->GetHeight() / 2};
}

// Types the keys of the letters (capitals: the keys; they arrive as small letters) and digits.
void TypeKeys(InputDriver& use, const char* text) {
  for (const char* p = text; *p; ++p) use.Key((WORD)*p);
}
}  // namespace

TEST(SheetTabPagesInput, TheMenusRenameOpensThePageAndTheTypedNameIsStored) {
  StripRig rig(520, 30, 40, 40, 420);
  rig.Command(1, (LPARAM)rig.strip->GetPlusBt());
  rig.Command(1, (LPARAM)rig.strip->GetPlusBt());
  // The host opens the rename page when the strip reports the menu's 503.
  std::unique_ptr<NamePP> page;
  rig.parent.SetHandler([&](HWND hwnd, UINT msg, WPARAM wParam, LPARAM, LRESULT* result) {
    if (msg != WM_COMMAND || LOWORD(wParam) != vo_cmd::kSheetTabRename || page) return false;
    page.reset(new NamePP(T(""), 0, 0, 0, 0, &rig.apli));
    page->SetListenerCtrl(rig.strip);
    page->Show(hwnd, 41);
    page->Move(10, 50, 500, 400, TRUE);
    *result = 0;
    return true;
  });
  POINT sheet2 = Middle(StripTab(*rig.strip, 2));
  POINT sheet3 = Middle(StripTab(*rig.strip, 3));
  {
    InputDriver use(rig.Area());
    use.StepGap(60)
        .MoveTo(sheet2.x, sheet2.y)
        .RightDown()
        .RightUp()
        .WaitUntil([] { return FindWindowA("#32768", nullptr) != nullptr; })
        .MoveTo(sheet3.x, sheet3.y)
        .Key(VK_DOWN)
        .Key(VK_DOWN)
        .Key(VK_RETURN);
    use.Start();
    ASSERT_TRUE(use.Finish()) << use.error();
  }
  ASSERT_TRUE(PumpUntil([&] { return page != nullptr; }, 3000)) << rig.parent.Dump();
  PumpMessages(50);
  HWND pageArea = page->GetCanpusPanelArea()->GetHWND();
  POINT edit = Middle(page->GetNameEd());
  POINT run = Middle(page->GetRunBt());
  {
    InputDriver use(pageArea);
    use.StepGap(60).MoveTo(edit.x, edit.y).LeftDown().LeftUp().Pause(200);
    TypeKeys(use, "URIAGE2");
    use.Key(VK_TAB).Pause(100).MoveTo(run.x, run.y).LeftDown().LeftUp().Pause(100);
    ASSERT_TRUE(use.Run()) << use.error();
  }
  ASSERT_TRUE(PumpUntil([&] { return rig.CommandsOf(vo_cmd::kSheetTabRenameRun) == 1; }, 3000)) << rig.parent.Dump();
  EXPECT_STREQ("uriage2", page->GetNameEd()->GetCaption());
  EXPECT_EQ(StripNames(*rig.strip), (std::vector<std::string>{"Sheet1", "uriage2", "Sheet3"}));
  EXPECT_EQ(FileNames(rig.Path()), (std::vector<std::string>{"Sheet1", "uriage2", "Sheet3"}));
  SaveScreenShotIfAsked("page_name");
  InputDriver away(pageArea);
  away.MoveTo(480, 380);
  ASSERT_TRUE(away.Run());
  DestroyWindow(page->GetHWND());
}

// The palette itself is the colour pop-up's (its swatch's report is taken as it comes); what
// the page adds is driven here: three tabs chosen with Ctrl and clicks, then "実行".
TEST(SheetTabPagesInput, ThreeTabsChosenWithCtrlAndClicksTakeThePickedColour) {
  PageRig<TabColorPP> rig;
  for (int i = 0; i < 3; ++i) rig.Command(1, (LPARAM)rig.strip->GetPlusBt());
  HWND stripArea = rig.Area();
  POINT tabs[3] = {Middle(StripTab(*rig.strip, 1)), Middle(StripTab(*rig.strip, 2)), Middle(StripTab(*rig.strip, 4))};
  {
    InputDriver use(stripArea);
    // Apart by more than the double-click time; the pointer placed before Ctrl goes down.
    use.StepGap(60).MoveTo(tabs[0].x, tabs[0].y).LeftDown().LeftUp().Pause(600);
    for (int i = 1; i < 3; ++i) {
      use.MoveTo(tabs[i].x, tabs[i].y).KeyDown(VK_CONTROL).LeftDown().LeftUp().KeyUp(VK_CONTROL).Pause(600);
    }
    ASSERT_TRUE(use.Run()) << use.error();
  }
  ASSERT_EQ(3, rig.strip->GetTabArea()->GetSelectionTabList()->GetCount());
  VoColorPanel* palette = rig.page.GetColorPopup()->GetColorPanel();
  VoPanelColorChoseElement* swatch = palette->GetColorCho(1, 2);
  COLORREF picked = swatch->GetMyCR();
  SendMessageA(rig.page.GetHWND(), WM_COMMAND, MAKEWPARAM(VoColorPanel::kSwatchCommand, 455), (LPARAM)swatch);
  HWND pageArea = rig.page.GetCanpusPanelArea()->GetHWND();
  POINT run = Middle(rig.page.GetRunBt());
  {
    InputDriver use(pageArea);
    use.StepGap(60).MoveTo(run.x, run.y).LeftDown().LeftUp().Pause(100);
    ASSERT_TRUE(use.Run()) << use.error();
  }
  ASSERT_TRUE(PumpUntil([&] { return rig.CommandsOf(vo_cmd::kSheetTabColourRun) == 1; }, 3000)) << rig.parent.Dump();
  char text[16];
  snprintf(text, sizeof text, "%d,%d,%d", GetRValue(picked), GetGValue(picked), GetBValue(picked));
  std::vector<std::string> backs;
  for (const FileTab& t : FileTabs(rig.Path())) backs.push_back(t.back);
  EXPECT_EQ(backs, (std::vector<std::string>{text, text, "238,238,238", text}));
  SaveScreenShotIfAsked("page_colour_run");
  InputDriver away(pageArea);
  away.MoveTo(480, 380);
  ASSERT_TRUE(away.Run());
}

// Not a check of behaviour: the two other pages as a person sees them, filled as a host would.
TEST(SheetTabPagesInput, TheMoveCopyAndSearchPagesAsShown) {
  {
    PageRig<MoveCopyTabPP> rig;
    rig.Command(1, (LPARAM)rig.strip->GetPlusBt());
    rig.page.GetNameEd()->SetCaption(T("Sheet2"));
    VoStringList* list = rig.page.GetSounyuCm()->GetStringList();
    for (const char* name : {"Sheet1", "Sheet2", "最後尾"}) list->CreateStringElm(T(name));
    rig.page.GetCanpusPanelArea()->Draw();
    InvalidateRect(rig.page.GetCanpusPanelArea()->GetHWND(), nullptr, FALSE);
    PumpMessages(200);
    SaveScreenShotIfAsked("page_movecopy");
    EXPECT_EQ(1, rig.page.GetMoveRb()->isSelect());
  }
  {
    PageRig<SearchPP> rig;
    VoStatusBar bar(T(""), 0, 0, 0, 0);
    bar.Show(rig.parent.hwnd(), 42);
    bar.Move(10, 455, 500, 22, TRUE);
    rig.apli.SetVoStatusBar(&bar);
    rig.page.GetSearchEd()->SetCaption(T("xyz"));
    rig.Run(vo_cmd::kSheetTabSearchRun);
    PumpMessages(200);
    SaveScreenShotIfAsked("page_search");
    EXPECT_STREQ("「xyz」はみつかりませんでした", bar.GetCaption());
    rig.apli.SetVoStatusBar(nullptr);
    DestroyWindow(bar.GetHWND());
  }
}

}  // namespace SheetTabPagesInput_test
