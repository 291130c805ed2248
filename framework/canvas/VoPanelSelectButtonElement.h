// The select button of canvas forms: a windowless button with a small down-pointing triangle
// that slides a pop-up open under (or above) itself and closes it again. The pop-up is shared
// (usually the application's drop-down list) and reports a release inside itself and the loss
// of its focus back to the button, which closes it and tells its listener. The button's
// selected flag marks the pop-up as open. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "window/VoPanelControlElement.h"
#include "window/VoCommands.h"

class VoPopupControl;

// The high word of 32916 when the pop-up closed because it lost the focus.
const int kVoSelectButtonLeft = vo_cmd::kClosedWithoutChoice;
// To the listener before the pop-up opens.
const int kVoSelectButtonOpening = vo_cmd::kSelectOpening;

class VOFC_API VoPanelSelectButtonElement : public VoPanelControlElement {
 public:
  static const int kSlideInterval = 20;

  VoPanelSelectButtonElement();
  // Deletes the two arrow colour sets; the pop-up is shared and outlives the button.
  ~VoPanelSelectButtonElement() override;

  void Show(HWND area, int id) override;
  void Draw(HDC dc) override;
  // Disabled: 0. A press inside toggles the pop-up: opens it, or collapses it when open.
  int OnLButtonDown(HWND area, WPARAM wParam, LPARAM lParam) override;
  // lParam the pop-up's window: a choice was released in it.
  int OnLButtonUp(HWND area, WPARAM wParam, LPARAM lParam) override;
  // lParam the pop-up's window: the pop-up lost the focus and closes.
  int OnKillFocus(HWND area, WPARAM wParam, LPARAM lParam) override;

  // Does nothing: the pop-up's rows belong to its owner.
  void RenewPopup() {}

  Colorable* GetPolpenC() { return polpenC; }
  Colorable* GetPolbuckC() { return polbuckC; }
  VoPopupControl* GetPopUp() { return popUp; }
  void SetPopUp(VoPopupControl* p) { popUp = p; }
  void SetComboPopHeight(int h) { comboPopHeight = h; }
  int GetComboPopHeight() { return comboPopHeight; }
  // 0: as wide as the element, taken at the next opening and kept.
  void SetComboPopWidth(int w) { comboPopWidth = w; }
  int GetComboPopWidth() { return comboPopWidth; }
  void SetComboMinusLeft(int v) { comboMinusLeft = v; }
  int GetComboMinusLeft() { return comboMinusLeft; }
  void SetUeSlideBl(int v) { ueSlideBl = v; }
  int GetUeSlideBl() { return ueSlideBl; }
  POINT GetComboPoint() { return comboPoint; }
  int GetOpenedHeight() { return openedHeight; }
  int GetSlideInterval() { return slideInterval; }
  // The triangle from the last drawing.
  const POINT* GetArrow() { return arrow; }

 protected:
  // The pop-up at height 0 at the anchor, at the pop-up width.
  void CollapsePopup();
  // The cursor lies strictly inside the element's scrolled rectangle on area.
  bool CursorInside(HWND area);

  POINT arrow[3];
  Colorable* polpenC;     // owned
  Colorable* polbuckC;    // owned
  VoPopupControl* popUp;  // not owned: shared
  int unused1;
  int slideInterval;  // ms
  POINT comboPoint;   // anchor, screen coordinates
  int comboPopHeight;
  int unused2;
  int openedHeight;  // the pop-up height at the last opening
  int comboPopWidth;
  int unused3;
  int comboMinusLeft;  // how far left of the element the pop-up starts
  int ueSlideBl;       // opens above the element
};
