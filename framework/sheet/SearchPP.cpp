// The search page of the sheet tabs.
#include "base/VoCompat.h"
#include "sheet/SearchPP.h"

#include "app/VoApliElement.h"
#include "base/VoModalOwner.h"
#include "base/VoSjis.h"
#include "frame/VoStatusBar.h"
#include "sheet/SheetTabPageParts.h"

namespace {
// The not-found message is these two parts with the search text between them.
const char kNotFoundOpen[] = "「";
const char kNotFoundClose[] = "」はみつかりませんでした";
}  // namespace

// Elements start at zero size and are placed in OnSize; tabPanel starts null, so Search returns 0
// until SetListenerCtrl gives it a strip.
SearchPP::SearchPP(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoPropertyPanelCanpusBase(caption, x, y, width, height, apli),
      apliElement(apli),
      findTabElm(nullptr),
      tabPanel(nullptr) {
  StyleSheetTabPage(this, "シートの検索");
  runBt = CreateSheetRunButton(this, vo_cmd::kSheetTabSearchRun);
  sectionLb = CreateBandLabel(this, apli, "検索文字");
  searchEd = CreateSheetEdit(this, apli);
}

SearchPP::~SearchPP() {}

void SearchPP::Show(HWND parent, int id) { ShowAs("SearchPP", parent, id); }

int SearchPP::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnCreate(hwnd, wParam, lParam);
  VoShowPageOwnElements(this);
  return 1;
}

int SearchPP::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnSize(hwnd, wParam, lParam);
  PlaceSheetTabPageHead(this, setsumeiLb, runBt, sectionLb);
  // The edit is 250 wide, its right edge 10 inside the section label's and its top 10 below it:
  // with the label's right at 480 the edit spans 220 to 470.
  searchEd->Move(sectionLb->GetRight() - 10 - 250, sectionLb->GetBottom() + 10, 250, kSheetTabRowHeight, 0);
  FinishSheetTabPageLayout(this);
  return 1;
}

int SearchPP::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  switch (LOWORD(wParam)) {
    case vo_cmd::kPageBack: {
      return PassPageCommand(hwnd, wParam, lParam);
    }
    case vo_cmd::kSheetTabSearchRun: {
      // Search returns 1 for a text no tab holds as well, so only an empty text or a missing strip
      // keeps the run from the parent.
      if (Search()) PassPageCommand(hwnd, wParam, lParam);
      return 1;
    }
    default: {
      return 1;
    }
  }
}

int SearchPP::Search() {
  char text[kVoSheetTabSearchSize];
  VoStrCopyTo(text, searchEd->GetCaption());
  if (text[0] == '\0') {
    MessageBoxA(VoModalOwner(hWnd), "検索文字を入力してください", "", MB_OK | MB_ICONINFORMATION);
    return 0;
  }
  if (!tabPanel) return 0;
  // Cleared first so that a failed search leaves GetFindTabElm null.
  findTabElm = nullptr;
  VoPanelControlWrapList* tabs = tabPanel->GetTabArea()->GetTabList();
  // The loop stops at the first match, so the first tab in strip order wins; elements that are not
  // tabs fail the cast and are skipped.
  for (VoListXElement* e = tabs->GetFirstElement(); e && !findTabElm; e = e->GetNextElement()) {
    VoPanelTabBElement* tab =
        dynamic_cast<VoPanelTabBElement*>(static_cast<VoPanelControlWrapElement*>(e)->GetVoPanelControlElement());
    if (tab && VoSjisStrStr(tab->GetCaption(), text)) findTabElm = tab;
  }
  if (findTabElm) {
    tabPanel->GetTabArea()->SetMoveTab(findTabElm);
    RelayoutStrip(tabPanel);
    tabPanel->UpdateKoumokuTabDb();
    return 1;
  }
  VoStatusBar* bar = apliElement ? apliElement->GetVoStatusBar() : nullptr;
  if (bar) {
    // Each sizeof counts its part's terminator, so the buffer holds the longest kept text with
    // both parts.
    char message[sizeof kNotFoundOpen + kVoSheetTabSearchSize + sizeof kNotFoundClose];
    VoStrCopy(message, sizeof message, kNotFoundOpen);
    VoStrAppend(message, sizeof message, text);
    VoStrAppend(message, sizeof message, kNotFoundClose);
    bar->SetCaption(message);
    // A bar without a window only keeps the caption; one with a window is repainted now rather
    // than at its next paint.
    if (bar->GetHWND()) {
      InvalidateRect(bar->GetHWND(), nullptr, TRUE);
      UpdateWindow(bar->GetHWND());
    }
  }
  return 1;
}
