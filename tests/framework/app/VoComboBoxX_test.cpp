// Drop-down boxes with the application's shared list: the slide-open sizes and scroll bar, a
// chosen row, two boxes sharing the list, the arrow keys, the right-click "削除", the folder
// list, and the quit request the balloon box's hover loop hands back.
#include "base/VoCompat.h"
#include "app/VoApliElement.h"
#include "app/VoComboBoxX.h"
#include "app/VoControlStyling.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "TestPaths.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {
// Writable array, because the box constructors take a non-const char*.
char kEmpty[] = "";

// Empties the list with Release and initialize before adding, so it holds exactly n rows named
// from 0; for n = 3 the rows are "row0", "row1", "row2".
void FillRows(VoStringList* list, int n) {
  list->Release();
  list->initialize();
  for (int i = 0; i < n; ++i) {
    std::string text = "row" + std::to_string(i);
    list->CreateStringElm(const_cast<char*>(text.c_str()));
  }
}

// The index runs from 1 to GetElmCount, so GetIndexStringElm is used here as 1-based.
std::vector<std::string> Texts(VoStringList* list) {
  std::vector<std::string> out;
  for (int i = 1; i <= list->GetElmCount(); ++i) out.push_back(list->GetIndexStringElm(i)->GetStr());
  return out;
}

// Ticks the shared list's slide until it stops its timer; the number of ticks sent.
int SlideOpen(HWND list) {
  int ticks = 0;
  // Capped at 30 ticks, so a slide that never stops ends the loop with 30, which the opening test
  // treats as failure.
  while (ticks < 30) {
    ++ticks;
    // Delivers the tick synchronously instead of waiting for the real timer, so the slide advances
    // one step per pass.
    SendMessageA(list, WM_TIMER, VoComboBoxX::kSlideTimer, 0);
    // KillTimer fails when no timer with this id exists, which means the tick itself stopped the
    // slide; the loop ends there.
    if (!KillTimer(list, VoComboBoxX::kSlideTimer)) break;
    // Re-arms the timer with a very long period, so it exists for the next KillTimer check but
    // never fires on its own during the test.
    SetTimer(list, VoComboBoxX::kSlideTimer, 100000, nullptr);
  }
  return ticks;
}

// A folded list has a window height of 0, which several tests check.
int WindowHeight(HWND h) {
  RECT r;
  GetWindowRect(h, &r);
  return r.bottom - r.top;
}
}  // namespace

// Each test gets a recording parent window, an application element bound to it, and the one list
// popup that application hands to every box.
class ComboFixture : public testing::Test {
 protected:
  void SetUp() override {
    // The list popup is read after the application element has its window; every test stops at
    // once if either the popup or its window is missing.
    apli.SetApliHWND(parent.hwnd());
    popup = apli.GetComboPop();
    ASSERT_NE(nullptr, popup);
    ASSERT_NE(nullptr, popup->GetHWND());
  }
  // The list height 100 and row height 20 give five visible rows. The id given to Show is the one
  // the parent later receives in WM_COMMAND.
  void Make(VoComboBoxX* box, int id, int rows) {
    InitComboBox(&apli, box);
    FillRows(box->GetStringList(), rows);
    box->SetComboPopHeight(100);
    box->SetComboPopRowHeight(20);
    box->Show(parent.hwnd(), id);
  }

  RecordingWindow parent{40, 40, 400, 300};
  VoApliElement apli;
  VoComboPopup* popup = nullptr;
};

// rows is the number of list rows, height is the expected list height after the slide, bar is
// whether the scroll bar shows, and barMax is its expected maximum.
struct OpenCase {
  const char* id;
  int rows;
  int height;
  bool bar;
  int barMax;
};
// Lets gtest print the case by its id rather than as raw bytes.
inline void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.id; }

class ComboOpen : public ComboFixture, public testing::WithParamInterface<OpenCase> {};

TEST_P(ComboOpen, OpensToItsHeightUnderTheBox) {
  const OpenCase& c = GetParam();
  VoComboBoxX box(kEmpty, 20, 20, 160, 24);
  Make(&box, 11, c.rows);
  HWND h = box.GetHWND();
  // A press at (10, 10) lies inside the box, away from its left edge, so it opens the list.
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  EXPECT_EQ(1, box.isSelect());
  EXPECT_TRUE(IsWindowVisible(popup->GetHWND()));
  EXPECT_EQ((VoControl*)&box, popup->GetListenerCtrl());
  // Fewer than 30 ticks shows the slide stopped its own timer.
  EXPECT_LT(SlideOpen(popup->GetHWND()), 30);
  EXPECT_EQ(c.height, WindowHeight(popup->GetHWND()));
  RECT r;
  GetWindowRect(popup->GetHWND(), &r);
  // The box is 24 high, so client point (0, 24) is its bottom-left corner, where the list must
  // open.
  POINT under = {0, 24};
  ClientToScreen(h, &under);
  EXPECT_EQ(under.x, r.left);
  EXPECT_EQ(under.y, r.top);
  EXPECT_EQ(160, r.right - r.left) << "styled to the box's width";
  VoVerticalScroll* bar = popup->GetVertScroll();
  EXPECT_EQ(c.bar, IsWindowVisible(bar->GetHWND()) != FALSE);
  if (c.bar) {
    EXPECT_EQ(c.barMax, bar->GetMaxRimit());
  }
  DestroyWindow(h);
}

// With five rows visible, 12 rows are cut to 100 pixels and show the bar; 12 − 5 + 1 = 8 start
// positions gives a maximum of 8. Three rows fit in 3 × 20 = 60 pixels, so no bar is shown.
INSTANTIATE_TEST_SUITE_P(Cases, ComboOpen,
                         testing::Values(OpenCase{"twelve_rows_limit_and_bar", 12, 100, true, 8},
                                         OpenCase{"three_rows_fit", 3, 60, false, 0}),
                         [](const testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.id); });

TEST_F(ComboFixture, ClickOnARowSetsTheCaptionAndReports) {
  VoComboBoxX box(kEmpty, 20, 20, 160, 24);
  Make(&box, 12, 5);
  HWND h = box.GetHWND();
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  SlideOpen(popup->GetHWND());
  popup->SetMovingRow(2);
  popup->Draw();
  // With 20-pixel rows, y = 50 falls in row 2 (40–59), the same row set as moving, so the choice
  // is "row2".
  SendMessageA(popup->GetHWND(), WM_LBUTTONUP, 0, MAKELPARAM(10, 50));
  EXPECT_STREQ("row2", box.GetCaption());
  // 0x111 is WM_COMMAND; the record carries the box's id, and its lParam must be the box's window.
  const RecordedMessage* m = parent.FindCommand(12, 0x111);
  ASSERT_NE(nullptr, m) << parent.Dump();
  EXPECT_EQ((LPARAM)h, m->lParam);
  EXPECT_EQ(0, WindowHeight(popup->GetHWND())) << "folded after the choice";
  DestroyWindow(h);
}

// A release on the box with no press on the list before it must leave the caption alone and send
// nothing to the parent.
TEST_F(ComboFixture, ReleaseFromElsewhereIsNoChoice) {
  VoComboBoxX box(kEmpty, 20, 20, 160, 24);
  Make(&box, 13, 5);
  char before[] = "keep";
  box.SetCaption(before);
  SendMessageA(box.GetHWND(), WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
  EXPECT_STREQ("keep", box.GetCaption());
  EXPECT_EQ(0, parent.Count(WM_COMMAND));
  DestroyWindow(box.GetHWND());
}

TEST_F(ComboFixture, SecondBoxOpeningTheListClosesTheFirst) {
  VoComboBoxX first(kEmpty, 20, 20, 160, 24);
  VoComboBoxX second(kEmpty, 20, 60, 160, 24);
  Make(&first, 21, 5);
  Make(&second, 22, 5);
  SendMessageA(first.GetHWND(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  ASSERT_EQ(1, first.isSelect());
  // The list is shared, so the second box's press takes it over and unmarks the first box.
  SendMessageA(second.GetHWND(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  EXPECT_EQ(0, first.isSelect());
  EXPECT_EQ(1, second.isSelect());
  EXPECT_EQ((VoControl*)&second, popup->GetListenerCtrl());
  EXPECT_TRUE(IsWindowVisible(popup->GetHWND()));
  DestroyWindow(first.GetHWND());
  DestroyWindow(second.GetHWND());
}

TEST_F(ComboFixture, SecondClickClosesAndEdgesDoNotOpen) {
  VoComboBoxX box(kEmpty, 20, 20, 160, 24);
  Make(&box, 23, 5);
  HWND h = box.GetHWND();
  // x = 0 is the box's left edge, where a press does not open the list.
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(0, 10));
  EXPECT_EQ(0, box.isSelect()) << "left edge";
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  EXPECT_EQ(1, box.isSelect());
  SlideOpen(popup->GetHWND());
  // A press while the list is open closes it and folds it to height 0.
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  EXPECT_EQ(0, box.isSelect());
  EXPECT_EQ(0, WindowHeight(popup->GetHWND()));
  box.isEnable(0);
  // A disabled box returns 0 from its window procedure and stays unmarked.
  EXPECT_EQ(0, SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10)));
  EXPECT_EQ(0, box.isSelect()) << "disabled";
  DestroyWindow(h);
}

TEST_F(ComboFixture, ArrowKeysStopAtTheEnds) {
  VoComboBoxX box(kEmpty, 20, 20, 160, 24);
  Make(&box, 24, 3);
  HWND h = box.GetHWND();
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  // Rows count from 0 and movement stops at the ends: up from row 0 stays at 0, and five downs
  // over three rows stop at 2.
  SendMessageA(h, WM_KEYDOWN, VK_UP, 0);
  EXPECT_EQ(0, popup->GetMovingRow());
  for (int i = 0; i < 5; ++i) SendMessageA(h, WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(2, popup->GetMovingRow());
  SendMessageA(h, WM_KEYDOWN, VK_UP, 0);
  EXPECT_EQ(1, popup->GetMovingRow());
  DestroyWindow(h);
}

// The right-click menu is read and closed from a timer while its own loop runs.
struct MenuSeen {
  // Stays -1 if the timer never found the menu, so the item-count check then fails.
  int items = -1;
  UINT state = 0;
  char text[64] = "";
};
// Global because a thread timer callback has no user-data argument.
MenuSeen* g_menuSeen = nullptr;

void CALLBACK ReadMenu(HWND, UINT, UINT_PTR id, DWORD) {
  HWND menuWindow = FindOwnMenuWindow();
  // Returns without killing the timer while no menu window is found, so the next tick tries again.
  if (!menuWindow || !g_menuSeen) return;
  KillTimer(nullptr, id);
  // MN_GETHMENU asks the menu window for the menu it shows.
  HMENU menu = (HMENU)SendMessageA(menuWindow, MN_GETHMENU, 0, 0);
  g_menuSeen->items = GetMenuItemCount(menu);
  g_menuSeen->state = GetMenuState(menu, VoComboBoxX::kClearCommand, MF_BYCOMMAND);
  GetMenuStringA(menu, 0, g_menuSeen->text, sizeof(g_menuSeen->text), MF_BYPOSITION);
  // Closes the menu, so the modal menu loop running inside RightClick's SendMessageA returns.
  EndMenu();
}

MenuSeen RightClick(HWND h) {
  MenuSeen seen;
  g_menuSeen = &seen;
  // The timer is set before the send, because the send does not return until the menu closes; the
  // menu's own message loop dispatches the ticks.
  UINT_PTR timer = SetTimer(nullptr, 0, 50, ReadMenu);
  SendMessageA(h, WM_RBUTTONUP, 0, MAKELPARAM(10, 10));
  KillTimer(nullptr, timer);
  // Cleared so that a tick arriving after `seen` is gone finds null and does nothing.
  g_menuSeen = nullptr;
  return seen;
}

// nullable picks the nullable box kind, clearFlag is passed to SetRSakujyoBl, and grayed says
// whether "削除" is shown disabled.
struct MenuCase {
  const char* id;
  bool nullable;
  int clearFlag;
  bool grayed;
};
inline void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.id; }

class ComboMenu : public ComboFixture, public testing::WithParamInterface<MenuCase> {};

TEST_P(ComboMenu, DeleteOfferedByFlagAndEmptiesTheCaption) {
  const MenuCase& c = GetParam();
  char caption[] = "chosen";
  VoComboBoxX plain(caption, 20, 20, 160, 24);
  VoComboBoxXNullable nullable(caption, 20, 20, 160, 24);
  VoComboBoxX* box = c.nullable ? &nullable : &plain;
  // Only the chosen box is shown; the other is built but never gets a window from Show.
  Make(box, 31, 4);
  box->SetRSakujyoBl(c.clearFlag);
  MenuSeen seen = RightClick(box->GetHWND());
  EXPECT_EQ(1, seen.items);
  EXPECT_STREQ("削除", seen.text);
  EXPECT_EQ(c.grayed, (seen.state & MF_GRAYED) != 0);
  // The clear command is sent directly whatever the menu state, so the caption must empty and the
  // parent must hear WM_COMMAND with id 31 in every case.
  SendMessageA(box->GetHWND(), WM_COMMAND, VoComboBoxX::kClearCommand, 0);
  EXPECT_STREQ("", box->GetCaption());
  const RecordedMessage* m = parent.FindCommand(31, 0x111);
  ASSERT_NE(nullptr, m) << parent.Dump();
  EXPECT_EQ((LPARAM)box->GetHWND(), m->lParam);
  DestroyWindow(box->GetHWND());
}

// For a plain box, flag 0 grays "削除" and flag 1 enables it. The nullable box enables it even with
// flag 0.
INSTANTIATE_TEST_SUITE_P(Cases, ComboMenu,
                         testing::Values(MenuCase{"clear_off_grayed", false, 0, true},
                                         MenuCase{"clear_on_offered", false, 1, false},
                                         MenuCase{"nullable_always_offered", true, 0, false}),
                         [](const testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.id); });

std::string LongSelfPath() {
  std::string s;
  while (s.size() < 280) s += "\\.";
  return s;
}

struct FolderCase {
  const char* id;
  std::vector<std::string> folders;  // made under the temporary folder
  std::vector<std::string> files;
  std::string suffix;                 // appended to the temporary folder for the call
  std::vector<std::string> expected;  // sorted
};
inline void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.id; }

class FolderList : public testing::TestWithParam<FolderCase> {};

TEST_P(FolderList, ListsSubFoldersOnly) {
  const FolderCase& c = GetParam();
  ScopedTempDir dir("vocombo");
  // Folders are made first and files second, both directly inside the temporary folder.
  for (const std::string& f : c.folders) CreateDirectoryA(dir.File(f.c_str()).c_str(), nullptr);
  for (const std::string& f : c.files) {
    // CREATE_ALWAYS makes an empty file; the handle is closed at once so nothing stays open.
    HANDLE file = CreateFileA(dir.File(f.c_str()).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    CloseHandle(file);
  }
  VoComboBoxX box(kEmpty, 0, 0, 100, 20);
  std::string path = dir.path() + c.suffix;
  SetComboxFolderList(&box, const_cast<char*>(path.c_str()));
  std::vector<std::string> got = Texts(box.GetStringList());
  // Sorted before comparing, because the test does not depend on the order in which folders are
  // listed.
  std::sort(got.begin(), got.end());
  EXPECT_EQ(c.expected, got);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FolderList,
    testing::Values(FolderCase{"sub_folders_not_files", {"alpha", "beta"}, {"file.txt"}, "", {"alpha", "beta"}},
                    FolderCase{"no_sub_folders_empty", {}, {"a.csv"}, "", {}},
                    FolderCase{"missing_path_empty", {}, {}, "\\nothing_here", {}},
                    // "\\." steps that name the folder itself, past the pattern's 260 bytes.
                    FolderCase{"path_beyond_pattern_refused", {"alpha"}, {}, LongSelfPath(), {}}),
    [](const testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.id); });

TEST_F(ComboFixture, BalloonHoverLoopHandsTheQuitRequestBack) {
  VoComboBoxXPopup box(kEmpty, 20, 20, 160, 24);
  Make(&box, 41, 3);
  // The quit request is posted before the hover starts, so it is already queued when the hover
  // loop reads the thread's messages.
  PostQuitMessage(23);
  SendMessageA(box.GetHWND(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  MSG msg;
  // WM_QUIT must still be in the queue with code 23 after the send returns, and the box must not
  // keep the mouse.
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(23, (int)msg.wParam);
  EXPECT_EQ(nullptr, GetCapture());
  DestroyWindow(box.GetHWND());
}

// With the slide-up flag the list grows upward from the box's top edge; a list width of 0
// becomes the box's width at the opening and stays so.
TEST_F(ComboFixture, SlideUpAndZeroWidth) {
  // Placed at y = 200 so there is room above the box for the list to grow upward.
  VoComboBoxX box(kEmpty, 20, 200, 130, 24);
  Make(&box, 42, 3);
  box.SetUeSlideBl(1);
  box.SetComboPopWidth(0);
  HWND h = box.GetHWND();
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  SlideOpen(popup->GetHWND());
  RECT r;
  GetWindowRect(popup->GetHWND(), &r);
  POINT top = {0, 0};
  ClientToScreen(h, &top);
  EXPECT_EQ(top.y, r.bottom);
  // Three rows of 20 pixels give 60, and the list's bottom must sit on the box's top edge.
  EXPECT_EQ(60, r.bottom - r.top);
  EXPECT_EQ(130, r.right - r.left);
  EXPECT_EQ(130, box.GetComboPopWidth());
  DestroyWindow(h);
}

TEST_F(ComboFixture, RenewPopupReturnsTheListToItsFirstRow) {
  VoComboBoxX box(kEmpty, 20, 20, 160, 24);
  Make(&box, 43, 12);
  HWND h = box.GetHWND();
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  SlideOpen(popup->GetHWND());
  // Moving row, start row and slider are moved off their first values before RenewPopup, so each
  // reset can be seen.
  popup->SetMovingRow(3);
  popup->SetStartRow(4);
  popup->GetVertScroll()->SetSriderPosition(5);
  box.RenewPopup();
  EXPECT_EQ(0, popup->GetMovingRow());
  EXPECT_EQ(0, popup->GetStartRow());
  // The slider counts from 1 while rows count from 0, so the first position is 1.
  EXPECT_EQ(1, popup->GetVertScroll()->GetSriderPosition());
  DestroyWindow(h);
}
