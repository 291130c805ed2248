// The chart program's reference files from the data server while it runs: the market-day
// calendars and the split file are fetched at start, and the roads that need them fresh (the
// KABU+ download's day list, a chart load on a new day) ask for a renewal, which fetches again
// once a day, and later the same day when the last attempt missed the server or left something
// missing. The renewal runs on a thread of its own, so that no network wait holds the window:
// the roads go on with the local files and take the renewed ones when its notice comes.
#pragma once
#include "base/VoCompat.h"

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

class ChartApliElement;
class VoStatusBar;

// The last fetch of the reference files, or the attempt at it.
struct ReferenceAttempt {
  std::string day;      // "%Y-%m-%d"; empty before the first
  bool missed = false;  // the data server could not be reached
  bool failed = false;  // it was reached, but a transfer failed
  // The server's certificate was refused (missed is set too: the local copies stand). Not
  // asked again that day: the same certificate would be refused again, and the account and
  // trust it is checked with are read only at a start.
  bool refused = false;
  // The local "marketday_jpn.csv"'s last day after the attempt, read once then: the roads ask
  // at every load, and the file changes only through a fetch.
  std::string calendarEnd;
  // The wall clock at the attempt (_time64), so that "an hour on" is an hour of the day the
  // roads see, the clock's moves included.
  long long at = 0;
};

// What the program last did about its reference files; lives in the application object.
struct ReferenceFilesState {
  // Guards last: the roads ask whether a renewal is due without waiting for the data-server
  // session, which a load's index mirror may hold for the whole mirror.
  std::mutex lock;
  ReferenceAttempt last;
  // A split file came that the working list has not read yet.
  std::atomic<int> splitsPending{0};

  // The renewal thread (owned; joined by EndReferenceRenewal or by the next start once it has
  // posted), the flag that stops its mirror between two reads, and, under lock, whether it
  // still runs and the windows it tells at its end (WM_COMMAND kReferencesRenewed).
  HANDLE thread = nullptr;
  std::atomic<int> stop{0};
  bool running = false;
  std::vector<HWND> waiters;
  // Under lock: the day whose refused certificate the main window has said.
  std::string refusalSaid;
};

// The said text of a road whose renewal could not reach the data server.
extern const char kReferenceServerMissedText[];  // "データサーバーに接続できませんでした。..."
// The same when the server was reached and its certificate refused.
extern const char kReferenceCertificateRefusedText[];  // "サーバー認証で失敗しました。..."

// Over the logged-in session: the "/marketday" mirror and "/others/bunkatsudata.csv". 1 when
// both transfers succeeded. bar (may be null) shows the progress: the window thread's only.
// stop (may be null) ends the mirror between two reads.
int FetchReferenceFiles(ChartApliElement* apli, VoStatusBar* bar, const std::atomic<int>* stop = nullptr);

enum ReferenceOutcome {
  kReferenceFetched,
  kReferenceTransferFailed,
  kReferenceServerMissed,
  kReferenceCertificateRefused
};

// An attempt recorded, the start's included (a start that missed the server too), so that the
// roads do not ask again before the bound.
void NoteReferenceFetch(ChartApliElement* apli, const std::string& today, ReferenceOutcome outcome);

// Whether the roads' renewal is due: on a day other than the last attempt's. On the same day
// only when the last attempt missed the server, a transfer failed or the local calendar still
// ends before today (the server may publish its next days later in the day), and then at most
// once an hour, so that none holds every load; never after a refused certificate. now is
// _time64's; a clock set back past the attempt counts as the hour gone.
bool ReferenceRenewalDue(const ReferenceAttempt& last, const std::string& today, long long now);

struct ReferenceRenewal {
  // A data server is configured but the day's last attempt could not reach it: the local
  // copies stand, and the road says so.
  bool serverMissed = false;
  // A renewal runs on its thread: the asking window gets WM_COMMAND kReferencesRenewed at its
  // end.
  bool running = false;
};

// The renewal itself, when due, on the calling thread (the renewal thread's work; tests call it
// directly). Logs "データサーバー host:port に接続できませんでした" when the server cannot be
// reached, "データサーバー host:port のサーバー認証で失敗しました" when its certificate was
// refused. today is "%Y-%m-%d"; stop (may be null) ends a mirror between two reads. Holds the
// data-server session's lock only when a renewal is due.
ReferenceRenewal RenewReferenceFiles(ChartApliElement* apli, const std::string& today,
                                     const std::atomic<int>* stop = nullptr);

// The roads' ask, on the window thread, which it never holds on the network: when a renewal is
// due, or one is running, notify is told at its end (running set); serverMissed says whether
// the day's last attempt missed the server.
ReferenceRenewal StartReferenceRenewal(ChartApliElement* apli, const std::string& today, HWND notify);

// Whether the day's last attempt could not reach the data server.
bool ReferenceServerMissed(ChartApliElement* apli, const std::string& today);
// The words for the day's missed attempt: kReferenceCertificateRefusedText when it refused the
// server's certificate, kReferenceServerMissedText otherwise.
const char* ReferenceMissedText(ChartApliElement* apli, const std::string& today);

// A login that refused the server's certificate, on whatever thread: the day's attempt is
// recorded as refused and the main window is told (WM_COMMAND kCertificateRefused); no box
// here, which on a worker would stand with no owner.
void ReportCertificateRefused(ChartApliElement* apli);
// On the main window's thread: true once for a day whose attempt refused the certificate, and
// the refusal counts as said from then on.
bool TakeCertificateRefusal(ChartApliElement* apli);

// At the program's end: stops the renewal thread and joins it within ms. false when it still
// runs (a login held by a silent server): it uses the application object and the session,
// which are then left to the process end.
bool EndReferenceRenewal(ChartApliElement* apli, DWORD ms);

// A split file fetched since the last read replaces the working list's splits (a split the
// server corrected or withdrew goes with it). Only while no load runs: the load reads the
// lists.
void ReadRenewedSplits(ChartApliElement* apli);

// The first fields of a market-day file's lines, as they stand; empty when it cannot be read.
std::vector<std::string> ReadMarketDays(const std::string& path);

// The last day of a market-day file (its greatest "yyyy-mm-dd" first field), or "" when it has none.
std::string LastMarketDayOfFile(const std::string& path);
