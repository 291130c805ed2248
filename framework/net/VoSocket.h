// The socket layer of the FTP clients: starting and ending Winsock, IPv4 TCP sockets, the
// plain FTP control channel (a Shift-JIS command sent as UTF-8, the reply collected until an
// expected text), passive data connections, and the update service's text exchanges with
// their end markers. Every read waits at most 10 s; buffers are 65,536 bytes.
#pragma once
#include "base/VoCompat.h"

#include <atomic>

// Size of the command and reply buffers of this layer; reply texts never run past it.
const int kVoReplySize = 65536;

// How long a thread's network waits go on after its stop flag is set (VoSetNetStop).
const unsigned kVoStopGraceMs = 1000;

// Ties every network wait of the calling thread (connects, greetings, replies, TLS, data
// streams) to a stop flag; null unties it. Returns the flag it replaces. Once the flag is set,
// the waits take only what arrives within kVoStopGraceMs of the first wait that saw it: a
// server that answers finishes the exchange under way and the session stays in step, and one
// that does not holds the thread, and whoever joins it, no longer.
VOFC_API const std::atomic<int>* VoSetNetStop(const std::atomic<int>* stop);

// The stop flag tied to this thread's network waits for the life of the scope.
class VoNetStopScope {
 public:
  explicit VoNetStopScope(const std::atomic<int>* stop) : previous_(VoSetNetStop(stop)) {}
  ~VoNetStopScope() { VoSetNetStop(previous_); }
  VoNetStopScope(const VoNetStopScope&) = delete;
  VoNetStopScope& operator=(const VoNetStopScope&) = delete;

 private:
  const std::atomic<int>* previous_;
};

// WSAStartup for version 2.0 into a copy of data; WSAStartup's result (0 = ready).
VOFC_API int VoWSAStartup(WSADATA data);
VOFC_API void VoWSACleanup();

// An IPv4 TCP socket into *socketOut; 1, or 0 (INVALID_SOCKET stored) on failure.
VOFC_API int VoCreateSocket(SOCKET* socketOut);
// shutdown both ways, then closesocket; 0, or -1 when shutdown failed (the socket is closed
// all the same).
VOFC_API int VoCloseSocket(SOCKET s);

// Resolves host (a name or a dotted address), connects s to it at port within 10 s, stores the
// server's address in *address and reads the greeting. 0 when the host is unknown, the
// connection fails, or the greeting is missing or a 4xx/5xx refusal. hostEntry and
// socketAddress are not used.
VOFC_API int VoConnectServer(hostent* hostEntry, char* host, sockaddr_in socketAddress, unsigned short port, SOCKET s,
                             in_addr* address);

// Update-service exchange: the reply text up to the marker "_end" or "end_s" is appended to
// reply (65,536 bytes); 1 for such a reply or "connect_ok", 0 for "error", a closed connection
// or 10 s of silence (the time-out text is appended then).
VOFC_API int VoServSend(SOCKET s, char* command, char* reply);
// Sends an FTP command and appends the reply (Shift-JIS) to reply (65,536 bytes) until it
// holds expected: 1. 0 when the server refuses (4xx/5xx), closes, or stays silent for 10 s
// ("サーバーがタイムアウトしました" is appended to reply then).
VOFC_API int VoServSend(SOCKET s, char* command, char* reply, char* expected);
VOFC_API int VoServSend(SOCKET s, char* command, char* reply, char* expected1, char* expected2);
// Appends what the server sends (unconverted) to reply (65,536 bytes), waiting at most 10 s for
// each piece; 1 after a piece shorter than 65,535 bytes (an empty one when the server closed).
// A time-out shows "サーバーがタイムアウトしました" in a box captioned "エラー" and returns 0.
VOFC_API int VoServRead(SOCKET s, char* reply);

// Receives into an open file until it holds size bytes: 1. 0 when the connection closes first,
// fails, or stays silent for 10 s. text and value are not used.
VOFC_API int VoServFileCreateFtpRead(SOCKET s, char* text, HANDLE file, unsigned size, unsigned long value);
// Sends an update-service command and writes the answer's bytes, unconverted, into an open
// file until it holds size bytes; the markers "error", "connect_ok" and "_end" are looked for
// only in what follows the file's bytes. 1 when the file is complete, else 0. reply is not used.
VOFC_API int VoServFileCreateSend(SOCKET s, char* command, char* reply, HANDLE file, unsigned size);

// PASV on the control connection, then a data socket connected to server (the control
// connection's address) at the port of the 227 reply. 1, or 0 with *data INVALID_SOCKET.
VOFC_API int SendPASV(SOCKET control, SOCKET* data, in_addr* server);
// "NOOP \r\n" expecting "200".
VOFC_API int SendNOOP(SOCKET control);
// "AUTH TLS\r\n" expecting "234"; the caller then starts TLS on the same socket.
VOFC_API int SendAUTH(SOCKET control);

// Closes old, connects a new socket to host at the port given as text and logs in (USER,
// PASS, OPTS UTF8 ON, TYPE I). 1 with the logged-in socket in *connection (the caller closes
// it); 0 with INVALID_SOCKET there when any step fails.
VOFC_API int ReConnect(SOCKET old, char* host, char* portText, char* user, char* password, in_addr* address,
                       SOCKET* connection);
