// What the file side of the library reads and writes of a program's application object: the
// Windows user name and main window that the document store's edit lock and questions need,
// the list of working copies to clean up at exit, and the update check's account, folders,
// file list and result. The accessors carry the application object's names, so the code that
// uses them reads the same once the whole application object holds these fields.
#pragma once
#include "base/VoCompat.h"
#include "data/files/VoFileListX.h"

class VOFC_API VoApliFiles {
 public:
  static const int kTextSize = 260;
  static const int kOutOfDateSize = 4096;

  // Reads the Windows user name; creates both file lists.
  VoApliFiles();
  ~VoApliFiles();
  VoApliFiles(const VoApliFiles&) = delete;
  VoApliFiles& operator=(const VoApliFiles&) = delete;

  char* GetCpUserName() { return userName; }
  void SetCpUserName(const char* name);
  HWND GetApliHWND() { return mainWindow; }
  void SetApliHWND(HWND hwnd) { mainWindow = hwnd; }
  VoFileListX* GetMyCreateTmpFileList() { return tmpFileList; }

  char* GetUploaderFolder() { return uploaderFolder; }
  void SetUploaderFolder(const char* path);
  char* GetUploadUser() { return uploadUser; }
  char* GetUploadPassword() { return uploadPassword; }
  char* GetUploadHost() { return uploadHost; }
  char* GetUploadPort() { return uploadPort; }
  void SetUploadAccount(const char* user, const char* password, const char* host, const char* port);
  VoFileListX* GetUpdateFileList() { return updateFileList; }
  char* GetNeedUpdateFiles() { return needUpdateFiles; }
  // 1 when out-of-date files were left out of the text because it was full.
  int isNeedUpdateIncomplete() { return needUpdateIncomplete; }
  void SetNeedUpdateIncomplete(int flag) { needUpdateIncomplete = flag; }
  HANDLE GetUpdateThread() { return updateThread; }
  void SetUpdateThread(HANDLE thread) { updateThread = thread; }

 private:
  HWND mainWindow;  // not owned
  char userName[kTextSize];
  VoFileListX* tmpFileList;  // owned: working copies this program made
  char uploaderFolder[kTextSize];
  char uploadUser[kTextSize];
  char uploadPassword[kTextSize];
  char uploadHost[kTextSize];
  char uploadPort[kTextSize];            // decimal text
  VoFileListX* updateFileList;           // owned: the program's own files to compare
  char needUpdateFiles[kOutOfDateSize];  // quoted full paths, written by the update check
  int needUpdateIncomplete;
  HANDLE updateThread;  // owned by the program, which stops it at exit
};
