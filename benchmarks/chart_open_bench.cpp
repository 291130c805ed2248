// Opening one code the way a chart load does, against the raw indexed read of the same rows:
// the query into the framework's result list and the daily bars (ReadKabukaDb), the weekly,
// monthly and yearly bars, and the five equilibrium-chart lines on all four periods; beside it
// one prepared statement stepping the same rows into plain records. Prints the best of
// `runs` runs of each, their ratio, the aggregation and indicator time alone with its stages,
// and the whole open as the home workspace does it (its load, the notice that hands the lists
// to the four panels and their first full draw, the daily panel at 1000 x 600, with each of the
// notice's steps timed again alone). The last needs a display; so does the code switch that
// follows it (the daily chart shown, the other three
// periods behind their tabs and never looked at): to the code and back from a second one,
// through both notices the program gets (the load's and today's price) and the painting of the
// shown chart. Last the process's peak working set.
// Usage: chart_open_bench path [code [runs [other]]] (default code "1300", the long one, 7 runs,
// the other code "1301").
#include "base/VoCompat.h"
#include "data/sql/VoSqlAccess.h"
#include "graph/GraphPanel.h"
#include "graph/GraphPlotAreaPanel.h"
#include "graph/HomeHeadPanel.h"
#include "graph/HomeLeftPanel.h"
#include "graph/HomePanel.h"
#include "workspace/ChartApliElement.h"
#include "workspace/CodeList.h"
#include "workspace/Bunkatsu.h"
#include "workspace/Bunseki.h"
#include "workspace/GraphKeisan.h"
#include "workspace/KabukaDb.h"
#include "workspace/KeisenList.h"
#include "workspace/KeisenPeriods.h"
#include "workspace/ChartCommands.h"

#include <psapi.h>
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

// The records' storage is kept from run to run (clear keeps the capacity): the read then
// costs the same whatever the heap holds, which the load's pools, keeping their memory for
// the next load, changed (a fresh vector grew into fresh pages and doubled the read).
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

// The process's working set in bytes (Wine leaves the page fault count at 0).
double WorkingSet() {
  PROCESS_MEMORY_COUNTERS memory = {};
  memory.cb = sizeof(memory);
  return GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof(memory)) ? static_cast<double>(memory.WorkingSetSize)
                                                                            : 0;
}

// The query alone into a result list declared as ReadKabukaDb once declared it, then its
// deletion. The open no longer uses that list; its time follows the heap: its 12 MB of small
// elements land in freed holes when there are some (the load's pools gave their chunks back
// whenever a whole chart was deleted) and in fresh pages at the heap's end otherwise, where
// Wine gives the pages back when the list is deleted, so that every list faults them in again:
// how much the working set grew during the query shows which.
void ResultListOnly(VoSqlElement* db, const char* code, double* query, double* release, double* grown) {
  SQLList* result = new SQLList();
  SQLColumnList* columns = result->GetColumnList();
  columns->CreateElm(const_cast<char*>("date"), kSqlTypeText);
  const char* reals[] = {"open", "high", "low", "close"};
  for (const char* r : reals) columns->CreateElm(const_cast<char*>(r), kSqlTypeReal);
  columns->CreateElm(const_cast<char*>("volume"), kSqlTypeText);
  char sql[] = "SELECT * FROM kabukadb WHERE code = ? order by date desc;";
  char* params[1] = {const_cast<char*>(code)};
  double w0 = WorkingSet();
  double t0 = Seconds();
  SQL_execBind(*db->GetDb(), sql, params, 1, SetSqlSQListCallback, result, nullptr);
  double t1 = Seconds();
  *grown = WorkingSet() - w0;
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

// The stages of BuildPeriodsAndLines, best of the runs each.
enum Stage { kSplits, kAggregate, kFill, kFuture, kSeries, kCalcList, kFeed, kRelease, kStageCount };
const char* const kStageNames[kStageCount] = {"split marks",
                                              "aggregation (split adjust, w/m/y)",
                                              "fill of empty days",
                                              "future period bars",
                                              "analysis series (4 periods)",
                                              "calculation lists",
                                              "feeding the lines (4 periods)",
                                              "deleting the chart"};

struct StageTimes {
  double t[kStageCount];
  StageTimes() {
    for (double& v : t) v = 1e9;
  }
  void Keep(const double* now) {
    for (int i = 0; i < kStageCount; ++i)
      if (now[i] < t[i]) t[i] = now[i];
  }
};

// Everything after the daily bars: periods, fill, future bars, series and the five lines.
void BuildPeriodsAndLines(Chart* chart, BunkatsuList* splits, BunsekiList* defs, double* stage = nullptr) {
  double local[kStageCount] = {};
  double* st = stage != nullptr ? stage : local;
  double t = Seconds();
  auto lap = [&t, st](Stage s) {
    double now = Seconds();
    st[s] += now - t;
    t = now;
  };
  SetBunkatsuRatios(&chart->bars[0], splits, nullptr);
  lap(kSplits);
  KeisenPricedRange range =
      AggregateKeisenPeriods(&chart->bars[0], splits, &chart->bars[1], &chart->bars[2], &chart->bars[3], nullptr);
  lap(kAggregate);
  FillEmptyDays(range);
  lap(kFill);
  AddFuturePeriodBars(&chart->bars[2], &chart->bars[3]);
  lap(kFuture);
  int cut = range.newest != nullptr ? range.newest->GetDateInt() : 0;
  for (int p = 0; p < 4; ++p) {
    CreateBunsekiGraphList(&chart->bars[p], defs, &chart->series[p]);
    lap(kSeries);
    chart->calcs[p].Empty();
    CreateGraphKeisanList(&chart->calcs[p], &chart->series[p]);
    lap(kCalcList);
    FeedKeisenCalculations(&chart->bars[p], &chart->calcs[p], p == 1 || p == 2 ? cut : 0);
    lap(kFeed);
  }
}

// Feeding the lines taken apart, over the four periods of an open chart, best of the runs:
// the bar walk with no line, the lines added one at a time in list order (each line's
// increment is its cost, the leading span 1 reading the two lines before it; an increment
// within the noise can come out below zero), and the parts a
// written value goes through, each alone: the windows of the three half-value lines, the
// "%.2f" text, and the whole write (the value text and the bar's read-out line, the same
// formatting included). The parts' calls run as many times as the full feed makes them.
enum FeedPart { kBarWalk, kLine1, kLine2, kLine3, kLine4, kLine5, kWindows, kFormat, kWrite, kFeedPartCount };
const char* const kFeedPartNames[kFeedPartCount] = {"bar walk, no line",
                                                    "+ tenkan (9)",
                                                    "+ kijun (26)",
                                                    "+ leading span 1 (shift 26)",
                                                    "+ leading span 2 (52, shift 26)",
                                                    "+ lagging span (-26)",
                                                    "alone: windows of 9, 26, 52",
                                                    "alone: value texts formatted",
                                                    "alone: values written (text, read-out)"};

void ClearReadOuts(Chart* chart) {
  for (int p = 0; p < 4; ++p)
    for (KeisenElm* e = chart->bars[p].GetFirst(); e; e = e->GetNext()) e->ClearReadOut();
}

// The calculation lists rebuilt with only the first `lines` series of each period.
void FeedWithLines(Chart* chart, int lines, int cut, double* seconds) {
  ClearReadOuts(chart);
  for (int p = 0; p < 4; ++p) ClearBunsekiGraphList(&chart->series[p]);
  GraphKeisanList calcs[4];
  for (int p = 0; p < 4; ++p) {
    CreateGraphKeisanList(&calcs[p], &chart->series[p]);
    int n = 0;
    for (VoListXElement* e = calcs[p].GetFirstElement(); e != nullptr;) {
      VoListXElement* next = e->GetNextElement();
      if (++n > lines) calcs[p].DeleteElm(e);
      e = next;
    }
  }
  double t0 = Seconds();
  for (int p = 0; p < 4; ++p) FeedKeisenCalculations(&chart->bars[p], &calcs[p], p == 1 || p == 2 ? cut : 0);
  *seconds = Seconds() - t0;
}

void ProfileFeed(Chart* chart, int cut, double* part) {
  for (int lines = 0; lines <= 5; ++lines) FeedWithLines(chart, lines, cut, &part[kBarWalk + lines]);
  // The state of a full feed: every value written once.
  std::vector<BunsekiGraphElement*> written;
  std::vector<BunsekiGraphList*> owners;
  std::vector<double> values;
  for (int p = 0; p < 4; ++p)
    for (VoListXElement* s = chart->series[p].GetFirstElement(); s; s = s->GetNextElement()) {
      BunsekiGraphList* series = static_cast<BunsekiGraphList*>(s);
      for (BunsekiGraphElement* e = series->GetFirst(); e; e = static_cast<BunsekiGraphElement*>(e->GetNextElement()))
        if (e->GetValueText()[0] != '\0') {
          written.push_back(e);
          owners.push_back(series);
          values.push_back(atof(e->GetValueText()));
        }
    }
  double t0 = Seconds();
  const int kSizes[3] = {9, 26, 52};
  for (int p = 0; p < 4; ++p)
    for (int size : kSizes) {
      KeisenWrapListMaxValue highs;
      KeisenWrapListMinValue lows;
      highs.SetSize(size);
      lows.SetSize(size);
      for (KeisenElm* bar = chart->bars[p].GetLast(); bar && bar != chart->bars[p].GetHead(); bar = bar->GetPrev())
        if (bar->Open().has) {
          highs.AddKeisen(bar);
          lows.AddKeisen(bar);
        }
    }
  double t1 = Seconds();
  char text[64];
  unsigned sink = 0;
  for (double v : values) sink += KeisenFormatHundredths(v, text, sizeof(text));
  double t2 = Seconds();
  ClearReadOuts(chart);
  double t3 = Seconds();
  for (size_t i = 0; i < written.size(); ++i) owners[i]->WriteValue(written[i], values[i]);
  double t4 = Seconds();
  part[kWindows] = t1 - t0;
  part[kFormat] = t2 - t1;
  part[kWrite] = t4 - t3;
  if (sink == 1) printf(" ");
}

// The whole open as the home workspace does it, on this (the user-interface) thread: the load
// into lists of its own, then the notice 160 / 161 that hands them to the four panels, which
// choose their price steps, place their scroll bars and draw in full. Returns the best time
// and the parts: load, notice.
enum NoticePart {
  kScales,
  kObjects,
  kToolBar,
  kPalette,
  kSteps,
  kScrollShown,
  kScrollHidden,
  kFullDraw,
  kTodayStart,
  kPaint,
  kNoticePartCount
};
const char* const kNoticePartNames[kNoticePartCount] = {"code's scales read",
                                                        "drawing objects read",
                                                        "tool bar redrawn",
                                                        "palette redrawn (only when a button changed)",
                                                        "price steps (4 periods)",
                                                        "shown period's scroll bars, sliders, draw",
                                                        "hidden periods' scroll bars, sliders",
                                                        "shown chart's full draw alone",
                                                        "today's-price thread started",
                                                        "shown chart's painting"};

struct PanelOpen {
  double whole = 1e9, load = 1e9, notice = 1e9;
  // The notice's steps, each again on the taken-over lists (best of the runs).
  double part[kNoticePartCount] = {1e9, 1e9, 1e9, 1e9, 1e9, 1e9, 1e9, 1e9, 1e9, 1e9};
  int drawn = 0;
  // The code switch to the code from the other one: the whole and its parts, best of the runs.
  double switchWhole = 1e9, switchLoad = 1e9, switchNotice = 1e9, switchToday = 1e9, switchPaint = 1e9;
  int switched = 0;
};

// The raw read of the code's rows in the same runs as the workspace's opens.
void KeepBestRawRead(sqlite3* rawDb, const char* code, double* best) {
  static std::vector<RawRow> rows;
  double r0 = Seconds();
  RawRead(rawDb, code, &rows);
  double r1 = Seconds();
  if (r1 - r0 < *best) *best = r1 - r0;
}

// Takes the next posted notice of the workspace with that lParam (waiting for it up to 5 s; a
// worker thread posts today's) and hands it to the workspace as its window procedure would.
bool TakeNotice(HomePanel* home, int what) {
  DWORD start = GetTickCount();
  MSG msg;
  while (GetTickCount() - start < 5000) {
    if (PeekMessageA(&msg, home->GetHWND(), WM_COMMAND, WM_COMMAND, PM_REMOVE)) {
      if (LOWORD(msg.wParam) == chart_cmd::kDataNotify && static_cast<int>(msg.lParam) == what) {
        home->OnDataNotify(what);
        return true;
      }
      continue;
    }
    Sleep(0);
  }
  return false;
}

// Hands the workspace every notice still to come from its threads (today's price posts one
// after each load's notice), so that the next measured step starts with an empty queue.
void SettleNotices(HomePanel* home) {
  for (int round = 0; round < 3; ++round) {
    home->WaitTodayKabuka();
    MSG msg;
    while (PeekMessageA(&msg, home->GetHWND(), WM_COMMAND, WM_COMMAND, PM_REMOVE)) {
      if (LOWORD(msg.wParam) == chart_cmd::kDataNotify) home->OnDataNotify(static_cast<int>(msg.lParam));
    }
  }
}

void AddShownDefinitions(BunsekiList* defs) {
  AddDefinitions(defs);
  for (VoListXElement* e = defs->GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    BunsekiElement* d = static_cast<BunsekiElement*>(e);
    d->SetShown(1);
    d->SetColour(RGB(200, 60, 60));
    d->SetWidth(1);
  }
}

// The load's notice taken apart: each of its steps run again, alone, on the lists the panels
// hold after an open, as the notice runs it (the three hidden periods leave their drawing to
// the painting that shows them), then the painting that puts the drawn chart on the screen.
// The scroll bars and sliders of the shown period (with its full draw) and of the three hidden
// ones are timed apart.
void MeasureNoticeParts(HomePanel* home, ChartApliElement* apli, const char* code, int runs, double* best) {
  HWND shown = home->GetChart(0)->GetCanvas()->GetHWND();
  for (int run = 0; run < runs; ++run) {
    SettleNotices(home);
    double t[kNoticePartCount + 1];
    t[0] = Seconds();
    KeisenScale scales[4];
    ReadKeisenScales(apli->GetScaleDb(), code, scales);
    t[1] = Seconds();
    home->ReadGraphCtrlHistory();
    t[2] = Seconds();
    home->GetHomeHeadPanel()->Redraw();
    t[3] = Seconds();
    home->GetHomeLeftPanel()->Redraw();
    t[4] = Seconds();
    for (int i = 0; i < 4; ++i) home->GetChart(i)->InitIchimemoriList();
    t[5] = Seconds();
    home->GetChart(0)->InitScroll();
    t[6] = Seconds();
    for (int i = 1; i < 4; ++i) home->GetChart(i)->InitScroll();
    t[7] = Seconds();
    home->GetChart(0)->GetCanvas()->Draw();
    t[8] = Seconds();
    home->StartTodayKabuka();
    t[9] = Seconds();
    InvalidateRect(shown, nullptr, FALSE);
    UpdateWindow(shown);
    t[10] = Seconds();
    for (int i = 0; i < kNoticePartCount; ++i)
      if (t[i + 1] - t[i] < best[i]) best[i] = t[i + 1] - t[i];
  }
  SettleNotices(home);
}

const char kSplitDate[] = "2020-01-06";
const char kSplitRatio[] = "2";

bool MeasurePanelOpen(const char* path, const char* code, const char* other, int runs, PanelOpen* out, double* rawBest,
                      sqlite3* rawDb) {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "ChartOpenBenchHost";
  RegisterClassA(&wc);
  HWND host = CreateWindowA("ChartOpenBenchHost", "bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 1100, 700, nullptr,
                            nullptr, wc.hInstance, nullptr);
  if (host == nullptr) return false;
  ChartApliElement* apli = new ChartApliElement();
  bool ok = SQL_Open_ReadOnly(const_cast<char*>(path), apli->GetKabukaDb()->GetDb()) == SQLITE_OK &&
            apli->OpenScaleDb() == SQLITE_OK;
  if (ok) {
    AddShownDefinitions(apli->GetBunsekiList());
    CodeElm* elm = apli->GetCodeList()->CreateElm();
    elm->SetTexts(code, "ベンチ", "指数", "東証", "1300.T");
    elm->GetBunkatsuList()->CreateElm(kSplitDate, kSplitRatio);
    apli->ChangeCode(elm);
    HomePanel* home = new HomePanel(const_cast<char*>(""), 0, 0, 1000, 600, apli);
    home->Show(host, 1);
    MoveWindow(home->GetHWND(), 0, 0, 1000, 600, TRUE);
    for (int run = 0; run < runs && ok; ++run) {
      // The last run's today's-price notice (its thread started by the load's notice) is taken
      // first: the first message in the queue was at times that one rather than this run's
      // load's, and the load's notice was then left out of the run's time.
      SettleNotices(home);
      KeepBestRawRead(rawDb, code, rawBest);
      double t0 = Seconds();
      home->ReadKeisenData();
      double t1 = Seconds();
      bool loaded = TakeNotice(home, chart_cmd::kLoaded);
      double t2 = Seconds();
      if (!loaded) ok = false;
      if (t2 - t0 < out->whole) out->whole = t2 - t0;
      if (t1 - t0 < out->load) out->load = t1 - t0;
      if (t2 - t1 < out->notice) out->notice = t2 - t1;
    }
    KeisenList* daily = home->GetChart(0)->GetSettei()->bars;
    for (KeisenElm* e = daily->GetFirst(); e; e = e->GetNext()) ++out->drawn;
    MeasureNoticeParts(home, apli, code, runs, out->part);
    // The notices the opens above left are handled first; then the switches: to the other
    // code, then back to this one, which is the switch measured.
    SettleNotices(home);
    CodeElm* second = apli->GetCodeList()->CreateElm();
    second->SetTexts(other, "ベンチ2", "指数", "東証", "1301.T");
    HWND shown = home->GetChart(0)->GetCanvas()->GetHWND();
    for (int run = 0; run < runs && ok; ++run) {
      for (CodeElm* to : {second, elm}) {
        // A person's next switch comes long after today's-price thread of the last one has
        // ended (it deletes the lists the panels held before, after its notice): the switch
        // starts when it has, rather than a moment after the last painting.
        home->WaitTodayKabuka();
        KeepBestRawRead(rawDb, code, rawBest);
        double t0 = Seconds();
        apli->ChangeCode(to);
        home->ReadKeisenData();
        double t1 = Seconds();
        bool loaded = TakeNotice(home, chart_cmd::kLoaded);
        double t2 = Seconds();
        bool today = TakeNotice(home, chart_cmd::kTodayPrice);
        double t3 = Seconds();
        UpdateWindow(shown);
        double t4 = Seconds();
        if (!loaded || !today) ok = false;
        if (to != elm) continue;
        ++out->switched;
        if (t4 - t0 < out->switchWhole) out->switchWhole = t4 - t0;
        if (t1 - t0 < out->switchLoad) out->switchLoad = t1 - t0;
        if (t2 - t1 < out->switchNotice) out->switchNotice = t2 - t1;
        if (t3 - t2 < out->switchToday) out->switchToday = t3 - t2;
        if (t4 - t3 < out->switchPaint) out->switchPaint = t4 - t3;
      }
    }
    DestroyWindow(home->GetHWND());
    delete home;
  }
  apli->ChangeCode(nullptr);
  delete apli;
  DestroyWindow(host);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: chart_open_bench path [code [runs [other]]]\n");
    return 2;
  }
  const char* code = argc > 2 ? argv[2] : "1300";
  const int runs = argc > 3 ? atoi(argv[3]) : 7;
  const char* other = argc > 4 ? argv[4] : "1301";
  VoSqlElement db;
  if (SQL_Open_ReadOnly(argv[1], db.GetDb()) != SQLITE_OK) {
    fprintf(stderr, "cannot open %s\n", argv[1]);
    return 1;
  }
  BunsekiList defs;
  AddDefinitions(&defs);
  BunkatsuList splits;
  splits.CreateElm(kSplitDate, kSplitRatio);

  double bestRaw = 1e9, bestRead = 1e9, bestOpen = 1e9, bestCalc = 1e9, bestList = 1e9, bestRelease = 1e9,
         bestBars = 1e9;
  StageTimes stages;
  int rawRows = 0, bars = 0;
  double listGrown = 0;
  std::vector<RawRow> rows;
  for (int run = 0; run < runs; ++run) {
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
    double grown = 0;
    ResultListOnly(&db, code, &query, &release, &grown);
    if (query < bestList) listGrown = grown;
    if (query < bestList) bestList = query;
    if (release < bestRelease) bestRelease = release;

    // The same from bars already in memory: aggregation and indicators alone.
    Chart* again = new Chart();
    ReadKabukaDb(&again->bars[0], &db, code);
    double stage[kStageCount] = {};
    double t5 = Seconds();
    BuildPeriodsAndLines(again, &splits, &defs, stage);
    double t6 = Seconds();
    if (t6 - t5 < bestCalc) bestCalc = t6 - t5;
    delete again;
    stage[kRelease] = Seconds() - t6;
    stages.Keep(stage);
  }
  printf("code %s: %d rows, %d daily bars, best of %d runs\n", code, rawRows, bars, runs);
  printf("raw indexed read (prepared statement):      %8.2f ms\n", bestRaw * 1000);
  printf("query into result list and daily bars:      %8.2f ms (%.2f x raw)\n", bestRead * 1000, bestRead / bestRaw);
  printf("  of which the query into the result list:  %8.2f ms, its deletion %.2f ms\n", bestList * 1000,
         bestRelease * 1000);
  printf("    (not used by the open; the working set grew by %.1f MB in that query)\n", listGrown / 1048576.0);
  printf("  bars made straight from the raw rows:       %8.2f ms\n", bestBars * 1000);
  printf("whole open (bars, 4 periods, 5 lines each): %8.2f ms (%.2f x raw)\n", bestOpen * 1000, bestOpen / bestRaw);
  printf("aggregation and indicators alone:           %8.2f ms\n", bestCalc * 1000);
  for (int i = 0; i < kStageCount; ++i) printf("  %-36s %8.2f ms\n", kStageNames[i], stages.t[i] * 1000);
  {
    Chart* chart = new Chart();
    ReadKabukaDb(&chart->bars[0], &db, code);
    BuildPeriodsAndLines(chart, &splits, &defs);
    int cut = 0;
    for (KeisenElm* e = chart->bars[0].GetFirst(); e && cut == 0; e = e->GetNext())
      if (e->Close().has) cut = e->GetDateInt();
    double best[kFeedPartCount];
    for (double& v : best) v = 1e9;
    for (int run = 0; run < runs; ++run) {
      double part[kFeedPartCount] = {};
      ProfileFeed(chart, cut, part);
      for (int i = 0; i < kFeedPartCount; ++i)
        if (part[i] < best[i]) best[i] = part[i];
    }
    // Each line's increment over the best feeds with and without it.
    for (int i = kLine5; i > kBarWalk; --i) best[i] -= best[i - 1];
    printf("feeding the lines by part (4 periods):\n");
    for (int i = 0; i < kFeedPartCount; ++i) printf("  %-36s %8.2f ms\n", kFeedPartNames[i], best[i] * 1000);
    delete chart;
  }
  PanelOpen open;
  double rawAgain = 1e9;
  if (MeasurePanelOpen(argv[1], code, other, runs, &open, &rawAgain, *db.GetDb())) {
    printf("whole open as the workspace does it (%d daily bars drawn, 1000 x 600):\n", open.drawn);
    printf("  raw indexed read in the same runs:          %8.2f ms\n", rawAgain * 1000);
    printf("  load, notice and first full draw:           %8.2f ms (%.2f x raw)\n", open.whole * 1000,
           open.whole / rawAgain);
    printf("    the load (ReadKeisenData):                %8.2f ms\n", open.load * 1000);
    printf("    the notice: take-over, steps, scroll, draw %8.2f ms\n", open.notice * 1000);
    printf("    the notice's steps, each alone after an open:\n");
    for (int i = 0; i < kNoticePartCount; ++i)
      printf("      %-46s %8.2f ms\n", kNoticePartNames[i], open.part[i] * 1000);
    printf("code switch from %s, the daily chart shown, the other periods never looked at (%d runs):\n", other,
           open.switched);
    printf("  switch, both notices, painting:             %8.2f ms (%.2f x raw)\n", open.switchWhole * 1000,
           open.switchWhole / rawAgain);
    printf("    the load (ReadKeisenData):                %8.2f ms\n", open.switchLoad * 1000);
    printf("    the load's notice:                        %8.2f ms\n", open.switchNotice * 1000);
    printf("    today's price: its thread and notice      %8.2f ms\n", open.switchToday * 1000);
    printf("    the shown chart's painting                %8.2f ms\n", open.switchPaint * 1000);
  } else {
    printf("whole open as the workspace does it: not measured (no display or no data)\n");
  }
  PROCESS_MEMORY_COUNTERS memory = {};
  memory.cb = sizeof(memory);
  if (GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof(memory)))
    printf("peak working set of the process: %.1f MB\n", memory.PeakWorkingSetSize / 1048576.0);
  SQL_Close(&db);
  return 0;
}
