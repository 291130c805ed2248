// Rows of texts and tables of rows, with the two clipboard paths: a row concatenated onto the
// clipboard, and clipboard text split into rows at TAB and CR LF. The splitter walks the text a
// Shift-JIS character at a time, so a double-byte character always lands whole in its cell.
#include "base/VoCompat.h"
#include "lists/VoStringListX.h"

#include <cstring>
#include <vector>

#include "base/VoSjis.h"
#include "lists/VoChain.h"

namespace {
using Chain = VoChain<VoListXElement, &VoListXElement::GetNextElement, &VoListXElement::SetNextElement,
                      &VoListXElement::GetPrevElement, &VoListXElement::SetPrevElement>;
}  // namespace

// ---- VoStringListX ----

VoStringListX::VoStringListX() : dummy(new VoStringXElement()), last(nullptr), count(0) { last = dummy; }

VoStringListX::~VoStringListX() {
  VoStringListX::Release();
  delete dummy;
  dummy = nullptr;
  last = nullptr;
  SetNextElement(nullptr);
  SetPrevElement(nullptr);
}

void VoStringListX::initialize() {
  VoIdListXElement::initialize();
  dummy->initialize();
  last = dummy;
  count = 0;
}

void VoStringListX::Release() { Chain::DeleteFrom(dummy->GetNextElement()); }

void VoStringListX::Delete(int position) {
  VoStringXElement* e = GetIndexElement(position);
  if (e != nullptr) DeleteElm(e);
}

void VoStringListX::DeleteElm(VoListXElement* element) {
  if (element == nullptr) return;
  VoListXElement* prev = element->GetPrevElement();
  VoListXElement* next = element->GetNextElement();
  if (element == last) {
    last = static_cast<VoStringXElement*>(prev);
    prev->SetNextElement(nullptr);
  } else {
    prev->SetNextElement(next);
    if (next != nullptr) next->SetPrevElement(prev);
  }
  delete element;
  --count;
}

VoStringXElement* VoStringListX::GetDummyElement() { return dummy; }
VoStringXElement* VoStringListX::GetLastElement() { return last; }
void VoStringListX::SetLastElement(VoStringXElement* element) { last = element; }
int VoStringListX::GetCount() { return count; }
void VoStringListX::SetCount(int n) { count = n; }

void VoStringListX::AppendNumbered(VoStringXElement* element) {
  element->SetId(last == dummy ? 1 : last->GetId() + 1);
  last->SetNextElement(element);
  element->SetPrevElement(last);
  element->SetNextElement(nullptr);
  last = element;
  ++count;
}

VoStringXElement* VoStringListX::CreateElm() {
  VoStringXElement* e = new VoStringXElement();
  AppendNumbered(e);
  return e;
}

VoStringXElement* VoStringListX::CreateElm(char* text) {
  VoStringXElement* e = new VoStringXElement();
  e->SetStr(text);
  AppendNumbered(e);
  return e;
}

VoStringXKeyElement* VoStringListX::CreateKeyElm() {
  VoStringXKeyElement* e = new VoStringXKeyElement();
  AppendNumbered(e);
  return e;
}

VoStringXKeyElement* VoStringListX::CreateKeyElm(char* key, char* text) {
  VoStringXKeyElement* e = new VoStringXKeyElement();
  e->SetKey(key);
  e->SetStr(text);
  AppendNumbered(e);
  return e;
}

VoStringXIdElement* VoStringListX::CreateIdElm() {
  VoStringXIdElement* e = new VoStringXIdElement();
  AppendNumbered(e);
  return e;
}

VoStringXIdElement* VoStringListX::CreateIdElm(int id, char* text) {
  VoStringXIdElement* e = new VoStringXIdElement();
  e->SetStr(text);
  AppendNumbered(e);
  e->SetId(static_cast<unsigned int>(id));
  return e;
}

VoStringXBoolElement* VoStringListX::CreateBoolElm() {
  VoStringXBoolElement* e = new VoStringXBoolElement();
  AppendNumbered(e);
  return e;
}

VoStringXElement* VoStringListX::GetFirstElement() { return static_cast<VoStringXElement*>(dummy->GetNextElement()); }

VoStringXElement* VoStringListX::GetIndexElement(int position) {
  if (position < 1) return nullptr;
  int i = 1;
  for (VoListXElement* e = dummy->GetNextElement(); e != nullptr; e = e->GetNextElement(), ++i) {
    if (i == position) return static_cast<VoStringXElement*>(e);
  }
  return nullptr;
}

int VoStringListX::GetAllStringCount() {
  int total = 0;
  for (VoListXElement* e = dummy->GetNextElement(); e != nullptr; e = e->GetNextElement()) {
    total += lstrlenA(static_cast<VoStringXElement*>(e)->GetStr());
  }
  return total;
}

VoStringXElement* VoStringListX::FindStr(char* text) {
  if (text == nullptr) return nullptr;
  for (VoListXElement* e = dummy->GetNextElement(); e != nullptr; e = e->GetNextElement()) {
    VoStringXElement* se = static_cast<VoStringXElement*>(e);
    if (lstrcmpA(se->GetStr(), text) == 0) return se;
  }
  return nullptr;
}

int VoStringListX::ClipBordCopy() {
  size_t size = static_cast<size_t>(GetAllStringCount()) + 1;
  std::vector<char> text(size, '\0');
  size_t used = 0;
  for (VoListXElement* e = dummy->GetNextElement(); e != nullptr; e = e->GetNextElement()) {
    const char* s = static_cast<VoStringXElement*>(e)->GetStr();
    size_t len = strlen(s);
    memcpy(text.data() + used, s, len);
    used += len;
  }

  HGLOBAL memory = GlobalAlloc(GMEM_DDESHARE | GMEM_MOVEABLE, size);
  if (memory == nullptr) return 0;
  char* locked = static_cast<char*>(GlobalLock(memory));
  if (locked == nullptr) {
    GlobalFree(memory);
    return 1;
  }
  memcpy(locked, text.data(), size);
  GlobalUnlock(memory);
  if (!OpenClipboard(nullptr)) {
    GlobalFree(memory);
    return 1;
  }
  EmptyClipboard();
  // Once placed, the memory belongs to the clipboard; otherwise it is still ours to free.
  if (SetClipboardData(CF_TEXT, memory) == nullptr) GlobalFree(memory);
  CloseClipboard();
  return 1;
}

// ---- VoStringListXList ----

VoStringListXList::VoStringListXList() {}

VoStringListXList::~VoStringListXList() {}

VoStringListX* VoStringListXList::CreateVoStringListX() {
  VoStringListX* row = new VoStringListX();
  VoListXElement* prevLast = GetLastElement();
  row->SetId(prevLast == GetDummyElement() ? 1 : static_cast<VoIdListXElement*>(prevLast)->GetId() + 1);
  AppendElement(row);
  return row;
}

int VoStringListXList::CreateClipBordTEXT(HWND window) {
  if (!IsClipboardFormatAvailable(CF_TEXT)) return 0;
  if (!OpenClipboard(window)) return 0;
  HANDLE data = GetClipboardData(CF_TEXT);
  if (data == nullptr) {
    CloseClipboard();
    return 0;
  }
  // Private copy, bounded by the block's size in case the text is not terminated.
  std::vector<char> text;
  const char* locked = static_cast<const char*>(GlobalLock(data));
  if (locked != nullptr) {
    size_t len = strnlen(locked, GlobalSize(data));
    text.assign(locked, locked + len);
    GlobalUnlock(data);
  }
  CloseClipboard();
  if (window != nullptr) InvalidateRect(window, nullptr, TRUE);

  char cell[VoStringXElement::kStrSize];
  size_t cellLen = 0;
  bool cellFull = false;  // a character did not fit: the rest of the cell is dropped
  cell[0] = '\0';
  VoStringListX* row = nullptr;
  const size_t cellCapacity = sizeof(cell) - 1;

  // Terminated, so the character walk can look one byte ahead at the end.
  const size_t n = text.size();
  text.push_back('\0');
  size_t i = 0;
  while (i < n) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    if (b == '\r' && i + 1 < n && text[i + 1] == '\n') {
      if (row == nullptr) row = CreateVoStringListX();
      row->CreateElm(cell);
      cellLen = 0;
      cellFull = false;
      cell[0] = '\0';
      row = nullptr;
      i += 2;
      continue;
    }
    if (b == '\t') {
      if (row == nullptr) row = CreateVoStringListX();
      row->CreateElm(cell);
      cellLen = 0;
      cellFull = false;
      cell[0] = '\0';
      ++i;
      continue;
    }
    // One whole character: a lead byte takes its trail byte with it, so neither half can be
    // taken for a separator or left alone at a cut.
    size_t step = VoSjisCharLength(&text[i]);
    // A cell longer than the buffer keeps its first 259 bytes; the rest up to the next
    // separator is dropped.
    if (!cellFull && cellLen + step <= cellCapacity) {
      memcpy(cell + cellLen, &text[i], step);
      cellLen += step;
      cell[cellLen] = '\0';
    } else {
      cellFull = true;
    }
    i += step;
  }
  if (cellLen > 0) {
    if (row == nullptr) row = CreateVoStringListX();
    row->CreateElm(cell);
  }
  return 1;
}
