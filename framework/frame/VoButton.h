// Framework objects over the standard Win32 "BUTTON" class: a push button and the radio
// buttons and the check box. The button window is subclassed so that its messages reach the object's virtual
// handlers before the standard procedure: keys are the framework's own (Enter clicks, Tab and
// the arrows go to the parent for focus moves), and a radio button that becomes checked, by
// a click or a program's BM_SETCHECK, reports BM_SETCHECK to its parent. Field and virtual
// order are a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "window/VoControl.h"

class VOFC_API VoButton : public VoControl {
 public:
  VoButton(char* caption, int x, int y, int width, int height);
  ~VoButton() override;

  // Creates the Win32 button with the class's style; a failure is shown in a box.
  void Show(HWND parent, int id) override;
  // The filter in front of the standard button procedure.
  LRESULT VoControlWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
  int OnDestroy(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnBmSetCheck(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Added virtual operations, in their contract order.
  // Binds the window to the object, sets the shared font and subclasses the window.
  virtual void initialize();
  virtual int GetValue();

 protected:
  // Creates the button with the given style besides WS_CHILD | WS_VISIBLE, then initialize().
  void ShowStyled(HWND parent, int id, DWORD style);
  // Only the creation of ShowStyled: the id stored, the window made, a failure shown in a box.
  void CreateButtonWindow(HWND parent, int id, DWORD style);
  // initialize() without the font: binds the object and subclasses the window.
  void BindAndSubclass();
  // The message handed to the standard button procedure.
  LRESULT PassOn(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  WNDPROC prevProc;  // the button class's own procedure, kept for reference
};

class VOFC_API VoRadioButton : public VoButton {
 public:
  VoRadioButton(char* caption, int x, int y, int width, int height);
  ~VoRadioButton() override;
  // Lets the button take the check, then reports a check (wParam 1) to the parent.
  int OnBmSetCheck(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The check state, also kept in the value field.
  int GetValue() override;
  void Show(HWND parent, int id) override;

 protected:
  int value;
};

class VOFC_API VoRadioButtonGroup : public VoRadioButton {
 public:
  VoRadioButtonGroup(char* caption, int x, int y, int width, int height);
  ~VoRadioButtonGroup() override;
  // The first button of a group.
  void Show(HWND parent, int id) override;
};

// An auto check box: every BM_SETCHECK it takes, checked or not and also one that repeats the
// current state, is told to the parent as WM_COMMAND (the id's low word, the box's window).
class VOFC_API VoCheckbox : public VoButton {
 public:
  VoCheckbox(char* caption, int x, int y, int width, int height);
  ~VoCheckbox() override;
  void Show(HWND parent, int id) override;
  // Lets the box take the state, then reports it to the parent.
  int OnBmSetCheck(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The check state, also kept in the value field.
  int GetValue() override;
  // Sets the opposite of the current state through BM_SETCHECK, which reports it.
  void InvertValue();

 protected:
  int value;
};
