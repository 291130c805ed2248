// The schedule grid's day cell: the holiday editor's flag and name (with the values they were
// loaded with), and the day's schedule entries, drawn one per line below the day's header line
// for as many lines as the cell holds; a grey triangle marks entries that did not fit.
#pragma once
#include "base/VoCompat.h"
#include "calendar_tree/DayElement.h"
#include "calendar_tree/SchejyuruList.h"

class VOFC_API DayCarenderSchejyuruElement : public DayElement {
 public:
  static const int kDayNameSize = 256;

  DayCarenderSchejyuruElement();
  ~DayCarenderSchejyuruElement() override;
  void initialize() override;
  void DrawElm(HDC hdc, RECT* cell) override;
  // Dates, flags, names, entries, rectangle and widest entry cleared.
  void InitSet() override;
  // 1 when the flag or the name differs from the loaded one.
  int IsUpdate() override;

  int isHoriday() { return horiday; }
  void isHoriday(int v) { horiday = v; }
  int isInitHoriday() { return initHoriday; }
  void isInitHoriday(int v) {
    horiday = v;
    initHoriday = v;
  }
  char* GetDayName() { return dayName; }
  void SetDayName(char* name);
  char* GetInitDayName() { return initDayName; }
  void SetInitDayName(char* name);
  COLORREF GetHoridayCr() { return horidayCr; }
  void SetHoridayCr(COLORREF cr) { horidayCr = cr; }
  COLORREF GetDayNameCr() { return dayNameCr; }
  void SetDayNameCr(COLORREF cr) { dayNameCr = cr; }

  SchejyuruList* GetKeySl() { return keySl; }
  void SetMPoint(POINT* p) { mPoint = p; }
  int GetRowHeight() { return rowHeight; }
  COLORREF GetNowCr() { return nowCr; }
  int GetPopWidth() { return popWidth; }
  void SetPopWidth(int v) { popWidth = v; }

 protected:
  int horiday;
  int initHoriday;
  COLORREF horidayCr;
  char dayName[kDayNameSize];
  char initDayName[kDayNameSize];
  COLORREF dayNameCr;
  SchejyuruList* keySl;  // owned
  POINT* mPoint;         // not owned: the grid's mouse position
  int rowHeight;
  COLORREF nowCr;  // background of the last draw
  int popWidth;    // widest entry text seen by the draws
};

// The header line "day name" of a schedule day in r: single line, vertically centred, end
// ellipsis, transparent, in the current font and text colour; nothing for day 0.
VOFC_API void DrawSchejyuruDayHeader(HDC hdc, DayElement* day, const char* name, const RECT& r);
