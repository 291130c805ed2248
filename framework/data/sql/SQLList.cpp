// Result lists: rows of named values, filled by the sqlite3_exec row callback or by callers
// that prepare batch writes. Look-ups by name, id or value start at the position found last,
// so reading every declared column of every row in order stays linear in the result's size.
#include "base/VoCompat.h"
#include "data/sql/SQLList.h"
#include "base/VoSjis.h"
#include "data/sql/VoSqlTextBuffer.h"

#include <cstdlib>
#include <cstring>

namespace {

char* HeapCopy(const char* text) {
  size_t n = strlen(text) + 1;
  char* copy = static_cast<char*>(malloc(n));
  if (copy) memcpy(copy, text, n);
  return copy;
}

const char* TextOrEmpty(const char* text) { return text ? text : ""; }

// The text with its leading '0' characters left out.
const char* SkipLeadingZeros(const char* text) {
  while (*text == '0') ++text;
  return text;
}

// Equality of a row's value with a probe of the same column, by the row value's type.
bool ValueEquals(SQLListElement* stored, SQLListElement* probe) {
  switch (stored->GetDataGata()) {
    case kSqlTypeInt:
      return stored->GetValue() == probe->GetValue();
    case kSqlTypeText: {
      const char* s = TextOrEmpty(stored->PeekText());
      const char* p = TextOrEmpty(probe->PeekText());
      // Codes are kept with and without leading zeros: a stored 0123 answers a probe 123.
      if (s[0] == '0' && p[0] != '0') s = SkipLeadingZeros(s);
      return strcmp(s, p) == 0;
    }
    case kSqlTypeBlob:
      return stored->GetByteData() == probe->GetByteData();
    case kSqlTypeReal:
      return stored->GetDoubleValue() == probe->GetDoubleValue();
    default:
      return false;
  }
}

// The first value of the row named name, walking from the first value.
SQLListElement* FirstNamed(SQLListRow* row, const char* name) {
  for (SQLListElement* e = row->GetFirstElement(); e; e = static_cast<SQLListElement*>(e->GetNextElement())) {
    if (strcmp(e->GetKey(), name) == 0) return e;
  }
  return nullptr;
}

// Search with a remembered position over a chain of T: forward from the element after the
// cached one to the end, then backward from the cached one itself, stopping at the sentinel.
// Without a cache, forward from the first element. A hit becomes the new cache; a miss keeps it.
template <typename T, typename Match>
T* CachedSearch(VoListXElement* first, VoListXElement* sentinel, T*& cache, Match match) {
  if (cache == nullptr) {
    for (VoListXElement* e = first; e; e = e->GetNextElement()) {
      if (match(static_cast<T*>(e))) return cache = static_cast<T*>(e);
    }
    return nullptr;
  }
  for (VoListXElement* e = cache->GetNextElement(); e; e = e->GetNextElement()) {
    if (match(static_cast<T*>(e))) return cache = static_cast<T*>(e);
  }
  for (VoListXElement* e = cache; e && e != sentinel; e = e->GetPrevElement()) {
    if (match(static_cast<T*>(e))) return cache = static_cast<T*>(e);
  }
  return nullptr;
}

}  // namespace

// ---- SQLColumnElement ----

SQLColumnElement::SQLColumnElement() : dataGata(0) { memset(key, 0, sizeof(key)); }

SQLColumnElement::~SQLColumnElement() {}

void SQLColumnElement::initialize() {
  VoListXElement::initialize();
  memset(key, 0, sizeof(key));
  dataGata = 0;
}

void SQLColumnElement::SetKey(char* name) { VoStrCopy(key, sizeof(key), name); }

// ---- SQLColumnList ----

SQLColumnList::SQLColumnList() {}

SQLColumnList::~SQLColumnList() {}

SQLColumnElement* SQLColumnList::CreateElm(char* name, int type) {
  SQLColumnElement* column = new SQLColumnElement();
  column->SetKey(name);
  column->SetDataGata(type);
  AppendElement(column);
  return column;
}

SQLColumnElement* SQLColumnList::GetColumnKeyElement(char* name) {
  for (VoListXElement* e = GetFirstElement(); e; e = e->GetNextElement()) {
    SQLColumnElement* column = static_cast<SQLColumnElement*>(e);
    if (strcmp(column->GetKey(), name) == 0) return column;
  }
  return nullptr;
}

// ---- SQLListElement ----

SQLListElement::SQLListElement()
    : text(nullptr), textCopy(nullptr), value(0), byteData(nullptr), doubleValue(0.0), dataGata(0), dataSize(0) {
  key[0] = '\0';
}

SQLListElement::~SQLListElement() {
  free(textCopy);
  free(text);
}

void SQLListElement::initialize() {
  VoIdListXElement::initialize();
  free(text);
  free(textCopy);
  text = nullptr;
  textCopy = nullptr;
  memset(key, 0, sizeof(key));
  value = 0;
  byteData = nullptr;
  doubleValue = 0.0;
  dataGata = 0;
  dataSize = 0;
}

void SQLListElement::SetKey(char* name) { VoStrCopy(key, sizeof(key), name); }

char* SQLListElement::GetText() {
  free(textCopy);
  textCopy = HeapCopy(TextOrEmpty(text));
  return textCopy;
}

void SQLListElement::SetText(char* newText) {
  // Copied before the old text goes: newText may be that very text.
  char* copy = newText ? HeapCopy(newText) : nullptr;
  // The byte data may live in the old text buffer (a stored blob): it goes with it.
  if (OwnsByteData()) {
    byteData = nullptr;
    dataSize = 0;
  }
  free(text);
  text = copy;
}

void SQLListElement::CopyBytesIn(const void* bytes, int size) {
  if (size < 0) size = 0;
  char* copy = static_cast<char*>(malloc(static_cast<size_t>(size) + 1));
  if (copy == nullptr) return;
  if (size > 0) memcpy(copy, bytes, static_cast<size_t>(size));
  copy[size] = '\0';
  free(text);
  text = copy;
  byteData = reinterpret_cast<unsigned char*>(copy);
  dataSize = size;
}

// ---- SQLListRow ----

// The base constructor has cleared the links and the id, and the sentinel is fresh: the rest
// is set here rather than through initialize(), which would clear the sentinel a second time.
SQLListRow::SQLListRow() : dummy(new SQLListElement()), count(0), result(1), tempElement(nullptr) { last = dummy; }

SQLListRow::~SQLListRow() {
  SQLListRow::Release();
  delete dummy;
}

void SQLListRow::initialize() {
  VoIdListXElement::initialize();
  dummy->initialize();
  last = dummy;
  count = 0;
  result = 1;
  tempElement = nullptr;
}

void SQLListRow::Release() {
  SQLListElement* e = GetFirstElement();
  while (e) {
    SQLListElement* next = static_cast<SQLListElement*>(e->GetNextElement());
    delete e;
    e = next;
  }
}

void SQLListRow::DeleteElm(SQLListElement* element) {
  if (element == nullptr || element == dummy) return;
  // The cached value must not outlive the value itself.
  if (element == tempElement) tempElement = nullptr;
  SQLListElement* prev = static_cast<SQLListElement*>(element->GetPrevElement());
  SQLListElement* next = static_cast<SQLListElement*>(element->GetNextElement());
  if (element == last) {
    last = prev;
    prev->SetNextElement(nullptr);
  } else {
    prev->SetNextElement(next);
    if (next) next->SetPrevElement(prev);
  }
  delete element;
  --count;
}

SQLListElement* SQLListRow::GetFirstElement() { return static_cast<SQLListElement*>(dummy->GetNextElement()); }

SQLListElement* SQLListRow::CreateElm(char* name, int type) {
  SQLListElement* element = new SQLListElement();
  element->SetKey(name);
  element->SetDataGata(type);
  element->SetId(last == dummy ? 1 : last->GetId() + 1);
  last->SetNextElement(element);
  element->SetPrevElement(last);
  last = element;
  ++count;
  return element;
}

SQLListElement* SQLListRow::GetKeyElement(char* name) {
  return CachedSearch<SQLListElement>(GetFirstElement(), dummy, tempElement,
                                      [name](SQLListElement* e) { return strcmp(e->GetKey(), name) == 0; });
}

SQLListElement* SQLListRow::GetKeyElement(SQLListElement* probe) {
  SQLListElement* stored = FirstNamed(this, probe->GetKey());
  if (stored == nullptr) return nullptr;
  return ValueEquals(stored, probe) ? stored : nullptr;
}

SQLListElement* SQLListRow::GetIndexElementTemp(int id) {
  unsigned int wanted = static_cast<unsigned int>(id);
  return CachedSearch<SQLListElement>(GetFirstElement(), dummy, tempElement,
                                      [wanted](SQLListElement* e) { return e->GetId() == wanted; });
}

void SQLListRow::UpdateIdStruct() {
  unsigned int n = 1;
  for (SQLListElement* e = GetFirstElement(); e; e = static_cast<SQLListElement*>(e->GetNextElement())) {
    e->SetId(n++);
  }
}

// ---- SQLList ----

SQLList::SQLList() : columnList(new SQLColumnList()), tempRow(nullptr) { memset(listName, 0, sizeof(listName)); }

SQLList::~SQLList() {
  delete columnList;
  columnList = nullptr;
  memset(listName, 0, sizeof(listName));
  tempRow = nullptr;
  // The rows and the sentinel go with the VoListX destructor.
}

void SQLList::initialize() {
  VoIdListX::initialize();
  tempRow = nullptr;
}

void SQLList::DeleteElm(VoListXElement* element) {
  if (element == tempRow) tempRow = nullptr;
  VoIdListX::DeleteElm(element);
}

void SQLList::SetListName(char* name) { VoStrCopy(listName, sizeof(listName), name); }

SQLListRow* SQLList::CreateElm() {
  SQLListRow* row = new SQLListRow();
  VoListXElement* lastElement = GetLastElement();
  row->SetId(lastElement == GetDummyElement() ? 1 : static_cast<SQLListRow*>(lastElement)->GetId() + 1);
  AppendElement(row);
  return row;
}

void SQLList::InitSqlList() {
  memset(listName, 0, sizeof(listName));
  columnList->Release();
  columnList->initialize();
  tempRow = nullptr;
  Release();
  initialize();
}

SQLListRow* SQLList::GetIndexRow(int id) {
  unsigned int wanted = static_cast<unsigned int>(id);
  return CachedSearch<SQLListRow>(GetFirstElement(), GetDummyElement(), tempRow,
                                  [wanted](SQLListRow* r) { return r->GetId() == wanted; });
}

SQLListRow* SQLList::GetIndexKey(SQLListElement* probe) {
  return CachedSearch<SQLListRow>(GetFirstElement(), GetDummyElement(), tempRow,
                                  [probe](SQLListRow* r) { return r->GetKeyElement(probe) != nullptr; });
}

SQLListRow* SQLList::GetIndexKeyStr(char* column, char* text) {
  SQLListElement probe;
  probe.SetKey(column);
  probe.SetDataGata(kSqlTypeText);
  probe.SetText(text);
  return GetIndexKey(&probe);
}

SQLListRow* SQLList::GetIndexKeyInt(char* column, int value) {
  SQLListElement probe;
  probe.SetKey(column);
  probe.SetDataGata(kSqlTypeInt);
  probe.SetValue(value);
  return GetIndexKey(&probe);
}

SQLListRow* SQLList::GetIndexKeyStr(char* column1, char* text1, char* column2, char* text2) {
  SQLListElement probe;
  probe.SetKey(column2);
  probe.SetDataGata(kSqlTypeText);
  probe.SetText(text2);
  const char* wanted = TextOrEmpty(text1);
  for (VoListXElement* e = GetFirstElement(); e; e = e->GetNextElement()) {
    SQLListRow* row = static_cast<SQLListRow*>(e);
    SQLListElement* first = FirstNamed(row, column1);
    if (first && strcmp(TextOrEmpty(first->PeekText()), wanted) == 0 && row->GetKeyElement(&probe)) return row;
  }
  return nullptr;
}

SQLListRow* SQLList::GetIndexKeyInt(char* column1, int value1, char* column2, int value2) {
  SQLListElement probe;
  probe.SetKey(column2);
  probe.SetDataGata(kSqlTypeInt);
  probe.SetValue(value2);
  for (VoListXElement* e = GetFirstElement(); e; e = e->GetNextElement()) {
    SQLListRow* row = static_cast<SQLListRow*>(e);
    SQLListElement* first = FirstNamed(row, column1);
    if (first && first->GetValue() == value1 && row->GetKeyElement(&probe)) return row;
  }
  return nullptr;
}

int SQLList::GetCountStr(char* column, char* text) {
  const char* wanted = TextOrEmpty(text);
  int n = 0;
  for (VoListXElement* e = GetFirstElement(); e; e = e->GetNextElement()) {
    SQLListElement* value = FirstNamed(static_cast<SQLListRow*>(e), column);
    if (value && value->GetDataGata() == kSqlTypeText && strcmp(TextOrEmpty(value->PeekText()), wanted) == 0) ++n;
  }
  return n;
}

// ---- SQLListList ----

SQLListList::SQLListList() {}

SQLListList::~SQLListList() {}

SQLList* SQLListList::CreateElm() {
  SQLList* list = new SQLList();
  AppendElement(static_cast<VoListXElement*>(list));
  return list;
}

SQLList* SQLListList::GetSQLList(char* name) {
  for (VoListXElement* e = GetFirstElement(); e; e = e->GetNextElement()) {
    SQLList* list = static_cast<SQLList*>(e);
    if (strcmp(list->GetListName(), name) == 0) return list;
  }
  return nullptr;
}

// ---- free functions ----

namespace {

void AppendResultRow(SQLList* list, int count, char** values, char** names) {
  SQLListRow* row = list->CreateElm();
  SQLColumnList* columns = list->GetColumnList();
  VoSqlTextBuffer converted;
  for (int i = 0; i < count; ++i) {
    if (values[i] == nullptr) continue;
    SQLColumnElement* column = columns->GetColumnKeyElement(names[i]);
    if (column == nullptr) continue;
    int type = column->GetDataGata();
    SQLListElement* element = row->CreateElm(names[i], type);
    switch (type) {
      case kSqlTypeInt:
        element->SetValue(atoi(values[i]));
        break;
      case kSqlTypeText: {
        const char* sjis = converted.ToSjis(values[i]);
        element->SetText(const_cast<char*>(sjis ? sjis : ""));
        break;
      }
      case kSqlTypeBlob:
        // SQLite's buffer dies with the callback: the element keeps its own copy.
        element->CopyBytesIn(values[i], static_cast<int>(strlen(values[i])));
        break;
      case kSqlTypeReal:
        element->SetDoubleValue(atof(values[i]));
        break;
      default:
        break;
    }
  }
}

}  // namespace

int SetSqlSQListCallback(void* argument, int count, char** values, char** names) {
  // SQLite calls this from C: nothing may unwind through it. A row that cannot be stored
  // stops the query, so sqlite3_exec reports SQLITE_ABORT instead of a short result.
  try {
    AppendResultRow(static_cast<SQLList*>(argument), count, values, names);
  } catch (...) {
    return 1;
  }
  return 0;
}

void CopySqlRow(SQLListRow* source, SQLListRow* target) {
  for (SQLListElement* e = source->GetFirstElement(); e; e = static_cast<SQLListElement*>(e->GetNextElement())) {
    SQLListElement* copy = target->CreateElm(e->GetKey(), e->GetDataGata());
    copy->SetValue(e->GetValue());
    copy->SetDoubleValue(e->GetDoubleValue());
    if (e->OwnsByteData()) {
      copy->CopyBytesIn(e->GetByteData(), e->GetDataSize());
    } else {
      if (e->PeekText()) copy->SetText(const_cast<char*>(e->PeekText()));
      copy->SetByteData(e->GetByteData());
      copy->SetDataSize(e->GetDataSize());
    }
  }
}

void CopySqlListColumnList(SQLList* source, SQLList* target) {
  SQLColumnList* to = target->GetColumnList();
  to->Release();
  to->initialize();
  for (VoListXElement* e = source->GetColumnList()->GetFirstElement(); e; e = e->GetNextElement()) {
    SQLColumnElement* column = static_cast<SQLColumnElement*>(e);
    to->CreateElm(column->GetKey(), column->GetDataGata());
  }
}

void AddSqlList(SQLList* source, SQLList* target) {
  for (VoListXElement* e = source->GetFirstElement(); e; e = e->GetNextElement()) {
    CopySqlRow(static_cast<SQLListRow*>(e), target->CreateElm());
  }
}

void CopySqlList(SQLList* source, SQLList* target) {
  CopySqlListColumnList(source, target);
  target->Release();
  target->initialize();
  AddSqlList(source, target);
}
