// The check-in button: a state control whose click is its check box's click.
#include "base/VoCompat.h"
#include "frame/VoCheckInButton.h"

#include "base/VoScopeGuard.h"
#include "frame/VoOwnedWindow.h"
#include "gdi/VoGradient.h"
#include "gdi/VoSharedResources.h"
#include "window/VoWindowInstance.h"

namespace {
char kNoCaption[] = "";
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kFaceBottomCr = RGB(217, 217, 217);
const COLORREF kOverBottomCr = RGB(135, 205, 250);
const COLORREF kSelectBottomCr = RGB(0, 191, 255);
const int kGloss = 128;
const int kBoxLeft = 10;
const int kBoxTop = 6;
const int kBoxSide = 13;
const int kCaptionGap = 5;
const int kInsetY = 2;  // the rounded shape leaves 2 pixels above and below
}  // namespace

// The box starts with an empty rectangle; OnSize gives it its place.
VoCheckInButton::VoCheckInButton(char* caption, int x, int y, int width, int height)
    : VoStateControl(caption, x, y, width, height),
      checkBox(new VoCheckbox(kNoCaption, 0, 0, 0, 0)),
      cornerRgn(nullptr),
      roundRgn(nullptr) {}

VoCheckInButton::~VoCheckInButton() {
  if (cornerRgn) DeleteObject(cornerRgn);
  if (roundRgn) DeleteObject(roundRgn);
  VoDestroyAndDelete(checkBox);
}

void VoCheckInButton::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("vocheckinbutton", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, VoWindowInstance(parent), nullptr);
}

int VoCheckInButton::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The box is a child of this button, so its own WM_COMMAND (id + 1) comes here and not to the
  // parent.
  checkBox->Show(hwnd, (int)(INT_PTR)hMenu + 1);
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  return 1;
}

int VoCheckInButton::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // Each size makes new regions. The old ones are deleted first so that none is left behind.
  if (cornerRgn) DeleteObject(cornerRgn);
  if (roundRgn) DeleteObject(roundRgn);
  RECT r;
  GetClientRect(hwnd, &r);
  roundRgn = CreateRoundRectRgn(0, kInsetY, r.right, r.bottom - kInsetY, 7, 7);
  cornerRgn = CreateRectRgn(0, 0, r.right, r.bottom);
  // The XOR leaves what lies outside the rounded shape: the 2-pixel strips above and below, and
  // the cut-off corners. For a 100 by 24 client the rounded part spans y 2 to 22.
  CombineRgn(cornerRgn, cornerRgn, roundRgn, RGN_XOR);
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  // The box is moved only once it has a window; before OnCreate there is nothing to move.
  if (checkBox->GetHWND()) checkBox->Move(kBoxLeft, kBoxTop, kBoxSide, kBoxSide, 1);
  return 1;
}

void VoCheckInButton::Draw(HDC hdc, RECT* client) {
  if (!hdc || !client) return;
  // The plain face is painted every time, and the hover and selected faces are painted over it.
  TwoColorsGlossGradient(hdc, client, kWhite, kFaceBottomCr, kGloss);
  VoSelectObject pen(hdc, GetDefPen());
  if (mouseOver) TwoColorsGlossGradient(hdc, client, kWhite, kOverBottomCr, kGloss);
  // Painted after the hover face, so the selection wins.
  if (select) TwoColorsGlossGradient(hdc, client, kWhite, kSelectBottomCr, kGloss);
  VoGdiObject<HBRUSH> back(CreateSolidBrush(backGroundC->GetDefCr()));
  // Filling the corner region makes the area outside the rounded shape show the background colour
  // instead of the gradient.
  if (cornerRgn) FillRgn(hdc, cornerRgn, back);
  {
    // A hollow brush keeps RoundRect from filling over the gradient. The block puts the old brush
    // back before the text is drawn.
    VoSelectObject hollow(hdc, GetStockObject(HOLLOW_BRUSH));
    RoundRect(hdc, client->left, client->top + kInsetY, client->right, client->bottom - kInsetY, 10, 10);
  }
  int oldMode = SetBkMode(hdc, TRANSPARENT);
  VoSelectObject font(hdc, GetMenuFont());
  // The caption starts 5 pixels after the box. Without a box window the position is reckoned from
  // the constants: 10 + 13 + 5 = 28.
  int textLeft = checkBox->GetHWND() ? checkBox->GetRight() + kCaptionGap : kBoxLeft + kBoxSide + kCaptionGap;
  RECT text = {textLeft, client->top + kInsetY, client->right, client->bottom};
  DrawTextA(hdc, caption, -1, &text, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
  SetBkMode(hdc, oldMode);
}

int VoCheckInButton::OnLButtonUp(HWND hwnd, WPARAM, LPARAM) {
  ReleaseCapture();
  onLbtDown = 0;
  // BM_CLICK toggles the auto check box, and the box's report goes to this button as its parent.
  if (checkBox->GetHWND()) SendMessageA(checkBox->GetHWND(), BM_CLICK, 0, 0);
  // The selection takes the tick just set, so the button's look follows the box.
  isSelect(checkBox->GetValue());
  InvalidateRect(hwnd, nullptr, FALSE);
  // The high word is 0, and lParam is this button's window.
  SendMessageA(GetParent(hwnd), WM_COMMAND, LOWORD((UINT_PTR)hMenu), (LPARAM)hwnd);
  return 1;
}

int VoCheckInButton::GetValue() { return checkBox->GetValue(); }

void VoCheckInButton::InvertValue() { checkBox->InvertValue(); }
