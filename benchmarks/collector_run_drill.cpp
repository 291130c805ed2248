// Reliability drills of the running collector (dunmorrow.exe beside this program, with the
// stand-in quote programs), run by hand on a display:
//   collector_run_drill kill [runs]      kills the collector hard during full updates of 400
//                                        codes (default 20 times), then lets one update finish
//   collector_run_drill restart [runs]   starts and closes the collector (default 50 times)
// Each uses the collector's own folder under the user's application-data folder: its price
// database and log are deleted first. Prints one line per run and the figures at the end;
// exit code 0 when every check held.
#include "base/VoCompat.h"
#include <shlobj.h>
#include <sqlite3.h>
#include <tlhelp32.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <set>
#include <string>
#include <vector>

#include "net/VoPipeClient.h"

namespace {
const char kPipe[] = "\\\\.\\pipe\\dunmorrowPipe";
const int kCodes = 400;
const int kFirstCode = 2001;
// The log's texts are UTF-8: "　範囲:" begins with the full-width space, and the end of a run.
const char kRangeMark[] = "\xe3\x80\x80";
const char kRunEnd[] =
    "\xe3\x83\x87\xe3\x83\xbc\xe3\x82\xbf\xe3\x81\xae\xe6\x9b\xb4\xe6\x96\xb0\xe7\xb5\x82\xe4\xba\x86";

// If the lookup fails, appData stays empty and the path begins with a backslash.
std::string Folder() {
  char appData[MAX_PATH] = "";
  SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, appData);
  return std::string(appData) + "\\dunmorrow";
}
std::string KabukaPath() { return Folder() + "\\data\\kabukadb\\kabuka.db"; }
std::string MarkerPath() { return Folder() + "\\data\\kabukadb\\updating.txt"; }
std::string LogPath() { return Folder() + "\\log\\log.vofc"; }
bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Swaps this program's file name in its own path for the given one, so dunmorrow.exe is found
// beside the drill, not in the working folder.
std::string Beside(const char* file) {
  char path[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, path, sizeof(path));
  std::string dir(path, n);
  return dir.substr(0, dir.find_last_of('\\') + 1) + file;
}

// Opens the database read-only with a 5-second busy timeout, so a read waits out the collector's
// write locks instead of failing at once. Returns each row's first column, "NULL" for nulls, and
// nothing if opening or preparing fails.
std::vector<std::string> Rows(const std::string& path, const char* sql) {
  std::vector<std::string> rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK) {
      while (sqlite3_step(st) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(st, 0);
        rows.push_back(text ? reinterpret_cast<const char*>(text) : "NULL");
      }
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return rows;
}
std::string One(const std::string& path, const char* sql) {
  std::vector<std::string> rows = Rows(path, sql);
  return rows.empty() ? std::string() : rows[0];
}

// Counts running processes whose image name matches, ignoring case; returns -1 when no snapshot
// can be taken.
int Copies(const char* exe) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return -1;
  PROCESSENTRY32 entry = {};
  entry.dwSize = sizeof(entry);
  int count = 0;
  for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
    if (_stricmp(entry.szExeFile, exe) == 0) ++count;
  }
  CloseHandle(snapshot);
  return count;
}

// Any answer counts (a refused statement too): only the failed connection says nobody serves.
bool PipeAnswers() { return SendCommandToPipe(kPipe, "SELECT 1") != "ERROR: Pipe に接続できませんでした"; }

template <typename Pred>
bool WaitFor(Pred pred, DWORD ms) {
  DWORD start = GetTickCount();
  while (!pred()) {
    if (GetTickCount() - start >= ms) return false;
    Sleep(50);
  }
  return true;
}

// Looks through parent's descendants for the first window of the class; the callback returns FALSE
// to stop at a match, and null means none was found.
HWND FindChild(HWND parent, const char* cls) {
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
        if (strcmp(name, f->cls) != 0) return TRUE;
        f->found = hwnd;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&f));
  return f.found;
}

// The pipe answers before the main panel exists; the status bar moving into the main panel is
// the last step of the window's creation.
bool WindowsBuilt(HWND main) {
  HWND bar = FindChild(main, "vooperatestatusbar");
  char cls[64] = "";
  if (bar) GetClassNameA(GetParent(bar), cls, sizeof(cls));
  return strcmp(cls, "mainpanel") == 0;
}

// Owns one collector process. Start launches it and waits until it is usable, Kill ends it hard,
// and the destructor kills a process still running before closing both handles.
struct Collector {
  PROCESS_INFORMATION pi = {};
  HWND main = nullptr;
  DWORD readyMs = 0;

  bool Start() {
    std::string exe = Beside("dunmorrow.exe");
    std::string command = "\"" + exe + "\"";
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    DWORD begin = GetTickCount();
    if (!CreateProcessA(exe.c_str(), &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return false;
    // Each poll checks three things in order: a window of that class and title owned by the
    // started process, an answering pipe, and a finished window tree; it gives up after 30
    // seconds.
    bool ready = WaitFor(
        [&] {
          main = FindWindowA("dunmorrow", "dunmorrow");
          DWORD pid = 0;
          if (main) GetWindowThreadProcessId(main, &pid);
          return pid == pi.dwProcessId && PipeAnswers() && WindowsBuilt(main);
        },
        30000);
    // Set even on a timeout, so a failed start reports about 30000 ms.
    readyMs = GetTickCount() - begin;
    return ready;
  }
  bool Ended(DWORD ms) { return WaitForSingleObject(pi.hProcess, ms) == WAIT_OBJECT_0; }
  void Kill() {
    TerminateProcess(pi.hProcess, 9);
    WaitForSingleObject(pi.hProcess, 10000);
  }
  ~Collector() {
    // pi stays zeroed when CreateProcessA failed, so there is nothing to kill or close.
    if (!pi.hProcess) return;
    if (!Ended(0)) Kill();
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
  }
};

// Writes codes 2001 to 2400, one CRLF line each with the symbol last, and 66 consecutive calendar
// days from 60 days back to 5 ahead, weekends included.
void WriteCodeList() {
  std::string folder = Folder();
  CreateDirectoryA(folder.c_str(), nullptr);
  CreateDirectoryA((folder + "\\others").c_str(), nullptr);
  FILE* f = fopen((folder + "\\others\\yahoocode.csv").c_str(), "wb");
  if (!f) return;
  // The market "東証プライム" in UTF-8.
  for (int i = 0; i < kCodes; ++i) {
    fprintf(f, "%d,name%d,sector,\xe6\x9d\xb1\xe8\xa8\xbc\xe3\x83\x97\xe3\x83\xa9\xe3\x82\xa4\xe3\x83\xa0,%d.T\r\n",
            kFirstCode + i, kFirstCode + i, kFirstCode + i);
  }
  fclose(f);
  // Market days around today, so that the stand-ins' made-up recent prices are stored.
  CreateDirectoryA((folder + "\\marketday").c_str(), nullptr);
  f = fopen((folder + "\\marketday\\marketday_jpn.csv").c_str(), "wb");
  if (!f) return;
  time_t now = time(nullptr);
  for (int d = -60; d <= 5; ++d) {
    time_t t = now + (time_t)d * 86400;
    char day[16];
    strftime(day, sizeof(day), "%Y-%m-%d", localtime(&t));
    fprintf(f, "%s\r\n", day);
  }
  fclose(f);
}

// Removes the price database, its rollback journal, the updating marker and the log, so the checks
// see only what this drill's runs wrote.
void Forget() {
  DeleteFileA(KabukaPath().c_str());
  DeleteFileA((KabukaPath() + "-journal").c_str());
  DeleteFileA(MarkerPath().c_str());
  DeleteFileA(LogPath().c_str());
}

// The groups whose request line reached the log: their fetch and upsert had returned. Each
// of their codes must hold priced rows.
struct GroupCheck {
  int groups = 0;
  int lost = 0;
};
// Gathers the codes with a non-null close, then walks the log lines containing ".T" in insertion
// order. The symbols are the text between the first colon and the range mark, and lines lacking
// either, or with the mark first, are skipped. For ":2001.T,2002.T" followed by the mark, codes
// 2001 and 2002 must both be priced; each missing one adds to lost.
GroupCheck CheckCommittedGroups() {
  GroupCheck check;
  std::set<std::string> priced;
  for (const std::string& code : Rows(KabukaPath(), "SELECT DISTINCT code FROM kabukadb WHERE close IS NOT NULL")) {
    priced.insert(code);
  }
  for (const std::string& line : Rows(LogPath(), "SELECT naiyo FROM logtb WHERE naiyo LIKE '%.T%' ORDER BY rowid")) {
    size_t colon = line.find(':');
    size_t mark = line.find(kRangeMark);
    if (colon == std::string::npos || mark == std::string::npos || mark < colon) continue;
    ++check.groups;
    std::string symbols = line.substr(colon + 1, mark - colon - 1);
    size_t start = 0;
    // The <= bound reads the segment after the last comma; an empty segment gives an empty code,
    // which is ignored.
    while (start <= symbols.size()) {
      size_t comma = symbols.find(',', start);
      if (comma == std::string::npos) comma = symbols.size();
      std::string symbol = symbols.substr(start, comma - start);
      std::string code = symbol.substr(0, symbol.find('.'));
      if (!code.empty() && !priced.count(code)) ++check.lost;
      start = comma + 1;
    }
  }
  return check;
}

// Posts the command without waiting for it to run; returns false only when the panel is missing or
// the post fails.
bool StartUpdate(Collector* c) {
  HWND panel = FindChild(c->main, "mainpanel");
  return panel && PostMessageA(panel, WM_COMMAND, 539, 0);
}

// Each run starts the collector on what the previous kill left, asks for an update, and kills it
// after a random wait of at least 3 seconds. A final start must then finish one full update of all
// 400 codes.
int KillDrill(int runs) {
  Forget();
  WriteCodeList();
  srand(GetTickCount());
  int failures = 0, staleMarkers = 0;
  DWORD worstReady = 0;
  for (int run = 1; run <= runs; ++run) {
    // A marker present before the start was left by the previous kill; the collector must have
    // removed it by the time it is ready.
    bool markerBefore = Exists(MarkerPath());
    Collector c;
    if (!c.Start()) {
      printf("run %2d: the collector did not start\n", run);
      ++failures;
      continue;
    }
    if (c.readyMs > worstReady) worstReady = c.readyMs;
    bool markerCleared = !Exists(MarkerPath());
    if (markerBefore) ++staleMarkers;
    if (!StartUpdate(&c)) printf("run %2d: the update could not be asked for\n", run);
    DWORD wait = 3000 + rand() % 40000;
    Sleep(wait);
    // A run passes only if the kill lands while the marker shows an update in progress; a kill
    // before it starts or after it ends fails the run.
    bool busy = Exists(MarkerPath());
    c.Kill();
    Sleep(500);
    std::string integrity = One(KabukaPath(), "PRAGMA integrity_check");
    GroupCheck groups = CheckCommittedGroups();
    std::string codes = One(KabukaPath(), "SELECT count(DISTINCT code) FROM kabukadb WHERE close IS NOT NULL");
    bool ok = integrity == "ok" && groups.lost == 0 && markerCleared && busy;
    if (!ok) ++failures;
    printf(
        "run %2d: killed after %5lu ms (updating %s), start %4lu ms%s, integrity %s, groups logged %3d, codes priced "
        "%s, lost %d%s\n",
        run, wait, busy ? "yes" : "no ", c.readyMs, markerBefore ? " over a stale marker" : "", integrity.c_str(),
        groups.groups, codes.c_str(), groups.lost, ok ? "" : "  FAILED");
    fflush(stdout);
  }
  // The next start runs normally: one whole update to its end.
  Collector c;
  bool started = c.Start();
  bool finished = false;
  DWORD took = 0;
  if (started) {
    // Counts the run-end lines already in the log, so only a new one marks this update's end.
    int endsBefore =
        (int)Rows(LogPath(), (std::string("SELECT rowid FROM logtb WHERE naiyo = '") + kRunEnd + "'").c_str()).size();
    DWORD begin = GetTickCount();
    StartUpdate(&c);
    // Allows up to 400 seconds for a new run-end line and for the marker to disappear.
    finished = WaitFor(
        [&] {
          return (int)Rows(LogPath(), (std::string("SELECT rowid FROM logtb WHERE naiyo = '") + kRunEnd + "'").c_str())
                         .size() > endsBefore &&
                 !Exists(MarkerPath());
        },
        400000);
    took = GetTickCount() - begin;
    PostMessageA(c.main, WM_CLOSE, 0, 0);
    c.Ended(40000);
  }
  std::string codes = One(KabukaPath(), "SELECT count(DISTINCT code) FROM kabukadb WHERE close IS NOT NULL");
  std::string integrity = One(KabukaPath(), "PRAGMA integrity_check");
  bool finalOk = started && finished && codes == std::to_string(kCodes) && integrity == "ok";
  // After a three-second pause, any quote program still running fails the drill.
  Sleep(3000);
  int leftQuotes = Copies("getquotes_a.exe") + Copies("getquotes_b.exe");
  printf("kills %d, failed checks %d, starts over a stale marker %d (all cleared at start), slowest start %lu ms\n",
         runs, failures, staleMarkers, worstReady);
  printf("after the kills: full update %s in %lu ms, codes priced %s of %d, integrity %s, quote programs left %d\n",
         finished ? "finished" : "DID NOT FINISH", took, codes.c_str(), kCodes, integrity.c_str(), leftQuotes);
  return failures == 0 && finalOk && leftQuotes == 0 ? 0 : 1;
}

// Each run must see exactly one collector, a close within 40 seconds, a silent pipe and no
// leftover processes.
int RestartDrill(int runs) {
  Forget();
  WriteCodeList();
  int failures = 0;
  DWORD slowestStart = 0, slowestClose = 0;
  for (int run = 1; run <= runs; ++run) {
    Collector c;
    bool started = c.Start();
    int copies = Copies("dunmorrow.exe");
    DWORD begin = GetTickCount();
    PostMessageA(c.main, WM_CLOSE, 0, 0);
    bool ended = c.Ended(40000);
    DWORD closeMs = GetTickCount() - begin;
    bool pipeGone = !PipeAnswers();
    int left = Copies("dunmorrow.exe") + Copies("getquotes_a.exe") + Copies("getquotes_b.exe");
    if (c.readyMs > slowestStart) slowestStart = c.readyMs;
    if (closeMs > slowestClose) slowestClose = closeMs;
    bool ok = started && copies == 1 && ended && pipeGone && left == 0;
    if (!ok) ++failures;
    // Prints every failed run and every tenth run.
    if (!ok || run % 10 == 0) {
      printf("run %2d: start %4lu ms, collectors running %d, close %4lu ms, pipe %s, processes left %d%s\n", run,
             c.readyMs, copies, closeMs, pipeGone ? "gone" : "STILL ANSWERS", left, ok ? "" : "  FAILED");
      fflush(stdout);
    }
  }
  // The log was deleted at the start, so each run must add exactly one start line and one end
  // line.
  int starts = (int)Rows(LogPath(), "SELECT rowid FROM logtb WHERE naiyo = '****** dunmorrow_start ******'").size();
  int ends = (int)Rows(LogPath(), "SELECT rowid FROM logtb WHERE naiyo = '****** dunmorrow_end ******'").size();
  printf("runs %d, failed %d, slowest start %lu ms, slowest close %lu ms, log start lines %d, end lines %d\n", runs,
         failures, slowestStart, slowestClose, starts, ends);
  return failures == 0 && starts == runs && ends == runs ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
  std::string mode = argc > 1 ? argv[1] : "";
  // A missing, zero or non-numeric count falls back to the mode's default.
  int runs = argc > 2 ? atoi(argv[2]) : 0;
  if (mode == "kill") return KillDrill(runs > 0 ? runs : 20);
  if (mode == "restart") return RestartDrill(runs > 0 ? runs : 50);
  fprintf(stderr, "collector_run_drill kill [runs] | restart [runs]\n");
  return 2;
}
