// The chart load's thread and notice.
#include "base/VoCompat.h"
#include "graph/HomePanel.h"
#include "base/VoSjis.h"
#include "frame/ShadowPanel.h"
#include "frame/VoStatusBar.h"
#include "graph/GraphDrawElement.h"
#include "graph/GraphPanel.h"
#include "graph/GraphPlotAreaPanel.h"
#include "window/VoWindowInstance.h"
#include "workspace/Bunseki.h"
#include "workspace/ChartApliElement.h"
#include "workspace/CodeList.h"
#include "workspace/GraphKeisan.h"
#include "workspace/KeisenList.h"
#include "workspace/KeisenLoad.h"
#include "workspace/TodayKabuka.h"
#include "net/VoPipeClient.h"
#include "text/VoDate.h"

#include <cstring>
#include <utility>
#include <vector>

namespace {

const char* const kPeriodCodes[4] = {"d", "w", "m", "y"};

struct ReloadParam {
  HomePanel* home;
  CodeElm* code;
  int generation;
  VoOperateStatusBar* bar;  // not owned; null without a bar of that kind
};

}  // namespace

struct TodayKabukaPending {
  int generation;
  char today[16];
  TodayQuote quote;
};

namespace {

struct TodayParam {
  HomePanel* home;
  HANDLE cancel;
  int ask;  // 0: nothing to ask, only the notice
  std::string request;
  TodayKabukaPending answer;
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
  if (home->hWnd != nullptr) PostMessageA(home->hWnd, WM_COMMAND, HomePanel::kDataNotify, HomePanel::kTodayPrice);
  delete p;
  return 0;
}

DWORD WINAPI ReloadKeisenThread(LPVOID param) {
  ReloadParam* p = static_cast<ReloadParam*>(param);
  VoOperateStatusBar* bar = p->bar;
  // The wait picture runs while this thread works, cancelled or not: a newer reload joins
  // this thread before it sets the flag again, so the two never cross.
  if (bar != nullptr) bar->IsWaitThread(1);
  p->home->BuildAndPost(p->code, p->generation);
  if (bar != nullptr) {
    bar->IsWaitThread(0);
    if (bar->GetHWND() != nullptr) PostMessageA(bar->GetHWND(), WM_COMMAND, HomePanel::kStatusBarRepaint, 0);
  }
  delete p;
  return 0;
}

HomePanel::HomePanel(char* caption, int x, int y, int width, int height, ChartApliElement* apli)
    : VoPanelX(caption, x, y, width, height),
      apli(apli),
      reloadThread(nullptr),
      generation(0),
      pending(nullptr),
      reloadCode(nullptr),
      shownPeriod(0),
      todayThread(nullptr),
      todayCancel(CreateEventA(nullptr, TRUE, FALSE, nullptr)),
      todayPending(nullptr) {
  titleDocText[0] = 0;
  recordSavedPath = 0;
  for (int i = 0; i < 4; ++i) {
    charts[i] = new GraphPanel(const_cast<char*>(""), 0, 0, 0, 0, apli);
    GraphSettei* s = charts[i]->GetSettei();
    VoStrCopy(s->periodCode, sizeof(s->periodCode), kPeriodCodes[i]);
    if (apli != nullptr) apli->SetScaleAddress(i, &s->pitch, &s->vScale);
  }
}

HomePanel::~HomePanel() {
  // A document thread works on the code list and posts to this window: joined first.
  document.WaitThread();
  StopReload();
  StopTodayKabuka();
  if (todayCancel != nullptr) CloseHandle(todayCancel);
  todayCancel = nullptr;
  delete todayPending;
  todayPending = nullptr;
  delete pending;
  pending = nullptr;
  if (apli != nullptr) {
    for (int i = 0; i < 4; ++i) apli->SetScaleAddress(i, nullptr, nullptr);
  }
  for (GraphPanel*& chart : charts) {
    if (chart->GetHWND() != nullptr && IsWindow(chart->GetHWND())) DestroyWindow(chart->GetHWND());
    delete chart;
    chart = nullptr;
  }
}

void HomePanel::Show(HWND parent, int id) { ShowAs("HomePanel", parent, id); }

VoOperateStatusBar* HomePanel::GetWaitStatusBar() {
  if (apli == nullptr) return nullptr;
  return dynamic_cast<VoOperateStatusBar*>(apli->GetVoStatusBar());
}

int HomePanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPanelX::OnCreate(hwnd, wParam, lParam);
  for (int i = 0; i < 4; ++i) {
    charts[i]->Show(hwnd, 100 + i);
    charts[i]->SetListener(this);
    charts[i]->GetCanvas()->SetListener(this);
    if (i != shownPeriod) ShowWindow(charts[i]->GetHWND(), SW_HIDE);
  }
  return 1;
}

int HomePanel::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  RECT r;
  GetClientRect(hwnd, &r);
  for (GraphPanel* chart : charts) MoveWindow(chart->GetHWND(), 0, 0, r.right, r.bottom, TRUE);
  return 1;
}

void HomePanel::ShowPeriod(int period) {
  if (period < 0 || period > 3) return;
  shownPeriod = period;
  for (int i = 0; i < 4; ++i) ShowWindow(charts[i]->GetHWND(), i == period ? SW_SHOW : SW_HIDE);
}

int HomePanel::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kDataNotify) {
    if (lParam == kDocumentOpened || lParam == kDocumentSaved) {
      OnDocumentDone(static_cast<int>(lParam), HIWORD(wParam));
    } else {
      OnDataNotify(static_cast<int>(lParam));
    }
    return 1;
  }
  switch (LOWORD(wParam)) {
    case kObjectCreated:
    case kObjectEdited:
    case kObjectsHidden:
    case kObjectRelocated:
      RecordCanvasChange(LOWORD(wParam), lParam);
      return 1;
    case kListObjectsEdited:
      RecordListChange(lParam);
      return 1;
    case kUndo:
      document.Undo();
      MoveHistory();
      return 1;
    case kRedo:
      document.Redo();
      MoveHistory();
      return 1;
    default:
      break;
  }
  return VoPanelX::OnCommand(hwnd, wParam, lParam);
}

int HomePanel::RecordCanvasChange(int command, LPARAM lParam) {
  int period = -1;
  for (int i = 0; i < 4; ++i) {
    if (reinterpret_cast<LPARAM>(charts[i]->GetCanvas()) == lParam) period = i;
  }
  CodeElm* code = apli != nullptr ? apli->GetCurrentCode() : nullptr;
  if (period < 0 || code == nullptr) return 0;
  GraphPlotAreaPanel* canvas = charts[period]->GetCanvas();
  std::vector<GraphDrawElement*> objects;
  if (command == kObjectCreated && canvas->GetNewObject() != nullptr) {
    objects.push_back(canvas->GetNewObject());
  } else if ((command == kObjectRelocated || command == kObjectEdited) && canvas->GetHotObject() != nullptr) {
    objects.push_back(canvas->GetHotObject());
  } else if (command == kObjectsHidden) {
    // One key press is one step, however many objects it deleted.
    GraphDrawList* list = canvas->GetGraphDrawList();
    for (GraphDrawElement* e = list->First(); e; e = GraphDrawList::Next(e)) {
      if (!e->selected) continue;
      e->selected = 0;
      e->visible = 0;
      objects.push_back(e);
    }
  }
  if (objects.empty()) return 0;
  return document.RecordStep(kPeriodCodes[period], code->GetCode(), objects.data(), static_cast<int>(objects.size()));
}

int HomePanel::RecordListChange(LPARAM lParam) {
  int period = -1;
  for (int i = 0; i < 4; ++i) {
    if (reinterpret_cast<LPARAM>(charts[i]->GetCanvas()->GetGraphDrawList()) == lParam) period = i;
  }
  CodeElm* code = apli != nullptr ? apli->GetCurrentCode() : nullptr;
  if (period < 0 || code == nullptr) return 0;
  GraphDrawList* list = charts[period]->GetCanvas()->GetGraphDrawList();
  std::vector<GraphDrawElement*> objects;
  for (GraphDrawElement* e = list->First(); e; e = GraphDrawList::Next(e)) {
    if (e->selected) objects.push_back(e);
  }
  if (objects.empty()) return 0;
  return document.RecordStep(kPeriodCodes[period], code->GetCode(), objects.data(), static_cast<int>(objects.size()));
}

namespace {

const char kChartFileFilter[] = "クイルマーケットファイル(*.qmkt)\0*.qmkt\0\0";
const char kSavedText[] = "保存しました";
const char kSaveFailedText[] = "保存できませんでした";
const char kOpenFailedText[] = "ファイルを開けませんでした";
const char kDocumentBusyText[] = "ファイルの読み書きが終わるまでお待ちください";

}  // namespace

void HomePanel::ShowShadow() {
  ShadowPanel* shadow = apli != nullptr ? apli->GetShadowPanel() : nullptr;
  if (shadow == nullptr || shadow->GetHWND() == nullptr) return;
  VoPlaceShadowOver(shadow, apli->GetApliHWND());
  shadow->ViewPanel(1);
}

void HomePanel::SetTitleDocText(const char* text) {
  VoStrCopyTo(titleDocText, text);
  VoControl* title = apli != nullptr ? apli->GetTitleVar() : nullptr;
  if (title != nullptr && title->GetHWND() != nullptr) InvalidateRect(title->GetHWND(), nullptr, TRUE);
}

void HomePanel::SetStatusText(const char* text) {
  VoOperateStatusBar* bar = GetWaitStatusBar();
  if (bar == nullptr) return;
  bar->SetProgComment(const_cast<char*>(text));
  if (bar->GetHWND() != nullptr) InvalidateRect(bar->GetHWND(), nullptr, TRUE);
}

int HomePanel::OpenChartFile(HWND, int, void*) {
  ShowShadow();
  char path[260] = "";
  OPENFILENAMEA ofn = {};
  ofn.lStructSize = sizeof(ofn);
  ofn.hwndOwner = nullptr;
  ofn.lpstrFilter = kChartFileFilter;
  ofn.lpstrDefExt = ".qmkt";
  ofn.lpstrTitle = "クイルマーケットファイルを開きます。";
  ofn.lpstrInitialDir = document.GetDocFolder()[0] != 0 ? document.GetDocFolder() : nullptr;
  ofn.lpstrFile = path;
  ofn.nMaxFile = sizeof(path);
  ofn.Flags = OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR;
  // The shadow stays over the window until the reload that ends the opening hides it.
  if (!GetOpenFileNameA(&ofn) || !OpenChartFilePath(path)) HideShadow();
  return 1;
}

int HomePanel::OpenChartFilePath(const char* path) {
  if (path == nullptr || path[0] == 0 || strlen(path) >= sizeof(titleDocText)) return 0;
  if (document.IsThreadRunning()) {
    SetStatusText(kDocumentBusyText);
    return 0;
  }
  if (apli != nullptr) RecordRecentChartFile(apli->GetFileOpenHisDbPath(), path, apli->GetRecentChartFiles());
  SetTitleDocText(path);
  HWND target = hWnd;
  int started = document.StartOpenThread(path, apli != nullptr ? apli->GetCodeList() : nullptr, [target](int result) {
    PostMessageA(target, WM_COMMAND, MAKEWPARAM(kDataNotify, result ? 1 : 0), kDocumentOpened);
  });
  if (!started) {
    SetTitleDocText(document.GetSavedPath());
    SetStatusText(kDocumentBusyText);
  }
  return started;
}

int HomePanel::OpenCommandLineChartFile(HWND, int, void*) {
  char path[260];
  ChartFileFromCommandLine(apli != nullptr ? apli->GetCommandLineText() : nullptr, path);
  if (path[0] != 0) OpenChartFilePath(path);
  return 1;
}

int HomePanel::StartSave(const char* path) {
  if (document.IsThreadRunning()) {
    SetStatusText(kDocumentBusyText);
    return 0;
  }
  SetTitleDocText(path != nullptr ? path : document.GetSavedPath());
  SetChartsBusy(1);
  VoOperateStatusBar* bar = GetWaitStatusBar();
  if (bar != nullptr) bar->IsWaitThread(1);
  HWND target = hWnd;
  int started = document.StartSaveThread(path, apli != nullptr ? apli->GetCodeList() : nullptr, [target](int result) {
    PostMessageA(target, WM_COMMAND, MAKEWPARAM(kDataNotify, result ? 1 : 0), kDocumentSaved);
  });
  if (!started) {
    SetChartsBusy(0);
    if (bar != nullptr) bar->IsWaitThread(0);
    SetTitleDocText(document.GetSavedPath());
    SetStatusText(kDocumentBusyText);
  }
  return started;
}

int HomePanel::SaveChartFile(HWND hwnd, int command, void* list) {
  if (apli == nullptr || apli->GetCurrentCode() == nullptr) return 0;
  if (document.GetSavedPath()[0] == 0) return SaveAsChartFile(hwnd, command, list);
  StartSave(nullptr);
  return 1;
}

int HomePanel::SaveAsChartFile(HWND hwnd, int, void*) {
  if (apli == nullptr || apli->GetCurrentCode() == nullptr) return 0;
  char path[260];
  VoStrCopyTo(path, document.GetDocName());
  OPENFILENAMEA ofn = {};
  ofn.lStructSize = sizeof(ofn);
  ofn.hwndOwner = hwnd;
  ofn.lpstrFilter = kChartFileFilter;
  ofn.lpstrDefExt = ".qmkt";
  ofn.lpstrTitle = "クイルマーケットファイルを保存します。";
  ofn.lpstrInitialDir = document.GetDocFolder()[0] != 0 ? document.GetDocFolder() : nullptr;
  ofn.lpstrFile = path;
  ofn.nMaxFile = sizeof(path);
  ofn.Flags = OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR | OFN_OVERWRITEPROMPT;
  if (!GetSaveFileNameA(&ofn)) return 1;
  if (document.IsThreadRunning()) {
    SetStatusText(kDocumentBusyText);
    return 1;
  }
  // The document takes the new name, and the recent list the path, only when the save has
  // written the file: the list leaves out paths without a file.
  if (StartSave(path)) recordSavedPath = 1;
  return 1;
}

int HomePanel::NewChartFile(HWND, int, void*) {
  ShowShadow();
  int answer = MessageBoxA(nullptr, "現在の作業状態を初期化して新しいファイルを作成してもよろしいですか?", "クイルマーケット",
                           MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2);
  if (answer == IDYES) {
    if (document.IsThreadRunning()) {
      SetStatusText(kDocumentBusyText);
    } else {
      document.WaitThread();
      document.SetUntitled(apli != nullptr ? apli->GetTempFolder() : "");
      document.InitChartFile(apli != nullptr ? apli->GetCodeList() : nullptr);
      document.ClearHistorySteps();
      SetTitleDocText("");
      ReloadKeisenData();
    }
  }
  HideShadow();
  return 1;
}

void HomePanel::OnDocumentDone(int what, int result) {
  document.WaitThread();
  if (what == kDocumentSaved) {
    SetChartsBusy(0);
    VoOperateStatusBar* bar = GetWaitStatusBar();
    if (bar != nullptr) bar->IsWaitThread(0);
    for (GraphPanel* chart : charts) {
      if (chart->GetCanvas()->GetHWND() != nullptr) InvalidateRect(chart->GetCanvas()->GetHWND(), nullptr, FALSE);
    }
    // A failed save keeps the document's previous name and says so; never the success text.
    SetTitleDocText(document.GetSavedPath());
    SetStatusText(result ? kSavedText : kSaveFailedText);
    if (result && recordSavedPath && apli != nullptr)
      RecordRecentChartFile(apli->GetFileOpenHisDbPath(), document.GetSavedPath(), apli->GetRecentChartFiles());
    recordSavedPath = 0;
    return;
  }
  // A failed open kept the previous document with its steps (resetting them would let the
  // next change drop its undo history): the title names it again.
  if (!result) {
    SetTitleDocText(document.GetSavedPath());
    SetStatusText(kOpenFailedText);
  }
  ReloadKeisenData();
}

void HomePanel::ReadGraphCtrlHistory() {
  GraphDrawList* lists[4];
  for (int i = 0; i < 4; ++i) {
    // The canvas lets go of every object it points at before the list is rebuilt.
    charts[i]->GetCanvas()->ResetEditState();
    lists[i] = charts[i]->GetCanvas()->GetGraphDrawList();
  }
  CodeElm* code = apli != nullptr ? apli->GetCurrentCode() : nullptr;
  document.ReadGraphCtrlHistory(code != nullptr ? code->GetCode() : nullptr, lists);
}

void HomePanel::MoveHistory() {
  ReadGraphCtrlHistory();
  for (GraphPanel* chart : charts) {
    chart->GetCanvas()->Draw();
    if (chart->GetCanvas()->GetHWND() != nullptr) InvalidateRect(chart->GetCanvas()->GetHWND(), nullptr, FALSE);
  }
}

void HomePanel::SetChartsBusy(int flag) {
  for (GraphPanel* chart : charts) chart->SetBusy(flag);
}

void HomePanel::BuildAndPost(CodeElm* code, int myGeneration) {
  KeisenLoadResult* result = new KeisenLoadResult();
  result->generation = myGeneration;
  int done = BuildKeisenLoad(apli, code, result, [this, myGeneration] { return generation.load() != myGeneration; });
  if (!done || generation.load() != myGeneration) {
    delete result;
    return;
  }
  {
    std::lock_guard<std::mutex> lock(pendingLock);
    delete pending;
    pending = result;
  }
  if (hWnd != nullptr) PostMessageA(hWnd, WM_COMMAND, kDataNotify, kLoaded);
}

void HomePanel::HideShadow() {
  if (apli != nullptr && apli->GetShadowPanel() != nullptr) apli->GetShadowPanel()->ViewPanel(0);
}

int HomePanel::ReadKeisenData() {
  CodeElm* code = apli != nullptr ? apli->GetCurrentCode() : nullptr;
  // Without a code there is nothing to load; the canvases show the start screen.
  if (code == nullptr) {
    if (apli != nullptr && apli->GetCodeList()->GetCount() > 0) HideShadow();
    return 0;
  }
  BuildAndPost(code, generation.load());
  return 0;
}

void HomePanel::StopReload() {
  if (reloadThread == nullptr) return;
  // The thread sees the new generation between its steps and ends without posting.
  ++generation;
  WaitForSingleObject(reloadThread, INFINITE);
  CloseHandle(reloadThread);
  reloadThread = nullptr;
}

void HomePanel::WaitReload() {
  if (reloadThread == nullptr) return;
  WaitForSingleObject(reloadThread, INFINITE);
  CloseHandle(reloadThread);
  reloadThread = nullptr;
}

void HomePanel::StopTodayKabuka() {
  if (todayThread == nullptr) return;
  SetEvent(todayCancel);
  WaitForSingleObject(todayThread, INFINITE);
  CloseHandle(todayThread);
  todayThread = nullptr;
}

void HomePanel::WaitTodayKabuka() {
  if (todayThread == nullptr) return;
  WaitForSingleObject(todayThread, INFINITE);
  CloseHandle(todayThread);
  todayThread = nullptr;
}

void HomePanel::StartTodayKabuka() {
  StopTodayKabuka();
  if (todayCancel == nullptr) return;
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
  VoStrCopy(param->answer.today, sizeof(param->answer.today), getTodayDate().c_str());
  CodeElm* code = apli != nullptr ? apli->GetCurrentCode() : nullptr;
  param->ask = code != nullptr && apli->GetUseDunmorrowkaDayData() == 1 &&
               FindOpenTodayBar(charts[0]->GetSettei()->bars, param->answer.today) != nullptr;
  if (param->ask) param->request = std::string("TODAY ") + code->GetTicker();
  todayThread = CreateThread(nullptr, 0, TodayKabukaThread, param, 0, nullptr);
  if (todayThread == nullptr) delete param;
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
  StopReload();
  StopTodayKabuka();
  int myGeneration = ++generation;
  CodeElm* code = apli != nullptr ? apli->GetCurrentCode() : nullptr;
  if (code == nullptr) {
    if (apli != nullptr && apli->GetCodeList()->GetCount() > 0) HideShadow();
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

void HomePanel::TakeOverLoad() {
  KeisenLoadResult* result = nullptr;
  {
    std::lock_guard<std::mutex> lock(pendingLock);
    std::swap(result, pending);
  }
  if (result == nullptr) return;
  if (result->generation != generation.load()) {
    delete result;
    return;
  }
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
  delete result;
}

void HomePanel::OnDataNotify(int what) {
  switch (what) {
    case kLoaded:
      TakeOverLoad();
      for (GraphPanel* chart : charts) {
        chart->InitIchimemoriList();
        chart->InitScroll();
      }
      SetChartsBusy(0);
      HideShadow();
      StartTodayKabuka();
      return;
    case kTodayPrice:
      TakeOverToday();
      for (GraphPanel* chart : charts) {
        chart->GetCanvas()->Draw();
        InvalidateRect(chart->GetCanvas()->GetHWND(), nullptr, FALSE);
      }
      return;
    case kQuickRedraw:
      for (GraphPanel* chart : charts) {
        chart->GetCanvas()->DrawQuick();
        InvalidateRect(chart->GetCanvas()->GetHWND(), nullptr, FALSE);
      }
      return;
    default:
      return;
  }
}
