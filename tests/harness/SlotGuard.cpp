// The keeper and guard of a test slot's Wine (scripts/wine-slot.sh), so that one wineserver,
// display and desktop serve entry after entry and no entry finds what the one before it left:
//   vo_slot_guard hold IDLEFILE BASELINE  lives in the slot as long as its server should: keeps
//                                    the desktop open, learns the printers (with CUPS_SERVER),
//                                    then records in BASELINE the slot's own processes, visible
//                                    windows, pointer place and registry; serves a reset whenever
//                                    BASELINE.request appears (its report in BASELINE.reset-log,
//                                    its status in BASELINE.result); ends once IDLEFILE is older
//                                    than three minutes (the slot unused, or its run ended
//                                    without stopping it)
//   vo_slot_guard printers           has the prefix learn the printers of the CUPS server it
//                                    sees (CUPS_SERVER), so that the entry finds them known
//   vo_slot_guard reset BASELINE     after an entry (also served by the keeper): ends every process the entry left,
//   checks
//                                    that none of its windows remain, puts back the few keys
//                                    Wine's own components keep for the user and checks that the
//                                    rest of the registry is as the slot began, lets go of held
//                                    keys and buttons, empties the clipboard, frees and puts back
//                                    the pointer. Exit status 0 when the slot may serve the next
//                                    entry; otherwise it names why and the slot is started afresh.
#include <windows.h>
#include <tlhelp32.h>
#include <winspool.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Named by the keeper while it lives: a reset without it cannot vouch for the slot.
const char kKeeperEvent[] = "vo_slot_guard_keeper";

// Where the guard's findings go: standard error, or the report file of a reset the keeper serves.
FILE* reportTo = stderr;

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
// registry is recorded: an entry that only prints leaves it as it was), each with its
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

// ---- The registry ----
// A slot's registry is compared once, after each entry, with what it was when the slot began:
// wineserver writes each part whole to a file (its own text form, a key per section, sorted),
// which is read back without the keys' write times. Watching the keys instead woke the keeper on
// every write an entry made, and each wake walked the changed part to name the key.

struct Hive {
  HKEY root;
  const char* path;  // nullptr: the root itself
  const char* name;
  const char* suffix;
};

const Hive kHives[] = {{HKEY_CURRENT_USER, nullptr, "HKEY_CURRENT_USER", "user"},
                       {HKEY_LOCAL_MACHINE, "Software", "HKEY_LOCAL_MACHINE\\Software", "software"},
                       {HKEY_LOCAL_MACHINE, "System", "HKEY_LOCAL_MACHINE\\System", "system"}};

// Keys that Wine's own components keep for the user as programs use them: a file dialog's
// recent folders and files, the shell's recent documents and its view settings, the certificate
// stores crypt32 makes when a program first opens them, WinINet's settings, the console's
// settings (conhost writes them for a console it opens), and the printers' settings (which a
// slot that prints learned before its first entry). They are put back as the
// slot began (recorded value by value) instead of starting the slot afresh; nothing else is, and
// the whole registry is then compared again. The paths are relative to the hive whose index is
// given.
struct PutBack {
  int hive;
  const wchar_t* path;
};

const PutBack kPutBack[] = {{0, L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\ComDlg32"},
                            {0, L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\RecentDocs"},
                            {0, L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced"},
                            {0, L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings"},
                            {0, L"Software\\Microsoft\\SystemCertificates"},
                            {1, L"Microsoft\\SystemCertificates"},
                            {0, L"Software\\Microsoft\\Windows NT\\CurrentVersion\\Devices"},
                            {0, L"Software\\Microsoft\\Windows NT\\CurrentVersion\\PrinterPorts"},
                            {0, L"Console"},
                            {2, L"CurrentControlSet\\Control\\Print\\Printers"}};

// Saving a part of the registry takes the backup privilege, which Wine's token holds disabled.
bool EnableBackupPrivilege() {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) return false;
  TOKEN_PRIVILEGES tp;
  tp.PrivilegeCount = 1;
  tp.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
  bool ok = LookupPrivilegeValueA(nullptr, SE_BACKUP_NAME, &tp.Privileges[0].Luid) &&
            AdjustTokenPrivileges(token, FALSE, &tp, 0, nullptr, nullptr) && GetLastError() == ERROR_SUCCESS;
  CloseHandle(token);
  return ok;
}

// Opens a hive's key (the predefined root itself needs no opening); nullptr when it cannot.
HKEY OpenHive(const Hive& hive, REGSAM access) {
  if (!hive.path) return hive.root;
  HKEY key = nullptr;
  if (RegOpenKeyExA(hive.root, hive.path, 0, access, &key) != ERROR_SUCCESS) return nullptr;
  return key;
}

void CloseHive(const Hive& hive, HKEY key) {
  if (hive.path && key) RegCloseKey(key);
}

bool SaveHive(const Hive& hive, const std::string& file) {
  DeleteFileA(file.c_str());
  HKEY key = OpenHive(hive, KEY_READ);
  if (!key) return false;
  LONG rc = RegSaveKeyA(key, file.c_str(), nullptr);
  CloseHive(hive, key);
  if (rc != ERROR_SUCCESS) fprintf(reportTo, "slot guard: saving %s failed (%ld)\n", hive.name, rc);
  return rc == ERROR_SUCCESS;
}

// A saved part of the registry: each key's section as wineserver wrote it (its name as written,
// with "\\" between keys), less the key's write time.
using Sections = std::map<std::string, std::string>;

bool ReadSaved(const std::string& file, Sections* sections) {
  FILE* f = fopen(file.c_str(), "rb");
  if (!f) return false;
  std::string text;
  char chunk[65536];
  for (size_t n; (n = fread(chunk, 1, sizeof chunk, f)) > 0;) text.append(chunk, n);
  fclose(f);
  std::string* body = nullptr;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const char* line = text.data() + at;
    size_t length = end - at;
    at = end + 1;
    if (length > 0 && line[0] == '[') {
      // "[name] seconds": the name may hold an escaped ']', the time never does.
      std::string header(line, length);
      size_t close = header.rfind(']');
      if (close == std::string::npos) return false;
      body = &(*sections)[header.substr(1, close - 1)];
    } else if (body && !(length >= 6 && strncmp(line, "#time=", 6) == 0)) {
      body->append(line, length).push_back('\n');
    }
  }
  return true;
}

// Whether a saved key's name lies at or below the put-back path (compared without case, as the
// registry does).
bool Below(const std::string& saved, const wchar_t* path) {
  std::string escaped;
  for (const wchar_t* c = path; *c; ++c) {
    if (*c == L'\\')
      escaped += "\\\\";
    else
      escaped += static_cast<char>(*c);
  }
  if (saved.size() < escaped.size() || _strnicmp(saved.c_str(), escaped.c_str(), escaped.size()) != 0) return false;
  return saved.size() == escaped.size() || saved.compare(escaped.size(), 2, "\\\\") == 0;
}

// The key names as the reader knows them: one backslash between keys.
std::string Shown(const Hive& hive, const std::string& saved) {
  std::string name = hive.name;
  name += '\\';
  for (size_t i = 0; i < saved.size(); ++i) {
    name += saved[i];
    if (saved[i] == '\\' && i + 1 < saved.size() && saved[i + 1] == '\\') ++i;
  }
  return name;
}

// The keys whose sections differ (added, removed or changed) between two saves of a hive.
std::vector<std::string> Differing(const Sections& before, const Sections& now) {
  std::vector<std::string> keys;
  auto a = before.begin();
  auto b = now.begin();
  while (a != before.end() || b != now.end()) {
    if (b == now.end() || (a != before.end() && a->first < b->first)) {
      keys.push_back((a++)->first);
    } else if (a == before.end() || b->first < a->first) {
      keys.push_back((b++)->first);
    } else {
      if (a->second != b->second) keys.push_back(a->first);
      ++a;
      ++b;
    }
  }
  return keys;
}

// A put-back key's record: "key HEXPATH" for it and each key below (parents first), each
// followed by its "value HEXNAME TYPE HEXDATA" lines; "absent" when the key did not exist.
// Names and data are kept as UTF-16 bytes in hexadecimal, so that no name is lost to a code page.
std::string Hex(const void* data, size_t size) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  const BYTE* p = static_cast<const BYTE*>(data);
  for (size_t i = 0; i < size; ++i) {
    out += digits[p[i] >> 4];
    out += digits[p[i] & 15];
  }
  return out.empty() ? "-" : out;
}

std::vector<BYTE> Unhex(const std::string& text) {
  std::vector<BYTE> out;
  if (text == "-") return out;
  for (size_t i = 0; i + 1 < text.size(); i += 2)
    out.push_back(static_cast<BYTE>(std::stoi(text.substr(i, 2), nullptr, 16)));
  return out;
}

void RecordKey(HKEY key, const std::wstring& path, FILE* f) {
  fprintf(f, "key %s\n", Hex(path.data(), path.size() * sizeof(wchar_t)).c_str());
  std::vector<wchar_t> name(16384);
  std::vector<BYTE> data;
  for (DWORD i = 0;;) {
    DWORD nameSize = static_cast<DWORD>(name.size());
    DWORD type = 0;
    DWORD size = 0;
    LONG rc = RegEnumValueW(key, i, name.data(), &nameSize, nullptr, &type, nullptr, &size);
    if (rc != ERROR_SUCCESS) break;
    data.assign(size ? size : 1, 0);
    nameSize = static_cast<DWORD>(name.size());
    rc = RegEnumValueW(key, i, name.data(), &nameSize, nullptr, &type, data.data(), &size);
    if (rc == ERROR_MORE_DATA) continue;  // grew between the two calls: ask again
    if (rc != ERROR_SUCCESS) break;
    fprintf(f, "value %s %lu %s\n", Hex(name.data(), nameSize * sizeof(wchar_t)).c_str(),
            static_cast<unsigned long>(type), Hex(data.data(), size).c_str());
    ++i;
  }
  wchar_t sub[256];
  for (DWORD i = 0;; ++i) {
    DWORD size = 256;
    if (RegEnumKeyExW(key, i, sub, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    HKEY child;
    if (RegOpenKeyExW(key, sub, 0, KEY_READ, &child) == ERROR_SUCCESS) {
      RecordKey(child, path.empty() ? std::wstring(sub) : path + L"\\" + sub, f);
      RegCloseKey(child);
    }
  }
}

bool RecordPutBack(const std::string& file) {
  FILE* f = fopen(file.c_str(), "w");
  if (!f) return false;
  for (const PutBack& p : kPutBack) {
    fprintf(f, "putback %d %s\n", p.hive, Hex(p.path, wcslen(p.path) * sizeof(wchar_t)).c_str());
    HKEY hive = OpenHive(kHives[p.hive], KEY_READ);
    HKEY key = nullptr;
    if (hive && RegOpenKeyExW(hive, p.path, 0, KEY_READ, &key) == ERROR_SUCCESS) {
      RecordKey(key, L"", f);
      RegCloseKey(key);
    } else {
      fprintf(f, "absent\n");
    }
    CloseHive(kHives[p.hive], hive);
  }
  return fclose(f) == 0;
}

std::wstring Wide(const std::vector<BYTE>& bytes) {
  return std::wstring(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
}

// Puts back the keys of the hive's put-back paths from the record: each goes whole and comes
// back value by value.
bool PutBackHive(int hiveIndex, const std::string& file) {
  FILE* f = fopen(file.c_str(), "r");
  if (!f) return false;
  HKEY hive = OpenHive(kHives[hiveIndex], KEY_ALL_ACCESS);
  if (!hive) {
    fclose(f);
    return false;
  }
  bool ok = true;
  bool mine = false;
  std::wstring base;
  HKEY key = nullptr;
  std::vector<char> line(1 << 20);
  std::string pending;
  while (ok && fgets(line.data(), static_cast<int>(line.size()), f)) {
    std::string text(line.data());
    // A long value's line arrives in pieces.
    pending += text;
    if (pending.empty() || pending.back() != '\n') continue;
    pending.pop_back();
    text.swap(pending);
    pending.clear();
    char kind[16] = "";
    sscanf(text.c_str(), "%15s", kind);
    std::string rest = text.size() > strlen(kind) ? text.substr(strlen(kind) + 1) : "";
    if (strcmp(kind, "putback") == 0) {
      if (key) RegCloseKey(key);
      key = nullptr;
      int index = atoi(rest.c_str());
      mine = index == hiveIndex;
      base = Wide(Unhex(rest.substr(rest.find(' ') + 1)));
      if (mine) {
        LONG rc = RegDeleteTreeW(hive, base.c_str());
        ok = rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND;
      }
    } else if (mine && strcmp(kind, "key") == 0) {
      if (key) RegCloseKey(key);
      key = nullptr;
      std::wstring below = Wide(Unhex(rest));
      std::wstring path = below.empty() ? base : base + L"\\" + below;
      ok = RegCreateKeyExW(hive, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) == ERROR_SUCCESS;
    } else if (mine && strcmp(kind, "value") == 0 && key) {
      size_t first = rest.find(' ');
      size_t second = rest.find(' ', first + 1);
      if (first == std::string::npos || second == std::string::npos) {
        ok = false;
        break;
      }
      std::wstring valueName = Wide(Unhex(rest.substr(0, first)));
      DWORD type = strtoul(rest.c_str() + first + 1, nullptr, 10);
      std::vector<BYTE> bytes = Unhex(rest.substr(second + 1));
      ok = RegSetValueExW(key, valueName.empty() ? nullptr : valueName.c_str(), 0, type, bytes.data(),
                          static_cast<DWORD>(bytes.size())) == ERROR_SUCCESS;
    }
  }
  if (key) RegCloseKey(key);
  CloseHive(kHives[hiveIndex], hive);
  fclose(f);
  return ok;
}

std::string SavedFile(const std::string& baseline, const Hive& hive, const char* when) {
  return baseline + "." + when + "." + hive.suffix + ".reg";
}

// ---- Watching the parts of the registry between resets ----
// Saving and reading a part costs far more than an entry's own work in it for most entries
// (HKLM\Software alone is some 1.5 MB of text), and most entries write nothing there. So the
// keeper asks wineserver to signal any change at or below each part (keys made or removed,
// values set, whoever writes) from just before each save it compares: a part whose signal stays
// unset since it last compared equal is as it was, and is not saved again. A reset run as a
// process of its own watches nothing and compares every part.
const int kHiveCount = static_cast<int>(sizeof kHives / sizeof kHives[0]);

struct Watch {
  HKEY key = nullptr;
  HANDLE changed = nullptr;
  bool equal = false;  // compared equal to the slot's start since the watch was set
};

Watch* watches = nullptr;  // the keeper's, one per part; nullptr outside the keeper

// Sets the part's watch anew; false when wineserver will not watch it (then it is compared).
bool Arm(int i) {
  Watch& w = watches[i];
  w.equal = false;
  if (!w.key) w.key = OpenHive(kHives[i], KEY_NOTIFY | KEY_READ);
  if (!w.changed) w.changed = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  if (!w.key || !w.changed) return false;
  ResetEvent(w.changed);
  const DWORD filter =
      REG_NOTIFY_CHANGE_NAME | REG_NOTIFY_CHANGE_ATTRIBUTES | REG_NOTIFY_CHANGE_LAST_SET | REG_NOTIFY_CHANGE_SECURITY;
  return RegNotifyChangeKeyValue(w.key, TRUE, filter, w.changed, TRUE) == ERROR_SUCCESS;
}

// Whether the part is known to be as the slot began, without saving it.
bool KnownUnchanged(int i) {
  return watches && watches[i].equal && WaitForSingleObject(watches[i].changed, 0) == WAIT_TIMEOUT;
}

// What a part's save at the slot's start held: read once by the keeper, which compares with it
// after every entry.
bool BeganSections(const std::string& baseline, int i, Sections* scratch, const Sections** began) {
  static Sections kept[kHiveCount];
  static bool read[kHiveCount];
  if (watches && read[i]) {
    *began = &kept[i];
    return true;
  }
  Sections* into = watches ? &kept[i] : scratch;
  if (!ReadSaved(SavedFile(baseline, kHives[i], "began"), into)) return false;
  if (watches) read[i] = true;
  *began = into;
  return true;
}

bool RecordRegistry(const std::string& baseline) {
  if (!EnableBackupPrivilege()) {
    fprintf(stderr, "slot guard: no backup privilege to save the registry\n");
    return false;
  }
  for (int i = 0; i < kHiveCount; ++i) {
    bool watched = watches && Arm(i);
    if (!SaveHive(kHives[i], SavedFile(baseline, kHives[i], "began"))) return false;
    if (watched) watches[i].equal = true;
  }
  return RecordPutBack(baseline + ".putback");
}

// Compares the registry with the slot's start, puts back the put-back keys where only they
// differ and compares again; adds what stays changed to the problems.
void CheckRegistry(const std::string& baseline, std::vector<std::string>* problems) {
  if (!EnableBackupPrivilege()) {
    problems->push_back("no backup privilege to save the registry");
    return;
  }
  for (int round = 0; round < 2; ++round) {
    std::vector<int> toPutBack;
    std::vector<std::string> changed;
    for (int i = 0; i < kHiveCount; ++i) {
      const Hive& hive = kHives[i];
      if (KnownUnchanged(i)) continue;
      // Watched from before the save on: a write after it is seen at the next reset.
      bool watched = watches && Arm(i);
      Sections scratch, now;
      const Sections* began = nullptr;
      std::string file = SavedFile(baseline, hive, "now");
      if (!BeganSections(baseline, i, &scratch, &began) || !SaveHive(hive, file) || !ReadSaved(file, &now)) {
        problems->push_back(std::string("the registry's ") + hive.name + " cannot be compared");
        return;
      }
      const Sections& before = *began;
      DeleteFileA(file.c_str());
      std::vector<std::string> differing = Differing(before, now);
      if (watched && differing.empty()) watches[i].equal = true;
      bool putBack = false;
      for (const std::string& key : differing) {
        bool kept = false;
        for (const PutBack& p : kPutBack) kept = kept || (p.hive == i && Below(key, p.path));
        if (kept && round == 0) {
          putBack = true;
        } else {
          changed.push_back(Shown(hive, key));
        }
      }
      if (putBack) toPutBack.push_back(i);
    }
    for (size_t i = 0; i < changed.size() && i < 8; ++i) problems->push_back("changed: " + changed[i]);
    if (changed.size() > 8) problems->push_back("changed: " + std::to_string(changed.size() - 8) + " keys more");
    if (!changed.empty() || toPutBack.empty()) return;
    for (int i : toPutBack) {
      if (!PutBackHive(i, baseline + ".putback")) {
        problems->push_back(std::string("the keys kept for the user in ") + kHives[i].name + " cannot be put back");
        return;
      }
      fprintf(reportTo, "slot guard: put back the keys kept for the user in %s\n", kHives[i].name);
    }
  }
}

// ---- Processes, windows and input ----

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

// Written beside the path and renamed into place: the slot's script waits for the file.
bool WriteBaseline(const std::string& path) {
  if (!RecordRegistry(path)) return false;
  Baseline b;
  for (const Proc& p : Processes()) b.pids.insert(p.pid);
  EnumWindows(CollectVisible, reinterpret_cast<LPARAM>(&b.visible));
  GetCursorPos(&b.cursor);
  std::string partial = path + ".partial";
  FILE* f = fopen(partial.c_str(), "w");
  if (!f) return false;
  fprintf(f, "cursor %ld %ld\n", b.cursor.x, b.cursor.y);
  for (DWORD pid : b.pids) fprintf(f, "pid %lu\n", static_cast<unsigned long>(pid));
  for (HWND h : b.visible) fprintf(f, "window %llu\n", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(h)));
  if (fclose(f) != 0) return false;
  return MoveFileExA(partial.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE;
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
    snprintf(line, sizeof line, "window \"%s\" (class %s, process %lu)%s", title, cls, static_cast<unsigned long>(pid),
             newlyVisible ? " still shown" : "");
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
      case VK_LBUTTON:
        up = MOUSEEVENTF_LEFTUP;
        break;
      case VK_RBUTTON:
        up = MOUSEEVENTF_RIGHTUP;
        break;
      case VK_MBUTTON:
        up = MOUSEEVENTF_MIDDLEUP;
        break;
      case VK_XBUTTON1:
      case VK_XBUTTON2:
        up = MOUSEEVENTF_XUP;
        break;
      default:
        break;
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

int Reset(const char* path) {
  Baseline b;
  if (!ReadBaseline(path, &b)) {
    fprintf(reportTo, "slot guard: no baseline in %s\n", path);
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
      fprintf(reportTo, "slot guard: ended %s (%lu), left running by the entry\n", p.name.c_str(),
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
  HANDLE keeper = OpenEventA(SYNCHRONIZE, FALSE, kKeeperEvent);
  if (!keeper) {
    problems.push_back("the slot's keeper is gone");
  } else {
    CloseHandle(keeper);
  }
  // Once every process of the entry has ended, nothing writes the registry for it any more.
  CheckRegistry(path, &problems);
  // System parameters an entry set for the session alone live in a volatile key, which a saved
  // registry leaves out.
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
  for (const std::string& p : problems) fprintf(reportTo, "slot guard: %s\n", p.c_str());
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

// A reset the keeper serves for the slot's script, which asks with a file beside the baseline
// and waits for the answer's: the keeper is already running, and a guard process of its own
// cost each entry a Wine process start (about half a processor second on a busy machine).
void ServeReset(const std::string& baseline) {
  std::string report = baseline + ".reset-log";
  FILE* f = fopen(report.c_str(), "wb");
  reportTo = f ? f : stderr;
  int rc = Reset(baseline.c_str());
  reportTo = stderr;
  if (f) fclose(f);
  std::string partial = baseline + ".result.partial";
  FILE* r = fopen(partial.c_str(), "wb");
  if (!r) return;
  fprintf(r, "%d\n", rc);
  fclose(r);
  MoveFileExA(partial.c_str(), (baseline + ".result").c_str(), MOVEFILE_REPLACE_EXISTING);
}

int Hold(const char* idleFile, const char* baseline) {
  // A thread on the desktop keeps it, and Wine's desktop process, from closing between entries.
  GetDesktopWindow();
  HANDLE alive = CreateEventA(nullptr, TRUE, FALSE, kKeeperEvent);
  static Watch kept[kHiveCount];
  watches = kept;
  // A slot of a kind that prints learns its printers once, before its first entry; others never
  // ask for printers, as an entry's own Wine would not.
  const char* cups = getenv("CUPS_SERVER");
  if (cups && *cups && !LearnPrinters()) {
    fprintf(stderr, "slot guard: the printers cannot be learned\n");
    return 1;
  }
  if (!WriteBaseline(baseline)) return 1;
  // The keeper sleeps until its folder changes (a request, or the script's own files) and looks
  // for the request then: a look ten times a second kept an idle slot's keeper and server at
  // about a hundredth of a processor second a second, on every slot of a run. The idle file is
  // looked at every two seconds. Without a change notice it looks ten times a second.
  std::string request = std::string(baseline) + ".request";
  std::string folder = std::string(baseline);
  size_t slash = folder.find_last_of("\\/");
  folder = slash == std::string::npos ? std::string(".") : folder.substr(0, slash);
  HANDLE changed = FindFirstChangeNotificationA(folder.c_str(), FALSE, FILE_NOTIFY_CHANGE_FILE_NAME);
  DWORD lastIdleLook = GetTickCount();
  for (;;) {
    if (GetFileAttributesA(request.c_str()) != INVALID_FILE_ATTRIBUTES) {
      DeleteFileA(request.c_str());
      ServeReset(baseline);
      continue;
    }
    if (changed != INVALID_HANDLE_VALUE) {
      WaitForSingleObject(changed, 2000);
      FindNextChangeNotification(changed);
    } else {
      Sleep(100);
    }
    if (GetTickCount() - lastIdleLook >= 2000) {
      lastIdleLook = GetTickCount();
      if (AgeSeconds(idleFile) > 180) break;
    }
  }
  if (changed != INVALID_HANDLE_VALUE) FindCloseChangeNotification(changed);
  CloseHandle(alive);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && strcmp(argv[1], "hold") == 0) return Hold(argv[2], argv[3]);
  if (argc == 3 && strcmp(argv[1], "reset") == 0) return Reset(argv[2]);
  if (argc == 2 && strcmp(argv[1], "printers") == 0) return LearnPrinters() ? 0 : 1;
  fprintf(stderr, "usage: vo_slot_guard hold IDLEFILE BASELINE | reset BASELINE | printers\n");
  return 2;
}
