// The move-or-copy page of the sheet tabs. Tabs are found by their names, the first in strip
// order; the first shown tab follows the moves so that the strip never starts after a tab that
// now stands before it.
#include "base/VoCompat.h"
#include "sheet/MoveCopyTabPP.h"

#include <cstdio>
#include <cstring>

#include "app/VoControlStyling.h"
#include "base/VoTextArg.h"
#include "lists/VoStringList.h"
#include "sheet/SheetTabPageParts.h"

MoveCopyTabPP::MoveCopyTabPP(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoPropertyPanelCanpusBase(caption, x, y, width, height, apli), apliElement(apli), tabPanel(nullptr) {
  StyleSheetTabPage(this, "移動またはコピー");
  runBt = CreateSheetRunButton(this, vo_cmd::kSheetTabMoveCopyRun);
  sectionLb = CreateBandLabel(this, apli, "移動またはコピー");
  moveRb = CreateVoPanelRadioButtonElement(VoTextArg("移動"), 0, 0, 0, 0);
  copyRb = CreateVoPanelRadioButtonElement(VoTextArg("コピー"), 0, 0, 0, 0);
  // The area's background colour is read once and given to both radio buttons in the default,
  // over, selected and pressed states, so hovering or pressing changes nothing.
  COLORREF back = area->GetBackGroundC()->GetDefCr();
  for (VoPanelRadioButtonElement* radio : {moveRb, copyRb}) {
    if (apli) InitRadioButtonElm(apli, radio);
    // On the page's own white rather than the panel grey.
    for (Colorable* c : {radio->GetBackGroundC(), radio->GetPenC()}) {
      c->SetDefCr(back);
      c->SetOverCr(back);
      c->SetSelectCr(back);
      c->SetOnLbtDownCr(back);
    }
  }
  // Each radio button lists the other and both join one group of the area, so choosing one clears
  // the other; move is chosen at start.
  moveRb->GetOtherRadioWrapList()->AddVoPanelControlWrapElement(copyRb);
  copyRb->GetOtherRadioWrapList()->AddVoPanelControlWrapElement(moveRb);
  VoPanelControlWrapList* group = area->GetRadioBtListList()->CreateVoPanelControlWrapList();
  group->AddVoPanelControlWrapElement(moveRb);
  group->AddVoPanelControlWrapElement(copyRb);
  moveRb->isSelect(1);
  sheetLb = CreateBandLabel(this, apli, "シート");
  nameEd = CreateSheetEdit(this, apli);
  // The sheet name is shown but cannot be typed; the run finds the source tab by this caption.
  nameEd->isEnable(0);
  sounyuLb = CreateBandLabel(this, apli, "挿入先");
  sounyuCm = CreateVoPanelComboBoxElement(VoTextArg(VO_SHEET_TAB_AT_END), 0, 0, 0, 0);
  // The places come from the tabs when the page opens; until then there are none.
  StyleSheetDropDown(apli, sounyuCm);
}

MoveCopyTabPP::~MoveCopyTabPP() {}

void MoveCopyTabPP::Show(HWND parent, int id) { ShowAs("MoveCopyTabPP", parent, id); }

int MoveCopyTabPP::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnCreate(hwnd, wParam, lParam);
  VoShowPageOwnElements(this);
  return 1;
}

int MoveCopyTabPP::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnSize(hwnd, wParam, lParam);
  PlaceSheetTabPageHead(this, setsumeiLb, runBt, sectionLb);
  RECT c = SheetTabPageClient(this);
  const int h = kSheetTabRowHeight;
  // Both radio buttons and the drop-down start 210 pixels in from the right; the name edit ends 10
  // pixels inside its label's right.
  moveRb->Move(c.right - 210, sectionLb->GetBottom() + 10, 100, h, 0);
  copyRb->Move(moveRb->GetRight(), moveRb->GetTop(), 100, h, 0);
  sheetLb->Move(sectionLb->GetLeft(), moveRb->GetBottom() + 20, sectionLb->GetWidth(), h, 0);
  nameEd->Move(sheetLb->GetRight() - 10 - 250, sheetLb->GetBottom() + 10, 250, h, 0);
  sounyuLb->Move(sectionLb->GetLeft(), nameEd->GetBottom() + 20, sectionLb->GetWidth(), h, 0);
  sounyuCm->Move(c.right - 210, sounyuLb->GetBottom() + 10, 200, h, 0);
  FinishSheetTabPageLayout(this);
  return 1;
}

int MoveCopyTabPP::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The base handling runs for every command; only back and run are passed on, any other command
  // ends here.
  VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  switch (LOWORD(wParam)) {
    case vo_cmd::kPageBack: {
      return PassPageCommand(hwnd, wParam, lParam);
    }
    case vo_cmd::kSheetTabMoveCopyRun: {
      if (!tabPanel) return 1;
      // If no tab has the shown name, source is null: a move then does nothing, while a copy still
      // makes a new tab.
      VoPanelTabBElement* source = FindStripTab(tabPanel, nameEd->GetCaption());
      const char* where = sounyuCm->GetCaption();
      bool atEnd = strcmp(where, VO_SHEET_TAB_AT_END) == 0;
      // A place name matching no tab leaves target null without atEnd: a move does nothing and a
      // copy stays where creation put it.
      VoPanelTabBElement* target = atEnd ? nullptr : FindStripTab(tabPanel, where);
      if (copyRb->isSelect()) {
        CopyTab(source, target, atEnd);
      } else {
        MoveTab(source, target, atEnd);
      }
      // In either case the strip is laid out again and the tab data written by both calls, even
      // when nothing moved; the run then goes on to the parent.
      RelayoutStrip(tabPanel);
      tabPanel->UpdateKoumokuTabDb();
      RewriteTabSheetDataDb(tabPanel);
      return PassPageCommand(hwnd, wParam, lParam);
    }
    default: {
      return 1;
    }
  }
}

int MoveCopyTabPP::PlaceOf(VoPanelTabBElement* tab) {
  return tabPanel->GetTabArea()->GetTabList()->GetControlWrapElementIndex(tab);
}

void MoveCopyTabPP::PlaceBefore(VoPanelTabBElement* tab, VoPanelTabBElement* target) {
  VoPanelControlWrapList* list = tabPanel->GetTabArea()->GetTabList();
  // The old entry is removed first so the tab is never listed twice; the new entry is stored back
  // on the tab so later moves find it.
  list->DeleteElm(tab->GetTabWrapElm());
  VoPanelControlWrapElement* entry = target ? list->InsertAddVoPanelControlWrapElement(tab, target->GetTabWrapElm())
                                            : list->AddVoPanelControlWrapElement(tab);
  tab->SetTabWrapElm(entry);
}

void MoveCopyTabPP::MoveTab(VoPanelTabBElement* source, VoPanelTabBElement* target, bool atEnd) {
  VoTabCPXArea* tabs = tabPanel->GetTabArea();
  // Nothing moves without a source, and a move before no tab or before itself is dropped.
  if (!source || (!atEnd && (!target || target == source))) return;
  // A first shown tab that moves away hands the start of the strip to the tab after it.
  auto handOnStart = [&] {
    VoListXElement* next = source->GetTabWrapElm()->GetNextElement();
    // The start passes on only when a next tab exists; a last tab that is first shown keeps the
    // start.
    if (tabs->GetMoveTab() == source && next) {
      tabs->SetMoveTab(
          static_cast<VoPanelTabBElement*>(static_cast<VoPanelControlWrapElement*>(next)->GetVoPanelControlElement()));
    }
  };
  if (atEnd) {
    handOnStart();
    PlaceBefore(source, nullptr);
    return;
  }
  // Forward move, e.g. strip A B C D with D before B: place 4 > 2 gives A D B C; if B was first
  // shown it now stands at 3 > 2, so D becomes first shown.
  if (PlaceOf(source) > PlaceOf(target)) {
    PlaceBefore(source, target);
    if (tabs->GetMoveTab() && PlaceOf(tabs->GetMoveTab()) > PlaceOf(source)) tabs->SetMoveTab(source);
  } else {
    // Backward move, e.g. B before D in A B C D: if B was first shown, C takes the start, then the
    // strip becomes A C B D.
    handOnStart();
    PlaceBefore(source, target);
  }
}

void MoveCopyTabPP::CopyTab(VoPanelTabBElement* source, VoPanelTabBElement* target, bool atEnd) {
  VoTabCPXArea* tabs = tabPanel->GetTabArea();
  // The copy is a new tab; only its caption records the source's id, with 0 when there is no
  // source.
  VoPanelTabBElement* copy = tabPanel->CreateVoPanelTabBElement(VoTextArg(""), 0, 0, 0, 0);
  char caption[kVoSheetTabNameSize];
  // E.g. a copy with id 5 of tab 2 is captioned "Sheet5(Sheet2Copy)"; snprintf cuts longer text to
  // the buffer.
  snprintf(caption, sizeof caption, "Sheet%d(Sheet%dCopy)", copy->GetId(), source ? source->GetId() : 0);
  copy->SetCaption(caption);
  HWND areaWnd = tabs->GetHWND();
  // The copy gets its window only when the tab area already has one.
  if (areaWnd) copy->Show(areaWnd, 1);
  if (atEnd || !target) return;
  PlaceBefore(copy, target);
  // As in a forward move, a first shown tab now standing after the copy hands the start to the
  // copy.
  if (tabs->GetMoveTab() && PlaceOf(tabs->GetMoveTab()) > PlaceOf(copy)) tabs->SetMoveTab(copy);
}
