// A list of local file and folder entries (VoFileListX owns its entries and their icons) with
// what the programs do with a selection of files: sort it, look entries up, put the paths on
// the clipboard as a file drop list, drag the first file out to the shell and send the files
// to the recycle bin. Paths are Shift-JIS texts of at most 259 bytes.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoFileListXElement.h"
#include "lists/VoListX.h"

class VOFC_API VoFileListX : public VoListX {
 public:
  VoFileListX();
  // Deletes the entries and destroys their icons.
  ~VoFileListX() override;
  // As VoListX::Release(), destroying the entries' icons as well; initialize() follows.
  void Release() override;
  // Unlinks and deletes an entry, destroying its icon.
  void DeleteElm(VoListXElement* element) override;

  // Appends a cleared entry.
  VoFileListXElement* CreateElm();
  // Appends an entry copying every field of source but the links; the icon is copied
  // (CopyIcon), so each list destroys only icons of its own.
  VoFileListXElement* CreateElm(VoFileListXElement* source);
  VoTmpFileListXElement* CreateTmpElm();
  VoCopyFileListXElement* CreateCopyElm();

  // The first entry whose file path (or file name) equals the text, compared with lstrcmpA
  // (case-sensitive); null when none does.
  VoFileListXElement* SearchFilePath(char* path);
  VoFileListXElement* SearchFileElm(char* name);

  // Stable insertion sorts by file name, update time text or size text, each compared as text
  // with lstrcmpA (so the size 9 follows 10 in ascending order). Non-zero: ascending.
  void InsertableSortFileName(int ascending);
  void InsertableSortFileKousinbi(int ascending);
  void InsertableSortFileSize(int ascending);

  // Puts the file paths on the clipboard as CF_HDROP (ANSI names, list order; entries without
  // a path are left out). 0 when they are there; -1 after a message box when the memory or
  // the clipboard could not be had, and -1 when the clipboard refused the data.
  int WriteClipFile(HWND owner);
  // WriteClipFile, then a copy-only drag of the first entry's file until the drop ends.
  // 0 when the drag ran, -1 when there was nothing to drag (no entry, or no shell data object
  // for its path).
  int WriteClipFileDrop(HWND owner);
  // Sends every listed path (files and folders) to the recycle bin, without questions,
  // progress or error messages. Entries stay in the list; a path that cannot be deleted is
  // skipped.
  void RemoveFile();
};

// The shell's own data object for one file (the object the shell would put on the clipboard or
// drag for it), or null when the folder or the file cannot be found. The caller releases it;
// call on a thread where COM is initialised.
VOFC_API IDataObject* GetFilePathDataObject(char* path);
