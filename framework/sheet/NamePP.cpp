// The rename page of a sheet tab.
#include "base/VoCompat.h"
#include "sheet/NamePP.h"

#include <cstring>

#include "base/VoModalOwner.h"
#include "base/VoSjis.h"
#include "sheet/SheetTabPageParts.h"

NamePP::NamePP(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoPropertyPanelCanpusBase(caption, x, y, width, height, apli), apliElement(apli), tabPanel(nullptr) {
  StyleSheetTabPage(this, "名前の変更");
  runBt = CreateSheetRunButton(this, vo_cmd::kSheetTabRenameRun);
  sectionLb = CreateBandLabel(this, apli, "新しい名前");
  nameEd = CreateSheetEdit(this, apli);
}

NamePP::~NamePP() {}

void NamePP::Show(HWND parent, int id) { ShowAs("NamePP", parent, id); }

int NamePP::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnCreate(hwnd, wParam, lParam);
  VoShowPageOwnElements(this);
  return 1;
}

int NamePP::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnSize(hwnd, wParam, lParam);
  PlaceSheetTabPageHead(this, setsumeiLb, runBt, sectionLb);
  nameEd->Move(sectionLb->GetRight() - 10 - 250, sectionLb->GetBottom() + 10, 250, kSheetTabRowHeight, 0);
  FinishSheetTabPageLayout(this);
  return 1;
}

int NamePP::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // Back goes on at once, the run only after a successful rename, and every other command ends
  // here.
  VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  switch (LOWORD(wParam)) {
    case vo_cmd::kPageBack: {
      return PassPageCommand(hwnd, wParam, lParam);
    }
    case vo_cmd::kSheetTabRenameRun: {
      if (Rename()) PassPageCommand(hwnd, wParam, lParam);
      return 1;
    }
    default: {
      return 1;
    }
  }
}

int NamePP::Rename() {
  if (!tabPanel) return 0;
  // The tab whose menu opened this page, wherever the pointer went since.
  VoPanelTabBElement* tab = tabPanel->GetMenuTab();
  if (!tab) return 0;
  char name[kVoSheetTabNameSize];
  // The typed name is copied into a buffer of kVoSheetTabNameSize before it is compared and set.
  VoStrCopyTo(name, nameEd->GetCaption());
  VoPanelControlWrapList* tabs = tabPanel->GetTabArea()->GetTabList();
  for (VoListXElement* e = tabs->GetFirstElement(); e; e = e->GetNextElement()) {
    VoPanelControlElement* other = static_cast<VoPanelControlWrapElement*>(e)->GetVoPanelControlElement();
    // Captions are compared byte for byte and the renamed tab itself is skipped, so keeping its
    // present name passes.
    if (other != tab && strcmp(other->GetCaption(), name) == 0) {
      // On a clash nothing changes and 0 keeps the run from reaching the parent.
      MessageBoxA(VoModalOwner(hWnd), "同じ名前のシートが既に存在します", "", MB_OK | MB_ICONINFORMATION);
      return 0;
    }
  }
  tab->SetCaption(name);
  // The strip is laid out again so it shows the new caption before the tab data is rewritten.
  RelayoutStrip(tabPanel);
  RewriteTabSheetDataDb(tabPanel);
  return 1;
}
