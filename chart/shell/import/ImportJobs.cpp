// The main panel's registration and restore threads and what the main panel does with their
// notices. The threads never draw: they keep texts and numbers under the lock and post.
#include "base/VoCompat.h"
#include "shell/import/ImportJobs.h"

#include <cstdio>

#include "frame/VoStatusBar.h"
#include "VoSetteiPageParts.h"
#include "base/VoModalOwner.h"
#include "base/VoScopeGuard.h"
#include "base/VoTextArg.h"
#include "data/sql/VoSqlAccess.h"
#include "frame/VoStatusBar.h"
#include "graph/HomePanel.h"
#include "input/VoYomikomiPopupX2.h"
#include "workspace/ChartApliElement.h"
#include "workspace/ChartCommands.h"

namespace {
// A progress notice at most this often: a million rows must not flood the queue.
const DWORD kProgressEveryMs = 100;
// A job's end notice is the last thing its thread does: past this it is left to return alone.
const DWORD kEndedJoinMs = 10000;
}  // namespace

bool WarnKabukaDbClosed(ChartApliElement* apli, HWND owner) {
  if (apli == nullptr || *apli->GetKabukaDb()->GetDb() != nullptr) return false;
  char text[512 + 260];
  snprintf(text, sizeof(text),
           "株価データベースを開けませんでした。チャートに株価は表示されません。\r\n%s\\kabuka.db\r\n"
           "ほかのプログラムが使用していないか確かめて、起動し直してください。",
           apli->GetKabukaDbFolder());
  MessageBoxA(VoModalOwner(owner), text, "エラー", MB_OK | MB_ICONWARNING);
  return true;
}

class ImportJobs::Progress : public KabukaJobListener {
 public:
  explicit Progress(ImportJobs* jobs) : jobs_(jobs), last_(0) {}
  void OnComment(const char* text) override {
    {
      std::lock_guard<std::mutex> hold(jobs_->lock);
      jobs_->comment = text;
    }
    Notify(false);
  }
  void OnFile(const char* path) override {
    {
      std::lock_guard<std::mutex> hold(jobs_->lock);
      jobs_->file = path;
    }
    Notify(true);
  }
  void OnProgress(int percent) override {
    std::lock_guard<std::mutex> hold(jobs_->lock);
    jobs_->percent = percent;
  }

 private:
  // One notice in the queue at a time, and not more often than the interval.
  void Notify(bool now) {
    DWORD t = GetTickCount();
    if (!now && t - last_ < kProgressEveryMs) return;
    {
      std::lock_guard<std::mutex> hold(jobs_->lock);
      if (jobs_->progressPosted) return;
      jobs_->progressPosted = true;
    }
    last_ = t;
    jobs_->Post(chart_cmd::kJobProgress);
  }
  ImportJobs* jobs_;
  DWORD last_;
};

ImportJobs::ImportJobs(const ImportJobsHost& h)
    : host(h), panel(h.panel), apli(h.apli), cancel(0), percent(0), progressPosted(false), fukugenOk(false) {}

ImportJobs::~ImportJobs() {}

KabukaDbPlace ImportJobs::Place() {
  KabukaDbPlace place;
  // One folder for both: the restore and the backups work on the folder the price connection
  // opens, whatever data folder the settings name.
  place.folder = apli->GetKabukaDbFolder();
  place.buckupFolder = apli->GetBuckupFolder();
  place.gate = apli->GetKabukaDbGate();
  ChartApliElement* a = apli;
  place.closeDb = [a] {
    if (*a->GetKabukaDb()->GetDb()) SQL_Close(a->GetKabukaDb());
  };
  place.openDb = [a] { return a->OpenKabukaDb(); };
  return place;
}

void ImportJobs::Post(int command) {
  if (panel->GetHWND()) PostMessageA(panel->GetHWND(), WM_COMMAND, command, 0);
}

void ImportJobs::StartPopup(bool cancelButton) {
  // Every job of the tab starts and ends here: its comment is its own until it ends.
  VoOperateStatusBar* bar = host.statusBar ? host.statusBar() : nullptr;
  if (bar != nullptr) bar->JobCommentBegins();
  VoYomikomiPopupX2* popup = apli->GetVoYomikomiPopupX2();
  if (popup == nullptr) return;
  if (VoYomikomiUses(popup) == 0) {
    popup->SetListenerCtrl(panel);
    popup->GetCommentLb()->GetFontable()->SetFontSize(9);
    popup->GetCommentLb()->GetFontable()->SetFontWeight(500);
    popup->GetProgressBar()->SetPosition(0);
  }
  // The registration and the restore show their progress in the bar; the download its count
  // in the status bar.
  VoBeginYomikomiUse(popup, cancelButton ? 0 : 1, cancelButton);
}

void ImportJobs::StopPopup(bool cancelButton) {
  VoOperateStatusBar* bar = host.statusBar ? host.statusBar() : nullptr;
  if (bar != nullptr) bar->JobCommentEnds();
  VoYomikomiPopupX2* popup = apli->GetVoYomikomiPopupX2();
  if (popup == nullptr) return;
  VoEndYomikomiUse(popup, cancelButton);
  if (VoYomikomiUses(popup) == 0) popup->SetListenerCtrl(nullptr);
}

int ImportJobs::GetPopupUsers() { return VoYomikomiUses(apli->GetVoYomikomiPopupX2()); }

void ImportJobs::ShowComment(const char* text) {
  lastComment = text;
  VoOperateStatusBar* bar = host.statusBar ? host.statusBar() : nullptr;
  if (bar != nullptr) {
    bar->SetProgComment(VoTextArg(text));
    RECT r;
    bar->SetProgCommentRect(&r);
    if (bar->GetHWND()) InvalidateRect(bar->GetHWND(), &r, TRUE);
  } else {
    ShowSetteiStatus(apli, text);
  }
}

bool ImportJobs::StartTouroku(HANDLE* slot, const KabukaTourokuRequest& request) {
  if (JobSlotBusy(*slot) || fukugenName.size()) return false;
  tourokuRequest = request;
  tourokuResult = KabukaTourokuResult();
  cancel = 0;
  if (!StartJobInSlot(slot, KabukaTourokuThread, this)) return false;
  StartPopup(false);
  return true;
}

bool ImportJobs::StartFukugen(HANDLE* slot, const std::string& name) {
  // The registration writes the file a restore would replace: one waits for the other.
  if (JobSlotBusy(*slot) || (JobSlotBusy(*host.jobSlot) && !tourokuRequest.files.empty())) return false;
  fukugenName = name;
  fukugenOk = false;
  fukugenReason.clear();
  if (!StartJobInSlot(slot, KabukaFukugenThread, this)) {
    fukugenName.clear();
    return false;
  }
  StartPopup(false);
  return true;
}

DWORD WINAPI KabukaTourokuThread(LPVOID param) {
  ImportJobs* jobs = static_cast<ImportJobs*>(param);
  ImportJobs::Progress progress(jobs);
  RunKabukaTouroku(jobs->Place(), jobs->tourokuRequest, &jobs->cancel, &progress, &jobs->tourokuResult);
  jobs->Post(chart_cmd::kTourokuEnded);
  return 0;
}

DWORD WINAPI KabukaFukugenThread(LPVOID param) {
  ImportJobs* jobs = static_cast<ImportJobs*>(param);
  jobs->fukugenOk = RestoreKabukaBackup(jobs->Place(), jobs->fukugenName, &jobs->fukugenReason);
  jobs->Post(chart_cmd::kFukugenEnded);
  return 0;
}

void ImportJobs::ShowProgress() {
  std::string c, f;
  int p;
  {
    std::lock_guard<std::mutex> hold(lock);
    c = comment;
    f = file;
    p = percent;
    progressPosted = false;
  }
  if (!c.empty()) ShowComment(c.c_str());
  VoYomikomiPopupX2* popup = apli->GetVoYomikomiPopupX2();
  if (popup != nullptr && popup->GetHWND() != nullptr) {
    popup->GetCommentLb()->SetCaption(VoTextArg(f.c_str()));
    popup->GetProgressBar()->SetPosition(p);
    if (popup->GetProgressBar()->GetHWND()) InvalidateRect(popup->GetProgressBar()->GetHWND(), nullptr, FALSE);
  }
}

void ImportJobs::FinishTouroku(HANDLE* slot) {
  VoEndThread(slot, kEndedJoinMs);
  StopPopup(false);
  const KabukaTourokuResult& r = tourokuResult;
  char text[512];
  if (r.backupFailed) {
    snprintf(text, sizeof(text), "バックアップを作成できないため登録を中止しました（%s）", r.backupReason.c_str());
  } else if (r.cancelled) {
    snprintf(text, sizeof(text), "%d 件登録（中止しました）", r.stored);
  } else if (!r.failed.empty()) {
    snprintf(text, sizeof(text), "%d 件登録, %d ファイル登録できませんでした", r.stored, (int)r.failed.size());
  } else {
    snprintf(text, sizeof(text), "%d 件登録", r.stored);
  }
  ShowComment(text);
  for (const KabukaFileFailure& f : r.replaced) apli->LogReplacedCharacters(f.path.c_str(), f.line);
  // The backup before the registration closed the price connection for its copy.
  if (!r.backupName.empty()) WarnKabukaDbClosed(apli, panel->GetHWND());
  lastFailures.clear();
  for (const KabukaFileFailure& f : r.failed) lastFailures += KabukaFailureText(f) + "\r\n";
  tourokuRequest.files.clear();
  if (r.stored > 0 && apli->GetCurrentCode() && host.reloadChart) host.reloadChart();
  if (!lastFailures.empty()) {
    std::string message =
        "次のファイルは登録されませんでした（ファイルの行はひとつも書き込まれていません）。\r\n\r\n" + lastFailures;
    MessageBoxA(VoModalOwner(panel->GetHWND()), message.c_str(), "CSV読み込みエラー", MB_OK | MB_ICONWARNING);
  } else if (r.backupFailed) {
    MessageBoxA(VoModalOwner(panel->GetHWND()), text, "失敗", MB_OK | MB_ICONWARNING);
  }
}

void ImportJobs::FinishFukugen(HANDLE* slot) {
  VoEndThread(slot, kEndedJoinMs);
  StopPopup(false);
  char text[512];
  if (fukugenOk) {
    snprintf(text, sizeof(text), "%s のデータに復元が成功しました", fukugenName.c_str());
  } else {
    snprintf(text, sizeof(text), "%s のデータに復元が失敗しました（%s）", fukugenName.c_str(), fukugenReason.c_str());
  }
  fukugenName.clear();
  ShowComment(text);
  WarnKabukaDbClosed(apli, panel->GetHWND());
  if (fukugenOk && apli->GetCurrentCode() && host.reloadChart) host.reloadChart();
}

void ImportJobs::StopAll(HANDLE* jobSlot, HANDLE* restoreSlot, DWORD bound) {
  cancel = 1;
  VoJoinThreadWithin(jobSlot, bound);
  VoJoinThreadWithin(restoreSlot, bound);
}
