// The home workspace's code search: the search field, its drop-down and the search itself.
#include "base/VoCompat.h"
#include "graph/HomePanel.h"
#include "graph/HomePanelInternal.h"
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

// ---- code search ----

void HomePanel::SetSearchField(VoPanelSearchEditElement* field, VoComboPopup* drop) {
  if (searchField != nullptr) searchField->SetSansyoStringList(nullptr);
  searchField = field;
  searchDrop = drop;
  // The drop-down lists the workspace's suggestions, none until the search text changes.
  searchRows.Release();
  searchRows.initialize();
  if (searchField != nullptr) searchField->SetSansyoStringList(&searchRows);
  if (searchDrop != nullptr) searchDrop->SetStringList(&searchRows);
}

void HomePanel::GetSearchText(char* out, int size) {
  out[0] = 0;
  if (searchField == nullptr || size <= 0) return;
  VoStrCopy(out, static_cast<size_t>(size), searchField->GetCaption());
}

void HomePanel::FillSearchRows() {
  char text[kSearchTextSize];
  GetSearchText(text, sizeof(text));
  CodeList found;
  if (text[0] != 0 && apli != nullptr) SearchCodeList(apli->GetMasterCodeList(), text, &found);
  ListSearchRows(&found);
}

void HomePanel::ListSearchRows(CodeList* found) {
  searchRows.Release();
  searchRows.initialize();
  for (VoListXElement* e = found->GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    CodeElm* code = static_cast<CodeElm*>(e);
    char row[VoStringElement::kStrSize];
    // A long name is cut at a character, never inside one.
    VoStrCopy(row, sizeof(row), code->GetCode());
    VoStrAppend(row, sizeof(row), " ");
    VoStrAppend(row, sizeof(row), code->GetName());
    searchRows.CreateStringElm(row);
  }
  if (searchDrop != nullptr) {
    searchDrop->SetStringList(&searchRows);
    searchDrop->SetStartRow(0);
    searchDrop->SetMovingRow(0);
  }
  SizeSearchDrop();
}

void HomePanel::SizeSearchDrop() {
  int rows = searchRows.GetElmCount();
  int height = rows * kSearchRowHeight;
  if (height > kSearchDropMax) height = kSearchDropMax;
  if (searchField != nullptr) {
    searchField->SetComboPopRowHeight(kSearchRowHeight);
    searchField->SetComboPopHeight(height);
  }
  if (searchDrop == nullptr) return;
  searchDrop->SetRowHeight(kSearchRowHeight);
  searchDrop->SetComboPopHeight(height);
  searchDrop->SetMaxHeight(height);
}

int HomePanel::SearchCode(HWND, int, LPARAM) {
  if (apli == nullptr) return 0;
  char text[kSearchTextSize];
  GetSearchText(text, sizeof(text));
  CodeList found;
  SearchCodeList(apli->GetCodeList(), text, &found);
  int count = found.GetCount();
  if (count == 0) {
    char message[kSearchTextSize + 32];
    VoStrCopy(message, sizeof(message), text);
    VoStrAppend(message, sizeof(message), "はみつかりません");
    SetStatusText(message);
    return 1;
  }
  if (count == 1) {
    CodeElm* code = apli->GetCodeList()->FindCode(static_cast<CodeElm*>(found.GetFirstElement())->GetCode());
    apli->ChangeCode(code);
    ReloadKeisenData();
    return 1;
  }
  // Several: the codes found, opened under the field with the keys. They are listed here, not
  // left as the last text change's suggestions: those come from the master code list, which
  // may lack codes of the working list (without a code-list file it is empty, and the list
  // opened with no rows, at no height: the person saw nothing).
  ListSearchRows(&found);
  if (searchDrop == nullptr || searchDrop->GetHWND() == nullptr || searchField == nullptr) return 1;
  HWND drop = searchDrop->GetHWND();
  POINT anchor = {searchField->GetLeft(), searchField->GetTop() + searchField->GetHeight()};
  if (searchField->GetHWND() != nullptr) ClientToScreen(searchField->GetHWND(), &anchor);
  searchDrop->SetListener(static_cast<VoPanelControlElement*>(searchField));
  searchDrop->SetStringList(&searchRows);
  searchDrop->SetComboPopWidth(searchField->GetWidth());
  searchDrop->SetComboPoint(anchor);
  searchDrop->SetUeSlideBl(0);
  ShowWindow(drop, SW_SHOW);
  SetTimer(drop, VoPopupControl::kSlideTimer, searchField->GetComboTime(), nullptr);
  SetFocus(drop);
  SendMessageA(drop, WM_KEYDOWN, VK_DOWN, 0);
  return 1;
}

void HomePanel::FoldSearchDrop() {
  if (searchDrop == nullptr || searchDrop->GetHWND() == nullptr) return;
  // A slide still under way would open it again.
  KillTimer(searchDrop->GetHWND(), VoPopupControl::kSlideTimer);
  POINT at = searchDrop->GetComboPoint();
  searchDrop->Move(at.x, at.y, searchDrop->GetComboPopWidth(), 0, 1);
}

int HomePanel::OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (searchDrop == nullptr || searchDrop->GetHWND() == nullptr ||
      reinterpret_cast<HWND>(lParam) != searchDrop->GetHWND())
    return VoPanelX::OnLButtonUp(hwnd, wParam, lParam);
  // A row "code name": the field takes the name; a row without a blank empties it.
  char row[VoComboPopup::kSelStrSize];
  VoStrCopy(row, sizeof(row), searchDrop->GetSelStr());
  const char* blank = VoSjisFindChar(row, ' ');
  if (searchField != nullptr) searchField->SetCaption(const_cast<char*>(blank != nullptr ? blank + 1 : ""));
  FoldSearchDrop();
  SetFocus(hwnd);
  SearchCode(hwnd, chart_cmd::kSearch, 0);
  return 1;
}

int HomePanel::OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The drop-down tells its listener with its own window as lParam.
  if (searchDrop != nullptr && searchDrop->GetHWND() != nullptr &&
      reinterpret_cast<HWND>(lParam) == searchDrop->GetHWND()) {
    FoldSearchDrop();
    return 1;
  }
  return VoPanelX::OnKillFocus(hwnd, wParam, lParam);
}
