// The tab menu's pages on the sheet host, used as a person would with the real pointer and
// keyboard: a tab is right-clicked, the menu's item chosen with the keys while the pointer
// rests on another tab, the page opens in the host's property dialog filled from the
// right-clicked tab, the person types and presses "実行", and the tab database is read back.
// A copied tab shows its original's cells; a deleted tab's document goes with it.
// VO_SHOT_DIR asks for the screenshots of the pages.
#include "base/VoCompat.h"
#include "FormulaBarInput.h"
#include "SheetHost.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <atomic>
#include <memory>
#include <thread>

#include "DialogAnswerer.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "ScreenShot.h"
#include "input/VoColorPanel.h"

namespace SheetHostTabsInput_test {

using namespace sheet_rig;
using sheet_host::SheetHost;

namespace {
using formula_bar_input::AreaOf;
using formula_bar_input::Middle;
using formula_bar_input::TypeIntoPageEdit;

// The tab menu's items from the top.
enum MenuItem { kDelete, kRename, kMoveCopy, kColour, kSearch };

// A real click at a place on the screen.
void ClickOnScreen(int x, int y) {
  INPUT in[3] = {};
  for (INPUT& i : in) {
    i.type = INPUT_MOUSE;
    i.mi.dx = x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
    i.mi.dy = y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
    i.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
  }
  in[1].mi.dwFlags |= MOUSEEVENTF_LEFTDOWN;
  in[2].mi.dwFlags |= MOUSEEVENTF_LEFTUP;
  for (INPUT& i : in) {
    SendInput(1, &i, sizeof(INPUT));
    Sleep(80);
  }
}

// Right-clicks the tab, rests the pointer on another while the menu is open, and clicks the
// item. The menu runs its own loop inside the driver's pump, so the item is clicked from a
// thread of its own once the menu shows; what the item opens may keep the host busy a while,
// which a click (unlike a key waiting to be taken) does not mind.
void ChooseFromTabMenu(SheetHost& h, int tabId, int restOnId, MenuItem item) {
  VoTabCPXArea* tabs = h.strip()->GetTabArea();
  POINT at = Middle(tabs->GetTabOfId(tabId)), rest = Middle(tabs->GetTabOfId(restOnId));
  std::atomic<bool> clicked{false};
  std::thread chooser([&] {
    HWND menu = nullptr;
    for (int i = 0; i < 600 && !(menu && IsWindowVisible(menu)); ++i) {
      Sleep(50);
      menu = FindWindowA("#32768", nullptr);
    }
    if (!menu) return;
    Sleep(400);  // after the rest
    HMENU items = (HMENU)SendMessageA(menu, MN_GETHMENU, 0, 0);
    RECT r;
    if (!items || !GetMenuItemRect(nullptr, items, item, &r)) return;
    ClickOnScreen((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    clicked = true;
  });
  {
    // The right click shows the tab's sheet before the menu opens: a sheet opened for the
    // first time takes a while.
    InputDriver use(AreaOf(h.strip()));
    use.StepGap(60)
        .MoveTo(at.x, at.y)
        .Pause(60)
        .RightDown()
        .RightUp()
        .WaitUntil([] { return FindWindowA("#32768", nullptr) != nullptr; }, 30000);
    use.MoveTo(rest.x, rest.y);
    use.Start();
    EXPECT_TRUE(use.Finish(60000)) << use.error();
  }
  bool chosen = PumpUntil([&] { return clicked.load(); }, 30000);
  chooser.join();
  ASSERT_TRUE(chosen) << "the menu's item clicked";
  PumpMessages(300);
}

void ClickTab(SheetHost& h, int id) {
  POINT t = Middle(h.strip()->GetTabArea()->GetTabOfId(id));
  InputDriver use(AreaOf(h.strip()));
  use.StepGap(60).MoveTo(t.x, t.y).LeftDown().LeftUp().Pause(600);
  ASSERT_TRUE(use.Run()) << use.error();
  ASSERT_TRUE(PumpUntil([&] { return h.CurrentTab() == id; }, 30000));
}

void Click(VoCanpusPanelX* form, VoPanelControlElement* e) {
  POINT p = Middle(e);
  InputDriver use(AreaOf(form));
  use.StepGap(60).MoveTo(p.x - 2, p.y).Pause(100).MoveTo(p.x, p.y).Pause(100).LeftDown().LeftUp().Pause(200);
  ASSERT_TRUE(use.Run()) << use.error();
  PumpMessages(100);
}

std::string Tabs(const std::string& file) {
  return QueryFile(file, "SELECT sheet_id, sheet_name FROM sheetdata ORDER BY id;");
}

std::string Bytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Clicks + once per tab, each click after the last tab came.
void AddTabs(SheetHost& h, int n) {
  POINT plus = Middle(h.strip()->GetPlusBt());
  for (int i = 0; i < n; ++i) {
    int want = h.strip()->GetTabCnt() + 1;
    // A first click on a host just raised may only wake it: clicked again as a person would.
    for (int tries = 0; tries < 3 && h.strip()->GetTabCnt() < want; ++tries) {
      InputDriver use(AreaOf(h.strip()));
      use.StepGap(60).MoveTo(plus.x - 2, plus.y).MoveTo(plus.x, plus.y).Pause(100).LeftDown().LeftUp().Pause(100);
      ASSERT_TRUE(use.Run()) << use.error();
      PumpUntil([&] { return h.strip()->GetTabCnt() == want; }, 3000);
    }
    ASSERT_EQ(want, h.strip()->GetTabCnt()) << i;
    PumpMessages(600);  // apart by more than the double-click time
  }
}
}  // namespace

TEST(SheetHostTabsInput, RenameActsOnTheRightClickedTabAndAnotherTabsNameIsRefused) {
  ScopedTempDir dir("sheethosttabs");
  DialogAnswerer answers;
  SheetHost h(dir.path(), dir.File("tmp"));
  const std::string file = dir.File("sheetdata.dbsd");
  AddTabs(h, 2);
  ASSERT_EQ("1|Sheet1;2|Sheet2;3|Sheet3", Tabs(file));

  // Sheet2's menu, the pointer on Sheet3 when the item is chosen: the page holds "Sheet2".
  ChooseFromTabMenu(h, 2, 3, kRename);
  ASSERT_EQ(h.name(), h.Opened());
  EXPECT_TRUE(IsWindowVisible(h.name()->GetHWND()));
  EXPECT_STREQ("Sheet2", h.name()->GetNameEd()->GetCaption());
  SaveScreenShotIfAsked("sheethost-page-name");
  TypeIntoPageEdit(h.name(), h.name()->GetNameEd(), "Uriage");
  SaveScreenShotIfAsked("sheethost-page-name-typed");
  // The edit hands its text over when the run button takes the focus.
  Click(h.name(), h.name()->GetRunBt());
  EXPECT_STREQ("Uriage", h.name()->GetNameEd()->GetCaption());
  EXPECT_EQ("1|Sheet1;2|Uriage;3|Sheet3", Tabs(file));
  EXPECT_STREQ("Uriage", h.strip()->GetTabArea()->GetTabOfId(2)->GetCaption());
  EXPECT_EQ(0, answers.count());

  // Sheet3 may not take Sheet1's name: the box says so and the file stays as the right click
  // left it, byte for byte.
  ChooseFromTabMenu(h, 3, 1, kRename);
  const std::string before = Bytes(file);
  EXPECT_STREQ("Sheet3", h.name()->GetNameEd()->GetCaption());
  answers.Answer(IDOK);
  TypeIntoPageEdit(h.name(), h.name()->GetNameEd(), "Sheet1");
  Click(h.name(), h.name()->GetRunBt());
  ASSERT_EQ(1, answers.count());
  EXPECT_NE(std::string::npos, answers.last()->text.find("同じ名前のシートが既に存在します")) << answers.last()->text;
  EXPECT_STREQ("Sheet3", h.strip()->GetTabArea()->GetTabOfId(3)->GetCaption());
  EXPECT_TRUE(before == Bytes(file)) << Tabs(file);
  SetCursorPos(0, 0);
}

TEST(SheetHostTabsInput, ACopiedTabShowsItsOriginalsCellsAndADeletedTabsDocumentGoes) {
  ScopedTempDir dir("sheethosttabs");
  DialogAnswerer answers;
  SheetHost h(dir.path(), dir.File("tmp"));
  const std::string file = dir.File("sheetdata.dbsd");
  AddTabs(h, 1);
  // Sheet1 holds 10 and 20 and was saved.
  h.Cell("A", 1)->SetCaption(C(std::string("10")));
  SendMessageA(h.Sheet()->GetHWND(), WM_COMMAND, vo_cmd::kSheetRecordCell, (LPARAM)h.Cell("A", 1));
  h.Cell("B", 2)->SetCaption(C(std::string("20")));
  SendMessageA(h.Sheet()->GetHWND(), WM_COMMAND, vo_cmd::kSheetRecordCell, (LPARAM)h.Cell("B", 2));
  Click(h.bar(), h.bar()->GetToolButton(vo_cmd::kToolSave));
  ASSERT_EQ(0, h.Sheet()->GetUpdCnt());

  // Sheet1's menu, "移動またはコピー": the page names Sheet1 and offers the tabs and "最後尾".
  ChooseFromTabMenu(h, 1, 2, kMoveCopy);
  MoveCopyTabPP* page = h.moveCopy();
  ASSERT_EQ(page, h.Opened());
  EXPECT_STREQ("Sheet1", page->GetNameEd()->GetCaption());
  EXPECT_STREQ("最後尾", page->GetSounyuCm()->GetCaption());
  std::vector<std::string> offered;
  VoStringList* list = page->GetSounyuCm()->GetStringList();
  for (int i = 1; i <= list->GetElmCount(); ++i) offered.push_back(list->GetIndexStringElm(i)->GetStr());
  EXPECT_EQ(offered, (std::vector<std::string>{"Sheet1", "Sheet2", "最後尾"}));
  Click(page, page->GetCopyRb());
  ASSERT_EQ(1, page->GetCopyRb()->isSelect());
  SaveScreenShotIfAsked("sheethost-page-movecopy");
  Click(page, page->GetRunBt());
  EXPECT_EQ("1|Sheet1;2|Sheet2;3|Sheet3(Sheet1Copy)", Tabs(file));
  ASSERT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(h.Document(3).c_str()));

  // The copy, clicked, shows the original's cells; typing there leaves the original alone.
  ClickTab(h, 3);
  ASSERT_EQ(3, h.CurrentTab());
  EXPECT_STREQ("10", h.Cell("A", 1)->GetCaption());
  EXPECT_STREQ("20", h.Cell("B", 2)->GetCaption());
  h.Cell("A", 1)->SetCaption(C(std::string("30")));
  SendMessageA(h.Sheet()->GetHWND(), WM_COMMAND, vo_cmd::kSheetRecordCell, (LPARAM)h.Cell("A", 1));
  Click(h.bar(), h.bar()->GetToolButton(vo_cmd::kToolSave));
  EXPECT_EQ("30", QueryFile(h.Document(3), "SELECT caption FROM tabledatatable WHERE rowcolumn='1-1';"));
  EXPECT_EQ("10", QueryFile(h.Document(1), "SELECT caption FROM tabledatatable WHERE rowcolumn='1-1';"));
  SaveScreenShotIfAsked("sheethost-copied-tab");

  // The copy deleted from its menu, the pointer on Sheet1: its document goes, Sheet2 is shown.
  answers.Answer(IDYES);
  ChooseFromTabMenu(h, 3, 1, kDelete);
  ASSERT_EQ(1, answers.count());
  EXPECT_NE(std::string::npos, answers.last()->text.find("Sheet3(Sheet1Copy)のデータを削除します"))
      << answers.last()->text;
  EXPECT_EQ("1|Sheet1;2|Sheet2", Tabs(file));
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(h.Document(3).c_str()));
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(dir.File("~sheet3.votsd").c_str()));
  EXPECT_EQ(nullptr, h.SheetOf(3));
  EXPECT_EQ(2, h.CurrentTab());
  EXPECT_TRUE(IsWindowVisible(h.Sheet()->GetHWND()));
  SetCursorPos(0, 0);
}

// The Ctrl clicks also show that opening a tab's sheet leaves the host in the foreground: when
// it did not, the next click brought the host back, and Wine then set its Ctrl up from X's own
// keyboard state, which never saw the injected Ctrl.
TEST(SheetHostTabsInput, ThreeSelectedTabsTakeTheColourAndTheSearchScrollsTheStrip) {
  ScopedTempDir dir("sheethosttabs");
  DialogAnswerer answers;
  SheetHost h(dir.path(), dir.File("tmp"));
  const std::string file = dir.File("sheetdata.dbsd");
  AddTabs(h, 3);
  // Sheet1, then Sheet2 and Sheet4 with Ctrl; the pointer placed before Ctrl goes down.
  {
    VoTabCPXArea* tabs = h.strip()->GetTabArea();
    POINT t1 = Middle(tabs->GetTabOfId(1)), t2 = Middle(tabs->GetTabOfId(2)), t4 = Middle(tabs->GetTabOfId(4));
    InputDriver use(AreaOf(h.strip()));
    use.StepGap(60).MoveTo(t1.x, t1.y).LeftDown().LeftUp().Pause(600);
    // Ctrl is let go once the clicked tab's sheet shows: opening it keeps the host busy.
    for (int id : {2, 4}) {
      POINT p = id == 2 ? t2 : t4;
      use.MoveTo(p.x, p.y).KeyDown(VK_CONTROL).LeftDown().LeftUp();
      use.WaitUntil([&h, id] { return h.CurrentTab() == id; }, 30000).Pause(100).KeyUp(VK_CONTROL).Pause(600);
    }
    ASSERT_TRUE(use.Run(90000)) << use.error();
  }
  EXPECT_EQ(GetAncestor(h.strip()->GetHWND(), GA_ROOT), GetForegroundWindow()) << "the opened sheets took the keys";
  ASSERT_EQ(3, h.strip()->GetTabArea()->GetSelectionTabList()->GetCount());

  // Sheet4's menu, "シートの色": the swatch starts at Sheet4's colour; the arrow opens the palette.
  ChooseFromTabMenu(h, 4, 3, kColour);
  TabColorPP* page = h.colour();
  ASSERT_EQ(page, h.Opened());
  EXPECT_EQ(RGB(238, 238, 238), page->GetIroCho()->GetMyCR());
  ASSERT_EQ(3, h.strip()->GetTabArea()->GetSelectionTabList()->GetCount()) << "the right click kept the choice";
  Click(page, page->GetIroArrow());
  VoColorPanel* palette = page->GetColorPopup()->GetColorPanel();
  ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(page->GetColorPopup()->GetHWND()) != 0; }, 2000));
  SaveScreenShotIfAsked("sheethost-page-colour-palette");
  VoPanelColorChoseElement* swatch = palette->GetColorCho(1, 2);
  COLORREF picked = swatch->GetMyCR();
  // The swatch's click as the palette reports it (the palette's own pointer handling has its
  // own test).
  SendMessageA(page->GetHWND(), WM_COMMAND, MAKEWPARAM(VoColorPanel::kSwatchCommand, 455), (LPARAM)swatch);
  ShowWindow(page->GetColorPopup()->GetHWND(), SW_HIDE);
  EXPECT_EQ(picked, page->GetIroCho()->GetMyCR());
  Click(page, page->GetRunBt());
  char text[16];
  snprintf(text, sizeof text, "%d,%d,%d", GetRValue(picked), GetGValue(picked), GetBValue(picked));
  const std::string c = text;
  EXPECT_EQ("1|" + c + ";2|" + c + ";3|238,238,238;4|" + c,
            QueryFile(file, "SELECT sheet_id, sheet_color FROM sheetdata ORDER BY id;"));
  SaveScreenShotIfAsked("sheethost-page-colour");

  // "検索" with "Sheet3": the strip starts at Sheet3, the selection stays on Sheet4.
  ChooseFromTabMenu(h, 1, 2, kSearch);
  ASSERT_EQ(h.search(), h.Opened());
  TypeIntoPageEdit(h.search(), h.search()->GetSearchEd(), "Sheet3");
  Click(h.search(), h.search()->GetRunBt());
  ASSERT_NE(nullptr, h.search()->GetFindTabElm());
  EXPECT_EQ(3, h.search()->GetFindTabElm()->GetId());
  EXPECT_EQ(3, h.strip()->GetTabArea()->GetMoveTab()->GetId());
  EXPECT_EQ("3", QueryFile(file, "SELECT value FROM koumokutable WHERE koumoku='movetabid';"));
  EXPECT_EQ(1, h.strip()->GetTabArea()->GetSelectTab()->GetId()) << "the menu's right click selected Sheet1";
  SaveScreenShotIfAsked("sheethost-page-search");
  for (const AnsweredDialog& d : answers.dialogs()) ADD_FAILURE() << "unexpected box: " << d.text;
  SetCursorPos(0, 0);
}

}  // namespace SheetHostTabsInput_test
