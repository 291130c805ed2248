// The collector's application object: defaults, paths, the price database and the log.
#include "base/VoCompat.h"
#include "engine/CollectorApliElement.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "base/VoCodePage.h"
#include "base/VoSjis.h"
#include "data/sql/VoSqlAccess.h"
#include "data/sql/VoSqlStatement.h"
#include "net/VoSSLFtpFile.h"
#include "net/VoSocket.h"
#include "text/VoDate.h"
#include "text/VoPathText.h"
#include "engine/CollectorCommands.h"
#include "engine/KabukaDb.h"

namespace {
// The update's writes, the pipe's reads and the chart program's reads meet on the price
// database: a statement of the price connection waits for another connection's lock rather
// than failing at once, and fails after this bound rather than holding the update.
const int kKabukaBusyTimeoutMs = 5000;
// The log has one connection in this program; another one (a second instance, a viewer) holds
// it only for a moment, and one log row is not worth holding the calling thread longer.
const int kLogBusyTimeoutMs = 2000;

void SetText(char* field, const char* value) { VoStrCopy(field, 260, value); }

std::string FormatDate(const tm& t) {
  char text[16];
  snprintf(text, sizeof(text), "%04d-%02d-%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
  return text;
}

std::string Today() {
  time_t now = time(nullptr);
  tm local = *localtime(&now);
  return FormatDate(local);
}
}  // namespace

CollectorApliElement::CollectorApliElement()
    : tickPeriod(60000),
      codeAutoFlag(1),
      updateAccepted(0),
      webViewStarted(0),
      pipeServerThread(nullptr),
      pipeStopEvent(nullptr),
      pipeSqlDb(nullptr),
      codeList(new CodeList()),
      dayList(new DayDBList()),
      normalTrayIcon(nullptr),
      busyTrayIcon(nullptr),
      dataServerSocket(INVALID_SOCKET),
      dataServerAddress{},
      dataServerState(0),
      tlsContext(nullptr),
      dataServerTls(nullptr),
      lockedControls(new VoControlList()),
      lockedElements(new VoPanelControlWrapList()),
      kabukaDb(new VoSqlElement()),
      cancelFlag(0),
      pipeLockFlag(0) {
  SetApliTitle(const_cast<char*>("dunmorrow"));
  // The accounts are not built in: they come with the program's configuration
  // (ReadCollectorServerConfig); with none, no login is tried.
  SetUploadAccount("", "", "update.dunmorrow.jp", "60000");
  SetText(active_ch, "1");
  SetText(day_radio, "1");
  SetText(youbi_radio, "0");
  for (char* day : {sun_ch, mon_ch, tyu_ch, wed_ch, thu_ch, fri_ch, sat_ch}) SetText(day, "0");
  SetText(ji_cb, "16");
  SetText(pun_cb, "30");
  SetText(indexFetchSwitch, "1");
  SetText(handOverSwitch, "1");
  SetText(dataServerUser, "");
  SetText(dataServerPassword, "");
  SetText(dataServerHost, "data.dunmorrow.jp");
  SetText(dataServerPort, "60000");
  SetText(dataServerCertName, "");
  SetText(updateServerCertName, "");
  SetText(pipeName, "\\\\.\\pipe\\dunmorrowPipe");
  lastAutoRunDate[0] = '\0';
  ZeroMemory(&wsaData, sizeof(wsaData));
  ZeroMemory(&normalTray, sizeof(normalTray));
  ZeroMemory(&busyTray, sizeof(busyTray));
  ZeroMemory(&pipeRequestState, sizeof(pipeRequestState));
  ZeroMemory(&pipeLock, sizeof(pipeLock));
  for (char* path :
       {dataFolder, kabukadbFolder, busyMarkerPath, othersFolder, symbolTablePath, marketdayFolder, codeListPath}) {
    path[0] = '\0';
  }
}

CollectorApliElement::~CollectorApliElement() {
  FreeTlsContext();
  delete lockedControls;
  delete lockedElements;
  delete dayList;
  delete codeList;
  if (normalTrayIcon) DestroyIcon(normalTrayIcon);
  if (busyTrayIcon) DestroyIcon(busyTrayIcon);
  if (*kabukaDb->GetDb()) SQL_Close(kabukaDb);
  delete kabukaDb;
  if (pipeSqlDb) sqlite3_close(pipeSqlDb);
  DeletePipeLock();
}

void CollectorApliElement::SetApliFolderPath(const char* folder) {
  VoApliElement::SetApliFolderPath(const_cast<char*>(folder));
  const char* apliFolder = GetApliFolderPath();
  VoJoinPath(dataFolder, sizeof(dataFolder), apliFolder, "data");
  VoJoinPath(kabukadbFolder, sizeof(kabukadbFolder), dataFolder, "kabukadb");
  VoJoinPath(busyMarkerPath, sizeof(busyMarkerPath), kabukadbFolder, "updating.txt");
  VoJoinPath(othersFolder, sizeof(othersFolder), apliFolder, "others");
  VoJoinPath(symbolTablePath, sizeof(symbolTablePath), othersFolder, "yahoocode.csv");
  SetText(codeListPath, symbolTablePath);
  VoJoinPath(marketdayFolder, sizeof(marketdayFolder), apliFolder, "marketday");
  char path[260];
  VoJoinPath(path, sizeof(path), apliFolder, "log");
  SetLogFolder(path);
  VoJoinPath(path, sizeof(path), GetLogFolder(), "log.vofc");
  SetLogFile(path);
  VoJoinPath(path, sizeof(path), GetLogFolder(), "log.txt");
  SetLogFileTxt(path);
  VoJoinPath(path, sizeof(path), apliFolder, "tmp");
  SetTempFolder(path);
  VoJoinPath(path, sizeof(path), apliFolder, "uploader");
  SetUploaderFolder(path);
  VoJoinPath(path, sizeof(path), apliFolder, "settei.db");
  SetSetteiDbFilePath(path);
}

void CollectorApliElement::SetCodeListPath(const char* path) { SetText(codeListPath, path); }

namespace {
void FillTrayRecord(NOTIFYICONDATAA* record, HWND owner, HICON icon, const char* tip) {
  const UINT kTrayIconId = 712;
  ZeroMemory(record, sizeof(*record));
  record->cbSize = sizeof(*record);
  record->hWnd = owner;
  record->uID = kTrayIconId;
  record->uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  record->uCallbackMessage = WM_USER;
  record->hIcon = icon;
  VoStrCopy(record->szTip, sizeof(record->szTip), tip);
}
}  // namespace

void CollectorApliElement::InitTrayRecords(HWND owner, HICON normal, HICON busy) {
  if (normalTrayIcon && normalTrayIcon != normal) DestroyIcon(normalTrayIcon);
  if (busyTrayIcon && busyTrayIcon != busy) DestroyIcon(busyTrayIcon);
  normalTrayIcon = normal;
  busyTrayIcon = busy;
  FillTrayRecord(&normalTray, owner, normal, GetApliTitle());
  FillTrayRecord(&busyTray, owner, busy, "更新中..");
}

int CollectorApliElement::CreateTlsContext() {
  if (tlsContext) return 1;
  return Init_CTX(&tlsContext) == 1 && tlsContext != nullptr ? 1 : 0;
}

void CollectorApliElement::FreeTlsContext() {
  CloseDataServer();
  if (tlsContext) VoSSLFreeContext(tlsContext);
  tlsContext = nullptr;
}

void CollectorApliElement::CloseDataServer() {
  std::lock_guard<std::recursive_mutex> guard(dataServerLock);
  if (dataServerTls) VoSSLFreeConnection(dataServerTls);
  dataServerTls = nullptr;
  if (dataServerSocket != INVALID_SOCKET) VoCloseSocket(dataServerSocket);
  dataServerSocket = INVALID_SOCKET;
  dataServerState = 0;
}

namespace {
// USER, PASS, OPTS UTF8 ON and TYPE I on the TLS control connection.
bool LoginDataServer(SSL* tls, const char* user, const char* password) {
  const int kReplySize = 1024;
  char reply[kReplySize];
  char command[300];
  snprintf(command, sizeof(command), "USER %s\r\n", user);
  if (VoSSLServSend(tls, command, reply, kReplySize, const_cast<char*>("331")) != 1) return false;
  snprintf(command, sizeof(command), "PASS %s\r\n", password);
  if (VoSSLServSend(tls, command, reply, kReplySize, const_cast<char*>("230")) != 1) return false;
  return VoSSLServSend(tls, const_cast<char*>("OPTS UTF8 ON\r\n"), reply, kReplySize, const_cast<char*>("200")) == 1 &&
         VoSSLServSend(tls, const_cast<char*>("TYPE I\r\n"), reply, kReplySize, const_cast<char*>("200")) == 1;
}

bool Stopped(const std::atomic<int>* stop) { return stop != nullptr && stop->load() != 0; }

// How often a job waiting for its turn on the control connection looks at its stop.
const DWORD kTurnPollMs = 50;
}  // namespace

bool CollectorApliElement::TakeDataServer(std::unique_lock<std::recursive_mutex>* turn, const std::atomic<int>* stop) {
  *turn = std::unique_lock<std::recursive_mutex>(dataServerLock, std::defer_lock);
  // The job that talks has each of its waits bounded; this one waits no longer than its stop.
  while (!turn->try_lock()) {
    if (stop == nullptr || Stopped(stop)) return false;
    Sleep(kTurnPollMs);
  }
  return true;
}

int CollectorApliElement::OpenDataServer(const std::atomic<int>* stop) {
  CloseDataServer();
  if (!tlsContext || dataServerUser[0] == '\0') return 0;
  if (!VoCreateSocket(&dataServerSocket)) return 0;
  sockaddr_in unused = {};
  unsigned short port = static_cast<unsigned short>(atoi(dataServerPort));
  // The waits of an exchange end within the stop's grace; the stop is looked at between them.
  if (VoConnectServer(nullptr, dataServerHost, unused, port, dataServerSocket, &dataServerAddress) != 1 ||
      Stopped(stop) || SendAUTH(dataServerSocket) != 1 || Stopped(stop)) {
    CloseDataServer();
    return 0;
  }
  char errorText[256] = "";
  const int rc = InitSetUpSSL(tlsContext, dataServerSocket, &dataServerTls, errorText);
  if (rc != 1 || dataServerTls == nullptr) {
    dataServerTls = nullptr;
    CloseDataServer();
    if (rc == kVoSSLCertificateRefused) ReportCertificateRefused();
    return 0;
  }
  if (Stopped(stop) || SSL_SendPBSZ(dataServerTls) != 1 || Stopped(stop) || SSL_SendPROT(dataServerTls) != 1 ||
      Stopped(stop) || !LoginDataServer(dataServerTls, dataServerUser, dataServerPassword) || Stopped(stop)) {
    CloseDataServer();
    return 0;
  }
  dataServerState = 1;
  char line[600];
  snprintf(line, sizeof(line), "データサーバー %s:%s に接続しました", dataServerHost, dataServerPort);
  UpdLog(line);
  return 1;
}

void CollectorApliElement::ReportCertificateRefused() {
  char line[600];
  snprintf(line, sizeof(line), "データサーバー %s:%s のサーバー認証で失敗しました", dataServerHost, dataServerPort);
  UpdLog(line);
  {
    std::lock_guard<std::mutex> guard(refusalLock);
    refusedDay = getTodayDate();
  }
  // Said by the main window, which owns the box: this may be the update thread.
  if (GetApliHWND() != nullptr) PostMessageA(GetApliHWND(), WM_COMMAND, collector_cmd::kCertificateRefused, 0);
}

bool CollectorApliElement::TakeCertificateRefusal() {
  std::lock_guard<std::mutex> guard(refusalLock);
  if (refusedDay.empty() || refusalSaid == refusedDay) return false;
  refusalSaid = refusedDay;
  return true;
}

void CollectorApliElement::ConnectDataServer(const std::atomic<int>* stop) {
  std::unique_lock<std::recursive_mutex> turn;
  if (!TakeDataServer(&turn, stop)) return;
  VoNetStopScope netStop(stop);
  if (OpenDataServer(stop) == 1) MirrorReferenceFiles(codeAutoFlag == 1, stop);
}

int CollectorApliElement::KeepDataServer(const std::atomic<int>* stop) {
  if (Stopped(stop)) return 0;
  std::unique_lock<std::recursive_mutex> turn;
  if (!TakeDataServer(&turn, stop)) return 0;
  VoNetStopScope netStop(stop);
  if (dataServerState == 1) {
    char reply[1024];
    if (VoSSLServSend(dataServerTls, const_cast<char*>("NOOP\r\n"), reply, sizeof(reply), const_cast<char*>("200")) ==
        1) {
      return 1;
    }
  }
  if (Stopped(stop)) return 0;
  return OpenDataServer(stop);
}

void CollectorApliElement::MirrorReferenceFiles(bool withCodeList, const std::atomic<int>* stop) {
  std::unique_lock<std::recursive_mutex> turn;
  if (!TakeDataServer(&turn, stop)) return;
  VoNetStopScope netStop(stop);
  if (dataServerState != 1 || Stopped(stop)) return;
  // The marketday folder is the application folder and "\marketday": the mirror is made there.
  // A stop ends it between two reads, so the stop does not wait for the files under way.
  int ok = SSL_DownLoadFTPDirStoppable(dataServerTls, tlsContext, &dataServerAddress, const_cast<char*>("/marketday"),
                                       const_cast<char*>("marketday"), GetApliFolderPath(), nullptr, nullptr, stop);
  LogReferenceFetch("/marketday", ok, stop);
  if (Stopped(stop)) return;
  // The listed sizes: a stream that ends short of its file's size is no whole file.
  FtpFileList others;
  SSL_PrepareFtpFileListStoppable(dataServerTls, tlsContext, &dataServerAddress, const_cast<char*>("/others"), &others,
                                  stop);
  if (Stopped(stop)) return;
  FetchOthersFile(&others, "bunkatsudata.csv", stop);
  if (withCodeList && !Stopped(stop)) FetchOthersFile(&others, "yahoocode.csv", stop);
}

int CollectorApliElement::FetchSymbolTable(const std::atomic<int>* stop) {
  std::unique_lock<std::recursive_mutex> turn;
  if (!TakeDataServer(&turn, stop)) return 0;
  VoNetStopScope netStop(stop);
  if (KeepDataServer(stop) != 1 || Stopped(stop)) return 0;
  FtpFileList others;
  SSL_PrepareFtpFileListStoppable(dataServerTls, tlsContext, &dataServerAddress, const_cast<char*>("/others"), &others,
                                  stop);
  if (Stopped(stop)) return 0;
  return FetchOthersFile(&others, "yahoocode.csv", stop);
}

int CollectorApliElement::FetchOthersFile(FtpFileList* others, const char* name, const std::atomic<int>* stop) {
  FtpFileElement* entry = others->SearchFileElm(const_cast<char*>(name));
  long long size = entry != nullptr ? (long long)_strtoui64(entry->GetSize(), nullptr, 10) : -1LL;
  int ok = SSL_DownLoadFTPFileStoppable(dataServerTls, tlsContext, &dataServerAddress, const_cast<char*>("/others"),
                                        const_cast<char*>(name), size, othersFolder, nullptr, nullptr, stop);
  LogReferenceFetch((std::string("/others/") + name).c_str(), ok, stop);
  return ok == 1 ? 1 : 0;
}

void CollectorApliElement::LogReferenceFetch(const char* remote, int ok, const std::atomic<int>* stop) {
  // A transfer the stop cut short neither came whole nor failed at the server: nothing is said.
  if (ok != 1 && Stopped(stop)) return;
  char line[300];
  snprintf(line, sizeof(line),
           ok == 1 ? "データサーバーから取得しました: %s" : "データサーバーから取得できませんでした: %s", remote);
  UpdLog(line);
}

int CollectorApliElement::OpenKabukaDb() {
  char path[260];
  // A folder refused as too long is empty: the database is then opened nowhere, neither in a
  // cut folder nor in the root of the current drive.
  int rc = SQLITE_CANTOPEN;
  if (kabukadbFolder[0] != '\0' && VoJoinPath(path, sizeof(path), kabukadbFolder, "kabuka.db")) {
    rc = SQL_Open(path, kabukaDb->GetDb());
  }
  kabukaDb->SetSqlRet(rc);
  if (rc == SQLITE_OK) {
    sqlite3_busy_timeout(*kabukaDb->GetDb(), kKabukaBusyTimeoutMs);
    CreateKabukaTables(*kabukaDb->GetDb());
  }
  kabukaDb->InitSqlList();
  return rc;
}

std::string LogPurgeDate(const char* today) {
  tm t = {};
  int year = 0, month = 0, day = 0;
  if (sscanf(today, "%d-%d-%d", &year, &month, &day) != 3) return std::string();
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day - 365;
  t.tm_hour = 12;  // away from midnight, so a change of daylight time cannot move the day
  t.tm_isdst = -1;
  mktime(&t);
  return FormatDate(t);
}

int PurgeOldLog(sqlite3* logDb, const char* today) {
  std::string date = LogPurgeDate(today);
  VoSqlStatement statement;
  int rc = sqlite3_prepare_v2(logDb, "DELETE FROM logtb WHERE date <= ?;", -1, statement.Out(), nullptr);
  if (rc != SQLITE_OK) return rc;
  sqlite3_bind_text(statement, 1, date.c_str(), -1, SQLITE_TRANSIENT);
  rc = sqlite3_step(statement);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int CollectorApliElement::OpenLogDb() {
  VoSqlElement* log = GetLogSqlElm();
  if (*log->GetDb()) return 0;
  int rc = SQL_Open(GetLogFile(), log->GetDb());
  if (rc != SQLITE_OK) {
    // A failed open can still leave a handle that must be closed.
    if (*log->GetDb()) sqlite3_close(*log->GetDb());
    *log->GetDb() = nullptr;
    return rc;
  }
  sqlite3_busy_timeout(*log->GetDb(), kLogBusyTimeoutMs);
  CreateLogDb();
  PurgeOldLog(*log->GetDb(), Today().c_str());
  char line[300];
  snprintf(line, sizeof(line), "****** %s_start ******", GetApliTitle());
  UpdLog(line);
  return 0;
}

void CollectorApliElement::InitPipeLock() {
  if (pipeLockFlag) return;
  InitializeCriticalSection(&pipeLock);
  ZeroMemory(&pipeRequestState, sizeof(pipeRequestState));
  pipeLockFlag = 1;
}

void CollectorApliElement::DeletePipeLock() {
  if (!pipeLockFlag) return;
  DeleteCriticalSection(&pipeLock);
  pipeLockFlag = 0;
}

void CollectorApliElement::SetLastAutoRunDate(const char* date) { VoStrCopyTo(lastAutoRunDate, date ? date : ""); }
