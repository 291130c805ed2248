// Analysis-graph definitions and series.
#include "base/VoCompat.h"
#include "workspace/Bunseki.h"
#include "base/VoSjis.h"
#include "data/sql/VoSqlAccess.h"
#include "text/VoColorText.h"
#include "workspace/KeisenList.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// ---- BunsekiElement ----

BunsekiElement::BunsekiElement() { initialize(); }

BunsekiElement::~BunsekiElement() {}

// Defaults: shown, width 1, solid line style 0, colour 0 and empty texts.
void BunsekiElement::initialize() {
  VoListXElement::initialize();
  name[0] = '\0';
  shown = 1;
  colour = 0;
  formula[0] = '\0';
  width = 1;
  lineStyle = 0;
  kind = 0;
  param1[0] = '\0';
  param2[0] = '\0';
}

void BunsekiElement::SetName(const char* text) { VoStrCopy(name, sizeof(name), text); }
void BunsekiElement::SetFormula(const char* text) { VoStrCopy(formula, sizeof(formula), text); }
void BunsekiElement::SetParam1(const char* text) { VoStrCopy(param1, sizeof(param1), text); }
void BunsekiElement::SetParam2(const char* text) { VoStrCopy(param2, sizeof(param2), text); }

BunsekiList::BunsekiList() {}

BunsekiList::~BunsekiList() {}

// The constructor has already set the defaults, so the definition is ready before it is appended.
BunsekiElement* BunsekiList::CreateElm() {
  BunsekiElement* e = new BunsekiElement();
  AppendElement(e);
  return e;
}

void BunsekiList::Empty() {
  Release();
  initialize();
}

// ---- BunsekiGraphElement ----

// A series makes one per bar and line: the base has cleared the links, so the rest of
// initialize() is done here without a second call into the framework.
BunsekiGraphElement::BunsekiGraphElement() : bar(nullptr), x(0), y(0.0) { valueText[0] = '\0'; }

BunsekiGraphElement::~BunsekiGraphElement() {}

void BunsekiGraphElement::initialize() {
  VoListXElement::initialize();
  valueText[0] = '\0';
  bar = nullptr;
  x = 0;
  y = 0.0;
}

void BunsekiGraphElement::SetValueText(const char* text) {
  // Every bar of every line writes one: a short ASCII number is copied as it stands; anything
  // else takes the bounded copy that never splits a double-byte character.
  size_t n = 0;
  if (text != nullptr) {
    while (n < sizeof(valueText) && text[n] != '\0' && static_cast<unsigned char>(text[n]) < 0x80) ++n;
    // Example: "123.45" stops at n = 6, and the 7 bytes including the terminator are copied; a
    // 32-character ASCII text, any non-ASCII byte or a null text goes to VoStrCopy.
    if (n < sizeof(valueText) && text[n] == '\0') {
      memcpy(valueText, text, n + 1);
      return;
    }
  }
  VoStrCopy(valueText, sizeof(valueText), text);
}

size_t BunsekiGraphElement::SetValueHundredths(double value) {
  // A number is ASCII, so the formatter's own cut at the room is the cut SetValueText makes.
  static_assert(sizeof(valueText) == KeisenElm::kReadOutValueRoom, "a bar spells its read-out values in this room");
  // The returned length lets WriteValue skip measuring the text again.
  return KeisenFormatHundredthsCut(value, valueText, sizeof(valueText));
}

// ---- BunsekiGraphList ----

BunsekiGraphList::BunsekiGraphList() : head(new BunsekiGraphElement()), last(nullptr), pen(nullptr) {
  // The head is a bar-less sentinel, so appending never needs an empty-list case: last starts on
  // it.
  last = head;
  initialize();
}

BunsekiGraphList::~BunsekiGraphList() {
  // Elements go before the head, because DeleteAll starts from the head's link.
  DeleteAll();
  delete head;
  if (pen != nullptr) DeleteObject(pen);
}

// The head's links are cleared here, so any elements still chained are only forgotten, not
// deleted. The width resets to 0, unlike a definition's default of 1.
void BunsekiGraphList::initialize() {
  VoListXElement::initialize();
  head->initialize();
  last = head;
  formula[0] = '\0';
  count = 0;
  name[0] = '\0';
  colour = 0;
  width = 0;
  lineStyle = 0;
  if (pen != nullptr) DeleteObject(pen);
  pen = nullptr;
  kind = 0;
  param1[0] = '\0';
  param2[0] = '\0';
}

// The next link is read before each delete, since the element is gone afterwards. The pen and the
// texts are left untouched.
void BunsekiGraphList::DeleteAll() {
  VoListXElement* e = head->NextLink();
  while (e != nullptr) {
    VoListXElement* following = e->NextLink();
    delete e;
    e = following;
  }
  head->SetNextElement(nullptr);
  last = head;
  count = 0;
}

// A series holds a value element per bar and line, and its loops run over all of them: the
// elements keep the framework's link operations, so their links are read and written in place.
BunsekiGraphElement* BunsekiGraphList::GetFirst() { return static_cast<BunsekiGraphElement*>(head->NextLink()); }

// Appending through last keeps each append constant-time; the order is call order, and
// CreateBunsekiGraphList calls it once per bar, first to last.
BunsekiGraphElement* BunsekiGraphList::CreateElm(KeisenElm* bar) {
  BunsekiGraphElement* e = new BunsekiGraphElement();
  e->SetKeisenElm(bar);
  last->SetNextLink(e);
  e->SetPrevLink(last);
  last = e;
  ++count;
  return e;
}

// Styles map as 0 solid, 2 dotted 2-on-2, 1 dash-dot-dot 6,3,3,3,3,3; any other style leaves pen
// null. A user style needs PS_GEOMETRIC, which every pen here carries.
void BunsekiGraphList::CreatePen() {
  if (pen != nullptr) DeleteObject(pen);
  pen = nullptr;
  LOGBRUSH brush;
  brush.lbStyle = BS_SOLID;
  brush.lbColor = colour;
  brush.lbHatch = 0;
  const DWORD kStyle = PS_GEOMETRIC | PS_ENDCAP_FLAT;
  static const DWORD kDotted[] = {2, 2};
  static const DWORD kDashDotDot[] = {6, 3, 3, 3, 3, 3};
  switch (lineStyle) {
    case 0:
      pen = ExtCreatePen(kStyle | PS_SOLID, width, &brush, 0, nullptr);
      break;
    case 2:
      pen = ExtCreatePen(kStyle | PS_USERSTYLE, width, &brush, 2, kDotted);
      break;
    case 1:
      pen = ExtCreatePen(kStyle | PS_USERSTYLE, width, &brush, 6, kDashDotDot);
      break;
    default:
      break;
  }
}

// shown is not copied and the pen is not rebuilt; CreatePen has to follow, as
// CreateBunsekiGraphList does.
void BunsekiGraphList::CopyDefinition(BunsekiElement* d) {
  VoStrCopy(name, sizeof(name), d->GetName());
  VoStrCopy(formula, sizeof(formula), d->GetFormula());
  colour = d->GetColour();
  lineStyle = d->GetLineStyle();
  width = d->GetWidth();
  kind = d->GetKind();
  VoStrCopy(param1, sizeof(param1), d->GetParam1());
  VoStrCopy(param2, sizeof(param2), d->GetParam2());
}

void BunsekiGraphList::WriteValue(BunsekiGraphElement* element, double value) {
  // This runs for every bar of every line: the value is formatted in place and the read-out
  // line "<name> <value>\r\n" is recorded in the bar, spelled out when it is first read.
  size_t valueLength = element->SetValueHundredths(value);
  KeisenElm* bar = element->GetKeisenElm();
  // An element without a bar keeps only its own text.
  if (bar == nullptr) return;
  const size_t kNameRoom = 256 - 40;
  size_t nameLength = 0;
  while (nameLength < kNameRoom && name[nameLength] != '\0') ++nameLength;
  bar->AddReadOutValue(name, nameLength, value, element->GetValueText(), valueLength);
}

// ---- BunsekiGraphListList ----

BunsekiGraphListList::BunsekiGraphListList() {}

BunsekiGraphListList::~BunsekiGraphListList() {}

BunsekiGraphList* BunsekiGraphListList::CreateElm() {
  BunsekiGraphList* s = new BunsekiGraphList();
  AppendElement(s);
  return s;
}

void BunsekiGraphListList::Empty() {
  Release();
  initialize();
}

// Names are compared exactly, case included; with duplicate names the earlier series wins.
BunsekiGraphList* BunsekiGraphListList::FindName(const char* text) {
  for (VoListXElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    BunsekiGraphList* s = static_cast<BunsekiGraphList*>(e);
    if (strcmp(s->GetName(), text) == 0) return s;
  }
  return nullptr;
}

// ---- free functions ----

namespace {

// Null when the row has no such column or the value has no text.
const char* TextOf(SQLListRow* row, const char* column) {
  SQLListElement* v = row->GetKeyElement(const_cast<char*>(column));
  return v != nullptr ? v->PeekText() : nullptr;
}

// Table text "2" maps to style 2 (dotted) and "3" maps to style 1 (dash-dot-dot); "1" and anything
// else give solid 0.
int LineStyleOf(const char* text) {
  if (strcmp(text, "2") == 0) return 2;
  if (strcmp(text, "3") == 0) return 1;
  return 0;
}

}  // namespace

void ReadBunsekiTable(BunsekiList* list, VoSqlElement* db) {
  static const char* const kColumns[] = {"graphmei", "hyouji_bl", "cr",      "width",  "sensyu",
                                         "siki",     "sonota1",   "sonota2", "sonota3"};
  SQLList* result = db->GetSqlList();
  result->InitSqlList();
  // Columns are declared before the query so the callback fills each row under these names as
  // text.
  for (const char* c : kColumns) result->GetColumnList()->CreateElm(const_cast<char*>(c), kSqlTypeText);
  // Kept in a writable array because SQL_exec takes a non-const text.
  char sql[] = "SELECT * FROM bunsekitb;";
  db->SetSqlRet(SQL_exec(*db->GetDb(), sql, SetSqlSQListCallback, result, nullptr));
  // The list is emptied before the result is checked, so a failed query leaves it empty rather
  // than stale.
  list->Empty();
  if (db->GetSqlRet() != SQLITE_OK) {
    result->InitSqlList();
    return;
  }
  for (VoListXElement* r = result->GetFirstElement(); r != nullptr; r = r->GetNextElement()) {
    SQLListRow* row = static_cast<SQLListRow*>(r);
    BunsekiElement* d = list->CreateElm();
    const char* t;
    // Each column is optional; a missing one keeps the constructor's default.
    if ((t = TextOf(row, "graphmei")) != nullptr) d->SetName(t);
    // Only exactly "1" shows a graph; "0", "true" or any other text hides it.
    if ((t = TextOf(row, "hyouji_bl")) != nullptr) d->SetShown(strcmp(t, "1") == 0 ? 1 : 0);
    if ((t = TextOf(row, "cr")) != nullptr) d->SetColour(ConvertTCHARtoCR(const_cast<char*>(t)));
    if ((t = TextOf(row, "width")) != nullptr) d->SetWidth(atoi(t));
    if ((t = TextOf(row, "sensyu")) != nullptr) d->SetLineStyle(LineStyleOf(t));
    if ((t = TextOf(row, "siki")) != nullptr) d->SetFormula(t);
    if ((t = TextOf(row, "sonota1")) != nullptr) d->SetKind(atoi(t));
    if ((t = TextOf(row, "sonota2")) != nullptr) d->SetParam1(t);
    if ((t = TextOf(row, "sonota3")) != nullptr) d->SetParam2(t);
  }
  // The rows are dropped from the shared result in both paths, so none linger in the connection
  // element.
  result->InitSqlList();
}

// Example: three definitions with one hidden, over 250 bars, give two series of 250 elements each,
// both in bar order.
void CreateBunsekiGraphList(KeisenList* bars, BunsekiList* definitions, BunsekiGraphListList* series) {
  series->Empty();
  for (VoListXElement* e = definitions->GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    BunsekiElement* d = static_cast<BunsekiElement*>(e);
    if (d->GetShown() == 0) continue;
    BunsekiGraphList* s = series->CreateElm();
    s->CopyDefinition(d);
    s->CreatePen();
    for (KeisenElm* bar = bars->GetFirst(); bar != nullptr; bar = bar->GetNext()) s->CreateElm(bar);
  }
}

void ClearBunsekiGraphList(BunsekiGraphListList* series) {
  for (VoListXElement* e = series->GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    BunsekiGraphList* s = static_cast<BunsekiGraphList*>(e);
    // Elements are walked by their raw links, as GetFirst starts them; the bars' read-out texts
    // and the drawn coordinates are not touched.
    for (BunsekiGraphElement* v = s->GetFirst(); v != nullptr; v = static_cast<BunsekiGraphElement*>(v->NextLink())) {
      v->SetValueText("");
    }
  }
}
