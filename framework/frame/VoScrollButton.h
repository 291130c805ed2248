// The two child windows of the first-generation scroll bar: the arrow button, which reports a
// press at once and then repeats while the left button stays down, each repeat 10 ms sooner
// than the last down to 10 ms; and the thumb, which remembers where it was grasped and reports
// every move made with the button down so that the bar can follow the drag.
#pragma once
#include "base/VoCompat.h"
#include "window/VoStateControl.h"

class VOFC_API VoScrollButton : public VoStateControl {
 public:
  static const int kFirstPeriod = 150;  // ms before the first repeat
  static const int kPeriodStep = 10;    // each repeat comes this much sooner
  static const int kShortestPeriod = 10;
  static const int kRepeatTimer = 1;

  VoScrollButton(char* caption, int x, int y, int width, int height);
  ~VoScrollButton() override;

  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnEraseBkgnd(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnTimer(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // One of 32778 left, 32779 right, 32780 up, 32781 down; set before Show.
  void SetPoint(int kind) { point = kind; }
  int GetPoint() { return point; }
  Colorable* GetPolpenC() { return polpenC; }
  Colorable* GetPolbuckC() { return polbuckC; }
  void SetFocusable(int v) { focusable = v; }
  int GetTime() { return time; }
  // The arrow polygon made at WM_CREATE (6 points).
  const POINT* GetPolygon() { return polygon; }

 protected:
  int point;
  int time;  // current repeat period in ms
  POINT polygon[6];
  Colorable* polpenC;   // owned
  Colorable* polbuckC;  // owned
  int focusable;
};

class VOFC_API VoScrollSrider : public VoStateControl {
 public:
  VoScrollSrider(char* caption, int x, int y, int width, int height, int vertical);
  ~VoScrollSrider() override;

  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
  int OnEraseBkgnd(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  POINT GetClickPoint() { return clickPoint; }
  void SetClickPoint(int x, int y) {
    clickPoint.x = x;
    clickPoint.y = y;
  }
  int IsVertical() { return vertical; }
  void SetFocusable(int v) { focusable = v; }

 protected:
  POINT clickPoint;  // client point of the press
  int vertical;
  int focusable;
};

// Fills the arrow polygon of a 17-pixel button for the kind; false (points untouched) for a
// kind that has no arrow.
VOFC_API bool VoScrollArrowPolygon(int kind, POINT out[6]);
