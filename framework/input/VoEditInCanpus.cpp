// The canvas in-place edit: value in at focus gain, value out at focus loss, change and
// navigation reports, and the keys that leave the field at the ends of its text.
#include "base/VoCompat.h"
#include "input/VoEditInCanpus.h"

#include "window/VoPanelControlElement.h"

VoEditInCanpus::VoEditInCanpus(char* caption, int x, int y, int width, int height)
    : VoEdit(caption, x, y, width, height), maxStr(kDefaultMaxStr), susumuIchi(VK_DOWN), charChangeListener(nullptr) {
  fontable->SetFontSize(10);
}

VoEditInCanpus::~VoEditInCanpus() {}

void VoEditInCanpus::Show(HWND parent, int id) {
  HWND hwnd =
      CreateEditWindow(parent, id, 0, "EDIT", GetCaption(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | ES_AUTOHSCROLL);
  if (hwnd) SendMessageA(hwnd, EM_LIMITTEXT, (WPARAM)maxStr, 0);
}

// WM_DESTROY is not routed: the window keeps the framework procedure to its end, and the
// destructor unbinds a window that outlives the object.
LRESULT VoEditInCanpus::VoControlWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return RouteEditMessage(hwnd, message, wParam, lParam,
                          kRouteSetFocus | kRouteKillFocus | kRouteKeyDown | kRouteChar | kRouteMouseMove);
}

int VoEditInCanpus::OnCommand(HWND, WPARAM wParam, LPARAM) {
  if (HIWORD(wParam) == EN_CHANGE) OnEnChange();
  return 1;
}

void VoEditInCanpus::OnEnChange() {
  if (charChangeListener) SendMessageA(charChangeListener, WM_COMMAND, kVoEditTextChanged, (LPARAM)this);
}

int VoEditInCanpus::SendNavigation(HWND hwnd, WPARAM key) {
  SendMessageA(GetParent(hwnd), WM_KEYDOWN, key, (LPARAM)hwnd);
  if (charChangeListener) SendMessageA(charChangeListener, WM_COMMAND, kVoEditNavigation, (LPARAM)this);
  return 0;
}

int VoEditInCanpus::OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (wParam == VK_RETURN) return SendNavigation(hwnd, (WPARAM)susumuIchi);
  if (wParam == VK_UP || wParam == VK_DOWN) return SendNavigation(hwnd, wParam);
  bool ctrl = GetKeyState(VK_CONTROL) < 0;
  if (wParam == VK_RIGHT || wParam == VK_LEFT || wParam == VK_DELETE || ctrl) {
    int charPos = 0;
    int lineLength = 0;
    CaretPlace(hwnd, &charPos, &lineLength);
    // Ctrl+V at the very start pastes cells through the canvas, not text into the field.
    bool leaves = (wParam == VK_RIGHT && charPos == lineLength) || (wParam == VK_LEFT && charPos == 0) ||
                  (wParam == 'V' && ctrl && charPos == 0);
    if (leaves) {
      SendMessageA(GetParent(hwnd), WM_KEYDOWN, wParam, (LPARAM)hwnd);
      return 0;
    }
  }
  return VoEdit::OnKeyDown(hwnd, wParam, lParam);
}

int VoEditInCanpus::OnSetFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  TakeElementValue(listenerElm, hwnd, wParam, lParam);
  return 1;
}

int VoEditInCanpus::OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  GiveElementText(listenerElm, hwnd, wParam, lParam);
  charChangeListener = nullptr;
  return 1;
}
