// A row of list elements of any kind, held by pointer: the row owns its wrapper entries, never
// the elements they point at, and is itself a list element so that rows can be chained. A null
// element is refused, so every entry of a row points at an element.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoListX.h"
#include "lists/VoTypedListElements.h"

class VOFC_API VoWrapList : public VoListXElement {
 public:
  VoWrapList();
  // Deletes every entry and the sentinel, never the wrapped elements; clears the row's links.
  ~VoWrapList() override;
  // Forgets every entry without deleting any.
  void initialize() override;
  // Deletes every entry and empties the row.
  virtual void Release();

  VoWrapListElement* GetDummyElement() { return dummy; }
  VoWrapListElement* GetLastElement() { return last; }
  void SetLastElement(VoWrapListElement* entry) { last = entry; }
  int GetCount() { return count; }
  void SetCount(int n) { count = n; }

  // Appends an entry pointing at element; null for a null element, which is not added.
  VoWrapListElement* AddVoWrapListElement(VoListXElement* element);
  VoWrapListElement* GetFirstElement();
  // The n-th entry counted from 1, or null.
  VoWrapListElement* GetIndexElement(int n);

 private:
  VoWrapListElement* dummy;  // owned; the sentinel
  VoWrapListElement* last;   // not owned; the sentinel when the row is empty
  int count;
};
