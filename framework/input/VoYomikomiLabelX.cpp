// Label with its own long text buffer.
#include "base/VoCompat.h"
#include "input/VoYomikomiLabelX.h"
#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "window/VoWindowInstance.h"

VoYomikomiLabelX::VoYomikomiLabelX(char* caption, int x, int y, int width, int height)
    : VoLabelX(caption, x, y, width, height) {
  // An empty string until SetCaption; GetCaption and Draw both read this buffer.
  text[0] = '\0';
}

VoYomikomiLabelX::~VoYomikomiLabelX() {}

char* VoYomikomiLabelX::GetCaption() { return text; }

void VoYomikomiLabelX::SetCaption(char* value) {
  // Null counts as empty text. The window's own text is set too, and the repaint makes Draw show
  // the new buffer.
  VoStrCopyTo(text, value ? value : "");
  if (hWnd) {
    SetWindowTextA(hWnd, text);
    InvalidateRect(hWnd, nullptr, TRUE);
  }
}

void VoYomikomiLabelX::Show(HWND parent, int id) {
  // The id is kept as the menu handle a child window takes, and the window opens on the buffer's
  // current text.
  hMenu = (HMENU)(INT_PTR)id;
  HINSTANCE instance = VoWindowInstance(parent);
  hWnd = CreateVoControlWindow("VoYomikomiLabelX", text, WS_CHILD | WS_VISIBLE, left, top, width, height, parent, hMenu,
                               instance, nullptr);
}

void VoYomikomiLabelX::Draw(HDC hdc, RECT* rect) {
  if (!hdc || !rect) return;
  VoDrawLabelFace(hdc, rect, this, text);
}
