// The collector as the user meets it: a tray program that starts hidden, refuses a second
// instance, and on a confirmed close writes its end line, saves its window and stops its pipe.
#include "base/VoCompat.h"
#include "CollectorProgram.h"
#include "MainWindowShape.h"
#include <gtest/gtest.h>
#include "window/VoMainWindow.h"
#include <shellapi.h>

#include <string>

namespace CollectorTray_test {

using namespace collector_test;

TEST(CollectorTray, StartsHiddenBehindItsTrayIconAndRefusesASecondInstance) {
  CollectorLock lock;
  CollectorProcess first;
  ASSERT_TRUE(first.Start());
  HWND main = WaitReady(&first);
  ASSERT_NE(main, nullptr);
  EXPECT_FALSE(IsWindowVisible(main));

  CollectorProcess second;
  ASSERT_TRUE(second.Start());
  HWND box = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (box = FindBox(second.Id(), "dunmorrow")) != nullptr; }, 20000));
  EXPECT_EQ(BoxText(box), "dunmorrowはすでに起動しております。");
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(second.WaitEnd(20000));
  EXPECT_EQ(second.ExitCode(), 0u);
  // The first instance goes on as it was.
  EXPECT_EQ(FindWindowA("dunmorrow", "dunmorrow"), main);
  EXPECT_FALSE(IsWindowVisible(main));
  EXPECT_TRUE(PipeAnswers());

  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_TRUE(first.WaitEnd(20000));
}

// Two starts close together, the second while the first has not yet made its window: the
// second says so and ends; the first runs alone with its scheduler and its pipe.
TEST(CollectorTray, ASecondStartBeforeTheFirstsWindowIsRefused) {
  CollectorLock lock;
  CollectorProcess first, second;
  // The first stands just before it makes its window; the second starts meanwhile.
  first.HoldNextStartAt(reinterpret_cast<const void*>(&VoInitInstanceHWND));
  ASSERT_TRUE(first.Start()) << "the first start gets as far as its window";
  ASSERT_TRUE(second.Start());
  HWND box = nullptr;
  EXPECT_TRUE(PumpUntil([&] { return (box = FindBox(second.Id(), "dunmorrow")) != nullptr; }, 30000))
      << "the second start says the collector runs";
  EXPECT_EQ(BoxText(box), "dunmorrowはすでに起動しております。");
  ASSERT_TRUE(first.Go());
  HWND main = WaitReady(&first);
  ASSERT_NE(main, nullptr);
  if (box != nullptr) PostMessageA(box, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(second.WaitEnd(20000));
  EXPECT_EQ(second.ExitCode(), 0u);
  EXPECT_EQ(FindWindowA("dunmorrow", "dunmorrow"), main) << "the first collector goes on";
  EXPECT_TRUE(PipeAnswers());
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_TRUE(first.WaitEnd(20000));
}

TEST(CollectorTray, NoKeepsItRunningYesWritesTheEndLineSavesTheWindowAndStopsThePipe) {
  CollectorLock lock;
  CollectorProcess p;
  ASSERT_TRUE(p.Start());
  HWND main = WaitReady(&p);
  ASSERT_NE(main, nullptr);
  // The start has moved the window to the rectangle saved before; moves after it stay, and the
  // last is saved.
  SetWindowPos(main, nullptr, 140, 110, 880, 640, SWP_NOZORDER | SWP_NOACTIVATE);
  PumpUntil([] { return false; }, 300);
  SetWindowPos(main, nullptr, 150, 120, 900, 650, SWP_NOZORDER | SWP_NOACTIVATE);
  PumpUntil([] { return false; }, 300);

  PostMessageA(main, WM_SYSCOMMAND, SC_CLOSE, 0);
  HWND box = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (box = FindBox(p.Id(), "確認")) != nullptr; }, 20000));
  EXPECT_EQ(BoxText(box), "dunmorrowを終了してもよろしいですか？");
  // Closes posted from outside while the question stands are refused: the window stays, and no
  // second question is asked inside the first one's loop.
  PostMessageA(main, WM_CLOSE, 0, 0);
  PostMessageA(main, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_FALSE(p.WaitEnd(1500)) << "a close from outside ended the collector under its question";
  EXPECT_TRUE(IsWindow(box)) << "the question still stands";
  int questions = 0;
  for (HWND shown : program_rig::WindowsOf(p.Id(), "#32770")) questions += IsWindowVisible(shown) ? 1 : 0;
  EXPECT_EQ(questions, 1) << "one question";
  PostMessageA(box, WM_COMMAND, IDNO, 0);
  EXPECT_FALSE(p.WaitEnd(500));
  EXPECT_TRUE(PipeAnswers());

  PostMessageA(main, WM_SYSCOMMAND, SC_CLOSE, 0);
  ASSERT_TRUE(PumpUntil([&] { return (box = FindBox(p.Id(), "確認")) != nullptr; }, 20000));
  DWORD asked = GetTickCount();
  PostMessageA(box, WM_COMMAND, IDYES, 0);
  ASSERT_TRUE(p.WaitEnd(20000));
  DWORD took = GetTickCount() - asked;
  EXPECT_EQ(p.ExitCode(), 0u);
  // The pipe server's stop is bounded by 3000 ms; the rest of the teardown is quick.
  EXPECT_LT(took, 5000u);
  EXPECT_FALSE(PipeAnswers());

  std::string folder = CollectorFolder();
  std::string endLines =
      QueryOne(folder + "\\log\\log.vofc", "SELECT count(*) FROM logtb WHERE naiyo = '****** dunmorrow_end ******'");
  EXPECT_NE(endLines, "0");
  EXPECT_NE(endLines, "<error>");
  std::string settei = folder + "\\settei.db";
  EXPECT_EQ(QueryOne(settei, "SELECT left || ',' || top || ',' || right || ',' || bottom FROM aplirect WHERE id = 1"),
            "150,120,1050,770");
}

// A click on the tray icon (the icon's callback, WM_USER with its id 712) shows the window where
// the user left it, with its home pane laid out: the tool bar along the top and the log pane
// under it. The hidden window takes the saved rectangle at the start, so the first show does
// not jump.
TEST(CollectorTray, ATrayClickShowsTheWindowWithItsHomePaneLaidOut) {
  CollectorLock lock;
  const RECT saved = {160, 130, 1060, 790};
  ASSERT_TRUE(WriteSavedWindowRect(saved));
  CollectorProcess p;
  ASSERT_TRUE(p.Start());
  HWND main = WaitReady(&p);
  ASSERT_NE(main, nullptr);
  // The window's data is set just before the size message that moves it.
  EXPECT_TRUE(PumpUntil([&] { return IsMainWindowAt(main, saved); }, 10000)) << IsMainWindowAt(main, saved).message();
  EXPECT_FALSE(IsWindowVisible(main));
  // The web-view area's page starts with the first showing, not with the program.
  HWND web = FindChildOfClass(main, "AdContainerPanel");
  ASSERT_NE(web, nullptr);
  char address[256] = "";
  GetWindowTextA(web, address, sizeof(address));
  EXPECT_STREQ(address, "");
  PostMessageA(main, WM_USER, 712, WM_LBUTTONDOWN);
  ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(main) != FALSE; }, 10000));
  PumpUntil([] { return false; }, 500);
  EXPECT_TRUE(IsMainWindowAt(main, saved));
  GetWindowTextA(web, address, sizeof(address));
  EXPECT_STREQ(address, "https://www.dunmorrow.jp/blog");
  RECT webRect;
  GetClientRect(web, &webRect);
  EXPECT_EQ(webRect.right, 400);
  EXPECT_TRUE(IsWindowVisible(web));
  for (const char* cls : {"HomeHeadPanel", "LogPanel"}) {
    HWND pane = FindChildOfClass(main, cls);
    ASSERT_NE(pane, nullptr) << cls;
    RECT r;
    GetClientRect(pane, &r);
    EXPECT_GT(r.right, 100) << cls;
    EXPECT_GT(r.bottom, 20) << cls;
    EXPECT_TRUE(IsWindowVisible(pane)) << cls;
  }
  if (const char* hold = getenv("VO_DEMO_HOLD_MS")) PumpUntil([] { return false; }, (DWORD)atoi(hold));
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_TRUE(p.WaitEnd(20000));
}

}  // namespace CollectorTray_test
