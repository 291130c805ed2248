// The application object: its theme and per-control colours, rectangles, popup sizes and
// today's text when new; the theme shared by every object of the process; the shared popups'
// windows made by SetApliHWND (order, owner, zero size); and the threads parked in it at the
// end: a loading animation still playing is signalled and joined, one already ended is left
// alone, an update check still running is waited for before the object goes.
#include "base/VoCompat.h"
#include "app/VoApliElement.h"
#include "calendar_tree/VoCarenderPopup.h"
#include "lists/VoFileListX.h"
#include "data/sql/VoSqlElement.h"
#include "frame/ShadowPanel.h"
#include "frame/VoComboPopup.h"
#include "input/VoColorPanel.h"
#include "input/VoMenuPopup.h"
#include "input/VoYomikomiPopupX2.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>
#include <time.h>
#include <atomic>
#include <string>
#include <vector>

namespace VoApliElement_test {

namespace {

// Today as the C library sees it (TZ is set for the test run), "yyyy-mm-dd".
std::string TodayFromCRuntime() {
  // Read once before and once after the object is built, so one of the two readings matches the
  // date the constructor captured even if midnight falls in between.
  time_t now = time(nullptr);
  struct tm local = *localtime(&now);
  char text[32];
  // "%Y-%m-%d" pads month and day to two digits, so the month always starts at offset 5 and the
  // day at offset 8, e.g. "2024-04-08" splits into "2024", "04" and "08".
  strftime(text, sizeof(text), "%Y-%m-%d", &local);
  return text;
}

}  // namespace

// Every getter reads one default-constructed object, so the table checks only the values the
// constructor sets.
TEST(VoApliElementTest, NewObjectHasTheThemeColours) {
  VoApliElement app;
  struct Case {
    const char* id;
    COLORREF actual;
    COLORREF expected;
  };
  // Every getter runs while the array is being built, before any comparison is made.
  const Case cases[] = {
      {"DlgCr", app.GetDlgCr(), 0x8B8B00},
      {"DlgFontCr", app.GetDlgFontCr(), 0xFFFFFF},
      {"DlgOverCr", app.GetDlgOverCr(), 0xD3D3D3},
      {"DlgCloseOverCr", app.GetDlgCloseOverCr(), 0x5C5CCD},
      {"DlgItemCr", app.GetDlgItemCr(), 0xFFFFFF},
      {"DlgItemOverCr", app.GetDlgItemOverCr(), 0xFFFFFF},
      {"SizeBarCr", app.GetSizeBarCr(), 0x8B8B00},
      {"PlogressCr", app.GetPlogressCr(), 0xEEEEEE},
      {"TabOverCr", app.GetTabOverCr(), 0xFFFFFF},
      {"TabSelectCr", app.GetTabSelectCr(), 0xEEEEEE},
      {"TabDefCr", app.GetTabDefCr(), 0x8B8B00},
      {"TabFontDefCr", app.GetTabFontDefCr(), 0xFFFFFF},
      {"TabFontOverCr", app.GetTabFontOverCr(), 0x8B8B00},
      {"TabFontSelectCr", app.GetTabFontSelectCr(), 0x8B8B00},
      {"BTabDefCr", app.GetBTabDefCr(), 0xBCBCBC},
      {"BTabOverCr", app.GetBTabOverCr(), 0x9C9C9C},
      {"BTabSelectCr", app.GetBTabSelectCr(), 0xEEEEEE},
      {"BTabFontDefCr", app.GetBTabFontDefCr(), 0x202020},
      {"BTabFontOverCr", app.GetBTabFontOverCr(), 0x202020},
      {"BTabFontSelectCr", app.GetBTabFontSelectCr(), 0x202020},
      {"BTabPenDefCr", app.GetBTabPenDefCr(), 0xDEDEDE},
      {"BTabPenSelectCr", app.GetBTabPenSelectCr(), 0xAACD66},
      {"PanelCr", app.GetPanelCr(), 0xEEEEEE},
      {"Panel2Cr", app.GetPanel2Cr(), 0xF8F8F8},
      {"WhiteCr", app.GetWhiteCr(), 0xFFFFFF},
      {"Gray2Cr", app.GetGray2Cr(), 0xE0E0E0},
      {"Gray5Cr", app.GetGray5Cr(), 0xF4F4F4},
      {"SetsumeiLbCr", app.GetSetsumeiLbCr(), 0xD3D3D3},
      {"SetsumeiLbPenCr", app.GetSetsumeiLbPenCr(), 0xD3D3D3},
      {"PanelInPanelCr", app.GetPanelInPanelCr(), 0xD3D3D3},
      {"UpdCr", app.GetUpdCr(), 0x00A5FF},
      {"DelCr", app.GetDelCr(), 0x0000FF},
      {"AddCr", app.GetAddCr(), 0xB48246},
      {"AddBuckCr", app.GetAddBuckCr(), 0xFFF8F0},
      {"UpdBuckCr", app.GetUpdBuckCr(), 0xCDFAFF},
      {"DelBuckCr", app.GetDelBuckCr(), 0xCBC0FF},
      {"MenuCr", app.GetMenuCr(), 0xEEEEEE},
      {"MenuOverCr", app.GetMenuOverCr(), 0xD3D3D3},
      {"MenuSelCr", app.GetMenuSelCr(), 0xC0C0C0},
      {"MenuMojiCr", app.GetMenuMojiCr(), 0x202020},
      {"IconBtMenuMojiCr", app.GetIconBtMenuMojiCr(), 0x202020},
      {"SizeFuchiBarCr", app.GetSizeFuchiBarCr(), 0x858585},
      {"theme 1", app.GetApliThema1Cr(), 0xAACD66},
      {"theme 2", app.GetApliThema2Cr(), 0xF0FFF0},
      {"theme 3", app.GetApliThema3Cr(), 0x8B8B00},
      {"theme 4", app.GetApliThema4Cr(), 0x8B8B00},
      {"theme 5", app.GetApliThema5Cr(), 0x8B8B00},
      {"theme 6", app.GetApliThema6Cr(), 0x8B8B00},
      {"theme 7", app.GetApliThema7Cr(), 0x8B8B00},
      {"theme 8", app.GetApliThema8Cr(), 0x8B8B00},
  };
  // SCOPED_TRACE tags a failing EXPECT with the case id, so a mismatch names its getter and not
  // just the loop line.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(c.expected, c.actual);
  }
}

TEST(VoApliElementTest, NewObjectHasItsRectanglesSizesTextsAndNoWindows) {
  std::string before = TodayFromCRuntime();
  VoApliElement app;
  std::string after = TodayFromCRuntime();
  // Midnight may fall between the two readings.
  EXPECT_TRUE(app.GetTodayStr() == before || app.GetTodayStr() == after) << app.GetTodayStr();
  std::string today = app.GetTodayStr();
  // The year, month and day texts must be cut from the same yyyy-mm-dd text at offsets 0, 5 and 8,
  // so all three parts agree with GetTodayStr.
  EXPECT_EQ(today.substr(0, 4), app.GetNowSeirekiStr());
  EXPECT_EQ(today.substr(5, 2), app.GetNowTsukiStr());
  EXPECT_EQ(today.substr(8, 2), app.GetNowNichiStr());

  // Both the application rectangle and the centring rectangle start as (100,100)-(1000,800), which
  // is 900 by 700.
  for (RECT* r : {app.GetApliWRC(), app.GetCenterWRC()}) {
    EXPECT_EQ(100, r->left);
    EXPECT_EQ(100, r->top);
    EXPECT_EQ(1000, r->right);
    EXPECT_EQ(800, r->bottom);
  }
  EXPECT_EQ(170, app.GetColorPopWidth());
  EXPECT_EQ(140, app.GetColorPopHeight());

  char user[260] = "";
  DWORD size = sizeof(user);
  GetUserNameA(user, &size);
  EXPECT_STREQ(user, app.GetCpUserName());
  char profile[260] = "";
  GetEnvironmentVariableA("USERPROFILE", profile, sizeof(profile));
  EXPECT_STREQ(profile, app.GetCpUserNameEx());
  // The expected application directory is the executable's full path with its last backslash and
  // file name removed, e.g. "C:\\bin\\tests.exe" gives "C:\\bin".
  char program[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, program, sizeof(program));
  *strrchr(program, '\\') = '\0';
  EXPECT_STREQ(program, app.GetApliDir());
  // GetModuleHandleA returns null when VoFC.dll is not loaded, so in that case the shared handle
  // must also be null.
  EXPECT_EQ(GetModuleHandleA("VoFC.dll"), VoApliElement::vofc_dll_hInstance);

  // A new object has empty log and update texts and no window, title bar, status bar, splash
  // window or parked thread yet.
  EXPECT_STREQ("", app.GetLogFile());
  EXPECT_STREQ("", app.GetNeedUpdateFiles());
  EXPECT_EQ(nullptr, app.GetApliHWND());
  EXPECT_EQ(nullptr, app.GetTitleVar());
  EXPECT_EQ(nullptr, app.GetVoStatusBar());
  EXPECT_EQ(nullptr, app.GetSplashWindow());
  EXPECT_EQ(nullptr, app.GetUpdateThread());
  EXPECT_EQ(nullptr, app.GetYomikomiThread());
  // ASSERT ends the test before the pointer is dereferenced on the next line.
  ASSERT_NE(nullptr, app.GetLogSqlElm());
  // The log database handle starts null, so building the object opens no database.
  EXPECT_EQ(nullptr, *app.GetLogSqlElm()->GetDb());
  ASSERT_NE(nullptr, app.GetMyCreateTmpFileList());
  ASSERT_NE(nullptr, app.GetUpdateFileList());
  EXPECT_EQ(0, app.GetUpdateFileList()->GetCount());
  ASSERT_NE(nullptr, app.GetColorPop());
  EXPECT_NE(nullptr, app.GetColorPop()->GetColorPanel());
  // The popup objects exist, but their windows are made only later by SetApliHWND.
  EXPECT_EQ(nullptr, app.GetShadowPanel()->GetHWND());
  EXPECT_EQ(nullptr, app.GetMenuPop()->GetHWND());
}

TEST(VoApliElementTest, SettersCopyAndCutAtACharacterBoundary) {
  VoApliElement app;
  char path[] = "C:\\データ\\log.vofc";
  // The setter keeps its own copy of the path: changing the caller's buffer afterwards must leave
  // the stored path unchanged.
  app.SetLogFile(path);
  path[0] = 'D';
  EXPECT_STREQ("C:\\データ\\log.vofc", app.GetLogFile());
  // 258 single bytes then a double-byte character: 260 bytes with the terminator would split it.
  std::string longText(258, 'a');
  longText += "表";
  app.SetApliTitle(const_cast<char*>(longText.c_str()));
  // The double-byte character is dropped whole rather than cut in half, which leaves exactly 258
  // 'a' bytes.
  EXPECT_EQ(std::string(258, 'a'), app.GetApliTitle());
}

TEST(VoApliElementTest, ASecondObjectResetsTheSharedThemeColours) {
  VoApliElement first;
  first.SetApliThema1Cr(RGB(1, 2, 3));
  first.SetApliThema8Cr(RGB(4, 5, 6));
  // The theme colour lives in a class-wide field, so the setter changes what every object reads.
  EXPECT_EQ(RGB(1, 2, 3), VoApliElement::aplithema1_cr);
  // Building a second object writes the defaults back into the shared fields, so the first object
  // loses its custom values.
  VoApliElement second;
  EXPECT_EQ((COLORREF)0xAACD66, first.GetApliThema1Cr());
  EXPECT_EQ((COLORREF)0x8B8B00, first.GetApliThema8Cr());
  // The second object's bottom-tab pen colour has the same 0xAACD66 value as the default of theme
  // 1.
  EXPECT_EQ((COLORREF)0xAACD66, second.GetBTabPenSelectCr());
}

namespace {
// Top-level windows created on this thread, in creation order.
std::vector<HWND>* g_created = nullptr;
// The CBT hook reports HCBT_CREATEWND before each window on the thread is created, with the new
// handle in wParam; the handle is recorded only while g_created is set.
LRESULT CALLBACK RecordCreation(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND && g_created) g_created->push_back((HWND)wParam);
  // Passing every code down the chain leaves any other hooks on the thread working.
  return CallNextHookEx(nullptr, code, wParam, lParam);
}
}  // namespace

TEST(VoApliElementTest, SetApliHWNDMakesThePopupWindowsInOrderOwnedAndEmpty) {
  RecordingWindow main(40, 40, 600, 400);
  VoApliElement app;
  std::vector<HWND> created;
  g_created = &created;
  // The hook is thread-local and installed only around SetApliHWND, so only windows made by that
  // call are recorded; the main window already exists.
  HHOOK hook = SetWindowsHookExA(WH_CBT, RecordCreation, nullptr, GetCurrentThreadId());
  ASSERT_NE(nullptr, hook);
  app.SetApliHWND(main.hwnd());
  // The hook is removed and g_created is cleared before the checks, so no later window can be
  // pushed into the local vector after it goes out of scope.
  UnhookWindowsHookEx(hook);
  g_created = nullptr;
  EXPECT_EQ(main.hwnd(), app.GetApliHWND());

  struct Case {
    const char* id;
    VoControl* popup;
  };
  // The cases are listed in the order in which SetApliHWND is expected to create the popup
  // windows.
  const Case cases[] = {
      {"loading", app.GetVoYomikomiPopupX2()},
      {"centred loading", app.GetCenterYomikomiPopupX()},
      {"shadow", app.GetShadowPanel()},
      {"calendar", app.GetCarenderPop()},
      {"drop-down list", app.GetComboPop()},
      {"colour", app.GetColorPop()},
      {"check drop-down", app.GetComboCheckPop()},
      {"menu", app.GetMenuPop()},
  };
  std::vector<HWND> expectedOrder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    HWND hwnd = c.popup->GetHWND();
    ASSERT_NE(nullptr, hwnd);
    EXPECT_TRUE(IsWindow(hwnd));
    // The main window must be each popup's owner, not its parent, because GW_OWNER is what is
    // checked.
    EXPECT_EQ(main.hwnd(), GetWindow(hwnd, GW_OWNER));
    EXPECT_TRUE(GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_POPUP);
    RECT r;
    GetWindowRect(hwnd, &r);
    // Each popup window starts with zero width and height.
    EXPECT_EQ(0, r.right - r.left);
    EXPECT_EQ(0, r.bottom - r.top);
    expectedOrder.push_back(hwnd);
  }
  // Keeps from the recorded windows only the popups, in the order they were created, and skips any
  // other window the call made; comparing the result with expectedOrder then checks the sequence.
  std::vector<HWND> popupOrder;
  for (HWND h : created) {
    for (HWND p : expectedOrder) {
      if (h == p) popupOrder.push_back(h);
    }
  }
  EXPECT_EQ(expectedOrder, popupOrder);
}

namespace {
// Set by a thread routine once it runs, so DeleteWithLoadingThread parks a thread only after it
// has really started.
std::atomic<int> g_started{0};

// Plays while the loading popup's run flag is set, as a program's animation thread does;
// ends with 7 when it sees the flag clear.
DWORD WINAPI AnimateWhileRunning(LPVOID popup) {
  // Signals that the routine is running, before it begins polling the popup's run flag.
  g_started = 1;
  while (static_cast<VoYomikomiPopupX2*>(popup)->Isthread()) Sleep(10);
  // The value 7 can only be returned after the loop sees the flag cleared, so the test can tell a
  // normal end from a forced one.
  return 7;
}

// Ends at once with 5, giving the test a thread that has already finished.
DWORD WINAPI EndAtOnce(LPVOID) { return 5; }

// A loading thread busy past the stop bound; it still reads its popup at the end.
DWORD WINAPI IgnoreTheFlagAWhile(LPVOID popup) {
  g_started = 1;
  // Sleeps without looking at the flag, then reads the popup once: the result is 11 if the flag
  // was cleared and 12 if it is still set.
  Sleep(4500);
  return static_cast<VoYomikomiPopupX2*>(popup)->Isthread() == 0 ? 11 : 12;
}

// SlowCheck carries the application and a completion flag to the thread. It lives on the test's
// stack, so the test relies on delete waiting for the thread.
struct SlowCheck {
  VoApliElement* app;
  std::atomic<int>* wrote;
};
// Stands for an update check still waiting for the server: it writes its result late.
DWORD WINAPI WriteResultLate(LPVOID arg) {
  SlowCheck* check = static_cast<SlowCheck*>(arg);
  // The delay makes delete start while the thread is still asleep.
  Sleep(400);
  // The result is written into the object's own buffer and list, so the object must still exist at
  // this point; the flag set afterwards shows the write finished.
  strcpy(check->app->GetNeedUpdateFiles(), "\"C:\\late.exe\"");
  check->app->GetUpdateFileList()->CreateElm();
  *check->wrote = 1;
  return 9;
}

// The copy gives the test a handle of its own, so it can read the exit code whatever the
// application does with the handle it was given.
HANDLE Duplicate(HANDLE h) {
  HANDLE copy = nullptr;
  DuplicateHandle(GetCurrentProcess(), h, GetCurrentProcess(), &copy, 0, FALSE, DUPLICATE_SAME_ACCESS);
  return copy;
}

// Starts routine over the application's loading popup with its run flag set, parks the thread in
// the application once it runs and deletes the application. The caller's own handle comes back.
HANDLE DeleteWithLoadingThread(LPTHREAD_START_ROUTINE routine) {
  // The object is made on the heap so the test decides exactly when the destructor runs.
  VoApliElement* app = new VoApliElement();
  // The run flag is set before the thread starts, so AnimateWhileRunning does not leave its loop
  // at once.
  app->GetVoYomikomiPopupX2()->Isthread(1);
  // Reset, because an earlier test may have left it at 1.
  g_started = 0;
  HANDLE thread = CreateThread(nullptr, 0, routine, app->GetVoYomikomiPopupX2(), 0, nullptr);
  if (thread == nullptr) return nullptr;
  while (!g_started) Sleep(1);
  HANDLE mine = Duplicate(thread);
  // Gives the thread to the application, so its destructor has to deal with it.
  app->SetYomikomiThread(thread);
  delete app;
  return mine;
}
}  // namespace

TEST(VoApliElementTest, ALoadingThreadStillPlayingIsSignalledAndJoined) {
  HANDLE mine = DeleteWithLoadingThread(AnimateWhileRunning);
  ASSERT_NE(nullptr, mine);
  DWORD code = 0;
  // A thread that is still running reports STILL_ACTIVE rather than 7, so reading 7 here shows the
  // destructor waited for the thread before returning.
  ASSERT_TRUE(GetExitCodeThread(mine, &code));
  EXPECT_EQ(7u, code) << "the thread must end by itself, not be terminated";
  CloseHandle(mine);
}

TEST(VoApliElementTest, ALoadingThreadPastItsBoundRunsOnWithItsPopup) {
  HANDLE mine = DeleteWithLoadingThread(IgnoreTheFlagAWhile);
  ASSERT_NE(nullptr, mine);
  // The thread may outlive the delete, so the test waits up to 10 seconds for its 4.5-second sleep
  // to end before reading its code.
  ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(mine, 10000));
  DWORD code = 0;
  ASSERT_TRUE(GetExitCodeThread(mine, &code));
  // A result of 11 means the thread saw the flag cleared when it read the popup at the end.
  EXPECT_EQ(11u, code) << "the thread must run to its end, reading a popup that is still there";
  CloseHandle(mine);
}

TEST(VoApliElementTest, ALoadingThreadAlreadyEndedIsLeftAlone) {
  VoApliElement* app = new VoApliElement();
  HANDLE thread = CreateThread(nullptr, 0, EndAtOnce, nullptr, 0, nullptr);
  ASSERT_NE(nullptr, thread);
  // The thread has already finished before it is parked in the application.
  ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(thread, 5000));
  app->SetYomikomiThread(thread);
  delete app;
  DWORD flags = 0;
  // GetHandleInformation succeeds only on an open handle, so this shows the destructor left the
  // finished thread's handle open; the test then closes it itself.
  EXPECT_TRUE(GetHandleInformation(thread, &flags)) << "the handle must still be open";
  CloseHandle(thread);
}

TEST(VoApliElementTest, AnUpdateCheckStillRunningIsWaitedFor) {
  VoApliElement* app = new VoApliElement();
  std::atomic<int> wrote{0};
  SlowCheck check = {app, &wrote};
  HANDLE thread = CreateThread(nullptr, 0, WriteResultLate, &check, 0, nullptr);
  ASSERT_NE(nullptr, thread);
  HANDLE mine = Duplicate(thread);
  app->SetUpdateThread(thread);
  // Runs while the thread is still in its 400 ms sleep.
  delete app;
  // A value of 1 means the destructor returned only after the thread had written its result.
  EXPECT_EQ(1, wrote.load()) << "the object went before the check had finished";
  DWORD code = 0;
  ASSERT_TRUE(GetExitCodeThread(mine, &code));
  EXPECT_EQ(9u, code);
  CloseHandle(mine);
}

}  // namespace VoApliElement_test
