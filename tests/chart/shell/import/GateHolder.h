// The price database's gate held on a thread of its own, as a restore in its swap or another
// writer holds it. Shared by the import tab's tests that need a job to meet a held gate.
#pragma once
#include "base/VoCompat.h"

#include <windows.h>

#include <thread>

#include "workspace/KabukaDb.h"

namespace import_rig {

// Holds the write side until it goes or kMaxHeldMs have passed: a job that took the gate on the
// test's own thread, instead of being refused or waiting on its own, then waits that long and
// the case fails rather than hangs.
class GateHolder {
 public:
  explicit GateHolder(KabukaDbGate* gate) : release_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
    HANDLE held = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    thread_ = std::thread([this, gate, held] {
      KabukaDbWriteLock hold(gate);
      SetEvent(held);
      WaitForSingleObject(release_, kMaxHeldMs);
    });
    WaitForSingleObject(held, INFINITE);
    CloseHandle(held);
  }
  ~GateHolder() {
    SetEvent(release_);
    thread_.join();
    CloseHandle(release_);
  }
  GateHolder(const GateHolder&) = delete;
  GateHolder& operator=(const GateHolder&) = delete;

 private:
  static const DWORD kMaxHeldMs = 15000;
  HANDLE release_;
  std::thread thread_;
};

}  // namespace import_rig
