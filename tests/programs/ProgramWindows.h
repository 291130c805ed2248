// What the tests of both programs need to start, find and read a program started as a process:
// the folder beside the test program, the process itself and the lock that keeps one program of
// a kind running, the user's application-data folder with the program's files, and the
// program's message boxes.
#pragma once
#include "base/VoCompat.h"

#include <shlobj.h>

#include <cstdlib>
#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "MessagePump.h"

namespace program_rig {

inline std::string BesideTest(const char* file) {
  char path[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, path, sizeof(path));
  std::string dir(path, n);
  return dir.substr(0, dir.find_last_of('\\') + 1) + file;
}

// The user's application-data folder, under which both programs keep their data.
inline std::string AppDataFolder() {
  char appData[MAX_PATH] = "";
  SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, appData);
  return appData;
}

inline bool FileExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The file's bytes into out (emptied first); false when it does not open. It may be read while
// the program writes, renames or deletes it.
inline bool ReadWholeFile(const std::string& path, std::string* out) {
  out->clear();
  HANDLE f = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (f == INVALID_HANDLE_VALUE) return false;
  char buffer[4096];
  DWORD n = 0;
  while (ReadFile(f, buffer, sizeof(buffer), &n, nullptr) && n > 0) out->append(buffer, n);
  CloseHandle(f);
  return true;
}

// The bytes as the whole file; false when it does not open or takes fewer of them.
inline bool WriteWholeFile(const std::string& path, const std::string& data) {
  HANDLE f = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (f == INVALID_HANDLE_VALUE) return false;
  DWORD n = 0;
  const bool whole = WriteFile(f, data.data(), (DWORD)data.size(), &n, nullptr) && n == data.size();
  CloseHandle(f);
  return whole;
}

// One program of a kind at a time across the test programs: the tests find it by class and
// title (and the collector by its pipe). Waits up to two minutes for the lock.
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
  ProgramLock(const ProgramLock&) = delete;
  ProgramLock& operator=(const ProgramLock&) = delete;

 private:
  HANDLE mutex_;  // owned
};

// A program started as the test's child process. One still running when the test ends is
// ended: a test that failed half-way must not leave it to the next.
class ProgramProcess {
 public:
  ProgramProcess() = default;
  ProgramProcess(const ProgramProcess&) = delete;
  ProgramProcess& operator=(const ProgramProcess&) = delete;
  ~ProgramProcess() {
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
  // The next start runs the program under the test's watch and stops it the first time it
  // calls function, one of the framework library's (found in the program by its first bytes),
  // before that call runs: the program has done all of its start before the call and nothing
  // after it, however fast it is. The start returns once it stands there (false when it never
  // gets there within a minute); Go lets it on, no longer watched.
  void HoldNextStartAt(const void* function) { holdAt_ = static_cast<const BYTE*>(function); }
  bool Go() {
    if (heldAt_ == nullptr) return false;
    WriteProcessMemory(pi_.hProcess, heldAt_, &heldByte_, 1, nullptr);
    FlushInstructionCache(pi_.hProcess, heldAt_, 1);
    HANDLE thread = OpenThread(THREAD_GET_CONTEXT | THREAD_SET_CONTEXT, FALSE, heldThread_);
    CONTEXT context = {};
    context.ContextFlags = CONTEXT_CONTROL;
    bool ok = thread != nullptr && GetThreadContext(thread, &context);
#ifdef _WIN64
    context.Rip = reinterpret_cast<DWORD64>(heldAt_);
#else
    context.Eip = reinterpret_cast<DWORD>(heldAt_);
#endif
    ok = ok && SetThreadContext(thread, &context);
    if (thread != nullptr) CloseHandle(thread);
    DebugSetProcessKillOnExit(FALSE);
    ok = ContinueDebugEvent(pi_.dwProcessId, heldThread_, DBG_CONTINUE) && ok;
    ok = DebugActiveProcessStop(pi_.dwProcessId) && ok;
    heldAt_ = nullptr;
    return ok;
  }

 protected:
  // exe with the arguments (none when empty), in folder (the test's own when null).
  bool StartProgram(const std::string& exe, const std::string& arguments, const char* folder) {
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    std::string command = "\"" + exe + "\"" + (arguments.empty() ? "" : " " + arguments);
    const BYTE* holdAt = holdAt_;
    holdAt_ = nullptr;
    const DWORD flags = holdAt != nullptr ? DEBUG_ONLY_THIS_PROCESS : 0;
    if (!CreateProcessA(exe.c_str(), &command[0], nullptr, nullptr, FALSE, flags, nullptr, folder, &si, &pi_)) {
      return false;
    }
    return holdAt == nullptr || RunUntil(holdAt, 60000);
  }

  PROCESS_INFORMATION pi_ = {};  // its handles owned

 private:
  // Answers the watched program's events until it calls the function at holdAt of this
  // process's copy of the library: a breakpoint on its copy, placed when the library loads.
  bool RunUntil(const BYTE* holdAt, DWORD ms) {
    HMODULE library = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(holdAt), &library);
    if (library == nullptr) return false;
    const SIZE_T offset = holdAt - reinterpret_cast<const BYTE*>(library);
    BYTE* placed = nullptr;
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < ms) {
      DEBUG_EVENT e;
      if (!WaitForDebugEvent(&e, 500)) continue;
      DWORD status = DBG_CONTINUE;
      if (e.dwDebugEventCode == CREATE_PROCESS_DEBUG_EVENT && e.u.CreateProcessInfo.hFile) {
        CloseHandle(e.u.CreateProcessInfo.hFile);
      } else if (e.dwDebugEventCode == LOAD_DLL_DEBUG_EVENT) {
        if (e.u.LoadDll.hFile) CloseHandle(e.u.LoadDll.hFile);
        BYTE* at = static_cast<BYTE*>(e.u.LoadDll.lpBaseOfDll) + offset;
        BYTE code[16];
        SIZE_T read = 0;
        const BYTE trap = 0xCC;
        if (placed == nullptr && ReadProcessMemory(pi_.hProcess, at, code, sizeof code, &read) && read == sizeof code &&
            memcmp(code, holdAt, sizeof code) == 0 && WriteProcessMemory(pi_.hProcess, at, &trap, 1, nullptr)) {
          FlushInstructionCache(pi_.hProcess, at, 1);
          placed = at;
          heldByte_ = code[0];
        }
      } else if (e.dwDebugEventCode == EXCEPTION_DEBUG_EVENT) {
        const EXCEPTION_RECORD& r = e.u.Exception.ExceptionRecord;
        if (placed != nullptr && r.ExceptionCode == EXCEPTION_BREAKPOINT && r.ExceptionAddress == placed) {
          heldAt_ = placed;
          heldThread_ = e.dwThreadId;
          return true;  // left stopped until Go
        }
        // The loader's own breakpoint goes on; the program's exceptions are its own to handle.
        if (r.ExceptionCode != EXCEPTION_BREAKPOINT) status = DBG_EXCEPTION_NOT_HANDLED;
      } else if (e.dwDebugEventCode == EXIT_PROCESS_DEBUG_EVENT) {
        ContinueDebugEvent(e.dwProcessId, e.dwThreadId, DBG_CONTINUE);
        return false;
      }
      ContinueDebugEvent(e.dwProcessId, e.dwThreadId, status);
    }
    return false;
  }

  const BYTE* holdAt_ = nullptr;  // the next start's stop, in this process's copy
  BYTE* heldAt_ = nullptr;        // where the program stands stopped, in its copy
  BYTE heldByte_ = 0;             // the code the breakpoint covers there
  DWORD heldThread_ = 0;
};

// The threads a running program started from its own code, watched from the moment the watch
// attaches as its debugger: for each one that ends, whether a window of the program (its status
// bar, say) still stood at that end. The watch lets the program go on when it is destroyed, and
// the program's exceptions stay its own to handle.
class ThreadEndWatch {
 public:
  ThreadEndWatch(DWORD processId, HWND window) : id_(processId), window_(window) {
    thread_ = std::thread([this] { Run(); });
    while (state_.load() == kAttaching) Sleep(10);
  }
  ~ThreadEndWatch() {
    stop_.store(true);
    thread_.join();
  }
  ThreadEndWatch(const ThreadEndWatch&) = delete;
  ThreadEndWatch& operator=(const ThreadEndWatch&) = delete;

  bool Attached() const { return state_.load() != kFailed; }
  // The program's own threads that ended so far, and those of them that ended with the window gone.
  int Ended() {
    std::lock_guard<std::mutex> hold(lock_);
    return ended_;
  }
  std::vector<DWORD> EndedAfterTheWindow() {
    std::lock_guard<std::mutex> hold(lock_);
    return late_;
  }

 private:
  enum State { kAttaching, kAttached, kFailed };

  void Run() {
    if (!DebugActiveProcess(id_)) {
      state_.store(kFailed);
      return;
    }
    DebugSetProcessKillOnExit(FALSE);
    state_.store(kAttached);
    HANDLE process = nullptr;
    const BYTE* base = nullptr;
    SIZE_T size = 0;
    DWORD mainThread = 0;
    std::map<DWORD, bool> own;  // thread id: started from the program's own code
    for (;;) {
      DEBUG_EVENT e;
      if (!WaitForDebugEvent(&e, 100)) {
        if (stop_.load()) break;
        continue;
      }
      DWORD status = DBG_CONTINUE;
      if (e.dwDebugEventCode == CREATE_PROCESS_DEBUG_EVENT) {
        if (e.u.CreateProcessInfo.hFile) CloseHandle(e.u.CreateProcessInfo.hFile);
        process = e.u.CreateProcessInfo.hProcess;
        base = static_cast<const BYTE*>(e.u.CreateProcessInfo.lpBaseOfImage);
        size = ImageSize(process, base);
        mainThread = e.dwThreadId;
      } else if (e.dwDebugEventCode == CREATE_THREAD_DEBUG_EVENT) {
        const BYTE* start = reinterpret_cast<const BYTE*>(e.u.CreateThread.lpStartAddress);
        own[e.dwThreadId] = e.dwThreadId != mainThread && start >= base && start < base + size;
      } else if (e.dwDebugEventCode == EXIT_THREAD_DEBUG_EVENT) {
        if (own[e.dwThreadId]) {
          std::lock_guard<std::mutex> hold(lock_);
          ++ended_;
          if (!IsWindow(window_)) late_.push_back(e.dwThreadId);
        }
      } else if (e.dwDebugEventCode == LOAD_DLL_DEBUG_EVENT) {
        if (e.u.LoadDll.hFile) CloseHandle(e.u.LoadDll.hFile);
      } else if (e.dwDebugEventCode == EXCEPTION_DEBUG_EVENT) {
        // The attach's own breakpoint goes on.
        if (e.u.Exception.ExceptionRecord.ExceptionCode != EXCEPTION_BREAKPOINT) status = DBG_EXCEPTION_NOT_HANDLED;
      }
      ContinueDebugEvent(e.dwProcessId, e.dwThreadId, status);
      if (e.dwDebugEventCode == EXIT_PROCESS_DEBUG_EVENT) return;
    }
    DebugActiveProcessStop(id_);
  }

  static SIZE_T ImageSize(HANDLE process, const BYTE* base) {
    IMAGE_DOS_HEADER dos = {};
    IMAGE_NT_HEADERS nt = {};
    if (!ReadProcessMemory(process, base, &dos, sizeof dos, nullptr) ||
        !ReadProcessMemory(process, base + dos.e_lfanew, &nt, sizeof nt, nullptr)) {
      return 0;
    }
    return nt.OptionalHeader.SizeOfImage;
  }

  const DWORD id_;
  const HWND window_;
  std::atomic<int> state_{kAttaching};
  std::atomic<bool> stop_{false};
  std::mutex lock_;
  int ended_ = 0;
  std::vector<DWORD> late_;
  std::thread thread_;
};

// The windows of a process with a class: children of parent, or its top-level ones when parent
// is null.
inline std::vector<HWND> WindowsOf(DWORD pid, const char* cls, HWND parent = nullptr) {
  struct Walk {
    DWORD pid;
    const char* cls;
    std::vector<HWND> found;
  } walk{pid, cls, {}};
  WNDENUMPROC each = [](HWND hwnd, LPARAM arg) -> BOOL {
    Walk* w = reinterpret_cast<Walk*>(arg);
    DWORD owner = 0;
    char name[64] = "";
    GetWindowThreadProcessId(hwnd, &owner);
    GetClassNameA(hwnd, name, sizeof(name));
    if (owner == w->pid && strcmp(name, w->cls) == 0) w->found.push_back(hwnd);
    return TRUE;
  };
  if (parent) {
    EnumChildWindows(parent, each, reinterpret_cast<LPARAM>(&walk));
  } else {
    EnumWindows(each, reinterpret_cast<LPARAM>(&walk));
  }
  return walk.found;
}

// The Win32 message box of a process with this caption.
inline HWND FindBox(DWORD pid, const char* caption) {
  struct Found {
    DWORD pid;
    const char* caption;
    HWND box;
  } found{pid, caption, nullptr};
  EnumWindows(
      [](HWND hwnd, LPARAM arg) -> BOOL {
        Found* f = reinterpret_cast<Found*>(arg);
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

inline std::string BoxText(HWND box) {
  char text[512] = "";
  GetDlgItemTextA(box, 0xFFFF, text, sizeof(text));
  return text;
}

// A move to a screen point, a left press and its release, for SendInput.
inline void ClickInputs(POINT screen, INPUT (&input)[3]) {
  int w = GetSystemMetrics(SM_CXSCREEN) - 1, h = GetSystemMetrics(SM_CYSCREEN) - 1;
  input[0] = input[1] = input[2] = INPUT{};
  input[0].type = INPUT_MOUSE;
  input[0].mi.dx = screen.x * 65535 / w;
  input[0].mi.dy = screen.y * 65535 / h;
  input[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  input[1].type = INPUT_MOUSE;
  input[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  input[2].type = INPUT_MOUSE;
  input[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
}

// Whether the window at the screen point belongs to the process: no other window covers it.
inline bool OwnedBy(POINT screen, DWORD pid) {
  DWORD owner = 0;
  GetWindowThreadProcessId(WindowFromPoint(screen), &owner);
  return owner == pid;
}

// A real left click at a screen point, the pointer moved there first: for another process's
// window, which the input driver cannot raise.
inline void ClickAt(POINT screen) {
  SetCursorPos(screen.x, screen.y);
  INPUT input[3];
  ClickInputs(screen, input);
  SendInput(1, &input[0], sizeof(INPUT));
  PumpMessages(150);
  SendInput(1, &input[1], sizeof(INPUT));
  PumpMessages(80);
  SendInput(1, &input[2], sizeof(INPUT));
}

// A tap at a screen point: the move there, the press and the release sent as one, as a quick
// hand (or a pointer moved by keys) makes them. All three wait in the queue together, so a
// control that still holds the mouse when the move comes may take the press as well.
inline void TapAt(POINT screen) {
  INPUT input[3];
  ClickInputs(screen, input);
  SendInput(3, input, sizeof(INPUT));
}

// The visible windows of a class: below parent, or the process's top-level ones.
inline std::vector<HWND> Visible(HWND parent, DWORD pid, const char* cls) {
  std::vector<HWND> shown;
  for (HWND w : WindowsOf(pid, cls, parent))
    if (IsWindowVisible(w)) shown.push_back(w);
  return shown;
}

inline HWND FirstVisible(HWND parent, DWORD pid, const char* cls) {
  std::vector<HWND> all = Visible(parent, pid, cls);
  return all.empty() ? nullptr : all.front();
}

// The pointer moved to a screen point, as the person's hand moves it.
inline void MoveTo(POINT screen) {
  INPUT in = {};
  in.type = INPUT_MOUSE;
  in.mi.dx = screen.x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
  in.mi.dy = screen.y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
  in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, &in, sizeof in);
  PumpMessages(100);
}

// A click as a person's hand makes it: the pointer comes onto the control, rests, presses and
// lets go. The control sees the pointer arrive before the press, as with a real mouse.
inline void PersonClick(POINT screen) {
  MoveTo({screen.x - 3, screen.y});
  MoveTo(screen);
  ClickAt(screen);
  PumpMessages(100);
}

// A shown window of the process with that class, top-level or inside one.
inline HWND ShownAnywhere(DWORD pid, const char* cls) {
  HWND found = nullptr;
  struct Walk {
    DWORD pid;
    const char* cls;
    HWND* found;
  } walk{pid, cls, &found};
  EnumWindows(
      [](HWND top, LPARAM arg) -> BOOL {
        Walk* w = reinterpret_cast<Walk*>(arg);
        DWORD owner = 0;
        GetWindowThreadProcessId(top, &owner);
        if (owner != w->pid || !IsWindowVisible(top)) return TRUE;
        char name[64] = "";
        GetClassNameA(top, name, sizeof name);
        if (strcmp(name, w->cls) == 0) {
          *w->found = top;
          return FALSE;
        }
        HWND inside = FirstVisible(top, w->pid, w->cls);
        if (inside) {
          *w->found = inside;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&walk));
  return found;
}

// The shown tab of the main window with that caption, or null.
inline HWND ShownTab(HWND main, DWORD pid, const char* caption) {
  for (HWND tab : Visible(main, pid, "votabx")) {
    char text[32] = "";
    GetWindowTextA(tab, text, sizeof text);
    if (strcmp(text, caption) == 0) return tab;
  }
  return nullptr;
}

// The settings window's 保存, for a person's click: 150 by 30 at the right panel's right edge,
// 90 pixels above its bottom; {-1, -1} while no settings page is shown.
inline POINT SetteiSaveButton(HWND main, DWORD pid) {
  HWND right = FirstVisible(main, pid, "vosetteirightpanel");
  if (right == nullptr) return {-1, -1};
  RECT c;
  GetClientRect(right, &c);
  POINT save = {c.right - 75, c.bottom - 75};
  ClientToScreen(right, &save);
  return save;
}

// Screen point at an offset from a window's top-left corner.
inline POINT At(HWND hwnd, int x, int y) {
  RECT r;
  GetWindowRect(hwnd, &r);
  return POINT{r.left + x, r.top + y};
}

// Screen point at the middle of a window, where a person clicks a button or a tab.
inline POINT Centre(HWND w) {
  RECT r;
  GetWindowRect(w, &r);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// VO_DEMO_HOLD_MS keeps the programs on the screen for that long, for a screenshot.
inline void HoldForScreenshot() {
  const char* hold = getenv("VO_DEMO_HOLD_MS");
  if (hold != nullptr) PumpMessages(static_cast<DWORD>(atoi(hold)));
}

// Keys typed as a person types them.
inline void Type(const char* keys) {
  for (const char* k = keys; *k; ++k) {
    INPUT in[2] = {};
    in[0].type = in[1].type = INPUT_KEYBOARD;
    in[0].ki.wVk = in[1].ki.wVk = (WORD)(*k == '\n' ? VK_RETURN : *k);
    in[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, in, sizeof(INPUT));
    PumpMessages(60);
  }
}

// An old copy of a framework file in a program's uploader folder (last written five days ago),
// held open by another program sharing reads only: the update check's newer download cannot
// replace it. The handle is the caller's to close.
inline HANDLE HoldOldUploaderCopy(const std::string& path) {
  if (!WriteWholeFile(path, "old")) return INVALID_HANDLE_VALUE;
  HANDLE f = CreateFileA(path.c_str(), GENERIC_READ | FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                         nullptr);
  if (f == INVALID_HANDLE_VALUE) return f;
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  ULONGLONG ticks = (((ULONGLONG)now.dwHighDateTime << 32) | now.dwLowDateTime) - 5ULL * 24 * 3600 * 10000000ULL;
  FILETIME old = {(DWORD)ticks, (DWORD)(ticks >> 32)};
  SetFileTime(f, nullptr, nullptr, &old);
  return f;
}

// The update check's word on a framework file it could not replace: a box of the program's
// main window, shown on that window's thread (never the check's), owned by the window, which is
// disabled under it. Answered with OK.
inline void ExpectTheUpdateWordSaidByTheMainWindow(DWORD pid, HWND main, const std::string& heldCopy) {
  HWND box = nullptr;
  ASSERT_TRUE(PumpUntil(
      [&] { return (box = FindBox(pid, "CopyFileメソッドエラー")) != nullptr && IsWindowVisible(box); }, 60000))
      << "no box said the file that could not be replaced";
  const size_t slash = heldCopy.rfind('\\');
  const std::string temporary = heldCopy.substr(0, slash + 1) + "~$" + heldCopy.substr(slash + 1);
  EXPECT_EQ(BoxText(box).rfind(temporary + ":エラーNo.", 0), 0u) << BoxText(box);
  EXPECT_EQ(GetWindowThreadProcessId(box, nullptr), GetWindowThreadProcessId(main, nullptr))
      << "the update check's thread showed the box";
  EXPECT_EQ(GetWindow(box, GW_OWNER), main) << "the box has the main window as its owner";
  EXPECT_FALSE(IsWindowEnabled(main)) << "the main window answers under the box";
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(box); }, 10000));
}

}  // namespace program_rig
