// The range slider: a thin rounded groove with one 8-pixel handle window dragged along it. The
// control reports after every move of the handle, and its parent reads where the handle stands
// as a fraction from 0 to 1. Beside it the family holds a plus or minus button that repeats
// while held and a rounded band, which the programs place themselves. Field and virtual order
// are a contract.
#pragma once
#include "base/VoCompat.h"
#include "window/VoStateControl.h"

// Ids of the family's children, which are also the commands they send.
const int kVoRangePlusId = 32879;
const int kVoRangeMinusId = 32880;
const int kVoRangeHorizonHandleId = 32881;
const int kVoRangeVerticalHandleId = 32882;
const int kVoRangeHorizonBandId = 32883;

// The handle's extent along the groove.
const int kVoRangeHandleLength = 8;

// Where a drag puts the handle: travel is the cursor less the point where the handle was
// grasped, limit the farthest offset. A travel of one pixel or less counts as the start, so a
// hand that barely moved leaves the handle at 0; the result is never below 0.
VOFC_API int VoRangeSliderDragOffset(int travel, int limit);
// The handle's offset as a fraction of the movable length, in single precision; 0 when there
// is no length to move along (a control no longer than its handle).
VOFC_API float VoRangeSliderFraction(int offset, int movable);
// The offset for a fraction: movable x fraction truncated toward zero, kept within the groove.
VOFC_API int VoRangeSliderOffsetAt(float fraction, int movable);

// The handle: press, drag and release are reported to the control as WM_COMMAND(its id, its
// window); without the button a move runs the hover tracking of VoStateControl.
class VOFC_API VoRangeSlider : public VoStateControl {
 public:
  VoRangeSlider(char* caption, int x, int y, int width, int height);
  ~VoRangeSlider() override;

  void Show(HWND parent, int id) override;
  // A rounded rectangle in the outline and fill colours, whatever the state.
  void Draw(HDC hdc, RECT* rect) override;
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  POINT GetClickPoint() { return clickPoint; }
  void SetClickPoint(int x, int y) {
    clickPoint.x = x;
    clickPoint.y = y;
  }
  COLORREF GetOutlineCr() { return outlineCr; }
  COLORREF GetFillCr() { return fillCr; }

 protected:
  POINT clickPoint;  // client point of the press
  COLORREF outlineCr;
  COLORREF fillCr;
};

class VOFC_API VoRangeSliderControl : public VoControl {
 public:
  VoRangeSliderControl(char* caption, int x, int y, int width, int height);
  // Destroys the handle's window and deletes the handle.
  ~VoRangeSliderControl() override;

  // The groove: a rounded rectangle inset across the groove, 5 pixels on each side.
  void Draw(HDC hdc, RECT* rect) override;
  // 32879 and 32880 from plus and minus buttons, 32881 and 32882 from the handle.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Virtual operations appended after VoControl's, in their contract order.
  // The plus and minus commands reach the control but change nothing here; a holder that
  // wants them handles them itself.
  virtual int OnSridbtAddMsg(HWND hwnd, UINT message, LPARAM lParam);
  virtual int OnSridbtRedMsg(HWND hwnd, UINT message, LPARAM lParam);
  // Puts the handle at the fraction of the movable length without telling the parent.
  virtual void SetSridPosision(float fraction);
  // The handle was dragged: it follows the cursor, and the parent hears the control's id.
  virtual int OnSriderMsg(HWND hwnd, UINT message, LPARAM lParam);

  float GetSlidWariai() { return wariai; }
  int GetMovableLength() { return movableLength; }
  VoRangeSlider* GetSrider() { return srider; }
  COLORREF GetGrooveOutlineCr() { return grooveOutlineCr; }
  COLORREF GetGrooveFillCr() { return grooveFillCr; }

 protected:
  // What both orientations do, written once over their axis (in the .cpp only).
  template <class Axis>
  int CreateAlong(HWND hwnd, WPARAM wParam, LPARAM lParam);
  template <class Axis>
  void LayOutAlong(HWND hwnd);
  template <class Axis>
  void PlaceAlong(float fraction);
  template <class Axis>
  int DragAlong(HWND hwnd);

  int movableLength;      // the control's length less the handle's
  float wariai;           // the handle's offset over the movable length
  VoRangeSlider* srider;  // owned
  COLORREF grooveOutlineCr;
  COLORREF grooveFillCr;
};

// A slider along x: the handle (id 32881) at (its x, 0), 8 wide and the client's height.
class VOFC_API VoHorizonRSControl : public VoRangeSliderControl {
 public:
  VoHorizonRSControl(char* caption, int x, int y, int width, int height);
  ~VoHorizonRSControl() override;

  void Show(HWND parent, int id) override;
  // Shows the handle after the default handling.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void SetSridPosision(float fraction) override;
  int OnSriderMsg(HWND hwnd, UINT message, LPARAM lParam) override;
};

// A slider along y: the handle (id 32882) at (0, its y), the client's width and 8 high.
class VOFC_API VoVerticalRSControl : public VoRangeSliderControl {
 public:
  VoVerticalRSControl(char* caption, int x, int y, int width, int height);
  ~VoVerticalRSControl() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void SetSridPosision(float fraction) override;
  int OnSriderMsg(HWND hwnd, UINT message, LPARAM lParam) override;
};

// A small plus (id 32879) or minus (id 32880) button: a press reports at once and repeats while
// held, each repeat 10 ms sooner down to 10 ms.
class VOFC_API VoRangeSliderButton : public VoStateControl {
 public:
  static const int kFirstPeriod = 150;
  static const int kPeriodStep = 10;
  static const int kShortestPeriod = 10;
  static const int kRepeatTimer = 1;

  VoRangeSliderButton(char* caption, int x, int y, int width, int height);
  ~VoRangeSliderButton() override;

  void Show(HWND parent, int id) override;
  // The minus line, and for the plus button the upright line too, over the state background.
  void Draw(HDC hdc, RECT* rect) override;
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnTimer(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  int GetTime() { return time; }

 protected:
  int time;  // current repeat period in ms
};

// A rounded band: horizontal with id 32883, vertical with any other. A click toggles its
// selection and reports it, as every VoStateControl.
class VOFC_API VoRange : public VoStateControl {
 public:
  VoRange(char* caption, int x, int y, int width, int height);
  ~VoRange() override;

  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
};
