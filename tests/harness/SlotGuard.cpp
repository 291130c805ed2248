// The keeper of a test slot's Wine (scripts/wine-slot.sh), so that one wineserver, display and
// desktop serve entry after entry and no entry finds what the one before it left:
//   vo_slot_guard hold IDLEFILE LOG  lives in the slot as long as its server should: keeps the
//                                    desktop open and notes any registry change (the key in
//                                    LOG); ends once IDLEFILE is older than three minutes (the
//                                    slot unused, or its run ended without stopping it)
//   vo_slot_guard printers           has the prefix learn the printers of the CUPS server it
//                                    sees (CUPS_SERVER), so that the entry finds them known
//                                    (hold does this first too)
//   vo_slot_guard baseline FILE      records the slot's own processes, visible windows and
//                                    pointer place once its Wine has started
//   vo_slot_guard reset FILE         after an entry: ends every process the entry left, then
//                                    checks that none of its windows remain and the registry is
//                                    as the slot began, lets go of held keys and buttons, empties
//                                    the clipboard, frees and puts back the pointer. Exit status 0 when
//                                    the slot may serve the next entry; otherwise it names why
//                                    and the slot is started afresh.
#include <windows.h>
#include <tlhelp32.h>
#include <winspool.h>
#include <wincrypt.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

const char kChangedEvent[] = "vo_slot_guard_registry_changed";
const char kReadyEvent[] = "vo_slot_guard_ready";

void ValuesBelow(HKEY key, const std::string& name, std::vector<std::string>* found);

// The resolution a printer's description (PPD) names as its default, 0 when it names none.
int DescribedResolution(HANDLE printer) {
  DWORD need = 0;
  GetPrinterDriverA(printer, nullptr, 2, nullptr, 0, &need);
  std::vector<BYTE> buffer(need ? need : 1);
  if (!GetPrinterDriverA(printer, nullptr, 2, buffer.data(), need, &need)) return 0;
  const char* file = reinterpret_cast<DRIVER_INFO_2A*>(buffer.data())->pDataFile;
  FILE* f = file ? fopen(file, "r") : nullptr;
  if (!f) return 0;
  int dpi = 0;
  char line[512];
  while (!dpi && fgets(line, sizeof line, f)) {
    if (strncmp(line, "*DefaultResolution:", 19) == 0) dpi = atoi(line + 19 + strspn(line + 19, " \t"));
  }
  fclose(f);
  return dpi;
}

// Wine adds the CUPS server's printers to the prefix (registry keys, a copy of each description)
// in the first process that asks for them, and its PostScript driver gives each one 300 dpi as
// its preference whatever resolution its description names as the default; a process then keeps
// the preferences it first read, so a test that set a printer's resolution printed at 300 dpi
// in a prefix that had just learned its printers, and at its own resolution in one that had
// learned them in an earlier process. A slot learns them here, before any entry (and before its
// keeper watches the registry: an entry that only prints leaves it as it was), each with its
// description's default resolution as its preference, as the printer's own driver would give it.
bool LearnPrinters() {
  DWORD need = 0, count = 0;
  EnumPrintersA(PRINTER_ENUM_LOCAL, nullptr, 2, nullptr, 0, &need, &count);
  std::vector<BYTE> buffer(need ? need : 1);
  if (!EnumPrintersA(PRINTER_ENUM_LOCAL, nullptr, 2, buffer.data(), need, &need, &count)) return false;
  std::vector<std::string> names;
  PRINTER_INFO_2A* info = reinterpret_cast<PRINTER_INFO_2A*>(buffer.data());
  for (DWORD i = 0; i < count; ++i) names.push_back(info[i].pPrinterName);
  for (std::string& name : names) {
    HANDLE h = nullptr;
    PRINTER_DEFAULTSA access = {nullptr, nullptr, PRINTER_ALL_ACCESS};
    if (!OpenPrinterA(&name[0], &h, &access)) return false;
    int dpi = DescribedResolution(h);
    DWORD size = 0;
    GetPrinterA(h, 2, nullptr, 0, &size);
    std::vector<BYTE> one(size ? size : 1);
    bool ok = GetPrinterA(h, 2, one.data(), size, &size) != FALSE;
    PRINTER_INFO_2A* p2 = reinterpret_cast<PRINTER_INFO_2A*>(one.data());
    if (ok && dpi > 0 && p2->pDevMode && p2->pDevMode->dmPrintQuality != dpi) {
      p2->pDevMode->dmPrintQuality = static_cast<short>(dpi);
      p2->pDevMode->dmYResolution = static_cast<short>(dpi);
      p2->pDevMode->dmFields |= DM_PRINTQUALITY | DM_YRESOLUTION;
      p2->pSecurityDescriptor = nullptr;
      ok = SetPrinterA(h, 2, one.data(), 0) != FALSE;
    }
    ClosePrinter(h);
    if (!ok) return false;
  }
  return true;
}

struct Proc {
  DWORD pid;
  DWORD parent;
  std::string name;
};

std::vector<Proc> Processes() {
  std::vector<Proc> list;
  HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snap == INVALID_HANDLE_VALUE) return list;
  PROCESSENTRY32 e;
  e.dwSize = sizeof e;
  for (BOOL ok = Process32First(snap, &e); ok; ok = Process32Next(snap, &e)) {
    list.push_back({e.th32ProcessID, e.th32ParentProcessID, e.szExeFile});
  }
  CloseHandle(snap);
  return list;
}

struct Baseline {
  std::set<DWORD> pids;
  std::set<HWND> visible;
  POINT cursor = {0, 0};
};

BOOL CALLBACK CollectVisible(HWND hwnd, LPARAM out) {
  if (IsWindowVisible(hwnd)) reinterpret_cast<std::set<HWND>*>(out)->insert(hwnd);
  return TRUE;
}

bool WriteBaseline(const char* path) {
  Baseline b;
  for (const Proc& p : Processes()) b.pids.insert(p.pid);
  EnumWindows(CollectVisible, reinterpret_cast<LPARAM>(&b.visible));
  GetCursorPos(&b.cursor);
  FILE* f = fopen(path, "w");
  if (!f) return false;
  fprintf(f, "cursor %ld %ld\n", b.cursor.x, b.cursor.y);
  for (DWORD pid : b.pids) fprintf(f, "pid %lu\n", static_cast<unsigned long>(pid));
  for (HWND h : b.visible) fprintf(f, "window %llu\n", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(h)));
  return fclose(f) == 0;
}

bool ReadBaseline(const char* path, Baseline* b) {
  FILE* f = fopen(path, "r");
  if (!f) return false;
  char kind[16];
  unsigned long long a = 0;
  long y = 0;
  while (fscanf(f, "%15s %llu", kind, &a) == 2) {
    if (strcmp(kind, "cursor") == 0 && fscanf(f, "%ld", &y) == 1) {
      b->cursor.x = static_cast<LONG>(a);
      b->cursor.y = y;
    } else if (strcmp(kind, "pid") == 0) {
      b->pids.insert(static_cast<DWORD>(a));
    } else if (strcmp(kind, "window") == 0) {
      b->visible.insert(reinterpret_cast<HWND>(static_cast<UINT_PTR>(a)));
    }
  }
  fclose(f);
  return !b->pids.empty();
}

// Processes the entry did not start: the slot's own, and Wine's services, which services.exe
// starts when first asked (their state is the service's, not the entry's).
std::set<DWORD> Kept(const Baseline& b, const std::vector<Proc>& now) {
  std::set<DWORD> kept = b.pids;
  kept.insert(GetCurrentProcessId());
  std::set<DWORD> services;
  for (const Proc& p : now) {
    if (b.pids.count(p.pid) && _stricmp(p.name.c_str(), "services.exe") == 0) services.insert(p.pid);
  }
  for (const Proc& p : now) {
    if (services.count(p.parent)) kept.insert(p.pid);
  }
  return kept;
}

struct WindowCheck {
  const std::set<DWORD>* kept;
  const std::set<HWND>* visibleBefore;
  std::vector<std::string> found;
};

BOOL CALLBACK CheckWindow(HWND hwnd, LPARAM param) {
  WindowCheck* c = reinterpret_cast<WindowCheck*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  bool foreign = c->kept->count(pid) == 0;
  bool newlyVisible = IsWindowVisible(hwnd) && c->visibleBefore->count(hwnd) == 0;
  if (foreign || newlyVisible) {
    char cls[128] = "";
    char title[128] = "";
    GetClassNameA(hwnd, cls, sizeof cls);
    GetWindowTextA(hwnd, title, sizeof title);
    char line[400];
    snprintf(line, sizeof line, "window \"%s\" (class %s, process %lu)%s", title, cls,
             static_cast<unsigned long>(pid), newlyVisible ? " still shown" : "");
    c->found.push_back(line);
  }
  return TRUE;
}

void ReleaseHeldInput() {
  for (int vk = 1; vk < 255; ++vk) {
    if (!(GetAsyncKeyState(vk) & 0x8000)) continue;
    INPUT in;
    memset(&in, 0, sizeof in);
    DWORD up = 0;
    switch (vk) {
      case VK_LBUTTON: up = MOUSEEVENTF_LEFTUP; break;
      case VK_RBUTTON: up = MOUSEEVENTF_RIGHTUP; break;
      case VK_MBUTTON: up = MOUSEEVENTF_MIDDLEUP; break;
      case VK_XBUTTON1:
      case VK_XBUTTON2: up = MOUSEEVENTF_XUP; break;
      default: break;
    }
    if (up != 0) {
      in.type = INPUT_MOUSE;
      in.mi.dwFlags = up;
      if (up == MOUSEEVENTF_XUP) in.mi.mouseData = vk == VK_XBUTTON1 ? XBUTTON1 : XBUTTON2;
    } else if (vk == VK_CANCEL) {
      continue;
    } else {
      in.type = INPUT_KEYBOARD;
      in.ki.wVk = static_cast<WORD>(vk);
      in.ki.dwFlags = KEYEVENTF_KEYUP;
    }
    SendInput(1, &in, sizeof in);
  }
}

int Reset(const char* path) {
  Baseline b;
  if (!ReadBaseline(path, &b)) {
    fprintf(stderr, "slot guard: no baseline in %s\n", path);
    return 2;
  }
  std::vector<std::string> problems;
  // What the entry left running goes; a process that will not end makes the slot unusable.
  for (int round = 0; round < 3; ++round) {
    std::vector<Proc> now = Processes();
    std::set<DWORD> kept = Kept(b, now);
    bool any = false;
    for (const Proc& p : now) {
      if (kept.count(p.pid)) continue;
      any = true;
      HANDLE h = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, p.pid);
      if (!h) continue;
      fprintf(stderr, "slot guard: ended %s (%lu), left running by the entry\n", p.name.c_str(),
              static_cast<unsigned long>(p.pid));
      TerminateProcess(h, 1);
      WaitForSingleObject(h, 5000);
      CloseHandle(h);
    }
    if (!any) break;
  }
  std::vector<Proc> now = Processes();
  std::set<DWORD> kept = Kept(b, now);
  for (const Proc& p : now) {
    if (!kept.count(p.pid)) problems.push_back("process " + p.name + " does not end");
  }
  // A window goes with its process; a window of the slot's own processes that the entry made
  // shown (a tray icon's, a message box of the desktop) would meet the next entry.
  for (int wait = 0;; ++wait) {
    WindowCheck c{&kept, &b.visible, {}};
    EnumWindows(CheckWindow, reinterpret_cast<LPARAM>(&c));
    if (c.found.empty()) break;
    if (wait == 20) {
      problems.insert(problems.end(), c.found.begin(), c.found.end());
      break;
    }
    Sleep(100);
  }
  HANDLE changed = OpenEventA(SYNCHRONIZE, FALSE, kChangedEvent);
  if (!changed) {
    problems.push_back("the slot's keeper is gone");
  } else {
    if (WaitForSingleObject(changed, 0) == WAIT_OBJECT_0) problems.push_back("the registry changed");
    CloseHandle(changed);
  }
  // System parameters an entry set for the session alone.
  HKEY temporary;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Wine\\Temporary System Parameters", 0, KEY_READ, &temporary) ==
      ERROR_SUCCESS) {
    std::vector<std::string> values;
    ValuesBelow(temporary, "HKEY_CURRENT_USER\\Software\\Wine\\Temporary System Parameters", &values);
    RegCloseKey(temporary);
    for (const std::string& v : values) problems.push_back("a system parameter set for the session: " + v);
  }
  // The foreground goes with the windows; a window of the slot's own that the entry brought to
  // the front would take the next entry's first keys.
  HWND front = GetForegroundWindow();
  if (front && front != GetDesktopWindow() && b.visible.count(front) == 0) {
    DWORD pid = 0;
    GetWindowThreadProcessId(front, &pid);
    char cls[128] = "";
    GetClassNameA(front, cls, sizeof cls);
    problems.push_back(std::string("the foreground stays with a window of class ") + cls + " (process " +
                       std::to_string(pid) + ")");
  }
  ReleaseHeldInput();
  for (int vk = 1; vk < 255; ++vk) {
    if (vk != VK_CANCEL && (GetAsyncKeyState(vk) & 0x8000)) {
      problems.push_back("virtual key " + std::to_string(vk) + " stays held");
    }
  }
  bool emptied = false;
  for (int i = 0; i < 20 && !emptied; ++i) {
    if (OpenClipboard(nullptr)) {
      emptied = EmptyClipboard() != FALSE;
      CloseClipboard();
    }
    if (!emptied) Sleep(50);
  }
  if (!emptied) problems.push_back("the clipboard cannot be emptied");
  // A pointer the entry confined (ClipCursor) would keep the next entry's moves inside.
  ClipCursor(nullptr);
  SetCursorPos(b.cursor.x, b.cursor.y);
  POINT at;
  if (!GetCursorPos(&at) || at.x != b.cursor.x || at.y != b.cursor.y) {
    problems.push_back("the pointer does not go back to " + std::to_string(b.cursor.x) + "," +
                       std::to_string(b.cursor.y));
  }
  for (const std::string& p : problems) fprintf(stderr, "slot guard: %s\n", p.c_str());
  return problems.empty() ? 0 : 1;
}

// The time since the file was last written, in seconds; a missing file counts as just written.
double AgeSeconds(const char* path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(path, GetFileExInfoStandard, &data)) return 0;
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  ULARGE_INTEGER a, b;
  a.LowPart = now.dwLowDateTime;
  a.HighPart = now.dwHighDateTime;
  b.LowPart = data.ftLastWriteTime.dwLowDateTime;
  b.HighPart = data.ftLastWriteTime.dwHighDateTime;
  return a.QuadPart > b.QuadPart ? (a.QuadPart - b.QuadPart) / 1e7 : 0;
}

struct Watch {
  std::string name;
  HKEY key;
  bool subtree;
  HANDLE event;
};

// Wine itself touches these keys in every process it starts: it rewrites its font keys, and
// makes the (volatile) keys of system parameters set for the session alone. Nothing of ours
// reads the first; the second must stay without values, which the guard checks instead.
const char* const kUnwatched[] = {"HKEY_CURRENT_USER\\Software\\Wine\\Fonts",
                                  "HKEY_CURRENT_USER\\Software\\Wine\\Temporary System Parameters"};

bool Unwatched(const std::string& name) {
  for (const char* u : kUnwatched) {
    if (_stricmp(name.c_str(), u) == 0) return true;
  }
  return false;
}

bool Above(const std::string& name) {
  for (const char* u : kUnwatched) {
    if (_strnicmp(u, (name + "\\").c_str(), name.size() + 1) == 0) return true;
  }
  return false;
}

// The names of values anywhere below the key.
void ValuesBelow(HKEY key, const std::string& name, std::vector<std::string>* found) {
  // A value's name may be up to 16,383 characters (a key's only 255): a shorter buffer would end
  // the listing at the first long name and hide every value after it.
  std::vector<char> value(16384);
  for (DWORD i = 0;; ++i) {
    DWORD size = static_cast<DWORD>(value.size());
    if (RegEnumValueA(key, i, value.data(), &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    found->push_back(name + " " + value.data());
  }
  char sub[256];
  for (DWORD i = 0;; ++i) {
    DWORD size = sizeof sub;
    if (RegEnumKeyExA(key, i, sub, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    HKEY child;
    if (RegOpenKeyExA(key, sub, 0, KEY_READ, &child) == ERROR_SUCCESS) {
      ValuesBelow(child, name + "\\" + sub, found);
      RegCloseKey(child);
    }
  }
}

// Watches the key and all below it, less the unwatched keys: a key above one of them is watched
// for its own values and subkeys' names, and each of its subkeys in turn.
void AddWatches(HKEY key, const std::string& name, std::vector<Watch>* watches) {
  if (Unwatched(name)) {
    RegCloseKey(key);
    return;
  }
  bool above = Above(name);
  watches->push_back({name, key, !above, CreateEventA(nullptr, FALSE, FALSE, nullptr)});
  if (!above) return;
  char sub[256];
  for (DWORD i = 0;; ++i) {
    DWORD size = sizeof sub;
    if (RegEnumKeyExA(key, i, sub, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    HKEY child;
    if (RegOpenKeyExA(key, sub, 0, KEY_NOTIFY | KEY_ENUMERATE_SUB_KEYS, &child) == ERROR_SUCCESS) {
      AddWatches(child, name + "\\" + sub, watches);
    }
  }
}

// Names the keys below KEY written after SINCE (a key's time is that of its last change).
void ChangedBelow(HKEY key, const std::string& name, ULONGLONG since, FILE* log, int* left) {
  FILETIME written;
  if (RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                       &written) == ERROR_SUCCESS) {
    ULARGE_INTEGER t;
    t.LowPart = written.dwLowDateTime;
    t.HighPart = written.dwHighDateTime;
    if (t.QuadPart >= since && (*left)-- > 0) fprintf(log, "%s\n", name.c_str());
  }
  char sub[256];
  for (DWORD i = 0; *left > 0; ++i) {
    DWORD size = sizeof sub;
    if (RegEnumKeyExA(key, i, sub, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    HKEY child;
    if (RegOpenKeyExA(key, sub, 0, KEY_READ, &child) == ERROR_SUCCESS) {
      ChangedBelow(child, name + "\\" + sub, since, log, left);
      RegCloseKey(child);
    }
  }
}

ULONGLONG Now() {
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  ULARGE_INTEGER t;
  t.LowPart = now.dwLowDateTime;
  t.HighPart = now.dwHighDateTime;
  return t.QuadPart;
}

bool Arm(const Watch& w) {
  return RegNotifyChangeKeyValue(w.key, w.subtree, REG_NOTIFY_CHANGE_NAME | REG_NOTIFY_CHANGE_LAST_SET, w.event,
                                 TRUE) == ERROR_SUCCESS;
}

int Hold(const char* idleFile, const char* changeLog) {
  // A thread on the desktop keeps it, and Wine's desktop process, from closing between entries.
  GetDesktopWindow();
  if (!LearnPrinters()) return 1;
  // crypt32 makes its certificate stores' keys when a program first opens them (every entry
  // that speaks TLS does): made before the watch begins, they are the slot's, and such an entry
  // leaves the registry as it found it.
  for (DWORD place : {CERT_SYSTEM_STORE_CURRENT_USER, CERT_SYSTEM_STORE_LOCAL_MACHINE}) {
    for (const char* name : {"ROOT", "CA", "MY"}) {
      HCERTSTORE store = CertOpenStore(CERT_STORE_PROV_SYSTEM_A, 0, 0, place, name);
      if (store) CertCloseStore(store, 0);
    }
  }
  HANDLE changed = CreateEventA(nullptr, TRUE, FALSE, kChangedEvent);
  std::vector<Watch> watches;
  const struct {
    HKEY root;
    const char* path;
    const char* name;
  } roots[] = {{HKEY_CURRENT_USER, "", "HKEY_CURRENT_USER"},
               {HKEY_LOCAL_MACHINE, "Software", "HKEY_LOCAL_MACHINE\\Software"},
               {HKEY_LOCAL_MACHINE, "System", "HKEY_LOCAL_MACHINE\\System"}};
  for (const auto& r : roots) {
    HKEY key;
    if (RegOpenKeyExA(r.root, r.path, 0, KEY_NOTIFY | KEY_ENUMERATE_SUB_KEYS, &key) != ERROR_SUCCESS) return 1;
    AddWatches(key, r.name, &watches);
  }
  if (watches.size() > MAXIMUM_WAIT_OBJECTS) return 1;
  std::vector<HANDLE> events;
  std::vector<ULONGLONG> armed;
  for (const Watch& w : watches) {
    armed.push_back(Now());
    if (!Arm(w)) return 1;
    events.push_back(w.event);
  }
  HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, kReadyEvent);
  SetEvent(ready);
  for (;;) {
    DWORD r = WaitForMultipleObjects(static_cast<DWORD>(events.size()), events.data(), FALSE, 2000);
    if (r >= WAIT_OBJECT_0 && r < WAIT_OBJECT_0 + events.size()) {
      const Watch& w = watches[r - WAIT_OBJECT_0];
      SetEvent(changed);
      // Named for the report: the keys written since the watch was last set, or the key
      // watched when a removal left no trace below it.
      if (FILE* f = fopen(changeLog, "a")) {
        int left = 8;
        HKEY key;
        if (w.subtree && RegOpenKeyExA(w.key, "", 0, KEY_READ, &key) == ERROR_SUCCESS) {
          ChangedBelow(key, w.name, armed[r - WAIT_OBJECT_0], f, &left);
          RegCloseKey(key);
        }
        if (left == 8) fprintf(f, "%s\n", w.name.c_str());
        fclose(f);
      }
      armed[r - WAIT_OBJECT_0] = Now();
      Arm(w);
    } else if (AgeSeconds(idleFile) > 180) {
      return 0;
    }
  }
}

int WaitReadyAndRecord(const char* path) {
  HANDLE ready = nullptr;
  for (int i = 0; i < 600 && !ready; ++i) {
    ready = OpenEventA(SYNCHRONIZE, FALSE, kReadyEvent);
    if (!ready) Sleep(50);
  }
  if (!ready || WaitForSingleObject(ready, 30000) != WAIT_OBJECT_0) {
    fprintf(stderr, "slot guard: the keeper did not start\n");
    return 1;
  }
  // What Wine wrote while the slot started is the slot's, not an entry's.
  HANDLE changed = OpenEventA(EVENT_MODIFY_STATE, FALSE, kChangedEvent);
  if (changed) ResetEvent(changed);
  return WriteBaseline(path) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && strcmp(argv[1], "hold") == 0) return Hold(argv[2], argv[3]);
  if (argc == 3 && strcmp(argv[1], "baseline") == 0) return WaitReadyAndRecord(argv[2]);
  if (argc == 3 && strcmp(argv[1], "reset") == 0) return Reset(argv[2]);
  if (argc == 2 && strcmp(argv[1], "printers") == 0) return LearnPrinters() ? 0 : 1;
  fprintf(stderr, "usage: vo_slot_guard hold IDLEFILE CHANGELOG | baseline FILE | reset FILE | printers\n");
  return 2;
}
