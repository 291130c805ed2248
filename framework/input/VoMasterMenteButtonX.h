// A large icon button that slides a list of texts open to its right. The list is the shared
// drop-down window, attached with SetPopUp before Show; a chosen row reaches the parent as
// WM_COMMAND with 0x111 in the high word and the button object as lParam.
#pragma once
#include "base/VoCompat.h"
#include "input/ComboPopupable.h"
#include "input/VoButtonX.h"

class VOFC_API VoMasterMenteButtonX : public VoButtonX, public ComboPopupable {
 public:
  static const int kSlideTimer = 32894;

  VoMasterMenteButtonX(char* caption, int x, int y, int width, int height);
  ~VoMasterMenteButtonX() override;

  // Binds the attached list to this button as its listener, then creates the window.
  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnTimer(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  void SetIcon(HICON icon) { faceIcon = icon; }
  HICON GetIcon() { return faceIcon; }

 private:
  // The list hidden and folded to height 0 under the button, its bar with it.
  void CloseList();

  HICON faceIcon;  // not owned: a shared icon
  int iconLeft;
  int iconTop;
  int iconWidth;
  int iconHeight;
};
