// The collector's code list with its quote-symbol rule, and the day list.
#include "base/VoCompat.h"
#include "engine/CodeList.h"

#include <cstring>

#include "base/VoSjis.h"
#include "data/files/VoCsvFile.h"
#include "lists/VoStringListX.h"
#include "text/VoMarketSuffix.h"

CodeElm::CodeElm() { code[0] = name[0] = sector[0] = market[0] = symbol[0] = '\0'; }

void CodeElm::initialize() {
  VoListXElement::initialize();
  code[0] = name[0] = sector[0] = market[0] = symbol[0] = '\0';
}

// Both length checks run before any copy, so a refused code or symbol leaves the element
// unchanged. For example, a 24-character code needs 25 bytes and is refused.
bool CodeElm::SetTexts(const char* c, const char* n, const char* s, const char* m, const char* sym) {
  if (c == nullptr || strlen(c) >= kCodeSize) return false;
  if (sym != nullptr && strlen(sym) >= kSymbolSize) return false;
  VoStrCopyTo(code, c);
  VoStrCopyTo(name, n);
  VoStrCopyTo(sector, s);
  VoStrCopyTo(market, m);
  VoStrCopyTo(symbol, sym);
  return true;
}

CodeList::CodeList() {}

CodeList::~CodeList() {}

// The new element is appended to this list, and Empty deletes it with the rest.
CodeElm* CodeList::CreateElm() {
  CodeElm* element = new CodeElm();
  AppendElement(element);
  return element;
}

// Release deletes the elements, and initialize then leaves an empty list ready for reuse.
void CodeList::Empty() {
  Release();
  initialize();
}

// The scan is linear and the comparison is an exact strcmp, so with duplicate codes the earliest
// appended element wins.
CodeElm* CodeList::FindCode(const char* text) {
  for (VoListXElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    CodeElm* element = static_cast<CodeElm*>(e);
    if (strcmp(element->GetCode(), text) == 0) return element;
  }
  return nullptr;
}

// Unlike the chart's MakeTickerSymbol, on purpose: no symbol for an index, and a code too long is refused, not cut.
bool DeriveQuoteSymbol(const char* code, const char* market, char* out) {
  // The output is cleared first, so an index market returns true with an empty symbol.
  out[0] = '\0';
  const char* suffix = VoMarketSuffix(market);
  // The quote programs are given no symbol of an index: they are fetched apart.
  if (suffix == nullptr) return true;
  // For example, a 20-character code with a 3-character suffix takes 23 bytes plus the terminator
  // and fits in 24; a 21-character code with the same suffix is refused.
  if (strlen(code) + strlen(suffix) >= CodeElm::kSymbolSize) return false;
  VoStrCopy(out, CodeElm::kSymbolSize, code);
  VoStrAppend(out, CodeElm::kSymbolSize, suffix);
  return true;
}

namespace {
// The row's n-th field (from 1), or null when the row has fewer.
const char* FieldOf(VoStringListX* row, int n) {
  // For n = 1 the first cell is returned; for n = 5 the loop steps forward four times, stopping
  // early at the end of a short row.
  VoStringXElement* cell = row->GetFirstElement();
  for (int i = 1; cell != nullptr && i < n; ++i) cell = static_cast<VoStringXElement*>(cell->GetNextElement());
  return cell != nullptr ? cell->GetStr() : nullptr;
}
}  // namespace

int CodeList::ReadCsv(const char* path, char delimiter, VoDecodeFault* fault) {
  VoStringListXList rows;
  // Only a result of 1 counts as a successful read; on any other result the list is left untouched
  // and 0 is returned.
  if (ReadCsvFileInfoOwnCode(&rows, path, delimiter, fault) != 1) return 0;
  int added = 0;
  for (VoListXElement* r = rows.GetFirstElement(); r != nullptr; r = r->GetNextElement()) {
    VoStringListX* row = static_cast<VoStringListX*>(r);
    const char* code = FieldOf(row, 1);
    const char* name = FieldOf(row, 2);
    if (code == nullptr || name == nullptr) continue;
    if (strlen(code) >= CodeElm::kCodeSize) continue;
    const char* sector = FieldOf(row, 3);
    const char* market = FieldOf(row, 4);
    const char* given = FieldOf(row, 5);
    char symbol[CodeElm::kSymbolSize];
    // A non-empty symbol from the file takes precedence over a derived one; if it is too long, the
    // row is skipped rather than the symbol cut.
    if (given != nullptr && given[0] != '\0') {
      if (strlen(given) >= sizeof(symbol)) continue;
      VoStrCopy(symbol, sizeof(symbol), given);
    } else if (!DeriveQuoteSymbol(code, market ? market : "", symbol)) {
      continue;
    }
    // The code and symbol lengths were already checked above, so SetTexts does not refuse this
    // element and the count matches the rows appended.
    CreateElm()->SetTexts(code, name, sector ? sector : "", market ? market : "", symbol);
    ++added;
  }
  return added;
}

DayDBElm::DayDBElm() : time(0) {}

void DayDBElm::initialize() {
  VoListXElement::initialize();
  time = 0;
}

DayDBList::DayDBList() {}

DayDBList::~DayDBList() {}

DayDBElm* DayDBList::CreateDayDBElm(__int64 value) {
  DayDBElm* element = new DayDBElm();
  element->SetTime(value);
  AppendElement(element);
  return element;
}

void DayDBList::Empty() {
  Release();
  initialize();
}

void FillLastYear(DayDBList* days, __int64 now) {
  const int kDays = 365;
  const __int64 kSecondsPerDay = 86400;
  days->Empty();
  // The value of k is promoted to __int64 in the product; the oldest entry, k = 364, is now -
  // 31,449,600.
  for (int k = 0; k < kDays; ++k) days->CreateDayDBElm(now - k * kSecondsPerDay);
}
