// A data set in the library's sectioned text format ("VoColumnList", "RowCount" and
// "VoRowList" sections), passed through the byte scrambler. Reading parses the whole file
// before the data set is touched, and saving writes a temporary file that replaces the old one
// only when every byte is on disk, so a failure never loses the data set or the file.
#pragma once
#include "base/VoCompat.h"
#include "data/files/VoFile.h"

class VoDataSet;

class VOFC_API VoDataSetFile : public VoFile {
 public:
  explicit VoDataSetFile(VoDataSet* dataSet);
  ~VoDataSetFile() override;
  // Replaces the data set's columns and rows by the file's. 1; -7 when the file cannot be
  // opened; -99 without a data set, for an empty or malformed file or without memory. On
  // failure the data set is unchanged and a message box (no owner) says so.
  int open(const char* path, DWORD desiredAccess, DWORD shareMode, SECURITY_ATTRIBUTES* security,
           DWORD creationDisposition, DWORD flagsAndAttributes) override;
  // Writes the data set without the rows marked for deletion, which then leave the data set;
  // the other rows lose their new, delete and change marks. 1; -7 when the file cannot be
  // opened, written or replaced; -99 without a data set or for a data set the format cannot
  // hold (a text with CR or LF, a width of 10000 or more, an id or row number too long). On
  // failure the data set and the old file are unchanged and a message box says so.
  int save(const char* path, DWORD desiredAccess, DWORD shareMode, SECURITY_ATTRIBUTES* security,
           DWORD creationDisposition, DWORD flagsAndAttributes) override;

  VoDataSet* GetDataSet() { return dataSet; }
  void SetDataSet(VoDataSet* set) { dataSet = set; }

 private:
  VoDataSet* dataSet;  // not owned
};

// Creates a sectioned file at path filled by fill (which fills the data set of the file object
// it is given) unless a file or folder is already there. Always 0; a failed save shows its box.
VOFC_API int CreateVoFile(char path[], void (*fill)(VoDataSetFile*));
