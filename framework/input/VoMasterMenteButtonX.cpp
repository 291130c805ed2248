// The list button: a rounded gradient face with an icon, and a slide-open list at its right.
#include "base/VoCompat.h"
#include "input/VoMasterMenteButtonX.h"
#include "base/VoScopeGuard.h"
#include "gdi/VoGradient.h"
#include "gdi/VoSharedResources.h"

// The face icon is the shared list-button icon, drawn at 64 by 64 pixels at 18,18.
VoMasterMenteButtonX::VoMasterMenteButtonX(char* caption, int x, int y, int width, int height)
    : VoButtonX(caption, x, y, width, height),
      ComboPopupable(),
      faceIcon(GetMasterMenteButtonIcon()),
      iconLeft(18),
      iconTop(18),
      iconWidth(64),
      iconHeight(64) {}

VoMasterMenteButtonX::~VoMasterMenteButtonX() {}

void VoMasterMenteButtonX::Show(HWND parent, int id) {
  // The list gets this button as its listener before either window is created.
  if (comboPopup) comboPopup->SetListener((VoControl*)this);
  ShowAs("vomastermentebuttonx", parent, id);
}

int VoMasterMenteButtonX::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  if (comboPopup) {
    // The list window is made here with the button's id plus one and hidden at once; it opens only
    // on a press.
    comboPopup->Show(hwnd, LOWORD((INT_PTR)hMenu) + 1);
    if (comboPopup->GetHWND()) ShowWindow(comboPopup->GetHWND(), SW_HIDE);
  }
  return 1;
}

void VoMasterMenteButtonX::Draw(HDC hdc, RECT* rect) {
  if (!hdc || !rect) return;
  Colorable* text = fontable->GetFontC();
  // textCr starts as the DC's current colour, and the focused state keeps it.
  COLORREF top, bottom, frame, textCr = GetTextColor(hdc);
  // The colours are chosen in this order of precedence: disabled, then focused, then selected over
  // hover, then the defaults.
  if (!isEnable()) {
    top = topC->GetEnableCr();
    bottom = bottomC->GetEnableCr();
    frame = fuchiC->GetEnableCr();
    textCr = text->GetEnableCr();
  } else if (hWnd && GetFocus() == hWnd) {
    top = topC->GetFocusCr();
    bottom = bottomC->GetFocusCr();
    frame = fuchiC->GetFocusCr();
  } else {
    bool over = isMouseOver() != 0;
    top = over ? topC->GetOverCr() : topC->GetDefCr();
    bottom = over ? bottomC->GetOverCr() : bottomC->GetDefCr();
    frame = over ? fuchiC->GetOverCr() : fuchiC->GetDefCr();
    textCr = over ? text->GetOverCr() : text->GetDefCr();
    // A pressed button overrides the hover colours.
    if (isSelect()) {
      top = topC->GetSelectCr();
      bottom = bottomC->GetSelectCr();
      frame = fuchiC->GetSelectCr();
      textCr = text->GetSelectCr();
    }
  }
  // The gradient runs from the top colour to the bottom colour over the whole rect.
  TwoColorsGradient(hdc, rect, top, bottom, 0);
  VoGdiObject<HRGN> outer(CreateRoundRectRgn(0, 0, rect->right, rect->bottom, 7, 7));
  VoGdiObject<HRGN> inner(CreateRoundRectRgn(1, 1, rect->right - 1, rect->bottom - 1, 7, 7));
  VoGdiObject<HRGN> corners(CreateRectRgn(0, 0, rect->right, rect->bottom));
  // corners is the rect minus the rounded outline, leaving the four corner bits, which are filled
  // with the background colour so the face looks rounded.
  CombineRgn(corners, corners, outer, RGN_DIFF);
  VoGdiObject<HBRUSH> ground(CreateSolidBrush(backGroundC->GetDefCr()));
  FillRgn(hdc, corners, ground);
  VoGdiObject<HRGN> ring(CreateRectRgn(0, 0, 0, 0));
  // The outer region minus the inner rounded region is the 1-pixel ring, filled with the frame
  // colour.
  CombineRgn(ring, outer, inner, RGN_DIFF);
  VoGdiObject<HBRUSH> frameBrush(CreateSolidBrush(frame));
  FillRgn(hdc, ring, frameBrush);
  if (faceIcon) DrawIconEx(hdc, iconLeft, iconTop, faceIcon, iconWidth, iconHeight, 0, nullptr, DI_NORMAL);
  // The caption is drawn even when empty: the face has no separate empty look.
  VoGdiObject<HFONT> font(VoCreateFontFromFontable(hdc, fontable));
  VoSelectObject selectFont(hdc, font);
  int oldMode = SetBkMode(hdc, fontable->GetMojiBKMode());
  COLORREF oldText = SetTextColor(hdc, textCr);
  RECT r = *rect;
  // A null caption is drawn as empty text.
  DrawTextA(hdc, caption ? caption : (char*)"", -1, &r, fontable->GetFormat());
  SetTextColor(hdc, oldText);
  SetBkMode(hdc, oldMode);
}

int VoMasterMenteButtonX::OnLButtonDown(HWND hwnd, WPARAM, LPARAM) {
  // The mouse is held by this button until it is released.
  SetCapture(hwnd);
  isSelect(1);
  POINT origin = {0, 0};
  ClientToScreen(hwnd, &origin);
  // anchor is the button's top-left corner in screen coordinates. The list opens from the button's
  // right edge at half its height.
  anchor = origin;
  if (comboPopup && comboPopup->GetHWND()) {
    ShowWindow(comboPopup->GetHWND(), SW_SHOWNOACTIVATE);
    VoStringList* list = stringList;
    // The list is given the current texts and row height on each press.
    comboPopup->SetStringList(list);
    comboPopup->SetRowHeight(rowHeight);
    int rows = list ? list->GetElmCount() : 0;
    // Example: 12 rows of 25 pixels ask for 300, which is capped at a comboPopHeight of 200.
    targetHeight = rows * rowHeight;
    if (targetHeight > comboPopHeight) targetHeight = comboPopHeight;
    // Each tick of this timer grows the list in OnTimer.
    SetTimer(hwnd, kSlideTimer, slideInterval, nullptr);
  }
  InvalidateRect(hwnd, nullptr, TRUE);
  return 1;
}

int VoMasterMenteButtonX::OnTimer(HWND hwnd, WPARAM wParam, LPARAM) {
  if (wParam != kSlideTimer || !comboPopup) return 1;
  int x = anchor.x + width;
  int y = anchor.y + height / 2;
  // While the list is at least 2 pixels short of the target, slideHeight moves half the remaining
  // gap per tick. Opening to 100 from 0, it goes 50, 75, 87, 93.
  if (targetHeight - 2 >= comboPopup->GetHeight()) {
    slideHeight += (targetHeight - slideHeight) / 2;
    comboPopup->Move(x, y, comboPopWidth, slideHeight, 1);
    // Setting a timer again with the same id restarts it with the interval.
    SetTimer(hwnd, kSlideTimer, slideInterval, nullptr);
    return 1;
  }
  // The final step sets the exact target height and resets slideHeight for the next opening.
  slideHeight = 0;
  comboPopup->Move(x, y, comboPopWidth, targetHeight, 1);
  VoVerticalScroll* bar = comboPopup->GetVertScroll();
  int rows = stringList ? stringList->GetElmCount() : 0;
  if (bar && bar->GetHWND()) {
    int barWidth = bar->GetWidth();
    // The bar shows only when the rows overflow the list. Example: 10 rows of 25 pixels in a
    // 150-pixel list show 6 at a time, so the maximum is 10 - 6 + 1 = 5.
    if (rowHeight > 0 && rows * rowHeight > targetHeight) {
      bar->SetMaxRimit(rows - targetHeight / rowHeight + 1);
      bar->Move(comboPopWidth - barWidth, 0, barWidth, targetHeight, 1);
      ShowWindow(bar->GetHWND(), SW_SHOW);
    } else {
      // Otherwise the bar is folded to height 0 and hidden.
      bar->Move(comboPopWidth - barWidth, 0, barWidth, 0, 1);
      ShowWindow(bar->GetHWND(), SW_HIDE);
    }
  }
  // The slide ends here, and the interval goes back to 20 ms for the next one.
  KillTimer(hwnd, kSlideTimer);
  slideInterval = 20;
  return 1;
}

void VoMasterMenteButtonX::CloseList() {
  if (!comboPopup || !comboPopup->GetHWND()) return;
  ShowWindow(comboPopup->GetHWND(), SW_HIDE);
  // The list is folded to height 0 at the button's bottom-left, so the next slide starts from
  // nothing.
  comboPopup->Move(anchor.x, anchor.y + height, comboPopWidth, 0, 1);
  VoVerticalScroll* bar = comboPopup->GetVertScroll();
  if (bar && bar->GetHWND()) {
    ShowWindow(bar->GetHWND(), SW_HIDE);
    bar->Move(comboPopWidth - bar->GetWidth(), 0, bar->GetWidth(), 0, 1);
  }
}

int VoMasterMenteButtonX::OnLButtonUp(HWND hwnd, WPARAM, LPARAM lParam) {
  ReleaseCapture();
  isSelect(0);
  // Only a release whose lParam carries the list's window handle counts as a choice: it closes the
  // list and reports to the parent. An ordinary release only repaints.
  if (comboPopup && comboPopup->GetHWND() && (HWND)lParam == comboPopup->GetHWND()) {
    CloseList();
    SendMessageA(GetParent(hwnd), WM_COMMAND, MAKELONG(LOWORD((INT_PTR)hMenu), 0x111), (LPARAM)(VoControl*)this);
  }
  // The parent's handler may have destroyed the button, so the window is checked before
  // repainting.
  if (IsWindow(hwnd)) InvalidateRect(hwnd, nullptr, TRUE);
  return 1;
}

int VoMasterMenteButtonX::OnKillFocus(HWND hwnd, WPARAM, LPARAM lParam) {
  // Focus moving to the list's window folds the list and repaints it; any loss of focus repaints
  // the button.
  if (comboPopup && comboPopup->GetHWND() && (HWND)lParam == comboPopup->GetHWND()) {
    CloseList();
    InvalidateRect(comboPopup->GetHWND(), nullptr, FALSE);
  }
  InvalidateRect(hwnd, nullptr, FALSE);
  return 1;
}
