// Message pumping for tests: a PeekMessage loop that sleeps in MsgWaitForMultipleObjectsEx
// between messages, so it wakes at once for input and costs nothing while idle.
#include "base/VoCompat.h"
#include "MessagePump.h"

namespace {

// Longest sleep between two looks at the predicate when no message arrives: predicates may
// watch state that other threads change without posting anything.
const DWORD kPollMs = 10;

// Dispatches every waiting message; returns false when WM_QUIT came (its code in *quitCode).
bool DispatchWaiting(int* quitCode) {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      *quitCode = (int)msg.wParam;
      return false;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return true;
}

}  // namespace

bool PumpUntil(const std::function<bool()>& pred, DWORD timeoutMs) {
  DWORD start = GetTickCount();
  bool quit = false;
  int quitCode = 0;
  bool held = false;
  for (;;) {
    if (!quit && !DispatchWaiting(&quitCode)) quit = true;
    if (pred && pred()) {
      held = true;
      break;
    }
    DWORD elapsed = GetTickCount() - start;
    if (elapsed >= timeoutMs) break;
    DWORD wait = timeoutMs - elapsed;
    if (wait > kPollMs) wait = kPollMs;
    if (quit) {
      // The queue must not be drained past WM_QUIT; only the predicate is still watched.
      Sleep(wait);
    } else {
      MsgWaitForMultipleObjectsEx(0, nullptr, wait, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
  }
  if (quit) PostQuitMessage(quitCode);
  return held;
}

void PumpMessages(DWORD ms) { PumpUntil(nullptr, ms); }

namespace {
BOOL CALLBACK TakeMenuWindow(HWND hwnd, LPARAM found) {
  char name[16] = "";
  GetClassNameA(hwnd, name, sizeof(name));
  if (lstrcmpA(name, "#32768") != 0 || !IsWindowVisible(hwnd)) return TRUE;
  *(HWND*)found = hwnd;
  return FALSE;
}
}  // namespace

HWND FindOwnMenuWindow() {
  HWND found = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), TakeMenuWindow, (LPARAM)&found);
  return found;
}
