// The drop-down cell page of the table sheet.
#include "base/VoCompat.h"
#include "sheet/ComboPP.h"

#include "app/VoControlStyling.h"
#include "base/VoTextArg.h"
#include "canvas/VoCanpusPanelXAreaInternal.h"
#include "sheet/SheetTabPageParts.h"
#include "sheet/VoTableCanpusPanelX.h"

// Every element is created at a zero rectangle and placed in OnSize. The check box reports to this
// page, so its change arrives in OnCommand as kVoElementValueChanged with the element as lParam.
ComboPP::ComboPP(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoPropertyPanelCanpusBase(caption, x, y, width, height, apli), apliElement(apli), tableCanpus(nullptr) {
  StyleSheetTabPage(this, "コンボボックス");
  runBt = CreateSheetRunButton(this, vo_cmd::kSheetComboRun);
  addLb = CreateBandLabel(this, apli, "コンボボックスの追加");
  kindLb = CreateBandLabel(this, apli, "コンボボックスの内容");
  comboCh = CreateVoPanelCheckBoxElement(VoTextArg(""), 0, 0, 0, 0);
  // Without an application object the check box keeps its default look.
  if (apli) InitCheckBoxElm(apli, comboCh);
  comboCh->SetCheckBoxTitle(VoTextArg("コンボボックスを追加する"));
  VoOnPageColour(this, comboCh);
  comboCh->SetListener(this);
  comboCm = CreateVoPanelComboBoxElement(VoTextArg(""), 0, 0, 0, 0);
  StyleSheetDropDown(apli, comboCm);
  // The drop-down stays disabled until the check box is ticked.
  comboCm->isEnable(0);
}

ComboPP::~ComboPP() {}

void ComboPP::Show(HWND parent, int id) { ShowAs("ComboPP", parent, id); }

int ComboPP::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnCreate(hwnd, wParam, lParam);
  VoShowPageOwnElements(this);
  return 1;
}

// Each element is placed from the one above it, so the Move order matters. With addLb's right edge
// at 320, the check box spans 130 to 310. The kind label sits 20 below the check box, and the
// drop-down ends 10 inside the client's right edge.
int ComboPP::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnSize(hwnd, wParam, lParam);
  PlaceSheetTabPageHead(this, setsumeiLb, runBt, addLb);
  RECT c = SheetTabPageClient(this);
  const int h = kSheetTabRowHeight;
  comboCh->Move(addLb->GetRight() - 10 - 180, addLb->GetBottom() + 10, 180, h, 0);
  kindLb->Move(addLb->GetLeft(), comboCh->GetBottom() + 20, addLb->GetWidth(), h, 0);
  comboCm->Move(c.right - 250, kindLb->GetBottom() + 10, 240, h, 0);
  FinishSheetTabPageLayout(this);
  return 1;
}

int ComboPP::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The form's handling runs for every command before the id is looked at.
  VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  switch (LOWORD(wParam)) {
    case vo_cmd::kPageBack: {
      return PassPageCommand(hwnd, wParam, lParam);
    }
    case kVoElementValueChanged: {
      // Value changes from any other element are ignored.
      if ((VoPanelCheckBoxElement*)lParam != comboCh) return 1;
      comboCm->isEnable(comboCh->isSelect() ? 1 : 0);
      RedrawArea();
      return 1;
    }
    case vo_cmd::kSheetComboRun: {
      // The cells change before the parent hears of the run.
      Apply();
      return PassPageCommand(hwnd, wParam, lParam);
    }
    default: {
      return 1;
    }
  }
}

void ComboPP::Apply() {
  // Without a sheet nothing changes, but the run command still goes on to the parent.
  if (!tableCanpus) return;
  VoCanpusPanelXArea* sheetArea = tableCanpus->GetCanpusPanelArea();
  // A drop-down cell needs a kind: with none the cells go back to plain cells.
  bool add = comboCh->isSelect() && comboCm->GetCaption()[0] != '\0';
  // Selected elements that are not table cells with row and column labels are skipped. Each cell
  // that is changed also adds its row to the one recorded step.
  tableCanpus->RecordCellRows("コンボボックス", [&](SQLList* cells) {
    VoForEachWrapped(sheetArea->GetSelectionTrueList(), [&](VoPanelControlElement* e) {
      VoPanelTableEditElement* cell = dynamic_cast<VoPanelTableEditElement*>(e);
      if (!cell || !cell->GetRowLb() || !cell->GetColumnLb()) return;
      cell->IsComoboAddBl(add ? 1 : 0);
      cell->SetComboSyurui(add ? comboCm->GetCaption() : "");
      // Redraws the single cell only when the area has a memory context.
      if (sheetArea->GetMemHDC()) sheetArea->RedrawElm(cell);
      tableCanpus->CreateSQRowElm(cells, cell);
    });
  });
  // The whole area is drawn and invalidated only once it has a window.
  if (sheetArea->GetHWND()) {
    sheetArea->Draw();
    InvalidateRect(sheetArea->GetHWND(), nullptr, FALSE);
  }
}
