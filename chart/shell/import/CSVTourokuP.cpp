// The registration page and its preview table.
#include "base/VoCompat.h"
#include "shell/import/CSVTourokuP.h"

#include <cstdio>

#include "shell/import/DataTorikomiParts.h"
#include "app/VoApliElement.h"
#include "app/VoControlStyling.h"
#include "base/VoTextArg.h"
#include "frame/VoOwnedWindow.h"
#include "workspace/ChartApliElement.h"
#include "workspace/ChartCommands.h"

namespace {
// Column widths in pixels, 560 in all; OnSize lays them left to right from x = 1, so x ends at 561
// and the view width becomes 562.
const int kWidths[CSVTourokuTable::kColumns] = {60, 80, 80, 80, 80, 80, 100};
const char* const kHeaders[CSVTourokuTable::kColumns] = {"コード", "日付", "始値", "高値", "安値", "終値", "出来高"};
const int kPageWidth = 650;
const int kPageHeight = 800;
// Index of 始値 in kHeaders: columns 2 to 6 (prices and volume) get right alignment, while code and
// date stay left.
const int kFieldOpenColumn = 2;
char kNone[] = "";
}  // namespace

// ==== CSVTourokuTable ====

CSVTourokuTable::CSVTourokuTable(VoApliElement* apli)
    : VoCanpusPanelX(VoTextArg("CSVTourokuTable"), 0, 0, 0, 0, apli), totalLb(nullptr) {
  // One scroll step equals one row height, so each step moves the grid by exactly one row.
  GetVerticalScroll()->SetSridMovePower(kImportRowHeight);
}

CSVTourokuTable::~CSVTourokuTable() {}

void CSVTourokuTable::Show(HWND parent, int id) { ShowAs("CSVTourokuTable", parent, id); }

int CSVTourokuTable::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnCreate(hwnd, wParam, lParam);
  VoShowFormElements(this, nullptr);
  return 1;
}

// Must run before ClearCells, SetCsvRows or GetCellText, which use the labels without checks; the
// constructor of CSVTourokuP calls it right after creating the table.
void CSVTourokuTable::CreateTableControl() {
  VoApliElement* a = GetApliElement();
  for (int c = 0; c < kColumns; ++c) {
    header[c] = CreateVoPanelLabelElement(VoTextArg(kHeaders[c]), 0, 0, 0, 0);
    StyleImportCell(header[c], a, true);
  }
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      cells[r][c] = CreateVoPanelLabelElement(kNone, 0, 0, 0, 0);
      // Prices and volume right-aligned.
      StyleImportCell(cells[r][c], a, false, c >= kFieldOpenColumn);
    }
  }
  // totalLb is made last, so OnSize takes a non-null totalLb to mean the whole grid exists.
  totalLb = CreatePageLabel(this, "計");
}

int CSVTourokuTable::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnSize(hwnd, wParam, lParam);
  // Before CreateTableControl there is nothing to place, so only the base sizing runs.
  if (!totalLb) return 1;
  RECT c = {0, 0, 0, 0};
  GetClientRect(hwnd, &c);
  int x = 1;
  for (int k = 0; k < kColumns; ++k) {
    header[k]->Move(x, 0, kWidths[k], kImportRowHeight, 0);
    x += kWidths[k];
  }
  // Row r sits at kImportRowHeight × (r + 1), just under the header; the total label follows at
  // (kRows + 1) row heights, that is 101 heights for 100 rows.
  for (int r = 0; r < kRows; ++r) {
    int cx = 1;
    for (int k = 0; k < kColumns; ++k) {
      cells[r][k]->Move(cx, kImportRowHeight * (r + 1), kWidths[k], kImportRowHeight, 0);
      cx += kWidths[k];
    }
  }
  // The total label spans the client width less 2 when that is wider than the columns, otherwise
  // the columns' own width x.
  totalLb->Move(1, kImportRowHeight * (kRows + 1), c.right > x ? c.right - 2 : x, kImportRowHeight, 0);
  SetViewWidth(x + 1);
  SetViewHeight(totalLb->GetBottom() + 1);
  AdjustControl();
  return 1;
}

void CSVTourokuTable::ClearCells() {
  for (int r = 0; r < kRows; ++r) {
    for (int k = 0; k < kColumns; ++k) cells[r][k]->SetCaption(kNone);
  }
  if (totalLb) totalLb->SetCaption(VoTextArg("計"));
  // Redraws only once the area's window exists; before that the emptied captions appear at first
  // paint.
  if (GetCanpusPanelArea()->GetHWND()) GetCanpusPanelArea()->Draw();
}

void CSVTourokuTable::SetCsvRows(VoStringListXList* rows) {
  int count = 0;
  // Counts every row up to null or the dummy element, even past kRows: 150 rows fill the 100 rows
  // of cells and the total reads 計 150件.
  for (VoListXElement* e = rows->GetFirstElement(); e && e != rows->GetDummyElement(); e = e->GetNextElement()) {
    if (count < kRows) {
      VoStringListX* row = static_cast<VoStringListX*>(e);
      int k = 0;
      // Texts after the seventh are dropped; cells after a short row's last text keep their
      // earlier captions unless ClearCells ran first.
      for (VoStringXElement* t = row->GetFirstElement(); t && t != row->GetDummyElement() && k < kColumns;
           t = static_cast<VoStringXElement*>(t->GetNextElement()), ++k) {
        cells[count][k]->SetCaption(t->GetStr());
      }
    }
    ++count;
  }
  char total[64];
  snprintf(total, sizeof(total), "計 %d件", count);
  totalLb->SetCaption(total);
  // The relayout lets the view extents follow the new total label.
  if (hWnd) OnSize(hWnd, 0, 0);
}

const char* CSVTourokuTable::GetCellText(int row, int column) {
  // A row or column outside the grid gives an empty string instead of indexing past the arrays.
  if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return "";
  return cells[row][column]->GetCaption();
}

// ==== CSVTourokuP ====

CSVTourokuP::CSVTourokuP(char* caption, int x, int y, int width, int height, ChartApliElement* apli)
    : VoPropertyPanelCanpusBase(caption, x, y, width, height, apli), app(apli) {
  daimeiLb->SetCaption(VoTextArg("CSVデータを登録"));
  setsumeiLb->SetCaption(VoTextArg("以下のデータ形式で登録します。"));
  // The run button sends chart_cmd::kTouroku, which OnCommand passes on through ImportPageCommand.
  runBt = CreateImportButton(this, apli, "実行", chart_cmd::kTouroku, true);
  buckupLb = CreateBandLabel(this, apli, "バックアップの作成　（データ登録失敗時過去のデータに復元できます）");
  buckupCh = CreateVoPanelCheckBoxElement(VoTextArg("1"), 0, 0, 0, 0);
  InitCheckBoxElm(apli, buckupCh);
  buckupCh->SetCheckBoxTitle(VoTextArg("バックアップを作成する（登録時に時間がかかります）"));
  buckupCh->SetListener(this);
  formatLb = CreateBandLabel(this, apli, "登録するＣＳＶデータ形式");
  // The cells are built at once, so the grid exists before any InitPanel or resize; the page
  // destroys the table in its destructor.
  table = new CSVTourokuTable(apli);
  table->CreateTableControl();
  SetViewWidth(kPageWidth);
  SetViewHeight(kPageHeight);
}

CSVTourokuP::~CSVTourokuP() { VoDestroyAndDelete(table); }

void CSVTourokuP::Show(HWND parent, int id) { ShowAs("CSVTourokuP", parent, id); }

int CSVTourokuP::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnCreate(hwnd, wParam, lParam);
  VoShowFormElements(this, GetModuruBt());
  // The table becomes a child of the scrolling area's window, which exists only after the base
  // OnCreate above.
  table->Show(GetCanpusPanelArea()->GetHWND(), 1);
  return 1;
}

int CSVTourokuP::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnSize(hwnd, wParam, lParam);
  RECT c = ImportPageRect(hwnd, kPageWidth, kPageHeight);
  LayoutImportPageHead(c, daimeiLb, setsumeiLb, runBt, buckupLb, kImportRowHeight);
  buckupCh->Move(40, buckupLb->GetBottom() + 5, 400, kImportRowHeight, 0);
  formatLb->Move(20, buckupCh->GetBottom() + 20, c.right - 40, kImportRowHeight, 0);
  // The table fills from 5 px under the format band to 20 px above the bottom; this is skipped
  // until its window exists.
  if (table->GetHWND()) {
    int top = formatLb->GetBottom() + 5;
    MoveWindow(table->GetHWND(), 20, top, c.right - 40, c.bottom - 20 - top, TRUE);
  }
  SetViewWidth(kPageWidth);
  SetViewHeight(kPageHeight);
  AdjustControl();
  return 1;
}

int CSVTourokuP::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // Only a value change from the backup box is handled here, and it stops here; every other
  // command, the run button's among them, goes to ImportPageCommand.
  if (LOWORD(wParam) == vo_cmd::kValueChanged && lParam == (LPARAM)buckupCh) {
    app->SetBuckupCreate(buckupCh->isSelect() ? 1 : 0);
    return 1;
  }
  return ImportPageCommand(this, hwnd, wParam, lParam);
}

void CSVTourokuP::InitPanel() {
  VoPropertyPanelCanpusBase::InitPanel();
  // Only a stored 1 checks the box; any other value leaves it clear.
  buckupCh->isSelect(app->GetBuckupCreate() == 1 ? 1 : 0);
  table->InitPanel();
  if (hWnd) OnSize(hWnd, 0, 0);
}
