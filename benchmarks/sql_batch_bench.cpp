// Batch-insert throughput of the framework's batch writer against plain SQLite: the same
// price rows (code, date, open, high, low, close, volume) go into two fresh files with the
// price table's primary key, once through ExecSqlElm2 and once through one prepared
// statement inside one transaction. Prints both rates and their ratio.
// Usage: sql_batch_bench [rows [rawfirst]] (default 1000000 rows, the framework first).
#include "VoCompat.h"
#include "VoSqlAccess.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char kCreate[] =
    "CREATE TABLE IF NOT EXISTS 'kabukadb' (code TEXT NOT NULL,date TEXT NOT NULL,open REAL,high REAL,low REAL,"
    "close REAL,volume INTEGER,PRIMARY KEY(code, date))";
char kInsert[] = "INSERT INTO kabukadb (code,date,open,high,low,close,volume) VALUES (?,?,?,?,?,?,?)";
const int kDaysPerCode = 1000;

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
  char temp[MAX_PATH];
  DWORD len = GetTempPathA(sizeof(temp), temp);
  if (len == 0 || len >= sizeof(temp)) return 1;
  std::string folder = std::string(temp) + "sql_batch_bench_" + std::to_string(GetCurrentProcessId());
  CreateDirectoryA(folder.c_str(), nullptr);
  std::string frameworkPath = folder + "\\framework.db";
  std::string rawPath = folder + "\\raw.db";

  printf("rows: %d\n", n);
  std::vector<PriceRow> rows = MakeRows(n);

  SQLList* list = new SQLList();
  double t0 = Seconds();
  BuildList(rows, list);
  double buildSeconds = Seconds() - t0;

  sqlite3* frameworkDb = OpenFresh(frameworkPath);
  sqlite3* rawDb = OpenFresh(rawPath);
  if (!frameworkDb || !rawDb) {
    fprintf(stderr, "cannot create the databases in %s\n", folder.c_str());
    return 1;
  }

  // Which path runs first can matter (file cache, heap state): run the raw one first on request.
  bool rawFirst = argc > 2 && strcmp(argv[2], "rawfirst") == 0;
  int written = 0, rawWritten = 0;
  double frameworkSeconds = 0, rawSeconds = 0;
  for (int pass = 0; pass < 2; ++pass) {
    bool runRaw = (pass == 0) == rawFirst;
    t0 = Seconds();
    if (runRaw) {
      rawWritten = RawInsert(rawDb, rows);
      rawSeconds = Seconds() - t0;
    } else {
      written = ExecSqlElm2(frameworkDb, kInsert, list);
      frameworkSeconds = Seconds() - t0;
    }
  }

  int frameworkCount = CountRows(frameworkDb);
  int rawCount = CountRows(rawDb);
  sqlite3_close(frameworkDb);
  sqlite3_close(rawDb);
  delete list;
  DeleteFileA(frameworkPath.c_str());
  DeleteFileA(rawPath.c_str());
  RemoveDirectoryA(folder.c_str());

  double frameworkRate = written / frameworkSeconds;
  double rawRate = rawWritten / rawSeconds;
  printf("list build (not timed below): %.3f s\n", buildSeconds);
  printf("ExecSqlElm2:  %d rows (%d in table) in %.3f s = %.0f rows/s\n", written, frameworkCount, frameworkSeconds,
         frameworkRate);
  printf("raw SQLite:   %d rows (%d in table) in %.3f s = %.0f rows/s\n", rawWritten, rawCount, rawSeconds, rawRate);
  printf("ratio raw/framework: %.3f\n", rawRate / frameworkRate);
  return (written == n && rawWritten == n) ? 0 : 2;
}
