// Half-width fields and their border-less forms.
#include "base/VoCompat.h"
#include "input/VoHankakuEdit.h"

#include "input/VoImeModes.h"

namespace {
// Zero is taken as the alphanumeric state. A read mode with any flag set makes OnKeyDown switch
// back.
const DWORD kAlphanumeric = 0;
const DWORD kSingleConvert = IME_SMODE_SINGLECONVERT;
}  // namespace

VoHankakuEdit::VoHankakuEdit(char* caption, int x, int y, int width, int height)
    : VoEdit(caption, x, y, width, height), switched(0), saveConversion(0), saveSentence(0), listenerhWnd(nullptr) {}

VoHankakuEdit::~VoHankakuEdit() {}

int VoHankakuEdit::OnSetFocus(HWND hwnd, WPARAM, LPARAM) {
  // Not kept: the field never takes the input method back.
  ImmAssociateContext(hwnd, nullptr);
  return 1;
}

int VoHankakuEdit::OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The base result is kept, but the listener hears every key first, refused ones included, with
  // this field's window as lParam.
  int result = VoEdit::OnKeyDown(hwnd, wParam, lParam);
  if (listener) listener->OnKeyDown(listener->GetHWND(), wParam, (LPARAM)hwnd);
  // A key the base edit refuses skips the mode check and leaves switched as it was.
  if (result == 0) return 0;
  // Detached (after a focus gain) the window has no context and nothing changes here.
  if (VoImeReadModes(hwnd, &saveConversion, &saveSentence) && saveConversion != kAlphanumeric) {
    VoImeSwitchModes(hwnd, kAlphanumeric, kSingleConvert);
    switched = 1;
  }
  return 1;
}

int VoHankakuEdit::OnChar(HWND, WPARAM wParam, LPARAM) {
  // Enter and Tab never reach the text.
  if (wParam == VK_RETURN || wParam == VK_TAB) return 0;
  // The character made by the key that forced the switch is dropped once, and the flag is cleared.
  if (switched) {
    switched = 0;
    return 0;
  }
  return 1;
}

int VoHankakuEdit::OnKillFocus(HWND hwnd, WPARAM, LPARAM) {
  // Puts back the modes last read in OnKeyDown; if no key was pressed, these are the zeros set in
  // the constructor.
  VoImeSetModes(hwnd, saveConversion, saveSentence);
  return 1;
}

VoNoBorderHankakuEdit::VoNoBorderHankakuEdit(char* caption, int x, int y, int width, int height)
    : VoHankakuEdit(caption, x, y, width, height) {}

VoNoBorderHankakuEdit::~VoNoBorderHankakuEdit() {}

void VoNoBorderHankakuEdit::Show(HWND parent, int id) {
  // Only child, visible and clip-siblings styles and no extended style, so the window has no
  // border of its own.
  CreateEditWindow(parent, id, 0, "EDIT", GetCaption(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS);
}

int VoNoBorderHankakuEdit::OnSetFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoHankakuEdit::OnSetFocus(hwnd, wParam, lParam);
  // Gain and loss send the same WM_COMMAND, with the low word of hMenu as the id and the window as
  // lParam, so the message alone does not say which happened.
  SendMessageA(GetParent(hwnd), WM_COMMAND, (WPARAM)LOWORD((UINT_PTR)hMenu), (LPARAM)hwnd);
  return 1;
}

int VoNoBorderHankakuEdit::OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoHankakuEdit::OnKillFocus(hwnd, wParam, lParam);
  SendMessageA(GetParent(hwnd), WM_COMMAND, (WPARAM)LOWORD((UINT_PTR)hMenu), (LPARAM)hwnd);
  // After the parent, the listener control and then listenerhWnd hear of the loss. Each is
  // optional and skipped when unset.
  if (listener) listener->OnKillFocus(listener->GetHWND(), 0, (LPARAM)hwnd);
  if (listenerhWnd) SendMessageA(listenerhWnd, WM_COMMAND, kVoEditHankakuLeft, (LPARAM)hwnd);
  return 1;
}

VoNoBorderHankakuKeyEdit::VoNoBorderHankakuKeyEdit(char* caption, int x, int y, int width, int height)
    : VoNoBorderHankakuEdit(caption, x, y, width, height) {}

VoNoBorderHankakuKeyEdit::~VoNoBorderHankakuKeyEdit() {}
