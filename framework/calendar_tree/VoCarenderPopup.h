// The month-calendar popup, the date picker of every date field: a borderless popup with a
// title, previous and next buttons, the weekday header and the day grid. It never stores a
// chosen date: it tells its one listener (a control or a canvas element) that a day was
// clicked or that it lost the focus, with its own window as lParam, and the listener reads the
// day from the grid. Owners place it and slide it open with timer 32894.
#pragma once
#include "base/VoCompat.h"
#include "calendar_tree/VoCarenderColumn.h"
#include "calendar_tree/VoCarenderDay.h"
#include "calendar_tree/VoCarenderScrollButton.h"
#include "calendar_tree/VoDaysX.h"
#include "window/VoControl.h"

class VoPanelControlElement;

class VOFC_API VoCarenderPopup : public VoControl {
 public:
  static const int kSlideTimer = 32894;
  static const int kPopHeight = 173;
  static const int kPopWidth = 200;

  // Owners pass an empty caption and a zero rectangle; the marked day starts as today.
  VoCarenderPopup(char* caption, int x, int y, int width, int height);
  // Deletes the day records, then destroys and deletes the buttons, the header and the grid.
  ~VoCarenderPopup() override;
  // Creates the popup window (zero-sized until an opener moves it); the id is only stored.
  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 32778 and 32779 step the shown month back and forth.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Reports a click on a day to the listener.
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Timer 32894 slides the popup open to its target height.
  int OnTimer(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Reports the loss of the focus to the listener.
  int OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Shows that month (nothing is drawn); an impossible month leaves the grid as it was.
  void SetYearMonth(int year, int month);
  // Draws the grid and invalidates it and the popup.
  void UpdateControl();
  void SetListener(VoControl* control);
  void SetListener(VoPanelControlElement* element);
  VoControl* GetListenerControl() { return listenerCtrl; }
  VoPanelControlElement* GetListenerElement() { return listenerElm; }
  void SetPopPoint(POINT pt);
  POINT GetPopPoint();
  VoDaysX* GetDays() { return days; }
  VoDaysX* GetTodayDays() { return todayDays; }
  VoCarenderDay* GetCarenderDay() { return carenderDay; }
  VoCarenderScrollButton* GetPrevButton() { return prevButton; }
  VoCarenderScrollButton* GetNextButton() { return nextButton; }
  VoCarenderColumn* GetVoCarenderColumn() { return column; }
  int GetPopHeight() { return popHeight; }
  int GetPopWidth() { return popWidth; }
  int GetSlideInterval() { return slideInterval; }

 private:
  // Sends or calls the report of message to the listener.
  void Report(UINT message, WPARAM wParam);
  void StepMonth(int command);
  void SlideStep(HWND hwnd);

  VoControl* listenerCtrl;             // not owned
  VoPanelControlElement* listenerElm;  // not owned
  VoDaysX* days;                       // owned: the month shown
  VoCarenderScrollButton* prevButton;  // owned
  VoCarenderScrollButton* nextButton;  // owned
  VoCarenderColumn* column;            // owned
  VoCarenderDay* carenderDay;          // owned
  VoDaysX* todayDays;                  // owned: the day marked
  int popHeight;
  int slideHeight;   // height reached by the running slide, 0 between slides
  int targetHeight;  // height the slide ends at
  int popWidth;
  int slideInterval;  // milliseconds, for openers
  int popX;
  int popY;
};
