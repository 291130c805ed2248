// The full update and the update from a chosen day, and the frame both share.
#include "base/VoCompat.h"
#include "engine/UpdateThread.h"

#include <shlobj.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/VoSjis.h"
#include "frame/VoStatusBar.h"
#include "text/VoDate.h"
#include "text/VoFolder.h"
#include "engine/CollectorApliElement.h"
#include "engine/CollectorEngine.h"
#include "engine/HandOver.h"
#include "engine/PriceUpserts.h"
#include "engine/SplitFetch.h"
#include "engine/UpdatePlan.h"

namespace {
const size_t kLogCopySize = 65536;
const char kIndexSymbol[] = "^TOPX";
const char kIndexCode[] = "0002";
const char kFetchFailurePrefix[] = "error:[";
const char kHandOverFailed[] = "Quillmarketとの差分テーブル作成失敗";

struct UpdateCounts {
  int succeeded = 0;
  int failed = 0;
  int notObtained = 0;
  std::vector<std::string> failedSymbols;
  std::vector<std::string> notObtainedSymbols;
};

// One log row; a text longer than the copy buffer is cut at a character boundary.
void WriteLog(CollectorApliElement* app, const std::string& text) {
  std::vector<char> copy(kLogCopySize);
  VoStrCopy(copy.data(), copy.size(), text.c_str());
  app->UpdLog(copy.data());
}

void ShowAndLog(UpdateThread* update, const std::string& text) {
  update->PostLog(text);
  WriteLog(update->GetApp(), text);
}

// The tray records are filled only once the program's window exists.
void SwapTray(NOTIFYICONDATAA* from, NOTIFYICONDATAA* to) {
  if (from->hWnd) Shell_NotifyIconA(NIM_DELETE, from);
  if (to->hWnd) Shell_NotifyIconA(NIM_ADD, to);
}

// Steps shared by both kinds before their groups.
void BeginRun(UpdateThread* update) {
  CollectorApliElement* app = update->GetApp();
  update->Post(collector_cmd::kClearLog);
  update->PostLog("データ更新開始\r\n");
  update->Post(collector_cmd::kLock);
  if (update->GetStatusBar()) update->GetStatusBar()->IsWaitThread(1);
  update->PostStatus("データの更新開始");
  char marker[MAX_PATH];
  VoStrCopy(marker, sizeof(marker), app->GetBusyMarkerPath());
  CreateVoFile(marker);
  SwapTray(app->GetNormalTray(), app->GetBusyTray());
  // A collector left in the tray never starts again: each run purges the log as a start does,
  // or every run's report would stay for good.
  if (app->GetLogConnection()) PurgeOldLog(app->GetLogConnection(), update->Today().c_str());
  WriteLog(app, "データの更新開始");
}

// The market days and splits of the run are those the data server has when it starts: a split
// published since the program started must turn this run's fetched rows back to traded prices.
// Returns the word on calendars that end before today, for the end's status text.
std::string RenewReferences(UpdateThread* update) {
  ReferenceRenewal renewal = RenewReferenceFiles(update->GetApp(), update->Today());
  if (renewal.serverMissed) {
    ShowAndLog(update, "データサーバーに接続できませんでした。手元の市場日と株式分割の一覧で更新します\r\n");
  }
  if (!renewal.calendarEnd.empty()) ShowAndLog(update, renewal.calendarEnd + "\r\n");
  return renewal.calendarEnd;
}

// The end's status text, with each word the run left for the user.
std::string EndStatus(const std::string& calendarEnd, const std::string& handOver = std::string()) {
  std::string text = "データの更新終了";
  const char* separator = "：";
  for (const std::string* word : {&calendarEnd, &handOver}) {
    if (word->empty()) continue;
    text += separator + *word;
    separator = "／";
  }
  return text;
}

// Steps shared by both kinds after their last text. The last post says the thread is past its
// last step: what waits for the run's end (a code list saved meanwhile) is done there, once
// the thread has ended.
void EndRun(UpdateThread* update, bool full) {
  CollectorApliElement* app = update->GetApp();
  update->Post(collector_cmd::kUnlock);
  if (update->GetStatusBar()) update->GetStatusBar()->IsWaitThread(0);
  update->PostProgress(0);
  if (full && update->GetStatusBar() && update->GetStatusBar()->GetHWND()) {
    PostMessageA(update->GetStatusBar()->GetHWND(), WM_COMMAND, vo_cmd::kStatusBarRedraw, 0);
  }
  DeleteFileA(app->GetBusyMarkerPath());
  update->SetRunWhole(!update->Cancelled());
  app->GetCancelFlag() = 0;
  PostMessageA(update->GetPanel(), WM_COMMAND, collector_cmd::kRunEnded, update->GetRunSerial());
}

std::vector<UpdateCode> CopyCodeList(CollectorApliElement* app) {
  std::vector<UpdateCode> codes;
  for (VoListXElement* e = app->GetCodeList()->GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    CodeElm* element = static_cast<CodeElm*>(e);
    codes.push_back({element->GetCode(), element->GetMarket(), element->GetSymbol()});
  }
  return codes;
}

// "^TOPX" through the second quote program, stored under "0002"; any failure is false.
bool FetchIndex(UpdateThread* update) {
  CollectorApliElement* app = update->GetApp();
  try {
    SymbolQuotes series = RunGetQuotesB(update->Options().quote);
    std::lock_guard<std::mutex> guard(app->GetKabukaLock());
    return InsertIndexRows(app->GetKabukaConnection(), kIndexCode, series).stored == 1;
  } catch (...) {
    return false;
  }
}

void CountGroup(UpdateThread* update, const FetchResult& result, const std::vector<std::string>& symbols,
                UpdateCounts* counts) {
  for (const auto& entry : result.quotes) {
    if (entry.second.stored) {
      ++counts->succeeded;
    } else {
      ++counts->failed;
      counts->failedSymbols.push_back(entry.first);
    }
  }
  bool indexSwitch = strcmp(update->GetApp()->indexFetchSwitch, "1") == 0;
  for (const std::string& symbol : symbols) {
    if (result.quotes.count(symbol)) continue;
    if (indexSwitch && symbol == kIndexSymbol && FetchIndex(update)) {
      ++counts->succeeded;
      continue;
    }
    ++counts->notObtained;
    counts->notObtainedSymbols.push_back(symbol);
  }
}

std::string SummaryText(int total, const UpdateCounts& counts) {
  std::string text = "==== 更新結果 ====\r\n";
  text += "全体件数: " + std::to_string(total) + "\r\n";
  text += "成功件数: " + std::to_string(counts.succeeded) + "\r\n";
  text += "失敗件数: " + std::to_string(counts.failed) + "\r\n";
  if (!counts.failedSymbols.empty()) {
    text += "失敗銘柄:\r\n";
    for (const std::string& symbol : counts.failedSymbols) text += " - " + symbol + "\r\n";
  }
  text += "未取得件数: " + std::to_string(counts.notObtained) + "\r\n";
  if (!counts.notObtainedSymbols.empty()) {
    text += "未取得銘柄:\r\n";
    for (const std::string& symbol : counts.notObtainedSymbols) text += " - " + symbol + "\r\n";
  }
  return text;
}

void ShowProgress(UpdateThread* update, int handled, int total, const UpdateCounts& counts) {
  update->PostProgress(total > 0 ? handled * 100 / total : 0);
  char status[260];
  snprintf(status, sizeof(status), "データの更新中 %d/%d (成功:%d 失敗:%d 未取得:%d)", handled, total, counts.succeeded,
           counts.failed, counts.notObtained);
  update->PostStatus(status);
}

void FillGroupGaps(UpdateThread* update, const std::vector<UpdateCode>& group, const std::string& today) {
  CollectorApliElement* app = update->GetApp();
  for (const UpdateCode& element : group) {
    PlaceholderResult result;
    {
      std::lock_guard<std::mutex> guard(app->GetKabukaLock());
      result = FillGapDays(app->GetKabukaConnection(), element.code.c_str(), element.market.c_str(), today);
    }
    if (result.error) ShowAndLog(update, result.message);
  }
}

// After a whole-history fetch that ran: the codes it brought nothing for. A failed run proves
// nothing about a code and records none.
void RecordNothingFetched(CollectorApliElement* app, const std::vector<UpdateCode>& group, const FetchResult& result,
                          const std::string& today) {
  if (result.message.compare(0, strlen(kFetchFailurePrefix), kFetchFailurePrefix) == 0) return;
  std::vector<std::string> codes;
  for (const UpdateCode& element : group) {
    if (!result.quotes.count(element.symbol)) codes.push_back(element.code);
  }
  std::lock_guard<std::mutex> guard(app->GetKabukaLock());
  RecordEmptyHistories(app->GetKabukaConnection(), codes, today);
}

// Returns the word on a failed hand-over for the end's status text. A failed hand-over leaves
// the table as it was, and the next run builds it whole again.
std::string HandOverToChart(UpdateThread* update) {
  CollectorApliElement* app = update->GetApp();
  if (strcmp(app->handOverSwitch, "1") != 0) return std::string();
  char path[MAX_PATH];
  VoStrCopy(path, sizeof(path), update->ChartDbPath().c_str());
  // Without the chart's folder neither its database nor its kept backups can be found, and a
  // version one of them holds would be forgotten for good: the run leaves the tables as they are.
  if (!path[0]) return std::string();
  if (!isliveFile(path)) {
    // A collector used without the chart still forgets the versions no chart copy can bring back.
    std::string result;
    {
      std::lock_guard<std::mutex> guard(app->GetKabukaLock());
      result = ForgetSupersededWithoutChart(app->GetKabukaConnection(), path);
    }
    if (!result.empty()) WriteLog(app, "同期失敗: " + result);
    return std::string();
  }
  update->PostStatus("Quillmarketとの差分テーブル作成");
  WriteLog(app, "Quillmarketとの差分計算");
  std::string result;
  {
    std::lock_guard<std::mutex> guard(app->GetKabukaLock());
    result = CreateSyncKabukadb(app->GetKabukaConnection(), path);
  }
  WriteLog(app, result.empty() ? std::string("同期成功") : "同期失敗: " + result);
  if (!result.empty()) {
    update->PostLog(std::string(kHandOverFailed) + "（次回の更新で作り直します）: " + result + "\r\n");
    update->PostStatus(kHandOverFailed);
    WriteLog(app, kHandOverFailed);
    return kHandOverFailed;
  }
  update->PostStatus("Quillmarketとの差分テーブル作成終了");
  WriteLog(app, "Quillmarketとの差分テーブル作成終了");
  return std::string();
}
}  // namespace

std::string NextDate(const std::string& date) {
  int y = 0, m = 0, d = 0;
  if (sscanf(date.c_str(), "%d-%d-%d", &y, &m, &d) != 3 || m < 1 || m > 12) return std::string();
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  int inMonth = kDays[m - 1] + (m == 2 && leap ? 1 : 0);
  if (++d > inMonth) {
    d = 1;
    if (++m > 12) {
      m = 1;
      ++y;
    }
  }
  char text[16];
  snprintf(text, sizeof(text), "%04d-%02d-%02d", y, m, d);
  return text;
}

std::string JoinSymbols(const std::vector<std::string>& symbols) {
  std::string text;
  for (const std::string& symbol : symbols) {
    if (!text.empty()) text += ",";
    text += symbol;
  }
  return text;
}

UpdateThread::UpdateThread(CollectorApliElement* a, HWND p, VoOperateStatusBar* bar)
    : app(a), panel(p), statusBar(bar), thread(nullptr), cancelEvent(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
  options.quote.cancelFlag = &app->GetCancelFlag();
}

UpdateThread::~UpdateThread() {
  // Every wait of the thread is bounded and the cancel ends its quote program, so this ends.
  if (!CancelAndJoin()) Join(INFINITE);
  if (thread) CloseHandle(thread);
  if (cancelEvent) CloseHandle(cancelEvent);
}

bool UpdateThread::IsRunning() { return thread && WaitForSingleObject(thread, 0) == WAIT_TIMEOUT; }

bool UpdateThread::Start(LPTHREAD_START_ROUTINE proc) {
  if (IsRunning()) return false;
  if (thread) CloseHandle(thread);
  app->GetCancelFlag() = 0;
  ResetEvent(cancelEvent);
  lastRunWhole = false;
  codes = CopyCodeList(app);
  ++runSerial;
  thread = CreateThread(nullptr, 0, proc, this, 0, nullptr);
  return thread != nullptr;
}

bool UpdateThread::StartUpdate() { return Start(UpdateThreadProc); }

bool UpdateThread::StartDayUpdate(const char* date) {
  if (IsRunning()) return false;
  char copy[64];
  VoStrCopy(copy, sizeof(copy), date ? date : "");
  chosenDate = copy;
  return Start(DayUpdateThreadProc);
}

void UpdateThread::CancelUpdate() {
  if (!IsRunning()) return;
  app->GetCancelFlag() = 1;
  SetEvent(cancelEvent);
  PostStatus("キャンセル中");
}

bool UpdateThread::Join(DWORD timeoutMs) { return !thread || WaitForSingleObject(thread, timeoutMs) == WAIT_OBJECT_0; }

bool UpdateThread::CancelAndJoin(DWORD timeoutMs) {
  if (!IsRunning()) return true;
  app->GetCancelFlag() = 1;
  SetEvent(cancelEvent);
  return Join(timeoutMs);
}

std::string UpdateThread::TakeLogText() {
  std::lock_guard<std::mutex> guard(queueLock);
  if (logTexts.empty()) return std::string();
  std::string text = logTexts.front();
  logTexts.pop_front();
  return text;
}

std::string UpdateThread::TakeStatusText() {
  std::lock_guard<std::mutex> guard(queueLock);
  if (statusTexts.empty()) return std::string();
  std::string text = statusTexts.front();
  statusTexts.pop_front();
  return text;
}

int UpdateThread::TakeProgressPos() {
  std::lock_guard<std::mutex> guard(queueLock);
  if (progressPositions.empty()) return -1;
  int position = progressPositions.front();
  progressPositions.pop_front();
  return position;
}

// Each text is queued before its command is posted, so the handler of a command always
// finds the text of that command at the front of the queue.
void UpdateThread::PostLog(const std::string& text) {
  {
    std::lock_guard<std::mutex> guard(queueLock);
    logTexts.push_back(text);
  }
  Post(collector_cmd::kAppendLog);
}

void UpdateThread::PostStatus(const std::string& text) {
  char copy[260];
  VoStrCopy(copy, sizeof(copy), text.c_str());
  {
    std::lock_guard<std::mutex> guard(queueLock);
    statusTexts.push_back(copy);
  }
  Post(collector_cmd::kShowStatus);
}

void UpdateThread::PostProgress(int percent) {
  {
    std::lock_guard<std::mutex> guard(queueLock);
    progressPositions.push_back(percent);
  }
  Post(collector_cmd::kProgress);
}

void UpdateThread::Post(int command) { PostMessageA(panel, WM_COMMAND, command, 0); }

void UpdateThread::PauseAfterGroup() {
  DWORD pause = options.pauseMinMs + (options.pauseSpreadMs ? static_cast<DWORD>(rand()) % options.pauseSpreadMs : 0);
  if (pause) WaitForSingleObject(cancelEvent, pause);
}

bool UpdateThread::Cancelled() { return app->StopAsked(); }

std::string UpdateThread::Today() { return options.today ? options.today() : getTodayDate(); }

std::string UpdateThread::ChartDbPath() {
  if (options.chartDbPath) return options.chartDbPath();
  char folder[MAX_PATH];
  if (!SHGetSpecialFolderPathA(nullptr, folder, CSIDL_APPDATA, FALSE)) return std::string();
  return std::string(folder) + "\\Quillmarket\\data\\kabukadb\\kabuka.db";
}

DWORD WINAPI UpdateThreadProc(LPVOID param) {
  UpdateThread* update = static_cast<UpdateThread*>(param);
  CollectorApliElement* app = update->GetApp();
  BeginRun(update);
  const std::string calendarEnd = RenewReferences(update);
  const std::vector<UpdateCode>& elements = update->GetCodes();
  int total = static_cast<int>(elements.size());
  UpdateCounts counts;
  for (int start = 0; start < total; start += kFullUpdateGroupSize) {
    // A stop during the renewal starts no group.
    if (update->Cancelled()) break;
    int handled = std::min(start + kFullUpdateGroupSize, total);
    std::vector<UpdateCode> group(elements.begin() + start, elements.begin() + handled);
    std::vector<std::string> codes;
    std::vector<std::string> symbols;
    for (const UpdateCode& element : group) {
      codes.push_back(element.code);
      symbols.push_back(element.symbol);
    }
    std::string symbolText = JoinSymbols(symbols);
    std::string today = update->Today();
    GroupFetchPlan plan;
    {
      std::lock_guard<std::mutex> guard(app->GetKabukaLock());
      plan = PlanGroupFetch(app->GetKabukaConnection(), codes, today, NextDate(today));
    }
    FetchResult result =
        FetchAndStoreQuotes(app->GetKabukaDb(), symbolText.c_str(), plan.hasStart ? plan.start.c_str() : nullptr,
                            plan.hasEnd ? plan.end.c_str() : nullptr, update->Options().quote, &app->GetKabukaLock());
    ShowAndLog(update, "リクエスト銘柄コード:" + symbolText + "　範囲:" + plan.rangeText);
    ShowAndLog(update, result.message);
    CountGroup(update, result, symbols, &counts);
    if (!plan.hasStart) RecordNothingFetched(app, group, result, today);
    FillGroupGaps(update, group, today);
    ShowProgress(update, handled, total, counts);
    update->PauseAfterGroup();
  }
  SwapTray(app->GetBusyTray(), app->GetNormalTray());
  ShowAndLog(update, SummaryText(total, counts));
  const std::string handOver = HandOverToChart(update);
  update->PostStatus(EndStatus(calendarEnd, handOver));
  WriteLog(app, "データの更新終了");
  EndRun(update, true);
  return 0;
}

DWORD WINAPI DayUpdateThreadProc(LPVOID param) {
  UpdateThread* update = static_cast<UpdateThread*>(param);
  CollectorApliElement* app = update->GetApp();
  BeginRun(update);
  const std::string calendarEnd = RenewReferences(update);
  const std::vector<UpdateCode>& elements = update->GetCodes();
  int total = static_cast<int>(elements.size());
  UpdateCounts counts;
  // The date was copied when the run started: the calendar belongs to the other thread.
  const std::string& date = update->GetChosenDate();
  for (int start = 0; start < total; start += kDayUpdateGroupSize) {
    if (update->Cancelled()) break;
    int handled = std::min(start + kDayUpdateGroupSize, total);
    std::vector<std::string> symbols;
    for (int i = start; i < handled; ++i) symbols.push_back(elements[i].symbol);
    std::string symbolText = JoinSymbols(symbols);
    FetchResult result = FetchAndStoreQuotes(app->GetKabukaDb(), symbolText.c_str(), date.c_str(), nullptr,
                                             update->Options().quote, &app->GetKabukaLock());
    ShowAndLog(update, result.message);
    CountGroup(update, result, symbols, &counts);
    ShowProgress(update, handled, total, counts);
    update->PauseAfterGroup();
  }
  SwapTray(app->GetBusyTray(), app->GetNormalTray());
  ShowAndLog(update, SummaryText(total, counts));
  update->PostStatus(EndStatus(calendarEnd));
  EndRun(update, false);
  return 0;
}
