// One copied cell pasted onto two whole columns (131,072 cells, one history step) as the sheet
// records it, beside a raw prepared insert of the same rows into the same history table in one
// transaction; then the eight state queries of a sheet refresh (a window of 78 columns by 256
// rows after that paste) read into the framework's result lists, beside the same queries
// stepped raw. Prints the best of the runs of each, their ratios and the peak working set.
//   sheet_paste_bench [runs] [folder]
#include "base/VoCompat.h"
#include "WindowlessSheet.h"
#include "app/FileOperater2.h"
#include "app/VoApliElement.h"
#include "base/VoSjis.h"
#include "data/sql/VoSqlAccess.h"
#include "sheet/VoSheetClipboard.h"
#include "app/VoSheetDocument.h"
#include "base/VoTextArg.h"
#include "sheet/VoTableCanpusPanelX.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelLabelElements.h"
#include "canvas/VoPanelTableEditElement.h"
#include "canvas/VoTableCPXArea.h"

#include <psapi.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Returns milliseconds. The product 1000.0 * count is a double, so it cannot overflow the way 1000
// * count would in 64-bit integers.
double Now() {
  LARGE_INTEGER f, c;
  QueryPerformanceFrequency(&f);
  QueryPerformanceCounter(&c);
  return 1000.0 * c.QuadPart / f.QuadPart;
}

// Prints a failed statement's message and carries on, so a broken setup step shows in the output
// without ending the run.
void Exec(sqlite3* db, const char* sql) {
  char* err = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) printf("sql failed: %s\n", err ? err : "");
  sqlite3_free(err);
}

// These are the whole columns the paste lands on. RawInsert writes kSheetMaxRow rows for each of
// the two, matching the paste's cell rows.
const int kLines[] = {2, 3};  // columns B and C

// A fresh document with A1 holding a value, two runs and one reference.
bool OpenSeeded(WindowlessSheet& host, const std::string& folder) {
  // Both the document and its "~" working copy are deleted first, so every host opened here starts
  // from the same empty document and not from an earlier run's rows.
  std::string base = folder + "\\bench.votsd";
  DeleteFileA(base.c_str());
  DeleteFileA((folder + "\\~bench.votsd").c_str());
  host.SetBaseDirFile(const_cast<char*>(folder.c_str()), const_cast<char*>("bench.votsd"));
  if (!host.CopyBaseFileToTmpCopydFile()) return false;
  host.PrepareCreateTableDb(1);
  if (host.PrepareConnectMemoryDb() != 1) return false;
  sqlite3* db = *host.GetMMSqlElm()->GetDb();
  // The seed is written at updnum 0: cell A1 with caption '=D1*2', two font-colour runs (f_ind 1
  // and 2) and one reference row (sansyorow 0, sansyocol 3). Work made at step 1 therefore lies
  // above it.
  Exec(db,
       "INSERT INTO history_tabledatatable (rowcolumn,row,column,caption,suusikibl,fontcolor,haikeicolor,fontweight,"
       "hichi,vichi,font,fontsize,left_sen,left_penStyle,left_penWidth,left_pencr,left_pstyle_cstyle,updnum) VALUES "
       "('1-1',1,1,'=D1*2','1','0,0,0','255,255,255',400,0,4,'MS',9,'1',0,1,'0,0,0','実線',0);"
       "INSERT INTO history_tablefontcolortable (rowcolumnf_ind_id,row,column,f_ind,fontcolor,mojistr,updnum) VALUES "
       "('1-1-1',1,1,1,'255,0,0','a',0),('1-1-2',1,1,2,'0,0,255','b',0);"
       "INSERT INTO history_tablesuusikirowcoltable (rowcolumns_ind_id,row,column,s_ind,sansyorow,sansyocol,updnum) "
       "VALUES ('1-1-1',1,1,1,0,3,0);");
  return true;
}

// The same cell rows written raw: one prepared insert, every value bound, one transaction.
double RawInsert(sqlite3* db, int step) {
  // The column names are read from the table itself, so the insert names every column in the
  // table's order, whatever the schema holds.
  std::vector<std::string> names;
  {
    sqlite3_stmt* probe = nullptr;
    // LIMIT 0 is enough: the prepared statement carries the column names without stepping any row.
    sqlite3_prepare_v2(db, "SELECT * FROM history_tabledatatable LIMIT 0;", -1, &probe, nullptr);
    for (int i = 0; i < sqlite3_column_count(probe); ++i) names.push_back(sqlite3_column_name(probe, i));
    sqlite3_finalize(probe);
  }
  std::string sql = "INSERT INTO history_tabledatatable (";
  std::string marks;
  for (size_t i = 0; i < names.size(); ++i) {
    sql += (i ? "," : "") + names[i];
    marks += i ? ",?" : "?";
  }
  sql += ") VALUES (" + marks + ");";
  // The clock starts before prepare, so prepare, BEGIN and COMMIT count toward the raw time, just
  // as the paste's own statements count toward its time.
  double start = Now();
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
  Exec(db, "BEGIN;");
  char key[32];
  for (int column : kLines) {
    for (int row = 1; row <= kSheetMaxRow; ++row) {
      // The key has the same "row-column" form as the seeded '1-1'. For example, row 5 of column C
      // gives "5-3".
      snprintf(key, sizeof(key), "%d-%d", row, column);
      for (size_t i = 0; i < names.size(); ++i) {
        int at = static_cast<int>(i) + 1;
        const std::string& n = names[i];
        // Values are chosen by column name. Any column not named below is bound NULL, so new
        // columns in the table need no change here.
        if (n == "rowcolumn")
          sqlite3_bind_text(stmt, at, key, -1, SQLITE_TRANSIENT);
        else if (n == "row")
          sqlite3_bind_int(stmt, at, row);
        else if (n == "column")
          sqlite3_bind_int(stmt, at, column);
        else if (n == "caption")
          sqlite3_bind_text(stmt, at, "=D1*2", -1, SQLITE_STATIC);
        else if (n == "updnum")
          sqlite3_bind_int(stmt, at, step);
        else if (n == "fontweight" || n == "fontsize" || n == "vichi")
          sqlite3_bind_int(stmt, at, 4);
        else if (n == "fontcolor" || n == "haikeicolor" || n == "left_pencr")
          sqlite3_bind_text(stmt, at, "0,0,0", -1, SQLITE_STATIC);
        else
          sqlite3_bind_null(stmt, at);
      }
      // The step's result is not checked. The reset lets the next row reuse the statement, and
      // every parameter is bound again before each step.
      sqlite3_step(stmt);
      sqlite3_reset(stmt);
    }
  }
  Exec(db, "COMMIT;");
  sqlite3_finalize(stmt);
  return Now() - start;
}

// The eight state queries of a refresh over columns 1-78, rows 1-256 at step n.
std::vector<std::string> StateQueries(int n) {
  // Each formatted query must fit in 1024 bytes; snprintf would cut a longer one short.
  char text[1024];
  std::vector<std::string> out;
  // In SQLite, bare columns next to MAX(updnum) come from the row holding that maximum. Each query
  // therefore yields, per key, its newest row at or below step n. Most are limited to columns 1-78
  // and rows 1-256; the image and item queries are not.
  const char* forms[] = {
      "SELECT *,MAX(updnum) FROM history_tabledatatable where (column >= 1 and column <= 78) and (row >= 1 and row "
      "<= 256) and updnum <= %d group by rowcolumn order by column,row,updnum;",
      "SELECT *,MAX(updnum) FROM history_tablefontcolortable where (column >= 1 and column <= 78) and (row >= 1 and "
      "row <= 256) and (updnum <= %d) group by rowcolumnf_ind_id order by column,row,f_ind,updnum;",
      "SELECT *,MAX(updnum) FROM history_tableconnecttable where (column >= 1 and column <= 78) and (row >= 1 and row "
      "<= 256) and (updnum <= %d) group by rowcolumn order by column,row,updnum;",
      "SELECT *,MAX(updnum) FROM history_tablegazoutable where updnum <= %d group by gazouid order by gazouid,updnum;",
      "SELECT *,MAX(updnum) FROM history_tablesuusikirowcoltable where (column >= 1 and column <= 78) and (row >= 1 "
      "and row <= 256) and (updnum <= %d) group by rowcolumns_ind_id order by column,row,s_ind,updnum;",
      "SELECT *,MAX(updnum) FROM history_tablecolwidthtable where (column >= 1 and column <= 78) and (updnum <= %d) "
      "group by column order by column,updnum;",
      "SELECT *,MAX(updnum) FROM history_tablerowheighttable where (row >= 1 and row <= 256) and (updnum <= %d) group "
      "by row order by row,updnum;",
      "SELECT *,MAX(updnum) FROM history_koumokutable where updnum <= %d group by koumoku;",
  };
  for (const char* f : forms) {
    snprintf(text, sizeof(text), f, n);
    out.push_back(text);
  }
  return out;
}

double RawQueries(sqlite3* db, int n, int* rows) {
  double start = Now();
  *rows = 0;
  for (const std::string& q : StateQueries(n)) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, q.c_str(), -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      // Every column is fetched as text, so the raw side pays for the conversions that the result
      // lists also make.
      for (int i = 0; i < sqlite3_column_count(stmt); ++i) sqlite3_column_text(stmt, i);
      ++*rows;
    }
    sqlite3_finalize(stmt);
  }
  return Now() - start;
}

// The same queries into the connection's result list with every column declared, as the
// sheet's reading passes do.
double ListQueries(VoSqlElement* memory, int n, int* rows) {
  double start = Now();
  *rows = 0;
  sqlite3* db = *memory->GetDb();
  for (const std::string& q : StateQueries(n)) {
    memory->InitSqlList();
    SQLList* list = memory->GetSqlList();
    sqlite3_stmt* probe = nullptr;
    sqlite3_prepare_v2(db, q.c_str(), -1, &probe, nullptr);
    for (int i = 0; i < sqlite3_column_count(probe); ++i) {
      // Only a declared type of exactly "INTEGER" becomes an int column. Expressions such as
      // MAX(updnum) have no declared type and become text.
      int type = sqlite3_column_decltype(probe, i) && strcmp(sqlite3_column_decltype(probe, i), "INTEGER") == 0
                     ? kSqlTypeInt
                     : kSqlTypeText;
      list->GetColumnList()->CreateElm(const_cast<char*>(sqlite3_column_name(probe, i)), type);
    }
    sqlite3_finalize(probe);
    SQL_exec(db, const_cast<char*>(q.c_str()), SetSqlSQListCallback, list, nullptr);
    *rows += list->GetCount();
  }
  memory->InitSqlList();
  return Now() - start;
}

// The same paste through the clipboard as the sheet's paste command records it: cell A1 of a
// table form copied, then pasted while columns B and C are chosen whole.
double ClipboardPaste(WindowlessSheet& host, int* rows) {
  // These are static writable arrays because the panel calls take char*, not const char*.
  static char none[] = "";
  static char one[] = "1";
  static char a[] = "A";
  // The window is never shown, because WS_VISIBLE is not set. It exists only to serve as the
  // handle for the cell and the clipboard calls.
  HWND window = CreateWindowExA(0, "STATIC", "bench", WS_OVERLAPPED, 0, 0, 200, 100, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
  double took = -1;
  {
    // The form lives in this inner block, so it is destroyed before DestroyWindow runs below.
    VoCanpusPanelX form(none, 0, 0, 200, 100, nullptr);
    form.CreateVoTableCPXArea();
    VoPanelRowHeaderLabelElement* title = form.CreateVoPanelRowHeaderLabelElement(a, 40, 0, 60, 20);
    VoPanelColumnHeaderLabelElement* label = form.CreateVoPanelColumnHeaderLabelElement(one, 0, 20, 40, 20);
    // The cell sits inside the two labels' rectangles. Linking them makes it the cell under header
    // "A" and row "1", that is A1.
    VoPanelTableEditElement* cell = form.CreateVoPanelTableEditElement(none, 41, 21, 58, 18);
    cell->SetColumnS(title);
    cell->SetRowS(label);
    cell->Show(window, 100);  // a cell is a table cell once shown
    VoTableCPXArea* area = static_cast<VoTableCPXArea*>(form.GetCanpusPanelArea());
    // Putting the cell in the selection list is what makes the copy take A1.
    area->GetSelectionTrueList()->AddVoPanelControlWrapElement(cell);
    VoSheetClipSheet sheet;
    sheet.window = window;
    sheet.area = area;
    sheet.document = &host;
    if (VoSheetCopyClipboard(sheet) == 1) {
      // The whole columns are set only after the copy succeeds (a result of 1), so just the paste
      // sees columns B and C chosen.
      sheet.wholeColumns = kLines;
      sheet.wholeColumnCount = 2;
      // The step is advanced before the timer starts, so its cost is left out of the timing. The
      // count below then asks for rows under this same step.
      host.AddUpdCnt();
      double start = Now();
      int rc = VoSheetPasteClipboard(sheet);
      took = Now() - start;
      if (rc != 1) printf("clipboard paste failed: %d\n", rc);
      sqlite3* db = *host.GetMMSqlElm()->GetDb();
      sqlite3_stmt* stmt = nullptr;
      char sql[128];
      snprintf(sql, sizeof(sql), "SELECT COUNT(*) FROM history_tabledatatable WHERE updnum = %d;", host.GetUpdCnt());
      sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
      if (sqlite3_step(stmt) == SQLITE_ROW) *rows = sqlite3_column_int(stmt, 0);
      sqlite3_finalize(stmt);
    } else {
      printf("copy failed\n");
    }
  }
  DestroyWindow(window);
  return took;
}

}  // namespace

int main(int argc, char** argv) {
  // The defaults are three runs and the current folder for the document files.
  int runs = argc >= 2 ? atoi(argv[1]) : 3;
  std::string folder = argc >= 3 ? argv[2] : ".";
  VoApliElement app;
  VoStrCopy(app.GetCpUserName(), VoApliElement::kTextSize, "bench");
  // The bests start huge so that the first run's times always replace them.
  double bestPaste = 1e18, bestRaw = 1e18, bestList = 1e18, bestQueries = 1e18, bestClip = 1e18;
  int listRows = 0, rawRows = 0;
  for (int run = 0; run < runs; ++run) {
    {
      WindowlessSheet host(&app);
      if (!OpenSeeded(host, folder)) {
        printf("could not open the document\n");
        return 1;
      }
      // The paste is recorded under the advanced step. The count query and both state query passes
      // below read step 1.
      host.AddUpdCnt();
      double start = Now();
      int rc = VoSheetPasteCellOnLines(host.GetMMSqlElm(), 1, 1, 0, kSheetColumns, kLines, 2, host.GetUpdCnt());
      double took = Now() - start;
      if (rc != SQLITE_OK) printf("paste failed: %d\n", rc);
      bestPaste = std::min(bestPaste, took);
      sqlite3* db = *host.GetMMSqlElm()->GetDb();
      char count[64] = "";
      sqlite3_stmt* stmt = nullptr;
      sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM history_tabledatatable WHERE updnum = 1;", -1, &stmt, nullptr);
      // The count is kept as text and stays empty if the query yields no row.
      if (sqlite3_step(stmt) == SQLITE_ROW) snprintf(count, sizeof(count), "%s", sqlite3_column_text(stmt, 0));
      sqlite3_finalize(stmt);
      // Both query passes read the document this paste just filled: first through the result
      // lists, then raw.
      bestList = std::min(bestList, ListQueries(host.GetMMSqlElm(), 1, &listRows));
      bestQueries = std::min(bestQueries, RawQueries(db, 1, &rawRows));
      printf("run %d: paste %.1f ms (%s cell rows in the step)\n", run + 1, took, count);
    }
    {
      WindowlessSheet host(&app);
      // The result of OpenSeeded is not checked here. The first block already stops the program
      // when the document cannot be opened.
      OpenSeeded(host, folder);
      bestRaw = std::min(bestRaw, RawInsert(*host.GetMMSqlElm()->GetDb(), 1));
    }
    {
      WindowlessSheet host(&app);
      OpenSeeded(host, folder);
      int rows = 0;
      double took = ClipboardPaste(host, &rows);
      // A failed copy reports -1, which is kept out of the best time.
      if (took >= 0) bestClip = std::min(bestClip, took);
      printf("run %d: clipboard paste %.1f ms (%d cell rows in the step)\n", run + 1, took, rows);
    }
  }
  // This is the peak for the whole process over all runs and all three measurements, not for any
  // one of them.
  PROCESS_MEMORY_COUNTERS pmc = {};
  pmc.cb = sizeof(pmc);
  GetProcessMemoryInfo(GetCurrentProcess(), &pmc, sizeof(pmc));
  // A ratio above 1 means the sheet's path took longer than the raw one.
  printf("paste onto two whole columns: %.1f ms, raw prepared insert of the same rows: %.1f ms, ratio %.2f\n",
         bestPaste, bestRaw, bestPaste / bestRaw);
  printf("the same through the clipboard's paste: %.1f ms, ratio %.2f\n", bestClip, bestClip / bestRaw);
  printf("eight state queries into result lists: %.1f ms (%d rows), raw: %.1f ms (%d rows), ratio %.2f\n", bestList,
         listRows, bestQueries, rawRows, bestList / bestQueries);
  printf("peak working set: %.1f MB\n", pmc.PeakWorkingSetSize / 1048576.0);
  return 0;
}
