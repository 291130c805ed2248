// A row of canvas elements held by pointer: an element's formula dependants and dependencies,
// the elements selected together, the elements of one line of a form. The row owns only its
// wrapper entries, never the elements, and is itself a list element so that rows can be
// chained. An element deleted while a row still names it must leave the row first.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoListX.h"
#include "lists/VoTypedListElements.h"

class VoPanelControlElement;

class VOFC_API VoPanelControlWrapList : public VoListXElement {
 public:
  VoPanelControlWrapList();
  // Deletes every entry and the sentinel, never the elements.
  ~VoPanelControlWrapList() override;
  // Forgets every entry without deleting any.
  void initialize() override;
  // Deletes every entry and empties the row.
  virtual void Release();
  // Unlinks and deletes one entry of this row; count minus one.
  virtual void DeleteElm(VoPanelControlWrapElement* entry);

  VoPanelControlWrapElement* GetDummyElement() { return dummy; }
  VoPanelControlWrapElement* GetLastElement() { return last; }
  void SetLastElement(VoPanelControlWrapElement* entry) { last = entry; }
  int GetCount() { return count; }
  void SetCount(int n) { count = n; }

  // Appends an entry pointing at element.
  VoPanelControlWrapElement* AddVoPanelControlWrapElement(VoPanelControlElement* element);
  VoPanelControlWrapElement* GetFirstElement();
  // The n-th entry counted from 1, or null.
  VoPanelControlWrapElement* GetIndexElement(int n);
  // The entry pointing at element, or null.
  VoPanelControlWrapElement* GetControlWrapElement(VoPanelControlElement* element);
  // The 1-based position of element's entry, 0 when absent.
  int GetControlWrapElementIndex(VoPanelControlElement* element);

 private:
  VoPanelControlWrapElement* dummy;  // owned; the sentinel
  VoPanelControlWrapElement* last;   // not owned; the sentinel when the row is empty
  int count;
};
