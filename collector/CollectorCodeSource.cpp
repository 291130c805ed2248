// The code-list page's view of the collector's code list.
#include "base/VoCompat.h"
#include "CollectorCodeSource.h"

#include "app/VoApliElement.h"
#include "app/VoControlStyling.h"
#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "base/VoShellFiles.h"
#include "base/VoTextArg.h"
#include "engine/CollectorCommands.h"
#include "engine/ReferenceImports.h"
#include "engine/CollectorApliElement.h"
#include "engine/CollectorSettings.h"
#include "gdi/VoSharedResources.h"
#include "VoFCResource.h"
#include "CollectorPanelParts.h"
#include <cstdio>
#include <cstring>
#include <memory>

using namespace collector_cmd;
using namespace collector_panel;

namespace {
const char kAfterUpdateText[] = "データの更新中です。新しい銘柄コードの一覧は、更新が終わってから読み込みます。";

// What the fetch uses: the application object, which the window's end leaves to the process
// end when the fetch outlives its bound, and its own stop.
struct SymbolTableFetch {
  CollectorApliElement* app;
  HWND notify;
  std::shared_ptr<std::atomic<int>> stop;
};

// Fetches and posts; no status bar and no box: the page says what came of it.
DWORD WINAPI SymbolTableFetchThread(LPVOID param) {
  std::unique_ptr<SymbolTableFetch> fetch(static_cast<SymbolTableFetch*>(param));
  const std::atomic<int>& stop = *fetch->stop;
  int arrived = fetch->app->FetchSymbolTable(&stop);
  // A stop is the program's end: nobody waits for the notice.
  if (stop.load() == 0) PostMessageA(fetch->notify, WM_COMMAND, kVoSetteiCodeFetched, arrived == 1 ? 1 : 0);
  return 0;
}
}  // namespace

// ---- CollectorCodeSource ----

const char* CollectorCodeSource::GetCodeListPath() { return app_->GetCodeListPath(); }
const char* CollectorCodeSource::GetDefaultCodeListPath() { return app_->GetSymbolTablePath(); }
int CollectorCodeSource::GetCodeAuto() { return app_->codeAutoFlag; }

void CollectorCodeSource::SetCodeListSettings(const char* path, int codeAuto) {
  app_->SetCodeListPath(path);
  app_->codeAutoFlag = codeAuto;
}

CollectorCodeSource::~CollectorCodeSource() { EndFetch(kCodeListFetchEndMs); }

int CollectorCodeSource::FetchServerCodeList(HWND notify) {
  // Without an account or a TLS context no server is tried, at start or here.
  if (app_->dataServerUser[0] == '\0' || app_->GetTlsContext() == nullptr) return 0;
  if (fetchThread_ != nullptr && WaitForSingleObject(fetchThread_, 0) == WAIT_TIMEOUT) return 1;
  // The fetch before has posted its notice and returned.
  VoJoinThread(&fetchThread_);
  fetchStop_ = std::make_shared<std::atomic<int>>(0);
  SymbolTableFetch* fetch = new SymbolTableFetch{app_, notify, fetchStop_};
  fetchThread_ = CreateThread(nullptr, 0, SymbolTableFetchThread, fetch, 0, nullptr);
  if (fetchThread_ == nullptr) {
    delete fetch;
    return 0;
  }
  return 1;
}

void CollectorCodeSource::StopFetch() {
  if (fetchStop_) fetchStop_->store(1);
}

bool CollectorCodeSource::EndFetch(DWORD ms) {
  StopFetch();
  return VoEndThread(&fetchThread_, ms);
}

int CollectorCodeSource::ReloadCodeList(const char* path) {
  CodeList fresh;
  if (!ReadUsable(path, &fresh)) return 0;
  if (updateRunning_ && updateRunning_()) {
    // The file is read again at the run's end: it may change meanwhile.
    reloadPending_ = true;
    MessageBoxA(app_->GetApliHWND(), kAfterUpdateText, "確認", MB_OK | MB_ICONINFORMATION);
    return 1;
  }
  reloadPending_ = false;
  ReplaceList(&fresh);
  return 1;
}

void CollectorCodeSource::ReloadIfPending() {
  if (!reloadPending_) return;
  reloadPending_ = false;
  CodeList fresh;
  if (ReadUsable(app_->GetCodeListPath(), &fresh)) ReplaceList(&fresh);
}

bool CollectorCodeSource::ReadUsable(const char* path, CodeList* fresh) {
  // A file that yields no code (missing, unreadable or empty) must not empty the symbol table
  // and the list the update walks: refused, as at start-up, and said so.
  VoDecodeFault fault = {VoDecodeFault::kNone, 0, 0};
  if (VoFileExists(path) && fresh->ReadCsv(path, ',', &fault) > 0) {
    app_->LogReplacedCharacters(path, fault.replacedLine);
    return true;
  }
  char text[512];
  VoCodeListRefusalText(fault, text, sizeof(text));
  MessageBoxA(app_->GetApliHWND(), text, "失敗", MB_OK | MB_ICONWARNING);
  return false;
}

void CollectorCodeSource::ReplaceList(CodeList* fresh) {
  // The list checked is the list taken: a second read could find the file replaced meanwhile.
  CodeList* list = app_->GetCodeList();
  list->Empty();
  for (VoListXElement* e = fresh->GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    CodeElm* code = static_cast<CodeElm*>(e);
    list->CreateElm()->SetTexts(code->GetCode(), code->GetName(), code->GetSector(), code->GetMarket(),
                                code->GetSymbol());
  }
  sqlite3* db = app_->GetKabukaConnection();
  if (db == nullptr) return;
  std::lock_guard<std::mutex> guard(app_->GetKabukaLock());
  ImportStockInfo(db, app_->GetCodeList());
}
