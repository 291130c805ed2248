// The chart program's reference files from the data server: one control connection with FTP
// over explicit TLS, opened at start and kept for the run; each fetch first checks it with
// NOOP and logs in again when the server has dropped it. A folder is mirrored (a local file
// the server no longer lists goes, a listed file is fetched when the local copy is missing,
// of another size or older); a single file is fetched when needed. Every file arrives under a
// temporary name and takes its own only when it is complete.
#pragma once
#include "base/VoCompat.h"

#include <atomic>
#include <mutex>
#include "net/VoSSL.h"

class ChartApliElement;
class VoStatusBar;

// The account (configuration of the program), the TLS context and the control connection.
class DataServerLink {
 public:
  DataServerLink();
  // Ends the session and frees the connection and the context.
  ~DataServerLink();
  DataServerLink(const DataServerLink&) = delete;
  DataServerLink& operator=(const DataServerLink&) = delete;

  // Each cut to its room.
  void SetAccount(const char* host, const char* port, const char* user, const char* password);
  // The name the server's certificate must carry; this connection alone is checked against it.
  // Empty: the host name.
  void SetCertName(const char* name);
  // The client context, made once; 1 or 0.
  int PrepareContext();
  // Frees the TLS session (close alert) and closes the socket.
  void Drop();
  // The program's goodbye: "NOOP \r\n", then "QUIT \r\n" only when the server answers
  // "200 NOOP ok."; "421 Timeout." (the server already dropped the idle session), no answer,
  // or ten other answers end it without QUIT. Bounded by the network's 10 s as a whole. Then
  // Drop. 1 when QUIT was sent.
  int Goodbye();
  // Goodbye on a live session, then Drop.
  void Close();

  char* GetHost() { return host; }
  char* GetPort() { return port; }
  char* GetUser() { return user; }
  char* GetPassword() { return password; }
  SSL_CTX* GetContext() { return context; }
  SSL* GetTls() { return tls; }
  SOCKET GetSocket() { return socket; }
  in_addr* GetAddress() { return &address; }
  // Whether the last login ended at the server's certificate, which the program refused.
  bool CertificateRefused() const { return refused.load() != 0; }

 private:
  friend int ReconnectDataServer(const char* host, const char* port, in_addr* server, ChartApliElement* apli,
                                 const std::atomic<int>* stop);
  friend int DataServerKeepAlive(ChartApliElement* apli, const char* remoteFolder, in_addr* server, VoStatusBar* bar,
                                 const std::atomic<int>* stop);
  char host[256];
  char port[16];
  char user[64];
  char password[64];
  char certName[256];
  SSL_CTX* context;  // owned
  SOCKET socket;     // owned
  SSL* tls;          // owned
  in_addr address;   // the server's address as the login resolved it
  // Answers to NOOPs whose exchange a stop cut, read before the next one's; under the session's
  // lock.
  int owedNoops;
  // Read by the roads after the login, on the thread that made it or under the session's lock.
  std::atomic<int> refused;
};

// Closes the old session, connects, "AUTH TLS", the handshake with the server's certificate
// verified against its own name, "PBSZ 0", "PROT P", USER, PASS, "OPTS UTF8 ON" and "TYPE I".
// 1 when logged in; 0 (and no session) when any step failed, the handshake included, so no
// password ever goes to a server that failed the check. A refused certificate is recorded
// for the day (ReportCertificateRefused): the main window says it, whichever thread met it.
// A login cut by the caller's stop (its network waits tied to it, VoNetStopScope) leaves no
// session and logs nothing of the server's.
int ReconnectDataServer(const char* host, const char* port, in_addr* server, ChartApliElement* apli,
                        const std::atomic<int>* stop = nullptr);

// Logs "サーバー接続_" + folder, sends NOOP and reads the replies: "200 NOOP ok." keeps the
// connection; "421 Timeout.", a failed read or ten other replies make a new login (the status
// bar, when given, shows "サーバーと再接続します" and then "サーバーと再接続しました" or
// "サーバーと再接続できません"; the log gets "サーバー再接続_成功" or "_失敗"). 1 when the
// connection is usable. Given the caller's stop (its network waits tied to it), a stop ends only
// the caller's wait: an exchange it cut leaves the session to the next user, a session the server
// had dropped is made again by the next caller, and neither is logged or shown as a failure.
int DataServerKeepAlive(ChartApliElement* apli, const char* remoteFolder, in_addr* server, VoStatusBar* bar,
                        const std::atomic<int>* stop = nullptr);

// Takes the data-server session for a worker into *session. The session is shared by the
// renewal of the reference files, an index's load and the code-list page's fetch, each of which
// may hold it through its waits on the server: a worker waits for it only until *stop is set,
// and one without a stop takes only a session that is free. true when *session holds it.
bool TakeDataServerSession(ChartApliElement* apli, std::unique_lock<std::mutex>* session,
                           const std::atomic<int>* stop);

// NOOP on the control connection (a reconnect when the server has dropped it, with the status
// bar's texts and the log lines "サーバー接続_" + folder and "サーバー再接続_成功" or "_失敗"), then
// the mirror of the folder (FtpDownloadDir) or the fetch of one file (FtpDownloadFile).
// 1 when the transfer ran and succeeded.
int DownloadServerDir(ChartApliElement* apli, const char* remoteFolder, const char* localFolder, in_addr* server);
int DownloadServerFile(ChartApliElement* apli, const char* remoteFolder, const char* name, const char* localFolder,
                       in_addr* server);

// The mirror of one folder and its sub-folders (at most 8 levels). Local files are deleted
// only after a complete listing that lists at least one file; names that are not one plain
// path element ("\", "/", ":", "." or "..") are never used. 1 when every step succeeded. A
// stop flag (set by another thread; null for none) is looked at between folders, between files
// and between the reads of a file: a stopped mirror leaves the session usable, keeps every
// local file it had not replaced and returns 0.
int FtpDownloadDir(ChartApliElement* apli, const char* remoteFolder, const char* localFolder, VoStatusBar* bar,
                   in_addr* server, const std::atomic<int>* stop = nullptr);
// The fetch of remoteFolder/name into localFolder when it is needed; never deletes. 1 when
// nothing failed (also when nothing was needed).
int FtpDownloadFile(ChartApliElement* apli, const char* remoteFolder, const char* name, const char* localFolder,
                    VoStatusBar* bar, in_addr* server);
