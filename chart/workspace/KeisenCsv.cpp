// CSV files of the price data: price files into bars, market days into future bars, the
// code list and the split file. Each reads its file into a table and hands it to the row
// functions, which the tests drive directly.
#include "base/VoCompat.h"
#include "workspace/KeisenCsv.h"
#include "base/VoSjis.h"
#include "data/files/VoCsvFile.h"
#include "lists/VoFileListX.h"
#include "lists/VoFileListXElement.h"
#include "text/VoFolder.h"
#include "data/files/VoFolderScan.h"
#include "lists/VoStringListX.h"
#include "workspace/Bunkatsu.h"
#include "workspace/Bunseki.h"
#include "workspace/CodeList.h"
#include "workspace/KeisenList.h"
#include "workspace/KeisenPeriods.h"

#include <cstdlib>

void SetKeisenElmFromCsv(KeisenList* bars, VoStringListXList* rows) {
  bars->SetCursor(bars->GetLast());
  int n = rows->GetCount();
  VoListXElement* r = rows->GetLastElement();
  for (int i = 0; i < n && r != nullptr && r != rows->GetDummyElement(); ++i, r = r->GetPrevElement()) {
    VoStringListX* row = static_cast<VoStringListX*>(r);
    VoStringXElement* cell = row->GetFirstElement();
    if (cell == nullptr) continue;
    KeisenElm* bar = bars->AddElm(KeisenNoPrice(), KeisenNoPrice(), KeisenNoPrice(), KeisenNoPrice());
    bar->SetDate(cell->GetStr());
    KeisenPrice* prices[4] = {&bar->Open(), &bar->High(), &bar->Low(), &bar->Close()};
    cell = static_cast<VoStringXElement*>(cell->GetNextElement());
    for (int k = 0; k < 4 && cell != nullptr; ++k) {
      *prices[k] = KeisenPriceOf(atof(cell->GetStr()));
      cell = static_cast<VoStringXElement*>(cell->GetNextElement());
    }
    if (cell != nullptr) bar->SetVolume(_strtoi64(cell->GetStr(), nullptr, 10));
  }
}

void ReadKabukaCsvFile(KeisenList* bars, const char* folder) {
  VoFileListX files;
  char path[260];
  VoStrCopy(path, sizeof(path), folder);
  SetVoFileListXFile(&files, path);
  files.InsertableSortFileName(1);
  VoStringListXList rows;
  char encoding[] = "Shift-JIS";
  for (VoListXElement* e = files.GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    ReadCsvFileInfo(&rows, static_cast<VoFileListXElement*>(e)->GetFilePath(), encoding, ',');
  }
  SetKeisenElmFromCsv(bars, &rows);
}

int AddFutureKeisenElm(KeisenList* daily, const char* path) {
  VoStringListXList rows;
  char file[260];
  char encoding[] = "Shift-JIS";
  VoStrCopy(file, sizeof(file), path);
  if (ReadCsvFileInfo(&rows, file, encoding, ',') != 1) return 0;
  return AddFutureKeisenRows(daily, &rows);
}

void PrepareDailyFutureAndSeries(KeisenList* daily, const char* marketdayPath, BunsekiList* definitions,
                                 BunsekiGraphListList* series) {
  char file[260];
  VoStrCopy(file, sizeof(file), marketdayPath);
  if (daily->GetNextId() != 0 && isliveFile(file)) AddFutureKeisenElm(daily, file);
  // Rebuilt also without a market-day file: the old series point at the bars of the last load.
  CreateBunsekiGraphList(daily, definitions, series);
}

void ReadCodeListCsv(CodeList* list, const char* path) {
  VoStringListXList rows;
  char file[260];
  char encoding[] = "UTF-8";
  VoStrCopy(file, sizeof(file), path);
  if (ReadCsvFileInfo(&rows, file, encoding, ',') != 1) return;
  AddCodeListRows(list, &rows);
}

void ReadBunkatsuCsv(CodeList* codes, const char* path) {
  VoStringListXList rows;
  char file[260];
  char encoding[] = "UTF-8";
  VoStrCopy(file, sizeof(file), path);
  if (ReadCsvFileInfo(&rows, file, encoding, ',') != 1) return;
  AddBunkatsuRows(codes, &rows);
}
