// The table sheet's refresh after one copied cell was pasted onto two whole columns (131,072
// cells in one history step): the panel shows a window of the sheet, and RefleshdUpdCnt resets
// its cells, reads the state at the step into them, lays them out and draws the window. Its
// anchor is the same eight state queries over the same visible range, stepped raw on the same
// in-memory document in the same run, alternating with the refreshes.
//
// Each run builds a fresh document and window, then pastes `pastes` times: paste (one step),
// the first refresh after it, the next refresh of the same state (as a scroll or an undo makes
// it), the raw queries beside each, then an undo; the next paste drops the undone step, so each
// paste starts from the same state and its refresh counts the pasted rows afresh. The order
// of refresh and raw queries alternates from paste to paste, so that neither always finds what
// the other left in the caches. Each refresh is compared with the raw queries measured next to
// it; the medians of these ratios over every paste are the figures. The load average is read
// at each run's start and end (the machine is shared). Also timed: building the window of
// 19,968 cells, and a refresh taken apart (reset and reading passes, layout, drawing).
// With `counted` 1 the paste hands the sheet nothing and the refresh counts the pasted rows
// for the scroll extents itself, as it did before the paste handed its reach over; 2 alternates
// the two from window to window (handed over first), for a comparison in one sitting.
//   sheet_refresh_bench [runs [folder [pastes [counted]]]]
#include "base/VoCompat.h"
#include "app/VoApliElement.h"
#include "app/VoSheetDocument.h"
#include "base/VoSjis.h"
#include "sheet/VoTableCanpusPanelX.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

double Now() {
  LARGE_INTEGER f, c;
  QueryPerformanceFrequency(&f);
  QueryPerformanceCounter(&c);
  return 1000.0 * c.QuadPart / f.QuadPart;
}

void Exec(sqlite3* db, const char* sql) {
  char* err = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) printf("sql failed: %s\n", err ? err : "");
  sqlite3_free(err);
}

const int kLines[] = {2, 3};  // columns B and C

std::vector<std::string> StateQueries(int c1, int c2, int r1, int r2, int n) {
  char text[1024];
  std::vector<std::string> out;
  snprintf(text, sizeof(text),
           "SELECT *,MAX(updnum) FROM history_tabledatatable where (column >= %d and column <= %d) and (row >= %d and "
           "row <= %d) and updnum <= %d group by rowcolumn order by column,row,updnum;",
           c1, c2, r1, r2, n);
  out.push_back(text);
  snprintf(text, sizeof(text),
           "SELECT *,MAX(updnum) FROM history_tablefontcolortable where (column >= %d and column <= %d) and (row >= %d "
           "and row <= %d) and (updnum <= %d) group by rowcolumnf_ind_id order by column,row,f_ind,updnum;",
           c1, c2, r1, r2, n);
  out.push_back(text);
  snprintf(text, sizeof(text),
           "SELECT *,MAX(updnum) FROM history_tableconnecttable where (column >= %d and column <= %d) and (row >= %d "
           "and row <= %d) and (updnum <= %d) group by rowcolumn order by column,row,updnum;",
           c1, c2, r1, r2, n);
  out.push_back(text);
  snprintf(text, sizeof(text),
           "SELECT *,MAX(updnum) FROM history_tablegazoutable where updnum <= %d group by gazouid order by "
           "gazouid,updnum;",
           n);
  out.push_back(text);
  snprintf(text, sizeof(text),
           "SELECT *,MAX(updnum) FROM history_tablesuusikirowcoltable where (column >= %d and column <= %d) and (row "
           ">= %d and row <= %d) and (updnum <= %d) group by rowcolumns_ind_id order by column,row,s_ind,updnum;",
           c1, c2, r1, r2, n);
  out.push_back(text);
  snprintf(text, sizeof(text),
           "SELECT *,MAX(updnum) FROM history_tablecolwidthtable where (column >= %d and column <= %d) and (updnum <= "
           "%d) group by column order by column,updnum;",
           c1, c2, n);
  out.push_back(text);
  snprintf(text, sizeof(text),
           "SELECT *,MAX(updnum) FROM history_tablerowheighttable where (row >= %d and row <= %d) and (updnum <= %d) "
           "group by row order by row,updnum;",
           r1, r2, n);
  out.push_back(text);
  snprintf(text, sizeof(text), "SELECT *,MAX(updnum) FROM history_koumokutable where updnum <= %d group by koumoku;",
           n);
  out.push_back(text);
  return out;
}

double RawQueries(sqlite3* db, const std::vector<std::string>& queries, int* rows) {
  double start = Now();
  *rows = 0;
  for (const std::string& q : queries) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, q.c_str(), -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      for (int i = 0; i < sqlite3_column_count(stmt); ++i) sqlite3_column_text(stmt, i);
      ++*rows;
    }
    sqlite3_finalize(stmt);
  }
  return Now() - start;
}

LRESULT CALLBACK HostProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The machine's load average, read through Wine's view of the Unix root.
std::string LoadAverage() {
  char text[64] = "unknown";
  FILE* f = fopen("Z:\\proc\\loadavg", "r");
  if (f) {
    if (!fgets(text, sizeof(text), f)) snprintf(text, sizeof(text), "unknown");
    fclose(f);
  }
  std::string out(text);
  size_t cut = 0;
  for (int fields = 0; cut < out.size() && fields < 3; ++cut) {
    if (out[cut] == ' ' && ++fields == 3) break;
  }
  return out.substr(0, cut);
}

// Every visible cell of column B holds a pasted formula, down to the window's last row.
bool ShowsPaste(VoTableCanpusPanelX* sheet, int lastRow) {
  int found = 0;
  for (VoListXElement* e = sheet->GetVisibleCellList()->GetFirstElement(); e; e = e->GetNextElement()) {
    VoPanelTableEditElement* cell =
        static_cast<VoPanelTableEditElement*>(static_cast<VoPanelControlWrapElement*>(e)->GetVoPanelControlElement());
    VoPanelRowHeaderLabelElement* title = dynamic_cast<VoPanelRowHeaderLabelElement*>(cell->GetColumnLb());
    if (!title || title->GetHeadNum() != 2) continue;
    if (cell->GetCaption()[0] != '=') return false;
    ++found;
  }
  return found == lastRow;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = argc >= 2 ? atoi(argv[1]) : 3;
  std::string folder = argc >= 3 ? argv[2] : ".";
  int pastes = argc >= 4 ? atoi(argv[3]) : 4;
  int counted = argc >= 5 ? atoi(argv[4]) : 0;
  if (runs < 1) runs = 1;
  if (pastes < 1) pastes = 1;
  VoApliElement app;
  VoStrCopy(app.GetCpUserName(), VoApliElement::kTextSize, "bench");
  WNDCLASSA wc = {};
  wc.lpfnWndProc = HostProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "sheet_refresh_bench";
  RegisterClassA(&wc);
  HWND host = CreateWindowA("sheet_refresh_bench", "bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 1200, 800, nullptr,
                            nullptr, wc.hInstance, nullptr);
  std::vector<double> builds, firstRatios, nextRatios, firsts, nexts, raws, reads, layouts, draws, onSizes;
  // The refresh right after the paste when the pasted rows were counted by it (`counted`).
  std::vector<double> countedRatios;
  int rawRows = 0;
  for (int run = 0; run < runs; ++run) {
    bool handed = counted == 0 || (counted == 2 && run % 2 == 0);
    printf("run %d (%s), load average %s\n", run + 1, handed ? "reach handed over" : "pasted rows counted",
           LoadAverage().c_str());
    std::string base = folder + "\\refresh.votsd";
    DeleteFileA(base.c_str());
    DeleteFileA((folder + "\\~refresh.votsd").c_str());
    VoTableCanpusPanelX sheet(const_cast<char*>("sheet"), 0, 0, 1180, 760, &app);
    sheet.SetBaseDirFile(const_cast<char*>(folder.c_str()), const_cast<char*>("refresh.votsd"));
    if (!sheet.CopyBaseFileToTmpCopydFile()) return 1;
    sheet.PrepareCreateTableDb(1);
    if (sheet.PrepareConnectMemoryDb() != 1) return 1;
    sqlite3* db = *sheet.GetMMSqlElm()->GetDb();
    Exec(db,
         "INSERT INTO history_tabledatatable (rowcolumn,row,column,caption,suusikibl,fontcolor,haikeicolor,fontweight,"
         "hichi,vichi,font,fontsize,left_sen,left_penStyle,left_penWidth,left_pencr,left_pstyle_cstyle,updnum) VALUES "
         "('1-1',1,1,'=D1*2','1','0,0,0','255,255,255',400,0,4,'MS',9,'1',0,1,'0,0,0','x',0);"
         "INSERT INTO history_tablefontcolortable (rowcolumnf_ind_id,row,column,f_ind,fontcolor,mojistr,updnum) "
         "VALUES ('1-1-1',1,1,1,'255,0,0','a',0),('1-1-2',1,1,2,'0,0,255','b',0);"
         "INSERT INTO history_tablesuusikirowcoltable (rowcolumns_ind_id,row,column,s_ind,sansyorow,sansyocol,updnum) "
         "VALUES ('1-1-1',1,1,1,0,3,0);");
    double start = Now();
    sheet.Show(host, 5);
    MoveWindow(sheet.GetHWND(), 0, 0, 1180, 760, TRUE);
    SendMessageA(sheet.GetHWND(), WM_SIZE, 0, MAKELPARAM(1180, 760));
    builds.push_back(Now() - start);
    int c1 = sheet.GetFirstColumnTitle()->GetHeadNum(), c2 = sheet.GetLastColumnTitle()->GetHeadNum();
    int r1 = atoi(sheet.GetFirstRowLabel()->GetCaption()), r2 = atoi(sheet.GetLastRowLabel()->GetCaption());
    for (int p = 0; p < pastes; ++p) {
      sheet.AddUpdCnt();
      // As the sheet's own paste does, the paste hands the sheet's count how far it reaches.
      if (VoSheetPasteCellOnLines(sheet.GetMMSqlElm(), 1, 1, 0, kSheetColumns, kLines, 2, sheet.GetUpdCnt(),
                                  handed ? sheet.GetExtents() : nullptr) != SQLITE_OK) {
        printf("paste failed\n");
        return 1;
      }
      std::vector<std::string> queries = StateQueries(c1, c2, r1, r2, sheet.GetUpdCnt());
      auto refresh = [&sheet]() {
        double t = Now();
        sheet.RefleshdUpdCnt();
        return Now() - t;
      };
      double first, next, rawFirst, rawNext;
      if (p % 2 == 0) {
        first = refresh();
        rawFirst = RawQueries(db, queries, &rawRows);
        next = refresh();
        rawNext = RawQueries(db, queries, &rawRows);
      } else {
        rawFirst = RawQueries(db, queries, &rawRows);
        first = refresh();
        rawNext = RawQueries(db, queries, &rawRows);
        next = refresh();
      }
      // The window must show the pasted cells, else the refresh read nothing worth timing.
      if (!ShowsPaste(&sheet, r2)) {
        printf("the window does not show the paste\n");
        return 1;
      }
      // The same state once more, taken apart.
      double t = Now();
      sheet.InitEditList();
      sheet.YomikomiTableDb();
      double read = Now() - t;
      t = Now();
      sheet.OnSizeControl(sheet.GetHWND(), 1, 1);
      double layout = Now() - t;
      t = Now();
      sheet.GetCanpusPanelArea()->Draw();
      double draw = Now() - t;
      // The panel's whole layout after a reading: outlines, extents, area and bars placed, one
      // drawing of the area and of each bar.
      t = Now();
      sheet.OnSize(sheet.GetHWND(), 1, 1);
      double onSize = Now() - t;
      printf(
          "  paste %d: refresh %.1f ms, raw %.1f ms (%.2f x); next refresh %.1f ms, raw %.1f ms (%.2f x); "
          "reading %.1f, cells placed %.1f, drawing %.1f, whole layout with drawing %.1f ms\n",
          p + 1, first, rawFirst, first / rawFirst, next, rawNext, next / rawNext, read, layout, draw, onSize);
      if (handed) {
        firsts.push_back(first);
        nexts.push_back(next);
        raws.push_back(rawFirst);
        raws.push_back(rawNext);
        firstRatios.push_back(first / rawFirst);
        nextRatios.push_back(next / rawNext);
        reads.push_back(read);
        layouts.push_back(layout);
        draws.push_back(draw);
        onSizes.push_back(onSize);
      } else {
        countedRatios.push_back(first / rawFirst);
      }
      sheet.ModoruHistory();
      if (ShowsPaste(&sheet, r2)) {
        printf("the undone paste still shows\n");
        return 1;
      }
    }
    // One more paste, whose first refresh is taken apart: RefleshdUpdCnt's steps timed one by
    // one, the scroll extents on their own before the layout (which then finds them counted).
    sheet.AddUpdCnt();
    if (VoSheetPasteCellOnLines(sheet.GetMMSqlElm(), 1, 1, 0, kSheetColumns, kLines, 2, sheet.GetUpdCnt(),
                                handed ? sheet.GetExtents() : nullptr) != SQLITE_OK) {
      printf("paste failed\n");
      return 1;
    }
    {
      std::vector<std::string> queries = StateQueries(c1, c2, r1, r2, sheet.GetUpdCnt());
      double t = Now();
      sheet.InitEditList();
      double reset = Now() - t;
      t = Now();
      sheet.YomikomiTableDb();
      double read = Now() - t;
      t = Now();
      sheet.GetMaxRowYomikomiTableDb();
      sheet.GetMaxColumnYomikomiTableDb();
      double extentsTime = Now() - t;
      t = Now();
      sheet.OnSize(sheet.GetHWND(), 1, 1);
      InvalidateRect(sheet.GetHWND(), nullptr, FALSE);
      double rest = Now() - t;
      double raw = RawQueries(db, queries, &rawRows);
      printf(
          "  first refresh after a paste taken apart: reset %.1f, reading passes %.1f, scroll extents %.1f, layout "
          "and drawing %.1f ms (sum %.1f); raw queries after it %.1f ms\n",
          reset, read, extentsTime, rest, reset + read + extentsTime + rest, raw);
      sheet.ModoruHistory();
    }
    printf("  (columns %d-%d, rows %d-%d, %d rows from the raw queries) load average %s\n", c1, c2, r1, r2, rawRows,
           LoadAverage().c_str());
    DestroyWindow(sheet.GetHWND());
  }
  DestroyWindow(host);
  printf("window of 19,968 cells built and read: median %.1f ms\n", Median(builds));
  if (!countedRatios.empty())
    printf(
        "refresh after the paste with the pasted rows counted by it / raw queries: median %.2f (%.2f-%.2f) over "
        "%d pastes\n",
        Median(countedRatios), *std::min_element(countedRatios.begin(), countedRatios.end()),
        *std::max_element(countedRatios.begin(), countedRatios.end()), (int)countedRatios.size());
  if (firstRatios.empty()) return 0;
  printf("medians over %d pastes: refresh after the paste %.1f ms, the eight state queries raw %.1f ms\n",
         (int)firstRatios.size(), Median(firsts), Median(raws));
  printf("refresh after the paste / raw queries beside it: median %.2f (%.2f-%.2f)\n", Median(firstRatios),
         *std::min_element(firstRatios.begin(), firstRatios.end()),
         *std::max_element(firstRatios.begin(), firstRatios.end()));
  printf("next refresh of that state / raw queries beside it: median %.2f (%.2f-%.2f), %.1f ms\n", Median(nextRatios),
         *std::min_element(nextRatios.begin(), nextRatios.end()),
         *std::max_element(nextRatios.begin(), nextRatios.end()), Median(nexts));
  printf(
      "a refresh taken apart (medians): reset and reading passes %.1f ms, cells placed %.1f ms, drawing %.1f ms, "
      "whole layout with drawing %.1f ms\n",
      Median(reads), Median(layouts), Median(draws), Median(onSizes));
  return 0;
}
