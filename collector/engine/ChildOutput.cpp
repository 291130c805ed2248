// Child-process output collection shared by the quote-program runner and the pipe server.
#include "base/VoCompat.h"
#include "engine/ChildOutput.h"

#include <new>
#include <vector>

namespace {
const DWORD kPieceBytes = 4095;  // one read; the buffer keeps a byte for the terminator
const DWORD kPollMs = 20;        // how long to sleep while the pipe is empty
const DWORD kEndWaitMs = 3000;   // for a program we ended ourselves

void AppendPiece(const char* buffer, DWORD n, std::string* out) {
  // A zero byte inside a piece ends that piece's text.
  size_t length = 0;
  while (length < n && buffer[length] != '\0') ++length;
  out->append(buffer, length);
}

enum DrainResult { kDrained, kPipeClosed, kPastBound };

// Reads what the pipe holds now, until it is empty or closed or the output passes maxBytes.
DrainResult DrainAvailable(HANDLE readEnd, size_t maxBytes, std::string* out) {
  char buffer[kPieceBytes + 1];
  while (true) {
    DWORD available = 0;
    if (!PeekNamedPipe(readEnd, nullptr, 0, nullptr, &available, nullptr)) return kPipeClosed;
    if (available == 0) return kDrained;
    DWORD n = 0;
    if (!ReadFile(readEnd, buffer, available < kPieceBytes ? available : kPieceBytes, &n, nullptr)) return kPipeClosed;
    if (n == 0) return kPipeClosed;
    buffer[n] = '\0';
    AppendPiece(buffer, n, out);
    // A program that never stops printing would otherwise hold memory until its time-out.
    if (out->size() > maxBytes) return kPastBound;
  }
}

// A program still in its start-up may miss the first termination: try again.
void EndProcess(HANDLE process) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    TerminateProcess(process, 0);
    if (WaitForSingleObject(process, kEndWaitMs / 3) == WAIT_OBJECT_0) return;
  }
}

// Broken pipe: every holder of the write end closed it. A program normally ends right after;
// one that closed its output and goes on running has nothing more to give and is ended, so no
// quote program outlives its run.
void EndAfterOutputClosed(HANDLE process) {
  if (WaitForSingleObject(process, kEndWaitMs) != WAIT_OBJECT_0) EndProcess(process);
}
}  // namespace

ChildStartResult StartChild(const std::string& commandLine, const char* currentFolder, ChildProcess* child) {
  *child = ChildProcess();
  SECURITY_ATTRIBUTES sa = {};
  sa.nLength = sizeof(sa);
  sa.bInheritHandle = TRUE;
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &sa, 0)) return kChildPipeFailed;
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);

  STARTUPINFOEXA si = {};
  si.StartupInfo.cb = sizeof(si);
  si.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
  si.StartupInfo.hStdInput = nullptr;
  si.StartupInfo.hStdOutput = writeEnd;
  si.StartupInfo.hStdError = writeEnd;
  // Only the write end goes to the program: not the collector's other inheritable handles
  // (its own standard streams among them), which a program left running would keep open.
  SIZE_T listSize = 0;
  InitializeProcThreadAttributeList(nullptr, 1, 0, &listSize);
  std::vector<char> listBuffer(listSize);
  DWORD flags = CREATE_NO_WINDOW;
  LPPROC_THREAD_ATTRIBUTE_LIST list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(listBuffer.data());
  bool hasList = listSize > 0 && InitializeProcThreadAttributeList(list, 1, 0, &listSize) &&
                 UpdateProcThreadAttribute(list, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, &writeEnd, sizeof(writeEnd),
                                           nullptr, nullptr);
  if (hasList) {
    si.lpAttributeList = list;
    flags |= EXTENDED_STARTUPINFO_PRESENT;
  } else {
    si.StartupInfo.cb = sizeof(STARTUPINFOA);
  }
  std::vector<char> writable(commandLine.begin(), commandLine.end());
  writable.push_back('\0');
  BOOL started = CreateProcessA(nullptr, writable.data(), nullptr, nullptr, TRUE, flags, nullptr, currentFolder,
                                &si.StartupInfo, &child->info);
  DWORD error = GetLastError();
  if (hasList) DeleteProcThreadAttributeList(list);
  CloseHandle(writeEnd);
  if (!started) {
    CloseHandle(readEnd);
    child->info = PROCESS_INFORMATION();
    SetLastError(error);
    return kChildStartFailed;
  }
  child->readEnd = readEnd;
  return kChildStarted;
}

ChildCollectResult CollectChildOutput(const ChildProcess& child, HANDLE cancelEvent, const std::atomic<int>* cancelFlag,
                                      DWORD timeoutMs, size_t maxBytes, std::string* out) {
  DWORD startTick = GetTickCount();
  try {
    while (true) {
      bool cancelled = (cancelEvent && WaitForSingleObject(cancelEvent, 0) == WAIT_OBJECT_0) ||
                       (cancelFlag && cancelFlag->load() != 0);
      if (cancelled) {
        EndProcess(child.info.hProcess);
        return kChildCancelled;
      }
      if (timeoutMs != INFINITE && GetTickCount() - startTick >= timeoutMs) {
        EndProcess(child.info.hProcess);
        return kChildTimedOut;
      }
      DWORD available = 0;
      if (!PeekNamedPipe(child.readEnd, nullptr, 0, nullptr, &available, nullptr)) {
        EndAfterOutputClosed(child.info.hProcess);
        return kChildEnded;
      }
      if (available > 0) {
        DrainResult drained = DrainAvailable(child.readEnd, maxBytes, out);
        if (drained == kPastBound) break;
        if (drained == kPipeClosed) {
          EndAfterOutputClosed(child.info.hProcess);
          return kChildEnded;
        }
        continue;
      }
      HANDLE waits[2] = {child.info.hProcess, cancelEvent};
      DWORD count = cancelEvent ? 2 : 1;
      DWORD r = WaitForMultipleObjects(count, waits, FALSE, kPollMs);
      if (r == WAIT_OBJECT_0) {
        if (DrainAvailable(child.readEnd, maxBytes, out) == kPastBound) break;
        return kChildEnded;
      }
    }
  } catch (const std::bad_alloc&) {
    // Memory ran out below the bound: the output cannot be kept either way.
  }
  EndProcess(child.info.hProcess);
  return kChildTooLong;
}

void CloseChild(ChildProcess* child) {
  if (child->readEnd) CloseHandle(child->readEnd);
  if (child->info.hThread) CloseHandle(child->info.hThread);
  if (child->info.hProcess) CloseHandle(child->info.hProcess);
  *child = ChildProcess();
}
