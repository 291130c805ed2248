// The password box and its eye button.
#include "base/VoCompat.h"
#include "input/VoColorPasswordEditBox.h"

#include "gdi/VoSharedResources.h"
#include "input/VoIconButtonX.h"

namespace {
// With kIconSize, puts the 16 pixel eye icon 2 pixels in from the button's top left.
const int kIconPlace = 2;
const int kIconSize = 16;
// Gap around the edit and the button inside the box's client area.
const int kInset = 2;
// The edit leaves room for the eye button and its gaps.
const int kEditRightGap = 25;

// A box without an edit gives nullptr, which callers take as nothing to reveal or hide.
HWND EditWindow(VoEdit* edit) { return edit ? edit->GetHWND() : nullptr; }
}  // namespace

VoPasswordViewButtonX::VoPasswordViewButtonX(char* caption, int x, int y, int width, int height)
    : VoStateControl(caption, x, y, width, height), IconOverWriter(), edit(nullptr) {
  SetDefIcon(VoGetPasswordViewIcon());
  SetOverIcon(VoGetPasswordViewOverIcon());
  SetDefIconLeft(kIconPlace);
  SetDefIconTop(kIconPlace);
  SetDefIconWidth(kIconSize);
  SetDefIconHeight(kIconSize);
}

VoPasswordViewButtonX::~VoPasswordViewButtonX() {}

void VoPasswordViewButtonX::Show(HWND parent, int id) { VoShowChild(this, "vopasswordbuttonx", parent, id); }

void VoPasswordViewButtonX::Draw(HDC hdc, RECT*) {
  HICON icon = isMouseOver() ? GetOverIcon() : GetDefIcon();
  if (icon) DrawIconEx(hdc, defIconLeft, defIconTop, icon, defIconWidth, defIconHeight, 0, nullptr, DI_NORMAL);
}

// WM_CAPTURECHANGED carries the window gaining the capture in lParam; when that is not this button
// the text is masked again and the message goes no further.
LRESULT VoPasswordViewButtonX::VoControlWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Another window took the mouse, or it was released: the press is over. Taking the capture
  // again for this button (its hover loop holds it already) is no loss.
  if (message == WM_CAPTURECHANGED && (HWND)lParam != hwnd) {
    Conceal();
    return 0;
  }
  return VoStateControl::VoControlWndProc(hwnd, message, wParam, lParam);
}

// Does nothing when there is no edit window or the mask is already set, so the repeated calls from
// release, capture loss and focus loss repaint at most once.
void VoPasswordViewButtonX::Conceal() {
  HWND window = EditWindow(edit);
  if (!window || SendMessageA(window, EM_GETPASSWORDCHAR, 0, 0) == kPasswordChar) return;
  SendMessageA(window, EM_SETPASSWORDCHAR, (WPARAM)(unsigned char)kPasswordChar, 0);
  InvalidateRect(window, nullptr, TRUE);
  if (hWnd) InvalidateRect(hWnd, nullptr, TRUE);
}

// Password character 0 shows the text for as long as the button is held.
int VoPasswordViewButtonX::OnLButtonDown(HWND hwnd, WPARAM, LPARAM) {
  HWND window = EditWindow(edit);
  if (!window) return 1;
  SendMessageA(window, EM_SETPASSWORDCHAR, 0, 0);
  InvalidateRect(window, nullptr, TRUE);
  // Held, the release comes here wherever the pointer is then.
  if (GetCapture() != hwnd) SetCapture(hwnd);
  return 1;
}

// Conceal runs before ReleaseCapture; the WM_CAPTURECHANGED that the release sends then finds the
// mask set and does nothing.
int VoPasswordViewButtonX::OnLButtonUp(HWND hwnd, WPARAM, LPARAM) {
  Conceal();
  if (GetCapture() == hwnd) ReleaseCapture();
  InvalidateRect(hwnd, nullptr, TRUE);
  return 1;
}

int VoPasswordViewButtonX::OnKillFocus(HWND, WPARAM, LPARAM) {
  Conceal();
  return 1;
}

VoColorPasswordEditBox::VoColorPasswordEditBox(char* caption, int x, int y, int width, int height)
    : VoColorEditBox(caption, x, y, width, height), button(new VoPasswordViewButtonX((char*)"", 0, 0, 0, 0)) {
  button->SetEdit(edit);
}

// The button's window is destroyed while its object still exists, before the delete.
VoColorPasswordEditBox::~VoColorPasswordEditBox() {
  HWND window = button->GetHWND();
  if (window && IsWindow(window)) DestroyWindow(window);
  delete button;
}

void VoColorPasswordEditBox::Show(HWND parent, int id) { VoShowChild(this, "vocolorpasswordeditbox", parent, id); }

void VoColorPasswordEditBox::Draw(HDC hdc, RECT* rect) { VoColorEditBox::Draw(hdc, rect); }

// The edit is shown first so its window exists when the mask character is set and when the button
// is given the edit.
int VoColorPasswordEditBox::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  if (edit) edit->Show(hwnd, kEditId);
  HWND window = EditWindow(edit);
  if (window) SendMessageA(window, EM_SETPASSWORDCHAR, (WPARAM)(unsigned char)VoPasswordViewButtonX::kPasswordChar, 0);
  // The inner edit may have been exchanged after construction.
  button->SetEdit(edit);
  button->Show(hwnd, kEyeButtonId);
  return 1;
}

// For a client of 200 by 24 the edit sits at 2,2, 175 wide and 20 high, and the button starts at x
// 177 with the same height.
int VoColorPasswordEditBox::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  RECT client;
  GetClientRect(hwnd, &client);
  int editWidth = client.right - kEditRightGap;
  int innerHeight = client.bottom - 2 * kInset;
  if (EditWindow(edit)) edit->Move(kInset, kInset, editWidth, innerHeight, TRUE);
  if (button->GetHWND()) button->Move(kInset + editWidth, kInset, kEyeButtonWidth, innerHeight, TRUE);
  return 1;
}

int VoColorPasswordEditBox::OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  button->Conceal();
  return VoColorEditBox::OnKillFocus(hwnd, wParam, lParam);
}
