// The table sheet's refresh after one copied cell was pasted onto two whole columns (131,072
// cells in one history step): the panel shows a window of the sheet, and RefleshdUpdCnt resets
// its cells and reads the state at the step into them. Beside it, the same eight state queries
// over the same visible range stepped raw. Also the time the panel takes to build its window
// of 19,968 cells. Prints the best of the runs and the ratio.
//   sheet_refresh_bench [runs] [folder]
#include "base/VoCompat.h"
#include "app/VoApliElement.h"
#include "app/VoSheetDocument.h"
#include "base/VoSjis.h"
#include "sheet/VoTableCanpusPanelX.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

}  // namespace

int main(int argc, char** argv) {
  int runs = argc >= 2 ? atoi(argv[1]) : 3;
  std::string folder = argc >= 3 ? argv[2] : ".";
  VoApliElement app;
  VoStrCopy(app.GetCpUserName(), VoApliElement::kTextSize, "bench");
  WNDCLASSA wc = {};
  wc.lpfnWndProc = HostProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "sheet_refresh_bench";
  RegisterClassA(&wc);
  HWND host = CreateWindowA("sheet_refresh_bench", "bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 1200, 800, nullptr,
                            nullptr, wc.hInstance, nullptr);
  double bestBuild = 1e18, bestRefresh = 1e18, bestAgain = 1e18, bestRaw = 1e18;
  int rawRows = 0;
  for (int run = 0; run < runs; ++run) {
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
    double build = Now() - start;
    sheet.AddUpdCnt();
    if (VoSheetPasteCellOnLines(sheet.GetMMSqlElm(), 1, 1, 0, kSheetColumns, kLines, 2, sheet.GetUpdCnt()) !=
        SQLITE_OK) {
      printf("paste failed\n");
      return 1;
    }
    start = Now();
    sheet.RefleshdUpdCnt();
    double refresh = Now() - start;
    // The next refresh (a scroll, an undo) of the same state.
    start = Now();
    sheet.RefleshdUpdCnt();
    double again = Now() - start;
    int c1 = sheet.GetFirstColumnTitle()->GetHeadNum(), c2 = sheet.GetLastColumnTitle()->GetHeadNum();
    int r1 = atoi(sheet.GetFirstRowLabel()->GetCaption()), r2 = atoi(sheet.GetLastRowLabel()->GetCaption());
    double raw = RawQueries(db, StateQueries(c1, c2, r1, r2, sheet.GetUpdCnt()), &rawRows);
    printf("run %d: build %.1f ms, refresh %.1f ms (next %.1f ms), raw queries %.1f ms (%d rows; columns %d-%d, rows "
           "%d-%d)\n",
           run + 1, build, refresh, again, raw, rawRows, c1, c2, r1, r2);
    bestBuild = std::min(bestBuild, build);
    bestRefresh = std::min(bestRefresh, refresh);
    bestAgain = std::min(bestAgain, again);
    bestRaw = std::min(bestRaw, raw);
    DestroyWindow(sheet.GetHWND());
  }
  DestroyWindow(host);
  printf("window of 19,968 cells built and read: %.1f ms\n", bestBuild);
  printf("refresh after the paste: %.1f ms, the eight state queries raw: %.1f ms, ratio %.2f\n", bestRefresh, bestRaw,
         bestRefresh / bestRaw);
  printf("the next refresh of that state: %.1f ms, ratio %.2f\n", bestAgain, bestAgain / bestRaw);
  return 0;
}
