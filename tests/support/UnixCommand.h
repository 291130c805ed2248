// Starting a Unix program from a test (Wine runs it as the Unix program it is): the shell line
// that grabs the screen, lists the X windows or sends X's close.
#pragma once
#include "base/VoCompat.h"

#include <string>

// Starts the command line and does not wait; true when it started. Wine 8 gives back no handle
// of such a process: what it writes into PROCESS_INFORMATION is left over on its own stack (a
// process id of nonsense, a "thread" that may be the value of one of this process's live
// handles). Nothing of it is used or closed: a close there once took a test's lock handle and
// its watchdog thread's handle, and the next case waited for the lock without end.
inline bool VoStartUnixCommand(std::string command) {
  STARTUPINFOA start = {};
  start.cb = sizeof(start);
  PROCESS_INFORMATION process = {};
  return CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &process) != 0;
}
