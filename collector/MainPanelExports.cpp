// The main panel's exports for the side pages: the prices of one day or of one code from the
// CSV page and the log rows of a period from the log page. The result goes to the label of the
// page that asked, and a cancelled save dialog leaves the label as it was.
#include "base/VoCompat.h"
#include "MainPanel.h"

#include <string>

#include "ExportCsvPP.h"
#include "LogPP.h"
#include "SidePageParts.h"
#include "engine/CollectorApliElement.h"
#include "engine/PriceExports.h"

namespace {
// The save dialog is owned by the side dialog, not by the main panel's window: its end activates
// its owner, and Wine raises an activated main window over the popups it owns, which hid the
// side dialog, with the result just written on it, behind the main window.
ExportFileChooser SideDialogChooser(PropertyDialog* side, HWND panel) {
  return SaveDialogChooser(side->GetHWND() ? side->GetHWND() : panel);
}

void ShowOutcome(VoCanpusPanelX* page, VoPanelLabelElement* label, const ExportOutcome& outcome) {
  if (outcome.show) SetPageText(page, label, outcome.text.c_str());
}
}  // namespace

int MainPanel::ExportCsv() {
  ExportCsvPP* page = sideDialog->GetExportCsvPage();
  if (page->GetDayRadio()->isSelect()) return ExportDayCsv();
  if (page->GetCodeRadio()->isSelect()) return ExportCodeCsv();
  return 1;
}

int MainPanel::ExportDayCsv() {
  ExportCsvPP* page = sideDialog->GetExportCsvPage();
  std::string date = page->GetDateField()->GetCaption();
  ShowOutcome(page, page->GetResultLabel(), ::ExportDayCsv(app, date.c_str(), SideDialogChooser(sideDialog, hWnd)));
  return 1;
}

int MainPanel::ExportCodeCsv() {
  ExportCsvPP* page = sideDialog->GetExportCsvPage();
  std::string text = page->GetCodeEdit()->GetCaption();
  ShowOutcome(page, page->GetResultLabel(), ::ExportCodeCsv(app, text.c_str(), SideDialogChooser(sideDialog, hWnd)));
  return 1;
}

int MainPanel::ExportLog() {
  LogPP* page = sideDialog->GetLogPage();
  std::string from = page->GetFromField()->GetCaption();
  std::string to = page->GetToField()->GetCaption();
  ShowOutcome(page, page->GetResultLabel(),
              ::ExportLog(app, from.c_str(), to.c_str(), SideDialogChooser(sideDialog, hWnd)));
  return 1;
}
