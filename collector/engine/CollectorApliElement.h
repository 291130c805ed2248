// The collector's application object: its folders and files, the code list and the
// day list, the tray records, the scheduler texts, the long-lived price-database connection,
// the data-server account with its TLS connection, the lists of controls locked during an
// update, the update cancel flag, the log and the state of the pipe server. One object lives
// from the start of the main window to its end; panels, pages and threads get a pointer to it.
#pragma once
#include "base/VoCompat.h"

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "app/VoApliElement.h"
#include "data/sql/VoSqlElement.h"
#include "net/VoSSL.h"
#include "window/VoControlList.h"
#include "window/VoPanelControlWrapList.h"
#include "engine/CodeList.h"

class FtpFileList;

// The pipe request being served: read and written only under the pipe lock; all zero when no
// request is in progress.
struct PipeRequestState {
  HANDLE cancelEvent;           // owned by the request's client thread
  HANDLE clientPipe;            // owned by the request's client thread
  PROCESS_INFORMATION process;  // handles owned by the state once recorded
};

// The framework's application object extended with what the collector needs. The framework
// part holds the folders it knows (application folder, temporary, log, uploader, settings),
// the title "dunmorrow", the update-server account and the log.
class CollectorApliElement : public VoApliElement {
 public:
  // Defaults of every field; nothing is opened or created.
  CollectorApliElement();
  // Closes the price database and ends the data-server connection; the pipe server must have
  // been stopped before. The framework part then closes the log.
  ~CollectorApliElement();
  CollectorApliElement(const CollectorApliElement&) = delete;
  CollectorApliElement& operator=(const CollectorApliElement&) = delete;

  // Sets the application folder and every path below it (data, kabukadb, busy marker, others,
  // symbol table, marketday, log, temporary, uploader, settings). Creates nothing.
  void SetApliFolderPath(const char* folder);
  using VoApliElement::GetApliFolderPath;

  // Opens "kabuka.db" in the kabukadb folder on the price connection and creates the missing
  // tables and indexes; the SQLite result of the open stays in the element.
  int OpenKabukaDb();

  // Opens the log database on the framework's log connection, creates its table, deletes the
  // rows dated 365 days before today or earlier and writes the start line. 0 when the log
  // could be opened. UpdLog (the framework's) may then be called from any thread.
  int OpenLogDb();

  // The TLS client context of the data-server connection (SSL_OP_ALL); 1, or 0 when it
  // cannot be made. FreeTlsContext also ends the data-server connection.
  int CreateTlsContext();
  void FreeTlsContext();
  SSL_CTX* GetTlsContext() { return tlsContext; }

  // The steps on the control connection below each take the stop of the job that runs them
  // (null: none, as at the start): one job talks on the connection at a time, and a job that
  // finds another talking waits for its turn only until its own stop; every wait on the server
  // ends within kVoStopGraceMs of the stop (VoNetStopScope), and the steps look at the stop
  // between exchanges, so that a stop ends the job's wait, never the connection.
  //
  // Connects to the data server with FTP over explicit TLS and logs in with the account; when
  // logged in, mirrors the reference files (MirrorReferenceFiles, with the code list when the
  // code-list auto flag is 1). The log gets the login. The control connection stays open until
  // CloseDataServer or the object's end. Needs Winsock and the TLS context.
  void ConnectDataServer(const std::atomic<int>* stop = nullptr);
  void CloseDataServer();
  // Over the logged-in control connection: mirrors the server folder "/marketday" into the
  // marketday folder and fetches "bunkatsudata.csv" and, with withCodeList, "yahoocode.csv" of
  // "/others" into the others folder. The log gets each fetch's outcome; a file that fails to
  // arrive leaves its old copy in place. Fetches nothing while not logged in.
  void MirrorReferenceFiles(bool withCodeList, const std::atomic<int>* stop = nullptr);
  // The code-list page's fetch of the symbol list alone, on a thread of its own: the control
  // connection made sure of (KeepDataServer), then "yahoocode.csv" of "/others" into the others
  // folder, logged as the start's fetch is. 1 when it arrived whole (or the copy here is the
  // server's); 0 when the server could not be reached, the stop was asked or the transfer
  // failed, the old copy then kept.
  int FetchSymbolTable(const std::atomic<int>* stop);
  // The control connection made sure of for a new round of fetches: one the server has dropped
  // meanwhile (its idle limit, a restart) is made again. 1 when logged in afterwards; 0 when
  // no account is configured, no TLS context exists, the server cannot be reached, or the stop
  // came first.
  int KeepDataServer(const std::atomic<int>* stop = nullptr);
  // 1 while the data-server control connection is logged in.
  int GetDataServerState() { return dataServerState; }
  // The name the data server's certificate must carry: data_cert_name, else the host.
  char* GetDataServerCertName() { return dataServerCertName[0] ? dataServerCertName : dataServerHost; }
  // The name the update server's certificate must carry: update_cert_name, else its host.
  char* GetUpdateServerCertName() { return updateServerCertName[0] ? updateServerCertName : GetUploadHost(); }
  SSL* GetDataServerConnection() { return dataServerTls; }
  // On the main window's thread: true once for a day whose login refused the data server's
  // certificate, and the refusal counts as said from then on. The login itself, often on the
  // update thread, shows no box: it records the day and posts kCertificateRefused.
  bool TakeCertificateRefusal();

  // Fills both notify-icon records for the owner window (id 712, WM_USER callback, tips
  // "dunmorrow" and "更新中.."). The icons become the object's and are destroyed with it.
  void InitTrayRecords(HWND owner, HICON normal, HICON busy);
  NOTIFYICONDATAA* GetNormalTray() { return &normalTray; }
  NOTIFYICONDATAA* GetBusyTray() { return &busyTray; }

  CodeList* GetCodeList() { return codeList; }
  DayDBList* GetDayList() { return dayList; }
  VoControlList* GetLockedControls() { return lockedControls; }
  VoPanelControlWrapList* GetLockedElements() { return lockedElements; }
  void SetCodeListPath(const char* path);

  void InitPipeLock();
  void DeletePipeLock();
  CRITICAL_SECTION* GetPipeLock() { return &pipeLock; }
  PipeRequestState* GetPipeRequestState() { return &pipeRequestState; }

  VoSqlElement* GetKabukaDb() { return kabukaDb; }
  sqlite3* GetKabukaConnection() { return *kabukaDb->GetDb(); }
  // The price connection is shared by the update thread and the user-interface thread: hold
  // this lock for the whole of a write group.
  std::mutex& GetKabukaLock() { return kabukaLock; }
  // The update run's stop (停止, the close): its quote program and its data-server steps end
  // with it. The code-list page's fetch has a stop of its own.
  std::atomic<int>& GetCancelFlag() { return cancelFlag; }
  bool StopAsked() { return cancelFlag != 0; }

  const char* GetDataFolder() const { return dataFolder; }
  const char* GetKabukadbFolder() const { return kabukadbFolder; }
  const char* GetBusyMarkerPath() const { return busyMarkerPath; }
  const char* GetOthersFolder() const { return othersFolder; }
  const char* GetSymbolTablePath() const { return symbolTablePath; }
  const char* GetMarketdayFolder() const { return marketdayFolder; }
  const char* GetCodeListPath() const { return codeListPath; }
  sqlite3* GetLogConnection() { return *GetLogSqlElm()->GetDb(); }
  // The day ("%04d-%02d-%02d") the scheduler last started the update. The settings keep it only
  // once that run has ended whole (the main panel), so that a restart on the same day does not
  // start it again, and one after a run the close cut does.
  const char* GetLastAutoRunDate() const { return lastAutoRunDate; }
  void SetLastAutoRunDate(const char* date);

  // Scheduler texts and switches (defaults of the settings keys of the same names).
  char active_ch[260];
  char day_radio[260];
  char youbi_radio[260];
  char sun_ch[260], mon_ch[260], tyu_ch[260], wed_ch[260], thu_ch[260], fri_ch[260], sat_ch[260];
  char ji_cb[260];
  char pun_cb[260];
  int tickPeriod;
  char indexFetchSwitch[260];
  char handOverSwitch[260];
  int codeAutoFlag;
  int updateAccepted;
  int webViewStarted;

  // Data-server account.
  char dataServerUser[260];
  char dataServerPassword[260];
  char dataServerHost[260];
  char dataServerPort[260];
  char dataServerCertName[260];    // data_cert_name; empty: the host
  char updateServerCertName[260];  // update_cert_name; empty: the update host
  WSADATA wsaData;

  // Pipe server: thread, stop event, and the read-only connection its SQL requests use, apart
  // from the price connection so that no pipe statement runs inside an update's transaction.
  char pipeName[260];       // the pipe's name, \\.\pipe\dunmorrowPipe in the program
  HANDLE pipeServerThread;  // owned
  // Further accepting threads, so that a waiting instance is there while one hands a
  // connection to its client thread.
  std::vector<HANDLE> pipeListenerThreads;  // owned
  HANDLE pipeStopEvent;                     // owned
  sqlite3* pipeSqlDb;                       // owned
  std::mutex pipeSqlLock;                   // one pipe statement at a time on pipeSqlDb
  // Client threads still running, joined before teardown.
  std::mutex clientThreadLock;
  std::vector<HANDLE> clientThreads;  // owned

 private:
  // One log line for a fetch of the reference files: what came (ok 1) or did not; none for one
  // the stop cut short.
  void LogReferenceFetch(const char* remote, int ok, const std::atomic<int>* stop);
  // Connect and log in only, in the job's turn; 1 when logged in.
  int OpenDataServer(const std::atomic<int>* stop);
  // The job's turn on the control connection into *turn: false, not taken, when another job
  // talks on it and this job's stop comes (or it has none) before that job's turn ends.
  bool TakeDataServer(std::unique_lock<std::recursive_mutex>* turn, const std::atomic<int>* stop);
  // The day's refused certificate recorded, the main window told.
  void ReportCertificateRefused();

  std::mutex refusalLock;
  std::string refusedDay;   // under refusalLock: the last day a login refused the certificate
  std::string refusalSaid;  // under refusalLock: the day the main window said it

  // One file of "/others" by the listing's size into the others folder, logged; 1 when it came.
  int FetchOthersFile(FtpFileList* others, const char* name, const std::atomic<int>* stop);

  char dataFolder[260];
  char kabukadbFolder[260];
  char busyMarkerPath[260];
  char othersFolder[260];
  char symbolTablePath[260];
  char marketdayFolder[260];
  char codeListPath[260];
  CodeList* codeList;  // owned
  DayDBList* dayList;  // owned
  NOTIFYICONDATAA normalTray;
  HICON normalTrayIcon;  // owned
  NOTIFYICONDATAA busyTray;
  HICON busyTrayIcon;         // owned
  SOCKET dataServerSocket;    // owned
  in_addr dataServerAddress;  // the control connection's peer, where the data connections go
  int dataServerState;
  SSL_CTX* tlsContext;                     // owned
  SSL* dataServerTls;                      // owned
  VoControlList* lockedControls;           // owned; the controls themselves are not
  VoPanelControlWrapList* lockedElements;  // owned; the elements themselves are not

  VoSqlElement* kabukaDb;  // owned; connection closed by the destructor
  std::mutex kabukaLock;
  std::atomic<int> cancelFlag;

  CRITICAL_SECTION pipeLock;
  int pipeLockFlag;
  PipeRequestState pipeRequestState;
  char lastAutoRunDate[16];  // the day the scheduler last started the update ("" never)
  // One conversation at a time on the control connection: the update run's renewal and the
  // code-list page's fetch each hold it for their exchanges (recursive: the public steps call
  // one another). Taken through TakeDataServer.
  std::recursive_mutex dataServerLock;
};

// The date of today minus 365 days ("%04d-%02d-%02d"), for a today given as such a text.
// Log rows dated on or before it are deleted at start.
std::string LogPurgeDate(const char* today);
// Deletes the log rows dated on or before LogPurgeDate(today); the SQLite result.
int PurgeOldLog(sqlite3* logDb, const char* today);
