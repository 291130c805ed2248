// Two thread routines that keep a VoProgressBarX moving while the user-interface thread or a
// worker is busy. They only write the bar's position and post command 608, on which the bar
// redraws itself on its own thread; neither touches the bar's DC. Start them with CreateThread
// and the bar as argument; the owner keeps the bar alive until the thread has ended and waits
// for that end (WaitForSingleObject on the thread handle), never terminating it.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoProgressBarX.h"

// Start-up progress: follows the live-window count against the expected total
// (SetAllHWNDCount) as a percentage clamped to 1..100. Ends when the count reaches the total,
// at once when the total is not positive, and when the bar has no window.
VOFC_API DWORD WINAPI CreateHandleThread(LPVOID bar);
// A running bar: redraws whenever the position changes, while the bar's running flag
// (IsThFlag) is set; ends when the owner clears it.
VOFC_API DWORD WINAPI CreateVoProgressBarXThread(LPVOID bar);
