// WinsockScope, and FaultPeer: a scripted TCP server of the test's own on loopback that
// answers like a server gone wrong (silence, slow or split replies, odd PASV replies, short data).
#pragma once
#include "base/VoCompat.h"
#include "net/VoSocket.h"

#include <winsock2.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

// Winsock started for a test's scope.
class WinsockScope {
 public:
  WinsockScope() {
    WSADATA data = {};
    ok_ = VoWSAStartup(data) == 0;
  }
  ~WinsockScope() {
    if (ok_) VoWSACleanup();
  }
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};

// A TCP server on 127.0.0.1 that accepts one connection and runs a script on it, on a thread of
// its own. The script talks with the helpers below; the peer is joined at destruction.
class FaultPeer {
 public:
  using Script = std::function<void(FaultPeer& peer, SOCKET connection)>;

  // The peer waits acceptMs for its one connection (a program started under load may take long).
  explicit FaultPeer(Script script, DWORD acceptMs = 20000) : script_(std::move(script)), acceptMs_(acceptMs) {
    listener_ = Listen(&port_);
    if (listener_ != INVALID_SOCKET) thread_ = std::thread([this] { Run(); });
  }
  ~FaultPeer() {
    Join();
    if (listener_ != INVALID_SOCKET) closesocket(listener_);
  }
  unsigned short port() const { return port_; }
  // Waits for the script to end; received is the test's to read afterwards.
  void Join() {
    if (thread_.joinable()) thread_.join();
  }
  bool ok() const { return listener_ != INVALID_SOCKET; }
  // For a script that meets a second connection (a client that tries again): the next one
  // within ms, the script's to close; INVALID_SOCKET when none came.
  SOCKET AcceptNext(DWORD ms) { return Accept(listener_, ms); }
  // What the client sent, as lines read by ReadLine.
  std::vector<std::string> received;

  static SOCKET Listen(unsigned short* port) {
    SOCKET s = socket(AF_INET, SOCK_STREAM, 0);
    if (s == INVALID_SOCKET) return s;
    sockaddr_in a = {};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int len = sizeof(a);
    if (bind(s, (sockaddr*)&a, sizeof(a)) != 0 || listen(s, 4) != 0 || getsockname(s, (sockaddr*)&a, &len) != 0) {
      closesocket(s);
      return INVALID_SOCKET;
    }
    *port = ntohs(a.sin_port);
    return s;
  }
  // A port on 127.0.0.1 that nothing listens on (taken and let go): a connection to it is
  // refused at once. 0 when none could be taken.
  static unsigned short ClosedPort() {
    unsigned short port = 0;
    SOCKET s = Listen(&port);
    if (s == INVALID_SOCKET) return 0;
    closesocket(s);
    return port;
  }
  static SOCKET Accept(SOCKET listener, DWORD ms) {
    fd_set set;
    FD_ZERO(&set);
    FD_SET(listener, &set);
    timeval tv = {(long)(ms / 1000), (long)((ms % 1000) * 1000)};
    if (select(0, &set, nullptr, nullptr, &tv) != 1) return INVALID_SOCKET;
    return accept(listener, nullptr, nullptr);
  }
  static void Send(SOCKET s, const std::string& text) {
    size_t sent = 0;
    while (sent < text.size()) {
      int n = send(s, text.data() + sent, (int)(text.size() - sent), 0);
      if (n <= 0) return;
      sent += (size_t)n;
    }
  }
  // One line (through "\n") within ms, recorded in received; empty when none came.
  std::string ReadLine(SOCKET s, DWORD ms = 15000) {
    std::string line;
    ULONGLONG end = GetTickCount64() + ms;
    while (line.empty() || line.back() != '\n') {
      ULONGLONG now = GetTickCount64();
      if (now >= end) break;
      fd_set set;
      FD_ZERO(&set);
      FD_SET(s, &set);
      DWORD left = (DWORD)(end - now);
      timeval tv = {(long)(left / 1000), (long)((left % 1000) * 1000)};
      if (select(0, &set, nullptr, nullptr, &tv) != 1) break;
      char c;
      if (recv(s, &c, 1, 0) != 1) break;
      line.push_back(c);
    }
    if (!line.empty()) received.push_back(line);
    return line;
  }
  // What arrives first within ms (a command without a line end), recorded in received.
  std::string ReadSome(SOCKET s, DWORD ms) {
    fd_set set;
    FD_ZERO(&set);
    FD_SET(s, &set);
    timeval tv = {(long)(ms / 1000), (long)((ms % 1000) * 1000)};
    if (select(0, &set, nullptr, nullptr, &tv) != 1) return std::string();
    char buffer[4096];
    int n = recv(s, buffer, sizeof(buffer), 0);
    if (n <= 0) return std::string();
    received.emplace_back(buffer, (size_t)n);
    return received.back();
  }
  // Waits until the client closes the connection (or ms pass).
  static void WaitForClose(SOCKET s, DWORD ms) {
    ULONGLONG end = GetTickCount64() + ms;
    char buffer[256];
    for (;;) {
      ULONGLONG now = GetTickCount64();
      if (now >= end) return;
      fd_set set;
      FD_ZERO(&set);
      FD_SET(s, &set);
      DWORD left = (DWORD)(end - now);
      timeval tv = {(long)(left / 1000), (long)((left % 1000) * 1000)};
      if (select(0, &set, nullptr, nullptr, &tv) != 1) return;
      if (recv(s, buffer, sizeof(buffer), 0) <= 0) return;
    }
  }
  static void Close(SOCKET s) {
    shutdown(s, SD_SEND);
    closesocket(s);
  }
  // "227 ... (h1,h2,h3,h4,p1,p2)" text for a port, naming whatever address is given.
  static std::string PasvReply(const char* address, unsigned short port) {
    char text[128];
    snprintf(text, sizeof(text), "227 Entering Passive Mode (%s,%u,%u).\r\n", address, port / 256, port % 256);
    return text;
  }

 private:
  void Run() {
    SOCKET connection = Accept(listener_, acceptMs_);
    if (connection == INVALID_SOCKET) return;
    script_(*this, connection);
    closesocket(connection);
  }

  Script script_;
  DWORD acceptMs_;
  SOCKET listener_ = INVALID_SOCKET;  // owned
  unsigned short port_ = 0;
  std::thread thread_;
};
