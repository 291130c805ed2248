// Plain control-channel functions over the link layer: each reads with a 10-second wait,
// searches the whole reply received so far, and ends on an expected text, a refusal, the
// server's close or silence. Boxes are shown only for receive errors and the reply reader's
// time-out, failures the callers leave to this layer to report; every other failure is a
// result the caller acts on, often on a worker thread where a box would only get in the way.
#include "base/VoCompat.h"
#include "net/VoSocket.h"
#include "base/VoCodePage.h"
#include "net/VoFtpLink.h"
#include "base/VoModalOwner.h"
#include "base/VoSjis.h"
#include "net/VoWSAError.h"

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>
#include <vector>

namespace {

const int kPieceSize = 65535;
const int kHostSize = 128;

void ShowErrorBox(const char* format, int code) {
  char text[256];
  snprintf(text, sizeof(text), format, code);
  MessageBoxA(VoModalOwner(nullptr), text, "エラー", MB_OK | MB_ICONINFORMATION);
}

void ShowReplyError(int code) { ShowErrorBox("サーバー返答中にエラーが発生しました。error=%d", code); }

// Send-and-wait of the FTP forms: the reply (converted) goes to reply in every case.
int SendExpecting(SOCKET s, char* command, char* reply, const char* expected1, const char* expected2) {
  if (command == nullptr || reply == nullptr) return 0;
  try {
    VoPlainLink link(s, false);
    int sent = VoFtpSendCommand(link, command);
    if (sent == kVoReplyBadCommand) return 0;
    if (sent != 1) {
      VoWSAGetLastError(link.LastError());
      return 0;
    }
    std::string raw;
    int rc = VoFtpAwait(link, raw, 0, expected1, expected2);
    VoAppendSjis(raw, reply, kVoReplySize);
    if (rc == kVoReplyMatched) return 1;
    if (rc == kVoReplyTimedOut) VoAppendText(reply, kVoReplySize, kVoTimeoutText);
    if (rc == kVoReplyFailed) ShowReplyError(link.LastError());
    return 0;
  } catch (...) {
    return 0;
  }
}

// The first marker in raw bytes (the markers are ASCII, so no multibyte character can hide
// one); npos when absent.
size_t FindMarker(const std::string& raw, const char* marker, size_t from) { return raw.find(marker, from); }

// The longest marker less one byte: a marker cut by a piece's end starts within it.
const size_t kLongestMarker = sizeof("connect_ok") - 2;

int LoginSteps(VoFtpLink& link, const char* user, const char* password) {
  struct Step {
    std::string command;
    const char* expected;
  };
  const Step steps[] = {
      {std::string("USER ") + user + "\r\n", "331 Please specify the password."},
      {std::string("PASS ") + password + "\r\n", "230 Login successful."},
      {"OPTS UTF8 ON\r\n", "200"},
      {"TYPE I\r\n", "200"},
  };
  for (const Step& step : steps) {
    std::string raw;
    if (VoFtpExchange(link, step.command.c_str(), raw, step.expected, nullptr) != kVoReplyMatched) return 0;
  }
  return 1;
}

}  // namespace

int VoWSAStartup(WSADATA data) { return WSAStartup(2, &data); }

void VoWSACleanup() { WSACleanup(); }

int VoCreateSocket(SOCKET* socketOut) {
  if (socketOut == nullptr) return 0;
  *socketOut = socket(AF_INET, SOCK_STREAM, 0);
  if (*socketOut == INVALID_SOCKET) {
    VoWSAGetLastError(WSAGetLastError());
    return 0;
  }
  return 1;
}

int VoCloseSocket(SOCKET s) {
  int rc = shutdown(s, SD_BOTH) == SOCKET_ERROR ? -1 : 0;
  closesocket(s);
  return rc;
}

int VoConnectServer(hostent*, char* host, sockaddr_in, unsigned short port, SOCKET s, in_addr* address) {
  if (host == nullptr || address == nullptr) return 0;
  try {
    in_addr target = {};
    if (!VoLookUpHost(host, &target)) {
      VoWSAGetLastError(WSAGetLastError());
      return 0;
    }
    int error = 0;
    if (!VoConnectWithin(s, target, port, kVoNetWaitMs, &error)) {
      VoWSAGetLastError(error);
      return 0;
    }
    *address = target;
    // The greeting: an FTP server's ends with a final reply line, which must not be a refusal
    // ("421 Too many connections"); the update service's greeting is one piece of plain text.
    VoPlainLink link(s, false);
    std::string raw;
    std::vector<char> piece(1024);
    // One wait for the whole greeting, however it dribbles in, and no more of it kept than a
    // reply.
    VoDeadline deadline(kVoExchangeWaitMs);
    while (raw.size() < 3) {
      int n = link.ReceiveWithin(piece.data(), (int)piece.size(), deadline.Remaining());
      if (n <= 0) return 0;
      raw.append(piece.data(), n);
    }
    if (!isdigit((unsigned char)raw[0]) || !isdigit((unsigned char)raw[1]) || !isdigit((unsigned char)raw[2])) return 1;
    int code = VoFtpAwaitFinal(link, raw, 0, deadline);
    return code > 0 && code < 400 ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

int VoServSend(SOCKET s, char* command, char* reply, char* expected) {
  return SendExpecting(s, command, reply, expected, nullptr);
}

int VoServSend(SOCKET s, char* command, char* reply, char* expected1, char* expected2) {
  return SendExpecting(s, command, reply, expected1, expected2);
}

int VoServSend(SOCKET s, char* command, char* reply) {
  if (command == nullptr || reply == nullptr) return 0;
  try {
    VoPlainLink link(s, false);
    int sent = VoFtpSendCommand(link, command);
    if (sent != 1) {
      if (sent != kVoReplyBadCommand) VoWSAGetLastError(link.LastError());
      return 0;
    }
    std::string raw;
    std::vector<char> piece(kPieceSize);
    VoDeadline deadline(kVoExchangeWaitMs);
    // Text searched before holds no marker: only the new text, and the tail a marker could
    // start in, is searched again.
    size_t unsearched = 0;
    for (;;) {
      // "error" wins over every other marker; "connect_ok" needs nothing more.
      size_t at = FindMarker(raw, "error", unsearched);
      int result = 0;
      if (at == std::string::npos && (at = FindMarker(raw, "connect_ok", unsearched)) != std::string::npos) result = 1;
      if (at == std::string::npos && (at = FindMarker(raw, "_end", unsearched)) != std::string::npos) result = 1;
      if (at == std::string::npos && (at = FindMarker(raw, "end_s", unsearched)) != std::string::npos) result = 1;
      if (at != std::string::npos) {
        VoAppendSjis(raw.substr(0, at), reply, kVoReplySize);
        return result;
      }
      unsearched = raw.size() > kLongestMarker ? raw.size() - kLongestMarker : 0;
      // More than a reply holds and no marker came: what came is shown, without an error box.
      if (raw.size() > kVoReplyKeep) {
        VoAppendSjis(raw, reply, kVoReplySize);
        return 0;
      }
      int n = link.ReceiveWithin(piece.data(), kPieceSize, deadline.Remaining());
      if (n > 0) {
        raw.append(piece.data(), n);
        continue;
      }
      VoAppendSjis(raw, reply, kVoReplySize);
      if (n == kVoLinkTimedOut) VoAppendText(reply, kVoReplySize, kVoTimeoutText);
      if (n == kVoLinkFailed) ShowReplyError(link.LastError());
      return 0;
    }
  } catch (...) {
    return 0;
  }
}

int VoServRead(SOCKET s, char* reply) {
  if (reply == nullptr) return 0;
  try {
    VoPlainLink link(s, false);
    std::vector<char> piece(kPieceSize);
    for (;;) {
      int n = link.Receive(piece.data(), kPieceSize);
      if (n == kVoLinkTimedOut) {
        MessageBoxA(VoModalOwner(nullptr), kVoTimeoutText, "エラー", MB_OK | MB_ICONINFORMATION);
        return 0;
      }
      if (n == kVoLinkFailed) {
        ShowReplyError(link.LastError());
        return 0;
      }
      // A reply buffer that holds no terminator within its size is full: nothing more fits.
      size_t used = strnlen(reply, kVoReplySize);
      if (used + 1 < (size_t)kVoReplySize) {
        size_t room = kVoReplySize - 1 - used;
        size_t take = (size_t)n < room ? (size_t)n : room;
        memcpy(reply + used, piece.data(), take);
        reply[used + take] = '\0';
      }
      if (n < kPieceSize) return 1;
    }
  } catch (...) {
    return 0;
  }
}

namespace {

LONGLONG FileSize(HANDLE file) {
  LARGE_INTEGER size;
  return GetFileSizeEx(file, &size) ? size.QuadPart : -1;
}

// The receive loop of both file downloads: the file's own size, not a byte count kept here,
// says when it is complete. take(piece, n, missing) gets every Receive result (n <= 0
// included; kVoLinkTimedOut also once the stream fell below the pace it must keep) with the
// bytes the file still lacks, and returns false to stop. 1 once the file
// holds size bytes; 0 when its size cannot be read or take stopped.
template <typename Take>
int ReceiveUntilSize(VoPlainLink& link, HANDLE file, unsigned size, Take take) {
  std::vector<char> piece(kPieceSize);
  VoStreamDeadline deadline;
  for (;;) {
    LONGLONG held = FileSize(file);
    if (held < 0) return 0;
    if ((unsigned long long)held >= size) return 1;
    int n = link.ReceiveWithin(piece.data(), kPieceSize, deadline.Remaining((unsigned long long)held));
    if (!take(piece.data(), n, (unsigned long long)size - (unsigned long long)held)) return 0;
  }
}

}  // namespace

int VoServFileCreateFtpRead(SOCKET s, char*, HANDLE file, unsigned size, unsigned long) {
  try {
    VoPlainLink link(s, false);
    return ReceiveUntilSize(link, file, size, [&](const char* piece, int n, unsigned long long) {
      if (n == kVoLinkClosed) return false;
      if (n < 0) {
        ShowErrorBox("ダウンロード受信中にエラーが発生しました。error=%d", link.LastError());
        return false;
      }
      return VoWriteAll(file, piece, (size_t)n) != 0;
    });
  } catch (...) {
    return 0;
  }
}

namespace {

// How the update service's answer to a file request begins: the file's bytes, a refusal
// ("error" and its reason) instead of them, or "connect_ok" when it has nothing to send.
enum class AnswerStart { kUndecided, kData, kRefusal, kNothing };

const char kRefusalMarker[] = "error";
const char kNothingMarker[] = "connect_ok";

// Undecided while the bytes so far are the start of a marker and could still become one.
AnswerStart ClassifyStart(const std::string& head) {
  bool couldBeMarker = false;
  for (const char* marker : {kRefusalMarker, kNothingMarker}) {
    size_t length = strlen(marker);
    size_t compared = head.size() < length ? head.size() : length;
    if (head.compare(0, compared, marker, compared) != 0) continue;
    if (compared == length) return marker == kRefusalMarker ? AnswerStart::kRefusal : AnswerStart::kNothing;
    couldBeMarker = true;
  }
  return couldBeMarker || head.empty() ? AnswerStart::kUndecided : AnswerStart::kData;
}

// The refusal box: the server's text from "error" on, as Shift-JIS.
void ShowRefusal(const std::string& refusal) {
  std::string utf8 = refusal.substr(0, 256);
  std::vector<char> text(utf8.size() * 2 + 16);
  ConvUTFtoSJIS(&utf8[0], text.data(), (int)text.size());
  char message[512];
  snprintf(message, sizeof(message), "ダウンロード中にエラーが発生しました。error=%s", text.data());
  MessageBoxA(VoModalOwner(nullptr), message, "エラー", MB_OK | MB_ICONINFORMATION);
}

}  // namespace

int VoServFileCreateSend(SOCKET s, char* command, char*, HANDLE file, unsigned size) {
  if (command == nullptr) return 0;
  try {
    VoPlainLink link(s, false);
    int sent = VoFtpSendCommand(link, command);
    if (sent != 1) {
      if (sent != kVoReplyBadCommand)
        ShowErrorBox("ダウンロード取得中にエラーが発生しました。error=%d", link.LastError());
      return 0;
    }
    // The file's bytes are binary and may hold any marker, so only the start of the answer
    // (before a byte is written) and what follows the size-th byte are read as text: the file
    // gets the data bytes and nothing else.
    std::string head;
    bool inData = false;
    bool nothingToSend = false;
    int rc = ReceiveUntilSize(link, file, size, [&](const char* piece, int n, unsigned long long missing) {
      if (!inData) {
        if (n > 0) head.append(piece, (size_t)n);
        AnswerStart start = ClassifyStart(head);
        if (start == AnswerStart::kRefusal) {
          ShowRefusal(head);
          return false;
        }
        if (start == AnswerStart::kNothing) {
          nothingToSend = true;
          return false;
        }
        if (start == AnswerStart::kUndecided) {
          // The next bytes decide.
          if (n > 0) return true;
          if (n < 0) ShowErrorBox("ダウンロード受信中にエラーが発生しました。error=%d", link.LastError());
          // Only the server's close after some bytes decides on its own: a short file whose
          // bytes look like the start of a marker.
          if (n != kVoLinkClosed || head.empty()) return false;
        }
        inData = true;
        piece = head.data();
        n = (int)head.size();
      } else if (n <= 0) {
        if (n < 0) ShowErrorBox("ダウンロード受信中にエラーが発生しました。error=%d", link.LastError());
        return false;
      }
      size_t data = (unsigned long long)n < missing ? (size_t)n : (size_t)missing;
      if (!VoWriteAll(file, piece, data)) return false;
      // What follows the file's last byte is the server's closing text.
      std::string trailer(piece + data, (size_t)n - data);
      size_t refusal = trailer.find(kRefusalMarker);
      if (refusal != std::string::npos) {
        ShowRefusal(trailer.substr(refusal));
        return false;
      }
      return true;
    });
    return rc == 1 || nothingToSend ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

int SendPASV(SOCKET control, SOCKET* data, in_addr* server) {
  if (data) *data = INVALID_SOCKET;
  try {
    in_addr address = {};
    if (!VoServerAddress(control, server, &address)) return 0;
    VoPlainLink link(control, false);
    return VoFtpPassive(link, address, data);
  } catch (...) {
    return 0;
  }
}

int SendNOOP(SOCKET control) {
  std::vector<char> reply(kVoReplySize, 0);
  return SendExpecting(control, (char*)"NOOP \r\n", reply.data(), "200", nullptr);
}

int SendAUTH(SOCKET control) {
  std::vector<char> reply(kVoReplySize, 0);
  return SendExpecting(control, (char*)"AUTH TLS\r\n", reply.data(), "234", nullptr);
}

int ReConnect(SOCKET old, char* host, char* portText, char* user, char* password, in_addr* address,
              SOCKET* connection) {
  if (connection) *connection = INVALID_SOCKET;
  if (old != INVALID_SOCKET) VoCloseSocket(old);
  if (host == nullptr || portText == nullptr || user == nullptr || password == nullptr || address == nullptr ||
      connection == nullptr)
    return 0;
  try {
    char hostCopy[kHostSize];
    VoStrCopy(hostCopy, sizeof(hostCopy), host);
    int port = atoi(portText);
    if (port <= 0 || port > 65535) return 0;
    SOCKET s = INVALID_SOCKET;
    if (!VoCreateSocket(&s)) return 0;
    sockaddr_in unused = {};
    if (!VoConnectServer(nullptr, hostCopy, unused, (unsigned short)port, s, address)) {
      VoCloseSocket(s);
      return 0;
    }
    VoPlainLink link(s, false);
    if (!LoginSteps(link, user, password)) {
      VoCloseSocket(s);
      return 0;
    }
    *connection = s;
    return 1;
  } catch (...) {
    return 0;
  }
}
