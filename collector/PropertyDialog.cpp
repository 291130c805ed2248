// The collector's side dialog.
#include "base/VoCompat.h"
#include "PropertyDialog.h"

#include "DownloadDayUpdatePP.h"
#include "ExportCsvPP.h"
#include "LogPP.h"
#include "SidePageParts.h"
#include "UploadTimerPP.h"
#include "engine/CollectorApliElement.h"
#include "window/VoWindowInstance.h"
#include "base/VoTextArg.h"

namespace {}  // namespace

// Each page is made at the origin with the shared side-page size and the same application object;
// the dialog's own position and size come from the arguments.
PropertyDialog::PropertyDialog(char* caption, int x, int y, int width, int height, CollectorApliElement* app)
    : VoPropertyDialog(caption, x, y, width, height, app) {
  exportCsvPage = new ExportCsvPP(VoTextArg("csvエクスポート"), 0, 0, kSidePageWidth, kSidePageHeight, app);
  timerPage = new UploadTimerPP(VoTextArg("アップロードタイマー"), 0, 0, kSidePageWidth, kSidePageHeight, app);
  dayUpdatePage = new DownloadDayUpdatePP(VoTextArg("日別の更新"), 0, 0, kSidePageWidth, kSidePageHeight, app);
  logPage = new LogPP(VoTextArg("ログ"), 0, 0, kSidePageWidth, kSidePageHeight, app);
  GetPropCtrlList()->AddControl(exportCsvPage);
  GetPropCtrlList()->AddControl(timerPage);
  GetPropCtrlList()->AddControl(dayUpdatePage);
  GetPropCtrlList()->AddControl(logPage);
}

// The id is only stored in hMenu: the window is made with a null menu, because for a WS_POPUP
// window that argument is a menu handle, not a child id.
void PropertyDialog::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  // As a popup, left and top are taken as screen coordinates.
  hWnd = CreateVoControlWindow("PropertyDialog", GetCaption(), WS_POPUP | WS_VISIBLE, left, top, width, height, parent,
                               nullptr, VoWindowInstance(parent), nullptr);
}
