// The flat progress bar of the loading popup, the status bar and the downloads: a position
// from 0 to 100 percent filled in one colour. Setting the position does not redraw; the owner
// redraws, or sends command 608 (the animation thread posts it), so a worker thread may write
// the position directly.
#pragma once
#include "base/VoCompat.h"
#include "window/VoBitMapControl.h"
#include <atomic>

class VOFC_API VoProgressBarX : public VoBitMapControl {
 public:
  VoProgressBarX(char* caption, int x, int y, int width, int height);
  ~VoProgressBarX() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The bitmap covers the whole client area: nothing to erase.
  int OnEraseBkgnd(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Command 608 redraws; other ids are ignored.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void Draw() override;
  using VoBitMapControl::Draw;

  int GetPosition() { return position; }
  // Over 100 becomes 100 and 0 becomes 1 (which still draws no fill on narrow bars).
  void SetPosition(int p) { position = p > 100 ? 100 : (p == 0 ? 1 : p); }
  int IsThFlag() { return thFlag; }
  void IsThFlag(int v) { thFlag = v; }
  void SetFuchiCR(COLORREF c) { fuchiCr = c; }
  void SetBackCR(COLORREF c) { backCr = c; }
  void SetProgCR(COLORREF c) { progCr = c; }
  COLORREF GetProgCr() { return progCr; }
  HBRUSH GetDefBrush() { return defBrush; }
  HPEN GetDefPen() { return defPen; }

 protected:
  // Written and read by worker and animation threads; an atomic int keeps the 32-bit layout.
  std::atomic<int> position;
  std::atomic<int> thFlag;
  COLORREF fuchiCr;
  COLORREF backCr;
  COLORREF progCr;
  HBRUSH defBrush;  // owned; made in OnCreate
  HPEN defPen;      // owned; made in OnCreate
  int spare1;
  int spare2;
};

// The popup form: black is its colour key, so only the filled part shows.
class VOFC_API VoProgressBarXPopup : public VoProgressBarX {
 public:
  VoProgressBarXPopup(char* caption, int x, int y, int width, int height);
  ~VoProgressBarXPopup() override;
  void Show(HWND parent, int id) override;

 protected:
  COLORREF colorKey;
};
