// The older text list with a count: menu rows, choice lists, font and line-style lists. It owns
// its elements (plain, keyed, checked, icon, pen, font and colour texts), finds them by text,
// by contained text or by number value, and sorts them in place by relinking.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoStringElement.h"

class VOFC_API VoStringList {
 public:
  VoStringList();
  // Deletes every element and the sentinel.
  virtual ~VoStringList();
  // Deletes every element but leaves last and count: callers follow it with initialize().
  virtual void Release();
  // Forgets every element without deleting any.
  virtual void initialize();

  VoStringElement* CreateStringElm(char* text);
  VoStringElement* CreateCheckElm(char* text, int flag);
  VoStringIconElement* CreateIconStringElm(char* text, HICON icon);
  VoStringPenElement* CreatePenStringElm(char* text, int style, int width, COLORREF colour);
  VoStringFontElement* CreateFontStringElm(char* text);
  // The colour becomes the normal colour of the element's Colorable.
  VoStringColorElement* CreateColorStringElm(char* text, COLORREF colour);

  VoStringElement* GetDummyStringElm();
  VoStringElement* GetLastStringElm();
  void SetLastStringElm(VoStringElement* element);
  void SetLastElement(VoStringElement* element);
  int GetElmCount();

  VoStringElement* GetFirstStringElm();
  // The n-th element counting from 1, or null.
  VoStringElement* GetIndexStringElm(int position);
  // The position of the element counting from 0; 0 also when it is not in the list.
  int GetIndexElm(VoStringElement* element);
  // The first element whose text equals the given one, or null.
  VoStringElement* SeachStringElm(char* text);
  // The first element whose text occurs inside the given text, or null (an empty element text
  // matches any text).
  VoStringElement* SeachStringElmAble(char* text);
  // The largest atoi value of the texts, starting from 0.
  int SeachMaximumStringElmAble();
  // The largest atoi value below the limit, starting from 0.
  int SeachTchisaiStringElmAble(int limit);
  // Of two elements the one that lies later, a on a tie (an absent element counts as last).
  VoStringElement* GetRateElement(VoStringElement* a, VoStringElement* b);
  // Moves a to b's place: before b when a lay after it, after b when a lay before it.
  void Insert(VoStringElement* a, VoStringElement* b);
  // Stable insertion sort by lstrcmpA: order 0 descending, any other value ascending.
  void InsertableSort(int order);
  // Sum of the text lengths in bytes.
  int GetAllStringCount();

 protected:
  // Links the element after the last one, makes it last and counts it.
  void AppendElement(VoStringElement* element);

 private:
  // The move of Insert once it is known on which side of b the element a lies.
  void Relink(VoStringElement* a, VoStringElement* b, bool aAfterB);

  VoStringElement* dummy;  // owned; the sentinel
  VoStringElement* last;   // not owned; the sentinel when the list is empty
  int count;
};

class VOFC_API VoStringKeyList : public VoStringList {
 public:
  VoStringKeyList();
  ~VoStringKeyList() override;

  using VoStringList::CreateStringElm;
  // Appends a keyed element; the key is cut to 255 bytes, the text to 259.
  VoStringElement* CreateStringElm(char* text, char* key);
};

class VOFC_API VoStringCheckList : public VoStringList {
 public:
  VoStringCheckList();
  ~VoStringCheckList() override;
};
