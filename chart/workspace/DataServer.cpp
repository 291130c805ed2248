// The data-server conversation. Departures from a plain mirror that keep the local files
// trustworthy: a folder's files are deleted only after a listing the server completed (226)
// that lists at least one file, so an aborted or empty answer never empties a folder; a file
// is fetched under a temporary name and replaces its local copy only when the listed size
// arrived; a listed name that is not one plain path element is never used; a login whose
// certificate check fails goes no further, and a reconnect reports that failure.
#include "base/VoCompat.h"
#include "workspace/DataServer.h"
#include "base/VoCodePage.h"
#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "frame/VoProgressBarXThreads.h"
#include "frame/VoStatusBar.h"
#include "net/FtpFileList.h"
#include "net/VoSSLFtpFile.h"
#include "net/VoSocket.h"
#include "text/VoPathText.h"
#include "workspace/ChartApliElement.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const int kMaxDepth = 8;
const int kReplySize = 1024;
const int kOtherReplies = 10;
// The overview's network rule: no wait on the server longer than 10 s.
const DWORD kNoopLimitMs = 10000;
// The progress bar's animation thread sees its cleared flag within one poll.
const DWORD kAnimationStopMs = 2000;
const size_t kPathSize = 260;

void Log(ChartApliElement* apli, const std::string& text) {
  if (apli == nullptr) return;
  std::vector<char> copy(text.begin(), text.end());
  copy.push_back('\0');
  apli->UpdLog(copy.data());
}

void Status(VoStatusBar* bar, const char* text) {
  if (bar == nullptr) return;
  bar->SetCaption(const_cast<char*>(text));
  if (bar->GetHWND() != nullptr) InvalidateRect(bar->GetHWND(), nullptr, FALSE);
}

VoProgressBarX* ProgressOf(VoStatusBar* bar) {
  VoOperateStatusBar* operate = dynamic_cast<VoOperateStatusBar*>(bar);
  return operate != nullptr ? operate->GetProgressBar() : nullptr;
}

// One plain path element: a name from the server must not reach outside the local folder.
bool PlainName(const char* name) {
  if (name == nullptr || name[0] == '\0' || VoIsDotEntry(name) || strcmp(name, "..") == 0) return false;
  return VoSjisFindChar(name, '\\') == nullptr && VoSjisFindChar(name, '/') == nullptr &&
         VoSjisFindChar(name, ':') == nullptr;
}

bool Join(const char* folder, const char* name, char* out) { return VoJoinPath(out, kPathSize, folder, name); }

bool Stopped(const std::atomic<int>* stop) { return stop != nullptr && stop->load() != 0; }

// The local file's size and write time (seconds since 1970); false when it is not a file.
bool LocalFile(const char* path, unsigned long long* size, __int64* writeTime) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(path, GetFileExInfoStandard, &data)) return false;
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return false;
  *size = ((unsigned long long)data.nFileSizeHigh << 32) | data.nFileSizeLow;
  unsigned long long ticks =
      ((unsigned long long)data.ftLastWriteTime.dwHighDateTime << 32) | data.ftLastWriteTime.dwLowDateTime;
  *writeTime = (__int64)((ticks - 116444736000000000ULL) / 10000000ULL);
  return true;
}

bool NeedsFetch(FtpFileElement* entry, const char* localPath) {
  unsigned long long size = 0;
  __int64 writeTime = 0;
  if (!LocalFile(localPath, &size, &writeTime)) return true;
  if (size != _strtoui64(entry->GetSize(), nullptr, 10)) return true;
  return entry->GetModifiTime() > writeTime;
}

// Fetches the listed files that need it: the log names each, the status bar shows the share
// of the bytes done, and the progress bar runs its animation thread meanwhile.
int FetchMarked(ChartApliElement* apli, const char* remoteFolder, FtpFileList* list, const char* localFolder,
                VoStatusBar* bar, in_addr* server, const std::atomic<int>* stop = nullptr) {
  DataServerLink* link = apli->GetDataServer();
  std::vector<FtpFileElement*> marked;
  unsigned long long total = 0;
  for (VoListXElement* e = list->GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    FtpFileElement* entry = static_cast<FtpFileElement*>(e);
    char local[kPathSize];
    if (entry->GetDirectoryBL() || !PlainName(entry->GetName()) || !Join(localFolder, entry->GetName(), local))
      continue;
    if (!NeedsFetch(entry, local)) continue;
    entry->IsNeedUpdate(1);
    marked.push_back(entry);
    total += _strtoui64(entry->GetSize(), nullptr, 10);
    Log(apli, std::string("needupdata_") + entry->GetName());
  }
  if (marked.empty()) return 1;

  VoProgressBarX* progress = ProgressOf(bar);
  HANDLE animation = nullptr;
  if (progress != nullptr) {
    progress->IsThFlag(1);
    animation = CreateThread(nullptr, 0, CreateVoProgressBarXThread, progress, 0, nullptr);
  }
  int result = 1;
  unsigned long long done = 0;
  for (FtpFileElement* entry : marked) {
    if (Stopped(stop)) {
      result = 0;
      break;
    }
    char text[64];
    snprintf(text, sizeof(text), "ダウンロード中%d％", total > 0 ? (int)(done * 100 / total) : 0);
    Status(bar, text);
    unsigned long long size = _strtoui64(entry->GetSize(), nullptr, 10);
    if (SSL_DownLoadFTPFileStoppable(link->GetTls(), link->GetContext(), server, const_cast<char*>(remoteFolder),
                                     entry->GetName(), (long long)size, const_cast<char*>(localFolder), nullptr,
                                     progress, stop) != 1) {
      // The local file stays as it was.
      Log(apli, std::string("RETR_NG_") + entry->GetName());
      result = 0;
    }
    done += size;
  }
  if (progress != nullptr) {
    progress->IsThFlag(0);
    // The thread reads only the bar and sees its cleared flag within one poll.
    VoEndThread(&animation, kAnimationStopMs);
    progress->SetPosition(0);
  }
  return result;
}

// Deletes the local files the listing does not name.
void DeleteUnlisted(const char* localFolder, FtpFileList* list) {
  char pattern[kPathSize];
  if (!Join(localFolder, "*", pattern)) return;
  WIN32_FIND_DATAA found;
  HANDLE find = FindFirstFileA(pattern, &found);
  if (find == INVALID_HANDLE_VALUE) return;
  std::vector<std::string> doomed;
  do {
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    if (list->SearchFileElm(found.cFileName) == nullptr) doomed.push_back(found.cFileName);
  } while (FindNextFileA(find, &found));
  FindClose(find);
  for (const std::string& name : doomed) {
    char path[kPathSize];
    if (Join(localFolder, name.c_str(), path)) DeleteFileA(path);
  }
}

int MirrorDir(ChartApliElement* apli, const char* remoteFolder, const char* localFolder, VoStatusBar* bar,
              in_addr* server, int depth, const std::atomic<int>* stop) {
  DataServerLink* link = apli->GetDataServer();
  if (link->GetTls() == nullptr || Stopped(stop)) return 0;
  FtpFileList list;
  if (SSL_PrepareFtpFileList(link->GetTls(), link->GetContext(), server, const_cast<char*>(remoteFolder), &list) != 1) {
    Log(apli, std::string("LIST_NG_") + remoteFolder);
    return 0;
  }
  Log(apli, "LIST_OK");
  int files = 0;
  for (VoListXElement* e = list.GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    FtpFileElement* entry = static_cast<FtpFileElement*>(e);
    if (!entry->GetDirectoryBL() && PlainName(entry->GetName())) ++files;
  }
  if (files > 0) DeleteUnlisted(localFolder, &list);

  int result = 1;
  for (VoListXElement* e = list.GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    FtpFileElement* entry = static_cast<FtpFileElement*>(e);
    if (!entry->GetDirectoryBL() || !PlainName(entry->GetName())) continue;
    char sub[kPathSize];
    if (depth + 1 >= kMaxDepth || !Join(localFolder, entry->GetName(), sub)) continue;
    CreateDirectoryA(sub, nullptr);
    std::string remoteSub = std::string(remoteFolder) + "/" + entry->GetName();
    if (!MirrorDir(apli, remoteSub.c_str(), sub, bar, server, depth + 1, stop)) result = 0;
    if (Stopped(stop)) return 0;
  }
  if (!FetchMarked(apli, remoteFolder, &list, localFolder, bar, server, stop)) result = 0;
  return result;
}

void EndTransfer(ChartApliElement* apli, VoStatusBar* bar, const char* remoteFolder) {
  Status(bar, "");
  VoProgressBarX* progress = ProgressOf(bar);
  if (progress != nullptr) progress->SetPosition(0);
  Log(apli, std::string("サーバー接続完了_") + remoteFolder);
}

enum NoopAnswer { kNoopOk, kNoopTimedOut, kNoopNone, kNoopCut };

int Occurrences(const std::string& text, const char* what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// "NOOP" and its answer: "200 NOOP ok.", "421 Timeout." (the server already dropped the idle
// session), or none (no answer, a failed read, or ten other answers). The whole exchange ends
// within the network's 10 s, each read waiting only what is left of it, so that a server that
// dribbles other answers cannot hold a fetch, the program's end or a joined load ten times over.
// *owed counts the answers to NOOPs whose exchange a stop cut: they come first, and the session
// stays in step when this exchange reads them too. A stop that cuts this one leaves its answer
// owed (kNoopCut).
NoopAnswer NoopExchange(SSL* tls, int* owed, const std::atomic<int>* stop) {
  if (VoSSLServSendRtInt(tls, const_cast<char*>("NOOP \r\n")) <= 0) return kNoopNone;
  ++*owed;
  const DWORD start = GetTickCount();
  for (int others = 0; others < kOtherReplies;) {
    const DWORD spent = GetTickCount() - start;
    if (spent >= kNoopLimitMs) break;
    char reply[kReplySize];
    if (VoSSLServReadWithin(tls, reply, sizeof(reply), kNoopLimitMs - spent) <= 0) {
      if (stop != nullptr && stop->load() != 0) return kNoopCut;
      break;
    }
    std::string text = VoUtf8ToSjis(reply);
    if (text.find("421 Timeout.") != std::string::npos) return kNoopTimedOut;
    const int answered = Occurrences(text, "200 NOOP ok.");
    if (answered > 0) {
      *owed = answered >= *owed ? 0 : *owed - answered;
      if (*owed == 0) return kNoopOk;
      continue;
    }
    ++others;
    Sleep(300);
  }
  return kNoopNone;
}

bool SendExpect(SSL* tls, const char* command, const char* expected) {
  char reply[kReplySize];
  return VoSSLServSend(tls, const_cast<char*>(command), reply, sizeof(reply), const_cast<char*>(expected)) == 1;
}

}  // namespace

bool TakeDataServerSession(ChartApliElement* apli, std::unique_lock<std::mutex>* session,
                           const std::atomic<int>* stop) {
  // How often a worker waiting for the session looks at its stop.
  const DWORD kSessionPollMs = 50;
  *session = std::unique_lock<std::mutex>(apli->GetDataServerLock(), std::defer_lock);
  while (!session->try_lock()) {
    if (stop == nullptr || stop->load() != 0) return false;
    Sleep(kSessionPollMs);
  }
  return true;
}

int DataServerKeepAlive(ChartApliElement* apli, const char* remoteFolder, in_addr* server, VoStatusBar* bar,
                        const std::atomic<int>* stop) {
  if (apli == nullptr || remoteFolder == nullptr) return 0;
  Log(apli, std::string("サーバー接続_") + remoteFolder);
  DataServerLink* link = apli->GetDataServer();
  if (link->GetTls() != nullptr) {
    const NoopAnswer answer = NoopExchange(link->GetTls(), &link->owedNoops, stop);
    if (answer == kNoopOk) return 1;
    // The stop ended the caller's wait, not the session: the next user reads the answer.
    if (answer == kNoopCut) return 0;
  }
  // A stopped caller makes no new session: the next need does, and a stop is no failure. What
  // is left of the one the server dropped is of no use to anyone.
  if (Stopped(stop)) {
    link->Drop();
    return 0;
  }
  Status(bar, "サーバーと再接続します");
  std::string host = link->GetHost();
  std::string port = link->GetPort();
  if (ReconnectDataServer(host.c_str(), port.c_str(), server, apli, stop)) {
    Status(bar, "サーバーと再接続しました");
    Log(apli, "サーバー再接続_成功");
    return 1;
  }
  if (Stopped(stop)) {
    Status(bar, "");
    return 0;
  }
  Status(bar, "サーバーと再接続できません");
  Log(apli, "サーバー再接続_失敗");
  return 0;
}

DataServerLink::DataServerLink()
    : context(nullptr), socket(INVALID_SOCKET), tls(nullptr), address(), owedNoops(0), refused(0) {
  host[0] = port[0] = user[0] = password[0] = certName[0] = '\0';
}

DataServerLink::~DataServerLink() {
  Drop();
  if (context != nullptr) VoSSLFreeContext(context);
  context = nullptr;
}

void DataServerLink::SetAccount(const char* h, const char* p, const char* u, const char* pw) {
  VoStrCopyTo(host, h != nullptr ? h : "");
  VoStrCopyTo(port, p != nullptr ? p : "");
  VoStrCopyTo(user, u != nullptr ? u : "");
  VoStrCopyTo(password, pw != nullptr ? pw : "");
}

void DataServerLink::SetCertName(const char* name) { VoStrCopyTo(certName, name != nullptr ? name : ""); }

int DataServerLink::PrepareContext() {
  if (context == nullptr && Init_CTX(&context) != 1) return 0;
  // This connection is checked against the data server's own name, whatever server another
  // connection of the program talks to.
  return VoSSLSetContextServerName(context, certName[0] != '\0' ? certName : host);
}

void DataServerLink::Drop() {
  if (tls != nullptr) VoSSLFreeConnection(tls);
  tls = nullptr;
  if (socket != INVALID_SOCKET) VoCloseSocket(socket);
  socket = INVALID_SOCKET;
  owedNoops = 0;
}

int DataServerLink::Goodbye() {
  if (tls == nullptr) return 0;
  int quit = 0;
  // A silent server cannot hold the program's end: the exchange ends within the 10 s. After
  // "421 Timeout." the server has already ended the session, and a QUIT would go nowhere.
  if (NoopExchange(tls, &owedNoops, nullptr) == kNoopOk) {
    char answer[kReplySize];
    VoSSLServSend(tls, const_cast<char*>("QUIT \r\n"), answer, sizeof(answer), const_cast<char*>("221"));
    quit = 1;
  }
  Drop();
  return quit;
}

void DataServerLink::Close() { Goodbye(); }

int ReconnectDataServer(const char* host, const char* port, in_addr* server, ChartApliElement* apli,
                        const std::atomic<int>* stop) {
  if (apli == nullptr || host == nullptr || port == nullptr) return 0;
  DataServerLink* link = apli->GetDataServer();
  std::string hostText = host;
  std::string userCommand = std::string("USER ") + link->user + "\r\n";
  std::string passCommand = std::string("PASS ") + link->password + "\r\n";
  link->Drop();
  link->refused.store(0);
  if (!link->PrepareContext() || !VoCreateSocket(&link->socket)) return 0;
  in_addr address = {};
  sockaddr_in unused = {};
  unsigned short portNumber = (unsigned short)atoi(port);
  if (VoConnectServer(nullptr, &hostText[0], unused, portNumber, link->socket, &address) != 1 ||
      SendAUTH(link->socket) != 1) {
    link->Drop();
    return 0;
  }
  char errorText[256] = "";
  const int rc = InitSetUpSSL(link->context, link->socket, &link->tls, errorText);
  if (rc != 1 || link->tls == nullptr) {
    link->tls = nullptr;
    link->Drop();
    // A handshake the caller's stop cut is no answer of the server's.
    if (rc != kVoSSLCertificateRefused && Stopped(stop)) return 0;
    Log(apli, std::string("サーバー認証失敗_") + errorText);
    if (rc == kVoSSLCertificateRefused) {
      link->refused.store(1);
      ReportCertificateRefused(apli);
    }
    return 0;
  }
  if (SSL_SendPBSZ(link->tls) != 1 || SSL_SendPROT(link->tls) != 1 ||
      !SendExpect(link->tls, userCommand.c_str(), "331 Please specify the password.") ||
      !SendExpect(link->tls, passCommand.c_str(), "230 Login successful.") ||
      !SendExpect(link->tls, "OPTS UTF8 ON\r\n", "200") || !SendExpect(link->tls, "TYPE I\r\n", "200")) {
    link->Drop();
    return 0;
  }
  link->address = address;
  if (server != nullptr) *server = address;
  return 1;
}

int DownloadServerDir(ChartApliElement* apli, const char* remoteFolder, const char* localFolder, in_addr* server) {
  if (apli == nullptr || remoteFolder == nullptr || localFolder == nullptr) return 0;
  if (!DataServerKeepAlive(apli, remoteFolder, server, apli->GetVoStatusBar())) return 0;
  return FtpDownloadDir(apli, remoteFolder, localFolder, apli->GetVoStatusBar(), server);
}

int DownloadServerFile(ChartApliElement* apli, const char* remoteFolder, const char* name, const char* localFolder,
                       in_addr* server) {
  if (apli == nullptr || remoteFolder == nullptr || name == nullptr || localFolder == nullptr) return 0;
  if (!DataServerKeepAlive(apli, remoteFolder, server, apli->GetVoStatusBar())) return 0;
  return FtpDownloadFile(apli, remoteFolder, name, localFolder, apli->GetVoStatusBar(), server);
}

int FtpDownloadDir(ChartApliElement* apli, const char* remoteFolder, const char* localFolder, VoStatusBar* bar,
                   in_addr* server, const std::atomic<int>* stop) {
  if (apli == nullptr || remoteFolder == nullptr || localFolder == nullptr) return 0;
  int result = MirrorDir(apli, remoteFolder, localFolder, bar, server, 0, stop);
  EndTransfer(apli, bar, remoteFolder);
  return result;
}

int FtpDownloadFile(ChartApliElement* apli, const char* remoteFolder, const char* name, const char* localFolder,
                    VoStatusBar* bar, in_addr* server) {
  if (apli == nullptr || remoteFolder == nullptr || !PlainName(name) || localFolder == nullptr) return 0;
  DataServerLink* link = apli->GetDataServer();
  if (link->GetTls() == nullptr) return 0;
  std::string path = std::string(remoteFolder) + "/" + name;
  FtpFileList listed;
  int result = 0;
  if (SSL_PrepareFtpFileList(link->GetTls(), link->GetContext(), server, &path[0], &listed) == 1) {
    Log(apli, "LIST_OK");
    // Only the entry of that name: a listing of a folder of that name gives its files.
    FtpFileList list;
    FtpFileElement* entry = listed.SearchFileElm(const_cast<char*>(name));
    if (entry != nullptr && !entry->GetDirectoryBL()) list.CreateFileElm(entry);
    result = FetchMarked(apli, remoteFolder, &list, localFolder, bar, server);
  } else {
    Log(apli, "LIST_NG_" + path);
  }
  EndTransfer(apli, bar, remoteFolder);
  return result;
}

int ChartApliElement::ConnectDataServer() {
  *dataServer.GetAddress() = in_addr{};
  // Without an account from the configuration there is nothing to log in with.
  if (dataServer.GetUser()[0] == '\0') return 0;
  if (!ReconnectDataServer(dataServer.GetHost(), dataServer.GetPort(), dataServer.GetAddress(), this)) {
    Log(this, "サーバー接続失敗");
    // Recorded as any road's miss: the first show's load does not connect again before the
    // window is free, and the roads say that the local files stand. A refused certificate
    // the login recorded as such.
    if (!dataServer.CertificateRefused()) NoteReferenceFetch(this, GetToday(), kReferenceServerMissed);
    return 0;
  }
  in_addr* server = dataServer.GetAddress();
  {
    std::lock_guard<std::mutex> guard(dataServerLock);
    NoteReferenceFetch(this, GetToday(),
                       FetchReferenceFiles(this, GetVoStatusBar()) == 1 ? kReferenceFetched : kReferenceTransferFailed);
  }
  DownloadServerFile(this, "/others", "bunseki.csv", othersFolder, server);
  if (codeAuto == 1) DownloadServerFile(this, "/others", "yahoocode.csv", othersFolder, server);
  return 1;
}
