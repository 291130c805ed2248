// Kills a process hard in the middle of saving a table sheet of 5,000 cells, again and again.
// The child opens the document as the sheet does (working copy and lock, memory copy with its
// history), records a new text in every cell as one step, saves, reloads and goes on. After
// every kill the document must be whole (integrity_check "ok") and of one generation (5,000
// cells, one text in all); reopened and saved again it must hold what it showed.
//   sheet_save_drill [runs] [folder]
#include "base/VoCompat.h"
#include "WindowlessSheet.h"
#include "app/FileOperater2.h"
#include "app/VoApliElement.h"
#include "base/VoSjis.h"
#include "data/sql/VoSqlAccess.h"
#include "app/VoSheetDocument.h"
#include "base/VoTextArg.h"
#include "sheet/VoTableCanpusPanelX.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int kCells = 5000;
const int kColumns = 50;  // 100 rows of 50 columns

int Collect(void* arg, int count, char** values, char**) {
  std::vector<std::string>* out = static_cast<std::vector<std::string>*>(arg);
  for (int i = 0; i < count; ++i) out->push_back(values[i] ? values[i] : "<NULL>");
  return 0;
}

std::vector<std::string> Query(sqlite3* db, const char* sql) {
  std::vector<std::string> out;
  sqlite3_exec(db, sql, Collect, &out, nullptr);
  return out;
}

std::vector<std::string> QueryFile(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  std::vector<std::string> out;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) out = Query(db, sql);
  sqlite3_close(db);
  return out;
}

bool Open(WindowlessSheet& host, const std::string& folder) {
  host.SetBaseDirFile(const_cast<char*>(folder.c_str()), const_cast<char*>("drill.votsd"));
  if (!host.CopyBaseFileToTmpCopydFile()) return false;
  host.PrepareCreateTableDb(0);
  return host.PrepareConnectMemoryDb() == 1;
}

// One step that gives every cell the text "generation g", as recording a cell does.
bool RecordGeneration(WindowlessSheet& host, int generation) {
  host.AddUpdCnt();
  sqlite3* db = *host.GetMMSqlElm()->GetDb();
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db,
                         "INSERT INTO history_tabledatatable (rowcolumn,row,column,caption,suusikibl,updnum) "
                         "VALUES (?,?,?,?,'0',?);",
                         -1, &stmt, nullptr) != SQLITE_OK)
    return false;
  char text[32];
  snprintf(text, sizeof(text), "generation %d", generation);
  bool ok = sqlite3_exec(db, "BEGIN;", nullptr, nullptr, nullptr) == SQLITE_OK;
  for (int i = 0; ok && i < kCells; ++i) {
    int row = i / kColumns + 1;
    int column = i % kColumns + 1;
    char key[32];
    snprintf(key, sizeof(key), "%d-%d", row, column);
    sqlite3_bind_text(stmt, 1, key, -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(stmt, 2, row);
    sqlite3_bind_int(stmt, 3, column);
    sqlite3_bind_text(stmt, 4, text, -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(stmt, 5, host.GetUpdCnt());
    ok = sqlite3_step(stmt) == SQLITE_DONE;
    sqlite3_reset(stmt);
  }
  sqlite3_finalize(stmt);
  return sqlite3_exec(db, ok ? "COMMIT;" : "ROLLBACK;", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
}

int Child(const std::string& folder, bool once) {
  VoApliElement app;
  VoStrCopy(app.GetCpUserName(), VoApliElement::kTextSize, "drill");
  WindowlessSheet host(&app);
  if (!Open(host, folder)) return 2;
  for (int generation = GetTickCount() % 100000;; ++generation) {
    if (!RecordGeneration(host, generation)) return 3;
    if (host.CopyTmpCopydToBaseFileFile() != 1) return 4;
    if (once) break;
    // The tool bar's save reloads the document, so the next step starts from it.
    if (host.PrepareConnectMemoryDb() != 1) return 5;
  }
  return 0;
}

int RunChild(const char* self, const std::string& folder, const char* mode, int killAfterMs) {
  std::string command = std::string("\"") + self + "\" " + mode + " \"" + folder + "\"";
  STARTUPINFOA si = {};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi = {};
  if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return -1;
  if (killAfterMs > 0) {
    Sleep(killAfterMs);
    TerminateProcess(pi.hProcess, 9);
  }
  WaitForSingleObject(pi.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(pi.hProcess, &code);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return static_cast<int>(code);
}

// Whole and of one generation: the text of that generation, or empty.
std::string OneGeneration(const std::string& path) {
  std::vector<std::string> integrity = QueryFile(path, "PRAGMA integrity_check;");
  std::vector<std::string> shape =
      QueryFile(path, "SELECT count(*), count(DISTINCT caption), min(caption) FROM tabledatatable;");
  if (integrity.size() != 1 || integrity[0] != "ok" || shape.size() != 3) return "";
  if (shape[0] != std::to_string(kCells) || shape[1] != "1") return "";
  return shape[2];
}

// Opens the document as the next session would, reads what it shows, saves without an edit
// and checks the file holds exactly that.
bool ReopenAndSave(const std::string& folder, const std::string& path, const std::string& shown) {
  VoApliElement app;
  VoStrCopy(app.GetCpUserName(), VoApliElement::kTextSize, "drill");
  WindowlessSheet host(&app);
  if (!Open(host, folder)) return false;
  std::vector<std::string> state = Query(*host.GetMMSqlElm()->GetDb(),
                                         "SELECT count(*), count(DISTINCT caption), min(caption) FROM "
                                         "(SELECT *, MAX(updnum) FROM history_tabledatatable GROUP BY rowcolumn);");
  if (state.size() != 3 || state[2] != shown) return false;
  if (host.CopyTmpCopydToBaseFileFile() != 1) return false;
  return OneGeneration(path) == shown;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "child") return Child(argv[2], false);
  if (argc >= 3 && std::string(argv[1]) == "once") return Child(argv[2], true);
  int runs = argc >= 2 ? atoi(argv[1]) : 20;
  std::string folder = argc >= 3 ? argv[2] : ".";
  std::string path = folder + "\\drill.votsd";
  for (const char* suffix : {"", "-journal", ".saving", ".saving-journal"}) DeleteFileA((path + suffix).c_str());
  DeleteFileA((folder + "\\~drill.votsd").c_str());
  DeleteFileA((folder + "\\~drill.votsd-journal").c_str());
  DWORD started = GetTickCount();
  if (RunChild(argv[0], folder, "once", 0) != 0) {
    printf("could not write the first document\n");
    return 1;
  }
  // One open, step and save as the machine runs now: the kills spread over one to four of
  // them, so that most land in a later generation's save.
  int cycle = static_cast<int>(GetTickCount() - started);
  printf("one open, step and save: %d ms\n", cycle);
  int good = 0;
  for (int run = 0; run < runs; ++run) {
    int delay = cycle + (run * 211) % (3 * cycle);
    int code = RunChild(argv[0], folder, "child", delay);
    std::string generation = OneGeneration(path);
    bool whole = !generation.empty();
    bool again = whole && ReopenAndSave(folder, path, generation);
    printf("run %2d: killed after %4d ms (exit %d): %s, %s (%s)\n", run + 1, delay, code, whole ? "whole" : "BROKEN",
           again ? "saved again as shown" : "NOT as shown", whole ? generation.c_str() : "-");
    if (whole && again) ++good;
  }
  printf("%d/%d whole and saved again as shown\n", good, runs);
  return good == runs ? 0 : 1;
}
