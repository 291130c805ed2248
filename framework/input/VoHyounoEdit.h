// A field whose parent decides about the navigation keys: Enter, Up, Down and Left/Right at
// the text ends are sent to the parent with the field's window, and the parent's answer says
// whether the field processes the key as well.
#pragma once
#include "base/VoCompat.h"
#include "input/VoEdit.h"

class VOFC_API VoHyounoEdit : public VoEdit {
 public:
  VoHyounoEdit(char* caption, int x, int y, int width, int height);
  ~VoHyounoEdit() override;

  int OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
};
