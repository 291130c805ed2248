// A deadline for code that runs its own message loop on the test's UI thread (a modal dialog,
// a control's tracking loop): such a loop never returns to the test, so a test waiting for it
// could hang the whole run. When the deadline passes the guard posts WM_QUIT to the guarded
// thread, which ends every loop that honours it; when even that does not end the wait in the
// grace time, it reports and ends the test program with a failure.
#pragma once
#include "base/VoCompat.h"
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class HangGuard {
 public:
  // The code the guard's WM_QUIT carries, so a test can tell it from a quit of its own.
  static const int kQuitCode = 0x6E6F;

  // Guards the calling thread from now on for timeoutMs.
  HangGuard(const std::string& what, DWORD timeoutMs, DWORD graceMs = 5000);
  // Disarms the guard (a guard that fired has already posted its WM_QUIT; Disarm() drops it).
  ~HangGuard();
  HangGuard(const HangGuard&) = delete;
  HangGuard& operator=(const HangGuard&) = delete;

  // Stops the clock; a WM_QUIT the guard posted is taken out of the queue again. Call it on the
  // guarded thread once the loop under test has returned.
  void Disarm();
  bool fired() const { return fired_ != 0; }

 private:
  void Watch(DWORD timeoutMs, DWORD graceMs);

  std::string what_;
  DWORD thread_;
  std::atomic<int> fired_{0};
  std::mutex mutex_;
  std::condition_variable wake_;
  bool disarmed_ = false;  // guarded by mutex_
  std::thread watcher_;
};

// Takes the first WM_QUIT out of the calling thread's queue, dispatching what comes before
// it. Returns false when there was none; *code gets its exit code.
bool TakeQuitMessage(int* code);
