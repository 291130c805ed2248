// The three folder pages: their heads and rows, the chooser on command 275, and their saves
// into the settings table and the master-folder row. A save that did not reach the settings
// database says so in the status bar and leaves the page edited.
#include "base/VoCompat.h"
#include "VoSetteiFolderPages.h"
#include "VoSetteiFolderChooser.h"
#include "VoSetteiPageParts.h"
#include "app/VoApliElement.h"
#include "base/VoSjis.h"
#include "data/sql/VoSqlAccess.h"
#include "data/sql/VoSqlTables.h"
#include "gdi/VoSharedResources.h"

namespace {
// Both data pages store the data folder under this settings row, so VoSetteiCreateData and
// VoSetteiCreateData2 read and write the same value.
const char kCreateDataKey[] = "CreateDataPath";
const char kCreateDataExplanation[] =
    "データの作成先フォルダーを選択します。ここで選択されたフォルダーの直下にデータを作成します。";
const char kMasterExplanation[] =
    "マスターフォルダーを選択します。ここで選択されたフォルダーの直下にマスターデータを作成、マスターデータの参照先とな"
    "ります。";
const size_t kMessageSize = 256;
// Height of each value label that VoSetteiCreateData2 places by hand under its headers.
const int kRowHeight = 25;

// Only the low word of wParam is compared, so a notification code that WM_COMMAND carries in the
// high word does not stop a match.
bool IsSansyo(WPARAM wParam) { return (short)LOWORD(wParam) == kVoSetteiSansyo; }

// The one-folder pages: a head with one header and a field row under it.
void CreateFolderRowPage(VoCanpusPanelX* page, VoApliElement* apli, HICON icon, const char* title, int titleFontSize,
                         const char* header, const char* field, VoSetteiHead* head, VoSetteiFieldRow* row) {
  // A one-element header list, so the head gets exactly one header; unlike VoSetteiCreateData2,
  // the field row here is given a caption.
  const char* headers[] = {header};
  CreateSetteiHead(page, apli, icon, title, titleFontSize, headers, 1, head);
  CreateSetteiFieldRow(page, apli, field, row);
}

void PlaceFolderRowPage(VoCanpusPanelX* page, HWND hwnd, VoPanelIconLabelElement* icon, VoPanelLabelElement* title,
                        VoPanelLabelElement* header, VoSetteiFieldRow row) {
  // The field row is placed relative to the header, so the head has to be placed before the row.
  PlaceSetteiHead(hwnd, icon, title, header);
  PlaceSetteiFieldRow(page, header, &row);
  FinishSetteiLayout(page, page->GetViewWidth(), page->GetViewHeight());
}

// Row 1 of masterfolder on the open connection; true when written.
bool WriteMasterFolder(VoSqlElement* sql, char* path) {
  // Succeeds only when no error was counted and exactly one success was counted. An update that
  // matches no row counts zero successes, so it reports failure rather than a silent save.
  SqlUpdateMasterFolder(sql, path);
  return sql->GetErrorCnt() == 0 && sql->GetSuccessCnt() == 1;
}
}  // namespace

// ---- VoSetteiCreateData ----

VoSetteiCreateData::VoSetteiCreateData(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoSetteiPanelElement(caption, x, y, width, height, apli) {
  // The head and row structs are locals. The constructor keeps only the element pointers it copies
  // out of them below.
  VoSetteiHead head;
  VoSetteiFieldRow row;
  CreateFolderRowPage(this, apli, GetFolderSetteiIcon(), "データーの作成先", 8, "データーの作成先の場所",
                      "データーの作成先：", &head, &row);
  iconLb = head.icon;
  titleLb = head.title;
  headerLb = head.headers[0];
  fieldLb = row.field;
  createDataFolderPathLb = row.value;
  sansyoButton = row.button;
}

VoSetteiCreateData::~VoSetteiCreateData() {}

void VoSetteiCreateData::Show(HWND parent, int id) { ShowAs("vosetteicreatedata", parent, id); }

int VoSetteiCreateData::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return CreateSetteiPage(this, hwnd, wParam, lParam);
}

int VoSetteiCreateData::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnSize(hwnd, wParam, lParam);
  // Aggregate initialisation fills VoSetteiFieldRow's members in declaration order, so field,
  // value and button must stay listed in that order.
  PlaceFolderRowPage(this, hwnd, iconLb, titleLb, headerLb, {fieldLb, createDataFolderPathLb, sansyoButton});
  return 1;
}

int VoSetteiCreateData::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // This page has one browse button, so any browse command opens the chooser for its single path
  // label, whatever lParam holds.
  if (IsSansyo(wParam)) return ChooseSetteiFolder(this, createDataFolderPathLb, wParam);
  return VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
}

void VoSetteiCreateData::DrawSetsumeiLb(VoPanelLabelElement* label) {
  SetSetteiExplanation(label, kCreateDataExplanation);
}

void VoSetteiCreateData::Update() {
  char folder[kVoSetteiFolderSize];
  VoStrCopy(folder, sizeof(folder), createDataFolderPathLb->GetCaption());
  char message[kMessageSize];
  JoinSetteiMessage(message, sizeof(message), "データーの作成先を\"", folder, "\"に設定しました。");
  VoSetteiKoumoku rows[] = {{kCreateDataKey, folder}};
  VoPanelControlElement* saved[] = {createDataFolderPathLb};
  // Opening the database, reporting the result and marking the label saved are left to
  // SaveSetteiPage. VoSetteiCreateData2 does those steps itself because it writes two tables.
  SaveSetteiPage(apliElm, sqlElm, rows, 1, message, saved, 1);
}

// ---- VoSetteiCreateData2 ----

VoSetteiCreateData2::VoSetteiCreateData2(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoSetteiPanelElement(caption, x, y, width, height, apli) {
  VoSetteiHead head;
  const char* headers[] = {"データーの作成先の場所", "マスターフォルダーの場所"};
  CreateSetteiHead(this, apli, GetFolderSetteiIcon(), "データーの作成先", 15, headers, 2, &head);
  head.title->GetFontable()->SetLeftIndent(2);
  // Two captionless field rows, one for the data folder and one for the master folder, each placed
  // under its own header in OnSize.
  VoSetteiFieldRow data;
  CreateSetteiFieldRow(this, apli, nullptr, &data);
  VoSetteiFieldRow master;
  CreateSetteiFieldRow(this, apli, nullptr, &master);
  iconLb = head.icon;
  titleLb = head.title;
  headerLb = head.headers[0];
  header2Lb = head.headers[1];
  createDataFolderPathLb = data.value;
  sansyoButton = data.button;
  masterFolderPathLb = master.value;
  masterSansyoButton = master.button;
}

VoSetteiCreateData2::~VoSetteiCreateData2() {}

void VoSetteiCreateData2::Show(HWND parent, int id) { ShowAs("VoSetteiCreateData2", parent, id); }

int VoSetteiCreateData2::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return CreateSetteiPage(this, hwnd, wParam, lParam);
}

int VoSetteiCreateData2::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnSize(hwnd, wParam, lParam);
  // Only the first header goes through PlaceSetteiHead. The second header's top depends on where
  // the first row's button ends, so it is placed by hand below.
  PlaceSetteiHead(hwnd, iconLb, titleLb, headerLb);
  // Each header carries its value label, indented, with the button under the label's right edge.
  auto placeUnder = [](VoPanelLabelElement* header, VoPanelLabelElement* value, VoPanelButtonElement* button) {
    // The value is indented 10 pixels and narrowed by 10, so its right edge meets the header's.
    // For example, a header at left 20 and width 400 gives a value from 30 to 420.
    value->Move(header->GetLeft() + 10, header->GetBottom() + 10, header->GetWidth() - 10, kRowHeight, 0);
    PlaceSansyoButton(value, button);
  };
  placeUnder(headerLb, createDataFolderPathLb, sansyoButton);
  // The second header sits 20 pixels below the first browse button and keeps the first header's
  // left, width and height.
  header2Lb->Move(headerLb->GetLeft(), sansyoButton->GetBottom() + 20, headerLb->GetWidth(), headerLb->GetHeight(), 0);
  placeUnder(header2Lb, masterFolderPathLb, masterSansyoButton);
  // The page's extent is 10 pixels past the first value's right edge and past the master button's
  // bottom.
  FinishSetteiLayout(this, createDataFolderPathLb->GetRight() + 10, masterSansyoButton->GetBottom() + 10);
  return 1;
}

int VoSetteiCreateData2::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (!IsSansyo(wParam)) return VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  // The button that sent the command arrives as lParam and is compared with each button element's
  // pointer.
  if (lParam == (LPARAM)sansyoButton) return ChooseSetteiFolder(this, createDataFolderPathLb, wParam);
  if (lParam == (LPARAM)masterSansyoButton) return ChooseSetteiFolder(this, masterFolderPathLb, wParam);
  // A browse command from neither button is swallowed: it returns 1 without opening a chooser.
  return 1;
}

void VoSetteiCreateData2::DrawSetsumeiLb(VoPanelLabelElement* label) {
  SetSetteiExplanation(label, kCreateDataExplanation);
}

void VoSetteiCreateData2::Update() {
  char folder[kVoSetteiFolderSize];
  // The master folder buffer is sized by VoApliElement::kTextSize, the size used for the master
  // path passed to SetMasterFolderPath.
  char master[VoApliElement::kTextSize];
  VoStrCopy(folder, sizeof(folder), createDataFolderPathLb->GetCaption());
  VoStrCopy(master, sizeof(master), masterFolderPathLb->GetCaption());
  bool saved = false;
  if (OpenSetteiDb(apliElm, sqlElm)) {
    VoSetteiKoumoku rows[] = {{kCreateDataKey, folder}};
    saved = WriteSetteiKoumoku(sqlElm, rows, 1);
    // WriteMasterFolder comes first in the && so it runs even when the settings-row write failed.
    // saved stays true only when both writes succeeded.
    saved = WriteMasterFolder(sqlElm, master) && saved;
  }
  // The connection is closed on every path, including when OpenSetteiDb failed.
  SQL_Close(sqlElm);
  // On failure the program's master path is left unchanged and no label is marked saved.
  if (!saved) {
    ShowSetteiStatus(apliElm, kVoSetteiSaveFailed);
    return;
  }
  // The program takes the new master path only after the database write succeeded.
  if (apliElm) apliElm->SetMasterFolderPath(master);
  ShowSetteiStatus(apliElm, "保存しました。");
  VoPanelControlElement* labels[] = {createDataFolderPathLb, masterFolderPathLb};
  MarkSaved(labels, 2);
}

// ---- VoSetteiMasterDrive ----

VoSetteiMasterDrive::VoSetteiMasterDrive(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoSetteiPanelElement(caption, x, y, width, height, apli) {
  VoSetteiHead head;
  VoSetteiFieldRow row;
  CreateFolderRowPage(this, apli, GetMasterSetteiIcon(), "マスターフォルダーの設定", 15, "マスターフォルダーの場所",
                      "フォルダー：", &head, &row);
  iconLb = head.icon;
  titleLb = head.title;
  headerLb = head.headers[0];
  fieldLb = row.field;
  masterFolderPathLb = row.value;
  sansyoButton = row.button;
}

VoSetteiMasterDrive::~VoSetteiMasterDrive() {}

void VoSetteiMasterDrive::Show(HWND parent, int id) { ShowAs("vosetteimasterdrive", parent, id); }

int VoSetteiMasterDrive::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return CreateSetteiPage(this, hwnd, wParam, lParam);
}

int VoSetteiMasterDrive::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnSize(hwnd, wParam, lParam);
  PlaceFolderRowPage(this, hwnd, iconLb, titleLb, headerLb, {fieldLb, masterFolderPathLb, sansyoButton});
  return 1;
}

int VoSetteiMasterDrive::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (IsSansyo(wParam)) return ChooseSetteiFolder(this, masterFolderPathLb, wParam);
  return VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
}

void VoSetteiMasterDrive::DrawSetsumeiLb(VoPanelLabelElement* label) {
  SetSetteiExplanation(label, kMasterExplanation);
}

void VoSetteiMasterDrive::Update() {
  char master[VoApliElement::kTextSize];
  VoStrCopy(master, sizeof(master), masterFolderPathLb->GetCaption());
  // Short-circuiting means the master row is written only when the database opened.
  bool saved = OpenSetteiDb(apliElm, sqlElm) && WriteMasterFolder(sqlElm, master);
  SQL_Close(sqlElm);
  if (!saved) {
    ShowSetteiStatus(apliElm, kVoSetteiSaveFailed);
    return;
  }
  if (apliElm) apliElm->SetMasterFolderPath(master);
  char message[kMessageSize];
  JoinSetteiMessage(message, sizeof(message), "マスターフォルダーを\"", master, "\"に設定しました。");
  ShowSetteiStatus(apliElm, message);
  // Unlike the other folder pages, this save reruns InitPanel after reporting, and marks the label
  // saved only after that.
  InitPanel();
  VoPanelControlElement* labels[] = {masterFolderPathLb};
  MarkSaved(labels, 1);
}
