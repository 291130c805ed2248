// A small date record (year, month, day, weekday) that calendar views keep for the month shown
// and the day marked, and a list of such records.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoListX.h"

class VOFC_API VoDaysX : public VoListXElement {
 public:
  VoDaysX();
  ~VoDaysX() override;

  int GetYear() { return year; }
  void SetYear(int v) { year = v; }
  int GetMonth() { return month; }
  void SetMonth(int v) { month = v; }
  int GetDay() { return day; }
  void SetDay(int v) { day = v; }
  int GetYoubi() { return youbi; }
  void SetYoubi(int v) { youbi = v; }

 private:
  int year;
  int month;
  int day;
  int youbi;
};

class VOFC_API VoDaysXList : public VoListX {
 public:
  VoDaysXList();
  ~VoDaysXList() override;
  // Appends a new cleared record and returns it (owned by the list).
  VoDaysX* CreateElm();
};
