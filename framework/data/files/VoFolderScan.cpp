// Folder scans into file lists. One walker serves every fill function; times are taken from
// the local last-write time, once as fixed-width text (which sorts chronologically) and once as
// seconds since 1970 of that local time read as if it were UTC.
#include "base/VoCompat.h"
#include "data/files/VoFolderScan.h"
#include "base/VoScopeGuard.h"
#include "text/VoNumberText.h"
#include "base/VoSjis.h"
#include "text/VoPathText.h"
#include "text/VoFolder.h"

#include <stdio.h>
#include <string.h>

namespace {

const size_t kPathSize = 260;
const size_t kTextSize = 260;

bool IsFolderEntry(const WIN32_FIND_DATAA& data) { return (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }

// Calls visit(data) for every entry but "." and ".."; false when the folder cannot be listed.
template <typename Visit>
bool WalkFolder(const char* folder, Visit visit) {
  // A null folder lists nothing and counts as unlistable.
  if (folder == nullptr) return false;
  char pattern[kPathSize];
  // The pattern is folder\*.*; a folder whose pattern does not fit 260 bytes cannot be listed.
  if (!VoJoinPath(pattern, kPathSize, folder, "*.*")) return false;
  WIN32_FIND_DATAA data;
  HANDLE first = FindFirstFileA(pattern, &data);
  if (first == INVALID_HANDLE_VALUE) return false;
  // The find handle is closed when the walk leaves this function, whichever way it leaves.
  VoFreed<void, FindClose> find(first);
  do {
    if (!VoIsDotEntry(data.cFileName)) visit(data);
  } while (FindNextFileA(find, &data));
  return true;
}

// text must hold kTextSize bytes; seconds may be null when only the text is wanted.
void LocalWriteTime(const FILETIME& written, char* text, __int64* seconds) {
  VoLocalWriteTimeText(written, text, kTextSize, seconds);
}

// The size is the two 32-bit halves joined: high 1 and low 0 give 4294967296.
unsigned __int64 FindDataSize(const WIN32_FIND_DATAA& data) {
  return ((unsigned __int64)data.nFileSizeHigh << 32) | data.nFileSizeLow;
}

void EmptyList(VoFileListX* list) {
  list->Release();
  list->initialize();
}

}  // namespace

// The list is emptied first and holds only subfolders, with name and path only.
void SetVoFileListXDirectory(VoFileListX* list, char* folder) {
  if (list == nullptr) return;
  EmptyList(list);
  WalkFolder(folder, [&](const WIN32_FIND_DATAA& data) {
    if (!IsFolderEntry(data)) return;
    char path[kPathSize];
    if (!VoJoinPath(path, kPathSize, folder, data.cFileName)) return;
    VoFileListXElement* entry = list->CreateElm();
    entry->SetFileName(const_cast<char*>(data.cFileName));
    entry->SetFilePath(path);
    entry->isFolder(1);
  });
}

// The list is emptied first and holds only files, with time text but no size.
void SetVoFileListXFile(VoFileListX* list, char* folder) {
  if (list == nullptr) return;
  EmptyList(list);
  WalkFolder(folder, [&](const WIN32_FIND_DATAA& data) {
    if (IsFolderEntry(data)) return;
    char path[kPathSize];
    if (!VoJoinPath(path, kPathSize, folder, data.cFileName)) return;
    char kousinbi[kTextSize];
    LocalWriteTime(data.ftLastWriteTime, kousinbi, nullptr);
    VoFileListXElement* entry = list->CreateElm();
    entry->SetFileName(const_cast<char*>(data.cFileName));
    entry->SetFilePath(path);
    entry->isFolder(0);
    entry->SetKousinbi(kousinbi);
  });
}

// This call appends without emptying, so callers empty the list first. Folders become plain
// entries; files become copy entries carrying size and seconds.
void SetCurrentVoFileListX(VoFileListX* list, char* folder) {
  if (list == nullptr) return;
  WalkFolder(folder, [&](const WIN32_FIND_DATAA& data) {
    char path[kPathSize];
    if (!VoJoinPath(path, kPathSize, folder, data.cFileName)) return;
    char kousinbi[kTextSize];
    __int64 seconds = 0;
    LocalWriteTime(data.ftLastWriteTime, kousinbi, &seconds);
    SHFILEINFOA info;
    memset(&info, 0, sizeof(info));
    if (IsFolderEntry(data)) {
      VoFileListXElement* entry = list->CreateElm();
      entry->SetFileName(const_cast<char*>(data.cFileName));
      entry->isFolder(1);
      entry->SetFilePath(path);
      entry->SetKousinbi(kousinbi);
      // The generic folder icon: the name is never looked at with SHGFI_USEFILEATTRIBUTES.
      if (SHGetFileInfoA("Doesn't matter", FILE_ATTRIBUTE_DIRECTORY, &info, sizeof(info),
                         SHGFI_ICON | SHGFI_SMALLICON | SHGFI_USEFILEATTRIBUTES)) {
        entry->SetIcon(info.hIcon);
      }
      return;
    }
    unsigned __int64 size = FindDataSize(data);
    char sizeText[kTextSize];
    snprintf(sizeText, sizeof(sizeText), "%llu", (unsigned long long)size);
    VoCopyFileListXElement* entry = list->CreateCopyElm();
    entry->SetFileName(const_cast<char*>(data.cFileName));
    entry->isFolder(0);
    entry->SetFilePath(path);
    entry->SetKousinbi(kousinbi);
    entry->SetModifiTime(seconds);
    entry->SetFileSize(sizeText);
    entry->SetFileSizeInt64(size);
    // When the shell gives no icon, the entry keeps none.
    if (SHGetFileInfoA(path, 0, &info, sizeof(info), SHGFI_ICON | SHGFI_SMALLICON)) entry->SetIcon(info.hIcon);
  });
}

// The first subfolder, in listing order, whose name contains part is copied into out (kTextSize
// bytes). When none matches or the folder cannot be listed, out is left untouched.
void SetSearchDirectory(char* folder, char* part, char* out) {
  if (part == nullptr || out == nullptr) return;
  bool found = false;
  WalkFolder(folder, [&](const WIN32_FIND_DATAA& data) {
    if (found || !IsFolderEntry(data)) return;
    if (VoSjisStrStr(data.cFileName, part) == nullptr) return;
    VoStrCopy(out, kTextSize, data.cFileName);
    found = true;
  });
}

// This call appends without emptying, and only files are listed.
void SetLocalFileList(LocalFileList* list, char* folder) {
  if (list == nullptr) return;
  WalkFolder(folder, [&](const WIN32_FIND_DATAA& data) {
    if (IsFolderEntry(data)) return;
    char writeTime[kTextSize];
    LocalWriteTime(data.ftLastWriteTime, writeTime, nullptr);
    char digits[32];
    snprintf(digits, sizeof(digits), "%llu", (unsigned long long)FindDataSize(data));
    char grouped[32];
    memset(grouped, 0, sizeof(grouped));  // SetCanma writes no terminator
    SetCanma(digits, grouped);
    // The last byte is forced to a terminator whatever SetCanma wrote.
    grouped[sizeof(grouped) - 1] = '\0';
    LocalFileElement* element = list->CreateFileElm();
    element->SetName(const_cast<char*>(data.cFileName));
    element->SetWriteTime(writeTime);
    element->SetSize(grouped);
  });
}
