// The main window's procedure, its layout and its update-notice timer. Every handler reads
// the window record first: until WM_CREATE has attached it, the program is still being built
// and the messages that creation itself causes do nothing.
#include "base/VoCompat.h"

#include <cstdio>

#include "shell/ChartWndData.h"
#include "shell/MainPanel.h"
#include "shell/import/ImportJobs.h"
#include "VoFCResource.h"
#include "app/VoHistoryFile.h"
#include "app/VoUpdateCheck.h"
#include "base/VoModalOwner.h"
#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "frame/VoSizeBar.h"
#include "frame/VoSplashWindow.h"
#include "graph/GraphPanel.h"
#include "graph/HomePanel.h"
#include "workspace/DunmorrowSync.h"
#include "input/VoApliPopup.h"
#include "input/VoApplicationTitleBar.h"
#include "net/VoSSL.h"
#include "window/VoCommands.h"
#include "window/VoMainWindow.h"
#include "workspace/ChartApliElement.h"

namespace {
const DWORD kSplashStopMs = 3000;
// How often a held close is judged again while a box stands or a stopped open runs.
const UINT kHeldCloseRetryMs = 250;
const int kNoticeTargetWidth = 500;
const int kNoticeWidth = 300;
const int kNoticeHeight = 200;
const char kDropUnsavedForCloseText[] = "保存されていない描画の変更があります。変更を破棄して終了してもよろしいですか?";

// The close (the title bar's ×, the system menu, an accepted update) may go on: nothing unsaved
// or the person lets the unsaved drawing steps go. A refused close leaves the program as it
// was, so an update accepted for this close waits for the help menu again.
bool MayCloseChartWnd(ChartWndData* record, HWND hwnd) {
  HomePanel* home = record != nullptr ? record->mainPanel->GetHomePanel() : nullptr;
  // A close posted from outside (a taskbar, another program) while a box or dialog stands: the
  // handler that showed it works on the window's panels again once it returns. A close that
  // comes while a question stands is refused and leaves that question's update alone: the
  // window and its record must outlive the answer. A close the program held for a document
  // thread is only delayed: it comes again.
  if (VoModalBoxStands(hwnd) || (home != nullptr && home->IsAsking())) {
    if (home != nullptr && home->IsCloseHeld()) SetTimer(hwnd, chart_cmd::kHeldCloseTimer, kHeldCloseRetryMs, nullptr);
    return false;
  }
  if (home == nullptr) return true;
  // A save reads the working copy and the code list that go with the window: the close waits
  // for its end, which closes the window again. An update accepted stays accepted.
  if (home->HoldCloseForSave()) return false;
  // Asked once: a close that came back after its yes goes on.
  if (!home->IsClosing() && !home->MayDropUnsavedSteps(kDropUnsavedForCloseText)) {
    record->apli->SetUpdateAccepted(0);
    home->DropHeldClose();
    return false;
  }
  // An open is stopped only now, when the close goes on, and waited for within its bound.
  if (home->HoldCloseForOpen()) {
    SetTimer(hwnd, chart_cmd::kHeldCloseTimer, kHeldCloseRetryMs, nullptr);
    return false;
  }
  return true;
}

LRESULT OnChartWndMove(ChartWndData* record, HWND hwnd) {
  if (record == nullptr || record->apli == nullptr) return 0;
  GetWindowRect(hwnd, record->apli->GetApliWRC());
  HomePanel* home = record->mainPanel->GetHomePanel();
  if (home != nullptr) {
    GraphPanel* charts[4] = {home->GetDayGraphPanel(), home->GetWeekGraphPanel(), home->GetMonthGraphPanel(),
                             home->GetYearGraphPanel()};
    for (GraphPanel* chart : charts) {
      if (chart != nullptr && chart->GetHWND() != nullptr) SendMessageA(chart->GetHWND(), WM_MOVE, 0, 0);
    }
  }
  if (record->mainPanel->GetHWND() != nullptr) SendMessageA(record->mainPanel->GetHWND(), WM_MOVE, 0, 0);
  if (home != nullptr && home->GetHWND() != nullptr) SendMessageA(home->GetHWND(), WM_MOVE, 0, 0);
  return 0;
}

// A refused certificate of the data server, said over the main window once a day: the login
// that met it may have run on a worker, which shows no box and holds nothing while this stands.
// Its answer changes nothing.
void SayCertificateRefusal(ChartWndData* record, HWND hwnd) {
  if (record == nullptr || !TakeCertificateRefusal(record->apli)) return;
  VoSSLSayCertificateRefused(hwnd);
}

}  // namespace

bool StopSplashThread(ChartWndData* record) {
  if (record->splashThread == nullptr) return true;
  DWORD code = 0;
  if (GetExitCodeThread(record->splashThread, &code) && code == STILL_ACTIVE) record->splash->IsThFlag(0);
  return VoJoinThreadWithin(&record->splashThread, kSplashStopMs);
}

const char kChartTitle[] = "Quillmarket";

void FillChartWndClass(WNDCLASSEXA* wc, HINSTANCE instance) {
  ZeroMemory(wc, sizeof(*wc));
  wc->cbSize = sizeof(*wc);
  char* name = const_cast<char*>(kChartTitle);
  VoSetWndClass(wc, instance, LoadIconA(instance, MAKEINTRESOURCEA(IDI_QUILLMARKET)), name, name, ChartWndProc);
}

ChartWndData* ChartRecordOf(HWND hwnd) { return reinterpret_cast<ChartWndData*>(GetWindowLongPtrA(hwnd, 0)); }

int OnChartWndSize(ChartWndData* record, HWND hwnd) {
  if (record == nullptr) return 1;
  ChartApliElement* apli = record->apli;
  if (record->firstShow) {
    RECT saved = *apli->GetApliWRC();
    MoveWindow(hwnd, saved.left, saved.top, saved.right - saved.left, saved.bottom - saved.top, TRUE);
    if (apli->GetNeedUpdateFiles()[0] != '\0') SetTimer(hwnd, chart_cmd::kUpdateNoticeTimer, 500, nullptr);
  }
  RECT client;
  GetClientRect(hwnd, &client);
  int w = client.right, h = client.bottom;
  GetWindowRect(hwnd, apli->GetApliWRC());
  record->leftBar->Move(0, 0, 3, h, 1);
  record->rightBar->Move(w - 3, 0, 3, h, 1);
  record->topBar->Move(3, 0, w - 6, 3, 1);
  record->bottomBar->Move(3, h - 3, w - 6, 3, 1);
  record->titleBar->Move(3, 3, w - 6, record->titleBar->GetHeight(), 1);
  int titleBottom = record->titleBar->GetTop() + record->titleBar->GetHeight();
  record->mainPanel->Move(3, titleBottom, w - 6, h - record->bottomBar->GetHeight() - titleBottom, 1);
  if (record->firstShow) {
    // Cleared before the load: the load's own messages may bring the next WM_SIZE.
    record->firstShow = 0;
    HomePanel* home = record->mainPanel->GetHomePanel();
    if (home != nullptr) home->ReadKeisenData();
    StopSplashThread(record);
    if (record->splash->GetHWND() != nullptr) ShowWindow(record->splash->GetHWND(), SW_HIDE);
    // Told once the window and its empty charts are on the screen, not before them.
    if (*apli->GetKabukaDb()->GetDb() == nullptr) SetTimer(hwnd, chart_cmd::kKabukaDbClosedTimer, 500, nullptr);
    if (record->codeListNotice[0] != '\0') SetTimer(hwnd, chart_cmd::kCodeListRefusedTimer, 500, nullptr);
    // The start's own login told the window before it was built.
    SetTimer(hwnd, chart_cmd::kCertificateRefusedTimer, 500, nullptr);
  }
  return 1;
}

// The merge the start put off while the collector was at work, taken once it has finished; the
// chart on the screen is loaded again with the rows it brought.
void TakeWaitingHandOver(ChartWndData* record, HWND hwnd) {
  if (record == nullptr) return;
  int result = RunWaitingDunmorrowSync(record->apli, record->waitingHandOver);
  if (result == kDunmorrowSyncWaiting) return;
  KillTimer(hwnd, chart_cmd::kHandOverWaitTimer);
  record->waitingHandOver[0] = '\0';
  HomePanel* home = record->mainPanel != nullptr ? record->mainPanel->GetHomePanel() : nullptr;
  if (result == 1 && home != nullptr && record->apli->GetCurrentCode() != nullptr) home->ReloadKeisenData();
}

int OnChartWndTimer(ChartWndData* record, HWND hwnd, UINT_PTR id) {
  if (id == chart_cmd::kHeldCloseTimer) {
    KillTimer(hwnd, chart_cmd::kHeldCloseTimer);
    HomePanel* home = record != nullptr ? record->mainPanel->GetHomePanel() : nullptr;
    if (home != nullptr && home->IsCloseHeld()) PostMessageA(hwnd, WM_CLOSE, 0, 0);
    return 1;
  }
  if (id == chart_cmd::kHandOverWaitTimer) {
    TakeWaitingHandOver(record, hwnd);
    return 1;
  }
  // The start's boxes are said one at a time: a box or dialog standing over the window runs
  // this timer in its loop, and a box said there would stand over it, the window enabled again
  // by the first answer while the second still stands. The timer ticks on until that box is answered.
  const bool startBox = id == chart_cmd::kCodeListRefusedTimer || id == chart_cmd::kCertificateRefusedTimer ||
                        id == chart_cmd::kKabukaDbClosedTimer;
  if (startBox && VoModalBoxStands(hwnd)) return 1;
  if (id == chart_cmd::kCodeListRefusedTimer) {
    KillTimer(hwnd, chart_cmd::kCodeListRefusedTimer);
    if (record == nullptr || record->codeListNotice[0] == '\0') return 1;
    // Said once.
    char text[sizeof(record->codeListNotice)];
    VoStrCopy(text, sizeof(text), record->codeListNotice);
    record->codeListNotice[0] = '\0';
    MessageBoxA(VoModalOwner(hwnd), text, "失敗", MB_OK | MB_ICONWARNING);
    return 1;
  }
  if (id == chart_cmd::kCertificateRefusedTimer) {
    KillTimer(hwnd, chart_cmd::kCertificateRefusedTimer);
    SayCertificateRefusal(record, hwnd);
    // The update check began during the creation too: its words wait for the window as well.
    if (record != nullptr) VoSayUpdateCheckWords(record->apli, hwnd);
    return 1;
  }
  if (id == chart_cmd::kKabukaDbClosedTimer) {
    KillTimer(hwnd, chart_cmd::kKabukaDbClosedTimer);
    if (record != nullptr) WarnKabukaDbClosed(record->apli, hwnd);
    return 1;
  }
  if (id != chart_cmd::kUpdateNoticeTimer) return 1;
  KillTimer(hwnd, chart_cmd::kUpdateNoticeTimer);
  if (record == nullptr) return 1;
  ChartApliElement* apli = record->apli;
  if (apli->GetNeedUpdateFiles()[0] == '\0') return 1;
  char text[512];
  snprintf(text, sizeof(text),
           "%sの更新プログラムがみつかりました。ヘルプタブよりソフトウエアアップデートを実行してください。",
           apli->GetApliTitle());
  VoApliPopup* notice = record->mainPanel->GetNoticePopup();
  if (notice == nullptr || record->mainPanel->GetHWND() == nullptr) return 1;
  notice->SetComment(text);
  notice->SetAccordWidth(kNoticeTargetWidth);
  notice->SetLastWidth(kNoticeWidth);
  notice->SetLastHeight(kNoticeHeight);
  SetTimer(record->mainPanel->GetHWND(), chart_cmd::kNoticeSlideInTimer, 10, nullptr);
  return 1;
}

LRESULT CALLBACK ChartWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  ChartWndData* record = ChartRecordOf(hwnd);
  switch (message) {
    case WM_CREATE: {
      OnChartWndCreate(hwnd);
      return 0;
    }
    case WM_DESTROY: {
      if (record != nullptr) {
        SetWindowLongPtrA(hwnd, 0, 0);
        OnChartWndDestroy(record);
      } else {
        PostQuitMessage(0);
      }
      return 0;
    }
    case WM_MOVE: {
      return OnChartWndMove(record, hwnd);
    }
    case WM_SIZE: {
      OnChartWndSize(record, hwnd);
      return 0;
    }
    case WM_CLOSE: {
      if (!MayCloseChartWnd(record, hwnd)) return 0;
      return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    case WM_ENDSESSION: {
      // The process ends after this answer: the jobs end as at the close, a save or a
      // registration's backup under way waited for first, not cut.
      if (record != nullptr && wParam) EndChartJobs(record);
      if (record != nullptr) {
        record->apli->UpdLog(const_cast<char*>("****** quillmarket_end_endsession ******"));
        record->apli->WriteLogTxt();
        CleanMyCreateTmpFile(record->apli);
      }
      return 0;
    }
    case WM_COMMAND: {
      // Before the first show the window is not on the screen: its timer says it then. Under a
      // standing box the timer says it too, once that box is answered.
      const WORD command = LOWORD(wParam);
      if ((command != chart_cmd::kCertificateRefused && command != vo_cmd::kUpdateCheckWord) || record == nullptr ||
          record->firstShow)
        return 0;
      if (VoModalBoxStands(hwnd)) {
        SetTimer(hwnd, chart_cmd::kCertificateRefusedTimer, 500, nullptr);
        return 0;
      }
      if (command == chart_cmd::kCertificateRefused) SayCertificateRefusal(record, hwnd);
      if (command == vo_cmd::kUpdateCheckWord) VoSayUpdateCheckWords(record->apli, hwnd);
      return 0;
    }
    case WM_SYSCOMMAND: {
      DefWindowProcA(hwnd, message, wParam, lParam);
      return 0;
    }
    case WM_TIMER: {
      OnChartWndTimer(record, hwnd, wParam);
      return 0;
    }
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}
