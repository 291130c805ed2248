// Folder and file helpers over the Windows file system: the folder-browse dialogs, existence
// tests, creating, emptying, deleting and copying folder trees, empty files, write-time
// comparison and recursive name searches into string lists. Paths are Shift-JIS texts of at
// most 259 bytes; an entry whose joined path would not fit is skipped, never cut. Deleting and
// emptying remove a linked folder (junction or symbolic link) as a link and never walk into
// the tree it points at.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoList.h"
#include "lists/VoStringList.h"
#include "lists/VoStringListX.h"

// The shell's folder browser without a root, owned by owner's top-level window; on OK the
// folder goes into path (260 bytes), on Cancel path is unchanged.
VOFC_API void FolderDlg(HWND owner, char* title, char* path);
// The same owned by a window, rooted at the desktop, opening on the folder named in path.
VOFC_API void FolderDlg2(HWND owner, char* title, char* path);
// Selects the folder text in data once the browser is initialised; always 0.
VOFC_API int CALLBACK BrowseCallbackProc(HWND dialog, UINT message, LPARAM lParam, LPARAM data);

// 1 when the path is an existing folder.
VOFC_API int isliveDir(char* path);
// 1 when anything (file or folder; wildcards match) is found for the path.
VOFC_API int isliveFile(char* path);
// Non-zero only when the folder (one level) was created now.
VOFC_API int CreateVoDirectory(char* path);
// Deletes the folder with everything in it; 0 for an empty path, else RemoveDirectoryA's result.
VOFC_API int DeleteVoDirectory(char* path);
// Deletes everything inside the folder and keeps the folder; always 1.
VOFC_API int CleanVoDirectory(char* path);
// Copies the tree source into targetParent\name (created when missing), overwriting files.
// Each failed file copy shows a "コピー失敗" box with the target path. Non-zero only when the
// source was listed and every file of the tree was copied; 0 without copying anything when
// targetParent\name is the source or lies inside it.
VOFC_API int CopyVoDirectory(char* source, char* name, char* targetParent);
// The local last-write time as the update-time text "yyyy/mm/dd hh:mm" into text (cap bytes)
// and, when seconds is given, that local time as seconds since 1970 read as if it were UTC.
// false, with the text empty and the seconds 0, when the time cannot be converted.
VOFC_API bool VoLocalWriteTimeText(const FILETIME& written, char* text, size_t cap, __int64* seconds);
// Creates an empty file or truncates an existing one; always 0.
VOFC_API int CreateVoFile(char* path);
// 1 when the two files' last-write times differ in whole seconds (local time); a file that
// cannot be opened counts as time 0.
VOFC_API int IsUpdatedFile(char* first, char* second);
// Recursive search by pattern (1 to 256 characters): appends prefix + name of every entry,
// folders included (each after what was found inside it), whose name contains part.
VOFC_API void VoFindFileCreateList(char* pattern, char* part, VoStringList* list);
// Recursive search of a folder tree: appends the full path of every file whose name contains
// part; folders are never listed.
VOFC_API void VoFindFileCreateList(char* folder, char* part, VoStringListX* list);

// Describes one file to be created; the creating operation is the deriving class's.
class VOFC_API FileInfo : public VoListElement {
 public:
  FileInfo();
  ~FileInfo() override;
  virtual void Create_voFile() = 0;
  virtual void SetPath(char* text);
  char* GetPath() { return path; }
  int isFile(char* text) { return isliveFile(text); }

 private:
  char path[256];
};

// Describes one folder to be created.
class VOFC_API DirectoryInfo : public VoListElement {
 public:
  DirectoryInfo();
  ~DirectoryInfo() override;
  // Creates the folder (one level) unless it exists; returns 0.
  virtual int Create_voDir();
  virtual void SetPath(char* text);
  char* GetPath() { return path; }
  int isDir(char* text) { return isliveDir(text); }

 private:
  char path[256];
};

// Does not own its elements.
class VOFC_API FileInfoList : public VoList {
 public:
  FileInfoList();
  ~FileInfoList() override;
  // Runs every element's Create_voFile in list order.
  virtual void Create_voFile();
};

// A root path and three folder entries, created empty and owned.
class VOFC_API DirectoryInfoList : public VoList {
 public:
  DirectoryInfoList();
  ~DirectoryInfoList() override;
  // Runs every element's Create_voDir in list order.
  virtual void Create_voDir();
  char* GetMainDirPath() { return rootPath; }
  char* GetDataDirPath() { return rootPath; }
  char* GetMstDirPath() { return rootPath; }
  void SetRootPath(char* text);

 private:
  char rootPath[256];
  DirectoryInfo* mainDir;  // owned
  DirectoryInfo* dataDir;  // owned
  DirectoryInfo* mstDir;   // owned
};
