// Shared by the network tests: the "ftp" fixture's servers (plain and explicit-TLS vsftpd),
// logged-in sessions made through the library's own calls, a caption control without a window,
// file helpers; FaultPeer (tests/support) answers like an FTP server gone wrong.
#pragma once
#include "base/VoCompat.h"
#include "FixtureState.h"
#include "window/VoControl.h"
#include "net/VoSSL.h"
#include "net/VoSocket.h"
#include "FaultPeer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

// Holds what the "ftp" fixture state records about the two test servers; every field stays empty
// or zero until Load succeeds, and on failure only error is meaningful.
struct FtpServers {
  std::string host, user, password, certName, caFile, serverCert, serverKey, plainRoot, tlsRoot;
  unsigned short plainPort = 0, tlsPort = 0;
  std::string error;

  // Returns false with FixtureState's error when the state cannot be loaded; otherwise succeeds
  // only when both ports came out nonzero.
  bool Load() {
    FixtureState state;
    if (!state.Load("ftp")) {
      error = state.error();
      return false;
    }
    host = state.Get("host");
    user = state.Get("user");
    password = state.Get("password");
    certName = state.Get("cert_name");
    // File and folder paths pass through WinePath, while host, user, password and certificate name
    // are used exactly as stored.
    caFile = WinePath(state.Get("ca_file"));
    serverCert = WinePath(state.Get("server_cert"));
    serverKey = WinePath(state.Get("server_key"));
    plainRoot = WinePath(state.Get("plain_root"));
    tlsRoot = WinePath(state.Get("tls_root"));
    // atoi yields 0 for an absent or non-numeric value, and the return below treats a zero port as
    // a failed load.
    plainPort = (unsigned short)atoi(state.Get("plain_port").c_str());
    tlsPort = (unsigned short)atoi(state.Get("tls_port").c_str());
    return plainPort != 0 && tlsPort != 0;
  }
};

// A control whose caption the operations set; it never gets a window.
class CaptionControl : public VoControl {
 public:
  // Empty caption and zero geometry: the control exists only so the operations have somewhere to
  // write their caption.
  CaptionControl() : VoControl((char*)"", 0, 0, 0, 0) {}
  void Show(HWND, int) override {}
  // Copies the caption into a std::string so tests compare it by value against paths.
  std::string Text() { return GetCaption(); }
};

// Maps a null pointer to an empty string, so getters that may return null can be compared without
// a check.
inline std::string Text(const char* s) { return s ? s : ""; }

// Returns an empty string both for a missing file and for an empty one; callers that must tell the
// two apart pass ok, which becomes true only after the file opened.
inline std::string ReadWholeFile(const std::string& path, bool* ok = nullptr) {
  if (ok) *ok = false;
  HANDLE f =
      CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  if (f == INVALID_HANDLE_VALUE) return std::string();
  std::string data;
  char buffer[65536];
  DWORD n = 0;
  while (ReadFile(f, buffer, sizeof(buffer), &n, nullptr) && n > 0) data.append(buffer, n);
  CloseHandle(f);
  if (ok) *ok = true;
  return data;
}

inline bool WriteWholeFile(const std::string& path, const std::string& data) {
  // CREATE_ALWAYS replaces any existing file, so the result holds exactly data; success needs
  // every byte written by the single WriteFile call.
  HANDLE f = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (f == INVALID_HANDLE_VALUE) return false;
  DWORD n = 0;
  BOOL ok = WriteFile(f, data.data(), (DWORD)data.size(), &n, nullptr);
  CloseHandle(f);
  return ok && n == data.size();
}

// True for files and folders alike, since any readable attribute set counts.
inline bool PathExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Turns every '/' into '\\', so a server path such as "/files/my folder" becomes "\\files\\my
// folder" and can be appended to a local root.
inline std::string UnixToWindows(std::string path) {
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

// A connected, logged-in plain control connection (the calling order of the plain session).
struct PlainSession {
  // Stays INVALID_SOCKET until Connect creates it; the destructor uses that to skip QUIT on a
  // session that never started.
  SOCKET s = INVALID_SOCKET;
  in_addr server = {};
  std::vector<char> reply = std::vector<char>(kVoReplySize, 0);

  // Zeroes the whole buffer before each command, so a short reply never carries the tail of a
  // longer earlier one.
  char* Reply() {
    std::fill(reply.begin(), reply.end(), 0);
    return reply.data();
  }
  // Succeeds only when VoConnectServer returns exactly 1; server receives the address it connected
  // to.
  bool Connect(const FtpServers& servers, unsigned short port) {
    if (!VoCreateSocket(&s)) return false;
    sockaddr_in unused = {};
    return VoConnectServer(nullptr, (char*)servers.host.c_str(), unused, port, s, &server) == 1;
  }
  bool Login(const FtpServers& servers) {
    if (!Connect(servers, servers.plainPort)) return false;
    std::string user = "USER " + servers.user + "\r\n";
    std::string pass = "PASS " + servers.password + "\r\n";
    return VoServSend(s, (char*)user.c_str(), Reply(), (char*)"331 Please specify the password.") == 1 &&
           VoServSend(s, (char*)pass.c_str(), Reply(), (char*)"230 Login successful.") == 1 &&
           VoServSend(s, (char*)"OPTS UTF8 ON\r\n", Reply(), (char*)"200") == 1 &&
           VoServSend(s, (char*)"TYPE I\r\n", Reply(), (char*)"200") == 1;
  }
  // The QUIT reply is not checked; the socket is closed whatever the server answers.
  ~PlainSession() {
    if (s == INVALID_SOCKET) return;
    VoServSend(s, (char*)"QUIT \r\n", Reply(), (char*)"221");
    VoCloseSocket(s);
  }
};

// A logged-in explicit-TLS session: AUTH TLS, TLS with the fixture's CA and name, PBSZ, PROT,
// then the login with the expected replies.
struct TlsSession {
  SOCKET s = INVALID_SOCKET;
  SSL_CTX* context = nullptr;
  SSL* ssl = nullptr;
  in_addr server = {};
  char errorText[256] = "";
  int setUp = 0;  // what InitSetUpSSL returned
  std::vector<char> reply = std::vector<char>(kVoReplySize, 0);

  // Sets the CA file and expected certificate name through the library; Login calls it before
  // Start so both are in place before the handshake.
  static void Trust(const FtpServers& servers) {
    VoSSLSetCAFile((char*)servers.caFile.c_str());
    VoSSLSetServerName((char*)servers.certName.c_str());
  }
  char* Reply() {
    std::fill(reply.begin(), reply.end(), 0);
    return reply.data();
  }
  // Up to the handshake; true when TLS runs.
  bool Start(const FtpServers& servers) {
    init_OpenSSL();
    seed_prng();
    if (!VoCreateSocket(&s)) return false;
    sockaddr_in unused = {};
    if (VoConnectServer(nullptr, (char*)servers.host.c_str(), unused, servers.tlsPort, s, &server) != 1) return false;
    // AUTH goes over the still-plain socket, and only after it does the code create the context
    // and run the handshake on that same socket.
    if (SendAUTH(s) != 1) return false;
    if (Init_CTX(&context) != 1) return false;
    // The return value is kept in setUp and the failure text lands in errorText, so a test can
    // inspect why the handshake failed.
    setUp = InitSetUpSSL(context, s, &ssl, errorText);
    return setUp == 1 && ssl != nullptr;
  }
  bool Login(const FtpServers& servers) {
    Trust(servers);
    if (!Start(servers)) return false;
    std::string user = "USER " + servers.user + "\r\n";
    std::string pass = "PASS " + servers.password + "\r\n";
    // PBSZ and PROT go first over the TLS connection; the login then runs in the same order as the
    // plain session.
    return SSL_SendPBSZ(ssl) == 1 && SSL_SendPROT(ssl) == 1 &&
           VoSSLServSend(ssl, (char*)user.c_str(), Reply(), 1024, (char*)"331 Please specify the password.") == 1 &&
           VoSSLServSend(ssl, (char*)pass.c_str(), Reply(), 1024, (char*)"230 Login successful.") == 1 &&
           VoSSLServSend(ssl, (char*)"OPTS UTF8 ON\r\n", Reply(), 1024, (char*)"200") == 1 &&
           VoSSLServSend(ssl, (char*)"TYPE I\r\n", Reply(), 1024, (char*)"200") == 1;
  }
  // QUIT and freeing the connection happen only when a handshake produced ssl; the socket closes
  // only if it was created, and the context is freed last.
  ~TlsSession() {
    if (ssl) {
      VoSSLServSend(ssl, (char*)"QUIT \r\n", Reply(), 1024, (char*)"221");
      VoSSLFreeConnection(ssl);
    }
    if (s != INVALID_SOCKET) VoCloseSocket(s);
    VoSSLFreeContext(context);
  }
};

// Connects a fresh socket to a fault peer; the greeting is the peer's to send.
inline SOCKET ConnectToPeer(const FaultPeer& peer, in_addr* server) {
  // On a failed connect the socket is closed here and INVALID_SOCKET returned, so the caller never
  // holds a half-made connection.
  SOCKET s = INVALID_SOCKET;
  if (!VoCreateSocket(&s)) return INVALID_SOCKET;
  sockaddr_in unused = {};
  if (VoConnectServer(nullptr, (char*)"127.0.0.1", unused, peer.port(), s, server) != 1) {
    VoCloseSocket(s);
    return INVALID_SOCKET;
  }
  return s;
}
