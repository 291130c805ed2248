// The captioned drop-down list.
#include "base/VoCompat.h"
#include "frame/VoComboControl.h"
#include "window/VoMoveBox.h"

#include "base/VoModalOwner.h"
#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "frame/VoOwnedWindow.h"
#include "gdi/VoSharedResources.h"
#include "window/VoWindowInstance.h"
#include <cstdio>
#include <vector>

namespace {
char kEmpty[] = "";

void ShowCreateError() {
  // Room for the decimal form of any DWORD error number.
  char number[16];
  snprintf(number, sizeof number, "%lu", GetLastError());
  MessageBoxA(VoModalOwner(nullptr), number, "CreateWindow:error", MB_OK);
}
}  // namespace

VoComboBox::VoComboBox(char* caption, int x, int y, int width, int height) : VoControl(caption, x, y, width, height) {}

void VoComboBox::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateWindowExA(0, "COMBOBOX", caption, WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, left, top,
                         width, height, parent, hMenu, VoWindowInstance(parent), nullptr);
  if (!hWnd) ShowCreateError();
  SendMessageA(hWnd, WM_SETFONT, (WPARAM)GetMenuFont(), 0);
}

// The box first gets this control's rectangle; OnSize moves it and keeps its width.
VoComboControl::VoComboControl(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height),
      comboBox(new VoComboBox(kEmpty, x, y, width, height)),
      stringList(new VoStringList()),
      listener(nullptr) {
  // Zeroed, so the selected text reads empty until the first new choice.
  memset(selectStr, 0, sizeof selectStr);
}

VoComboControl::~VoComboControl() {
  delete stringList;
  VoDestroyAndDelete(comboBox);
}

void VoComboControl::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("vocombocontrol", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, VoWindowInstance(parent), nullptr);
  if (!hWnd) ShowCreateError();
}

void VoComboControl::AddString(char* text) {
  // The list always takes the entry. The box gets it only when both windows exist; otherwise
  // OnCreate copies the whole list into it.
  stringList->CreateStringElm(text);
  if (hWnd && comboBox->GetHWND()) SendMessageA(comboBox->GetHWND(), CB_ADDSTRING, 0, (LPARAM)text);
}

int VoComboControl::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  comboBox->Show(hwnd, (int)(INT_PTR)hMenu + 1);
  HWND box = comboBox->GetHWND();
  // The list's indexes start at 1 and run up to the count.
  for (int i = 1; i <= stringList->GetElmCount(); ++i)
    SendMessageA(box, CB_ADDSTRING, 0, (LPARAM)stringList->GetIndexStringElm(i)->GetStr());
  // The first entry is chosen. CB_SETCURSEL sends no CBN_SELCHANGE, so selectStr stays empty and
  // the listener hears nothing. With an empty list no entry is chosen.
  SendMessageA(box, CB_SETCURSEL, 0, 0);
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  return 1;
}

int VoComboControl::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  // The box sits 10 pixels left of the caption width, at the top, 18 pixels high.
  if (comboBox->GetHWND()) comboBox->Move(GetCaptionWidth() - 10, 0, comboBox->GetWidth(), kBoxHeight, 1);
  return 1;
}

void VoComboControl::Move(int x, int y, int, int, int repaint) {
  // Width and height come from the box: its right edge plus 5 pixels, and 21 pixels high.
  VoMoveOrReport(this, x, y, comboBox->GetLeft() + comboBox->GetWidth() + 5, kControlHeight, repaint,
                 kVoMoveBoxHwndNull);
}

void VoComboControl::Draw(HDC hdc, RECT* rect) {
  int oldMode = SetBkMode(hdc, TRANSPARENT);
  VoSelectObject font(hdc, GetMidasiFont());
  // The caption fills the full height and stops 2 pixels before the box.
  RECT r = {rect->left, 0, comboBox->GetLeft() - 2, height};
  DrawTextA(hdc, caption, -1, &r, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
  SetBkMode(hdc, oldMode);
}

int VoComboControl::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  int id = LOWORD((UINT_PTR)hMenu);
  bool framework = HIWORD(wParam) == kVoChoiceChanged;
  // The Win32 list tells its new choice with its own code and id; it is passed on as the
  // framework's changed choice of this control.
  bool fromBox = HIWORD(wParam) == CBN_SELCHANGE && LOWORD(wParam) == ((id + 1) & 0xFFFF);
  // The box's id is compared in 16 bits, as WM_COMMAND carries it. For example, id 0xFFFF gives a
  // box id that reads 0.
  if (!framework && !fromBox) return (int)DefWindowProcA(hwnd, WM_COMMAND, wParam, lParam);
  // Cleared first, so a failed read leaves the text empty rather than holding the old choice.
  memset(selectStr, 0, sizeof selectStr);
  HWND box = comboBox->GetHWND();
  int index = box ? (int)SendMessageA(box, CB_GETCURSEL, 0, 0) : CB_ERR;
  if (index != CB_ERR) {
    // The length excludes the terminating null, hence the extra char in the buffer.
    int length = (int)SendMessageA(box, CB_GETLBTEXTLEN, index, 0);
    if (length != CB_ERR) {
      std::vector<char> text(length + 1, '\0');
      SendMessageA(box, CB_GETLBTEXT, index, (LPARAM)text.data());
      VoStrCopyTo(selectStr, text.data());
    }
  }
  // A framework command goes on as it came. The box's notification becomes the changed-choice
  // command with this control's id.
  WPARAM report = framework ? wParam : MAKEWPARAM(id, kVoChoiceChanged);
  if (listener && listener->GetHWND()) SendMessageA(listener->GetHWND(), WM_COMMAND, report, (LPARAM)hwnd);
  // 0 means the command counts as handled.
  return 0;
}
