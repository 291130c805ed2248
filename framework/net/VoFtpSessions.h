// The two kinds of FTP session every operation runs on: plain sockets, and TLS on the control
// connection with data connections that reuse its session. Each borrows the connection it is
// given; the caller opens and closes it.
#pragma once
#include "base/VoCompat.h"
#include <memory>
#include "net/VoFtpLink.h"
#include "net/VoFtpOps.h"
#include "net/VoTlsLink.h"

class VoPlainFtpSession : public VoFtpSession {
 public:
  VoPlainFtpSession(SOCKET control, in_addr server) : control_(control, false), server_(server) {}
  VoFtpLink& Control() override { return control_; }
  int OpenPassive(SOCKET* data) override { return VoFtpPassive(control_, server_, data); }
  std::unique_ptr<VoFtpLink> StartData(SOCKET data) override {
    return std::unique_ptr<VoFtpLink>(new VoPlainLink(data, true));
  }

 private:
  VoPlainLink control_;
  in_addr server_;
};

class VoTlsFtpSession : public VoFtpSession {
 public:
  VoTlsFtpSession(SSL* control, SSL_CTX* context, in_addr server)
      : control_(control, INVALID_SOCKET), ssl_(control), context_(context), server_(server) {}
  VoFtpLink& Control() override { return control_; }
  int OpenPassive(SOCKET* data) override { return VoFtpPassive(control_, server_, data); }
  std::unique_ptr<VoFtpLink> StartData(SOCKET data) override {
    return std::unique_ptr<VoFtpLink>(VoTlsStartData(ssl_, context_, data));
  }

 private:
  VoTlsLink control_;
  SSL* ssl_;          // not owned
  SSL_CTX* context_;  // not owned; null: the control connection's
  in_addr server_;
};
