// The restore and old-data pages.
#include "base/VoCompat.h"
#include "shell/import/BuckupFukugenP.h"

#include <algorithm>

#include "shell/import/DataTorikomiParts.h"
#include "shell/import/KabukaJobs.h"
#include "app/VoApliElement.h"
#include "base/VoTextArg.h"
#include "frame/VoOwnedWindow.h"
#include "workspace/ChartApliElement.h"
#include "workspace/ChartCommands.h"

namespace {
// Caption given to old-data table rows that have no name.
char kNone[] = "";
// These sizes are reapplied on each resize. They match the sizes PropertyDialog builds these pages
// with.
const int kRestoreWidth = 500, kRestoreHeight = 400;
const int kOldDataWidth = 550, kOldDataHeight = 800;
}  // namespace

// ==== BuckupFukugenP ====

BuckupFukugenP::BuckupFukugenP(char* caption, int x, int y, int width, int height, ChartApliElement* apli)
    : VoPropertyPanelCanpusBase(caption, x, y, width, height, apli), app(apli) {
  daimeiLb->SetCaption(VoTextArg("以前の株価データに復元"));
  setsumeiLb->SetCaption(VoTextArg("株価データを登録時に失敗した場合などに過去のデータを復元します。"));
  setsumeiLb->GetFontable()->SetFormat(DT_EDITCONTROL | DT_WORDBREAK);
  // The run button issues kFukugen through the shared import command handler.
  runBt = CreateImportButton(this, apli, "実行", chart_cmd::kFukugen, true);
  sectionLb = CreateBandLabel(this, apli, "復元する日時");
  // The date list starts empty and is filled by InitPanel.
  dateCb = CreateImportCombo(this, apli, nullptr, 0, "");
  SetViewWidth(kRestoreWidth);
  SetViewHeight(kRestoreHeight);
}

BuckupFukugenP::~BuckupFukugenP() {}

void BuckupFukugenP::Show(HWND parent, int id) { ShowAs("BuckupFukugenP", parent, id); }

int BuckupFukugenP::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnCreate(hwnd, wParam, lParam);
  VoShowFormElements(this, GetModuruBt());
  return 1;
}

int BuckupFukugenP::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnSize(hwnd, wParam, lParam);
  // The page rectangle takes the restore width. The heading block is then laid out in it with a
  // gap of 50, against the old-data page's 75.
  RECT c = ImportPageRect(hwnd, kRestoreWidth, 0);
  LayoutImportPageHead(c, daimeiLb, setsumeiLb, runBt, sectionLb, 50);
  // The date list sits 20 pixels below the section label, and its drop-down matches its 400-pixel
  // width.
  dateCb->Move(40, sectionLb->GetBottom() + 20, 400, kImportRowHeight, 0);
  dateCb->SetComboPopWidth(400);
  SetViewWidth(kRestoreWidth);
  SetViewHeight(kRestoreHeight);
  AdjustControl();
  return 1;
}

// Commands go to the handler that the old-data page also uses.
int BuckupFukugenP::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return ImportPageCommand(this, hwnd, wParam, lParam);
}

void BuckupFukugenP::InitPanel() {
  VoPropertyPanelCanpusBase::InitPanel();
  // Only folders named like backups: an interrupted backup (made under another name) is never
  // offered.
  std::vector<std::string> names = ListKabukaBackups(app->GetBuckupFolder());
  // The backup names are offered in the reverse of the order ListKabukaBackups returns. With no
  // backups, the list gets zero items.
  std::reverse(names.begin(), names.end());
  std::vector<const char*> items;
  // The pointers borrow the strings in `names`. They stay valid only until the end of InitPanel,
  // and SetComboItems is called before then.
  for (const std::string& n : names) items.push_back(n.c_str());
  SetComboItems(dateCb, items.data(), (int)items.size());
  // The layout runs again only once the page has a window.
  if (hWnd) OnSize(hWnd, 0, 0);
}

// ==== CSVOldDataFukugenTable ====

CSVOldDataFukugenTable::CSVOldDataFukugenTable(VoApliElement* apli)
    : VoCanpusPanelX(VoTextArg("CSVOldDataFukugenTable"), 0, 0, 0, 0, apli) {
  // The scroll wheel moves one row per step.
  GetVerticalScroll()->SetSridMovePower(kImportRowHeight);
  header = CreateVoPanelLabelElement(VoTextArg("取り込む旧式コード"), 0, 0, 0, 0);
  StyleImportCell(header, apli, true);
  // A fixed set of kRows labels is built once. SetNames only changes their captions.
  for (int r = 0; r < kRows; ++r) {
    rows[r] = CreateVoPanelLabelElement(kNone, 0, 0, 0, 0);
    StyleImportCell(rows[r], apli, false);
  }
}

CSVOldDataFukugenTable::~CSVOldDataFukugenTable() {}

void CSVOldDataFukugenTable::Show(HWND parent, int id) { ShowAs("CSVOldDataFukugenTable", parent, id); }

int CSVOldDataFukugenTable::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnCreate(hwnd, wParam, lParam);
  VoShowFormElements(this, nullptr);
  return 1;
}

int CSVOldDataFukugenTable::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnSize(hwnd, wParam, lParam);
  header->Move(1, 0, 150, kImportRowHeight, 0);
  // Row r sits at y = row height × (r + 1), so row 0 starts just below the header.
  for (int r = 0; r < kRows; ++r) rows[r]->Move(1, kImportRowHeight * (r + 1), 150, kImportRowHeight, 0);
  // The width of 152 is the 150-pixel cells plus one pixel on each side.
  SetViewWidth(152);
  SetViewHeight(kImportRowHeight * (kRows + 1));
  AdjustControl();
  return 1;
}

void CSVOldDataFukugenTable::SetNames(const std::vector<std::string>& names) {
  for (int r = 0; r < kRows; ++r) {
    // Names beyond kRows are dropped, and rows past the last name are blanked.
    rows[r]->SetCaption(r < (int)names.size() ? VoTextArg(names[r].c_str()) : kNone);
  }
  if (GetCanpusPanelArea()->GetHWND()) GetCanpusPanelArea()->Draw();
}

// An out-of-range row reads as an empty string.
const char* CSVOldDataFukugenTable::GetCellText(int row) {
  return row >= 0 && row < kRows ? rows[row]->GetCaption() : "";
}

// ==== OldDataFukugenP ====

OldDataFukugenP::OldDataFukugenP(char* caption, int x, int y, int width, int height, ChartApliElement* apli)
    : VoPropertyPanelCanpusBase(caption, x, y, width, height, apli), app(apli) {
  daimeiLb->SetCaption(VoTextArg("旧式データ取込み"));
  setsumeiLb->SetCaption(VoTextArg(
      "旧クイルマーケット（Ver.1.25以前）からご利用の方の為に、旧式のデータを現在の株価データに取込みます。"));
  setsumeiLb->GetFontable()->SetFormat(DT_EDITCONTROL | DT_WORDBREAK);
  runBt = CreateImportButton(this, apli, "実行", chart_cmd::kOldDataTake, true);
  sectionLb = CreateBandLabel(this, apli, "取り込むデータ");
  // The table is owned here, and the destructor destroys and deletes it.
  table = new CSVOldDataFukugenTable(apli);
  SetViewWidth(kOldDataWidth);
  SetViewHeight(kOldDataHeight);
}

OldDataFukugenP::~OldDataFukugenP() { VoDestroyAndDelete(table); }

void OldDataFukugenP::Show(HWND parent, int id) { ShowAs("OldDataFukugenP", parent, id); }

int OldDataFukugenP::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnCreate(hwnd, wParam, lParam);
  VoShowFormElements(this, GetModuruBt());
  // The table becomes a child of the canvas area with id 1. That area has a window only after the
  // base's OnCreate.
  table->Show(GetCanpusPanelArea()->GetHWND(), 1);
  return 1;
}

int OldDataFukugenP::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnSize(hwnd, wParam, lParam);
  RECT c = ImportPageRect(hwnd, kOldDataWidth, kOldDataHeight);
  LayoutImportPageHead(c, daimeiLb, setsumeiLb, runBt, sectionLb, 75);
  if (table->GetHWND()) {
    // The table takes the section label's width. It runs from 10 pixels below that label to 20
    // pixels above the bottom of the page rectangle.
    int top = sectionLb->GetBottom() + 10;
    MoveWindow(table->GetHWND(), 20, top, sectionLb->GetWidth(), c.bottom - 20 - top, TRUE);
  }
  SetViewWidth(kOldDataWidth);
  SetViewHeight(kOldDataHeight);
  AdjustControl();
  return 1;
}

int OldDataFukugenP::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return ImportPageCommand(this, hwnd, wParam, lParam);
}

void OldDataFukugenP::InitPanel() {
  VoPropertyPanelCanpusBase::InitPanel();
  // The table is initialised before the page lays itself out again.
  table->InitPanel();
  if (hWnd) OnSize(hWnd, 0, 0);
}
