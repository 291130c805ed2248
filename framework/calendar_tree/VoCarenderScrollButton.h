// The triangle buttons of the month-calendar popup: a press shows the selected look, the
// release tells the parent with WM_COMMAND of the button's id. The arrow selector (32778 left,
// 32779 right) picks the triangle.
#pragma once
#include "base/VoCompat.h"
#include "window/VoStateControl.h"
#include "window/VoCommands.h"

class VOFC_API VoCarenderScrollButton : public VoStateControl {
 public:
  static const int kPrevious = vo_cmd::kScrollLeft;
  static const int kNext = vo_cmd::kScrollRight;

  VoCarenderScrollButton(char* caption, int x, int y, int width, int height);
  ~VoCarenderScrollButton() override;
  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Repeats the command while the left button is held, each time 10 ms sooner (down to 10 ms);
  // once it is up, stops and restores the 150 ms interval. Nothing here arms the timer.
  int OnTimer(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  int GetPoint() { return point; }
  void SetPoint(int v) { point = v; }
  int GetInterval() { return interval; }
  // The triangle's corner i (0-2) as set at creation.
  POINT GetCorner(int i);

 private:
  int point;     // arrow selector
  int interval;  // repeat interval in milliseconds
  int x1, y1, x2, y2, x3, y3;
  HPEN nullPen;  // stock pen, not owned
  HBRUSH brush;  // owned
};
