// The TLS forms of the FTP file operations: a session over the caller's TLS control
// connection whose data connections start TLS with the control connection's session after the
// transfer command was accepted, as servers that insist on session reuse require.
#include "base/VoCompat.h"
#include "net/VoSSLFtpFile.h"
#include "net/VoFtpOps.h"
#include "net/VoFtpProgress.h"
#include "net/VoTlsLink.h"
#include "net/VoFtpSessions.h"

namespace {

// Resolves the server's address from the control connection's socket and builds a TLS session on
// the stack that borrows the connection and context for this one call. The operation runs over
// that session. Any exception becomes 0, so the exported functions return a failure instead of
// throwing.
template <typename Operation>
int WithSession(SSL* connection, SSL_CTX* context, in_addr* server, Operation operation) {
  if (connection == nullptr) return 0;
  try {
    in_addr address = {};
    if (!VoServerAddress((SOCKET)SSL_get_fd(connection), server, &address)) return 0;
    // A null context makes the session's data connections use the control connection's own
    // context.
    VoTlsFtpSession session(connection, context, address);
    return operation(session);
  } catch (...) {
    return 0;
  }
}

}  // namespace

int SSL_PrepareFtpFileList(SSL* connection, SSL_CTX* context, in_addr* server, char* folder, FtpFileList* list) {
  // No stop is given, so only the listing's own end or failure ends it.
  return WithSession(connection, context, server, [&](VoFtpSession& s) { return VoFtpList(s, folder, list); });
}

int SSL_PrepareFtpFileListStoppable(SSL* connection, SSL_CTX* context, in_addr* server, char* folder, FtpFileList* list,
                                    const std::atomic<int>* stop) {
  // A null stop flag never stops, so this then behaves like SSL_PrepareFtpFileList.
  return WithSession(connection, context, server,
                     [&](VoFtpSession& s) { return VoFtpList(s, folder, list, VoFtpStopFlag(stop)); });
}

int SSL_DeleteFTPFile(SSL* connection, in_addr* server, char* path, VoControl* caption) {
  // No context is taken here: the session gets null and falls back to the control connection's
  // context.
  return WithSession(connection, nullptr, server, [&](VoFtpSession& s) { return VoFtpDeleteFile(s, path, caption); });
}

int SSL_DeleteFTPDir(SSL* connection, SSL_CTX* context, in_addr* server, char* path, unsigned long long* deletedBytes,
                     int* cancel, VoControl* caption) {
  return WithSession(connection, context, server,
                     [&](VoFtpSession& s) { return VoFtpDeleteDir(s, path, deletedBytes, cancel, caption); });
}

int SSL_GetSizeFTPDir(SSL* connection, SSL_CTX* context, in_addr* server, char* path, unsigned long long* total,
                      int* cancel) {
  return WithSession(connection, context, server,
                     [&](VoFtpSession& s) { return VoFtpGetSizeDir(s, path, total, cancel); });
}

int SSL_RecyncFTPDir(SSL* connection, SSL_CTX* context, in_addr* server, char* remoteFolder, char* name,
                     char* localParent, int* cancel, VoControl* caption) {
  return WithSession(connection, context, server, [&](VoFtpSession& s) {
    return VoFtpRecyncDir(s, remoteFolder, name, localParent, cancel, caption);
  });
}

int SSL_DownLoadFTPDir(SSL* connection, SSL_CTX* context, in_addr* server, char* remoteFolder, char* name,
                       char* localParent, int* cancel, VoControl* caption, VoProgressBarX* bar) {
  return WithSession(connection, context, server, [&](VoFtpSession& s) {
    // The caller's cancel flag is turned into the stop the operations ask, and a null bar gives an
    // empty progress callback.
    return VoFtpDownloadDir(s, remoteFolder, name, localParent, VoFtpCancelFlag(cancel), caption,
                            VoFtpBarProgress(bar));
  });
}

int SSL_DownLoadFTPDirStoppable(SSL* connection, SSL_CTX* context, in_addr* server, char* remoteFolder, char* name,
                                char* localParent, VoControl* caption, VoProgressBarX* bar,
                                const std::atomic<int>* stop) {
  return WithSession(connection, context, server, [&](VoFtpSession& s) {
    // The stop is read from a flag another thread sets, instead of the cancel flag the other form
    // takes.
    return VoFtpDownloadDir(s, remoteFolder, name, localParent, VoFtpStopFlag(stop), caption, VoFtpBarProgress(bar));
  });
}

int SSL_DownLoadFTPFile(SSL* connection, SSL_CTX* context, in_addr* server, char* remoteFolder, char* name, int size,
                        char* localFolder, VoControl* caption, VoProgressBarX* bar) {
  return WithSession(connection, context, server, [&](VoFtpSession& s) {
    // The int size is widened to long long. No replaceError is asked for, so a failed rename of a
    // complete download shows only in the result.
    return VoFtpDownloadFile(s, remoteFolder, name, size, localFolder, caption, VoFtpBarProgress(bar));
  });
}

int SSL_DownLoadFTPFileStoppable(SSL* connection, SSL_CTX* context, in_addr* server, char* remoteFolder, char* name,
                                 long long size, char* localFolder, VoControl* caption, VoProgressBarX* bar,
                                 const std::atomic<int>* stop) {
  return WithSession(connection, context, server, [&](VoFtpSession& s) {
    // replaceError stays null and the stop comes from the atomic flag. A stop deletes the partial
    // file and returns 0.
    return VoFtpDownloadFile(s, remoteFolder, name, size, localFolder, caption, VoFtpBarProgress(bar), nullptr,
                             VoFtpStopFlag(stop));
  });
}

int SSL_MakeDirFTP(SSL* connection, char* parent, char* name) {
  // Both context and server are passed as null; the address comes from the control socket alone.
  return WithSession(connection, nullptr, nullptr, [&](VoFtpSession& s) { return VoFtpMakeDir(s, parent, name); });
}

void SSL_HanteiCopyNeedUpdateFtp(VoCopyFileListXElement* entry, VoControl* caption, SSL* connection, SSL_CTX* context,
                                 in_addr* server) {
  WithSession(connection, context, server, [&](VoFtpSession& s) {
    VoFtpHanteiCopyNeedUpdate(s, entry, caption);
    // Returns 1 only to give the template an int result. The exported function is void, so neither
    // that result nor an exception's 0 reaches the caller.
    return 1;
  });
}

void SSL_RecyncFile(SSL* connection, SSL_CTX* context, in_addr* server, unsigned long long* deletedBytes, int* cancel,
                    VoControl* caption, FtpFileList* serverList, char* localFolder) {
  WithSession(connection, context, server, [&](VoFtpSession& s) {
    VoFtpRecyncFile(s, deletedBytes, cancel, caption, serverList, localFolder);
    // As above, the result is dropped. The caller learns what happened only through deletedBytes,
    // cancel and the lists the operation fills.
    return 1;
  });
}
