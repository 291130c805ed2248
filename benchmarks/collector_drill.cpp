// Kills a process hard in the middle of the collector's writes and checks the database after
// each kill: integrity, and no group lost that was reported committed.
//   collector_drill [runs]             runs the upsert and the hand-over drill (default 20 each)
//   collector_drill child upsert|handover <folder>   the process that gets killed
#include "base/VoCompat.h"
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/HandOver.h"
#include "engine/KabukaDb.h"
#include "engine/PriceUpserts.h"

namespace {
// Both drills expect 200 symbols times 60 days, 12000 rows, after every kill.
const int kSymbols = 200;
const int kDays = 60;

// Indices only reach 59 here, so the last date is 2021-03-04 (59 / 28 = 2, 59 % 28 = 3).
std::string Day(int n) {
  char text[16];
  snprintf(text, sizeof(text), "2021-%02d-%02d", 1 + n / 28, 1 + n % 28);
  return text;
}

// Returns the first column of the first row, "NULL" for a null value, and an empty string when the
// statement fails or yields no row.
std::string Query(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  std::string value;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(statement, 0);
    value = text ? reinterpret_cast<const char*>(text) : "NULL";
  }
  sqlite3_finalize(statement);
  return value;
}

// Recreates kabuka.db with the market days and symbols the child's upserts use, plus an empty
// chart.db with the same tables.
void Prepare(const std::string& folder) {
  std::string path = folder + "\\kabuka.db";
  DeleteFileA(path.c_str());
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  CreateKabukaTables(db);
  sqlite3_exec(db, "BEGIN;", nullptr, nullptr, nullptr);
  for (int d = 0; d < kDays; ++d) {
    std::string sql = "INSERT INTO marketday_jpn VALUES ('" + Day(d) + "');";
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  }
  for (int s = 0; s < kSymbols; ++s) {
    std::string sql = "INSERT INTO stockinfo VALUES ('" + std::to_string(1000 + s) + "','','','','" +
                      std::to_string(1000 + s) + ".T');";
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  }
  sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  std::string chart = folder + "\\chart.db";
  DeleteFileA(chart.c_str());
  sqlite3_open(chart.c_str(), &db);
  CreateKabukaTables(db);
  sqlite3_close(db);
}

// Writes group after group; each group sets every row's volume to its number. The log line of
// a group is written only after its commit returned.
int ChildUpsert(const std::string& folder) {
  // Never returns: the parent ends it with TerminateProcess.
  sqlite3* db = nullptr;
  sqlite3_open((folder + "\\kabuka.db").c_str(), &db);
  // Appended and flushed after each line, so a logged group is in the file before the next group
  // starts, even if the process is then killed.
  FILE* log = fopen((folder + "\\committed.txt").c_str(), "ab");
  for (int group = 1;; ++group) {
    QuotesBySymbol quotes;
    for (int s = 0; s < kSymbols; ++s) {
      SymbolQuotes& symbol = quotes[std::to_string(1000 + s) + ".T"];
      for (int d = 0; d < kDays; ++d) {
        PriceRow row;
        row.date = Day(d);
        row.open = row.high = row.low = row.close = 100 + d;
        row.volume = group;
        symbol.rows.push_back(row);
      }
    }
    FetchResult result = UpsertKabukaRows(db, quotes);
    bool stored = true;
    // A group counts only when every symbol reports stored == 1; any other group goes unlogged,
    // but the loop still moves on.
    for (const auto& entry : result.quotes) stored = stored && entry.second.stored == 1;
    if (stored) {
      fprintf(log, "%d\n", group);
      fflush(log);
    }
  }
}

// Repeats the hand-over forever and logs 1 after each empty result string, so LastLogged returns 1
// once any hand-over has completed.
int ChildHandOver(const std::string& folder) {
  sqlite3* db = nullptr;
  sqlite3_open((folder + "\\kabuka.db").c_str(), &db);
  std::string chart = folder + "\\chart.db";
  FILE* log = fopen((folder + "\\committed.txt").c_str(), "ab");
  while (true) {
    if (CreateSyncKabukadb(db, chart.c_str()).empty()) {
      fprintf(log, "1\n");
      fflush(log);
    }
  }
}

// Returns the last integer in the log, or 0 when the log is missing or empty.
int LastLogged(const std::string& folder) {
  FILE* file = fopen((folder + "\\committed.txt").c_str(), "rb");
  int last = 0, value = 0;
  if (!file) return 0;
  while (fscanf(file, "%d", &value) == 1) last = value;
  fclose(file);
  return last;
}

// Starts a child, kills it after a delay, then checks the database it left; returns false with the
// reason in failure.
bool RunOnce(const char* self, const char* kind, const std::string& folder, int run, std::string* failure) {
  // Each run's own log: its groups count from 1 again.
  DeleteFileA((folder + "\\committed.txt").c_str());
  // The program path and folder are quoted so spaces in the temp path survive; CreateProcessA
  // needs a writable command buffer, hence &command[0].
  std::string command = std::string("\"") + self + "\" child " + kind + " \"" + folder + "\"";
  STARTUPINFOA si = {};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi = {};
  if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
    *failure = "could not start";
    return false;
  }
  // The delay ranges from 1500 to 2999 ms: run 5 waits 1500 + 685 = 2185 ms.
  Sleep(1500 + (run * 137) % 1500);  // past start-up, at varying points of the writes
  TerminateProcess(pi.hProcess, 9);
  // Waits until the process is gone, so its file handles are released before the database is
  // reopened.
  WaitForSingleObject(pi.hProcess, INFINITE);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);

  sqlite3* db = nullptr;
  sqlite3_open((folder + "\\kabuka.db").c_str(), &db);
  std::string integrity = Query(db, "PRAGMA integrity_check");
  bool ok = integrity == "ok";
  if (!ok) *failure = "integrity: " + integrity;
  if (ok && std::string(kind) == "upsert") {
    // Every logged group must be in the table. A later group may have committed just before the
    // kill, so min can exceed last but never fall below it. atoi turns an empty or "NULL" result
    // into 0.
    int last = LastLogged(folder);
    std::string rows = Query(db, "SELECT count(*) FROM kabukadb");
    int minimum = atoi(Query(db, "SELECT min(volume) FROM kabukadb").c_str());
    int maximum = atoi(Query(db, "SELECT max(volume) FROM kabukadb").c_str());
    // Every committed group is whole and no later than the table: one volume in all rows.
    if (last > 0 && (minimum < last || minimum != maximum || rows != std::to_string(kSymbols * kDays))) {
      ok = false;
      *failure = "last committed " + std::to_string(last) + ", table min " + std::to_string(minimum) + " max " +
                 std::to_string(maximum) + " rows " + rows;
    }
  }
  // Even after a kill mid hand-over, sync_kabukadb must still hold all 12000 rows, never a partly
  // replaced set.
  if (ok && std::string(kind) == "handover") {
    std::string rows = Query(db, "SELECT count(*) FROM sync_kabukadb");
    if (rows != std::to_string(kSymbols * kDays)) {
      ok = false;
      *failure = "hand-over rows " + rows;
    }
  }
  sqlite3_close(db);
  return ok;
}

void Drill(const char* self, const char* kind, int runs) {
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  std::string folder = std::string(temp) + "collector_drill_" + kind + "_" + std::to_string(GetCurrentProcessId());
  CreateDirectoryA(folder.c_str(), nullptr);
  Prepare(folder);
  DeleteFileA((folder + "\\committed.txt").c_str());
  if (std::string(kind) == "handover") {
    // Rows to hand over, written once.
    sqlite3* db = nullptr;
    sqlite3_open((folder + "\\kabuka.db").c_str(), &db);
    sqlite3_exec(db, "BEGIN;", nullptr, nullptr, nullptr);
    for (int s = 0; s < kSymbols; ++s) {
      for (int d = 0; d < kDays; ++d) {
        std::string sql =
            "INSERT INTO kabukadb VALUES ('" + std::to_string(1000 + s) + "','" + Day(d) + "',1,1,1,1,1);";
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
      }
    }
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    // The chart stays empty, so every row qualifies; this first hand-over fills sync_kabukadb
    // before any child is killed.
    CreateSyncKabukadb(db, (folder + "\\chart.db").c_str());
    sqlite3_close(db);
  }
  int passed = 0;
  int committed = 0;
  for (int run = 0; run < runs; ++run) {
    std::string failure;
    if (RunOnce(self, kind, folder, run, &failure)) {
      ++passed;
    } else {
      printf("%s run %d: %s\n", kind, run + 1, failure.c_str());
    }
    // Counts the runs whose child logged at least one value before the kill.
    committed += LastLogged(folder) > 0 ? 1 : 0;
  }
  printf("%s drill: %d/%d ok (%d runs committed at least one group before the kill)\n", kind, passed, runs, committed);
}
}  // namespace

int main(int argc, char** argv) {
  // After "child", anything other than upsert runs the hand-over child.
  if (argc >= 4 && std::string(argv[1]) == "child") {
    if (std::string(argv[2]) == "upsert") return ChildUpsert(argv[3]);
    return ChildHandOver(argv[3]);
  }
  setvbuf(stdout, nullptr, _IONBF, 0);
  int runs = argc > 1 ? atoi(argv[1]) : 20;
  // argv[0] lets each run start this same program as its child.
  Drill(argv[0], "upsert", runs);
  Drill(argv[0], "handover", runs);
  return 0;
}
