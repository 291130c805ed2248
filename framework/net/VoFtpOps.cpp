// FTP file operations over a session. A transfer is complete only when its data stream ended
// whole (over TLS with the close alert, at the listed size when one is given) and the server
// confirmed it with 226, which says only that the server finished sending; a download goes
// to a temporary "~$" name beside its target and replaces the target only then, so a failed
// transfer never leaves an empty or partial file under the real name. Recursive operations
// check the cancel flag before each entry and go on with the next entry when one fails.
#include "base/VoCompat.h"
#include "net/VoFtpOps.h"
#include "base/VoCodePage.h"
#include "base/VoScopeGuard.h"
#include "window/VoControl.h"
#include "text/VoDate.h"
#include "lists/VoFileListXElement.h"
#include "net/VoFtpListing.h"
#include "base/VoSjis.h"
#include "text/VoPathText.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>
#include <vector>

namespace {

const int kDataPiece = 65535;
const int kListPiece = 32767;
// A listing is held in memory whole: no folder's lines come near this.
const unsigned long long kListKeep = 16ull * 1024 * 1024;
const size_t kPathSize = 260;
const size_t kYearSize = 16;

// The flag is written by the user-interface thread while a worker runs here.
bool Cancelled(int* cancel) { return cancel != nullptr && *(volatile int*)cancel != 0; }

void ShowCaption(VoControl* caption, const std::string& text) {
  if (caption == nullptr) return;
  std::vector<char> copy(text.begin(), text.end());
  copy.push_back('\0');
  caption->SetCaption(copy.data());
}

// folder + "\" + name, or false when it would not fit a 260-byte path.
bool LocalPath(const char* folder, const char* name, std::string* out) {
  char path[kPathSize];
  if (!VoJoinPath(path, sizeof(path), folder, name)) return false;
  *out = path;
  return true;
}

// localFolder + "\" + a name from the server, or false when the name is not one local path
// element: "\", "/" or ":" in it (looked for between double-byte characters, whose second byte
// may be 0x5C) or "." or ".." would reach outside the folder.
bool LocalChild(const char* folder, const char* name, std::string* out) {
  if (name[0] == '\0' || VoIsDotEntry(name)) return false;
  if (VoSjisFindChar(name, '\\') || VoSjisFindChar(name, '/') || VoSjisFindChar(name, ':')) return false;
  return LocalPath(folder, name, out);
}

// The entry's server path; the listing gave it unless it was parsed without its folder.
std::string EntryPath(FtpFileElement* entry, const char* folder) {
  if (entry->GetPath()[0] != '\0') return entry->GetPath();
  return std::string(folder) + "/" + entry->GetName();
}

unsigned long long EntrySize(FtpFileElement* entry) { return _strtoui64(entry->GetSize(), nullptr, 10); }

bool IsFolder(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Reads a data stream to its end into sink. True only for a stream the server ended itself
// (over TLS with the close alert) holding size bytes, or, for size < 0 (not known), at most
// keep bytes; false when it failed, stalled, went past its size or fell below the pace a
// stream must keep (VoStreamDeadline).
template <typename Sink>
bool ReadToEnd(VoFtpLink& link, int pieceSize, long long size, unsigned long long keep, Sink sink) {
  std::vector<char> piece(pieceSize);
  VoStreamDeadline deadline;
  unsigned long long received = 0;
  unsigned long long limit = size >= 0 ? (unsigned long long)size : keep;
  for (;;) {
    int n = link.ReceiveWithin(piece.data(), pieceSize, deadline.Remaining(received));
    if (n == kVoLinkClosed) return size < 0 || received == limit;
    if (n < 0) return false;
    received += (unsigned long long)n;
    if (received > limit) return false;
    if (!sink(piece.data(), n)) return false;
  }
}

}  // namespace

int VoFtpList(VoFtpSession& session, const char* folder, FtpFileList* list, const VoFtpStopped& stopped) {
  if (folder == nullptr || list == nullptr) return 0;
  if (stopped && stopped()) return 0;
  SOCKET data = INVALID_SOCKET;
  if (!session.OpenPassive(&data)) return 0;
  std::string raw;
  std::string command = std::string("LIST ") + folder + "\r\n";
  if (VoFtpExchange(session.Control(), command.c_str(), raw, "150", nullptr) != kVoReplyMatched) {
    VoDropSocket(data);
    return 0;
  }
  size_t replyLine = VoFtpLineStart(raw, 0, raw.find("150"));
  std::unique_ptr<VoFtpLink> link = session.StartData(data);
  std::string listing;
  // A server that keeps the stream coming always has a read ready, which a stopped wait still
  // takes: the stop is looked at between the reads.
  bool complete = link != nullptr && ReadToEnd(*link, kListPiece, -1, kListKeep, [&](const char* piece, int n) {
                    if (stopped && stopped()) return false;
                    listing.append(piece, n);
                    return true;
                  });
  link.reset();
  // The closing reply may already have come with the 150 line.
  int code = VoFtpAwaitFinal(session.Control(), raw, replyLine);
  if (!complete || code != 226 || (stopped && stopped())) return 0;
  char year[kYearSize];
  VoStrCopy(year, sizeof(year), GetNowNen());
  std::string text = VoUtf8ToSjis(listing.c_str());
  std::vector<char> folderCopy(folder, folder + strlen(folder) + 1);
  SetFtpFileList(list, &text[0], year, folderCopy.data());
  return 1;
}

int VoFtpDeleteFile(VoFtpSession& session, const char* path, VoControl* caption) {
  if (path == nullptr) return 0;
  std::string raw;
  int rc = VoFtpExchange(session.Control(), (std::string("DELE ") + path + "\r\n").c_str(), raw, "250", nullptr);
  ShowCaption(caption, path);
  return rc == kVoReplyMatched ? 1 : 0;
}

int VoFtpDeleteDir(VoFtpSession& session, const char* path, unsigned long long* deletedBytes, int* cancel,
                   VoControl* caption) {
  if (path == nullptr || Cancelled(cancel)) return 0;
  FtpFileList list;
  VoFtpList(session, path, &list);
  for (VoListXElement* e = list.GetFirstElement(); e != nullptr && !Cancelled(cancel); e = e->GetNextElement()) {
    FtpFileElement* entry = static_cast<FtpFileElement*>(e);
    if (VoIsDotEntry(entry->GetName())) continue;
    std::string entryPath = EntryPath(entry, path);
    if (entry->GetDirectoryBL()) {
      VoFtpDeleteDir(session, entryPath.c_str(), deletedBytes, cancel, caption);
    } else if (VoFtpDeleteFile(session, entryPath.c_str(), caption) && deletedBytes != nullptr) {
      *deletedBytes += EntrySize(entry);
    }
  }
  if (Cancelled(cancel)) return 0;
  // Only 250 removes the folder; 550 means it is still there (not empty, or not removable).
  std::string raw;
  int rc = VoFtpExchange(session.Control(), (std::string("RMD ") + path + "\r\n").c_str(), raw, "250", nullptr);
  ShowCaption(caption, path);
  return rc == kVoReplyMatched ? 1 : 0;
}

int VoFtpGetSizeDir(VoFtpSession& session, const char* path, unsigned long long* total, int* cancel) {
  if (Cancelled(cancel)) return 1;
  if (path == nullptr) return 0;
  FtpFileList list;
  int rc = VoFtpList(session, path, &list);
  for (VoListXElement* e = list.GetFirstElement(); e != nullptr && !Cancelled(cancel); e = e->GetNextElement()) {
    FtpFileElement* entry = static_cast<FtpFileElement*>(e);
    if (VoIsDotEntry(entry->GetName())) continue;
    if (entry->GetDirectoryBL()) {
      VoFtpGetSizeDir(session, EntryPath(entry, path).c_str(), total, cancel);
    } else if (total != nullptr) {
      *total += EntrySize(entry);
    }
  }
  return rc;
}

int VoFtpRecyncDir(VoFtpSession& session, const char* remoteFolder, const char* name, const char* localParent,
                   int* cancel, VoControl* caption) {
  if (Cancelled(cancel)) return 1;
  if (remoteFolder == nullptr || name == nullptr || localParent == nullptr) return 0;
  std::string local;
  if (!LocalChild(localParent, name, &local)) return 0;
  if (!IsFolder(local) && !CreateDirectoryA(local.c_str(), nullptr)) return 0;
  ShowCaption(caption, local);
  FtpFileList list;
  if (!VoFtpList(session, remoteFolder, &list)) return 0;
  int result = 1;
  for (VoListXElement* e = list.GetFirstElement(); e != nullptr && !Cancelled(cancel); e = e->GetNextElement()) {
    FtpFileElement* entry = static_cast<FtpFileElement*>(e);
    if (!entry->GetDirectoryBL() || VoIsDotEntry(entry->GetName())) continue;
    std::string sub = std::string(remoteFolder) + "/" + entry->GetName();
    if (!VoFtpRecyncDir(session, sub.c_str(), entry->GetName(), local.c_str(), cancel, caption)) result = 0;
  }
  return result;
}

VoFtpStopped VoFtpCancelFlag(int* cancel) {
  return [cancel] { return Cancelled(cancel); };
}

VoFtpStopped VoFtpStopFlag(const std::atomic<int>* stop) {
  return [stop] { return stop != nullptr && stop->load() != 0; };
}

int VoFtpDownloadDir(VoFtpSession& session, const char* remoteFolder, const char* name, const char* localParent,
                     const VoFtpStopped& stopped, VoControl* caption, const VoFtpProgress& progress) {
  // A stopped mirror is no whole one, wherever the stop found it: the caller must not take
  // the folder as renewed.
  if (stopped && stopped()) return 0;
  if (remoteFolder == nullptr || name == nullptr || localParent == nullptr) return 0;
  std::string local;
  if (!LocalChild(localParent, name, &local)) return 0;
  FtpFileList list;
  if (!VoFtpList(session, remoteFolder, &list, stopped)) return 0;
  int result = 1;
  VoListXElement* e = list.GetFirstElement();
  for (; e != nullptr && !(stopped && stopped()); e = e->GetNextElement()) {
    FtpFileElement* entry = static_cast<FtpFileElement*>(e);
    if (VoIsDotEntry(entry->GetName())) continue;
    int ok;
    if (entry->GetDirectoryBL()) {
      std::string sub = std::string(remoteFolder) + "/" + entry->GetName();
      ok = VoFtpDownloadDir(session, sub.c_str(), entry->GetName(), local.c_str(), stopped, caption, progress);
    } else {
      ok = VoFtpDownloadFile(session, remoteFolder, entry->GetName(), (long long)EntrySize(entry), local.c_str(),
                             caption, progress, nullptr, stopped);
    }
    if (!ok) result = 0;
  }
  // Entries the stop left unread.
  if (e != nullptr) return 0;
  return result;
}

int VoFtpDownloadFile(VoFtpSession& session, const char* remoteFolder, const char* name, long long size,
                      const char* localFolder, VoControl* caption, const VoFtpProgress& progress, int* replaceError,
                      const VoFtpStopped& stopped) {
  if (replaceError != nullptr) *replaceError = 0;
  if (remoteFolder == nullptr || name == nullptr || localFolder == nullptr) return 0;
  if (stopped && stopped()) return 0;
  std::string local;
  std::string temporary;
  if (!LocalChild(localFolder, name, &local) || !LocalPath(localFolder, (std::string("~$") + name).c_str(), &temporary))
    return 0;
  VoHandle file(CreateFileA(temporary.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) return 0;

  bool complete = false;
  unsigned long long received = 0;
  SOCKET data = INVALID_SOCKET;
  if (session.OpenPassive(&data)) {
    std::string remote = std::string(remoteFolder) + "/" + name;
    std::string raw;
    int rc = VoFtpExchange(session.Control(), ("RETR " + remote + "\r\n").c_str(), raw, "150", "226 Transfer");
    if (rc != kVoReplyMatched) {
      VoDropSocket(data);
      // The user sees the server's own answer.
      ShowCaption(caption, remote + "_" + VoUtf8ToSjis(raw.c_str()));
    } else {
      size_t replyLine = VoFtpLineStart(raw, 0, raw.find(raw.find("150") != std::string::npos ? "150" : "226"));
      ShowCaption(caption, local);
      if (progress) progress(1);
      std::unique_ptr<VoFtpLink> link = session.StartData(data);
      bool ended =
          link != nullptr && ReadToEnd(*link, kDataPiece, size, kVoUnknownSizeKeep, [&](const char* piece, int n) {
            if (stopped && stopped()) return false;
            if (!VoWriteAll(file, piece, (size_t)n)) return false;
            received += (unsigned long long)n;
            if (progress && size > 0) {
              unsigned long long percent = received * 100 / (unsigned long long)size;
              progress(percent < 1 ? 1 : (percent > 100 ? 100 : (int)percent));
            }
            return true;
          });
      link.reset();
      int code = VoFtpAwaitFinal(session.Control(), raw, replyLine);
      complete = ended && code == 226;
    }
  }
  // The file must be closed before it can take the local name or be deleted.
  file.Reset();
  if (complete && MoveFileExA(temporary.c_str(), local.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED)) {
    if (progress) progress(100);
    return 1;
  }
  if (complete && replaceError != nullptr) *replaceError = (int)GetLastError();
  DeleteFileA(temporary.c_str());
  return 0;
}

int VoFtpMakeDir(VoFtpSession& session, const char* parent, const char* name) {
  if (parent == nullptr || name == nullptr) return 0;
  std::string raw;
  std::string command = std::string("MKD ") + parent + "/" + name + "\r\n";
  if (VoFtpExchange(session.Control(), command.c_str(), raw, "257", "550 Create directory operation failed") !=
      kVoReplyMatched)
    return 0;
  if (VoFtpFinalCode(raw, 0, nullptr) == 257) return 1;
  // 550 is also the answer for a missing parent or a name taken by a file: look.
  FtpFileList list;
  if (!VoFtpList(session, parent, &list)) return 0;
  std::vector<char> nameCopy(name, name + strlen(name) + 1);
  FtpFileElement* entry = list.SearchFileElm(nameCopy.data());
  return entry != nullptr && entry->GetDirectoryBL() ? 1 : 0;
}

void VoFtpHanteiCopyNeedUpdate(VoFtpSession& session, VoCopyFileListXElement* entry, VoControl* caption) {
  if (entry == nullptr || entry->isFolder()) return;
  const char* copyPath = entry->GetCopyFilePath();
  ShowCaption(caption, copyPath);
  // Listing a file's path gives that file's line; a listing that fails counts as "not there",
  // so the file is uploaded rather than wrongly taken as current.
  FtpFileList list;
  VoFtpList(session, copyPath, &list);
  const char* slash = strrchr(copyPath, '/');
  std::string name = slash ? slash + 1 : copyPath;
  FtpFileElement* listed = list.SearchFileElm(&name[0]);
  if (listed != nullptr && !listed->GetDirectoryBL()) {
    __int64 local = ConvertCarenderTimeToLong(entry->GetKousinbi(), '/');
    __int64 server = ConvertCarenderTimeToLong(listed->GetWriteTime(), '/');
    if (entry->GetFileSizeInt64() == EntrySize(listed) && local != 0 && local <= server) return;
    entry->isNeedUpdate(1);
    entry->SetCopyModifiTime(listed->GetModifiTime());
    entry->SetCopyFileSizeInt64(entry->GetFileSizeInt64());
    return;
  }
  entry->isNeedUpdate(1);
  entry->SetCopyModifiTime(entry->GetModifiTime());
  entry->SetCopyFileSizeInt64(entry->GetFileSizeInt64());
}

void VoFtpRecyncFile(VoFtpSession& session, unsigned long long* deletedBytes, int* cancel, VoControl* caption,
                     FtpFileList* serverList, const char* localFolder) {
  if (serverList == nullptr || localFolder == nullptr) return;
  // A local folder that is not there (a drive not mounted, a mistyped path) or cannot be read
  // says nothing about what it lacks: the server keeps everything.
  if (!IsFolder(localFolder)) return;
  for (VoListXElement* e = serverList->GetFirstElement(); e != nullptr && !Cancelled(cancel); e = e->GetNextElement()) {
    FtpFileElement* entry = static_cast<FtpFileElement*>(e);
    if (VoIsDotEntry(entry->GetName()) || entry->GetPath()[0] == '\0') continue;
    std::string local;
    // A local path that cannot be formed says nothing about the local side: keep the entry.
    if (!LocalChild(localFolder, entry->GetName(), &local)) continue;
    DWORD attributes = GetFileAttributesA(local.c_str());
    DWORD error = attributes == INVALID_FILE_ATTRIBUTES ? GetLastError() : ERROR_SUCCESS;
    // Only a name the local folder really lacks counts as missing; an access failure does not.
    bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    if (entry->GetDirectoryBL()) {
      bool isFile = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
      if (missing || isFile) VoFtpDeleteDir(session, entry->GetPath(), deletedBytes, cancel, caption);
    } else if (missing) {
      VoFtpDeleteFile(session, entry->GetPath(), caption);
    }
  }
}
