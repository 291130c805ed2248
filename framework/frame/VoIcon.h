// Small icon windows: VoIcon shows one 16-pixel icon, VoSwitchIcon one of two (the owner picks
// with On and Off and repaints), and VoOnOffIcon an icon with a tool tip that a click switches
// on (a grey rounded mark behind the icon) and only its owner switches off. A press held for
// 1.5 s is no click. Field and virtual order are a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "window/VoControl.h"
#include <commctrl.h>

class VOFC_API VoIcon : public VoControl {
 public:
  // The background is RGB(244, 244, 244).
  VoIcon(char* caption, int x, int y, int width, int height);
  ~VoIcon() override;

  // Class "voicon".
  void Show(HWND parent, int id) override;
  // The background, then the icon at the top left, 16 by 16.
  void Draw(HDC hdc, RECT* client) override;

  void SetIcon(HICON i) { icon = i; }
  HICON GetIcon() { return icon; }

 protected:
  HICON icon;  // not owned
};

class VOFC_API VoSwitchIcon : public VoControl {
 public:
  VoSwitchIcon(char* caption, int x, int y, int width, int height);
  ~VoSwitchIcon() override;

  // Class "voswitchicon".
  void Show(HWND parent, int id) override;
  // As VoIcon, with the current icon.
  void Draw(HDC hdc, RECT* client) override;

  // The current icon becomes the on or the off icon; neither repaints.
  void On() { icon = onIcon; }
  void Off() { icon = offIcon; }
  HICON GetIcon() { return icon; }
  void SetOnIcon(HICON i) { onIcon = i; }
  void SetOffIcon(HICON i) { offIcon = i; }

 protected:
  HICON icon;     // not owned: one of the two below
  HICON onIcon;   // not owned
  HICON offIcon;  // not owned
};

class VOFC_API VoOnOffIcon : public VoControl {
 public:
  static const int kToolTextSize = 64;
  static const UINT_PTR kHoldTimer = 1;
  static const UINT kHoldMs = 1500;

  // The caption is the tool text.
  VoOnOffIcon(char* caption, int x, int y, int width, int height);
  // Deletes the mark brush.
  ~VoOnOffIcon() override;

  // Class "voonofficon"; a failure is shown in the "CreateWindow:error" box.
  void Show(HWND parent, int id) override;
  // The tool tip over the whole icon.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The background, the mark while on, the icon 2 pixels in.
  void Draw(HDC hdc, RECT* client) override;
  // Arms the click and starts the hold timer.
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // An armed click on an icon that is off switches it on and reports WM_LBUTTONUP to the parent.
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnTimer(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The tip goes with the icon.
  int OnDestroy(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  void SetIcon(HICON i) { icon = i; }
  HICON GetIcon() { return icon; }
  // Sets the flag without repainting; the owner invalidates.
  void SetOn(int on) { onBl = on; }
  int IsOn() { return onBl; }
  int IsClickArmed() { return clickArmed; }
  // Cut at a character boundary to the field; takes effect before Show.
  void SetToolText(char* text);
  char* GetToolText() { return toolText; }
  HWND GetToolWindow() { return toolWindow; }

 protected:
  TTTOOLINFOA toolInfo;
  HWND toolWindow;  // owned; destroyed with the icon's window
  HICON icon;       // not owned
  int onBl;
  int clickArmed;
  HBRUSH markBrush;  // owned
  char toolText[kToolTextSize];
};
