// The spreadsheet import page of the table sheet. The worksheets are listed by the spreadsheet
// application itself, opened for the moment and closed unsaved.
#include "base/VoCompat.h"
#include "sheet/ImportExlPP.h"

#include <commdlg.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/VoApliElement.h"
#include "app/VoControlStyling.h"
#include "base/VoModalOwner.h"
#include "base/VoTextArg.h"
#include "data/automation/VoExcel.h"
#include "gdi/VoSharedResources.h"
#include "lists/VoStringList.h"
#include "sheet/SheetTabPageParts.h"
#include "text/VoCellText.h"

namespace {
// Builds the import page's controls, lays them out in one right-aligned column and reacts to its
// two buttons. 参照 runs the open dialog through Browse, which writes the chosen path into the file
// label and then has ReadSheetNames fill the sheet drop-down from the workbook through VoExcel. 実行
// is passed up only after GetImportRange has read the captions of the column and row drop-downs
// and accepted both. Otherwise a message box states the allowed range and the command stops at
// this page. Every element is made in the constructor and moved in OnSize, each placed against the
// element above it.
const unsigned kWordBreak = 0x0010;
const char kColumnRefused[] = "最後の列は A から ZZ までの列名で指定してください。";
const char kRowRefused[] = "最後の行は 1 から 65535 までの数字で指定してください。";

// An empty text returns true because the loop never runs, so the callers check the length first.
bool AllOf(const char* text, int (*test)(int)) {
  for (const char* p = text; *p; ++p)
    if (!test((unsigned char)*p)) return false;
  return true;
}
int IsAsciiLetter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
int IsAsciiDigit(int c) { return c >= '0' && c <= '9'; }

// The column a text of one or two letters names ("zz" as "ZZ"); 0 for any other text.
int ColumnOfText(const char* text) {
  size_t n = strlen(text);
  // Only one or two ASCII letters reach the conversion. Lower case passes this test and is left to
  // GetCountToColumnAlphabet.
  if (n < 1 || n > 2 || !AllOf(text, IsAsciiLetter)) return 0;
  return GetCountToColumnAlphabet(const_cast<char*>(text));
}

// The row a text of decimal digits names; 0 for any other text or a number past the last row.
int RowOfText(const char* text) {
  size_t n = strlen(text);
  // At most five digits keeps atoi within int range. For example, "70000" passes this test but is
  // above kVoSheetImportMaxRow and becomes 0, and "0" passes but is refused by GetImportRange's
  // row < 1 check.
  if (n < 1 || n > 5 || !AllOf(text, IsAsciiDigit)) return 0;
  int row = atoi(text);
  return row <= kVoSheetImportMaxRow ? row : 0;
}

void Refuse(HWND from, const char* text) { MessageBoxA(VoModalOwner(from), text, "", MB_OK | MB_ICONINFORMATION); }
}  // namespace

ImportExlPP::ImportExlPP(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoPropertyPanelCanpusBase(caption, x, y, width, height, apli), apliElement(apli), tableCanpus(nullptr) {
  StyleSheetTabPage(this, "エクセルシートのインポート");
  runBt = CreateSheetRunButton(this, vo_cmd::kSheetImportRun);
  fileSectionLb = CreateBandLabel(this, apli, "エクセルファイル");
  sheetSectionLb = CreateBandLabel(this, apli, "シート");
  rangeSectionLb = CreateBandLabel(this, apli, "最後の行、最後の列");
  fileLb = CreateVoPanelLabelElement(VoTextArg(""), 0, 0, 0, 0);
  fileLb->GetFontable()->SetFontSize(9);
  fileLb->GetFontable()->SetFormat(kWordBreak);
  fileLb->GetBackGroundC()->SetDefCr(RGB(255, 255, 255));
  fileLb->GetPenC()->SetDefCr(GetGray1Cr());
  sansyouBt = CreateVoPanelButtonElement(VoTextArg("参照"), 0, 0, 0, 0);
  if (apli) InitButtonElmPanel(apli, sansyouBt);
  sansyouBt->SetHMenu((HMENU)(INT_PTR)vo_cmd::kSheetImportBrowse);
  sheetCm = CreateVoPanelComboBoxElement(VoTextArg(""), 0, 0, 0, 0);
  StyleSheetDropDown(apli, sheetCm);
  // The sheet list stays disabled until ReadSheetNames has filled it from a workbook that opened.
  sheetCm->isEnable(0);
  colLb = CreateVoPanelLabelElement(VoTextArg("列："), 0, 0, 0, 0);
  colCm = CreateVoPanelEditComboElement(VoTextArg("Z"), 0, 0, 0, 0);
  StyleSheetDropDown(apli, colCm);
  // Room for a two-letter name and its terminator. The list gets one entry for each column from 1
  // to kVoSheetImportMaxColumn.
  char letters[4];
  for (int c = 1; c <= kVoSheetImportMaxColumn; ++c) {
    GetColumnAlphabetToCount(c, letters);
    colCm->GetStringList()->CreateStringElm(letters);
  }
  rowLb = CreateVoPanelLabelElement(VoTextArg("行："), 0, 0, 0, 0);
  rowCm = CreateVoPanelEditComboElement(VoTextArg("1024"), 0, 0, 0, 0);
  StyleSheetDropDown(apli, rowCm);
  // Eight bytes fit "65535" and its terminator. The list is filled with every row number, so it
  // holds 65535 entries.
  char number[8];
  for (int r = 1; r <= kVoSheetImportMaxRow; ++r) {
    snprintf(number, sizeof(number), "%d", r);
    rowCm->GetStringList()->CreateStringElm(number);
  }
}

ImportExlPP::~ImportExlPP() {}

void ImportExlPP::Show(HWND parent, int id) { ShowAs("ImportExlPP", parent, id); }

int ImportExlPP::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnCreate(hwnd, wParam, lParam);
  VoShowPageOwnElements(this);
  return 1;
}

int ImportExlPP::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnSize(hwnd, wParam, lParam);
  PlaceSheetTabPageHead(this, setsumeiLb, runBt, fileSectionLb);
  RECT c = SheetTabPageClient(this);
  const int h = kSheetTabRowHeight;
  int left = fileSectionLb->GetLeft(), width = fileSectionLb->GetWidth();
  // The file label and browse button sit against the file section's right edge. Everything below
  // hangs from the bottom of the element above it, so these moves must run in this order.
  fileLb->Move(fileSectionLb->GetRight() - 400, fileSectionLb->GetBottom() + 10, 400, 50, 0);
  sansyouBt->Move(fileLb->GetRight() - 70, fileLb->GetBottom() + 10, 70, h, 0);
  sheetSectionLb->Move(left, sansyouBt->GetBottom() + 20, width, h, 0);
  sheetCm->Move(c.right - 250, sheetSectionLb->GetBottom() + 10, 240, h, 0);
  rangeSectionLb->Move(left, sheetCm->GetBottom() + 20, width, h, 0);
  colLb->Move(c.right - 140, rangeSectionLb->GetBottom() + 10, 30, h, 0);
  colCm->Move(c.right - 110, colLb->GetTop(), 100, h, 0);
  rowLb->Move(c.right - 140, colLb->GetBottom() + 10, 30, h, 0);
  rowCm->Move(c.right - 110, rowLb->GetTop(), 100, h, 0);
  FinishSheetTabPageLayout(this);
  return 1;
}

int ImportExlPP::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  switch (LOWORD(wParam)) {
    case vo_cmd::kPageBack: {
      return PassPageCommand(hwnd, wParam, lParam);
    }
    case vo_cmd::kSheetImportBrowse: {
      Browse(hwnd);
      return 1;
    }
    case vo_cmd::kSheetImportRun: {
      int rows = 0, columns = 0;
      // The range is checked here only to decide whether to pass the command up. A refused entry
      // has already shown its message.
      if (GetImportRange(&rows, &columns)) PassPageCommand(hwnd, wParam, lParam);
      return 1;
    }
    default: {
      return 1;
    }
  }
}

int ImportExlPP::GetImportRange(int* rows, int* columns) {
  int column = ColumnOfText(colCm->GetCaption());
  // A 0 from ColumnOfText, for an empty, too long or non-letter caption, fails the first test.
  if (column < 1 || column > kVoSheetImportMaxColumn) {
    Refuse(hWnd, kColumnRefused);
    return 0;
  }
  int row = RowOfText(rowCm->GetCaption());
  if (row < 1) {
    Refuse(hWnd, kRowRefused);
    return 0;
  }
  // Either pointer may be null when only the check is wanted. Nothing is written until both values
  // pass.
  if (rows) *rows = row;
  if (columns) *columns = column;
  return 1;
}

void ImportExlPP::Browse(HWND hwnd) {
  char path[MAX_PATH] = "";
  OPENFILENAMEA ofn = {};
  ofn.lStructSize = sizeof(ofn);
  ofn.hwndOwner = VoModalOwner(hwnd);
  // The explicit \0 plus the literal's own terminator ends the filter list with the double null
  // the dialog needs. One entry covers both .xlsx and .xls.
  ofn.lpstrFilter = "エクセルファイル(*.xlsx)\0*.xlsx;*.xls\0";
  ofn.lpstrFile = path;
  ofn.nMaxFile = sizeof(path);
  ofn.lpstrTitle = "エクセルファイルをインポートします。";
  // Without an application element the dialog chooses its own starting folder.
  ofn.lpstrInitialDir = apliElement ? apliElement->GetHozonFolder() : nullptr;
  ofn.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
  // Cancel or a dialog failure returns with the label and the sheet list untouched.
  if (!GetOpenFileNameA(&ofn)) return;
  fileLb->SetCaption(path);
  // The new path is drawn before the workbook is opened, so it shows while the sheets are read.
  RedrawArea();
  ReadSheetNames(path);
}

int ImportExlPP::ReadSheetNames(const char* path) {
  std::unique_ptr<VoExcel> excel(new VoExcel());
  excel->SetFilePath(const_cast<char*>(path));
  // A workbook that does not open returns before the list is touched. The unique_ptr deletes the
  // VoExcel on this return and every other.
  if (!excel->OpenFile()) return 0;
  VoStringList* names = sheetCm->GetStringList();
  names->Release();
  names->initialize();
  sheetCm->isEnable(1);
  long count = excel->GetSheetCount();
  for (long i = 1; i <= count; ++i) {
    char name[256] = "";
    // Sheets are numbered from 1. A sheet whose selection or name read fails still gets an empty
    // entry, so entry n stays sheet n.
    if (!excel->SelectSheet((int)i) || !excel->SetSheetName(name)) name[0] = '\0';
    names->CreateStringElm(name);
  }
  VoStringElement* first = names->GetFirstStringElm();
  // A workbook with no sheets leaves no first entry, and the caption is cleared.
  sheetCm->SetCaption(first ? first->GetStr() : VoTextArg(""));
  excel->CloseFile(1);
  RedrawArea();
  return 1;
}
