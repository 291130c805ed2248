// The entries of a local folder scan: a file or folder with its name, full path, size and
// last-write time (as text and as seconds), plus two variants: one marked for deletion by the
// temporary-file bookkeeping, one paired with a copy elsewhere. The programs compile the
// accessors into themselves, so field order and widths are fixed; text setters cut a longer
// text at the field's width without splitting a double-byte character.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoListX.h"

class VOFC_API VoFileListXElement : public VoListXElement {
 public:
  static const int kTextSize = 260;

  VoFileListXElement();
  ~VoFileListXElement() override;
  // Clears the links and every field. The icon is forgotten, not destroyed.
  void initialize() override;

  char* GetFileName() { return fileName; }
  void SetFileName(char* text);
  char* GetFilePath() { return filePath; }
  void SetFilePath(char* text);
  // Free for the caller; no scan fills it.
  char* GetParentFolder() { return parentFolder; }
  void SetParentFolder(char* text);
  // The size in bytes as decimal text.
  char* GetFileSize() { return fileSize; }
  void SetFileSize(char* text);
  // Local last-write time as "yyyy/mm/dd hh:mm".
  char* GetKousinbi() { return kousinbi; }
  void SetKousinbi(char* text);
  int isFolder() { return folder; }
  void isFolder(int flag) { folder = flag; }
  __int64 GetModifiTime() { return modifiTime; }
  void SetModifiTime(__int64 time) { modifiTime = time; }
  HICON GetIcon() { return icon; }
  void SetIcon(HICON handle) { icon = handle; }
  unsigned __int64 GetFileSizeInt64() { return fileSizeInt64; }
  void SetFileSizeInt64(unsigned __int64 size) { fileSizeInt64 = size; }

 private:
  char fileName[kTextSize];  // name without folder
  char filePath[kTextSize];  // full path
  char parentFolder[kTextSize];
  char fileSize[kTextSize];  // "%I64d"
  char kousinbi[kTextSize];  // "%02d/%02d/%02d %02d:%02d", four-digit year
  int folder;                // 1 for a folder, 0 for a file
  __int64 modifiTime;        // local last-write time read as UTC, seconds since 1970
  HICON icon;                // owned by the VoFileListX that holds the entry, or null
  unsigned __int64 fileSizeInt64;
};

// An entry of the temporary-file bookkeeping, marked when its file is to be deleted.
class VOFC_API VoTmpFileListXElement : public VoFileListXElement {
 public:
  VoTmpFileListXElement();
  ~VoTmpFileListXElement() override;
  // Clears everything, the delete flag included.
  void initialize() override;

  int isDel() { return del; }
  void isDel(int flag) { del = flag; }

 private:
  int del;
};

// A file together with its copy elsewhere, as the folder resync compares them.
class VOFC_API VoCopyFileListXElement : public VoFileListXElement {
 public:
  VoCopyFileListXElement();
  ~VoCopyFileListXElement() override;
  // Clears everything, the copy's fields included.
  void initialize() override;

  char* GetCopyFilePath() { return copyFilePath; }
  void SetCopyFilePath(char* text);
  int isNeedUpdate() { return needUpdate; }
  void isNeedUpdate(int flag) { needUpdate = flag; }
  __int64 GetCopyModifiTime() { return copyModifiTime; }
  void SetCopyModifiTime(__int64 time) { copyModifiTime = time; }
  unsigned __int64 GetCopyFileSizeInt64() { return copyFileSizeInt64; }
  void SetCopyFileSizeInt64(unsigned __int64 size) { copyFileSizeInt64 = size; }
  char* GetCopyParentFolder() { return copyParentFolder; }
  void SetCopyParentFolder(char* text);

 private:
  char copyFilePath[kTextSize];
  int needUpdate;  // 1 when the copy must be refreshed
  __int64 copyModifiTime;
  unsigned __int64 copyFileSizeInt64;
  char copyParentFolder[kTextSize];
};
