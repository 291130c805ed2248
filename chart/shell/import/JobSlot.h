// The main panel's background jobs (registration, download, restore): a slot holds the thread
// of the last job started in it, and a job starts only when that thread has ended. What a job
// shares with the panel is a JobControl: its stop flags and its status text, which it posts
// about instead of drawing. The panel keeps its own reference, so a job that outlives the
// panel at exit still has everything it touches.
#pragma once
#include "base/VoCompat.h"

#include <atomic>
#include <mutex>
#include <string>

class JobControl {
 public:
  // Notices go to the window notify (the main panel) as WM_COMMAND chart_cmd::kJobNotice.
  explicit JobControl(HWND notify);
  JobControl(const JobControl&) = delete;
  JobControl& operator=(const JobControl&) = delete;

  // Worker: keeps the text (cut to the status bar's 255 bytes at a character boundary) and
  // posts kJobComment.
  void SetComment(const char* text);
  // UI thread: the text last set.
  std::string Comment() const;
  // Worker, as its last act: posts kJobEnded.
  void Ended();

  // The user's cancel: the job stops after the item it is on.
  void Cancel() { cancel_.store(1); }
  bool Cancelled() const { return cancel_.load() != 0 || quit_.load() != 0; }
  // The program's exit: the job stops at once, dropping the item it is on.
  void Quit() { quit_.store(1); }
  bool Quitting() const { return quit_.load() != 0; }
  HWND Notify() const { return notify_; }

 private:
  HWND notify_;
  mutable std::mutex lock_;
  char comment_[256];  // under lock_
  std::atomic<int> cancel_;
  std::atomic<int> quit_;
};

// True while the slot's thread runs (its exit code is STILL_ACTIVE, 259).
bool JobSlotBusy(HANDLE slot);
// Starts routine(arg) as the slot's thread unless the slot is busy; the handle of an ended
// job is closed first. false when busy or when the thread could not be made (the slot is then
// empty and arg still the caller's).
bool StartJobInSlot(HANDLE* slot, LPTHREAD_START_ROUTINE routine, void* arg);
// A slot's thread ends the framework's one way (VoJoinThreadWithin in base/VoScopeGuard.h).
