// The collector as the user meets it: a tray program that starts hidden, refuses a second
// instance, and on a confirmed close writes its end line, saves its window and stops its pipe.
#include "base/VoCompat.h"
#include "MessagePump.h"
#include <gtest/gtest.h>
#include <shellapi.h>
#include <shlobj.h>
#include <string>

#include "data/sql/VoSqlAccess.h"
#include "data/sql/VoSqlElement.h"
#include "net/VoPipeClient.h"

namespace {
const char kPipe[] = "\\\\.\\pipe\\dunmorrowPipe";

std::string BesideTest(const char* file) {
  char path[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, path, sizeof(path));
  std::string dir(path, n);
  return dir.substr(0, dir.find_last_of('\\') + 1) + file;
}

std::string CollectorFolder() {
  char appData[MAX_PATH] = "";
  SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, appData);
  return std::string(appData) + "\\dunmorrow";
}

// The first row's first column of a query on a database file, as Shift-JIS; "<error>" when
// the query failed.
std::string QueryOne(const std::string& path, const char* sql) {
  VoSqlElement db;
  if (SQL_Open(const_cast<char*>(path.c_str()), db.GetDb(), SQLITE_OPEN_READONLY) != SQLITE_OK) return "<no database>";
  static char value[65536];
  value[0] = '\0';
  int rc = SQL_execBind(*db.GetDb(), const_cast<char*>(sql), nullptr, 0, SetRowCountCallback, value, nullptr);
  SQL_Close(&db);
  return rc == SQLITE_OK ? std::string(value) : "<error>";
}

// One collector at a time: the tests look it up by class and title and share its pipe.
class CollectorLock {
 public:
  CollectorLock() : mutex_(CreateMutexA(nullptr, FALSE, "dunmorrow")) {
    if (mutex_) WaitForSingleObject(mutex_, 120000);
  }
  ~CollectorLock() {
    if (!mutex_) return;
    ReleaseMutex(mutex_);
    CloseHandle(mutex_);
  }

 private:
  HANDLE mutex_;
};

class Process {
 public:
  bool Start() {
    std::string exe = BesideTest("dunmorrow.exe");
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    std::string command = "\"" + exe + "\"";
    return CreateProcessA(exe.c_str(), &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi_) != 0;
  }
  ~Process() {
    if (!pi_.hProcess) return;
    if (WaitForSingleObject(pi_.hProcess, 0) != WAIT_OBJECT_0) {
      TerminateProcess(pi_.hProcess, 1);
      WaitForSingleObject(pi_.hProcess, 5000);
    }
    CloseHandle(pi_.hThread);
    CloseHandle(pi_.hProcess);
  }
  bool WaitEnd(DWORD ms) { return WaitForSingleObject(pi_.hProcess, ms) == WAIT_OBJECT_0; }
  DWORD ExitCode() {
    DWORD code = 259;
    GetExitCodeProcess(pi_.hProcess, &code);
    return code;
  }
  DWORD Id() const { return pi_.dwProcessId; }

 private:
  PROCESS_INFORMATION pi_ = {};
};

struct FoundBox {
  DWORD pid;
  const char* caption;
  HWND box;
};

// A message box of the process with this caption.
HWND FindBox(DWORD pid, const char* caption) {
  FoundBox found{pid, caption, nullptr};
  EnumWindows(
      [](HWND hwnd, LPARAM arg) -> BOOL {
        FoundBox* f = reinterpret_cast<FoundBox*>(arg);
        char cls[64] = "";
        char text[256] = "";
        DWORD owner = 0;
        GetWindowThreadProcessId(hwnd, &owner);
        GetClassNameA(hwnd, cls, sizeof(cls));
        GetWindowTextA(hwnd, text, sizeof(text));
        if (owner == f->pid && strcmp(cls, "#32770") == 0 && strcmp(text, f->caption) == 0) {
          f->box = hwnd;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found.box;
}

std::string BoxText(HWND box) {
  char text[512] = "";
  GetDlgItemTextA(box, 0xFFFF, text, sizeof(text));
  return text;
}

bool PipeAnswers() { return SendCommandToPipe(kPipe, "SELECT 1") != "ERROR: Pipe に接続できませんでした"; }

// The collector has finished its start when its pipe answers.
HWND WaitReady(Process* p) {
  HWND main = nullptr;
  PumpUntil([&] { return (main = FindWindowA("dunmorrow", "dunmorrow")) != nullptr; }, 20000);
  PumpUntil([] { return PipeAnswers(); }, 20000);
  DWORD pid = 0;
  if (main) GetWindowThreadProcessId(main, &pid);
  return pid == p->Id() ? main : nullptr;
}
}  // namespace

TEST(CollectorTray, StartsHiddenBehindItsTrayIconAndRefusesASecondInstance) {
  CollectorLock lock;
  Process first;
  ASSERT_TRUE(first.Start());
  HWND main = WaitReady(&first);
  ASSERT_NE(main, nullptr);
  EXPECT_FALSE(IsWindowVisible(main));

  Process second;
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

TEST(CollectorTray, NoKeepsItRunningYesWritesTheEndLineSavesTheWindowAndStopsThePipe) {
  CollectorLock lock;
  Process p;
  ASSERT_TRUE(p.Start());
  HWND main = WaitReady(&p);
  ASSERT_NE(main, nullptr);
  // The first size of the window moves it to the rectangle saved before; the second stays.
  SetWindowPos(main, nullptr, 140, 110, 880, 640, SWP_NOZORDER | SWP_NOACTIVATE);
  PumpUntil([] { return false; }, 300);
  SetWindowPos(main, nullptr, 150, 120, 900, 650, SWP_NOZORDER | SWP_NOACTIVATE);
  PumpUntil([] { return false; }, 300);

  PostMessageA(main, WM_SYSCOMMAND, SC_CLOSE, 0);
  HWND box = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (box = FindBox(p.Id(), "確認")) != nullptr; }, 20000));
  EXPECT_EQ(BoxText(box), "dunmorrowを終了してもよろしいですか？");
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
  std::string endLines = QueryOne(folder + "\\log\\log.vofc",
                                  "SELECT count(*) FROM logtb WHERE naiyo = '****** dunmorrow_end ******'");
  EXPECT_NE(endLines, "0");
  EXPECT_NE(endLines, "<error>");
  std::string settei = folder + "\\settei.db";
  EXPECT_EQ(QueryOne(settei, "SELECT left || ',' || top || ',' || right || ',' || bottom FROM aplirect WHERE id = 1"),
            "150,120,1050,770");
}

namespace {
// The first visible child window of a class inside parent (any depth).
HWND FindChildOfClass(HWND parent, const char* cls) {
  struct Find {
    const char* cls;
    HWND found;
  } f = {cls, nullptr};
  EnumChildWindows(
      parent,
      [](HWND hwnd, LPARAM lp) -> BOOL {
        auto* f = reinterpret_cast<Find*>(lp);
        char name[64] = "";
        GetClassNameA(hwnd, name, sizeof(name));
        if (strcmp(name, f->cls) == 0) {
          f->found = hwnd;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&f));
  return f.found;
}
}  // namespace

// A click on the tray icon (the icon's callback, WM_USER with its id 712) shows the window with
// its home pane laid out: the tool bar along the top and the log pane under it.
TEST(CollectorTray, ATrayClickShowsTheWindowWithItsHomePaneLaidOut) {
  CollectorLock lock;
  Process p;
  ASSERT_TRUE(p.Start());
  HWND main = WaitReady(&p);
  ASSERT_NE(main, nullptr);
  PostMessageA(main, WM_USER, 712, WM_LBUTTONDOWN);
  ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(main) != FALSE; }, 10000));
  PumpUntil([] { return false; }, 500);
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
