// The older linked file list. Walks start at the sentinel's next element and end at a null
// next link.
#include "base/VoCompat.h"
#include "data/files/LocalFileList.h"
#include "base/VoSjis.h"

#include <string.h>

// Every field, the links included, starts cleared.
LocalFileElement::LocalFileElement() { LocalFileElement::initialize(); }

LocalFileElement::~LocalFileElement() {}

void LocalFileElement::SetNextFileElm(LocalFileElement* element) { next = element; }
LocalFileElement* LocalFileElement::GetNextFileElm() { return next; }
void LocalFileElement::SetPrevFileElm(LocalFileElement* element) { prev = element; }
LocalFileElement* LocalFileElement::GetPrevFileElm() { return prev; }

void LocalFileElement::initialize() {
  memset(name, 0, sizeof(name));
  memset(writeTime, 0, sizeof(writeTime));
  memset(size, 0, sizeof(size));
  next = nullptr;
  prev = nullptr;
}

void LocalFileElement::SetName(char* text) { VoStrCopy(name, sizeof(name), text); }
void LocalFileElement::SetWriteTime(char* text) { VoStrCopy(writeTime, sizeof(writeTime), text); }
void LocalFileElement::SetSize(char* text) { VoStrCopy(size, sizeof(size), text); }

LocalFileList::LocalFileList() : dummy(new LocalFileElement()), last(nullptr) { last = dummy; }

LocalFileList::~LocalFileList() {
  // The elements are deleted first, while the sentinel still links to them; the sentinel is
  // deleted last.
  LocalFileList::Release();
  delete dummy;
}

void LocalFileList::Release() {
  // The walk starts past the sentinel and stops at a null next link. Neither last nor the
  // sentinel's link is reset, so initialize must follow before the list is reused.
  LocalFileElement* e = dummy->GetNextFileElm();
  while (e != nullptr) {
    LocalFileElement* next = e->GetNextFileElm();
    delete e;
    e = next;
  }
}

void LocalFileList::initialize() {
  // Clearing the sentinel drops its next link, so any elements still linked become unreachable;
  // Release comes first.
  dummy->initialize();
  last = dummy;
}

LocalFileElement* LocalFileList::CreateFileElm() {
  LocalFileElement* element = new LocalFileElement();
  // Links are set both ways, so the first element's previous link is the sentinel.
  last->SetNextFileElm(element);
  element->SetPrevFileElm(last);
  last = element;
  return element;
}
