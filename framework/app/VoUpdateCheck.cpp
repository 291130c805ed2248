// The update check over explicit TLS. It runs on its own thread with its own socket, context
// and connections and shows no box: a failed step only leaves the result empty, and what the
// user must hear is left to the main window (VoApliElement::AddUpdateCheckWord). Framework
// files are downloaded under a "~$" name and replace the old copy only when complete, so a
// cut transfer never leaves a broken library behind.
#include "base/VoCompat.h"
#include "app/VoUpdateCheck.h"
#include "base/VoModalOwner.h"
#include "base/VoSjis.h"
#include "net/FtpFileList.h"
#include "net/VoFtpOps.h"
#include "net/VoSSL.h"
#include "net/VoSocket.h"
#include "net/VoTlsLink.h"
#include "text/VoDate.h"
#include "text/VoPathText.h"
#include "net/VoFtpSessions.h"
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

const char* const kVoUpdateFrameworkFiles[5] = {"VoFC.dll", "sqlite3.dll", "msvcr100d.dll", "wait.gif",
                                                "VoUpdater.exe"};

namespace {

const size_t kTimeTextSize = 32;

// Application objects whose check was asked to stop; an entry lives until the check has ended.
std::mutex g_stopMutex;
std::vector<VoApliElement*> g_stopping;

bool StopAsked(VoApliElement* application) {
  std::lock_guard<std::mutex> lock(g_stopMutex);
  return std::find(g_stopping.begin(), g_stopping.end(), application) != g_stopping.end();
}

// TLS on the control socket with the configured trust; null when the handshake fails or the
// certificate does not verify for the configured name. No box: this runs on a worker thread.
SSL* StartControlTls(SSL_CTX* context, SOCKET s) {
  SSL* ssl = SSL_new(context);
  if (ssl == nullptr) return nullptr;
  if (SSL_set_fd(ssl, (int)s) != 1 || !VoTlsExpectName(ssl) || VoTlsConnect(ssl) != 1 ||
      SSL_get_verify_result(ssl) != X509_V_OK) {
    SSL_free(ssl);
    return nullptr;
  }
  return ssl;
}

// One command and its expected reply, unless the check was asked to stop.
bool Step(VoFtpLink& link, VoApliElement* application, const char* command, const char* expected) {
  std::string raw;
  return !StopAsked(application) && VoFtpExchange(link, command, raw, expected, nullptr) == kVoReplyMatched;
}

bool Login(VoFtpLink& link, VoApliElement* application) {
  std::string user = std::string("USER ") + application->GetUploadUser() + "\r\n";
  std::string pass = std::string("PASS ") + application->GetUploadPassword() + "\r\n";
  return Step(link, application, user.c_str(), "331 Please specify the password.") &&
         Step(link, application, pass.c_str(), "230 Login successful.") &&
         Step(link, application, "OPTS UTF8 ON\r\n", "200") && Step(link, application, "TYPE I\r\n", "200");
}

// What one check compares and where its results go.
struct CheckJob {
  VoFileListX* files;       // not owned: the program's own files
  char* outOfDate;          // not owned
  size_t capacity;          // of outOfDate
  const char* uploader;     // folder of the framework files
  const char* updaterName;  // the fifth framework file
  bool incomplete;
  VoApliElement* application;  // not owned: asked whether to stop
};

// Compares the program's files and fetches the framework files.
void CompareAndFetch(VoFtpSession& session, CheckJob* job) {
  FtpFileList server;
  if (StopAsked(job->application)) return;
  VoFtpList(session, "", &server);

  char folder[MAX_PATH];
  if (GetCurrentDirectoryA(sizeof(folder), folder) == 0) folder[0] = '\0';
  for (VoListXElement* e = job->files ? job->files->GetFirstElement() : nullptr; e != nullptr;
       e = e->GetNextElement()) {
    if (StopAsked(job->application)) return;
    VoFileListXElement* entry = static_cast<VoFileListXElement*>(e);
    char local[MAX_PATH];
    if (!VoJoinPath(local, sizeof(local), folder, entry->GetFileName())) continue;
    char time[kTimeTextSize];
    VoLocalTimeText(local, time, sizeof(time));
    if (time[0] != '\0') entry->SetKousinbi(time);
    FtpFileElement* listed = server.SearchFileElm(entry->GetFileName());
    if (listed == nullptr || VoIsCurrentFile(time, listed->GetWriteTime())) continue;
    // A path that does not fit is left out whole, and the list is marked incomplete.
    if (!VoAppendQuotedPath(job->outOfDate, job->capacity, local)) job->incomplete = true;
  }

  VoFileListX framework;
  for (int i = 0; i < 5; ++i) {
    if (StopAsked(job->application)) return;
    const char* name = i < 4 ? kVoUpdateFrameworkFiles[i] : job->updaterName;
    char local[MAX_PATH];
    if (!VoJoinPath(local, sizeof(local), job->uploader, name)) continue;
    VoFileListXElement* entry = framework.CreateElm();
    entry->SetFilePath(local);
    char time[kTimeTextSize];
    VoLocalTimeText(local, time, sizeof(time));
    if (time[0] != '\0') entry->SetKousinbi(time);
    FtpFileElement* listed = server.SearchFileElm(const_cast<char*>(name));
    if (listed == nullptr || listed->GetDirectoryBL() || VoIsCurrentFile(time, listed->GetWriteTime())) continue;
    long long size = _strtoi64(listed->GetSize(), nullptr, 10);
    int replaceError = 0;
    if (!VoFtpDownloadFile(session, "", name, size, job->uploader, nullptr, VoFtpProgress(), &replaceError) &&
        replaceError != 0) {
      // The old copy stays (held by another program, read-only...): the user is told, since
      // the updater would otherwise install the old file again. A box of this thread would
      // have no owner and leave the main window working under it.
      char text[MAX_PATH + 64];
      snprintf(text, sizeof(text), "%s\\~$%s:エラーNo.%d", job->uploader, name, replaceError);
      job->application->AddUpdateCheckWord(text);
    }
  }
}

// Connects to the application's update server; 1 with s connected and the greeting read.
int ConnectServer(VoApliElement* application, SOCKET s, in_addr* address) {
  unsigned short port = (unsigned short)atoi(application->GetUploadPort());
  sockaddr_in unused = {};
  return VoConnectServer(nullptr, application->GetUploadHost(), unused, port, s, address);
}

// The plain-FTP check of a job; true when the login succeeded.
bool RunPlainCheck(VoApliElement* application, CheckJob* job) {
  SOCKET s = INVALID_SOCKET;
  if (!VoCreateSocket(&s)) return false;
  in_addr address = {};
  bool loggedIn = false;
  if (ConnectServer(application, s, &address)) {
    VoPlainFtpSession session(s, address);
    if (Login(session.Control(), application)) {
      loggedIn = true;
      CompareAndFetch(session, job);
      std::string raw;
      VoFtpExchange(session.Control(), "QUIT \r\n", raw, "221", nullptr);
    }
  }
  VoCloseSocket(s);
  return loggedIn;
}

DWORD RunCheck(VoApliElement* application) {
  char outOfDate[VoApliElement::kOutOfDateSize] = "";
  CheckJob job = {application->GetUpdateFileList(), outOfDate, sizeof(outOfDate), application->GetUploaderFolder(),
                  kVoUpdateFrameworkFiles[4],       false,     application};
  SOCKET s = INVALID_SOCKET;
  if (!VoCreateSocket(&s)) return 0;
  SSL_CTX* context = nullptr;
  Init_CTX(&context);
  in_addr address = {};
  SSL* ssl = nullptr;
  // A stop asked for while the server was slow to answer AUTH ends the check before TLS.
  if (context != nullptr && ConnectServer(application, s, &address) && SendAUTH(s) && !StopAsked(application)) {
    ssl = StartControlTls(context, s);
  }
  if (ssl != nullptr && SSL_SendPBSZ(ssl) && SSL_SendPROT(ssl)) {
    VoTlsFtpSession session(ssl, context, address);
    if (Login(session.Control(), application)) {
      CompareAndFetch(session, &job);
      std::string raw;
      VoFtpExchange(session.Control(), "QUIT \r\n", raw, "221", nullptr);
      VoStrCopy(application->GetNeedUpdateFiles(), VoApliElement::kOutOfDateSize, outOfDate);
      application->SetNeedUpdateIncomplete(job.incomplete ? 1 : 0);
    }
  }
  if (ssl != nullptr) VoSSLFreeConnection(ssl);
  VoCloseSocket(s);
  VoSSLFreeContext(context);
  return 0;
}

}  // namespace

int VoAppendQuotedPath(char* text, size_t capacity, const char* path) {
  if (text == nullptr || path == nullptr) return 0;
  size_t used = strlen(text);
  size_t needed = strlen(path) + 2;
  if (used + needed + 1 > capacity) return 0;
  text[used] = '"';
  memcpy(text + used + 1, path, strlen(path));
  text[used + 1 + strlen(path)] = '"';
  text[used + needed] = '\0';
  return 1;
}

void VoLocalTimeText(const char* path, char* out, size_t outSize) {
  if (out == nullptr || outSize == 0) return;
  out[0] = '\0';
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  FILETIME write = {};
  BOOL ok = GetFileTime(file, nullptr, nullptr, &write);
  CloseHandle(file);
  FILETIME local;
  SYSTEMTIME st;
  if (!ok || !FileTimeToLocalFileTime(&write, &local) || !FileTimeToSystemTime(&local, &st)) return;
  snprintf(out, outSize, "%04d/%02d/%02d %02d:%02d", st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute);
}

int VoIsCurrentFile(const char* localTime, const char* serverTime) {
  char local[kTimeTextSize];
  char server[kTimeTextSize];
  VoStrCopy(local, sizeof(local), localTime ? localTime : "");
  VoStrCopy(server, sizeof(server), serverTime ? serverTime : "");
  __int64 mine = local[0] ? ConvertCarenderTimeToLong(local, '/') : 0;
  __int64 theirs = server[0] ? ConvertCarenderTimeToLong(server, '/') : 0;
  return mine != 0 && mine >= theirs ? 1 : 0;
}

DWORD WINAPI SSL_CreateNeedUpdateThread(LPVOID application) {
  if (application == nullptr) return 0;
  try {
    return RunCheck(static_cast<VoApliElement*>(application));
  } catch (...) {
    return 0;
  }
}

DWORD WINAPI CreateNeedUpdateThread(LPVOID application) {
  if (application == nullptr) return 0;
  try {
    VoApliElement* app = static_cast<VoApliElement*>(application);
    char outOfDate[VoApliElement::kOutOfDateSize] = "";
    CheckJob job = {app->GetUpdateFileList(),
                    outOfDate,
                    sizeof(outOfDate),
                    app->GetUploaderFolder(),
                    kVoUpdateFrameworkFiles[4],
                    false,
                    app};
    if (RunPlainCheck(app, &job)) {
      VoStrCopy(app->GetNeedUpdateFiles(), VoApliElement::kOutOfDateSize, outOfDate);
      app->SetNeedUpdateIncomplete(job.incomplete ? 1 : 0);
    }
  } catch (...) {
  }
  return 0;
}

int IsNeedUpdate2(VoFileListX* files, char* outOfDate, char* uploaderFolder, char* updaterName,
                  VoApliElement* application) {
  if (files == nullptr || outOfDate == nullptr || uploaderFolder == nullptr || updaterName == nullptr ||
      application == nullptr)
    return 0;
  try {
    CheckJob job = {files, outOfDate, VoApliElement::kOutOfDateSize, uploaderFolder, updaterName, false, application};
    RunPlainCheck(application, &job);
    return job.incomplete ? 0 : 1;
  } catch (...) {
    return 0;
  }
}

void VoSayUpdateCheckWords(VoApliElement* application, HWND owner) {
  if (application == nullptr) return;
  char text[MAX_PATH + 64];
  while (application->TakeUpdateCheckWord(text, sizeof(text))) {
    MessageBoxA(owner, text, "CopyFileメソッドエラー", MB_OK);
  }
}

int VoStopUpdateCheck(VoApliElement* application, HANDLE thread, DWORD waitMs) {
  if (application == nullptr || thread == nullptr) return 1;
  {
    std::lock_guard<std::mutex> lock(g_stopMutex);
    g_stopping.push_back(application);
  }
  if (WaitForSingleObject(thread, waitMs) != WAIT_OBJECT_0) {
    // The request stands: a check that took back its stop after the bound would go on with
    // every remaining step into an object its owner is about to free.
    return 0;
  }
  std::lock_guard<std::mutex> lock(g_stopMutex);
  g_stopping.erase(std::remove(g_stopping.begin(), g_stopping.end(), application), g_stopping.end());
  return 1;
}

// ---- the older text protocol ----

namespace {

const unsigned short kServicePort = 54334;
// The updater's name on the service side.
const char kServiceUpdaterName[] = "トルブレンウィックアップローダー.exe";

std::mutex g_serviceMutex;
std::string g_serviceHost;
unsigned short g_servicePort = kServicePort;

// Local last-write time as seconds of the local calendar; 0 when the file cannot be opened.
__int64 LocalSeconds(const char* path) {
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  FILETIME write = {};
  BOOL ok = GetFileTime(file, nullptr, nullptr, &write);
  CloseHandle(file);
  FILETIME local;
  SYSTEMTIME st;
  if (!ok || !FileTimeToLocalFileTime(&write, &local) || !FileTimeToSystemTime(&local, &st)) return 0;
  struct tm fields = {};
  fields.tm_year = st.wYear - 1900;
  fields.tm_mon = st.wMonth - 1;
  fields.tm_mday = st.wDay;
  fields.tm_hour = st.wHour;
  fields.tm_min = st.wMinute;
  fields.tm_sec = st.wSecond;
  fields.tm_isdst = -1;
  __int64 seconds = _mktime64(&fields);
  return seconds < 0 ? 0 : seconds;
}

// One exchange; the reply read as a number, 0 when the service failed.
__int64 AskNumber(SOCKET s, const std::string& command) {
  std::vector<char> reply(kVoReplySize, 0);
  if (!VoServSend(s, const_cast<char*>(command.c_str()), reply.data())) return 0;
  return _atoi64(reply.data());
}

}  // namespace

void VoSetUpdateServiceAddress(const char* host, unsigned short port) {
  std::lock_guard<std::mutex> lock(g_serviceMutex);
  g_serviceHost = host ? host : "";
  g_servicePort = port ? port : kServicePort;
}

void IsNeedUpdate(VoFileListX* files, char* outOfDate, char* uploaderFolder, char* updaterName, char* product) {
  if (outOfDate == nullptr || uploaderFolder == nullptr || updaterName == nullptr || product == nullptr) return;
  std::string host;
  unsigned short port;
  {
    std::lock_guard<std::mutex> lock(g_serviceMutex);
    host = g_serviceHost;
    port = g_servicePort;
  }
  if (host.empty()) return;
  try {
    SOCKET s = INVALID_SOCKET;
    if (!VoCreateSocket(&s)) return;
    in_addr address = {};
    sockaddr_in unused = {};
    if (!VoConnectServer(nullptr, const_cast<char*>(host.c_str()), unused, port, s, &address)) {
      VoCloseSocket(s);
      return;
    }
    u_long nonBlocking = 1;
    ioctlsocket(s, FIONBIO, &nonBlocking);

    std::string updaterArgs = std::string(product) + "," + kServiceUpdaterName;
    __int64 size = AskNumber(s, "GetFileSize," + updaterArgs);
    __int64 serverTime = AskNumber(s, "GetFileModify," + updaterArgs);
    std::string local = std::string(uploaderFolder) + "\\" + updaterName;
    std::string temporary = std::string(uploaderFolder) + "\\~$" + updaterName;
    if (local.size() < MAX_PATH && temporary.size() < MAX_PATH && LocalSeconds(local.c_str()) < serverTime &&
        size > 0 && size <= 0xFFFFFFFFLL) {
      HANDLE file =
          CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
      if (file != INVALID_HANDLE_VALUE) {
        std::string command = "UpdateFile," + updaterArgs;
        std::vector<char> reply(kVoReplySize, 0);
        int received = VoServFileCreateSend(s, const_cast<char*>(command.c_str()), reply.data(), file, (unsigned)size);
        // The service answers "connect_ok" with no bytes when it has nothing to send, and a
        // transfer can end early: only the whole announced file may replace a program file.
        LARGE_INTEGER held = {};
        bool whole = received && GetFileSizeEx(file, &held) && held.QuadPart == size;
        CloseHandle(file);
        if (whole && !CopyFileA(temporary.c_str(), local.c_str(), FALSE)) {
          char text[MAX_PATH + 64];
          snprintf(text, sizeof(text), "%sのコピーに失敗しました。", updaterName);
          MessageBoxA(VoModalOwner(nullptr), text, "エラー", MB_OK | MB_ICONINFORMATION);
        }
        DeleteFileA(temporary.c_str());
      }
    }

    char folder[MAX_PATH];
    if (GetCurrentDirectoryA(sizeof(folder), folder) == 0) folder[0] = '\0';
    for (VoListXElement* e = files ? files->GetFirstElement() : nullptr; e != nullptr; e = e->GetNextElement()) {
      VoFileListXElement* entry = static_cast<VoFileListXElement*>(e);
      __int64 server = AskNumber(s, "GetFileModify," + std::string(product) + "," + entry->GetFileName());
      char path[MAX_PATH];
      if (!VoJoinPath(path, sizeof(path), folder, entry->GetFileName())) continue;
      if (LocalSeconds(path) < server) VoAppendQuotedPath(outOfDate, VoApliElement::kOutOfDateSize, path);
    }
    VoPlainLink link(s, false);
    VoFtpSendCommand(link, "end");
    VoCloseSocket(s);
  } catch (...) {
  }
}
