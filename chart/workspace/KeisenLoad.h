// The chart load without windows: one code's daily bars from its source (the price database,
// an index's price folder or the user's CSV file), today's rows, the market-day future days,
// splits, the weekly, monthly and yearly bars, and every period's analysis series and
// indicator values, built into lists of its own. The reload thread builds them away from the
// panels, which take them over on the user-interface thread when the completion notice
// arrives; a newer load makes an older one stop between its steps.
#pragma once
#include "base/VoCompat.h"
#include "workspace/KeisenPeriods.h"

#include <atomic>
#include <functional>
#include <string>

class BunsekiGraphListList;
class ChartApliElement;
class CodeElm;
class GraphKeisanList;
class KeisenList;

// The four periods in panel order.
enum KeisenPeriod { kPeriodDaily = 0, kPeriodWeekly = 1, kPeriodMonthly = 2, kPeriodYearly = 3 };

struct KeisenLoadPeriod {
  KeisenList* bars;               // owned until taken
  BunsekiGraphListList* series;   // owned until taken
  GraphKeisanList* calculations;  // owned until taken
};

class KeisenLoadResult {
 public:
  KeisenLoadResult();
  // Deletes the lists that were not taken.
  ~KeisenLoadResult();
  KeisenLoadResult(const KeisenLoadResult&) = delete;
  KeisenLoadResult& operator=(const KeisenLoadResult&) = delete;

  KeisenLoadPeriod periods[4];
  int generation;        // the reload that built it
  int userCsvEnabled;    // the code's own CSV file was read
  int todayFileEnabled;  // the today's-data file switch is on
  int okini;             // the code's favourite flag
  int serverMissed;      // the index's mirror missed the data server (recorded as the day's miss)
  char marketdayFileName[260];
  char marketdayFilePath[260];  // empty when the file was missing
  char code[24];
  std::string userCsvNotice;  // the lines of the code's own CSV file that gave no bar; "" for none
  std::string todayFileNotice;  // why the today's file could not be read; "" when it was, or is not there
};

// The free blocks of the pools a load's elements come from (bars, line values, window entries)
// linked again in address order, for the thread that has just deleted a load's lists: the next
// load's elements then lie in memory in the order its walks read them.
void SortKeisenLoadPools();

// The index codes whose daily bars come from the data server's price files.
int IsIndexCode(const char* code);

// The market-day file of the code's market, its future days and the daily analysis series
// (always rebuilt for the new bars, also without the file).
void ReadMarketdayCsv(ChartApliElement* apli, CodeElm* code, KeisenLoadResult* result);

// Builds the load of the code into result, asking cancelled() between its steps. Returns 1
// when complete, 0 when cancelled (the result's lists are then incomplete). The application
// object is only read. An index code's mirror from the data server waits for the session, and
// on the server, only until stop is set (by another thread), so that a load told to stop
// waits neither for a long transfer, nor for a silent server, nor for the renewal holding the
// session; with no stop (null) it takes the session only when it is free, and otherwise reads
// the local files.
int BuildKeisenLoad(ChartApliElement* apli, CodeElm* code, KeisenLoadResult* result,
                    const std::function<bool()>& cancelled, const std::atomic<int>* stop = nullptr);
