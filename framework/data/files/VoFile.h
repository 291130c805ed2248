// Base of the data-set file classes: the Win32 handle of the last open or save (kept open
// until the next one starts or the object goes), the last result, and the shift of the
// library's byte scrambler. Field order and virtual slots are a contract with the programs.
#pragma once
#include "base/VoCompat.h"

class VOFC_API VoFile {
 public:
  // Results of open and save.
  static const int kOk = 1;
  static const int kCannotOpen = -7;
  static const int kNoData = -99;  // no data set, an empty file, no memory, a malformed file

  VoFile();
  VoFile(const VoFile&) = delete;
  VoFile& operator=(const VoFile&) = delete;
  virtual ~VoFile();
  // Both take CreateFileA's arguments as they are and return the new result.
  virtual int open(const char* path, DWORD desiredAccess, DWORD shareMode, SECURITY_ATTRIBUTES* security,
                   DWORD creationDisposition, DWORD flagsAndAttributes) = 0;
  virtual int save(const char* path, DWORD desiredAccess, DWORD shareMode, SECURITY_ATTRIBUTES* security,
                   DWORD creationDisposition, DWORD flagsAndAttributes) = 0;

  // Adds the shift's low byte to every byte of the zero-ended text but the first.
  void encryption(char* text);
  // Subtracts it again.
  void decode(char* text);

  void SetEncNumber(int number) { shift = number; }
  int GetResult() { return result; }
  HANDLE GetHandle() { return file; }

 protected:
  // Closes the handle of the last open or save, if any.
  void CloseFile();

  int result;
  HANDLE file;  // owned; null when none is open
  int shift;
};
