// How many windows of a class the test's own thread holds: a dialog made twice, or one left
// behind, shows here; and the boxes a worker shows, which no worker may.
#pragma once
#include "base/VoCompat.h"

#include <atomic>
#include <functional>
#include <thread>

inline int CountThreadWindowsOfClass(const char* className) {
  struct Search {
    const char* name;
    int n;
  } search = {className, 0};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND hwnd, LPARAM lParam) -> BOOL {
        Search* s = (Search*)lParam;
        char name[64] = "";
        GetClassNameA(hwnd, name, sizeof name);
        if (lstrcmpA(name, s->name) == 0) ++s->n;
        return TRUE;
      },
      (LPARAM)&search);
  return search.n;
}

// Runs work on a thread of its own and waits for its end, pumping the test's thread meanwhile.
// A box captioned caption that a worker shows stands with no owner and holds the worker: each
// one is counted and answered No so that the worker ends. The count of such boxes.
inline int BoxesShownByWorker(const std::function<void()>& work, const char* caption) {
  std::atomic<bool> ended{false};
  std::thread worker([&] {
    work();
    ended = true;
  });
  int boxes = 0;
  HWND answered = nullptr;
  while (!ended) {
    HWND box = FindWindowA("#32770", caption);
    if (box != nullptr && box != answered) {
      ++boxes;
      answered = box;
      PostMessageA(box, WM_COMMAND, IDNO, 0);
    }
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    Sleep(50);
  }
  worker.join();
  return boxes;
}
