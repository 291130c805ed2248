// Server listing entries and their list. Entries are plain data; the list owns them through
// VoListX and deletes them with their virtual destructor.
#include "base/VoCompat.h"
#include "net/FtpFileList.h"
#include "base/VoSjis.h"

#include <string.h>

// Calling initialize here gives every new entry cleared links and fields before it is handed out.
FtpFileElement::FtpFileElement() { initialize(); }

FtpFileElement::~FtpFileElement() {}

// The links are cleared first by the base, then each text field is zeroed in full, so every field
// reads as an empty, terminated string until a setter fills it.
void FtpFileElement::initialize() {
  VoListXElement::initialize();
  directoryBL = 0;
  memset(permition, 0, sizeof(permition));
  memset(dircount, 0, sizeof(dircount));
  memset(owner, 0, sizeof(owner));
  memset(ownerGroup, 0, sizeof(ownerGroup));
  memset(size, 0, sizeof(size));
  memset(writeTime, 0, sizeof(writeTime));
  memset(name, 0, sizeof(name));
  memset(path, 0, sizeof(path));
  needUpdate = 0;
  modifiTime = 0;
}

void FtpFileElement::SetPermition(char* text) { VoStrCopyTo(permition, text); }
void FtpFileElement::SetDircount(char* text) { VoStrCopyTo(dircount, text); }
void FtpFileElement::SetOwner(char* text) { VoStrCopyTo(owner, text); }
void FtpFileElement::SetOwnerGroup(char* text) { VoStrCopyTo(ownerGroup, text); }
void FtpFileElement::SetSize(char* text) { VoStrCopyTo(size, text); }
void FtpFileElement::SetWriteTime(char* text) { VoStrCopyTo(writeTime, text); }
void FtpFileElement::SetName(char* text) { VoStrCopyTo(name, text); }
void FtpFileElement::SetPath(char* text) { VoStrCopyTo(path, text); }

FtpFileList::FtpFileList() {}

FtpFileList::~FtpFileList() {}

// The entry is appended before it is returned, so the list owns it from the start and the caller
// must not delete it.
FtpFileElement* FtpFileList::CreateFileElm() {
  FtpFileElement* element = new FtpFileElement();
  AppendElement(element);
  return element;
}

FtpFileElement* FtpFileList::CreateFileElm(FtpFileElement* source) {
  FtpFileElement* element = CreateFileElm();
  // A null source still yields a new, cleared entry at the end of the list rather than null.
  if (source == nullptr) return element;
  // Only the data fields are copied; the new entry keeps its own links as its place in this list.
  element->SetDirectoryBL(source->GetDirectoryBL());
  element->SetPermition(source->GetPermition());
  element->SetDircount(source->GetDircount());
  element->SetOwner(source->GetOwner());
  element->SetOwnerGroup(source->GetOwnerGroup());
  element->SetSize(source->GetSize());
  element->SetWriteTime(source->GetWriteTime());
  element->SetName(source->GetName());
  element->SetPath(source->GetPath());
  // The one-argument IsNeedUpdate is the setter for the flag.
  element->IsNeedUpdate(source->IsNeedUpdate());
  element->SetModifiTime(source->GetModifiTime());
  return element;
}

FtpFileElement* FtpFileList::SearchFileElm(char* name) {
  // A null name returns null without walking the list.
  if (name == nullptr) return nullptr;
  // The scan runs from the first entry onward, so when names repeat, the entry appended earliest
  // is returned.
  for (VoListXElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    // The cast holds only while every element in the list is an FtpFileElement, as CreateFileElm
    // appends.
    FtpFileElement* entry = static_cast<FtpFileElement*>(e);
    if (lstrcmpA(entry->GetName(), name) == 0) return entry;
  }
  return nullptr;
}
