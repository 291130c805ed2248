// One day cell of every calendar view: its date, whether it belongs to the month shown, its
// last laid-out rectangle, state colours and font, and its own drawing into a DC. It holds no
// window. The specialised cells (check cell, holiday-editor cell) add their state after the
// base fields; field and virtual-slot order are fixed because programs derive from them.
#pragma once
#include "base/VoCompat.h"
#include "gdi/VoColorable.h"
#include "gdi/VoFontable.h"
#include "lists/VoListX.h"

class VOFC_API DayElement : public VoListXElement {
 public:
  DayElement();
  DayElement(const DayElement&) = delete;
  DayElement& operator=(const DayElement&) = delete;
  ~DayElement() override;

  // Clears links, text, date, initial date and weekday; format 0x8025, month value 1,
  // rectangle 0, enabled, no select or mouse-over state. Colours and font stay.
  void initialize() override;
  virtual void DrawElm(HDC hdc, RECT* cell);
  // 1; a plain cell has nothing to toggle.
  virtual int ClickElm(POINT pt);
  // Empties the date and initial date and resets the text colour; state and rectangle stay.
  virtual void InitSet();
  virtual void SetMonthValue(int value);
  virtual int isEnable();
  virtual void isEnable(int value);
  // 1 when the date differs from the date the cell was loaded with.
  virtual int IsUpdate();

  // The date as SetDayElementStr writes it (out: 64 bytes).
  void ConvertDayStr(char* out, char* separator);
  // The one-character weekday name ("日" .. "土"); out (3 bytes or more) is left as it was for
  // a weekday outside 0-6.
  void SetYoubiStr(char* out);

  int GetYear() { return year; }
  void SetYear(int v) { year = v; }
  int GetMonth() { return month; }
  void SetMonth(int v) { month = v; }
  int GetDay() { return day; }
  void SetDay(int v) { day = v; }
  int GetInitYear() { return initYear; }
  void SetInitYear(int v) { initYear = v; }
  int GetInitMonth() { return initMonth; }
  void SetInitMonth(int v) { initMonth = v; }
  int GetInitDay() { return initDay; }
  void SetInitDay(int v) { initDay = v; }
  int GetYoubi() { return youbi; }
  void SetYoubi(int v) { youbi = v; }
  unsigned GetUFormat() { return uFormat; }
  void SetUFormat(unsigned v) { uFormat = v; }
  int GetMonthValue() { return monthValue; }
  int GetLeft() { return left; }
  void SetLeft(int v) { left = v; }
  int GetTop() { return top; }
  void SetTop(int v) { top = v; }
  int GetWidth() { return width; }
  void SetWidth(int v) { width = v; }
  int GetHeight() { return height; }
  void SetHeight(int v) { height = v; }
  int GetRight() { return left + width; }
  int GetBottom() { return top + height; }
  Colorable* GetBackGroundC() { return backGroundC; }
  Colorable* GetPenC() { return penC; }
  Fontable* GetFontable() { return fontable; }
  int isSelect() { return select; }
  void isSelect(int v) { select = v; }
  int isMouseOver() { return mouseOver; }
  void isMouseOver(int v) { mouseOver = v; }

 protected:
  // The state entry of a colour set: disabled, selected, hover, else normal.
  COLORREF StateColor(Colorable* colors);
  // Fills the cell in back, draws its bottom and right edges in frame, and the day number.
  void DrawCell(HDC hdc, RECT* cell, COLORREF back, COLORREF frame);

  char text[32];  // scratch text of the day number
  int year;
  int month;
  int day;
  int initYear;
  int initMonth;
  int initDay;
  int youbi;  // 0 = Sunday .. 6 = Saturday
  unsigned uFormat;
  int monthValue;  // 1: the day belongs to the month shown
  int left;
  int top;
  int width;
  int height;
  Colorable* backGroundC;  // owned
  Colorable* penC;         // owned
  Fontable* fontable;      // owned; its normal text colour is the day number's
  int select;
  int mouseOver;
  int enable;
};

// A cell with a tick: a click toggles it.
class VOFC_API DayCheckElement : public DayElement {
 public:
  DayCheckElement();
  void initialize() override;
  void DrawElm(HDC hdc, RECT* cell) override;
  // Toggles the tick and returns its new state.
  int ClickElm(POINT pt) override;
  void InitSet() override;

  int GetChecked() { return checked; }
  void SetChecked(int v) { checked = v; }
  void SetCheckCr(COLORREF cr) { checkCr = cr; }

 protected:
  int checked;
  COLORREF checkCr;
};

// The holiday editor's cell: a holiday flag and a day name, each with the value it was loaded
// with, so the editor's owner can tell which days the user changed.
class VOFC_API DayCarenderHensyuElement : public DayElement {
 public:
  static const int kDayNameSize = 256;

  DayCarenderHensyuElement();
  void initialize() override;
  // Holiday colour, then named-day colour, before the base state colours; a disabled day keeps
  // the disabled colours.
  void DrawElm(HDC hdc, RECT* cell) override;
  void InitSet() override;
  // 1 when the flag or the name differs from the loaded one; the date is not compared.
  int IsUpdate() override;

  int isHoriday() { return horiday; }
  void isHoriday(int v) { horiday = v; }
  int isInitHoriday() { return initHoriday; }
  // Loads the flag: sets both the current and the initial value.
  void isInitHoriday(int v) {
    horiday = v;
    initHoriday = v;
  }
  char* GetDayName() { return dayName; }
  // Copies the name, cut to the buffer on a whole character.
  void SetDayName(char* name);
  char* GetInitDayName() { return initDayName; }
  // Loads the name: sets both the current and the initial name.
  void SetInitDayName(char* name);
  COLORREF GetHoridayCr() { return horidayCr; }
  void SetHoridayCr(COLORREF cr) { horidayCr = cr; }
  COLORREF GetDayNameCr() { return dayNameCr; }
  void SetDayNameCr(COLORREF cr) { dayNameCr = cr; }

 protected:
  int horiday;
  int initHoriday;
  COLORREF horidayCr;
  char dayName[kDayNameSize];
  char initDayName[kDayNameSize];
  COLORREF dayNameCr;
};

// Writes the day's date as year, separator, two-digit month, separator, two-digit day
// ("2024-03-05" with "-") into out, which holds 64 bytes; nothing for a null day.
VOFC_API void SetDayElementStr(DayElement* day, char* out, char* separator);
