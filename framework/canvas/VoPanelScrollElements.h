// Windowless drawn buttons of canvas forms and of the bitmap scroll bars: the base of small
// drawn buttons, which reports a press strictly inside its drawn rectangle; the scroll arrow,
// which reports at once and then repeats while the left button stays down, each repeat 10 ms
// sooner down to 10 ms; and the scroll thumb, which remembers where it was grasped and reports
// its release. The drawn rectangle is the element's rectangle shifted by the host's offsets.
// Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "window/VoPanelControlElement.h"

class VOFC_API VoPanelDrawButtonElement : public VoPanelControlElement {
 public:
  VoPanelDrawButtonElement();
  ~VoPanelDrawButtonElement() override;

  // Sends the command to the host when pressed strictly inside, while enabled.
  int OnLButtonDown(HWND host, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND host, WPARAM wParam, LPARAM lParam) override;

 protected:
  // The element's rectangle shifted by the host's offsets.
  RECT DrawnRect();
  // The cursor lies strictly inside the drawn rectangle (edges are outside).
  bool CursorStrictlyInside(HWND host);
  // WM_COMMAND(id, lParam) to the host window.
  void SendCommand(LPARAM lParam);
};

class VOFC_API VoPanelScrollButtonElement : public VoPanelDrawButtonElement {
 public:
  static const int kFirstPeriod = 150;
  static const int kPeriodStep = 10;
  static const int kShortestPeriod = 10;
  static const int kRepeatTimer = 1;

  VoPanelScrollButtonElement();
  // Deletes the two arrow colour sets.
  ~VoPanelScrollButtonElement() override;

  void Show(HWND host, int id) override;
  void Draw(HDC dc) override;
  int OnLButtonDown(HWND host, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND host, WPARAM wParam, LPARAM lParam) override;
  // Timer 1: repeats while the left button is down, else stops and starts over at 150 ms.
  int OnTimer(HWND host, WPARAM wParam, LPARAM lParam) override;

  // One of 32778 left, 32779 right, 32780 up, 32781 down: the arrow's shape only.
  void SetPoint(int kind) { point = kind; }
  int GetPoint() { return point; }
  int GetTime() { return time; }
  Colorable* GetPolpenC() { return polpenC; }
  Colorable* GetPolbuckC() { return polbuckC; }
  void SetFocusable(int v) { focusable = v; }

 protected:
  int point;
  int time;  // repeat period in ms
  POINT polygon[6];
  Colorable* polpenC;   // owned
  Colorable* polbuckC;  // owned
  int focusable;
};

class VOFC_API VoPanelScrollSliderElement : public VoPanelDrawButtonElement {
 public:
  VoPanelScrollSliderElement();
  ~VoPanelScrollSliderElement() override;

  void Show(HWND host, int id) override;
  void Draw(HDC dc) override;
  int OnLButtonDown(HWND host, WPARAM wParam, LPARAM lParam) override;
  // Sends the command with lParam 0, wherever the cursor is.
  int OnLButtonUp(HWND host, WPARAM wParam, LPARAM lParam) override;

  POINT GetClickPoint() { return clickPoint; }
  void SetClickPoint(int x, int y) {
    clickPoint.x = x;
    clickPoint.y = y;
  }
  int IsVertical() { return vertical; }
  void SetFocusable(int v) { focusable = v; }

 protected:
  POINT clickPoint;  // grasp point relative to the element's left and top
  int vertical;
  int focusable;
};

// The chevron of a scroll arrow of the kind with its drawn top-left corner at (left, top);
// false for a kind without an arrow.
VOFC_API bool VoPanelScrollArrowPoints(int kind, int left, int top, POINT out[6]);
