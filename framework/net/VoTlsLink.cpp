// TLS over non-blocking sockets: every SSL call that wants the network waits for the socket
// with select until the deadline of the call, so a silent server ends a read after 10 s and
// a session ticket that arrives alone does not count as a reply. Certificates are checked
// against the configured CA file or, by default, the Windows root store, and the server must
// carry the configured name.
#include "base/VoCompat.h"
#include "net/VoTlsLink.h"
#include "base/VoScopeGuard.h"

#include <openssl/err.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <mutex>
#include <vector>

namespace {

std::mutex gTrustLock;
std::string gCAFile;      // Shift-JIS path; empty: the Windows root store
std::string gServerName;  // the name the server's certificate must carry

void SetNonBlocking(SOCKET s) {
  u_long on = 1;
  ioctlsocket(s, FIONBIO, &on);
}

// Waits as SSL asks: 1 to retry, 0 on time-out, -1 on another failure.
int WaitFor(SSL* ssl, int kind, const VoDeadline& deadline) {
  SOCKET s = (SOCKET)SSL_get_fd(ssl);
  if (kind == SSL_ERROR_WANT_READ) return VoWaitSocket(s, false, deadline.Remaining());
  if (kind == SSL_ERROR_WANT_WRITE) return VoWaitSocket(s, true, deadline.Remaining());
  return -1;
}

int LoadWindowsRoots(SSL_CTX* context) {
  HCERTSTORE store = CertOpenSystemStoreA(0, "ROOT");
  if (store == nullptr) return 0;
  VoScopeExit closeStore([store] { CertCloseStore(store, 0); });
  X509_STORE* trust = SSL_CTX_get_cert_store(context);
  int added = 0;
  PCCERT_CONTEXT cert = nullptr;
  while ((cert = CertEnumCertificatesInStore(store, cert)) != nullptr) {
    const unsigned char* der = cert->pbCertEncoded;
    VoFreed<X509, X509_free> x509(d2i_X509(nullptr, &der, (long)cert->cbCertEncoded));
    if (x509.Get() == nullptr) continue;
    if (X509_STORE_add_cert(trust, x509) == 1) ++added;
  }
  ERR_clear_error();
  return added > 0 ? 1 : 0;
}

// The per-context server name: a heap copy owned by the context, freed with it.
void FreeContextName(void*, void* ptr, CRYPTO_EX_DATA*, int, long, void*) { delete static_cast<std::string*>(ptr); }

int ContextNameIndex() {
  static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, FreeContextName);
  return index;
}

bool IsAddressText(const std::string& name) {
  return !name.empty() && name.find_first_not_of("0123456789.") == std::string::npos;
}

}  // namespace

void VoTlsSetCAFile(const char* path) {
  std::lock_guard<std::mutex> lock(gTrustLock);
  gCAFile = path ? path : "";
}

void VoTlsSetServerName(const char* name) {
  std::lock_guard<std::mutex> lock(gTrustLock);
  gServerName = name ? name : "";
}

std::string VoTlsCAFile() {
  std::lock_guard<std::mutex> lock(gTrustLock);
  return gCAFile;
}

std::string VoTlsServerName() {
  std::lock_guard<std::mutex> lock(gTrustLock);
  return gServerName;
}

int VoTlsPrepareContext(SSL_CTX* context) {
  SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
  std::string caFile = VoTlsCAFile();
  if (!caFile.empty()) return SSL_CTX_load_verify_locations(context, caFile.c_str(), nullptr) == 1 ? 1 : 0;
  // Without a root the chain cannot verify; the context is still usable and will refuse.
  LoadWindowsRoots(context);
  return 1;
}

int VoTlsSetContextName(SSL_CTX* context, const char* name) {
  int index = ContextNameIndex();
  if (context == nullptr || index < 0) return 0;
  std::string* copy = name != nullptr && name[0] != '\0' ? new std::string(name) : nullptr;
  delete static_cast<std::string*>(SSL_CTX_get_ex_data(context, index));
  if (SSL_CTX_set_ex_data(context, index, copy) != 1) {
    delete copy;
    return 0;
  }
  return 1;
}

std::string VoTlsServerNameOf(SSL* ssl) {
  int index = ContextNameIndex();
  SSL_CTX* context = ssl != nullptr ? SSL_get_SSL_CTX(ssl) : nullptr;
  if (context != nullptr && index >= 0) {
    const std::string* own = static_cast<const std::string*>(SSL_CTX_get_ex_data(context, index));
    if (own != nullptr) return *own;
  }
  return VoTlsServerName();
}

int VoTlsExpectName(SSL* ssl) {
  std::string name = VoTlsServerNameOf(ssl);
  if (name.empty()) return 0;
  // The connection demands a verified chain whatever context it was made from, so a context
  // the caller built without verification cannot let an unchecked server through.
  SSL_set_verify(ssl, SSL_VERIFY_PEER, nullptr);
  if (IsAddressText(name)) {
    X509_VERIFY_PARAM* param = SSL_get0_param(ssl);
    return X509_VERIFY_PARAM_set1_ip_asc(param, name.c_str()) == 1 ? 1 : 0;
  }
  SSL_set_tlsext_host_name(ssl, name.c_str());
  SSL_set_hostflags(ssl, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
  return SSL_set1_host(ssl, name.c_str()) == 1 ? 1 : 0;
}

int VoTlsRead(SSL* ssl, char* buffer, int capacity, int* sslError, DWORD waitMs) {
  if (sslError) *sslError = SSL_ERROR_NONE;
  VoDeadline deadline(waitMs);
  for (;;) {
    ERR_clear_error();
    int n = SSL_read(ssl, buffer, capacity);
    if (n > 0) return n;
    int kind = SSL_get_error(ssl, n);
    if (kind == SSL_ERROR_ZERO_RETURN) return kVoLinkClosed;
    if (kind == SSL_ERROR_WANT_READ || kind == SSL_ERROR_WANT_WRITE) {
      int ready = WaitFor(ssl, kind, deadline);
      if (ready == 1) continue;
      if (sslError) *sslError = kind;
      return ready == 0 ? kVoLinkTimedOut : kVoLinkFailed;
    }
    // A socket closed without the close alert is a stream cut short (a dropped connection, or
    // someone on the path ending it): the server's 226 says only that it finished sending.
    if (sslError) *sslError = kind;
    return kVoLinkFailed;
  }
}

int VoTlsWrite(SSL* ssl, const char* data, int length, int* sslError) {
  if (sslError) *sslError = SSL_ERROR_NONE;
  if (length <= 0) return 0;
  VoDeadline deadline(kVoNetWaitMs);
  for (;;) {
    ERR_clear_error();
    int n = SSL_write(ssl, data, length);
    if (n > 0) return n;
    int kind = SSL_get_error(ssl, n);
    if (kind == SSL_ERROR_WANT_READ || kind == SSL_ERROR_WANT_WRITE) {
      int ready = WaitFor(ssl, kind, deadline);
      if (ready == 1) continue;
      if (sslError) *sslError = kind;
      return ready == 0 ? kVoLinkTimedOut : kVoLinkFailed;
    }
    if (sslError) *sslError = kind;
    return kVoLinkFailed;
  }
}

int VoTlsConnect(SSL* ssl) {
  SetNonBlocking((SOCKET)SSL_get_fd(ssl));
  VoDeadline deadline(kVoNetWaitMs);
  for (;;) {
    ERR_clear_error();
    int rc = SSL_connect(ssl);
    if (rc == 1) return 1;
    int kind = SSL_get_error(ssl, rc);
    if ((kind == SSL_ERROR_WANT_READ || kind == SSL_ERROR_WANT_WRITE) && WaitFor(ssl, kind, deadline) == 1) continue;
    return rc < 0 ? rc : 0;
  }
}

VoTlsLink::~VoTlsLink() {
  if (socket_ == INVALID_SOCKET) return;
  // One close alert without waiting for the server's: the socket closes right after.
  SSL_shutdown(ssl_);
  VoDropSocket(socket_);
  SSL_free(ssl_);
}

int VoTlsLink::Send(const char* data, int length) {
  int sent = 0;
  while (sent < length) {
    int n = VoTlsWrite(ssl_, data + sent, length - sent, &error_);
    if (n <= 0) return 0;
    sent += n;
  }
  return 1;
}

int VoTlsLink::Receive(char* buffer, int capacity, DWORD waitMs) {
  return VoTlsRead(ssl_, buffer, capacity, &error_, waitMs);
}

VoTlsLink* VoTlsStartData(SSL* control, SSL_CTX* context, SOCKET data) {
  VoFreed<SSL, SSL_free> ssl(SSL_new(context ? context : SSL_get_SSL_CTX(control)));
  if (ssl.Get() == nullptr || SSL_set_fd(ssl, (int)data) != 1 || SSL_set_session(ssl, SSL_get_session(control)) != 1 ||
      !VoTlsExpectName(ssl) || VoTlsConnect(ssl) != 1 || SSL_get_verify_result(ssl) != X509_V_OK) {
    ssl.Reset();
    VoDropSocket(data);
    return nullptr;
  }
  // The link owns the connection from here on.
  VoTlsLink* link = new VoTlsLink(ssl, data);
  ssl.Release();
  return link;
}
