// Runs a console program hidden with its standard output and standard error joined on one
// anonymous pipe, and collects what it prints while it runs, so that a program writing more
// than the pipe holds is never blocked. Collection stops at the program's end, on a cancel
// event or flag, at a time-out, or once the output passes its bound; the last three end the
// program.
#pragma once
#include "base/VoCompat.h"

#include <atomic>
#include <string>

enum ChildStartResult {
  kChildStarted = 0,
  kChildPipeFailed,
  kChildStartFailed,
};

// A started child: its process information and the read end of its output pipe (owned).
struct ChildProcess {
  PROCESS_INFORMATION info = {};
  HANDLE readEnd = nullptr;
};

// Starts the command line (copied, so it may be const) with handles inherited,
// CREATE_NO_WINDOW, no standard input, and the current folder given (null: inherited). The
// parent's copy of the write end is closed before this returns, whatever the outcome.
ChildStartResult StartChild(const std::string& commandLine, const char* currentFolder, ChildProcess* child);

enum ChildCollectResult {
  kChildEnded = 0,  // the program ended and its output is drained
  kChildCancelled,  // cancel event or flag: the program was ended
  kChildTimedOut,   // the program ran past the time-out and was ended
  kChildTooLong,    // the output passed its bound (or memory ran out): the program was ended
};

// Appends the output to *out in pieces of at most 4095 bytes; a piece holding a zero byte
// keeps only the text before it. Checks cancel and time-out at least every 100 ms.
// cancelEvent and cancelFlag may be null; timeoutMs INFINITE waits for ever. Once *out holds
// more than maxBytes the program is ended and what was kept is of no use to the caller.
ChildCollectResult CollectChildOutput(const ChildProcess& child, HANDLE cancelEvent, const std::atomic<int>* cancelFlag,
                                      DWORD timeoutMs, size_t maxBytes, std::string* out);

// Closes the read end and the process and thread handles that are still open.
void CloseChild(ChildProcess* child);
