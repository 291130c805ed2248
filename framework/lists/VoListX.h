// The X family of intrusive doubly linked lists: an element carries its own links and a list
// keeps a sentinel element (never a member), the last element and a count. Positions count
// from 1 and 0 means "not found". The programs derive their own elements and lists from these
// classes, so field order and virtual-slot order are fixed; copies are shallow on purpose
// (a copy shares the sentinel and the elements).
#pragma once
#include "base/VoCompat.h"

class VOFC_API VoListXElement {
 public:
  VoListXElement();
  // Clears the links only; the element is not unlinked from a list.
  virtual ~VoListXElement();
  virtual VoListXElement* GetNextElement();
  virtual void SetNextElement(VoListXElement* element);
  virtual VoListXElement* GetPrevElement();
  virtual void SetPrevElement(VoListXElement* element);
  virtual void initialize();

  // The links read and written in place: for the hot loops over elements of a class that keeps
  // the four link operations above as they are, where each virtual call into the library cost
  // more than the loop's own work.
  VoListXElement* NextLink() { return next; }
  VoListXElement* PrevLink() { return prev; }
  void SetNextLink(VoListXElement* element) { next = element; }
  void SetPrevLink(VoListXElement* element) { prev = element; }

 private:
  VoListXElement* next;  // not owned
  VoListXElement* prev;  // not owned; the sentinel for the first element
};

// Base of every list of the family. It never deletes elements itself: VoListX does.
class VOFC_API VoBaseListX {
 public:
  VoBaseListX();
  virtual ~VoBaseListX();
  virtual void Release() = 0;
  // Forgets every element without deleting any.
  virtual void initialize();
  virtual void Delete(int position) = 0;
  virtual void DeleteElm(VoListXElement* element) = 0;
  virtual int GetSearchElement(VoListXElement* element);

  VoListXElement* GetDummyElement();
  VoListXElement* GetLastElement();
  void SetLastElement(VoListXElement* element);
  int GetCount();
  void SetCount(int n);

  VoListXElement* GetFirstElement();
  VoListXElement* GetIndexElement(int position);
  int GetIndexElementId(VoListXElement* element);
  // Of a and b the one that lies later (a on a tie); an element not in the list counts as
  // lying at the position equal to the count.
  VoListXElement* GetRateElement(VoListXElement* a, VoListXElement* b);
  // Exchanges the places of a and b.
  void Irekae(VoListXElement* a, VoListXElement* b);
  // Moves a to the place of b: before b when a lay after it, after b when a lay before it.
  void Insert(VoListXElement* a, VoListXElement* b);

  // The list's own fields read and written in place, for the same loops (the sentinel is a
  // plain element).
  VoListXElement* DummyLink() { return dummy; }
  VoListXElement* FirstLink() { return dummy->NextLink(); }
  VoListXElement* LastLink() { return last; }
  void SetLastLink(VoListXElement* element) { last = element; }
  int CountInPlace() { return count; }

 protected:
  // Links a new element after the last one, makes it last and counts it.
  void AppendElement(VoListXElement* element);

 private:
  VoListXElement* dummy;  // owned; the sentinel
  VoListXElement* last;   // not owned; the sentinel when the list is empty
  int count;
};

// A list that owns its elements and deletes them with their virtual destructors.
class VOFC_API VoListX : public VoBaseListX {
 public:
  VoListX();
  ~VoListX() override;
  // Deletes every element but leaves the sentinel's link, last and count as they were:
  // callers always follow it with initialize().
  void Release() override;
  void Delete(int position) override;
  // Unlinks and deletes an element of this list; count minus one.
  void DeleteElm(VoListXElement* element) override;
};
