// Base of the owner-drawn controls with a pressed, selected and hover look. A press captures
// the mouse, a release strictly inside toggles the selection and reports the click to the
// parent and then to the listener, a mouse move runs a hover-tracking loop until the cursor
// leaves, and the background is erased in the colour of the current state. The order of the
// fields and of the virtual operations is a contract with the programs that derive from it.
#pragma once
#include "base/VoCompat.h"
#include "window/VoControl.h"

class VOFC_API VoStateControl : public VoControl {
 public:
  VoStateControl(char* caption, int x, int y, int width, int height);
  ~VoStateControl() override;

  int OnEraseBkgnd(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Hover tracking: a local message loop that ends when the cursor leaves the control.
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Virtual operations appended after VoControl's, in their contract order.
  virtual int isFocus();
  virtual void isFocus(int v);
  virtual int isOnLbtDown();
  virtual void isOnLbtDown(int v);
  virtual int isSelect();
  virtual void isSelect(int v);
  // Stores the initial selection, then selects through the virtual isSelect(int).
  virtual void SetInitSelect(int v);
  virtual int GetInitSelect();
  virtual int isMouseOver();
  virtual void isMouseOver(int v);

  void SetListener(VoControl* c) { listener = c; }
  VoControl* GetListener() { return listener; }

 protected:
  // The background colour of the current state: disabled, pressed, selected, hover, normal.
  COLORREF StateColor();

  int select;
  int mouseOver;
  int onLbtDown;
  int focus;            // kept by derived classes' focus handlers
  VoControl* listener;  // not owned: second receiver of the click report
  int initSelect;
};
