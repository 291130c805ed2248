// The side dialog's code-master CSV page.
#include "base/VoCompat.h"
#include "shell/import/CsvyomikomiP.h"

#include <commdlg.h>

#include <new>
#include <string>

#include "shell/pages/ChartPageParts.h"
#include "app/VoControlStyling.h"
#include "base/VoModalOwner.h"
#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "base/VoTextArg.h"
#include "data/sql/VoSqlElement.h"
#include "frame/VoOwnedWindow.h"
#include "gdi/VoSharedResources.h"
#include "table/VoTableControlX.h"
#include "VoSetteiPageParts.h"
#include "workspace/ChartApliElement.h"
#include "workspace/ChartCommands.h"

namespace {

const int kRowHeight = kPageRowHeight;
const int kGap = 10;
const int kIndent = 20;
const int kLabelWidth = 100;
const int kComboWidth = 100;
const char kErrorCaption[] = "CSV読み込みエラー";

// Captions in the order of columnCb; combo f starts at kColumnItems[f], so by default field f
// reads column f + 1 (銘柄名 from 2列目).
const char* const kFieldTexts[kCodeCsvFields] = {"コード", "銘柄名", "市場", "業種", "カレンダ", "表示する"};
// The only captions the column combos offer; GetChoice maps the chosen caption back to a column
// through CodeCsvColumnOf.
const char* const kColumnItems[] = {"1列目", "2列目", "3列目", "4列目", "5列目", "6列目"};
const char* const kStartRowItems[] = {"1行目", "2行目", "3行目"};
const char* const kMojiCodeItems[] = {"UTF-16", "UTF-8", "Shift-JIS"};

// Empties the combo's list, adds the items in order and sets chosen as both current and initial
// caption, so a new combo does not count as edited; with a null app the styling step is skipped.
template <size_t N>
VoComboBoxX* MakeCombo(ChartApliElement* app, const char* const (&items)[N], const char* chosen) {
  VoComboBoxX* c = new VoComboBoxX(VoTextArg(""), 0, 0, kComboWidth, kRowHeight);
  if (app) InitComboBox(app, c);
  c->GetStringList()->Release();
  c->GetStringList()->initialize();
  for (const char* item : items) c->GetStringList()->CreateStringElm(const_cast<char*>(item));
  c->SetCaption(const_cast<char*>(chosen));
  c->SetInitCaption(const_cast<char*>(chosen));
  c->SetComboPopWidth(kComboWidth);
  return c;
}

VoLabelX* MakeLabel(ChartApliElement* app, const char* text) {
  VoLabelX* l = new VoLabelX(VoTextArg(text), 0, 0, kLabelWidth, kRowHeight);
  if (app) InitLabelPanel(app, l);
  l->GetFontable()->SetFormat(0x8024);
  return l;
}

// With initial the text also becomes the initial caption, so the update list no longer sees it as
// a change; the repaint waits for a window.
void SetCombo(VoComboBoxX* c, const char* text, bool initial) {
  c->SetCaption(const_cast<char*>(text));
  if (initial) c->SetInitCaption(const_cast<char*>(text));
  if (c->GetHWND()) InvalidateRect(c->GetHWND(), nullptr, FALSE);
}

// initial sets the selection through SetInitSelect, otherwise through isSelect, so only the
// non-initial form marks the radio as changed.
void SetRadio(VoRadioButtonX* r, int selected, bool initial) {
  if (initial) {
    r->SetInitSelect(selected);
  } else {
    r->isSelect(selected);
  }
  if (r->GetHWND()) InvalidateRect(r->GetHWND(), nullptr, FALSE);
}

// The whole file; false with the message to show when it cannot be had.
bool ReadWholeFile(const char* path, std::string* bytes, const char** message) {
  // The write share lets the file open even while another program holds it open for writing.
  VoHandle file(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) {
    *message = "ファイルが開けません";
    return false;
  }
  LARGE_INTEGER size = {};
  // A size that cannot be read and a size of zero both give the empty-file message.
  if (!GetFileSizeEx(file.Get(), &size) || size.QuadPart == 0) {
    *message = "ファイルが空です";
    return false;
  }
  // A resize to a very large size can throw; it is reported as a buffer failure instead of leaving
  // the function.
  try {
    bytes->resize((size_t)size.QuadPart);
  } catch (const std::exception&) {
    *message = "バッファの作成に失敗しました";
    return false;
  }
  size_t done = 0;
  while (done < bytes->size()) {
    // Reads at most 0x100000 bytes per ReadFile, whose count is a DWORD; a file of 2.5 times that
    // takes three reads: two full and one half.
    DWORD chunk = (DWORD)(bytes->size() - done > 0x100000 ? 0x100000 : bytes->size() - done);
    DWORD got = 0;
    // An error or a zero-byte read ends the loop; the resize below then trims the buffer to what
    // actually arrived.
    if (!ReadFile(file.Get(), &(*bytes)[done], chunk, &got, nullptr) || got == 0) break;
    done += got;
  }
  bytes->resize(done);
  if (done == 0) {
    *message = "ファイルが空です";
    return false;
  }
  return true;
}

}  // namespace

CsvyomikomiP::CsvyomikomiP(char* caption, int x, int y, int width, int height, ChartApliElement* apli, GraphSettei*,
                           GraphSettei*, GraphSettei*, GraphSettei*)
    : VoPropertyPanel(caption, x, y, width, height), app(apli), target(nullptr), constructed() {
  // The side dialog slides to the page's own size.
  SetViewWidth(kWidth);
  SetViewHeight(kHeight);
  icon->SetMyIcon(GetFileOpenOnIcon());
  daimeiLb->SetCaption(VoTextArg("CSVファイルの読み込み"));
  setsumeiLb->SetCaption(VoTextArg("CSVファイルを読み込んで銘柄情報を作成します。"));
  fileLb = CreateBandLabelX(apli, "CSVファイル");
  fileDroper = new VoCsvFileDroper(VoTextArg(""), 0, 0, 0, kRowHeight);
  browseBt = new VoButtonX(VoTextArg("参照"), 0, 0, 60, kRowHeight);
  if (apli) InitButtonPanel(apli, browseBt);
  kugiriLb = CreateBandLabelX(apli, "区切り文字");
  radioPanel = new VoRadioButtonPanel(VoTextArg(""), 0, 0, 0, 0);
  // The radios sit side by side inside the panel, 90 px each from x = 1 and x = 91; OnSize makes
  // the panel their widths plus 2, that is 182 px.
  commaRb = new VoRadioButtonX(VoTextArg("コンマ"), 1, 1, 90, 23);
  tabRb = new VoRadioButtonX(VoTextArg("タブ"), 91, 1, 90, 23);
  for (VoRadioButtonX* r : {commaRb, tabRb}) {
    radioPanel->GetControlList()->AddControl(r);
    if (apli) InitRadioButton(apli, r);
  }
  commaRb->SetInitSelect(1);
  tabRb->SetInitSelect(0);
  taiouLb = CreateBandLabelX(apli, "対応列");
  for (int f = 0; f < kCodeCsvFields; ++f) {
    columnLb[f] = MakeLabel(apli, kFieldTexts[f]);
    columnCb[f] = MakeCombo(apli, kColumnItems, kColumnItems[f]);
  }
  sonotaLb = CreateBandLabelX(apli, "その他");
  startRowLb = MakeLabel(apli, "データ始まり行");
  startRowCb = MakeCombo(apli, kStartRowItems, kStartRowItems[0]);
  mojiCodeLb = MakeLabel(apli, "文字コード");
  mojiCodeCb = MakeCombo(apli, kMojiCodeItems, kMojiCodeItems[0]);
  readBt = new VoButtonX(VoTextArg("読み込み実行"), 0, 0, 120, 30);
  if (apli) InitButtonPanel(apli, readBt);
  // What the page counts as edited.
  VoControl* edited[] = {fileDroper, commaRb, tabRb, startRowCb, mojiCodeCb};
  for (VoControl* c : edited) GetUpdateList()->AddControl(c);
  for (VoComboBoxX* c : columnCb) GetUpdateList()->AddControl(c);
  // Taken after every control has its initial value, so constructed holds the defaults InitPanel
  // falls back to before any save.
  TakeValues(&constructed);
}

CsvyomikomiP::~CsvyomikomiP() {
  // Children first: the radios live in the radio panel's window.
  VoControl* own[] = {commaRb, tabRb,    radioPanel, fileLb,     fileDroper, browseBt,   kugiriLb,
                      taiouLb, sonotaLb, startRowLb, startRowCb, mojiCodeLb, mojiCodeCb, readBt};
  for (VoControl* c : own) VoDestroyAndDelete(c);
  for (int f = 0; f < kCodeCsvFields; ++f) {
    VoDestroyAndDelete(columnLb[f]);
    VoDestroyAndDelete(columnCb[f]);
  }
}

void CsvyomikomiP::Show(HWND parent, int id) { ShowAs("CsvyomikomiP", parent, id); }

int CsvyomikomiP::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanel::OnCreate(hwnd, wParam, lParam);
  VoControl* plain[] = {fileLb,   fileDroper, kugiriLb,   radioPanel, taiouLb,
                        sonotaLb, startRowLb, startRowCb, mojiCodeLb, mojiCodeCb};
  // These get id 1; the buttons and radios get command ids below so OnCommand can tell them apart,
  // and the radios need radioPanel's window, shown in this loop.
  for (VoControl* c : plain) c->Show(hwnd, 1);
  for (int f = 0; f < kCodeCsvFields; ++f) {
    columnLb[f]->Show(hwnd, 1);
    columnCb[f]->Show(hwnd, 1);
  }
  browseBt->Show(hwnd, chart_cmd::kCodeCsvBrowse);
  readBt->Show(hwnd, chart_cmd::kCodeCsvRead);
  commaRb->Show(radioPanel->GetHWND(), chart_cmd::kCodeCsvComma);
  tabRb->Show(radioPanel->GetHWND(), chart_cmd::kCodeCsvTab);
  return 1;
}

int CsvyomikomiP::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanel::OnSize(hwnd, wParam, lParam);
  RECT c;
  GetClientRect(hwnd, &c);
  const int left = kIndent;
  // The working width is the client width less two indents, but never under 200: 500 px gives 460,
  // 220 px gives 200.
  const int width = c.right - 2 * kIndent > 200 ? c.right - 2 * kIndent : 200;
  const int inner = left + kIndent;
  int y = setsumeiLb->GetTop() + setsumeiLb->GetHeight() + kGap;
  PlacePageControl(fileLb, left, y, width, kRowHeight);
  y += kRowHeight + kGap;
  // The drop field ends 70 px before the right edge, leaving the 60 px 参照 button and a 10 px gap.
  PlacePageControl(fileDroper, inner, y, width - kIndent - 70, kRowHeight);
  PlacePageControl(browseBt, left + width - 60, y, 60, kRowHeight);
  y += kRowHeight + 2 * kGap;
  PlacePageControl(kugiriLb, left, y, width, kRowHeight);
  y += kRowHeight + kGap;
  PlacePageControl(radioPanel, inner, y, commaRb->GetWidth() + tabRb->GetWidth() + 2, kRowHeight);
  y += kRowHeight + 2 * kGap;
  PlacePageControl(taiouLb, left, y, width, kRowHeight);
  y += kRowHeight + kGap;
  for (int f = 0; f < kCodeCsvFields; ++f) {
    PlacePageControl(columnLb[f], inner, y, kLabelWidth, kRowHeight);
    PlacePageControl(columnCb[f], inner + kLabelWidth + kGap, y, kComboWidth, kRowHeight);
    y += kRowHeight + 5;
  }
  y += 2 * kGap;
  PlacePageControl(sonotaLb, left, y, width, kRowHeight);
  y += kRowHeight + kGap;
  PlacePageControl(startRowLb, inner, y, kLabelWidth, kRowHeight);
  PlacePageControl(startRowCb, inner + kLabelWidth + kGap, y, kComboWidth, kRowHeight);
  y += kRowHeight + 5;
  PlacePageControl(mojiCodeLb, inner, y, kLabelWidth, kRowHeight);
  PlacePageControl(mojiCodeCb, inner + kLabelWidth + kGap, y, kComboWidth, kRowHeight);
  y += kRowHeight + 2 * kGap;
  // The read button is right-aligned with the bands, 2 × kGap under the character-code row.
  PlacePageControl(readBt, left + width - 120, y, 120, 30);
  return 1;
}

int CsvyomikomiP::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case chart_cmd::kCodeCsvBrowse:
      return Browse(hwnd);
    case chart_cmd::kCodeCsvRead:
      return ReadCommand(hwnd);
    case vo_cmd::kPageSave:
      Update();
      return 1;
    // Radio clicks are taken here and not forwarded; the selection is read later by TakeValues and
    // GetChoice.
    case chart_cmd::kCodeCsvComma:
    case chart_cmd::kCodeCsvTab:
      return 1;
    default: {
      HWND parent = GetParent(hwnd);
      // Anything else goes to the parent window when there is one; the page returns 1 in every
      // case.
      if (parent) SendMessageA(parent, WM_COMMAND, wParam, lParam);
      return 1;
    }
  }
}

void CsvyomikomiP::InitPanel() {
  VoPropertyPanel::InitPanel();
  const CodeCsvSettei* stored = app ? app->GetCodeCsvSettei() : nullptr;
  // The stored copy wins only when its saved flag is set; either set goes in as initial values, so
  // the page opens unedited.
  ShowValues(stored && stored->saved ? *stored : constructed, true);
}

void CsvyomikomiP::Update() {
  CodeCsvSettei values;
  TakeValues(&values);
  static const char* const kRetsuKeys[kCodeCsvFields] = {"codecsvretsucode",     "codecsvretsumeigara",
                                                         "codecsvretsusijyo",    "codecsvretsugyosyu",
                                                         "codecsvretsucarender", "codecsvretsuhyouji"};
  // Five fixed keys plus one per field: n ends at 11, the array's size.
  VoSetteiKoumoku rows[5 + kCodeCsvFields];
  int n = 0;
  rows[n++] = {"codecsvfilepath", values.filePath};
  rows[n++] = {"codecsvconma", values.conma ? "1" : "0"};
  rows[n++] = {"codecsvtab", values.tab ? "1" : "0"};
  for (int f = 0; f < kCodeCsvFields; ++f) rows[n++] = {kRetsuKeys[f], values.retsu[f]};
  rows[n++] = {"codecsvretsudatagyo", values.dataGyo};
  rows[n++] = {"codecsvmojicode", values.mojiCode};
  VoSqlElement sql;
  if (!SaveSetteiKoumoku(app, &sql, rows, n)) {
    // The values stay edited, so leaving the page still asks.
    ShowSetteiStatus(app, "データーを保存できませんでした。");
    return;
  }
  ShowSetteiStatus(app, kVoSetteiSavedText);
  // The saved values become the initial ones, so the page now counts as unedited.
  ShowValues(values, true);
  if (listener && listener->GetHWND())
    SendMessageA(listener->GetHWND(), WM_COMMAND, chart_cmd::kCodeCsvSaved, (LPARAM)this);
  if (app) {
    // The saved flag makes the next InitPanel start from this copy instead of constructed.
    values.saved = 1;
    *app->GetCodeCsvSettei() = values;
  }
}

void CsvyomikomiP::GetChoice(CodeCsvChoice* choice) {
  // Tab only when the tab radio is selected; otherwise comma, even when neither radio is selected.
  choice->delimiter = tabRb->isSelect() ? '\t' : ',';
  for (int f = 0; f < kCodeCsvFields; ++f) choice->columns[f] = CodeCsvColumnOf(columnCb[f]->GetCaption());
  choice->startRow = CodeCsvStartRowOf(startRowCb->GetCaption());
}

int CsvyomikomiP::ReadIntoTarget() {
  HWND owner = hWnd;
  std::string bytes;
  const char* message = nullptr;
  if (!ReadWholeFile(fileDroper->GetCaption(), &bytes, &message)) {
    MessageBoxA(VoModalOwner(owner), message, kErrorCaption, MB_OK | MB_ICONWARNING);
    return -1;
  }
  CodeCsvRows rows;
  try {
    std::string text;
    // The bytes are decoded by the character-code caption, then dropped so the raw copy is freed
    // before splitting.
    DecodeCodeCsv(bytes, mojiCodeCb->GetCaption(), &text);
    bytes.clear();
    CodeCsvChoice choice;
    GetChoice(&choice);
    SplitCodeCsv(text, choice.delimiter, &rows);
    // Without a target grid the file is still read, decoded and split, but nothing is filled and
    // no message shows.
    if (target == nullptr) return 0;
    // The count FillCodeGrid returns is both the one in the message and the return value.
    const int paired = FillCodeGrid(target->GetDataList(), rows, choice);
    target->UpdateControl();
    char done[64];
    snprintf(done, sizeof(done), "%d行読み込みしました", paired);
    MessageBoxA(VoModalOwner(owner), done, "CSV読み込み", MB_OK | MB_ICONINFORMATION);
    return paired;
  } catch (const std::bad_alloc&) {
    MessageBoxA(VoModalOwner(owner), "バッファの作成に失敗しました", kErrorCaption, MB_OK | MB_ICONWARNING);
    return -1;
  }
}

void CsvyomikomiP::ShowValues(const CodeCsvSettei& values, bool initial) {
  fileDroper->SetCaption(const_cast<char*>(values.filePath));
  if (initial) fileDroper->SetInitCaption(const_cast<char*>(values.filePath));
  if (fileDroper->GetHWND()) InvalidateRect(fileDroper->GetHWND(), nullptr, FALSE);
  SetRadio(commaRb, values.conma ? 1 : 0, initial);
  SetRadio(tabRb, values.tab ? 1 : 0, initial);
  for (int f = 0; f < kCodeCsvFields; ++f) SetCombo(columnCb[f], values.retsu[f], initial);
  SetCombo(startRowCb, values.dataGyo, initial);
  SetCombo(mojiCodeCb, values.mojiCode, initial);
}

void CsvyomikomiP::TakeValues(CodeCsvSettei* values) {
  *values = CodeCsvSettei();
  VoStrCopyTo(values->filePath, fileDroper->GetCaption());
  values->conma = commaRb->isSelect() ? 1 : 0;
  values->tab = tabRb->isSelect() ? 1 : 0;
  for (int f = 0; f < kCodeCsvFields; ++f) VoStrCopyTo(values->retsu[f], columnCb[f]->GetCaption());
  VoStrCopyTo(values->dataGyo, startRowCb->GetCaption());
  VoStrCopyTo(values->mojiCode, mojiCodeCb->GetCaption());
}

int CsvyomikomiP::Browse(HWND hwnd) {
  // Sized like the drop field's path buffer, so a chosen path fits the field.
  char file[VoFileDroper::kDropPathSize] = "";
  OPENFILENAMEA ofn = {};
  ofn.lStructSize = sizeof(ofn);
  ofn.hwndOwner = VoModalOwner(hwnd);
  // Filter pairs must end in two nulls: the explicit one and the literal's own terminator.
  ofn.lpstrFilter = "CSVファイル(*.csv)\0*.csv\0";
  ofn.lpstrFile = file;
  ofn.nMaxFile = sizeof(file);
  ofn.lpstrDefExt = "csv";
  ofn.lpstrTitle = "CSVファイルをセットします。";
  // OFN_NOCHANGEDIR keeps the process's current directory unchanged after browsing.
  ofn.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  // Cancelling keeps the old path; a new one is set without making it initial, so it counts as an
  // edit.
  if (!GetOpenFileNameA(&ofn) || file[0] == '\0') return 1;
  fileDroper->SetCaption(file);
  if (fileDroper->GetHWND()) InvalidateRect(fileDroper->GetHWND(), nullptr, FALSE);
  return 1;
}

int CsvyomikomiP::ReadCommand(HWND hwnd) {
  // No is the default button; only Yes reads, and the result is ignored since ReadIntoTarget shows
  // its own messages.
  if (MessageBoxA(VoModalOwner(hwnd),
                  "CSVファイルを読み込みします。現在のテーブルデータを上書きします。よろしいですか?", "確認",
                  MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
    return 1;
  ReadIntoTarget();
  return 1;
}
