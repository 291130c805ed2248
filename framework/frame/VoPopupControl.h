// Base of the slide-open popup windows: an owner-drawn top-level window painted into a back
// bitmap. Its opener sets an anchor, a target height and a width and starts timer 32894; each
// tick closes half the remaining distance until the popup stands at its full height below (or
// above) the anchor. Choices and focus loss are reported to one listener, which closes the
// popup: the popup never hides itself. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "window/VoBitMapControl.h"

class VoPanelControlElement;

class VOFC_API VoPopupControl : public VoBitMapControl {
 public:
  static const int kSlideTimer = 32894;

  VoPopupControl(char* caption, int x, int y, int width, int height);
  // Forgets both listeners.
  ~VoPopupControl() override;

  void Show(HWND owner, int id) override;
  int OnEraseBkgnd(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Tells the listener a row was chosen.
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnTimer(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Tells the listener the popup lost the focus.
  int OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnActivate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void Draw() override;
  using VoBitMapControl::Draw;

  // Added virtual operation: clears both listeners.
  virtual void InitElm();

  // At most one listener: setting one clears the other.
  void SetListener(VoControl* c) {
    listenerCtrl = c;
    listenerElm = nullptr;
  }
  void SetListener(VoPanelControlElement* e) {
    listenerElm = e;
    listenerCtrl = nullptr;
  }
  VoControl* GetListenerCtrl() { return listenerCtrl; }
  VoPanelControlElement* GetListenerElm() { return listenerElm; }
  void SetComboPopHeight(int h) { comboPopHeight = h; }
  int GetComboPopHeight() { return comboPopHeight; }
  void SetMaxHeight(int h) { maxHeight = h; }
  int GetMaxHeight() { return maxHeight; }
  void SetComboPopWidth(int w) { comboPopWidth = w; }
  int GetComboPopWidth() { return comboPopWidth; }
  void SetUeSlideBl(int v) { ueSlideBl = v; }
  void SetComboPoint(POINT p) { comboPoint = p; }
  POINT GetComboPoint() { return comboPoint; }

 protected:
  // The window stands at its full height already (the last tick).
  bool SlideAtEnd(HWND hwnd);
  // One tick toward the target: half the remaining height, rounded toward zero.
  void GrowSlide();
  // The last tick: the window at its full height; then EndSlide stops the timer.
  void PlaceAtTarget();
  void EndSlide(HWND hwnd);
  // Sends the message to the listener control's window with the popup's window as lParam.
  void NotifyListener(UINT message, WPARAM wParam);

  VoControl* listenerCtrl;             // not owned
  VoPanelControlElement* listenerElm;  // not owned
  int comboPopHeight;                  // the largest height the opener allows
  int slideHeight;                     // height reached by the running slide
  int maxHeight;                       // target height of the slide
  int comboPopWidth;
  int ueSlideBl;     // grows upward from the anchor
  int spare;         // reset to 20 after each slide; read by nothing
  POINT comboPoint;  // anchor, screen coordinates
};
