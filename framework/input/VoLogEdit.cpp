// The log window: a subclassed read-only EDIT whose text is trimmed from the front when full.
#include "base/VoCompat.h"
#include "input/VoLogEdit.h"

#include <new>
#include <stdio.h>
#include <string.h>

#include "base/VoCounters.h"
#include "base/VoModalOwner.h"
#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "gdi/VoEraseFill.h"
#include "gdi/VoFontable.h"
#include "window/VoWindowInstance.h"

namespace {
// A fixed child id that Show uses whatever id the caller passes.
const int kLogWindowId = 1;

// Offset of the first character boundary from which at most keep bytes of text remain.
size_t TailStart(const char* text, size_t length, size_t keep) {
  // Walks whole characters from the front, so the cut never lands inside a double-byte character,
  // and the kept tail can be a byte shorter than keep. Example: with length 10, keep 8, a 1-byte
  // then a 2-byte character, pos 1 leaves 9 bytes and pos 3 leaves 7, so 7 bytes stay.
  size_t pos = 0;
  while (pos < length && length - pos > keep) {
    size_t step = VoSjisCharLength(text + pos);
    // A zero length stops the walk instead of looping on the same position.
    if (step == 0) break;
    pos += step;
  }
  return pos;
}
}  // namespace

VoLogEdit::VoLogEdit(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height),
      reserved(0),
      textLimit(kDefaultTextLimit),
      editProc(nullptr),
      font(nullptr) {
  fontable->SetFontSize(10);
}

VoLogEdit::~VoLogEdit() {
  if (font) DeleteObject(font);
  font = nullptr;
}

void VoLogEdit::Show(HWND parent, int) {
  hMenu = (HMENU)(INT_PTR)kLogWindowId;
  hInst = VoWindowInstance(parent);
  hWnd = CreateWindowExA(0, "EDIT", "",
                         WS_CHILD | WS_CLIPSIBLINGS | WS_VSCROLL | ES_READONLY | ES_AUTOVSCROLL | ES_MULTILINE, 0, 0, 0,
                         0, parent, hMenu, hInst, nullptr);
  if (!hWnd) {
    char number[16];
    snprintf(number, sizeof(number), "%lu", GetLastError());
    MessageBoxA(VoModalOwner(parent), number, "CreateWindow:error", MB_OK);
    return;
  }
  // The limit is set before any text is added, and AppendText trims against the same value.
  SendMessageA(hWnd, EM_LIMITTEXT, (WPARAM)textLimit, 0);
  SetWindowLongPtrA(hWnd, GWLP_USERDATA, (LONG_PTR)this);
  // The font is set while the EDIT procedure still handles the window.
  UpdateFont();
  // Saved before the swap, so messages the subclass does not handle can be passed on to the EDIT
  // procedure.
  editProc = (WNDPROC)GetWindowLongPtrA(hWnd, GWLP_WNDPROC);
  SetWindowLongPtrA(hWnd, GWLP_WNDPROC, (LONG_PTR)VoControl::DispatchVoControlWndProc);
}

LRESULT VoLogEdit::VoControlWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  WNDPROC original = editProc;
  switch (message) {
    case WM_DESTROY: {
      // OnDestroy puts the EDIT procedure back; the saved copy still answers this message.
      OnDestroy(hwnd, wParam, lParam);
      return original ? CallWindowProcA(original, hwnd, message, wParam, lParam) : 0;
    }
    case WM_ERASEBKGND: {
      return OnEraseBkgnd(hwnd, wParam, lParam);
    }
    default: {
      // Without a saved procedure, messages fall through to DefWindowProcA.
      if (!original) return DefWindowProcA(hwnd, message, wParam, lParam);
      return CallWindowProcA(original, hwnd, message, wParam, lParam);
    }
  }
}

int VoLogEdit::OnEraseBkgnd(HWND hwnd, WPARAM wParam, LPARAM) {
  // The wParam of WM_ERASEBKGND is the DC to paint on; returning 1 tells the window the background
  // is done.
  VoFillEraseArea(hwnd, (HDC)wParam, RGB(255, 255, 255));
  return 1;
}

int VoLogEdit::OnDestroy(HWND hwnd, WPARAM, LPARAM) {
  if (editProc) SetWindowLongPtrA(hwnd, GWLP_WNDPROC, (LONG_PTR)editProc);
  // Cleared so that messages after this one find no object bound to the window.
  SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
  VoUncountWindow(hwnd);
  return 1;
}

void VoLogEdit::AppendText(const char* text) {
  if (!hWnd || !text) return;
  // n counts the bytes of the window's current text, and m counts the bytes of the new text.
  size_t n = (size_t)GetWindowTextLengthA(hWnd);
  size_t m = strlen(text);
  size_t limit = (size_t)textLimit;
  if (n + m <= limit) {
    // Replacing an empty selection at the end appends the text without rewriting what is already
    // there.
    SendMessageA(hWnd, EM_SETSEL, (WPARAM)n, (LPARAM)n);
    SendMessageA(hWnd, EM_REPLACESEL, FALSE, (LPARAM)text);
  } else {
    // Example: with limit 65536, n 65000 and m 1000, keep is 64536, so 464 old bytes are dropped
    // from the front. When m alone reaches the limit, no old text is kept.
    size_t keep = m < limit ? limit - m : 0;
    char* current = new (std::nothrow) char[n + 1];
    char* result = new (std::nothrow) char[limit + 1];
    if (!current || !result) {
      delete[] current;
      delete[] result;
      // If either buffer cannot be allocated, the append is dropped and the window is left as it
      // was.
      return;
    }
    GetWindowTextA(hWnd, current, (int)n + 1);
    // The length is recounted from the copy, because the earlier length may overstate it.
    n = strlen(current);
    // The newest text: the old text's tail, then as much of the new text as the limit leaves.
    size_t start = TailStart(current, n, keep);
    size_t kept = VoStrCopy(result, limit + 1, current + start);
    // Fills the room left after the tail with at most limit minus kept bytes of the new text, so
    // the result never exceeds limit bytes.
    VoStrCopyN(result + kept, limit + 1 - kept, text, limit - kept);
    SetWindowTextA(hWnd, result);
    delete[] current;
    delete[] result;
  }
  // Both paths end with the view scrolled to the last line and repainted at once.
  SendMessageA(hWnd, WM_VSCROLL, SB_BOTTOM, 0);
  SendMessageA(hWnd, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(hWnd, nullptr, TRUE);
  UpdateWindow(hWnd);
}

void VoLogEdit::ClearText() {
  if (!hWnd) return;
  // Empties the text; the limit and font stay as set.
  SendMessageA(hWnd, WM_SETTEXT, 0, (LPARAM) "");
  InvalidateRect(hWnd, nullptr, TRUE);
  UpdateWindow(hWnd);
}

void VoLogEdit::UpdateFont() {
  if (!hWnd) return;
  // The DC is used only to make the font from the Fontable.
  VoWindowDC dc(hWnd);
  HFONT made = VoCreateFontFromFontable(dc, fontable);
  SendMessageA(hWnd, WM_SETFONT, (WPARAM)made, 0);
  // The old font is deleted only once the window has let go of it.
  if (font) DeleteObject(font);
  font = made;
}
