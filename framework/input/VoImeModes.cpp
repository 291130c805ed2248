// Input-context steps of the Japanese-input fields.
#include "base/VoCompat.h"
#include "input/VoImeModes.h"
#include "base/VoModalOwner.h"

namespace {
void Release(HWND hwnd, HIMC himc) {
  // Every ImmGetContext here is paired with this release, whether or not the steps in between
  // succeed.
  if (!ImmReleaseContext(hwnd, himc))
    MessageBoxA(VoModalOwner(hwnd), "ImmReleaseContextに失敗しました", "エラー", MB_OK);
}
}  // namespace

bool VoImeReadModes(HWND hwnd, DWORD* conversion, DWORD* sentence) {
  HIMC himc = ImmGetContext(hwnd);
  if (!himc) return false;
  DWORD c = 0;
  DWORD s = 0;
  // The modes are read into locals, so the caller's outputs stay untouched when the status cannot
  // be read.
  bool ok = ImmGetConversionStatus(himc, &c, &s) != FALSE;
  if (ok) {
    *conversion = c;
    *sentence = s;
  }
  Release(hwnd, himc);
  return ok;
}

bool VoImeSwitchModes(HWND hwnd, DWORD conversion, DWORD sentence) {
  HIMC himc = ImmGetContext(hwnd);
  if (!himc) return false;
  // The input method is opened before the modes are set. True reports only that a context was
  // found, not the results of these two calls.
  ImmSetOpenStatus(himc, TRUE);
  ImmSetConversionStatus(himc, conversion, sentence);
  Release(hwnd, himc);
  return true;
}

bool VoImeSetModes(HWND hwnd, DWORD conversion, DWORD sentence) {
  HIMC himc = ImmGetContext(hwnd);
  if (!himc) return false;
  // The open or closed state is left as it is.
  ImmSetConversionStatus(himc, conversion, sentence);
  Release(hwnd, himc);
  return true;
}
