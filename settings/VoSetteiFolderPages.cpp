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
const char kCreateDataKey[] = "CreateDataPath";
const char kCreateDataExplanation[] =
    "データの作成先フォルダーを選択します。ここで選択されたフォルダーの直下にデータを作成します。";
const char kMasterExplanation[] =
    "マスターフォルダーを選択します。ここで選択されたフォルダーの直下にマスターデータを作成、マスターデータの参照先とな"
    "ります。";
const char kUpdateMasterFolder[] = "update masterfolder set path = ? where id = ?";
const size_t kMessageSize = 256;
const int kRowHeight = 25;

bool IsSansyo(WPARAM wParam) { return (short)LOWORD(wParam) == kVoSetteiSansyo; }

int PassSize(VoCanpusPanelX* page, HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return page->VoCanpusPanelX::OnSize(hwnd, wParam, lParam);
}

RECT ClientOf(HWND hwnd) {
  RECT c = {0, 0, 0, 0};
  GetClientRect(hwnd, &c);
  return c;
}

void SetExplanation(VoPanelLabelElement* label, const char* text) {
  if (label) label->SetCaption(const_cast<char*>(text));
}

// Row 1 of masterfolder on the open connection; true when written.
bool WriteMasterFolder(VoSqlElement* sql, const char* path) {
  sql->InitSqlList();
  SQLListRow* row = sql->GetSqlList()->CreateElm();
  row->CreateElm(const_cast<char*>("path"), kSqlTypeText)->SetText(const_cast<char*>(path));
  row->CreateElm(const_cast<char*>("id"), kSqlTypeInt)->SetValue(1);
  ExecSqlElm(const_cast<char*>(kUpdateMasterFolder), sql);
  return sql->GetErrorCnt() == 0 && sql->GetSuccessCnt() == 1;
}
}  // namespace

// ---- VoSetteiCreateData ----

VoSetteiCreateData::VoSetteiCreateData(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoSetteiPanelElement(caption, x, y, width, height, apli) {
  VoSetteiHead head;
  const char* headers[] = {"データーの作成先の場所"};
  CreateSetteiHead(this, apli, GetFolderSetteiIcon(), "データーの作成先", 8, headers, 1, &head);
  VoSetteiFieldRow row;
  CreateSetteiFieldRow(this, apli, "データーの作成先：", &row);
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
  VoCanpusPanelX::OnCreate(hwnd, wParam, lParam);
  ShowSetteiElements(this);
  return 1;
}

int VoSetteiCreateData::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  PassSize(this, hwnd, wParam, lParam);
  VoSetteiHead head;
  head.icon = iconLb;
  head.title = titleLb;
  head.headers[0] = headerLb;
  head.nHeaders = 1;
  PlaceSetteiHead(ClientOf(hwnd), &head);
  VoSetteiFieldRow row{fieldLb, createDataFolderPathLb, sansyoButton};
  PlaceSetteiFieldRow(this, headerLb, &row);
  FinishSetteiLayout(this, GetViewWidth(), GetViewHeight());
  return 1;
}

int VoSetteiCreateData::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (IsSansyo(wParam)) return ChooseSetteiFolder(this, createDataFolderPathLb, wParam);
  return VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
}

void VoSetteiCreateData::DrawSetsumeiLb(VoPanelLabelElement* label) { SetExplanation(label, kCreateDataExplanation); }

void VoSetteiCreateData::Update() {
  char folder[kVoSetteiFolderSize];
  VoStrCopy(folder, sizeof(folder), createDataFolderPathLb->GetCaption());
  VoSetteiKoumoku rows[] = {{kCreateDataKey, folder}};
  if (!SaveSetteiKoumoku(apliElm, sqlElm, rows, 1)) {
    ShowSetteiStatus(apliElm, kVoSetteiSaveFailed);
    return;
  }
  char message[kMessageSize];
  JoinSetteiMessage(message, sizeof(message), "データーの作成先を\"", folder, "\"に設定しました。");
  ShowSetteiStatus(apliElm, message);
  VoPanelControlElement* saved[] = {createDataFolderPathLb};
  MarkSaved(saved, 1);
}

// ---- VoSetteiCreateData2 ----

VoSetteiCreateData2::VoSetteiCreateData2(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoSetteiPanelElement(caption, x, y, width, height, apli) {
  VoSetteiHead head;
  const char* headers[] = {"データーの作成先の場所", "マスターフォルダーの場所"};
  CreateSetteiHead(this, apli, GetFolderSetteiIcon(), "データーの作成先", 15, headers, 2, &head);
  head.title->GetFontable()->SetLeftIndent(2);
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
  VoCanpusPanelX::OnCreate(hwnd, wParam, lParam);
  ShowSetteiElements(this);
  return 1;
}

int VoSetteiCreateData2::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  PassSize(this, hwnd, wParam, lParam);
  VoSetteiHead head;
  head.icon = iconLb;
  head.title = titleLb;
  head.headers[0] = headerLb;
  head.nHeaders = 1;
  PlaceSetteiHead(ClientOf(hwnd), &head);
  createDataFolderPathLb->Move(headerLb->GetLeft() + 10, headerLb->GetBottom() + 10, headerLb->GetWidth() - 10,
                               kRowHeight, 0);
  PlaceSansyoButton(createDataFolderPathLb, sansyoButton);
  header2Lb->Move(headerLb->GetLeft(), sansyoButton->GetBottom() + 20, headerLb->GetWidth(), headerLb->GetHeight(), 0);
  masterFolderPathLb->Move(header2Lb->GetLeft() + 10, header2Lb->GetBottom() + 10, header2Lb->GetWidth() - 10,
                           kRowHeight, 0);
  PlaceSansyoButton(masterFolderPathLb, masterSansyoButton);
  FinishSetteiLayout(this, createDataFolderPathLb->GetRight() + 10, masterSansyoButton->GetBottom() + 10);
  return 1;
}

int VoSetteiCreateData2::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (!IsSansyo(wParam)) return VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  if (lParam == (LPARAM)sansyoButton) return ChooseSetteiFolder(this, createDataFolderPathLb, wParam);
  if (lParam == (LPARAM)masterSansyoButton) return ChooseSetteiFolder(this, masterFolderPathLb, wParam);
  return 1;
}

void VoSetteiCreateData2::DrawSetsumeiLb(VoPanelLabelElement* label) { SetExplanation(label, kCreateDataExplanation); }

void VoSetteiCreateData2::Update() {
  char folder[kVoSetteiFolderSize];
  char master[VoApliElement::kTextSize];
  VoStrCopy(folder, sizeof(folder), createDataFolderPathLb->GetCaption());
  VoStrCopy(master, sizeof(master), masterFolderPathLb->GetCaption());
  bool saved = false;
  if (OpenSetteiDb(apliElm, sqlElm)) {
    sqlElm->InitSqlList();
    SQLListRow* row = sqlElm->GetSqlList()->CreateElm();
    row->CreateElm(const_cast<char*>("koumoku"), kSqlTypeText)->SetText(const_cast<char*>(kCreateDataKey));
    row->CreateElm(const_cast<char*>("value"), kSqlTypeText)->SetText(folder);
    ExecSqlElm(const_cast<char*>("REPLACE INTO 'koumokutb' (koumoku,value) values (?,?)"), sqlElm);
    saved = sqlElm->GetErrorCnt() == 0 && sqlElm->GetSuccessCnt() == 1;
    saved = WriteMasterFolder(sqlElm, master) && saved;
  }
  SQL_Close(sqlElm);
  if (!saved) {
    ShowSetteiStatus(apliElm, kVoSetteiSaveFailed);
    return;
  }
  if (apliElm) apliElm->SetMasterFolderPath(master);
  ShowSetteiStatus(apliElm, "保存しました。");
  VoPanelControlElement* labels[] = {createDataFolderPathLb, masterFolderPathLb};
  MarkSaved(labels, 2);
}

// ---- VoSetteiMasterDrive ----

VoSetteiMasterDrive::VoSetteiMasterDrive(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoSetteiPanelElement(caption, x, y, width, height, apli) {
  VoSetteiHead head;
  const char* headers[] = {"マスターフォルダーの場所"};
  CreateSetteiHead(this, apli, GetMasterSetteiIcon(), "マスターフォルダーの設定", 15, headers, 1, &head);
  VoSetteiFieldRow row;
  CreateSetteiFieldRow(this, apli, "フォルダー：", &row);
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
  VoCanpusPanelX::OnCreate(hwnd, wParam, lParam);
  ShowSetteiElements(this);
  return 1;
}

int VoSetteiMasterDrive::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  PassSize(this, hwnd, wParam, lParam);
  VoSetteiHead head;
  head.icon = iconLb;
  head.title = titleLb;
  head.headers[0] = headerLb;
  head.nHeaders = 1;
  PlaceSetteiHead(ClientOf(hwnd), &head);
  VoSetteiFieldRow row{fieldLb, masterFolderPathLb, sansyoButton};
  PlaceSetteiFieldRow(this, headerLb, &row);
  FinishSetteiLayout(this, GetViewWidth(), GetViewHeight());
  return 1;
}

int VoSetteiMasterDrive::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (IsSansyo(wParam)) return ChooseSetteiFolder(this, masterFolderPathLb, wParam);
  return VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
}

void VoSetteiMasterDrive::DrawSetsumeiLb(VoPanelLabelElement* label) { SetExplanation(label, kMasterExplanation); }

void VoSetteiMasterDrive::Update() {
  char master[VoApliElement::kTextSize];
  VoStrCopy(master, sizeof(master), masterFolderPathLb->GetCaption());
  bool saved = false;
  if (OpenSetteiDb(apliElm, sqlElm)) {
    SqlUpdateMasterFolder(sqlElm, master);
    saved = sqlElm->GetErrorCnt() == 0 && sqlElm->GetSuccessCnt() == 1;
  }
  SQL_Close(sqlElm);
  if (!saved) {
    ShowSetteiStatus(apliElm, kVoSetteiSaveFailed);
    return;
  }
  if (apliElm) apliElm->SetMasterFolderPath(master);
  char message[kMessageSize];
  JoinSetteiMessage(message, sizeof(message), "マスターフォルダーを\"", master, "\"に設定しました。");
  ShowSetteiStatus(apliElm, message);
  InitPanel();
  VoPanelControlElement* labels[] = {masterFolderPathLb};
  MarkSaved(labels, 1);
}
