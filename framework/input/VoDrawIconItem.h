// The minimise, maximise, restore and close items of the window title bars: thin line symbols
// that darken under the mouse and report a click released inside them.
#pragma once
#include "base/VoCompat.h"
#include "window/VoStateControl.h"

class VOFC_API VoDrawIconItem : public VoStateControl {
 public:
  VoDrawIconItem(char* caption, int x, int y, int width, int height);
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

 protected:
  // The line colour for the hover state.
  COLORREF LineColor();
};

class VOFC_API VoMinimumWindowItem : public VoDrawIconItem {
 public:
  using VoDrawIconItem::VoDrawIconItem;
  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
};

class VOFC_API VoMaximumWindowItem : public VoDrawIconItem {
 public:
  using VoDrawIconItem::VoDrawIconItem;
  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
};

class VOFC_API VoRestoreWindowItem : public VoDrawIconItem {
 public:
  using VoDrawIconItem::VoDrawIconItem;
  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
};

class VOFC_API VoCloseWindowItem : public VoDrawIconItem {
 public:
  VoCloseWindowItem(char* caption, int x, int y, int width, int height);
  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int IsPressed() { return pressed; }

 private:
  int pressed;
};
