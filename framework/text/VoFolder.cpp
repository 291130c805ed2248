// Folder trees walked with FindFirstFileA / FindNextFileA on folder + "\*.*". A walk that
// deletes never follows a reparse point (junction or symbolic link): the link itself is
// removed, so a link into another tree cannot make a clean-up empty that tree.
#include "base/VoCompat.h"
#include "text/VoFolder.h"
#include "base/VoModalOwner.h"
#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "text/VoPathText.h"
#include <stdio.h>
#include <string.h>
#include <time.h>

namespace {

// Every path buffer here holds MAX_PATH bytes with the terminator; VoJoinPath refuses anything
// longer, so an entry that does not fit is skipped, never cut.
const size_t kPathSize = MAX_PATH;

// Closes the find handle on every way out of a search loop, the early returns and continues
// included; copying is deleted so the handle is closed exactly once.
class FindGuard {
 public:
  explicit FindGuard(HANDLE h) : h_(h) {}
  ~FindGuard() {
    if (h_ != INVALID_HANDLE_VALUE) FindClose(h_);
  }
  FindGuard(const FindGuard&) = delete;
  FindGuard& operator=(const FindGuard&) = delete;
  bool ok() const { return h_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return h_; }

 private:
  HANDLE h_;
};

// Calls visit(fullPath, findData) for every entry of folder except "." and "..".
template <typename Visit>
bool WalkFolder(const char* folder, Visit visit) {
  char pattern[kPathSize];
  // A folder whose pattern would not fit gives false with nothing visited.
  if (!VoJoinPath(pattern, kPathSize, folder, "*.*")) return false;
  WIN32_FIND_DATAA fd;
  FindGuard find(FindFirstFileA(pattern, &fd));
  // Also false when FindFirstFileA finds nothing, for example for a missing folder; EmptyFolder
  // ignores this, CopyVoDirectory counts it as a failure.
  if (!find.ok()) return false;
  do {
    if (VoIsDotEntry(fd.cFileName)) continue;
    char path[kPathSize];
    // A name that would overflow the joined path is passed over, so visit never gets a cut path
    // that could name another entry.
    if (!VoJoinPath(path, kPathSize, folder, fd.cFileName)) continue;
    visit(path, fd);
  } while (FindNextFileA(find.get(), &fd));
  return true;
}

// Junctions and symbolic links both carry the reparse-point attribute, whatever their directory
// bit says.
bool IsLink(DWORD attributes) { return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0; }

// Removes what a folder holds; links are removed as links.
void EmptyFolder(const char* folder) {
  WalkFolder(folder, [](char* path, const WIN32_FIND_DATAA& fd) {
    // A file link has no directory bit and goes with DeleteFileA like any file.
    if ((fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
      DeleteFileA(path);
    } else if (IsLink(fd.dwFileAttributes)) {
      // Directory links go with RemoveDirectoryA; some file systems take them as files.
      if (!RemoveDirectoryA(path)) DeleteFileA(path);
    } else {
      // A real subfolder is emptied and removed by DeleteVoDirectory, which calls back into
      // EmptyFolder, so the recursion runs through that pair.
      DeleteVoDirectory(path);
    }
  });
}

// Last-write time of a file as local calendar seconds, milliseconds dropped; 0 when the file
// cannot be opened.
__int64 LocalWriteSeconds(const char* path) {
  HANDLE file = CreateFileA(path, 0, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  FILETIME write = {};
  BOOL ok = GetFileTime(file, nullptr, nullptr, &write);
  CloseHandle(file);
  if (!ok) return 0;
  FILETIME local;
  SYSTEMTIME st;
  if (!FileTimeToLocalFileTime(&write, &local) || !FileTimeToSystemTime(&local, &st)) return 0;
  struct tm fields = {};
  fields.tm_year = st.wYear - 1900;
  fields.tm_mon = st.wMonth - 1;
  fields.tm_mday = st.wDay;
  fields.tm_hour = st.wHour;
  fields.tm_min = st.wMinute;
  fields.tm_sec = st.wSecond;
  // tm_isdst 0 tells _mktime64 the fields are standard time, so no daylight-saving hour is added
  // or taken.
  fields.tm_isdst = 0;
  __int64 seconds = _mktime64(&fields);
  // _mktime64 gives -1 for a time it cannot represent; that folds into the same 0 as a file that
  // cannot be opened.
  return seconds < 0 ? 0 : seconds;
}

}  // namespace

// ---- dialogs ----

int CALLBACK BrowseCallbackProc(HWND dialog, UINT message, LPARAM, LPARAM data) {
  // data is the path text FolderDlg2 puts in lParam; TRUE in wParam says it is a path string, not
  // an item list.
  if (message == BFFM_INITIALIZED) SendMessageA(dialog, BFFM_SETSELECTIONA, TRUE, data);
  return 0;
}

namespace {

void BrowseInto(BROWSEINFOA* info, char* path) {
  // Blocks until the browser closes; null means Cancel, and path keeps its text.
  LPITEMIDLIST item = SHBrowseForFolderA(info);
  if (item == nullptr) return;
  char chosen[kPathSize] = "";
  // path changes only when the chosen item has a file-system path; the item list is freed either
  // way.
  if (SHGetPathFromIDListA(item, chosen)) VoStrCopy(path, kPathSize, chosen);
  CoTaskMemFree(item);
}

}  // namespace

void FolderDlg(HWND owner, char* title, char* path) {
  if (path == nullptr) return;
  // The browser writes the chosen item's display name here; nothing reads it afterwards.
  char display[kPathSize] = "";
  BROWSEINFOA info = {};
  info.hwndOwner = VoModalOwner(owner);
  info.pszDisplayName = display;
  info.lpszTitle = title;
  info.ulFlags = BIF_RETURNONLYFSDIRS;
  BrowseInto(&info, path);
}

void FolderDlg2(HWND owner, char* title, char* path) {
  if (path == nullptr) return;
  LPITEMIDLIST root = nullptr;
  // On failure root stays null, and the browser opens without a root, as in FolderDlg.
  SHGetSpecialFolderLocation(owner, CSIDL_DESKTOP, &root);
  char display[kPathSize] = "";
  BROWSEINFOA info = {};
  info.hwndOwner = VoModalOwner(owner);
  info.pidlRoot = root;
  info.pszDisplayName = display;
  info.lpszTitle = title;
  info.ulFlags = BIF_RETURNONLYFSDIRS;
  info.lpfn = BrowseCallbackProc;
  // The same buffer is both the folder the browser opens on and the place the choice is written.
  info.lParam = (LPARAM)path;
  BrowseInto(&info, path);
  // The root item list is freed only after the dialog has closed.
  if (root != nullptr) CoTaskMemFree(root);
}

// ---- existence, creation ----

int isliveDir(char* path) {
  if (path == nullptr) return 0;
  DWORD attributes = GetFileAttributesA(path);
  // A file or a missing path gives 0.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) ? 1 : 0;
}

int isliveFile(char* path) {
  if (path == nullptr || path[0] == '\0') return 0;
  WIN32_FIND_DATAA fd;
  // The path is used as a search pattern, so "dir\*.txt" is alive whenever anything matches.
  HANDLE find = FindFirstFileA(path, &fd);
  if (find == INVALID_HANDLE_VALUE) return 0;
  FindClose(find);
  return 1;
}

int CreateVoDirectory(char* path) {
  // An existing folder gives 0, and so does a missing parent, because CreateDirectoryA makes only
  // one level.
  if (path == nullptr || path[0] == '\0' || isliveDir(path)) return 0;
  return CreateDirectoryA(path, nullptr) ? 1 : 0;
}

bool VoLocalWriteTimeText(const FILETIME& written, char* text, size_t cap, __int64* seconds) {
  const __int64 kFileTimeOf1970 = 116444736000000000LL;  // 100 ns ticks from 1601 to 1970
  const __int64 kTicksPerSecond = 10000000LL;
  if (seconds != nullptr) *seconds = 0;
  if (text != nullptr && cap > 0) text[0] = '\0';
  FILETIME local;
  SYSTEMTIME st;
  // text and seconds were cleared above, so this false leaves them empty and 0.
  if (!FileTimeToLocalFileTime(&written, &local) || !FileTimeToSystemTime(&local, &st)) return false;
  if (text != nullptr && cap > 0) {
    // The year prints in full; month, day, hour and minute are zero-padded to two digits.
    snprintf(text, cap, "%02d/%02d/%02d %02d:%02d", st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute);
  }
  if (seconds != nullptr) {
    ULARGE_INTEGER ticks;
    ticks.LowPart = local.dwLowDateTime;
    ticks.HighPart = local.dwHighDateTime;
    *seconds = ((__int64)ticks.QuadPart - kFileTimeOf1970) / kTicksPerSecond;
  }
  return true;
}

int CreateVoFile(char* path) {
  if (path == nullptr) return 0;
  // "w" creates the file or truncates it; whether fopen succeeded is not reported.
  FILE* file = fopen(path, "w");
  if (file != nullptr) fclose(file);
  return 0;
}

// ---- deleting, emptying, copying ----

int DeleteVoDirectory(char* path) {
  if (path == nullptr || path[0] == '\0') return 0;
  // A missing path still goes to EmptyFolder, whose walk finds nothing; RemoveDirectoryA then
  // gives 0.
  DWORD attributes = GetFileAttributesA(path);
  // A link given as the folder goes as a link; its target stays.
  if (attributes == INVALID_FILE_ATTRIBUTES || !IsLink(attributes)) EmptyFolder(path);
  // Fails when the emptying left anything behind, for example a read-only file that DeleteFileA
  // could not remove.
  return RemoveDirectoryA(path) ? 1 : 0;
}

int CleanVoDirectory(char* path) {
  // A null or empty path also gives 1; leftovers are never reported.
  if (path == nullptr || path[0] == '\0') return 1;
  EmptyFolder(path);
  return 1;
}

int CopyVoDirectory(char* source, char* name, char* targetParent) {
  if (source == nullptr || name == nullptr || targetParent == nullptr) return 0;
  char target[kPathSize];
  // When targetParent\name would not fit, the result is 0 before anything is created.
  if (!VoJoinPath(target, kPathSize, targetParent, name)) return 0;
  // A target inside the source (or the source itself) would be listed while it is filled:
  // each level copies the copy again until the paths no longer fit.
  if (VoPathIsWithin(target, source)) return 0;
  // One level only: a missing targetParent makes the next check fail, and nothing is copied.
  if (!isliveDir(target)) CreateDirectoryA(target, nullptr);
  if (!isliveDir(target)) return 0;
  // Every copy in the tree counts: a restore that lost one file must not report success.
  bool allCopied = true;
  bool listed = WalkFolder(source, [&](char* path, const WIN32_FIND_DATAA& fd) {
    if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      char sub[MAX_PATH];
      VoStrCopy(sub, sizeof(sub), fd.cFileName);
      // The recursive call joins sub to target, so source\a goes to target\a and repeats the
      // within-source check one level down; a linked folder is walked like any other, and the
      // files of its target are copied.
      if (!CopyVoDirectory(path, sub, target)) allCopied = false;
      return;
    }
    char copy[kPathSize];
    if (!VoJoinPath(copy, kPathSize, target, fd.cFileName)) {
      allCopied = false;
      MessageBoxA(VoModalOwner(nullptr), target, "コピー失敗", MB_OK);
      return;
    }
    // FALSE lets an existing file of the same name be overwritten.
    if (!CopyFileA(path, copy, FALSE)) {
      allCopied = false;
      MessageBoxA(VoModalOwner(nullptr), copy, "コピー失敗", MB_OK);
    }
  });
  // A source that cannot be listed gives 0 even though target may have been created.
  return listed && allCopied ? 1 : 0;
}

// ---- times ----

int IsUpdatedFile(char* first, char* second) {
  __int64 a = first ? LocalWriteSeconds(first) : 0;
  __int64 b = second ? LocalWriteSeconds(second) : 0;
  // Only the low 32 bits of each seconds value are compared.
  return (unsigned int)a != (unsigned int)b ? 1 : 0;
}

// ---- searches ----

void VoFindFileCreateList(char* pattern, char* part, VoStringList* list) {
  if (pattern == nullptr || part == nullptr || list == nullptr) return;
  size_t length = strlen(pattern);
  // The lower bound keeps length - 1 from wrapping around to a huge count.
  if (length < 1 || length > 256) return;
  // The prefix is the pattern less its last character: "folder\*" gives "folder\".
  char prefix[kPathSize];
  VoStrCopyN(prefix, sizeof(prefix), pattern, length - 1);
  WIN32_FIND_DATAA fd;
  FindGuard find(FindFirstFileA(pattern, &fd));
  if (!find.ok()) return;
  do {
    if (VoIsDotEntry(fd.cFileName)) continue;
    char path[kPathSize];
    int n = snprintf(path, sizeof(path), "%s%s", prefix, fd.cFileName);
    // A result at or past the buffer size means the joined path would be cut; the entry is
    // skipped.
    if (n <= 0 || (size_t)n >= sizeof(path)) continue;
    if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      char sub[kPathSize];
      n = snprintf(sub, sizeof(sub), "%s\\*", path);
      // Below the first level every search uses "\*", so only part decides which names are listed
      // there.
      if (n > 0 && (size_t)n < sizeof(sub)) VoFindFileCreateList(sub, part, list);
    }
    // Only the bare name is tested, so a folder whose name matches does not pull all its contents
    // into the list.
    if (VoSjisStrStr(fd.cFileName, part) != nullptr) list->CreateStringElm(path);
  } while (FindNextFileA(find.get(), &fd));
}

void VoFindFileCreateList(char* folder, char* part, VoStringListX* list) {
  if (folder == nullptr || part == nullptr || list == nullptr) return;
  WalkFolder(folder, [&](char* path, const WIN32_FIND_DATAA& fd) {
    if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      VoFindFileCreateList(path, part, list);
    } else if (VoSjisStrStr(fd.cFileName, part) != nullptr) {
      list->CreateElm(path);
    }
  });
}

// ---- records of files and folders to create ----

FileInfo::FileInfo() { path[0] = '\0'; }
FileInfo::~FileInfo() {}
void FileInfo::SetPath(char* text) { VoStrCopy(path, sizeof(path), text); }

DirectoryInfo::DirectoryInfo() { path[0] = '\0'; }
DirectoryInfo::~DirectoryInfo() {}
void DirectoryInfo::SetPath(char* text) { VoStrCopy(path, sizeof(path), text); }

int DirectoryInfo::Create_voDir() {
  // Creates only the last level; 0 whether or not creation succeeded.
  if (path[0] != '\0' && !isliveDir(path)) CreateDirectoryA(path, nullptr);
  return 0;
}

FileInfoList::FileInfoList() {}
FileInfoList::~FileInfoList() {}

void FileInfoList::Create_voFile() {
  for (VoListElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    // Create_voFile is pure virtual, so every element must be an object of a deriving class;
    // static_cast checks nothing.
    static_cast<FileInfo*>(e)->Create_voFile();
  }
}

DirectoryInfoList::DirectoryInfoList()
    : mainDir(new DirectoryInfo()), dataDir(new DirectoryInfo()), mstDir(new DirectoryInfo()) {
  rootPath[0] = '\0';
  // The order of adding is the order Create_voDir creates them: main, data, then mst.
  AddElement(mainDir);
  AddElement(dataDir);
  AddElement(mstDir);
}

DirectoryInfoList::~DirectoryInfoList() {
  delete mainDir;
  delete dataDir;
  delete mstDir;
}

void DirectoryInfoList::SetRootPath(char* text) { VoStrCopy(rootPath, sizeof(rootPath), text); }

void DirectoryInfoList::Create_voDir() {
  for (VoListElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    // Each entry's result is dropped, so failed creations are not reported.
    static_cast<DirectoryInfo*>(e)->Create_voDir();
  }
}
