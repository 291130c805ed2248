// A plain linked list of control pointers for containers (focus order, children). The list
// owns its entries but never the controls they point to.
#pragma once
#include "base/VoCompat.h"

class VoControl;

class VOFC_API VoControlListElement {
 public:
  VoControlListElement();
  virtual ~VoControlListElement();
  virtual VoControlListElement* GetNextElement();
  virtual void SetNextElement(VoControlListElement* element);
  virtual VoControlListElement* GetPrevElement();
  virtual void SetPrevElement(VoControlListElement* element);
  // Clears the control and both links.
  virtual void initialize();

  VoControl* GetControl() { return control; }
  void SetControl(VoControl* c) { control = c; }

 protected:
  VoControl* control;          // not owned
  VoControlListElement* next;  // owned by the list
  VoControlListElement* prev;  // not owned
};

class VOFC_API VoControlList {
 public:
  VoControlList();
  virtual ~VoControlList();
  // Appends an entry holding the control and returns it.
  virtual VoControlListElement* AddControl(VoControl* control);
  // Forgets the entries without deleting them: head unlinked, last = head, count 0.
  virtual void initialize();
  // Deletes every entry after the head; the last entry and the count are left as they were, so
  // the list is reused only after initialize().
  virtual void Release();

  // The first entry holding the control, or null.
  VoControlListElement* GetControlElement(VoControl* control);
  // The n-th entry counting from 1, or null.
  VoControlListElement* GetIndexElement(int n);
  VoControlListElement* GetFirstControlElm();
  VoControlListElement* GetLastControlElm() { return last; }
  void SetLastControlElm(VoControlListElement* element) { last = element; }
  int GetCount() { return count; }

 protected:
  VoControlListElement* head;  // owned: empty sentinel
  VoControlListElement* last;  // the last entry, or head
  int count;
};
