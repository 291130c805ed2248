// Entry of every test executable: COM for the tests that need it, then GoogleTest. A whole
// test program runs in one process, so a crash or a hang must name the case that was running
// and end the program at once: left to itself, Wine starts its debugger on an unhandled
// exception, and a hung case would hold the program until the runner's time-out, which names
// no case.
#include "base/VoCompat.h"
#include <gtest/gtest.h>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace {

const UINT kCrashExitCode = 0xC0DE;
const UINT kHangExitCode = 0x4A46;
// The longest one case may take. The slowest cases (real-input balloons, full program starts,
// the FTP client's time-out paths) take 20-40 s; VO_CASE_TIMEOUT (seconds) overrides it.
const DWORD kDefaultCaseLimitMs = 120 * 1000;

std::string RunningCaseName() {
  const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
  if (info == nullptr) return "(no case running)";
  return std::string(info->test_suite_name()) + "." + info->name();
}

LONG WINAPI ReportCrash(EXCEPTION_POINTERS* info) {
  const EXCEPTION_RECORD* rec = info->ExceptionRecord;
  fflush(stdout);
  fprintf(stderr, "\nunhandled exception 0x%08lx at %p in %s\n", rec->ExceptionCode, rec->ExceptionAddress,
          RunningCaseName().c_str());
  fflush(stderr);
  TerminateProcess(GetCurrentProcess(), kCrashExitCode);
  return EXCEPTION_EXECUTE_HANDLER;
}

// Ends the program when one case runs past its limit, after naming it. The case's own hang
// guards (which post WM_QUIT to a stuck loop) act first; this is the last resort, for a case
// stuck where no guard watches.
class CaseWatchdog : public testing::EmptyTestEventListener {
 public:
  explicit CaseWatchdog(DWORD limitMs) : limitMs_(limitMs), thread_([this] { Watch(); }) {}
  ~CaseWatchdog() override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }

  void OnTestStart(const testing::TestInfo&) override {
    std::lock_guard<std::mutex> lock(mutex_);
    ++caseNumber_;
    running_ = true;
    wake_.notify_all();
  }
  void OnTestEnd(const testing::TestInfo&) override {
    std::lock_guard<std::mutex> lock(mutex_);
    running_ = false;
    wake_.notify_all();
  }

 private:
  void Watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
      if (!running_) {
        wake_.wait(lock);
        continue;
      }
      unsigned long number = caseNumber_;
      bool moved = wake_.wait_for(lock, std::chrono::milliseconds(limitMs_),
                                  [&] { return stopping_ || !running_ || caseNumber_ != number; });
      if (moved) continue;
      fflush(stdout);
      fprintf(stderr, "\n[  HUNG    ] %s did not end within %lu s; the program is stopped\n", RunningCaseName().c_str(),
              static_cast<unsigned long>(limitMs_ / 1000));
      fflush(stderr);
      TerminateProcess(GetCurrentProcess(), kHangExitCode);
    }
  }

  DWORD limitMs_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;         // guarded by mutex_
  bool running_ = false;          // guarded by mutex_
  unsigned long caseNumber_ = 0;  // guarded by mutex_
  std::thread thread_;
};

DWORD CaseLimitMs() {
  const char* text = getenv("VO_CASE_TIMEOUT");
  if (text != nullptr) {
    long seconds = strtol(text, nullptr, 10);
    if (seconds > 0) return static_cast<DWORD>(seconds) * 1000;
  }
  return kDefaultCaseLimitMs;
}

}  // namespace

int main(int argc, char** argv) {
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
  SetUnhandledExceptionFilter(ReportCrash);
  OleInitialize(nullptr);
  testing::InitGoogleTest(&argc, argv);
  // The listener list owns what it is given; the watchdog is released before the list ends
  // so that its thread is joined here, not in a static destructor.
  testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
  CaseWatchdog* watchdog = new CaseWatchdog(CaseLimitMs());
  listeners.Append(watchdog);
  int rc = RUN_ALL_TESTS();
  delete listeners.Release(watchdog);
  OleUninitialize();
  return rc;
}
