// Price bars and bar lists. A KeisenElm is one bar (a day, week, month or year) with four
// optional prices; a KeisenList holds the bars of one chart panel newest first behind a head
// sentinel, so walking the next links goes back in time and walking the prev links from the
// last bar goes forward and ends at the head. Panels, printing and the calculations read these
// classes directly, so the field order and the virtual-slot order are fixed.
#pragma once
#include "base/VoCompat.h"
#include "workspace/KeisenPool.h"

// A price that may be absent: a cleared price keeps its number but loses its flag.
struct KeisenPrice {
  double value;
  int has;
};

inline KeisenPrice KeisenNoPrice() { return KeisenPrice{0.0, 0}; }
inline KeisenPrice KeisenPriceOf(double v) { return KeisenPrice{v, 1}; }

class KeisenElm {
 public:
  // A load makes a bar per day and period: they come from a pool, not one by one from the heap.
  static void* operator new(size_t size) { return KeisenPoolNew<KeisenElm>(size); }
  static void operator delete(void* p, size_t size) { KeisenPoolDelete<KeisenElm>(p, size); }

  KeisenElm();
  virtual ~KeisenElm();
  virtual void SetNext(KeisenElm* elm) { next = elm; }
  virtual KeisenElm* GetNext() { return next; }
  virtual void SetPrev(KeisenElm* elm) { prev = elm; }
  virtual KeisenElm* GetPrev() { return prev; }
  // Every field to empty or zero, links and id included; of the four prices only the flags.
  virtual void Clear();
  // Flags, value texts, volume, split ratio, read-out text and empty-day flag; the date, its
  // parts, the links, the id and the four price numbers stay.
  virtual void ClearValues();

  // Copies the text (at most 63 bytes) and reads year, month and day from it; '-' and '/'
  // both separate, and a text without separators is all day.
  void SetDate(const char* text);
  char* GetDate() { return date; }
  int GetYear() { return year; }
  int GetMonth() { return month; }
  int GetDay() { return day; }
  // Week of the year, weeks from Monday, days before the first Monday in week 0; the year is
  // not part of it.
  int GetWeekNum();
  // The date as yyyymmdd.
  int GetDateInt();
  // The Monday that starts this bar's week, as yyyymmdd (works for any year).
  int GetWeekMondayInt();

  KeisenPrice& Open() { return open; }
  KeisenPrice& High() { return high; }
  KeisenPrice& Low() { return low; }
  KeisenPrice& Close() { return close; }
  // "%.2f" of the price into its value text, empty without a value; returns that text.
  char* GetOpenText();
  char* GetHighText();
  char* GetLowText();
  char* GetCloseText();
  // The low truncated toward zero, 0 without a low.
  int GetLowInt();

  __int64 GetVolume() { return volume; }
  void SetVolume(__int64 v) { volume = v; }
  char* GetSplitRatio() { return splitRatio; }
  // Cut to 7 bytes.
  void SetSplitRatio(const char* text);
  // Combines a split into a period bar's ratio text: the first one is taken as it is, a
  // further one multiplies (two splits of 2 and 5 in one week make 10.00).
  void DivideRatio(const char* ratio);

  // The read-out text. The lines the calculations write are kept as a short record of names
  // and values until the text is first asked for (only the bar under the pointer ever is),
  // and spelled out then, line by line as they were written.
  char* GetReadOutText() {
    if (IsReadOutRecord()) SpellReadOut();
    return readOut;
  }
  // Before the calculations write the bar's read-out again.
  void ClearReadOut() { readOut[0] = '\0'; }
  // Appends to the read-out text; a line that does not fit whole is left out, so the text
  // never ends in a cut line. Returns 1 when it was appended.
  int AppendReadOut(const char* line);
  // AppendReadOut of the line "<name> <value>\r\n", put together in place.
  int AppendReadOutLine(const char* name, size_t nameLength, const char* value, size_t valueLength);
  // The same line of a calculation's value, whose text is KeisenFormatHundredths of the value
  // in a text of kReadOutValueRoom bytes: recorded, to be spelled out when the text is asked for.
  void AddReadOutValue(const char* name, size_t nameLength, double value, const char* text, size_t textLength);
  static const size_t kReadOutValueRoom = 32;
  int GetEmptyDay() { return emptyDay; }
  void SetEmptyDay(int flag) { emptyDay = flag; }
  int GetId() { return id; }
  void SetId(int n) { id = n; }

 private:
  // A record starts with the bytes 1 and 0 and counts at least one line; the one text that
  // starts the same way, the single character 1, has a zero after its end (AppendReadOut).
  bool IsReadOutRecord() { return readOut[0] == '\x01' && readOut[1] == '\0' && readOut[2] != '\0'; }
  void SpellReadOut();

  char date[64];
  KeisenPrice open;
  KeisenPrice high;
  KeisenPrice low;
  KeisenPrice close;
  char openText[64];
  char highText[64];
  char lowText[64];
  char closeText[64];
  __int64 volume;
  char splitRatio[8];
  KeisenElm* next;  // not owned
  KeisenElm* prev;  // not owned
  char readOut[1024];
  int emptyDay;
  int year;
  int month;
  int day;
  int id;
};

class KeisenList {
 public:
  KeisenList();
  // Deletes every bar, then the head.
  virtual ~KeisenList();
  // Deletes every bar after the head; the head, last and counters stay: Initialize follows.
  virtual void DeleteAll();
  // Clears the head, last = head, counters, keys and append hold 0, cursor = head.
  virtual void Initialize();
  // ClearValues on every bar.
  virtual void ClearAllValues();

  // A new bar with the next id and the given prices, appended after the last bar unless the
  // append hold is set (then it is not linked and the caller owns it).
  KeisenElm* AddElm(KeisenPrice o, KeisenPrice h, KeisenPrice l, KeisenPrice c);
  // A new bar linked directly in front of the given one; last does not change.
  KeisenElm* InsertElm(KeisenElm* before, KeisenPrice o, KeisenPrice h, KeisenPrice l, KeisenPrice c);

  // Exact date, searched around the bar found last.
  KeisenElm* FindDate(const char* date);
  // The bar of that date, or at the first older bar the one after it (null at the end);
  // null when no bar is older.
  KeisenElm* SearchDate(const char* date);
  // The bar of that date when it has a close, else the first older bar that has a close and
  // an older bar after it; null when none.
  KeisenElm* FindDataDate(const char* date);
  KeisenElm* FindMonth(int y, int m);
  // Position counted from the oldest bar as 1; 0 when absent.
  int GetDateNo(const char* date);
  __int64 GetMaxVolume();

  KeisenElm* GetHead() { return head; }
  KeisenElm* GetFirst() { return head->GetNext(); }
  KeisenElm* GetLast() { return last; }
  int GetNextId() { return nextId; }
  int GetYearKey() { return yearKey; }
  void SetYearKey(int k) { yearKey = k; }
  int GetMonthKey() { return monthKey; }
  void SetMonthKey(int k) { monthKey = k; }
  int GetWeekKey() { return weekKey; }
  void SetWeekKey(int k) { weekKey = k; }
  int GetAppendHold() { return appendHold; }
  void SetAppendHold(int hold) { appendHold = hold; }
  KeisenElm* GetCursor() { return cursor; }
  void SetCursor(KeisenElm* elm) { cursor = elm; }

 private:
  KeisenElm* NewBar(KeisenPrice o, KeisenPrice h, KeisenPrice l, KeisenPrice c);

  int nextId;
  KeisenElm* head;  // owned
  KeisenElm* last;  // not owned; the head when the list is empty
  int yearKey;
  int monthKey;
  int weekKey;
  int appendHold;
  KeisenElm* cursor;  // not owned
};

// 1 when target is start, else the prev steps from start to target plus 1; 0 when the walk
// ends first.
int GetKeisenElmNo(KeisenElm* start, KeisenElm* target);
// The n-th bar counted from the oldest as 1, n = offset / pitch + start; the head counts as the
// element after the newest bar; null beyond it, below 1, or for a pitch of 0.
KeisenElm* GetNthKeisenElm(int offset, int pitch, int start, KeisenList* list);

// "%.2f" of the value into out (size bytes, at least 32); the same text as the C library's,
// made without it for the prices and line values the chart writes by the thousand. Returns
// the length.
int KeisenFormatHundredths(double value, char* out, size_t size);
// The same, returning the length of the text as it stands in out (cut to its room).
size_t KeisenFormatHundredthsCut(double value, char* out, size_t size);
// atof of a text; a text of the form digits "." two digits (what the line values hold) is read
// without the library, to the same double.
double KeisenParseHundredths(const char* text);

// Days since 1970-01-01 of a civil date (proleptic Gregorian), and back to yyyymmdd.
int KeisenDaysFromCivil(int y, int m, int d);
int KeisenCivilFromDays(int days);
