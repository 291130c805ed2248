// The data import tab's registration against the sqlite3 shell's ".import": 250 Shift-JIS
// price files of 4,000 rows (one market day of 4,000 codes each, a title line, the columns
// code, date, open, high, low, close, volume) go into an empty price database with the
// price table's primary key and both indexes, once through the registration the job runs
// (each file parsed, checked and upserted under a savepoint of its own, the files committed in
// groups, no backup) and once through the shell (".import --csv --skip 1", one transaction per
// file), in pairs in one run, the registration first in odd pairs and the shell first in even
// ones (whichever runs second meets the disk still writing back the first one's files). Both
// are bound to the disk: on a shared machine a side's time follows the others' load, so each
// side is printed with the machine's load average as it started and ended, and the figure is
// the median of the pairs' ratios (beside the best of each).
// Usage: kabuka_touroku_bench [pairs [files [rows]]] (default 3 pairs, 250 files, 4000 rows);
// the shell "sqlite3.exe" lies beside the program (built by scripts/setup.sh).
#include "base/VoCompat.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "shell/import/KabukaJobs.h"
#include "text/VoFolder.h"
#include "data/sql/VoSqlAccess.h"
#include "data/sql/VoSqlElement.h"
#include "workspace/KabukaDb.h"

namespace {

double Seconds() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return (double)now.QuadPart / (double)frequency.QuadPart;
}

std::string ProgramFolder() {
  char path[MAX_PATH];
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string s = path;
  return s.substr(0, s.find_last_of('\\'));
}

// The host's one-minute load average (Wine shows the host's root as Z:), "?" when unreadable.
std::string LoadNow() {
  char text[64] = "?";
  FILE* f = fopen("Z:\\proc\\loadavg", "rb");
  if (f) {
    if (fscanf(f, "%63s", text) != 1) strcpy(text, "?");
    fclose(f);
  }
  return text;
}

void RemoveFolder(const std::string& folder) { DeleteVoDirectory(const_cast<char*>(folder.c_str())); }

// One market day per file, the same 4,000 codes in each.
std::vector<std::string> MakeFiles(const std::string& folder, int files, int rows) {
  std::vector<std::string> paths;
  std::string text;
  for (int f = 0; f < files; ++f) {
    int day = f % 28 + 1, month = f / 28 % 12 + 1, year = 2000 + f / (28 * 12);
    text = "コード,日付,始値,高値,安値,終値,出来高\r\n";
    char line[160];
    for (int r = 0; r < rows; ++r) {
      double base = 100 + (r * 37 + f * 11) % 9000 + (f % 10) / 10.0;
      snprintf(line, sizeof(line), "%d,%04d/%02d/%02d,%.1f,%.1f,%.1f,%.1f,%d\r\n", 1300 + r, year, month, day, base,
               base + 12.5, base - 8.5, base + 3.0, 1000 + (r * 7919 + f) % 5000000);
      text += line;
    }
    char name[MAX_PATH];
    snprintf(name, sizeof(name), "%s\\kabuka_%03d.csv", folder.c_str(), f);
    FILE* out = fopen(name, "wb");
    fwrite(text.data(), 1, text.size(), out);
    fclose(out);
    paths.push_back(name);
  }
  return paths;
}

long long CountRows(const std::string& db) {
  sqlite3* c = nullptr;
  long long n = -1;
  if (sqlite3_open_v2(db.c_str(), &c, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(c, "SELECT count(*) FROM kabukadb", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
      n = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
  }
  sqlite3_close(c);
  return n;
}

// The registration as the job runs it, into an empty database in folder. Seconds.
double RunRegistration(const std::string& folder, const std::vector<std::string>& files, long long* rows) {
  RemoveFolder(folder);
  CreateDirectoryA(folder.c_str(), nullptr);
  KabukaDbGate gate;
  VoSqlElement program;
  std::string db = folder + "\\kabuka.db";
  OpenKabukaDbFile(&program, db.c_str());
  KabukaDbPlace place;
  place.folder = folder;
  place.buckupFolder = folder + "\\buckup";
  place.gate = &gate;
  KabukaTourokuRequest request;
  DefaultCsvKabukaLayout(&request.layout);
  for (int k = 0; k < kKabukaFields; ++k) request.layout.columns[k] = k + 1;
  request.today = "2099-12-31";
  request.files = files;
  std::atomic<int> cancel{0};
  KabukaTourokuResult result;
  double start = Seconds();
  RunKabukaTouroku(place, request, &cancel, nullptr, &result);
  double took = Seconds() - start;
  SQL_Close(&program);
  if (!result.failed.empty()) fprintf(stderr, "failed: %s\n", KabukaFailureText(result.failed[0]).c_str());
  *rows = CountRows(db);
  return took;
}

// The shell's ".import" of the same files into the same table and indexes. Seconds, -1 when
// the shell does not run.
double RunShell(const std::string& shell, const std::string& folder, const std::vector<std::string>& files,
                long long* rows) {
  RemoveFolder(folder);
  CreateDirectoryA(folder.c_str(), nullptr);
  std::string db = folder + "\\kabuka.db";
  std::string script = folder + "\\import.sql";
  FILE* s = fopen(script.c_str(), "wb");
  fprintf(s, "%s;\n%s;\n%s;\n", kKabukaTableSql, kKabukaCodeIndexSql, kKabukaDateIndexSql);
  for (const std::string& f : files) {
    std::string forward = f;
    std::replace(forward.begin(), forward.end(), '\\', '/');
    fprintf(s, ".import --csv --skip 1 \"%s\" kabukadb\n", forward.c_str());
  }
  fclose(s);
  std::string command = "\"" + shell + "\" \"" + db + "\" \".read '" + script + "'\"";
  std::replace(command.begin() + shell.size() + 3, command.end(), '\\', '/');
  STARTUPINFOA si = {};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi = {};
  std::vector<char> line(command.begin(), command.end());
  line.push_back('\0');
  double start = Seconds();
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return -1;
  WaitForSingleObject(pi.hProcess, INFINITE);
  double took = Seconds() - start;
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  *rows = CountRows(db);
  return took;
}

}  // namespace

int main(int argc, char** argv) {
  // Lines appear as they are printed, also into a pipe or file.
  setvbuf(stdout, nullptr, _IONBF, 0);
  int runs = argc > 1 ? atoi(argv[1]) : 3;
  int files = argc > 2 ? atoi(argv[2]) : 250;
  int rows = argc > 3 ? atoi(argv[3]) : 4000;
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  char unique[64];
  snprintf(unique, sizeof(unique), "kabuka_touroku_bench_%lu_%lu", GetCurrentProcessId(), GetTickCount());
  std::string root = std::string(temp) + unique;
  CreateDirectoryA(root.c_str(), nullptr);
  std::string csv = root + "\\csv";
  CreateDirectoryA(csv.c_str(), nullptr);
  std::string shell = ProgramFolder() + "\\sqlite3.exe";
  if (GetFileAttributesA(shell.c_str()) == INVALID_FILE_ATTRIBUTES) {
    fprintf(stderr, "no %s\n", shell.c_str());
    return 1;
  }
  double t = Seconds();
  std::vector<std::string> paths = MakeFiles(csv, files, rows);
  printf("%d files of %d rows made in %.1f s\n", files, rows, Seconds() - t);
  double bestOurs = 1e9, bestShell = 1e9;
  std::vector<double> ratios;
  for (int run = 0; run < runs; ++run) {
    long long oursRows = 0, shellRows = 0;
    double ours = 0, theirs = 0;
    std::string oursLoad, shellLoad;
    for (int side = 0; side < 2; ++side) {
      // Odd pairs start with the registration, even ones with the shell.
      bool oursNow = (side == 0) == (run % 2 == 0);
      std::string before = LoadNow();
      if (oursNow) {
        ours = RunRegistration(root + "\\ours", paths, &oursRows);
        oursLoad = before + " -> " + LoadNow();
        printf("pair %d: registration %.2f s (%lld rows), load %s\n", run + 1, ours, oursRows, oursLoad.c_str());
      } else {
        theirs = RunShell(shell, root + "\\shell", paths, &shellRows);
        shellLoad = before + " -> " + LoadNow();
        printf("pair %d: shell .import %.2f s (%lld rows), load %s\n", run + 1, theirs, shellRows, shellLoad.c_str());
      }
    }
    if (oursRows != (long long)files * rows || shellRows != oursRows) {
      fprintf(stderr, "row counts differ from %lld\n", (long long)files * rows);
      return 1;
    }
    ratios.push_back(ours / theirs);
    printf("pair %d: registration / shell = %.2f\n", run + 1, ours / theirs);
    bestOurs = std::min(bestOurs, ours);
    bestShell = std::min(bestShell, theirs);
  }
  std::sort(ratios.begin(), ratios.end());
  size_t n = ratios.size();
  double median = n % 2 ? ratios[n / 2] : (ratios[n / 2 - 1] + ratios[n / 2]) / 2;
  printf("median of %d pairs' ratios: registration / shell = %.2f\n", (int)n, median);
  printf("best: registration %.2f s, shell .import %.2f s, registration / shell = %.2f\n", bestOurs, bestShell,
         bestOurs / bestShell);
  RemoveFolder(root);
  return 0;
}
