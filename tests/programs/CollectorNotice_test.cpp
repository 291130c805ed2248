// The collector's update notice as the program shows it: timer 536 slides the notice popup in
// from the right edge of the work area, and its "開く" opens the help menu with
// "ソフトウエアアップデート" highlighted, so that a click before the pointer moves chooses it.
#include "base/VoCompat.h"
#include "CollectorProgram.h"
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace CollectorNotice_test {

using namespace collector_test;

namespace {
const UINT_PTR kNoticeTimer = 536;
const int kOpenCommand = 595;

// The first top-level window of the process with this class.
HWND FindProcessWindow(DWORD pid, const char* cls) {
  struct Found {
    DWORD pid;
    const char* cls;
    HWND window;
  } found{pid, cls, nullptr};
  EnumWindows(
      [](HWND hwnd, LPARAM arg) -> BOOL {
        Found* f = reinterpret_cast<Found*>(arg);
        char name[64] = "";
        DWORD owner = 0;
        GetWindowThreadProcessId(hwnd, &owner);
        GetClassNameA(hwnd, name, sizeof(name));
        if (owner == f->pid && strcmp(name, f->cls) == 0) {
          f->window = hwnd;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found.window;
}

int Width(HWND hwnd) {
  RECT r = {0, 0, 0, 0};
  GetWindowRect(hwnd, &r);
  return r.right - r.left;
}

class CollectorNoticeTest : public testing::Test {
 protected:
  void SetUp() override {
    ForgetPricesAndLog();
    ASSERT_TRUE(process.Start());
    main = WaitReady(&process);
    ASSERT_NE(main, nullptr);
    PostMessageA(main, WM_USER, 712, WM_LBUTTONDOWN);
    ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(main) != FALSE; }, 10000));
    panel = FindChildOfClass(main, "mainpanel");
    ASSERT_NE(panel, nullptr);
    notice = FindProcessWindow(process.Id(), "VoToumeiPopup");
    ASSERT_NE(notice, nullptr);
  }
  void TearDown() override {
    if (main && IsWindow(main)) {
      PostMessageA(main, WM_CLOSE, 0, 0);
      process.WaitEnd(40000);
    }
  }

  CollectorLock lock;
  CollectorProcess process;
  HWND main = nullptr;
  HWND panel = nullptr;
  HWND notice = nullptr;
};
}  // namespace

// The notice grows from nothing in steps (the slide), to its full 300 pixels.
TEST_F(CollectorNoticeTest, TheNoticeSlidesInToItsFullWidth) {
  EXPECT_EQ(Width(notice), 0) << "hidden until an update is found";
  PostMessageA(panel, WM_TIMER, kNoticeTimer, 0);
  std::set<int> widths;
  DWORD start = GetTickCount();
  while (GetTickCount() - start < 5000 && Width(notice) != 300) {
    widths.insert(Width(notice));
    Sleep(1);
  }
  EXPECT_EQ(Width(notice), 300);
  widths.erase(0);
  widths.erase(300);
  EXPECT_GE(widths.size(), 2u) << "the notice jumped to its place without sliding";
  EXPECT_TRUE(IsWindowVisible(notice));
}

// "開く" opens the help menu on "ソフトウエアアップデート": a click on the menu at once asks
// whether to close for the update (and No keeps the program).
TEST_F(CollectorNoticeTest, OpeningTheNoticeHighlightsTheSoftwareUpdateEntry) {
  PostMessageA(panel, WM_TIMER, kNoticeTimer, 0);
  ASSERT_TRUE(PumpUntil([&] { return Width(notice) == 300; }, 5000));
  HWND open = GetDlgItem(notice, kOpenCommand);
  ASSERT_NE(open, nullptr);
  PostMessageA(notice, WM_COMMAND, MAKEWPARAM(kOpenCommand, BN_CLICKED), (LPARAM)open);
  HWND menu = nullptr;
  ASSERT_TRUE(PumpUntil(
      [&] {
        menu = FindProcessWindow(process.Id(), "VoMenuPopup");
        return menu != nullptr && IsWindowVisible(menu);
      },
      5000));
  // The click's release, before any pointer move over the menu.
  PostMessageA(menu, WM_LBUTTONUP, 0, MAKELPARAM(10, 5));
  HWND box = nullptr;
  bool asked = PumpUntil([&] { return (box = FindBox(process.Id(), "ソフトウエア更新")) != nullptr; }, 5000);
  ASSERT_TRUE(asked) << "the click chose another entry than the software update";
  PostMessageA(box, WM_COMMAND, IDNO, 0);
  PumpMessages(500);
  EXPECT_TRUE(IsWindow(main)) << "No keeps the collector running";
}

}  // namespace CollectorNotice_test
