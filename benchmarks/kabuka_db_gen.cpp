// Builds a large price database in the collector's layout (the kabukadb table, its primary
// key and both indexes) for the chart-open benchmark: `codes` codes of `days` weekdays each,
// the first of them ("1300") with `longDays` weekdays. Rows go in key order inside one
// transaction; the two secondary indexes are made after the rows, which is much faster than
// keeping them up to date row by row and gives the same file.
// Usage: kabuka_db_gen path [codes [days [longDays]]] (default 4000, 5000, 10000).
#include "base/VoCompat.h"
#include "workspace/KabukaDb.h"
#include "workspace/KeisenList.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

namespace {

double Seconds() {
  LARGE_INTEGER f, now;
  QueryPerformanceFrequency(&f);
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / static_cast<double>(f.QuadPart);
}

int Exec(sqlite3* db, const char* sql) {
  char* message = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
  if (rc != SQLITE_OK) fprintf(stderr, "%s: %s\n", sql, message ? message : "?");
  sqlite3_free(message);
  return rc;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: kabuka_db_gen path [codes [days [longDays]]]\n");
    return 2;
  }
  const int codes = argc > 2 ? atoi(argv[2]) : 4000;
  const int days = argc > 3 ? atoi(argv[3]) : 5000;
  const int longDays = argc > 4 ? atoi(argv[4]) : 10000;
  DeleteFileA(argv[1]);
  sqlite3* db = nullptr;
  if (sqlite3_open(argv[1], &db) != SQLITE_OK) return 1;
  Exec(db, "PRAGMA journal_mode=OFF");
  Exec(db, "PRAGMA synchronous=OFF");
  Exec(db, "PRAGMA cache_size=-262144");
  if (Exec(db, kKabukaTableSql) != SQLITE_OK) return 1;
  double start = Seconds();
  Exec(db, "BEGIN");
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO kabukadb VALUES (?,?,?,?,?,?,?)", -1, &insert, nullptr);
  // Weekdays backwards from 2024-12-31, so every code ends on the same day.
  const int lastDay = KeisenDaysFromCivil(2024, 12, 31);
  long long rows = 0;
  unsigned seed = 12345;
  for (int c = 0; c < codes; ++c) {
    char code[16];
    snprintf(code, sizeof(code), "%04d", 1300 + c);
    int n = c == 0 ? longDays : days;
    // The oldest of the code's n weekdays.
    int day = lastDay;
    for (int left = n; left > 1; --day) {
      if (((day % 7) + 7 + 3) % 7 < 5) --left;
    }
    while (((day % 7) + 7 + 3) % 7 >= 5) ++day;
    double price = 1000.0 + c % 500;
    for (int i = 0; i < n; ++day) {
      if (((day % 7) + 7 + 3) % 7 >= 5) continue;  // Saturday and Sunday
      int ymd = KeisenCivilFromDays(day);
      char date[16];
      snprintf(date, sizeof(date), "%04d-%02d-%02d", ymd / 10000, ymd / 100 % 100, ymd % 100);
      seed = seed * 1103515245u + 12345u;
      double move = (static_cast<int>((seed >> 16) % 201) - 100) / 10.0;
      double open = price;
      double close = price + move > 1 ? price + move : price;
      double high = (open > close ? open : close) + 2.5;
      double low = (open < close ? open : close) - 2.5;
      price = close;
      sqlite3_bind_text(insert, 1, code, -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 2, date, -1, SQLITE_TRANSIENT);
      sqlite3_bind_double(insert, 3, open);
      sqlite3_bind_double(insert, 4, high);
      sqlite3_bind_double(insert, 5, low);
      sqlite3_bind_double(insert, 6, close);
      sqlite3_bind_int64(insert, 7, 100000 + (seed >> 8) % 5000000);
      if (sqlite3_step(insert) != SQLITE_DONE) {
        fprintf(stderr, "insert failed: %s\n", sqlite3_errmsg(db));
        return 1;
      }
      sqlite3_reset(insert);
      ++rows;
      ++i;
    }
  }
  sqlite3_finalize(insert);
  Exec(db, "COMMIT");
  double inserted = Seconds();
  Exec(db, kKabukaCodeIndexSql);
  Exec(db, kKabukaDateIndexSql);
  double indexed = Seconds();
  sqlite3_close(db);
  printf("rows %lld: insert %.1f s, indexes %.1f s\n", rows, inserted - start, indexed - inserted);
  return 0;
}
