// The chart program's reference files from the data server while it runs: the market-day
// calendars and the split file are fetched at start, and the roads that need them fresh (the
// KABU+ download's day list, a chart load on a new day) ask RenewReferenceFiles, which fetches
// again at most once a day, or sooner when the local calendar has run out. A split file that
// came is read into the working list by the next load, the one road that may change it.
#pragma once
#include "base/VoCompat.h"

#include <atomic>
#include <string>

class ChartApliElement;

// What the program last did about its reference files; lives in the application object and is
// read and written under the data-server session's lock.
struct ReferenceFilesState {
  // The day ("%Y-%m-%d") of the last fetch or attempt, and whether that attempt missed the server.
  char lastDay[16] = "";
  bool lastMissed = false;
  // A split file came that the working list has not read yet.
  std::atomic<int> splitsPending{0};
};

// The said text of a road whose renewal could not reach the data server.
extern const char kReferenceServerMissedText[];  // "データサーバーに接続できませんでした。..."

// Over the logged-in session: the "/marketday" mirror and "/others/bunkatsudata.csv". 1 when
// both transfers succeeded.
int FetchReferenceFiles(ChartApliElement* apli);

// The start's fetch is the day's: recorded so that the roads do not fetch again that day.
void NoteReferenceFetch(ChartApliElement* apli, const std::string& today, bool missed);

struct ReferenceRenewal {
  bool fetched = false;
  // A data server is configured but could not be reached: the local copies stand.
  bool serverMissed = false;
};

// The renewal the roads ask for. Due on a day other than the last fetch's, or when the local
// "marketday_jpn.csv" ends before today (unless today's attempt already missed the server, so
// that an unreachable server holds no road twice a day). Logs "データサーバー host:port に接続
// できませんでした" when the server cannot be reached; the road says so in its own text. today is
// "%Y-%m-%d". Runs on the window thread, holding the data-server session's lock.
ReferenceRenewal RenewReferenceFiles(ChartApliElement* apli, const std::string& today);

// The splits of a split file fetched since the last read, into the working list's codes (a
// split already listed is not added again). Only while no load runs: the load reads the lists.
void ReadRenewedSplits(ChartApliElement* apli);

// The last day of a market-day file (its greatest "yyyy-mm-dd" first field), or "" when it has none.
std::string LastMarketDayOfFile(const char* path);
