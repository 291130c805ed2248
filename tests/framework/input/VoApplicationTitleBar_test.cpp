// Application title bars without the mouse: where the window items sit, what each item's
// command does to the parent (the work area, the saved rectangle, the system commands), the
// drag loop's quit request, the tab row's place and the file name between the tabs and the
// items. Real clicks and drags are in VoApplicationTitleBarInput_test.cpp.
#include "base/VoCompat.h"
#include "input/VoApplicationTitleBar.h"
#include "NestedLoopTestSupport.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "ScreenAnchor.h"
#include <gtest/gtest.h>
#include <string>

namespace VoApplicationTitleBar_test {

namespace {
// kEmpty gives a bar with no caption text, used where the caption's drawing does not matter;
// kCaption gives one with text.
char kEmpty[] = "";
char kCaption[] = "Quillmarket";

// Reads the primary desktop's work area afresh on each call, so after SPI_SETWORKAREA it returns
// the new value, which is how the shifted-area test checks that its change was accepted.
RECT WorkArea() {
  RECT r;
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &r, 0);
  return r;
}

// RECT has no operator==, so this compares all four edges and gives one pass or fail per
// rectangle.
bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// A parent that records the system commands and carries none of them out.
struct Parent {
  RecordingWindow window;
  // The parent sits at (100, 100) and is 200 high, so its window rectangle is {100, 100, 100 +
  // width, 300}; the first test expects exactly this as the bar's saved rectangle.
  explicit Parent(int width = 400) : window(100, 100, width, 200, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN) {
    // Returning true with a result of 0 swallows WM_SYSCOMMAND, so SC_MINIMIZE or SC_CLOSE from
    // the bar is recorded but the parent is neither minimised nor closed, which keeps its
    // rectangle fixed for the later checks; every other message returns false and takes the
    // default path.
    window.SetHandler([](HWND, UINT msg, WPARAM, LPARAM, LRESULT* result) {
      if (msg != WM_SYSCOMMAND) return false;
      *result = 0;
      return true;
    });
  }
};

// IsWindowVisible is also false when an ancestor is hidden, so this tells whether the item can
// actually be seen in the shown bar.
bool Visible(VoControl* c) { return IsWindowVisible(c->GetHWND()) != FALSE; }
}  // namespace

// Two widths show that the items follow the bar's right end rather than sitting at fixed offsets.
TEST(VoApplicationTitleBar, ItemsSitAtTheRightEndAndOnlyMaximiseShows) {
  struct Case {
    const char* id;
    int width;
  };
  const Case cases[] = {{"bar_400", 400}, {"bar_1000", 1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Parent parent(c.width);
    VoApplicationTitleBar bar(kCaption, 0, 0, c.width, 30);
    bar.Show(parent.window.hwnd(), 3);
    char name[64] = {0};
    GetClassNameA(bar.GetHWND(), name, sizeof(name));
    EXPECT_STREQ(name, "voapplicationtitlebar");
    // Each item is 40 by 30, placed 40 apart from the right: with width 400, minimise is at 280,
    // maximise and restore both at 320 because they share one slot and swap visibility, and close
    // is at 360, ending at 400.
    struct Item {
      VoControl* item;
      int id, x;
    } items[] = {{bar.GetMinimumButton(), 32896, c.width - 120},
                 {bar.GetMaximumButton(), 32897, c.width - 80},
                 {bar.GetRestoreButton(), 32899, c.width - 80},
                 {bar.GetCloseButton(), 32898, c.width - 40}};
    for (const Item& i : items) {
      ASSERT_NE(i.item->GetHWND(), nullptr);
      EXPECT_EQ(GetDlgCtrlID(i.item->GetHWND()), i.id);
      RECT r;
      GetWindowRect(i.item->GetHWND(), &r);
      // Passing the RECT as two POINTs maps both corners from screen coordinates into the bar's
      // client coordinates, so the left and top compare directly with bar offsets.
      MapWindowPoints(nullptr, bar.GetHWND(), (POINT*)&r, 2);
      EXPECT_EQ(r.left, i.x) << i.id;
      EXPECT_EQ(r.top, 0) << i.id;
      EXPECT_EQ(r.right - r.left, 40) << i.id;
      EXPECT_EQ(r.bottom - r.top, 30) << i.id;
    }
    EXPECT_TRUE(Visible(bar.GetMaximumButton()));
    EXPECT_FALSE(Visible(bar.GetRestoreButton()));
    // Show stores the parent's rectangle as it was then; with width 400 that is {100, 100, 500,
    // 300}.
    EXPECT_TRUE(SameRect(bar.GetSavedRect(), RECT{100, 100, 100 + c.width, 300}));
    DestroyWindow(bar.GetHWND());
  }
}

// Maximise fills the work area and swaps the items; restore returns the saved rectangle. A
// minimise in between saves the maximised rectangle, which restore then returns to.
TEST(VoApplicationTitleBar, MaximiseAndRestoreMoveTheParentBetweenTheWorkAreaAndItsSavedRectangle) {
  struct Case {
    const char* id;
    bool minimiseBetween;
  };
  const Case cases[] = {{"maximise_restore", false}, {"maximise_minimise_restore", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Parent parent;
    HWND p = parent.window.hwnd();
    VoApplicationTitleBar bar(kCaption, 0, 0, 400, 30);
    bar.Show(p, 3);
    // Captured before the maximise, because maximise moves the parent and the saved rectangle must
    // equal this earlier value.
    const RECT before = WindowRect(p);
    const RECT work = WorkArea();
    // The command goes straight to the bar as WM_COMMAND, with no click; a result of 1 shows that
    // the bar handled it.
    EXPECT_EQ(SendMessageA(bar.GetHWND(), WM_COMMAND, VoApplicationTitleBar::kMaximize, 0), 1);
    EXPECT_TRUE(SameRect(WindowRect(p), work));
    EXPECT_TRUE(SameRect(bar.GetSavedRect(), before));
    EXPECT_FALSE(Visible(bar.GetMaximumButton()));
    EXPECT_TRUE(Visible(bar.GetRestoreButton()));
    // The parent swallows SC_MINIMIZE and stays at the work area, but the bar still saves the
    // parent's current (maximised) rectangle, so the restore below returns to the work area and
    // not to before.
    if (c.minimiseBetween) SendMessageA(bar.GetHWND(), WM_COMMAND, VoApplicationTitleBar::kMinimize, 0);
    SendMessageA(bar.GetHWND(), WM_COMMAND, VoApplicationTitleBar::kRestore, 0);
    EXPECT_TRUE(SameRect(WindowRect(p), c.minimiseBetween ? work : before));
    EXPECT_TRUE(Visible(bar.GetMaximumButton()));
    EXPECT_FALSE(Visible(bar.GetRestoreButton()));
    DestroyWindow(bar.GetHWND());
  }
}

// A work area that does not start at the screen's corner (a task bar at the top or left).
TEST(VoApplicationTitleBar, MaximiseFillsAWorkAreaThatStartsAwayFromTheCorner) {
  RECT original = WorkArea();
  // The left edge moves in by 40 and the top down by 30, so a maximise that placed the parent at
  // the screen's corner (0, 0) would not match.
  RECT shifted = {original.left + 40, original.top + 30, original.right, original.bottom};
  SystemParametersInfoA(SPI_SETWORKAREA, 0, &shifted, 0);
  // If the system did not take the new area, the original is put back and the test is skipped
  // rather than failing on a desktop it cannot reshape.
  if (!SameRect(WorkArea(), shifted)) {
    SystemParametersInfoA(SPI_SETWORKAREA, 0, &original, 0);
    GTEST_SKIP() << "the work area cannot be set here";
  }
  Parent parent;
  VoApplicationTitleBar bar(kCaption, 0, 0, 400, 30);
  bar.Show(parent.window.hwnd(), 3);
  SendMessageA(bar.GetHWND(), WM_COMMAND, VoApplicationTitleBar::kMaximize, 0);
  RECT r = WindowRect(parent.window.hwnd());
  // r is read first, and the original work area is put back before any check, so the desktop is
  // shifted for as short a time as possible.
  SystemParametersInfoA(SPI_SETWORKAREA, 0, &original, 0);
  EXPECT_TRUE(SameRect(r, shifted)) << r.left << "," << r.top << " " << r.right << "," << r.bottom;
  DestroyWindow(bar.GetHWND());
}

TEST(VoApplicationTitleBar, MinimiseAndCloseGoToTheParentAsSystemCommandsFromTheBar) {
  struct Case {
    const char* id;
    int command;
    WPARAM sysCommand;  // 0: nothing reaches the parent
  };
  // A tab choice and an unknown id still return 1 from the bar, but neither may reach the parent
  // as a system command or as a command.
  const Case cases[] = {
      {"minimise", VoApplicationTitleBar::kMinimize, SC_MINIMIZE},
      {"close", VoApplicationTitleBar::kClose, SC_CLOSE},
      {"tab_choice_stops_at_the_bar", VoTabControlX::kTabCommand, 0},
      {"other_command_stops_at_the_bar", 1234, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Parent parent;
    VoApplicationTitleBar bar(kCaption, 0, 0, 400, 30);
    bar.Show(parent.window.hwnd(), 3);
    RECT before = WindowRect(parent.window.hwnd());
    EXPECT_EQ(SendMessageA(bar.GetHWND(), WM_COMMAND, c.command, 0), 1);
    const RecordedMessage* m = parent.window.Find(WM_SYSCOMMAND);
    if (c.sysCommand) {
      ASSERT_NE(m, nullptr) << parent.window.Dump();
      EXPECT_EQ(m->wParam, c.sysCommand);
      // lParam carries the address of the bar object, not its window handle.
      EXPECT_EQ(m->lParam, (LPARAM)&bar);
    } else {
      EXPECT_EQ(m, nullptr) << parent.window.Dump();
    }
    EXPECT_EQ(parent.window.Count(WM_SYSCOMMAND), c.sysCommand ? 1 : 0);
    // The bar forwards none of these commands to the parent as WM_COMMAND.
    EXPECT_EQ(parent.window.Count(WM_COMMAND), 0) << parent.window.Dump();
    // The parent's rectangle is unchanged, because the parent's handler swallows the system
    // command.
    EXPECT_TRUE(SameRect(WindowRect(parent.window.hwnd()), before));
    DestroyWindow(bar.GetHWND());
  }
}

TEST(VoApplicationTitleBar, DragLoopKeepsAQuitRequestAndEndsWithItsBar) {
  Parent parent;
  VoApplicationTitleBar bar(kEmpty, 0, 0, 400, 30);
  bar.Show(parent.window.hwnd(), 3);
  looptest::ExpectQuitKept(bar.GetHWND());
  DestroyWindow(bar.GetHWND());

  // Made on the heap so that the callback can destroy its window and delete the object while the
  // loop runs.
  auto* doomed = new VoApplicationTitleBar(kEmpty, 0, 0, 400, 30);
  doomed->Show(parent.window.hwnd(), 3);
  looptest::ExpectLoopEndsWhenDestroyed(doomed->GetHWND(), [&] {
    DestroyWindow(doomed->GetHWND());
    delete doomed;
    doomed = nullptr;
  });
  // doomed is null only if the callback ran, which shows that the loop reached the destruction.
  EXPECT_EQ(doomed, nullptr);
}

TEST(VoApplicationTitleBar, DeletingTheBarTakesItsItemsWindowsWithIt) {
  Parent parent;
  auto* bar = new VoApplicationTitleBar(kEmpty, 0, 0, 400, 30);
  bar->Show(parent.window.hwnd(), 3);
  // The handles are taken before the delete, because the getters cannot be called on the deleted
  // object.
  HWND items[] = {bar->GetMinimumButton()->GetHWND(), bar->GetMaximumButton()->GetHWND(),
                  bar->GetCloseButton()->GetHWND(), bar->GetRestoreButton()->GetHWND()};
  HWND own = bar->GetHWND();
  delete bar;
  for (HWND h : items) EXPECT_FALSE(IsWindow(h));
  // own was captured before the delete; this removes the bar's own window if it still exists after
  // the object is gone.
  DestroyWindow(own);
}

TEST(VoTabHaveApplicationTitleBar, TheTabRowSitsFromItsLeftAsWideAsItsTabs) {
  struct Case {
    const char* id;
    int tabConLeft;
    int hideLast;  // hide the last of the five default tabs
    int expectedWidth;
  };
  // Five default tabs give a row 350 wide and four give 280, so each tab takes 70 pixels; the
  // row's left moves with SetTabConLeft but its width does not.
  const Case cases[] = {
      {"default", 200, 0, 350},
      {"moved_left", 120, 0, 350},
      {"last_tab_hidden", 200, 1, 280},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Parent parent(1000);
    VoTabHaveApplicationTitleBar bar(kCaption, 0, 0, 1000, 31);
    EXPECT_EQ(bar.GetTabConLeft(), 200);
    // The bar and its tab control share the pen colour 0xE0E0E0, which the file-name test reads
    // back as the bar's bottom row.
    EXPECT_EQ(bar.GetPenC()->GetDefCr(), (COLORREF)0xE0E0E0);
    EXPECT_EQ(bar.GetTabControl()->GetPenC()->GetDefCr(), (COLORREF)0xE0E0E0);
    // Set before Show so that the tab control is created at the new left.
    bar.SetTabConLeft(c.tabConLeft);
    if (c.hideLast) {
      VoTabXList* tabs = bar.GetTabControl()->GetList();
      VoTabX* last = tabs->GetFirstTab();
      while (tabs->GetNextTab(last)) last = tabs->GetNextTab(last);
      last->isHidden(1);
    }
    bar.Show(parent.window.hwnd(), 3);
    char name[64] = {0};
    GetClassNameA(bar.GetHWND(), name, sizeof(name));
    EXPECT_STREQ(name, "VoTabHaveApplicationTitleBar");
    HWND tabs = bar.GetTabControl()->GetHWND();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(GetDlgCtrlID(tabs), 1);
    RECT r;
    GetWindowRect(tabs, &r);
    MapWindowPoints(nullptr, bar.GetHWND(), (POINT*)&r, 2);
    EXPECT_EQ(r.left, c.tabConLeft);
    // The row starts 6 down and is 25 high, ending at 31, the bar's full height.
    EXPECT_EQ(r.top, 6);
    EXPECT_EQ(r.right - r.left, c.expectedWidth);
    EXPECT_EQ(r.bottom - r.top, 25);
    DestroyWindow(bar.GetHWND());
  }
}

// Bar 1000 by 31 on black: the tab row ends at 550, the minimise item starts at 880, so the
// file name is drawn right-aligned in 550 to 870 and nowhere else; the bottom row is the pen.
TEST(VoTabHaveApplicationTitleBar, TheFileNameStaysBetweenTheTabsAndTheItems) {
  const COLORREF kBack = RGB(0, 0, 0);
  std::string longName;
  // Forty repeats give a name far longer than both the 320-pixel gap and 255 bytes, so both the
  // cut and the clipping are exercised.
  for (int i = 0; i < 40; ++i) longName += "銘柄分析チャート";
  struct Case {
    const char* id;
    std::string name;
    bool drawn;
  };
  const Case cases[] = {
      {"empty", "", false},
      {"short", "日経平均.qmc", true},
      {"long_is_cut", longName, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Parent parent(1000);
    VoTabHaveApplicationTitleBar bar(kEmpty, 0, 0, 1000, 31);
    // A black background makes every non-black pixel in the capture something the bar drew.
    bar.GetBackGroundC()->SetDefCr(kBack);
    bar.Show(parent.window.hwnd(), 3);
    // Hide the children, so that only the bar's own drawing is read.
    ShowWindow(bar.GetTabControl()->GetHWND(), SW_HIDE);
    ShowWindow(bar.GetMinimumButton()->GetHWND(), SW_HIDE);
    ShowWindow(bar.GetMaximumButton()->GetHWND(), SW_HIDE);
    ShowWindow(bar.GetCloseButton()->GetHWND(), SW_HIDE);
    // SetFileName takes a char*, so the const_cast lets it accept the std::string's buffer.
    bar.SetFileName(const_cast<char*>(c.name.c_str()));
    // The stored name is at most 255 bytes, so the long case must come back cut.
    EXPECT_LE(strlen(bar.GetFileName()), 255u);
    InvalidateRect(bar.GetHWND(), nullptr, TRUE);
    PixelImage img = ReadWindow(bar.GetHWND());
    ASSERT_EQ(img.width(), 1000);
    RECT band = {0, 0, 1000, 30};
    RECT between = {550, 0, 870, 30};
    // inBand counts the non-black pixels in the top 30 rows and inBetween those in the 550 to 870
    // gap; equal counts mean no ink fell outside the gap.
    int inBand = 1000 * 30 - img.Count(kBack, band);
    int inBetween = 320 * 30 - img.Count(kBack, between);
    EXPECT_EQ(inBand, inBetween);
    if (c.drawn) {
      EXPECT_GT(inBetween, 0);
      // Right-aligned: the last column with ink lies just inside the gap before the items.
      int lastInk = -1;
      for (int x = 550; x < 870; ++x) {
        for (int y = 0; y < 30; ++y) {
          if (img.At(x, y) != kBack) lastInk = x;
        }
      }
      // 855 is within 15 pixels of the gap's right end at 870, which a right-aligned name must
      // reach.
      EXPECT_GE(lastInk, 855);
    } else {
      EXPECT_EQ(inBetween, 0);
    }
    // Row y = 30 is the last of the 31, and all 1000 of its pixels must be the pen colour.
    EXPECT_EQ(img.Count(RGB(0xE0, 0xE0, 0xE0), RECT{0, 30, 1000, 31}), 1000);
    DestroyWindow(bar.GetHWND());
  }
}

}  // namespace VoApplicationTitleBar_test
