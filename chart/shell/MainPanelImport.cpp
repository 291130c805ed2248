// The main panel's part of the data import tab: the preview and the registration page, the
// registration and restore jobs, the restore and old-data pages, the registration folder read
// again after a download, and the layout saved when the program closes on the tab.
#include "base/VoCompat.h"
#include "shell/MainPanel.h"

#include <cstring>
#include <string>
#include <vector>

#include "shell/import/BuckupFukugenP.h"
#include "shell/import/CSVTourokuP.h"
#include "shell/import/DataTorikomi.h"
#include "shell/import/ImportJobs.h"
#include "base/VoModalOwner.h"
#include "base/VoTextArg.h"
#include "canvas/VoPropertyDialog.h"
#include "data/files/VoFolderScan.h"
#include "lists/VoFileListX.h"
#include "workspace/ChartApliElement.h"

using namespace chart_cmd;

namespace {
const char kNoChoiceText[] = "復元日時が選択されていません。";
const char kOldDataText[] = "旧式データの取込みはこのバージョンでは行えません。旧式データは何も取り込まれていません。";

std::string TodayText() {
  SYSTEMTIME t;
  GetLocalTime(&t);
  char text[16];
  snprintf(text, sizeof(text), "%04d-%02d-%02d", t.wYear, t.wMonth, t.wDay);
  return text;
}
}  // namespace

void MainPanel::OnImportCommand(int command, LPARAM) {
  switch (command) {
    case kTourokuPreview: {
      CSVTourokuTable* table = tourokuPage->GetTable();
      table->ClearCells();
      table->SetCsvRows(dataTorikomi->GetPreviewRows());
      OpenSidePanel(tourokuPage, 0);
      return;
    }
    case kTouroku: {
      // The close ends the jobs: none starts after it.
      if (Closing()) return;
      CloseSidePanel();
      KabukaTourokuRequest request;
      request.files = dataTorikomi->GetCsvFilePanel()->GetFiles();
      // The job reads this copy: a change on the tab during the run does not reach it.
      dataTorikomi->GetCsvyomikomiPanel()->GetLayout(&request.layout);
      request.backup = apli->GetBuckupCreate() == 1;
      request.today = TodayText();
      // Refused while the download or a registration runs in the slot, or a restore swaps the
      // file the registration writes.
      if (!importJobs->StartTouroku(&jobThread, request))
        SayJobRunning(tourokuPage->GetDaimeiLb()->GetCaption(), JobSlotBusy(jobThread));
      return;
    }
    case kOldDataPage: {
      VoFileListX folders;
      SetVoFileListXDirectory(&folders, apli->GetCodeFolder());
      std::vector<std::string> names;
      for (VoListXElement* e = folders.GetFirstElement(); e && e != folders.GetDummyElement();
           e = e->GetNextElement()) {
        names.push_back(static_cast<VoFileListXElement*>(e)->GetFileName());
      }
      oldDataPage->GetTable()->SetNames(names);
      OpenSidePanel(oldDataPage, 0);
      return;
    }
    case kBuckupPage:
      OpenSidePanel(buckupPage, 0);
      return;
    case kFukugen: {
      if (Closing()) return;
      std::string name = buckupPage->GetDateCombo()->GetCaption();
      if (name.empty()) {
        MessageBoxA(VoModalOwner(hWnd), kNoChoiceText, "", MB_OK);
        return;
      }
      CloseSidePanel();
      // Refused while a restore runs, or a registration writes the file the restore replaces.
      if (!importJobs->StartFukugen(&restoreThread, name))
        SayJobRunning(buckupPage->GetDaimeiLb()->GetCaption(), !JobSlotBusy(restoreThread));
      return;
    }
    case kOldDataTake:
      // How old per-code data would be read is not defined: say so rather than seem to work.
      MessageBoxA(VoModalOwner(hWnd), kOldDataText, "旧式データ取込み", MB_OK | MB_ICONINFORMATION);
      return;
    case kDownloadEnded:
      dataTorikomi->GetCsvFilePanel()->ReloadFolder();
      return;
    case kJobProgress:
      importJobs->ShowProgress();
      return;
    case kTourokuEnded:
      importJobs->FinishTouroku(&jobThread);
      return;
    case kFukugenEnded:
      importJobs->FinishFukugen(&restoreThread);
      return;
    default:
      return;
  }
}

void MainPanel::SaveImportLayoutOnExit() {
  VoTabX* tab = tabControl ? tabControl->GetSelectTab() : nullptr;
  if (tab && tabControl->GetList()->GetIndexElementId(tab) - 1 == kTabImport)
    dataTorikomi->GetCsvyomikomiPanel()->SaveLayout();
}
