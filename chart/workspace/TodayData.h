// Rows of the user's today's-data file (one code's bars of days the price database does not
// hold yet) and their copy into the daily bars of a chart load.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoListX.h"
#include "workspace/KeisenList.h"

#include <functional>

struct CsvKabukaError;

class TodayDataElm : public VoListXElement {
 public:
  TodayDataElm();
  ~TodayDataElm() override;
  // Every field cleared.
  void initialize() override;

  char* GetDate() { return date; }
  char* GetCode() { return code; }
  // Both cut to their room (63 and 23 bytes).
  void SetDate(const char* text);
  void SetCode(const char* text);
  __int64 GetVolume() { return volume; }
  void SetVolume(__int64 v) { volume = v; }
  KeisenPrice& Open() { return open; }
  KeisenPrice& High() { return high; }
  KeisenPrice& Low() { return low; }
  KeisenPrice& Close() { return close; }

 private:
  char date[64];
  char code[24];
  __int64 volume;
  KeisenPrice open;
  KeisenPrice high;
  KeisenPrice low;
  KeisenPrice close;
};

class TodayDataList : public VoListX {
 public:
  TodayDataList();
  ~TodayDataList() override;
  // Appends a cleared row, counted.
  TodayDataElm* CreateElm();
  void Empty();
};

// Refills the list with the code's rows of a today's-data file: a workbook (".xlsx", ".xlsm",
// ".xls", read through the spreadsheet application: columns A to G of sheet 1 from row 1 until
// column A is empty; a date number there is its day) or a ".csv" file (',', cells as a price
// file's registration reads them: quoted cells, "2,600"; in its own character code, as the
// code lists are: UTF-8 when it reads as UTF-8, else Shift-JIS, UTF-16 by its byte-order
// mark): date, code, open, high, low, close, volume. Dates are read as the price
// files' (2026/1/5 is 2026-01-05); a missing, empty, 0 or unreadable price cell leaves its
// price without a value. Without a code the list is left as it is; a missing file, a workbook
// that cannot be read or another kind of path leaves it empty. Runs on the load thread: no
// message is ever shown, the application is always closed and quit, and cancelled() is asked
// between rows. Returns the number of rows taken. csvError (when not null) tells why a CSV file
// that exists could not be read (reason empty when it was) and the first line where a
// character Shift-JIS lacks was replaced.
int ReadTodayDataFile(TodayDataList* list, const char* code, const char* path,
                      const std::function<bool()>& cancelled = std::function<bool()>(),
                      CsvKabukaError* csvError = nullptr);
// For each row of the code: the daily bar of its date, when it has no open price, takes the
// row's four prices and volume. Returns the number of bars filled.
int ApplyTodayRows(KeisenList* daily, TodayDataList* rows, const char* code);
