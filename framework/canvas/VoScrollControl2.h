// The bitmap scroll bar of canvas forms and chart panes: a child window painted into its back
// bitmap whose arrows and thumb are windowless elements in a list of its own. It keeps a
// position between a minimum and a maximum, moves by a step or by an amount a sender names,
// follows track clicks and thumb drags, grows its range while an arrow is held at the end,
// and reports every change to its parent as WM_COMMAND(its id, position). The table variants
// start with spreadsheet limits. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "window/VoBitMapControl.h"
#include "window/VoPanelControlWrapList.h"
#include "window/VoPanelElementList.h"
#include "canvas/VoPanelScrollElements.h"

class VOFC_API VoScrollControl2 : public VoBitMapControl {
 public:
  static const int SCROLLMARGE = 17;
  static const int kGrowTimer = 2;   // held at the maximum: the range grows
  static const int kStartTimer = 3;  // held at the minimum: the parent is told
  static const int kAtStart = 3;     // command sent to the parent by timer 3

  VoScrollControl2(char* caption, int x, int y, int width, int height);
  // Deletes the hit-test list, then the element list with the three elements.
  ~VoScrollControl2() override;

  void Show(HWND parent, int id) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Hover and drag tracking: a loop under capture that marks the element under the pointer.
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnTimer(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void Draw() override;
  using VoBitMapControl::Draw;

  // Added virtual operations, in their contract order.
  virtual void SriderPositionUpdate();
  virtual int OnSridbtAddMsg(HWND hwnd, UINT message, LPARAM lParam);
  virtual int OnSridbtRedMsg(HWND hwnd, UINT message, LPARAM lParam);
  virtual int OnSriderMsg(HWND hwnd, UINT message, LPARAM lParam);
  virtual int GetSridMaxRimit() = 0;
  virtual int GetSridMinRimit() = 0;
  virtual void InitControl();

  // n <= 0 gives maximum and position 1; otherwise maximum n cut to the upper limit, with the
  // position pulled down to it. These change numbers only: no report, no thumb move.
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
  void SetGenkaiMaxRimit(int n) { genkaiMaxRimit = n; }
  int GetNextTime() { return nextTime; }
  void SetNextTime(int ms) { nextTime = ms; }
  int GetDrawLeft() { return drawLeft; }
  int GetDrawTop() { return drawTop; }
  VoPanelScrollButtonElement* GetSmallBt() { return smallBt; }
  VoPanelScrollButtonElement* GetLargeBt() { return largeBt; }
  VoPanelScrollSliderElement* GetVoPanelScrollSliderElement() { return srider; }
  VoPanelElementList* GetPanelElmList() { return panelElmList; }
  VoPanelControlWrapList* GetMouseCheckList() { return mouseCheckList; }

  // Create an element in the bar's list, enter it in the hit-test list and point it at the
  // bar's offsets.
  VoPanelScrollButtonElement* CreateVoPanelScrollButtonElement(char* name, int x, int y, int w, int h);
  VoPanelScrollSliderElement* CreateVoPanelScrollSliderElement(char* name, int x, int y, int w, int h);

 protected:
  // Moves by the amount (0: one step) in the direction, then places, reports and repaints.
  void MoveBy(HWND hwnd, int direction, LPARAM amount);
  void Report(HWND hwnd);
  void Repaint(HWND hwnd);
  // The first element whose shifted rectangle holds the point, edges included, or null.
  VoPanelControlElement* ElementAt(POINT p);
  // What both orientations do, written once over their axis (frame/VoScrollAxis.h); only this
  // library instantiates them.
  template <class Axis>
  void BuildParts();
  template <class Axis>
  int CreateAlong(HWND hwnd, WPARAM wParam, LPARAM lParam);
  template <class Axis>
  int LayOutAlong(HWND hwnd, WPARAM wParam, LPARAM lParam);
  template <class Axis>
  int RangeAlong();
  template <class Axis>
  void PlaceThumbAlong();
  // A click on the track, or the press handed to the element under it.
  template <class Axis>
  int PressAlong(HWND hwnd, WPARAM wParam, LPARAM lParam);
  template <class Axis>
  int DragAlong(HWND hwnd);

  VoPanelScrollButtonElement* smallBt;  // owned by panelElmList
  VoPanelScrollButtonElement* largeBt;  // owned by panelElmList
  VoPanelScrollSliderElement* srider;   // owned by panelElmList
  int position;
  int step;
  int minimum;
  int maximum;
  VoPanelElementList* panelElmList;        // owned, with its elements
  VoPanelControlWrapList* mouseCheckList;  // owned (entries only)
  int drawLeft;
  int drawTop;
  VoPanelControlElement* mouseOnElm;  // not owned: the element under the pointer
  int spare;
  int nextTime;  // hold period of timers 2 and 3, ms
  int focusable;
  int genkaiMaxRimit;  // upper limit of the maximum
};

class VOFC_API VoVerticalScroll2 : public VoScrollControl2 {
 public:
  VoVerticalScroll2(char* caption, int x, int y, int width, int height);
  ~VoVerticalScroll2() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void SriderPositionUpdate() override;
  int OnSriderMsg(HWND hwnd, UINT message, LPARAM lParam) override;
  int GetSridMaxRimit() override;
  int GetSridMinRimit() override;
  // Client height less both arrows.
  int GetRange();
};

class VOFC_API VoHorizonScroll2 : public VoScrollControl2 {
 public:
  VoHorizonScroll2(char* caption, int x, int y, int width, int height);
  ~VoHorizonScroll2() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void SriderPositionUpdate() override;
  int OnSriderMsg(HWND hwnd, UINT message, LPARAM lParam) override;
  int GetSridMaxRimit() override;
  int GetSridMinRimit() override;
  // Client width less both arrows.
  int GetRange();
};

class VOFC_API VoTableVerticalScroll : public VoVerticalScroll2 {
 public:
  static const int kStartMax = 256;
  static const int kRowLimit = 1048576;

  VoTableVerticalScroll(char* caption, int x, int y, int width, int height);
  ~VoTableVerticalScroll() override;

  void Show(HWND parent, int id) override;
  // A step only, whatever the amount; at the end the hold timer starts.
  int OnSridbtAddMsg(HWND hwnd, UINT message, LPARAM lParam) override;
  int OnSridbtRedMsg(HWND hwnd, UINT message, LPARAM lParam) override;
  void InitControl() override;
};

class VOFC_API VoTableHorizonScroll : public VoHorizonScroll2 {
 public:
  static const int kStartMax = 79;
  static const int kColumnLimit = 702;

  VoTableHorizonScroll(char* caption, int x, int y, int width, int height);
  ~VoTableHorizonScroll() override;

  void Show(HWND parent, int id) override;
  int OnSridbtAddMsg(HWND hwnd, UINT message, LPARAM lParam) override;
  int OnSridbtRedMsg(HWND hwnd, UINT message, LPARAM lParam) override;
  void InitControl() override;
};
