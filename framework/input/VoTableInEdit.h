// The border-less field a grid lays over a cell: Enter, Up, Down and Left/Right at the text
// ends go to the grid with the field's window, so the grid moves to the neighbouring cell.
#pragma once
#include "base/VoCompat.h"
#include "input/VoEdit.h"

class VOFC_API VoTableInEdit : public VoEdit {
 public:
  VoTableInEdit(char* caption, int x, int y, int width, int height);
  ~VoTableInEdit() override;

  void Show(HWND parent, int id) override;
  int OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
};
