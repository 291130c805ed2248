// The edit combo and the simple drop-down combo.
#include "base/VoCompat.h"
#include "frame/VoEditCombo.h"
#include "base/VoModalOwner.h"
#include "gdi/VoSharedResources.h"
#include "window/VoWindowInstance.h"

#include <cstdio>

namespace {
// The combo is created at the control's stored place and size. On failure the GetLastError number
// is shown in a message box under VoModalOwner(parent), and null is returned to the caller.
HWND CreateCombo(VoControl* c, DWORD style, HWND parent, int id) {
  HWND hwnd =
      CreateWindowExA(0, "COMBOBOX", c->GetCaption(), WS_CHILD | WS_VISIBLE | style, c->GetLeft(), c->GetTop(),
                      c->GetWidth(), c->GetHeight(), parent, (HMENU)(INT_PTR)id, VoWindowInstance(parent), nullptr);
  if (hwnd == nullptr) {
    char number[16];
    snprintf(number, sizeof number, "%lu", GetLastError());
    MessageBoxA(VoModalOwner(parent), number, "CreateWindow:error", MB_OK);
  }
  return hwnd;
}
}  // namespace

VoEditCombo::VoEditCombo(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height) {}

void VoEditCombo::Show(HWND parent, int id) {
  // The id is kept in hMenu before creation, so the control knows its id even when creation fails.
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateCombo(this, WS_BORDER | CBS_SIMPLE, parent, id);
  SendMessageA(hWnd, WM_SETFONT, (WPARAM)GetEditFont(), 0);
}

VoComboSimpleBox::VoComboSimpleBox(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height) {}

void VoComboSimpleBox::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateCombo(this, CBS_DROPDOWN, parent, id);
}
