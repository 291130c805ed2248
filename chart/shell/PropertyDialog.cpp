// The chart program's side dialog.
#include "base/VoCompat.h"
#include "shell/PropertyDialog.h"

#include <shellapi.h>

#include "shell/pages/BunsekiP2.h"
#include "shell/pages/ColorP.h"
#include "shell/pages/CtrlProp.h"
#include "shell/import/CsvyomikomiP.h"
#include "shell/pages/MemoProp.h"
#include "shell/pages/UserGraphP.h"
#include "shell/import/BuckupFukugenP.h"
#include "shell/import/CSVTourokuP.h"
#include "base/VoTextArg.h"
#include "window/VoWindowInstance.h"
#include "workspace/ChartApliElement.h"

// Every chart page gets the four period style records and a zero size, while the CSV page is given
// its own size. The import pages get fixed sizes that match the ones their OnSize sets again.
PropertyDialog::PropertyDialog(char* name, int x, int y, int width, int height, ChartApliElement* application,
                               GraphSettei* daily, GraphSettei* weekly, GraphSettei* monthly, GraphSettei* yearly)
    : VoPropertyDialog(name, x, y, width, height, application),
      app(application),
      records{daily, weekly, monthly, yearly},
      pages() {
  // Each page is stored twice: in its slot, which sets the page list's order, and in its typed
  // field for the getters.
  pages[kBunsekiSlot] = bunsekiPage =
      new BunsekiP2(VoTextArg("分析グラフの編集"), 0, 0, 0, 0, app, daily, weekly, monthly, yearly);
  pages[kStyleSlot] = stylePage =
      new CtrlProp(VoTextArg("コントロールの編集"), 0, 0, 0, 0, app, daily, weekly, monthly, yearly);
  pages[kColourSlot] = colourPage = new ColorP(VoTextArg("色の変更"), 0, 0, 0, 0, app, daily, weekly, monthly, yearly);
  pages[kCodeCsvSlot] = codeCsvPage = new CsvyomikomiP(VoTextArg("CSVファイルの読み込み"), 0, 0, CsvyomikomiP::kWidth,
                                                       CsvyomikomiP::kHeight, app, daily, weekly, monthly, yearly);
  pages[kUserGraphSlot] = userGraphPage =
      new UserGraphP(VoTextArg("ユーザーグラフの作成"), 0, 0, 0, 0, app, daily, weekly, monthly, yearly);
  pages[kMemoSlot] = memoPage = new MemoProp(VoTextArg("メモの編集"), 0, 0, 0, 0, app, daily, weekly, monthly, yearly);
  // The data import tab's pages (they read no chart).
  pages[kTourokuSlot] = tourokuPage = new CSVTourokuP(VoTextArg("CSVデータを登録"), 0, 0, 650, 800, app);
  pages[kOldDataSlot] = oldDataPage = new OldDataFukugenP(VoTextArg("旧式データ取込み"), 0, 0, 550, 800, app);
  pages[kBuckupSlot] = buckupPage = new BuckupFukugenP(VoTextArg("以前の株価データに復元"), 0, 0, 500, 400, app);
  // Pages go into the property control list in slot order, and a null slot is skipped.
  for (VoPanelX* page : pages) {
    if (page) GetPropCtrlList()->AddControl(page);
  }
}

void PropertyDialog::Show(HWND parent, int id) {
  // The id is kept in hMenu, the slot a child window's id takes, before the window is created.
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("PropertyDialog", GetCaption(), WS_POPUP | WS_VISIBLE, left, top, width, height, parent,
                               nullptr, VoWindowInstance(parent), nullptr);
}

int PropertyDialog::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The base creates the page windows first. Only after that does the user graph page's drawing
  // area have a window that can accept dropped files.
  VoPropertyDialog::OnCreate(hwnd, wParam, lParam);
  HWND dropArea = userGraphPage->GetCanpusPanelArea()->GetHWND();
  if (dropArea) DragAcceptFiles(dropArea, TRUE);
  return 1;
}
