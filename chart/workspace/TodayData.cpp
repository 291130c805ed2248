// Today's-data rows. Prices are copied with their flags, so a row's empty cell stays without
// a value in the bar as well.
#include "base/VoCompat.h"
#include "workspace/TodayData.h"
#include "base/VoSjis.h"
#include "data/automation/VoAutoWrap.h"
#include "data/automation/VoExcel.h"
#include "workspace/CsvKabukaParse.h"

#include <oleauto.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

TodayDataElm::TodayDataElm() { initialize(); }
TodayDataElm::~TodayDataElm() {}

void TodayDataElm::initialize() {
  VoListXElement::initialize();
  date[0] = code[0] = '\0';
  volume = 0;
  open = high = low = close = KeisenNoPrice();
}

void TodayDataElm::SetDate(const char* text) { VoStrCopy(date, sizeof(date), text); }
void TodayDataElm::SetCode(const char* text) { VoStrCopy(code, sizeof(code), text); }

TodayDataList::TodayDataList() {}
TodayDataList::~TodayDataList() {}

TodayDataElm* TodayDataList::CreateElm() {
  TodayDataElm* e = new TodayDataElm();
  AppendElement(e);
  return e;
}

void TodayDataList::Empty() {
  Release();
  initialize();
}

namespace {

// A row's date as the bars have it: 2026/1/5, 2026年1月5日 or 20260105 read as the price files
// are; a text that is no date is kept as written and matches no bar.
void SetTodayDate(TodayDataElm* e, const char* text) {
  std::string date;
  e->SetDate(NormalizeKabukaDate(text, &date) ? date.c_str() : text);
}

// A price cell's text: a number above 0 ("2,600" included) gives the price; an empty cell, a
// 0 or a text that is no number leaves it without a value, so the collector's live price can
// still fill today's bar.
KeisenPrice TodayPriceOf(const char* text) {
  double value = 0;
  if (text == nullptr || !ParseKabukaNumber(text, &value) || value <= 0) return KeisenNoPrice();
  return KeisenPriceOf(value);
}

long long TodayVolumeOf(const char* text) {
  double value = 0;
  if (text == nullptr || !ParseKabukaNumber(text, &value)) return 0;
  return static_cast<long long>(value);
}

const int kTodayColumns = 7;  // date, code, open, high, low, close, volume

// One cell as the spreadsheet gives it: its text, or else its number (0 for an empty cell).
struct TodayCell {
  char text[256];
  double number;
};

// A spreadsheet's date number (days since the end of 1899, a time of day as its fraction) as
// yyyy-mm-dd; false for no number.
bool DateOfSerial(double number, char* out, size_t size) {
  SYSTEMTIME day;
  if (number <= 0 || !VariantTimeToSystemTime(number, &day)) return false;
  snprintf(out, size, "%04d-%02d-%02d", day.wYear, day.wMonth, day.wDay);
  return true;
}

void ReadTodayCell(VoExcel* excel, int column, int row, TodayCell* cell) {
  // Cleared for each cell: an empty cell must not show the previous cell's value.
  cell->text[0] = '\0';
  cell->number = 0;
  if (excel->SelectCell2(column, row)) excel->SetCellStr(cell->text, &cell->number);
}

int ReadTodayWorkbook(TodayDataList* list, const char* code, const char* path, const std::function<bool()>& cancelled) {
  // The load thread has no one to answer a box: every automation failure stays silent here.
  int wasQuiet = VoAutoWrapSetQuiet(1);
  VoExcel* excel = new VoExcel();
  char file[256];
  int taken = 0;
  if (strlen(path) < sizeof(file)) {
    VoStrCopy(file, sizeof(file), path);
    excel->SetFilePath(file);
    if (excel->OpenFile() && excel->SelectSheet(1)) {
      for (int row = 1;; ++row) {
        if (cancelled && cancelled()) break;
        TodayCell cells[kTodayColumns];
        ReadTodayCell(excel, 1, row, &cells[0]);
        // A date typed in the spreadsheet is stored as its date number; an empty cell ends the rows.
        char serialDate[16];
        if (cells[0].text[0] == '\0' && DateOfSerial(cells[0].number, serialDate, sizeof(serialDate))) {
          VoStrCopy(cells[0].text, sizeof(cells[0].text), serialDate);
        }
        if (cells[0].text[0] == '\0') break;
        for (int c = 1; c < kTodayColumns; ++c) ReadTodayCell(excel, c + 1, row, &cells[c]);
        char rowCode[64];
        if (cells[1].text[0] != '\0') {
          VoStrCopy(rowCode, sizeof(rowCode), cells[1].text);
        } else if (cells[1].number != 0) {
          snprintf(rowCode, sizeof(rowCode), "%.0f", cells[1].number);
        } else {
          rowCode[0] = '\0';
        }
        if (strcmp(rowCode, code) != 0) continue;
        TodayDataElm* e = list->CreateElm();
        SetTodayDate(e, cells[0].text);
        e->SetCode(code);
        KeisenPrice* prices[4] = {&e->Open(), &e->High(), &e->Low(), &e->Close()};
        for (int i = 0; i < 4; ++i) {
          const TodayCell& cell = cells[2 + i];
          if (cell.text[0] != '\0') {
            *prices[i] = TodayPriceOf(cell.text);
          } else if (cell.number > 0) {
            *prices[i] = KeisenPriceOf(cell.number);
          }
        }
        const TodayCell& volume = cells[6];
        if (volume.text[0] != '\0') {
          e->SetVolume(TodayVolumeOf(volume.text));
        } else {
          e->SetVolume(static_cast<__int64>(volume.number));
        }
        ++taken;
      }
    }
  }
  excel->CloseFile(1);
  delete excel;
  VoAutoWrapSetQuiet(wasQuiet);
  return taken;
}

}  // namespace

int ReadTodayDataFile(TodayDataList* list, const char* code, const char* path, const std::function<bool()>& cancelled,
                      CsvKabukaError* csvError) {
  CsvKabukaError ignored;
  if (csvError == nullptr) csvError = &ignored;
  *csvError = CsvKabukaError{0, std::string()};
  if (code == nullptr || code[0] == '\0') return 0;
  list->Empty();
  if (path == nullptr) return 0;
  // ".xls" also finds ".xlsx" and ".xlsm".
  if (strstr(path, ".xls") != nullptr) return ReadTodayWorkbook(list, code, path, cancelled);
  if (strstr(path, ".csv") == nullptr) return 0;
  // Cells as the registration of a price file reads them: quoted cells, thousands separators.
  // No code is chosen for the file: it is read in its own, as a spreadsheet or a script saved it.
  CsvKabukaLayout layout;
  const int columns[kKabukaFields] = {2, 1, 3, 4, 5, 6, 7};  // code, date, open, high, low, close, volume
  PlainCsvKabukaLayout(columns, path, &layout);
  layout.encoding[0] = '\0';
  int taken = 0;
  const int read = ReadCsvKabukaFile(
      path, layout,
      [&](const CsvKabukaRow& row) {
        if (cancelled && cancelled()) return false;
        if (row.field[kFieldCode] != code) return true;
        TodayDataElm* e = list->CreateElm();
        SetTodayDate(e, row.dateCell.c_str());
        e->SetCode(code);
        KeisenPrice* prices[4] = {&e->Open(), &e->High(), &e->Low(), &e->Close()};
        for (int i = 0; i < 4; ++i) *prices[i] = TodayPriceOf(row.field[kFieldOpen + i].c_str());
        e->SetVolume(TodayVolumeOf(row.field[kFieldVolume].c_str()));
        ++taken;
        return true;
      },
      csvError);
  // A file that is not there is no file to read, and is not said.
  if (read || GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES) csvError->reason.clear();
  return taken;
}

int ApplyTodayRows(KeisenList* daily, TodayDataList* rows, const char* code) {
  int filled = 0;
  for (VoListXElement* r = rows->GetFirstElement(); r != nullptr; r = r->GetNextElement()) {
    TodayDataElm* row = static_cast<TodayDataElm*>(r);
    if (strcmp(row->GetCode(), code) != 0) continue;
    KeisenElm* bar = daily->FindDate(row->GetDate());
    if (bar == nullptr || bar->Open().has) continue;
    bar->Open() = row->Open();
    bar->High() = row->High();
    bar->Low() = row->Low();
    bar->Close() = row->Close();
    bar->SetVolume(row->GetVolume());
    ++filled;
  }
  return filled;
}
