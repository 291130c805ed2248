// The home workspace's chart load: the reload thread, today's-price request and their notices,
// and the loading animations.
#include "base/VoCompat.h"
#include "graph/HomePanel.h"
#include "graph/HomePanelInternal.h"
#include "base/VoModalOwner.h"
#include "base/VoScopeGuard.h"
#include "app/VoControlStyling.h"
#include "base/VoShellFiles.h"
#include "base/VoSjis.h"
#include "frame/ShadowPanel.h"
#include "frame/VoComboPopup.h"
#include "frame/VoStatusBar.h"
#include "frame/VoTabControlX.h"
#include "canvas/VoPanelSearchEditElement.h"
#include "graph/GraphDialog.h"
#include "graph/HomeHeadPanel.h"
#include "graph/HomeLeftPanel.h"
#include "canvas/VoPanelIconElements.h"
#include "canvas/VoPanelSelectButtonElement.h"
#include "graph/GraphDrawElement.h"
#include "graph/GraphPanel.h"
#include "graph/GraphPlotAreaPanel.h"
#include "graph/DrawingTools.h"
#include "input/VoApplicationTitleBar.h"
#include "input/VoYomikomiPopupX2.h"
#include "window/VoPanelControlElement.h"
#include "window/VoWindowInstance.h"
#include "workspace/Bunseki.h"
#include "workspace/ChartApliElement.h"
#include "workspace/CodeList.h"
#include "workspace/GraphKeisan.h"
#include "workspace/KeisenList.h"
#include "workspace/KeisenLoad.h"
#include "workspace/ReferenceFiles.h"
#include "workspace/TodayKabuka.h"
#include "net/VoPipeClient.h"
#include "text/VoDate.h"
#include <cstring>
#include <utility>
#include <vector>

using namespace home_panel;

namespace {

struct ReloadParam {
  HomePanel* home;
  CodeElm* code;
  int generation;
  VoOperateStatusBar* bar;  // not owned; null without a bar of that kind
};

struct TodayParam {
  HomePanel* home;
  HANDLE cancel;
  int ask;  // 0: nothing to ask, only the notice
  std::string request;
  TodayKabukaPending answer;
  // The lists the panels held before the load's notice, deleted by the thread after its own
  // notice: some 75,000 bars and line values, whose deletion took about a third of a code
  // switch's notice on the user-interface thread.
  KeisenLoadResult* retired = nullptr;
};

}  // namespace

DWORD WINAPI TodayKabukaThread(LPVOID param) {
  TodayParam* p = static_cast<TodayParam*>(param);
  HomePanel* home = p->home;
  if (p->ask) {
    std::string reply = SendCommandToPipe(kDunmorrowPipeName, p->request, kTodayReplyWaitMs, p->cancel);
    if (WaitForSingleObject(p->cancel, 0) != WAIT_OBJECT_0 &&
        ParseTodayReply(reply, p->answer.today, &p->answer.quote)) {
      std::lock_guard<std::mutex> lock(home->todayLock);
      delete home->todayPending;
      home->todayPending = new TodayKabukaPending(p->answer);
    }
  }
  // Also when nothing changed: the panels redraw as they are.
  if (home->hWnd != nullptr) PostMessageA(home->hWnd, WM_COMMAND, chart_cmd::kDataNotify, chart_cmd::kTodayPrice);
  if (p->retired != nullptr) {
    delete p->retired;
    SortKeisenLoadPools();
  }
  delete p;
  return 0;
}

DWORD WINAPI ReloadKeisenThread(LPVOID param) {
  ReloadParam* p = static_cast<ReloadParam*>(param);
  VoOperateStatusBar* bar = p->bar;
  // The wait picture runs while this thread works, cancelled or not: a newer reload joins
  // this thread before it sets the flag again, so the two never cross.
  if (bar != nullptr) bar->IsWaitThread(1);
  p->home->BuildAndPost(p->code, p->generation, &p->home->reloadStop);
  if (bar != nullptr) {
    bar->IsWaitThread(0);
    if (bar->GetHWND() != nullptr) PostMessageA(bar->GetHWND(), WM_COMMAND, vo_cmd::kStatusBarRedraw, 0);
  }
  delete p;
  return 0;
}

void HomePanel::SetChartsBusy(int flag) {
  for (GraphPanel* chart : charts) chart->SetBusy(flag);
}

void HomePanel::BuildAndPost(CodeElm* code, int myGeneration, const std::atomic<int>* stop) {
  KeisenLoadResult* result = new KeisenLoadResult();
  result->generation = myGeneration;
  int done = BuildKeisenLoad(
      apli, code, result, [this, myGeneration] { return generation.load() != myGeneration; }, stop);
  if (!done || generation.load() != myGeneration) {
    delete result;
    return;
  }
  // Whether today's request has a bar to fill is looked up here, on the load's thread, in the
  // bars no one else sees yet: the search walks the daily bars from the oldest, a tenth of the
  // notice when it ran there.
  const std::string today = getTodayDate();
  KeisenElm* todayBar = FindOpenTodayBar(result->periods[kPeriodDaily].bars, today.c_str());
  {
    std::lock_guard<std::mutex> lock(pendingLock);
    delete pending;
    pending = result;
    pendingTodayBar = todayBar;
    VoStrCopy(pendingTodayDate, sizeof(pendingTodayDate), today.c_str());
  }
  if (hWnd != nullptr) PostMessageA(hWnd, WM_COMMAND, chart_cmd::kDataNotify, chart_cmd::kLoaded);
}

void HomePanel::HideShadow() {
  if (apli != nullptr && apli->GetShadowPanel() != nullptr) apli->GetShadowPanel()->ViewPanel(0);
}

int HomePanel::ReadKeisenData() {
  RenewReferencesForLoad();
  CodeElm* code = apli != nullptr ? apli->GetCurrentCode() : nullptr;
  // Without a code there is nothing to load; the canvases show the start screen.
  if (code == nullptr) {
    if (apli != nullptr && apli->GetCodeList()->GetCount() > 0) {
      HideShadow();
    } else {
      EnableCodeControls(0);
    }
    return 0;
  }
  BuildAndPost(code, generation.load(), nullptr);
  // That load read the local files only: an index's prices are mirrored by the reload thread
  // once they are shown, so that the window waits on no network.
  if (IsIndexCode(code->GetCode()) && hWnd != nullptr) PostMessageA(hWnd, WM_COMMAND, chart_cmd::kReloadRequest, 0);
  return 0;
}

void HomePanel::RenewReferencesForLoad() {
  if (apli == nullptr) return;
  // The load goes on with the local files; a renewal that was due tells this panel at its end.
  ShowServerMissed(StartReferenceRenewal(apli, getTodayDate(), hWnd).serverMissed);
  ReadRenewedSplits(apli);
}

void HomePanel::OnReferencesRenewed() {
  if (apli == nullptr) return;
  const bool missed = ReferenceServerMissed(apli, getTodayDate());
  ShowServerMissed(missed);
  if (missed) return;
  // The chart shown was loaded from the files before: loaded again, it takes the renewed
  // splits and calendar (the reload reads the split file while no load runs).
  if (apli->GetCurrentCode() != nullptr) ReloadKeisenData();
}

void HomePanel::ShowServerMissed(bool missed) {
  if (missed) {
    SetStatusText(ReferenceMissedText(apli, getTodayDate()));
    return;
  }
  // A retry that reached the server: its miss is no longer the case. A text another road set
  // since (a document's, a job's) is that road's to change.
  VoStatusBar* plain = apli->GetVoStatusBar();
  VoOperateStatusBar* bar = GetWaitStatusBar();
  const char* shown = bar != nullptr ? bar->GetProgComment() : plain != nullptr ? plain->GetCaption() : nullptr;
  if (shown != nullptr &&
      (strcmp(shown, kReferenceServerMissedText) == 0 || strcmp(shown, kReferenceCertificateRefusedText) == 0))
    SetStatusText("");
}

void HomePanel::StopReload() {
  if (reloadThread == nullptr) return;
  // The thread sees the new generation between its steps and ends without posting; an index's
  // load waits for the data-server session, and on the server, only until the stop flag
  // (MirrorIndexFiles), so that this join never waits on the network.
  ++generation;
  reloadStop.store(1);
  VoJoinThread(&reloadThread);
  reloadStop.store(0);
}

void HomePanel::WaitReload() { VoJoinThread(&reloadThread); }

void HomePanel::StopTodayKabuka() {
  if (todayThread == nullptr) return;
  SetEvent(todayCancel);
  VoJoinThread(&todayThread);
}

void HomePanel::WaitTodayKabuka() { VoJoinThread(&todayThread); }

void HomePanel::StartTodayKabuka(KeisenLoadResult* retired) {
  StopTodayKabuka();
  if (todayCancel == nullptr || closing) {
    delete retired;
    return;
  }
  ResetEvent(todayCancel);
  {
    std::lock_guard<std::mutex> lock(todayLock);
    delete todayPending;
    todayPending = nullptr;
  }
  TodayParam* param = new TodayParam();
  param->home = this;
  param->cancel = todayCancel;
  param->answer.generation = generation.load();
  param->retired = retired;
  VoStrCopy(param->answer.today, sizeof(param->answer.today), getTodayDate().c_str());
  CodeElm* code = apli != nullptr ? apli->GetCurrentCode() : nullptr;
  // The load's own look-up serves the notice that handed its bars over, on the same date.
  const bool looked = loadedTodayDate[0] != '\0' && strcmp(loadedTodayDate, param->answer.today) == 0;
  KeisenElm* todayBar = looked ? loadedTodayBar : nullptr;
  loadedTodayDate[0] = '\0';
  param->ask = code != nullptr && apli->GetUseDunmorrowkaDayData() == 1 &&
               (looked ? todayBar : FindOpenTodayBar(charts[0]->GetSettei()->bars, param->answer.today)) != nullptr;
  if (param->ask) param->request = std::string("TODAY ") + code->GetTicker();
  todayThread = CreateThread(nullptr, 0, TodayKabukaThread, param, 0, nullptr);
  if (todayThread == nullptr) {
    delete param->retired;
    delete param;
  }
}

void HomePanel::TakeOverToday() {
  TodayKabukaPending* answer = nullptr;
  {
    std::lock_guard<std::mutex> lock(todayLock);
    std::swap(answer, todayPending);
  }
  if (answer == nullptr) return;
  // A quote asked for an earlier load belongs to other bars.
  if (answer->generation == generation.load()) {
    KeisenList* bars[4];
    GraphKeisanList* calculations[4];
    BunsekiGraphListList* series[4];
    for (int i = 0; i < 4; ++i) {
      GraphSettei* s = charts[i]->GetSettei();
      bars[i] = s->bars;
      calculations[i] = s->calculations;
      series[i] = s->series;
    }
    ApplyTodayQuote(bars, calculations, series, answer->today, answer->quote);
  }
  delete answer;
}

void HomePanel::ReloadKeisenData() {
  // The close ends the loads: none starts after it.
  if (closing) return;
  StopReload();
  StopTodayKabuka();
  RenewReferencesForLoad();
  int myGeneration = ++generation;
  CodeElm* code = apli != nullptr ? apli->GetCurrentCode() : nullptr;
  if (code == nullptr) {
    // A load stopped above never sends its notice, which would have freed the charts.
    SetChartsBusy(0);
    if (apli != nullptr && apli->GetCodeList()->GetCount() > 0) {
      HideShadow();
    } else {
      EnableCodeControls(0);
    }
    return;
  }
  SetChartsBusy(1);
  ReloadParam* param = new ReloadParam{this, code, myGeneration, GetWaitStatusBar()};
  reloadThread = CreateThread(nullptr, 0, ReloadKeisenThread, param, 0, nullptr);
  if (reloadThread == nullptr) {
    delete param;
    SetChartsBusy(0);
  }
}

KeisenLoadResult* HomePanel::TakeOverLoad() {
  KeisenLoadResult* result = nullptr;
  KeisenElm* todayBar = nullptr;
  char today[sizeof(pendingTodayDate)];
  {
    std::lock_guard<std::mutex> lock(pendingLock);
    std::swap(result, pending);
    todayBar = pendingTodayBar;
    VoStrCopy(today, sizeof(today), pendingTodayDate);
    pendingTodayBar = nullptr;
    pendingTodayDate[0] = '\0';
  }
  loadedTodayDate[0] = '\0';
  if (result == nullptr) return nullptr;
  if (result->generation != generation.load()) return result;
  loadedTodayBar = todayBar;
  VoStrCopy(loadedTodayDate, sizeof(loadedTodayDate), today);
  userCsvNotice = result->userCsvNotice;
  todayFileNotice = result->todayFileNotice;
  if (result->serverMissed) ShowServerMissed(true);
  KeisenScale scales[4];
  ReadKeisenScales(apli->GetScaleDb(), result->code, scales);
  for (int i = 0; i < 4; ++i) {
    GraphSettei* s = charts[i]->GetSettei();
    charts[i]->GetCanvas()->ResetEditState();
    // The panel's lists go to the result, which deletes them with itself.
    std::swap(s->bars, result->periods[i].bars);
    std::swap(s->series, result->periods[i].series);
    std::swap(s->calculations, result->periods[i].calculations);
    charts[i]->SetScales(scales[i].pitch, scales[i].factor);
  }
  // The new code's objects at the current step.
  ReadGraphCtrlHistory();
  apli->SetMarketdayFileName(result->marketdayFileName);
  if (result->marketdayFilePath[0] != '\0') apli->SetMarketdayFilePath(result->marketdayFilePath);
  // The buttons that follow the code: those that need one (disabled while the code list was
  // empty, and never enabled again otherwise), its favourite flag, its own data file, today's
  // file. The tool palette draws once with all of them, and only when one of its buttons
  // changed: most loads leave them all as they were, and drawing the palette took more than
  // the price steps of all four periods. The tool bar draws after the notice's take-over.
  const unsigned palette = PaletteEnabled();
  SetCodeControls(1);
  headPanel->GetFavouriteAddButton()->isSelect(result->okini ? 1 : 0);
  leftPanel->GetUserDataButton()->isEnable(result->userCsvEnabled ? 1 : 0);
  leftPanel->GetTodayButton()->isEnable(result->todayFileEnabled ? 1 : 0);
  if (PaletteEnabled() != palette) leftPanel->Redraw();
  return result;
}

void HomePanel::OnDataNotify(int what) {
  switch (what) {
    case chart_cmd::kLoaded: {
      KeisenLoadResult* retired = TakeOverLoad();
      headPanel->Redraw();
      for (GraphPanel* chart : charts) {
        chart->InitIchimemoriList();
        chart->InitScroll();
      }
      SetChartsBusy(0);
      HideShadow();
      StartTodayKabuka(retired);
      if (!todayFileNotice.empty()) {
        SetStatusText(todayFileNotice.c_str());
        todayFileNotice.clear();
      }
      if (!userCsvNotice.empty()) {
        std::string notice;
        notice.swap(userCsvNotice);
        MessageBoxA(VoModalOwner(hWnd), notice.c_str(), "ユーザーグラフ", MB_OK | MB_ICONWARNING);
      }
      return;
    }
    case chart_cmd::kTodayPrice:
      TakeOverToday();
      for (GraphPanel* chart : charts) chart->Redraw(0);
      return;
    case chart_cmd::kYomikomiStart:
      RunYomikomi(1);
      return;
    case chart_cmd::kYomikomiEnd:
      RunYomikomi(0);
      return;
    case chart_cmd::kQuickRedraw:
      for (GraphPanel* chart : charts) chart->Redraw(1);
      return;
    default:
      return;
  }
}

// ---- loading animations ----

void HomePanel::StartYomikomiThreads() {
  if (hWnd != nullptr && GetWindowThreadProcessId(hWnd, nullptr) != GetCurrentThreadId()) {
    PostMessageA(hWnd, WM_COMMAND, chart_cmd::kDataNotify, chart_cmd::kYomikomiStart);
    return;
  }
  RunYomikomi(1);
}

void HomePanel::EndYomikomiThreads() {
  if (hWnd != nullptr && IsWindow(hWnd) && GetWindowThreadProcessId(hWnd, nullptr) != GetCurrentThreadId()) {
    PostMessageA(hWnd, WM_COMMAND, chart_cmd::kDataNotify, chart_cmd::kYomikomiEnd);
    return;
  }
  RunYomikomi(0);
}

void HomePanel::RunYomikomi(int on) {
  if (apli == nullptr || (on && closing)) return;
  for (int i = 0; i < 4; ++i) {
    VoYomikomiPopupX2* popup = apli->GetChartYomikomiPopup(i);
    if (popup == nullptr) continue;
    if (!on) {
      popup->Isthread(0);
      continue;
    }
    HWND chart = charts[i]->GetHWND();
    RECT& r = yomikomiRects[i];
    r = RECT{0, 0, 0, 0};
    bool shown = chart != nullptr && (GetWindowLongA(chart, GWL_STYLE) & WS_VISIBLE);
    if (shown && !IsDocked(i)) {
      GetWindowRect(dialogs[i]->GetHWND(), &r);
    } else if (shown) {
      HWND main = apli->GetApliHWND() != nullptr ? apli->GetApliHWND() : GetAncestor(hWnd, GA_ROOT);
      if (main != nullptr) GetWindowRect(main, &r);
    }
    if (popup->GetHWND() == nullptr && hWnd != nullptr) popup->Show(GetAncestor(hWnd, GA_ROOT), 0);
    popup->SetAwrc(&r);
    popup->Isthread(1);
    popup->RunThread(0);
  }
}
