// The older scrollable panel: it shows one control larger than itself and scrolls it with two
// first-generation bars by moving the control's window. It does not measure the control: its
// owner sets how many pixels the control is taller and wider than the panel shows before a
// resize, and the bars' ranges follow those differences. Field and virtual order are a
// contract.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoScrollControl.h"
#include "window/VoControl.h"

class VoContaner;

class VOFC_API VoScrollablePanel : public VoControl {
 public:
  // Pixels one step of a bar scrolls.
  static const int kStep = 5;

  VoScrollablePanel(char* caption, int x, int y, int width, int height);
  // Destroys and deletes the horizontal bar, then the vertical one. The scrolled control and the
  // container are their owners'.
  ~VoScrollablePanel() override;

  void Show(HWND parent, int id) override;
  // Shows the vertical bar (id 32783) and the horizontal one (32784).
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 32783 and 32784 scroll (answer 0); every other command goes on to the parent (answer 1).
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // One step of the vertical bar per notch, while the control is taller than the panel.
  int OnMouseWheel(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Virtual operations appended after VoControl's, in their contract order. lParam is the
  // bar's new position; position 1 is the control's start.
  virtual int OnVScrollOn(HWND hwnd, UINT message, LPARAM lParam);
  virtual int OnHScrollOn(HWND hwnd, UINT message, LPARAM lParam);

  // The bars' ranges and visibility from the differences; the offsets kept within them.
  void AdjustVerticalScroll();
  void AdjustHorizonScroll();

  void SetContaner(VoContaner* c) { contaner = c; }
  VoControl* GetControl() { return control; }
  void SetControl(VoControl* c) { control = c; }
  VoVerticalScroll* GetVScroll() { return vScroll; }
  VoHorizonScroll* GetHScroll() { return hScroll; }
  // A negative difference reads as 0, and is stored so, while a control is set.
  int GetHeightDiffer();
  int GetWidthDiffer();
  void SetHeightDiffer(int d) { heightDiffer = d; }
  void SetWidthDiffer(int d) { widthDiffer = d; }
  int GetVerticalOffset() { return v; }
  int GetHorizonOffset() { return h; }

 protected:
  bool BarShown(VoControl* bar);
  // The scrolled control at the offsets, with the shown bars' room taken off.
  void PlaceControl(int repaint);

  VoContaner* contaner;       // not owned
  VoControl* control;         // not owned: the scrolled control
  VoVerticalScroll* vScroll;  // owned
  VoHorizonScroll* hScroll;   // owned
  int v;                      // pixels scrolled down
  int h;                      // pixels scrolled right
  int heightDiffer;
  int widthDiffer;
};
