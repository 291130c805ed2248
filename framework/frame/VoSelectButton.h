// The window select button: a framed box with a small triangle at its right end that slides a
// pop-up of the owner's open under (or above) itself. The pop-up reports a release inside it
// and the loss of its focus back to the button, which collapses or hides it and tells its
// parent: 371 before opening, its id with 0x111 in the high word after a pick, 374 when the
// pop-up closed without one. An optional inner control (text or icon) lies inside the box.
// Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "window/VoStateControl.h"
#include "window/VoCommands.h"

class VoPopupControl;

// To the parent, lParam the button's window.
const int kVoSelectButtonOpen = vo_cmd::kSelectOpening;
const int kVoSelectButtonClosed = 374;
// The high word of the button's id after a pick.
const int kVoSelectButtonPicked = 0x111;

class VOFC_API VoSelectButton : public VoStateControl {
 public:
  static const int kSlidePeriod = 20;

  VoSelectButton(char* caption, int x, int y, int width, int height);
  // Deletes the two triangle colour sets; pop-up and inner control are the owner's.
  ~VoSelectButton() override;

  void Show(HWND parent, int id) override;
  // Box and triangle in the disabled, hover or normal colours; no text of its own.
  void Draw(HDC hdc, RECT* rect) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Draw covers the whole client.
  int OnEraseBkgnd(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Puts the inner control back at its own rectangle.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Every command (the inner control's among them) goes on to the parent.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Disabled: 0. A press inside opens the pop-up, or collapses it when it is open; a press on
  // the inner control is the inner control's.
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // lParam the pop-up's window: a pick.
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Opens the pop-up at the height of its last opening.
  int OnSetFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // lParam the pop-up's window: the pop-up lost the focus and closes.
  int OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Set the state and pass it on to the inner control, without a repaint of their own.
  void isSelect(int v) override;
  void isMouseOver(int v) override;
  using VoStateControl::isMouseOver;
  using VoStateControl::isSelect;

  // Does nothing: the pop-up's rows belong to its owner.
  void RenewPopup() {}

  Colorable* GetPolpenC() { return polpenC; }
  Colorable* GetPolbuckC() { return polbuckC; }
  void SetPopUp(VoPopupControl* p) { popUp = p; }
  VoPopupControl* GetPopUp() { return popUp; }
  void SetComboPopHeight(int h) { comboPopHeight = h; }
  int GetComboPopHeight() { return comboPopHeight; }
  void SetComboPopWidth(int w) { comboPopWidth = w; }
  int GetComboPopWidth() { return comboPopWidth; }
  void SetUeSlideBl(int v) { ueSlideBl = v; }
  void SetInCtrl(VoStateControl* c) { inCtrl = c; }
  VoStateControl* GetInCtrl() { return inCtrl; }
  void SetSlideInterval(int ms) { slideInterval = ms; }
  POINT GetComboPoint() { return comboPoint; }
  int GetOpenedHeight() { return openedHeight; }
  const POINT* GetTriangle() { return triangle; }

 protected:
  // Opens the pop-up at the anchor with the given target height.
  void OpenPopup(HWND hwnd, int targetHeight);
  // The pop-up zero high at the anchor, still shown.
  void CollapsePopup();
  HWND PopupWindow();

  POINT triangle[3];
  Colorable* polpenC;     // owned: triangle outline
  Colorable* polbuckC;    // owned: triangle fill
  VoPopupControl* popUp;  // not owned
  int unused1;
  int slideInterval;  // ms, period of the pop-up's timer 32894
  POINT comboPoint;   // anchor, screen coordinates
  int comboPopHeight;
  int unused2;
  int openedHeight;   // target height of the last opening
  int comboPopWidth;  // 0: the button's width, taken at the next click
  int unused3;
  int ueSlideBl;           // opens upward
  VoStateControl* inCtrl;  // not owned
};
