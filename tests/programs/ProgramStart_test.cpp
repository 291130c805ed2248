// Both programs start as real processes beside the test: each opens its pop-up main window of
// its own class, and ends when that window is closed. The chart program shows its window at
// the fixed place and size; the collector, a tray program, keeps its window hidden at its saved
// rectangle.
#include "base/VoCompat.h"
#include "MessagePump.h"
#include "MainWindowShape.h"
#include <shlobj.h>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace ProgramStart_test {

namespace {
// Programs lie beside the test executable in the build's bin folder.
std::string BesideTest(const char* file) {
  char path[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, path, sizeof(path));
  std::string dir(path, n);
  return dir.substr(0, dir.find_last_of('\\') + 1) + file;
}

// One instance at a time per program: both tests look windows up by class and title.
class ProgramLock {
 public:
  explicit ProgramLock(const char* name) : mutex_(CreateMutexA(nullptr, FALSE, name)) {
    if (mutex_) WaitForSingleObject(mutex_, 120000);
  }
  ~ProgramLock() {
    if (!mutex_) return;
    ReleaseMutex(mutex_);
    CloseHandle(mutex_);
  }

 private:
  HANDLE mutex_;  // owned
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
    char appData[MAX_PATH] = "";
    SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, appData);
    std::string settings = std::string(appData) + "\\" + c.settings;
    ASSERT_TRUE(DeleteFileA(settings.c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND ||
                GetLastError() == ERROR_PATH_NOT_FOUND)
        << settings << " " << GetLastError();
  }
  std::string exe = BesideTest(c.exe);
  STARTUPINFOA si = {};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi = {};
  std::string command = "\"" + exe + "\"";
  ASSERT_TRUE(CreateProcessA(exe.c_str(), &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
      << GetLastError();
  HWND main = nullptr;
  ASSERT_TRUE(PumpUntil(
      [&] {
        main = FindWindowA(c.windowClass, c.title);
        return main != nullptr && (!c.shownAtStart || IsWindowVisible(main));
      },
      20000));
  DWORD pid = 0;
  GetWindowThreadProcessId(main, &pid);
  EXPECT_EQ(pid, pi.dwProcessId);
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
  EXPECT_EQ(WaitForSingleObject(pi.hProcess, 20000), WAIT_OBJECT_0);
  DWORD code = 1;
  GetExitCodeProcess(pi.hProcess, &code);
  EXPECT_EQ(code, 0u);
  if (WaitForSingleObject(pi.hProcess, 0) != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 1);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, ProgramStart,
    testing::Values(ProgramCase{"chart", "quillmarket.exe", "Quillmarket", "Quillmarket", true, nullptr, nullptr},
                    ProgramCase{"collector", "dunmorrow.exe", "dunmorrow", "dunmorrow", false, "dunmorrow\\settei.db",
                                &kDefaultSavedRect}),
    [](const testing::TestParamInfo<ProgramCase>& info) { return std::string(info.param.id); });

}  // namespace ProgramStart_test
