// The application fields of the file side, filled by the program at start.
#include "base/VoCompat.h"
#include "data/files/VoApliFiles.h"
#include "base/VoSjis.h"

VoApliFiles::VoApliFiles()
    : mainWindow(nullptr),
      tmpFileList(new VoFileListX()),
      updateFileList(new VoFileListX()),
      needUpdateIncomplete(0),
      updateThread(nullptr) {
  userName[0] = '\0';
  // GetUserNameA takes the buffer size in characters, terminator included, and writes back the
  // length it used; here that is 260.
  DWORD size = sizeof(userName);
  // On failure the name is reset to empty, so no partial text is read later.
  if (!GetUserNameA(userName, &size)) userName[0] = '\0';
  uploaderFolder[0] = '\0';
  uploadUser[0] = '\0';
  uploadPassword[0] = '\0';
  uploadHost[0] = '\0';
  uploadPort[0] = '\0';
  needUpdateFiles[0] = '\0';
}

// Only the two file lists are deleted; the main window and the update thread are not owned here.
VoApliFiles::~VoApliFiles() {
  delete tmpFileList;
  delete updateFileList;
}

void VoApliFiles::SetCpUserName(const char* name) { VoStrCopy(userName, sizeof(userName), name); }
void VoApliFiles::SetUploaderFolder(const char* path) { VoStrCopy(uploaderFolder, sizeof(uploaderFolder), path); }

// Each part goes into its own 260-byte field through VoStrCopy, bounded by that field's size.
void VoApliFiles::SetUploadAccount(const char* user, const char* password, const char* host, const char* port) {
  VoStrCopy(uploadUser, sizeof(uploadUser), user);
  VoStrCopy(uploadPassword, sizeof(uploadPassword), password);
  VoStrCopy(uploadHost, sizeof(uploadHost), host);
  VoStrCopy(uploadPort, sizeof(uploadPort), port);
}
