// Both programs start as real processes beside the test: each opens its pop-up main window of
// its own class, and ends when that window is closed. The chart program shows its window at
// the fixed place and size; the collector, a tray program, keeps its window hidden at its saved
// rectangle.
#include "base/VoCompat.h"
#include "MessagePump.h"
#include "MainWindowShape.h"
#include "ProgramWindows.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace ProgramStart_test {

namespace {
using program_rig::BesideTest;
using program_rig::ProgramLock;

// The program beside the test, started from the test's own folder.
class Program : public program_rig::ProgramProcess {
 public:
  bool Start(const char* exe) { return StartProgram(BesideTest(exe), "", nullptr); }
};
}  // namespace

struct ProgramCase {
  const char* id;
  const char* exe;
  const char* windowClass;
  const char* title;
  bool shownAtStart;
  // The program's settings file under the user's application data, removed before the start
  // (null: left as it is).
  const char* settings;
  // Where the window stands once the program has started (null: not checked here). The
  // collector moves its hidden window to the saved rectangle with the size message that ends
  // its window's creation, and a first start has the default. The chart program moves its
  // window on its first show (checked by its own tests).
  const RECT* startedAt;
};

const RECT kDefaultSavedRect = {100, 100, 1000, 800};

inline void PrintTo(const ProgramCase& c, std::ostream* os) { *os << c.id; }

class ProgramStart : public testing::TestWithParam<ProgramCase> {};

TEST_P(ProgramStart, OpensMainWindowAndEndsWhenItCloses) {
  const ProgramCase& c = GetParam();
  ProgramLock lock(c.windowClass);
  // The cases of a program share its folder: a case before this one may have started it and
  // saved another rectangle.
  if (c.settings) {
    std::string settings = program_rig::AppDataFolder() + "\\" + c.settings;
    ASSERT_TRUE(DeleteFileA(settings.c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND ||
                GetLastError() == ERROR_PATH_NOT_FOUND)
        << settings << " " << GetLastError();
  }
  Program program;
  ASSERT_TRUE(program.Start(c.exe)) << GetLastError();
  HWND main = nullptr;
  ASSERT_TRUE(PumpUntil(
      [&] {
        main = FindWindowA(c.windowClass, c.title);
        return main != nullptr && (!c.shownAtStart || IsWindowVisible(main));
      },
      20000));
  DWORD pid = 0;
  GetWindowThreadProcessId(main, &pid);
  EXPECT_EQ(pid, program.Id());
  // The window is found while its creation still runs, with the shape it was made with: the
  // move to its place ends the start.
  if (c.startedAt) {
    EXPECT_TRUE(PumpUntil([&] { return IsMainWindowAt(main, *c.startedAt); }, 20000))
        << IsMainWindowAt(main, *c.startedAt).message();
  }
  if (!c.shownAtStart) {
    // Give the start time to show the window if it wrongly would.
    PumpUntil([] { return false; }, 1000);
    EXPECT_FALSE(IsWindowVisible(main));
  }
  // Nothing moves it after the start.
  if (c.startedAt) {
    EXPECT_TRUE(IsMainWindowAt(main, *c.startedAt));
  }

  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_TRUE(program.WaitEnd(20000));
  EXPECT_EQ(program.ExitCode(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramStart,
                         testing::Values(ProgramCase{"chart", "quillmarket.exe", "Quillmarket", "Quillmarket", true,
                                                     nullptr, nullptr},
                                         ProgramCase{"collector", "dunmorrow.exe", "dunmorrow", "dunmorrow", false,
                                                     "dunmorrow\\settei.db", &kDefaultSavedRect}),
                         [](const testing::TestParamInfo<ProgramCase>& info) { return std::string(info.param.id); });

}  // namespace ProgramStart_test
