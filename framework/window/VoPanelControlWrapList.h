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

  // Appends an entry pointing at element; a null element is refused (null returned).
  VoPanelControlWrapElement* AddVoPanelControlWrapElement(VoPanelControlElement* element);
  VoPanelControlWrapElement* GetFirstElement();
  // The n-th entry counted from 1, or null.
  VoPanelControlWrapElement* GetIndexElement(int n);
  // The entry pointing at element, or null.
  VoPanelControlWrapElement* GetControlWrapElement(VoPanelControlElement* element);
  // The 1-based position of element's entry, 0 when absent.
  int GetControlWrapElementIndex(VoPanelControlElement* element);
  // Links a new entry for element in front of before, which must belong to this row; a null
  // element is refused.
  VoPanelControlWrapElement* InsertAddVoPanelControlWrapElement(VoPanelControlElement* element,
                                                                VoPanelControlWrapElement* before);
  // The first element whose rectangle, moved by the form's scroll offsets, holds pt (edges
  // inside), or null.
  VoPanelControlElement* GetPointElement(POINT pt);
  // Appends to out an entry for every element of this row that holds a corner of element's
  // rectangle (edges inside, canvas coordinates).
  void GetPointControlElementList(VoPanelControlElement* element, VoPanelControlWrapList* out);
  // The entry with the smallest left (top); the earliest on ties; null for an empty row.
  VoPanelControlWrapElement* GetControlWrapElementMostLeft();
  VoPanelControlWrapElement* GetControlWrapElementMostTop();
  // Moves entry a to the place of entry b: before b when a lay after it, after b otherwise.
  void Insert(VoPanelControlWrapElement* a, VoPanelControlWrapElement* b);
  // Of a and b the one lying later (a on a tie); an entry not in the row counts as lying at
  // the position equal to the count.
  VoPanelControlWrapElement* GetRateElement(VoPanelControlWrapElement* a, VoPanelControlWrapElement* b);

 private:
  VoPanelControlWrapElement* dummy;  // owned; the sentinel
  VoPanelControlWrapElement* last;   // not owned; the sentinel when the row is empty
  int count;
};

// The rows of one form. Deleting it deletes the rows and their entries, never the elements.
class VOFC_API VoPanelControlWrapListList : public VoListX {
 public:
  VoPanelControlWrapListList();
  ~VoPanelControlWrapListList() override;

  VoPanelControlWrapList* CreateVoPanelControlWrapList();
  // Links a new empty row in front of before.
  VoPanelControlWrapList* InsertCreateVoPanelControlWrapList(VoPanelControlWrapList* before);
  // The 1-based number of the first row holding element, 0 when none.
  int GetControlWrapElementIndex(VoPanelControlElement* element);
  VoPanelControlWrapList* GetControlWrapElementList(VoPanelControlElement* element);
  VoPanelControlWrapElement* GetControlWrapElement(VoPanelControlElement* element);
  // The number of the first row whose first element with a non-zero bottom shares element's
  // bottom; 0 when none.
  int GetControlWrapElementListEqualBottom(VoPanelControlElement* element);
  // For the first element of any row whose non-zero right edge equals element's, its position
  // within its own row (not the row's number); 0 when none.
  int GetControlWrapElementListEqualRight(VoPanelControlElement* element);
  // The first row holding an element with element's top, or null.
  VoPanelControlWrapList* GetControlWrapElementListEqualTop(VoPanelControlElement* element);
};
