// CSV price rows into bars.
#include "base/VoCompat.h"
#include "workspace/KeisenCsv.h"
#include "lists/VoStringListX.h"
#include "workspace/KeisenList.h"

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
