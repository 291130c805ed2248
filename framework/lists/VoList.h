// The first generation of linked lists: VoListElement carries an id and its links, VoList a
// sentinel and the last element (no count). VoList itself never deletes its elements; lists
// derived from it that own theirs delete them in Release() and in their destructors.
#pragma once
#include "base/VoCompat.h"

class VOFC_API VoListElement {
 public:
  VoListElement();
  // Clears the links; the element is not unlinked from a list.
  virtual ~VoListElement();
  virtual void SetID(int id);
  virtual int GetID();
  virtual void SetNextElement(VoListElement* element);
  virtual VoListElement* GetNextElement();
  virtual void SetPrevElement(VoListElement* element);
  virtual VoListElement* GetPrevElement();
  // Clears the id and the links.
  virtual void initialize();

 private:
  int id;
  VoListElement* next;  // not owned
  VoListElement* prev;  // not owned; the sentinel for the first element
};

class VOFC_API VoList {
 public:
  VoList();
  // Deletes the sentinel only.
  virtual ~VoList();
  // Nothing here; owning derived lists delete their elements.
  virtual void Release();
  // Links the element after the last one and makes it last.
  virtual void AddElement(VoListElement* element);
  // Forgets every element without deleting any.
  virtual void initialize();

  VoListElement* GetDummyElement();
  VoListElement* GetLastElement();
  void SetLastElement(VoListElement* element);
  VoListElement* GetFirstElement();

 protected:
  // Deletes every element after the sentinel (for owning derived lists).
  void DeleteAllElements();

 private:
  VoListElement* dummy;  // owned; the sentinel
  VoListElement* last;   // not owned
};
