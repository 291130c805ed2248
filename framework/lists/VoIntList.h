// A two-level table of integers from the older list generation: VoIntListTATE holds rows
// (VoIntListYOKO), each row holds VoIntElement numbers. Both levels keep a sentinel and own
// what they hold; the TATE sentinel is itself a complete empty row.
#pragma once
#include "base/VoCompat.h"

class VOFC_API VoIntElement {
 public:
  VoIntElement();
  virtual ~VoIntElement();
  virtual void SetNextElm(VoIntElement* element);
  virtual VoIntElement* GetNextElm();
  virtual void SetPrevElm(VoIntElement* element);
  virtual VoIntElement* GetPrevElm();
  // Clears the number and the links.
  virtual void initialize();

  int GetNum();
  void SetNum(int n);

 private:
  int num;
  VoIntElement* next;  // not owned
  VoIntElement* prev;  // not owned
};

class VOFC_API VoIntListYOKO {
 public:
  VoIntListYOKO();
  // Deletes its elements and the sentinel.
  virtual ~VoIntListYOKO();
  // Deletes its elements; callers follow it with initialize().
  virtual void Release();
  virtual void SetNextElm(VoIntListYOKO* row);
  virtual VoIntListYOKO* GetNextElm();
  virtual void SetPrevElm(VoIntListYOKO* row);
  virtual VoIntListYOKO* GetPrevElm();
  // Empties the row without deleting; the row's own links stay.
  virtual void initialize();

  VoIntElement* CreateElm(int n);
  VoIntElement* GetFirstElm();
  // The n-th number counting from 1, or null.
  VoIntElement* GetIndexElm(int position);
  VoIntElement* GetDummyElm();
  VoIntElement* GetLastElm();
  void SetLastElm(VoIntElement* element);

 private:
  VoIntElement* dummy;  // owned; the sentinel
  VoIntElement* last;   // not owned
  VoIntListYOKO* next;  // not owned; the following row of the table
  VoIntListYOKO* prev;  // not owned
};

class VOFC_API VoIntListTATE {
 public:
  VoIntListTATE();
  // Deletes every row and the sentinel row.
  virtual ~VoIntListTATE();
  // Deletes every row; callers follow it with initialize().
  virtual void Release();
  // Empties the table without deleting.
  virtual void initialize();

  // Appends a new empty row.
  VoIntListYOKO* CreateElm();
  VoIntListYOKO* GetFirstElm();
  VoIntListYOKO* GetIndexElm(int position);

 private:
  VoIntListYOKO* dummy;  // owned; the sentinel row
  VoIntListYOKO* last;   // not owned
};
