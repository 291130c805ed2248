// Folder copy list and resync. Times follow the file lists: the local last-write time as
// "yyyy/mm/dd hh:mm" text and as seconds since 1970 of that local time read as if it were UTC,
// so an entry and its copy compare to the second.
#include "base/VoCompat.h"
#include "data/files/VoFolderCopy.h"
#include "base/VoSjis.h"
#include "base/VoWin32Error.h"
#include "text/VoFolder.h"
#include "text/VoPathText.h"
#include <stdio.h>
#include <string.h>

namespace {

const size_t kPathSize = 260;
const __int64 kFileTimeOf1970 = 116444736000000000LL;  // 100 ns ticks from 1601 to 1970
const __int64 kTicksPerSecond = 10000000LL;

bool IsFolder(DWORD attributes) { return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }

// A junction or symbolic link: its target belongs to another tree.
bool IsLink(DWORD attributes) { return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0; }

// Calls visit(data) for every entry of folder but "." and ".."; false when it cannot be listed.
template <typename Visit>
bool WalkFolder(const char* folder, Visit visit) {
  char pattern[kPathSize];
  if (!folder || !VoJoinPath(pattern, kPathSize, folder, "*.*")) return false;
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA(pattern, &data);
  if (find == INVALID_HANDLE_VALUE) return false;
  do {
    if (!VoIsDotEntry(data.cFileName)) visit(data);
  } while (FindNextFileA(find, &data));
  FindClose(find);
  return true;
}

// Seconds of the local last-write time; the text when text is not null (kPathSize bytes).
__int64 LocalSeconds(const FILETIME& written, char* text) {
  FILETIME local;
  SYSTEMTIME st;
  if (text) text[0] = '\0';
  if (!FileTimeToLocalFileTime(&written, &local)) return 0;
  if (text && FileTimeToSystemTime(&local, &st)) {
    snprintf(text, kPathSize, "%02d/%02d/%02d %02d:%02d", st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute);
  }
  ULARGE_INTEGER ticks;
  ticks.LowPart = local.dwLowDateTime;
  ticks.HighPart = local.dwHighDateTime;
  return ((__int64)ticks.QuadPart - kFileTimeOf1970) / kTicksPerSecond;
}

unsigned __int64 FindDataSize(const WIN32_FIND_DATAA& data) {
  return ((unsigned __int64)data.nFileSizeHigh << 32) | data.nFileSizeLow;
}

bool IsFolderPath(const char* path) {
  DWORD attributes = GetFileAttributesA(path);
  return attributes != INVALID_FILE_ATTRIBUTES && IsFolder(attributes);
}

}  // namespace

void CreateVoFileListXCurrent(VoFileListX* list, char* source, char* relative, char* targetRoot) {
  if (!list || !source || !relative || !targetRoot) return;
  char copyFolder[kPathSize];
  if (!VoJoinPath(copyFolder, kPathSize, targetRoot, relative)) return;
  WalkFolder(source, [&](const WIN32_FIND_DATAA& data) {
    char path[kPathSize], copyPath[kPathSize], name[kPathSize];
    if (!VoJoinPath(path, kPathSize, source, data.cFileName) ||
        !VoJoinPath(copyPath, kPathSize, copyFolder, data.cFileName))
      return;
    VoStrCopy(name, sizeof(name), data.cFileName);
    char timeText[kPathSize];
    __int64 seconds = LocalSeconds(data.ftLastWriteTime, timeText);
    VoCopyFileListXElement* entry = list->CreateCopyElm();
    entry->SetFileName(name);
    entry->SetFilePath(path);
    entry->SetKousinbi(timeText);
    entry->SetCopyFilePath(copyPath);
    if (!IsFolder(data.dwFileAttributes)) {
      char sizeText[32];
      snprintf(sizeText, sizeof(sizeText), "%llu", (unsigned long long)FindDataSize(data));
      entry->isFolder(0);
      entry->SetModifiTime(seconds);
      entry->SetFileSize(sizeText);
      entry->SetFileSizeInt64(FindDataSize(data));
      return;
    }
    entry->isFolder(1);
    if (!IsFolderPath(copyPath)) CreateDirectoryA(copyPath, nullptr);
    if (IsLink(data.dwFileAttributes)) return;
    char childRelative[kPathSize];
    if (!VoJoinPath(childRelative, kPathSize, relative, data.cFileName)) return;
    CreateVoFileListXCurrent(list, path, childRelative, targetRoot);
  });
}

void HanteiCopyNeedUpdate(VoCopyFileListXElement* entry, VoControl* progress) {
  if (!entry) return;
  if (progress) progress->SetCaption(entry->GetCopyFilePath());
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA(entry->GetCopyFilePath(), &data);
  if (find == INVALID_HANDLE_VALUE) {
    entry->SetCopyModifiTime(entry->GetModifiTime());
    entry->SetCopyFileSizeInt64(entry->GetFileSizeInt64());
    entry->isNeedUpdate(1);
    return;
  }
  FindClose(find);
  if (IsFolder(data.dwFileAttributes)) return;
  entry->SetCopyModifiTime(LocalSeconds(data.ftLastWriteTime, nullptr));
  entry->SetCopyFileSizeInt64(FindDataSize(data));
  if (entry->GetCopyModifiTime() < entry->GetModifiTime()) {
    entry->isNeedUpdate(1);
    entry->SetCopyFileSizeInt64(entry->GetFileSizeInt64());
  }
}

int RecyncFile(char* folder, char* reference) {
  // Without the reference nothing can be compared: deleting would empty the folder.
  if (!folder || !reference || !IsFolderPath(reference)) return 0;
  int ok = 1;
  bool listed = WalkFolder(folder, [&](const WIN32_FIND_DATAA& data) {
    char path[kPathSize], referencePath[kPathSize];
    if (!VoJoinPath(path, kPathSize, folder, data.cFileName) ||
        !VoJoinPath(referencePath, kPathSize, reference, data.cFileName)) {
      ok = 0;
      return;
    }
    char errorText[4096];
    char report[4096 + 2 * kPathSize];
    if (IsFolder(data.dwFileAttributes)) {
      if (IsFolderPath(referencePath)) return;
      // A link goes as a link; DeleteVoDirectory never enters the tree it points at.
      if (!DeleteVoDirectory(path)) {
        VoGetLastError((int)GetLastError(), errorText);
        snprintf(report, sizeof(report), "DeleteVoDirectoryエラーコード:%s ファイル：%s", errorText, path);
        OutputDebugStringA(report);
        ok = 0;
      }
      return;
    }
    if (GetFileAttributesA(referencePath) != INVALID_FILE_ATTRIBUTES) return;
    if (!DeleteFileA(path)) {
      VoGetLastError((int)GetLastError(), errorText);
      snprintf(report, sizeof(report), "DeleteFileエラーコード:%s ファイル：%s", errorText, path);
      OutputDebugStringA(report);
      ok = 0;
    }
  });
  return listed ? ok : 0;
}
