// The price CSV layout panel: its elements, places, and the DT_ keys it loads and saves.
#include "base/VoCompat.h"
#include "shell/import/CsvyomikomiPanel.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "shell/import/DataTorikomiParts.h"
#include "VoSetteiPageParts.h"
#include "app/VoApliElement.h"
#include "app/VoControlStyling.h"
#include "base/VoCodePage.h"
#include "base/VoSjis.h"
#include "base/VoTextArg.h"
#include "data/sql/VoSqlAccess.h"
#include "data/sql/VoSqlElement.h"
#include "workspace/CodeList.h"

namespace {

// Initial texts for one mapping slot: the label, the column drop-down's selection, and the title
// edit.
struct SlotDefault {
  const char* caption;
  const char* column;
  const char* title;
};
// The array index is the slot number used for columnCb, titleEd, slotLb and the DT_retsu_cb_N and
// DT_retsu_ed_N keys; slots 1 to 3 are name, market and sector.
const SlotDefault kSlotDefaults[CsvyomikomiPanel::kSlots] = {
    {"コード", "1列目", "SC"},   {"銘柄名", "2列目", "名称"},   {"市場", "3列目", "市場"},  {"業種", "4列目", "業種"},
    {"日付け", "5列目", "日付"}, {"始値", "10列目", "始値"},    {"高値", "11列目", "高値"}, {"安値", "12列目", "安値"},
    {"終値", "6列目", "株価"},   {"出来高", "14列目", "出来高"}};
// The slots the parser reads, in the field order code, date, open, high, low, close, volume.
const int kFieldSlots[kKabukaFields] = {0, 4, 5, 6, 7, 8, 9};
const char* const kDataStarts[] = {"1行目", "2行目", "3行目"};
const char* const kMojiCodes[] = {"UTF-16", "UTF-8", "Shift-JIS"};
const char* const kKakoi[] = {"なし", "\"", "'"};
// Large enough for the longest key built here, "DT_retsu_cb_9", with its terminator.
const int kKeySize = 32;

// sqlite3_exec-style row callback. Each row stores koumoku → value, both converted from UTF-8 to
// Shift-JIS. A row with a null key is skipped, a null value is stored as empty, and a later row
// with the same key overwrites an earlier one. Returning 0 lets the query go on.
int OnKoumoku(void* arg, int count, char** values, char**) {
  if (count < 2 || values[0] == nullptr) return 0;
  (*static_cast<std::map<std::string, std::string>*>(arg))[VoUtf8ToSjis(values[0])] =
      values[1] ? VoUtf8ToSjis(values[1]) : std::string();
  return 0;
}

}  // namespace

// Starting state when nothing is stored: comma, columns by number, data from 2行目, Shift-JIS,
// double-quote, and "-" as the zero text.
CsvyomikomiPanel::CsvyomikomiPanel(VoApliElement* apli)
    : VoCanpusPanelX(VoTextArg("CsvyomikomiPanel"), 0, 0, 0, 0, apli), apliElm(apli) {
  kugiriLb = CreateBandLabel(this, apli, "区切り文字");
  commaRb = CreateImportRadio(this, apli, "カンマ");
  tabRb = CreateImportRadio(this, apli, "タブ");
  // Grouping makes each pair exclusive; one member is selected right after.
  GroupRadios(this, commaRb, tabRb);
  commaRb->isSelect(1);
  taiouLb = CreateBandLabel(this, apli, "対応列");
  retsuRb = CreateImportRadio(this, apli, "列で固定");
  titleRb = CreateImportRadio(this, apli, "タイトルで選択");
  GroupRadios(this, retsuRb, titleRb);
  retsuRb->isSelect(1);
  // OnCommand lays the panel out again when kValueChanged names either of these two radios, which
  // switches which mapping elements are enabled.
  retsuRb->SetListener(this);
  titleRb->SetListener(this);
  // Items "1列目" to "25列目", built on the stack for the drop-downs created in the loop below.
  char columns[25][16];
  const char* columnItems[25];
  for (int i = 0; i < 25; ++i) {
    snprintf(columns[i], sizeof(columns[i]), "%d列目", i + 1);
    columnItems[i] = columns[i];
  }
  for (int s = 0; s < kSlots; ++s) {
    slotLb[s] = CreatePageLabel(this, kSlotDefaults[s].caption);
    // For example, the close slot (8) starts at "6列目" and volume (9) at "14列目".
    columnCb[s] = CreateImportCombo(this, apli, columnItems, 25, kSlotDefaults[s].column);
    titleEd[s] = CreateVoPanelEditElement(VoTextArg(kSlotDefaults[s].title), 0, 0, 0, 0);
    InitEditElm(apli, titleEd[s]);
  }
  sonotaLb = CreateBandLabel(this, apli, "その他");
  dataStartLb = CreatePageLabel(this, "データ始まり行");
  dataStartCb = CreateImportCombo(this, apli, kDataStarts, 3, "2行目");
  mojiCodeLb = CreatePageLabel(this, "文字コード");
  mojiCodeCb = CreateImportCombo(this, apli, kMojiCodes, 3, "Shift-JIS");
  kakoiLb = CreatePageLabel(this, "文字列の囲み");
  kakoiCb = CreateImportCombo(this, apli, kKakoi, 3, "\"");
  zeroLb = CreatePageLabel(this, "次の文字列を0に置き換える");
  zeroEd = CreateVoPanelEditElement(VoTextArg("-"), 0, 0, 0, 0);
  InitEditElm(apli, zeroEd);
  // One scroll step moves by one row height.
  GetVerticalScroll()->SetSridMovePower(kImportRowHeight);
}

CsvyomikomiPanel::~CsvyomikomiPanel() {}

void CsvyomikomiPanel::Show(HWND parent, int id) { ShowAs("CsvyomikomiPanel", parent, id); }

int CsvyomikomiPanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnCreate(hwnd, wParam, lParam);
  VoShowFormElements(this, nullptr);
  return 1;
}

int CsvyomikomiPanel::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnSize(hwnd, wParam, lParam);
  RECT c = {0, 0, 0, 0};
  GetClientRect(hwnd, &c);
  const int h = kImportRowHeight;
  const int left = 10;
  // Width leaves a 30-pixel margin but never goes under 100: a 400-pixel client gives 370, and a
  // 120-pixel one gives 100.
  const int width = c.right - 30 > 100 ? c.right - 30 : 100;
  kugiriLb->Move(left, 10, width, h, 0);
  commaRb->Move(left + 20, kugiriLb->GetBottom() + 5, 100, h, 0);
  tabRb->Move(commaRb->GetRight() + 20, commaRb->GetTop(), 100, h, 0);
  taiouLb->Move(left, commaRb->GetBottom() + 10, width, h, 0);
  retsuRb->Move(left + 20, taiouLb->GetBottom() + 5, 150, h, 0);
  titleRb->Move(retsuRb->GetRight() + 20, retsuRb->GetTop(), 150, h, 0);
  int top = retsuRb->GetBottom() + 5;
  // The mode is read at every layout, so enabling always follows the radio currently selected.
  const bool byTitle = titleRb->isSelect() != 0;
  for (int s = 0; s < kSlots; ++s) {
    // Enabling is set before hidden slots are skipped, so slots 1 to 3 follow the mode as well.
    columnCb[s]->isEnable(byTitle ? 0 : 1);
    titleEd[s]->isEnable(byTitle ? 1 : 0);
    // The name, market and sector slots are kept, never shown.
    if (s >= 1 && s <= 3) {
      // A zero-size move keeps the slot out of sight while its values are still loaded, saved and
      // read by GetLayout.
      slotLb[s]->Move(0, 0, 0, 0, 0);
      columnCb[s]->Move(0, 0, 0, 0, 0);
      titleEd[s]->Move(0, 0, 0, 0, 0);
      continue;
    }
    slotLb[s]->Move(left + 20, top, 60, h, 0);
    columnCb[s]->Move(slotLb[s]->GetRight() + 5, top, 80, h, 0);
    titleEd[s]->Move(columnCb[s]->GetRight() + 20, top, 80, h, 0);
    // Rows advance only for shown slots: slots 0 and 4 to 9 make seven rows.
    top += h + 5;
  }
  sonotaLb->Move(left, top + 5, width, h, 0);
  dataStartLb->Move(left + 20, sonotaLb->GetBottom() + 5, 100, h, 0);
  dataStartCb->Move(dataStartLb->GetRight() + 5, dataStartLb->GetTop(), 100, h, 0);
  mojiCodeLb->Move(left + 20, dataStartLb->GetBottom() + 5, 100, h, 0);
  mojiCodeCb->Move(mojiCodeLb->GetRight() + 5, mojiCodeLb->GetTop(), 100, h, 0);
  kakoiLb->Move(left + 20, mojiCodeLb->GetBottom() + 5, 100, h, 0);
  kakoiCb->Move(kakoiLb->GetRight() + 5, kakoiLb->GetTop(), 100, h, 0);
  zeroLb->Move(left + 20, kakoiLb->GetBottom() + 5, 200, h, 0);
  zeroEd->Move(zeroLb->GetRight() + 5, zeroLb->GetTop(), 100, h, 0);
  // The scroll extent is the last element's right and bottom edges plus a 10-pixel margin.
  SetViewWidth(zeroEd->GetRight() + 10);
  SetViewHeight(zeroEd->GetBottom() + 10);
  AdjustControl();
  return 1;
}

int CsvyomikomiPanel::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case vo_cmd::kValueChanged:
      // Every value change returns 1 here and is never passed to ServePageCommand; only the two
      // mode radios trigger a new layout.
      if (lParam == (LPARAM)retsuRb || lParam == (LPARAM)titleRb) OnSize(hwnd, 0, 0);
      return 1;
    default:
      return ServePageCommand(this, hwnd, wParam, lParam);
  }
}

// Reads every row of koumokutb into a map and then applies only the DT_ keys; if the database does
// not open, the map stays empty and every element keeps what it shows.
void CsvyomikomiPanel::InitPanel() {
  VoCanpusPanelX::InitPanel();
  std::map<std::string, std::string> rows;
  VoSqlElement sql;
  if (SQL_Open(apliElm->GetSetteiDbFilePath(), sql.GetDb(), SQLITE_OPEN_READWRITE) == SQLITE_OK) {
    SQL_execBind(*sql.GetDb(), VoTextArg("select koumoku,value from koumokutb;"), nullptr, 0, OnKoumoku, &rows,
                 nullptr);
  }
  // The handle is closed whenever one exists, whether or not the open succeeded.
  if (*sql.GetDb()) SQL_Close(&sql);
  auto found = [&rows](const char* key) -> const std::string* {
    auto it = rows.find(key);
    return it == rows.end() ? nullptr : &it->second;
  };
  if (const std::string* v = found("DT_kugirimoji")) {
    // A stored value other than the two captions is ignored and the current selection is kept; the
    // same holds for "retsu" and "title" below.
    if (*v == "カンマ" || *v == "タブ") {
      commaRb->isSelect(*v == "カンマ" ? 1 : 0);
      tabRb->isSelect(*v == "タブ" ? 1 : 0);
    }
  }
  if (const std::string* v = found("DT_taiouretsu")) {
    if (*v == "retsu" || *v == "title") {
      retsuRb->isSelect(*v == "retsu" ? 1 : 0);
      titleRb->isSelect(*v == "title" ? 1 : 0);
    }
  }
  for (int s = 0; s < kSlots; ++s) {
    char key[kKeySize];
    snprintf(key, sizeof(key), "DT_retsu_cb_%d", s);
    if (const std::string* v = found(key)) columnCb[s]->SetCaption(VoTextArg(v->c_str()));
    snprintf(key, sizeof(key), "DT_retsu_ed_%d", s);
    if (const std::string* v = found(key)) titleEd[s]->SetCaption(VoTextArg(v->c_str()));
  }
  if (const std::string* v = found("DT_data_start")) dataStartCb->SetCaption(VoTextArg(v->c_str()));
  if (const std::string* v = found("DT_mojicode")) mojiCodeCb->SetCaption(VoTextArg(v->c_str()));
  if (const std::string* v = found("DT_kakoi")) kakoiCb->SetCaption(VoTextArg(v->c_str()));
  if (const std::string* v = found("DT_zero")) zeroEd->SetCaption(VoTextArg(v->c_str()));
  // Only with a window is the layout redone, so the enabling matches the loaded mode.
  if (hWnd) OnSize(hWnd, 0, 0);
}

// keys, texts and the locals below own the strings whose pointers rows holds, so they must live
// until SaveSetteiKoumoku returns; 2 + 2 × 10 + 4 = 26 rows fill the array exactly.
void CsvyomikomiPanel::SaveLayout() {
  char keys[2 * kSlots][kKeySize];
  std::string texts[2 * kSlots];
  VoSetteiKoumoku rows[2 + 2 * kSlots + 4];
  int n = 0;
  // Any state with comma unselected is saved as "タブ"; likewise any state with retsuRb unselected
  // is saved as "title".
  rows[n++] = {"DT_kugirimoji", commaRb->isSelect() ? "カンマ" : "タブ"};
  rows[n++] = {"DT_taiouretsu", retsuRb->isSelect() ? "retsu" : "title"};
  for (int s = 0; s < kSlots; ++s) {
    snprintf(keys[2 * s], kKeySize, "DT_retsu_cb_%d", s);
    snprintf(keys[2 * s + 1], kKeySize, "DT_retsu_ed_%d", s);
    texts[2 * s] = columnCb[s]->GetCaption();
    texts[2 * s + 1] = titleEd[s]->GetCaption();
    rows[n++] = {keys[2 * s], texts[2 * s].c_str()};
    rows[n++] = {keys[2 * s + 1], texts[2 * s + 1].c_str()};
  }
  std::string start = dataStartCb->GetCaption(), code = mojiCodeCb->GetCaption(), kakoi = kakoiCb->GetCaption(),
              zero = zeroEd->GetCaption();
  rows[n++] = {"DT_data_start", start.c_str()};
  rows[n++] = {"DT_mojicode", code.c_str()};
  rows[n++] = {"DT_kakoi", kakoi.c_str()};
  rows[n++] = {"DT_zero", zero.c_str()};
  // A settings database that does not open keeps the last stored layout; nothing is said.
  VoSqlElement sql;
  SaveSetteiKoumoku(apliElm, &sql, rows, n);
}

// Starts from DefaultCsvKabukaLayout so that fields not set here keep those defaults.
void CsvyomikomiPanel::GetLayout(CsvKabukaLayout* layout) {
  DefaultCsvKabukaLayout(layout);
  layout->delimiter = tabRb->isSelect() ? '\t' : ',';
  std::string kakoi = kakoiCb->GetCaption();
  // "なし", or any other caption, gives 0, meaning no quote character.
  layout->quote = kakoi == "\"" ? '"' : kakoi == "'" ? '\'' : 0;
  layout->byTitle = titleRb->isSelect() ? 1 : 0;
  for (int k = 0; k < kKabukaFields; ++k) {
    // kFieldSlots picks each field's slot; for example field 5 (close) reads slot 8, which
    // defaults to "6列目".
    const int s = kFieldSlots[k];
    layout->columns[k] = GetRetsuNo(columnCb[s]->GetCaption());
    VoStrCopy(layout->titles[k], sizeof(layout->titles[k]), titleEd[s]->GetCaption());
  }
  // A stored first line other than the three offered reads from line 1.
  std::string start = dataStartCb->GetCaption();
  layout->firstLine = start == "2行目" ? 2 : start == "3行目" ? 3 : 1;
  VoStrCopy(layout->encoding, sizeof(layout->encoding), mojiCodeCb->GetCaption());
  VoStrCopy(layout->zeroText, sizeof(layout->zeroText), zeroEd->GetCaption());
}
