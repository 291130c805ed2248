// The chart document: an SQLite file ("*.qmkt") holding the drawing objects of every code and
// period and the favourite codes. The workspace never edits the file: opening copies it into an
// in-memory working copy whose history_graphctrltb keeps one row per object and recorded step,
// so every change can be undone and redone; saving writes the state of the current step back.
//
// Safety: a save builds the new document in a temporary file beside the target and replaces
// the target only when everything was written, so a failure or a kill half-way leaves the old
// document whole. A failed open keeps the previous document (working copy, favourites, paths).
// One document thread at a time: a second open or save while one runs is refused.
#pragma once
#include "base/VoCompat.h"
#include "data/sql/SQLList.h"
#include "data/sql/VoSqlElement.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CodeList;
class GraphDrawElement;
class GraphDrawList;
class VoStringList;

extern const char kOkiniCreateSql[];
extern const char kFileOpenCreateSql[];
extern const char kUntitledChartFileName[];
// Said where a step must wait for the document thread.
extern const char kDocumentBusyText[];

class ChartDocument {
 public:
  ChartDocument();
  // Ends a running document thread first (EndThread), then closes the working copy.
  ~ChartDocument();

  // Sets the untitled document's path: the folder, a backslash and "無題.qmkt"; no saved path.
  void SetUntitled(const char* tempFolder);
  // Empties the file at the document path (both tables made anew), clears every favourite flag
  // and rebuilds the working copy from it; steps back to 0. 1 on success.
  int InitChartFile(CodeList* codes);
  // Opens the document at path into a new working copy and takes its favourites; paths, name
  // and folder become the path's; steps back to 0. On failure nothing changes (the previous
  // working copy, favourites, paths and steps stay) and 0 comes back. The file is read as one
  // someone sent: a view or virtual table under a name the open reads refuses it before any
  // read, and an open that reads past its time or row bounds, or is told to stop, fails.
  int Open(const char* path, CodeList* codes);
  // Writes the current step's shown objects and the favourites to path (the document path when
  // null) through a temporary file that replaces it at the end. 1 on success; 0 leaves the
  // file as it was. A save under a new name makes it the document's path.
  int Save(const char* path, CodeList* codes);
  // After the code list was read anew: each code of marked (the favourites of the list it
  // replaced) and each carried code is marked in codes when the new list holds it, and carried
  // for the next save otherwise. Only while no document thread runs (IsThreadRunning() 0): a
  // thread marks and reads the codes of the list it was given, so the caller must not replace
  // that list under it either.
  void TakeFavourites(CodeList* codes, const std::vector<std::string>& marked);

  // Undo history of the working copy.
  void AddHistoryStep();
  void DeleteHistory(int n);
  // Opening, New and emptying start at step 0, which is what the file holds.
  void ClearHistorySteps() { currentStep = highestStep = savedStep = 0; }
  // Appends the forty document columns describing the object; the caller appends updnum.
  static void CreateGraphCtrlRow(SQLList* rows, const char* period, GraphDrawElement* e, const char* code);
  // A row of the object at the current step, and the rows written into the history: for
  // changes that make one step of several objects across the periods.
  void AddStepRow(SQLList* rows, const char* period, GraphDrawElement* e, const char* code);
  int WriteStepRows(SQLList* rows);
  // One user action: a new step with one row per object. 1 when every row was written.
  int RecordStep(const char* period, const char* code, GraphDrawElement** objects, int count);
  // Rebuilds the four drawing lists (daily, weekly, monthly, yearly) from the current step of
  // the code.
  void ReadGraphCtrlHistory(const char* code, GraphDrawList* lists[4]);
  // Undo and redo move the step within 0 .. highest; the caller re-reads the charts.
  void Undo() {
    if (currentStep > 0) --currentStep;
  }
  void Redo() {
    if (currentStep < highestStep) ++currentStep;
  }

  // Document threads: the work runs on a thread of its own and done(result) is called on it
  // at the end. 0 (nothing started) while another document thread runs.
  int StartOpenThread(const char* path, CodeList* codes, std::function<void(int)> done);
  int StartSaveThread(const char* path, CodeList* codes, std::function<void(int)> done);
  int IsThreadRunning() { return flags->busy.load() ? 1 : 0; }
  // 1 while the running document thread saves.
  int IsSaving() { return flags->busy.load() && flags->saving.load() ? 1 : 0; }
  // Joins a thread that has ended or is about to (its notice came, or none runs).
  void WaitThread();
  // A running open is told to stop reading: it ends soon and takes nothing. A save goes on.
  // The open's bound counts from its first stop.
  void StopOpen();
  // 1 while an open told to stop still runs past its bound (held in one read of a share that
  // stopped answering, say): its owner may go without it.
  int IsOpenPastBound();
  // The owner is going: a running save is waited for, however long it takes (it is never cut);
  // a running open is told to stop and joined within its bound. false when the open still runs
  // past the bound: it is left to the process's end, with the working copy, and its notice
  // goes nowhere.
  bool EndThread();
  // On the UI thread once a save thread has ended with its result: the step it wrote becomes
  // the one the file holds.
  void SaveThreadDone(int result);
  // Whether the working copy shows a state the file does not hold: a step recorded or undone
  // since the document was opened, emptied or last saved. Undo and redo back to the saved
  // step leave nothing unsaved.
  int HasUnsavedSteps() { return currentStep != savedStep ? 1 : 0; }

  VoSqlElement* GetWorkDb() { return &work; }
  char* GetDocPath() { return docPath; }
  char* GetSavedPath() { return savedPath; }
  char* GetDocName() { return docName; }
  char* GetDocFolder() { return docFolder; }
  int GetCurrentStep() { return currentStep; }
  int GetHighestStep() { return highestStep; }

 private:
  struct ThreadJob;
  friend DWORD WINAPI ChartDocumentThread(LPVOID param);
  int StartThread(int save, const char* path, CodeList* codes, std::function<void(int)> done);
  // Save of the given step's objects.
  int SaveStep(const char* path, CodeList* codes, int savedStep);
  void SetPaths(const char* path, int named);

  char docPath[260];
  char savedPath[260];
  char docName[260];
  char docFolder[260];
  VoSqlElement work;
  int currentStep;
  int highestStep;
  // The step whose state the file holds, and the step a running save thread writes; -1 when
  // no step of the history holds it any more (a new step recorded over it).
  int savedStep;
  int savingStep;
  // What a document thread shares with its document, held by both: an open left running past
  // its owner's bound reads its stop and clears busy here, not in a freed document.
  struct ThreadFlags {
    std::atomic<int> busy{0};
    // Set when the owner goes or a close waits: an open under way stops reading the file.
    std::atomic<int> stopping{0};
    // Whether the running thread saves.
    std::atomic<int> saving{0};
    // Held while the thread sends its notice: an owner that leaves the thread behind sets
    // left under it, so no notice reaches what the owner's end frees.
    std::mutex noticeLock;
    int left = 0;
  };
  // The open's work on the flags the thread holds: an open left past its owner's bound reads
  // nothing of the document but them.
  int OpenHeld(const char* path, CodeList* codes, const std::shared_ptr<ThreadFlags>& held);
  std::shared_ptr<ThreadFlags> flags;  // owned with the running thread
  // When the open told to stop is given up (GetTickCount64); 0 while no stop was told.
  ULONGLONG stopDeadline;
  HANDLE thread;  // owned until the next start, WaitThread or EndThread
  // Favourites of codes the code list lacks, written back unchanged by the next save.
  std::vector<std::string> carried;
};

// Records path at the top of the recent table in dbPath ("REPLACE" with the current time; null
// path only reads), then refills recent with at most five paths, newest first, leaving out
// files that no longer exist. 0 when the database could not be opened (recent unchanged).
int RecordRecentChartFile(const char* dbPath, const char* path, VoStringList* recent);
// The command-line text without its double quotes into out (260 bytes); a text that does not
// fit leaves out empty.
void ChartFileFromCommandLine(const char* commandLine, char* out);
