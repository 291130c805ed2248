// Week rows and the month fill. The fill counts dates itself instead of going through the
// run-time library's mktime, which cannot convert dates before 1970; the Gregorian weekday
// formula gives the same Sunday for every year the library can show.
#include "base/VoCompat.h"
#include "calendar_tree/DayRowList.h"
#include "text/VoDate.h"

// ---- DayElementList ----

DayElementList::DayElementList() {}
DayElementList::~DayElementList() {}

DayElement* DayElementList::CreateDayElement() {
  DayElement* day = new DayElement();
  AppendElement(day);
  return day;
}

DayCheckElement* DayElementList::CreateDayCheckElement() {
  DayCheckElement* day = new DayCheckElement();
  AppendElement(day);
  return day;
}

DayCarenderHensyuElement* DayElementList::CreateDayCarenderHensyuElement() {
  DayCarenderHensyuElement* day = new DayCarenderHensyuElement();
  AppendElement(day);
  return day;
}

DayCarenderSchejyuruElement* DayElementList::CreateDayCarenderSchejyuruElement() {
  DayCarenderSchejyuruElement* day = new DayCarenderSchejyuruElement();
  AppendElement(day);
  return day;
}

// The casts assume every element of a row is a DayElement. This holds while cells are only added
// through the Create functions, and the same goes for rows added through CreateElm.
DayElement* DayElementList::GetFirstDay() { return static_cast<DayElement*>(GetFirstElement()); }

DayElement* DayElementList::NextDay(DayElement* day) {
  return day ? static_cast<DayElement*>(day->GetNextElement()) : nullptr;
}

// ---- DayRowList ----

DayRowList::DayRowList() {}
DayRowList::~DayRowList() {}

DayElementList* DayRowList::CreateElm() {
  DayElementList* row = new DayElementList();
  AppendElement(row);
  return row;
}

DayElementList* DayRowList::GetFirstRow() {
  VoListXElement* e = GetFirstElement();
  return e ? static_cast<DayElementList*>(e) : nullptr;
}

DayElementList* DayRowList::NextRow(DayElementList* row) {
  if (!row) return nullptr;
  VoListXElement* e = row->GetNextElement();
  return e ? static_cast<DayElementList*>(e) : nullptr;
}

// ---- FillDayRowList ----

namespace {
const COLORREF kSundayCr = RGB(255, 127, 127);
const COLORREF kSaturdayCr = RGB(127, 127, 255);
const COLORREF kWeekdayCr = RGB(32, 32, 32);
const COLORREF kOtherMonthCr = RGB(244, 244, 244);

// 0 = Sunday, for any Gregorian date.
int WeekdayOf(int year, int month, int day) {
  static const int kMonthOffset[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  // January and February are counted with the previous year, so a leap day only shifts the dates
  // that come after it.
  if (month < 3) year -= 1;
  // Example: for 1 March 2024 the sum is 2024 + 506 - 20 + 5 + 2 + 1 = 2518, and 2518 % 7 = 5, a
  // Friday.
  int w = (year + year / 4 - year / 100 + year / 400 + kMonthOffset[month - 1] + day) % 7;
  // For years below 1, % can give a negative remainder; adding 7 brings it into 0-6.
  return w < 0 ? w + 7 : w;
}

struct Cursor {
  int year;
  int month;
  int day;
};

void StepForward(Cursor* c) {
  if (++c->day <= GetDaysOfMonth(c->year, c->month)) return;
  c->day = 1;
  if (++c->month > 12) {
    c->month = 1;
    ++c->year;
  }
}

// The date n days before the first of the month (n from 0 to 6).
Cursor BackFromFirst(int year, int month, int n) {
  Cursor c = {year, month, 1};
  if (n == 0) return c;
  c.month = month - 1;
  if (c.month < 1) {
    c.month = 12;
    c.year = year - 1;
  }
  // Example: March 2024 starts on a Friday (n = 5) and February has 29 days, so the grid starts at
  // 29 + 1 - 5 = 25 February.
  c.day = GetDaysOfMonth(c.year, c.month) + 1 - n;
  return c;
}
}  // namespace

void FillDayRowList(int year, int month, DayRowList* rows) {
  // A month for which GetDaysOfMonth gives 0 days leaves every cell as it was.
  if (!rows || GetDaysOfMonth(year, month) == 0) return;
  Cursor c = BackFromFirst(year, month, WeekdayOf(year, month, 1));
  int column = 0;
  for (DayElementList* row = rows->GetFirstRow(); row; row = DayRowList::NextRow(row)) {
    // The weekday colour comes from the column, not from the date, so it is right only when every
    // row has seven cells starting with Sunday.
    column = 0;
    for (DayElement* day = row->GetFirstDay(); day; day = DayElementList::NextDay(day), ++column) {
      day->SetYear(c.year);
      day->SetMonth(c.month);
      day->SetDay(c.day);
      COLORREF cr = kOtherMonthCr;
      if (c.month == month) {
        day->SetMonthValue(1);
        // Enable is set from the month on every fill, so cells reused for another month lose an
        // earlier disabled state.
        day->isEnable(1);
        int weekday = column % 7;
        cr = weekday == 0 ? kSundayCr : weekday == 6 ? kSaturdayCr : kWeekdayCr;
      } else {
        day->SetMonthValue(0);
        day->isEnable(0);
      }
      day->GetFontable()->GetFontC()->SetDefCr(cr);
      // The cursor carries across rows, so the dates run on for as many cells as the rows hold; 6
      // rows of 7 cover any month.
      StepForward(&c);
    }
  }
}
