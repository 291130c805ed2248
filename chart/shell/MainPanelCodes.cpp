// The main panel's moves through the code list (first, previous, next, last, with the
// favourites-only filter), the chart reload, and the code-list page's view of the program's
// lists, with the fetch of the server's list that the page asks for when automatic update is
// switched on.
#include "base/VoCompat.h"
#include "shell/MainPanel.h"
#include "shell/MainPanelInternal.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "VoSetteiPageParts.h"
#include "base/VoModalOwner.h"
#include "base/VoScopeGuard.h"
#include "base/VoShellFiles.h"
#include "net/VoSocket.h"
#include "window/VoPanelControlElement.h"
#include "graph/ChartDocument.h"
#include "graph/HomePanel.h"
#include "shell/ChartStartLists.h"
#include "workspace/ChartApliElement.h"
#include "workspace/CodeList.h"
#include "workspace/DataServer.h"

namespace {

const char kServerCodeListName[] = "yahoocode.csv";
// The list refused while a document thread works on the codes: the person's save, or a list
// the data server sent that arrives by itself, so the words name the list and the true reason.
const char kCodeListBusyText[] = "ファイルの読み書き中のため、銘柄の一覧を読み込めませんでした。";
// A fetch the code source's end meets: its stop is seen between two exchanges.
const DWORD kFetchEndMs = 3000;

// What the fetch uses: its own copies and the application object, which the window's end
// leaves to the process end when the fetch outlives its bound.
struct CodeListFetch {
  ChartApliElement* apli;
  HWND notify;
  std::shared_ptr<std::atomic<int>> stop;
};

// Fetches over the session kept since the start (made again when the server dropped it),
// then posts; no status bar and no box: the page says what came of it.
DWORD WINAPI CodeListFetchThread(LPVOID param) {
  std::unique_ptr<CodeListFetch> fetch(static_cast<CodeListFetch*>(param));
  ChartApliElement* apli = fetch->apli;
  const std::atomic<int>& stop = *fetch->stop;
  int arrived = 0;
  {
    std::unique_lock<std::mutex> session;
    if (!TakeDataServerSession(apli, &session, &stop)) return 0;
    // Its waits on the server end with the stop too, so the window's end is not held by them.
    VoNetStopScope netStop(&stop);
    in_addr* server = apli->GetDataServer()->GetAddress();
    if (stop.load() == 0 && DataServerKeepAlive(apli, "/others", server, nullptr, &stop) == 1 && stop.load() == 0) {
      arrived = FtpDownloadFile(apli, "/others", kServerCodeListName, apli->GetOthersFolder(), nullptr, server);
    }
  }
  // A stop is the program's end: nobody waits for the notice.
  if (stop.load() == 0) PostMessageA(fetch->notify, WM_COMMAND, kVoSetteiCodeFetched, arrived == 1 ? 1 : 0);
  return 0;
}

}  // namespace

ChartCodeSource::~ChartCodeSource() { EndFetch(kFetchEndMs); }

int ChartCodeSource::FetchServerCodeList(HWND notify) {
  // Without an account there is no server to ask, at start or here.
  if (app_->GetDataServer()->GetUser()[0] == '\0') return 0;
  if (fetchThread_ != nullptr && WaitForSingleObject(fetchThread_, 0) == WAIT_TIMEOUT) return 1;
  // The fetch before has posted its notice and returned.
  VoJoinThread(&fetchThread_);
  fetchStop_ = std::make_shared<std::atomic<int>>(0);
  CodeListFetch* fetch = new CodeListFetch{app_, notify, fetchStop_};
  fetchThread_ = CreateThread(nullptr, 0, CodeListFetchThread, fetch, 0, nullptr);
  if (fetchThread_ == nullptr) {
    delete fetch;
    return 0;
  }
  return 1;
}

bool ChartCodeSource::EndFetch(DWORD ms) {
  if (fetchStop_) fetchStop_->store(1);
  return VoEndThread(&fetchThread_, ms);
}

const char* ChartCodeSource::GetCodeListPath() { return app_->GetCodeListCsvPath(); }
const char* ChartCodeSource::GetDefaultCodeListPath() { return app_->GetDefaultCodeListCsvPath(); }
int ChartCodeSource::GetCodeAuto() { return app_->GetCodeAuto(); }

void ChartCodeSource::SetCodeListSettings(const char* path, int codeAuto) {
  app_->SetCodeListCsvPath(path);
  app_->SetCodeAuto(codeAuto);
}

int ChartCodeSource::ReloadCodeList(const char* path) {
  // A document thread marks and reads the working list's codes: the list is not replaced under
  // it, and the window does not wait for it (an open may read for long).
  if (home_ && home_->GetDocument()->IsThreadRunning()) {
    // The status bar says the true reason too, not that the list could not be read.
    ShowSetteiStatus(app_, kCodeListBusyText);
    MessageBoxA(VoModalOwner(app_->GetApliHWND()), kCodeListBusyText, "失敗", MB_OK | MB_ICONWARNING);
    return -1;
  }
  SetteiLoadingPopup loading(app_);
  CodeList* master = app_->GetMasterCodeList();
  // A file that yields no code (missing, unreadable, empty, or in no character code it can be
  // read in) must not empty the chart: refused before anything changes, and said so.
  CodeList fresh;
  VoDecodeFault fault = {VoDecodeFault::kNone, 0, 0};
  if (!VoFileExists(path) || ReadCodeListCsv(&fresh, path, &fault) == 0) {
    char text[512];
    VoCodeListRefusalText(fault, text, sizeof(text));
    MessageBoxA(app_->GetApliHWND(), text, "失敗", MB_OK | MB_ICONWARNING);
    return 0;
  }
  app_->LogReplacedCharacters(path, fault.replacedLine);
  // The favourite marks live only in the working list's codes (the document keeps them): they
  // are taken over by code, as the user CSV registrations are read again from their table.
  std::vector<std::string> favourites;
  for (VoListXElement* e = app_->GetCodeList()->GetFirstElement(); e; e = e->GetNextElement()) {
    CodeElm* code = static_cast<CodeElm*>(e);
    if (code->GetOkini()) favourites.push_back(code->GetCode());
  }
  // The working list's codes are about to go: neither a running load nor the current code may
  // point into it meanwhile. The load is stopped between two reads, as a code switch stops it:
  // waited for, an index code's mirror from the data server held the window to its end.
  if (home_) home_->StopReload();
  app_->ChangeCode(nullptr);
  CopyCodeList(master, &fresh);
  KeepTakenCodeList(app_);
  CopyCodeList(app_->GetSecondCodeList(), master);
  CopyCodeList(app_->GetCodeList(), master);
  // Favourites of codes the new list lacks stay with the document for its next save.
  if (home_) home_->GetDocument()->TakeFavourites(app_->GetCodeList(), favourites);
  ReadUserCsvStart(app_);
  // The copies came without splits: the working list gets them again from the file, as at
  // start, codes the new list adds included.
  ReadBunkatsuStart(app_);
  return 1;
}

int MainPanel::FilterOn() { return favouritesFilter && favouritesFilter->isSelect() ? 1 : 0; }

void MainPanel::GoToCode(CodeElm* code) {
  if (!code) return;
  apli->ChangeCode(code);
  homePanel->ReloadKeisenData();
}

int MainPanel::FirstCode() {
  CodeList* codes = apli->GetCodeList();
  CodeElm* current = apli->GetCurrentCode();
  if (FilterOn()) {
    for (CodeElm* e = main_panel::AsCode(codes->GetFirstElement(), codes); e;
         e = main_panel::AsCode(e->GetNextElement(), codes)) {
      if (e->GetOkini()) {
        GoToCode(e);
        break;
      }
    }
    return 1;
  }
  CodeElm* first = main_panel::AsCode(codes->GetFirstElement(), codes);
  if (current && first && current != first) GoToCode(first);
  return 1;
}

int MainPanel::PrevCode() {
  CodeList* codes = apli->GetCodeList();
  CodeElm* current = apli->GetCurrentCode();
  if (!current) return 1;
  CodeElm* e = main_panel::AsCode(current->GetPrevElement(), codes);
  if (FilterOn()) {
    while (e && !e->GetOkini()) e = main_panel::AsCode(e->GetPrevElement(), codes);
  }
  if (e) GoToCode(e);
  return 1;
}

int MainPanel::NextCode() {
  CodeList* codes = apli->GetCodeList();
  CodeElm* current = apli->GetCurrentCode();
  CodeElm* e = current ? main_panel::AsCode(current->GetNextElement(), codes)
                       : main_panel::AsCode(codes->GetFirstElement(), codes);
  if (FilterOn()) {
    while (e && !e->GetOkini()) e = main_panel::AsCode(e->GetNextElement(), codes);
  }
  if (e) GoToCode(e);
  return 1;
}

int MainPanel::LastCode() {
  CodeList* codes = apli->GetCodeList();
  CodeElm* e = main_panel::AsCode(codes->GetLastElement(), codes);
  if (FilterOn()) {
    while (e && !e->GetOkini()) e = main_panel::AsCode(e->GetPrevElement(), codes);
  }
  if (e) GoToCode(e);
  return 1;
}

int MainPanel::ReloadCode() {
  if (apli->GetCurrentCode()) homePanel->ReloadKeisenData();
  return 1;
}
