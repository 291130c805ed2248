// The small framed waiting box of the dialog creators: a caption with running dots over a
// progress bar that creeps to the end. Its thread only counts the position and posts it; the
// bar's position, the box and the bar are set and drawn on the UI thread.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoProgressBar.h"
#include "window/VoBitMapControl.h"
#include <atomic>
#include <thread>

class VOFC_API VoYomikomiPopup : public VoBitMapControl {
 public:
  // 150 x 80, centred on the desktop.
  VoYomikomiPopup(char* caption, int x, int y, int width, int height);
  // Stops and joins the thread, then destroys the bar's window.
  ~VoYomikomiPopup() override;
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The thread's command 609 (lParam the position) sets the bar and redraws; others are ignored.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Bevel, and the caption with its dots while the bar runs.
  void Draw() override;
  using VoBitMapControl::Draw;

  VoProgressBar* GetProgressBar() { return progressBar; }
  // Starts the bar's run (position 0, run flag 1) and the thread; a running thread is kept.
  void RunThread();
  // Clears the bar's run flag and waits for the thread.
  void StopThread();
  // "." , ".." or "..." for a position on a bar of the given width.
  static const char* Dots(int position, int barWidth);
  // The next position: one more while below twice the width, else 1; at most 100.
  static int NextPosition(int position, int barWidth);
  // The thread body.
  void Animate();

 protected:
  VoProgressBar* progressBar;  // owned
  std::atomic<int> running;    // the thread runs while set (mirrors the bar's run flag)
  std::thread animator;
};

// The thread body, for callers that name it.
VOFC_API void VoProgressBarThread(VoYomikomiPopup* p);
