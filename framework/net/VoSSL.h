// The TLS client of the FTP connections (explicit TLS: AUTH TLS on the plain control
// connection, then TLS on the same socket, PBSZ 0, PROT P, login, and TLS on every passive
// data connection resuming the control session). The server's certificate chain is verified
// against the configured CA file or the Windows root store and must name the configured
// server; nothing is sent to a server that fails. Reads and writes wait at most 10 s.
#pragma once
#include "base/VoCompat.h"

// The OpenSSL types, declared as OpenSSL declares them, so users need no OpenSSL headers.
typedef struct ssl_st SSL;
typedef struct ssl_ctx_st SSL_CTX;

// Library start; called once by each program at start.
VOFC_API void init_OpenSSL();
// Seeds the generator until it reports itself seeded.
VOFC_API void seed_prng();

// Trust of the contexts made afterwards. path: a PEM file of the CA certificates to trust
// (Shift-JIS); null or empty trusts the Windows root store. name: the host name (or dotted
// address) the server's certificate must carry; until it is set every connection is refused.
VOFC_API void VoSSLSetCAFile(char* path);
VOFC_API void VoSSLSetServerName(char* name);

// The server name that connections made from this context must carry, in place of the
// process-wide one: a program that talks to two servers gives each context its server's name.
// Null or empty goes back to the process-wide name. 1, or 0 when context is null.
VOFC_API int VoSSLSetContextServerName(SSL_CTX* context, char* name);

// A client context (SSL_OP_ALL, TLS 1.2 or later, peer verification with the configured
// trust) into *context; 1, or 0 with null there. The caller frees it with VoSSLFreeContext.
VOFC_API int Init_CTX(SSL_CTX** context);
// What InitSetUpSSL returns when the server's certificate failed the check.
const int kVoSSLCertificateRefused = -2;

// Starts TLS on the connected socket s and checks the server: a verified chain, the configured
// name, and "CN=" + that name in the certificate's subject. 1 with the connection in
// *connection (freed with VoSSLFreeConnection; the socket stays the caller's). Otherwise null
// there and the reason in errorText (256 bytes): kVoSSLCertificateRefused for a certificate
// that fails, else 0 or -1. The caller must then send nothing (no USER or PASS). It shows no
// box, since sessions run on worker threads: the caller's window thread says a refusal with
// VoSSLSayCertificateRefused. The socket is non-blocking afterwards.
VOFC_API int InitSetUpSSL(SSL_CTX* context, SOCKET s, SSL** connection, char* errorText);
// The box of a refused certificate, "サーバー認証で失敗しました。" (caption "サーバー認証", Yes and
// No with the warning icon; the answer changes nothing: the connection has ended already),
// owned by owner. Only on the thread of owner's window.
VOFC_API void VoSSLSayCertificateRefused(HWND owner);
// Sends the close alert and frees the connection object (the socket is not closed).
VOFC_API void VoSSLFreeConnection(SSL* connection);
VOFC_API void VoSSLFreeContext(SSL_CTX* context);

// Reads at most count - 1 bytes into buffer (count = the buffer's size) and terminates them:
// the byte count, 0 when the server closed TLS, -1 on a time-out (the buffer then holds
// "サーバーがタイムアウトしました") or a TLS error.
VOFC_API int VoSSLServReadByte(SSL* connection, char* buffer, int count);
// The same within waitMs instead of the network's 10 s: a caller bounding a whole exchange
// gives each read what is left of it.
VOFC_API int VoSSLServReadWithin(SSL* connection, char* buffer, int count, DWORD waitMs);
// 1 when VoSSLServReadByte returns 0 or more.
VOFC_API int VoSSLServRead(SSL* connection, char* buffer, int count);
// Writes length bytes of data: SSL_write's result, or -999 after 10 s (data is not touched).
VOFC_API int VoSSLServSendByte(SSL* connection, char* data, int length);
// The Shift-JIS command as UTF-8 through VoSSLServSendByte; its result (-1, nothing sent, for
// a command with CR or LF before its end or too long for the 65,536-byte buffer).
VOFC_API int VoSSLServSendRtInt(SSL* connection, char* command);
// Sends the command: 1, or 0 with the reason written into reply (65,536 bytes).
VOFC_API int VoSSLServSend(SSL* connection, char* command, char* reply);
// Sends the command and writes its reply (Shift-JIS, at most count - 1 bytes and a
// terminator) into reply, reading until it holds expected: 1. 0 when the server refuses
// (4xx/5xx), closes, or stays silent for 10 s (the time-out text ends the reply then).
VOFC_API int VoSSLServSend(SSL* connection, char* command, char* reply, int count, char* expected);
VOFC_API int VoSSLServSend(SSL* connection, char* command, char* reply, int count, char* expected1, char* expected2);

// "PBSZ 0" and "PROT P", each expecting "200".
VOFC_API int SSL_SendPBSZ(SSL* connection);
VOFC_API int SSL_SendPROT(SSL* connection);
// PASV over TLS and a plain socket connected to server (the control connection's address) at
// the port of the 227 reply; 1, or 0 with *data INVALID_SOCKET.
VOFC_API int SSL_SendPASV(SSL* connection, SOCKET* data, in_addr* server);
