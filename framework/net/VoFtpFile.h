// FTP file operations over a plain, logged-in control connection: listing a server folder
// into an FtpFileList, deleting a file or a folder tree, summing a tree's sizes, recreating a
// server tree's folders locally, downloading a file or a tree with a caption and a progress
// bar, creating a server folder. server is the address VoConnectServer filled; data
// connections go there. Results are 1 for success and 0 for failure.
#pragma once
#include "base/VoCompat.h"
#include "net/FtpFileList.h"

class VoControl;
class VoProgressBarX;
class VoCopyFileListXElement;

// Lists a server folder (or file) into list, each entry with its server path. 0 when the
// server refuses, the data connection fails, or the listing is not confirmed with 226.
VOFC_API int PrepareFtpFileList(SOCKET control, in_addr* server, char* folder, FtpFileList* list);
// DELE; 1 when the server confirmed with 250. caption (may be null) shows the path.
VOFC_API int DeleteFTPFile(SOCKET control, in_addr* server, char* path, VoControl* caption);
// Deletes a folder tree; the sizes of the files deleted are added to *deletedBytes. 1 when the
// folder itself was removed (250); 0 when cancelled or the server keeps the folder.
VOFC_API int DeleteFTPDir(SOCKET control, in_addr* server, char* path, unsigned long long* deletedBytes, int* cancel,
                          VoControl* caption);
// Adds the sizes of every file of a tree to *total; the listing's result (1 when cancelled).
VOFC_API int GetSizeFTPDir(SOCKET control, in_addr* server, char* path, unsigned long long* total, int* cancel);
// Creates localParent\name and, recursively, a local folder for every server subfolder of
// remoteFolder (no files). 1 when every folder was made (or when cancelled).
VOFC_API int RecyncFTPDir(SOCKET control, in_addr* server, char* remoteFolder, char* name, char* localParent,
                          int* cancel);
// Downloads every file of the tree remoteFolder into the folder tree localParent\name made by
// RecyncFTPDir. 1 when every file arrived whole; 0 when one did not or the cancel flag cut the
// download short (or kept it from starting).
VOFC_API int DownLoadFTPDir(SOCKET control, in_addr* server, char* remoteFolder, char* name, char* localParent,
                            int* cancel, VoControl* caption, VoProgressBarX* bar);
// Downloads remoteFolder/name of size bytes to localFolder\name through the temporary name
// localFolder\~$name, which replaces the file only when the whole file arrived and the server
// confirmed it; otherwise 0, the temporary file is deleted and a file of that name is left as
// it was. A refused RETR sets the caption to the remote path, "_" and the server's reply. A name
// that is not a single local path element ("\", "/" or ":" in it, "." or "..") gives 0 and
// nothing is asked of the server; the tree operations skip such entries the same way.
VOFC_API int DownLoadFTPFile(SOCKET control, in_addr* server, char* remoteFolder, char* name, int size,
                             char* localFolder, VoControl* caption, VoProgressBarX* bar);
// MKD parent/name; 1 when made (257) or when the server refuses because a folder of that name
// is there (it is looked up then); 0 otherwise.
VOFC_API int MakeDirFTP(SOCKET control, char* parent, char* name);
// Decides whether the local file of entry must be copied to the server path
// entry->GetCopyFilePath(): unless the server lists it with the local size and a write time not
// older than the local update time, the entry's need-update flag becomes 1, its copy
// modification time the server's (or, when the server lacks the file, the entry's own) and its
// copy size the local size. Folders are left alone; caption (may be null) shows the server path.
VOFC_API void HanteiCopyNeedUpdateFtp(VoCopyFileListXElement* entry, VoControl* caption, SOCKET control,
                                      in_addr* server);
