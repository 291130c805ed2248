// Internal to the library: TLS reads, writes and handshakes bounded by the 10-second wait,
// the trust settings every client context is made with (a CA file or the Windows root store,
// and the name the server's certificate must carry), and the TLS stream over which the FTP
// operations run, for the control connection and for data connections that resume the
// control connection's session.
#pragma once
#include "base/VoCompat.h"
#include "net/VoFtpLink.h"

#include <openssl/ssl.h>

#include <string>

// Reads at most capacity bytes within waitMs: the count, kVoLinkClosed (the server ended TLS
// with its close alert), kVoLinkFailed (*sslError = SSL_get_error's kind; a connection closed
// without the alert is one) or kVoLinkTimedOut.
int VoTlsRead(SSL* ssl, char* buffer, int capacity, int* sslError, DWORD waitMs = kVoNetWaitMs);
// Writes length bytes: length, kVoLinkFailed or kVoLinkTimedOut.
int VoTlsWrite(SSL* ssl, const char* data, int length, int* sslError);
// The handshake within the wait on a non-blocking socket: 1, or SSL_connect's failing result
// (0 or -1).
int VoTlsConnect(SSL* ssl);

void VoTlsSetCAFile(const char* path);
void VoTlsSetServerName(const char* name);
// The configured trust: CA file (Shift-JIS path, empty for the Windows root store) and the
// name the server's certificate must name.
std::string VoTlsCAFile();
std::string VoTlsServerName();
// A context's own server name (empty or null: the configured one again); 1 or 0.
int VoTlsSetContextName(SSL_CTX* context, const char* name);
// The name a connection's certificate must carry: its context's own, else the configured one.
std::string VoTlsServerNameOf(SSL* ssl);
// Loads the trust into a new context and asks for verification of the peer; 1 or 0.
int VoTlsPrepareContext(SSL_CTX* context);
// Sets the expected name (host check, SNI) and peer verification on a connection; 0 when no
// name is configured for it.
int VoTlsExpectName(SSL* ssl);

// A TLS stream. As a data connection it owns its SSL object and socket: the destructor sends
// the close alert, closes the socket and frees the object.
class VoTlsLink : public VoFtpLink {
 public:
  VoTlsLink(SSL* ssl, SOCKET ownedSocket) : ssl_(ssl), socket_(ownedSocket) {}
  ~VoTlsLink() override;
  int Send(const char* data, int length) override;
  using VoFtpLink::Receive;
  int Receive(char* buffer, int capacity, DWORD waitMs) override;
  int LastError() override { return error_; }

 private:
  SSL* ssl_;       // owned when socket_ is a socket
  SOCKET socket_;  // owned; INVALID_SOCKET for the borrowed control connection
  int error_ = 0;
};

// Starts TLS on a connected data socket, resuming the control connection's session (servers
// that insist on reuse refuse a fresh handshake). The link owns the socket from then on; null
// (the socket closed) when the handshake fails.
VoTlsLink* VoTlsStartData(SSL* control, SSL_CTX* context, SOCKET data);
