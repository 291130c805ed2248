// A rounded gloss button with a real check box inside: a click anywhere on it ticks or clears
// the box, the button's selected look follows the tick, and the parent hears one WM_COMMAND
// with the button's id (the box's own report, id + 1, goes to the button only). Field and
// virtual order are a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoButton.h"
#include "window/VoStateControl.h"

class VOFC_API VoCheckInButton : public VoStateControl {
 public:
  VoCheckInButton(char* caption, int x, int y, int width, int height);
  // Deletes the regions, destroys and deletes the check box.
  ~VoCheckInButton() override;

  // Class "vocheckinbutton".
  void Show(HWND parent, int id) override;
  // The check box as a child with the button's id + 1.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Remakes the corner regions for the size and places the check box at (10, 6), 13 by 13.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The gloss face by state, the corners in the background colour, the outline and the caption.
  void Draw(HDC hdc, RECT* client) override;
  // Clicks the check box, takes its tick as the selection and reports to the parent.
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // 1 when the box is ticked.
  int GetValue();
  // Inverts the tick only; the button's selection stays.
  void InvertValue();
  VoCheckbox* GetCheckBox() { return checkBox; }

 protected:
  VoCheckbox* checkBox;  // owned
  HRGN cornerRgn;        // owned: the parts of the rectangle outside the rounded shape
  HRGN roundRgn;         // owned
};
