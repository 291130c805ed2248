// The field for the reading of a name: it keeps the input method in half-width katakana (the
// user types the reading there, or a name field hands it over), puts it back when the user
// switched it away (dropping the character of that key), and refuses the digits 1 to 8, which
// the katakana layout would otherwise turn into digits by mistake. On leaving, the input
// method goes back to full-width hiragana for the next field.
#pragma once
#include "base/VoCompat.h"
#include "input/VoEdit.h"

class VOFC_API VoFuriganaEdit : public VoEdit {
 public:
  VoFuriganaEdit(char* caption, int x, int y, int width, int height);
  ~VoFuriganaEdit() override;

  int OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnChar(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSetFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

 protected:
  int switched;  // the last key switched the mode: its character is dropped
  DWORD saveConversion;
  DWORD saveSentence;
};
