// The entries of a server folder listing: one FtpFileElement per line of a LIST reply in the
// UNIX long-listing form, kept in an FtpFileList (an owning X list). The programs compile the
// accessors into themselves, so field order and widths are fixed; setters cut a longer text
// at the field's width.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoListX.h"

class VOFC_API FtpFileElement : public VoListXElement {
 public:
  FtpFileElement();
  ~FtpFileElement() override;
  // Clears the links and every field.
  void initialize() override;

  int GetDirectoryBL() { return directoryBL; }
  void SetDirectoryBL(int folder) { directoryBL = folder; }
  char* GetPermition() { return permition; }
  void SetPermition(char* text);
  char* GetDircount() { return dircount; }
  void SetDircount(char* text);
  char* GetOwner() { return owner; }
  void SetOwner(char* text);
  char* GetOwnerGroup() { return ownerGroup; }
  void SetOwnerGroup(char* text);
  char* GetSize() { return size; }
  void SetSize(char* text);
  char* GetWriteTime() { return writeTime; }
  void SetWriteTime(char* text);
  char* GetName() { return name; }
  void SetName(char* text);
  char* GetPath() { return path; }
  void SetPath(char* text);
  int IsNeedUpdate() { return needUpdate; }
  void IsNeedUpdate(int flag) { needUpdate = flag; }
  __int64 GetModifiTime() { return modifiTime; }
  void SetModifiTime(__int64 time) { modifiTime = time; }

 private:
  int directoryBL;     // 1 when the line's type character is 'd'
  char permition[16];  // the permission characters after the type character
  char dircount[8];
  char owner[16];
  char ownerGroup[16];
  char size[32];
  char writeTime[64];  // "yyyy/mm/dd hh:mm"
  char name[260];
  char path[260];  // folder + "/" + name when the listing was given its folder
  int needUpdate;
  __int64 modifiTime;  // seconds since 1970 of the listed local date and time
};

class VOFC_API FtpFileList : public VoListX {
 public:
  FtpFileList();
  ~FtpFileList() override;
  // Appends a cleared entry.
  FtpFileElement* CreateFileElm();
  // Appends an entry copying every field of source but the links.
  FtpFileElement* CreateFileElm(FtpFileElement* source);
  // The first entry whose name equals name (case-sensitive), or null.
  FtpFileElement* SearchFileElm(char* name);
};
