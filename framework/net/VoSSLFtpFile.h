// The FTP file operations over an explicit-TLS control connection: the same operations and
// results as the plain forms (VoFtpFile.h), every data connection protected with TLS and
// resuming the control connection's session, plus SSL_RecyncFile, which deletes on the server
// what a local folder lacks.
#pragma once
#include "base/VoCompat.h"
#include "net/FtpFileList.h"
#include "net/VoSSL.h"

#include <atomic>

class VoControl;
class VoProgressBarX;
class VoCopyFileListXElement;

VOFC_API int SSL_PrepareFtpFileList(SSL* connection, SSL_CTX* context, in_addr* server, char* folder,
                                    FtpFileList* list);
// As SSL_PrepareFtpFileList with a stop flag that another thread may set (null never stops):
// it ends the listing before its command or between its reads, and a stopped listing fills
// nothing and returns 0.
VOFC_API int SSL_PrepareFtpFileListStoppable(SSL* connection, SSL_CTX* context, in_addr* server, char* folder,
                                             FtpFileList* list, const std::atomic<int>* stop);
VOFC_API int SSL_DeleteFTPFile(SSL* connection, in_addr* server, char* path, VoControl* caption);
VOFC_API int SSL_DeleteFTPDir(SSL* connection, SSL_CTX* context, in_addr* server, char* path,
                              unsigned long long* deletedBytes, int* cancel, VoControl* caption);
VOFC_API int SSL_GetSizeFTPDir(SSL* connection, SSL_CTX* context, in_addr* server, char* path,
                               unsigned long long* total, int* cancel);
// As RecyncFTPDir; the caption shows each local folder made sure of.
VOFC_API int SSL_RecyncFTPDir(SSL* connection, SSL_CTX* context, in_addr* server, char* remoteFolder, char* name,
                              char* localParent, int* cancel, VoControl* caption);
VOFC_API int SSL_DownLoadFTPDir(SSL* connection, SSL_CTX* context, in_addr* server, char* remoteFolder, char* name,
                                char* localParent, int* cancel, VoControl* caption, VoProgressBarX* bar);
// As SSL_DownLoadFTPDir with a stop flag that another thread may set (null never stops): it is
// looked at before each entry and between the reads of the file under way, which it ends as
// SSL_DownLoadFTPFileStoppable's does; a mirror it stopped returns 0.
VOFC_API int SSL_DownLoadFTPDirStoppable(SSL* connection, SSL_CTX* context, in_addr* server, char* remoteFolder,
                                         char* name, char* localParent, VoControl* caption, VoProgressBarX* bar,
                                         const std::atomic<int>* stop);
VOFC_API int SSL_DownLoadFTPFile(SSL* connection, SSL_CTX* context, in_addr* server, char* remoteFolder, char* name,
                                 int size, char* localFolder, VoControl* caption, VoProgressBarX* bar);
// As SSL_DownLoadFTPFile, with a size as large as a listing gives (past 2^31 too); a stop
// flag that becomes non-zero (another thread may set it) ends the transfer between two reads,
// keeps the control connection in step, deletes the partial file and returns 0. A null flag
// never stops.
VOFC_API int SSL_DownLoadFTPFileStoppable(SSL* connection, SSL_CTX* context, in_addr* server, char* remoteFolder,
                                          char* name, long long size, char* localFolder, VoControl* caption,
                                          VoProgressBarX* bar, const std::atomic<int>* stop);
VOFC_API int SSL_MakeDirFTP(SSL* connection, char* parent, char* name);
// As HanteiCopyNeedUpdateFtp.
VOFC_API void SSL_HanteiCopyNeedUpdateFtp(VoCopyFileListXElement* entry, VoControl* caption, SSL* connection,
                                          SSL_CTX* context, in_addr* server);
// For every entry of serverList (parsed with its folder): a server folder whose local
// counterpart localFolder\name is not a folder is deleted with SSL_DeleteFTPDir, a server file
// without a local file with SSL_DeleteFTPFile. Nothing is deleted when localFolder itself is
// not an existing folder, nor for a local name that cannot be looked at (access denied).
VOFC_API void SSL_RecyncFile(SSL* connection, SSL_CTX* context, in_addr* server, unsigned long long* deletedBytes,
                             int* cancel, VoControl* caption, FtpFileList* serverList, char* localFolder);
