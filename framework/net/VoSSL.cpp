// Exported TLS functions over the bounded TLS streams. Certificate failures stop the
// connection before the caller can send its credentials and come back as their own result:
// the warning box the users know is shown by the caller's window thread, never by the thread
// that runs the session, which has no window to own it.
#include "base/VoCompat.h"
#include "net/VoSSL.h"
#include "base/VoCodePage.h"
#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "net/VoSocket.h"
#include "net/VoTlsLink.h"
#include "net/VoWSAError.h"

#include <openssl/err.h>
#include <openssl/rand.h>
#include <openssl/x509.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>
#include <vector>

namespace {

// Size of the caller's errorText buffer (the 256 bytes the header asks for); every write into
// errorText in this file is bounded by it.
const size_t kErrorTextSize = 256;
// SendBytes turns every other non-positive result into -1, so this value cannot be confused with
// an SSL_write failure; VoSSLServSendByte hands it to callers as its time-out result.
const int kSendTimedOut = -999;
// Bounds the seeding loop so that seed_prng ends even if the generator never reports itself
// seeded.
const int kSeedTries = 10000;

// Only these three kinds have a text. Any other kind gives null, and the callers then leave the
// reply buffer as they cleared it.
const char* SslErrorText(int kind) {
  switch (kind) {
    case SSL_ERROR_NONE:
      return "サーバー返答中にエラーが発生しました。SSL_ERROR_NONE";
    case SSL_ERROR_WANT_READ:
      return "サーバー返答中にエラーが発生しました。SSL_ERROR_WANT_READ";
    case SSL_ERROR_WANT_WRITE:
      return "サーバー返答中にエラーが発生しました。SSL_ERROR_WANT_WRITE";
    default:
      return nullptr;
  }
}

// Takes the oldest error on OpenSSL's queue for this thread. An empty queue leaves errorText as
// SetUpConnection cleared it.
void WriteOpenSslError(char* errorText) {
  if (errorText == nullptr) return;
  unsigned long error = ERR_get_error();
  if (error == 0) return;
  ERR_error_string_n(error, errorText, kErrorTextSize);
}

// Whether the certificate's subject holds "CN=" + name.
bool SubjectNamesServer(SSL* ssl, const std::string& name) {
  // SSL_get1_peer_certificate hands over a reference that VoFreed releases with X509_free on each
  // return. A server with no certificate fails the check.
  VoFreed<X509, X509_free> cert(SSL_get1_peer_certificate(ssl));
  if (cert.Get() == nullptr) return false;
  char subject[1024] = "";
  // The subject is rendered as one slash-separated text, and the check is a substring search for
  // "CN=" followed by the name.
  X509_NAME_oneline(X509_get_subject_name(cert), subject, sizeof(subject));
  return strstr(subject, ("CN=" + name).c_str()) != nullptr;
}

// SSL_write's result, or kSendTimedOut; *kind receives the failure kind.
int SendBytes(SSL* connection, const char* data, int length, int* kind) {
  // *kind keeps whatever VoTlsWrite set, so a failed write can still be named by SslErrorText.
  int n = VoTlsWrite(connection, data, length, kind);
  if (n == kVoLinkTimedOut) return kSendTimedOut;
  return n > 0 ? n : -1;
}

// Preset to SSL_ERROR_SSL, which SslErrorText has no text for, so refusals before any write leave
// the caller's reply untouched.
int SendCommand(SSL* connection, const char* command, int* kind) {
  *kind = SSL_ERROR_SSL;
  try {
    size_t len = strlen(command);
    size_t body = len;
    // Only a trailing CRLF is left out of the check. "USER a\r\n" checks "USER a", while "USER
    // a\r\nPASS b" is refused at the next line, since it would send a second command line.
    if (body >= 2 && command[body - 2] == '\r' && command[body - 1] == '\n') body -= 2;
    if (memchr(command, '\r', body) || memchr(command, '\n', body)) return -1;
    // The copy takes the terminator too (len + 1), so the conversion receives a terminated string.
    std::vector<char> sjis(command, command + len + 1);
    std::vector<char> utf8(kVoReplySize);
    ConvSJIStoUTF(sjis.data(), utf8.data(), kVoReplySize);
    // A full buffer means the command was cut and would go without its line end.
    size_t utf8Length = strlen(utf8.data());
    // For kVoReplySize 65,536, a UTF-8 result of 65,532 bytes or more is refused, so at most
    // 65,531 bytes are ever sent.
    if (utf8Length + 4 >= (size_t)kVoReplySize) return -1;
    // The terminator is not sent. The line end goes only if the caller's command carried it.
    return SendBytes(connection, utf8.data(), (int)utf8Length, kind);
  } catch (...) {
    return -1;
  }
}

int SendExpecting(SSL* connection, char* command, char* reply, int count, const char* expected1,
                  const char* expected2) {
  // On these inputs the reply is left untouched, because it may be null or have no room.
  if (connection == nullptr || command == nullptr || reply == nullptr || count <= 0) return 0;
  try {
    // Terminated first so that a failure with no text still leaves an empty reply.
    reply[0] = '\0';
    int kind = SSL_ERROR_NONE;
    int sent = SendCommand(connection, command, &kind);
    if (sent <= 0 && sent != kSendTimedOut) {
      const char* text = SslErrorText(kind);
      if (text) VoStrCopy(reply, (size_t)count, text);
      return 0;
    }
    // A time-out on the write is reported before any read, so no reply is awaited for a command
    // that may not have gone.
    if (sent == kSendTimedOut) {
      VoStrCopy(reply, (size_t)count, kVoTimeoutText);
      return 0;
    }
    // Wraps the borrowed connection with INVALID_SOCKET as its socket, so the shared FTP reply
    // reader can run over it.
    VoTlsLink link(connection, INVALID_SOCKET);
    std::string raw;
    int rc = VoFtpAwait(link, raw, 0, expected1, expected2);
    // Whatever arrived is converted into reply and bounded by count. On a time-out the time-out
    // text follows that partial reply.
    VoAppendSjis(raw, reply, (size_t)count);
    if (rc == kVoReplyTimedOut) VoAppendText(reply, (size_t)count, kVoTimeoutText);
    return rc == kVoReplyMatched ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

// The reply is read into a scratch buffer and discarded; only the 1 or 0 result reaches the
// caller.
int ShortExchange(SSL* connection, const char* command, const char* expected) {
  char reply[1024] = "";
  return SendExpecting(connection, (char*)command, reply, (int)sizeof(reply), expected, nullptr);
}

}  // namespace

void init_OpenSSL() {
  // Loads the error strings so that ERR_error_string_n in WriteOpenSslError gives readable text.
  OPENSSL_init_ssl(OPENSSL_INIT_LOAD_SSL_STRINGS | OPENSSL_INIT_LOAD_CRYPTO_STRINGS, nullptr);
  OPENSSL_init_ssl(0, nullptr);
}

void seed_prng() {
  // Operating-system entropy is gathered first. The loop feeds rand() values only while
  // RAND_status still says unseeded, at most kSeedTries times.
  RAND_poll();
  for (int i = 0; i < kSeedTries && RAND_status() != 1; ++i) {
    unsigned short value = (unsigned short)(rand() & 0xFFFF);
    RAND_seed(&value, sizeof(value));
  }
}

void VoSSLSetCAFile(char* path) {
  // Exceptions are swallowed so they never cross the exported C-style boundary.
  try {
    VoTlsSetCAFile(path);
  } catch (...) {
  }
}

void VoSSLSetServerName(char* name) {
  try {
    VoTlsSetServerName(name);
  } catch (...) {
  }
}

int VoSSLSetContextServerName(SSL_CTX* context, char* name) {
  try {
    return VoTlsSetContextName(context, name);
  } catch (...) {
    // An exception gives the same 0 as a null context.
    return 0;
  }
}

int Init_CTX(SSL_CTX** context) {
  if (context == nullptr) return 0;
  *context = nullptr;
  VoFreed<SSL_CTX, SSL_CTX_free> created(SSL_CTX_new(TLS_client_method()));
  if (created.Get() == nullptr) return 0;
  SSL_CTX_set_options(created, SSL_OP_ALL);
  // A server that offers only protocol versions older than TLS 1.2 fails the handshake.
  SSL_CTX_set_min_proto_version(created, TLS1_2_VERSION);
  if (!VoTlsPrepareContext(created)) return 0;
  *context = created.Release();
  return 1;
}

static int SetUpConnection(SSL_CTX* context, SOCKET s, SSL** connection, char* errorText) {
  // Outputs are cleared before the argument checks, so even a null context returns with a null
  // connection and empty text.
  if (connection) *connection = nullptr;
  if (errorText) errorText[0] = '\0';
  if (context == nullptr || connection == nullptr || s == INVALID_SOCKET) return 0;
  // Emptying the queue makes WriteOpenSslError report this call's error rather than an older one.
  ERR_clear_error();
  VoFreed<SSL, SSL_free> ssl(SSL_new(context));
  if (ssl.Get() == nullptr) {
    WriteOpenSslError(errorText);
    return 0;
  }
  // Taken once, before the handshake, so that the subject check at the end compares against this
  // same name.
  std::string name = VoTlsServerNameOf(ssl);
  if (SSL_set_fd(ssl, (int)s) != 1) {
    WriteOpenSslError(errorText);
    return 0;
  }
  if (!VoTlsExpectName(ssl)) {
    // Without the server's name its certificate proves nothing: refuse before any handshake.
    if (errorText) VoStrCopy(errorText, kErrorTextSize, "no server name to verify the certificate against");
    ssl.Reset();
    return kVoSSLCertificateRefused;
  }
  // If the handshake fails and the verify result is not X509_V_OK, the chain check stopped it.
  // That case becomes a refusal, and the numeric verify code replaces the OpenSSL text. Otherwise
  // rc itself (0 or negative) is returned.
  int rc = VoTlsConnect(ssl);
  if (rc != 1) {
    WriteOpenSslError(errorText);
    long verify = SSL_get_verify_result(ssl);
    ssl.Reset();
    if (verify != X509_V_OK) {
      if (errorText) snprintf(errorText, kErrorTextSize, "%ld", verify);
      return kVoSSLCertificateRefused;
    }
    return rc;
  }
  // The handshake alone proves nothing when verification did not run as asked.
  long verify = SSL_get_verify_result(ssl);
  if (verify != X509_V_OK) {
    if (errorText) snprintf(errorText, kErrorTextSize, "%ld", verify);
    // The close alert is sent before the object is freed; the socket itself stays open for the
    // caller.
    SSL_shutdown(ssl);
    ssl.Reset();
    return kVoSSLCertificateRefused;
  }
  if (!SubjectNamesServer(ssl, name)) {
    if (errorText) VoStrCopy(errorText, kErrorTextSize, "certificate subject does not name the server");
    SSL_shutdown(ssl);
    ssl.Reset();
    return kVoSSLCertificateRefused;
  }
  *connection = ssl.Release();
  return 1;
}

int InitSetUpSSL(SSL_CTX* context, SOCKET s, SSL** connection, char* errorText) {
  try {
    // Exceptions become 0, so a refusal is reported only through kVoSSLCertificateRefused.
    return SetUpConnection(context, s, connection, errorText);
  } catch (...) {
    return 0;
  }
}

void VoSSLSayCertificateRefused(HWND owner) {
  // The Yes/No answer is discarded.
  MessageBoxA(owner, "サーバー認証で失敗しました。", "サーバー認証", MB_YESNO | MB_ICONWARNING);
}

void VoSSLFreeConnection(SSL* connection) {
  if (connection == nullptr) return;
  // The close alert goes out before the object is freed; the socket is left to its owner.
  SSL_shutdown(connection);
  SSL_free(connection);
}

void VoSSLFreeContext(SSL_CTX* context) {
  if (context) SSL_CTX_free(context);
}

int VoSSLServReadByte(SSL* connection, char* buffer, int count) {
  return VoSSLServReadWithin(connection, buffer, count, kVoNetWaitMs);
}

int VoSSLServReadWithin(SSL* connection, char* buffer, int count, DWORD waitMs) {
  // One byte is kept for the terminator, so count must leave room for at least one data byte. With
  // count 1024, at most 1023 bytes are read.
  if (connection == nullptr || buffer == nullptr || count < 2) return -1;
  int kind = SSL_ERROR_NONE;
  int n = VoTlsRead(connection, buffer, count - 1, &kind, waitMs);
  // 0 (the server closed TLS) also lands here, as an empty terminated buffer.
  if (n >= 0) {
    buffer[n] = '\0';
    return n;
  }
  // The caller clears the buffer before each read; the text is written whole either way.
  if (n == kVoLinkTimedOut) {
    VoStrCopy(buffer, (size_t)count, kVoTimeoutText);
  } else if (const char* text = SslErrorText(kind)) {
    VoStrCopy(buffer, (size_t)count, text);
  }
  return -1;
}

int VoSSLServRead(SSL* connection, char* buffer, int count) {
  // Because 0 counts as success, a closed connection also gives 1.
  return VoSSLServReadByte(connection, buffer, count) >= 0 ? 1 : 0;
}

int VoSSLServSendByte(SSL* connection, char* data, int length) {
  if (connection == nullptr || data == nullptr) return -1;
  int kind = SSL_ERROR_NONE;
  // The bytes go as given, without the Shift-JIS to UTF-8 conversion that commands get.
  return SendBytes(connection, data, length, &kind);
}

int VoSSLServSendRtInt(SSL* connection, char* command) {
  if (connection == nullptr || command == nullptr) return -1;
  int kind = SSL_ERROR_NONE;
  return SendCommand(connection, command, &kind);
}

// On failure the reason is written with kVoReplySize as its bound, so reply must be that large. A
// null reply skips the reason.
int VoSSLServSend(SSL* connection, char* command, char* reply) {
  if (connection == nullptr || command == nullptr) return 0;
  int kind = SSL_ERROR_NONE;
  int sent = SendCommand(connection, command, &kind);
  if (sent > 0) return 1;
  if (reply != nullptr) {
    if (sent == kSendTimedOut) {
      VoStrCopy(reply, kVoReplySize, kVoTimeoutText);
    } else if (const char* text = SslErrorText(kind)) {
      VoStrCopy(reply, kVoReplySize, text);
    }
  }
  return 0;
}

int VoSSLServSend(SSL* connection, char* command, char* reply, int count, char* expected) {
  return SendExpecting(connection, command, reply, count, expected, nullptr);
}

int VoSSLServSend(SSL* connection, char* command, char* reply, int count, char* expected1, char* expected2) {
  return SendExpecting(connection, command, reply, count, expected1, expected2);
}

int SSL_SendPBSZ(SSL* connection) { return ShortExchange(connection, "PBSZ 0\r\n", "200"); }

int SSL_SendPROT(SSL* connection) { return ShortExchange(connection, "PROT P\r\n", "200"); }

int SSL_SendPASV(SSL* connection, SOCKET* data, in_addr* server) {
  if (data) *data = INVALID_SOCKET;
  if (connection == nullptr) return 0;
  try {
    in_addr address = {};
    // Resolves the address to connect the data socket to from the control connection's socket and
    // the caller's server. *data is already INVALID_SOCKET for every early failure.
    if (!VoServerAddress((SOCKET)SSL_get_fd(connection), server, &address)) return 0;
    VoTlsLink link(connection, INVALID_SOCKET);
    return VoFtpPassive(link, address, data);
  } catch (...) {
    return 0;
  }
}
