// Named-pipe client: opens the pipe as a file, writes the request in one call and reads the
// length-prefixed reply in as many reads as the server's writes need. Every read and write
// waits at most 10 s for the peer, so a server that takes the request and then falls silent
// (or stops in the middle of its reply) fails the call instead of holding the caller's thread
// for good. A request whose answer takes the server longer (a quote program run) gives the
// reply's first bytes a longer, still bounded wait, and a cancel event ends any wait at once.
// The handle is closed on every path; a length beyond any reply the collector sends is
// refused before allocating.
#include "base/VoCompat.h"
#include "net/VoPipeClient.h"
#include "base/VoScopeGuard.h"
#include <new>

namespace {

// Price lines and code lists are a few kilobytes; a larger length comes from a broken or
// hostile peer and must not make the client allocate up to 4 GB.
const DWORD kMaxReplyBytes = 16u * 1024u * 1024u;

// The network rule of the whole suite: no single wait for a peer lasts longer.
const DWORD kPeerWaitMs = 10000;

// The collector never writes an empty message; a peer that sends nothing but them would keep
// a reader that only waits for data turning for good, each empty read ending at once.
const int kMaxEmptyReadsInARow = 4;

const char kErrOpen[] = "ERROR: Pipe に接続できませんでした";
const char kErrSend[] = "ERROR: コマンド送信失敗";
const char kErrSize[] = "ERROR: レスポンスサイズ受信失敗";
const char kErrData[] = "ERROR: レスポンスデータ受信失敗";
const char kErrCancel[] = "ERROR: 要求を取り消しました";

// Overlapped reads and writes on the handle, each given up after kPeerWaitMs. A pipe ignores
// the position; a name that opens a plain file needs it, so it is kept here.
class BoundedIo {
 public:
  BoundedIo(HANDLE handle, HANDLE cancel)
      : handle_(handle),
        cancel_(cancel),
        event_(CreateEventA(nullptr, TRUE, FALSE, nullptr)),
        isPipe_(GetFileType(handle) == FILE_TYPE_PIPE) {}

  bool Ready() const { return event_.Valid(); }

  bool Write(const char* data, DWORD size) {
    DWORD done = 0;
    return Run(true, const_cast<char*>(data), size, &done, kPeerWaitMs);
  }

  bool Cancelled() const { return cancel_ != nullptr && WaitForSingleObject(cancel_, 0) == WAIT_OBJECT_0; }

  // Exactly size bytes, however the server splits its writes. A plain file reports its end
  // as a failed read; on a pipe a read of 0 bytes is an empty write of the server, and the
  // next read waits for data or the server's close, unless the empty reads go on: a few in a
  // row fail the read. The cancel is looked at between reads, as an empty read ends its wait
  // before the cancel is seen.
  // The first read waits up to firstWaitMs, every later one the usual bound.
  bool ReadExactly(char* buffer, DWORD size, DWORD firstWaitMs = kPeerWaitMs) {
    DWORD total = 0;
    DWORD wait = firstWaitMs;
    int emptyInARow = 0;
    while (total < size) {
      if (Cancelled()) return false;
      DWORD got = 0;
      if (!Run(false, buffer + total, size - total, &got, wait)) return false;
      wait = kPeerWaitMs;
      if (got == 0 && !isPipe_) return false;
      emptyInARow = got == 0 ? emptyInARow + 1 : 0;
      if (emptyInARow >= kMaxEmptyReadsInARow) return false;
      total += got;
    }
    return true;
  }

 private:
  bool Run(bool write, char* buffer, DWORD size, DWORD* done, DWORD waitMs) {
    OVERLAPPED request = {};
    request.Offset = (DWORD)position_;
    request.OffsetHigh = (DWORD)(position_ >> 32);
    request.hEvent = event_.Get();
    BOOL started = write ? WriteFile(handle_, buffer, size, nullptr, &request)
                         : ReadFile(handle_, buffer, size, nullptr, &request);
    if (!started && GetLastError() != ERROR_IO_PENDING) return false;
    HANDLE waits[2] = {event_.Get(), cancel_};
    DWORD count = cancel_ != nullptr ? 2 : 1;
    if (WaitForMultipleObjects(count, waits, FALSE, waitMs) != WAIT_OBJECT_0) {
      // The request still points into buffer: it must be over before the caller's buffer goes.
      CancelIoEx(handle_, &request);
      GetOverlappedResult(handle_, &request, done, TRUE);
      return false;
    }
    if (!GetOverlappedResult(handle_, &request, done, FALSE)) return false;
    position_ += *done;
    return true;
  }

  HANDLE handle_;  // not owned
  HANDLE cancel_;  // not owned; may be null
  VoHandle event_;
  bool isPipe_;
  unsigned long long position_ = 0;
};

std::string Exchange(const std::string& pipeName, const std::string& command, DWORD replyWaitMs, HANDLE cancel) {
  VoHandle pipe(CreateFileA(pipeName.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                            FILE_FLAG_OVERLAPPED, nullptr));
  if (!pipe.Valid()) return kErrOpen;

  BoundedIo io(pipe.Get(), cancel);
  if (!io.Ready() || !io.Write(command.data(), (DWORD)command.size())) return io.Cancelled() ? kErrCancel : kErrSend;

  unsigned char prefix[4];
  if (!io.ReadExactly((char*)prefix, sizeof(prefix), replyWaitMs)) return io.Cancelled() ? kErrCancel : kErrSize;
  DWORD length = (DWORD)prefix[0] | ((DWORD)prefix[1] << 8) | ((DWORD)prefix[2] << 16) | ((DWORD)prefix[3] << 24);
  if (length > kMaxReplyBytes) return kErrSize;
  if (length == 0) return std::string();

  std::string reply;
  try {
    reply.resize(length);
  } catch (const std::bad_alloc&) {
    return kErrData;
  }
  if (!io.ReadExactly(&reply[0], length)) return io.Cancelled() ? kErrCancel : kErrData;
  return reply;
}

}  // namespace

std::string SendCommandToPipe(const std::string& pipeName, const std::string& command) {
  return SendCommandToPipe(pipeName, command, kPeerWaitMs, nullptr);
}

std::string SendCommandToPipe(const std::string& pipeName, const std::string& command, DWORD replyWaitMs,
                              HANDLE cancelEvent) {
  try {
    return Exchange(pipeName, command, replyWaitMs, cancelEvent);
  } catch (...) {
    // Only a failed allocation gets here, and a failure text would need one too: an empty
    // reply (no allocation) is one that no caller takes for data.
    return std::string();
  }
}
