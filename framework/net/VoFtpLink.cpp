// Plain-socket streams and the FTP reply reader. A reply is searched line by line once each
// line is complete, never piece by piece, so an expected text split over two TCP segments is
// found and no line is searched twice; the search runs over the raw UTF-8 bytes, in which
// the ASCII expected texts cannot match inside a multibyte character.
#include "base/VoCompat.h"
#include "net/VoFtpLink.h"
#include "base/VoCodePage.h"
#include "base/VoSjis.h"
#include "net/VoSocket.h"
#include "net/VoWSAError.h"
#include "text/VoNumberText.h"

#include <stdlib.h>
#include <string.h>
#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include <ws2tcpip.h>

const char* const kVoTimeoutText = "サーバーがタイムアウトしました";

namespace {

const int kPieceSize = 65535;
const int kCommandSize = 65536;
const DWORD kWouldBlockPauseMs = 100;

// Final reply line: three digits and a blank.
bool IsFinalLine(const std::string& raw, size_t start) {
  return start + 4 <= raw.size() && VoIsDigit(raw[start]) && VoIsDigit(raw[start + 1]) && VoIsDigit(raw[start + 2]) &&
         raw[start + 3] == ' ';
}

// How often a wait tied to a stop flag looks at it.
const DWORD kStopPollMs = 50;

// The calling thread's stop flag (VoSetNetStop) and when its waits first saw it set (0: not
// yet).
thread_local const std::atomic<int>* tNetStop = nullptr;
thread_local ULONGLONG tStopSeenAt = 0;

int SelectOnce(SOCKET s, bool forWrite, DWORD ms) {
  fd_set set;
  FD_ZERO(&set);
  FD_SET(s, &set);
  fd_set failed;
  FD_ZERO(&failed);
  FD_SET(s, &failed);
  timeval tv;
  tv.tv_sec = (long)(ms / 1000);
  tv.tv_usec = (long)((ms % 1000) * 1000);
  int rc = select(0, forWrite ? nullptr : &set, forWrite ? &set : nullptr, &failed, &tv);
  if (rc == 0) return 0;
  if (rc == SOCKET_ERROR) return -1;
  return FD_ISSET(s, &set) ? 1 : -1;
}

// What is left of a wait of leftMs for a thread whose stop flag is set: no more than the grace
// that began when its waits first saw the flag.
DWORD StoppedRemaining(DWORD leftMs) {
  const ULONGLONG now = GetTickCount64();
  if (tStopSeenAt == 0) tStopSeenAt = now;
  const ULONGLONG graceEnd = tStopSeenAt + kVoStopGraceMs;
  const DWORD grace = now >= graceEnd ? 0 : (DWORD)(graceEnd - now);
  return grace < leftMs ? grace : leftMs;
}

}  // namespace

const std::atomic<int>* VoSetNetStop(const std::atomic<int>* stop) {
  const std::atomic<int>* previous = tNetStop;
  tNetStop = stop;
  tStopSeenAt = 0;
  return previous;
}

int VoWaitSocket(SOCKET s, bool forWrite, DWORD ms) {
  const std::atomic<int>* stop = tNetStop;
  if (stop == nullptr) return SelectOnce(s, forWrite, ms);
  // In short steps, each looking at the flag; what is ready is taken even after the stop.
  VoDeadline deadline(ms);
  for (;;) {
    DWORD left = deadline.Remaining();
    if (stop->load() != 0) left = StoppedRemaining(left);
    const DWORD step = left < kStopPollMs ? left : kStopPollMs;
    const int rc = SelectOnce(s, forWrite, step);
    if (rc != 0 || step == left) return rc;
  }
}

namespace {

// One look-up, shared by its pool thread and the caller; the last of the two frees it.
struct HostLookUp {
  std::atomic<int> holders{2};
  std::string host;
  HANDLE done = nullptr;
  in_addr address = {};
  int error = 0;
  int found = 0;
};

void Release(HostLookUp* lookUp) {
  if (--lookUp->holders != 0) return;
  CloseHandle(lookUp->done);
  delete lookUp;
}

DWORD WINAPI LookUpHostWork(LPVOID param) {
  HostLookUp* lookUp = static_cast<HostLookUp*>(param);
  addrinfo hints = {};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  lookUp->error = getaddrinfo(lookUp->host.c_str(), nullptr, &hints, &found);
  if (lookUp->error == 0 && found != nullptr && found->ai_addrlen >= sizeof(sockaddr_in)) {
    lookUp->address = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr;
    lookUp->found = 1;
  }
  if (found != nullptr) freeaddrinfo(found);
  SetEvent(lookUp->done);
  Release(lookUp);
  return 0;
}

}  // namespace

int VoLookUpHost(const char* host, in_addr* address) {
  if (host == nullptr || address == nullptr) return 0;
  // A dotted address needs no name service.
  const unsigned long dotted = inet_addr(host);
  if (dotted != INADDR_NONE) {
    address->s_addr = dotted;
    return 1;
  }
  HostLookUp* lookUp = new HostLookUp();
  lookUp->host = host;
  lookUp->done = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  if (lookUp->done == nullptr || !QueueUserWorkItem(LookUpHostWork, lookUp, WT_EXECUTELONGFUNCTION)) {
    if (lookUp->done != nullptr) CloseHandle(lookUp->done);
    delete lookUp;
    WSASetLastError(WSAHOST_NOT_FOUND);
    return 0;
  }
  // The name service has its own bound; only a stop cuts the wait for it.
  const std::atomic<int>* stop = tNetStop;
  bool ready = false;
  if (stop == nullptr) {
    ready = WaitForSingleObject(lookUp->done, INFINITE) == WAIT_OBJECT_0;
  } else {
    for (;;) {
      const DWORD step = stop->load() != 0 ? StoppedRemaining(kStopPollMs) : kStopPollMs;
      ready = WaitForSingleObject(lookUp->done, step) == WAIT_OBJECT_0;
      if (ready || step == 0) break;
    }
  }
  const int found = ready && lookUp->found;
  if (found) *address = lookUp->address;
  const int error = ready ? lookUp->error : WSAETIMEDOUT;
  Release(lookUp);
  if (!found) WSASetLastError(error != 0 ? error : WSAHOST_NOT_FOUND);
  return found;
}

int VoConnectWithin(SOCKET s, in_addr address, unsigned short port, DWORD ms, int* error) {
  if (error) *error = 0;
  sockaddr_in target = {};
  target.sin_family = AF_INET;
  target.sin_port = htons(port);
  target.sin_addr = address;
  u_long nonBlocking = 1;
  ioctlsocket(s, FIONBIO, &nonBlocking);
  int ok = 1;
  if (connect(s, (sockaddr*)&target, sizeof(target)) == SOCKET_ERROR) {
    int rc = WSAGetLastError();
    if (rc != WSAEWOULDBLOCK && rc != WSAEINPROGRESS) {
      ok = 0;
      if (error) *error = rc;
    } else {
      int ready = VoWaitSocket(s, true, ms);
      int soError = 0;
      int len = sizeof(soError);
      getsockopt(s, SOL_SOCKET, SO_ERROR, (char*)&soError, &len);
      if (ready != 1 || soError != 0) {
        ok = 0;
        if (error) *error = ready == 0 ? WSAETIMEDOUT : (soError ? soError : WSAGetLastError());
      }
    }
  }
  nonBlocking = 0;
  ioctlsocket(s, FIONBIO, &nonBlocking);
  return ok;
}

int VoPeerAddress(SOCKET s, in_addr* address) {
  sockaddr_in peer = {};
  int len = sizeof(peer);
  if (getpeername(s, (sockaddr*)&peer, &len) == SOCKET_ERROR || peer.sin_family != AF_INET) return 0;
  *address = peer.sin_addr;
  return 1;
}

int VoServerAddress(SOCKET control, const in_addr* server, in_addr* address) {
  if (server != nullptr) {
    *address = *server;
    return 1;
  }
  return VoPeerAddress(control, address);
}

void VoDropSocket(SOCKET s) {
  if (s == INVALID_SOCKET) return;
  shutdown(s, SD_BOTH);
  closesocket(s);
}

VoPlainLink::~VoPlainLink() {
  if (owns_) VoDropSocket(socket_);
}

int VoPlainLink::Send(const char* data, int length) {
  int sent = 0;
  VoDeadline deadline(kVoNetWaitMs);
  while (sent < length) {
    int n = send(socket_, data + sent, length - sent, 0);
    if (n > 0) {
      sent += n;
      continue;
    }
    int rc = WSAGetLastError();
    // Non-blocking sockets (the update service's) report a full send buffer this way.
    if (n == SOCKET_ERROR && rc == WSAEWOULDBLOCK && VoWaitSocket(socket_, true, deadline.Remaining()) == 1) continue;
    error_ = rc ? rc : WSAETIMEDOUT;
    return 0;
  }
  return 1;
}

int VoPlainLink::Receive(char* buffer, int capacity, DWORD waitMs) {
  VoDeadline deadline(waitMs);
  for (;;) {
    int ready = VoWaitSocket(socket_, false, deadline.Remaining());
    if (ready == 0) {
      error_ = WSAETIMEDOUT;
      return kVoLinkTimedOut;
    }
    if (ready < 0) {
      error_ = WSAGetLastError();
      return kVoLinkFailed;
    }
    int n = recv(socket_, buffer, capacity, 0);
    if (n > 0) return n;
    if (n == 0) return kVoLinkClosed;
    int rc = WSAGetLastError();
    if (rc == WSAEWOULDBLOCK) {
      if (deadline.Remaining() == 0) {
        error_ = WSAETIMEDOUT;
        return kVoLinkTimedOut;
      }
      Sleep(kWouldBlockPauseMs);
      continue;
    }
    error_ = rc;
    return kVoLinkFailed;
  }
}

int VoFtpSendCommand(VoFtpLink& link, const char* command) {
  size_t len = strlen(command);
  size_t body = len;
  if (body >= 2 && command[body - 2] == '\r' && command[body - 1] == '\n') body -= 2;
  if (memchr(command, '\r', body) || memchr(command, '\n', body)) return kVoReplyBadCommand;
  std::vector<char> sjis(command, command + len + 1);
  std::vector<char> utf8(kCommandSize);
  ConvSJIStoUTF(sjis.data(), utf8.data(), kCommandSize);
  // A command whose UTF-8 form fills the buffer was cut (up to 3 bytes short of it): sent, it
  // would lack its line end and run into the next command.
  size_t utf8Length = strlen(utf8.data());
  if (utf8Length + 4 >= (size_t)kCommandSize) return kVoReplyBadCommand;
  return link.Send(utf8.data(), (int)utf8Length) ? 1 : kVoReplyFailed;
}

size_t VoFtpLineStart(const std::string& raw, size_t from, size_t pos) {
  while (pos > from && raw[pos - 1] != '\n') --pos;
  return pos;
}

int VoFtpFinalCode(const std::string& raw, size_t from, size_t* lineStart) {
  size_t start = from;
  while (start < raw.size()) {
    size_t end = raw.find('\n', start);
    if (end == std::string::npos) return 0;
    if (IsFinalLine(raw, start) && raw[start] >= '2' && raw[start] <= '5') {
      if (lineStart) *lineStart = start;
      return atoi(raw.substr(start, 3).c_str());
    }
    start = end + 1;
  }
  return 0;
}

namespace {

// Whether a complete line (its "\n" excluded) holds the text.
bool LineHas(const std::string& raw, size_t start, size_t end, const char* text) {
  if (text == nullptr || *text == '\0') return false;
  const char* first = raw.data() + start;
  const char* last = raw.data() + end;
  return std::search(first, last, text, text + strlen(text)) != last;
}

int ReceiveInto(VoFtpLink& link, std::string& raw, const VoDeadline& deadline) {
  std::vector<char> piece(kPieceSize);
  int n = link.ReceiveWithin(piece.data(), kPieceSize, deadline.Remaining());
  if (n > 0) raw.append(piece.data(), n);
  return n;
}

int OutcomeOf(int received) {
  if (received == kVoLinkClosed) return kVoReplyClosed;
  if (received == kVoLinkTimedOut) return kVoReplyTimedOut;
  return kVoReplyFailed;
}

}  // namespace

int VoFtpAwait(VoFtpLink& link, std::string& raw, size_t from, const char* expected1, const char* expected2) {
  VoDeadline deadline(kVoExchangeWaitMs);
  // Each line is looked at once, when it is complete; the expected texts win over a refusal
  // that came in the same pieces.
  size_t unread = from;
  for (;;) {
    bool refused = false;
    size_t end;
    while (unread < raw.size() && (end = raw.find('\n', unread)) != std::string::npos) {
      if (LineHas(raw, unread, end, expected1) || LineHas(raw, unread, end, expected2)) return kVoReplyMatched;
      if (IsFinalLine(raw, unread) && (raw[unread] == '4' || raw[unread] == '5')) refused = true;
      unread = end + 1;
    }
    if (refused) return kVoReplyRefused;
    if (raw.size() - from > kVoReplyKeep) return kVoReplyTooLong;
    int n = ReceiveInto(link, raw, deadline);
    if (n <= 0) return OutcomeOf(n);
  }
}

int VoFtpExchange(VoFtpLink& link, const char* command, std::string& raw, const char* expected1,
                  const char* expected2) {
  size_t from = raw.size();
  int sent = VoFtpSendCommand(link, command);
  if (sent != 1) return sent;
  return VoFtpAwait(link, raw, from, expected1, expected2);
}

int VoFtpAwaitFinal(VoFtpLink& link, std::string& raw, size_t from) {
  return VoFtpAwaitFinal(link, raw, from, VoDeadline(kVoExchangeWaitMs));
}

int VoFtpAwaitFinal(VoFtpLink& link, std::string& raw, size_t from, const VoDeadline& deadline) {
  size_t unread = from;
  for (;;) {
    int code = VoFtpFinalCode(raw, unread, nullptr);
    if (code != 0) return code;
    // Every complete line has been looked at.
    size_t lastEnd = raw.rfind('\n');
    if (lastEnd != std::string::npos && lastEnd + 1 > unread) unread = lastEnd + 1;
    if (raw.size() - from > kVoReplyKeep) return kVoReplyTooLong;
    int n = ReceiveInto(link, raw, deadline);
    if (n <= 0) return OutcomeOf(n);
  }
}

int VoFtpPassive(VoFtpLink& control, in_addr server, SOCKET* data) {
  if (data == nullptr) return 0;
  *data = INVALID_SOCKET;
  std::string raw;
  if (VoFtpExchange(control, "PASV\r\n", raw, "227", nullptr) != kVoReplyMatched) return 0;
  // h1,h2,h3,h4,p1,p2 after the first "(": only the port is taken, the data connection goes to
  // the control connection's server whatever address the reply names.
  size_t open = raw.find('(', raw.find("227"));
  if (open == std::string::npos) return 0;
  int numbers[6];
  const char* p = raw.c_str() + open + 1;
  for (int i = 0; i < 6; ++i) {
    while (*p == ' ') ++p;
    if (!VoIsDigit(*p)) return 0;
    char* end = nullptr;
    long value = strtol(p, &end, 10);
    if (value < 0 || value > 255) return 0;
    numbers[i] = (int)value;
    p = end;
    while (*p == ' ') ++p;
    if (i < 5 && *p != ',') return 0;
    if (i == 5 && *p != ')') return 0;
    ++p;
  }
  int port = numbers[4] * 256 + numbers[5];
  if (port == 0) return 0;
  SOCKET s = socket(AF_INET, SOCK_STREAM, 0);
  if (s == INVALID_SOCKET) {
    VoWSAGetLastError(WSAGetLastError());
    return 0;
  }
  int error = 0;
  if (!VoConnectWithin(s, server, (unsigned short)port, kVoNetWaitMs, &error)) {
    VoWSAGetLastError(error);
    closesocket(s);
    return 0;
  }
  *data = s;
  return 1;
}

void VoAppendSjis(const std::string& raw, char* out, size_t outSize) {
  size_t used = strnlen(out, outSize);
  if (used + 1 >= outSize) return;
  std::vector<char> utf8(raw.begin(), raw.end());
  utf8.push_back('\0');
  ConvUTFtoSJIS(utf8.data(), out + used, (int)(outSize - used));
}

void VoAppendText(char* out, size_t outSize, const char* text) {
  size_t used = strnlen(out, outSize);
  if (used + 1 >= outSize) return;
  VoStrCopy(out + used, outSize - used, text);
}

int VoWriteAll(HANDLE file, const char* data, size_t length) {
  while (length > 0) {
    DWORD written = 0;
    if (!WriteFile(file, data, (DWORD)length, &written, nullptr) || written == 0) return 0;
    data += written;
    length -= written;
  }
  return 1;
}
