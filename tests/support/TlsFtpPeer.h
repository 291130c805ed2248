// TlsFtpPeer: an explicit-TLS FTP server of the test's own on loopback, for what vsftpd never
// does: a data connection cut without TLS's close alert while the control connection answers
// 226, a listed size the data does not match, a file dribbled out a byte at a time. It takes any
// login, answers the commands of the library's sessions, and serves LIST and RETR from the
// test's table. Its certificate is the "ftp" fixture's (server_cert, server_key).
#pragma once
#include "base/VoCompat.h"
#include "FaultPeer.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <functional>
#include <map>
#include <string>
#include <thread>

class TlsFtpPeer {
 public:
  // What a LIST or RETR of one path gets.
  struct Data {
    std::string bytes;       // sent over the data connection
    bool closeAlert = true;  // false: the socket closes without TLS's close alert
    DWORD byteEveryMs = 0;   // > 0: the bytes go one at a time with this pause
  };
  // "LIST /path" or "RETR /path" to what it gets; a command not in it gets 550.
  using Table = std::map<std::string, Data>;

  // certFile and keyFile are the PEM files as the test program opens them.
  TlsFtpPeer(const std::string& certFile, const std::string& keyFile, Table table) : table_(std::move(table)) {
    context_ = SSL_CTX_new(TLS_server_method());
    if (context_ == nullptr || SSL_CTX_use_certificate_chain_file(context_, certFile.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(context_, keyFile.c_str(), SSL_FILETYPE_PEM) != 1)
      return;
    listener_ = FaultPeer::Listen(&port_);
    if (listener_ != INVALID_SOCKET) thread_ = std::thread([this] { Run(); });
  }
  ~TlsFtpPeer() {
    if (thread_.joinable()) thread_.join();
    if (listener_ != INVALID_SOCKET) closesocket(listener_);
    if (context_ != nullptr) SSL_CTX_free(context_);
  }
  bool ok() const { return listener_ != INVALID_SOCKET; }
  unsigned short port() const { return port_; }

 private:
  // One command line within the wait, without its CR LF; empty when none came.
  std::string ReadCommand(SOCKET s, SSL* ssl) {
    std::string line;
    while (line.empty() || line.back() != '\n') {
      char c;
      if (ssl != nullptr) {
        if (SSL_read(ssl, &c, 1) != 1) return std::string();
      } else if (recv(s, &c, 1, 0) != 1) {
        return std::string();
      }
      line.push_back(c);
    }
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return line;
  }
  static void Write(SSL* ssl, const std::string& text) {
    if (!text.empty()) SSL_write(ssl, text.data(), (int)text.size());
  }

  void Serve(SSL* control, SOCKET& passive, const std::string& command) {
    auto found = table_.find(command);
    if (found == table_.end() || passive == INVALID_SOCKET) {
      Write(control, "550 Failed to open file.\r\n");
      return;
    }
    Write(control, "150 Here comes the data.\r\n");
    SOCKET data = FaultPeer::Accept(passive, 10000);
    closesocket(passive);
    passive = INVALID_SOCKET;
    if (data == INVALID_SOCKET) return;
    SSL* ssl = SSL_new(context_);
    SSL_set_fd(ssl, (int)data);
    if (SSL_accept(ssl) == 1) {
      const Data& d = found->second;
      if (d.byteEveryMs == 0) {
        Write(ssl, d.bytes);
      } else {
        for (char c : d.bytes) {
          if (SSL_write(ssl, &c, 1) != 1) break;
          Sleep(d.byteEveryMs);
        }
      }
      if (d.closeAlert) SSL_shutdown(ssl);
    }
    SSL_free(ssl);
    FaultPeer::Close(data);
    // The server has sent all it meant to: its reply says so whatever reached the client.
    Write(control, "226 Transfer complete.\r\n");
  }

  void Run() {
    // vsftpd's own answers, which the clients look for.
    const std::map<std::string, std::string> kAnswers = {
        {"PBSZ", "200 PBSZ set to 0.\r\n"},          {"PROT", "200 PROT now Private.\r\n"},
        {"OPTS", "200 Always in UTF8 mode.\r\n"},    {"TYPE", "200 Switching to Binary mode.\r\n"},
        {"NOOP", "200 NOOP ok.\r\n"},
    };
    SOCKET s = FaultPeer::Accept(listener_, 20000);
    if (s == INVALID_SOCKET) return;
    DWORD wait = 20000;
    setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, (const char*)&wait, sizeof(wait));
    FaultPeer::Send(s, "220 Welcome.\r\n");
    SSL* control = nullptr;
    if (ReadCommand(s, nullptr) == "AUTH TLS") {
      FaultPeer::Send(s, "234 Proceed with negotiation.\r\n");
      control = SSL_new(context_);
      SSL_set_fd(control, (int)s);
      if (SSL_accept(control) != 1) {
        SSL_free(control);
        control = nullptr;
      }
    }
    SOCKET passive = INVALID_SOCKET;
    for (std::string command; control != nullptr && !(command = ReadCommand(s, control)).empty();) {
      std::string verb = command.substr(0, command.find(' '));
      if (verb == "USER") {
        Write(control, "331 Please specify the password.\r\n");
      } else if (verb == "PASS") {
        Write(control, "230 Login successful.\r\n");
      } else if (kAnswers.count(verb)) {
        Write(control, kAnswers.at(verb));
      } else if (verb == "PASV") {
        if (passive != INVALID_SOCKET) closesocket(passive);
        unsigned short port = 0;
        passive = FaultPeer::Listen(&port);
        Write(control, FaultPeer::PasvReply("127,0,0,1", port));
      } else if (verb == "LIST" || verb == "RETR") {
        Serve(control, passive, command);
      } else if (verb == "QUIT") {
        Write(control, "221 Goodbye.\r\n");
        break;
      } else {
        Write(control, "502 Command not implemented.\r\n");
      }
    }
    if (passive != INVALID_SOCKET) closesocket(passive);
    if (control != nullptr) {
      SSL_shutdown(control);
      SSL_free(control);
    }
    FaultPeer::Close(s);
  }

  Table table_;
  SSL_CTX* context_ = nullptr;        // owned
  SOCKET listener_ = INVALID_SOCKET;  // owned
  unsigned short port_ = 0;
  std::thread thread_;
};
