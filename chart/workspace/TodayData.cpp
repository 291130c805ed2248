// Today's-data rows. Prices are copied with their flags, so a row's empty cell stays without
// a value in the bar as well.
#include "base/VoCompat.h"
#include "workspace/TodayData.h"
#include "base/VoSjis.h"
#include "data/files/VoCsvFile.h"
#include "lists/VoStringListX.h"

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

int ReadTodayDataFile(TodayDataList* list, const char* code, const char* path) {
  if (code == nullptr || code[0] == '\0') return 0;
  list->Empty();
  if (path == nullptr || strstr(path, ".csv") == nullptr) return 0;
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
    e->SetDate(cells[0]);
    e->SetCode(code);
    KeisenPrice* prices[4] = {&e->Open(), &e->High(), &e->Low(), &e->Close()};
    for (int i = 0; i < 4; ++i) {
      if (cells[2 + i] != nullptr) *prices[i] = KeisenPriceOf(atof(cells[2 + i]));
    }
    if (cells[6] != nullptr) e->SetVolume(_atoi64(cells[6]));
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
