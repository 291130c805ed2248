// Multi-line fields with a text limit. They route only the focus loss (reported to the parent
// with the field's id and to a listener control) and the mouse moves: every other message,
// Enter and Tab characters included, goes straight to the EDIT control.
#pragma once
#include "base/VoCompat.h"
#include "input/VoEdit.h"

class VOFC_API VoMultiLineEdit : public VoEdit {
 public:
  static const int kDefaultMaxStr = 65536;

  VoMultiLineEdit(char* caption, int x, int y, int width, int height);
  ~VoMultiLineEdit() override;

  void Show(HWND parent, int id) override;
  LRESULT VoControlWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
  int OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

 protected:
  int maxStr;
};

class VOFC_API VoMultiLineVScrollEdit : public VoMultiLineEdit {
 public:
  VoMultiLineVScrollEdit(char* caption, int x, int y, int width, int height);
  ~VoMultiLineVScrollEdit() override;

  // With a vertical scroll bar, scrolling as lines are added.
  void Show(HWND parent, int id) override;
};
