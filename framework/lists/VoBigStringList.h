// A text list for long texts: each element holds a 32768-byte buffer. The list owns its
// elements and keeps a sentinel and the last element but no count; its size figure is the
// total buffer capacity, not the text lengths.
#pragma once
#include "base/VoCompat.h"

class VOFC_API VoBigStringElement {
 public:
  static const int kStrSize = 32768;

  VoBigStringElement();
  virtual ~VoBigStringElement();
  virtual void SetNextStringElm(VoBigStringElement* element);
  virtual VoBigStringElement* GetNextStringElm();
  virtual void SetPrevStringElm(VoBigStringElement* element);
  virtual VoBigStringElement* GetPrevStringElm();
  // Clears the text and the links.
  virtual void initialize();

  char* GetStr();
  // The capacity of the text buffer, 32768.
  int GetStrCount();

 private:
  char str[kStrSize];
  VoBigStringElement* next;  // not owned
  VoBigStringElement* prev;  // not owned
};

class VOFC_API VoBigStringList {
 public:
  VoBigStringList();
  // Deletes every element and the sentinel.
  virtual ~VoBigStringList();
  // Deletes every element; callers follow it with initialize().
  virtual void Release();
  // Appends an element holding the text, cut to 32767 bytes.
  virtual VoBigStringElement* CreateStringElm(char* text);
  virtual void initialize();

  VoBigStringElement* GetDummyStringElm();
  VoBigStringElement* GetLastStringElm();
  void SetLastStringElm(VoBigStringElement* element);
  VoBigStringElement* GetFirstStringElm();
  VoBigStringElement* GetIndexStringElm(int position);
  // The position counting from 0; 0 also when the element is not in the list.
  int GetIndexElm(VoBigStringElement* element);
  // Number of elements times 32768.
  int GetAllStrCount();

 private:
  VoBigStringElement* dummy;  // owned; the sentinel
  VoBigStringElement* last;   // not owned
};
