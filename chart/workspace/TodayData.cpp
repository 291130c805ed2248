// Today's-data rows. Prices are copied with their flags, so a row's empty cell stays without
// a value in the bar as well.
#include "base/VoCompat.h"
#include "workspace/TodayData.h"
#include "base/VoSjis.h"
#include "data/automation/VoAutoWrap.h"
#include "data/automation/VoExcel.h"
#include "data/files/VoCsvFile.h"
#include "lists/VoStringListX.h"
#include "workspace/CsvKabukaParse.h"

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
        // A date serial (a number) or an empty cell ends the rows.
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

int ReadTodayDataFile(TodayDataList* list, const char* code, const char* path, const std::function<bool()>& cancelled) {
  if (code == nullptr || code[0] == '\0') return 0;
  list->Empty();
  if (path == nullptr) return 0;
  // ".xls" also finds ".xlsx" and ".xlsm".
  if (strstr(path, ".xls") != nullptr) return ReadTodayWorkbook(list, code, path, cancelled);
  if (strstr(path, ".csv") == nullptr) return 0;
  VoStringListXList rows;
  char file[260];
  char encoding[] = "Shift-JIS";
  VoStrCopy(file, sizeof(file), path);
  if (ReadCsvFileInfo(&rows, file, encoding, ',') != 1) return 0;
  int taken = 0;
  for (VoListXElement* r = rows.GetFirstElement(); r != nullptr; r = r->GetNextElement()) {
    VoStringListX* row = static_cast<VoStringListX*>(r);
    const char* cells[7] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    int n = 0;
    for (VoStringXElement* c = row->GetFirstElement(); c != nullptr && n < 7;
         c = static_cast<VoStringXElement*>(c->GetNextElement())) {
      cells[n++] = c->GetStr();
    }
    if (n < 2 || strcmp(cells[1], code) != 0) continue;
    TodayDataElm* e = list->CreateElm();
    SetTodayDate(e, cells[0]);
    e->SetCode(code);
    KeisenPrice* prices[4] = {&e->Open(), &e->High(), &e->Low(), &e->Close()};
    for (int i = 0; i < 4; ++i) *prices[i] = TodayPriceOf(cells[2 + i]);
    e->SetVolume(TodayVolumeOf(cells[6]));
    ++taken;
  }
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
