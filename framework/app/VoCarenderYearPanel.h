// The holiday calendar editor: twelve consecutive months in three rows of four on which the
// user marks holidays and names days. A click on a day of a month opens the rule dialog filled
// from that day; its "OK" applies the rule to every matching day of the twelve months. The days
// are holiday-editor cells whose flag and name, with the values they were loaded with, are the
// editor's data: the owner loads them, asks IsUpdate and reads them back. Nothing is saved here.
// A one-month variant (a month panel driven by a year and month header) sits beside it.
#pragma once
#include "base/VoCompat.h"
#include "app/VoCarenderHensyuDialog.h"
#include "calendar_tree/CarenderColumnElement.h"
#include "calendar_tree/DayRowList.h"
#include "calendar_tree/VoCarenderColumn.h"
#include "calendar_tree/VoCarenderDay.h"
#include "calendar_tree/VoDaysX.h"
#include "canvas/VoCanpusPanelX.h"
#include "frame/VoPanelX.h"
#include "frame/VoScrollablePanelX.h"
#include "window/VoBitMapControl.h"

class VoApliElement;

class VOFC_API VoCarenderYearPanelArea : public VoBitMapControl {
 public:
  static const int kMonths = 12;
  static const int kTextSize = 256;

  VoCarenderYearPanelArea(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  // Deletes the headers, grids and today; the dialog's window is destroyed before it goes.
  ~VoCarenderYearPanelArea() override;
  // 1 when any day's flag or name differs from the value it was loaded with.
  int IsUpdate() override;
  // Child window of class "VoCarenderYearPanelArea".
  void Show(HWND parent, int id) override;
  // The bitmap, then the dialog's window (hidden) with the area as its command window.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 350 from a page applies its rule; 350 from anything else and 351 hide the dialog.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // A click on a day of its month opens the rule dialog filled from the day.
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The dialog's close box hides it.
  int OnSysCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void Draw() override;
  using VoBitMapControl::Draw;

  // Twelve months from (year, month), normalised; nothing is drawn.
  void SetYearMonth(int year, int month);
  void AllDayRowInitSet();
  DayElement* GetStartDayElm();
  DayElement* GetEndDayElm();
  // The day whose month's grid box and whose cell hold the point (bounds inclusive), or null.
  DayElement* GetPointElement(POINT pt);

  DayElement* GetSelectDay() { return selectDay; }
  DayRowList* GetDayRowList(int index) { return index >= 0 && index < kMonths ? grids[index] : nullptr; }
  VoCarenderHensyuDialog* GetVoCarenderHensyuDialog() { return dialog; }
  int GetMonthWidth() { return monthWidth; }
  void SetMonthWidth(int v) { monthWidth = v; }
  void SetSyuHaikeiC(COLORREF cr) { syuHaikeiC = cr; }
  void SetSyuPenC(COLORREF cr) { syuPenC = cr; }
  char* GetMonthText(int index) { return monthTexts[index]; }
  char* GetYearText(int index) { return yearTexts[index]; }
  RECT GetGridBox(int index) { return gridBoxes[index]; }
  RECT GetTitleBox(int index) { return titleBoxes[index]; }

 protected:
  // Lays out the twelve months from the sizes; the view size follows the last day.
  void LayOut();
  // Redraws one day into the bitmap with the mouse-over flag given.
  void DrawDay(DayElement* day, int over);
  // Applies the dialog's page of the given kind; hides the dialog.
  void ApplyNichiRule();
  void ApplyYoubiRule();
  void FinishRule();

  VoApliElement* apliElm;                    // not owned
  CarenderColumnList* columnLists[kMonths];  // owned
  VoDaysX* today;                            // owned
  int monthWidth;
  int gridHeight;
  int headerHeight;
  COLORREF syuHaikeiC;
  COLORREF syuPenC;
  int headerFontSize;
  int gap;
  int titleHeight;
  RECT titleBoxes[kMonths];
  char monthTexts[kMonths][kTextSize];
  char yearTexts[kMonths][kTextSize];
  DayRowList* grids[kMonths];  // owned
  int titleFontSize;
  RECT gridBoxes[kMonths];
  DayElement* selectDay;           // not owned: the day under the mouse
  DayElement* lastSelectDay;       // not owned: the day drawn hovered last
  VoCarenderHensyuDialog* dialog;  // owned
};

class VOFC_API VoCarenderYearPanel : public VoPanelX {
 public:
  VoCarenderYearPanel(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  // Destroys and deletes the area, then the scrollable panel.
  ~VoCarenderYearPanel() override;
  // Child window of class "VoCarenderYearPanel".
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoCarenderYearPanelArea* GetVoCarenderYearPanelArea() { return area; }
  VoScrollablePanelX* GetScrollablePanel() { return scrollPanel; }

 protected:
  VoApliElement* apliElm;           // not owned
  VoScrollablePanelX* scrollPanel;  // owned
  VoCarenderYearPanelArea* area;    // owned
};

// One month grid of plain day cells under its weekday header.
class VOFC_API VoCarenderMonthPanel : public VoPanelX {
 public:
  VoCarenderMonthPanel(char* caption, int x, int y, int width, int height);
  ~VoCarenderMonthPanel() override;
  // Child window of class "VoCarenderMonthPanel".
  void Show(HWND parent, int id) override;
  // The top and left edges in the frame colour.
  void Draw(HDC hdc, RECT* rect) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // A click on the hovered day clicks it (a check cell toggles) and redraws the grid.
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Passed on to the parent as a horizontal wheel turn.
  int OnMouseWheel(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  void SetYearMonth(int year, int month);
  DayElement* GetStartDay();
  DayElement* GetLastDay();

  VoCarenderColumn* GetVoCarenderColumn() { return column; }
  VoCarenderDay* GetVoCarenderDay() { return dayGrid; }

 protected:
  VoCarenderColumn* column;  // owned
  VoDaysX* today;            // owned
  VoCarenderDay* dayGrid;    // owned
};

// Year and month drop-downs with previous and next icons that drive a linked month panel.
class VOFC_API VoCarenderHeader : public VoCanpusPanelX {
 public:
  static const int kPrevCommand = 311;
  static const int kNextCommand = 309;

  VoCarenderHeader(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  ~VoCarenderHeader() override;
  // Child window of class "VoCarenderHeader".
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 32916 from a drop-down, 311 and 309 move the linked month panel; every command goes on.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Does nothing.
  void InitPanel() override;

  VoPanelComboBoxElement* GetNenCb() { return nenCb; }
  VoPanelComboBoxElement* GetTsukiCb() { return tsukiCb; }
  VoPanelLabelElement* GetNenLb() { return nenLb; }
  VoPanelLabelElement* GetTsukiLb() { return tsukiLb; }
  VoPanelIconButtonElement* GetPrevBt() { return prevBt; }
  VoPanelIconButtonElement* GetNextBt() { return nextBt; }
  void SetVoCarenderMonthPanel(VoCarenderMonthPanel* panel) { monthPanel = panel; }

 protected:
  VoApliElement* apliElm;         // not owned
  VoPanelComboBoxElement* nenCb;  // the elements are owned by the element list
  VoPanelComboBoxElement* tsukiCb;
  VoPanelLabelElement* nenLb;
  VoPanelLabelElement* tsukiLb;
  VoPanelIconButtonElement* prevBt;
  VoPanelIconButtonElement* nextBt;
  VoCarenderMonthPanel* monthPanel;  // not owned
};
