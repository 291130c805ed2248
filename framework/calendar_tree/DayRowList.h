// The month grid of the calendar views: a row list of week rows, each row a list of day cells
// and at the same time an element of the row list. FillDayRowList lays a month onto such a
// grid from the Sunday on or before the 1st, so 42 cells always start on a Sunday.
#pragma once
#include "base/VoCompat.h"
#include "calendar_tree/DayCarenderSchejyuruElement.h"
#include "calendar_tree/DayElement.h"
#include "lists/VoListX.h"

// One week row: owns its cells.
class VOFC_API DayElementList : public VoListX, public VoListXElement {
 public:
  DayElementList();
  ~DayElementList() override;
  // Each appends a new cell of its kind and returns it (owned by the row).
  DayElement* CreateDayElement();
  DayCheckElement* CreateDayCheckElement();
  DayCarenderHensyuElement* CreateDayCarenderHensyuElement();
  DayCarenderSchejyuruElement* CreateDayCarenderSchejyuruElement();

  DayElement* GetFirstDay();
  static DayElement* NextDay(DayElement* day);
};

// The rows of a month grid: owns its rows.
class VOFC_API DayRowList : public VoListX {
 public:
  DayRowList();
  ~DayRowList() override;
  // Appends a new empty row and returns it.
  DayElementList* CreateElm();

  DayElementList* GetFirstRow();
  static DayElementList* NextRow(DayElementList* row);
};

// Lays the month onto the rows: each cell takes the date of its place counted from the Sunday
// on or before the 1st; days of the month are enabled with month value 1 and the weekday text
// colours, the neighbouring months' days disabled and pale. A month outside 1-12 or year 0
// leaves the grid as it was.
VOFC_API void FillDayRowList(int year, int month, DayRowList* rows);
