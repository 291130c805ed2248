// The day grid of the calendar views: six week rows of day cells drawn into an off-screen
// bitmap. The grid marks one date, lights the cell under the mouse and remembers it as the day
// a click chooses; a click is passed to the parent as WM_LBUTTONUP.
#pragma once
#include "base/VoCompat.h"
#include "calendar_tree/DayRowList.h"
#include "calendar_tree/VoCarenderColumn.h"
#include "calendar_tree/VoDaysX.h"
#include "window/VoBitMapControl.h"

class VOFC_API VoCarenderDay : public VoBitMapControl {
 public:
  static const int kRows = 6;
  static const int kColumns = 7;

  // Six rows of seven plain cells; column c gets weekday c. Cells of neighbouring months keep
  // a white cell: their disabled colours are their normal ones.
  VoCarenderDay(char* caption, int x, int y, int width, int height);
  ~VoCarenderDay() override;
  void Show(HWND parent, int id) override;
  void Draw() override;
  using VoBitMapControl::Draw;
  // Tracks the mouse over the grid in a local loop while it is captured (see the .cpp).
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Passes the click to the parent unchanged.
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  DayRowList* GetDayRowList() { return rows; }
  int GetRowHeight() { return rowHeight; }
  int GetColumnWidth() { return columnWidth; }
  VoCarenderColumn* GetVoCarenderColumn() { return column; }
  void SetVoCarenderColumn(VoCarenderColumn* c) { column = c; }
  int GetOnColumn() { return onColumn; }
  void SetOnColumn(int v) { onColumn = v; }
  int GetOnRow() { return onRow; }
  void SetOnRow(int v) { onRow = v; }
  void SetTodayDaysData(VoDaysX* days) { todayDays = days; }
  // The cell under the mouse at the last draw; null until one was hovered.
  DayElement* GetSelectDay() { return selectDay; }

 protected:
  // Stores the hover cell of a client point; 1 when it changed. 0 and nothing stored for a
  // point outside the client.
  int TrackPoint(int x, int y);
  // Fills the client and draws every cell into the bitmap, the last column ending at
  // lastColumnRight; returns the cell under the mouse, or null.
  DayElement* DrawDays(const RECT& client, int lastColumnRight);
  // Text colour of an in-month cell: the header cell of its weekday.
  COLORREF WeekdayColor(int youbi);

  DayRowList* rows;          // owned
  int rowHeight;             // client height / 6 at the last draw
  int columnWidth;           // client width / header cells at the last draw
  VoCarenderColumn* column;  // not owned: the header beside the grid
  int onColumn;              // 1-based, 0 for none
  int onRow;                 // 1-based, 0 for none
  VoDaysX* todayDays;        // not owned: the date to mark
  DayElement* selectDay;     // not owned: a cell of rows
};
