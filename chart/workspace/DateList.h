// The weekly date axis of a chart panel: one Sunday per week from 1983-01-02 to five years
// ahead, ascending from the head, against which the date axis and the print pages find the
// week of a bar. Root classes with their own links; the virtual-slot order is fixed.
#pragma once
#include "base/VoCompat.h"

class DateElm {
 public:
  DateElm();
  virtual ~DateElm();
  virtual void SetNext(DateElm* elm) { next = elm; }
  virtual DateElm* GetNext() { return next; }
  virtual void SetPrev(DateElm* elm) { prev = elm; }
  virtual DateElm* GetPrev() { return prev; }
  // Text and links cleared.
  virtual void Clear();

  char* GetDate() { return date; }
  // Cut to 31 bytes.
  void SetDate(const char* text);

 private:
  char date[32];
  DateElm* next;  // not owned
  DateElm* prev;  // not owned
};

class DateList {
 public:
  DateList();
  // Deletes every element and the head.
  virtual ~DateList();
  // Deletes every element after the head.
  virtual void DeleteAll();
  // Clears the head, last = head.
  virtual void Initialize();

  DateElm* GetHead() { return head; }
  DateElm* GetFirst() { return head->GetNext(); }
  DateElm* GetLast() { return last; }
  // Appends an element of that date after the last one.
  DateElm* AddElm(const char* date);
  // The element of that date, or the first week date after it; null after the last element.
  // A date before the first element gives the first element.
  DateElm* SearchDate(const char* date);

 private:
  DateElm* head;  // owned
  DateElm* last;  // not owned; the head when empty
};

// Fills the axis with the Sundays from 1983-01-02 up to today plus 60 months.
void CreateWeekDateList(DateList* list);
// The same up to the given bound (yyyy-mm-dd, included when it is a week date).
void CreateWeekDateListUntil(DateList* list, const char* bound);
