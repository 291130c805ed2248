// Hang guard: the watcher thread only posts and, as a last resort, exits; it never touches the
// guarded thread's windows, so it cannot deadlock with the loop it watches.
#include "base/VoCompat.h"
#include "HangGuard.h"
#include <chrono>
#include <cstdio>
#include <cstdlib>

HangGuard::HangGuard(const std::string& what, DWORD timeoutMs, DWORD graceMs)
    : what_(what), thread_(GetCurrentThreadId()) {
  watcher_ = std::thread(&HangGuard::Watch, this, timeoutMs, graceMs);
}

HangGuard::~HangGuard() { Disarm(); }

void HangGuard::Watch(DWORD timeoutMs, DWORD graceMs) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (wake_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return disarmed_; })) return;
  fired_ = 1;
  fprintf(stderr, "HangGuard: %s still running after %lu ms; posting WM_QUIT\n", what_.c_str(), timeoutMs);
  PostThreadMessageA(thread_, WM_QUIT, kQuitCode, 0);
  if (wake_.wait_for(lock, std::chrono::milliseconds(graceMs), [this] { return disarmed_; })) return;
  fprintf(stderr, "HangGuard: %s ignored WM_QUIT; ending the test program\n", what_.c_str());
  fflush(stderr);
  _exit(3);
}

void HangGuard::Disarm() {
  if (!watcher_.joinable()) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    disarmed_ = true;
  }
  wake_.notify_all();
  watcher_.join();
  if (fired_) {
    int code = 0;
    TakeQuitMessage(&code);
  }
}

bool TakeQuitMessage(int* code) {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      *code = (int)msg.wParam;
      return true;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return false;
}
