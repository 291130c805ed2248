// The preview's orientation choice.
#include "base/VoCompat.h"
#include "print/PaperDirection.h"
#include "window/VoMoveBox.h"

#include "base/VoScopeGuard.h"
#include "frame/VoComboControl.h"
#include "frame/VoOwnedWindow.h"
#include "gdi/VoSharedResources.h"
#include "window/VoWindowInstance.h"

namespace {
// Writable arrays because the radio button constructors take char*.
char kVertical[] = "縦";
char kHorizon[] = "横";
const int kRightGap = 5;
}  // namespace

// Portrait is a VoRadioButtonGroup and landscape a plain VoRadioButton; selectRadio starts at
// portrait to match the check that OnCreate sets.
PaperDirection::PaperDirection(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height),
      verticalRadio(new VoRadioButtonGroup(kVertical, 0, 0, 0, 0)),
      horizonRadio(new VoRadioButton(kHorizon, 0, 0, 0, 0)),
      selectRadio(verticalRadio),
      listener(nullptr) {}

PaperDirection::~PaperDirection() {
  VoDestroyAndDelete(verticalRadio);
  VoDestroyAndDelete(horizonRadio);
}

void PaperDirection::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("printdirection", caption, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, left, top, width,
                               height, parent, hMenu, VoWindowInstance(parent), nullptr);
}

int PaperDirection::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  int id = (int)(INT_PTR)hMenu;
  verticalRadio->Show(hwnd, id + 1);
  horizonRadio->Show(hwnd, id + 2);
  // Checking portrait through BM_SETCHECK makes the window agree with selectRadio's starting
  // value.
  if (verticalRadio->GetHWND()) SendMessageA(verticalRadio->GetHWND(), BM_SETCHECK, 1, 0);
  return 1;
}

int PaperDirection::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  // The 50 pixels to the left of portrait are kept for the label; landscape starts at portrait's
  // right edge, at 80 when GetRight is left plus width.
  if (verticalRadio->GetHWND()) verticalRadio->Move(kRadioLeft, 0, kRadioWidth, kRadioHeight, 1);
  if (horizonRadio->GetHWND()) horizonRadio->Move(verticalRadio->GetRight(), 0, kRadioWidth, kRadioHeight, 1);
  return 1;
}

void PaperDirection::Move(int x, int y, int, int, int repaint) {
  // The width is landscape's right edge plus 5, for example 110 + 5 = 115, and the height is one
  // radio button's height.
  VoMoveOrReport(this, x, y, horizonRadio->GetRight() + kRightGap, kRadioHeight, repaint, kVoMoveBoxHwndNull);
}

void PaperDirection::Draw(HDC hdc, RECT* rect) {
  int oldMode = SetBkMode(hdc, TRANSPARENT);
  VoSelectObject font(hdc, GetMidasiFont());
  RECT r = {rect->left, 0, verticalRadio->GetLeft() - 2, rect->bottom};
  // The label ends 2 pixels before the portrait button.
  DrawTextA(hdc, "向き：", -1, &r, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
  SetBkMode(hdc, oldMode);
}

int PaperDirection::OnBmSetCheck(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  HWND radio = (HWND)lParam;
  // selectRadio changes only when the reporting button now holds a value, so the report of a
  // button being unchecked leaves the selection where it is.
  if (radio && radio == verticalRadio->GetHWND() && verticalRadio->GetValue()) selectRadio = verticalRadio;
  if (radio && radio == horizonRadio->GetHWND() && horizonRadio->GetValue()) selectRadio = horizonRadio;
  // Every report is passed on, including the report of a button being unchecked, with the original
  // wParam and this control's window in lParam.
  if (listener && listener->GetHWND()) SendMessageA(listener->GetHWND(), BM_SETCHECK, wParam, (LPARAM)hwnd);
  return 1;
}
