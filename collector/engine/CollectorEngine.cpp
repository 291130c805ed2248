// Engine start-up and shut-down of the collector.
#include "base/VoCompat.h"
#include "engine/CollectorEngine.h"
#include "base/VoCodePage.h"

#include <cstdio>
#include <ctime>

#include "base/VoModalOwner.h"
#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "data/sql/VoSqlErrorText.h"
#include "engine/CollectorApliElement.h"
#include "engine/CollectorSettings.h"
#include "net/VoSocket.h"
#include "text/VoFolder.h"
#include "text/VoPathText.h"
#include "engine/PipeServer.h"
#include "engine/ReferenceImports.h"
#include "base/VoShellFiles.h"
#include "data/files/VoCodeListNote.h"

namespace {
const char* const kMarketDayTables[] = {"marketday_jpn", "marketday_usa"};

void CreateFolder(const char* path) { CreateDirectoryA(path, nullptr); }

void CreateEmptyFile(const char* path) {
  // Closed again at once: only the file's existence counts.
  VoHandle file(CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
}

// Start-up goes on past each of these failures; the log keeps what went wrong.
void LogKabukaOpenFailure(CollectorApliElement* app, int rc) {
  char line[300];
  snprintf(line, sizeof(line), "価格データベースを開けませんでした: %s", getSqliteErrorMessage(rc));
  app->UpdLog(line);
}

void LogDataServerFailure(CollectorApliElement* app) {
  char line[600];
  snprintf(line, sizeof(line), "データサーバー %s:%s に接続できませんでした", app->dataServerHost, app->dataServerPort);
  app->UpdLog(line);
}
}  // namespace

bool SeedFromFolder(CollectorApliElement* app, const char* seedFolder) {
  if (seedFolder == nullptr || seedFolder[0] == '\0') return false;
  char seed[MAX_PATH];
  if (!VoJoinPath(seed, sizeof(seed), seedFolder, "tmp") || !isliveDir(seed)) return false;
  char part[MAX_PATH];
  char target[MAX_PATH];
  if (VoJoinPath(part, sizeof(part), seed, "kabukadb") && isliveDir(part)) {
    VoStrCopy(target, sizeof(target), app->GetDataFolder());
    CopyVoDirectory(part, const_cast<char*>("kabukadb"), target);
  }
  if (VoJoinPath(part, sizeof(part), seed, "marketday") && isliveDir(part)) {
    VoStrCopy(target, sizeof(target), app->GetApliFolderPath());
    CopyVoDirectory(part, const_cast<char*>("marketday"), target);
  }
  DeleteVoDirectory(seed);
  return true;
}

void DeleteTempFolder(CollectorApliElement* app) {
  char folder[MAX_PATH];
  VoStrCopy(folder, sizeof(folder), app->GetTempFolder());
  if (folder[0]) DeleteVoDirectory(folder);
}

void RenewTempFolder(CollectorApliElement* app) {
  DeleteTempFolder(app);
  CreateFolder(app->GetTempFolder());
}

void ImportReferenceFiles(CollectorApliElement* app) {
  sqlite3* db = app->GetKabukaConnection();
  if (!db) return;
  std::lock_guard<std::mutex> guard(app->GetKabukaLock());
  char path[MAX_PATH];
  for (const char* table : kMarketDayTables) {
    snprintf(path, sizeof(path), "%s\\%s.csv", app->GetMarketdayFolder(), table);
    if (VoFileExists(path)) ImportMarketDayCsv(db, table, path);
  }
  snprintf(path, sizeof(path), "%s\\bunkatsudata.csv", app->GetOthersFolder());
  if (VoFileExists(path)) ImportSplitCsv(db, path);
}

ReferenceRenewal RenewReferenceFiles(CollectorApliElement* app, const std::string& today) {
  ReferenceRenewal renewal;
  // Without an account or a TLS context no server is tried, at start or here.
  bool configured = app->dataServerUser[0] != '\0' && app->GetTlsContext() != nullptr;
  // The run's stop ends its waits on the server, and its wait for the page's fetch to end its
  // turn on the connection.
  const std::atomic<int>* stop = &app->GetCancelFlag();
  if (configured) {
    if (app->KeepDataServer(stop) == 1) {
      // The code list is not fetched: it is read only when the person saves its page.
      app->MirrorReferenceFiles(false, stop);
    } else if (!app->StopAsked()) {
      LogDataServerFailure(app);
      renewal.serverMissed = true;
    }
  }
  // A stopped run fetches nothing more: the files at hand were imported at the start.
  if (app->StopAsked()) return renewal;
  ImportReferenceFiles(app);
  sqlite3* db = app->GetKabukaConnection();
  if (!db) return renewal;
  std::lock_guard<std::mutex> guard(app->GetKabukaLock());
  for (const char* table : kMarketDayTables) {
    std::string last = LastMarketDay(db, table);
    // An empty calendar is a missing file, which the start already met; this is one that ran out.
    if (last.empty() || last >= today) continue;
    if (!renewal.calendarEnd.empty()) renewal.calendarEnd += "、";
    renewal.calendarEnd += std::string("市場日カレンダー(") + table + ".csv)は" + last + "で終わっています";
  }
  return renewal;
}

bool StartCollectorEngine(CollectorApliElement* app, const char* appFolder, const char* seedFolder,
                          std::string* codeListNotice) {
  app->SetApliFolderPath(appFolder);
  CreateFolder(app->GetApliFolderPath());
  CreateFolder(app->GetDataFolder());
  CreateFolder(app->GetKabukadbFolder());
  DeleteFileA(app->GetBusyMarkerPath());
  CreateEmptyFile(app->GetBusyMarkerPath());
  SeedFromFolder(app, seedFolder);
  int kabukaRc = app->OpenKabukaDb();
  CreateFolder(app->GetOthersFolder());
  CreateFolder(app->GetMarketdayFolder());
  CreateFolder(app->GetLogFolder());
  // Without a log there is nowhere to write a failure: start-up goes on silently.
  app->OpenLogDb();
  // The log opens after the price database, so the database's result is written only now.
  if (kabukaRc != SQLITE_OK) LogKabukaOpenFailure(app, kabukaRc);
  // What a former run left in the temporary folder (one that was killed, say) goes now.
  RenewTempFolder(app);
  CreateFolder(app->GetUploaderFolder());
  // The settings decide whether the data server's symbol list is fetched and which code list
  // is read, so they come before both.
  ReadCollectorSettings(app);

  if (VoWSAStartup(app->wsaData) != 0) {
    MessageBoxA(VoModalOwner(nullptr), "Winsockの初期化に失敗しました。", "失敗", MB_OK);
  }
  if (app->CreateTlsContext() != 1) {
    app->UpdLog(const_cast<char*>("TLSコンテキストを作成できませんでした: データサーバーには接続しません"));
  } else {
    app->ConnectDataServer();
    if (app->GetDataServerState() != 1) LogDataServerFailure(app);
  }

  ImportReferenceFiles(app);
  sqlite3* db = app->GetKabukaConnection();
  FillLastYear(app->GetDayList(), _time64(nullptr));
  // A file that is missing (moved, deleted, on a drive not attached) or yields no code
  // (unreadable, empty, or in no character code it can be read in) must not wipe the symbol
  // table: refused as the page's reload refuses it, and the list last taken, which the symbol
  // table holds, is the one the runs fetch. Said in the log, and to the caller for the pane and
  // the status bar, with the words for no list at all when the table is empty too.
  const char* path = app->GetCodeListPath();
  const bool missing = !VoFileExists(path);
  app->GetCodeList()->Empty();
  VoDecodeFault fault = {VoDecodeFault::kNone, 0, 0};
  if (!missing && app->GetCodeList()->ReadCsv(path, ',', &fault) > 0) {
    app->LogReplacedCharacters(path, fault.replacedLine);
    if (db) {
      std::lock_guard<std::mutex> guard(app->GetKabukaLock());
      ImportStockInfo(db, app->GetCodeList());
    }
  } else {
    int kept = 0;
    if (db) {
      std::lock_guard<std::mutex> guard(app->GetKabukaLock());
      kept = ReadStockInfo(db, app->GetCodeList());
    }
    char line[800];
    VoCodeListStartNote(path, missing, fault, kept > 0, line, sizeof(line));
    app->UpdLog(line);
    if (codeListNotice != nullptr) *codeListNotice = line;
  }
  bool started = StartPipeServer(app);
  DeleteFileA(app->GetBusyMarkerPath());
  return started;
}

bool StopCollectorEngine(CollectorApliElement* app) {
  char line[300];
  snprintf(line, sizeof(line), "****** %s_end ******", app->GetApliTitle());
  app->UpdLog(line);
  DeleteFileA(app->GetBusyMarkerPath());
  bool stopped = StopPipeServer(app);
  app->FreeTlsContext();
  VoWSACleanup();
  return stopped;
}
