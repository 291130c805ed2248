// Two columns of a sectioned data-set file picked into a caller's array of text pairs, for
// forms that need only a code and its name.
#pragma once
#include "base/VoCompat.h"
#include "data/files/VoFile.h"

class VOFC_API VoTwoArrayFile : public VoFile {
 public:
  VoTwoArrayFile();
  ~VoTwoArrayFile() override;
  // Do nothing; 0.
  int open(const char* path, DWORD desiredAccess, DWORD shareMode, SECURITY_ATTRIBUTES* security,
           DWORD creationDisposition, DWORD flagsAndAttributes) override;
  int save(const char* path, DWORD desiredAccess, DWORD shareMode, SECURITY_ATTRIBUTES* security,
           DWORD creationDisposition, DWORD flagsAndAttributes) override;
  // For each cell line of the file's "VoRowList" section: the text of cell first goes to
  // pairs[row][0], of cell second to pairs[row][1] (63 bytes at most, never splitting a
  // double-byte character). Entry 0 is never written; rows beyond the file's RowCount are
  // passed over, so an array of RowCount + 1 entries always suffices. The file is unscrambled
  // with this object's shift first (SetEncNumber(0) for plain files). 1; -7 when the file
  // cannot be opened; -99 for an empty file or without memory.
  virtual int open(const char* path, DWORD desiredAccess, DWORD shareMode, SECURITY_ATTRIBUTES* security,
                   DWORD creationDisposition, DWORD flagsAndAttributes, char pairs[][2][64], int first, int second);
};
