// The up-down element of canvas forms: one half of a windowless spin control, an up or a down
// arrow that steps the number shown by another element between 1 and 99. A press steps once and
// starts timer 1 on the drawing area, whose ticks reach the element under the mouse; each tick
// steps again while the left button stays down. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "window/VoPanelControlElement.h"

class VOFC_API VoPanelUpDownBtElement : public VoPanelControlElement {
 public:
  static const int kUp = 32910;
  static const int kDown = 32911;
  static const int kRepeatTimer = 1;
  static const int kRepeatPeriod = 150;
  static const int kSmallest = 1;
  static const int kLargest = 99;

  VoPanelUpDownBtElement();
  // Deletes the two arrow colour sets; the number element belongs to the form.
  ~VoPanelUpDownBtElement() override;

  void Show(HWND area, int id) override;
  void Draw(HDC dc) override;
  // Enabled: steps, sends the element's id to the form and starts the repeat timer.
  int OnLButtonDown(HWND area, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND area, WPARAM wParam, LPARAM lParam) override;
  // Timer 1: steps again while the left button is down, else stops.
  int OnTimer(HWND area, WPARAM wParam, LPARAM lParam) override;

  // 32910 up (the default) or 32911 down; any other value steps nothing.
  void SetPoint(int direction) { point = direction; }
  int GetPoint() { return point; }
  int GetTime() { return time; }
  Colorable* GetPolpenC() { return polpenC; }
  Colorable* GetPolbuckC() { return polbuckC; }
  void SetNumVoPanelControlElement(VoPanelControlElement* e) { numElm = e; }
  VoPanelControlElement* GetNumVoPanelControlElement() { return numElm; }
  // The arrow from the last drawing.
  const POINT* GetArrow() { return arrow; }

 protected:
  // Moves the number one step in the element's direction, within 1 to 99, and asks the form
  // to redraw the number element; false when nothing changed.
  bool Step();

  POINT arrow[3];
  Colorable* polpenC;             // owned
  Colorable* polbuckC;            // owned
  int point;                      // direction
  int time;                       // repeat period in ms
  VoPanelControlElement* numElm;  // not owned: the form's element showing the number
};
