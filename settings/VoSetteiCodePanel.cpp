// The code-list page and its table. The page shows what the program holds; its save writes the
// two settings, has the program reload its list and rebuilds the table from the file. The
// server's list, when switched on, is fetched by the program off the window: the list in use
// stays until the fetched one has been read.
#include "base/VoCompat.h"
#include "VoSetteiCodePanel.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "VoSetteiPageParts.h"
#include "app/VoApliElement.h"
#include "app/VoControlStyling.h"
#include "base/VoModalOwner.h"
#include "base/VoSjis.h"
#include "canvas/VoPanelCheckElements.h"
#include "canvas/VoPropertyPanelCanpusBase.h"
#include "data/files/VoCsvFile.h"
#include "data/sql/VoSqlAccess.h"
#include "gdi/VoSharedResources.h"
#include "lists/VoStringListX.h"
#include "base/VoTextArg.h"
#include "base/VoShellFiles.h"
#include "base/VoCodePage.h"

namespace {
// The settings row that keeps the person's own code-list path while the server's list is in use
// ("codelistcsvpath" then names the downloaded list), so that unticking brings it back.
const char kOwnCodeListKey[] = "usercodelistcsvpath";
const char kCodeListKeptText[] = "これまでの銘柄の一覧をそのまま使います。";
// A refused list stores nothing: the page's edits stay for the person to mend.
const char kCodeListRefusedStatus[] = "銘柄を読み込めないため、設定は保存していません。これまでの銘柄の一覧を使います。";
// Status-bar words: short enough for the bar beside its progress bar.
const char kFetchingText[] = "データサーバーから銘柄の一覧を取得しています。届くまでは今の一覧を使います。";
const char kFetchedText[] = "データサーバーから銘柄の一覧を取得しました。";
// The flag stays stored: the next start fetches the list as every start with it on does.
const char kFetchMissedText[] = "データサーバーから銘柄の一覧を取得できませんでした。次の起動時に取得します。";
// A list that arrived and was refused: what became of it, in place of the word that it is on
// its way. One the program could not take now stays on the disk for the next start.
const char kFetchedRefusedText[] = "取得した銘柄の一覧を読み込めませんでした。これまでの一覧を使います。";
const char kFetchedPutOffText[] = "取得した銘柄の一覧は次の起動時に読み込みます。これまでの一覧を使います。";
const char kSelectOwnPath[] = "SELECT value FROM koumokutb WHERE koumoku=?";
const char kExplanation[] =
    "グラフ化する銘柄情報を登録します。ＣＳＶファイルを読み込んでください。自動更新にチェックを入れるとクイルマーケット"
    "のサ"
    "ーバーの銘柄と同期されます。";
const unsigned kLine = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
const unsigned kCentredLine = kLine | DT_CENTER;
const int kRowHeight = 25;
const int kCornerWidth = 50;

struct Column {
  const char* caption;
  int width;
};
const Column kColumns[] = {{"コード", 100}, {"銘柄名", 300}, {"業種", 120}, {"市場", 150}};
const int kColumnCount = 4;

RECT ClientOf(HWND hwnd) {
  RECT c = {0, 0, 0, 0};
  GetClientRect(hwnd, &c);
  return c;
}

// The row's value, as Shift-JIS, into the MAX_PATH buffer.
int TakeRowValue(void* out, int count, char** values, char**) {
  if (count >= 1 && values[0] != nullptr) VoStrCopy(static_cast<char*>(out), MAX_PATH, VoUtf8ToSjis(values[0]).c_str());
  return 0;
}

void StyleCell(VoApliElement* apli, VoPanelLabelElement* label, COLORREF back) {
  label->GetFontable()->SetFontSize(9);
  label->GetFontable()->SetFormat(kCentredLine);
  SetLabelColours(label, back, apli->GetGray2Cr());
}
}  // namespace

// ---- CodeTablePanel ----

CodeTablePanel::CodeTablePanel(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoCanpusPanelX(caption, x, y, width, height, apli),
      headerRow(new VoPanelControlWrapList()),
      rowNumbers(new VoPanelControlWrapList()),
      rows(new VoPanelControlWrapListList()),
      cornerLb(nullptr),
      csvPath{},
      rowCount(0) {}

CodeTablePanel::~CodeTablePanel() {
  delete rows;
  delete rowNumbers;
  delete headerRow;
}

void CodeTablePanel::Show(HWND parent, int id) { ShowAs("CodeTablePanel", parent, id); }

int CodeTablePanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return VoCanpusPanelX::OnCreate(hwnd, wParam, lParam);
}

void CodeTablePanel::SetCsvPath(const char* path) { VoStrCopy(csvPath, sizeof(csvPath), path ? path : ""); }

void CodeTablePanel::ClearTable() {
  InitControl();
  headerRow->Release();
  headerRow->initialize();
  rowNumbers->Release();
  rowNumbers->initialize();
  rows->Release();
  rows->initialize();
  cornerLb = nullptr;
  rowCount = 0;
}

void CodeTablePanel::InitPanel() {
  VoCanpusPanelX::InitPanel();
  ClearTable();
  VoApliElement* apli = GetApliElement();
  COLORREF headBack = RGB(240, 240, 240);
  cornerLb = CreateVoPanelLabelElement(VoTextArg(""), 0, 0, kCornerWidth, kRowHeight);
  StyleCell(apli, cornerLb, headBack);
  VoPanelLabelElement* headers[kColumnCount];
  for (int i = 0; i < kColumnCount; ++i) {
    headers[i] = CreateVoPanelLabelElement(VoTextArg(kColumns[i].caption), 0, 0, kColumns[i].width, kRowHeight);
    StyleCell(apli, headers[i], headBack);
    headerRow->AddVoPanelControlWrapElement(headers[i]);
  }
  if (VoFileExists(csvPath)) {
    VoStringListXList lines;
    // As the programs read the list: a spreadsheet's Shift-JIS file shows its names.
    ReadCsvFileInfoOwnCode(&lines, csvPath, ',', nullptr);
    for (VoListXElement* l = lines.GetFirstElement(); l; l = l->GetNextElement()) {
      VoStringListX* line = static_cast<VoStringListX*>(l);
      char number[16];
      snprintf(number, sizeof(number), "%d", ++rowCount);
      VoPanelLabelElement* numberLb = CreateVoPanelLabelElement(number, 0, 0, kCornerWidth, kRowHeight);
      StyleCell(apli, numberLb, headBack);
      rowNumbers->AddVoPanelControlWrapElement(numberLb);
      VoPanelControlWrapList* row = rows->CreateVoPanelControlWrapList();
      for (int i = 0; i < kColumnCount; ++i) {
        VoStringXElement* field = line->GetIndexElement(i + 1);
        VoPanelLabelElement* cell =
            CreateVoPanelLabelElement(field ? field->GetStr() : VoTextArg(""), 0, 0, kColumns[i].width, kRowHeight);
        StyleCell(apli, cell, apli->GetWhiteCr());
        cell->GetFontable()->SetFormat(kLine);
        cell->GetFontable()->SetLeftIndent(4);
        row->AddVoPanelControlWrapElement(cell);
      }
    }
  }
  if (hWnd) {
    VoShowFormElements(this, nullptr);
    SendMessageA(hWnd, WM_SIZE, 0, 0);
  }
}

int CodeTablePanel::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnSize(hwnd, wParam, lParam);
  if (cornerLb == nullptr) return 1;
  cornerLb->Move(0, 0, kCornerWidth, kRowHeight, 0);
  // Neighbours overlap by one pixel so that their frames make single lines.
  int right = cornerLb->GetRight();
  int x = cornerLb->GetRight() - 1;
  VoPanelControlElement* headers[kColumnCount] = {};
  int i = 0;
  for (VoListXElement* w = headerRow->GetFirstElement(); w && i < kColumnCount; w = w->GetNextElement(), ++i) {
    VoPanelControlElement* h = static_cast<VoPanelControlWrapElement*>(w)->GetVoPanelControlElement();
    h->Move(x, 0, kColumns[i].width, kRowHeight, 0);
    headers[i] = h;
    x = h->GetRight() - 1;
    right = h->GetRight();
  }
  int y = cornerLb->GetBottom() - 1;
  int bottom = cornerLb->GetBottom();
  VoListXElement* row = rows->GetFirstElement();
  for (VoListXElement* n = rowNumbers->GetFirstElement(); n; n = n->GetNextElement()) {
    VoPanelControlElement* numberLb = static_cast<VoPanelControlWrapElement*>(n)->GetVoPanelControlElement();
    numberLb->Move(0, y, kCornerWidth, kRowHeight, 0);
    if (row) {
      int c = 0;
      for (VoListXElement* w = static_cast<VoPanelControlWrapList*>(row)->GetFirstElement(); w && c < kColumnCount;
           w = w->GetNextElement(), ++c) {
        VoPanelControlElement* cell = static_cast<VoPanelControlWrapElement*>(w)->GetVoPanelControlElement();
        cell->Move(headers[c]->GetLeft(), numberLb->GetTop(), headers[c]->GetWidth(), numberLb->GetHeight(), 0);
      }
      row = row->GetNextElement();
    }
    y = numberLb->GetBottom() - 1;
    bottom = numberLb->GetBottom();
  }
  FinishSetteiLayout(this, right, bottom);
  return 1;
}

int CodeTablePanel::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
}

// ---- VoSetteiCodePanel ----

VoSetteiCodePanel::VoSetteiCodePanel(char* caption, int x, int y, int width, int height, VoApliElement* apli,
                                     VoSetteiCodeSource* codeSource)
    : VoSetteiPanelElement(caption, x, y, width, height, apli), source(codeSource), ownPath{} {
  VoSetteiHead head;
  const char* headers[] = {"銘柄CSV情報", "コード一覧"};
  CreateSetteiHead(this, apli, GetFileSetteiIcon(), "銘柄コード情報", 15, headers, 2, &head);
  iconLb = head.icon;
  titleLb = head.title;
  csvHeaderLb = head.headers[0];
  listHeaderLb = head.headers[1];
  autoCheck = CreateVoPanelCheckBoxElement(VoTextArg("0"), 0, 0, 0, 0);
  InitCheckBoxElm(apli, autoCheck);
  autoCheck->SetCheckBoxTitle(VoTextArg("自動更新する"));
  autoCheck->SetListener(this);
  AddToEdited(this, autoCheck);
  VoSetteiFieldRow row;
  CreateSetteiFieldRow(this, apli, nullptr, &row);
  pathLb = row.value;
  pathLb->SetHMenu((HMENU)1);
  sansyoButton = row.button;
  defaultButton = CreateVoPanelButtonElement(VoTextArg("初期値に戻す"), 0, 0, 0, 0);
  InitButtonElmPanel(apli, defaultButton);
  defaultButton->SetHMenu((HMENU)(INT_PTR)kVoSetteiCodeDefault);
  codeTable = new CodeTablePanel(VoTextArg(""), 0, 0, 0, 0, apli);
}

VoSetteiCodePanel::~VoSetteiCodePanel() {
  if (codeTable->GetHWND()) DestroyWindow(codeTable->GetHWND());
  delete codeTable;
}

void VoSetteiCodePanel::Show(HWND parent, int id) { ShowAs("VoSetteiCodePanel", parent, id); }

int VoSetteiCodePanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnCreate(hwnd, wParam, lParam);
  VoShowFormElements(this, nullptr);
  codeTable->Show(GetCanpusPanelArea()->GetHWND(), 1);
  return 1;
}

int VoSetteiCodePanel::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnSize(hwnd, wParam, lParam);
  RECT c = ClientOf(hwnd);
  VoSetteiHead head;
  head.icon = iconLb;
  head.title = titleLb;
  head.headers[0] = csvHeaderLb;
  head.nHeaders = 1;
  PlaceSetteiHead(c, &head);
  titleLb->Move(iconLb->GetRight() + 2, iconLb->GetTop(), 200, iconLb->GetHeight(), 0);
  VoPanelControlElement* h = csvHeaderLb;
  int fieldRight = c.right - 20;
  pathLb->Move(h->GetLeft() + 10, h->GetTop() + 50, fieldRight - h->GetLeft() - 10, kRowHeight, 0);
  sansyoButton->Move(pathLb->GetRight() - 150, pathLb->GetBottom() + 5, 150, kRowHeight, 0);
  autoCheck->Move(sansyoButton->GetLeft(), sansyoButton->GetBottom() + 10, 150, kRowHeight, 0);
  defaultButton->Move(sansyoButton->GetLeft(), autoCheck->GetBottom() + 10, 150, kRowHeight, 0);
  listHeaderLb->Move(h->GetLeft(), defaultButton->GetBottom() + 20, h->GetWidth(), h->GetHeight(), 0);
  int tableTop = listHeaderLb->GetBottom() + 10;
  int tableHeight = c.bottom - 20 - tableTop;
  if (tableHeight < kRowHeight * 2) tableHeight = kRowHeight * 2;
  if (codeTable->GetHWND()) {
    MoveWindow(codeTable->GetHWND(), listHeaderLb->GetLeft(), tableTop, listHeaderLb->GetWidth(), tableHeight, TRUE);
  }
  FinishSetteiLayout(this, c.right, tableTop + tableHeight + 20);
  return 1;
}

void VoSetteiCodePanel::Redraw(VoPanelControlElement* e) {
  if (GetCanpusPanelArea()->GetHWND()) GetCanpusPanelArea()->RedrawElm(e);
}

void VoSetteiCodePanel::ApplyAutoCheck(int showDefault) {
  int on = autoCheck->isSelect();
  pathLb->isEnable(on ? 0 : 1);
  sansyoButton->isEnable(on ? 0 : 1);
  if (showDefault && source) {
    const char* defaultPath = source->GetDefaultCodeListPath();
    if (on) {
      // What the field showed is the person's own choice, to come back when unticked.
      const char* shown = pathLb->GetCaption();
      if (shown != nullptr && shown[0] != '\0' && strcmp(shown, defaultPath) != 0) {
        VoStrCopy(ownPath, sizeof(ownPath), shown);
      }
      pathLb->SetCaption(VoTextArg(defaultPath));
    } else if (ownPath[0] != '\0') {
      pathLb->SetCaption(ownPath);
    }
  }
  Redraw(pathLb);
  Redraw(sansyoButton);
  Redraw(autoCheck);
}

int VoSetteiCodePanel::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case kVoSetteiSansyo:
      SelectCsvFile();
      return 1;
    case kVoSetteiCodeDefault:
      if (source) pathLb->SetCaption(VoTextArg(source->GetDefaultCodeListPath()));
      Redraw(pathLb);
      return 1;
    case kVoElementValueChanged:
      if (lParam == (LPARAM)autoCheck) ApplyAutoCheck(1);
      return 1;
    case kVoSetteiCodeFetched:
      TakeFetchedCodeList(lParam == 1 ? 1 : 0);
      return 1;
    default:
      return VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  }
}

void VoSetteiCodePanel::InitPanel() {
  const char* path = source ? source->GetCodeListPath() : "";
  int on = source ? source->GetCodeAuto() : 0;
  pathLb->SetCaption(VoTextArg(path));
  pathLb->SetInitCaption(VoTextArg(path));
  autoCheck->isSelect(on ? 1 : 0);
  autoCheck->SetInitSelect(on ? 1 : 0);
  ownPath[0] = '\0';
  if (!on) {
    VoStrCopy(ownPath, sizeof(ownPath), path);
  } else {
    // The own path kept when the server's list was switched on; an older file has no such row.
    if (OpenSetteiDb(apliElm, sqlElm)) {
      char* params[] = {const_cast<char*>(kOwnCodeListKey)};
      SQL_execBind(*sqlElm->GetDb(), const_cast<char*>(kSelectOwnPath), params, 1, TakeRowValue, ownPath, nullptr);
    }
    SQL_Close(sqlElm);
  }
  ApplyAutoCheck(0);
  RebuildTable(path);
  VoSetteiPanelElement::InitPanel();
}

void VoSetteiCodePanel::RebuildTable(const char* path) {
  codeTable->SetCsvPath(path);
  codeTable->InitPanel();
  if (hWnd) SendMessageA(hWnd, WM_SIZE, 0, 0);
}

void VoSetteiCodePanel::DrawSetsumeiLb(VoPanelLabelElement* label) {
  if (label) label->SetCaption(VoTextArg(kExplanation));
}

void VoSetteiCodePanel::SelectCsvFile() {
  char file[MAX_PATH] = "";
  OPENFILENAMEA ofn = {};
  ofn.lStructSize = sizeof(ofn);
  ofn.hwndOwner = VoModalOwner(hWnd);
  ofn.lpstrFilter = "CSVファイル(*.csv)\0*.csv\0";
  ofn.lpstrFile = file;
  ofn.nMaxFile = sizeof(file);
  ofn.lpstrTitle = "CSVファイルを指定します。";
  ofn.Flags = OFN_FILEMUSTEXIST;
  if (!GetOpenFileNameA(&ofn)) return;
  pathLb->SetCaption(file);
  Redraw(pathLb);
}

void VoSetteiCodePanel::Update() {
  char path[MAX_PATH];
  VoStrCopy(path, sizeof(path), pathLb->GetCaption());
  int on = autoCheck->isSelect() ? 1 : 0;
  // Switched on, or on while the server's list never came (a start that missed the server):
  // there may be no list at the path yet, so it is not read now; the program fetches it and the
  // list in use stays until the fetched one has been read (TakeFetchedCodeList).
  bool fetching = false;
  if (on && source != nullptr && (source->GetCodeAuto() != 1 || !VoFileExists(path))) {
    fetching = source->FetchServerCodeList(hWnd) == 1;
  }
  // Otherwise the list is read before anything is stored: a path whose list is refused is not
  // kept for the next start, and the page keeps the edits for the person to mend.
  if (!fetching && source != nullptr) {
    int rc = source->ReloadCodeList(path);
    if (rc == 0) ShowSetteiStatus(apliElm, kCodeListRefusedStatus);
    // Below 0 the program could not take a list now and has said why itself.
    if (rc != 1) return;
  }
  VoSetteiKoumoku rows[] = {{"codelistcsvpath", path}, {"codeauto_ch", on ? "1" : "0"}, {kOwnCodeListKey, ownPath}};
  // The own path needs keeping only while "codelistcsvpath" names the server's list.
  bool saved = SaveSetteiKoumoku(apliElm, sqlElm, rows, on && ownPath[0] != '\0' ? 3 : 2);
  // A settings database that cannot be written keeps the program's old settings; the list read
  // stays in use until the program ends, and a fetched list is not taken.
  if (saved && source) source->SetCodeListSettings(path, on);
  if (!on) VoStrCopy(ownPath, sizeof(ownPath), path);
  if (!fetching) {
    if (listener && listener->GetHWND()) {
      SendMessageA(listener->GetHWND(), WM_COMMAND, kVoSetteiCodeSaved, (LPARAM)this);
    }
    RebuildTable(path);
  }
  if (!saved) {
    ShowSetteiStatus(apliElm, kVoSetteiSaveFailed);
    return;
  }
  pathLb->SetInitCaption(pathLb->GetCaption());
  autoCheck->SetInitSelect(on);
  ShowSetteiStatus(apliElm, fetching ? kFetchingText : kVoSetteiSavedText);
}

void VoSetteiCodePanel::TakeFetchedCodeList(int arrived) {
  // Switched off again (or never stored) meanwhile: the person's own list stands.
  if (source == nullptr || source->GetCodeAuto() != 1) return;
  if (!arrived) {
    ShowSetteiStatus(apliElm, kFetchMissedText);
    return;
  }
  char path[MAX_PATH];
  VoStrCopy(path, sizeof(path), source->GetDefaultCodeListPath());
  // A list that yields no code, or a program busy with its codes, is refused (the program says
  // why); the list in use stays, and the next start reads the file fetched.
  const int rc = source->ReloadCodeList(path);
  if (rc != 1) {
    ShowSetteiStatus(apliElm, rc == 0 ? kFetchedRefusedText : kFetchedPutOffText);
    return;
  }
  if (listener && listener->GetHWND()) SendMessageA(listener->GetHWND(), WM_COMMAND, kVoSetteiCodeSaved, (LPARAM)this);
  RebuildTable(path);
  ShowSetteiStatus(apliElm, kFetchedText);
}

void VoCodeListRefusalText(const VoDecodeFault& fault, char* out, int size) {
  char note[160];
  VoDecodeFaultNote(fault, note, sizeof(note));
  std::string text =
      std::string("銘柄コードのCSVファイルから銘柄を読み込めませんでした") + note + "。" + kCodeListKeptText;
  // A caller's box may be smaller than the whole text: VoStrCopy cuts it on a character boundary.
  if (size > 0) VoStrCopy(out, (size_t)size, text.c_str());
}
