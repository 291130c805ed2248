// The first-generation scroll bar, built of child windows: two arrow buttons and a thumb inside
// the bar. It keeps a position between a minimum and a maximum, moves it by a step or by an
// amount a sender names, follows track clicks and thumb drags, and reports every change to its
// parent as WM_COMMAND(its id, position). Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "window/VoControl.h"
#include "frame/VoScrollButton.h"

class VOFC_API VoScrollControl : public VoControl {
 public:
  static const int SCROLLMARGE = 17;  // side of an arrow button

  VoScrollControl(char* caption, int x, int y, int width, int height);
  // Destroys and deletes the thumb, then the second arrow, then the first.
  ~VoScrollControl() override;

  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Only answers: the owner destroys the window and then deletes the object.
  int OnDestroy(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Virtual operations appended after VoControl's, in their contract order.
  // Track length: the bar's length less both arrows.
  virtual int GetRange() = 0;
  virtual void SriderPositionUpdate();
  // Moves by lParam units (0: one step) toward the maximum, places the thumb and reports.
  virtual int OnSridbtAddMsg(HWND hwnd, UINT message, LPARAM lParam);
  virtual int OnSridbtRedMsg(HWND hwnd, UINT message, LPARAM lParam);
  // The thumb was dragged; the position follows the cursor.
  virtual int OnSriderMsg(HWND hwnd, UINT message, LPARAM lParam);
  // Free track after the thumb, and before it.
  virtual int GetSridMaxRimit() = 0;
  virtual int GetSridMinRimit() = 0;

  // n <= 0 gives maximum and position 1; otherwise maximum n with the position pulled down to it.
  void SetMaxRimit(int n);
  int GetMaxRimit() { return maximum; }
  int GetMinRimit() { return minimum; }
  void SetSriderPosition(int n);
  int GetSriderPosition() { return position; }
  void SetSridMovePower(int n) { step = n; }
  void AddSriderCount();
  void AddSriderCount(int n);
  void ReduceSriderCount();
  void ReduceSriderCount(int n);
  int GetSriderMovableRange();
  void SetFocusable(int v);
  VoScrollButton* GetSmallBt() { return smallBt; }
  VoScrollButton* GetLargeBt() { return largeBt; }
  VoScrollSrider* GetSrider() { return srider; }

 protected:
  // Moves by the amount (0: one step) in the direction (+1 or -1), then places and reports.
  void MoveBy(HWND hwnd, int direction, LPARAM amount);
  void Report(HWND hwnd);
  // What both orientations do, written once over their axis (frame/VoScrollAxis.h); only this
  // library instantiates them.
  template <class Axis>
  void BuildParts(char* thumbName);
  template <class Axis>
  int CreateAlong(HWND hwnd, WPARAM wParam, LPARAM lParam);
  template <class Axis>
  int LayOutAlong(HWND hwnd, WPARAM wParam, LPARAM lParam);
  template <class Axis>
  int RangeAlong();
  template <class Axis>
  void PlaceThumbAlong();
  // A track click; halfWay moves the thumb only half the way to the click.
  template <class Axis>
  int ClickAlong(HWND hwnd, int at, bool halfWay);
  template <class Axis>
  int DragAlong(HWND hwnd);

  VoScrollButton* smallBt;  // owned: top or left arrow
  VoScrollButton* largeBt;  // owned: bottom or right arrow
  VoScrollSrider* srider;   // owned
  int position;
  int step;
  int minimum;
  int maximum;
  int focusable;
};

class VOFC_API VoVerticalScroll : public VoScrollControl {
 public:
  VoVerticalScroll(char* caption, int x, int y, int width, int height);
  ~VoVerticalScroll() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int GetRange() override;
  void SriderPositionUpdate() override;
  int OnSriderMsg(HWND hwnd, UINT message, LPARAM lParam) override;
  int GetSridMaxRimit() override;
  int GetSridMinRimit() override;
};

class VOFC_API VoHorizonScroll : public VoScrollControl {
 public:
  VoHorizonScroll(char* caption, int x, int y, int width, int height);
  ~VoHorizonScroll() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int GetRange() override;
  void SriderPositionUpdate() override;
  int OnSriderMsg(HWND hwnd, UINT message, LPARAM lParam) override;
  int GetSridMaxRimit() override;
  int GetSridMinRimit() override;
};
