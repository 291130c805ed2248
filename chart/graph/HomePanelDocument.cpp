// The home workspace's document: open, save and new, and the history steps the canvases record.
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
#include "workspace/TodayKabuka.h"
#include "net/VoPipeClient.h"
#include "text/VoDate.h"
#include <cstring>
#include <utility>
#include <vector>

using namespace home_panel;

int HomePanel::RecordCanvasChange(int command, LPARAM lParam) {
  int period = -1;
  for (int i = 0; i < 4; ++i) {
    if (reinterpret_cast<LPARAM>(charts[i]->GetCanvas()) == lParam) period = i;
  }
  CodeElm* code = apli != nullptr ? apli->GetCurrentCode() : nullptr;
  if (period < 0 || code == nullptr) return 0;
  GraphPlotAreaPanel* canvas = charts[period]->GetCanvas();
  std::vector<GraphDrawElement*> objects;
  if (command == chart_cmd::kObjectCreated && canvas->GetNewObject() != nullptr) {
    objects.push_back(canvas->GetNewObject());
  } else if ((command == chart_cmd::kObjectRelocated || command == chart_cmd::kObjectEdited) &&
             canvas->GetHotObject() != nullptr) {
    objects.push_back(canvas->GetHotObject());
  } else if (command == chart_cmd::kObjectsHidden && canvas->GetNewObject() != nullptr) {
    // A text emptied in its editor, already hidden by the canvas.
    objects.push_back(canvas->GetNewObject());
  } else if (command == chart_cmd::kObjectsHidden) {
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
const char kCloseAfterDocumentText[] = "ファイルの読み書きが終わってから終了します";

}  // namespace

int HomePanel::AskDocumentQuestion(const char* question) {
  if (asking) return 0;
  // Owned, so that the window stays disabled under the question: a second click on its × or
  // a tool bar button would otherwise ask again inside this box's loop, and the inner answer
  // could end the window the outer one still works on.
  HWND owner = apli != nullptr ? apli->GetApliHWND() : nullptr;
  asking = 1;
  int answer =
      MessageBoxA(VoModalOwner(owner), question, "クイルマーケット", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2);
  asking = 0;
  return answer == IDYES ? 1 : 0;
}

int HomePanel::HoldCloseForSave() {
  // A save cut by the process's end would leave the old document and its temporary file, and
  // the working copy and code list it reads are freed with the window.
  if (!document.IsSaving()) return 0;
  if (!closeAfterDocument) SetStatusText(kCloseAfterDocumentText);
  closeAfterDocument = 1;
  return 1;
}

int HomePanel::HoldCloseForOpen() {
  if (!document.IsThreadRunning() || document.IsSaving()) return 0;
  closing = 1;
  // An open is dropped with the window: stopped, it ends at once, unless one read holds it (a
  // share that stopped answering); the close does not wait past its bound for that read.
  document.StopOpen();
  if (document.IsOpenPastBound()) return 0;
  if (!closeAfterDocument) SetStatusText(kCloseAfterDocumentText);
  closeAfterDocument = 1;
  return 1;
}

int HomePanel::MayDropUnsavedSteps(const char* question) {
  if (asking) return 0;
  if (!document.HasUnsavedSteps()) return 1;
  return AskDocumentQuestion(question);
}

int HomePanel::OpenChartFile(HWND, int, void*) {
  if (asking) return 1;
  ShowShadow();
  if (!MayDropUnsavedSteps(kDropUnsavedForOpenText)) {
    HideShadow();
    return 1;
  }
  char path[260] = "";
  OPENFILENAMEA ofn = {};
  ofn.lStructSize = sizeof(ofn);
  ofn.hwndOwner = VoModalOwner(hWnd);
  ofn.lpstrFilter = kChartFileFilter;
  ofn.lpstrDefExt = ".qmkt";
  ofn.lpstrTitle = "クイルマーケットファイルを開きます。";
  ofn.lpstrInitialDir = document.GetDocFolder()[0] != 0 ? document.GetDocFolder() : nullptr;
  ofn.lpstrFile = path;
  ofn.nMaxFile = sizeof(path);
  ofn.Flags = OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR;
  // Owned, as the questions are: with the window disabled under the dialog, no close ends it
  // before the dialog's return goes on with this panel.
  // The shadow stays over the window until the reload that ends the opening hides it.
  if (!GetOpenFileNameA(&ofn) || !OpenChartFilePath(path)) HideShadow();
  return 1;
}

int HomePanel::OpenChartFilePath(const char* path) {
  if (path == nullptr || path[0] == 0 || strlen(path) >= sizeof(titleDocText) || closing) return 0;
  if (document.IsThreadRunning()) {
    SetStatusText(kDocumentBusyText);
    return 0;
  }
  if (apli != nullptr) RecordRecentChartFile(apli->GetFileOpenHisDbPath(), path, apli->GetRecentChartFiles());
  UpdateRecentButton();
  SetTitleDocText(path);
  HWND target = hWnd;
  int started = document.StartOpenThread(path, apli != nullptr ? apli->GetCodeList() : nullptr, [target](int result) {
    PostMessageA(target, WM_COMMAND, MAKEWPARAM(chart_cmd::kDataNotify, result ? 1 : 0), chart_cmd::kDocumentOpened);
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
  if (closing) return 0;
  if (document.IsThreadRunning()) {
    SetStatusText(kDocumentBusyText);
    return 0;
  }
  SetTitleDocText(path != nullptr ? path : document.GetSavedPath());
  SetChartsBusy(1);
  StartYomikomiThreads();
  VoOperateStatusBar* bar = GetWaitStatusBar();
  if (bar != nullptr) bar->IsWaitThread(1);
  HWND target = hWnd;
  int started = document.StartSaveThread(path, apli != nullptr ? apli->GetCodeList() : nullptr, [target](int result) {
    PostMessageA(target, WM_COMMAND, MAKEWPARAM(chart_cmd::kDataNotify, result ? 1 : 0), chart_cmd::kDocumentSaved);
  });
  if (!started) {
    SetChartsBusy(0);
    EndYomikomiThreads();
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
  ofn.hwndOwner = VoModalOwner(hwnd);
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
  // The standing question keeps the shadow it showed.
  if (asking) return 1;
  ShowShadow();
  if (AskDocumentQuestion("現在の作業状態を初期化して新しいファイルを作成してもよろしいですか?")) {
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
  if (closeAfterDocument) {
    // Posted, so that this notice ends first; the close asks again what it asks (unsaved steps
    // after a failed save), and a document thread started before it arrives is waited for too.
    // The close stays held until it happens or the person keeps the program: a box standing
    // when it arrives only delays it.
    if (apli != nullptr && apli->GetApliHWND() != nullptr) PostMessageA(apli->GetApliHWND(), WM_CLOSE, 0, 0);
  }
  // The close goes on: the stopped open leaves the charts as they are, and nothing loads.
  if (closing) return;
  if (what == chart_cmd::kDocumentSaved) {
    document.SaveThreadDone(result);
    SetChartsBusy(0);
    EndYomikomiThreads();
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
    UpdateRecentButton();
    recordSavedPath = 0;
    return;
  }
  // A failed open kept the previous document with its steps (resetting them would let the
  // next change drop its undo history): the title names it again.
  if (!result) {
    SetTitleDocText(document.GetSavedPath());
    SetStatusText(kOpenFailedText);
  }
  // An opened document brings its own favourites: the list of the old ones is switched off.
  headPanel->GetFavouriteListButton()->isSelect(0);
  headPanel->Redraw();
  ClearRecentOpenFlag();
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
