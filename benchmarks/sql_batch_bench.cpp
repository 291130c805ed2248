// Batch-insert throughput of the framework's batch writer against plain SQLite: the same
// price rows (code, date, open, high, low, close, volume) go into two fresh files with the
// price table's primary key, once as a framework user pays it (the rows built into a result
// list, then written by ExecSqlElm2) and once through one prepared statement inside one
// transaction. Prints both rates and their ratio, and the list building and the write apart.
// Usage: sql_batch_bench [rows [runs]] (default 1000000 rows, 3 runs of each path).
#include "base/VoCompat.h"
#include "data/sql/VoSqlAccess.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const char kCreate[] =
    "CREATE TABLE IF NOT EXISTS 'kabukadb' (code TEXT NOT NULL,date TEXT NOT NULL,open REAL,high REAL,low REAL,"
    "close REAL,volume INTEGER,PRIMARY KEY(code, date))";
char kInsert[] = "INSERT INTO kabukadb (code,date,open,high,low,close,volume) VALUES (?,?,?,?,?,?,?)";
const int kDaysPerCode = 1000;
const int kDefaultRepeats = 3;

struct PriceRow {
  char code[8];
  char date[11];
  double open, high, low, close;
  int volume;
};

double Seconds() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Rows as a price import delivers them: one code after another, its days in order.
std::vector<PriceRow> MakeRows(int n) {
  std::vector<PriceRow> rows(n);
  SYSTEMTIME start = {2015, 1, 0, 5, 0, 0, 0, 0};
  FILETIME base;
  SystemTimeToFileTime(&start, &base);
  ULARGE_INTEGER day0;
  day0.LowPart = base.dwLowDateTime;
  day0.HighPart = base.dwHighDateTime;
  const unsigned long long kDay = 24ULL * 60 * 60 * 10000000;
  for (int i = 0; i < n; ++i) {
    PriceRow& r = rows[i];
    snprintf(r.code, sizeof(r.code), "%04d", 1301 + i / kDaysPerCode);
    ULARGE_INTEGER t;
    t.QuadPart = day0.QuadPart + static_cast<unsigned long long>(i % kDaysPerCode) * kDay;
    FILETIME ft = {t.LowPart, t.HighPart};
    SYSTEMTIME st;
    FileTimeToSystemTime(&ft, &st);
    snprintf(r.date, sizeof(r.date), "%04d-%02d-%02d", st.wYear, st.wMonth, st.wDay);
    double p = 1000.0 + (i * 7919 % 5000) / 10.0;
    r.open = p;
    r.high = p + 12.5;
    r.low = p - 9.5;
    r.close = p + 3.0;
    r.volume = 10000 + i % 900000;
  }
  return rows;
}

sqlite3* OpenFresh(const std::string& path) {
  DeleteFileA(path.c_str());
  sqlite3* db = nullptr;
  if (SQL_Open(const_cast<char*>(path.c_str()), &db) != SQLITE_OK) return nullptr;
  if (sqlite3_exec(db, kCreate, nullptr, nullptr, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return nullptr;
  }
  return db;
}

int CountRows(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "SELECT count(*) FROM kabukadb", -1, &stmt, nullptr);
  int n = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
  sqlite3_finalize(stmt);
  return n;
}

void BuildList(const std::vector<PriceRow>& rows, SQLList* list) {
  for (const PriceRow& r : rows) {
    SQLListRow* row = list->CreateElm();
    row->CreateElm(const_cast<char*>("code"), kSqlTypeText)->SetText(const_cast<char*>(r.code));
    row->CreateElm(const_cast<char*>("date"), kSqlTypeText)->SetText(const_cast<char*>(r.date));
    row->CreateElm(const_cast<char*>("open"), kSqlTypeReal)->SetDoubleValue(r.open);
    row->CreateElm(const_cast<char*>("high"), kSqlTypeReal)->SetDoubleValue(r.high);
    row->CreateElm(const_cast<char*>("low"), kSqlTypeReal)->SetDoubleValue(r.low);
    row->CreateElm(const_cast<char*>("close"), kSqlTypeReal)->SetDoubleValue(r.close);
    row->CreateElm(const_cast<char*>("volume"), kSqlTypeInt)->SetValue(r.volume);
  }
}

// The reference: what a careful program does with SQLite alone.
int RawInsert(sqlite3* db, const std::vector<PriceRow>& rows) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, kInsert, -1, &stmt, nullptr) != SQLITE_OK) return -1;
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  int done = 0;
  for (const PriceRow& r : rows) {
    sqlite3_bind_text(stmt, 1, r.code, -1, SQLITE_STATIC);
    sqlite3_bind_text(stmt, 2, r.date, -1, SQLITE_STATIC);
    sqlite3_bind_double(stmt, 3, r.open);
    sqlite3_bind_double(stmt, 4, r.high);
    sqlite3_bind_double(stmt, 5, r.low);
    sqlite3_bind_double(stmt, 6, r.close);
    sqlite3_bind_int(stmt, 7, r.volume);
    if (sqlite3_step(stmt) == SQLITE_DONE) ++done;
    sqlite3_reset(stmt);
  }
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_finalize(stmt);
  return done;
}

}  // namespace

int main(int argc, char** argv) {
  int n = argc > 1 ? atoi(argv[1]) : 1000000;
  if (n <= 0) n = 1000000;
  int repeats = argc > 2 ? atoi(argv[2]) : kDefaultRepeats;
  if (repeats <= 0) repeats = kDefaultRepeats;
  char temp[MAX_PATH];
  DWORD len = GetTempPathA(sizeof(temp), temp);
  if (len == 0 || len >= sizeof(temp)) return 1;
  std::string folder = std::string(temp) + "sql_batch_bench_" + std::to_string(GetCurrentProcessId());
  CreateDirectoryA(folder.c_str(), nullptr);
  std::string frameworkPath = folder + "\\framework.db";
  std::string rawPath = folder + "\\raw.db";

  printf("rows: %d, best of %d runs each\n", n, repeats);
  std::vector<PriceRow> rows = MakeRows(n);

  // Other work on the machine and the file cache make single runs noisy: every run builds a
  // fresh list and writes fresh files, the order of the two paths alternates, and the best
  // time of each counts. Freeing the list is timed apart: a caller may keep it.
  double frameworkBest = 1e30, rawBest = 1e30, buildBest = 1e30, writeBest = 1e30, freeBest = 1e30;
  bool complete = true;
  for (int run = 0; run < repeats; ++run) {
    for (int pass = 0; pass < 2; ++pass) {
      bool raw = (pass == 0) == (run % 2 == 1);
      const std::string& path = raw ? rawPath : frameworkPath;
      sqlite3* db = OpenFresh(path);
      if (!db) {
        fprintf(stderr, "cannot create %s\n", path.c_str());
        return 1;
      }
      double t0 = Seconds();
      int written = 0;
      double build = 0, write = 0, release = 0;
      if (raw) {
        written = RawInsert(db, rows);
      } else {
        SQLList* list = new SQLList();
        BuildList(rows, list);
        double t1 = Seconds();
        build = t1 - t0;
        written = ExecSqlElm2(db, kInsert, list);
        double t2 = Seconds();
        write = t2 - t1;
        delete list;
        release = Seconds() - t2;
      }
      double seconds = raw ? Seconds() - t0 : build + write;
      int inTable = CountRows(db);
      sqlite3_close(db);
      DeleteFileA(path.c_str());
      if (raw) {
        printf("  run %d raw:       %d rows (%d in table) in %.3f s\n", run + 1, written, inTable, seconds);
      } else {
        printf("  run %d framework: %d rows (%d in table) in %.3f s (list %.3f s, write %.3f s; free %.3f s)\n",
               run + 1, written, inTable, seconds, build, write, release);
        if (build < buildBest) buildBest = build;
        if (write < writeBest) writeBest = write;
        if (release < freeBest) freeBest = release;
      }
      if (written != n || inTable != n) complete = false;
      double& best = raw ? rawBest : frameworkBest;
      if (seconds < best) best = seconds;
    }
  }
  RemoveDirectoryA(folder.c_str());

  printf("best list build: %.3f s, best ExecSqlElm2 write: %.3f s, best free: %.3f s\n", buildBest, writeBest,
         freeBest);
  printf("list + ExecSqlElm2: %.3f s, %.0f rows/s\n", frameworkBest, n / frameworkBest);
  printf("raw SQLite:         %.3f s, %.0f rows/s\n", rawBest, n / rawBest);
  printf("ratio (list + write) / raw: %.3f\n", frameworkBest / rawBest);
  return complete ? 0 : 2;
}
