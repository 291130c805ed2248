// The chain of roots and the searches over the whole tree.
#include "base/VoCompat.h"
#include "calendar_tree/VoTreeXDataList.h"
#include "gdi/VoSharedResources.h"

// The dummy is built in the initializer list before initialize() runs, so initialize can clear it,
// hide it from hit testing and point last at it. A new list is empty, with the dummy as its only
// link.
VoTreeXDataList::VoTreeXDataList() : dummy(new VoTreeXDataElement()), last(nullptr) { initialize(); }

VoTreeXDataList::~VoTreeXDataList() {
  Release();
  delete dummy;
}

void VoTreeXDataList::initialize() {
  dummy->initialize();
  dummy->isView(0);
  last = dummy;
}

// Each root's next link is read before the root is deleted, because it cannot be read afterwards.
// The dummy's next link and last still name the deleted roots when the walk ends, so initialize()
// must run before the list is used again.
void VoTreeXDataList::Release() {
  VoTreeXDataElement* e = GetFirstElement();
  while (e != nullptr) {
    VoTreeXDataElement* next = e->GetNextTree();
    delete e;
    e = next;
  }
}

// A null element gives null back and leaves the chain as it was. The element's own next link is
// cleared, so an element taken from another chain does not bring its old followers along.
VoTreeXDataElement* VoTreeXDataList::ConectTree(VoTreeXDataElement* element) {
  if (element == nullptr) return nullptr;
  last->SetNextElement(element);
  element->SetPrevElement(last);
  element->SetNextElement(nullptr);
  last = element;
  return element;
}

VoTreeXDataElement* VoTreeXDataList::CreateRootTree(char* text) {
  VoTreeXDataElement* e = new VoTreeXDataElement();
  e->SetStr(text);
  e->isView(1);
  return ConectTree(e);
}

VoTreeXDataIdElement* VoTreeXDataList::CreateIdRootTree(char* text) {
  VoTreeXDataIdElement* e = new VoTreeXDataIdElement();
  e->SetStr(text);
  e->isView(1);
  ConectTree(e);
  return e;
}

VoTreeXDataFileElement* VoTreeXDataList::CreateFileRootTree(char* text, char* path) {
  VoTreeXDataFileElement* e = new VoTreeXDataFileElement();
  e->SetStr(text);
  e->SetFilePath(path);
  e->isFolder(1);
  e->SetIcon(GetCloseFolderIcon());
  e->SetOpenIcon(GetOpenFolderIcon());
  e->isView(1);
  ConectTree(e);
  return e;
}

VoTreeXDataElement* VoTreeXDataList::SearchElementStr(char* text) {
  for (VoTreeXDataElement* e = GetFirstElement(); e != nullptr; e = e->GetNextTree()) {
    VoTreeXDataElement* hit = e->SearchChildElm(text);
    if (hit != nullptr) return hit;
  }
  return nullptr;
}

VoTreeXDataElement* VoTreeXDataList::SearchElementId(char* ids) {
  for (VoTreeXDataElement* e = GetFirstElement(); e != nullptr; e = e->GetNextTree()) {
    // Only roots that are id elements are searched. A root of another kind is skipped with its
    // whole subtree, even when id elements sit below it.
    VoTreeXDataIdElement* idElement = dynamic_cast<VoTreeXDataIdElement*>(e);
    if (idElement == nullptr) continue;
    VoTreeXDataElement* hit = idElement->SearchChildIdElm(ids);
    if (hit != nullptr) return hit;
  }
  return nullptr;
}

namespace {

// The counter keeps running across siblings and down into children, so positions follow pre-order.
// Example: root A with children B and C, then root D, counting from 0: A is 1, B is 2, C is 3, D
// is 4. Because the first element counted is 1, a result of 0 can only mean not found.
int IndexOf(int* counter, VoTreeXDataElement* e, VoTreeXDataElement* target) {
  for (; e != nullptr; e = e->GetNextTree()) {
    ++*counter;
    if (e == target) return *counter;
    if (e->GetFirstChild() != nullptr) {
      int found = IndexOf(counter, e->GetFirstChild(), target);
      if (found != 0) return found;
    }
  }
  return 0;
}

}  // namespace

int VoTreeXDataList::GetIndexIdElement(int* counter, VoTreeXDataIdElement* first, VoTreeXDataIdElement* target) {
  // A null counter gives 0, the same answer as not found.
  if (counter == nullptr) return 0;
  return IndexOf(counter, first, target);
}

int VoTreeXDataList::GetCount() {
  int n = 0;
  // Each root's GetChildCount includes the root itself. The walk starts at the first root, so the
  // dummy is never counted.
  for (VoTreeXDataElement* e = GetFirstElement(); e != nullptr; e = e->GetNextTree()) n += e->GetChildCount();
  return n;
}
