// The collector's side dialog: the framework's property dialog holding the four side pages,
// made with the application object and listed in this order: the CSV export, the timer, the
// update from a chosen day and the log export. The dialog deletes them with itself.
#pragma once
#include "base/VoCompat.h"

#include "canvas/VoPropertyDialog.h"

class CollectorApliElement;
class ExportCsvPP;
class UploadTimerPP;
class DownloadDayUpdatePP;
class LogPP;

class PropertyDialog : public VoPropertyDialog {
 public:
  PropertyDialog(char* caption, int x, int y, int width, int height, CollectorApliElement* app);

  // Class "PropertyDialog", a visible popup owned by the parent.
  void Show(HWND parent, int id) override;

  ExportCsvPP* GetExportCsvPage() { return exportCsvPage; }
  UploadTimerPP* GetTimerPage() { return timerPage; }
  DownloadDayUpdatePP* GetDayUpdatePage() { return dayUpdatePage; }
  LogPP* GetLogPage() { return logPage; }

 protected:
  ExportCsvPP* exportCsvPage;          // owned by the page list
  UploadTimerPP* timerPage;            // owned by the page list
  DownloadDayUpdatePP* dayUpdatePage;  // owned by the page list
  LogPP* logPage;                      // owned by the page list
};
