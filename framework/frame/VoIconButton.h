// Icon buttons over the Win32 "BUTTON" class. A press arms the click and starts a timer: a
// button still held when it fires (1.5 s) disarms it, so a long press is no click. The release
// reports an armed click to the parent as WM_LBUTTONUP (the id's low word, the button's
// window). The tool-tip variant shows its icon at once and a tip over the whole button. Field
// and virtual order are a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoButton.h"
#include <commctrl.h>

class VOFC_API VoIconButton : public VoButton {
 public:
  // Timer 1 and the press time after which a release is no click.
  static const UINT_PTR kHoldTimer = 1;
  static const UINT kHoldMs = 1500;

  VoIconButton(char* caption, int x, int y, int width, int height);
  ~VoIconButton() override;

  // A BS_ICON button; the owner puts the icon on it (BM_SETIMAGE) after showing it.
  void Show(HWND parent, int id) override;
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnTimer(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  void SetIcon(HICON i) { icon = i; }
  HICON GetIcon() { return icon; }
  int IsClickArmed() { return clickArmed; }

 protected:
  // The click report: WM_LBUTTONUP with the id's low word and the button's window.
  void ReportClick(HWND hwnd);

  HICON icon;  // not owned: shared or the owner's
  int clickArmed;
};

class VOFC_API VoIconHtoolButton : public VoIconButton {
 public:
  static const int kToolTextSize = 64;

  VoIconHtoolButton(char* caption, int x, int y, int width, int height);
  ~VoIconHtoolButton() override;

  // The button with its icon (no font), then its tool tip.
  void Show(HWND parent, int id) override;
  // The tip goes with the button: owned through a child, it would otherwise live on with the
  // top-level window.
  int OnDestroy(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Takes effect only before Show; cut at a character boundary to the field.
  void SetToolText(char* text);
  char* GetToolText() { return toolText; }
  HWND GetToolWindow() { return toolWindow; }

 protected:
  TTTOOLINFOA toolInfo;
  HWND toolWindow;  // owned; destroyed with the button's window
  char toolText[kToolTextSize];
};
