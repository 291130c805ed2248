// Named-pipe server of the collector: accepting connections, one thread per connection,
// today's-price runs and SQL requests.
#include "base/VoCompat.h"
#include "engine/PipeServer.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "base/VoCodePage.h"
#include "base/VoScopeGuard.h"
#include "data/sql/VoSqlAccess.h"
#include "data/sql/VoSqlStatement.h"
#include "text/VoPathText.h"
#include "engine/ChildOutput.h"
#include "engine/CollectorApliElement.h"

namespace {
const DWORD kPipeBufferBytes = 8192;
const DWORD kRequestBytes = 4095;
const size_t kSqlLimit = 2047;
const DWORD kStopWaitMs = 3000;
// A client that connects and then sends nothing, or does not take its reply, is dropped.
const DWORD kClientIoTimeoutMs = 10000;
// A today's run that outlasts this is ended: the chart program waits on the answer.
const DWORD kTodayTimeoutMs = 60000;
// Back-off after a failed pipe creation, doubled up to the maximum.
const DWORD kCreateRetryMs = 50;
const DWORD kCreateRetryMaxMs = 2000;
// Accepting threads, each with one waiting instance.
const int kListeners = 4;
// The pipe's read-only connection waits this long for the update's write lock on the price
// database before a request fails: a reply is due while the chart program waits on it.
const int kPipeSqlBusyTimeoutMs = 2000;
// Replies past these are refused: a request whose rows never end (a table joined with itself)
// would otherwise hold the collector's memory, and the read lock that the update's commit
// waits for, until the collector ends. A code's whole history is about a tenth of the SQL
// bound; a today's answer is a line per code.
const size_t kSqlReplyLimit = 16 * 1024 * 1024;
const size_t kTodayReplyLimit = 1024 * 1024;
// How many virtual-machine steps a request runs between looks at its cancel event.
const int kSqlCancelCheckSteps = 1000;

const char kCanceled[] = "ERROR: canceled";
const char kModuleFailed[] = "ERROR: GetModuleFileName failed.";
const char kCombineFailed[] = "ERROR: PathCombine failed.";
const char kCreatePipeFailed[] = "ERROR: CreatePipe failed.";
const char kStartFailed[] = "ERROR: Failed to start getquotes_a.exe.";
const char kInvalidCodes[] = "ERROR: Invalid code.";
const char kSqlFailed[] = "ERROR: SQL execution failed.";
const char kNoData[] = "ERROR: データは存在しませんでした。";
const char kReplyTooLarge[] = "ERROR: Reply too large.";

struct ClientRecord {
  CollectorApliElement* app;  // not owned
  HANDLE pipe;                // owned by the client thread
  HANDLE stopEvent;           // not owned
};

bool IsSet(HANDLE event) { return event && WaitForSingleObject(event, 0) == WAIT_OBJECT_0; }

// Waits for one overlapped operation, giving up on the stop event or the time-out.
bool FinishIo(HANDLE pipe, OVERLAPPED* ov, HANDLE stopEvent, DWORD timeoutMs, DWORD* bytes, DWORD* error) {
  HANDLE waits[2] = {ov->hEvent, stopEvent};
  DWORD r = WaitForMultipleObjects(2, waits, FALSE, timeoutMs);
  if (r != WAIT_OBJECT_0) {
    CancelIo(pipe);
    GetOverlappedResult(pipe, ov, bytes, TRUE);
    *error = ERROR_OPERATION_ABORTED;
    return false;
  }
  if (GetOverlappedResult(pipe, ov, bytes, FALSE)) return true;
  *error = GetLastError();
  return false;
}

// One read of at most kRequestBytes; false for a failed, empty or over-long message.
bool ReadRequest(HANDLE pipe, HANDLE stopEvent, char* buffer, DWORD* length) {
  VoHandle event(CreateEventA(nullptr, TRUE, FALSE, nullptr));
  if (!event.Valid()) return false;
  OVERLAPPED ov = {};
  ov.hEvent = event;
  DWORD bytes = 0;
  DWORD error = 0;
  bool ok = ReadFile(pipe, buffer, kRequestBytes, &bytes, &ov) != 0;
  if (!ok) {
    error = GetLastError();
    if (error == ERROR_IO_PENDING) ok = FinishIo(pipe, &ov, stopEvent, kClientIoTimeoutMs, &bytes, &error);
  }
  // ERROR_MORE_DATA: the message was longer than a request may be.
  if (!ok || bytes == 0) return false;
  *length = bytes;
  return true;
}

bool WriteAll(HANDLE pipe, HANDLE stopEvent, const char* data, DWORD size) {
  VoHandle event(CreateEventA(nullptr, TRUE, FALSE, nullptr));
  if (!event.Valid()) return false;
  OVERLAPPED ov = {};
  ov.hEvent = event;
  bool ok = true;
  DWORD done = 0;
  while (ok && done < size) {
    DWORD piece = std::min(size - done, kPipeBufferBytes);
    DWORD bytes = 0;
    DWORD error = 0;
    ResetEvent(ov.hEvent);
    ok = WriteFile(pipe, data + done, piece, &bytes, &ov) != 0;
    if (!ok && GetLastError() == ERROR_IO_PENDING) {
      ok = FinishIo(pipe, &ov, stopEvent, kClientIoTimeoutMs, &bytes, &error);
    }
    if (ok && bytes == 0) ok = false;
    done += bytes;
  }
  return ok;
}

// Instead of FlushFileBuffers, which blocks for as long as the client does not read: wait,
// bounded, until the client has taken the reply and closed its end.
void AwaitClientClose(HANDLE pipe, HANDLE stopEvent) {
  VoHandle event(CreateEventA(nullptr, TRUE, FALSE, nullptr));
  if (!event.Valid()) return;
  OVERLAPPED ov = {};
  ov.hEvent = event;
  char byte;
  DWORD bytes = 0;
  DWORD error = 0;
  if (!ReadFile(pipe, &byte, 1, &bytes, &ov) && GetLastError() == ERROR_IO_PENDING) {
    FinishIo(pipe, &ov, stopEvent, kClientIoTimeoutMs, &bytes, &error);
  }
}

void WriteReply(HANDLE pipe, HANDLE stopEvent, const std::string& reply) {
  DWORD length = static_cast<DWORD>(reply.size());
  unsigned char prefix[4] = {
      static_cast<unsigned char>(length & 0xFF), static_cast<unsigned char>((length >> 8) & 0xFF),
      static_cast<unsigned char>((length >> 16) & 0xFF), static_cast<unsigned char>((length >> 24) & 0xFF)};
  if (!WriteAll(pipe, stopEvent, reinterpret_cast<const char*>(prefix), 4)) return;
  if (length != 0 && !WriteAll(pipe, stopEvent, reply.data(), length)) return;
  AwaitClientClose(pipe, stopEvent);
}

void CloseProcessInfo(PROCESS_INFORMATION* info) {
  if (info->hThread) CloseHandle(info->hThread);
  if (info->hProcess) CloseHandle(info->hProcess);
  ZeroMemory(info, sizeof(*info));
}

// Cancels the request held in old: everything here is quick and runs under the pipe lock, so
// the old request's thread cannot close these handles meanwhile.
void CancelRequest(PipeRequestState* old) {
  if (old->cancelEvent) SetEvent(old->cancelEvent);
  if (old->process.hProcess) TerminateProcess(old->process.hProcess, 0);
  if (old->clientPipe) DisconnectNamedPipe(old->clientPipe);
  CloseProcessInfo(&old->process);
}

void RegisterClientThread(CollectorApliElement* app, HANDLE thread) {
  std::lock_guard<std::mutex> guard(app->clientThreadLock);
  std::vector<HANDLE>& threads = app->clientThreads;
  for (size_t n = 0; n < threads.size();) {
    if (WaitForSingleObject(threads[n], 0) == WAIT_OBJECT_0) {
      CloseHandle(threads[n]);
      threads.erase(threads.begin() + n);
    } else {
      ++n;
    }
  }
  threads.push_back(thread);
}

std::string Field(sqlite3_stmt* statement, int column, bool real, bool integer) {
  if (column < 0 || sqlite3_column_type(statement, column) == SQLITE_NULL) return std::string();
  char text[64];
  if (real) {
    snprintf(text, sizeof(text), "%f", sqlite3_column_double(statement, column));
    return text;
  }
  if (integer) {
    snprintf(text, sizeof(text), "%lld", static_cast<long long>(sqlite3_column_int64(statement, column)));
    return text;
  }
  return VoUtf8ToSjis(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
}

// A newer request or the stop cancels a request still stepping, rows or none.
int SqlCancelled(void* cancelEvent) { return IsSet(static_cast<HANDLE>(cancelEvent)) ? 1 : 0; }

bool StartsWithWord(const char* text, const char* word) {
  while (*text == ' ' || *text == '\t' || *text == '\r' || *text == '\n') ++text;
  size_t n = strlen(word);
  for (size_t i = 0; i < n; ++i) {
    if (std::toupper(static_cast<unsigned char>(text[i])) != word[i]) return false;
  }
  return !std::isalnum(static_cast<unsigned char>(text[n])) && text[n] != '_';
}
}  // namespace

void TrimSpaceTab(char* text) {
  size_t length = strlen(text);
  size_t begin = 0;
  while (begin < length && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
  size_t end = length;
  while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  memmove(text, text + begin, end - begin);
  text[end - begin] = '\0';
}

bool IsValidQuoteCodes(const char* codes) {
  for (const char* p = codes; *p; ++p) {
    unsigned char c = static_cast<unsigned char>(*p);
    if (c < 0x80 && std::isalnum(c)) continue;
    if (strchr(".,^-_=", c) != nullptr && c != 0) continue;
    return false;
  }
  return true;
}

std::string RunTodayQuotes(const char* codes, HANDLE cancelEvent, PROCESS_INFORMATION* process) {
  ZeroMemory(process, sizeof(*process));
  if (IsSet(cancelEvent)) return kCanceled;
  // Codes go onto a command line: anything but symbol characters could add arguments.
  if (!IsValidQuoteCodes(codes)) return kInvalidCodes;
  char folder[MAX_PATH];
  if (!VoProgramFolder(folder, sizeof(folder))) return kModuleFailed;
  char path[MAX_PATH];
  if (!PathCombineA(path, folder, "getquotes_a.exe")) return kCombineFailed;
  std::string command = std::string("\"") + path + "\" " + codes + " today";
  ChildProcess child;
  ChildStartResult started = StartChild(command, nullptr, &child);
  if (started == kChildPipeFailed) return kCreatePipeFailed;
  if (started != kChildStarted) return kStartFailed;
  VoHandle readEnd(child.readEnd);
  *process = child.info;
  std::string output;
  if (CollectChildOutput(child, cancelEvent, nullptr, kTodayTimeoutMs, kTodayReplyLimit, &output) == kChildTooLong) {
    return kReplyTooLarge;
  }
  return output;
}

std::string RunPipeSql(sqlite3* readOnlyDb, const char* request, HANDLE cancelEvent) {
  size_t length = strlen(request);
  if (readOnlyDb == nullptr || length > kSqlLimit) return kSqlFailed;
  // Only one SELECT: a request may come from any local process.
  if (!StartsWithWord(request, "SELECT")) return kSqlFailed;
  std::string utf8 = VoSjisToUtf8(request);
  VoSqlStatement statement;
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(readOnlyDb, utf8.c_str(), -1, statement.Out(), &tail) != SQLITE_OK || !statement) {
    return kSqlFailed;
  }
  while (tail && (*tail == ' ' || *tail == '\t' || *tail == '\r' || *tail == '\n' || *tail == ';')) ++tail;
  if ((tail && *tail != '\0') || !sqlite3_stmt_readonly(statement)) return kSqlFailed;
  int columns[7];
  const char* names[7] = {"code", "date", "open", "high", "low", "close", "volume"};
  for (int c = 0; c < 7; ++c) {
    columns[c] = -1;
    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
      const char* name = sqlite3_column_name(statement, i);
      if (name && strcmp(name, names[c]) == 0) {
        columns[c] = i;
        break;
      }
    }
  }
  // The chart program reads code and date from every line.
  if (columns[0] < 0 || columns[1] < 0) return kSqlFailed;
  if (cancelEvent) sqlite3_progress_handler(readOnlyDb, kSqlCancelCheckSteps, SqlCancelled, cancelEvent);
  VoScopeExit noHandler([readOnlyDb] { sqlite3_progress_handler(readOnlyDb, 0, nullptr, nullptr); });
  std::string reply;
  int rows = 0;
  int rc;
  try {
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
      ++rows;
      reply += Field(statement, columns[0], false, false) + "," + Field(statement, columns[1], false, false);
      for (int c = 2; c < 6; ++c) reply += "," + Field(statement, columns[c], true, false);
      reply += "," + Field(statement, columns[6], false, true) + "\r\n";
      // The statement's guard ends it on the way out, and with it the read lock.
      if (reply.size() > kSqlReplyLimit) return kReplyTooLarge;
    }
  } catch (const std::bad_alloc&) {
    return kReplyTooLarge;
  }
  if (rc != SQLITE_DONE) return kSqlFailed;
  if (rows == 0) return kNoData;
  return reply;
}

DWORD WINAPI PipeClientThreadProc(LPVOID argument) {
  ClientRecord* record = static_cast<ClientRecord*>(argument);
  CollectorApliElement* app = record->app;
  HANDLE stopEvent = record->stopEvent;
  // Declared first, closed last: after the instance is disconnected and closed.
  VoHandle cancelEvent;
  VoHandle pipe(record->pipe);
  // The instance is disconnected before it is closed, on every way out.
  VoScopeExit disconnect([&pipe] { DisconnectNamedPipe(pipe); });
  delete record;

  char buffer[kRequestBytes + 1];
  DWORD length = 0;
  if (!ReadRequest(pipe, stopEvent, buffer, &length)) return 0;
  buffer[length] = '\0';
  std::string request(buffer);
  std::string upper = request;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

  // Every request, of either kind, becomes the one in progress and cancels the one before it:
  // its client gets no answer.
  cancelEvent.Reset(CreateEventA(nullptr, TRUE, FALSE, nullptr));
  PipeRequestState* state = app->GetPipeRequestState();
  {
    VoCriticalSectionLock lock(app->GetPipeLock());
    PipeRequestState old = *state;
    ZeroMemory(state, sizeof(*state));
    state->cancelEvent = cancelEvent;
    state->clientPipe = pipe;
    CancelRequest(&old);
  }
  // A stop that came before this request became current could not cancel it.
  if (IsSet(stopEvent)) SetEvent(cancelEvent);

  std::string reply;
  if (upper.size() >= 5 && upper.compare(0, 5, "TODAY") == 0) {
    std::vector<char> codes(request.begin() + 5, request.end());
    codes.push_back('\0');
    TrimSpaceTab(codes.data());
    PROCESS_INFORMATION info = {};
    reply = RunTodayQuotes(codes.data(), cancelEvent, &info);
    VoCriticalSectionLock lock(app->GetPipeLock());
    if (state->cancelEvent == cancelEvent) {
      state->process = info;
    } else {
      CloseProcessInfo(&info);
    }
  } else if (!IsSet(cancelEvent)) {
    std::lock_guard<std::mutex> guard(app->pipeSqlLock);
    reply = RunPipeSql(app->pipeSqlDb, request.c_str(), cancelEvent);
  }

  if (!IsSet(cancelEvent) && !IsSet(stopEvent)) WriteReply(pipe, stopEvent, reply);

  // Leave the state before the guards disconnect and close: a newer request cancels only
  // under the lock.
  VoCriticalSectionLock lock(app->GetPipeLock());
  if (state->cancelEvent == cancelEvent) {
    CloseProcessInfo(&state->process);
    ZeroMemory(state, sizeof(*state));
  }
  return 0;
}

DWORD WINAPI PipeServerThreadProc(LPVOID application) {
  CollectorApliElement* app = static_cast<CollectorApliElement*>(application);
  HANDLE stopEvent = app->pipeStopEvent;
  VoHandle connectEvent(CreateEventA(nullptr, TRUE, FALSE, nullptr));
  if (!connectEvent.Valid()) return 1;
  DWORD retryMs = kCreateRetryMs;
  while (WaitForSingleObject(stopEvent, 0) != WAIT_OBJECT_0) {
    VoHandle pipe(CreateNamedPipeA(app->pipeName, PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED,
                                   PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE | PIPE_WAIT, PIPE_UNLIMITED_INSTANCES,
                                   kPipeBufferBytes, kPipeBufferBytes, 0, nullptr));
    if (!pipe.Valid()) {
      WaitForSingleObject(stopEvent, retryMs);
      retryMs = std::min(retryMs * 2, kCreateRetryMaxMs);
      continue;
    }
    retryMs = kCreateRetryMs;
    OVERLAPPED ov = {};
    ov.hEvent = connectEvent;
    ResetEvent(connectEvent);
    bool connected = ConnectNamedPipe(pipe, &ov) != 0;
    if (!connected) {
      DWORD error = GetLastError();
      if (error == ERROR_PIPE_CONNECTED) {
        connected = true;
      } else if (error == ERROR_IO_PENDING) {
        HANDLE waits[2] = {stopEvent, connectEvent};
        DWORD r = WaitForMultipleObjects(2, waits, FALSE, INFINITE);
        DWORD bytes = 0;
        if (r == WAIT_OBJECT_0 + 1) {
          connected = GetOverlappedResult(pipe, &ov, &bytes, FALSE) != 0;
        } else {
          CancelIo(pipe);
          GetOverlappedResult(pipe, &ov, &bytes, TRUE);
        }
      }
    }
    if (!connected) continue;
    ClientRecord* record = new ClientRecord{app, pipe, stopEvent};
    HANDLE thread = CreateThread(nullptr, 0, PipeClientThreadProc, record, 0, nullptr);
    if (!thread) {
      DisconnectNamedPipe(pipe);
      delete record;
      continue;
    }
    // The client thread owns the instance from here on.
    pipe.Release();
    RegisterClientThread(app, thread);
  }
  return 0;
}

bool StartPipeServer(CollectorApliElement* app) {
  if (!app->pipeSqlDb) {
    char path[MAX_PATH];
    snprintf(path, sizeof(path), "%s\\kabuka.db", app->GetKabukadbFolder());
    if (SQL_Open_ReadOnly(path, &app->pipeSqlDb) == SQLITE_OK) {
      sqlite3_busy_timeout(app->pipeSqlDb, kPipeSqlBusyTimeoutMs);
    } else {
      app->pipeSqlDb = nullptr;
    }
  }
  app->pipeStopEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  if (!app->pipeStopEvent) return false;
  app->InitPipeLock();
  app->pipeServerThread = CreateThread(nullptr, 0, PipeServerThreadProc, app, 0, nullptr);
  for (int n = 1; n < kListeners && app->pipeServerThread; ++n) {
    HANDLE listener = CreateThread(nullptr, 0, PipeServerThreadProc, app, 0, nullptr);
    if (listener) app->pipeListenerThreads.push_back(listener);
  }
  return app->pipeServerThread != nullptr;
}

bool StopPipeServer(CollectorApliElement* app) {
  if (!app->pipeStopEvent) return true;
  SetEvent(app->pipeStopEvent);
  {
    VoCriticalSectionLock lock(app->GetPipeLock());
    PipeRequestState* state = app->GetPipeRequestState();
    if (state->cancelEvent) SetEvent(state->cancelEvent);
    if (state->process.hProcess) TerminateProcess(state->process.hProcess, 0);
  }
  if (app->pipeSqlDb) sqlite3_interrupt(app->pipeSqlDb);

  DWORD start = GetTickCount();
  auto remaining = [&]() -> DWORD {
    DWORD spent = GetTickCount() - start;
    return spent >= kStopWaitMs ? 0 : kStopWaitMs - spent;
  };
  bool allEnded = true;
  if (!VoEndThread(&app->pipeServerThread, remaining())) allEnded = false;
  for (HANDLE& listener : app->pipeListenerThreads) {
    if (!VoEndThread(&listener, remaining())) allEnded = false;
  }
  app->pipeListenerThreads.clear();
  {
    std::lock_guard<std::mutex> guard(app->clientThreadLock);
    for (HANDLE& thread : app->clientThreads) {
      if (!VoEndThread(&thread, remaining())) allEnded = false;
    }
    app->clientThreads.clear();
  }
  if (!allEnded) return false;  // threads may still use the event, lock and connection
  CloseHandle(app->pipeStopEvent);
  app->pipeStopEvent = nullptr;
  app->DeletePipeLock();
  if (app->pipeSqlDb) {
    sqlite3_close(app->pipeSqlDb);
    app->pipeSqlDb = nullptr;
  }
  return true;
}
