// Named-pipe client: opens the pipe as a file, writes the request in one call and reads the
// length-prefixed reply in as many reads as the server's writes need. The handle is closed on
// every path; a length beyond any reply the collector sends is refused before allocating.
#include "base/VoCompat.h"
#include "net/VoPipeClient.h"
#include <new>

namespace {

// Price lines and code lists are a few kilobytes; a larger length comes from a broken or
// hostile peer and must not make the client allocate up to 4 GB.
const DWORD kMaxReplyBytes = 16u * 1024u * 1024u;

const char kErrOpen[] = "ERROR: Pipe に接続できませんでした";
const char kErrSend[] = "ERROR: コマンド送信失敗";
const char kErrSize[] = "ERROR: レスポンスサイズ受信失敗";
const char kErrData[] = "ERROR: レスポンスデータ受信失敗";

// Reads exactly size bytes, however the server splits its writes. A name that opens a file
// or device instead of a pipe reports its end as a read of 0 bytes, again and again: that is
// the end of the reply, not a reason to spin. (On a pipe such a read is an empty message and
// the next read blocks until data or the server's close arrives.)
bool ReadExactly(HANDLE pipe, char* buffer, DWORD size) {
  const bool isPipe = GetFileType(pipe) == FILE_TYPE_PIPE;
  DWORD done = 0;
  while (done < size) {
    DWORD got = 0;
    if (!ReadFile(pipe, buffer + done, size - done, &got, nullptr)) return false;
    if (got == 0 && !isPipe) return false;
    done += got;
  }
  return true;
}

}  // namespace

std::string SendCommandToPipe(const std::string& pipeName, const std::string& command) {
  HANDLE pipe = CreateFileA(pipeName.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  if (pipe == INVALID_HANDLE_VALUE) return kErrOpen;

  DWORD written = 0;
  if (!WriteFile(pipe, command.data(), (DWORD)command.size(), &written, nullptr)) {
    CloseHandle(pipe);
    return kErrSend;
  }

  unsigned char prefix[4];
  if (!ReadExactly(pipe, (char*)prefix, sizeof(prefix))) {
    CloseHandle(pipe);
    return kErrSize;
  }
  DWORD length = (DWORD)prefix[0] | ((DWORD)prefix[1] << 8) | ((DWORD)prefix[2] << 16) | ((DWORD)prefix[3] << 24);
  if (length > kMaxReplyBytes) {
    CloseHandle(pipe);
    return kErrSize;
  }
  if (length == 0) {
    CloseHandle(pipe);
    return std::string();
  }

  std::string reply;
  try {
    reply.resize(length);
  } catch (const std::bad_alloc&) {
    CloseHandle(pipe);
    return kErrData;
  }
  bool ok = ReadExactly(pipe, &reply[0], length);
  CloseHandle(pipe);
  if (!ok) return kErrData;
  return reply;
}
