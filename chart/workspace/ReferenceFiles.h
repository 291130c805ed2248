// The chart program's reference files from the data server while it runs: the market-day
// calendars and the split file are fetched at start, and the roads that need them fresh (the
// KABU+ download's day list, a chart load on a new day) ask RenewReferenceFiles, which fetches
// again once a day, and later the same day only when the last fetch left something missing. A
// split file that came is read into the working list by the next load, the one road that may
// change it.
#pragma once
#include "base/VoCompat.h"

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

class ChartApliElement;

// The last fetch of the reference files, or the attempt at it.
struct ReferenceAttempt {
  std::string day;      // "%Y-%m-%d"; empty before the first
  bool missed = false;  // the data server could not be reached
  bool failed = false;  // it was reached, but a transfer failed
  // The local "marketday_jpn.csv"'s last day after the attempt, read once then: the roads ask
  // at every load, and the file changes only through a fetch.
  std::string calendarEnd;
  DWORD tick = 0;  // GetTickCount() at the attempt
};

// What the program last did about its reference files; lives in the application object.
struct ReferenceFilesState {
  // Guards last: the roads ask whether a renewal is due without waiting for the data-server
  // session, which a load's index mirror may hold for the whole mirror.
  std::mutex lock;
  ReferenceAttempt last;
  // A split file came that the working list has not read yet.
  std::atomic<int> splitsPending{0};
};

// The said text of a road whose renewal could not reach the data server.
extern const char kReferenceServerMissedText[];  // "データサーバーに接続できませんでした。..."

// Over the logged-in session: the "/marketday" mirror and "/others/bunkatsudata.csv". 1 when
// both transfers succeeded.
int FetchReferenceFiles(ChartApliElement* apli);

enum ReferenceOutcome { kReferenceFetched, kReferenceTransferFailed, kReferenceServerMissed };

// An attempt recorded, the start's included, so that the roads do not fetch again that day.
void NoteReferenceFetch(ChartApliElement* apli, const std::string& today, ReferenceOutcome outcome);

// Whether the roads' renewal is due: on a day other than the last attempt's. On the same day
// only when the last attempt reached the server but a transfer failed or the local calendar
// still ends before today (the server may publish its next days later in the day), and then at
// most once an hour, so that neither holds every load; never again the day an attempt missed
// the server. now is GetTickCount().
bool ReferenceRenewalDue(const ReferenceAttempt& last, const std::string& today, DWORD now);

struct ReferenceRenewal {
  // A data server is configured but could not be reached: the local copies stand.
  bool serverMissed = false;
};

// The renewal the roads ask for, when due. Logs "データサーバー host:port に接続できませんでした"
// when the server cannot be reached; the road says so in its own text. today is "%Y-%m-%d".
// Runs on the window thread; holds the data-server session's lock only when a renewal is due.
ReferenceRenewal RenewReferenceFiles(ChartApliElement* apli, const std::string& today);

// The splits of a split file fetched since the last read, into the working list's codes (a
// split already listed is not added again). Only while no load runs: the load reads the lists.
void ReadRenewedSplits(ChartApliElement* apli);

// The first fields of a market-day file's lines, as they stand; empty when it cannot be read.
std::vector<std::string> ReadMarketDays(const std::string& path);

// The last day of a market-day file (its greatest "yyyy-mm-dd" first field), or "" when it has none.
std::string LastMarketDayOfFile(const std::string& path);
