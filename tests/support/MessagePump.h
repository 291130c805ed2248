// Message pumping for tests. The test thread plays the program's UI thread: whenever it waits
// (for input sent from another thread, a timer, a posted reply) it must keep dispatching its
// queue exactly as the program's own loop would, or nothing it waits for can happen.
#pragma once
#include "base/VoCompat.h"
#include <functional>

// Dispatches the calling thread's messages for about ms milliseconds.
void PumpMessages(DWORD ms);

// Dispatches messages until pred() holds or timeoutMs passes, and returns whether pred()
// held. pred runs on the calling thread between messages, so it may read window state.
// A WM_QUIT taken from the queue is posted again before returning, so the caller still sees it.
bool PumpUntil(const std::function<bool()>& pred, DWORD timeoutMs);

// The visible pop-up menu window ("#32768") of the calling thread, or null. Menus of other test
// processes on the same desktop have windows of the same class, so a plain FindWindow can read
// or close somebody else's menu.
HWND FindOwnMenuWindow();
