// The shared owner-drawn pop-up menu: a borderless popup that shows a column of text rows,
// tracks the mouse itself to highlight the row under it, and reports a click to one listener
// with command 381. It is shown by taking the focus and hidden by losing it; it never hides
// itself after a click, the listener decides. Field order is a contract.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoStringList.h"
#include "window/VoBitMapControl.h"

class VOFC_API VoMenuPopup : public VoBitMapControl {
 public:
  static const int kSelStrSize = 260;

  VoMenuPopup(char* caption, int x, int y, int width, int height);
  ~VoMenuPopup() override;

  void Show(HWND parent, int id) override;
  int OnEraseBkgnd(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSetFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnActivate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void Draw() override;
  using VoBitMapControl::Draw;

  void SetListener(VoControl* c) { listener = c; }
  VoStringList* GetMenuSl() { return menuSl; }
  void SetMovingRow(int row) { movingRow = row; }
  int GetMovingRow() { return movingRow; }
  char* GetSelStr() { return selStr; }
  int GetRowHeight() { return rowHeight; }
  void SetTabWidth(int w) { tabWidth = w; }

  // The programs' title-bar menus (the help tab's): the rows become items, the menu is placed
  // under anchor (at its left edge, 5 pixels up into it), 250 wide and one row per item, its top
  // edge left open over tabWidth pixels as the anchor's continuation, listener becomes the one
  // told of a choice, and the menu is shown with the focus.
  void OpenUnder(HWND anchor, const char* const* items, int count, int tabWidth, VoControl* listener);
  // The index among items of the row chosen last, or -1 for none.
  int ChosenRow(const char* const* items, int count);

 private:
  VoControl* listener;   // not owned
  VoStringList* menuSl;  // owned
  int movingRow;
  char selStr[kSelStrSize];
  int rowHeight;
  int tabWidth;
};
