// The master maintenance screen: the tree's choice shows one page and moves the lent canvas or
// sheet into it.
#include "base/VoCompat.h"
#include "sheet/MasterMentePanel4.h"

#include <string.h>

#include "app/VoApliElement.h"
#include "base/VoModalOwner.h"
#include "base/VoSjis.h"
#include "base/VoTextArg.h"
#include "calendar_tree/VoTreeControlX.h"
#include "calendar_tree/VoTreeXDataArea.h"
#include "calendar_tree/VoTreeXDataElement.h"
#include "calendar_tree/VoTreeXDataList.h"
#include "frame/VoDividerPanel.h"
#include "frame/VoOwnedWindow.h"
#include "gdi/VoSharedResources.h"
#include "sheet/MMRightPanel4.h"
#include "sheet/MMRightPanel4Element.h"
#include "sheet/MMVoTableToolHeader.h"
#include "sheet/VoTableCanpusPanelX.h"
#include "sheet/VoTableToolHeader.h"
#include "canvas/VoSimpleTableCPXArea.h"
#include "window/VoCommands.h"
#include "window/VoControlList.h"
#include "input/VoYomikomiPopupX2.h"

namespace {
// The divider bar's starting left, which gives the tree its first width.
const int kBarLeft = 180;
const int kMargin = 10;
// Size of each local caption buffer in ChooseTreeItem.
const int kCaptionSize = 260;
// The settings window's question, word for word: the user meets one behaviour in both.
const char kUnsavedQuestion[] =
    "編集中のデータがあります。このまま他の処理に移った場合それらのデータは保存されません。\r\n未保存のままでよろしいで"
    "すか？";
}  // namespace

MasterMentePanel4::MasterMentePanel4(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoPanelX(caption, x, y, width, height),
      application(apli),
      divider(nullptr),
      tree(nullptr),
      rightPanel(new MMRightPanel4(VoTextArg(""), 0, 0, 0, 0, apli)),
      canvas(nullptr),
      sheet(nullptr) {
  // The tree and divider are made after the right panel from the initializer list, because the
  // divider is given both halves here; their windows only come in OnCreate.
  tree = new VoTreeControlX(VoTextArg(""), 0, 0, 0, 0);
  divider = new VoVerticalDivider2(VoTextArg(""), 0, 0, 0, 0);
  divider->SetControl1(tree);
  divider->SetControl2(rightPanel);
  divider->GetDivider()->SetLeft(kBarLeft);
  // Without an application the panel and divider keep their default colours.
  if (apli) {
    backGroundC->SetDefCr(apli->GetPanel2Cr());
    penC->SetDefCr(apli->GetPanel2Cr());
    divider->GetBackGroundC()->SetDefCr(apli->GetPanel2Cr());
    divider->GetPenC()->SetDefCr(apli->GetPanel2Cr());
  }
}

MasterMentePanel4::~MasterMentePanel4() {
  VoDestroyOwnWindow(divider);
  VoDestroyOwnWindow(tree);
  VoDestroyOwnWindow(rightPanel);
  delete divider;
  delete tree;
  delete rightPanel;
}

void MasterMentePanel4::Show(HWND parent, int id) { ShowAs("MasterMentePanel4", parent, id); }

int MasterMentePanel4::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The divider's window must exist first: its HWND is the parent of both the tree and the right
  // panel.
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  divider->Show(hwnd, 1);
  tree->Show(divider->GetHWND(), 1);
  rightPanel->Show(divider->GetHWND(), 1);
  return 1;
}

int MasterMentePanel4::OnSize(HWND hwnd, WPARAM, LPARAM) {
  RECT c = {0, 0, 0, 0};
  GetClientRect(hwnd, &c);
  divider->Move(kMargin, kMargin, c.right - 2 * kMargin, c.bottom - 2 * kMargin, TRUE);
  return 1;
}

int MasterMentePanel4::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // A tree click is handled here and returns without going to the parent; every other command is
  // sent on to the parent window.
  if (LOWORD(wParam) == vo_cmd::kTreeRowClicked) {
    ChooseTreeItem(hwnd);
    return 1;
  }
  HWND parent = GetParent(hwnd);
  if (parent) SendMessageA(parent, WM_COMMAND, wParam, lParam);
  return 1;
}

MMRightPanel4Element* MasterMentePanel4::PageWithUnsavedSheet() {
  VoControlList* pages = rightPanel->GetControlList();
  // No sheet, no page list or an update count of zero means nothing is unsaved, so no question is
  // asked.
  if (!sheet || !pages || sheet->GetUpdCnt() == 0) return nullptr;
  for (VoControlListElement* e = pages->GetFirstControlElm(); e; e = e->GetNextElement()) {
    MMRightPanel4Element* page = dynamic_cast<MMRightPanel4Element*>(e->GetControl());
    // Only a page that both holds the lent sheet and is visible counts; a hidden page still
    // holding it does not.
    if (page && page->GetSetterVoCanpusPanelX() == sheet && page->GetHWND() && IsWindowVisible(page->GetHWND()))
      return page;
  }
  return nullptr;
}

void MasterMentePanel4::ChooseTreeItem(HWND hwnd) {
  VoTreeXDataArea* treeArea = tree->GetDataArea();
  VoTreeXDataElement* item = treeArea ? treeArea->GetSelectElement() : nullptr;
  // The folder test goes by the item's icon alone.
  if (!item || item->GetIcon() == GetCloseFolderIcon()) return;
  // The item's name is copied: asking, loading and showing may redraw the tree.
  char wanted[kCaptionSize];
  VoStrCopyTo(wanted, item->GetStr());
  if (MMRightPanel4Element* shown = PageWithUnsavedSheet()) {
    char shownCaption[kCaptionSize];
    VoStrCopyTo(shownCaption, shown->GetCaption());
    // Choosing the page already shown asks nothing and keeps the edits.
    if (strcmp(shownCaption, wanted) == 0) return;
    char caption[kCaptionSize];
    VoStrCopyTo(caption, "マスター ");
    VoStrAppend(caption, sizeof caption, shownCaption);
    // MB_DEFBUTTON2 makes "いいえ" the default button; any answer other than IDYES keeps the shown
    // page.
    if (MessageBoxA(VoModalOwner(hwnd), kUnsavedQuestion, caption, MB_YESNO | MB_DEFBUTTON2 | MB_ICONWARNING) !=
        IDYES) {
      // The tree goes back to the page that keeps the edits.
      VoTreeXDataElement* back = treeArea->GetDataList()->SearchElementStr(shownCaption);
      // If no tree item carries the shown caption, the new item stays selected in the tree
      // although the page does not change.
      if (back) {
        item->isSelect(0);
        treeArea->SetSelectElement(back);
        back->isSelect(1);
        if (treeArea->GetHWND()) InvalidateRect(treeArea->GetHWND(), nullptr, FALSE);
      }
      return;
    }
  }
  VoControlList* pages = rightPanel->GetControlList();
  if (!pages) return;
  // The loading object lives until the method returns, so it covers the whole page switch; with no
  // application it is given null.
  VoYomikomiUse loading(application ? application->GetVoYomikomiPopupX2() : nullptr);
  for (VoControlListElement* e = pages->GetFirstControlElm(); e; e = e->GetNextElement()) {
    VoControl* control = e->GetControl();
    if (!control) continue;
    // Pages are matched by caption: each other page is hidden and every page with the wanted
    // caption is shown, so duplicate captions would show more than one.
    if (strcmp(control->GetCaption(), wanted) != 0) {
      if (control->GetHWND()) ShowWindow(control->GetHWND(), SW_HIDE);
      continue;
    }
    if (control->GetHWND()) ShowWindow(control->GetHWND(), SW_SHOW);
    MMRightPanel4Element* page = dynamic_cast<MMRightPanel4Element*>(control);
    if (!page) continue;
    // The page names the kind of canvas it wants; if the host lent none of that kind, the page is
    // only shown and prepared.
    if (strcmp(page->GetSetterCanpusName(), "VoCanpusPanelX") == 0 && canvas) {
      page->SetVoCanpusPanelX(canvas);
      page->InitSansyoControlFunc(canvas);
      // Re-parenting moves the one lent window into this page; it is skipped while either window
      // is not yet made.
      if (canvas->GetHWND() && page->GetHWND()) SetParent(canvas->GetHWND(), page->GetHWND());
    } else if (strcmp(page->GetSetterCanpusName(), "VoTableCanpusPanelX") == 0 && sheet) {
      // The sheet leaves the page that held it before.
      for (VoControlListElement* o = pages->GetFirstControlElm(); o; o = o->GetNextElement()) {
        MMRightPanel4Element* other = dynamic_cast<MMRightPanel4Element*>(o->GetControl());
        if (other && other != page && other->GetSetterVoCanpusPanelX() == sheet) other->SetVoCanpusPanelX(nullptr);
      }
      page->SetVoCanpusPanelX(sheet);
      page->InitSansyoControlFunc(sheet);
      if (sheet->GetHWND() && page->GetHWND()) SetParent(sheet->GetHWND(), page->GetHWND());
      MMVoTableToolHeader* bar = page->GetToolHeader();
      // Bar and sheet are wired both ways, and a simple table area edits through the bar's cell
      // editor, so the page's bar now drives the sheet.
      bar->SetListenerCtrl(sheet);
      sheet->SetToolHeader(bar);
      if (VoSimpleTableCPXArea* table = dynamic_cast<VoSimpleTableCPXArea*>(sheet->GetCanpusPanelArea()))
        table->SetVoPanelTableSansyoEditElement(bar->GetCellEd());
    }
    page->PrepareBaseFolderAndFile();
    // OnSize is called directly so the page lays itself out around the control it just received.
    if (page->GetHWND()) page->OnSize(page->GetHWND(), 0, 0);
  }
}
