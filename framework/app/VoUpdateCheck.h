// The update check each program runs at start on a worker thread: it logs in to the update
// server over FTP with explicit TLS, lists the login folder, reports the program's own files
// that are older than the server's (quoted full paths for the updater's command line) and
// fetches newer copies of the shared framework files into the uploader folder through
// temporary "~$" names. A server whose certificate fails verification is sent nothing; any
// failure before the login ends skips the check silently. The application object stops a
// check still running when it goes (VoStopUpdateCheck): the check ends at its next step.
#pragma once
#include "base/VoCompat.h"
#include "app/VoApliElement.h"
#include "lists/VoFileListX.h"

// The framework files fetched into the uploader folder, in this order.
extern VOFC_API const char* const kVoUpdateFrameworkFiles[5];

// Thread procedure (argument: the application object). Fills the update-time texts of the
// update file list, the framework files in the uploader folder and the out-of-date text.
VOFC_API DWORD WINAPI SSL_CreateNeedUpdateThread(LPVOID application);

// The same check over plain FTP.
VOFC_API DWORD WINAPI CreateNeedUpdateThread(LPVOID application);

// The plain-FTP check with the caller's file list, result text (4,096 bytes, appended to),
// uploader folder and updater file name; the account comes from application. 0 when
// out-of-date paths had to be left out because the text was full, else 1.
VOFC_API int IsNeedUpdate2(VoFileListX* files, char* outOfDate, char* uploaderFolder, char* updaterName,
                           VoApliElement* application);

// Says the words the check left for the user (a newer framework file that could not replace
// the old copy), each in a box owned by owner: the main window, on its own thread, when
// vo_cmd::kUpdateCheckWord comes.
VOFC_API void VoSayUpdateCheckWords(VoApliElement* application, HWND owner);

// Asks a check running for application to stop at its next step (between server replies,
// files and downloads) and waits up to waitMs for its thread; 1 when the thread has ended.
// Past the bound the request stands until a later call sees the thread end. Its results stay
// as far as they came. Programs end their check through VoApliElement::EndUpdateCheck.
VOFC_API int VoStopUpdateCheck(VoApliElement* application, HANDLE thread, DWORD waitMs);

// The update service of the older text protocol: its host (a configuration value, empty at
// first: no check) and port (54334 unless set).
VOFC_API void VoSetUpdateServiceAddress(const char* host, unsigned short port);

// The older check over the update service's text protocol: fetches a newer updater into
// uploaderFolder through "~$" + updaterName, and appends the quoted paths of the files of the
// list that are older than the service says to outOfDate (4,096 bytes, whole paths only).
VOFC_API void IsNeedUpdate(VoFileListX* files, char* outOfDate, char* uploaderFolder, char* updaterName, char* product);

// Appends "\"" + path + "\"" to text (capacity bytes) when the whole quoted path fits; 0, with
// text unchanged, when it does not.
VOFC_API int VoAppendQuotedPath(char* text, size_t capacity, const char* path);

// The local last-write time of a file as "yyyy/mm/dd hh:mm" into out (32 bytes or more);
// empty when the file cannot be opened.
VOFC_API void VoLocalTimeText(const char* path, char* out, size_t outSize);

// 1 when the local time text is not zero and not older than the server's.
VOFC_API int VoIsCurrentFile(const char* localTime, const char* serverTime);
