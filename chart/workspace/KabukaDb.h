// The chart program's price database "kabuka.db": its table and indexes, and reading one
// code's daily rows into a bar list through the framework's SQLite layer, newest first.
#pragma once
#include "base/VoCompat.h"

class KeisenList;
class VoSqlElement;

// The table and index statements of "kabuka.db" (the collector's layout).
extern const char kKabukaTableSql[];
extern const char kKabukaCodeIndexSql[];
extern const char kKabukaDateIndexSql[];

// Keeps the chart's loads off the price connection while a background job has it closed,
// swaps its file or writes a file's rows into it: a load holds it shared, a job exclusive. A
// load that meets a closed connection would show an empty chart, and one that reads during a
// job's commit would meet a busy database.
class KabukaDbGate {
 public:
  KabukaDbGate() { InitializeSRWLock(&lock_); }
  KabukaDbGate(const KabukaDbGate&) = delete;
  KabukaDbGate& operator=(const KabukaDbGate&) = delete;
  void LockRead() { AcquireSRWLockShared(&lock_); }
  void UnlockRead() { ReleaseSRWLockShared(&lock_); }
  void LockWrite() { AcquireSRWLockExclusive(&lock_); }
  // For the window thread, which must not wait out a job: true when taken.
  bool TryLockWrite() { return TryAcquireSRWLockExclusive(&lock_) != FALSE; }
  void UnlockWrite() { ReleaseSRWLockExclusive(&lock_); }

 private:
  SRWLOCK lock_;
};

// Holds the gate for one scope.
class KabukaDbReadLock {
 public:
  explicit KabukaDbReadLock(KabukaDbGate* gate) : gate_(gate) { gate_->LockRead(); }
  ~KabukaDbReadLock() { gate_->UnlockRead(); }
  KabukaDbReadLock(const KabukaDbReadLock&) = delete;
  KabukaDbReadLock& operator=(const KabukaDbReadLock&) = delete;

 private:
  KabukaDbGate* gate_;
};
class KabukaDbWriteLock {
 public:
  explicit KabukaDbWriteLock(KabukaDbGate* gate) : gate_(gate) { gate_->LockWrite(); }
  ~KabukaDbWriteLock() { gate_->UnlockWrite(); }
  KabukaDbWriteLock(const KabukaDbWriteLock&) = delete;
  KabukaDbWriteLock& operator=(const KabukaDbWriteLock&) = delete;

 private:
  KabukaDbGate* gate_;
};

// Opens (creating) the file at path into the element and makes sure the table and indexes
// exist; the open result stays in the element. Returns the first failing result code, or 0.
int OpenKabukaDbFile(VoSqlElement* db, const char* path);

// Appends the code's daily bars, newest first. NULL and 0.0 prices stay without a value;
// volumes keep their full 64-bit range. The code is bound, never put into the SQL text. The
// result code stays in the element; a failed query or a code without rows adds nothing.
void ReadKabukaDb(KeisenList* bars, VoSqlElement* db, const char* code);
