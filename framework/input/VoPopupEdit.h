// A field with a pop-up window under it, shown at the first focus gain (id = the field's id
// + 1, the field's width, 50 pixels high) and left for its owner to fill and hide.
#pragma once
#include "base/VoCompat.h"
#include "input/VoEdit.h"

class VoPopupControl;

class VOFC_API VoPopupEdit : public VoEdit {
 public:
  static const int kPopupHeight = 50;

  VoPopupEdit(char* caption, int x, int y, int width, int height);
  // Destroys the pop-up's window and deletes it.
  ~VoPopupEdit() override;

  int OnSetFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Answers 0: the EDIT control does not see the focus loss.
  int OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoPopupControl* GetPopup() { return popup; }

 protected:
  VoPopupControl* popup;  // owned
};
