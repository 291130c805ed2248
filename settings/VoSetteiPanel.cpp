// The settings window: layout of tree, divider and right panel, the save command, and the
// change of page with the unsaved-edits question.
#include "base/VoCompat.h"
#include "VoSetteiPanel.h"
#include "VoSetteiPanelElement.h"
#include "base/VoModalOwner.h"
#include "base/VoSjis.h"
#include "data/sql/SQLList.h"
#include "data/sql/VoSqlElement.h"
#include "frame/VoOwnedWindow.h"

namespace {
char kEmpty[] = "";
const int kBarLeft = 270;
const int kMargin = 10;
// Page captions and tree texts are at most 259 bytes.
const size_t kCaptionSize = 260;
// The question's caption holds "設定 " and as much of the page's caption as fits, whole
// characters only.
const size_t kQuestionCaptionSize = 64;
const char kUnsavedQuestion[] =
    "編集中のデータがあります。このまま他の処理に移った場合それらのデータは保存されません。\r\n未保存のままでよろしいで"
    "すか？";

bool SameCaption(VoControl* page, const char* text) { return lstrcmpA(page->GetCaption(), text) == 0; }
}  // namespace

namespace {

// The save button: the shown page's Update, then 203 to its listener.
void SaveShownPage(VoSetteiRightPanel* rightPanel) {
  VoSetteiPanelElement* page = rightPanel->GetVoSetteiPanelElement();
  if (page == nullptr) return;
  page->Update();
  VoControl* listener = page->GetListener();
  if (listener && listener->GetHWND()) SendMessageA(listener->GetHWND(), WM_COMMAND, kVoSetteiSaved, (LPARAM)page);
}

// A row of the tree was chosen: the question when the shown page holds unsaved edits, then
// the page of the row's text shown and every other hidden.
void ShowChosenPage(HWND hWnd, VoTreeControlX* treeControl, VoSetteiRightPanel* rightPanel) {
  VoTreeXDataArea* area = treeControl->GetDataArea();
  VoTreeXDataElement* chosen = area->GetSelectElement();
  if (chosen == nullptr) return;
  const char* text = chosen->GetStr();
  VoSetteiPanelElement* shown = rightPanel->GetVoSetteiPanelElement();
  if (shown) {
    // The caption is read once: the page's copy lasts only until its next reading.
    char shownCaption[kCaptionSize];
    VoStrCopy(shownCaption, sizeof(shownCaption), shown->GetCaption());
    if (lstrcmpA(shownCaption, text) == 0) return;
    if (shown->IsUpdate()) {
      char caption[kQuestionCaptionSize];
      VoStrCopy(caption, sizeof(caption), "設定 ");
      VoStrAppend(caption, sizeof(caption), shownCaption);
      int answer =
          MessageBoxA(VoModalOwner(hWnd), kUnsavedQuestion, caption, MB_YESNO | MB_DEFBUTTON2 | MB_ICONWARNING);
      if (answer != IDYES) {
        VoTreeXDataElement* back = area->GetDataList()->SearchElementStr(shownCaption);
        if (back) {
          chosen->isSelect(0);
          area->SetSelectElement(back);
          back->isSelect(1);
          return;
        }
      }
    }
  }
  rightPanel->GetSetsumeiLb()->SetCaption(kEmpty);
  VoControlList* pages = rightPanel->GetControlList();
  if (pages == nullptr) return;
  // The row's text is copied: showing a page may redraw the tree.
  char wanted[kCaptionSize];
  VoStrCopy(wanted, sizeof(wanted), text);
  for (VoControlListElement* e = pages->GetFirstControlElm(); e; e = e->GetNextElement()) {
    VoSetteiPanelElement* page = static_cast<VoSetteiPanelElement*>(e->GetControl());
    if (page == nullptr) continue;
    if (!SameCaption(page, wanted)) {
      if (page->GetHWND()) ShowWindow(page->GetHWND(), SW_HIDE);
      continue;
    }
    if (page->GetHWND()) ShowWindow(page->GetHWND(), SW_SHOW);
    rightPanel->SetVoSetteiPanelElement(page);
    page->InitPanel();
    page->DrawSetsumeiLb(rightPanel->GetSetsumeiLb());
  }
  rightPanel->SetVoSetteiPanelElement(rightPanel->GetVoSetteiPanelElement());
}

}  // namespace

VoSetteiPanel::VoSetteiPanel(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoPanelX(caption, x, y, width, height),
      apliElm(apli),
      vertDivider(nullptr),
      statusBar(nullptr),
      treeControl(new VoTreeControlX(kEmpty, 0, 0, 0, 0)),
      rightPanel(new VoSetteiRightPanel(kEmpty, 0, 0, 0, 0, apli)),
      sqlElm(nullptr),
      sqlList(nullptr) {
  vertDivider = new VoVerticalDivider(kEmpty, 0, 0, 0, 0);
  vertDivider->SetControl1(treeControl);
  vertDivider->SetControl2(rightPanel);
  vertDivider->GetDivider()->SetLeft(kBarLeft);
  sqlElm = new VoSqlElement();
  sqlList = new SQLList();
}

VoSetteiPanel::~VoSetteiPanel() {
  VoDestroyOwnWindow(rightPanel);
  delete rightPanel;
  VoDestroyOwnWindow(treeControl);
  delete treeControl;
  VoDestroyOwnWindow(vertDivider);
  delete vertDivider;
  delete sqlElm;
  delete sqlList;
}

void VoSetteiPanel::Show(HWND parent, int id) { ShowAs("vosetteipanel", parent, id); }

int VoSetteiPanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoControl::OnCreate(hwnd, wParam, lParam);
  vertDivider->Show(hwnd, 1);
  treeControl->Show(vertDivider->GetHWND(), 1);
  rightPanel->Show(vertDivider->GetHWND(), 1);
  return 1;
}

int VoSetteiPanel::OnSize(HWND hwnd, WPARAM, LPARAM) {
  RECT c = {0, 0, 0, 0};
  GetClientRect(hwnd, &c);
  vertDivider->Move(c.left + kMargin, c.top + kMargin, c.right - 2 * kMargin, c.bottom - 2 * kMargin, 1);
  return 1;
}

int VoSetteiPanel::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case kVoSetteiSaveCommand: {
      SaveShownPage(rightPanel);
      break;
    }
    case vo_cmd::kTreeRowClicked: {
      ShowChosenPage(hwnd, treeControl, rightPanel);
      break;
    }
    default: {
      break;
    }
  }
  HWND parent = GetParent(hwnd);
  if (parent) SendMessageA(parent, WM_COMMAND, wParam, lParam);
  return 1;
}

void VoSetteiPanel::InitPanel() {
  VoControlList* pages = rightPanel->GetControlList();
  if (pages == nullptr) return;
  for (VoControlListElement* e = pages->GetFirstControlElm(); e; e = e->GetNextElement()) {
    VoPanelX* page = static_cast<VoPanelX*>(e->GetControl());
    if (page) page->InitPanel();
  }
}
