// The daily download of the KABU+ service's all-stock price files: for every market day after
// the last one the service's files brought into the price table (at most a year back) up to
// today, one HTTPS GET with Basic authentication through WinINet, and the body kept in the
// registration folder as "japan-all-stock-prices_YYYYMMDD.csv" for the user to register. The
// job runs on a worker thread with copies of everything it needs, reports through its
// JobControl, and stops after the current file on the user's cancel (dropping a file that is
// still coming in a few seconds later), at once when the program closes.
#pragma once
#include "base/VoCompat.h"

#include <memory>
#include <string>
#include <vector>

#include "shell/import/JobSlot.h"

struct sqlite3;

// The comments the job shows in the status bar.
extern const char kKabuPlusStartComment[];         // "ダウンロード開始"
extern const char kKabuPlusNoSessionComment[];     // no WinINet session
extern const char kKabuPlusNothingComment[];       // "ダウンロードするデータがありません。"
extern const char kKabuPlusHtmlComment[];          // an HTML page instead of a file
extern const char kKabuPlusUnauthorizedComment[];  // the service refused the account (401)
extern const char kKabuPlusTooLargeComment[];      // a body past any day's file
extern const char kKabuPlusFailedComment[];        // the job failed on its own side (memory)

// The code that only the service's files carry ("0001"): its last day in the price table is
// the last day a registered file of the service covered.
extern const char kKabuPlusOwnCode[];
// The newest date ("yyyy-mm-dd") of code "0001" in the price table kabukadb ("" when it has
// none or the query fails). Rows of other codes, such as the collector's hand-over, do not
// count: they say nothing of the codes the collector does not keep.
std::string KabuPlusLastStoredDate(sqlite3* db);
// The date after which files are fetched: the later of the last stored date and the one-year-
// back date (both "yyyy-mm-dd"; an empty or malformed last date counts as none).
std::string KabuPlusStartDate(const std::string& lastStored, const std::string& oneYearBack);
// The market days (first fields of "marketday_jpn.csv", "yyyy-mm-dd", ascending; other lines
// are skipped) after start and on or before today, as "yyyymmdd", oldest first.
std::vector<std::string> KabuPlusDownloadDays(const std::vector<std::string>& marketDays, const std::string& start,
                                              const std::string& today);
// "https://" + host + the service's path of the day's file.
std::string KabuPlusUrl(const std::string& host, const std::string& day);
// "Authorization: Basic " + Base64 of "id:password".
std::string KabuPlusAuthHeader(const std::string& id, const std::string& password);
// True when the body holds "<html" or "<!DOCTYPE html" anywhere (exact case): the service
// answered with a page (a login or error page) instead of a file.
bool KabuPlusIsHtml(const std::string& body);
// What the lines of a body say of it: complete when it ends with a line end and every row has
// as many fields as the title (commas in double quotes not counting); its rows after the title
// and the first field (the code) of its last row.
struct KabuPlusBodyShape {
  bool complete = false;
  size_t rows = 0;
  std::string lastCode;
};
KabuPlusBodyShape KabuPlusShapeOf(const std::string& body);
// Whether a body that came with no length is a whole file as far as its own lines can tell:
// complete, with a row after its title.
bool KabuPlusBodyIsWhole(const std::string& body);
// Whether a day reaches as far as a whole day did: as many rows, and a last code not before
// its last code (the service's files are in code order, so a body cut at a line end falls
// short of the day before on both unless the market changed).
bool KabuPlusReachesAsFar(const KabuPlusBodyShape& day, const KabuPlusBodyShape& wholeDay);

// What the job needs, copied on the UI thread when it starts.
struct KabuPlusDownloadInput {
  std::string host;
  std::string id;
  std::string password;
  std::string marketDayFile;  // "marketday_jpn.csv" in the market-day folder
  std::string folder;         // the registration folder the files go to
  std::string lastStored;     // KabuPlusLastStoredDate of the price table
  std::string oneYearBack;    // the application object's one-year-back date
  std::string today;          // "yyyy-mm-dd"
  int waitMin;                // the pause between two files, min to max milliseconds
  int waitMax;
  // The data server could not be reached for a fresh calendar: the day list is the local one's,
  // and the comments say so, in missedText (why the server was missed; the renewal's words).
  bool serverMissed = false;
  std::string missedText;
};

class DailyKabukaDownloadJob {
 public:
  // How one day's fetch ended.
  enum Fetch { kSaved, kFailed, kUnauthorized, kHtml, kTooLarge, kStopped };

  DailyKabukaDownloadJob(const KabuPlusDownloadInput& input, std::shared_ptr<JobControl> control);

  // The whole job, on its worker thread: the days, the session, each day's file in turn,
  // then WM_COMMAND 1124 (not when no session could be opened) and the control's Ended.
  // Throws nothing.
  void Run();

  int Succeeded() const { return succeeded; }
  int Failed() const { return failed; }

 private:
  // The days and their files; false when no session could be opened.
  bool FetchDays();
  // One day: the file kept (written to a temporary name, renamed when complete) or why not.
  // A body with no length that does not reach as far as the last whole day (or comes when
  // there is none yet) is fetched once more and kept only when the second reaches as far or is
  // the same bytes.
  Fetch FetchDay(void* session, const std::string& header, const std::string& day);
  // One request of the day's file: kSaved with the body in *body and whether its length was
  // announced (and met) in *sized, or why there is no body. Only the request's handle is
  // closed here: the session serves the later days.
  Fetch Download(void* session, const std::string& header, const std::string& day, std::string* body, bool* sized);
  // The random pause between two files; false when the job is to stop.
  bool PauseBetweenFiles();

  KabuPlusDownloadInput input;
  std::shared_ptr<JobControl> control;
  int succeeded;
  int failed;
  // The last day kept whole in this job (no rows: none yet), against which a body with no
  // length is measured.
  KabuPlusBodyShape lastWhole;
};

// The thread routine: arg is a DailyKabukaDownloadJob made with new, which the thread runs
// and deletes.
DWORD WINAPI DailyKabukaDownloadThread(LPVOID arg);
