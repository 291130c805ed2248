// Internal to the library: the FTP file operations written once over a session, which is
// either a plain control connection or a TLS one (whose data connections resume the control
// session). The exported plain and TLS forms only build the session and call these.
#pragma once
#include "base/VoCompat.h"
#include "net/FtpFileList.h"
#include "net/VoFtpLink.h"

#include <atomic>
#include <functional>
#include <memory>

class VoControl;
class VoCopyFileListXElement;

class VoFtpSession {
 public:
  virtual ~VoFtpSession() {}
  virtual VoFtpLink& Control() = 0;
  // PASV and a data socket connected to the server; 1 or 0.
  virtual int OpenPassive(SOCKET* data) = 0;
  // The stream over the data socket once the transfer command was accepted; it owns the
  // socket. Null (the socket closed) when the stream cannot start.
  virtual std::unique_ptr<VoFtpLink> StartData(SOCKET data) = 0;
};

// Receives the percentage of a download (1 to 100).
typedef std::function<void(int)> VoFtpProgress;
// Asked before a transfer and between its reads; true ends the transfer there.
typedef std::function<bool()> VoFtpStopped;

// A stop ends the listing before its command or between its reads, the server's closing reply
// read so that the control connection stays in step; a stopped listing fills nothing and
// returns 0.
int VoFtpList(VoFtpSession& session, const char* folder, FtpFileList* list,
              const VoFtpStopped& stopped = VoFtpStopped());
int VoFtpDeleteFile(VoFtpSession& session, const char* path, VoControl* caption);
int VoFtpDeleteDir(VoFtpSession& session, const char* path, unsigned long long* deletedBytes, int* cancel,
                   VoControl* caption);
int VoFtpGetSizeDir(VoFtpSession& session, const char* path, unsigned long long* total, int* cancel);
int VoFtpRecyncDir(VoFtpSession& session, const char* remoteFolder, const char* name, const char* localParent,
                   int* cancel, VoControl* caption);
// A stop (stopped answering true) is looked at before each entry and ends the listing or the
// file under way as VoFtpList's and VoFtpDownloadFile's do. 1 when every file arrived whole; 0
// when one did not, or when a stop came before the last entry was taken.
int VoFtpDownloadDir(VoFtpSession& session, const char* remoteFolder, const char* name, const char* localParent,
                     const VoFtpStopped& stopped, VoControl* caption, const VoFtpProgress& progress);
// The stop of the operations that take a cancel flag.
VoFtpStopped VoFtpCancelFlag(int* cancel);
// The stop of a flag another thread sets; a null flag never stops.
VoFtpStopped VoFtpStopFlag(const std::atomic<int>* stop);
// replaceError, when given, receives GetLastError() of a complete download whose temporary
// file could not take the local name (the old copy is then kept), else 0. A stop (stopped
// answering true) ends the transfer between two reads: the data connection is closed, the
// server's closing reply read so that the control connection stays in step, the partial file
// deleted, and 0 returned.
int VoFtpDownloadFile(VoFtpSession& session, const char* remoteFolder, const char* name, long long size,
                      const char* localFolder, VoControl* caption, const VoFtpProgress& progress,
                      int* replaceError = nullptr, const VoFtpStopped& stopped = VoFtpStopped());
int VoFtpMakeDir(VoFtpSession& session, const char* parent, const char* name);
// Marks the entry for upload unless the server lists its copy with the same size and a write
// time not older than the local file's.
void VoFtpHanteiCopyNeedUpdate(VoFtpSession& session, VoCopyFileListXElement* entry, VoControl* caption);
void VoFtpRecyncFile(VoFtpSession& session, unsigned long long* deletedBytes, int* cancel, VoControl* caption,
                     FtpFileList* serverList, const char* localFolder);
