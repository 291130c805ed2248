// The older scrollable panel: scrolls one control that is taller or wider than the panel by
// height and width differences its owner sets, moving the control's window by the bars'
// positions. VoFocusableContaner is a bare container that hands the focus to a window when
// clicked; programs derive from it and give it a window.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoContaner.h"
#include "frame/VoScrollControl.h"

class VOFC_API VoScrollablePanel : public VoControl {
 public:
  VoScrollablePanel(char* caption, int x, int y, int width, int height);
  // Destroys and deletes the horizontal bar, then the vertical bar.
  ~VoScrollablePanel() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 32783 and 32784 (the bars) scroll; every other command goes to the parent.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnMouseWheel(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Virtual operations appended after VoControl's, in their contract order. lParam is the
  // bar's new position.
  virtual int OnVScrollOn(HWND hwnd, UINT message, LPARAM lParam);
  virtual int OnHScrollOn(HWND hwnd, UINT message, LPARAM lParam);

  // Range and visibility of each bar from the differences; the offsets follow the positions.
  void AdjustVerticalScroll();
  void AdjustHorizonScroll();

  void SetContaner(VoContaner* c) { contaner = c; }
  VoControl* GetControl() { return control; }
  void SetControl(VoControl* c) { control = c; }
  VoVerticalScroll* GetVScroll() { return vScroll; }
  VoHorizonScroll* GetHScroll() { return hScroll; }
  // A negative difference reads (and is kept) as 0 while a control is set.
  int GetHeightDiffer();
  int GetWidthDiffer();
  // The owner keeps the differences current before a resize.
  void SetHeightDiffer(int v) { heightDiffer = v; }
  void SetWidthDiffer(int v) { widthDiffer = v; }
  int GetVOffset() { return v; }
  int GetHOffset() { return h; }

 protected:
  bool BarShown(VoControl* bar);
  int VBarWidth();
  int HBarHeight();

  VoContaner* contaner;       // not owned
  VoControl* control;         // not owned
  VoVerticalScroll* vScroll;  // owned
  VoHorizonScroll* hScroll;   // owned
  int v;
  int h;
  int heightDiffer;
  int widthDiffer;
};

class VOFC_API VoFocusableContaner : public VoControl {
 public:
  VoFocusableContaner(char* caption, int x, int y, int width, int height);
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void SetListenerHWND(HWND window) { listenerHWND = window; }

 protected:
  HWND listenerHWND;  // not owned
};
