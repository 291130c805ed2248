// Code records and lists, their copies and searches, and the ticker rule by market.
#include "base/VoCompat.h"
#include "workspace/CodeList.h"
#include "base/VoSjis.h"
#include "lists/VoStringListX.h"
#include "text/VoMarketSuffix.h"

#include <cstdio>
#include <cstring>

CodeElm::CodeElm() : splits(new BunkatsuList()) {
  code[0] = name[0] = sector[0] = market[0] = ticker[0] = userCsvPath[0] = '\0';
  userCsv = 0;
  okini = 0;
}

CodeElm::~CodeElm() { delete splits; }

void CodeElm::initialize() {
  VoListXElement::initialize();
  code[0] = name[0] = sector[0] = market[0] = ticker[0] = userCsvPath[0] = '\0';
  userCsv = 0;
  okini = 0;
  splits->Empty();
}

// Each text is cut to its field's size, so a code longer than 23 bytes is kept cut short rather
// than refused.
void CodeElm::SetTexts(const char* c, const char* n, const char* s, const char* m, const char* t) {
  VoStrCopy(code, sizeof(code), c);
  VoStrCopy(name, sizeof(name), n);
  VoStrCopy(sector, sizeof(sector), s);
  VoStrCopy(market, sizeof(market), m);
  VoStrCopy(ticker, sizeof(ticker), t);
}

void CodeElm::SetUserCsvPath(const char* path) { VoStrCopy(userCsvPath, sizeof(userCsvPath), path); }

CodeList::CodeList() {}

CodeList::~CodeList() {}

CodeElm* CodeList::CreateElm() {
  CodeElm* e = new CodeElm();
  AppendElement(e);
  return e;
}

void CodeList::Empty() {
  Release();
  initialize();
}

// A linear walk from the head. If a code appears twice, the earlier one always wins, and the later
// duplicate is never found here.
CodeElm* CodeList::FindCode(const char* text) {
  for (VoListXElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    CodeElm* c = static_cast<CodeElm*>(e);
    if (strcmp(c->GetCode(), text) == 0) return c;
  }
  return nullptr;
}

// Unlike the collector's DeriveQuoteSymbol, on purpose: an index keeps its bare code, a long code is cut, not refused.
void MakeTickerSymbol(const char* code, const char* market, char* out) {
  // A null suffix gives the bare code. kTickerSize matches both the out buffer and CodeElm's
  // ticker, so a code that fills all 23 bytes leaves no room for the suffix and is kept without
  // it.
  const char* suffix = VoMarketSuffix(market);
  const size_t kTickerSize = 24;
  VoStrCopy(out, kTickerSize, code);
  VoStrAppend(out, kTickerSize, suffix ? suffix : "");
}

namespace {
// CreateElm hands back a cleared element, so the copy has no user CSV, a favourite flag of 0 and
// no splits.
CodeElm* AppendCopy(CodeList* target, CodeElm* source) {
  CodeElm* copy = target->CreateElm();
  copy->SetTexts(source->GetCode(), source->GetName(), source->GetSector(), source->GetMarket(), source->GetTicker());
  return copy;
}
}  // namespace

// result is not emptied first, so a caller that wants only fresh hits must empty it. A code that
// matches in both its code and its name is still added only once, because of the ||.
void SearchCodeList(CodeList* source, const char* pattern, CodeList* result) {
  for (VoListXElement* e = source->GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    CodeElm* c = static_cast<CodeElm*>(e);
    if (VoSjisStrStr(c->GetCode(), pattern) != nullptr || VoSjisStrStr(c->GetName(), pattern) != nullptr) {
      AppendCopy(result, c);
    }
  }
}

void CopyCodeList(CodeList* target, CodeList* source) {
  target->Empty();
  for (VoListXElement* e = source->GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    AppendCopy(target, static_cast<CodeElm*>(e));
  }
}

// Each label "1列目" to "25列目" is built and compared in turn. For example, "3列目" gives 3, while
// "03列目" and "26列目" both give 0, because %d never writes a leading zero and the loop stops at 25.
int GetRetsuNo(const char* text) {
  const int kColumns = 25;
  for (int i = 1; i <= kColumns; ++i) {
    char name[32];
    snprintf(name, sizeof(name), "%d列目", i);
    if (strcmp(text, name) == 0) return i;
  }
  return 0;
}

namespace {
// The text of the row's n-th field (from 1), or null when the row has fewer.
const char* FieldOf(VoStringListX* row, int n) {
  // The walk takes n-1 steps from the first field, so an n of 0 or less returns the first field.
  VoStringXElement* cell = row->GetFirstElement();
  for (int i = 1; cell != nullptr && i < n; ++i) cell = static_cast<VoStringXElement*>(cell->GetNextElement());
  return cell != nullptr ? cell->GetStr() : nullptr;
}
}  // namespace

// No check is made for duplicates: a code listed twice is appended twice, and FindCode reaches
// only the first of them. A skipped row does not count towards the total returned.
int AddCodeListRows(CodeList* list, VoStringListXList* rows) {
  int added = 0;
  for (VoListXElement* r = rows->GetFirstElement(); r != nullptr; r = r->GetNextElement()) {
    VoStringListX* row = static_cast<VoStringListX*>(r);
    const char* code = FieldOf(row, 1);
    const char* name = FieldOf(row, 2);
    const char* sector = FieldOf(row, 3);
    const char* market = FieldOf(row, 4);
    if (code == nullptr || name == nullptr || sector == nullptr || market == nullptr) continue;
    const char* given = FieldOf(row, 5);
    char ticker[24];
    if (given != nullptr && given[0] != '\0') {
      VoStrCopy(ticker, sizeof(ticker), given);
    } else {
      MakeTickerSymbol(code, market, ticker);
    }
    list->CreateElm()->SetTexts(code, name, sector, market, ticker);
    ++added;
  }
  return added;
}

void AddBunkatsuRows(CodeList* codes, VoStringListXList* rows) {
  for (VoListXElement* r = rows->GetFirstElement(); r != nullptr; r = r->GetNextElement()) {
    VoStringListX* row = static_cast<VoStringListX*>(r);
    const char* date = FieldOf(row, 1);
    const char* code = FieldOf(row, 2);
    const char* ratio = FieldOf(row, 3);
    if (date == nullptr || code == nullptr || ratio == nullptr) continue;
    // A split whose code is not in the list is dropped without any notice.
    CodeElm* owner = codes->FindCode(code);
    // A line listed twice (or read twice) would divide the older prices by the ratio squared.
    if (owner == nullptr || owner->GetBunkatsuList()->FindDate(date) != nullptr) continue;
    owner->GetBunkatsuList()->CreateElm(date, ratio);
  }
}
