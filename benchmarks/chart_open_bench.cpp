// Opening one code the way a chart load does, against the raw indexed read of the same rows:
// the query into the framework's result list and the daily bars (ReadKabukaDb), the weekly,
// monthly and yearly bars, and the five equilibrium-chart lines on all four periods; beside it
// one prepared statement stepping the same rows into plain records. Prints the best of
// `runs` runs of each, their ratio, and the aggregation and indicator time alone.
// Usage: chart_open_bench path [code [runs]] (default code "1300", the long one, 5 runs).
#include "base/VoCompat.h"
#include "data/sql/VoSqlAccess.h"
#include "workspace/Bunkatsu.h"
#include "workspace/Bunseki.h"
#include "workspace/GraphKeisan.h"
#include "workspace/KabukaDb.h"
#include "workspace/KeisenList.h"
#include "workspace/KeisenPeriods.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

double Seconds() {
  LARGE_INTEGER f, now;
  QueryPerformanceFrequency(&f);
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / static_cast<double>(f.QuadPart);
}

struct RawRow {
  char date[16];
  double open, high, low, close;
  long long volume;
};

int RawRead(sqlite3* db, const char* code, std::vector<RawRow>* rows) {
  rows->clear();
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "SELECT * FROM kabukadb WHERE code = ? order by date desc;", -1, &stmt, nullptr);
  sqlite3_bind_text(stmt, 1, code, -1, SQLITE_TRANSIENT);
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    RawRow r;
    snprintf(r.date, sizeof(r.date), "%s", reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
    r.open = sqlite3_column_double(stmt, 2);
    r.high = sqlite3_column_double(stmt, 3);
    r.low = sqlite3_column_double(stmt, 4);
    r.close = sqlite3_column_double(stmt, 5);
    r.volume = sqlite3_column_int64(stmt, 6);
    rows->push_back(r);
  }
  sqlite3_finalize(stmt);
  return static_cast<int>(rows->size());
}

// The query alone into a result list declared as ReadKabukaDb declares it, then its deletion.
void ResultListOnly(VoSqlElement* db, const char* code, double* query, double* release) {
  SQLList* result = new SQLList();
  SQLColumnList* columns = result->GetColumnList();
  columns->CreateElm(const_cast<char*>("date"), kSqlTypeText);
  const char* reals[] = {"open", "high", "low", "close"};
  for (const char* r : reals) columns->CreateElm(const_cast<char*>(r), kSqlTypeReal);
  columns->CreateElm(const_cast<char*>("volume"), kSqlTypeText);
  char sql[] = "SELECT * FROM kabukadb WHERE code = ? order by date desc;";
  char* params[1] = {const_cast<char*>(code)};
  double t0 = Seconds();
  SQL_execBind(*db->GetDb(), sql, params, 1, SetSqlSQListCallback, result, nullptr);
  double t1 = Seconds();
  delete result;
  double t2 = Seconds();
  *query = t1 - t0;
  *release = t2 - t1;
}

void AddDefinitions(BunsekiList* defs) {
  struct Def {
    const char* name;
    int kind;
    const char* param;
  } table[] = {{"転換線", 1, "9"},
               {"基準線", 1, "26"},
               {"先行スパン1", 3, ""},
               {"先行スパン2", 4, "52"},
               {"遅行スパン", 2, "26"}};
  for (const Def& d : table) {
    BunsekiElement* e = defs->CreateElm();
    e->SetName(d.name);
    e->SetKind(d.kind);
    e->SetParam1(d.param);
  }
}

struct Chart {
  KeisenList bars[4];
  BunsekiGraphListList series[4];
  GraphKeisanList calcs[4];
};

// Everything after the daily bars: periods, fill, future bars, series and the five lines.
void BuildPeriodsAndLines(Chart* chart, BunkatsuList* splits, BunsekiList* defs) {
  SetBunkatsuRatios(&chart->bars[0], splits);
  KeisenPricedRange range =
      AggregateKeisenPeriods(&chart->bars[0], splits, &chart->bars[1], &chart->bars[2], &chart->bars[3]);
  FillEmptyDays(range);
  AddFuturePeriodBars(&chart->bars[2], &chart->bars[3]);
  int cut = range.newest != nullptr ? range.newest->GetDateInt() : 0;
  for (int p = 0; p < 4; ++p) {
    CreateBunsekiGraphList(&chart->bars[p], defs, &chart->series[p]);
    chart->calcs[p].Empty();
    CreateGraphKeisanList(&chart->calcs[p], &chart->series[p]);
    FeedKeisenCalculations(&chart->bars[p], &chart->calcs[p], p == 1 || p == 2 ? cut : 0);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: chart_open_bench path [code [runs]]\n");
    return 2;
  }
  const char* code = argc > 2 ? argv[2] : "1300";
  const int runs = argc > 3 ? atoi(argv[3]) : 5;
  VoSqlElement db;
  if (SQL_Open_ReadOnly(argv[1], db.GetDb()) != SQLITE_OK) {
    fprintf(stderr, "cannot open %s\n", argv[1]);
    return 1;
  }
  BunsekiList defs;
  AddDefinitions(&defs);
  BunkatsuList splits;
  splits.CreateElm("2020-01-06", "2");

  double bestRaw = 1e9, bestRead = 1e9, bestOpen = 1e9, bestCalc = 1e9, bestList = 1e9, bestRelease = 1e9,
         bestBars = 1e9;
  int rawRows = 0, bars = 0;
  for (int run = 0; run < runs; ++run) {
    std::vector<RawRow> rows;
    double t0 = Seconds();
    rawRows = RawRead(*db.GetDb(), code, &rows);
    double t1 = Seconds();
    if (t1 - t0 < bestRaw) bestRaw = t1 - t0;

    Chart* chart = new Chart();
    double t2 = Seconds();
    ReadKabukaDb(&chart->bars[0], &db, code);
    double t3 = Seconds();
    BuildPeriodsAndLines(chart, &splits, &defs);
    double t4 = Seconds();
    if (t3 - t2 < bestRead) bestRead = t3 - t2;
    if (t4 - t2 < bestOpen) bestOpen = t4 - t2;
    bars = 0;
    for (KeisenElm* e = chart->bars[0].GetFirst(); e; e = e->GetNext()) ++bars;
    delete chart;

    // Bars straight from the raw rows: what the bars themselves cost.
    KeisenList* direct = new KeisenList();
    double b0 = Seconds();
    for (const RawRow& r : rows) {
      KeisenElm* e =
          direct->AddElm(KeisenPriceOf(r.open), KeisenPriceOf(r.high), KeisenPriceOf(r.low), KeisenPriceOf(r.close));
      e->SetDate(r.date);
      e->SetVolume(r.volume);
    }
    double b1 = Seconds();
    delete direct;
    if (b1 - b0 < bestBars) bestBars = b1 - b0;
    double query = 0, release = 0;
    ResultListOnly(&db, code, &query, &release);
    if (query < bestList) bestList = query;
    if (release < bestRelease) bestRelease = release;

    // The same from bars already in memory: aggregation and indicators alone.
    Chart* again = new Chart();
    ReadKabukaDb(&again->bars[0], &db, code);
    double t5 = Seconds();
    BuildPeriodsAndLines(again, &splits, &defs);
    double t6 = Seconds();
    if (t6 - t5 < bestCalc) bestCalc = t6 - t5;
    delete again;
  }
  printf("code %s: %d rows, %d daily bars, best of %d runs\n", code, rawRows, bars, runs);
  printf("raw indexed read (prepared statement):      %8.2f ms\n", bestRaw * 1000);
  printf("query into result list and daily bars:      %8.2f ms (%.2f x raw)\n", bestRead * 1000, bestRead / bestRaw);
  printf("  of which the query into the result list:  %8.2f ms, its deletion %.2f ms\n", bestList * 1000,
         bestRelease * 1000);
  printf("  bars made straight from the raw rows:       %8.2f ms\n", bestBars * 1000);
  printf("whole open (bars, 4 periods, 5 lines each): %8.2f ms (%.2f x raw)\n", bestOpen * 1000, bestOpen / bestRaw);
  printf("aggregation and indicators alone:           %8.2f ms\n", bestCalc * 1000);
  SQL_Close(&db);
  return 0;
}
