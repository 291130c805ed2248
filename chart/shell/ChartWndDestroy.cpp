// The main window's destruction: what the user changed is saved while the panels that hold it
// still exist, the frame goes in the order it was built, the data server is left properly,
// the updater starts when the user accepted an update, and the application object goes last.
// Worker threads are asked to stop and joined with a bound; nothing is terminated or slept on.
#include "base/VoCompat.h"

#include "shell/ChartSettings.h"
#include "shell/ChartWndData.h"
#include "shell/MainPanel.h"
#include "app/VoHistoryFile.h"
#include "app/VoUpdateCheck.h"
#include "app/VoUpdater.h"
#include "base/VoScopeGuard.h"
#include "frame/VoSizeBar.h"
#include "frame/VoSplashWindow.h"
#include "frame/VoStatusBar.h"
#include "graph/GraphPanel.h"
#include "graph/HomePanel.h"
#include "input/VoApplicationTitleBar.h"
#include "net/VoSocket.h"
#include "text/VoFolder.h"
#include "workspace/ChartApliElement.h"
#include "workspace/ReferenceFiles.h"

namespace {
const DWORD kUpdateCheckStopMs = 3000;
// The renewal's waits on the server end within the stop's grace (kVoStopGraceMs); a name
// lookup the system holds may not end within this, and is then left to the process end with
// what it uses.
const DWORD kRenewalStopMs = 3000;

void DestroyControl(VoControl* control) {
  if (control == nullptr) return;
  if (control->GetHWND() != nullptr && IsWindow(control->GetHWND())) DestroyWindow(control->GetHWND());
  delete control;
}
}  // namespace

ChartJobsEnded EndChartJobs(ChartWndData* record) {
  ChartApliElement* app = record->apli;
  ChartJobsEnded ended = {};
  HomePanel* home = record->mainPanel->GetHomePanel();
  // The chart load, today's request and the document thread use the charts, the code list and
  // the status bar; the loading animations their popups. The workspace starts none of them
  // from here on, its timers' and notices' roads included, and the main panel's jobs follow it.
  ended.document = home == nullptr || home->EndJobs();
  // The check writes into the application object: asked to stop, it ends at its next step. One
  // that a slow server keeps past the bound keeps the object and Winsock: they are left to the
  // process end instead of freed under it, and the window closes without waiting for the server.
  ended.check = app->EndUpdateCheck(kUpdateCheckStopMs) != 0;
  // The renewal of the reference files uses the object and the data-server session likewise.
  const bool renewalEnded = EndReferenceRenewal(app, kRenewalStopMs);
  // And the fetch of the server's code list that the code-list page asked for.
  const bool fetchEnded = record->mainPanel->GetCodeSource()->EndFetch(kRenewalStopMs);
  ended.session = renewalEnded && fetchEnded;
  // The registration (its backup first), the restore and the daily download use the panel, its
  // pages, the status bar and the application object.
  record->mainPanel->EndJobs();
  return ended;
}

int OnChartWndDestroy(ChartWndData* record) {
  ChartApliElement* app = record->apli;
  const ChartJobsEnded ended = EndChartJobs(record);
  const bool sessionFree = ended.session;
  const bool workersEnded = ended.check && sessionFree;
  app->UpdLog(const_cast<char*>("****** quillmarket_end ******"));
  app->WriteLogTxt();
  CleanMyCreateTmpFile(app);

  HomePanel* home = record->mainPanel->GetHomePanel();
  GraphSettei* charts[4] = {};
  if (home != nullptr) {
    GraphPanel* panels[4] = {home->GetDayGraphPanel(), home->GetWeekGraphPanel(), home->GetMonthGraphPanel(),
                             home->GetYearGraphPanel()};
    for (int period = 0; period < 4; ++period) charts[period] = panels[period]->GetViewInfo();
  }
  SaveChartSettings(app, charts);
  // The data import tab's layout, when the program closes on that tab.
  record->mainPanel->SaveImportLayoutOnExit();
  app->SaveCurrentScale();
  app->SaveScaleFile();

  // A splash thread past its bound still reads the splash and its picture: they are left to the
  // process end with it.
  VoSplashWindow2* splash = record->splash;
  if (!StopSplashThread(record)) {
    VoLeaveThread(&record->splashThread);
    splash = nullptr;
  }
  app->SetSplashWindow(nullptr);
  app->SetTitleVar(nullptr);
  app->SetVoStatusBar(nullptr);
  VoControl* frame[] = {splash,         record->titleBar,  record->leftBar,  record->rightBar,
                        record->topBar, record->bottomBar, record->statusBar};
  for (VoControl* c : frame) DestroyControl(c);
  if (splash != nullptr && record->splashPicture != nullptr) DeleteObject(record->splashPicture);
  delete record->tabList;

  // Its jobs ended above.
  DestroyControl(record->mainPanel);
  record->mainPanel = nullptr;
  DeleteVoDirectory(app->GetTempFolder());

  if (sessionFree) app->GetDataServer()->Goodbye();
  if (app->GetUpdateAccepted() == 1) VoStartUpdater(kChartTitle, app);
  if (workersEnded) VoWSACleanup();
  app->CloseApli();
  if (workersEnded) delete app;
  delete record;
  PostQuitMessage(0);
  return 1;
}
