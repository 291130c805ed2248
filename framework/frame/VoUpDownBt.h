// The window spin control and the communication progress box. The spin control is a pair of
// small stacked arrow buttons, each a window of its own; a press reports at once and repeats
// while the left button stays down, each repeat 10 ms sooner down to 10 ms, and the pair passes
// every report on to its own parent, so the parent hears 32910 (up) and 32911 (down) whatever
// id the pair was shown with. The progress box is a plain grey box kept as the place of a
// communication progress display. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "window/VoBitMapControl.h"
#include "window/VoStateControl.h"

// Commands of the two spin buttons, which are also their window ids.
const int kVoSpinUp = 32910;
const int kVoSpinDown = 32911;

class VOFC_API VoUpDownBtElement : public VoStateControl {
 public:
  enum { kNoArrow = 32780 };  // the kind before the pair sets one, no triangle: a kind, not a command
  static const int kFirstPeriod = 150;
  static const int kPeriodStep = 10;
  static const int kShortestPeriod = 10;
  static const int kRepeatTimer = 1;

  VoUpDownBtElement(char* caption, int x, int y, int width, int height);
  // Deletes the two triangle colour sets.
  ~VoUpDownBtElement() override;

  void Show(HWND parent, int id) override;
  // Frame and background over rect, then the triangle, in the pressed, hover or normal colours.
  void Draw(HDC hdc, RECT* rect) override;
  // Makes the triangle of the kind.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnEraseBkgnd(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Reports to the parent at once and starts the repeat timer.
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Timer 1: reports again while the left button is down, else stops and starts over at 150 ms.
  int OnTimer(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // 32910 up or 32911 down; set before Show.
  void SetPoint(int kind) { point = kind; }
  int GetPoint() { return point; }
  int GetTime() { return time; }
  const POINT* GetTriangle() { return triangle; }
  Colorable* GetPolpenC() { return polpenC; }
  Colorable* GetPolbuckC() { return polbuckC; }

 protected:
  int point;
  int time;  // current repeat period in ms
  POINT triangle[3];
  Colorable* polpenC;   // owned: triangle outline
  Colorable* polbuckC;  // owned: triangle fill
};

class VOFC_API VoUpDownBt : public VoControl {
 public:
  static const int kButtonHeight = 13;

  VoUpDownBt(char* caption, int x, int y, int width, int height);
  // Destroys the down button's window and deletes it, then the up button's.
  ~VoUpDownBt() override;

  void Show(HWND parent, int id) override;
  // Shows the up button (id 32910) and the down button (id 32911).
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The up button on top, the down button one pixel row over its bottom edge.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Every command goes on to the pair's parent unchanged.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoUpDownBtElement* GetSmallButton() { return upBt; }
  VoUpDownBtElement* GetLargeButton() { return downBt; }

 protected:
  VoUpDownBtElement* upBt;    // owned
  VoUpDownBtElement* downBt;  // owned
};

class VOFC_API VoTusinProgress : public VoBitMapControl {
 public:
  VoTusinProgress(char* caption, int x, int y, int width, int height);
  ~VoTusinProgress() override;

  void Show(HWND parent, int id) override;
  // The whole client framed with the shared grey pen and filled with the background colour.
  void Draw() override;
  using VoBitMapControl::Draw;
};
