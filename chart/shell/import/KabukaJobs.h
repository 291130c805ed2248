// The work of the data import tab's background jobs, without windows: registering price CSV
// files into the price table (each file all its rows or none, refused whole with its line and
// reason when any row is bad), making and pruning backups of the price
// database, and restoring one. The price database is only ever replaced by a complete, checked
// copy renamed over it, so a job killed at any point leaves the old or the new database. The
// main panel's threads run these and report what they return (MainPanelImport.cpp).
#pragma once
#include "base/VoCompat.h"

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "workspace/CsvKabukaParse.h"

class KabukaDbGate;

// What a job tells the user while it runs; called on the job's thread, so an implementation
// only keeps the texts and numbers and posts (it never draws).
class KabukaJobListener {
 public:
  virtual ~KabukaJobListener() {}
  // The status bar's comment.
  virtual void OnComment(const char* text) = 0;
  // The file being read (the loading popup's label).
  virtual void OnFile(const char* path) = 0;
  // 0 to 100 through the file.
  virtual void OnProgress(int percent) = 0;
};

// The price database and what a job needs to take it from the program for a moment.
struct KabukaDbPlace {
  std::string folder;             // the price-database folder "kabukadb", holding "kabuka.db"
  std::string buckupFolder;       // the folder of the backups
  KabukaDbGate* gate;             // held exclusive while the program's connection is closed or written
  std::function<void()> closeDb;  // closes the program's price connection
  std::function<int()> openDb;    // opens it again
};

// The name of a backup made now: "%04d年%02d月%02d日 %02d時%02d分%02d秒" of the local time.
std::string KabukaBackupNameNow();
// True for a folder name of that form (only those are listed for restoring or pruned).
bool IsKabukaBackupName(const char* name);
// The backup folders' names, oldest first.
std::vector<std::string> ListKabukaBackups(const std::string& buckupFolder);

// Removes the folders of backups whose making was cut (a kill, a log-off, a power cut); one
// another program is still making stays.
void RemoveKabukaBackupLeftovers(const std::string& buckupFolder);

// Copies the price-database folder into buckupFolder\name: under a temporary name marked as
// being made (VoTakeMakerMark) until the end, with the program's connection closed, checked,
// then renamed. A failed backup leaves no folder and
// gives the reason. Then, when more than eight backups are listed, the oldest goes.
bool MakeKabukaBackup(const KabukaDbPlace& place, const std::string& name, std::string* reason);

struct KabukaFileFailure {
  std::string path;
  int line;  // 0 when no line is to blame
  std::string reason;
};

struct KabukaTourokuResult {
  int stored = 0;  // rows of the files that were committed
  int files = 0;   // files committed
  std::vector<KabukaFileFailure> failed;
  // Files read with characters Shift-JIS lacks replaced, each with the first such line (the
  // reason is empty), for the log.
  std::vector<KabukaFileFailure> replaced;
  bool backupFailed = false;
  std::string backupName;
  std::string backupReason;
  bool cancelled = false;
};

// Rows committed together, about a dozen market days of every stock. Each commit journals
// nearly every index page the database already has (a day's rows spread over all codes), so a
// transaction per file made the journal, not the rows, the cost of a registration: at a
// million rows 30 MB journaled and synced per file of 4,000 rows. The bound keeps what a kill
// loses (the open group, to be registered again) and how long the chart's loads wait for a
// group small, while the journal is paid once per dozen files instead of once per file.
const int kKabukaTourokuGroupRows = 50000;

struct KabukaTourokuRequest {
  std::vector<std::string> files;  // in the order they are registered (a later file wins)
  CsvKabukaLayout layout;          // copied when the job starts
  bool backup = false;
  std::string today;  // "yyyy-mm-dd": rows after it are refused
  // Files are committed together once they hold this many rows (a file is never split).
  int groupRows = kKabukaTourokuGroupRows;
};

// Registers the files: the backup first when asked (its failure registers nothing), then the
// files on a connection of the job's own, in transactions of request.groupRows rows or more,
// each file under a savepoint of its own. A file with a bad row (see CheckKabukaRow), or one
// code and date twice with different values, is rolled back to its savepoint and named in the
// result; the others stay. Rows and files are counted when committed; a commit that fails
// names every file of its group. cancel is read between files and every few thousand rows: a
// file cancelled in the middle is rolled back, the files before it are committed.
void RunKabukaTouroku(const KabukaDbPlace& place, const KabukaTourokuRequest& request, std::atomic<int>* cancel,
                      KabukaJobListener* listener, KabukaTourokuResult* result);

// Replaces the price database with the backup's: the backup's "kabuka.db" is copied beside the
// live one, checked (integrity and the price table), and renamed over it while the program's
// connection is closed. On any failure the live database stays as it was.
bool RestoreKabukaBackup(const KabukaDbPlace& place, const std::string& name, std::string* reason);

// The report line of a refused file: "name の N 行目: reason" (without a line when none).
std::string KabukaFailureText(const KabukaFileFailure& failure);
