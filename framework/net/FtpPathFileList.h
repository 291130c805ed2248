// Several server folders with their listings: each VoFTPPathFileElement pairs a folder path
// with the FtpFileList it owns, and FtpPathFileList (an owning X list) finds them by path.
// Field order is fixed; the path setter cuts a longer text at 259 bytes.
#pragma once
#include "base/VoCompat.h"
#include "net/FtpFileList.h"
#include "lists/VoListX.h"

class VOFC_API VoFTPPathFileElement : public VoListXElement {
 public:
  static const int kPathSize = 260;

  // An empty path and an empty listing.
  VoFTPPathFileElement();
  // Deletes the listing.
  ~VoFTPPathFileElement() override;
  // Clears the links and the path and empties the listing.
  void initialize() override;

  char* GetFilePath() { return filePath; }
  void SetFilePath(char* text);
  FtpFileList* GetFtpFileList() { return ftpFileList; }

 private:
  char filePath[kPathSize];
  FtpFileList* ftpFileList;  // owned
};

class VOFC_API FtpPathFileList : public VoListX {
 public:
  FtpPathFileList();
  ~FtpPathFileList() override;
  // Appends an element with an empty path and an empty listing.
  VoFTPPathFileElement* CreateVoFTPPathFileElement();
  // The first element whose folder path equals path (lstrcmpA), or null.
  VoFTPPathFileElement* SearchVoFTPPathFileElement(char* path);
};
