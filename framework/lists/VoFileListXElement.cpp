// Local folder-scan entries. Plain data; the owning VoFileListX deletes them (and their icons).
#include "base/VoCompat.h"
#include "lists/VoFileListXElement.h"
#include "base/VoSjis.h"

#include <string.h>

// ---- VoFileListXElement ----

VoFileListXElement::VoFileListXElement() { VoFileListXElement::initialize(); }

// The icon is not destroyed here; the owning VoFileListX calls DestroyIcon before deleting an
// entry.
VoFileListXElement::~VoFileListXElement() {}

// Every text buffer is zeroed in full, not just its first byte, and the base initialize() clears
// the links first.
void VoFileListXElement::initialize() {
  VoListXElement::initialize();
  memset(fileName, 0, sizeof(fileName));
  memset(filePath, 0, sizeof(filePath));
  memset(parentFolder, 0, sizeof(parentFolder));
  memset(fileSize, 0, sizeof(fileSize));
  memset(kousinbi, 0, sizeof(kousinbi));
  folder = 0;
  modifiTime = 0;
  icon = nullptr;
  fileSizeInt64 = 0;
}

// Each text setter copies into its own 260-byte field.
void VoFileListXElement::SetFileName(char* text) { VoStrCopyTo(fileName, text); }
void VoFileListXElement::SetFilePath(char* text) { VoStrCopyTo(filePath, text); }
void VoFileListXElement::SetParentFolder(char* text) { VoStrCopyTo(parentFolder, text); }
void VoFileListXElement::SetFileSize(char* text) { VoStrCopyTo(fileSize, text); }
void VoFileListXElement::SetKousinbi(char* text) { VoStrCopyTo(kousinbi, text); }

// ---- VoTmpFileListXElement ----

VoTmpFileListXElement::VoTmpFileListXElement() : del(0) {}

VoTmpFileListXElement::~VoTmpFileListXElement() {}

// The qualified call clears the inherited fields and links before the flag, and does not dispatch
// back to this override.
void VoTmpFileListXElement::initialize() {
  VoFileListXElement::initialize();
  del = 0;
}

// ---- VoCopyFileListXElement ----

VoCopyFileListXElement::VoCopyFileListXElement() {
  // The base constructor has already cleared the inherited fields through its own qualified
  // initialize(), so only the copy's fields are left to clear here.
  memset(copyFilePath, 0, sizeof(copyFilePath));
  needUpdate = 0;
  copyModifiTime = 0;
  copyFileSizeInt64 = 0;
  memset(copyParentFolder, 0, sizeof(copyParentFolder));
}

VoCopyFileListXElement::~VoCopyFileListXElement() {}

// Clears the same fields to the same values as the two constructors together, so a reused entry
// matches a new one.
void VoCopyFileListXElement::initialize() {
  VoFileListXElement::initialize();
  memset(copyFilePath, 0, sizeof(copyFilePath));
  needUpdate = 0;
  copyModifiTime = 0;
  copyFileSizeInt64 = 0;
  memset(copyParentFolder, 0, sizeof(copyParentFolder));
}

void VoCopyFileListXElement::SetCopyFilePath(char* text) { VoStrCopyTo(copyFilePath, text); }
void VoCopyFileListXElement::SetCopyParentFolder(char* text) { VoStrCopyTo(copyParentFolder, text); }
