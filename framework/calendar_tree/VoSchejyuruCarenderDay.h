// The schedule month grid and its list popup. The grid is a day grid whose cells list their
// schedule entries; when the mouse rests in a cell the popup opens over it, grown to hold every
// entry, and a click on one of its lines tells the listener which entry was chosen (382) or
// that none was (383). The owner fills the days and their entries; nothing is stored here.
#pragma once
#include "base/VoCompat.h"
#include "calendar_tree/DayCarenderSchejyuruElement.h"
#include "calendar_tree/VoCarenderDay.h"
#include "window/VoBitMapControl.h"

class VOFC_API VoSchejyuruPopup : public VoBitMapControl {
 public:
  static const int kChosenCommand = 382;
  static const int kNoneCommand = 383;
  static const int kTextSize = 260;

  VoSchejyuruPopup(char* caption, int x, int y, int width, int height);
  ~VoSchejyuruPopup() override;
  // Popup window of class "VoSchejyuruPopup".
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The line under the mouse becomes the moving row.
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Chooses the entry of the moving row and tells the listener (382, or 383 for none).
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnMouseWheel(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSetFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void Draw() override;
  using VoBitMapControl::Draw;

  VoControl* GetListener() { return listener; }
  void SetListener(VoControl* control) { listener = control; }
  SchejyuruList* GetKeySl() { return keySl; }
  void SetKeySl(SchejyuruList* list) { keySl = list; }
  void SetMovingRow(int row) { movingRow = row; }
  int GetMovingRow() { return movingRow; }
  char* GetSelStr() { return selStr; }
  char* GetSelKey() { return selKey; }
  int GetRowHeight() { return rowHeight; }
  void SetRowHeight(int v) { rowHeight = v; }
  void SetTabWidth(int v) { tabWidth = v; }
  int IsOverHeight() { return overHeight; }
  void IsOverHeight(int v) { overHeight = v; }
  void SetOnElm(DayElement* day) { onElm = day; }
  DayElement* GetOnElm() { return onElm; }
  SchejyuruElement* GetSelectElm() { return selectElm; }

 protected:
  // Sets the moving row from a client point inside the client; 0 when outside.
  int TrackRow(int x, int y);

  VoControl* listener;   // not owned
  SchejyuruList* keySl;  // not owned
  int movingRow;         // 0-based line under the mouse; -1 is the header line
  char selStr[kTextSize];
  char selKey[kTextSize];
  int rowHeight;
  int tabWidth;
  int overHeight;
  DayElement* onElm;            // not owned
  SchejyuruElement* selectElm;  // not owned
};

class VOFC_API VoSchejyuruCarenderDay : public VoCarenderDay {
 public:
  // Six rows of seven schedule day cells in place of the base's plain ones; the popup made.
  VoSchejyuruCarenderDay(char* caption, int x, int y, int width, int height);
  // Destroys the popup's window and deletes it; the base deletes the rows.
  ~VoSchejyuruCarenderDay() override;
  // Child window of class "VoSchejyuruCarenderDay".
  void Show(HWND parent, int id) override;
  // The bitmap, then the popup's window (hidden), owned by the grid's window.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Follows the mouse from cell to cell: a move within a cell opens the popup over it.
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnMouseWheel(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void Draw() override;
  using VoCarenderDay::Draw;

  // Opens the popup over the hovered cell, grown right and down to hold the day's entries.
  void PreparePopup();

  int GetOnRowRow() { return onRowRow; }
  void SetOnRowRow(int v) { onRowRow = v; }
  VoSchejyuruPopup* GetVoSchejyuruPopup() { return popup; }
  DayCarenderSchejyuruElement* GetOnSchejyuruDay() { return onDay; }
  RECT GetOnCellRect() { return RECT{onLeft, onTop, onRight, onBottom}; }

 protected:
  // The popup's entries forgotten and its picture cleared; the window stays where it is.
  void EmptyPopup();
  // One mouse move at client (x, y); false when it lay outside the grid.
  bool TrackMove(HWND hwnd, int x, int y);

  int onRowRow;
  POINT mousePoint;                    // the last mouse position; every cell points at it
  DayCarenderSchejyuruElement* onDay;  // not owned: a cell of rows
  int onLeft;
  int onTop;
  int onRight;
  int onBottom;
  VoSchejyuruPopup* popup;  // owned
};
