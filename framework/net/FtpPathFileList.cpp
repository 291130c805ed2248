// Server folders paired with their listings.
#include "base/VoCompat.h"
#include "net/FtpPathFileList.h"
#include "base/VoSjis.h"

#include <string.h>

// The listing is created once and lives as long as the element, so a pointer from GetFtpFileList
// stays valid across initialize.
VoFTPPathFileElement::VoFTPPathFileElement() : ftpFileList(new FtpFileList()) { memset(filePath, 0, sizeof(filePath)); }

VoFTPPathFileElement::~VoFTPPathFileElement() { delete ftpFileList; }

void VoFTPPathFileElement::initialize() {
  VoListXElement::initialize();
  memset(filePath, 0, sizeof(filePath));
  // Release deletes the entries before initialize resets the list; in the reverse order the
  // entries would be cut off without being deleted.
  ftpFileList->Release();
  ftpFileList->initialize();
}

void VoFTPPathFileElement::SetFilePath(char* text) { VoStrCopy(filePath, sizeof(filePath), text); }

FtpPathFileList::FtpPathFileList() {}

FtpPathFileList::~FtpPathFileList() {}

VoFTPPathFileElement* FtpPathFileList::CreateVoFTPPathFileElement() {
  VoFTPPathFileElement* element = new VoFTPPathFileElement();
  AppendElement(element);
  return element;
}

VoFTPPathFileElement* FtpPathFileList::SearchVoFTPPathFileElement(char* path) {
  // A null path gives null; otherwise the first element with an equal path wins.
  if (path == nullptr) return nullptr;
  for (VoListXElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    VoFTPPathFileElement* element = static_cast<VoFTPPathFileElement*>(e);
    if (lstrcmpA(element->GetFilePath(), path) == 0) return element;
  }
  return nullptr;
}
