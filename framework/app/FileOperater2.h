// An SQLite document edited as a locked working copy: the base file stays untouched while the
// user edits; a working copy "~" + name beside it carries the edit lock (table "usertable",
// one row naming the user) and receives the edits; the base file is loaded into an in-memory
// database in which every table has a "history_" twin for undo and redo; a save copies the
// working copy over the base file, but only for the user the lock names. A save writes the
// edits into the working copy in one transaction and then renames a complete copy of it over
// the base file, so a save killed at any moment leaves the base file of one generation. The view that shows
// the document derives from this class and fills slots 4 to 9. The programs compile against
// the field and slot order.
#pragma once
#include "base/VoCompat.h"
#include "app/VoApliElement.h"
#include "data/sql/VoSqlElement.h"

class VOFC_API FileOperater2 {
 public:
  static const int kPathSize = MAX_PATH;

  explicit FileOperater2(VoApliElement* application);
  // Closes each open connection and deletes both elements.
  virtual ~FileOperater2();
  // Loads the base file into memory with history twins; 1 only when every table loaded. The
  // lock owner's working copy then restarts from the same document, so that a save killed
  // after its write-back cannot carry that generation into the next save.
  virtual int PrepareConnectMemoryDb();
  virtual void InitUpdCnt();
  // Copies the in-memory database over the database the file connection has open; 1 on success.
  virtual int RecyncMemoryDbToCopydDb();
  // Slots for the owning view: read the current state, rebuild, re-show after undo or redo,
  // create the tables, drop history rows from step n on, write the state before a save.
  virtual void YomikomiTableDb();
  virtual void RefleshdCopydFile(int drop);
  virtual void RefleshdUpdCnt();
  virtual void PrepareCreateTableDb(int drop);
  virtual void DeleteUpdNumDB(int n);
  virtual void UpdateCopydDbToMemoryDb();

  void SetBaseDirFile(char* folder, char* name);
  char* GetBaseFileName() { return baseFileName; }
  char* GetBaseDirPath() { return baseDirPath; }
  // folder + "\" + name into out (260 bytes); empty when it does not fit.
  void SetBaseFilePath(char* out);
  // folder + "\~" + name into out (260 bytes); empty when it does not fit.
  void SetTmpFilePath(char* out);
  VoSqlElement* GetCpSqlElm() { return fileDb; }
  VoSqlElement* GetMMSqlElm() { return memoryDb; }
  int GetUpdCnt() { return updCnt; }
  int GetMaxUpdCnt() { return maxUpdCnt; }

  // Opens for editing: makes the base file and the working copy exist and takes or checks
  // the edit lock. 0 when the document cannot be opened; non-zero also when it opened
  // read-only because the user left another user's lock in place.
  int CopyBaseFileToTmpCopydFile();
  // Saves when this user holds the lock: opens the working copy on the file connection, begins
  // a transaction and calls UpdateCopydDbToMemoryDb, which writes through that connection and
  // leaves a failure as its last result; commits (or rolls back and says so), then replaces
  // the base file with a copy of the working copy in one rename. 1 on success, else 0. When
  // the rename fails the working copy is brought back to the base file, as loading does.
  int CopyTmpCopydToBaseFileFile();
  void AddUpdCnt();
  void RedUpdCnt();
  int ModoruHistory();
  int SusumuHistory();
  // Puts the step numbers back as they were before a step that could not be recorded.
  void RestoreUpdCnt(int current, int highest) {
    updCnt = current;
    maxUpdCnt = highest;
  }

 private:
  // Brings the owner's working copy back to the document; false when the document could not be
  // read into it.
  bool RestartWorkingCopy(char* base);
  void WriteBackBeforeDrop(int n);
  bool WriteBackInOneTransaction(char* copy);
  bool ReplaceBaseWithWorkingCopy(char* copy, char* base);

  VoApliElement* application;  // not owned
  char baseFileName[kPathSize];
  char baseDirPath[kPathSize];
  VoSqlElement* fileDb;    // owned; base file or working copy, one task at a time
  VoSqlElement* memoryDb;  // owned; the document while it is open
  int updCnt;              // the history step shown, 0 = as loaded
  int maxUpdCnt;           // the last step that can be redone
  // A step whose state a refused save left in the working copy, which the document could not
  // bring back; 0 when the working copy holds nothing the document lacks.
  int copyAheadStep;
};

// An empty interface of the same family.
class VOFC_API FileOperater3 {
 public:
  virtual ~FileOperater3();
  virtual void ClearControl();
  virtual void InitPanel();
  virtual void YomikomiTableDb();
};

// Library-internal: the owner and date of the lock row of an open document connection; false
// when the table or a complete first row is missing. owner and date hold 260 bytes.
bool VoReadEditLock(VoSqlElement* db, char* owner, char* date);
