// Progress threads of the flat progress bar.
#include "base/VoCompat.h"
#include "frame/VoProgressBarXThreads.h"

#include "base/VoCounters.h"
#include "window/VoCommands.h"

namespace {
const int kRedrawCommand = vo_cmd::kProgressRedraw;
// Polling pause: often enough for a smooth bar, rare enough to leave the cores to real work.
const DWORD kPollMs = 10;

void PostRedraw(VoProgressBarX* bar) {
  if (bar->GetHWND()) PostMessageA(bar->GetHWND(), WM_COMMAND, kRedrawCommand, 0);
}
}  // namespace

DWORD WINAPI CreateHandleThread(LPVOID param) {
  VoProgressBarX* bar = (VoProgressBarX*)param;
  if (!bar) return 0;
  int last = -1;
  for (;;) {
    int total = GetAllHandleCount();
    // Nothing to measure progress against: no position, no division.
    if (total <= 0) return 0;
    if (!bar->GetHWND() || !IsWindow(bar->GetHWND())) return 0;
    int c = GetHandleCount();
    if (c != last) {
      int p = (int)((float)c / (float)total * 100.0f);
      if (p < 1) p = 1;
      if (p > 100) p = 100;
      bar->SetPosition(p);
      PostRedraw(bar);
      last = c;
    }
    if (c >= total) return 0;
    Sleep(kPollMs);
  }
}

DWORD WINAPI CreateVoProgressBarXThread(LPVOID param) {
  VoProgressBarX* bar = (VoProgressBarX*)param;
  if (!bar) return 0;
  int last = -1;
  while (bar->IsThFlag()) {
    int q = bar->GetPosition();
    if (q != last) {
      PostRedraw(bar);
      last = q;
    }
    Sleep(kPollMs);
  }
  return 0;
}
