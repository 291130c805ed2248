// Lets a person look at what a test built: with VO_LOOK_MS set (milliseconds), the test keeps
// its windows up and pumps their messages that long at the call (take a capture of the test's
// display meanwhile, e.g. xwd -root); without it nothing happens.
#pragma once
#include "base/VoCompat.h"
#include <cstdlib>
#include "MessagePump.h"

// The test's parent windows are made hidden: this shows every top-level window of the thread.
inline void PauseToLook() {
  const char* ms = getenv("VO_LOOK_MS");
  if (!ms || atoi(ms) <= 0) return;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND hwnd, LPARAM) -> BOOL {
        char cls[64] = "";
        GetClassNameA(hwnd, cls, sizeof cls);
        // Not the IME's or a message-only helper: windows with a size of their own.
        RECT r;
        GetWindowRect(hwnd, &r);
        if (r.right - r.left > 20 && r.bottom - r.top > 20) ShowWindow(hwnd, SW_SHOWNA);
        return TRUE;
      },
      0);
  PumpMessages(atoi(ms));
}
