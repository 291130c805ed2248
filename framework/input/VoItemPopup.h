// Base of the controls that explain themselves in a hover balloon. The hover loop keeps the
// mouse while the pointer stays inside (a drag included) and starts the balloon's wait; when
// the pointer leaves it starts the closing.
#pragma once
#include "base/VoCompat.h"
#include "frame/Popupable.h"
#include "frame/VoSetsumeiPopup.h"
#include "window/VoStateControl.h"

// The hover tracking shared by every control that carries a balloon. eraseOnChange says whether
// a change of the mouse-over state repaints the background too; beforeRepaint, when given, is
// called before each such repaint (controls that draw into a bitmap of their own).
VOFC_API int VoRunPopupHover(VoStateControl* control, Popupable* popup, HWND hwnd, bool eraseOnChange,
                             void (*beforeRepaint)(VoStateControl*) = nullptr);

class VOFC_API VoItemPopup : public VoStateControl, public Popupable {
 public:
  VoItemPopup(char* caption, int x, int y, int width, int height);
  ~VoItemPopup() override;

  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnTimer(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
};
