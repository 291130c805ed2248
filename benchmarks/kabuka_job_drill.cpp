// Hard kills in the middle of the data import tab's jobs. A child process runs the
// registration (with a backup first) or the restore exactly as the main panel's threads do,
// and is killed with TerminateProcess at a random moment of its run; the parent then opens the
// price database afresh and checks it: PRAGMA integrity_check is "ok", every registered file's
// rows are all there or none (each file holds codes of its own), and after a restore the
// database is the old one or the chosen backup, never missing or mixed.
// Usage: kabuka_job_drill [kills [files [rows [restore|register]]]] (default 20 kills of each
// job, 40 files of 2,000 rows; the fourth argument drills one job alone). Prints each kill and
// the counts.
#include "base/VoCompat.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/import/KabukaJobs.h"
#include "text/VoFolder.h"
#include "base/VoCodePage.h"
#include "data/sql/VoSqlAccess.h"
#include "data/sql/VoSqlElement.h"
#include "workspace/KabukaDb.h"

namespace {

const char kBackupName[] = "2024年01月01日 00時00分00秒";
const int kRestoreRows = 100000;

void RemoveFolder(const std::string& folder) { DeleteVoDirectory(const_cast<char*>(folder.c_str())); }

KabukaDbPlace PlaceOf(const std::string& root, KabukaDbGate* gate, VoSqlElement* program) {
  KabukaDbPlace place;
  place.folder = root + "\\kabukadb";
  place.buckupFolder = root + "\\buckup";
  place.gate = gate;
  place.closeDb = [program] {
    if (*program->GetDb()) SQL_Close(program);
  };
  std::string db = place.folder + "\\kabuka.db";
  place.openDb = [program, db] { return OpenKabukaDbFile(program, db.c_str()); };
  return place;
}

std::vector<std::string> Files(const std::string& root, int files) {
  std::vector<std::string> paths;
  for (int f = 0; f < files; ++f) {
    char path[MAX_PATH];
    snprintf(path, sizeof(path), "%s\\csv\\f%03d.csv", root.c_str(), f);
    paths.push_back(path);
  }
  return paths;
}

// The child: the job itself, as the main panel's thread runs it.
int Child(const std::string& mode, const std::string& root, int files) {
  KabukaDbGate gate;
  VoSqlElement program;
  KabukaDbPlace place = PlaceOf(root, &gate, &program);
  place.openDb();
  if (mode == "register") {
    KabukaTourokuRequest request;
    DefaultCsvKabukaLayout(&request.layout);
    for (int k = 0; k < kKabukaFields; ++k) request.layout.columns[k] = k + 1;
    request.today = "2099-12-31";
    request.backup = true;
    request.files = Files(root, files);
    std::atomic<int> cancel{0};
    KabukaTourokuResult result;
    RunKabukaTouroku(place, request, &cancel, nullptr, &result);
    return result.failed.empty() && !result.backupFailed ? 0 : 2;
  }
  std::string reason;
  return RestoreKabukaBackup(place, kBackupName, &reason) ? 0 : 3;
}

struct Check {
  bool ok = false;
  std::string integrity;
  std::vector<long long> counts;  // rows of each code group
};

Check Inspect(const std::string& dbPath, int groups, int groupRows) {
  Check c;
  sqlite3* db = nullptr;
  if (GetFileAttributesA(dbPath.c_str()) == INVALID_FILE_ATTRIBUTES) {
    c.integrity = "no database";
    return c;
  }
  if (sqlite3_open_v2(VoSjisToUtf8(dbPath.c_str()).c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    c.integrity = "cannot open";
    sqlite3_close(db);
    return c;
  }
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
      sqlite3_step(st) == SQLITE_ROW) {
    c.integrity = (const char*)sqlite3_column_text(st, 0);
  }
  sqlite3_finalize(st);
  sqlite3_prepare_v2(db, "SELECT count(*) FROM kabukadb WHERE code >= ? AND code < ?", -1, &st, nullptr);
  for (int g = 0; g < groups; ++g) {
    char from[16], to[16];
    snprintf(from, sizeof(from), "%06d", g * 1000 + 100000);
    snprintf(to, sizeof(to), "%06d", (g + 1) * 1000 + 100000);
    sqlite3_bind_text(st, 1, from, -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, to, -1, SQLITE_TRANSIENT);
    long long n = -1;
    if (st && sqlite3_step(st) == SQLITE_ROW) n = sqlite3_column_int64(st, 0);
    sqlite3_reset(st);
    c.counts.push_back(n);
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  c.ok = c.integrity == "ok";
  for (long long n : c.counts) c.ok = c.ok && (n == 0 || n == groupRows);
  return c;
}

// Group g's rows: codes g*1000+100000 ... (one file per group).
void WriteGroupCsv(const std::string& path, int g, int rows) {
  std::string text = "コード,日付,始値,高値,安値,終値,出来高\r\n";
  char line[128];
  for (int r = 0; r < rows; ++r) {
    snprintf(line, sizeof(line), "%06d,2024/01/%02d,%d,%d,%d,%d,%d\r\n", g * 1000 + 100000 + r % 1000, r / 1000 + 1,
             100 + r, 110 + r, 90 + r, 105 + r, 1000 + r);
    text += line;
  }
  FILE* f = fopen(path.c_str(), "wb");
  fwrite(text.data(), 1, text.size(), f);
  fclose(f);
}

// A database of one group's rows (kRestoreRows of them), at path.
void MakeDb(const std::string& path, int g) {
  DeleteFileA(path.c_str());
  sqlite3* db = nullptr;
  sqlite3_open(VoSjisToUtf8(path.c_str()).c_str(), &db);
  sqlite3_exec(db, kKabukaTableSql, nullptr, nullptr, nullptr);
  sqlite3_exec(db, kKabukaCodeIndexSql, nullptr, nullptr, nullptr);
  sqlite3_exec(db, kKabukaDateIndexSql, nullptr, nullptr, nullptr);
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO kabukadb VALUES (?,?,1,2,3,4,5)", -1, &st, nullptr);
  for (int r = 0; r < kRestoreRows; ++r) {
    char code[16], date[16];
    snprintf(code, sizeof(code), "%06d", g * 1000 + 100000 + r % 1000);
    snprintf(date, sizeof(date), "%04d-%02d-%02d", 1900 + r / 1000 / 12, r / 1000 % 12 + 1, 1);
    sqlite3_bind_text(st, 1, code, -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, date, -1, SQLITE_TRANSIENT);
    sqlite3_step(st);
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

// Starts the child; kills it after delayMs unless it ended. Returns whether it was killed
// while still running.
bool RunAndKill(const std::string& self, const std::string& args, DWORD delayMs, DWORD* ranMs) {
  std::string command = "\"" + self + "\" " + args;
  std::vector<char> line(command.begin(), command.end());
  line.push_back('\0');
  STARTUPINFOA si = {};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi = {};
  DWORD start = GetTickCount();
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return false;
  bool killed = WaitForSingleObject(pi.hProcess, delayMs) == WAIT_TIMEOUT;
  if (killed) TerminateProcess(pi.hProcess, 9);
  WaitForSingleObject(pi.hProcess, INFINITE);
  *ranMs = GetTickCount() - start;
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return killed;
}

}  // namespace

int main(int argc, char** argv) {
  // Lines appear as they are printed, also into a pipe or file.
  setvbuf(stdout, nullptr, _IONBF, 0);
  if (argc >= 4 && std::string(argv[1]) == "--child") return Child(argv[2], argv[3], argc > 4 ? atoi(argv[4]) : 40);
  int kills = argc > 1 ? atoi(argv[1]) : 20;
  int files = argc > 2 ? atoi(argv[2]) : 40;
  int rows = argc > 3 ? atoi(argv[3]) : 2000;
  // "restore" as a fourth argument drills the restore alone, "register" the registration alone.
  const bool restoreOnly = argc > 4 && std::string(argv[4]) == "restore";
  const bool registerOnly = argc > 4 && std::string(argv[4]) == "register";
  char self[MAX_PATH];
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  char unique[64];
  snprintf(unique, sizeof(unique), "kabuka_job_drill_%lu_%lu", GetCurrentProcessId(), GetTickCount());
  std::string root = std::string(temp) + unique;
  CreateDirectoryA(root.c_str(), nullptr);
  CreateDirectoryA((root + "\\csv").c_str(), nullptr);
  CreateDirectoryA((root + "\\kabukadb").c_str(), nullptr);
  CreateDirectoryA((root + "\\buckup").c_str(), nullptr);
  std::vector<std::string> paths = Files(root, files);
  for (int f = 0; f < files; ++f) WriteGroupCsv(paths[f], f, rows);
  std::string db = root + "\\kabukadb\\kabuka.db";
  srand(GetTickCount());

  char args[512];
  DWORD full = 0;
  int midRun = 0, bad = 0;
  if (!restoreOnly) {
    // The registration: its length first, then kills at random moments of it.
    snprintf(args, sizeof(args), "--child register \"%s\" %d", root.c_str(), files);
    RunAndKill(self, args, INFINITE, &full);
    Check whole = Inspect(db, files, rows);
    printf("registration: one whole run %lu ms, %s\n", full, whole.ok ? "every file complete" : "NOT COMPLETE");
    for (int i = 0; i < kills; ++i) {
      RemoveFolder(root + "\\kabukadb");
      RemoveFolder(root + "\\buckup");
      CreateDirectoryA((root + "\\kabukadb").c_str(), nullptr);
      CreateDirectoryA((root + "\\buckup").c_str(), nullptr);
      // The program has made its empty price database at its start, before any registration.
      {
        VoSqlElement made;
        OpenKabukaDbFile(&made, db.c_str());
        SQL_Close(&made);
      }
      DWORD delay = 50 + (DWORD)(rand() % (full > 100 ? full - 50 : 50));
      DWORD ran = 0;
      bool killed = RunAndKill(self, args, delay, &ran);
      midRun += killed ? 1 : 0;
      Check c = Inspect(db, files, rows);
      int complete = 0, none = 0;
      for (long long n : c.counts) (n == rows ? complete : none) += (n == rows || n == 0) ? 1 : 0;
      // A backup interrupted before its rename is never named like a backup.
      std::vector<std::string> backups = ListKabukaBackups(root + "\\buckup");
      bool backupsOk = true;
      for (const std::string& b : backups) {
        Check bc = Inspect(root + "\\buckup\\" + b + "\\kabuka.db", files, rows);
        backupsOk = backupsOk && bc.integrity == "ok";
      }
      bool ok = c.ok && backupsOk;
      bad += ok ? 0 : 1;
      printf("registration kill %2d at %4lu ms (%s): integrity %s, files complete %d, none %d, backups %d %s -> %s\n",
             i + 1, delay, killed ? "mid-run" : "after its end", c.integrity.c_str(), complete, none,
             (int)backups.size(), backupsOk ? "ok" : "BROKEN", ok ? "ok" : "FAULT");
    }
    printf("registration: %d kills, %d mid-run, %d faults\n", kills, midRun, bad);
  }
  if (registerOnly) {
    RemoveFolder(root);
    return 0;
  }

  // The restore: the live database holds group 0, the backup group 1.
  std::string pristineOld = root + "\\old.db";
  std::string backupFolder = root + "\\buckup\\" + kBackupName;
  RemoveFolder(root + "\\buckup");
  CreateDirectoryA((root + "\\buckup").c_str(), nullptr);
  CreateDirectoryA(backupFolder.c_str(), nullptr);
  MakeDb(pristineOld, 0);
  MakeDb(backupFolder + "\\kabuka.db", 1);
  snprintf(args, sizeof(args), "--child restore \"%s\"", root.c_str());
  RemoveFolder(root + "\\kabukadb");
  CreateDirectoryA((root + "\\kabukadb").c_str(), nullptr);
  CopyFileA(pristineOld.c_str(), db.c_str(), FALSE);
  // The shortest of three whole runs: a busy machine stretches single runs.
  DWORD shortest = INFINITE;
  for (int i = 0; i < 3; ++i) {
    RemoveFolder(root + "\\kabukadb");
    CreateDirectoryA((root + "\\kabukadb").c_str(), nullptr);
    CopyFileA(pristineOld.c_str(), db.c_str(), FALSE);
    RunAndKill(self, args, INFINITE, &full);
    shortest = full < shortest ? full : shortest;
  }
  full = shortest;
  Check restored = Inspect(db, 2, kRestoreRows);
  printf("restore: one whole run %lu ms, %s\n", full,
         restored.ok && restored.counts[1] == kRestoreRows ? "the backup is live" : "NOT RESTORED");
  midRun = 0;
  bad = 0;
  int oldKept = 0, chosen = 0;
  for (int i = 0; i < kills; ++i) {
    RemoveFolder(root + "\\kabukadb");
    CreateDirectoryA((root + "\\kabukadb").c_str(), nullptr);
    CopyFileA(pristineOld.c_str(), db.c_str(), FALSE);
    DWORD delay = (DWORD)(rand() % (full > 10 ? full : 10));
    DWORD ran = 0;
    bool killed = RunAndKill(self, args, delay, &ran);
    midRun += killed ? 1 : 0;
    Check c = Inspect(db, 2, kRestoreRows);
    bool isOld = c.ok && c.counts[0] == kRestoreRows && c.counts[1] == 0;
    bool isNew = c.ok && c.counts[0] == 0 && c.counts[1] == kRestoreRows;
    oldKept += isOld ? 1 : 0;
    chosen += isNew ? 1 : 0;
    bad += isOld || isNew ? 0 : 1;
    printf("restore kill %2d at %4lu ms (%s): integrity %s -> %s\n", i + 1, delay, killed ? "mid-run" : "after its end",
           c.integrity.c_str(),
           isOld   ? "the old database"
           : isNew ? "the chosen backup"
                   : "FAULT");
  }
  printf("restore: %d kills, %d mid-run, old kept %d, chosen %d, faults %d\n", kills, midRun, oldKept, chosen, bad);
  RemoveFolder(root);
  return 0;
}
