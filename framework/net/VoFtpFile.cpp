// The plain forms of the FTP file operations: a session over the caller's control socket,
// whose data connections are plain sockets to the control connection's server.
#include "base/VoCompat.h"
#include "net/VoFtpFile.h"
#include "net/VoFtpLink.h"
#include "net/VoFtpOps.h"
#include "net/VoFtpProgress.h"
#include "net/VoFtpSessions.h"

namespace {

// Every exported operation runs through this helper. It finds the data-connection address, builds
// a plain session on the caller's control socket for this one call, and returns the operation's
// result.
template <typename Operation>
int WithSession(SOCKET control, in_addr* server, Operation operation) {
  try {
    in_addr address = {};
    // With no server given, the control socket's IPv4 peer is used. A socket without one gives 0
    // before any command is sent.
    if (!VoServerAddress(control, server, &address)) return 0;
    VoPlainFtpSession session(control, address);
    return operation(session);
  } catch (...) {
    return 0;
  }
}

}  // namespace

int PrepareFtpFileList(SOCKET control, in_addr* server, char* folder, FtpFileList* list) {
  return WithSession(control, server, [&](VoFtpSession& s) { return VoFtpList(s, folder, list); });
}

int DeleteFTPFile(SOCKET control, in_addr* server, char* path, VoControl* caption) {
  return WithSession(control, server, [&](VoFtpSession& s) { return VoFtpDeleteFile(s, path, caption); });
}

int DeleteFTPDir(SOCKET control, in_addr* server, char* path, unsigned long long* deletedBytes, int* cancel,
                 VoControl* caption) {
  return WithSession(control, server,
                     [&](VoFtpSession& s) { return VoFtpDeleteDir(s, path, deletedBytes, cancel, caption); });
}

int GetSizeFTPDir(SOCKET control, in_addr* server, char* path, unsigned long long* total, int* cancel) {
  return WithSession(control, server, [&](VoFtpSession& s) { return VoFtpGetSizeDir(s, path, total, cancel); });
}

int RecyncFTPDir(SOCKET control, in_addr* server, char* remoteFolder, char* name, char* localParent, int* cancel) {
  return WithSession(control, server, [&](VoFtpSession& s) {
    // This operation takes no caption, so null is passed for it.
    return VoFtpRecyncDir(s, remoteFolder, name, localParent, cancel, nullptr);
  });
}

int DownLoadFTPDir(SOCKET control, in_addr* server, char* remoteFolder, char* name, char* localParent, int* cancel,
                   VoControl* caption, VoProgressBarX* bar) {
  return WithSession(control, server, [&](VoFtpSession& s) {
    // The caller's raw cancel pointer and progress bar are wrapped into the forms VoFtpDownloadDir
    // takes.
    return VoFtpDownloadDir(s, remoteFolder, name, localParent, VoFtpCancelFlag(cancel), caption,
                            VoFtpBarProgress(bar));
  });
}

int DownLoadFTPFile(SOCKET control, in_addr* server, char* remoteFolder, char* name, int size, char* localFolder,
                    VoControl* caption, VoProgressBarX* bar) {
  return WithSession(control, server, [&](VoFtpSession& s) {
    return VoFtpDownloadFile(s, remoteFolder, name, size, localFolder, caption, VoFtpBarProgress(bar));
  });
}

int MakeDirFTP(SOCKET control, char* parent, char* name) {
  // MakeDirFTP has no server parameter, so the session's address always comes from the control
  // socket's peer.
  return WithSession(control, nullptr, [&](VoFtpSession& s) { return VoFtpMakeDir(s, parent, name); });
}

void HanteiCopyNeedUpdateFtp(VoCopyFileListXElement* entry, VoControl* caption, SOCKET control, in_addr* server) {
  // When no address can be found, the operation never runs, the entry is left unchanged, and the
  // caller gets no sign of it.
  WithSession(control, server, [&](VoFtpSession& s) {
    VoFtpHanteiCopyNeedUpdate(s, entry, caption);
    // The 1 exists only to give the lambda the int result WithSession needs; the result is
    // discarded.
    return 1;
  });
}
