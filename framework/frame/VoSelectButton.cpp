// Window select button: opening, collapsing and hiding the owner's pop-up, the reports to the
// parent, and the box with its triangle.
#include "base/VoCompat.h"
#include "frame/VoSelectButton.h"

#include "frame/VoPopupControl.h"
#include "gdi/VoSharedResources.h"
#include "gdi/VoStateColour.h"
#include "window/VoWindowInstance.h"

namespace {
const unsigned kTextFormat = 0x8024;  // single line, vertically centred, end ellipsis
}  // namespace

// Defaults: a 150-wide, 100-high pop-up and a 20 ms slide. openedHeight starts equal to
// comboPopHeight, so a focus gain before any click opens at 100. Both triangle colour sets get the
// arrow greys.
VoSelectButton::VoSelectButton(char* caption, int x, int y, int width, int height)
    : VoStateControl(caption, x, y, width, height),
      polpenC(new Colorable()),
      polbuckC(new Colorable()),
      popUp(nullptr),
      unused1(0),
      slideInterval(kSlidePeriod),
      comboPopHeight(100),
      unused2(0),
      openedHeight(100),
      comboPopWidth(150),
      unused3(0),
      ueSlideBl(0),
      inCtrl(nullptr) {
  for (POINT& p : triangle) p = POINT{0, 0};
  comboPoint = POINT{0, 0};
  VoSetArrowGreys(polpenC);
  VoSetArrowGreys(polbuckC);
  // Disabled colours for face, frame and text, darkest first.
  backGroundC->SetEnableCr(GetGray3Cr());
  penC->SetEnableCr(GetGray2Cr());
  fontable->GetFontC()->SetEnableCr(GetGray1Cr());
  enable = 1;
  fontable->SetFormat(kTextFormat);
  fontable->SetVIchi(DT_VCENTER);
  fontable->SetHIchi(DT_LEFT);
}

VoSelectButton::~VoSelectButton() {
  delete polbuckC;
  delete polpenC;
}

void VoSelectButton::Show(HWND parent, int id) {
  // The id kept here comes back to the parent in the low word of the pick report.
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("VoSelectButton", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, VoWindowInstance(parent), nullptr);
}

int VoSelectButton::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return VoControl::OnCreate(hwnd, wParam, lParam);
}

int VoSelectButton::OnEraseBkgnd(HWND, WPARAM, LPARAM) { return 1; }

void VoSelectButton::Draw(HDC hdc, RECT* rect) {
  RECT r = {0, 0, rect->right, rect->bottom};
  int midY = rect->bottom / 2;
  // Worked example for a 100x20 client: midY is 10, so the points are (93,11), (90,8) and (96,8).
  // That gives a downward triangle 6 wide and 3 high near the right edge.
  triangle[0] = POINT{rect->right - 7, midY + 1};
  triangle[1] = POINT{rect->right - 10, midY - 2};
  triangle[2] = POINT{rect->right - 4, midY - 2};
  // The selected flag marks the pop-up as open, which the box does not show.
  VoDrawState state = VoPickDrawState(isEnable(), 0, 0, 0, isMouseOver());
  VoDrawArrowFace(hdc, r, penC, backGroundC, triangle, 3, polpenC, polbuckC, state);
}

int VoSelectButton::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoControl::OnSize(hwnd, wParam, lParam);
  // Moves the inner control only once it has a window, using its own stored rectangle rather than
  // the new size.
  if (inCtrl && inCtrl->GetHWND()) {
    inCtrl->Move(inCtrl->GetLeft(), inCtrl->GetTop(), inCtrl->GetWidth(), inCtrl->GetHeight(), 1);
  }
  return 1;
}

int VoSelectButton::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return (int)SendMessageA(GetParent(hwnd), WM_COMMAND, wParam, lParam);
}

void VoSelectButton::isSelect(int v) {
  select = v;
  if (inCtrl) inCtrl->isSelect(v);
}

void VoSelectButton::isMouseOver(int v) {
  mouseOver = v;
  if (inCtrl) inCtrl->isMouseOver(v);
}

HWND VoSelectButton::PopupWindow() { return popUp ? popUp->GetHWND() : nullptr; }

// Leaves the pop-up shown but zero high, at the stored width. It does nothing without a pop-up
// window.
void VoSelectButton::CollapsePopup() {
  if (!PopupWindow()) return;
  int y = ueSlideBl ? comboPoint.y : comboPoint.y + height;
  popUp->Move(comboPoint.x, y, comboPopWidth, 0, 1);
}

void VoSelectButton::OpenPopup(HWND hwnd, int targetHeight) {
  isSelect(1);
  RECT client;
  GetClientRect(hwnd, &client);
  comboPoint.x = client.left;
  // A client rectangle's left and top are 0, so the anchor is the window's top-left when opening
  // upward and its bottom-left otherwise. For a button at screen (300,200) and 20 high, opening
  // downward gives (300,220).
  comboPoint.y = ueSlideBl ? client.top : height + client.top;
  ClientToScreen(hwnd, &comboPoint);
  HWND popup = PopupWindow();
  if (popup) {
    // A previous user of the pop-up hears that it lost it and closes. The button itself, when
    // it holds the pop-up already, is opening it again, not losing it: it would report 374.
    if (popUp->GetListenerCtrl() != this || popUp->GetListenerElm() != nullptr) popUp->OnKillFocus(popup, 0, 0);
    popUp->SetListener((VoControl*)this);
    popUp->SetComboPopHeight(comboPopHeight);
    popUp->SetMaxHeight(targetHeight);
    popUp->SetUeSlideBl(ueSlideBl);
    popUp->SetComboPopWidth(comboPopWidth);
    popUp->SetComboPoint(comboPoint);
    ShowWindow(popup, SW_SHOW);
    // The pop-up's own timer, every slideInterval ms, grows it toward targetHeight.
    SetTimer(popup, VoPopupControl::kSlideTimer, slideInterval, nullptr);
    SetFocus(popup);
  }
  InvalidateRect(hwnd, nullptr, TRUE);
}

int VoSelectButton::OnLButtonDown(HWND hwnd, WPARAM, LPARAM) {
  if (!isEnable()) return 0;
  POINT pt;
  GetCursorPos(&pt);
  ScreenToClient(hwnd, &pt);
  ReleaseCapture();
  // The bounds are strict: with width 100, a press at x 0 or x 100 is ignored like one outside.
  if (!(pt.x > 0 && pt.x < width && pt.y > 0 && pt.y < height)) return 0;
  if (inCtrl && pt.x > inCtrl->GetLeft() && pt.x < inCtrl->GetRight() && pt.y > inCtrl->GetTop() &&
      pt.y < inCtrl->GetBottom()) {
    return 0;
  }
  // A second press on an open button collapses the pop-up instead of reopening it.
  if (isSelect()) {
    isSelect(0);
    CollapsePopup();
  } else {
    SendMessageA(GetParent(hwnd), WM_COMMAND, kVoSelectButtonOpen, (LPARAM)hwnd);
    // The parent may have destroyed the button in its answer.
    if (!IsWindow(hwnd)) return 1;
    // If this moves the focus here, OnSetFocus first opens at the previous openedHeight. The call
    // at the end of this branch then finds the button already the listener and only resets the
    // pop-up's sizes.
    SetFocus(hwnd);
    // A width of 0 is replaced by the button's width once and then kept.
    if (comboPopWidth == 0) comboPopWidth = width;
    openedHeight = comboPopHeight;
    OpenPopup(hwnd, comboPopHeight);
  }
  InvalidateRect(hwnd, nullptr, TRUE);
  return 1;
}

int VoSelectButton::OnLButtonUp(HWND hwnd, WPARAM, LPARAM lParam) {
  if (!isEnable()) return 0;
  HWND popup = PopupWindow();
  // Only a release forwarded by the pop-up, with its window in lParam, counts as a pick.
  if (popup == nullptr || (HWND)lParam != popup) return 1;
  CollapsePopup();
  // With id 5, wParam is 0x01110005.
  SendMessageA(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(LOWORD((UINT_PTR)hMenu), kVoSelectButtonPicked), (LPARAM)hwnd);
  return 1;
}

int VoSelectButton::OnSetFocus(HWND hwnd, WPARAM, LPARAM) {
  OpenPopup(hwnd, openedHeight);
  return 1;
}

int VoSelectButton::OnKillFocus(HWND hwnd, WPARAM, LPARAM lParam) {
  HWND popup = PopupWindow();
  // A focus loss from anything but the pop-up's window leaves the pop-up alone.
  if (popup == nullptr || (HWND)lParam != popup) return 1;
  isSelect(0);
  InvalidateRect(hwnd, nullptr, TRUE);
  // The selection is cleared on every loss, but 374 is sent only while the pop-up is still
  // visible. A second loss after hiding therefore reports nothing.
  if (!IsWindowVisible(popup)) return 1;
  ShowWindow(popup, SW_HIDE);
  CollapsePopup();
  InvalidateRect(popup, nullptr, TRUE);
  SendMessageA(GetParent(hwnd), WM_COMMAND, kVoSelectButtonClosed, (LPARAM)hwnd);
  return 1;
}
