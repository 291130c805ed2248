// The buttons placed in table rows and the icon radio buttons, over the standard Win32 button
// like the rest of the VoButton family. The table-in kinds give the arrow keys to the table
// that holds them (unmapped, with their own window) and click on Enter; the icon radio buttons
// show their icon and a tool tip and report a check with their id. Field and virtual order
// are a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoButton.h"

class VOFC_API VoTableInButton : public VoButton {
 public:
  VoTableInButton(char* caption, int x, int y, int width, int height);
  ~VoTableInButton() override;
  void Show(HWND parent, int id) override;
  // Enter clicks; the four arrows go to the parent with the button's window; 0 for both.
  int OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
};

class VOFC_API VoTableInRadioButton : public VoTableInButton {
 public:
  VoTableInRadioButton(char* caption, int x, int y, int width, int height);
  ~VoTableInRadioButton() override;
  void Show(HWND parent, int id) override;
  // Lets the button take the check, then reports a check (wParam 1) to the parent.
  int OnBmSetCheck(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int GetValue() override;

 protected:
  int value;
};

class VOFC_API VoTableInRadioButtonGroup : public VoTableInRadioButton {
 public:
  VoTableInRadioButtonGroup(char* caption, int x, int y, int width, int height);
  ~VoTableInRadioButtonGroup() override;
  void Show(HWND parent, int id) override;
};

class VOFC_API VoTableInCheckbox : public VoTableInButton {
 public:
  VoTableInCheckbox(char* caption, int x, int y, int width, int height);
  ~VoTableInCheckbox() override;
  void Show(HWND parent, int id) override;
  // Every BM_SETCHECK is told to the parent as WM_COMMAND (id, the box's window).
  int OnBmSetCheck(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int GetValue() override;
  void InvertValue();

 protected:
  int value;
};

class VOFC_API VoIconRadioButton : public VoButton {
 public:
  static const int kToolTextSize = 64;

  VoIconRadioButton(char* caption, int x, int y, int width, int height, HICON icon);
  ~VoIconRadioButton() override;
  // The button with its icon and a tool tip showing the caption.
  void Show(HWND parent, int id) override;
  // The tip goes with the button: owned through a child, it would otherwise live on with the
  // top-level window, one more for every time a dialog shows its icon radios again.
  int OnDestroy(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Lets the button take the check, then reports a check (wParam the id) to the parent.
  int OnBmSetCheck(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int GetValue() override;

  void SetIcon(HICON i) { icon = i; }
  HICON GetIcon() { return icon; }
  HWND GetToolTip() { return toolTip; }

 protected:
  void ShowIconStyled(HWND parent, int id, DWORD style);

  TOOLINFOA toolInfo;
  HWND toolTip;  // owned; destroyed with the button's window
  char toolText[kToolTextSize];
  int value;
  HICON icon;  // not owned
};

class VOFC_API VoIconRadioButtonGroup : public VoIconRadioButton {
 public:
  VoIconRadioButtonGroup(char* caption, int x, int y, int width, int height, HICON icon);
  ~VoIconRadioButtonGroup() override;
  void Show(HWND parent, int id) override;
};
