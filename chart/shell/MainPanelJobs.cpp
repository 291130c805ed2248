// The main panel's job slot: the KABU+ daily download started in it under the loading popup
// (after the renewal of the calendar it lists the days from, when one is due), its notices
// (the status bar's comment, its end) and its end, joined within a bound.
#include "base/VoCompat.h"
#include "shell/MainPanel.h"

#include <memory>
#include <string>

#include "base/VoModalOwner.h"
#include "base/VoScopeGuard.h"
#include "graph/HomePanel.h"
#include "shell/import/DailyKabukaDownload.h"
#include "shell/import/ImportJobs.h"
#include "text/VoPathText.h"
#include "workspace/ChartApliElement.h"
#include "workspace/KabukaDb.h"
#include "workspace/ReferenceFiles.h"

using namespace chart_cmd;

namespace {
// A job that posted its end is returning.
const DWORD kJobEndJoinMs = 10000;
const char kDownloadCaption[] = "株価ダウンロード";
const char kDownloadRunningText[] = "株価データをダウンロード中です。終わってからもう一度実行してください。";
const char kTourokuRunningText[] = "株価データを登録中です。終わってからもう一度実行してください。";
const char kRestoreRunningText[] = "株価データを復元中です。終わってからもう一度実行してください。";
}  // namespace

bool MainPanel::StartJob(LPTHREAD_START_ROUTINE routine, void* job, std::shared_ptr<JobControl> control,
                         int cancelButton) {
  if (Closing() || JobSlotBusy(jobThread) || !StartJobInSlot(&jobThread, routine, job)) return false;
  jobControl = std::move(control);
  jobCancelButton = cancelButton;
  importJobs->StartPopup(cancelButton != 0);
  return true;
}

void MainPanel::SayJobRunning(const char* caption, bool inJobSlot) {
  const char* text = !inJobSlot                           ? kRestoreRunningText
                     : jobControl || downloadWaitsRenewal ? kDownloadRunningText
                                                          : kTourokuRunningText;
  MessageBoxA(VoModalOwner(hWnd), text, caption, MB_OK);
}

bool MainPanel::Closing() { return homePanel != nullptr && homePanel->IsClosing(); }

bool MainPanel::StartDailyDownload() {
  // The close ends the jobs: none starts after it.
  if (Closing()) return false;
  if (JobSlotBusy(jobThread) || downloadWaitsRenewal) {
    SayJobRunning(kDownloadCaption, true);
    return false;
  }
  // The restore closes the price connection and swaps its file on its thread: the last stored
  // day read meanwhile would be none, and the download a whole year's.
  if (JobSlotBusy(restoreThread)) {
    SayJobRunning(kDownloadCaption, false);
    return false;
  }
  // The day list comes from the calendar: the data server's of today, not the program's start's.
  // A renewal due or under way runs on its own thread, and the download starts at its notice.
  const ReferenceRenewal renewal = StartReferenceRenewal(apli, apli->GetToday(), hWnd);
  if (renewal.running) {
    downloadWaitsRenewal = true;
    ShowJobComment(kKabuPlusStartComment);
    return true;
  }
  KabuPlusDownloadInput input;
  input.serverMissed = renewal.serverMissed;
  if (renewal.serverMissed) input.missedText = ReferenceMissedText(apli, apli->GetToday());
  input.host = apli->GetKabuPlusHost();
  input.id = apli->GetKabuPlusId();
  input.password = apli->GetKabuPlusPw();
  char marketDays[ChartApliElement::kPathSize];
  if (!VoJoinPath(marketDays, sizeof(marketDays), apli->GetMarketdayFolder(), "marketday_jpn.csv")) return false;
  input.marketDayFile = marketDays;
  input.folder = apli->GetCreateCsvFolder();
  {
    KabukaDbReadLock gate(apli->GetKabukaDbGate());
    input.lastStored = KabuPlusLastStoredDate(*apli->GetKabukaDb()->GetDb());
  }
  input.oneYearBack = apli->GetOneYearBack();
  input.today = apli->GetToday();
  input.waitMin = apli->GetKabuPlusWaitMin();
  input.waitMax = apli->GetKabuPlusWaitMax();
  // The job's files go to the registration folder, which a first download may find missing.
  CreateDirectoryA(apli->GetCreateCsvFolder(), nullptr);
  auto control = std::make_shared<JobControl>(hWnd);
  auto* job = new DailyKabukaDownloadJob(input, control);
  if (!StartJob(DailyKabukaDownloadThread, job, control, 1)) {
    delete job;
    return false;
  }
  return true;
}

void MainPanel::OnReferencesRenewed() {
  if (!downloadWaitsRenewal) return;
  downloadWaitsRenewal = false;
  StartDailyDownload();
}

void MainPanel::ShowJobComment(std::string comment) {
  if (!statusBar) return;
  statusBar->SetProgComment(&comment[0]);
  RECT area;
  statusBar->SetProgCommentRect(&area);
  if (statusBar->GetHWND()) InvalidateRect(statusBar->GetHWND(), &area, TRUE);
}

void MainPanel::OnJobNotice(LPARAM what) {
  if (!jobControl) return;
  if (what == kJobComment) ShowJobComment(jobControl->Comment());
  if (what == kJobEnded) EndJob(kJobEndJoinMs);
}

bool MainPanel::EndJob(DWORD ms) {
  importJobs->StopPopup(jobCancelButton != 0);
  bool ended = VoJoinThreadWithin(&jobThread, ms);
  jobControl.reset();
  return ended;
}
