// The older file list: LocalFileElement entries linked by their own next/previous pointers
// behind an owned sentinel, without a count. Kept for the programs that still use it; field
// order and virtual-slot order are fixed. Text setters cut a longer text at the field's width.
#pragma once
#include "base/VoCompat.h"

class VOFC_API LocalFileElement {
 public:
  static const int kNameSize = 260;
  static const int kWriteTimeSize = 64;
  static const int kSizeSize = 32;

  LocalFileElement();
  // Changes nothing else: the list unlinks.
  virtual ~LocalFileElement();
  virtual void SetNextFileElm(LocalFileElement* element);
  virtual LocalFileElement* GetNextFileElm();
  virtual void SetPrevFileElm(LocalFileElement* element);
  virtual LocalFileElement* GetPrevFileElm();
  // Clears every field, the links included.
  virtual void initialize();

  char* GetName() { return name; }
  void SetName(char* text);
  char* GetWriteTime() { return writeTime; }
  void SetWriteTime(char* text);
  char* GetSize() { return size; }
  void SetSize(char* text);

 private:
  char name[kNameSize];
  char writeTime[kWriteTimeSize];  // "yyyy/mm/dd hh:mm"
  char size[kSizeSize];            // digits grouped by three with ","
  LocalFileElement* next;          // not owned
  LocalFileElement* prev;          // not owned; the sentinel for the first element
};

class VOFC_API LocalFileList {
 public:
  LocalFileList();
  // Deletes every element, then the sentinel.
  virtual ~LocalFileList();
  // Deletes every element but leaves the sentinel's next link as it was: initialize() follows.
  virtual void Release();
  // Clears the sentinel; the last element becomes the sentinel. Deletes nothing.
  virtual void initialize();

  LocalFileElement* GetDummyFileElm() { return dummy; }
  LocalFileElement* GetLastFileElm() { return last; }
  void SetLastFileElm(LocalFileElement* element) { last = element; }
  LocalFileElement* GetFirstFileElm() { return dummy->GetNextFileElm(); }
  // Appends a cleared element after the last one.
  LocalFileElement* CreateFileElm();

 private:
  LocalFileElement* dummy;  // owned; the sentinel
  LocalFileElement* last;   // not owned; the sentinel when the list is empty
};
