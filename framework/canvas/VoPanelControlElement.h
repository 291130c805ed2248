// The windowless element of canvas forms, as far as the month-calendar popup reports to it:
// the drawing-area window it lives on, its command id, and the two handlers through which a
// popup tells it that a day was clicked or that the popup lost the focus. The full element
// base (value model, drawing, the rest of its handlers) extends this class in place.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoListX.h"

class VoPanelControlElement : public VoListXElement {
 public:
  VoPanelControlElement() : hWnd(nullptr), hMenu(nullptr) {}
  ~VoPanelControlElement() override {}

  // Stores the area window and the command id.
  virtual void Show(HWND area, int id) {
    hWnd = area;
    hMenu = (HMENU)(INT_PTR)id;
  }
  virtual int OnLButtonUp(HWND, WPARAM, LPARAM) { return 1; }
  virtual int OnKillFocus(HWND, WPARAM, LPARAM) { return 1; }

  void SetHWND(HWND hwnd) { hWnd = hwnd; }
  HWND GetHWND() { return hWnd; }
  void SetHMenu(HMENU menu) { hMenu = menu; }
  HMENU GetHMenu() { return hMenu; }

 protected:
  HWND hWnd;    // not owned: the drawing area
  HMENU hMenu;  // the command id
};
