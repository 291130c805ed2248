// The border-less single-line field inside framed boxes: it tells its parent (WM_COMMAND with
// its id) of focus gain and loss, and tells a listener control (the box) of keys, focus gain
// and focus loss; every key reaches the EDIT control as well.
#pragma once
#include "base/VoCompat.h"
#include "input/VoEdit.h"

class VOFC_API VoNoBorderEdit : public VoEdit {
 public:
  VoNoBorderEdit(char* caption, int x, int y, int width, int height);
  ~VoNoBorderEdit() override;

  void Show(HWND parent, int id) override;
  int OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSetFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
};
