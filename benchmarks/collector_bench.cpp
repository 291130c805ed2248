// Measures the collector's engine against raw SQLite on the same rows, and the pipe server
// under many concurrent and malformed requests. Prints one line per figure.
//   collector_bench [handover|upsert|pipe|all] [codes [days]]
#include "base/VoCompat.h"
#include <sqlite3.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/ChildOutput.h"
#include "engine/CollectorApliElement.h"
#include "engine/CollectorEngine.h"
#include "engine/HandOver.h"
#include "engine/KabukaDb.h"
#include "engine/PriceUpserts.h"
#include "net/VoPipeClient.h"

namespace {
// Reads the high-resolution counter and divides by its ticks per second, so the difference of two
// readings is elapsed seconds.
double Seconds() {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(now.QuadPart) / frequency.QuadPart;
}

// Names the folder after the benchmark and this process's id, so concurrent runs never share
// database files; a folder that already exists is simply reused.
std::string TempFolder(const char* name) {
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  std::string folder = std::string(temp) + name + "_" + std::to_string(GetCurrentProcessId());
  CreateDirectoryA(folder.c_str(), nullptr);
  return folder;
}

// Every month has 28 days and dates repeat after 336 indices: for n = 250, 250 / 28 = 8 gives
// month 09 and 250 % 28 = 26 gives day 27, so the result is "2021-09-27".
std::string Day(int n) {
  char text[16];
  snprintf(text, sizeof(text), "2021-%02d-%02d", 1 + n / 28 % 12, 1 + n % 28);
  return text;
}

// Deletes any file left at the path first, so each measurement starts from empty tables.
sqlite3* Fresh(const std::string& path) {
  DeleteFileA(path.c_str());
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  CreateKabukaTables(db);
  return db;
}

// Raw prepared inserts; a group size commits after that many codes (0: one transaction).
void FillPrices(sqlite3* db, int codes, int days, int everyNth, int groupCodes = 0) {
  // A (code, day) pair is written when its running index c * days + d is a multiple of everyNth,
  // so 2 keeps every second row and 1 keeps them all. The statement is prepared once and rebound
  // for each row.
  sqlite3_exec(db, "BEGIN;", nullptr, nullptr, nullptr);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO kabukadb VALUES (?,?,?,?,?,?,?)", -1, &statement, nullptr);
  for (int c = 0; c < codes; ++c) {
    // With 4000 codes in groups of 400 this commits at c = 400, 800, ... 3600, and the final
    // COMMIT ends the tenth transaction.
    if (groupCodes > 0 && c > 0 && c % groupCodes == 0) {
      sqlite3_exec(db, "COMMIT; BEGIN;", nullptr, nullptr, nullptr);
    }
    std::string code = std::to_string(1000 + c);
    for (int d = 0; d < days; ++d) {
      if ((c * days + d) % everyNth != 0) continue;
      std::string day = Day(d);
      sqlite3_bind_text(statement, 1, code.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(statement, 2, day.c_str(), -1, SQLITE_TRANSIENT);
      for (int p = 3; p <= 6; ++p) sqlite3_bind_double(statement, p, 100 + d);
      sqlite3_bind_int64(statement, 7, 1000 + d);
      sqlite3_step(statement);
      sqlite3_reset(statement);
    }
  }
  sqlite3_finalize(statement);
  sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
}

// Times the engine's hand-over into sync_kabukadb against the same SQL run directly, on one shared
// database.
void HandOver(int codes, int days) {
  std::string folder = TempFolder("handover_bench");
  std::string chartPath = folder + "\\chart.db";
  sqlite3* chart = Fresh(chartPath);
  FillPrices(chart, codes, days, 2);  // the chart program holds every second row
  sqlite3_close(chart);
  sqlite3* db = Fresh(folder + "\\kabuka.db");
  // All rows go into the collector's database. Every Day() date is in 2021, so the date filter
  // below keeps all of them and only the chart lookup decides, leaving about half the rows to hand
  // over.
  FillPrices(db, codes, days, 1);

  double start = Seconds();
  std::string result = CreateSyncKabukadb(db, chartPath.c_str());
  double engine = Seconds() - start;

  // The raw path attaches the chart, refills sync_kabukadb with main's rows absent from it in one
  // immediate transaction, then detaches, all inside the timing.
  std::string raw = "ATTACH DATABASE '" + chartPath + "' AS quillmarket;";
  start = Seconds();
  sqlite3_exec(db, raw.c_str(), nullptr, nullptr, nullptr);
  sqlite3_exec(db,
               "BEGIN IMMEDIATE; DELETE FROM sync_kabukadb; INSERT OR IGNORE INTO sync_kabukadb SELECT k.* FROM "
               "main.kabukadb AS k WHERE k.date >= '2020-01-01' AND NOT EXISTS (SELECT 1 FROM quillmarket.kabukadb "
               "AS a WHERE a.code = k.code AND a.date = k.date); COMMIT;",
               nullptr, nullptr, nullptr);
  sqlite3_exec(db, "DETACH DATABASE quillmarket;", nullptr, nullptr, nullptr);
  double rawTime = Seconds() - start;

  // The same raw statement with the journal and synchronous writes switched off, as a bulk
  // writer might: the cost the engine pays for keeping them.
  start = Seconds();
  sqlite3_exec(db, "PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY;", nullptr, nullptr, nullptr);
  sqlite3_exec(db, raw.c_str(), nullptr, nullptr, nullptr);
  sqlite3_exec(db,
               "BEGIN IMMEDIATE; DELETE FROM sync_kabukadb; INSERT OR IGNORE INTO sync_kabukadb SELECT k.* FROM "
               "main.kabukadb AS k WHERE k.date >= '2020-01-01' AND NOT EXISTS (SELECT 1 FROM quillmarket.kabukadb "
               "AS a WHERE a.code = k.code AND a.date = k.date); COMMIT;",
               nullptr, nullptr, nullptr);
  sqlite3_exec(db, "DETACH DATABASE quillmarket; PRAGMA synchronous = FULL; PRAGMA journal_mode = DELETE;", nullptr,
               nullptr, nullptr);
  double relaxed = Seconds() - start;
  sqlite3_close(db);
  // rows is codes * days, the size of main's table, not the number handed over; a ratio above 1
  // means the engine was slower.
  printf("handover rows=%d result=[%s] engine=%.3fs raw=%.3fs ratio=%.2f relaxed_raw=%.3fs\n", codes * days,
         result.c_str(), engine, rawTime, engine / rawTime, relaxed);
}

void Upsert(int codes, int days) {
  std::string folder = TempFolder("upsert_bench");
  sqlite3* db = Fresh(folder + "\\kabuka.db");
  // Market days and symbols are seeded before any timing; each symbol is its code plus ".T", the
  // same key the quotes below use.
  sqlite3_exec(db, "BEGIN;", nullptr, nullptr, nullptr);
  for (int d = 0; d < days; ++d) {
    std::string sql = "INSERT OR IGNORE INTO marketday_jpn VALUES ('" + Day(d) + "');";
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  }
  for (int c = 0; c < codes; ++c) {
    std::string sql = "INSERT INTO stockinfo VALUES ('" + std::to_string(1000 + c) + "','','','東証','" +
                      std::to_string(1000 + c) + ".T');";
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  }
  sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
  // Groups of 400 symbols, as the update threads send them.
  double engine = 0;
  // Only the UpsertKabukaRows calls are summed; building the quotes stays outside the timer. 4000
  // codes make 10 calls, the last covering codes 3600 to 3999.
  for (int first = 0; first < codes; first += 400) {
    QuotesBySymbol quotes;
    for (int c = first; c < codes && c < first + 400; ++c) {
      SymbolQuotes& symbol = quotes[std::to_string(1000 + c) + ".T"];
      for (int d = 0; d < days; ++d) {
        PriceRow row;
        row.date = Day(d);
        row.open = row.high = row.low = row.close = 100 + d;
        row.volume = 1000 + d;
        symbol.rows.push_back(row);
      }
    }
    double start = Seconds();
    UpsertKabukaRows(db, quotes);
    engine += Seconds() - start;
  }
  sqlite3_close(db);
  sqlite3* raw = Fresh(folder + "\\raw.db");
  double start = Seconds();
  FillPrices(raw, codes, days, 1);
  double rawTime = Seconds() - start;
  sqlite3_close(raw);
  // The same rows in the engine's groups of 400 codes, one transaction each.
  raw = Fresh(folder + "\\raw_groups.db");
  start = Seconds();
  FillPrices(raw, codes, days, 1, 400);
  double groupTime = Seconds() - start;
  sqlite3_close(raw);
  printf("upsert rows=%d engine=%.3fs raw=%.3fs ratio=%.2f raw_in_groups=%.3fs ratio_to_groups=%.2f\n", codes * days,
         engine, rawTime, engine / rawTime, groupTime, engine / groupTime);
}

// Requests cycle by n % 6: 0 and 4 are valid SELECTs, 1 is 6000 bytes of 'x', 2 is empty, 3 is
// four raw bytes, and 5 writes and disconnects without reading.
void Pipe(int requests) {
  std::string folder = TempFolder("pipe_bench");
  CollectorApliElement app;
  snprintf(app.pipeName, sizeof(app.pipeName), "\\\\.\\pipe\\dunmorrowBench_%lu", GetCurrentProcessId());
  StartCollectorEngine(&app, folder.c_str());
  // Ten codes over five days are written through the engine's own connection after it starts, so
  // both valid queries find rows: code 1003, and code 1001 on Day(1) = 2021-01-02.
  FillPrices(app.GetKabukaConnection(), 10, 5, 1);
  std::atomic<int> answered(0), wellFormed(0), refused(0), connectFailed(0);
  std::atomic<long> longestMs(0);
  std::vector<std::thread> threads;
  for (int n = 0; n < requests; ++n) {
    threads.emplace_back([&, n] {
      double start = Seconds();
      std::string reply;
      int kind = n % 6;
      if (kind == 5) {
        // A client that disconnects before its reply.
        HANDLE pipe = CreateFileA(app.pipeName, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        if (pipe != INVALID_HANDLE_VALUE) {
          DWORD written;
          WriteFile(pipe, "SELECT * FROM kabukadb", 22, &written, nullptr);
          CloseHandle(pipe);
        }
        return;
      }
      std::string request = kind == 0   ? "SELECT * FROM kabukadb WHERE code='1003'"
                            : kind == 1 ? std::string(6000, 'x')
                            : kind == 2 ? std::string()
                            : kind == 3 ? std::string("\x01\x02\xff\xfe", 4)
                                        : "SELECT code, date FROM kabukadb WHERE code = '1001' AND date = '2021-01-02'";
      // Of 1000 requests, kind 0 falls on n = 0, 6, ... 996 (167) and kind 4 on n = 4, ... 994
      // (166), so well_formed is 333.
      if (kind == 0 || kind == 4) ++wellFormed;
      // Every instance busy: try again for up to a minute, as a patient client would.
      double deadline = Seconds() + 60;
      while (true) {
        reply = SendCommandToPipe(app.pipeName, request);
        if (reply != "ERROR: Pipe に接続できませんでした" || Seconds() > deadline) break;
        Sleep(20);
      }
      // Only a reply starting with one of the two requested codes and a comma counts as answered;
      // error texts for malformed requests count as refused.
      if (reply == "ERROR: Pipe に接続できませんでした")
        ++connectFailed;
      else if (reply.compare(0, 5, "1003,") == 0 || reply.compare(0, 5, "1001,") == 0)
        ++answered;
      else
        ++refused;
      long ms = static_cast<long>((Seconds() - start) * 1000);
      // Raises the shared maximum without a lock: if another thread changed it,
      // compare_exchange_weak loads the newer value into previous and the loop retries only while
      // this duration is larger.
      long previous = longestMs.load();
      while (ms > previous && !longestMs.compare_exchange_weak(previous, ms)) {
      }
    });
  }
  for (std::thread& t : threads) t.join();
  // Timed after all client threads have joined, so it measures the server's shutdown alone.
  double stopStart = Seconds();
  bool stopped = StopCollectorEngine(&app);
  printf(
      "pipe requests=%d well_formed=%d answered=%d refused_or_unanswered=%d connect_failed=%d longest=%ldms "
      "stop=%s in %.0fms\n",
      requests, wellFormed.load(), answered.load(), refused.load(), connectFailed.load(), longestMs.load(),
      stopped ? "ok" : "late", (Seconds() - stopStart) * 1000);
}
}  // namespace

int main(int argc, char** argv) {
  // Unbuffered: each figure is out as soon as it is measured.
  setvbuf(stdout, nullptr, _IONBF, 0);
  // With no arguments, every benchmark runs with 4000 codes and 250 days; atoi turns a non-numeric
  // count into 0.
  std::string what = argc > 1 ? argv[1] : "all";
  int codes = argc > 2 ? atoi(argv[2]) : 4000;
  int days = argc > 3 ? atoi(argv[3]) : 250;
  if (what == "handover" || what == "all") HandOver(codes, days);
  if (what == "upsert" || what == "all") Upsert(codes, days);
  // The pipe test always sends 1000 requests, whatever codes and days were given.
  if (what == "pipe" || what == "all") Pipe(1000);
  return 0;
}
