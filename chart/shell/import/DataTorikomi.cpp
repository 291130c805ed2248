// The data import tab and its file panel.
#include "base/VoCompat.h"
#include "shell/import/DataTorikomi.h"

#include <cstring>

#include "shell/import/DataTorikomiParts.h"
#include "app/VoApliElement.h"
#include "base/VoModalOwner.h"
#include "base/VoSjis.h"
#include "base/VoTextArg.h"
#include "frame/VoOwnedWindow.h"
#include "lists/VoFileListX.h"
#include "workspace/ChartApliElement.h"
#include "workspace/ChartCommands.h"

namespace {
// The layout panel's share at the bottom of the tab: OnSize gives it these 500 pixels unless the
// file panel would then drop below kFilePanelLeast.
const int kLayoutHeight = 500;
// The file panel's four buttons under its label: a short window scrolls the layout panel
// rather than cut the buttons off.
const int kFilePanelLeast = 10 + 25 + 10 + 4 * 50 + 3 * 20 + 10;
// OnSize stacks the four buttons this size in one column, 20 pixels apart, so each starts 70
// pixels below the last.
const int kButtonWidth = 140;
const int kButtonHeight = 50;
// The explorer's row menu with its one item "削除".
const int kDeleteOnlyMenu = 572;
const char kEmptyFolderText[] = "csvファイルをドラッグアンドドロップで登録してください。";
const char kNoAccountText[] = "kabu+のid,パスワードが設定されていません。";
}  // namespace

// ==== CsvFilePanel ====

CsvFilePanel::CsvFilePanel(VoApliElement* apli, const char* path)
    : VoCanpusPanelX(VoTextArg("CsvFilePanel"), 0, 0, 0, 0, apli), apliElm(apli), exproler(nullptr) {
  // Bounded by the 260 bytes of folder; a null path leaves the folder empty.
  VoStrCopy(folder, sizeof(folder), path ? path : "");
  // Only the registration button is drawn in the theme's accent colours.
  tourokuBt = CreateImportButton(this, apli, "データを登録", chart_cmd::kTourokuPreview, true);
  fukugenBt = CreateImportButton(this, apli, "以前のデータに復元", chart_cmd::kBuckupPage, false);
  oldDataBt = CreateImportButton(this, apli, "旧式データ取込み", chart_cmd::kOldDataPage, false);
  downloadBt = CreateImportButton(this, apli, "株価ダウンロード", chart_cmd::kDailyDownload, false);
  sectionLb = CreateBandLabel(this, apli, "登録するCSVファイル");
  // Made here but given its window only in OnCreate, after the form's own elements.
  exproler = new VoFileExproler(VoTextArg(""), 0, 0, 0, 0, apli);
  VoFileExprolerBottom* list = exproler->GetVoFileExprolerBottom();
  // ".csv" goes into the explorer's OK list, the one extension it lists.
  list->GetOkList()->CreateElm(VoTextArg(".csv"));
  list->SetRMenu(kDeleteOnlyMenu);
}

CsvFilePanel::~CsvFilePanel() { VoDestroyAndDelete(exproler); }

void CsvFilePanel::Show(HWND parent, int id) { ShowAs("CsvFilePanel", parent, id); }

int CsvFilePanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnCreate(hwnd, wParam, lParam);
  VoShowFormElements(this, nullptr);
  exproler->Show(hwnd, 1);
  // The explorer lies over the form's drawing area, its sibling: a redraw of the area (a button
  // pressed) painted over the whole explorer, its column titles too, until the explorer itself
  // drew again. The area leaves the explorer's place alone.
  HWND areaWindow = area->GetHWND();
  // Both windows must exist; if the explorer has no window, the area is left as it is.
  if (areaWindow && exproler->GetHWND()) {
    SetWindowLongPtrA(areaWindow, GWL_STYLE, GetWindowLongPtrA(areaWindow, GWL_STYLE) | WS_CLIPSIBLINGS);
    // Raising the explorer to the top of the sibling order makes the area's WS_CLIPSIBLINGS keep
    // the area from drawing over it.
    SetWindowPos(exproler->GetHWND(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  // Needs the explorer's windows from the step above, so the list can size its rows.
  ReloadFolder();
  return 1;
}

int CsvFilePanel::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnSize(hwnd, wParam, lParam);
  RECT c = {0, 0, 0, 0};
  GetClientRect(hwnd, &c);
  // The label spans the width less 30, never negative on a narrow window.
  sectionLb->Move(c.left + 20, c.top + 10, c.right - 30 > 0 ? c.right - 30 : 0, kImportRowHeight, 0);
  // The button column starts 160 pixels from the right edge; with 140-pixel buttons that leaves a
  // 20-pixel margin.
  const int x = c.right - 160;
  int y = sectionLb->GetBottom() + 10;
  for (VoPanelButtonElement* b : {tourokuBt, fukugenBt, oldDataBt, downloadBt}) {
    b->Move(x, y, kButtonWidth, kButtonHeight, 0);
    y += kButtonHeight + 20;
  }
  // The explorer fills the space left of the buttons: from under the label to 30 above the bottom,
  // ending 20 short of the column; negative sizes become zero.
  if (exproler->GetHWND()) {
    int left = sectionLb->GetLeft(), top = sectionLb->GetBottom() + 10;
    int width = x - 20 - left, height = c.bottom - 30 - top;
    MoveWindow(exproler->GetHWND(), left, top, width > 0 ? width : 0, height > 0 ? height : 0, TRUE);
  }
  AdjustControl();
  return 1;
}

int CsvFilePanel::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    default:
      return ServePageCommand(this, hwnd, wParam, lParam);
  }
}

// The list is pointed at the folder and rebuilt; when it has a window, an OnSize with its current
// client size lays the new rows out and the erase-redraw clears the old ones.
void CsvFilePanel::ReloadFolder() {
  VoFileExprolerBottom* list = exproler->GetVoFileExprolerBottom();
  list->SetCurrent(folder);
  list->PreapareCreateControl();
  if (list->GetHWND()) {
    RECT r;
    GetClientRect(list->GetHWND(), &r);
    list->OnSize(list->GetHWND(), 0, MAKELPARAM(r.right, r.bottom));
    InvalidateRect(list->GetHWND(), nullptr, TRUE);
  }
}

std::vector<std::string> CsvFilePanel::GetFiles() {
  std::vector<std::string> files;
  VoFileListX* list = exproler->GetVoFileExprolerBottom()->GetVoFileListX();
  // The list ends at a null element or at its dummy element, whichever comes first.
  for (VoListXElement* e = list->GetFirstElement(); e && e != list->GetDummyElement(); e = e->GetNextElement()) {
    const char* path = static_cast<VoFileListXElement*>(e)->GetFilePath();
    // Checked on disk at call time: entries gone from disk and folders are left out.
    DWORD a = GetFileAttributesA(path);
    if (a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY)) files.push_back(path);
  }
  return files;
}

// ==== DataTorikomi ====

DataTorikomi::DataTorikomi(char* caption, int x, int y, int width, int height, ChartApliElement* apli)
    : VoPanelX(caption, x, y, width, height), apliElm(apli), previewRows(new VoStringListXList()) {
  // Both panels get their windows in OnCreate; this object owns them.
  layoutPanel = new CsvyomikomiPanel(apli);
  filePanel = new CsvFilePanel(apli, apli->GetCreateCsvFolder());
}

DataTorikomi::~DataTorikomi() {
  VoDestroyAndDelete(layoutPanel);
  VoDestroyAndDelete(filePanel);
  delete previewRows;
}

void DataTorikomi::Show(HWND parent, int id) { ShowAs("DataTorikomi", parent, id); }

int DataTorikomi::OnCreate(HWND hwnd, WPARAM, LPARAM) {
  SetHWND(hwnd);
  layoutPanel->Show(hwnd, 1);
  filePanel->Show(hwnd, 1);
  return 1;
}

int DataTorikomi::OnSize(HWND hwnd, WPARAM, LPARAM) {
  RECT c;
  GetClientRect(hwnd, &c);
  // With a 900-pixel client, split is 400 and the layout panel gets 500. At 700, split would be
  // 200, under the 315 of kFilePanelLeast, so split becomes 315 and the layout gets 385. At 200,
  // the file panel takes all 200 and the layout gets 0.
  int split = c.bottom - kLayoutHeight;
  if (split < kFilePanelLeast) split = c.bottom < kFilePanelLeast ? c.bottom : kFilePanelLeast;
  if (layoutPanel->GetHWND()) layoutPanel->Move(0, split, c.right, c.bottom - split, 1);
  if (filePanel->GetHWND()) filePanel->Move(0, 0, c.right, split, 1);
  return 1;
}

int DataTorikomi::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case chart_cmd::kTourokuPreview: {
      // The preview is emptied before each press, so it never holds rows of an earlier file.
      previewRows->Release();
      previewRows->initialize();
      std::vector<std::string> files = filePanel->GetFiles();
      // Returning here keeps the command from the parent, so no registration page opens on an
      // empty folder.
      if (files.empty()) {
        MessageBoxA(VoModalOwner(hwnd), kEmptyFolderText, "", MB_OK);
        return 1;
      }
      // Only the first file of the explorer's order is previewed.
      ParseCsvKabukaRows(files.front().c_str(), previewRows);
      break;
    }
    case chart_cmd::kDailyDownload: {
      // An empty id or an empty password stops the download before the parent sees the command.
      if (!apliElm->GetKabuPlusId()[0] || !apliElm->GetKabuPlusPw()[0]) {
        MessageBoxA(VoModalOwner(hwnd), kNoAccountText, "", MB_OK);
        return 1;
      }
      break;
    }
    default:
      break;
  }
  // Accepted previews and downloads, and every other command, go on to the parent.
  return PassPageCommand(hwnd, wParam, lParam);
}

void DataTorikomi::InitPanel() { layoutPanel->InitPanel(); }

void DataTorikomi::ParseCsvKabukaRows(const char* path, VoStringListXList* rows) {
  CsvKabukaLayout layout;
  // The layout is read from the panel at each call, so the preview follows the current settings.
  layoutPanel->GetLayout(&layout);
  ReadCsvKabukaFile(
      path, layout,
      [rows](const CsvKabukaRow& row) {
        VoStringListX* out = rows->CreateVoStringListX();
        // Each row gives kKabukaFields texts in field order.
        for (int k = 0; k < kKabukaFields; ++k) out->CreateElm(VoTextArg(row.field[k].c_str()));
        return true;
      },
      nullptr);
}
