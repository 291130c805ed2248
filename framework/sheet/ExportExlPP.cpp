// The spreadsheet export page of the table sheet.
#include "base/VoCompat.h"
#include "sheet/ExportExlPP.h"

#include "app/VoControlStyling.h"
#include "base/VoTextArg.h"
#include "sheet/SheetTabPageParts.h"

// The sheet list starts disabled, and nothing in this page enables it.
ExportExlPP::ExportExlPP(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoPropertyPanelCanpusBase(caption, x, y, width, height, apli), apliElement(apli), tableCanpus(nullptr) {
  StyleSheetTabPage(this, "エクセルシートのエクスポート");
  runBt = CreateSheetRunButton(this, vo_cmd::kSheetExportRun);
  sectionLb = CreateBandLabel(this, apli, "エクスポートするシート");
  sheetCm = CreateVoPanelComboBoxElement(VoTextArg(""), 0, 0, 0, 0);
  StyleSheetDropDown(apli, sheetCm);
  sheetCm->isEnable(0);
}

ExportExlPP::~ExportExlPP() {}

void ExportExlPP::Show(HWND parent, int id) { ShowAs("ExportExlPP", parent, id); }

int ExportExlPP::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnCreate(hwnd, wParam, lParam);
  VoShowPageOwnElements(this);
  return 1;
}

// The list sits 10 below the section label and ends 10 inside the client's right edge: it starts
// 250 from that edge and is 240 wide.
int ExportExlPP::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnSize(hwnd, wParam, lParam);
  PlaceSheetTabPageHead(this, setsumeiLb, runBt, sectionLb);
  RECT c = SheetTabPageClient(this);
  sheetCm->Move(c.right - 250, sectionLb->GetBottom() + 10, 240, kSheetTabRowHeight, 0);
  FinishSheetTabPageLayout(this);
  return 1;
}

int ExportExlPP::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The form's handling runs first. The page does no export itself: back and run both go to the
  // parent unchanged.
  VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  switch (LOWORD(wParam)) {
    case vo_cmd::kPageBack:
    case vo_cmd::kSheetExportRun: {
      return PassPageCommand(hwnd, wParam, lParam);
    }
    // Any other command stops here after the form's handling.
    default: {
      return 1;
    }
  }
}
