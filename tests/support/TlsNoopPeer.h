// TlsNoopPeer: the server side of one explicit-TLS FTP control connection on loopback, with a
// certificate of the "ftp" fixture. It answers the login, answers NOOP as the test chooses
// (OK, OK late, "421 Timeout.", silence, or other replies dribbled out) and everything else with 500, and
// records every command.
#pragma once
#include "base/VoCompat.h"
#include "FaultPeer.h"

#include <winsock2.h>

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The server side of one explicit-TLS control connection. Replies to the login, answers NOOP
// as noopAnswer says and everything else with 500; records every command.
class TlsNoopPeer {
 public:
  TlsNoopPeer(const std::string& certFile, const std::string& keyFile) {
    context_ = SSL_CTX_new(TLS_server_method());
    ok_ = context_ != nullptr && SSL_CTX_use_certificate_file(context_, certFile.c_str(), SSL_FILETYPE_PEM) == 1 &&
          SSL_CTX_use_PrivateKey_file(context_, keyFile.c_str(), SSL_FILETYPE_PEM) == 1;
    listener_ = FaultPeer::Listen(&port_);
    ok_ = ok_ && listener_ != INVALID_SOCKET;
    if (ok_) thread_ = std::thread([this] { Run(); });
  }
  ~TlsNoopPeer() {
    stop_ = 1;
    if (thread_.joinable()) thread_.join();
    if (listener_ != INVALID_SOCKET) closesocket(listener_);
    if (context_ != nullptr) SSL_CTX_free(context_);
  }
  bool ok() const { return ok_; }
  unsigned short port() const { return port_; }
  std::atomic<int> loggedIn{0};
  std::atomic<int> ended{0};
  // How the peer answers NOOP from now on; set by the test before the program ends.
  enum { kOk, kTimeout, kSilent, kDribble, kLate };
  std::atomic<int> noopAnswer{kOk};
  // kLate: how long the answer takes.
  static constexpr DWORD kLateMs = 2500;
  // kDribble: how long after the NOOP the client closed the connection (-1 until it did).
  std::atomic<long long> noopToCloseMs{-1};
  std::vector<std::string> Commands() {
    std::lock_guard<std::mutex> lock(mutex_);
    return commands_;
  }

 private:
  bool Readable(SOCKET s, SSL* ssl, DWORD ms) {
    if (ssl != nullptr && SSL_pending(ssl) > 0) return true;
    fd_set set;
    FD_ZERO(&set);
    FD_SET(s, &set);
    timeval tv = {(long)(ms / 1000), (long)((ms % 1000) * 1000)};
    return select(0, &set, nullptr, nullptr, &tv) == 1;
  }
  // One line within ms, or "" (also when the client closed).
  std::string ReadLine(SOCKET s, SSL* ssl, DWORD ms) {
    std::string line;
    ULONGLONG end = GetTickCount64() + ms;
    while ((line.empty() || line.back() != '\n') && !stop_) {
      if (GetTickCount64() >= end) return std::string();
      if (!Readable(s, ssl, 100)) continue;
      char c;
      int n = ssl != nullptr ? SSL_read(ssl, &c, 1) : recv(s, &c, 1, 0);
      if (n != 1) return std::string();
      line.push_back(c);
    }
    return line;
  }
  void Reply(SOCKET s, SSL* ssl, const char* text) {
    if (ssl != nullptr) {
      SSL_write(ssl, text, (int)strlen(text));
    } else {
      send(s, text, (int)strlen(text), 0);
    }
  }
  void Run() {
    SOCKET s = INVALID_SOCKET;
    // Waits in short steps so that the destructor's stop is seen while no client comes.
    while (!stop_ && s == INVALID_SOCKET) s = FaultPeer::Accept(listener_, 200);
    if (s == INVALID_SOCKET) return;
    Reply(s, nullptr, "220 ready\r\n");
    SSL* ssl = nullptr;
    if (ReadLine(s, nullptr, 30000).rfind("AUTH TLS", 0) == 0) {
      Reply(s, nullptr, "234 Proceed with negotiation.\r\n");
      ssl = SSL_new(context_);
      SSL_set_fd(ssl, (int)s);
      if (SSL_accept(ssl) != 1) {
        SSL_free(ssl);
        ssl = nullptr;
      }
    }
    DWORD wait = 120000;
    while (ssl != nullptr && !stop_) {
      std::string line = ReadLine(s, ssl, wait);
      if (line.empty()) break;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        commands_.push_back(line);
      }
      std::string word = line.substr(0, 4);
      if (word == "PBSZ")
        Reply(s, ssl, "200 PBSZ set to 0.\r\n");
      else if (word == "PROT")
        Reply(s, ssl, "200 PROT now Private.\r\n");
      else if (word == "USER")
        Reply(s, ssl, "331 Please specify the password.\r\n");
      else if (word == "PASS")
        Reply(s, ssl, "230 Login successful.\r\n");
      else if (word == "OPTS")
        Reply(s, ssl, "200 Always in UTF8 mode.\r\n");
      else if (word == "TYPE") {
        Reply(s, ssl, "200 Switching to Binary mode.\r\n");
        loggedIn = 1;
      } else if (word == "NOOP") {
        if (noopAnswer == kTimeout) {
          // Then a little wait for a QUIT that must not come.
          Reply(s, ssl, "421 Timeout.\r\n");
          wait = 3000;
        } else if (noopAnswer == kDribble) {
          // A reply that is neither OK nor time-out every 4 s, ten of them, then silence, until
          // the client gives up on the exchange and closes.
          const ULONGLONG noop = GetTickCount64();
          for (int replies = 0; !stop_ && GetTickCount64() - noop < 90000;) {
            if (!Readable(s, ssl, 4000)) {
              if (replies++ < 10) Reply(s, ssl, "100 Still here.\r\n");
              continue;
            }
            char c;
            if (SSL_read(ssl, &c, 1) <= 0) {
              noopToCloseMs = (long long)(GetTickCount64() - noop);
              break;
            }
          }
          if (noopToCloseMs >= 0) break;
        } else if (noopAnswer == kLate) {
          // OK, but only after kLateMs.
          const ULONGLONG noop = GetTickCount64();
          while (!stop_ && GetTickCount64() - noop < kLateMs) Sleep(20);
          Reply(s, ssl, "200 NOOP ok.\r\n");
        } else if (noopAnswer == kSilent) {
          // The connection stays open and nothing comes: only the program's own bound ends it.
          wait = 20000;
        } else {
          Reply(s, ssl, "200 NOOP ok.\r\n");
        }
      } else if (word == "QUIT") {
        Reply(s, ssl, "221 Goodbye.\r\n");
        break;
      } else {
        Reply(s, ssl, "500 Unknown command.\r\n");
      }
    }
    if (ssl != nullptr) {
      SSL_shutdown(ssl);
      SSL_free(ssl);
    }
    closesocket(s);
    ended = 1;
  }

  SSL_CTX* context_ = nullptr;
  SOCKET listener_ = INVALID_SOCKET;
  unsigned short port_ = 0;
  bool ok_ = false;
  std::atomic<int> stop_{0};
  std::thread thread_;
  std::mutex mutex_;
  std::vector<std::string> commands_;
};
