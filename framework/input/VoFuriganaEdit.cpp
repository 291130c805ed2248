// The furigana field's input-method modes and refused characters.
#include "base/VoCompat.h"
#include "input/VoFuriganaEdit.h"

#include "input/VoImeModes.h"

namespace {
// The one conversion mode the field accepts: OnKeyDown compares the mode it reads against exactly
// this value, so any other flag combination counts as switched away.
const DWORD kHalfWidthKatakana = IME_CMODE_NATIVE | IME_CMODE_KATAKANA;
const DWORD kFullWidthHiragana = IME_CMODE_NATIVE | IME_CMODE_FULLSHAPE;
const DWORD kSentenceNone = 0;
const DWORD kSingleConvert = IME_SMODE_SINGLECONVERT;
}  // namespace

VoFuriganaEdit::VoFuriganaEdit(char* caption, int x, int y, int width, int height)
    : VoEdit(caption, x, y, width, height), switched(0), saveConversion(0), saveSentence(0) {}

VoFuriganaEdit::~VoFuriganaEdit() {}

int VoFuriganaEdit::OnSetFocus(HWND hwnd, WPARAM, LPARAM) {
  // The modes read here are later overwritten by OnKeyDown; OnKillFocus does not put them back but
  // sets full-width hiragana.
  VoImeReadModes(hwnd, &saveConversion, &saveSentence);
  VoImeSwitchModes(hwnd, kHalfWidthKatakana, kSentenceNone);
  return 1;
}

int VoFuriganaEdit::OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // A key the base edit refuses stops here, so the mode is not checked and switched keeps its
  // value.
  if (VoEdit::OnKeyDown(hwnd, wParam, lParam) == 0) return 0;
  // The read must succeed before the comparison. When the mode differs, it is forced back, and
  // OnChar drops the character this key produces.
  if (VoImeReadModes(hwnd, &saveConversion, &saveSentence) && saveConversion != kHalfWidthKatakana) {
    VoImeSwitchModes(hwnd, kHalfWidthKatakana, kSentenceNone);
    switched = 1;
  }
  return 1;
}

int VoFuriganaEdit::OnChar(HWND, WPARAM wParam, LPARAM) {
  if (wParam == VK_RETURN || wParam == VK_TAB) return 0;
  // Only 1 to 8 are refused; 9, 0 and other characters pass when no switch is pending.
  if (wParam >= '1' && wParam <= '8') return 0;
  // One character consumes the flag: the first OnChar after a switching key returns 0 and clears
  // it.
  if (switched) {
    switched = 0;
    return 0;
  }
  return 1;
}

int VoFuriganaEdit::OnKillFocus(HWND hwnd, WPARAM, LPARAM) {
  VoImeSetModes(hwnd, kFullWidthHiragana, kSingleConvert);
  return 1;
}
