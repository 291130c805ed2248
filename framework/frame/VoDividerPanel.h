// Splitter panels: two panes side by side or one above the other with a Divider between them.
// Every WM_SIZE lays the panes out around the bar (kept inside the parent when asked); the
// mouse, key and command messages the panel receives pass on to its parent unchanged, so the
// panel is transparent for notifications. The panes are the owner's. Field and virtual order
// are a contract.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoDivider.h"
#include "frame/VoPanelX.h"

class VOFC_API VoDividerPanel : public VoPanelX {
 public:
  static const int kBarId = 3;

  VoDividerPanel(char* caption, int x, int y, int width, int height);
  ~VoDividerPanel() override;

  LRESULT VoControlWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
  // Shows the bar with id 3.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  Divider* GetDivider() { return divider; }
  void SetControl1(VoControl* c) { control1 = c; }
  VoControl* GetControl1() { return control1; }
  void SetControl2(VoControl* c) { control2 = c; }
  VoControl* GetControl2() { return control2; }
  void SetDivHosei(int v) { divHosei = v; }

 protected:
  // Destroys the bar's window and deletes the bar; the derived destructors call it.
  void DeleteDivider();

  Divider* divider;     // owned
  VoControl* control1;  // not owned: left or top pane
  VoControl* control2;  // not owned: right or bottom pane
  int divHosei;         // keep the bar inside the parent's client area
};

class VOFC_API VoVerticalDivider : public VoDividerPanel {
 public:
  VoVerticalDivider(char* caption, int x, int y, int width, int height);
  ~VoVerticalDivider() override;

  void Show(HWND parent, int id) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

 protected:
  // For the subclass that brings its own kind of bar.
  VoVerticalDivider(char* caption, int x, int y, int width, int height, Divider* bar);
  // Steps 3 to 5 of the layout: left pane, bar, right pane, all the panel's height.
  void LayPanes(HWND hwnd);
};

class VOFC_API VoVerticalDivider2 : public VoVerticalDivider {
 public:
  VoVerticalDivider2(char* caption, int x, int y, int width, int height);
  ~VoVerticalDivider2() override;

  void Show(HWND parent, int id) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
};

class VOFC_API VoHorizonDivider : public VoDividerPanel {
 public:
  VoHorizonDivider(char* caption, int x, int y, int width, int height);
  ~VoHorizonDivider() override;

  void Show(HWND parent, int id) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
};
